#include "general_balance/tela/ganchos_demonstrativos.h"

#include "general_balance/anexos/demonstrativos.h"

namespace general_balance::tela {

const GanchosDaTela kGanchosDaTela12{.imprime = ImprimirXML12};
const GanchosDaTela kGanchosDaTela13{.imprime = ImprimirXML13};
const GanchosDaTela kGanchosDaTela14{.imprime = ImprimirXML14};
const GanchosDaTela kGanchosDaTela14b{.imprime = ImprimirXML14b};
const GanchosDaTela kGanchosDaTela17{.imprime = ImprimirXML17};

} // namespace general_balance::tela
