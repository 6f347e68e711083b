// "Subanexo IV": the public call whose credentialed are listed, and which of them are new.
#pragma once

#include "annexes/despacho.h"
#include "platform/ui/screen.h"

class QTableWidget;
class TDM;

namespace sicom {
struct LicitacaoPredefinida;
}

namespace ui {
class MaskedEdit;
}

namespace annexes {

class TFrmSubAnxIV : public ui::Screen {
    Q_OBJECT

public:
    // Each "Imprimir" hands `imprime` the list's "NUMLIC" and "Novos" (the new ones' contracts); the form stays open
    // until "Cancelar".
    using Impressao = std::function<void(const Selecao&)>;
    static void Abre(QWidget* parent, TDM& dm, std::optional<int> empresa, Impressao imprime);

private:
    TFrmSubAnxIV(QWidget* parent, TDM& dm, std::optional<int> empresa, Impressao imprime);

    void AoSairDoProcesso();
    void Pesquisa(const sicom::LicitacaoPredefinida& predefinida);
    void CarregaCredenciados(int numlic);
    Selecao Escolhas() const;

    TDM& dm_;
    std::optional<int> empresa_;
    Impressao imprime_;
    ui::MaskedEdit* processo_;
    QTableWidget* grade_;
    std::optional<int> numlic_;
    QStringList contratos_;
};

} // namespace annexes
