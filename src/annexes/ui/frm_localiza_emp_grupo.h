// "Entidades Contábeis Grupo": the list of the groups of entities, from which one is chosen.
#pragma once

#include "sicom/dialogs/ui/escolha_em_grade.h"

#include <optional>

class TDM;

namespace annexes {

class TFLocalizaEmpGrupo : public sicom::EscolhaEmGrade {
    Q_OBJECT

public:
    // GRUPO and DESCRICAO of the one chosen; nothing when the user gives up.
    static std::optional<Row> Escolhe(QWidget* parent, TDM& dm);

private:
    TFLocalizaEmpGrupo(QWidget* parent, TDM& dm);
};

} // namespace annexes
