#include "demo/events/liquidacao.h"

#include "demo/events/situacao.h"

namespace demo {
namespace {

const char* Nome(Documento documento) {
    switch (documento) {
    case Documento::Folha: return "FOLHA";
    case Documento::Recibo: return "RECIBO";
    default: return "NOTA FISCAL";
    }
}

// State, year and month, issuer, model, series, number, and a code of the issuer's own.
QString ChaveDeAcesso(Books& books, const Situacao& situacao, QDate data, const QString& nota) {
    const QString emitente =
        books.ReadOne("SELECT AUDESP_NUMERO FROM DESFOR WHERE CODIF = ?", {situacao.credor}, "credor")
            .Text("AUDESP_NUMERO");
    return "50" + data.toString("yyMM") + emitente.rightJustified(14, u'0', true) + "55001" +
           nota.rightJustified(9, u'0', true) + QString::number(situacao.empenho.pkemp).rightJustified(10, u'0');
}

void InserirDocumento(Books& books, const Situacao& situacao, int liquidacao, QDate data, Currency valor,
                      Documento documento) {
    const Fields chave{{"PKEMP", situacao.empenho.pkemp}, {"NUMSUB", liquidacao}};
    const QString numero = QString::number(situacao.empenho.pkemp * 10 + liquidacao);
    if (documento == Documento::NotaEletronica) {
        books.Insert("NOTA", chave + Fields{{"NOTA", numero},
                                            {"SERIE", "1"},
                                            {"DTLAN", data},
                                            {"VALOR", valor},
                                            {"VLR_BRUTO", valor},
                                            {"TIPO_PB", "3 - Nota Fiscal Eletrônica"},
                                            {"NFE_CHAVE_ACESSO", ChaveDeAcesso(books, situacao, data, numero)}});
    } else if (documento == Documento::Recibo) {
        books.Insert(
            "LIQUIDACAO_DOCFISCAL",
            chave + Fields{{"NUMDOC", numero}, {"DATADOC", data}, {"VALORDOC", valor}, {"TIPODOC", "1 - Recibo"}});
    }
}

// An annulment cites the documents of the liquidation that it annuls.
void RepetirDocumentos(Books& books, const Liquidacao& liquidacao, int anulacao, Currency valor) {
    const std::vector<Value> values{anulacao, -valor, liquidacao.empenho.pkemp, liquidacao.numero};
    books.Execute(R"(
        INSERT INTO NOTA (NUMSUB, VALOR, PKEMP, NOTA, SERIE, DTLAN, VLR_BRUTO, TIPO_PB, NFE_CHAVE_ACESSO)
        SELECT ?, ?, PKEMP, NOTA, SERIE, DTLAN, VLR_BRUTO, TIPO_PB, NFE_CHAVE_ACESSO
        FROM NOTA WHERE PKEMP = ? AND NUMSUB = ?)",
                  values);
    books.Execute(R"(
        INSERT INTO LIQUIDACAO_DOCFISCAL (NUMSUB, VALORDOC, PKEMP, NUMDOC, SERIE, DATADOC, TIPODOC)
        SELECT ?, ?, PKEMP, NUMDOC, SERIE, DATADOC, TIPODOC
        FROM LIQUIDACAO_DOCFISCAL WHERE PKEMP = ? AND NUMSUB = ?)",
                  values);
}

// The detail under which the contract was posted, if it was.
std::optional<Fields> DetalheDoContrato(Books& books, const Situacao& situacao) {
    if (situacao.contrato.isEmpty())
        return std::nullopt;
    const db::Row& row =
        books.ReadOne(R"(
        SELECT MAX(UO) AS UO, MAX(ANO_CONTRATO) AS ANO FROM CONDIA_TCE WHERE UG = ? AND BALCO = ? AND CONTRATO = ?)",
                      {situacao.ficha.empresa, postings::kContrato[0].debit, situacao.contrato}, "contrato");
    if (row.IsNull("UO"))
        return std::nullopt;
    return Detalhe(Informacao::Contrato) +
           Fields{{"CONTRATO", situacao.contrato}, {"ANO_CONTRATO", row["ANO"]}, {"UO", row["UO"]}};
}

void Post(Books& books, Lancamento lancamento, const Situacao& situacao, Currency valor) {
    lancamento.Post(postings::kObrigacao, valor);
    if (situacao.IsResto())
        lancamento.Post(postings::kLiquidacaoDeResto, valor, DetalheDeResto(situacao));
    else
        lancamento.Post(postings::kLiquidacao, valor);
    if (const auto contrato = DetalheDoContrato(books, situacao))
        lancamento.Post(postings::kExecucaoDeContrato, valor, *contrato);
}

const db::Row& Ler(Books& books, const Liquidacao& liquidacao) {
    return books.ReadOne(R"(
        SELECT L.DATAE, L.DOC, L.VADEM - L.VAPAG + COALESCE(
                   (SELECT SUM(A.VADEM) FROM LIQUIDACAO A WHERE A.PKEMP = L.PKEMP AND A.NUMSUBA = L.NUMSUB), 0) AS SALDO
        FROM LIQUIDACAO L
        WHERE L.PKEMP = ? AND L.NUMSUB = ?)",
                         {liquidacao.empenho.pkemp, liquidacao.numero}, "liquidação");
}

} // namespace

Liquidacao Liquidar(Books& books, const Empenho& empenho, QDate data, Currency valor, Documento documento) {
    const Situacao situacao = LerSituacao(books, empenho.pkemp);
    Require(valor <= situacao.empenhado - situacao.liquidado, "A liquidação excede o saldo do empenho.");
    Require(data >= situacao.data, "A liquidação não pode ser anterior ao empenho.");
    if (documento == Documento::Usual)
        documento = situacao.ficha.catec.startsWith("3.1") ? Documento::Folha : Documento::NotaEletronica;

    const int numero = InserirLiquidacao(books, empenho, {data, valor, situacao.historico, Nome(documento)});
    InserirDocumento(books, situacao, numero, data, valor, documento);
    const Fields detalhe = Detalhe(Informacao::Liquidacao) + Fields{{"NUMLIQ", numero}, {"DATA_XML", data}};
    Post(books, LancamentoDe(books, situacao, data, "LIQUIDACAO", "Liquidação do empenho", detalhe), situacao, valor);
    return {empenho, numero, valor};
}

void AnularLiquidacao(Books& books, const Liquidacao& liquidacao, QDate data, Currency valor) {
    Require(valor <= SaldoDe(books, liquidacao), "A anulação excede o saldo da liquidação.");
    Require(data >= DataDe(books, liquidacao), "A anulação não pode ser anterior à liquidação.");
    Require(LerSituacao(books, liquidacao.empenho.pkemp).especie != Situacao::Especie::RestoProcessado,
            "Um resto a pagar processado só se cancela pela anulação do empenho.");
    const int anulacao = InserirLiquidacao(
        books, liquidacao.empenho,
        {data, -valor, "Anulação de liquidação", Ler(books, liquidacao).Text("DOC"), liquidacao.numero});
    RepetirDocumentos(books, liquidacao, anulacao, valor);
    LancarAnulacao(books, liquidacao, anulacao, data, valor);
}

int InserirLiquidacao(Books& books, const Empenho& empenho, const LinhaDeLiquidacao& linha) {
    const int pkemp = linha.pkemp.value_or(empenho.pkemp);
    const int numero = books.ReadOne("SELECT MAX(NUMSUB) AS ULTIMA FROM LIQUIDACAO WHERE PKEMP = ?", {pkemp}, "empenho")
                           .Int("ULTIMA") +
                       1;
    books.Insert("LIQUIDACAO", {{"PKEMP", pkemp},
                                {"NUMSUB", numero},
                                {"NUMSUBA", linha.anulada},
                                {"DATAE", linha.data},
                                {"VENCI", linha.data.addDays(30)},
                                {"VADEM", linha.valor},
                                {"VAPAG", Currency()},
                                {"PRODU", linha.historico},
                                {"DOC", linha.documento}});
    books.Execute("UPDATE DESPES SET SUBEMPENHADO = SUBEMPENHADO + ? WHERE PKEMP = ?", {linha.valor, empenho.pkemp});
    return numero;
}

void LancarAnulacao(Books& books, const Liquidacao& liquidacao, int anulacao, QDate data, Currency valor) {
    const Situacao situacao = LerSituacao(books, liquidacao.empenho.pkemp);
    const Fields detalhe =
        Detalhe(Informacao::AnulacaoDeLiquidacao) +
        Fields{{"NUMLIQ", liquidacao.numero}, {"NUMLIQA", anulacao}, {"DATA_XML", Ler(books, liquidacao)["DATAE"]}};
    Post(books, LancamentoDe(books, situacao, data, "ANULA_LIQUIDACAO", "Anulação de liquidação do empenho", detalhe),
         situacao, -valor);
}

Currency SaldoDe(Books& books, const Liquidacao& liquidacao) {
    return Ler(books, liquidacao).Money("SALDO");
}

QDate DataDe(Books& books, const Liquidacao& liquidacao) {
    return Ler(books, liquidacao).Date("DATAE");
}

} // namespace demo
