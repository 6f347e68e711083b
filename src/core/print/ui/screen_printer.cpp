#include "core/print/ui/screen_printer.h"

#include "core/configuration.h"
#include "core/dm.h"
#include "core/print/relatorio.h"
#include "core/print/ui/layout_chooser.h"
#include "core/print/ui/signature_dialog.h"
#include "platform/ui/dialog_messages.h"
#include "platform/ui/preview/preview_window.h"

namespace {

const ui::FileKind kArquivoDeLayout{"Layout de relatório", "rtm"};

void OfereceLayouts(ui::PreviewWindow& janela, TDM& dm, Relatorio& relatorio) {
    const auto exporta = [&] {
        const QString sugestao = dm.Config().RetornaCaminho(Pasta::Layouts) + relatorio.NomeLayout();
        if (const auto arquivo = ui::AskFileToSave(&janela, "Exportar layout", sugestao, kArquivoDeLayout))
            ExportaLayout(relatorio, *arquivo);
    };
    const auto importa = [&] {
        const QString pasta = dm.Config().RetornaCaminho(Pasta::Layouts);
        if (const auto arquivo = ui::AskFileToOpen(&janela, "Importar layout", pasta, kArquivoDeLayout)) {
            ImportaLayout(dm, relatorio, *arquivo);
            janela.Load(relatorio);
        }
    };
    janela.AddMenu("&Layout", {{"&Exportar...", exporta}, {"&Importar como padrão...", importa}});
}

} // namespace

void ImpressoraDeTela::Imprime(TDM& dm, const Relatorio& relatorio) {
    ui::CallOnUiThread([&] {
        Relatorio mostrado = relatorio;
        ui::PreviewWindow janela(ui::FrontWindow());
        if (!mostrado.NomeLayout().isEmpty())
            OfereceLayouts(janela, dm, mostrado);
        janela.show();
        janela.Load(mostrado);
        janela.exec();
    });
}

std::optional<LayoutGuardado> ImpressoraDeTela::EscolheLayout(const std::vector<LayoutGuardado>& layouts) {
    std::optional<LayoutGuardado> escolhido;
    ui::CallOnUiThread([&] {
        TFrmEscolheLayout dialogo(layouts, ui::FrontWindow());
        if (dialogo.exec() == QDialog::Accepted)
            escolhido = layouts.at(dialogo.Escolhido());
    });
    return escolhido;
}

void ImpressoraDeTela::DefineAssinaturas(TDM& dm, int entidade) {
    ui::CallOnUiThread([&] { TFDefineAssina(dm, entidade, ui::FrontWindow()).exec(); });
}
