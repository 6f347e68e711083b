#include "general_balance/tela/ganchos_despesa.h"

#include "general_balance/anexos/anexo_04.h"
#include "general_balance/anexos/despesa_autorizada.h"

namespace general_balance::tela {

const GanchosDaTela kGanchosDaTela04{.imprime = ImprimirXML04};
const GanchosDaTela kGanchosDaTela08{.imprime = ImprimirXML08};

} // namespace general_balance::tela
