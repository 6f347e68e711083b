#include "annexes/ui/selecao_de_contratos.h"

#include "platform/ui/layout.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets/edits.h"

#include <QBoxLayout>

namespace annexes {
namespace {

class TFrmSelecaoDeContratos : public ui::Screen {
public:
    explicit TFrmSelecaoDeContratos(QWidget* parent) : ui::Screen("Seleção de Contratos e Licitações", parent) {
        setWindowTitle("TCE - MS");
        for (const char* campo : {"EdContratoDe", "EdContratoAte", "EdLicitacaoDe", "EdLicitacaoAte"}) {
            auto* edicao = new ui::TextEdit;
            edicao->setObjectName(campo);
            edicao->setMaxLength(10);
            campos_.emplace_back(campo, edicao);
        }
        Body()->addLayout(ui::Line({{"Contrato de", campos_[0].second}, {"até", campos_[1].second}}));
        Body()->addLayout(ui::Line({{"Licitação de", campos_[2].second}, {"até", campos_[3].second}}));
        AddPrimaryButton("Confirmar", [this] { accept(); });
        AddCloseButton("Cancelar");
    }

    Selecao Selecionada() const {
        Selecao selecao;
        for (const auto& [campo, edicao] : campos_)
            selecao[campo] = edicao->text().trimmed();
        return selecao;
    }

private:
    std::vector<std::pair<QString, ui::TextEdit*>> campos_;
};

} // namespace

std::optional<Selecao> SelecionaContratos(QWidget* parent) {
    TFrmSelecaoDeContratos dialogo(parent);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.Selecionada();
}

} // namespace annexes
