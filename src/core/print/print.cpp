#include "core/print/print.h"

#include "core/dm.h"
#include "core/print/printer.h"
#include "platform/base/progress.h"
#include "platform/db/connection.h"
#include "platform/report/output/pdf.h"

namespace {

constexpr const char* kTemPortal = R"(
    SELECT 1 FROM TABEMPRESA WHERE EMPRESA = :empresa AND LINK_PORTALTRANSP <> '')";

constexpr const char* kPublica = R"(
    UPDATE OR INSERT INTO TAB_TRANSP_WEB (EMPRESA, EXERCICIO, SIGLA, GRUPO, SUBGRUPO, ITEM, TITULO, ARQUIVO)
    VALUES (:empresa, :exercicio, :sigla, 'PLANEJAMENTO', 'LOA', :item, :titulo, :arquivo)
    MATCHING (EMPRESA, EXERCICIO, SIGLA))";

} // namespace

void ImprimirRelatorioPadrao(TDM& dm, const Relatorio& relatorio) {
    dm.GetImpressora().Imprime(dm, ComLayoutConferido(dm, relatorio));
}

void RBPrint(TDM& dm, Relatorio relatorio) {
    relatorio.SetAuthor("ZUVA 8.0");
    ImprimirRelatorioPadrao(dm, relatorio);
}

void SALVA_WEB(TDM& dm, const QString& sigla, const QString& titulo, const Relatorio& relatorio, const QString& item) {
    const int empresa = dm.Cliente().empresa;
    if (!dm.Conexao().Exists(kTemPortal, {{"empresa", empresa}}) ||
        !dm.Pergunta(
            {"Deseja publicar ou republicar esse relatório no Portal da Transparência?", "PUBLICAR WEB ?", false}))
        return;

    Progress progresso;
    const report::Document documento = Pagina(dm, ComLayoutConferido(dm, relatorio), progresso);
    dm.Conexao().Execute(kPublica, {{"empresa", empresa},
                                    {"exercicio", dm.Exercicio()},
                                    {"sigla", sigla},
                                    {"item", item},
                                    {"titulo", QString(titulo).remove(u'&')},
                                    {"arquivo", report::PdfBytes(documento, progresso)}});
}

report::Document Pagina(const TDM& dm, const Relatorio& relatorio, Progress& progresso) {
    report::Document documento = report::Paginate(relatorio, progresso);
    for (const QString& aviso : documento.warnings)
        dm.Mensagem(aviso, MessageKind::Warning);
    return documento;
}
