// "Filtro de data para os anexos da Res. 88/2018": a start and an end date. No print asks for it yet.
#pragma once

#include "platform/ui/screen.h"

#include <QDate>

class TDM;

namespace ui {
class DateEdit;
}

namespace annexes {

class TFrmFiltroData : public ui::Screen {
    Q_OBJECT

public:
    TFrmFiltroData(TDM& dm, QWidget* parent = nullptr);

    QDate Inicial() const;
    QDate Final() const;

private:
    ui::DateEdit* inicial_;
    ui::DateEdit* final_;
};

} // namespace annexes
