#include "core/errors.h"

#include "platform/db/database_error.h"

#include <new>

ErroTraduzido TraduzErro(const std::exception& erro) {
    if (const auto* fatal = dynamic_cast<const ErroFatal*>(&erro))
        return {.texto = fatal->Message(), .titulo = fatal->Titulo(), .encerraPrograma = true};
    if (dynamic_cast<const Error*>(&erro) || dynamic_cast<const Cancelled*>(&erro))
        return {.texto = QString::fromUtf8(erro.what())};
    if (dynamic_cast<const std::bad_alloc*>(&erro))
        return {.texto = "Não há memória suficiente para concluir a operação."};
    return {.texto = "Ocorreu um erro inesperado.\n\nDetalhe técnico: " + QString::fromUtf8(erro.what())};
}

ErroTraduzido TraduzErroBD(const std::exception& erro) {
    using enum db::DatabaseError::Kind;
    const auto* doBanco = dynamic_cast<const db::DatabaseError*>(&erro);
    const auto causa = doBanco ? doBanco->GetKind() : Other;

    ErroTraduzido traduzido = TraduzErro(erro);
    if (causa == Deadlock) {
        traduzido.texto += "\n\nO Sistema será finalizado.";
        traduzido.encerraPrograma = true;
    } else if (causa == Other && !traduzido.encerraPrograma) {
        traduzido.texto.prepend("Ocorreram Problemas...\n");
    }
    return traduzido;
}
