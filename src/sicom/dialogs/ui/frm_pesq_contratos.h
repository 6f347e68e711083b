// The dialog in which a contract is searched for and chosen, with the chosen one's financial position and object.
#pragma once

#include "sicom/dialogs/contratos.h"
#include "sicom/dialogs/ui/escolha_em_grade.h"

#include <optional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class TDM;

namespace ui {
class ComboBox;
class DateEdit;
class IntegerEdit;
class MaskedEdit;
class TextEdit;
} // namespace ui

namespace sicom {

// What the caller may set before the search opens.
struct ContratoPredefinido {
    OrigemDaPesquisa origem = OrigemDaPesquisa::Outra;
    std::optional<int> empresa;    // fixed
    QString licitacao;             // fixed
    std::optional<int> fornecedor; // fixed
};

class TfrmPesqContratos : public EscolhaEmGrade {
    Q_OBJECT

public:
    // The chosen contract's row; nothing when the user gives up.
    static std::optional<Row> Escolhe(QWidget* parent, TDM& dm, const ContratoPredefinido& predefinido = {});

private:
    TfrmPesqContratos(QWidget* parent, TDM& dm, const ContratoPredefinido& predefinido);

    QWidget* Filtros();
    QWidget* Posicao();
    QWidget* QuadroDoObjeto();
    void PesquisaEntidade();
    void NormalizaLicitacao();
    void Pesquisa();
    void MostraAtual();

    TDM& dm_;
    ContratoPredefinido predefinido_;
    ui::MaskedEdit* codigo_;
    ui::DateEdit* assinatura_;
    ui::DateEdit* publicacao_;
    ui::TextEdit* objeto_;
    ui::TextEdit* processoAdm_;
    ui::IntegerEdit* fornecedor_;
    ui::TextEdit* nome_;
    ui::IntegerEdit* empresa_;
    ui::TextEdit* numero_;
    ui::ComboBox* modalidade_;
    ui::MaskedEdit* licitacao_;
    ui::TextEdit* numeroNaModalidade_;
    ui::MaskedEdit* termo_;
    ui::DateEdit* ativoEm_;
    QCheckBox* todos_;
    QCheckBox* adesao_;
    ui::DateEdit* fimDe_;
    ui::DateEdit* fimAte_;
    QWidget* entreDatas_;
    QStackedWidget* paginas_;
    std::vector<std::pair<QString, QLabel*>> valores_;
    QPlainTextEdit* objetoCompleto_;
    QLabel* posicao_;
};

// The from/to range of contracts for a report, typed or picked through the search.
class TFSelecaoContrato : public ui::Screen {
    Q_OBJECT

public:
    TFSelecaoContrato(TDM& dm, QWidget* parent, std::optional<int> empresa = {});

    QString ContratoDe() const;
    QString ContratoAte() const;
    bool AssinaturaDoFiscal() const;

private:
    void Pesquisa(ui::MaskedEdit* campo);
    void Confirma();

    TDM& dm_;
    std::optional<int> empresa_;
    ui::MaskedEdit* de_;
    ui::MaskedEdit* ate_;
    QCheckBox* fiscal_;
};

} // namespace sicom
