// The "Conferir dados do XML" page: six alike tabs, each showing the stored document of a computed annex with the
// columns that matter for it, narrowed by line or unit, group and account.
#pragma once

#include "general_balance/motor.h"

#include <QWidget>

class QTabWidget;
class TDM;

namespace general_balance::ui {

class AbaDeConferencia;

class PaginaDeConferencia : public QWidget {
    Q_OBJECT

public:
    PaginaDeConferencia(TDM& dm, MotorDoBalanco& motor, QWidget* parent = nullptr);

    // The same captions in every tab: the engine's list but 14b.
    void CarregaLista();
    // Showing the page again empties the six grids; each tab keeps its caption, its annex and its filters.
    void FechaDados();

private:
    MotorDoBalanco* motor_;
    QTabWidget* abas_;
    std::vector<AbaDeConferencia*> conferencias_;
};

} // namespace general_balance::ui
