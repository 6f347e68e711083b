// The fixtures that start the real program on a test's own copy of a suite folder.
//
//     using Configuracoes = test::AppTest<test::Books::Empty>;
//
//     TEST_F(Configuracoes, GravaOMunicipio) {
//         Start();
//         Click("Configurações");              // or, where groups share a caption, "Orçamento Programa/Gerar XML"
//         Select("Código do Município", "...");
//         ...
//     }
#pragma once

#include "app/session.h"
#include "tests/e2e/support/driver.h"
#include "tests/support/suite.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QScrollArea>

#include <stdexcept>

namespace test {

template <Books books>
class AppTest : public SuiteTest<books>, public Driver {
protected:
    // As the user "MASTER", on a fixed day. A test may change it before starting.
    Partida partida{.argumentos = {"sicom", "--usuario", "MASTER", "--login", "MASTER", "--codigo", "1"},
                    .pastaIni = this->Folder().Path(),
                    .hoje = QDate(demo::kOpenYear + 1, 1, 15)};

    // False when the program refused to start.
    bool TryStart() {
        sessao_ = Sessao::Inicia(partida);
        if (sessao_)
            Show(sessao_->Janela());
        return sessao_ != nullptr;
    }

    void Start() {
        if (!TryStart())
            throw std::runtime_error("The program did not start.");
    }

    TDM& Dm() { return sessao_->Dm(); }
    TFrmPrincipal& Janela() { return sessao_->Janela(); }

    // At 150 % a 1366 x 768 display leaves 910 x 512 of the program's pixels: the window, as it stands, needs no more,
    // what does not fit scrolling. `onde` names the page for a failure.
    void ExpectFitsA1366x768DisplayAt150Percent(const QString& onde) {
        const QSize minimo = Janela().minimumSizeHint().expandedTo(Janela().minimumSize());
        EXPECT_LE(minimo.width(), 910) << onde.toStdString();
        EXPECT_LE(minimo.height(), 512) << onde.toStdString();
        // Squeezed to its least, the window still shows every button's and option's caption whole.
        QWidget& janela = Janela();
        const QSize tamanho = janela.size();
        janela.resize(minimo);
        QCoreApplication::processEvents();
        // What starts to scroll there may need more width.
        janela.resize(janela.minimumSizeHint().expandedTo(minimo));
        QCoreApplication::processEvents();
        EXPECT_LE(janela.width(), 910) << onde.toStdString();
        for (const QAbstractButton* botao : janela.findChildren<QAbstractButton*>()) {
            if (!botao->isVisible() || botao->text().isEmpty())
                continue;
            // A caption that breaks into lines is whole when it has the height of its lines.
            if (botao->hasHeightForWidth()) {
                EXPECT_GE(botao->height(), botao->heightForWidth(botao->width()))
                    << onde.toStdString() << ": " << botao->text().toStdString();
            } else {
                EXPECT_GE(botao->width(), botao->sizeHint().width())
                    << onde.toStdString() << ": " << botao->text().toStdString();
            }
        }
        // A body that scrolls only up and down is as wide as it needs, its scroll bar beside it.
        for (const QScrollArea* area : janela.findChildren<QScrollArea*>()) {
            if (area->isVisible() && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
                const QWidget* corpo = area->widget();
                EXPECT_GE(area->viewport()->width(), corpo->minimumSizeHint().expandedTo(corpo->minimumSize()).width())
                    << onde.toStdString();
            }
        }
        janela.resize(tamanho);
    }

private:
    std::unique_ptr<Sessao> sessao_;
};

} // namespace test
