#include "op_fr/entrega/destino.h"

#include <QDir>
#include <QRegularExpression>

namespace op_fr {

QString ArquivoPrincipal(const QString& caminho, const QString& nomePadrao) {
    const QDir pasta(caminho);
    return !pasta.exists() && caminho.contains(".XML") ? caminho : pasta.filePath(nomePadrao);
}

bool EhNomeSimplesDeArquivo(const QString& nome) {
    static const QRegularExpression kRecusado(R"([\x00-\x1f/\\:*?"<>|]|^(CON|PRN|AUX|NUL|COM\d|LPT\d)?\.)",
                                              QRegularExpression::CaseInsensitiveOption);
    return !nome.contains(kRecusado);
}

} // namespace op_fr
