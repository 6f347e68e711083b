// The field in which the user names an entity: its code, a search button and the entity's name. Leaving it with a code
// that does not exist opens the search.
#pragma once

#include "platform/table/table.h"
#include "platform/ui/widgets/editor.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class TDM;

namespace ui {
class IntegerEdit;
}

class CampoEntidade : public QWidget, public ui::Editor {
    Q_OBJECT

public:
    // Reads the entities here, once.
    explicit CampoEntidade(TDM& dm, QWidget* parent = nullptr);
    // The same over the groups of entities (TABEMPGRUPO): the code is the group's, the name its description.
    static CampoEntidade* DeGrupos(TDM& dm, QWidget* parent = nullptr);

    // Nothing while the field is blank. Throws ui::InvalidInput for a code that does not exist.
    std::optional<int> Empresa() const;
    // Empty unless the code exists.
    QString Nome() const;

    // A dialog of its own in place of the list of its rows: the code chosen, or nothing when the user gives up.
    using Escolha = std::function<std::optional<Value>(QWidget* parent)>;
    void PesquisaCom(Escolha escolha);
    // A search given up keeps an unknown code as typed, to be refused or stored as its screen decides; by default it
    // is dropped.
    void MantemCodigoDesconhecido();
    // The name reads "???" until a code is first looked up, by leaving the field, choosing in the search or being
    // given one, and a field cleared before that still reads "???"; `ateSair` ends it also when the field is left
    // blank. By default the name follows the code as it is typed from the first key on.
    void MostraIncognitaAteConsultar(bool ateSair = false);

    // The code as typed, whether it exists or not.
    Value GetValue() const override;
    void SetValue(const Value& codigo) override;

signals:
    // The user typed or chose another existing entity, or left the field blank.
    void Alterada();

private:
    struct Cadastro;
    CampoEntidade(TDM& dm, const Cadastro& cadastro, QWidget* parent);

    const Row* Digitada() const;
    void AoSair();
    void MostraNome();
    void Pesquisa();

    Table entidades_;
    QString titulo_;
    QString invalida_;
    std::vector<QString> colunas_;
    Escolha escolha_;
    bool mantemDesconhecido_ = false;
    bool incognita_ = false; // the name reads "???" as no code has been looked up yet
    bool incognitaAteSair_ = false;
    ui::IntegerEdit* codigo_;
    QLabel* nome_;
    Value anunciada_;
};
