// A question with buttons of its own, as its user sees it: its icon, and buttons of the width it asks for.

#include "platform/ui/dialog_messages.h"

#include "platform/ui/design_width.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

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

} // namespace
} // namespace ui
