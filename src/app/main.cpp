// Entry point of the program.

#include "app/session.h"
#include "core/configuration.h"
#include "platform/ui/application.h"

#include <cstdlib>

int main(int argc, char** argv) {
    ui::Application application(argc, argv);
    const auto sessao = Sessao::Inicia(
        {.argumentos = ui::Application::arguments(), .pastaIni = RetornaPastaIni(), .hoje = QDate::currentDate()});
    if (!sessao)
        return EXIT_FAILURE;
    sessao->Dm().AoEncerrar([] { ui::CallOnUiThread([] { ui::Application::exit(EXIT_FAILURE); }); });
    sessao->Janela().showMaximized();
    return ui::Application::exec();
}
