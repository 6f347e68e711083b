// The legal act that authorised the cancellation of carried commitments, which annex 21 puts on each of its lines.
#pragma once

#include <QString>

namespace general_balance {

inline constexpr auto kSemAmparoLegal = "Não foi informado o decreto de Amparo Legal para anulação dos restos à pagar. "
                                        "Clique em \"Parâmetros\" e informe.";

// Empty, blank or "/", as the parameters dialog leaves it untouched.
inline bool AmparoLegalAusente(const QString& amparo) {
    const QString texto = amparo.trimmed();
    return texto.isEmpty() || texto == u"/";
}

} // namespace general_balance
