// The part of the court's chart of accounts that the municipality uses.
#include "demo/municipality/areas.h"

#include <ranges>

namespace demo {
namespace {

struct Row {
    const char* code; // Without its trailing zeros.
    const char* title = nullptr;
    const char* indicator = nullptr; // 'F', 'P' or 'X' for either; that of the account above when null.
};

// In the first four classes the fifth level only says who the other party is. It needs no title here, and no row unless
// it is the last level.
constexpr Row kChart[] = {
    {"1", "Ativo", "P"},
    {"11", "Ativo Circulante"},
    {"111", "Caixa e Equivalentes de Caixa", "F"},
    {"1111", "Caixa e Equivalentes de Caixa em Moeda Nacional"},
    {"1111101", "Caixa"},
    {"1111106", "Conta Única RPPS"},
    {"111110602", "Bancos Conta Movimento - RPPS"},
    {"1111119", "Bancos Conta Movimento - Demais Contas"},
    {"1111150", "Aplicações Financeiras de Liquidez Imediata"},
    {"111115002", "Caderneta de Poupança"},
    {"111115003", "Fundos de Investimento"},
    {"112", "Créditos a Curto Prazo"},
    {"1121", "Créditos Tributários a Receber"},
    {"1121101", "Impostos a Receber"},
    {"113", "Demais Créditos e Valores a Curto Prazo"},
    {"1135", "Depósitos Restituíveis e Valores Vinculados", "F"},
    {"1135108", "Outros Depósitos Restituíveis e Valores Vinculados"},
    {"113510801", "Depósitos Judiciais"},
    {"1138", "Outros Créditos a Receber e Valores a Curto Prazo", "F"},
    {"1138108", "Créditos a Receber por Reembolso de Salário-Família Pago"},
    {"114", "Investimentos e Aplicações Temporárias a Curto Prazo"},
    {"1141", "Títulos e Valores Mobiliários", "F"},
    {"1141109", "Aplicações em Segmento de Renda Fixa - RPPS"},
    {"114110901", "Títulos do Tesouro Nacional"},
    {"1141116", "Aplicações em Fundos de Investimento"},
    {"114111603", "Fundos de Investimento em Renda Fixa"},
    {"1149", "(-) Ajuste de Perdas de Investimentos e Aplicações"},
    {"1149101", "(-) Ajuste de Perdas com Títulos e Valores Mobiliários"},
    {"115", "Estoques"},
    {"1156", "Almoxarifado"},
    {"1156101", "Material de Consumo"},
    {"12", "Ativo Não Circulante"},
    {"121", "Ativo Realizável a Longo Prazo"},
    {"1211", "Créditos a Longo Prazo"},
    {"1211104", "Dívida Ativa Tributária"},
    {"123", "Imobilizado"},
    {"1231", "Bens Móveis"},
    {"1231102", "Bens de Informática"},
    {"1231103", "Móveis e Utensílios"},
    {"1231105", "Veículos"},
    {"1232", "Bens Imóveis"},
    {"1232101", "Bens de Uso Especial"},
    {"123210103", "Edifícios"},
    {"123210104", "Terrenos e Glebas"},
    {"1232106", "Bens Imóveis em Andamento"},
    {"123210601", "Obras em Andamento"},
    {"1238", "(-) Depreciação, Exaustão e Amortização Acumuladas"},
    {"1238101", "(-) Depreciação Acumulada - Bens Móveis"},
    {"2", "Passivo e Patrimônio Líquido", "P"},
    {"21", "Passivo Circulante", "F"},
    {"211", "Obrigações Trabalhistas, Previdenciárias e Assistenciais a Pagar"},
    {"2111", "Pessoal a Pagar"},
    {"2111101", "Pessoal a Pagar"},
    {"211110101", "Salários, Remunerações e Benefícios"},
    {"2112", "Benefícios Previdenciários a Pagar"},
    {"2112101", "Benefícios Previdenciários a Pagar"},
    {"2114", "Encargos Sociais a Pagar"},
    {"2114201", "Contribuição ao Regime Próprio de Previdência"},
    {"2114301", "Contribuições ao RGPS a Pagar"},
    {"211430101", "Contribuições ao RGPS sobre Salários e Remunerações"},
    {"212", "Empréstimos e Financiamentos a Curto Prazo"},
    {"2121", "Empréstimos a Curto Prazo - Interno"},
    {"2121102", "Empréstimos Internos em Contratos"},
    {"2125", "Juros e Encargos a Pagar de Empréstimos - Interno", "X"},
    {"2125101", "Juros de Contratos - Empréstimos Internos"},
    {"213", "Fornecedores e Contas a Pagar a Curto Prazo"},
    {"2131", "Fornecedores e Contas a Pagar Nacionais a Curto Prazo"},
    {"2131101", "Fornecedores Nacionais"},
    {"213110101", "Fornecedores Não Parcelados a Pagar"},
    {"218", "Demais Obrigações a Curto Prazo"},
    {"2188", "Valores Restituíveis"},
    {"2188101", "Consignações"},
    {"218810101", "RPPS - Retenções sobre Vencimentos e Vantagens"},
    {"218810102", "Contribuição ao RGPS"},
    {"218810104", "Imposto sobre a Renda Retido na Fonte - IRRF"},
    {"218810108", "ISS"},
    {"218810115", "Retenções - Empréstimos e Financiamentos"},
    {"2188104", "Depósitos Não Judiciais"},
    {"218810401", "Depósitos e Cauções"},
    {"2189", "Outras Obrigações a Curto Prazo"},
    {"2189102", "Diárias a Pagar"},
    {"2189199", "Demais Obrigações a Pagar"},
    {"22", "Passivo Não Circulante"},
    {"222", "Empréstimos e Financiamentos a Longo Prazo"},
    {"2221", "Empréstimos a Longo Prazo - Interno"},
    {"2221102", "Empréstimos Internos em Contratos"},
    {"227", "Provisões a Longo Prazo"},
    {"2272", "Provisões Matemáticas Previdenciárias a Longo Prazo"},
    {"2272103", "Plano Previdenciário - Provisões de Benefícios Concedidos"},
    {"23", "Patrimônio Líquido"},
    {"237", "Resultados Acumulados"},
    {"2371", "Superávits ou Déficits Acumulados"},
    {"2371101", "Superávits ou Déficits do Exercício"},
    {"2371102", "Superávits ou Déficits de Exercícios Anteriores"},
    {"2371201", "Superávits ou Déficits do Exercício"},
    {"2371202", "Superávits ou Déficits de Exercícios Anteriores"},
    {"3", "Variação Patrimonial Diminutiva"},
    {"31", "Pessoal e Encargos"},
    {"311", "Remuneração a Pessoal"},
    {"3111", "Remuneração a Pessoal Ativo Civil - Abrangidos pelo RPPS"},
    {"3111101", "Vencimentos e Vantagens Fixas - Pessoal Civil"},
    {"311110101", "Vencimentos e Salários"},
    {"312", "Encargos Patronais"},
    {"3121", "Encargos Patronais - RPPS"},
    {"3121201", "Contribuição Patronal para o RPPS"},
    {"3122", "Encargos Patronais - RGPS"},
    {"3122301", "Contribuições Previdenciárias - RGPS"},
    {"32", "Benefícios Previdenciários e Assistenciais"},
    {"321", "Aposentadorias e Reformas"},
    {"3211", "Aposentadorias - RPPS"},
    {"3211101", "Proventos - Pessoal Civil"},
    {"322", "Pensões"},
    {"3221", "Pensões - RPPS"},
    {"3221101", "Proventos de Pensões"},
    {"33", "Uso de Bens, Serviços e Consumo de Capital Fixo"},
    {"331", "Uso de Material de Consumo"},
    {"3311", "Consumo de Material"},
    {"3311101", "Combustíveis e Lubrificantes Automotivos"},
    {"3311199", "Outros Materiais de Consumo"},
    {"3312", "Distribuição de Material Gratuito"},
    {"3312101", "Material Destinado à Assistência Social"},
    {"332", "Serviços"},
    {"3321", "Diárias"},
    {"3321101", "Diárias - Pessoal Civil"},
    {"3322", "Serviços de Terceiros - Pessoa Física"},
    {"3322199", "Outros Serviços Prestados por Pessoa Física"},
    {"3323", "Serviços de Terceiros - Pessoa Jurídica"},
    {"3323101", "Consultoria e Assessoria"},
    {"3323199", "Outros Serviços de Terceiros - Pessoa Jurídica"},
    {"333", "Depreciação, Amortização e Exaustão"},
    {"3331", "Depreciação"},
    {"3331101", "Depreciação de Imobilizado"},
    {"34", "Variações Patrimoniais Diminutivas Financeiras"},
    {"341", "Juros e Encargos de Empréstimos e Financiamentos Obtidos"},
    {"3411", "Juros e Encargos da Dívida Contratual Interna"},
    {"3411101", "Juros da Dívida Contratual com Instituições Financeiras"},
    {"35", "Transferências e Delegações Concedidas"},
    {"351", "Transferências Intragovernamentais"},
    {"3512", "Transferências Concedidas Independentes de Execução Orçamentária"},
    {"3512201", "Transferências Financeiras Concedidas"},
    {"352", "Transferências Intergovernamentais"},
    {"3522", "Transferências ao FUNDEB"},
    {"35224"},
    {"353", "Transferências a Instituições Privadas"},
    {"3531", "Transferências a Instituições Privadas sem Fins Lucrativos"},
    {"3531103", "Subvenções Sociais"},
    {"355", "Transferências a Consórcios Públicos"},
    {"35501"},
    {"36", "Desvalorização e Perda de Ativos e Incorporação de Passivos"},
    {"361", "Reavaliação, Redução a Valor Recuperável e Ajuste para Perdas"},
    {"3617", "Ajuste de Perdas de Créditos e de Investimentos"},
    {"3617107", "Ajuste para Perdas em Investimentos do RPPS"},
    {"361710701", "Perdas com Títulos e Valores Mobiliários do RPPS"},
    {"37", "Tributárias"},
    {"372", "Contribuições"},
    {"3721", "Contribuições Sociais"},
    {"3721302", "PIS/PASEP"},
    {"39", "Outras Variações Patrimoniais Diminutivas"},
    {"399", "Diversas Variações Patrimoniais Diminutivas"},
    {"3996", "Indenizações, Restituições e Ressarcimentos"},
    {"39961"},
    {"4", "Variação Patrimonial Aumentativa"},
    {"41", "Impostos, Taxas e Contribuições de Melhoria"},
    {"411", "Impostos"},
    {"4112", "Impostos sobre Patrimônio e a Renda"},
    {"4112102", "Imposto sobre a Propriedade Predial e Territorial Urbana"},
    {"4112103", "Imposto sobre a Renda e Proventos de Qualquer Natureza"},
    {"4112104", "Imposto sobre Transmissão de Bens Imóveis"},
    {"4113", "Impostos sobre a Produção e a Circulação"},
    {"4113102", "Imposto sobre Serviços de Qualquer Natureza"},
    {"412", "Taxas"},
    {"4121", "Taxas pelo Exercício do Poder de Polícia"},
    {"41211"},
    {"42", "Contribuições"},
    {"421", "Contribuições Sociais"},
    {"4211", "Contribuições Sociais - RPPS"},
    {"4211102", "Contribuição do Segurado ao RPPS"},
    {"4211201", "Contribuições Patronais ao RPPS"},
    {"423", "Contribuição de Iluminação Pública"},
    {"42301"},
    {"43", "Exploração e Venda de Bens, Serviços e Direitos"},
    {"433", "Exploração de Bens e Direitos e Prestação de Serviços"},
    {"4331", "Valor Bruto de Exploração de Bens e Prestação de Serviços"},
    {"43311"},
    {"44", "Variações Patrimoniais Aumentativas Financeiras"},
    {"445", "Remuneração de Depósitos Bancários e Aplicações Financeiras"},
    {"4451", "Remuneração de Depósitos Bancários"},
    {"44511"},
    {"4452", "Remuneração de Aplicações Financeiras"},
    {"44521"},
    {"45", "Transferências e Delegações Recebidas"},
    {"451", "Transferências Intragovernamentais"},
    {"4512", "Transferências Recebidas Independentes de Execução Orçamentária"},
    {"4512201", "Transferências Financeiras Recebidas"},
    {"4513", "Transferências Recebidas para Aportes de Recursos para o RPPS"},
    {"4513201", "Aportes para o Plano Financeiro do RPPS"},
    {"451320101", "Recursos para Cobertura de Insuficiências Financeiras"},
    {"4513202", "Aportes para o Plano Previdenciário do RPPS"},
    {"451320205", "Plano de Amortização - Contribuição Patronal Suplementar"},
    {"452", "Transferências Intergovernamentais"},
    {"4521", "Transferências Constitucionais e Legais de Receitas"},
    {"4521302", "Cota-Parte do FPM"},
    {"4521399", "Outras Transferências Legais da União"},
    {"4521401", "Cota-Parte do ICMS"},
    {"4521402", "Cota-Parte do IPVA"},
    {"4521499", "Outras Transferências Legais dos Estados"},
    {"4521599", "Outras Transferências Legais dos Municípios"},
    {"4522", "Transferências do FUNDEB"},
    {"45224"},
    {"4523", "Transferências Voluntárias"},
    {"45233"},
    {"45234"},
    {"46", "Valorização e Ganhos com Ativos e Desincorporação de Passivos"},
    {"461", "Reavaliação de Ativos"},
    {"4619", "Reavaliação de Outros Ativos"},
    {"46191"},
    {"464", "Ganhos com Desincorporação de Passivos"},
    {"46401"},
    {"49", "Outras Variações Patrimoniais Aumentativas"},
    {"499", "Diversas Variações Patrimoniais Aumentativas"},
    {"4995", "Multas Administrativas"},
    {"49951"},
    {"5", "Controles da Aprovação do Planejamento e Orçamento"},
    {"52", "Orçamento Aprovado"},
    {"521", "Previsão da Receita"},
    {"5211", "Previsão Inicial da Receita"},
    {"52111", "Previsão Inicial da Receita Bruta"},
    {"52112", "(-) Previsão de Deduções da Receita"},
    {"5211201", "(-) Deduções por Transferências Constitucionais e Legais"},
    {"521120101", "(-) FUNDEB"},
    {"5212", "Alteração da Previsão da Receita"},
    {"52121", "Previsão Adicional da Receita"},
    {"5212101", "Reestimativa"},
    {"52129", "(-) Anulação da Previsão da Receita"},
    {"522", "Fixação da Despesa"},
    {"5221", "Dotação Orçamentária"},
    {"52211", "Dotação Inicial"},
    {"5221101", "Crédito Inicial"},
    {"52212", "Dotação Adicional por Tipo de Crédito"},
    {"5221201", "Crédito Adicional - Suplementar"},
    {"5221202", "Crédito Adicional - Especial"},
    {"522120201", "Créditos Especiais Abertos"},
    {"522120202", "Créditos Especiais Reabertos"},
    {"52219", "Cancelamento e Remanejamento de Dotação"},
    {"5221904", "(-) Cancelamento de Dotações"},
    {"5229", "Outros Controles da Despesa Orçamentária"},
    {"52292", "Empenhos por Emissão"},
    {"5229201", "Execução da Despesa por Nota de Empenho"},
    {"522920101", "Emissão de Empenhos"},
    {"522920102", "Reforço de Empenhos"},
    {"522920103", "(-) Anulação de Empenhos"},
    {"53", "Inscrição de Restos a Pagar"},
    {"531", "Inscrição de RP Não Processados"},
    {"5311", "RP Não Processados Inscritos"},
    {"5312", "RP Não Processados - Exercícios Anteriores"},
    {"5317", "RP Não Processados - Inscrição no Exercício"},
    {"532", "Inscrição de RP Processados"},
    {"5321", "RP Processados Inscritos"},
    {"5322", "RP Processados - Exercícios Anteriores"},
    {"5327", "RP Processados - Inscrição no Exercício"},
    {"6", "Controles da Execução do Planejamento e Orçamento"},
    {"62", "Execução do Orçamento"},
    {"621", "Execução da Receita"},
    {"6211", "Receita a Realizar"},
    {"6212", "Receita Realizada"},
    {"6213", "(-) Deduções da Receita Orçamentária"},
    {"62131", "(-) Deduções por Transferências Constitucionais e Legais"},
    {"6213101", "(-) FUNDEB"},
    {"622", "Execução da Despesa"},
    {"6221", "Disponibilidades de Crédito"},
    {"62211", "Crédito Disponível"},
    {"62213", "Crédito Utilizado"},
    {"6221301", "Crédito Empenhado a Liquidar"},
    {"6221303", "Crédito Empenhado Liquidado a Pagar"},
    {"6221304", "Crédito Empenhado Liquidado Pago"},
    {"6221305", "Empenhos a Liquidar Inscritos em Restos a Pagar Não Processados"},
    {"6221307", "Empenhos Liquidados Inscritos em Restos a Pagar Processados"},
    {"6229", "Outros Controles da Despesa Orçamentária"},
    {"62292", "Emissão de Empenho"},
    {"6229201", "Empenhos por Nota de Empenho"},
    {"622920101", "Empenhos a Liquidar"},
    {"622920103", "Empenhos Liquidados a Pagar"},
    {"622920104", "Empenhos Liquidados Pagos"},
    {"63", "Execução de Restos a Pagar"},
    {"631", "Execução de RP Não Processados"},
    {"6311", "RP Não Processados a Liquidar"},
    {"6313", "RP Não Processados Liquidados a Pagar"},
    {"6314", "RP Não Processados Pagos"},
    {"6317", "RP Não Processados - Inscrição no Exercício"},
    {"63171", "RP Não Processados a Liquidar - Inscrição no Exercício"},
    {"6319", "RP Não Processados Cancelados"},
    {"63199", "Outros Cancelamentos de RP Não Processados"},
    {"632", "Execução de RP Processados"},
    {"6321", "RP Processados a Pagar"},
    {"6322", "RP Processados Pagos"},
    {"6327", "RP Processados - Inscrição no Exercício"},
    {"6329", "RP Processados Cancelados"},
    {"63299", "Outros Cancelamentos de RP Processados"},
    {"7", "Controles Devedores"},
    {"71", "Atos Potenciais"},
    {"711", "Atos Potenciais Ativos"},
    {"7112", "Direitos Conveniados e Outros Instrumentos Congêneres"},
    {"71121", "Direitos Conveniados"},
    {"7112101", "Convênios Firmados"},
    {"712", "Atos Potenciais Passivos"},
    {"7122", "Obrigações Conveniadas e Outros Instrumentos Congêneres"},
    {"71221", "Obrigações Conveniadas"},
    {"7122101", "Termos de Colaboração Firmados"},
    {"7123", "Obrigações Contratuais"},
    {"71231", "Contratos Firmados"},
    {"7123102", "Contratos de Serviços, Obras e Fornecimento"},
    {"72", "Administração Financeira"},
    {"721", "Disponibilidades por Destinação"},
    {"7211", "Controle da Disponibilidade de Recursos"},
    {"722", "Programação Financeira"},
    {"7221", "Cronograma de Execução Mensal de Desembolso"},
    {"72211", "Programação de Desembolso Mensal"},
    {"7221101", "Programação de Desembolso Mensal - Despesas Orçamentárias"},
    {"8", "Controles Credores"},
    {"81", "Execução dos Atos Potenciais"},
    {"811", "Execução dos Atos Potenciais Ativos"},
    {"8112", "Execução de Direitos Conveniados e Outros Instrumentos Congêneres"},
    {"81121", "Execução de Direitos Conveniados"},
    {"8112101", "Execução de Convênios"},
    {"811210101", "Convênios a Receber"},
    {"812", "Execução dos Atos Potenciais Passivos"},
    {"8122", "Execução de Obrigações Conveniadas e Outros Instrumentos Congêneres"},
    {"81221", "Execução de Obrigações Conveniadas"},
    {"8122101", "Execução de Termos de Colaboração"},
    {"812210101", "Termos de Colaboração a Liberar"},
    {"8123", "Execução de Obrigações Contratuais"},
    {"81231", "Execução de Contratos"},
    {"8123102", "Contratos de Serviços, Obras e Fornecimento"},
    {"812310201", "Contratos a Executar"},
    {"812310202", "Contratos Executados"},
    {"82", "Execução da Administração Financeira"},
    {"821", "Execução das Disponibilidades por Destinação"},
    {"8211", "Execução da Disponibilidade de Recursos"},
    {"82111", "Disponibilidade por Destinação de Recursos"},
    {"8211101", "Recursos Disponíveis para o Exercício"},
    {"82112", "Disponibilidade Comprometida por Empenho"},
    {"8211201", "Comprometida por Empenho a Liquidar"},
    {"82113", "Disponibilidade Comprometida por Liquidação e Entradas Compensatórias"},
    {"8211301", "Comprometida por Liquidação"},
    {"8211302", "Comprometida por Consignações e Retenções"},
    {"82114", "Disponibilidade por Destinação de Recursos Utilizada"},
    {"822", "Execução da Programação Financeira"},
    {"8221", "Cronograma de Execução Mensal de Desembolso"},
    {"82211", "Execução do Cronograma de Desembolso"},
    {"8221101", "Cronograma de Desembolso Mensal - Despesas Orçamentárias"},
    {"822110101", "Cota de Despesa Disponível"},
    {"822110104", "Cota de Despesa Empenhada"},
};

constexpr const char* kCounterparts[] = {"Consolidação", "Intra OFSS", "Inter OFSS - União", "Inter OFSS - Estado",
                                         "Inter OFSS - Município"};
constexpr int kLevelDigits[] = {1, 2, 3, 4, 5, 7, 9};
constexpr const char* kLevelColumns[] = {"N1", "N2", "N3", "N4", "N5", "N6", "N7"};

struct Account {
    QString title;
    QString indicator;
    bool isHeading = false;
};

QString Whole(const QString& code) {
    return code.leftJustified(9, u'0');
}

// By whole code.
std::map<QString, Account> Accounts() {
    std::map<QString, Account> accounts;
    for (const Row& row : kChart) {
        const QString code = row.code;
        Account* above = nullptr;
        for (const int digits : kLevelDigits | std::views::filter([&](int digits) { return digits <= code.size(); })) {
            const auto [entry, isNew] = accounts.try_emplace(Whole(code.left(digits)));
            Account& account = entry->second;
            if (isNew && above) {
                above->isHeading = true;
                account.indicator = above->indicator;
                if (digits == 5 && code < "5")
                    account.title = above->title + " - " + kCounterparts[code[4].digitValue() - 1];
            }
            above = &account;
        }
        if (row.title)
            above->title = row.title;
        if (row.indicator)
            above->indicator = row.indicator;
    }
    return accounts;
}

bool StartsWithAny(const QString& code, std::initializer_list<const char*> prefixes) {
    return std::ranges::any_of(prefixes, [&](const char* prefix) { return code.startsWith(prefix); });
}

// Odd classes are debtors, and a title that begins with "(-)" turns that round.
const char* Nature(const QString& code, const QString& title) {
    if (code.startsWith("237"))
        return "X";
    const bool isDebtorClass = code[0].digitValue() % 2 == 1;
    return isDebtorClass != title.startsWith("(-)") ? "D" : "C";
}

// The period in which the account is closed.
Value Closing(const QString& code) {
    if (StartsWithAny(code, {"3", "4", "52", "62", "722", "822"}))
        return 14;
    return StartsWithAny(code, {"6314", "6319", "6322", "6329", "82114"}) ? Value(13) : Value();
}

void InsertAccount(Books& books, const QString& code, const Account& account) {
    const bool mayInvert = StartsWithAny(code, {"237", "6211", "82111", "8123"});
    Fields fields{{"BALCO", code},
                  {"TITCO", account.title},
                  {"TIPO", account.isHeading ? "S" : "A"},
                  {"D_C", Nature(code, account.title)},
                  {"GRUPO", code < "5" ? "P" : (code < "7" ? "O" : "C")},
                  {"IDENTIFICADOR_SUP_FINAN", account.isHeading ? Value() : OrNull(account.indicator)},
                  {"INVERTE_SALDO", mayInvert ? "S" : "N"},
                  {"ENCERRA", Closing(code)}};
    for (std::size_t level = 0; level < std::size(kLevelDigits); ++level)
        fields.push_back({kLevelColumns[level], Whole(code.left(kLevelDigits[level]))});
    books.Insert("CONPLA_TCE", fields);
}

} // namespace

void AddChart(Year& year) {
    for (const auto& [code, account] : Accounts())
        InsertAccount(year.books, code, account);
    for (const char* byCreditor : {"213110101", "218810102"})
        year.books.Insert("BALANCETE_DETALHA", {{"BALCO", byCreditor}});
}

} // namespace demo
