#include "statements/frame/resolucao_tc.h"

namespace statements {

ResolucaoTC Retorna_ResolucaoTC(int ano) {
    if (ano <= 2018)
        return {"ANEXO TC-47", "Resolução TC Nº 47, de 19 de dezembro de 2018"};
    if (ano == 2019)
        return {"ANEXO TC-66", "Resolução TC Nº 66, de 04 de dezembro de 2019"};
    return {"ANEXO TC-112", "Resolução TC Nº 112, de 09 de dezembro de 2020"};
}

} // namespace statements
