#include "op_fr/anexos/catalogo.h"

#include "op_fr/anexos/escritores.h"

namespace op_fr {

QString AnexoDoCatalogo::Descricao() const {
    // Annex 12 belongs to the budget law, but the court has always received it as part of the LDO.
    const char* lei = numero == 1 ? "PPA" : numero <= 12 ? "LDO" : "LOA";
    return QString("Anexo %1 - %2").arg(numero).arg(lei);
}

std::span<const AnexoDoCatalogo> AnexosConsolidados() {
    // clang-format off
    static const AnexoDoCatalogo kAnexos[] = {
        {1, GeraXML1, "PPA - Anexo Contendo os Programas e Metas do Governo"},
        {2, GeraXML2, "LDO - Anexo 1 - AMF - Anexo de Metas Fiscais, Demonstrativo de Metas Anuais"},
        {3, GeraXML3, "LDO - Anexo 2 - AMF - Anexo de Metas Fiscais, Demonstrativo de Avaliação do Cumprimento das Metas Fiscais do Exercício Anterior"},
        {4, GeraXML4, "LDO - Anexo 3 - AMF – Anexo de Metas Fiscais, Comparativo das Metas Fiscais Atuais com as Fixadas nos Três Exercícios Anteriores"},
        {5, GeraXML5, "LDO - Anexo 4 - AMF – Anexo de Metas Fiscais, Demonstrativo de Evolução do Patrimônio Líquido"},
        {6, GeraXML6, "LDO - Anexo 5 - AMF – Anexo de Metas Fiscais, Demonstrativo de Origem e Aplicação dos Recursos Obtidos com a Alienação de Ativos"},
        {7, GeraXML7, "LDO - Anexo 6 - AMF – Anexo de Metas Fiscais, Avaliação da Situação Financeira e Atuarial do Regime Próprio de Previdência dos Servidores"},
        {9, GeraXML9, "LDO - Anexo 7 - AMF – Anexo de Metas Fiscais, Demonstrativo da Estimativa e Compensação da Renúncia de Receita"},
        {10, GeraXML10, "LDO - Anexo 8 - AMF – Anexo de Metas Fiscais, Demonstrativo da Margem de Expansão das Despesas Obrigatórias de Caráter Continuado"},
        {11, GeraXML11, "LDO - Anexo 1 - ARF – Anexo de Riscos Fiscais, Demonstrativo de Riscos Fiscais e Providências"},
        {12, GeraXML12, "LOA - Sumário Geral da Receita por Fontes e das Despesas por Função do Governo"},
        {13, GeraXML13, "LOA - Anexo 1 - Demonstrativo da Receita e Despesa Segundo as Categorias Econômicas"},
        {15, GeraXML15, "LOA - Quadro Discriminativo da Receita por Fontes e respectiva Legislação"},
        {16, GeraXML16, "LOA - Quadro das Dotações por Órgãos do Governo: Poder Executivo e Poder Legislativo"},
        {18, GeraXML18, "LOA - Anexo 7 - Demonstrativo de Funções, Programas e Subprogramas por Projetos e Atividades"},
        {19, GeraXML19, "LOA - Anexo 8 - Demonstrativo de Despesas por Funções, Programas e Subprogramas, conforme o Vínculo com os Recursos"},
        {20, GeraXML20, "LOA - Anexo 9 - Demonstrativo das Despesas por Órgão e Funções"},
        {21, GeraXML21, "LOA - Quadro Demonstrativo do Programa Anual de Trabalho do Governo em termos de Realização de Obras e de Prestação de Serviços"},
        {23, GeraXML23, "LOA - Tabelas Explicativas de Evolução da Receita e da Despesa Evidenciada em Notas Explicativas"},
        {35, GeraXML35, "LOA - Anexo 2 - Consolidação Geral - Resumo Geral da Despesa Segundo as Categorias Econômicas"},
    };
    // clang-format on
    return kAnexos;
}

std::span<const AnexoDoCatalogo> AnexosDaUnidade() {
    static const AnexoDoCatalogo kAnexos[] = {{14, GeraXML14}, {17, GeraXML17}};
    return kAnexos;
}

} // namespace op_fr
