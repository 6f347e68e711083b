// Two programs saving the same row and the same documents at once through the server: each save goes through whole
// or is refused with the message for another's change, and what stays is one save's. Two programs adding numbered
// rows at once: each row takes a code of its own.

#include "core/document_store.h"
#include "platform/base/error.h"
#include "tests/server/firebird_server.h"
#include "tests/server/gravador.h"
#include "tests/support/bench_child.h"

#include <QCoreApplication>

#include <array>
#include <cstdio>
#include <map>
#include <optional>

namespace {

// The refusals that a save may meet when the other program saves the same row at the same moment: the row has
// changed since it was loaded, or is being changed right now.
constexpr char kAlteradoPorOutro[] =
    "O registro foi alterado ou excluído por outro usuário. Consulte-o de novo antes de gravar.";
constexpr char kSendoAlterado[] = "O registro está sendo alterado por outro usuário. Tente novamente.";

constexpr int kVezes = 40;
// Between loading the row and saving it. A round in which the two programs never met, at the row and at a document,
// proves nothing, so it is run again at another pace.
constexpr int kPausas[] = {0, 2, 5, 10};

using Relatos = std::array<test::Relato, 2>;

// Starts this program twice, as `modo` with the arguments of each, lets the two go together once both have said that
// they are ready, and gives what each one told.
std::optional<std::array<QString, 2>> Largada(const QString& modo, const std::array<QStringList, 2>& argumentos) {
    QProcess programas[2];
    for (int programa = 0; programa < 2; ++programa)
        programas[programa].start(QCoreApplication::applicationFilePath(), QStringList{modo} + argumentos[programa]);
    for (QProcess& programa : programas) {
        while (!programa.canReadLine()) {
            if (!programa.waitForReadyRead(30'000)) {
                ADD_FAILURE() << "Um programa não ficou pronto: " << programa.readAllStandardError().toStdString();
                return std::nullopt;
            }
        }
        if (programa.readLine() != "pronto\n") {
            ADD_FAILURE() << "Um programa não disse que estava pronto.";
            return std::nullopt;
        }
    }
    for (QProcess& programa : programas) {
        programa.write("\n");
        // Written only when the process is waited on otherwise, and the second would start when the first ended.
        programa.waitForBytesWritten();
    }
    std::array<QString, 2> saidas;
    for (int programa = 0; programa < 2; ++programa) {
        QProcess& processo = programas[programa];
        if (!processo.waitForFinished(120'000) || processo.exitStatus() != QProcess::NormalExit ||
            processo.exitCode() != 0) {
            ADD_FAILURE() << "O programa " << programa + 1
                          << " falhou: " << processo.readAllStandardError().toStdString();
            return std::nullopt;
        }
        saidas[programa] = processo.readAllStandardOutput();
    }
    return saidas;
}

// Starts the two writers once both are connected and have loaded the row.
std::optional<Relatos> Disputa(const QString& servidor, const QString& base, int rodada, int pausa) {
    std::array<QStringList, 2> argumentos;
    for (int programa = 1; programa <= 2; ++programa) {
        argumentos[programa - 1] = {servidor,
                                    base,
                                    test::FirebirdServer::Password(),
                                    QString::number(programa),
                                    QString::number(rodada),
                                    QString::number(kVezes),
                                    QString::number(pausa)};
    }
    const std::optional<std::array<QString, 2>> saidas = Largada("--gravador", argumentos);
    if (!saidas)
        return std::nullopt;
    return Relatos{test::LeRelato((*saidas)[0]), test::LeRelato((*saidas)[1])};
}

// Each writer told of every turn, and every save that it did not make was refused for the other's.
void ConfereAsRecusas(const std::vector<test::Vez>& vezes, const std::vector<std::string>& recusas) {
    EXPECT_EQ(vezes.size(), kVezes);
    for (const test::Vez& vez : vezes) {
        if (!vez.Gravada()) {
            EXPECT_THAT(recusas, testing::Contains(vez.recusa.toStdString())) << "vez " << vez.vez;
        }
    }
}

// A stored document's rows, or none.
QStringList Conteudo(const std::optional<Table>& documento) {
    QStringList linhas;
    if (documento) {
        for (const Row& linha : *documento)
            linhas.append(linha.Text("LINHA") + '|' + linha.Text("TEXTO"));
    }
    return linhas;
}

struct Gravacao {
    int programa;
    int vez;
};

// The counter counted exactly the saves that went through, each made from the row as the one before it left it, and
// the row holds the last of them: both columns of its pair.
void ConfereORegistro(db::Connection& conexao, int inicio, const Relatos& relatos) {
    std::map<int, Gravacao> porContador;
    for (int programa = 1; programa <= 2; ++programa) {
        for (const test::Vez& vez : relatos[programa - 1].registro) {
            if (vez.Gravada()) {
                EXPECT_TRUE(porContador.try_emplace(vez.contador, Gravacao{programa, vez.vez}).second)
                    << "Duas gravações deram ao contador o valor " << vez.contador << ": uma sobrescreveu a outra.";
            }
        }
    }
    if (porContador.empty()) {
        ADD_FAILURE() << "Nenhuma gravação do registro passou.";
        return;
    }
    const int gravadas = static_cast<int>(porContador.size());
    EXPECT_EQ(porContador.begin()->first, inicio + 1);
    EXPECT_EQ(porContador.rbegin()->first, inicio + gravadas);
    const auto [programa, vez] = porContador.rbegin()->second;
    EXPECT_EQ(test::Lines(conexao, "SELECT NOME_CONT, CPF_CONT, CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1"),
              QStringList{test::Nome(programa, vez) + '|' + test::Marca(programa, vez) + '|' +
                          QString::number(inicio + gravadas)});
}

// Each document is whole and one save's: the disputed one the last save of one writer or the other, and a new one
// there exactly when a save of it went through.
void ConfereOsDocumentos(db::Connection& conexao, int rodada, const Relatos& relatos) {
    QStringList ultimas;
    std::map<int, QStringList> gravadasNaVez;
    for (int programa = 1; programa <= 2; ++programa) {
        for (const test::Vez& vez : relatos[programa - 1].documentos) {
            if (vez.Gravada())
                gravadasNaVez[vez.vez].append(test::Nome(programa, vez.vez));
        }
        const auto& vezes = relatos[programa - 1].documentos;
        const auto ultima = std::ranges::find_if(vezes.rbegin(), vezes.rend(), &test::Vez::Gravada);
        if (ultima != vezes.rend())
            ultimas.append(test::Nome(programa, ultima->vez));
    }
    EXPECT_EQ(conexao.Scalar("SELECT COUNT(*) FROM XMLFORFILES WHERE NOMEARQUIVO = :nome",
                             {{"nome", test::kDocumentoDisputado}}),
              1);
    const std::optional<Table> disputado = LOAD_XML_DB(conexao, test::kDocumentoDisputado);
    ASSERT_TRUE(disputado && disputado->RowCount() > 0);
    const QString texto = (*disputado)[0].Text("TEXTO");
    EXPECT_TRUE(ultimas.contains(texto)) << texto.toStdString();
    EXPECT_EQ(Conteudo(disputado), Conteudo(test::Documento(texto)));

    for (int vez = 1; vez <= kVezes; ++vez) {
        const std::optional<Table> novo = LOAD_XML_DB(conexao, test::DocumentoNovo(rodada, vez));
        const QStringList& gravadas = gravadasNaVez[vez];
        EXPECT_EQ(novo.has_value(), !gravadas.isEmpty()) << "vez " << vez;
        if (novo && novo->RowCount() > 0) {
            const QString deUm = (*novo)[0].Text("TEXTO");
            EXPECT_TRUE(gravadas.contains(deUm)) << "vez " << vez << ": " << deUm.toStdString();
            EXPECT_EQ(Conteudo(novo), Conteudo(test::Documento(deUm))) << "vez " << vez;
        }
    }
}

int Recusadas(const std::vector<test::Vez>& vezes, const char* recusa = nullptr) {
    return static_cast<int>(std::ranges::count_if(
        vezes, [&](const test::Vez& vez) { return !vez.Gravada() && (recusa == nullptr || vez.recusa == recusa); }));
}

TEST(Concorrencia, DoisProgramasGravandoOMesmoRegistroEOMesmoDocumentoNaoCorrompemNada) {
    SKIP_WITHOUT_FIREBIRD_SERVER();
    test::FirebirdServer servidor;
    test::Suite suite(test::Books::Small);
    const QString base = suite.Folder().Exercise(demo::kOpenYear).file;
    db::Connection conexao(test::NoServidor(servidor.Address(), base, test::FirebirdServer::Password()));
    conexao.Execute("UPDATE TABEMPRESA SET CODAUDESP = 0 WHERE EMPRESA = 1", {});

    bool seEncontraram = false;
    for (int rodada = 1; rodada <= std::ssize(kPausas) && !seEncontraram; ++rodada) {
        const int pausa = kPausas[rodada - 1];
        SCOPED_TRACE(QString("rodada %1, pausa de %2 ms").arg(rodada).arg(pausa).toStdString());
        const int inicio = conexao.Scalar("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1", {}).Int();
        const std::optional<Relatos> relatos = Disputa(servidor.Address(), base, rodada, pausa);
        if (!relatos)
            return;
        int alteradas = 0;
        int documentosRecusados = 0;
        QStringList contagem;
        for (const test::Relato& relato : *relatos) {
            ConfereAsRecusas(relato.registro, {kAlteradoPorOutro, kSendoAlterado});
            ConfereAsRecusas(relato.documentos, {kSendoAlterado});
            alteradas += Recusadas(relato.registro, kAlteradoPorOutro);
            documentosRecusados += Recusadas(relato.documentos);
            contagem.append(QString("registro %1/%2 (%3 já alterado), documentos %4/%5")
                                .arg(kVezes - Recusadas(relato.registro))
                                .arg(Recusadas(relato.registro))
                                .arg(Recusadas(relato.registro, kAlteradoPorOutro))
                                .arg(kVezes - Recusadas(relato.documentos))
                                .arg(Recusadas(relato.documentos)));
        }
        ConfereORegistro(conexao, inicio, *relatos);
        ConfereOsDocumentos(conexao, rodada, *relatos);
        std::printf("Rodada %d, pausa de %d ms, gravadas/recusadas: %s.\n", rodada, pausa,
                    qPrintable(contagem.join(" contra ")));
        seEncontraram = alteradas > 0 && documentosRecusados > 0;
    }
    EXPECT_TRUE(seEncontraram) << "Em nenhuma rodada um programa encontrou o registro já alterado pelo outro e teve "
                                  "um documento recusado.";
}

QStringList Numeros(db::Connection& conexao) {
    return test::Lines(conexao, "SELECT SEQUENCIA, SEQ_SAGRES FROM CONDIA_TCE ORDER BY SEQUENCIA");
}

TEST(Concorrencia, DuasRenumeracoesDoMesmoMesAoMesmoTempoDaoANumeracaoDeUma) {
    SKIP_WITHOUT_FIREBIRD_SERVER();
    test::Suite sozinha(test::Books::Small);
    ASSERT_EQ(test::RodaNoBench(sozinha, {"renumerar", "--month", "3"}).codigo, 0);
    db::Connection conexaoSozinha(sozinha.Folder().Exercise(demo::kOpenYear));
    const QStringList esperados = Numeros(conexaoSozinha);

    test::FirebirdServer servidor;
    test::Suite suite(test::Books::Small);
    test::Serve(suite, servidor);
    QProcess renumeracoes[2];
    for (QProcess& renumeracao : renumeracoes) {
        renumeracao.start(QCoreApplication::applicationDirPath() + "/sicom-bench",
                          {suite.Folder().Path(), "renumerar", "--month", "3"});
    }
    for (QProcess& renumeracao : renumeracoes) {
        ASSERT_TRUE(renumeracao.waitForFinished(60'000));
        const QString erro = renumeracao.readAllStandardError();
        EXPECT_TRUE(renumeracao.exitCode() == 0 || erro.contains("sendo alterado por outro usuário"))
            << erro.toStdString();
    }
    EXPECT_EQ(Numeros(suite.Dm().Conexao()), esperados);
}

// What each program told of the codes that its rows took: "layout" or "responsavel", and the turn.
using Codigos = std::map<std::pair<QString, int>, qint64>;

Codigos LeCodigos(const QString& saida) {
    Codigos codigos;
    for (const QString& linha : saida.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList partes = linha.split(u' ');
        if (partes.size() != 3)
            throw Error("Linha inesperada do numerador: " + linha);
        codigos[{partes[0], partes[1].toInt()}] = partes[2].toLongLong();
    }
    return codigos;
}

// Every row is there with the code that its program was told, each code once, and the codes run on from the greatest
// before without a gap. The two programs met: the codes of each are not one block.
void ConfereOsCodigos(db::Connection& conexao, const char* consulta, qint64 antes, const QString& oQue,
                      const std::array<Codigos, 2>& codigos) {
    std::map<QString, qint64> guardados;
    for (const db::Row& linha : conexao.Query(consulta, {})) {
        EXPECT_TRUE(guardados.try_emplace(linha.Text("NOME"), linha.Int64("CODIGO")).second) << linha.Text("NOME");
    }
    std::map<qint64, int> programaDoCodigo;
    for (int programa = 1; programa <= 2; ++programa) {
        for (int vez = 1; vez <= kVezes; ++vez) {
            const auto contado = codigos[programa - 1].find({oQue, vez});
            ASSERT_NE(contado, codigos[programa - 1].end()) << oQue.toStdString() << ' ' << vez;
            EXPECT_EQ(guardados[test::Nome(programa, vez)], contado->second) << test::Nome(programa, vez).toStdString();
            EXPECT_TRUE(programaDoCodigo.try_emplace(contado->second, programa).second)
                << oQue.toStdString() << ": o código " << contado->second << " foi dado duas vezes.";
        }
    }
    EXPECT_EQ(std::ssize(guardados), 2 * kVezes);
    ASSERT_FALSE(programaDoCodigo.empty());
    EXPECT_EQ(programaDoCodigo.begin()->first, antes + 1);
    EXPECT_EQ(programaDoCodigo.rbegin()->first, antes + 2 * kVezes);
    int trocas = 0;
    for (auto codigo = programaDoCodigo.begin(); std::next(codigo) != programaDoCodigo.end(); ++codigo)
        trocas += codigo->second != std::next(codigo)->second;
    EXPECT_GT(trocas, 1) << oQue.toStdString() << ": os dois programas não incluíram ao mesmo tempo.";
}

// The persons in charge have no key on their code: with none of them yet, there is no first row to wait for.
void Inclusoes(bool semResponsaveis) {
    test::FirebirdServer servidor;
    test::Suite suite(test::Books::Small);
    const QString base = suite.Folder().Exercise(demo::kOpenYear).file;
    db::Connection conexao(test::NoServidor(servidor.Address(), base, test::FirebirdServer::Password()));
    if (semResponsaveis)
        conexao.Execute("DELETE FROM RESPONSAVEIS", {});
    const qint64 layoutsAntes = conexao.Scalar("SELECT COALESCE(MAX(CODIGO), 0) FROM RB_RELATORIOS", {}).Int64();
    const qint64 responsaveisAntes = conexao.Scalar("SELECT COALESCE(MAX(CODIGO), 0) FROM RESPONSAVEIS", {}).Int64();

    std::array<QStringList, 2> argumentos;
    for (int programa = 1; programa <= 2; ++programa) {
        argumentos[programa - 1] = {servidor.Address(), base, test::FirebirdServer::Password(),
                                    QString::number(programa), QString::number(kVezes)};
    }
    const std::optional<std::array<QString, 2>> saidas = Largada("--numerador", argumentos);
    ASSERT_TRUE(saidas);
    const std::array<Codigos, 2> codigos{LeCodigos((*saidas)[0]), LeCodigos((*saidas)[1])};
    ConfereOsCodigos(conexao, "SELECT NOME, CODIGO FROM RB_RELATORIOS WHERE NOMELAYOUT = 'CONCORRENCIA'", layoutsAntes,
                     "layout", codigos);
    ConfereOsCodigos(conexao, "SELECT NOME, CODIGO FROM RESPONSAVEIS WHERE NOME STARTING WITH 'Programa '",
                     responsaveisAntes, "responsavel", codigos);
}

TEST(Concorrencia, DoisProgramasIncluindoAoMesmoTempoDaoACadaLinhaUmCodigoSo) {
    SKIP_WITHOUT_FIREBIRD_SERVER();
    Inclusoes(false);
}

TEST(Concorrencia, DoisProgramasIncluindoAsPrimeirasLinhasDeUmaTabelaVaziaDaoACadaUmaUmCodigoSo) {
    SKIP_WITHOUT_FIREBIRD_SERVER();
    Inclusoes(true);
}

} // namespace
