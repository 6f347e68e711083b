#include "sicom/writers/tesouraria/transferencias_do_mes.h"

#include "sicom/generation/remessa.h"

namespace sicom {
namespace {

constexpr char kTransferencias[] = R"(
    SELECT A.VALOR,
           DOR.CODAUDESP AS ORGAO_O, EO.CODAUDESP AS UNIDADE_O, BO.BALCO_TCE AS BALCO_O, CO.BANCO AS BANCO_O,
           COALESCE(CO.AGENCIA_XML, '0') AS AGENCIA_O, COALESCE(CO.CONTA_XML, '0') AS CONTA_O,
           COALESCE(CO.DV_CONTA_XML, '-1') AS DV_O, BO.FONGRUPO AS FONGRUPO_O, BO.FONCODIGO AS FONCODIGO_O,
           BO.VINGRUPO AS VINGRUPO_O, BO.FONINDUSO AS FONINDUSO_O, BO.VINCODIGO AS VINCODIGO_O, BO.FONRO AS FONRO_O,
           BO.FONTE_STN AS FONTE_STN_O, A.CONTAORIGEM AS SUITE_O,
           DD.CODAUDESP AS ORGAO_D, ED.CODAUDESP AS UNIDADE_D, BD.BALCO_TCE AS BALCO_D, CD.BANCO AS BANCO_D,
           COALESCE(CD.AGENCIA_XML, '0') AS AGENCIA_D, COALESCE(CD.CONTA_XML, '0') AS CONTA_D,
           COALESCE(CD.DV_CONTA_XML, '-1') AS DV_D, BD.FONGRUPO AS FONGRUPO_D, BD.FONCODIGO AS FONCODIGO_D,
           BD.VINGRUPO AS VINGRUPO_D, BD.FONINDUSO AS FONINDUSO_D, BD.VINCODIGO AS VINCODIGO_D, BD.FONRO AS FONRO_D,
           BD.FONTE_STN AS FONTE_STN_D, A.CONTADESTINO AS SUITE_D
    FROM TRANSFERENCIA A
    JOIN DESCON_DETALHE BO ON BO.CONTA = A.CONTAORIGEM AND BO.CONTAD = A.CONTADORIGEM
    JOIN DESCON CO ON CO.CONTA = BO.CONTA
    JOIN DESCON_DETALHE BD ON BD.CONTA = A.CONTADESTINO AND BD.CONTAD = A.CONTADDESTINO
    JOIN DESCON CD ON CD.CONTA = BD.CONTA
    JOIN TABEMPRESA DOR ON DOR.EMPRESA = CO.EMPRESA
    LEFT JOIN TABUNIDADE EO ON EO.CODLO = CO.CODLOCC
    JOIN TABEMPRESA DD ON DD.EMPRESA = CD.EMPRESA
    LEFT JOIN TABUNIDADE ED ON ED.CODLO = CD.CODLOCC
    WHERE EXTRACT(MONTH FROM A.DTLAN) = :mes AND CO.EMPRESA = :entidade
    ORDER BY A.NTRANSF)";

PontaDaTransferencia LePonta(const db::Row& row, const QString& lado) {
    const auto coluna = [&](const char* nome) { return (nome + lado).toStdString(); };
    return {
        .orgao = row[coluna("ORGAO_")],
        .unidade = row[coluna("UNIDADE_")],
        .conta = ContaParaOTCE(row.Text(coluna("BALCO_")), {row.Text(coluna("BANCO_")), row.Text(coluna("AGENCIA_")),
                                                            row.Text(coluna("CONTA_")), row.Text(coluna("DV_"))}),
        .fongrupo = row[coluna("FONGRUPO_")],
        .foncodigo = row[coluna("FONCODIGO_")],
        .vingrupo = row[coluna("VINGRUPO_")],
        .foninduso = row[coluna("FONINDUSO_")],
        .vincodigo = row[coluna("VINCODIGO_")],
        .fonro = row[coluna("FONRO_")],
        .fonteStn = row[coluna("FONTE_STN_")],
        .balcoTce = row.Text(coluna("BALCO_")),
        .contaDaSuite = row.Text(coluna("SUITE_"))};
}

} // namespace

Campo PontaDaTransferencia::Campos() const {
    return Junta({N(2, orgao), N(2, unidade), conta.Campos(), N(6, Fonte())});
}

QStringList PontaDaTransferencia::Chave() const {
    return {orgao.Text(),
            unidade.Text(),
            conta.banco,
            conta.agencia,
            conta.conta,
            conta.digito,
            QString::number(conta.tipo),
            fongrupo.Text(),
            foncodigo.Text(),
            vingrupo.Text()};
}

TransferenciasDoMes::TransferenciasDoMes(Remessa& remessa)
    : transferencias_(remessa.Carrega(kTransferencias, [](const db::Row& row) {
          return Transferencia{LePonta(row, "O"), LePonta(row, "D"), row.Money("VALOR")};
      })) {}

bool Difere(const Value& a, const Value& b) {
    return !a.IsNull() && !b.IsNull() && a.Text() != b.Text();
}

} // namespace sicom
