// The list of months that the SICOM screens offer.
#pragma once

#include "platform/ui/widgets/choices.h"

namespace sicom {

inline std::vector<ui::Choice> MesesDeReferencia() {
    return {{1, "01 - JANEIRO"},  {2, "02 - FEVEREIRO"}, {3, "03 - MARÇO"},     {4, "04 - ABRIL"},
            {5, "05 - MAIO"},     {6, "06 - JUNHO"},     {7, "07 - JULHO"},     {8, "08 - AGOSTO"},
            {9, "09 - SETEMBRO"}, {10, "10 - OUTUBRO"},  {11, "11 - NOVEMBRO"}, {12, "12 - DEZEMBRO"}};
}

} // namespace sicom
