// Enciphers a user's code into the form in which PERMISSAO holds it.
#pragma once

#include <QString>

// Codes are only ever compared enciphered, so there is no way back. The algorithm is this program's
// own: it does not match codes that the suite enciphered.
class TEvCriptografa {
public:
    /// The key is the setting `Chave` of ZUVA.INI.
    explicit TEvCriptografa(const QString& chave);

    /// 64 hexadecimal digits, the same for the same key and text.
    QString CriptoBin(const QString& texto) const;

private:
    QByteArray chave_;
};
