// The server's tests, and the programs that two of them start twice at once: two programs saving the same row and
// the same document, and two adding rows that take the next code.
//
//     server_tests --gravador SERVIDOR ARQUIVO SENHA PROGRAMA RODADA VEZES PAUSA
//     server_tests --numerador SERVIDOR ARQUIVO SENHA PROGRAMA VEZES

#include "tests/server/gravador.h"
#include "tests/server/numerador.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "--gravador")
        return test::Grava(argc - 2, argv + 2);
    if (argc >= 2 && std::string_view(argv[1]) == "--numerador")
        return test::Numera(argc - 2, argv + 2);
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
