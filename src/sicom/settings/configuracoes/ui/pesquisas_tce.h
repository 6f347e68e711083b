// The lists from which the settings screen takes the court's codes: types, bodies, transfer revenues and deductions.
// Each gives the chosen row, or nothing when the user gives up.
#pragma once

#include "sicom/dialogs/ui/lista_de_escolha.h"

#include <optional>

class TDM;

namespace ui {
class MaskedEdit;
class TextEdit;
} // namespace ui

namespace sicom {

// CODIGO and DESCR of one of the fixed lists of types ("01" to "04").
class TFrmPesqTipos {
public:
    static std::optional<Row> Escolhe(QWidget* parent, const QString& tipo);
};

// A body of the municipality: CODORGAO, ORGAO, TIPO and CODTIPOORGAO.
class TFrmPesqOrgaoXML {
public:
    static std::optional<Row> Escolhe(QWidget* parent, Table orgaos);
};

// COD_TCE and NOMRE_TCE of the federal transfers.
class TfrmLocalizaRecTCE {
public:
    static std::optional<Row> Escolhe(QWidget* parent);
};

// A deduction's CODRE, narrowed by a code pattern and words of the description; the analytic ones until the first
// "Filtrar".
class TFrmLocRecFundeb : public ListaDeEscolha {
    Q_OBJECT

public:
    static std::optional<Row> Escolhe(QWidget* parent, TDM& dm, Table deducoes);

private:
    TFrmLocRecFundeb(QWidget* parent, TDM& dm, Table deducoes);

    void Filtra();

    ui::MaskedEdit* codigo_;
    ui::TextEdit* descricao_;
};

} // namespace sicom
