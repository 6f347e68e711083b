// The face of a Classificacao: a bar with the entity chooser and the page's own buttons, and the grid in which codes
// are typed or, with a function key, chosen from a list.
//
//     auto* pagina = new GradeDeClassificacao(dm, PaginaDeEmpenhos(), {.porEntidade = true});
//     pagina->AoTeclar(Qt::Key_F3, [=](int linha) { ... pagina->Classificacao().Classifica(linha, {...}); });
#pragma once

#include "core/classification.h"
#include "platform/ui/widgets/choices.h"

#include <QWidget>

#include <memory>

class QHBoxLayout;

namespace ui {
class TZUVADBGridConsulta;
}

struct OpcoesDeClassificacao {
    // The chooser "Unidade Gestora", which shows one entity's rows by their field EMPRESA.
    bool porEntidade = false;
};

class GradeDeClassificacao : public QWidget {
    Q_OBJECT

public:
    // The rows are read when the grid is first shown, unless they were read before.
    GradeDeClassificacao(TDM& dm, PaginaDeClassificacao pagina, OpcoesDeClassificacao opcoes = {},
                         QWidget* parent = nullptr);
    ~GradeDeClassificacao() override;

    ::Classificacao& Classificacao() const { return *classificacao_; }
    ui::TZUVADBGridConsulta* Grade() const { return grade_; }
    // Where the page puts its buttons, after the chooser.
    QHBoxLayout* Barra() const { return barra_; }
    ui::ComboBox* Entidades() const { return entidades_; }

    // As the screen closes: what is still being typed in a cell is written, as leaving the cell writes it. A row that
    // the checks refuse, now or before, and that the page keeps, is saved or dropped as the user says. False when the
    // user stays, or the value was refused and given back its stored one.
    bool PodeSair();

    // The action gets the current row, and runs only when there is one.
    void AoTeclar(Qt::Key tecla, std::function<void(int linha)> acao);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Grava(int linha);
    void FiltraEntidade();

    std::unique_ptr<::Classificacao> classificacao_;
    ui::TZUVADBGridConsulta* grade_;
    QHBoxLayout* barra_;
    ui::ComboBox* entidades_ = nullptr;
    bool carregando_ = false;
    bool gravando_ = false;
    bool saindo_ = false;
};

// The entities that the choosers offer: their names, by name, for their codes.
std::vector<ui::Choice> EscolhasDeEntidade(db::Connection& conexao);
