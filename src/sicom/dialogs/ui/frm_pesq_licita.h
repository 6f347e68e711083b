// The dialog in which a bidding process is searched for and chosen; it opens already filtered by what the caller set.
#pragma once

#include "sicom/dialogs/licitacoes.h"
#include "sicom/dialogs/ui/escolha_em_grade.h"

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class TDM;

namespace ui {
class ComboBox;
class IntegerEdit;
class MaskedEdit;
class TextEdit;
} // namespace ui

namespace sicom {

// What the caller may set before the search opens.
struct LicitacaoPredefinida {
    std::optional<int> empresa;
    QString processo; // "000012/19"
    bool chamadaPublica = false;
    bool registroDePreco = false;
};

class TFrmPesqLicita : public EscolhaEmGrade {
    Q_OBJECT

public:
    using Predefinido = LicitacaoPredefinida;

    // The chosen process's row (PROCLIC, ANO and the others); nothing when the user gives up.
    static std::optional<Row> Escolhe(QWidget* parent, TDM& dm, const Predefinido& predefinido = {});

private:
    TFrmPesqLicita(QWidget* parent, TDM& dm, const Predefinido& predefinido);

    void Pesquisa();

    TDM& dm_;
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
    QLabel* posicao_;
};

// The from/to ranges of bidding processes and of contracts for a report, typed or picked through the searches.
class TFSelecaoLicitacao : public ui::Screen {
    Q_OBJECT

public:
    enum class Tipo { Qualquer, Credenciamento, RegistroDePreco };

    TFSelecaoLicitacao(TDM& dm, QWidget* parent, std::optional<int> empresa = {}, Tipo tipo = Tipo::Qualquer);

    // Leaves only "Licitação de": the process of a report about one process.
    void SoLicitacaoDe();

    QString LicitacaoDe() const;
    QString LicitacaoAte() const;
    QString ContratoDe() const;
    QString ContratoAte() const;
    // The four-digit years of the chosen processes.
    std::optional<int> AnoLicitacaoDe() const { return anoDe_; }
    std::optional<int> AnoLicitacaoAte() const { return anoAte_; }

private:
    void PesquisaLicitacao(ui::MaskedEdit* campo, std::optional<int>& ano, bool comTipo);
    void PesquisaContrato(ui::MaskedEdit* campo);
    void Normaliza(ui::MaskedEdit* campo, std::optional<int>& ano);

    TDM& dm_;
    std::optional<int> empresa_;
    Tipo tipo_;
    ui::MaskedEdit* licitacaoDe_;
    ui::MaskedEdit* licitacaoAte_;
    ui::MaskedEdit* contratoDe_;
    ui::MaskedEdit* contratoAte_;
    std::optional<int> anoDe_;
    std::optional<int> anoAte_;
    std::array<QWidget*, 3> outros_{}; // "Licitação Até ", "Contrato de " and "Contrato Até " with their searches
};

} // namespace sicom
