// The one form of every register: "Inserir", "Alterar" and "Excluir" on top, the fields, the list, and "Confirmar" and
// "Cancelar". What is checked and saved is its Cadastro's business.
//
//     TFrmBancos::TFrmBancos(TDM& dm, QWidget* parent)
//         : TelaDeCadastro("BANCOS", std::make_unique<CadastroDeBancos>(dm), {{"BANCO", "Banco"}}, parent) {
//         FormularioDeCadastro& form = Formulario();
//         form.AddLinha({{"Banco", form.Campo<ui::IntegerEdit>("BANCO", 3)},
//                        {"Nome", form.Campo<ui::TextEdit>("NOME"), 1}});
//     }
#pragma once

#include "core/register.h"
#include "platform/ui/layout.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets/record_form.h"

#include <memory>

class QTabWidget;

class FormularioDeCadastro : public QWidget {
    Q_OBJECT

public:
    // For a form too large to stand above its list: the titles of a page for each. The mode turns the pages.
    struct Paginas {
        QString campos;
        QString lista;
    };

    // Reads the list. Its owner gives BotoesDeEdicao a place.
    FormularioDeCadastro(std::unique_ptr<Cadastro> cadastro, std::vector<TableColumn> colunas,
                         const std::optional<Paginas>& paginas = {}, QWidget* parent = nullptr);

    // A new control, bound to the field. Editing starts on the first one that was made.
    template <std::derived_from<ui::Editor> Controle, typename... Argumentos>
    Controle* Campo(const QString& campo, Argumentos&&... argumentos) {
        auto* controle = new Controle(std::forward<Argumentos>(argumentos)...);
        registro_->Bind(controle, campo);
        return controle;
    }
    // The same for a field that is never typed.
    template <std::derived_from<ui::Editor> Controle, typename... Argumentos>
    Controle* CampoExibido(const QString& campo, Argumentos&&... argumentos) {
        auto* controle = new Controle(std::forward<Argumentos>(argumentos)...);
        registro_->Bind(controle, campo, ui::RecordForm::Access::ShownOnly);
        return controle;
    }
    void AddLinha(const std::vector<ui::Captioned>& controles);
    // Lines of controls, in their order, as many of them side by side as the width allows. Captions beside their
    // controls make each line of the height of one control, where a small display has none to spare.
    void AddLinhasCorridas(const std::vector<std::vector<ui::Captioned>>& linhas, bool legendasAoLado = false);

    // For what is not a line of controls, such as a panel of totals.
    QVBoxLayout* Campos() const { return campos_; }
    // The bar of "Inserir", "Alterar" and "Excluir".
    QHBoxLayout* Barra() const { return barra_; }
    // "Confirmar" and "Cancelar" (or the button of TextosDoCadastro::fechar).
    QWidgetList BotoesDeEdicao() const;

    ui::TZUVADBGridConsulta* Grade() const { return grade_; }
    // The mode, the values typed, and the signal Refreshed for whatever follows the row shown.
    ui::RecordForm& Registro() const { return *registro_; }

    // Whether the record being typed may be left: nothing was typed in it, or the user had it saved, as "Confirmar"
    // saves it, or dropped, as "Cancelar" drops it. Outside edit mode, always.
    bool PodeSair();

signals:
    // After the message of success, with the row as it was stored.
    void Gravado(const Row& linha);
    // The button of TextosDoCadastro::fechar was pressed while browsing.
    void Fechado();

private:
    void MontaCorpo(const std::optional<Paginas>& paginas);
    void Altera();
    bool Confirma();
    void Cancela();
    void CancelaOuFecha();
    void Seleciona(const Row& linha);

    std::unique_ptr<Cadastro> cadastro_;
    ui::TZUVADBGridConsulta* grade_;
    ui::RecordForm* registro_;
    QHBoxLayout* barra_;
    QVBoxLayout* campos_;
    QPushButton* confirmar_;
    QPushButton* cancelar_;
};

// A register in a modal window of its own, with "Sair (Esc)".
class TelaDeCadastro : public ui::Screen {
    Q_OBJECT

public:
    TelaDeCadastro(const QString& titulo, std::unique_ptr<Cadastro> cadastro, std::vector<TableColumn> colunas,
                   QWidget* parent);

protected:
    FormularioDeCadastro& Formulario() const { return *formulario_; }
    bool CanClose() override { return formulario_->PodeSair(); }

private:
    FormularioDeCadastro* formulario_;
};
