#include "core/ui/entity_field.h"

#include "platform/base/error.h"
#include "platform/ui/layout.h"
#include "tests/e2e/support/app_test.h"
#include "tests/e2e/support/blank_screen.h"

namespace {

using testing::ElementsAre;

class EntityField : public test::AppTest<test::Books::Bare> {
protected:
    EntityField() {
        Execute("DELETE FROM TABEMPRESA");
        Insert("TABEMPRESA (EMPRESA, NOME)",
               {{10, "FUNDO MUNICIPAL DE SAÚDE"}, {1, "PREFEITURA"}, {2, "CÂMARA MUNICIPAL"}});
        partida.itens = {
            {GrupoDoMenu::Sicom, "Tela", ui::Icon::Table, Abertura::Filha, [this](TDM& dm, QWidget* parent) {
                 auto* screen = new test::BlankScreen("Tela", parent);
                 field = new CampoEntidade(dm);
                 QObject::connect(field, &CampoEntidade::Alterada, [this] { announced << field->Nome(); });
                 screen->Body()->addLayout(ui::Line({{"Empresa", field, 1}}));
                 screen->AddPrimaryButton("Confirmar", [this] { confirmed = field->Empresa(); });
                 return screen;
             }}};
        Start();
        Click("Tela");
    }

    CampoEntidade* field = nullptr;
    QStringList announced;
    std::optional<int> confirmed;
};

TEST_F(EntityField, ATypedCodeIsNamedAndAnnouncedOnce) {
    Type("002");
    Press(Qt::Key_Return);
    Press(Qt::Key_Up);
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);

    EXPECT_TRUE(IsShown("CÂMARA MUNICIPAL"));
    EXPECT_THAT(announced, ElementsAre("CÂMARA MUNICIPAL"));
    EXPECT_EQ(confirmed, 2);
}

TEST_F(EntityField, AnUnknownCodeOpensTheSearchWhichNarrowsAsOneTypes) {
    InNextDialog([&] {
        Screenshot("search-dialog");
        EXPECT_THAT(RowsOf(Find<QTableView>()),
                    ElementsAre("1|PREFEITURA", "2|CÂMARA MUNICIPAL", "10|FUNDO MUNICIPAL DE SAÚDE"));
        Type("saude camara");
        Press(Qt::Key_Return);
        EXPECT_FALSE(Find("Confirmar")->isEnabled());
        Type("Localizar", "camara");
        EXPECT_THAT(RowsOf(Find<QTableView>()), ElementsAre("2|CÂMARA MUNICIPAL"));
        Type("Localizar", "munic");
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
    });
    Type("Empresa", "77");
    Press(Qt::Key_Tab);

    EXPECT_EQ(field->Empresa(), 10);
    EXPECT_THAT(announced, ElementsAre("FUNDO MUNICIPAL DE SAÚDE"));
}

TEST_F(EntityField, GivingUpTheSearchKeepsAGoodCodeAndDropsABadOne) {
    Type("Empresa", "1");
    InNextDialog([&] { Press(Qt::Key_Escape); });
    Click("Consulta tabela de Entidades");
    EXPECT_EQ(field->Empresa(), 1);

    Type("Empresa", "77");
    EXPECT_THROW(field->Empresa(), Error);
    InNextDialog([&] { Click("Cancelar"); });
    Press(Qt::Key_Tab);
    EXPECT_EQ(field->Empresa(), std::nullopt);
}

} // namespace
