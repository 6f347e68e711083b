// The send date of one contract of the contract settings: the month whose contract file reports it. What it writes
// stays pending with the screen's other changes until they are confirmed there.
#pragma once

#include "platform/ui/screen.h"

class TableModel;

namespace ui {
class DateEdit;
}

namespace sicom {

class TFrmContratoDtEnvio : public ui::Screen {
    Q_OBJECT

public:
    // `linha` is the contract's row of the screen's list.
    TFrmContratoDtEnvio(TableModel& contratos, int linha, QWidget* parent);

private:
    void Confirma();

    TableModel& contratos_;
    int linha_;
    ui::DateEdit* envio_;
};

} // namespace sicom
