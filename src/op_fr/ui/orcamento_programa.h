// The screen that generates the budget delivery.
#pragma once

#include "op_fr/gerador_op.h"
#include "op_fr/ui/tela_de_entrega.h"

namespace op_fr {

class TFrmOrcamentoPrograma : public TelaDeEntrega {
public:
    TFrmOrcamentoPrograma(TDM& dm, QWidget* parent);

private:
    void ListaUnidades();
    void GeraArquivos();
    void MostraStatus(int anexo, int empresa, Situacao situacao) override;
    void LimpaStatus() override;
    void ImprimeAnexo(int anexo) override;

    GeradorOP gerador_;
    ui::TZUVADBGridConsulta* gradeDeUnidades_ = nullptr;
};

} // namespace op_fr
