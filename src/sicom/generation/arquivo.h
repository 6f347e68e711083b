// One of the court's TXT files while it is being written: its lines, their sequence, its errors and its trailer.
#pragma once

#include "platform/base/progress.h"
#include "platform/files/file_io.h"
#include "sicom/generation/acompanhamento.h"
#include "sicom/generation/campo.h"
#include "sicom/generation/log_erros.h"

namespace sicom {

// Where a run's files report to.
struct Relato {
    LogErros& log;
    Progress& progresso;
    Acompanhamento& acompanhamento;
};

// The file takes the place of any earlier one only when FechaArquivo has written it whole. Destroyed without that, as
// by a cancel or a failure of its writer, it leaves the earlier file as it was, so that the folder never holds a
// delivery cut short. Every failure to write raises an Error that names the file.
class Arquivo {
public:
    // Will replace the file at `caminho`. A line that outgrows the layout is logged under `codigoDoExcesso`.
    Arquivo(const QString& caminho, QString codigoDoExcesso, Relato relato);

    // Sizes the progress bar: this many records are about to be written.
    void Preve(std::size_t registros);

    // The record's type, then its fields, then the sequence number, which is added here.
    void EscreveLinha(int tipo, std::initializer_list<Campo> campos);

    // Logs against the line that is written next.
    void RegistraErro(const Verificacao& verificacao, const QStringList& dados = {});
    // A value beyond every amount met while the file's lines were made: they end there, and the entry says where.
    void RegistraEstouro(const QString& onde);

    // Writes the trailer, unless `brancos` is 0, and gives the file's row for the list.
    ArquivoGerado FechaArquivo(int brancos, QDate hoje);

private:
    void RegistraExcesso(int tipo, const QString& valor);

    SafeFile arquivo_;
    QString nome_;
    QString codigoDoExcesso_;
    Relato relato_;
    int seq_ = 1;
    qint64 bytes_ = 0;
    int erros_ = 0;
    bool advertido_ = false;
};

} // namespace sicom
