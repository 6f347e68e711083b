// Runs a test on the display that the program is most often squeezed into: 1366 x 768, at 100 % and at 150 %.
//
//     TEST_F(Janelas, CabemNaTela) {
//         if (!NumaTelaDe1366x768())
//             return;                      // it ran in the programs started for each scale
//         ...                              // runs in each of them
//     }
//
// The scale of a display is fixed as the program starts, so each scale takes a program of its own: this one again,
// for the one test. On the offscreen platform the display is made to measure; under SICOM_TEST_PLATFORM=xcb it is the
// X server's, which should then be 1366 x 768 (xvfb-run -s '-screen 0 1366x768x24').
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test {

inline constexpr auto kEscalaDaTela = "SICOM_TESTE_ESCALA";

// The scale of this program's display, where it was started by NumaTelaDe1366x768; else 0.
inline double EscalaDaTela() {
    return qEnvironmentVariable(kEscalaDaTela).toDouble();
}

inline bool NumaTelaDe1366x768() {
    if (EscalaDaTela() > 0) {
        EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768) / EscalaDaTela());
        return true;
    }
    const testing::TestInfo& teste = *testing::UnitTest::GetInstance()->current_test_info();
    const QString filtro = QString("--gtest_filter=%1.%2").arg(teste.test_suite_name(), teste.name());
    const QTemporaryDir pasta;
    const QString plataforma = qEnvironmentVariable("SICOM_TEST_PLATFORM", "offscreen");
    QString tela = plataforma;
    if (plataforma == "offscreen") {
        QFile configuracao(pasta.filePath("tela.json"));
        EXPECT_TRUE(configuracao.open(QIODevice::WriteOnly));
        configuracao.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1366, "height": 768,
                                            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        configuracao.close();
        tela = "offscreen:configfile=" + configuracao.fileName();
    }
    for (const char* escala : {"1", "1.5"}) {
        SCOPED_TRACE(std::string("at scale ") + escala);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("SICOM_TEST_PLATFORM", tela);
        ambiente.insert("QT_SCALE_FACTOR", escala);
        ambiente.insert(kEscalaDaTela, escala);
        QProcess programa;
        programa.setProcessEnvironment(ambiente);
        programa.setProcessChannelMode(QProcess::MergedChannels);
        programa.start(QCoreApplication::applicationFilePath(), {filtro});
        const bool terminou = programa.waitForFinished(600'000);
        const QString saida = QString::fromUtf8(programa.readAll());
        EXPECT_TRUE(terminou && programa.exitStatus() == QProcess::NormalExit && programa.exitCode() == 0 &&
                    saida.contains("[  PASSED  ] 1 test"))
            << saida.toStdString();
    }
    return false;
}

} // namespace test
