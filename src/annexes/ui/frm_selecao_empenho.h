// The choice of sub-annex VIII's commitment: "Selecione o empenho" with its number and the search of commitments
// (`TFrmLocalizaEmpenho`) behind its button.
#pragma once

#include "annexes/despacho.h"
#include "annexes/resolucao88/empenhos.h"
#include "platform/ui/screen.h"
#include "sicom/dialogs/ui/escolha_em_grade.h"

#include <QCheckBox>

#include <array>

class QLabel;
class QPlainTextEdit;

class TDM;

namespace ui {
class ComboBox;
class DateEdit;
class IntegerEdit;
class MaskedEdit;
class TextEdit;
} // namespace ui

namespace annexes {

class TFrmLocalizaEmpenho : public sicom::EscolhaEmGrade {
    Q_OBJECT

public:
    // `tipo` locks the commitment type when not blank; `empresa` preselects the entity (else the client's).
    static std::optional<Row> Escolhe(QWidget* parent, TDM& dm, const QString& tipo, std::optional<int> empresa);

private:
    TFrmLocalizaEmpenho(QWidget* parent, TDM& dm, const QString& tipo, std::optional<int> empresa);

    FiltroDeEmpenhos Filtro() const;
    QWidget* Totais();
    void MostraTotais(const TotaisDeEmpenhos& totais);
    void Pesquisa();

    void changeEvent(QEvent* event) override;

    TDM& dm_;
    ui::MaskedEdit* funcional_;
    ui::MaskedEdit* categoria_;
    ui::IntegerEdit* numero_;
    ui::DateEdit* de_;
    ui::DateEdit* ate_;
    ui::ComboBox* empresa_;
    ui::TextEdit* fornecedor_;
    ui::TextEdit* documento_;
    ui::TextEdit* historico_;
    ui::MaskedEdit* licitacao_;
    ui::MaskedEdit* contrato_;
    ui::TextEdit* tipo_;
    QCheckBox* orcamentaria_;
    QCheckBox* extras_;
    QCheckBox* restos_;
    QCheckBox* pagos_;
    QCheckBox* aPagar_;
    QCheckBox* liquidados_;
    QCheckBox* aLiquidar_;
    QPlainTextEdit* historicoDoEmpenho_;
    QString buscado_;                 // the number last looked up on coming back to the search
    std::array<QLabel*, 4> totais_{}; // "Encontrados", "Valor Empenhado:", "Valor Pago:", "Valor Liquidado"
};

class TFrmSelecaoEmpenho : public ui::Screen {
    Q_OBJECT

public:
    // "PKEMP" of the chosen commitment, empty when none was chosen in the search; nothing when cancelled.
    static std::optional<Selecao> Escolhe(QWidget* parent, TDM& dm, const QString& tipo, std::optional<int> empresa);

private:
    TFrmSelecaoEmpenho(QWidget* parent, TDM& dm, const QString& tipo, std::optional<int> empresa);

    TDM& dm_;
    QString tipo_;
    std::optional<int> empresa_;
    ui::TextEdit* numero_;
    QString pkemp_;
};

} // namespace annexes
