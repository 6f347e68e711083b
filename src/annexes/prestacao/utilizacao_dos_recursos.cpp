#include "annexes/prestacao/utilizacao_dos_recursos.h"

#include "annexes/frame/moldura.h"
#include "annexes/previdencia/previdencia.h"
#include "core/dm.h"
#include "core/version.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"

namespace annexes {
namespace {

// The month's liquidations of the entity in one read, by the use of the money: benefits and pensions, other benefits,
// administration (any other expense of classes 3 and 4) and financial investments.
constexpr auto kLiquidado = R"(
    SELECT COALESCE(SUM(CASE WHEN DP.CATEC LIKE '%3.1.90.01%' OR DP.CATEC LIKE '%3.1.90.03%' THEN V.VADEM END), 0)
               AS VL_PROV,
           COALESCE(SUM(CASE WHEN DP.CATEC LIKE '%3.1.90.05%' THEN V.VADEM END), 0) AS VL_OUTR,
           COALESCE(SUM(CASE WHEN (DP.CATEC LIKE '3%' OR DP.CATEC LIKE '4%')
                              AND NOT (DP.CATEC LIKE '%3.1.90.01%' OR DP.CATEC LIKE '%3.1.90.03%'
                                       OR DP.CATEC LIKE '%3.1.90.05%') THEN V.VADEM END), 0) AS VL_DADM,
           COALESCE(SUM(CASE WHEN DP.CATEC LIKE '%9.9.99.99%' THEN V.VADEM END), 0) AS VL_DAPL
    FROM VIEWLIQ V
    INNER JOIN DESPES DP ON DP.PKEMP = V.PKEMP
    INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA
    WHERE DD.EMPRESA = :entidade AND V.DATAE BETWEEN :inicio AND :fim)";

constexpr auto kPrimeiraDoMes = R"(
    SELECT MIN(CODIGO) FROM TCEMT_ANX_XXXII WHERE ENTIDADE = :entidade AND MES = :mes AND ANO = :ano)";
constexpr auto kAtualiza = R"(
    UPDATE TCEMT_ANX_XXXII SET VL_PROV = :prov, VL_OUTR = :outr, VL_DADM = :dadm, VL_DAPL = :dapl
    WHERE CODIGO = :codigo)";
constexpr auto kInclui = R"(
    INSERT INTO TCEMT_ANX_XXXII (CODIGO, ENTIDADE, MES, ANO, VL_PROV, VL_OUTR, VL_DADM, VL_DAPL)
    VALUES (0, :entidade, :mes, :ano, :prov, :outr, :dadm, :dapl))";

} // namespace

bool PreencheUtilizacaoDosRecursos(TDM& dm, int entidade, int mes) {
    if (EntidadesParaPreencher(dm, QString::number(entidade)).empty())
        return false;
    const QString doMes = QString("%1").arg(mes, 2, 10, QChar('0'));
    const MesDeReferencia dias = DiasDoMes(dm.Exercicio(), mes);
    db::Connection& conexao = dm.Conexao();
    try {
        db::Transaction transacao(conexao);
        db::Parameters valores;
        for (const db::Row& linha :
             conexao.Query(kLiquidado, {{"entidade", entidade}, {"inicio", dias.primeiro}, {"fim", dias.ultimo}})) {
            valores = {{"prov", linha.Money("VL_PROV")},
                       {"outr", linha.Money("VL_OUTR")},
                       {"dadm", linha.Money("VL_DADM")},
                       {"dapl", linha.Money("VL_DAPL")}};
        }
        const db::Parameters chave{{"entidade", entidade}, {"mes", doMes}, {"ano", QString::number(dm.Exercicio())}};
        const Value primeira = conexao.Scalar(kPrimeiraDoMes, chave);
        db::Parameters parametros = valores;
        if (primeira.IsNull()) {
            parametros.insert(parametros.end(), chave.begin(), chave.end());
            conexao.Execute(kInclui, parametros);
        } else {
            parametros.push_back({"codigo", primeira});
            conexao.Execute(kAtualiza, parametros);
        }
        transacao.Commit();
    } catch (const Error&) {
        dm.Mensagem("Erro ao Gravar o Registro!", MessageKind::Error, "Erro");
        return false;
    }
    dm.Mensagem(
        QString("Preenchimento Automático da Entidade/Periodo: %1/%2 Efetuado com Sucesso!").arg(entidade).arg(doMes),
        MessageKind::Information, TituloDoPrograma());
    return true;
}

} // namespace annexes
