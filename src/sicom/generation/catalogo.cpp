#include "sicom/generation/catalogo.h"

#include "core/util/text.h"
#include "sicom/generation/remessa.h"
#include "sicom/writers/escritores.h"

namespace sicom {
namespace {

constexpr Leiaute kMensais[] = {
    {"IDE", 0, GeraIDE, "IDE - Identificação do Município"},
    {"ORGAO", 405, GeraORGAO, "ORGAO - Arquivo do Orgão"},
    {"ISI", 630, GeraISI, "ISI - Arquivo de Informações do Sistema de Informática"},
    {"UOC", 382, GeraUOC, "UOC - Arquivo de Unidades Orçamentárias"},
    {"REC", 152, GeraREC, "REC - Arquivo de Receitas"},
    {"ARE", 281, GeraARE, "ARE - Arquivo de Anulação de Receitas"},
    {"AOC", 78, GeraAOC, "AOC - Arquivo das Alterações Orçamentárias"},
    {"COB", 316, GeraCOB, "COB - Arquivo do Cadastro de Obras em Andamento"},
    {"EMP", 971, GeraEMP, "EMP - Arquivo de Empenhos do Mês"},
    {"ANL", 341, GeraANL, "ANL - Arquivo de Anulação de Empenhos"},
    {"EOC", 69, GeraEOC, "EOC - Vínculo de Empenho existente com Obra/Contrato"},
    {"LQD", 349, GeraLQD, "LQD - Arquivo de Liquidação de Despesa"},
    {"ALQ", 242, GeraALQ, "ALQ - Arquivo de Anlação de Liquidação de Despesa"},
    {"EXT", 82, GeraEXT, "EXT - Arquivo das Extraorçamentárias"},
    {"AEX", 70, GeraAEX, "AEX - Arquivo de Anulação das Extraorçamentárias"},
    {"OPS", 420, GeraOPS, "OPS - Arquivo de Ordens de Pagamento"},
    {"AOP", 383, GeraAOP, "AOP - Arquivo das Anulações das Ordem de Pagamento"},
    {"RSP", 149, GeraRSP, "RSP - Arquivo dos Movimentos de Restos à Pagar"},
    {"CON", 931, GeraCON, "CON - Arquivo dos Contratos"},
    {"CTB", 88, GeraCTB, "CTB - Arquivo das Contas Bancárias e Caixa"},
    {"TRB", 69, GeraTRB, "TRB - Arquivo das Transferências Bancárias"},
    {"CVC", 254, GeraCVC, "CVC -Arquivo do Cadastro de Véiculos"},
    {"ECL", 68, GeraECL, "ECL - Arquivo de Estoque de Combustível/Lubrificante"},
    {"TFR", 51, GeraTFR, "TFR - Transferência de Fontes de Recursos nas Contas Bancárias"},
    {"DFR", 205, GeraDFR, "DFR- Arquivo de Detalhamento da Fonte de Recurso"},
    {"DIC", 208, GeraDIC, "DIC - Arquivo da Dívida Consolidada"},
    {"DCL", 82, GeraDCL, "DCL - Arquivo de Dados Complementares à LRF"},
    {"PAR", 45, GeraPAR, "PAR - Arquivo de Projeção Atuarial do RPPS"},
    {"AAL", 279, GeraAAL, "AAL - Arquivo de Alteração de Órgão/Unidade"},
    {"PCT", 177, GeraPCT, "PCT - Arquivo de Plano de Contas"},
    {"LNC", 1034, GeraLNC, "LNC - Arquivo de Lançamentos Contábeis"},
    {"DMR", 27, GeraDMR, "DMR - Decreto Municipal Regulamentador de Pregão/Registro de Preços"},
    {"ABL", 1026, GeraABL, "ABL - Abertura de Licitação"},
    {"RPL", 389, GeraRPL, "RPL - Responsáveis pela Licitação"},
    {"HBL", 901, GeraHBL, "HBL - Habilitação da Licitação"},
    {"JGL", 321, GeraJGL, "JGL - Julgamento da Licitação"},
    {"HML", 321, GeraHML, "HML - Homologação da Licitação"},
    {"PRL", 330, GeraPRL, "PRL - Parecer da Licitação"},
    {"ARP", 670, GeraARP, "ARP - Adesão a Registro de Preços"},
    {"DSI", 1038, GeraDSI, "DSI - Dispensa ou Inexigibilidade"},
};

// clang-format off
constexpr Leiaute kAnuais[] = {
    {"IDE", 0, GeraIDE_LOA},
    {"ORGAO", 15, GeraORGAO_LOA},
    {"UOC", 56, GeraUOC_LOA},
    {"ISI", 526, GeraISI_LOA},
    {"LPP", 310, GeraLPP_LOA},
    {"PRO", 415, GeraPRO_LOA},
    {"AMP", 600, GeraAMP_LOA},
    {"LDO", 310, GeraLDO_LOA},
    {"LOC", 310, GeraLOC_LOA},
    {"REC", 128, GeraREC_LOA},
    {"DSP", 41, GeraDSP_LOA},
};
// clang-format on

constexpr Leiaute kFolha[] = {{"EFP", 52, GeraEFP}};

} // namespace

QString NomeDoTipo(TipoArq tipo) {
    switch (tipo) {
    case TipoArq::LOA: return "LOA";
    case TipoArq::Folha: return "FOLHA";
    case TipoArq::Mensal: break;
    }
    return "MENSAL";
}

std::span<const Leiaute> Leiautes(TipoArq tipo) {
    switch (tipo) {
    case TipoArq::LOA: return kAnuais;
    case TipoArq::Folha: return kFolha;
    case TipoArq::Mensal: break;
    }
    return kMensais;
}

QString NomeDoArquivo(const Leiaute& leiaute, const Remessa& remessa) {
    const QString codigo = leiaute.codigo;
    if (codigo == "IDE" || codigo == "ORGAO")
        return codigo + ".TXT";
    if (remessa.mes == 0)
        return codigo + QString::number(remessa.exercicio) + ".txt";
    return codigo + StrZero(remessa.mes, 2) + StrZero(remessa.exercicio % 100, 2) + ".txt";
}

} // namespace sicom
