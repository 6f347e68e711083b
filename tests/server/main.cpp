// The server's tests, and the writer that two of them start twice at once: two programs saving the same row and
// the same document.
//
//     server_tests --gravador SERVIDOR ARQUIVO SENHA PROGRAMA RODADA VEZES PAUSA

#include "tests/server/gravador.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "--gravador")
        return test::Grava(argc - 2, argv + 2);
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
