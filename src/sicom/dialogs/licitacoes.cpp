#include "sicom/dialogs/licitacoes.h"

#include "core/util/text.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"

namespace sicom {
namespace {

constexpr char kLicitacoes[] = R"(
    SELECT SUBSTRING(A.PROCLIC FROM 8 FOR 2) AS ANO, SUBSTRING(A.PROCLIC FROM 1 FOR 6) AS NUMERO, A.NLICITACAO,
           A.EMPRESA, A.PROCLIC, A.MODLIC, A.LICITACAO,
           CASE A.MODLIC WHEN 'DI01' THEN 'DISPENSA' WHEN 'CCO2' THEN 'MAT / SERV - CONVITE'
                WHEN 'TOM3' THEN 'MAT / SERV - TOMADA' WHEN 'CON4' THEN 'MAT / SERV - CONCORRENCIA'
                WHEN 'DI02' THEN 'OBRA DISPENSA' WHEN 'CCO5' THEN 'OBRA CONVITE' WHEN 'TOM6' THEN 'OBRA TOMADA'
                WHEN 'CON7' THEN 'OBRA CONCORRENCIA' WHEN 'IN01' THEN 'INEXIGIBILIDADE' WHEN 'LEIL' THEN 'LEILÃO'
                WHEN 'CS01' THEN 'CONCURSO' WHEN 'PP01' THEN 'PREGÃO PRESENCIAL' WHEN 'PE01' THEN 'PREGÃO ELETRÔNICO'
                ELSE '' END AS MODALIDADE,
           A.NUMLIC, B.PROCESSO, B.EMPRESA AS EMPRESALIC, B.PROCLIC AS NUMLIC_INTEG,
           CAST(SUBSTRING(A.OBS FROM 1 FOR 50) AS VARCHAR(50)) AS OBS,
           CASE B.COMP WHEN '0' THEN 'INICIADA' WHEN '1' THEN 'ABERTA' WHEN '2' THEN 'CLASSIFICADA'
                WHEN '4' THEN 'ANULADA' WHEN '5' THEN 'DESERTA' WHEN '6' THEN 'FRACASSADA' WHEN '7' THEN 'REVOGADA'
                ELSE 'ENCERRADA' END AS SITUACAO
    FROM CADLICITACAO A LEFT JOIN CADLIC B ON B.NUMLIC = A.NUMLIC
    WHERE A.NLICITACAO IS NOT NULL AND :condicao
    ORDER BY 1, 2, A.NLICITACAO)";

db::Condition Situacao(const QString& situacao) {
    // No purchase row counts as closed.
    if (situacao == u"ABERTA")
        return db::Condition("B.COMP = '0' OR B.COMP = '1'", {});
    if (situacao == u"ENCERRADA")
        return db::Condition("COALESCE(B.COMP, '3') = '3'", {});
    static const std::pair<const char*, const char*> kCodigos[] = {
        {"CLASSIFICADA", "2"}, {"ANULADA", "4"}, {"DESERTA", "5"}, {"FRACASSADA", "6"}, {"REVOGADA", "7"}};
    for (const auto& [nome, codigo] : kCodigos) {
        if (situacao == QString::fromUtf8(nome))
            return db::Condition("B.COMP = :comp", {{"comp", codigo}});
    }
    return {};
}

// Cast wide, so that a text longer than the column finds nothing instead of failing.
db::Condition Igual(const char* coluna, const QString& valor) {
    if (valor.trimmed().isEmpty())
        return {};
    return db::Condition(QString("%1 = CAST(:valor AS VARCHAR(255))").arg(coluna), {{"valor", valor.trimmed()}});
}

} // namespace

const std::vector<std::pair<QString, QString>>& ModalidadesDeLicitacao() {
    static const std::vector<std::pair<QString, QString>> kModalidades{{"DISPENSA", "DI01"},
                                                                       {"MAT / SERV - CONVITE", "CCO2"},
                                                                       {"MAT / SERV - TOMADA", "TOM3"},
                                                                       {"MAT / SERV - CONCORRENCIA", "CON4"},
                                                                       {"OBRA DISPENSA", "DI02"},
                                                                       {"OBRA CONVITE", "CCO5"},
                                                                       {"OBRA TOMADA", "TOM6"},
                                                                       {"OBRA CONCORRENCIA", "CON7"},
                                                                       {"INEXIGIBILIDADE", "IN01"},
                                                                       {"LEILÃO", "LEIL"},
                                                                       {"CONCURSO", "CS01"},
                                                                       {"PREGÃO PRESENCIAL", "PP01"},
                                                                       {"PREGÃO ELETRÔNICO", "PE01"}};
    return kModalidades;
}

QStringList SituacoesDeLicitacao() {
    return {"ABERTA", "CLASSIFICADA", "ENCERRADA", "ANULADA", "DESERTA", "FRACASSADA", "REVOGADA"};
}

Table PesquisaLicitacoes(db::Connection& conexao, const FiltroDeLicitacoes& filtro) {
    db::Condition condicao;
    condicao &= Igual("A.PROCLIC", filtro.processo);
    if (!filtro.ano.trimmed().isEmpty()) {
        condicao &= db::Condition("SUBSTRING(A.PROCLIC FROM 8 FOR 2) = CAST(:ano AS VARCHAR(255))",
                                  {{"ano", filtro.ano.trimmed().mid(2, 2)}});
    }
    condicao &= Igual("A.MODLIC", filtro.modalidade);
    condicao &= Igual("A.LICITACAO", filtro.numero);
    if (filtro.empresa)
        condicao &= db::Condition("A.EMPRESA = :empresa", {{"empresa", *filtro.empresa}});
    condicao &= Igual("B.PROCESSO", filtro.processoAdministrativo);
    if (!filtro.objeto.trimmed().isEmpty())
        condicao &= db::Condition("A.OBS LIKE :padrao", {{"padrao", '%' + filtro.objeto.trimmed() + '%'}});
    condicao &= Situacao(filtro.situacao);
    if (filtro.chamadaPublica)
        condicao &= db::Condition("B.CHAMADAPUB = 'S'", {});
    if (filtro.registroDePreco)
        condicao &= db::Condition("B.REGISTROPRECO = 'S'", {});
    return LoadTable(conexao.Query(kLicitacoes, {{"condicao", condicao}}));
}

std::optional<int> AnoDoProcesso(db::Connection& conexao, const QString& processo) {
    return conexao
        .Scalar("SELECT FIRST 1 ANO FROM CADLIC WHERE PROCLIC = CAST(:processo AS VARCHAR(255)) ORDER BY NUMLIC",
                {{"processo", processo}})
        .OptionalInt();
}

QString NormalizaProcesso(const QString& digitado, int exercicio) {
    const QString texto = digitado.trimmed();
    if (texto.isEmpty() || texto == u"/")
        return {};
    const QString numero = SoNumeros(texto.section(u'/', 0, 0));
    if (numero.isEmpty())
        throw Error(QString("\"%1\" não é um número de processo válido.").arg(texto));
    const QString ano = SoNumeros(texto.section(u'/', 1));
    const QString doAno = ano.isEmpty() ? QString::number(exercicio % 100) : ano;
    return QString("%1/%2").arg(numero.toInt(), 6, 10, QChar('0')).arg(doAno.toInt(), 2, 10, QChar('0'));
}

} // namespace sicom
