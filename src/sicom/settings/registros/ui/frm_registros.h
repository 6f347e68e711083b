// The registers of the fiscal-responsibility complement, of the consolidated debts and of their monthly movements.
#pragma once

#include "core/ui/register_form.h"

class QLabel;

namespace sicom {

class TFrmDCL : public TelaDeCadastro {
    Q_OBJECT

public:
    TFrmDCL(TDM& dm, QWidget* parent);
};

class TFrmDIC : public TelaDeCadastro {
    Q_OBJECT

public:
    TFrmDIC(TDM& dm, QWidget* parent);

private:
    void MostraSaldo();

    TDM& dm_;
    std::vector<QLabel*> saldos_;
};

class TFrmDicDetalhe : public TelaDeCadastro {
    Q_OBJECT

public:
    TFrmDicDetalhe(TDM& dm, QWidget* parent);
};

} // namespace sicom
