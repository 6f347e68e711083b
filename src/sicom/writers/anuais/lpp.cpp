// LPP: the law of the multi-year plan, and those that altered it in the exercise. An incomplete law is left out.

#include "sicom/writers/anuais/lei.h"
#include "sicom/writers/escritores.h"

namespace sicom {
namespace {

const QString kNoPlano = R"(Entre no "Módulo PPA e clique no menu PPA > 02 - "Lei do PPA" e informe)";
const QString kNasAlteracoes =
    R"(Entre no "Módulo PPA e clique no menu Alterações > 01 - "Alterações" clique no botão "Cad.Lei" e informe)";

const Verificacao kSemPlano{"L.0003", "Lei do PPA inválida", "A Lei do PPA não foi informada", kNoPlano};

const VerificacoesDaLei kDoPlano{
    {"L.0004", "Lei do PPA inválida", "A Lei do PPA não foi informada", kNoPlano},
    {"L.0005", "Data da Lei do PPA inválida", "A Data da Lei do PPA não foi informada", kNoPlano},
    {"L.0006", "Tipo de Publicação da Lei do PPA inválido", "O Tipo de Publicação da Lei do PPA não foi informado",
     kNoPlano},
    {"L.0007", "Veículo de Publicação da Lei do PPA inválido",
     "O Veículo de Publicação da Lei do PPA não foi informado", kNoPlano},
    {"L.0008", "Data da Lei de Publicação da Lei do PPA inválida",
     "A Data da Lei de Publicação da Lei do PPA não foi informada", kNoPlano},
    {"L.0009", "Lei do PPA inválida", "O número da lei deve possuir apenas 4 digitos", kNoPlano},
};

const VerificacoesDaLei kDaAlteracao{
    {"L.0010", "Lei de Alteração do PPA inválida", "O número da Lei de Alteração do PPA não foi informada",
     kNasAlteracoes},
    {"L.0011", "Data de Lei de Alteração do PPA inválida", "A Data da Lei de Alteração do PPA não foi informada",
     kNasAlteracoes},
    {"L.0012", "Tipo de Publicação da Lei de Alteração do PPA inválido",
     "O Tipo de Publicação da Lei de Alteração do PPA não foi informado", kNasAlteracoes},
    {"L.0013", "Veículo de Publicação Lei de Alteração do PPA inválida",
     "O Veículo de Publicação da Lei de Alteração do PPA não foi informada", kNasAlteracoes},
    {"L.0014", "Data de Publicação da Lei de Alteração do PPA inválida",
     "A Data de Publicação da Lei de Alteração do PPA não foi informada", kNasAlteracoes},
    {"L.0015", "Lei de Alteração do PPA inválida", "O número da Lei de Alteração do PPA deve possuir apenas 4 digitos",
     kNasAlteracoes},
};

} // namespace

void GeraLPP_LOA(Remessa& remessa, Arquivo& arquivo) {
    const std::vector<Lei> plano = CarregaLeis(remessa, db::Condition("TIPO_LANC = 'NV' AND MODULO = 'PPA'"));
    if (plano.empty())
        arquivo.RegistraErro(kSemPlano);
    else if (VerificaLei(arquivo, plano.front(), kDoPlano))
        EscreveLei(arquivo, 10, plano.front());

    const db::Condition alteracoes(
        remessa.Sql("TIPO_LANC = 'AL' AND MODULO = 'ALT' AND DTINIALT BETWEEN :inicio AND :fim"));
    for (const Lei& alteracao : CarregaLeis(remessa, alteracoes)) {
        if (VerificaLei(arquivo, alteracao, kDaAlteracao))
            EscreveLei(arquivo, 20, alteracao);
    }
}

} // namespace sicom
