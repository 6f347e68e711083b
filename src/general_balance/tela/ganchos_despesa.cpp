#include "general_balance/tela/ganchos_despesa.h"

#include "general_balance/anexos/anexo_04.h"

namespace general_balance::tela {

const GanchosDaTela kGanchosDaTela04{.imprime = ImprimirXML04};

} // namespace general_balance::tela
