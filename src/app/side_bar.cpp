#include "app/side_bar.h"

#include "platform/ui/layout.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr int kLargura = 216;

constexpr std::pair<GrupoDoMenu, const char*> kGrupos[] = {
    {GrupoDoMenu::Sicom, "SICOM"},
    {GrupoDoMenu::OrcamentoPrograma, "Orçamento Programa"},
    {GrupoDoMenu::BalancoGeral, "Balanço Geral"},
    {GrupoDoMenu::FiscalizacaoReceita, "Fiscalização Receita"},
};

QPushButton* NovoBotao(const QString& legenda, ui::Icon icone, QVBoxLayout* layout) {
    auto* botao = new QPushButton(ui::IconOf(icone), legenda);
    // The space beside the drawing sets it off from the caption.
    botao->setIconSize({26, 18});
    botao->setFocusPolicy(Qt::TabFocus);
    // So that Enter presses it, as on the screens.
    botao->setAutoDefault(true);
    ui::SetRole(botao, ui::Role::SideBarButton);
    layout->addWidget(botao);
    return botao;
}

} // namespace

BarraLateral::BarraLateral(std::vector<ItemDoMenu> itens, QWidget* parent) : QFrame(parent), itens_(std::move(itens)) {
    ui::SetRole(this, ui::Role::SideBar);
    setFixedWidth(kLargura);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 4);
    layout->setSpacing(1);
    for (const auto& [grupo, titulo] : kGrupos)
        AdicionaGrupo(grupo, titulo, layout);
    layout->addStretch();
    connect(NovoBotao("Sair", ui::Icon::Exit, layout), &QPushButton::clicked, this, &BarraLateral::SairPedido);
}

void BarraLateral::AdicionaGrupo(GrupoDoMenu grupo, const QString& titulo, QVBoxLayout* layout) {
    layout->addWidget(ui::NewLabel(titulo, ui::Role::SideBarHeading));
    std::map<QString, QMenu*> submenus;
    for (const ItemDoMenu& item : itens_) {
        if (item.grupo != grupo)
            continue;
        const auto escolhe = [this, &item] { emit Escolhido(item); };
        if (item.submenu.isEmpty()) {
            QPushButton* botao = NovoBotao(item.legenda, item.icone, layout);
            // Two groups have a "Gerar XML".
            botao->setAccessibleName(titulo + '/' + item.legenda);
            connect(botao, &QPushButton::clicked, this, escolhe);
            botoes_[&item] = botao;
            continue;
        }
        QMenu*& menu = submenus[item.submenu];
        if (!menu) {
            menu = new QMenu(this);
            QPushButton* botao = NovoBotao(item.submenu, item.icone, layout);
            connect(botao, &QPushButton::clicked, menu,
                    [botao, menu] { menu->popup(botao->mapToGlobal(botao->rect().topRight())); });
        }
        menu->addAction(item.legenda, this, escolhe);
    }
}

void BarraLateral::Destaca(const ItemDoMenu* aberto) {
    // Only that button is checkable, so a click alone highlights nothing.
    for (const auto& [item, botao] : botoes_) {
        botao->setCheckable(item == aberto);
        botao->setChecked(item == aberto);
        botao->update();
    }
}
