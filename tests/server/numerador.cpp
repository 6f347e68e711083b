#include "tests/server/numerador.h"

#include "platform/base/error.h"
#include "platform/db/next_code.h"
#include "platform/table/save_changes.h"
#include "tests/server/gravador.h"

#include <QThread>

#include <cstdio>

namespace test {
namespace {

// The audit log writes inside the save's transaction, and so holds the new row uncommitted a while: long enough for
// the other program to read the same greatest code, were it not made to wait.
const SaveTarget kResponsaveis{
    .table = "RESPONSAVEIS", .afterRow = [](const RowChange&) { QThread::msleep(3); }, .numbered = "CODIGO"};

void Conta(const char* oQue, int vez, qint64 codigo) {
    std::printf("%s %d %lld\n", oQue, vez, static_cast<long long>(codigo));
    std::fflush(stdout);
}

qint64 IncluiLayout(db::Connection& conexao, int programa, int vez) {
    return db::InsertWithNextCode(conexao, {.table = "RB_RELATORIOS",
                                            .values = {{"NOMELAYOUT", "CONCORRENCIA"},
                                                       {"NOME", Nome(programa, vez)},
                                                       {"PADRAO", "N"},
                                                       {"LAYOUT", QByteArray("[]")}}});
}

qint64 IncluiResponsavel(db::Connection& conexao, int programa, int vez) {
    TrackedTable responsaveis(
        Table({{"EMPRESA", FieldType::Integer}, {"CODIGO", FieldType::Integer}, {"NOME", FieldType::Text, 60}}));
    responsaveis.Append({{"EMPRESA", programa}, {"CODIGO", 0}, {"NOME", Nome(programa, vez)}});
    SaveChanges(conexao, kResponsaveis, responsaveis);
    return responsaveis.Rows()[0].Int64("CODIGO");
}

} // namespace

int Numera(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "Uso: --numerador SERVIDOR ARQUIVO SENHA PROGRAMA VEZES\n");
        return 2;
    }
    const int programa = std::atoi(argv[3]);
    const int vezes = std::atoi(argv[4]);
    try {
        db::Connection conexao(NoServidor(argv[0], argv[1], argv[2]));
        EsperaALargada();
        for (int vez = 1; vez <= vezes; ++vez) {
            Conta("layout", vez, IncluiLayout(conexao, programa, vez));
            Conta("responsavel", vez, IncluiResponsavel(conexao, programa, vez));
        }
    } catch (const Error& falha) {
        std::fprintf(stderr, "%s\n", qPrintable(falha.Message()));
        return 1;
    }
    return 0;
}

} // namespace test
