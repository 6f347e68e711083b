// The planning laws, as PPA_CADASTRO holds them.
#pragma once

#include "demo/events/books.h"

namespace demo {

enum class LeiDoPlano { Plano = 1, Diretrizes, AlteracaoEmVigor, AlteracaoFutura };

inline int Codigo(LeiDoPlano lei) {
    return static_cast<int>(lei);
}

// A new law, published the day after its date, unless `mais` says otherwise.
inline void PublicarLei(Books& books, LeiDoPlano lei, const char* modulo, const char* numero, QDate data,
                        const Fields& mais = {}) {
    books.Insert("PPA_CADASTRO", Fields{{"CODLEI", Codigo(lei)},
                                        {"MODULO", modulo},
                                        {"TIPO_LANC", "NV"},
                                        {"ANOINI", 2018},
                                        {"ANOFIM", 2021},
                                        {"LEI", numero},
                                        {"DTLEI", data},
                                        {"TIPOPUB", "01"},
                                        {"VEICPUBL", "Diário Oficial do Município de Serra do Ipê"},
                                        {"DTPUBL", data.addDays(1)}} +
                                     mais);
}

} // namespace demo
