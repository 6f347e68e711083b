// The list of every entity of the books, from which one is chosen.
#pragma once

#include "platform/table/table_model.h"
#include "platform/ui/screen.h"

#include <optional>

class TDM;

namespace ui {
class TZUVADBGridConsulta;
}

namespace sicom {

class TFrmLocEmpresa : public ui::Screen {
    Q_OBJECT

public:
    // EMPRESA and NOME of the one chosen; nothing when the user gives up.
    static std::optional<Row> Escolhe(QWidget* parent, TDM& dm);

private:
    TFrmLocEmpresa(QWidget* parent, TDM& dm);

    void Confirma();

    TableModel linhas_;
    ui::TZUVADBGridConsulta* grade_;
};

} // namespace sicom
