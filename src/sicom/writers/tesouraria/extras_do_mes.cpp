#include "sicom/writers/tesouraria/extras_do_mes.h"

#include "core/util/text.h"
#include "sicom/generation/remessa.h"
#include "sicom/writers/campos_digitados.h"
#include "sicom/writers/comum/repasse.h"

namespace sicom {
namespace {

// The transfers are joined from the movement's side, so that the engine never reads the movements once per transfer.
// Sheets of account 3237 hand money to other entities; 3211 are the carried-over commitments, which OPS reports.
// A reversed receipt names what it reverses, or else the receipt of the liquidation that it annuls; an annulled
// payment the order of the liquidation that it annuls. Either falls back on its own number.
constexpr char kMovimentos[] = R"(
    SELECT 'A' AS RAMO, A.PKEMP AS DESCONTO, E.CODAUDESP AS ORGAO, F.CODAUDESP AS UNIDADE, A.VAREC AS VALOR,
           C.TIPO_TCE, C.SUBTIPO_TCE, C.SEQ_TCE, CAST(NULL AS INTEGER) AS TIPO_DESTINO,
           CAST(NULL AS INTEGER) AS TIPO_ORIGEM, CAST(NULL AS INTEGER) AS DESTINO, A.NLANC AS NUMERO,
           CASE WHEN A.VAREC < 0 AND A.NLANC_ANULA IS NULL
                THEN (SELECT MIN(K.NLANC) FROM DESSUB J JOIN RECEIT K ON K.PKEMP = J.PKEMP AND K.NUMSUB = J.NUMSUB
                      WHERE J.PKEMP = A.PKEMP AND J.NUMSUBA = A.NUMSUB AND K.FICHA + 0 = A.FICHA)
           END AS ANULADO,
           A.NLANC_ANULA, A.DTLAN, C.DESCRICAO,
           UF.CODAUDESP AS UNIDADE_FINANCEIRA, G.BALCO_TCE, H.BANCO, H.AGENCIA_XML, H.CONTA_XML, H.DV_CONTA_XML,
           G.FONGRUPO, G.FONCODIGO, G.VINGRUPO, A.NLANC AS ORDEM
    FROM RECEIT A
    JOIN RECDIS B ON B.FICHA = A.FICHA
    JOIN EXTRA C ON C.EXTRA = B.FICHA_EXTRA AND C.EMPRESA = B.EMPRESA
    JOIN TABEMPRESA E ON E.EMPRESA = B.EMPRESA
    LEFT JOIN TABUNIDADE F ON F.CODLO = C.CODLO_EX
    JOIN DESCON H ON H.CONTA = A.CONTA
    LEFT JOIN DESCON_DETALHE G ON G.CONTA = A.CONTA AND G.CONTAD = A.CONTAD
    LEFT JOIN TABUNIDADE UF ON UF.CODLO = H.CODLOCC
    WHERE B.EXTRA = 'S' AND B.BALCO NOT LIKE '3237%' AND A.VAREC <> 0
      AND C.EMPRESA = :entidade AND EXTRACT(MONTH FROM A.DTLAN) = :mes
    UNION ALL
    SELECT 'B', NULL, E.CODAUDESP, F.CODAUDESP, A.VALOR, C.TIPO_TCE, C.SUBTIPO_TCE, C.SEQ_TCE, NULL, NULL, NULL,
           A.ORDPGSEQ, N.ORDPGSEQ, NULL, A.DTLAN, C.DESCRICAO, UF.CODAUDESP, G.BALCO_TCE, H.BANCO,
           H.AGENCIA_XML, H.CONTA_XML, H.DV_CONTA_XML, G.FONGRUPO, G.FONCODIGO, G.VINGRUPO, A.ID
    FROM RATEIO_PAGAMENTO A
    JOIN DESPES DD ON DD.PKEMP = A.PKEMP
    JOIN DESDIS B ON B.FICHA = DD.FICHA
    JOIN EXTRA C ON C.EXTRA = B.FICHA_EXTRA AND C.EMPRESA = B.EMPRESA
    JOIN TABEMPRESA E ON E.EMPRESA = B.EMPRESA
    LEFT JOIN TABUNIDADE F ON F.CODLO = C.CODLO_EX
    LEFT JOIN DESCON_DETALHE G ON G.CONTA = A.CONTA AND G.CONTAD = A.CONTAD
    LEFT JOIN DESCON H ON H.CONTA = G.CONTA
    LEFT JOIN TABUNIDADE UF ON UF.CODLO = H.CODLOCC
    LEFT JOIN DESSUB J ON A.VALOR < 0 AND J.PKEMP = A.PKEMP AND J.NUMSUB = A.NUMSUB
    LEFT JOIN DESSUB K ON K.PKEMP = J.PKEMP AND K.NUMSUB = J.NUMSUBA
    LEFT JOIN SUBORD M ON M.PKEMP = K.PKEMP AND M.NUMSUB = K.NUMSUB
    LEFT JOIN ORDPAG N ON N.ORDPG = M.ORDPG
    WHERE B.EXTRA = 'S' AND B.BALCO NOT LIKE '3237%' AND B.BALCO NOT LIKE '3211%' AND A.VALOR <> 0
      AND C.EMPRESA = :entidade AND EXTRACT(MONTH FROM A.DTLAN) = :mes
    UNION ALL
    SELECT 'C', A.PKEMP, E.CODAUDESP, F.CODAUDESP, A.VAREC, C.TIPO_TCE, C.SUBTIPO_TCE, C.SEQ_TCE, KD.TIPO, LO.TIPO,
           J.ENTIDADEDESTINO, A.NLANC, NULL, NULL, A.DTLAN, C.DESCRICAO, UF.CODAUDESP, G.BALCO_TCE, H.BANCO,
           H.AGENCIA_XML, H.CONTA_XML, H.DV_CONTA_XML, G.FONGRUPO, G.FONCODIGO, G.VINGRUPO, A.NLANC
    FROM RECEIT A
    JOIN RECDIS B ON B.FICHA = A.FICHA
    LEFT JOIN TRANSFENTIDADE J ON J.TRANSFENTIDADE = A.TRANSFENTIDADE
    JOIN EXTRA C ON C.EXTRA = B.FICHA_EXTRA AND C.EMPRESA = B.EMPRESA
    JOIN TABEMPRESA E ON E.EMPRESA = B.EMPRESA
    LEFT JOIN TABEMPRESA KD ON KD.EMPRESA = J.ENTIDADEDESTINO
    LEFT JOIN TABEMPRESA LO ON LO.EMPRESA = J.ENTIDADEORIGEM
    LEFT JOIN TABUNIDADE F ON F.CODLO = C.CODLO_EX
    LEFT JOIN DESCON_DETALHE G ON G.CONTA = A.CONTA AND G.CONTAD = A.CONTAD
    LEFT JOIN DESCON H ON H.CONTA = A.CONTA
    LEFT JOIN TABUNIDADE UF ON UF.CODLO = H.CODLOCC
    WHERE B.BALCO LIKE '3237%' AND J.TRANSFENTIDADE IS NOT NULL AND C.EMPRESA = :entidade
      AND EXTRACT(MONTH FROM A.DTLAN) = :mes
    UNION ALL
    SELECT 'D', NULL, E.CODAUDESP, F.CODAUDESP, A.VALOR, C.TIPO_TCE, C.SUBTIPO_TCE, C.SEQ_TCE, KD.TIPO, LO.TIPO,
           J.ENTIDADEDESTINO, A.ORDPGSEQ, NULL, NULL, A.DTLAN, C.DESCRICAO, UF.CODAUDESP, G.BALCO_TCE, H.BANCO,
           H.AGENCIA_XML, H.CONTA_XML, H.DV_CONTA_XML, G.FONGRUPO, G.FONCODIGO, G.VINGRUPO, A.ID
    FROM RATEIO_PAGAMENTO A
    JOIN DESPES DD ON DD.PKEMP = A.PKEMP
    JOIN DESDIS B ON B.FICHA = DD.FICHA
    LEFT JOIN TRANSFENTIDADE J ON J.TRANSFENTIDADE = DD.TRANSFENTIDADE
    JOIN EXTRA C ON C.EXTRA = B.FICHA_EXTRA AND C.EMPRESA = B.EMPRESA
    JOIN TABEMPRESA E ON E.EMPRESA = B.EMPRESA
    LEFT JOIN TABEMPRESA KD ON KD.EMPRESA = J.ENTIDADEDESTINO
    LEFT JOIN TABEMPRESA LO ON LO.EMPRESA = J.ENTIDADEORIGEM
    LEFT JOIN TABUNIDADE F ON F.CODLO = C.CODLO_EX
    LEFT JOIN DESCON_DETALHE G ON G.CONTA = A.CONTA AND G.CONTAD = A.CONTAD
    LEFT JOIN DESCON H ON H.CONTA = G.CONTA
    LEFT JOIN TABUNIDADE UF ON UF.CODLO = H.CODLOCC
    WHERE B.BALCO LIKE '3237%' AND J.TRANSFENTIDADE IS NOT NULL AND C.EMPRESA = :entidade
      AND EXTRACT(MONTH FROM A.DTLAN) = :mes
    ORDER BY 1, 26)";

Ramo RamoDe(const QString& letra) {
    if (letra == "A")
        return Ramo::Recebimento;
    if (letra == "B")
        return Ramo::Pagamento;
    return letra == "C" ? Ramo::RepasseRecebido : Ramo::RepassePago;
}

// EXT's own breakdown of a transfer; the journal file breaks it down otherwise.
QString DesdobramentoDoRepasse(const db::Row& row) {
    if (!EmBranco(row.Text("SEQ_TCE")))
        return "000";
    const QString destino = row.Text("TIPO_DESTINO");
    if (destino == "2")
        return "001";
    return destino == "12" && row.Text("TIPO_ORIGEM") == "1" ? "002" : "000";
}

MovimentoExtra LeMovimento(const db::Row& row) {
    MovimentoExtra movimento{
        .ramo = RamoDe(row.Text("RAMO")),
        .desconto = !row.IsNull("DESCONTO"),
        .orgao = row["ORGAO"],
        .unidade = row["UNIDADE"],
        .tipo = row["TIPO_TCE"],
        .subtipo = row["SUBTIPO_TCE"],
        .desdobramento = row["SEQ_TCE"],
        .numero = row["NUMERO"],
        .numeroAnulado = row.IsNull("NLANC_ANULA") ? row["ANULADO"] : row["NLANC_ANULA"],
        .descricao = row.Text("DESCRICAO"),
        .data = row.Date("DTLAN"),
        .valor = row.Money("VALOR"),
        .unidadeFinanceira = row["UNIDADE_FINANCEIRA"],
        .conta = ContaParaOTCE(row.Text("BALCO_TCE"), {row.Text("BANCO"), row.Text("AGENCIA_XML"),
                                                       row.Text("CONTA_XML"), row.Text("DV_CONTA_XML")}),
        .fonte = row.Text("FONGRUPO") + row.Text("FONCODIGO") + row.Text("VINGRUPO"),
    };
    if (movimento.numeroAnulado.IsNull())
        movimento.numeroAnulado = movimento.numero;
    const bool entrada = movimento.valor.IsPositive();
    switch (movimento.ramo) {
    case Ramo::Recebimento: movimento.categoria = "0"; break;
    case Ramo::Pagamento: movimento.categoria = "1"; break;
    case Ramo::RepasseRecebido:
    case Ramo::RepassePago:
        // A transfer undone is reported as money moving the other way.
        movimento.categoria = (movimento.ramo == Ramo::RepasseRecebido) == entrada ? "0" : "1";
        movimento.tipo = kTipoDoRepasse;
        movimento.subtipo = SubtipoDoRepasse(row["SEQ_TCE"], row["TIPO_DESTINO"], row["DESTINO"]);
        movimento.desdobramento = DesdobramentoDoRepasse(row);
        break;
    }
    return movimento;
}

} // namespace

QStringList MovimentoExtra::Chave() const {
    return {orgao.Text(), unidade.Text(), categoria, tipo.Text(), subtipo.Text(), desdobramento.Text(), numero.Text()};
}

Campo MovimentoExtra::Codigos() const {
    return Junta({N(2, orgao), N(2, unidade), N(1, categoria), N(2, tipo), SubtipoDaExtra(subtipo),
                  DesdobramentoDaExtra(desdobramento)});
}

ExtrasDoMes::ExtrasDoMes(Remessa& remessa) : movimentos_(remessa.Carrega(kMovimentos, LeMovimento)) {}

} // namespace sicom
