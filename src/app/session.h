// One run of the program: the open books and the main window on them.
#pragma once

#include "app/main_window.h"
#include "core/dm.h"
#include "core/print/ui/screen_printer.h"
#include "core/ui/error_display.h"
#include "platform/ui/dialog_messages.h"
#include "platform/ui/file_dialogs.h"

#include <memory>

struct Partida {
    // The command line, with the program's name first. The suite names its user by --usuario, --login and --codigo.
    QStringList argumentos;
    QString pastaIni;
    QDate hoje;
    std::vector<ItemDoMenu> itens = ItensDoMenu();
};

class Sessao {
public:
    // Null when the program cannot start; the user has then been told why. The window is not shown yet.
    static std::unique_ptr<Sessao> Inicia(const Partida& partida);

    TDM& Dm() { return dm_; }
    TFrmPrincipal& Janela() { return janela_; }

private:
    // While the session lasts, the platform's dialogs remember their folders in the exercise's parSTN.ini, and the
    // calendar of an empty date field opens on the exercise's day of today's date.
    class Dialogos {
    public:
        explicit Dialogos(const TDM& dm);
        ~Dialogos();
        Dialogos(const Dialogos&) = delete;
        Dialogos& operator=(const Dialogos&) = delete;

    private:
        ui::RememberedFolders pastas_;
        ui::RememberedFolders* pastasAnteriores_;
        std::function<QDate()> diaAnterior_;
    };

    explicit Sessao(const Partida& partida);

    ui::DialogMessages mensagens_;
    ImpressoraDeTela impressora_;
    TDM dm_;
    Dialogos dialogos_;
    TfrmAppException erros_;
    TFrmPrincipal janela_;
};
