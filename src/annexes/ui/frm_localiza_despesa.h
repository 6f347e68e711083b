// "Localizar...": a row of one of the budget classification tables, searched by the pieces of its code or by the
// words of its name.
#pragma once

#include "annexes/avulsos/classificacao.h"
#include "sicom/dialogs/ui/escolha_em_grade.h"

class TDM;

namespace ui {
class MaskedEdit;
class TextEdit;
} // namespace ui

namespace annexes {

class TFrmLocalizadespesa : public sicom::EscolhaEmGrade {
    Q_OBJECT

public:
    // `mascara` is the code box's; nothing when the user gives up.
    static std::optional<Row> Escolhe(QWidget* parent, TDM& dm, const Classificacao& classificacao,
                                      const QString& mascara);

private:
    TFrmLocalizadespesa(QWidget* parent, TDM& dm, const Classificacao& classificacao, const QString& mascara);

    void MontaNavegacao();
    void Mostra(const db::Sql& consulta);

    TDM& dm_;
    const Classificacao& classificacao_;
    ui::MaskedEdit* codigo_;
    ui::TextEdit* nome_;
};

} // namespace annexes
