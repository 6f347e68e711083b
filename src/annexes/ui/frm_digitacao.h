// The data-entry form of a typed sub-annex: "Inserir", "Alterar" and "Excluir", its fields, its list, and for XXXII
// the automatic fill of the month.
#pragma once

#include "core/ui/register_form.h"

namespace annexes {

class CadastroDigitado;
struct FormularioDigitado;

class TFrmDigitacao : public TelaDeCadastro {
    Q_OBJECT

public:
    TFrmDigitacao(TDM& dm, const FormularioDigitado& formulario, QWidget* parent);

private:
    TFrmDigitacao(TDM& dm, CadastroDigitado* cadastro, QWidget* parent);

    void MontaCampos(TDM& dm, const FormularioDigitado& formulario);
    void MontaContribuicoes(bool regimeProprio);
    void EncadeiaSaldosAoDigitar(TDM& dm);
    void QuebraABarra();
    void PreencheAutomaticamente(TDM& dm);

    CadastroDigitado* cadastro_; // the form's own
};

} // namespace annexes
