// The screen that generates a bimester's revenue audit.
#pragma once

#include "op_fr/gerador_fr.h"
#include "op_fr/ui/tela_de_entrega.h"

namespace ui {
class ComboBox;
}

namespace op_fr {

class TfrmFiscalizacaoReceita : public TelaDeEntrega {
public:
    TfrmFiscalizacaoReceita(TDM& dm, QWidget* parent);

private:
    void GeraArquivo();
    void ImprimeAnexo(int anexo) override;

    GeradorFR gerador_;
    ui::ComboBox* periodo_ = nullptr;
};

} // namespace op_fr
