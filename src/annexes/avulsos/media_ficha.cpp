// OUTROS - Balancete Analítico: each budget line's amount of the year up to the month, as a monthly average times
// twelve; the revenue's collections or the expense's commitments, as the user chooses.
#include "annexes/avulsos/avulsos.h"
#include "annexes/frame/moldura.h"
#include "core/dm.h"
#include "platform/db/connection.h"

namespace annexes {
namespace {

constexpr auto kDespesa = R"(
    SELECT A.FICHA, B.CFPRO, B.CATEC, B.CODLO, C.NOME, B.EMPRESA, SUM(A.VADEM) AS SOMA
    FROM DESPES A
    INNER JOIN DESDIS B ON B.FICHA = A.FICHA
    INNER JOIN TABCATEC C ON C.CATEC = B.CATEC
    WHERE B.EXTRA = 'N' AND A.DATAE BETWEEN :ano AND :fim AND :entidade
    GROUP BY 1, 2, 3, 4, 5, 6
    ORDER BY 1, 2)";

constexpr auto kReceita = R"(
    SELECT A.FICHA, B.CODRE, C.NOMRE, B.EMPRESA, SUM(A.VAREC) AS SOMA
    FROM RECEIT A
    INNER JOIN RECDIS B ON B.FICHA = A.FICHA
    INNER JOIN RECTAB C ON C.CODRE = B.CODRE
    WHERE B.EXTRA = 'N' AND A.DTLAN BETWEEN :ano AND :fim AND :entidade
    GROUP BY 1, 2, 3, 4
    ORDER BY 1, 2)";

struct Ficha {
    const char* consulta;
    std::vector<const char*> campos;
};

const Ficha& FichaDe(MediaDaFicha tipo) {
    static const Ficha kDespesaPorFicha{kDespesa, {"FICHA", "CFPRO", "CATEC", "CODLO", "NOME", "EMPRESA"}};
    static const Ficha kReceitaPorFicha{kReceita, {"FICHA", "CODRE", "NOMRE", "EMPRESA"}};
    return tipo == MediaDaFicha::Despesa ? kDespesaPorFicha : kReceitaPorFicha;
}

} // namespace

Table CarregaMediaPorFicha(TDM& dm, const Contexto& contexto, MediaDaFicha tipo) {
    const Ficha& ficha = FichaDe(tipo);
    const auto inteiro = [](const char* campo) { return QString(campo) == "FICHA" || QString(campo) == "EMPRESA"; };
    std::vector<Field> campos;
    for (const char* campo : ficha.campos)
        campos.push_back({campo, inteiro(campo) ? FieldType::Integer : FieldType::Text});
    campos.push_back({"VALOR", FieldType::Money});
    Table linhas(std::move(campos));

    const int meses = std::clamp(contexto.mes, 1, 12);
    const db::Parameters parametros{{"ano", QDate(dm.Exercicio(), 1, 1)},
                                    {"fim", DiasDoMes(dm.Exercicio(), meses).ultimo},
                                    {"entidade", contexto.entidades.Condicao("B.EMPRESA")}};
    for (const db::Row& linha : dm.Conexao().Query(ficha.consulta, parametros)) {
        Row& media = linhas.Append();
        for (const char* campo : ficha.campos)
            inteiro(campo) ? media.Set(campo, linha.Int(campo)) : media.Set(campo, linha.Text(campo));
        // The monthly average times twelve, rounded once to the cent.
        media.Set("VALOR", linha.OptionalMoney("SOMA").value_or(Currency()).MulDiv(12, meses, 2));
    }
    return linhas;
}

void ImprimeMediaPorFicha(TDM& dm, const Contexto& contexto) {
    // Closing the question prints the revenue.
    const bool despesa = dm.Pergunta({"Escolha que tipo de Ficha deseja Emitir Abaixo.", "Escolha um Tipo", false},
                                     "&Despesa", "&Receita")
                             .value_or(false);
    ImprimeMedia(dm, contexto, despesa ? MediaDaFicha::Despesa : MediaDaFicha::Receita);
}

void ImprimeMedia(TDM& dm, const Contexto& contexto, MediaDaFicha tipo) {
    const bool despesa = tipo == MediaDaFicha::Despesa;
    Relatorio relatorio =
        despesa
            ? AbreRelatorio(dm, contexto, ":/src/annexes/avulsos/media_despesa.layout",
                            "TCE MS - BALANCETE ANALÍTICO DA DESPESA - Média Anual dos Valores Empenhados até o Mês")
            : AbreRelatorio(dm, contexto, ":/src/annexes/avulsos/media_receita.layout",
                            "TCE MS - BALANCETE ANALÍTICO DA RECEITA - Média Anual dos Valores Arrecadados até o Mês");
    relatorio.Add("Linhas", CarregaMediaPorFicha(dm, contexto, tipo));
    ImprimeRelatorio(dm, std::move(relatorio));
}

} // namespace annexes
