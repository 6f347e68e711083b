// The page of the settings screen on which each entity's responsible persons are kept, with the replication of a
// person's data to the other entities and the import of last year's register.
#pragma once

#include "platform/table/row.h"

#include <QWidget>

class FormularioDeCadastro;
class TDM;

namespace ui {
class ComboBox;
}

namespace sicom {

class CadastroDeResponsaveis;

class PaginaDeResponsaveis : public QWidget {
    Q_OBJECT

public:
    explicit PaginaDeResponsaveis(TDM& dm, QWidget* parent = nullptr);

private:
    void MontaCampos();
    void HabilitaProvimento();
    void OfereceReplicacao(const Row& pessoa);
    void Importa();

    TDM& dm_;
    CadastroDeResponsaveis* cadastro_;
    FormularioDeCadastro* formulario_;
    ui::ComboBox* entidade_;
    ui::ComboBox* tipo_ = nullptr;
    ui::ComboBox* provimento_ = nullptr;
    QWidget* cnpj_ = nullptr;
    QWidget* razao_ = nullptr;
};

} // namespace sicom
