// The list of every entity of the books, from which one is chosen.
#pragma once

#include "sicom/dialogs/ui/escolha_em_grade.h"

#include <optional>

class TDM;

namespace sicom {

class TFrmLocEmpresa : public EscolhaEmGrade {
    Q_OBJECT

public:
    // EMPRESA and NOME of the one chosen; nothing when the user gives up.
    static std::optional<Row> Escolhe(QWidget* parent, TDM& dm);

private:
    TFrmLocEmpresa(QWidget* parent, TDM& dm);
};

} // namespace sicom
