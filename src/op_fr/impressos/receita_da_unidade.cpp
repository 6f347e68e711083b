// Annexes 14 and 23 as printed: the revenue of one management unit level by level, with its expense by nature; and
// the evolution of revenue and expense over the last years.
#include "core/dm.h"
#include "op_fr/impressos/impressos.h"
#include "op_fr/impressos/moldura.h"
#include "op_fr/orcamento/evolucao.h"
#include "op_fr/orcamento/receita_orcada.h"
#include "platform/db/connection.h"

#include <set>

namespace op_fr {
namespace {

constexpr int kNiveis = 7;

QString CodigoDoNivel(const QString& codigo, int nivel) {
    const QString prefixo = PrefixoDoNivel(codigo, nivel);
    return prefixo + kCodigoZerado.mid(prefixo.size());
}

bool Intra(const QString& codigo) {
    return codigo.startsWith('7') || codigo.startsWith('8');
}

struct LinhaDeNivel {
    QString codigo;
    QString nome;
    Currency valor;
    int nivel;

    auto operator<=>(const LinhaDeNivel&) const = default;
};

// Every level of the entity's estimates, its intra-budget revenue or the rest. A level that only repeats the one
// above it is one line; below the first two, a level without a name in the tree is left out.
std::vector<LinhaDeNivel> NiveisDaUnidade(const ReceitaOrcada& receita, std::optional<int> empresa, bool intra) {
    std::map<std::pair<int, QString>, Currency> somas;
    for (const Previsao& previsao : receita.previsoes) {
        if ((empresa && previsao.empresa != *empresa) || !previsao.valor || Intra(previsao.codigo) != intra)
            continue;
        for (int nivel = 1; nivel <= kNiveis; ++nivel) {
            const QString codigo = CodigoDoNivel(previsao.codigo, nivel);
            // The rubric whose own digit is zero is the species again; a sheet is not its own subheading.
            if ((nivel == 4 && codigo[3] == '0') || (nivel == 5 && codigo == previsao.codigo))
                continue;
            somas[{nivel, codigo}] += *previsao.valor;
        }
    }
    std::set<std::tuple<QString, QString, Currency>> vistas;
    std::vector<LinhaDeNivel> linhas;
    for (const auto& [chave, valor] : somas) {
        const auto& [nivel, codigo] = chave;
        const NaturezaDeReceita* natureza = receita.Natureza(codigo);
        if (!natureza && nivel >= 3)
            continue;
        const QString nome = natureza ? natureza->nome : QString();
        if (vistas.emplace(codigo, nome, valor).second)
            linhas.push_back({codigo, nome, valor, nivel});
    }
    std::ranges::sort(linhas, {}, [](const LinhaDeNivel& l) { return std::tie(l.codigo, l.nivel); });
    return linhas;
}

// Every amount comes from the ordinary resources of the Treasury.
Table TabelaDeNiveis(const std::vector<LinhaDeNivel>& linhas) {
    Table tabela({{"CODRE"},
                  {"NOMRE"},
                  {"VALOR_OR", FieldType::Money},
                  {"VALOR_VI", FieldType::Money},
                  {"VALOR_OU", FieldType::Money},
                  {"VALOR", FieldType::Money},
                  {"NIVEL", FieldType::Integer}});
    for (const LinhaDeNivel& linha : linhas)
        tabela.AppendValues({linha.codigo, linha.nome, linha.valor, Currency(), Currency(), linha.valor, linha.nivel});
    return tabela;
}

// Each total adds the first level of its own list, so that no amount counts once for every level.
Currency TotalDoPrimeiroNivel(const std::vector<LinhaDeNivel>& linhas) {
    return Sum(linhas, [](const LinhaDeNivel& linha) { return linha.nivel == 1 ? linha.valor : Currency(); });
}

QString Ano(int ano) {
    return QString::number(ano);
}

void PreencheNiveis(Relatorio& relatorio, const ReceitaOrcada& receita, std::optional<int> empresa) {
    const std::vector<LinhaDeNivel> orcamentarias = NiveisDaUnidade(receita, empresa, false);
    const std::vector<LinhaDeNivel> intra = NiveisDaUnidade(receita, empresa, true);
    relatorio.Add("Receitas", TabelaDeNiveis(orcamentarias));
    relatorio.Add("Intra", TabelaDeNiveis(intra));
    relatorio.Set({{"TotalExcetoIntra", TotalDoPrimeiroNivel(orcamentarias)},
                   {"TotalIntra", TotalDoPrimeiroNivel(intra)},
                   {"TotalGeral", receita.SomaPrevisoes(empresa).Total()}});
}

} // namespace

void ImprimeReceitaPorCategoria(TDM& dm, const Recorte& recorte, bool publica) {
    Relatorio relatorio = AbreRelatorio(dm, recorte, "relatorioResumoReceita", "receita_da_unidade");
    PreencheNiveis(relatorio, ReceitaOrcada::Carrega(dm.Conexao(), recorte.previsoes), std::nullopt);
    ImprimirRelatorioPadrao(dm, relatorio);
    if (publica && recorte.consolidado && PublicaNaTransparencia(dm.Conexao()))
        SALVA_WEB(dm, "LOA_ANX02A", "Anexo 2.a - Receita Segundo as Categorias Econômicas", relatorio,
                  "Anexos - Conforme LEI 4.320");
}

void ImprimeReceitaDaUnidade(TDM& dm, int empresa) {
    const ReceitaOrcada receita = ReceitaOrcada::Carrega(dm.Conexao());
    const QString entidade = LinhaDaEntidade(dm, empresa);
    if (std::optional<Relatorio> relatorio = AbreRelatorio(
            {dm, dm.Exercicio(), empresa, SemAssinatura::ImprimeSem, "relatorioResumoReceita"}, "receita_da_unidade")) {
        PreencheNiveis(*relatorio, receita, empresa);
        relatorio->Set("Entidade", entidade);
        ImprimirRelatorioPadrao(dm, *relatorio);
    }
    // The expense asks for the signatures again.
    if (std::optional<Relatorio> relatorio =
            AbreRelatorio({dm, dm.Exercicio(), empresa, SemAssinatura::ImprimeSem, "relatorioConsolidacaoDespesa"},
                          "natureza_da_despesa")) {
        relatorio->Add("Naturezas", DespesaPorNatureza(dm.Conexao(), empresa));
        relatorio->Set({{"Titulo", "NATUREZA DA DESPESA"}, {"Entidade", entidade}});
        ImprimirRelatorioPadrao(dm, *relatorio);
    }
}

void ImprimeEvolucao(TDM& dm, int empresa) {
    std::optional<Relatorio> relatorio =
        AbreRelatorio({dm, dm.Exercicio(), empresa, SemAssinatura::NaoImprime}, "evolucao");
    if (!relatorio)
        return;
    const int ano = dm.Exercicio();
    const ReceitaOrcada receita = ReceitaOrcada::Carrega(dm.Conexao());
    const auto evolucaoDaReceita = CarregaEvolucaoDaReceita(dm.Conexao());
    Table receitas({{"CODRE"},
                    {"NOMRE"},
                    {"COD"},
                    {"ANO1", FieldType::Money},
                    {"ANO2", FieldType::Money},
                    {"ANO3", FieldType::Money},
                    {"ANO4", FieldType::Money},
                    {"ANO5", FieldType::Money}});
    std::set<std::pair<QString, QString>> vistas;
    for (const auto& [codigo, natureza] : receita.naturezas) {
        const QString codigo11 = codigo.left(11);
        // Funds of earlier years make a group of their own.
        const QString grupo = codigo.startsWith(kRecursosAnteriores) ? kRecursosAnteriores : codigo.left(1);
        if (const auto serie = evolucaoDaReceita.find(codigo11); serie != evolucaoDaReceita.end()) {
            if (vistas.emplace(codigo11, "   " + natureza.nome).second)
                receitas.AppendValues({codigo11, "   " + natureza.nome, grupo, serie->second[ano],
                                       serie->second[ano - 1], serie->second[ano - 2], serie->second[ano - 3],
                                       serie->second[ano - 4]});
        }
        if (natureza.Nivel() == 1 && codigo.mid(2, 2) == "00" && vistas.emplace(codigo11, natureza.nome).second)
            receitas.AppendValues(
                {codigo11, natureza.nome, grupo, Currency(), Currency(), Currency(), Currency(), Currency()});
    }
    receitas.Sort({{"CODRE"}, {"NOMRE"}});

    QMap<QString, QString> categorias;
    for (const db::Row& row : dm.Conexao().Query("SELECT CATEGORIA, NOME FROM TABCATEGORIA"))
        categorias[row.Text("CATEGORIA")] = row.Text("NOME");
    QMap<QString, QString> grupos;
    for (const db::Row& row : dm.Conexao().Query("SELECT GRUPO, NOME FROM TABGRUPO"))
        grupos[row.Text("GRUPO")] = row.Text("NOME");
    Table despesas({{"CATEGORIA"},
                    {"NOME"},
                    {"GRUPO"},
                    {"NOME_1"},
                    {"ANO1", FieldType::Money},
                    {"ANO2", FieldType::Money},
                    {"ANO3", FieldType::Money}});
    for (const auto& [chave, serie] : CarregaEvolucaoDaDespesa(dm.Conexao()))
        despesas.AppendValues({chave.first, categorias.value(chave.first), chave.second, grupos.value(chave.second),
                               serie[ano], serie[ano - 1], serie[ano - 2]});

    const bool semDados = receitas.RowCount() == 0 && despesas.RowCount() == 0;
    relatorio->Add("Receitas", std::move(receitas));
    relatorio->Add("Despesas", std::move(despesas));
    relatorio->Set("SemDados", semDados);
    relatorio->SetCabecalho(Retorna_Entidade(dm, empresa));
    // Named apart from the columns ANO1 to ANO5, which hold amounts.
    relatorio->Set({{"Exercicio1", Ano(ano)},
                    {"Exercicio2", Ano(ano - 1)},
                    {"Exercicio3", Ano(ano - 2)},
                    {"Exercicio4", Ano(ano - 3)},
                    {"Exercicio5", Ano(ano - 4)}});
    if (semDados)
        AvisaSemDados(dm);
    ImprimirRelatorioPadrao(dm, *relatorio);
}

} // namespace op_fr
