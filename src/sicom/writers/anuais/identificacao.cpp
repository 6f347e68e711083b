// IDE, ORGAO, UOC and ISI of the annual delivery, which covers every entity of the municipality.

#include "core/util/text.h"
#include "sicom/writers/comum/unidades.h"
#include "sicom/writers/escritores.h"
#include "sicom/writers/identificacao/fornecedor.h"

namespace sicom {
namespace {

const Verificacao kSemPlano{"L.0001", "Ano Inicial do PPA não informado", "Lei do PPA não Cadastrada",
                            "Entre no Módulo PPA > Menu PPA > 02 - Lei do PPA e informe"};
const Verificacao kGestorSemCPF{
    "L.0002", "CPF do Gestor Inválido", "CPF do Gestor não informado",
    "Entre no \"Módulo Orçamento > 04 - Cadastros Auxiliares > 04.01 - Cadastro de Entidades\" e informe"};

constexpr char kMunicipioEPlano[] = R"(
    SELECT FIRST 1 C.COD_MUNIC, C.MEXER, P.ANOINI, P.ANOFIM
    FROM CADCLI C LEFT JOIN PPA_CADASTRO P ON P.MODULO = 'PPA' AND P.TIPO_LANC = 'NV'
    ORDER BY P.CODLEI)";

constexpr char kOrgaosComOrcamento[] = R"(
    SELECT O.CODAUDESP, O.CPF_AUTORID, O.TIPO_TCE
    FROM TABEMPRESA O
    WHERE EXISTS (SELECT 1 FROM DESDIS F WHERE F.EMPRESA = O.EMPRESA)
    ORDER BY O.EMPRESA)";

} // namespace

void GeraIDE_LOA(Remessa& remessa, Arquivo& arquivo) {
    for (const db::Row& row : remessa.conexao.Query(kMunicipioEPlano)) {
        if (EmBranco(row.Text("ANOINI")))
            arquivo.RegistraErro(kSemPlano);
        arquivo.EscreveLinha(40, {N(4, row["COD_MUNIC"]), N(4, row["MEXER"]), N(4, row["ANOINI"]), N(4, row["ANOFIM"]),
                                  DSBarra(remessa.dtGeracao)});
    }
}

void GeraORGAO_LOA(Remessa& remessa, Arquivo& arquivo) {
    for (const db::Row& orgao : remessa.conexao.Query(kOrgaosComOrcamento)) {
        if (EmBranco(orgao.Text("CPF_AUTORID")))
            arquivo.RegistraErro(kGestorSemCPF);
        arquivo.EscreveLinha(10, {N(2, orgao["CODAUDESP"]), N(11, orgao["CPF_AUTORID"]), N(2, orgao["TIPO_TCE"])});
    }
}

void GeraUOC_LOA(Remessa& remessa, Arquivo& arquivo) {
    for (const UnidadeUsada& unidade : UnidadesUsadas(remessa, db::Condition("O.DATA_EXT IS NULL")))
        arquivo.EscreveLinha(10, {N(2, unidade.orgao), N(2, unidade.codigo), S(50, unidade.nome), N(2, unidade.tipo)});
}

void GeraISI_LOA(Remessa& remessa, Arquivo& arquivo) {
    const Fornecedor fornecedor(remessa.dm);
    arquivo.EscreveLinha(10, {fornecedor.empresa, S(78, fornecedor.emailDoResponsavel), S(50, fornecedor.sistema),
                              S(10, fornecedor.versao), Brancos(22)});
}

} // namespace sicom
