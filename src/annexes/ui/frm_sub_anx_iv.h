// "Subanexo IV": the public call whose credentialed are listed, and which of them are new.
#pragma once

#include "annexes/despacho.h"
#include "platform/ui/screen.h"

class QTableWidget;
class TDM;

namespace ui {
class MaskedEdit;
}

namespace annexes {

class TFrmSubAnxIV : public ui::Screen {
    Q_OBJECT

public:
    // "NUMLIC" and "Novos" (the new ones' contracts); nothing when cancelled.
    static std::optional<Selecao> Escolhe(QWidget* parent, TDM& dm, std::optional<int> empresa);

private:
    TFrmSubAnxIV(QWidget* parent, TDM& dm, std::optional<int> empresa);

    void AoSairDoProcesso();
    void Pesquisa();
    void CarregaCredenciados(int numlic);
    Selecao Escolhas() const;

    TDM& dm_;
    std::optional<int> empresa_;
    ui::MaskedEdit* processo_;
    QTableWidget* grade_;
    std::optional<int> numlic_;
    QStringList contratos_;
};

} // namespace annexes
