// The dialog in which a bidding process is searched for and chosen; it opens already filtered by what the caller set.
#pragma once

#include "platform/table/table_model.h"
#include "platform/ui/screen.h"
#include "sicom/dialogs/licitacoes.h"

#include <optional>

class QCheckBox;
class QLabel;
class TDM;

namespace ui {
class ComboBox;
class IntegerEdit;
class MaskedEdit;
class TextEdit;
class TZUVADBGridConsulta;
} // namespace ui

namespace sicom {

// What the caller may set before the search opens.
struct LicitacaoPredefinida {
    std::optional<int> empresa;
    bool chamadaPublica = false;
    bool registroDePreco = false;
};

class TFrmPesqLicita : public ui::Screen {
    Q_OBJECT

public:
    using Predefinido = LicitacaoPredefinida;

    // The chosen process's row (PROCLIC, ANO and the others); nothing when the user gives up.
    static std::optional<Row> Escolhe(QWidget* parent, TDM& dm, const Predefinido& predefinido = {});

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TFrmPesqLicita(QWidget* parent, TDM& dm, const Predefinido& predefinido);

    void Pesquisa();
    void Confirma();
    void MostraPosicao();

    TDM& dm_;
    TableModel linhas_;
    ui::MaskedEdit* processo_;
    ui::IntegerEdit* ano_;
    ui::ComboBox* modalidade_;
    ui::TextEdit* numero_;
    ui::TextEdit* objeto_;
    ui::ComboBox* situacao_;
    ui::IntegerEdit* empresa_;
    ui::TextEdit* processoAdm_;
    QCheckBox* chamada_;
    QCheckBox* registro_;
    ui::TZUVADBGridConsulta* grade_;
    QLabel* posicao_;
};

} // namespace sicom
