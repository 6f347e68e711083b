#include "statements/floating_debt/empenhos_a_pagar.h"

#include "platform/db/connection.h"
#include "platform/db/read_ahead.h"

#include <algorithm>

namespace statements {
namespace {

// Every join is on its table's key, so that each row of the procedure stays one row. The outer join makes the
// procedure run first, and once.
constexpr auto kEmpenhosAPagar = R"(
    SELECT A.PKEMP, A.APAGAR, COALESCE(A.PROCESSADO, 0) AS PROCESSADO, COALESCE(A.NPROCESSADO, 0) AS NPROCESSADO,
           F.EMPRESA, EXTRACT(YEAR FROM D.DATAE) AS ANO_DO_EMPENHO,
           COALESCE(D.ANO_RESTO, EXTRACT(YEAR FROM D.DATAE)) AS ANO,
           IIF(F.EXTRA = 'N' AND D.TPEM <> 'RD' AND M.TPEM IS DISTINCT FROM 'RD', 1, 0) AS A_INSCREVER,
           IIF(X.BALCO LIKE '3211%', 1, 0) AS DE_RESTOS, COALESCE(X.RPROC, 'N') AS RPROC,
           IIF(D.PKEMP IS NOT NULL AND F.FICHA IS NOT NULL AND T.EMPRESA IS NOT NULL AND R.CODIF IS NOT NULL, 1, 0)
               AS DESCRITO,
           D.NEMPG, D.DATAE AS DATAEMISSAO, T.CODLO_TCE, T.NOME AS NOME_EMPRESA,
           COALESCE(D.CFPRO_ANT, F.CFPRO) AS FUNC_PROG, COALESCE(D.CATEC_ANT, F.CATEC) AS CATEG_ECON,
           COALESCE(D.FRC, C.FONCODIGO) AS FONTEREC, C.FONCODIGODESC AS FONTERECDESCR,
           R.INSMF AS CREDOR, R.CODTIP, R.NOME,
           IIF(G.FICHA IS NOT NULL AND D.PKEMP IS NOT NULL, 1, 0) AS NA_FICHA, G.EXTRA AS EXTRA_DA_FICHA,
           G.FONTE_STN AS FONTE_DA_FICHA, G.TIPO_MSC, G.CFPRO, G.FONGRUPO || G.FONCODIGO || G.VINGRUPO AS FUNDO,
           D.FONTE_STN AS FONTE_DO_EMPENHO, D.CATEC, EXTRACT(YEAR FROM D.DATAE) AS ANO_NUMERICO
    FROM CALCULA_APAGAR(:dia) A
    LEFT JOIN DESPES D ON D.PKEMP = A.PKEMP
    LEFT JOIN DESPES M ON M.PKEMP = COALESCE(D.PKEMPA, 0)
    LEFT JOIN DESDIS F ON F.FICHA = D.FICHA
    LEFT JOIN EXTRA X ON X.EXTRA = F.FICHA_EXTRA AND X.EMPRESA = F.EMPRESA
    LEFT JOIN TABEMPRESA T ON T.EMPRESA = F.EMPRESA
    LEFT JOIN FONCODIGO C ON C.FONCODIGO = COALESCE(D.FRC, F.FONCODIGO)
    LEFT JOIN DESFOR R ON R.CODIF = D.CODIF
    LEFT JOIN DESDIS G ON G.FICHA = A.FICHA
    ORDER BY EXTRACT(YEAR FROM D.DATAE), D.NEMPG, D.PKEMP)";

EmpenhoAPagar LeEmpenho(const db::Row& row) {
    EmpenhoAPagar empenho{.pkemp = row.Int("PKEMP"),
                          .aPagar = row.Money("APAGAR"),
                          .processado = row.Money("PROCESSADO"),
                          .naoProcessado = row.Money("NPROCESSADO"),
                          .empresa = row.OptionalInt("EMPRESA"),
                          .anoDoEmpenho = row.Text("ANO_DO_EMPENHO"),
                          .ano = row.Text("ANO"),
                          .aInscrever = row.Int("A_INSCREVER") == 1,
                          .deRestos = row.Int("DE_RESTOS") == 1,
                          .rproc = row.Text("RPROC")};
    empenho.restoNaoProcessado = empenho.deRestos && empenho.rproc == u"N";
    if (row.Int("DESCRITO") == 1)
        empenho.descricao = LeDescricaoDoEmpenho(row);
    if (row.Int("NA_FICHA") == 1)
        empenho.daFicha = EmpenhoAPagar::DaFicha{.extra = row.OptionalText("EXTRA_DA_FICHA"),
                                                 .fonte = row.OptionalText("FONTE_DA_FICHA"),
                                                 .tipoMsc = row.OptionalText("TIPO_MSC"),
                                                 .cfpro = row.OptionalText("CFPRO"),
                                                 .fundo = row.OptionalText("FUNDO"),
                                                 .fonteDoEmpenho = row.OptionalText("FONTE_DO_EMPENHO"),
                                                 .catec = row.OptionalText("CATEC"),
                                                 .ano = row.OptionalInt("ANO_NUMERICO")};
    return empenho;
}

} // namespace

DescricaoDoEmpenho LeDescricaoDoEmpenho(const db::Row& row) {
    return {.numero = row.Text("NEMPG"),
            .emissao = row.Date("DATAEMISSAO"),
            .unidade = row.Text("CODLO_TCE"),
            .nomeDaUnidade = row.Text("NOME_EMPRESA"),
            .funcaoEPrograma = row.Text("FUNC_PROG"),
            .natureza = row.Text("CATEG_ECON"),
            .fonte = row.Text("FONTEREC"),
            .descricaoDaFonte = row.Text("FONTERECDESCR"),
            .credor = row.Text("CREDOR"),
            .tipoDoCredor = row.Text("CODTIP"),
            .nomeDoCredor = row.Text("NOME")};
}

namespace {

std::vector<EmpenhoAPagar> LeEmpenhosAPagar(db::Connection& livros, QDate dia) {
    return livros.Load(db::Sql(kEmpenhosAPagar, {{"dia", dia}}), LeEmpenho);
}

} // namespace

struct EmpenhosAPagar::Antecipado {
    Antecipado(db::Connection& livros, QDate dia, const std::stop_token& parada, std::shared_future<void> apos)
        : livros(&livros),
          dia(dia),
          leitura(
              livros.GetSettings(), parada, [dia](db::Connection& proprios) { return LeEmpenhosAPagar(proprios, dia); },
              std::move(apos)) {}

    const db::Connection* livros;
    QDate dia;
    db::ReadAhead<std::vector<EmpenhoAPagar>> leitura;
};

EmpenhosAPagar::EmpenhosAPagar() = default;
EmpenhosAPagar::~EmpenhosAPagar() = default;

const std::vector<EmpenhoAPagar>& EmpenhosAPagar::Em(db::Connection& livros, QDate dia) {
    const auto lidos =
        std::ranges::find_if(lidos_, [&](const Lidos& lido) { return lido.livros == &livros && lido.dia == dia; });
    if (lidos != lidos_.end())
        return lidos->empenhos;
    const auto antecipado = std::ranges::find_if(
        antecipados_, [&](const Antecipado& lido) { return lido.livros == &livros && lido.dia == dia; });
    if (antecipado == antecipados_.end())
        return lidos_.emplace_back(&livros, dia, LeEmpenhosAPagar(livros, dia)).empenhos;
    std::list<Antecipado> tomado;
    tomado.splice(tomado.begin(), antecipados_, antecipado);
    return lidos_.emplace_back(&livros, dia, tomado.front().leitura.Take(livros)).empenhos;
}

std::shared_future<void> EmpenhosAPagar::Antecipa(db::Connection& livros, QDate dia, const std::stop_token& parada,
                                                  std::shared_future<void> apos) {
    const auto deste = [&](const auto& lido) { return lido.livros == &livros && lido.dia == dia; };
    if (std::ranges::any_of(lidos_, deste) || std::ranges::any_of(antecipados_, deste))
        return apos;
    return antecipados_.emplace_back(livros, dia, parada, std::move(apos)).leitura.Ended();
}

void EmpenhosAPagar::Abandona() {
    antecipados_.clear();
}

} // namespace statements
