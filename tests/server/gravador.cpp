#include "tests/server/gravador.h"

#include "core/document_store.h"
#include "platform/base/error.h"
#include "platform/db/transaction.h"
#include "platform/table/load_table.h"
#include "platform/table/save_changes.h"

#include <QThread>

#include <cstdio>
#include <optional>

namespace test {
namespace {

const SaveTarget kEmpresa{.table = "TABEMPRESA", .key = {"EMPRESA"}};

TrackedTable CarregaEmpresa(db::Connection& conexao) {
    TrackedTable empresa(LoadTable(
        conexao.Query("SELECT EMPRESA, NOME_CONT, CPF_CONT, CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1", {})));
    if (empresa.Rows().RowCount() != 1)
        throw Error("A empresa 1 não foi encontrada.");
    return empresa;
}

void Conta(const QString& linha) {
    std::printf("%s\n", qPrintable(linha));
    std::fflush(stdout);
}

// The refusal's message, or nothing when the save went through.
std::optional<QString> Recusa(db::Connection& conexao, TrackedTable& empresa, int vez) {
    try {
        SaveChanges(conexao, kEmpresa, empresa);
        return std::nullopt;
    } catch (const Error& recusa) {
        if (!empresa.HasChanges())
            throw Error(QString("Na vez %1, a gravação recusada descartou as alterações.").arg(vez));
        return recusa.Message().section(u'\n', 0, 0);
    }
}

// Raises when the tracked table no longer tells the truth about the save.
Vez GravaORegistro(db::Connection& conexao, TrackedTable& empresa, int programa, int vez) {
    const int contador = empresa.Rows()[0].Int("CODAUDESP") + 1;
    empresa.Set(0, {{"NOME_CONT", Nome(programa, vez)}, {"CPF_CONT", Marca(programa, vez)}, {"CODAUDESP", contador}});
    // A user who is refused may save again without looking: the other's save must still not be overwritten, which
    // a second save that went through would show by repeating the other's counter.
    if (const std::optional<QString> recusa = Recusa(conexao, empresa, vez); recusa && Recusa(conexao, empresa, vez))
        return {.vez = vez, .recusa = *recusa};
    if (empresa.HasChanges() || empresa.Rows()[0].Int("CODAUDESP") != contador)
        throw Error(QString("Na vez %1, a gravação não deixou na tabela o que foi gravado.").arg(vez));
    return {.vez = vez, .contador = contador};
}

Vez GravaOsDocumentos(db::Connection& conexao, int programa, int rodada, int vez) {
    try {
        db::Transaction transacao(conexao);
        SAVE_XML_DB(conexao, Documento(Nome(programa, vez)), kDocumentoDisputado);
        SAVE_XML_DB(conexao, Documento(Nome(programa, vez)), DocumentoNovo(rodada, vez));
        transacao.Commit();
    } catch (const Error& recusa) {
        return {.vez = vez, .recusa = recusa.Message().section(u'\n', 0, 0)};
    }
    return {.vez = vez};
}

void Conta(const char* oQue, const Vez& feita) {
    QString linha = QString("%1 %2 ").arg(oQue).arg(feita.vez);
    if (!feita.Gravada())
        linha += "recusada " + feita.recusa;
    else if (feita.contador != 0)
        linha += QString("gravada %1").arg(feita.contador);
    else
        linha += "gravada";
    Conta(linha);
}

} // namespace

void EsperaALargada() {
    Conta("pronto");
    char linha[8];
    if (std::fgets(linha, sizeof linha, stdin) == nullptr)
        throw Error("O programa não recebeu o sinal de partida.");
}

db::Settings NoServidor(const QString& servidor, const QString& arquivo, const QString& senha) {
    return {.server = servidor, .file = arquivo, .user = "BVSZUVA8", .password = senha};
}

QString Nome(int programa, int vez) {
    return QString("Programa %1, vez %2").arg(programa).arg(vez);
}

QString Marca(int programa, int vez) {
    return QString("%1/%2").arg(programa).arg(vez);
}

Table Documento(const QString& texto) {
    Table documento({{"LINHA", FieldType::Integer}, {"TEXTO", FieldType::Text, 60}});
    for (int linha = 1; linha <= kLinhasDoDocumento; ++linha)
        documento.AppendValues({linha, texto});
    return documento;
}

QString DocumentoNovo(int rodada, int vez) {
    return QString("NOVO_%1_%2.XML").arg(rodada).arg(vez);
}

Relato LeRelato(const QString& saida) {
    Relato relato;
    for (const QString& linha : saida.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList partes = linha.split(u' ');
        bool lida = partes.size() >= 3 && (partes[2] == "gravada" || partes[2] == "recusada");
        Vez vez{.vez = lida ? partes[1].toInt(&lida) : 0};
        if (lida && partes[2] == "gravada")
            vez.contador = partes.size() > 3 ? partes[3].toInt(&lida) : 0;
        else
            vez.recusa = partes.mid(3).join(u' ');
        if (lida && partes[0] == "registro")
            relato.registro.push_back(vez);
        else if (lida && partes[0] == "documentos")
            relato.documentos.push_back(vez);
        else
            throw Error("Linha inesperada do gravador: " + linha);
    }
    return relato;
}

int Grava(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "Uso: --gravador SERVIDOR ARQUIVO SENHA PROGRAMA RODADA VEZES PAUSA\n");
        return 2;
    }
    const db::Settings base = NoServidor(argv[0], argv[1], argv[2]);
    const int programa = std::atoi(argv[3]);
    const int rodada = std::atoi(argv[4]);
    const int vezes = std::atoi(argv[5]);
    const int pausa = std::atoi(argv[6]);
    try {
        db::Connection conexao(base);
        TrackedTable empresa = CarregaEmpresa(conexao);
        EsperaALargada();
        for (int vez = 1; vez <= vezes; ++vez) {
            if (vez > 1)
                empresa = CarregaEmpresa(conexao);
            // The other writer may save meanwhile, as another user may while this one edits the row.
            QThread::msleep(static_cast<unsigned long>(pausa));
            Conta("registro", GravaORegistro(conexao, empresa, programa, vez));
            Conta("documentos", GravaOsDocumentos(conexao, programa, rodada, vez));
        }
    } catch (const Error& falha) {
        std::fprintf(stderr, "%s\n", qPrintable(falha.Message()));
        return 1;
    }
    return 0;
}

} // namespace test
