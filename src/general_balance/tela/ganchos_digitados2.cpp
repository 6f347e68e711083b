#include "general_balance/tela/ganchos_digitados2.h"

#include "core/document_store.h"
#include "general_balance/anexos/anexo_33.h"
#include "general_balance/anexos/anexo_45.h"
#include "general_balance/anexos/anexo_46.h"
#include "general_balance/anexos/anexo_47.h"
#include "general_balance/anexos/anexo_49.h"
#include "general_balance/anexos/anexo_50.h"
#include "general_balance/anexos/anexo_53.h"
#include "general_balance/anexos/anexo_54.h"
#include "general_balance/execucao.h"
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

// 49 and 50 print nothing, and say nothing, when none of their documents is stored.
template <const AnexoDigitado& kAnexo>
void ImprimeSeGuardado(Execucao& execucao) {
    for (const QString& nome : NomesDosDocumentos(kAnexo, execucao.chaves.entidadePadrao))
        if (XML_DB_EXISTE(execucao.dm.Conexao(), nome)) {
            ImprimeDigitado(execucao, kAnexo);
            return;
        }
}

constexpr GanchosDaTela Ganchos49() {
    GanchosDaTela ganchos = GanchosDaTelaDigitada<kAnexo49>();
    ganchos.antesDeSalvar = [](Execucao&, std::span<Table> grupos) {
        Calcular_ColunasXML49(grupos);
        return QStringList();
    };
    ganchos.imprime = ImprimeSeGuardado<kAnexo49>;
    return ganchos;
}

constexpr GanchosDaTela Ganchos50() {
    GanchosDaTela ganchos = GanchosDaTelaDigitada<kAnexo50>();
    ganchos.imprime = ImprimeSeGuardado<kAnexo50>;
    return ganchos;
}

} // namespace

constinit const GanchosDaTela kGanchosDaTela33 = Ganchos33();
constinit const GanchosDaTela kGanchosDaTela45 = GanchosDaTelaDigitada<kAnexo45>();
constinit const GanchosDaTela kGanchosDaTela46 = GanchosDaTelaDigitada<kAnexo46>();
constinit const GanchosDaTela kGanchosDaTela47 = GanchosDaTelaDigitada<kAnexo47>();
constinit const GanchosDaTela kGanchosDaTela49 = Ganchos49();
constinit const GanchosDaTela kGanchosDaTela50 = Ganchos50();
// Documents of 2019 kept in the older layouts are rebuilt when the screen opens them.
constinit const GanchosDaTela kGanchosDaTela53 =
    GanchosDaTelaDigitada<kAnexo53>({.grupo = 1, .campo = "VALOR1", .posicao = 10});
constinit const GanchosDaTela kGanchosDaTela54 = GanchosDaTelaDigitada<kAnexo54>({.grupo = 1});

} // namespace general_balance::tela
