// Entry point of the program.

#include "app/session.h"
#include "core/configuration.h"
#include "platform/ui/application.h"
#include "platform/ui/stop_signals.h"

#include <cstdlib>

int main(int argc, char** argv) {
    // Before any thread, which inherits what it blocks.
    ui::StopSignals stopSignals;
    ui::Application application(argc, argv);
    stopSignals.EndLoopsOf(application);
    const auto sessao = Sessao::Inicia(
        {.argumentos = ui::Application::arguments(), .pastaIni = RetornaPastaIni(), .hoje = QDate::currentDate()});
    if (stopSignals.Requested())
        return EXIT_SUCCESS;
    if (!sessao)
        return EXIT_FAILURE;
    sessao->Dm().AoEncerrar([] { ui::CallOnUiThread([] { ui::Application::exit(EXIT_FAILURE); }); });
    sessao->Janela().showMaximized();
    return ui::Application::exec();
}
