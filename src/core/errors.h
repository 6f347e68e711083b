// What the user is told about a failure.
#pragma once

#include "platform/base/error.h"

// A failure after which the program cannot go on. Its message says so.
class ErroFatal : public Error {
public:
    ErroFatal(const QString& texto, QString titulo) : Error(texto), titulo_(std::move(titulo)) {}

    const QString& Titulo() const { return titulo_; }

private:
    QString titulo_;
};

struct ErroTraduzido {
    QString texto;
    QString titulo; // empty for the usual one
    bool encerraPrograma = false;
};

// Any exception, in Portuguese. Its `texto` is also what to quote in a message of one's own.
ErroTraduzido TraduzErro(const std::exception& erro);

// For a failed database operation: a cause that the user can act on is explained, and any other follows
// "Ocorreram Problemas...". A deadlock ends the program.
ErroTraduzido TraduzErroBD(const std::exception& erro);
