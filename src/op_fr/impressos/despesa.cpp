// The budget law's expense as printed: by nature, by body and function, by programme of work and by resource link.
#include "core/dm.h"
#include "core/print/header.h"
#include "op_fr/impressos/impressos.h"
#include "op_fr/impressos/moldura.h"
#include "op_fr/orcamento/programa_de_trabalho.h"
#include "platform/db/connection.h"

namespace op_fr {
namespace {

QString Layout(const char* nome) {
    return QString(":/src/op_fr/impressos/%1.layout").arg(nome);
}

QMap<QString, QString> Nomes(db::Connection& conexao, const char* tabela, const char* chave) {
    QMap<QString, QString> nomes;
    for (const db::Row& row : conexao.Query("SELECT :chave, NOME FROM :tabela",
                                            {{"chave", db::Sql::Name(chave)}, {"tabela", db::Sql::Name(tabela)}}))
        nomes[row.Text(chave)] = row.Text("NOME");
    return nomes;
}

QMap<std::pair<QString, QString>, QString> NomesDosOrgaos(db::Connection& conexao) {
    QMap<std::pair<QString, QString>, QString> nomes;
    for (const db::Row& row : conexao.Query("SELECT PODER, ORGAO, NOME FROM TABORGAO"))
        nomes[{row.Text("PODER"), row.Text("ORGAO")}] = row.Text("NOME");
    return nomes;
}

bool DaEntidade(const Dotacao& dotacao, std::optional<int> empresa) {
    return !empresa || dotacao.empresa == *empresa;
}

// Each level of the economic classification, its amount in the column of its level.
// The names of the four levels, element first.
using NomesDaNatureza = std::array<QMap<QString, QString>, 4>;

NomesDaNatureza CarregaNomesDaNatureza(db::Connection& conexao, const DespesaFixada& despesa) {
    return {Nomes(conexao, "TABELEMENTO", "ELEMENTO"), Nomes(conexao, "TABMODALIDADE", "MODALIDADE"), despesa.grupos,
            Nomes(conexao, "TABCATEGORIA", "CATEGORIA")};
}

Table PorNatureza(const NomesDaNatureza& nomes, const DespesaFixada& despesa, std::optional<int> empresa) {
    struct Nivel {
        QString nome;
        ValoresPorNivel valores;
    };
    std::map<QString, Nivel> niveis;
    for (const Dotacao& dotacao : despesa.dotacoes) {
        if (!DaEntidade(dotacao, empresa))
            continue;
        const NaturezaDeDespesa& n = dotacao.natureza;
        const std::array<std::pair<QString, QString>, 4> codigos{{
            {QStringList{n.categoria, n.grupo, n.modalidade, n.elemento}.join('.'), "     " + nomes[0][n.elemento]},
            {QStringList{n.categoria, n.grupo, n.modalidade, "00"}.join('.'), "   " + nomes[1][n.modalidade]},
            {QStringList{n.categoria, n.grupo, "00", "00"}.join('.'), "  " + nomes[2][n.grupo]},
            {QStringList{n.categoria, "0", "00", "00"}.join('.'), nomes[3][n.categoria].toUpper()},
        }};
        for (size_t nivel = 0; nivel < codigos.size(); ++nivel) {
            Nivel& linha = niveis[codigos[nivel].first];
            linha.nome = codigos[nivel].second;
            linha.valores[nivel] += dotacao.valor;
        }
    }
    Table tabela({{"CODIGO"},
                  {"NOME"},
                  {"TELEMENTO", FieldType::Money},
                  {"TMODALIDADE", FieldType::Money},
                  {"TGRUPO", FieldType::Money},
                  {"TCATEGORIA", FieldType::Money}});
    for (const auto& [codigo, nivel] : niveis)
        tabela.AppendValues(
            {codigo, nivel.nome, nivel.valores[0], nivel.valores[1], nivel.valores[2], nivel.valores[3]});
    return tabela;
}

// The bodies and functions, and what each is given, as annex 9 of the budget law prints them.
void AcrescentaOrgaosEFuncoes(Relatorio& relatorio, db::Connection& conexao, const DespesaFixada& despesa) {
    const auto orgaos = NomesDosOrgaos(conexao);
    std::map<std::tuple<QString, QString, QString>, Currency> porFuncao;
    std::map<std::pair<QString, QString>, Currency> porOrgao;
    std::map<QString, Currency> somenteFuncao;
    for (const Dotacao& dotacao : despesa.dotacoes) {
        porFuncao[{dotacao.poder, dotacao.orgao, dotacao.funcao}] += dotacao.valor;
        porOrgao[{dotacao.poder, dotacao.orgao}] += dotacao.valor;
        somenteFuncao[dotacao.funcao] += dotacao.valor;
    }
    Table linhas({{"PODER"}, {"ORGAO"}, {"NOMEORGAO"}, {"FUNCAO"}, {"NOMEFUNCAO"}, {"TOTAL", FieldType::Money}});
    for (const auto& [chave, valor] : porFuncao) {
        const auto& [poder, orgao, funcao] = chave;
        linhas.AppendValues({poder, orgao, orgaos.value({poder, orgao}), funcao, despesa.funcoes.value(funcao), valor});
    }
    Table resumoOrgaos({{"PODER"}, {"ORGAO"}, {"NOME"}, {"TOTAL", FieldType::Money}});
    for (const auto& [chave, valor] : porOrgao)
        resumoOrgaos.AppendValues({chave.first, chave.second, orgaos.value(chave), valor});
    Table resumoFuncoes({{"FUNCAO"}, {"NOME"}, {"TOTAL", FieldType::Money}});
    for (const auto& [funcao, valor] : somenteFuncao)
        resumoFuncoes.AppendValues({funcao, despesa.funcoes.value(funcao), valor});
    relatorio.Add("Linhas", std::move(linhas));
    relatorio.Add("Orgaos", std::move(resumoOrgaos));
    relatorio.Add("Funcoes", std::move(resumoFuncoes));
}

// Where annex 7 of the budget law puts the special operations.
enum class OperacoesEspeciais { ComoAtividades, AParte };

Table ProgramaDeTrabalho(const DespesaFixada& despesa, std::optional<int> empresa, OperacoesEspeciais operacoes) {
    struct Linha {
        QString tipo;
        std::array<Currency, 3> valores; // activities, projects, special operations
    };
    using Chave = std::tuple<QString, QString, QString, QString, QString, QString>;
    std::map<Chave, Linha> linhas;
    for (const Dotacao& d : despesa.dotacoes) {
        const auto projeto = despesa.projetosAtividades.find(d.projativ);
        const auto acao = despesa.acoes.find({d.projativ, d.acao});
        if (!DaEntidade(d, empresa) || projeto == despesa.projetosAtividades.end() || !projeto->tipo ||
            acao == despesa.acoes.end() || !despesa.funcoes.contains(d.funcao) ||
            !despesa.subfuncoes.contains(d.subfuncao) || !despesa.programas.contains(d.programa))
            continue;
        size_t coluna = 0;
        QString tipo = "A";
        if (projeto->tipo == TipoDeAcao::Projeto) {
            coluna = 1;
            tipo = "J";
        } else if (projeto->tipo == TipoDeAcao::OperacaoEspecial && operacoes == OperacoesEspeciais::AParte) {
            coluna = 2;
            tipo = "J";
        }
        Linha& linha = linhas[{d.funcao, d.subfuncao, d.programa, d.funcional, *acao, tipo}];
        linha.tipo = tipo;
        linha.valores[coluna] += d.valor;
    }
    Table tabela({{"FUNCAO"},
                  {"NFUNCAO"},
                  {"SUBFUNCAO"},
                  {"NSUBFUNCAO"},
                  {"PROGRAMA"},
                  {"PNOME"},
                  {"CFPRO"},
                  {"NOMEPROJATIV"},
                  {"TIPO"},
                  {"ATIV", FieldType::Money},
                  {"PROJ", FieldType::Money},
                  {"OPER", FieldType::Money},
                  {"TOTAL", FieldType::Money}});
    for (const auto& [chave, linha] : linhas) {
        const auto& [funcao, subfuncao, programa, funcional, nome, tipo] = chave;
        const auto& [ativ, proj, oper] = linha.valores;
        tabela.AppendValues({funcao, despesa.funcoes.value(funcao), subfuncao, despesa.subfuncoes.value(subfuncao),
                             programa, despesa.programas.value(programa), funcional, nome, tipo, ativ, proj, oper,
                             ativ + proj + oper});
    }
    return tabela;
}

void ImprimeProgramaDeTrabalho(TDM& dm, int empresa, std::optional<int> daEntidade, OperacoesEspeciais operacoes) {
    std::optional<Relatorio> relatorio = AbreRelatorio(
        {dm, dm.Exercicio(), empresa, SemAssinatura::ImprimeSem, "relatorio7"}, Layout("programa_de_trabalho"));
    const DespesaFixada despesa = DespesaFixada::Carrega(dm.Conexao());
    relatorio->Add("Linhas", ProgramaDeTrabalho(despesa, daEntidade, operacoes));
    relatorio->Set("Entidade", daEntidade ? LinhaDaEntidade(dm, *daEntidade) : QString());
    ImprimirRelatorioPadrao(dm, *relatorio);
}

void ImprimeOrgaosEFuncoes(TDM& dm, int empresa, const QString& lei) {
    std::optional<Relatorio> relatorio = AbreRelatorio(
        {dm, dm.Exercicio(), empresa, SemAssinatura::ImprimeSem, "relatorioorgfun"}, Layout("orgaos_e_funcoes"));
    AcrescentaOrgaosEFuncoes(*relatorio, dm.Conexao(), DespesaFixada::Carrega(dm.Conexao()));
    relatorio->Set({{"Lei", lei}, {"RotuloOrgao", "Orgão:"}, {"Entidade", ""}});
    ImprimirRelatorioPadrao(dm, *relatorio);
}

struct ParteDoVinculo {
    Currency ordinario;
    Currency vinculado;
    Currency indireta;

    Currency Total() const { return ordinario + vinculado + indireta; }
};

void PreencheVinculo(Relatorio& relatorio, TDM& dm, const DespesaFixada& despesa, const QString& indireta) {
    QMap<int, QString> administracao;
    for (const db::Row& row : dm.Conexao().Query("SELECT EMPRESA, ADM FROM TABEMPRESA"))
        administracao[row.Int("EMPRESA")] = row.Text("ADM").trimmed();

    // The direct administration is split by link; the indirect is only the entities of that mark, so that those of
    // the other mark are in no column.
    std::map<QString, ParteDoVinculo> porFuncao;
    std::map<std::pair<QString, QString>, ParteDoVinculo> porSubfuncao;
    std::map<std::tuple<QString, QString, QString>, ParteDoVinculo> porPrograma;
    for (const Dotacao& d : despesa.dotacoes) {
        const QString adm = administracao.value(d.empresa);
        const bool direta = adm.isEmpty() || adm == "D";
        if (!direta && adm != indireta)
            continue;
        const auto soma = [&](ParteDoVinculo& parte) {
            (!direta ? parte.indireta : d.vinculada ? parte.vinculado : parte.ordinario) += d.valor;
        };
        soma(porFuncao[d.funcao]);
        soma(porSubfuncao[{d.funcao, d.subfuncao}]);
        soma(porPrograma[{d.funcao, d.subfuncao, d.programa}]);
    }
    Table linhas({{"FUNCAO"}, {"NOMEFUN"}, {"SUBFUNCAO"}, {"NOMESUB"}, {"PROGRAMA"}, {"NOMEPROGRAMA"}});
    for (const char* nivel : {"F", "S", "P"}) {
        for (const char* parte : {"ORD", "VINC", "IND", "TOT"})
            linhas.AddField({QString("%1_%2").arg(nivel, parte), FieldType::Money});
    }
    const auto valores = [](const ParteDoVinculo& p) {
        return std::vector<Value>{p.ordinario, p.vinculado, p.indireta, p.Total()};
    };
    ParteDoVinculo total;
    for (const auto& [chave, programa] : porPrograma) {
        const auto& [funcao, subfuncao, codigo] = chave;
        std::vector<Value> linha{funcao, despesa.funcoes.value(funcao),  subfuncao, despesa.subfuncoes.value(subfuncao),
                                 codigo, despesa.programas.value(codigo)};
        for (const ParteDoVinculo& parte : {porFuncao[funcao], porSubfuncao[{funcao, subfuncao}], programa})
            std::ranges::copy(valores(parte), std::back_inserter(linha));
        linhas.AppendValues(linha);
        total.ordinario += programa.ordinario;
        total.vinculado += programa.vinculado;
        total.indireta += programa.indireta;
    }
    relatorio.Add("Linhas", std::move(linhas));
    relatorio.Set({{"TotalOrdinario", total.ordinario},
                   {"TotalVinculado", total.vinculado},
                   {"TotalIndireta", total.indireta},
                   {"TotalGeral", total.Total()}});
}

QMap<std::tuple<QString, QString, QString>, QString> NomesDasUnidades(db::Connection& conexao) {
    QMap<std::tuple<QString, QString, QString>, QString> nomes;
    for (const db::Row& row : conexao.Query("SELECT PODER, ORGAO, UNIDADE, NOME FROM TABUNIDADE"))
        nomes[{row.Text("PODER"), row.Text("ORGAO"), row.Text("UNIDADE")}] = row.Text("NOME");
    return nomes;
}

// The nature of the expense under each body, or each body and unit: GRUPO and NOMEGRUPO before the columns.
Table NaturezaPorOrgao(db::Connection& conexao, const DespesaFixada& despesa, bool porUnidade) {
    const auto orgaos = NomesDosOrgaos(conexao);
    const auto unidades = NomesDasUnidades(conexao);
    const NomesDaNatureza nomes = CarregaNomesDaNatureza(conexao, despesa);
    std::map<QString, std::pair<QString, DespesaFixada>> grupos;
    for (const Dotacao& d : despesa.dotacoes) {
        const QString chave =
            porUnidade ? QString("%1.%2.%3").arg(d.poder, d.orgao, d.unidade) : QString("%1.%2").arg(d.poder, d.orgao);
        auto& [nome, parte] = grupos[chave];
        nome = porUnidade ? unidades.value({d.poder, d.orgao, d.unidade}) : orgaos.value({d.poder, d.orgao});
        parte.dotacoes.push_back(d);
        parte.grupos = despesa.grupos;
    }
    Table tabela({{"GRUPO"},
                  {"NOMEGRUPO"},
                  {"CODIGO"},
                  {"NOME"},
                  {"TELEMENTO", FieldType::Money},
                  {"TMODALIDADE", FieldType::Money},
                  {"TGRUPO", FieldType::Money},
                  {"TCATEGORIA", FieldType::Money}});
    for (const auto& [chave, grupo] : grupos) {
        for (const Row& linha : PorNatureza(nomes, grupo.second, std::nullopt))
            tabela.AppendValues({chave, grupo.first, linha.Text("CODIGO"), linha.Text("NOME"), linha.Money("TELEMENTO"),
                                 linha.Money("TMODALIDADE"), linha.Money("TGRUPO"), linha.Money("TCATEGORIA")});
    }
    return tabela;
}

} // namespace

void ImprimeNaturezaDaDespesa(TDM& dm, const Recorte& recorte, NaturezaDaDespesa como) {
    const DespesaFixada despesa = DespesaFixada::Carrega(dm.Conexao(), recorte.dotacoes);
    // The heads name the body as the municipality's powers do.
    const bool temLegislativo =
        dm.Conexao().Exists("SELECT NOME FROM TABPODER WHERE PODER = '01' AND UPPER(NOME) LIKE '%LEGIS%'");
    struct Forma {
        const char* nomeLayout;
        const char* layout;
        const char* sigla;
        const char* titulo;
    };
    static const std::map<NaturezaDaDespesa, Forma> kFormas{
        {NaturezaDaDespesa::Consolidada,
         {"relatorioConsolidacaoDespesa", "natureza_da_despesa", "LOA_ANX02B",
          "Anexo 2.b - Consolidação Geral  por Natureza da Despesa"}},
        {NaturezaDaDespesa::PorOrgao,
         {"relatorioDespesa", "natureza_por_orgao", "LOA_ANX02C", "Anexo 2.c - Natureza da Despesa por Orgão"}},
        {NaturezaDaDespesa::PorUnidade,
         {"RelatorioDespesaUnidade", "natureza_por_orgao", "LOA_ANX02D",
          "Anexo 2.d - Natureza da Despesa por Orgão e Unidade"}},
        {NaturezaDaDespesa::Percentual, {"relatorioPorcentagem", "natureza_percentual", nullptr, nullptr}},
    };
    const Forma& forma = kFormas.at(como);
    Relatorio relatorio = AbreRelatorio(dm, recorte, forma.nomeLayout, Layout(forma.layout));
    if (como == NaturezaDaDespesa::PorOrgao || como == NaturezaDaDespesa::PorUnidade) {
        relatorio.Add("Naturezas", NaturezaPorOrgao(dm.Conexao(), despesa, como == NaturezaDaDespesa::PorUnidade));
        const QString orgao = temLegislativo ? "PODER / ORGÃO" : "ORGÃO";
        relatorio.Set("RotuloGrupo",
                      como == NaturezaDaDespesa::PorUnidade
                          ? (temLegislativo ? "PODER / ORGÃO / UNIDADE" : "ORGÃO / UNIDADE / SUB UNIDADE")
                          : orgao);
    } else {
        Table naturezas = PorNatureza(CarregaNomesDaNatureza(dm.Conexao(), despesa), despesa, std::nullopt);
        if (como == NaturezaDaDespesa::Percentual) {
            // A share of the whole budget, which stays blank unless that is positive.
            const Currency total = dm.Conexao().Scalar("SELECT SUM(DOTAC) FROM DESORC").Money();
            naturezas.AddField({"PERCENTUAL", FieldType::Real});
            for (Row& linha : naturezas) {
                const Currency valor = linha.Money("TELEMENTO") + linha.Money("TMODALIDADE") + linha.Money("TGRUPO") +
                                       linha.Money("TCATEGORIA");
                if (total.IsPositive())
                    linha.Set("PERCENTUAL", 100 * valor.ToDouble() / total.ToDouble());
            }
        }
        relatorio.Add("Naturezas", std::move(naturezas));
        relatorio.Set("Titulo", "NATUREZA DA DESPESA - CONSOLIDAÇÃO GERAL");
    }
    ImprimirRelatorioPadrao(dm, relatorio);
    if (forma.sigla && recorte.consolidado && PublicaNaTransparencia(dm.Conexao()))
        SALVA_WEB(dm, forma.sigla, forma.titulo, relatorio, "Anexos - Conforme LEI 4.320");
}

Table DespesaPorNatureza(db::Connection& conexao, std::optional<int> empresa) {
    const DespesaFixada despesa = DespesaFixada::Carrega(conexao);
    return PorNatureza(CarregaNomesDaNatureza(conexao, despesa), despesa, empresa);
}

void ImprimeConsolidacaoDaDespesa(TDM& dm, int empresa) {
    std::optional<Relatorio> relatorio =
        AbreRelatorio({dm, dm.Exercicio(), empresa, SemAssinatura::ImprimeSem, "relatorioConsolidacaoDespesa"},
                      Layout("natureza_da_despesa"));
    relatorio->Add("Naturezas", DespesaPorNatureza(dm.Conexao(), std::nullopt));
    relatorio->Set({{"Titulo", "NATUREZA DA DESPESA - CONSOLIDAÇÃO GERAL"}, {"Entidade", ""}});
    ImprimirRelatorioPadrao(dm, *relatorio);
}

void ImprimeDotacoesPorOrgao(TDM& dm, int empresa) {
    // This annex prints the law whether or not the parameters ask for it.
    ImprimeOrgaosEFuncoes(dm, empresa, LeiDoOrcamento(dm.Conexao()));
}

void ImprimeDespesaPorOrgaoEFuncao(TDM& dm, int empresa) {
    ImprimeOrgaosEFuncoes(dm, empresa, RetornaLeiData(dm.Conexao(), dm.Exercicio()));
}

void ImprimeProgramaDeTrabalho(TDM& dm, int empresa) {
    // As the file of this annex does, the special operations go among the activities.
    ImprimeProgramaDeTrabalho(dm, empresa, std::nullopt, OperacoesEspeciais::ComoAtividades);
}

void ImprimeProgramaDaUnidade(TDM& dm, int empresa) {
    ImprimeProgramaDeTrabalho(dm, empresa, empresa, OperacoesEspeciais::AParte);
}

void ImprimeObrasEServicos(TDM& dm, int empresa) {
    std::optional<Relatorio> relatorio = AbreRelatorio({dm, dm.Exercicio(), empresa}, Layout("obras_e_servicos"));
    const DespesaFixada despesa = DespesaFixada::Carrega(dm.Conexao());
    Table linhas({{"FUNCAO"},
                  {"NFUNCAO"},
                  {"SUBFUNCAO"},
                  {"NSUBFUNCAO"},
                  {"PROGRAMA"},
                  {"NPROGRAMA"},
                  {"PROJATIV"},
                  {"NPROJATIV"},
                  {"VL_PASSAGEM", FieldType::Money},
                  {"VL_CONSULTORIA", FieldType::Money},
                  {"VL_PF", FieldType::Money},
                  {"VL_PJ", FieldType::Money},
                  {"VL_OBRAS", FieldType::Money},
                  {"VL_TOTAL", FieldType::Money}});
    for (const auto& [codigo, valores] : ObrasEServicosPorProjeto(despesa)) {
        std::vector<Value> linha{codigo.funcao,    despesa.funcoes.value(codigo.funcao),
                                 codigo.subfuncao, despesa.subfuncoes.value(codigo.subfuncao),
                                 codigo.programa,  despesa.programas.value(codigo.programa),
                                 codigo.projativ,  despesa.projetosAtividades.value(codigo.projativ).nome};
        Currency total;
        for (const Currency valor : valores) {
            linha.emplace_back(valor);
            total += valor;
        }
        linha.emplace_back(total);
        linhas.AppendValues(linha);
    }
    relatorio->Add("Linhas", std::move(linhas));
    const Cabecalho entidade = PreencheCdsCabecalho(dm, empresa);
    // Its form has no law line.
    relatorio->Set({{"Entidade", entidade.nome}, {"AnoDe", QString("Ano de %1").arg(dm.Exercicio())}, {"Lei", ""}});
    ImprimirRelatorioPadrao(dm, *relatorio);
}

void ImprimeDespesaPorVinculo(TDM& dm, int empresa) {
    std::optional<Relatorio> relatorio =
        AbreRelatorio({dm, dm.Exercicio(), empresa, SemAssinatura::ImprimeSem, "relatorio8"}, Layout("vinculo"));
    // The file of this annex takes every entity as indirect administration; its print, those marked X.
    PreencheVinculo(*relatorio, dm, DespesaFixada::Carrega(dm.Conexao()), "X");
    relatorio->Set("Entidade", "");
    ImprimirRelatorioPadrao(dm, *relatorio);
}

void ImprimeDespesaPorOrgaoEFuncao(TDM& dm, const Recorte& recorte) {
    Relatorio relatorio = AbreRelatorio(dm, recorte, "relatorioorgfun", Layout("orgaos_e_funcoes"));
    AcrescentaOrgaosEFuncoes(relatorio, dm.Conexao(), DespesaFixada::Carrega(dm.Conexao(), recorte.dotacoes));
    const bool temLegislativo =
        dm.Conexao().Exists("SELECT NOME FROM TABPODER WHERE PODER = '01' AND UPPER(NOME) LIKE '%LEGIS%'");
    relatorio.Set("RotuloOrgao", temLegislativo ? "ORGÃO" : "UNIDADE");
    ImprimirRelatorioPadrao(dm, relatorio);
    if (recorte.consolidado && PublicaNaTransparencia(dm.Conexao()))
        SALVA_WEB(dm, "LOA_ANXL09", "Anexo 9 - Demonstração da Despesa por Orgãos e Funções", relatorio,
                  "Anexos - Conforme LEI 4.320");
}

void ImprimeProgramaDeTrabalho(TDM& dm, const Recorte& recorte, bool emObrasEServicos) {
    Relatorio relatorio = AbreRelatorio(dm, recorte, emObrasEServicos ? "Relatorio7MT" : "relatorio7",
                                        Layout(emObrasEServicos ? "programa_anual" : "programa_de_trabalho"));
    relatorio.Add("Linhas", ProgramaDeTrabalho(DespesaFixada::Carrega(dm.Conexao(), recorte.dotacoes), std::nullopt,
                                               OperacoesEspeciais::AParte));
    ImprimirRelatorioPadrao(dm, relatorio);
    if (PublicaNaTransparencia(dm.Conexao()))
        SALVA_WEB(dm, "LOA_ANX07", "Quadro 07 - Demonstrativo da Despesa por Programa", relatorio,
                  "Anexos - Conforme LEI 4.320");
}

void ImprimeDespesaPorVinculo(TDM& dm, const Recorte& recorte) {
    Relatorio relatorio = AbreRelatorio(dm, recorte, "relatorio8", Layout("vinculo"));
    PreencheVinculo(relatorio, dm, DespesaFixada::Carrega(dm.Conexao(), recorte.dotacoes), "I");
    ImprimirRelatorioPadrao(dm, relatorio);
    if (recorte.consolidado && PublicaNaTransparencia(dm.Conexao()))
        SALVA_WEB(dm, "LOA_ANXL08", "Programa de Trabalho Conforme o Vinculo", relatorio,
                  "Anexos - Conforme LEI 4.320");
}

} // namespace op_fr
