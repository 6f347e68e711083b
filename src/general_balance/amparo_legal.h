// The legal act that authorised the cancellation of carried commitments, which annex 21 puts on each of its lines.
#pragma once

#include <QRegularExpression>
#include <QString>

#include <optional>

namespace general_balance {

inline constexpr auto kSemAmparoLegal = "Não foi informado o decreto de Amparo Legal para anulação dos restos à pagar. "
                                        "Clique em \"Parâmetros\" e informe.";

// Empty, blank or "/", as the parameters dialog leaves it untouched.
inline bool AmparoLegalAusente(const QString& amparo) {
    const QString texto = amparo.trimmed();
    return texto.isEmpty() || texto == u"/";
}

// The decree's number and its year, as the dialog's mask "9999/9999" holds them; the court's file carries the text.
inline bool AmparoLegalInteiro(const QString& amparo) {
    static const QRegularExpression kNumeroEAno("^0*[1-9][0-9]{0,3}/(19|20)[0-9]{2}$");
    return kNumeroEAno.match(amparo.trimmed()).hasMatch();
}

// Why the run cannot take the act, when it cannot: absent, or typed in part ("12/", "/2020").
inline std::optional<QString> RecusaDoAmparoLegal(const QString& amparo) {
    if (AmparoLegalAusente(amparo))
        return QString(kSemAmparoLegal);
    if (!AmparoLegalInteiro(amparo))
        return QString("O \"Anexo 26 - Amparo Legal para anulações\" \"%1\" está incompleto: informe o número e o ano "
                       "do decreto (9999/9999). Clique em \"Parâmetros\" e corrija.")
            .arg(amparo.trimmed());
    return std::nullopt;
}

} // namespace general_balance
