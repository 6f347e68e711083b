// Rio Grande do Sul's layout of RGF annex 1, the same in 2019, 2020 and 2021: the personnel expense and thirty
// deductions by element and sub-element, the IRRF withheld, the unprocessed restos and the consortium's execution;
// its revenue section by codes of its own, and no caption row.
#include "fiscal_reports/rgf1/catalogo.h"
#include "fiscal_reports/rgf1/filtros.h"

namespace fiscal_reports::rgf1 {
namespace {

Medida DoElemento(const char* padrao) {
    return M(Condicao{.catec = Mascara({padrao})});
}

Medida DoSubelemento(const char* padrao) {
    return M(Condicao{.comSubdesdobro = Mascara({padrao})});
}

Medida ComConsultaPropria(rgf1::Propria propria) {
    Medida medida = M(kNada);
    medida.propria = propria;
    return medida;
}

Linha<Medida> Deducao(int codigo, const char* descricao, Medida medida) {
    return Sql(codigo, {2, 1, 0}, descricao, std::move(medida));
}

} // namespace

Catalogo1 LinhasDoRioGrandeDoSul() {
    Condicao aposentadorias{.catec = Mascara({"3.1.90.01%"}), .codTce = {"05", "07"}};
    // clang-format off
    return {
        Sql(1, {1, 0, 0}, "DESPESAS - PESSOAL E ENCARGOS SOCIAIS", M(Condicao{.catecOuAnterior = Mascara({"3.1%"})})),
        Total(kDespesa, 2, {2, 0, 0}, "DEDUÇÕES"),
        Deducao(3, "Aposentadorias do RPPS, Reserva Remunerada e Reformas dos Militares (com recursos do RPPS)",
                M(aposentadorias)),
        Deducao(4, "Pensões do RPPS e do Militar", DoElemento("3.1.90.03%")),
        Deducao(5, "Outros Benefícios Previdenciários - Pessoal Ativo (com recursos do RPPS)",
                ComConsultaPropria(Propria::OutrosBeneficios)),
        Deducao(6, "Outros Benefícios Previdenciários - Pessoal Inativo (com recursos do RPPS)",
                DoSubelemento("3.1.90.05.00.02%")),
        Deducao(7, "Outros Benefícios Previdenciários - Pensionistas", DoSubelemento("3.1.90.05.00.03%")),
        Deducao(8, "Outros Benefícios Assistenciais do Servidor e do Militar", DoElemento("3.1.90.08%")),
        Deducao(9, "Abono de Permanência", DoElemento("3.1.90.11.07%")),
        Deducao(10, "Licença-Prêmio Indenizada", DoElemento("3.1.90.11.48%")),
        Deducao(11, "Representação Mensal", DoElemento("3.1.90.11.75%")),
        Deducao(12, "INSS Sobre Sessão Extraordinária - Agentes Políticos", DoSubelemento("3.1.90.13.02.04%")),
        Deducao(13, "INSS Sobre Convocação Extraordinária - Agentes Políticos", DoSubelemento("3.1.90.13.02.05%")),
        Deducao(14, "Convocação Extraordinária", DoElemento("3.1.90.16.04%")),
        Deducao(15, "Ajuda de Custo", DoSubelemento("3.1.90.16.99.01%")),
        Deducao(16, "Remoções", DoSubelemento("3.1.90.16.99.02%")),
        Deducao(17, "Sessões Extraordinárias", DoSubelemento("3.1.90.16.99.03%")),
        Deducao(18, "Obrigações Tributárias e Contributivas", DoElemento("3.1.90.47%")),
        Deducao(19, "Precatórios - Pensionista Civil", DoElemento("3.1.90.91.36%")),
        Deducao(20, "Pensionista Civil", DoElemento("3.1.90.92.12%")),
        Deducao(21, "Gratificação por Tempo de Serviço - Anuênio - Pensionista Civil", DoElemento("3.1.90.92.25%")),
        Deducao(22, "Indenizações e Restituições Trabalhistas", DoElemento("3.1.90.94%")),
        Deducao(23, "Contribuições Patronais para o RPPS - Pensionista", DoSubelemento("3.1.91.13.03.03%")),
        Deducao(24, "Plano de Seguridade Social do Servidor - Pessoal Ativo", DoElemento("3.1.91.13.08%")),
        Deducao(25, "Plano de Seguridade Social do Servidor - Pessoal Inativo", DoElemento("3.1.91.13.10%")),
        Deducao(26, "Plano de Seguridade Social do Pensionista", DoElemento("3.1.91.13.12%")),
        Deducao(27, "Multas sobre a Contribuição Patronal para o Plano de Seguridade Social do Servidor",
                DoSubelemento("3.1.91.13.15.02%")),
        Deducao(28, "Juros sobre a Contribuição Patronal para o Plano de Seguridade Social do Servidor",
                DoSubelemento("3.1.91.13.17.02%")),
        Deducao(29, "Amortização do Passivo Atuarial com RPPS - Alíquota Suplementar",
                DoSubelemento("3.1.91.13.99.01%")),
        Deducao(30, "Rateio pela participação em consórcio público", DoSubelemento("3.1.71.70.00.00%")),
        Deducao(31, "Precatórios - Ativo Civil", DoSubelemento("3.1.90.91.01.00%")),
        Deducao(32, "Sentenças judiciais de pequeno valor", DoSubelemento("3.1.90.91.06.00%")),
        Total(kDespesa, 35, {3, 1, 0}, "III - TOTAL DAS NATUREZAS DE DESPESA (I - II)"),
        Total(kDespesa, 40, {5, 1, 0}, "TOTAL DE RECEITA"),
        Sql(41, {4, 1, 0}, "(-) IRRF sobre Rendimentos do Trabalho - Ativos/Inativos do Poder Executivo/Indiretas",
            M(Condicao{.receita = CondicaoDeReceita{.codre = Mascara({"1113.03.1.1.01%"}), .semDeducoes = true}})),
        Total(kDespesa, 50, {6, 0, 0}, "RESTOS A PAGAR NÃO PROCESSADOS"),
        Sql(51, {6, 0, 0}, "PESSOAL E ENCARGOS SOCIAIS", ComConsultaPropria(Propria::Restos)),
        Total(kDespesa, 52, {6, 0, 0}, "CONTAS CONTÁBEIS DE CONTROLE"),
        Sql(53, {6, 0, 0}, "INFORMAÇÃO DA EXECUÇÃO DO CONSÓRCIO PARA CONSOLIDAÇÃO", ComConsultaPropria(Propria::Consorcio)),
        Total(kRcl, 60, {1, 0, 0}, "RECEITA CORRENTE LÍQUIDA - RCL"),
        Total(kRcl, 61, {2, 0, 0}, "TOTAL DA DESPESA COM PESSOAL", "3"),
        Total(kRcl, 62, {5, 0, 0}, "LIMITE DE ALERTA (XI) =  (0,90 x IX) (inciso II do §1º do art. 59 da LRF)", "4"),
        Total(kRcl, 63, {4, 0, 0}, "LIMITE PRUDENCIAL (X) =  (0,95 x IX) (parágrafo único do art. 22 da LRF)", "5"),
        Total(kRcl, 64, {3, 0, 0}, "LIMITE MÁXIMO (IX) (incisos I, II e III, art. 20 da LRF)", "6"),
    };
    // clang-format on
}

std::span<const Soma> SomasDoRioGrandeDoSul() {
    static const Soma kSomas[] = {
        {1, kDespesa, 2, "3+4+5+6+7+8+9+10+11+12+13+14+15+16+17+18+19+20+21+22+23+24+25+26+27+28+29+30+31+32+"},
        {1, kDespesa, 35, "1+2-"},
        {1, kDespesa, 40, "41+"},
        {1, kDespesa, 50, "51+"},
        {1, kDespesa, 52, "53+"},
    };
    return kSomas;
}

} // namespace fiscal_reports::rgf1
