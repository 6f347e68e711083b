// ISI: the software, its supplier and the body's transparency portal.

#include "core/util/text.h"
#include "sicom/writers/escritores.h"
#include "sicom/writers/identificacao/fornecedor.h"

namespace sicom {
namespace {

const Verificacao kSemPortal{"M.ISI.0001", "Link Portal Transparência inválido",
                             "Campo \"Link Portal Transparência\" não pode ser vazio",
                             "Entre no Módulo Contas > Menu Cadastros Auxiliares > 13 - Entidades Contábeis"};

} // namespace

void GeraISI(Remessa& remessa, Arquivo& arquivo) {
    const Fornecedor fornecedor(remessa.dm);
    const Value portal =
        remessa.conexao.Scalar(remessa.Sql("SELECT LINK_PORTALTRANSP FROM TABEMPRESA WHERE EMPRESA = :entidade"));
    if (EmBranco(portal.Text()))
        arquivo.RegistraErro(kSemPortal);

    const Campo sim = N(1, 1);
    arquivo.EscreveLinha(10, {
                                 fornecedor.empresa,
                                 S(100, fornecedor.emailDoResponsavel),
                                 S(50, fornecedor.sistema),
                                 S(10, fornecedor.versao),
                                 sim,
                                 S(100, portal),
                                 sim,
                                 sim,
                                 sim,
                             });
}

} // namespace sicom
