#include "demo/events/situacao.h"

#include "demo/codes/despesas.h"

namespace demo {
namespace {

const std::string kSituacao = R"(
    SELECT E.NEMPG, E.DATAE, E.CODIF, E.CONTRATO, E.PRODU, E.FICHA, E.SUBEMPENHADO, E.VAPAG, E.CATEC,
           E.VADEM + COALESCE((SELECT SUM(A.VADEM) FROM DESPES A WHERE A.PKEMPA = E.PKEMP), 0) AS EMPENHADO,
           F.EMPRESA, F.FICHA_EXTRA, F.RPROC, U.CODLO, U.CODAUDESP, COALESCE(E.CFPRO_ANT, F.CFPRO) AS CFPRO,
           TRIM(COALESCE(E.FRG, F.FONGRUPO)) || TRIM(COALESCE(E.FRC, F.FONCODIGO)) || TRIM(E.VINGRUPO) AS FONTE
    FROM DESPES E
    LEFT JOIN DESDIS F ON F.FICHA = E.FICHA
    LEFT JOIN TABUNIDADE U ON U.CODLO = COALESCE(E.CODLO_ANT, F.CODLO)
    WHERE E.PKEMP = ?)";

const std::string kColunasRepetidas = R"(
    NEMPG, FICHA, SUBEM, CODIF, PRODU, CATEC, CATEC_STN, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO,
    FRG, FRC, VINGRUPO, VINCODIGO, FONTE_STN, LICIT, PROC, PROCLIC, NUMLIC, TIPO_FUNDMT, CONTRATO, CODOBRA,
    ANO_RESTO, CATEC_ANT, CFPRO_ANT, CODLO_ANT )";

Situacao::Especie EspecieDe(const db::Row& row) {
    if (row.IsNull("FICHA_EXTRA"))
        return Situacao::Especie::DoExercicio;
    if (row.IsNull("RPROC"))
        return Situacao::Especie::Extra;
    return row["RPROC"].Bool() ? Situacao::Especie::RestoProcessado : Situacao::Especie::RestoNaoProcessado;
}

} // namespace

Situacao LerSituacao(Books& books, int pkemp) {
    const db::Row& row = books.ReadOne(kSituacao, {pkemp}, "empenho");
    return {.empenho = {pkemp, row.Int("NEMPG")},
            .especie = EspecieDe(row),
            .data = row.Date("DATAE"),
            .credor = row.Int("CODIF"),
            .ficha = {.numero = row.Int("FICHA"),
                      .empresa = row.Int("EMPRESA"),
                      .unidade = {row.Text("CODLO"), row.Int("CODAUDESP")},
                      .cfpro = row.Text("CFPRO"),
                      .catec = row.Text("CATEC"),
                      .fonte = row.Text("FONTE")},
            .extra = row.OptionalInt("FICHA_EXTRA"),
            .contrato = row.Text("CONTRATO"),
            .historico = row.Text("PRODU"),
            .empenhado = row.Money("EMPENHADO"),
            .liquidado = row.Money("SUBEMPENHADO"),
            .pago = row.Money("VAPAG")};
}

Lancamento LancamentoDe(Books& books, const Situacao& situacao, QDate data, const char* evento,
                        const QString& historico, const Fields& detalhe) {
    const QString documento = QString("%1/%2").arg(situacao.empenho.numero).arg(situacao.data.year());
    Lancamento lancamento(books, {situacao.ficha.empresa, data, evento, historico + ' ' + documento},
                          Detalhe(situacao.ficha) +
                              Fields{{"PKEMP", situacao.empenho.pkemp},
                                     {"NDOC", QString::number(situacao.empenho.numero)},
                                     {"ANO_DOC", situacao.data.year()},
                                     {"DTREF", situacao.data},
                                     {"CODIF", situacao.credor}} +
                              detalhe);
    const NaturezaDeDespesa& natureza = NaturezaDaDespesa(situacao.ficha.catec);
    // A cost is nobody's, but a debt that is being settled is its creditor's.
    const bool baixaDeDivida = natureza.variacao[0] == '2';
    lancamento.Define(postings::kVariacao, baixaDeDivida ? ContaDoCredor(books, natureza.variacao, situacao.credor)
                                                         : Conta{natureza.variacao});
    lancamento.Define(postings::kPassivo, ContaDoCredor(books, natureza.passivo, situacao.credor));
    return lancamento;
}

Fields DetalheDeResto(const Situacao& situacao) {
    return Detalhe(Informacao::Resto) + Fields{{"DATA_XML", situacao.data}};
}

Fields ColunasDoEmpenho(const Empenho& empenho, int ficha, QDate data, Currency valor, const QString& fonte) {
    return {{"PKEMP", empenho.pkemp},
            {"NEMPG", empenho.numero},
            {"FICHA", ficha},
            {"DATAE", data},
            {"VADEM", valor},
            {"SUBEM", 1},
            {"SUBEMPENHADO", Currency()},
            {"VAPAG", Currency()},
            {"ANULA", Currency()},
            {"DESCO", Currency()},
            {"FRG", fonte.left(1)},
            {"FRC", fonte.mid(1, 2)},
            {"VINGRUPO", fonte.mid(3)},
            {"VINCODIGO", "000"},
            {"FONTE_STN", FonteNacional(fonte)}};
}

int InserirLinhaFilha(Books& books, const Empenho& empenho, const Value& tipo, QDate data, Currency valor) {
    const int pkemp = books.Next(kChavesDeEmpenho);
    books.Execute("INSERT INTO DESPES (PKEMP, DATAE, VADEM, TPEM, PKEMPA," + kColunasRepetidas +
                      ") SELECT ?, ?, ?, COALESCE(?, TPEM), PKEMP," + kColunasRepetidas + "FROM DESPES WHERE PKEMP = ?",
                  {pkemp, data, valor, tipo, empenho.pkemp});
    if (valor.IsNegative())
        books.Execute("UPDATE DESPES SET ANULA = ANULA + ? WHERE PKEMP = ?", {-valor, empenho.pkemp});
    return pkemp;
}

void LancarAnulacao(Books& books, const Situacao& situacao, QDate data, Currency valor) {
    Lancamento lancamento = LancamentoDe(books, situacao, data, "ANULA_EMPENHO", "Anulação do empenho",
                                         Detalhe(Informacao::AnulacaoDeEmpenho));
    lancamento.Post(postings::kAnulacaoDeEmpenho, valor);
    lancamento.Post(postings::kEmpenho, -valor);
}

void MoverSaldoExtra(Books& books, int empresa, int extra, Currency credito) {
    books.Execute("UPDATE EXTRA SET SALDO = SALDO + ? WHERE EMPRESA = ? AND EXTRA = ?", {credito, empresa, extra});
}

} // namespace demo
