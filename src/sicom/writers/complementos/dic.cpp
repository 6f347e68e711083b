// DIC: every consolidated debt of the entity, each month, with the month's movements and its balances.

#include "sicom/writers/campos_digitados.h"
#include "sicom/writers/escritores.h"

#include <map>

namespace sicom {
namespace {

constexpr char kDividas[] = R"(
    SELECT A.CODDIC, C.CODAUDESP AS CODORGAO, B.CODAUDESP AS CODUNIDADE, A.TPLANCAMENTO, A.LEI, A.DTLEI,
           A.VLSALDOANT, D.NOME, D.ESTRANGEIRO, D.ESTRANGEIRO_DOC, D.CODTIP, D.INSMF
    FROM TCMGO_DIC A
    LEFT JOIN TABUNIDADE B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO AND B.UNIDADE = A.UNIDADE
    LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA
    LEFT JOIN DESFOR D ON D.CODIF = A.CODIF
    WHERE A.EMPRESA = :entidade
    ORDER BY A.CODDIC)";

// Months are compared as the two-character texts they are stored as.
constexpr char kMovimentosDoAno[] = R"(
    SELECT M.CODDIC, M.TPDETALHE, M.MESREF, SUM(COALESCE(M.VLRDETALHE, 0)) AS VALOR
    FROM TCMGO_DIC_DETALHE M
    INNER JOIN TCMGO_DIC A ON A.CODDIC = M.CODDIC
    WHERE A.EMPRESA = :entidade AND M.MESREF <= CAST(:mesTexto AS VARCHAR(2))
    GROUP BY M.CODDIC, M.TPDETALHE, M.MESREF
    ORDER BY M.CODDIC, M.TPDETALHE, M.MESREF)";

enum Movimento { kAmortizacao, kCancelamento, kEncampacao, kAtualizacao, kTiposDeMovimento };

struct Movimentos {
    Currency antes[kTiposDeMovimento];
    Currency noMes[kTiposDeMovimento];

    // Amortisations and cancellations lower the debt; takeovers and restatements raise it.
    static Currency Saldo(Currency inicial, const Currency (&valores)[kTiposDeMovimento]) {
        return inicial - valores[kAmortizacao] - valores[kCancelamento] + valores[kEncampacao] + valores[kAtualizacao];
    }
};

// 3 for a foreign creditor, else 2 for a company and 1 for a person; 0 when the creditor says neither.
int TipoPessoa(const db::Row& divida) {
    if (divida.Text("ESTRANGEIRO").trimmed() == u"S")
        return 3;
    const QString tipo = divida.Text("CODTIP").trimmed();
    return tipo == u"01" ? 2 : tipo == u"02" ? 1 : 0;
}

} // namespace

void GeraDIC(Remessa& remessa, Arquivo& arquivo) {
    const QString mes = QString("%1").arg(remessa.mes, 2, 10, QChar('0'));
    std::map<int, Movimentos> movimentos;
    for (const db::Row& movimento : remessa.conexao.Query(remessa.Sql(kMovimentosDoAno, {{"mesTexto", mes}}))) {
        const int tipo = movimento.Text("TPDETALHE").trimmed().toInt() - 1;
        if (tipo < 0 || tipo >= kTiposDeMovimento)
            continue;
        Movimentos& daDivida = movimentos[movimento.Int("CODDIC")];
        (movimento.Text("MESREF") == mes ? daDivida.noMes : daDivida.antes)[tipo] += movimento.Money("VALOR");
    }

    for (const db::Row& divida : remessa.conexao.Query(remessa.Sql(kDividas))) {
        const Movimentos& doMes = movimentos[divida.Int("CODDIC")];
        const Currency inicial = divida.Money("VLSALDOANT");
        // In January the registered balance stands, whatever earlier months hold.
        const Currency anterior = remessa.mes == 1 ? inicial : Movimentos::Saldo(inicial, doMes.antes);
        Currency ateOMes[kTiposDeMovimento];
        for (int tipo = 0; tipo < kTiposDeMovimento; ++tipo)
            ateOMes[tipo] = doMes.antes[tipo] + doMes.noMes[tipo];
        const QDate lei = divida.Date("DTLEI");
        const bool estrangeiro = TipoPessoa(divida) == 3;
        arquivo.EscreveLinha(10, {
                                     N(2, divida["CODORGAO"]),
                                     N(2, divida["CODUNIDADE"]),
                                     N(2, divida.Text("TPLANCAMENTO")),
                                     LeiDaDivida(divida["LEI"], lei),
                                     DSBarra(lei),
                                     S(80, divida.Text("NOME")),
                                     N(1, TipoPessoa(divida)),
                                     N(14, estrangeiro ? divida.Text("ESTRANGEIRO_DOC") : divida.Text("INSMF")),
                                     ValorDigitado(anterior),
                                     ValorDigitado(Currency()), // New contracts are never reported.
                                     ValorDigitado(doMes.noMes[kAmortizacao]),
                                     ValorDigitado(doMes.noMes[kCancelamento]),
                                     ValorDigitado(doMes.noMes[kEncampacao]),
                                     ValorDigitado(doMes.noMes[kAtualizacao]),
                                     ValorDigitado(Movimentos::Saldo(inicial, ateOMes)),
                                 });
    }
}

} // namespace sicom
