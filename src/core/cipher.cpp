#include "core/cipher.h"

#include <QMessageAuthenticationCode>

TEvCriptografa::TEvCriptografa(const QString& chave) : chave_(chave.toUtf8()) {}

QString TEvCriptografa::CriptoBin(const QString& texto) const {
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(texto.toUtf8(), chave_, QCryptographicHash::Sha256).toHex());
}
