#include "sicom/dialogs/contratos.h"

#include "core/filters.h"
#include "core/util/text.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"

namespace sicom {
namespace {

constexpr char kContratos[] = R"(
    SELECT C.ADITADO, C.EMPENHADOANT, C.EMPENHADO, C.LIQUIDADOANT, C.LIQUIDADO, C.SALDOEMPENHAR, C.SALDOLIQUIDAR,
           C.TIPO_CONTRATO, C.SALDOARRECADADO, C.SALDOARRECADADOANT, C.SALDOARRECADAR, C.CODIGO, C.CODIF,
           C.CONTRATONUM, D.NOME, C.DTASSI, C.VIGENF,
           (SELECT MAX(A.DATAENCERRAMENTO) FROM CONTRATOSADITAMENTO A WHERE A.CONTRATO = C.CODIGO) AS DTADITAMENTO,
           C.OBJETO, C.VALCON, C.DTPUBL, C.MODALI, C.NUMLIC, C.PROCLIC, C.NUMLICMOD, C.ANO, C.TIPOCO
    FROM CONTRATOS C LEFT JOIN DESFOR D ON D.CODIF = C.CODIF
    WHERE :condicao
    ORDER BY C.ANO DESC, SUBSTRING(C.CODIGO FROM 1 FOR 4) DESC, C.CODIGO)";

db::Condition Texto(const char* teste, const QString& valor) {
    if (valor.trimmed().isEmpty())
        return {};
    return db::Condition(teste, {{"valor", valor.trimmed()}});
}

db::Condition Data(const char* coluna, QDate dia) {
    if (!dia.isValid())
        return {};
    return db::Condition(QString("%1 = :dia").arg(coluna), {{"dia", dia}});
}

// The contract's own end, or an amendment's, on or after the day; or else within the range.
db::Condition Vigencia(const FiltroDaPesquisaDeContratos& filtro) {
    if (filtro.todos)
        return {};
    if (filtro.ativoEm.isValid()) {
        return db::Condition("C.VIGENF >= :dia OR C.CODIGO IN (SELECT A.CONTRATO FROM CONTRATOSADITAMENTO A "
                             "WHERE A.DATAENCERRAMENTO >= :dia)",
                             {{"dia", filtro.ativoEm}});
    }
    if (!filtro.fimDe.isValid() && !filtro.fimAte.isValid())
        return {};
    const QDate de = filtro.fimDe.isValid() ? filtro.fimDe : QDate(1, 1, 1);
    const QDate ate = filtro.fimAte.isValid() ? filtro.fimAte : QDate(9999, 12, 31);
    return db::Condition("C.VIGENF BETWEEN :de AND :ate OR EXISTS (SELECT 1 FROM CONTRATOSADITAMENTO Z "
                         "WHERE Z.CONTRATO = C.CODIGO AND Z.DATAENCERRAMENTO BETWEEN :de AND :ate)",
                         {{"de", de}, {"ate", ate}});
}

} // namespace

QStringList ModalidadesDeContrato() {
    return {"",
            "DISPENSA",
            "MAT / SERV - CONVITE",
            "MAT / SERV - TOMADA",
            "MAT / SERV - CONCORRENCIA",
            "OBRA DISPENSA",
            "OBRA CONVITE",
            "OBRA TOMADA",
            "OBRA CONCORRENCIA",
            "INEXIGIBILIDADE",
            "LEILÃO",
            "CONCURSO",
            "PREGÃO PRESENCIAL",
            "PREGÃO ELETRÔNICO"};
}

Table PesquisaContratos(db::Connection& conexao, const FiltroDaPesquisaDeContratos& filtro, OrigemDaPesquisa origem) {
    db::Condition condicao;
    if (!filtro.codigo.trimmed().isEmpty() && filtro.codigo.trimmed() != u"/") {
        condicao &= db::Condition("C.CODIGO LIKE :padrao", {{"padrao", '%' + filtro.codigo.trimmed() + '%'}});
    }
    condicao &= Data("C.DTASSI", filtro.assinatura);
    condicao &= Data("C.DTPUBL", filtro.publicacao);
    if (!filtro.objeto.trimmed().isEmpty())
        condicao &= MontaFiltroAND("C.OBJETO", filtro.objeto);
    condicao &= Texto("C.NPROLI = CAST(:valor AS VARCHAR(255))", filtro.processoAdministrativo);
    if (filtro.fornecedor)
        condicao &= db::Condition("C.CODIF = :codif", {{"codif", *filtro.fornecedor}});
    condicao &= Texto("C.CONTRATONUM = CAST(:valor AS VARCHAR(255))", filtro.numero);
    if (!filtro.nomeDoFornecedor.trimmed().isEmpty())
        condicao &= MontaFiltroAND("D.NOME", filtro.nomeDoFornecedor);
    if (filtro.empresa)
        condicao &= db::Condition("C.EMPRESA = :empresa", {{"empresa", *filtro.empresa}});
    condicao &= Texto("C.MODALI = CAST(:valor AS VARCHAR(255))", filtro.modalidade);
    if (filtro.processo.trimmed() != u"/")
        condicao &= Texto("C.PROCLIC = CAST(:valor AS VARCHAR(255))", filtro.processo);
    if (filtro.numeroNaModalidade.trimmed() != u"/") {
        const QString numero = filtro.numeroNaModalidade.trimmed();
        if (!numero.isEmpty())
            condicao &= db::Condition("C.NUMLICMOD LIKE :padrao", {{"padrao", '%' + numero + '%'}});
    }
    if (filtro.termo.trimmed() != u"/") {
        condicao &= Texto("C.CODIGO IN (SELECT A.CONTRATO FROM CONTRATOSADITAMENTO A "
                          "WHERE A.TERMO = CAST(:valor AS VARCHAR(255)))",
                          filtro.termo);
    }
    if (filtro.soAdesao) {
        condicao &= db::Condition("C.NUMLIC IN (SELECT L.NLICITACAO FROM CADLICITACAO L "
                                  "INNER JOIN CADLIC P ON P.NUMLIC = L.NUMLIC WHERE P.CARONA = 'S')",
                                  {});
    }
    condicao &= Vigencia(filtro);
    // A contract of no kind is listed for both.
    if (origem == OrigemDaPesquisa::Receitas)
        condicao &= db::Condition("COALESCE(C.TIPO_CONTRATO, '') IN ('R', '')", {});
    else if (origem == OrigemDaPesquisa::Empenhos)
        condicao &= db::Condition("COALESCE(C.TIPO_CONTRATO, '') IN ('P', '')", {});
    return LoadTable(conexao.Query(kContratos, {{"condicao", condicao}}));
}

QString ObjetoCompleto(db::Connection& conexao, const QString& codigo) {
    return conexao
        .Scalar("SELECT C.OBJETO_COMPLETO FROM CONTRATOS C WHERE C.CODIGO = CAST(:codigo AS VARCHAR(255))",
                {{"codigo", codigo}})
        .Text();
}

QString NormalizaCodigo(const QString& digitado, int digitos) {
    const QString texto = digitado.trimmed();
    if (texto.isEmpty() || texto == u"/")
        return texto;
    const QString numero = SoNumeros(texto.section(u'/', 0, 0));
    if (numero.isEmpty())
        throw Error(QString("\"%1\" não é um número válido.").arg(texto));
    const QString ano = SoNumeros(texto.section(u'/', 1));
    const QString parte = QString("%1/").arg(numero.toInt(), digitos, 10, QChar('0'));
    return ano.isEmpty() ? parte : parte + QString("%1").arg(ano.toInt(), 2, 10, QChar('0'));
}

} // namespace sicom
