#include "sicom/writers/identificacao/fornecedor.h"

#include "core/configuration.h"
#include "core/dm.h"
#include "core/util/text.h"
#include "core/version.h"

namespace sicom {

Fornecedor::Fornecedor(const TDM& dm) {
    constexpr int kPessoaJuridica = 2;
    const auto ajuste = [&](const char* chave) { return dm.Config().Valor(chave, "SICOM"); };
    empresa = Junta({
        N(14, ajuste("FornecedorCNPJ")),
        N(1, kPessoaJuridica),
        S(100, ajuste("FornecedorNome")),
        S(50, ajuste("FornecedorEndereco")),
        S(20, ajuste("FornecedorBairro")),
        S(20, ajuste("FornecedorCidade")),
        S(2, ajuste("FornecedorUF")),
        S(8, SoNumeros(ajuste("FornecedorCEP"))),
        S(12, SoNumeros(ajuste("FornecedorTelefone"))),
        S(78, ajuste("FornecedorEmail")),
        S(11, SoNumeros(ajuste("FornecedorCPF"))),
        S(50, ajuste("FornecedorResponsavel")),
    });
    emailDoResponsavel = ajuste("FornecedorEmailResponsavel");
    sistema = ajuste("FornecedorSistema");
    versao = SoNumeros(VersaoSistema());
}

} // namespace sicom
