#include "fiscal_reports/frame/relatorio_fiscal.h"

#include "core/dm.h"
#include "core/util/cpf_cnpj.h"
#include "platform/db/connection.h"

namespace fiscal_reports {
namespace {

// Signer 4 without signer 5 stands alone, where the layout's block "assinantes" puts it.
void PoeAssinantes(Relatorio& relatorio, const CincoAssinantes& assinantes) {
    for (size_t n = 0; n < assinantes.size(); ++n) {
        const QString indice = QString::number(n + 1);
        const Assinante& assinante = assinantes[n];
        relatorio.Set({{"Assina" + indice, assinante.assina},
                       {"Nome" + indice, assinante.nome},
                       {"Cpf" + indice, FormataCpfCnpj(assinante.cpf)},
                       {"Cargo" + indice, assinante.cargo}});
    }
    const bool quartoSozinho = assinantes[3].assina && !assinantes[4].assina;
    relatorio.Set({{"QuartoSozinho", quartoSozinho},
                   {"SegundaFileira", !quartoSozinho && (assinantes[3].assina || assinantes[4].assina)}});
}

std::optional<QString> TextoGuardado(db::Connection& conexao, const db::Sql& sql) {
    for (const db::Row& row : conexao.Query(sql))
        return row.Text("NOTAEXPLICATIVA");
    return std::nullopt;
}

} // namespace

RelatorioFiscal::RelatorioFiscal(TDM& dm, db::Connection& conexao, const QString& layout, ParametrosSTN& parametros,
                                 const CabecalhoFiscal& cabecalho, const NotasFiscais& notas)
    : Relatorio(dm, layout) {
    Set({{"NomeCliente", cabecalho.nomeCliente},
         {"TituloDoRelatorio", cabecalho.tituloDoRelatorio},
         {"Periodo", cabecalho.periodo},
         {"Anexo", cabecalho.anexo},
         {"Unidade", cabecalho.divisor == 1 ? "R$ 1" : "R$ Milhares"},
         {"Formato", FormatoDoDivisor(cabecalho.divisor)},
         {"Errata", Value()}});
    MostraLogo(conexao.Scalar("SELECT COALESCE(BRASAO_STN, 'N') FROM PARAMSTN").Text() == u"S");
    PoeAssinantes(*this, parametros.Assinantes());

    if (notas.nota) {
        const std::optional<QString> nota = TextoGuardado(
            conexao,
            db::Sql("SELECT NOTAEXPLICATIVA FROM LC101_NOTA WHERE TIPO = :tipo AND ANEXO LIKE :anexo AND :doPeriodo "
                    "ORDER BY ANEXO, PERIODO",
                    {{"tipo", notas.tipo},
                     {"anexo", notas.anexo},
                     {"doPeriodo", notas.periodo ? db::Condition("PERIODO = :periodo", {{"periodo", *notas.periodo}})
                                                 : db::Condition()}}));
        if (nota && !nota->trimmed().isEmpty())
            SetNota(*nota);
        else
            dm.Mensagem("Nota Explicativa não cadastrada no menu Relatórios -> Nota Explicativa",
                        MessageKind::Information);
    }
    if (notas.errata) {
        const std::optional<QString> errata = TextoGuardado(
            conexao, db::Sql("SELECT NOTAEXPLICATIVA FROM PPA_LDO_NOTA WHERE TIPO = :tipo AND ANEXO LIKE :anexo "
                             "ORDER BY ANEXO",
                             {{"tipo", notas.tipo}, {"anexo", notas.anexo}}));
        if (errata && !errata->isEmpty())
            Set("Errata", *errata);
        else
            dm.Mensagem("Errata não cadastrada no menu Relatórios -> Cadastro de Errata", notas.faltaDeErrata);
    }
}

} // namespace fiscal_reports
