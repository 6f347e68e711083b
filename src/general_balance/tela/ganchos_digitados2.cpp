#include "general_balance/tela/ganchos_digitados2.h"

#include "general_balance/anexos/anexo_33.h"
#include "general_balance/anexos/anexo_45.h"
#include "general_balance/anexos/anexo_46.h"
#include "general_balance/anexos/anexo_47.h"
#include "general_balance/tela/ganchos_digitados.h"

namespace general_balance::tela {
namespace {

// Saving annex 33 stores the net amount of every payment.
constexpr GanchosDaTela Ganchos33() {
    GanchosDaTela ganchos = GanchosDaTelaDigitada<kAnexo33>();
    ganchos.antesDeSalvar = [](Execucao&, std::span<Table> grupos) {
        for (Table& documento : grupos)
            Calcular_ColunasXML33(documento);
        return QStringList();
    };
    return ganchos;
}

} // namespace

constinit const GanchosDaTela kGanchosDaTela33 = Ganchos33();
constinit const GanchosDaTela kGanchosDaTela45 = GanchosDaTelaDigitada<kAnexo45>();
constinit const GanchosDaTela kGanchosDaTela46 = GanchosDaTelaDigitada<kAnexo46>();
constinit const GanchosDaTela kGanchosDaTela47 = GanchosDaTelaDigitada<kAnexo47>();

} // namespace general_balance::tela
