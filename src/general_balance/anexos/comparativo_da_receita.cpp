#include "general_balance/anexos/comparativo_da_receita.h"

#include "general_balance/anexos/impressao.h"
#include "general_balance/execucao.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"

#include <map>

namespace general_balance {
namespace {

constexpr auto kRecursosAnteriores = "RECURSOS ARRECADADOS EM EXERCÍCIOS ANTERIORES";

// Every collection that names a deduction sheet gets its pair of deduction and revenue account, unless it is there.
constexpr auto kParesDeDeducao = R"(
    INSERT INTO RECORC_DEDUCOES (CODRE, CODRE_REF, FICHA, VINGRUPO, VINCODIGO, VALOR, MODULO)
    SELECT DISTINCT B.CODRE, A.CODRE AS CODRE_REF, B.FICHA, B.VINGRUPO, B.VINCODIGO, 0 AS VALOR, 'C' AS MODULO
    FROM RECEIT
    INNER JOIN RECDIS A ON RECEIT.FICHA = A.FICHA
    INNER JOIN RECDIS B ON RECEIT.FICHADEDUZ = B.FICHA
    WHERE B.CODRE || A.CODRE NOT IN (SELECT CODRE || CODRE_REF FROM RECORC_DEDUCOES WHERE CODRE IS NOT NULL
                                     AND CODRE_REF IS NOT NULL))";

struct Soma {
    Currency orcada;
    Currency arrecadada;
    Currency diferenca; // The differences for more less those for less.
};

bool Diferente(const std::optional<QString>& a, const std::optional<QString>& b) {
    return a && b && *a != *b;
}

// The codes of a revenue code's levels, itself included: 1112.01.1.1.00 is under 1000.00.0.0.00, 1100.00.0.0.00,
// 1110.00.0.0.00, 1112.00.0.0.00, 1112.01.0.0.00 and 1112.01.1.0.00.
std::vector<QString> CodigosAcima(const QString& codigo) {
    static const QString kZeros = "0000.00.0.0.00";
    std::vector<QString> codigos{codigo};
    for (const int tamanho : {1, 2, 3, 4, 7, 9, 11})
        if (codigo.size() == kZeros.size())
            codigos.push_back(codigo.left(tamanho) + kZeros.mid(tamanho));
    return codigos;
}

// The forecast of each code for the bimester of `mes` (1-2 is the first), summed up its levels.
std::map<QString, Currency> PrevisaoDoBimestre(db::Connection& conexao, int mes) {
    static const char* const kMeses[] = {"VJANEIRO", "VFEVEREIRO", "VMARCO",    "VABRIL",   "VMAIO",     "VJUNHO",
                                         "VJULHO",   "VAGOSTO",    "VSETEMBRO", "VOUTUBRO", "VNOVEMBRO", "VDEZEMBRO"};
    const int primeiro = ((mes - 1) / 2) * 2;
    std::map<QString, Currency> previsao;
    for (const db::Row& row : conexao.Query(db::Sql("SELECT * FROM PREREC"))) {
        const Currency valor = row.Money(kMeses[primeiro]) + row.Money(kMeses[primeiro + 1]);
        std::vector<QString> codigos = CodigosAcima(row.Text("CODRE").trimmed());
        std::ranges::sort(codigos);
        const auto [fim, _] = std::ranges::unique(codigos);
        for (auto codigo = codigos.begin(); codigo != fim; ++codigo)
            previsao[*codigo] += valor;
    }
    return previsao;
}

void Diferencas(LinhaDoAnexo10& linha, Currency diferenca) {
    linha.difMais = diferenca.IsPositive() ? diferenca : Currency();
    linha.difMenos = diferenca.IsNegative() ? -diferenca : Currency();
}

// The fixed lines of the revenue audit: deductions, and the resources collected in earlier years.
void LinhasFixas(std::vector<LinhaDoAnexo10>& linhas, int exercicio) {
    if (exercicio < 2018) {
        linhas.push_back({.codigo = "90000.00.00.00", .nome = "DEDUCOES"});
        return;
    }
    linhas.push_back({.codigo = "90000.00.0.0.00", .nome = "(R) DEDUCAO DE RECEITA", .deducao = true});
    for (const char* codigo : {"9000.00.0.0.00", "9900.00.0.0.00", "9990.00.0.0.00"})
        linhas.push_back({.codigo = codigo, .nome = kRecursosAnteriores});
}

} // namespace

Anexo10 CarregaAnexo10(Execucao& execucao, const OpcoesDoAnexo10& opcoes) {
    db::Connection& conexao = execucao.dm.Conexao();
    if (conexao.Execute(db::Sql(kParesDeDeducao)) > 0)
        execucao.EsqueceReceita();
    std::optional<ReceitaDoExercicio> doPeriodo;
    if (opcoes.fiscalizacaoReceitaMS)
        doPeriodo = LeReceita(conexao, opcoes.inicio, opcoes.fim);
    const ReceitaDoExercicio& receita = doPeriodo ? *doPeriodo : execucao.Receita();
    const int entidade = execucao.chaves.Isolado() ? execucao.chaves.Entidade() : 0;

    const auto orcada = [&](const LinhaDaReceita& linha) {
        return opcoes.atualizada ? linha.orcadaAtual : linha.orcadaInicial;
    };
    const auto arrecadada = [&](const LinhaDaReceita& linha) {
        return opcoes.fiscalizacaoReceitaMS ? linha.mes : linha.atual;
    };
    const auto diferenca = [&](const LinhaDaReceita& linha) {
        return opcoes.atualizada ? linha.difMais - linha.difMenos : linha.difMaisInicial - linha.difMenosInicial;
    };

    Anexo10 anexo;
    std::map<std::tuple<QString, int, QString>, Soma> niveis;
    const auto soma = [&](const LinhaDaReceita& linha, bool deducao) {
        const bool deAnosAnteriores = !deducao && linha.N(3).value_or(QString()).startsWith("9990");
        for (int nivel = 1; nivel <= 7; ++nivel) {
            if (!linha.Nome(nivel) || (nivel > 1 && !Diferente(linha.N(nivel), linha.N(nivel - 1))))
                continue;
            Soma& s = niveis[{linha.N(nivel).value_or(QString()), nivel,
                              deAnosAnteriores ? QString(kRecursosAnteriores) : *linha.Nome(nivel)}];
            s.orcada += orcada(linha);
            s.arrecadada += arrecadada(linha);
            s.diferenca += diferenca(linha);
        }
    };
    for (const LinhaDaReceita& linha : receita.receitas) {
        const FichaDaReceita* ficha = receita.Ficha(linha.ficha, entidade);
        if (!ficha || ficha->extra)
            continue;
        if (linha.Nome(1)) {
            anexo.soma1 += orcada(linha);
            anexo.soma2 += arrecadada(linha);
        }
        if (!ficha->codre.startsWith('9') || ficha->codre.startsWith("9990"))
            soma(linha, false);
    }
    for (const LinhaDaReceita& linha : receita.deducoes) {
        const FichaDaReceita* ficha = receita.Ficha(linha.ficha, entidade);
        if (ficha && !ficha->extra && linha.codreRef.startsWith('9'))
            soma(linha, true);
    }
    for (const auto& [chave, s] : niveis) {
        LinhaDoAnexo10 linha{.nivel = std::get<1>(chave),
                             .codigo = std::get<0>(chave),
                             .nome = std::get<2>(chave),
                             .orcada = s.orcada,
                             .arrecadada = s.arrecadada};
        Diferencas(linha, s.diferenca);
        anexo.linhas.push_back(std::move(linha));
    }
    if (anexo.soma1 - anexo.soma2 <= Currency())
        anexo.soma3 = anexo.soma2 - anexo.soma1;
    else
        anexo.soma4 = anexo.soma1 - anexo.soma2;

    if (opcoes.fiscalizacaoReceitaMS) {
        LinhasFixas(anexo.linhas, execucao.chaves.exercicio);
        const std::map<QString, Currency> previsao = PrevisaoDoBimestre(conexao, opcoes.inicio.month());
        for (LinhaDoAnexo10& linha : anexo.linhas) {
            const auto prevista = previsao.find(linha.codigo);
            linha.orcada = prevista == previsao.end() ? Currency() : prevista->second;
            Diferencas(linha, linha.arrecadada - linha.orcada);
        }
        std::erase_if(anexo.linhas,
                      [](const LinhaDoAnexo10& linha) { return linha.orcada.IsZero() && linha.arrecadada.IsZero(); });
        std::ranges::stable_sort(anexo.linhas, {}, &LinhaDoAnexo10::codigo);
    }
    return anexo;
}

void ImprimeComparativo(Execucao& execucao, const Anexo10& anexo) {
    Table linhas({{"N1", FieldType::Text, 25},
                  {"NOME1", FieldType::Text, 100},
                  {"ORCADA_ATUAL", FieldType::Money},
                  {"ATUAL", FieldType::Money},
                  {"DIF_MAIS", FieldType::Money},
                  {"DIF_MENOS", FieldType::Money}});
    for (const LinhaDoAnexo10& linha : anexo.linhas)
        linhas.AppendValues({linha.codigo, linha.nome, linha.orcada, linha.arrecadada, linha.difMais, linha.difMenos});
    Table totais({{"ORCADA", FieldType::Money},
                  {"ARRECADADA", FieldType::Money},
                  {"MAIS", FieldType::Money},
                  {"MENOS", FieldType::Money}});
    // The total shows one difference: for more while the collected reaches the forecast, else for less.
    const bool paraMais = anexo.soma1 - anexo.soma2 <= Currency();
    totais.AppendValues(
        {anexo.soma1, anexo.soma2, paraMais ? Value(anexo.soma3) : Value(), paraMais ? Value() : Value(anexo.soma4)});
    ImprimeAnexo(execucao, ":/src/general_balance/anexos/comparativo_da_receita.layout",
                 {{"Niveis", std::move(linhas)}, {"Totais", std::move(totais)}});
}

void ImprimirXML07(Execucao& execucao) {
    try {
        ImprimeComparativo(execucao, CarregaAnexo10(execucao));
    } catch (const Error& erro) {
        execucao.Falha("imprimir XML07", erro);
    }
}

} // namespace general_balance
