// Messages and questions as their user sees them: a question's icon and buttons, and the keys that close a box.

#include "platform/ui/dialog_messages.h"

#include "platform/ui/design_width.h"
#include "tests/e2e/support/blank_screen.h"
#include "tests/e2e/support/driver.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gmock/gmock.h>

namespace ui {
namespace {

struct Visto {
    QString titulo;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList botoes;
    std::vector<int> larguras;
    std::vector<Qt::CursorShape> cursores;
    std::vector<int> textos; // the width of each caption's text
    int oitenta = 0;
};

// What the box showed; the caption clicked answers it.
std::optional<bool> Pergunta(const Question& pergunta, const QString& clicar, Visto& visto) {
    QTimer::singleShot(0, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caixa, nullptr);
        visto.titulo = caixa->windowTitle();
        visto.icone = caixa->icon();
        visto.oitenta = DesignWidth(*caixa, 80);
        QAbstractButton* clicado = nullptr;
        for (QAbstractButton* botao : caixa->buttons()) {
            if (!botao->isVisibleTo(caixa))
                continue;
            visto.botoes << botao->text();
            visto.larguras.push_back(botao->width());
            visto.cursores.push_back(botao->cursor().shape());
            visto.textos.push_back(botao->fontMetrics().horizontalAdvance(QString(botao->text()).remove(u'&')));
            if (botao->text() == clicar)
                clicado = botao;
        }
        ASSERT_NE(clicado, nullptr);
        clicado->click();
    });
    return DialogMessages().AskWith(pergunta, "&Vou efetuar!", "&Já efetuei!");
}

TEST(PerguntaComBotoesProprios, MostraOIconeEALarguraPedidos) {
    Visto informacao;
    EXPECT_EQ(Pergunta({.text = "Foram encontrados alguns pagamentos",
                        .title = "DIARIO TCE",
                        .information = true,
                        .buttonWidth = 80},
                       "&Já efetuei!", informacao),
              false);
    EXPECT_EQ(informacao.titulo, "DIARIO TCE");
    EXPECT_EQ(informacao.icone, QMessageBox::Information);
    EXPECT_EQ(informacao.botoes, QStringList({"&Vou efetuar!", "&Já efetuei!"}));
    // 80 pixels beside the forms' 11-pixel font, wide enough for each caption in the program's own.
    EXPECT_EQ(informacao.larguras, std::vector<int>({informacao.oitenta, informacao.oitenta}));
    for (std::size_t botao = 0; botao < informacao.larguras.size(); ++botao)
        EXPECT_GT(informacao.larguras[botao], informacao.textos[botao]) << informacao.botoes[botao].toStdString();
    EXPECT_EQ(informacao.cursores, std::vector<Qt::CursorShape>({Qt::PointingHandCursor, Qt::PointingHandCursor}));

    // By default a question, its buttons fitted to their captions with the usual cursor.
    Visto pergunta;
    EXPECT_EQ(Pergunta({.text = "Confirma?"}, "&Vou efetuar!", pergunta), true);
    EXPECT_EQ(pergunta.icone, QMessageBox::Question);
    EXPECT_EQ(pergunta.cursores, std::vector<Qt::CursorShape>({Qt::ArrowCursor, Qt::ArrowCursor}));
}

// A screen whose button shows a message and leaves the focus on "Sair (Esc)", as a run does.
class TeclaDaMensagem : public testing::TestWithParam<Qt::Key>, public test::Driver {
protected:
    TeclaDaMensagem() {
        tela.AddPrimaryButton("Confirmar", [this] {
            sair->setFocus();
            ShowMessage(MessageKind::Error, "Arquivos gerados com Erro!!!");
        });
        sair = tela.AddCloseButton();
        Show(tela);
    }

    test::BlankScreen tela;
    QPushButton* sair;
};

// Held a moment, the key that closes a message repeats and is let go over the screen, which takes none of it; the
// next press of the key acts there as usual.
TEST_P(TeclaDaMensagem, NaoAgeNaTelaDeBaixo) {
    PressInNextMessage(GetParam());
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), testing::ElementsAre("Arquivos gerados com Erro!!!"));
    Repeat(GetParam());
    Repeat(GetParam());
    Release(GetParam());
    EXPECT_TRUE(tela.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), sair);

    Press(GetParam());
    EXPECT_FALSE(tela.isVisible());
}

// A key that was down before the message opened, as on the button that started the run, does not dismiss it unread.
TEST_P(TeclaDaMensagem, JaPressionadaNaoFechaAMensagem) {
    WhileNextMessage([&] {
        Repeat(GetParam());
        EXPECT_TRUE(QApplication::activeModalWidget()) << "the message closed";
    });
    Click("Confirmar");
    EXPECT_THAT(TakeMessages(), testing::ElementsAre("Arquivos gerados com Erro!!!"));
    EXPECT_TRUE(tela.isVisible());
}

INSTANTIATE_TEST_SUITE_P(, TeclaDaMensagem, testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape),
                         [](const testing::TestParamInfo<Qt::Key>& tecla) {
                             return tecla.param == Qt::Key_Escape  ? "Esc"
                                    : tecla.param == Qt::Key_Enter ? "EnterDoTecladoNumerico"
                                                                   : "Enter";
                         });

} // namespace
} // namespace ui
