// The typed annexes 15, 18 and 26 of the general balance, stored as the screen leaves them once confirmed (15 also for
// the prefecture), and in the closed year the annex 07 documents that annex 19 of the next year takes over.
#include "core/document_store.h"
#include "demo/municipality/areas.h"
#include "demo/municipality/general_balance.h"

namespace demo {
namespace {

constexpr int kConsolidado = 0;

// Annex 15: a contract of the funded debt, its value and its movement A to G.
struct Contrato {
    const char* lei;
    const char* contrato;
    const char* credor;
    Currency moeda; // The external debt's rate of exchange, as typed; none for the internal.
    Currency valor;
    std::array<Currency, 7> movimento;
};

const Contrato kInternos[] = {
    {"Lei nº 1.245 de 12/03/2015",
     "0012/2015",
     "Caixa Econômica Federal - FINISA",
     {},
     1'850'000_brl,
     {1'210'400_brl, 0_brl, 18'350.42_brl, 0_brl, 185'000_brl, 96'420.15_brl, 0_brl}},
    {"Lei nº 1.388 de 05/06/2019",
     "0031/2019",
     "Banco do Brasil S.A. & BNDES - “Pavimentação”",
     {},
     950'000_brl,
     {320'000_brl, 380'000_brl, 6'120.80_brl, 0_brl, 47'500_brl, 38'740.66_brl, 0_brl}},
};
const Contrato kExternos[] = {
    {"Lei nº 1.301 de 20/08/2017",
     "BID-4412/OC",
     "Banco Interamericano de Desenvolvimento",
     5.40_brl,
     2'400'000_brl,
     {1'680'000_brl, 0_brl, 142'600.35_brl, 0_brl, 120'000_brl, 51'840.20_brl, 0_brl}},
};

Table Anexo15(std::span<const Contrato> contratos, int entidade, bool externa) {
    std::vector<::Field> campos{{"ENTIDADE", FieldType::Integer},
                                {"NUMERO", FieldType::Integer},
                                {"LEI", FieldType::Text, 100},
                                {"CONTRATO", FieldType::Text, 100},
                                {"CREDOR", FieldType::Text, 100}};
    if (externa)
        campos.push_back({"MOEDA", FieldType::Money});
    for (const char* campo : {"VALOR", "A_SALDO_ANTERIOR", "B_CONTRATACAO", "C_ATUALIZACAO", "D_CAPITALIZACAO",
                              "E_AMORTIZACAO", "F_PAGAMENTOS", "G_RESGATE"})
        campos.push_back({campo, FieldType::Money});
    Table documento(std::move(campos));
    int numero = 0;
    for (const Contrato& contrato : contratos) {
        Row& linha = documento.Append({{"ENTIDADE", entidade},
                                       {"NUMERO", ++numero},
                                       {"LEI", QString::fromUtf8(contrato.lei)},
                                       {"CONTRATO", contrato.contrato},
                                       {"CREDOR", QString::fromUtf8(contrato.credor)},
                                       {"VALOR", contrato.valor}});
        if (externa)
            linha.Set("MOEDA", contrato.moeda);
        int coluna = 0;
        for (const char* campo : {"A_SALDO_ANTERIOR", "B_CONTRATACAO", "C_ATUALIZACAO", "D_CAPITALIZACAO",
                                  "E_AMORTIZACAO", "F_PAGAMENTOS", "G_RESGATE"})
            linha.Set(campo, contrato.movimento[static_cast<size_t>(coluna++)]);
    }
    return documento;
}

// Annex 18: each change of the equity in its parts, the closing line the sum of the others.
Table Anexo18() {
    constexpr const char* kPartes[] = {"PATRIMONIO_SOCIAL",     "AUMENTO_CAPITAL", "RESERVA_CAPITAL",
                                       "AVALIACAO_PATRIMONIAL", "RESERVA_LUCRO",   "DEMAIS_RESERVAS",
                                       "RESULTADO_ACUMULADO",   "COTA_TESOURARIA"};
    struct Mutacao {
        const char* titulo;
        std::array<Currency, 8> partes;
    };
    const Mutacao kMutacoes[] = {
        {"Saldo Inicial em 01 de Janeiro",
         {12'500'000_brl, 0_brl, 350'000_brl, 84'210.37_brl, 0_brl, 0_brl, 37'519'654.65_brl, 0_brl}},
        {"Ajustes de Exercicios Anteriores", {0_brl, 0_brl, 0_brl, 0_brl, 0_brl, 0_brl, -120'450.18_brl, 0_brl}},
        {"Aumento de Capital", {250'000_brl, 0_brl, 0_brl, 0_brl, 0_brl, 0_brl, 0_brl, 0_brl}},
        {"Resultado do Exercicio", {0_brl, 0_brl, 0_brl, 0_brl, 0_brl, 0_brl, 10'372'311.35_brl, 0_brl}},
        {"Constituicao / Reversao de Reservas", {0_brl, 0_brl, 40'000_brl, 0_brl, 0_brl, 0_brl, -40'000_brl, 0_brl}},
        {"Dividendos / Juros sobre o Capital Proprio", {}},
        {"Outras Mutacoes", {0_brl, 0_brl, 0_brl, -12'300.50_brl, 0_brl, 0_brl, 0_brl, 0_brl}},
    };
    std::vector<::Field> campos{
        {"ENTIDADE", FieldType::Integer}, {"NUMERO", FieldType::Integer}, {"ESPECIFICACAO", FieldType::Text, 100}};
    for (const char* parte : kPartes)
        campos.push_back({parte, FieldType::Money});
    campos.push_back({"TOTAL", FieldType::Money});
    campos.push_back({"FILTRO", FieldType::Text, 5});
    Table documento(std::move(campos));
    std::array<Currency, 8> saldo{};
    int numero = 0;
    const auto inclui = [&](const char* titulo, const std::array<Currency, 8>& partes, const char* filtro) {
        Row& linha = documento.Append(
            {{"ENTIDADE", kConsolidado}, {"NUMERO", ++numero}, {"ESPECIFICACAO", titulo}, {"FILTRO", filtro}});
        Currency total;
        for (size_t parte = 0; parte < partes.size(); ++parte) {
            linha.Set(kPartes[parte], partes[parte]);
            total += partes[parte];
        }
        linha.Set("TOTAL", total);
    };
    for (const Mutacao& mutacao : kMutacoes) {
        inclui(mutacao.titulo, mutacao.partes, "SQL");
        for (size_t parte = 0; parte < saldo.size(); ++parte)
            saldo[parte] += mutacao.partes[parte];
    }
    inclui("Saldo Final em 31 de Dezembro", saldo, "SOMA");
    return documento;
}

// Annex 26: the actions of collection with their laws, the movement of the outstanding debt and its make-up.
Table Anexo26G1() {
    Table documento(ComCabecalho({{"LINHA_NUMERO", FieldType::Integer},
                                  {"LINHA_DESCRICAO", FieldType::Text, 100},
                                  {"LINHA_DATALEI", FieldType::Text, 10},
                                  {"LINHA_NROLEI", FieldType::Text, 20},
                                  {"LINHA_VALOR1", FieldType::Money},
                                  {"LINHA_VALOR2", FieldType::Money},
                                  {"FILTRO", FieldType::Text, 5}}));
    struct Acao {
        const char* titulo;
        const char* data;
        const char* lei;
        Currency acoes;
        Currency obtidos;
    };
    const Acao kAcoes[] = {
        {"Cobranca Administrativa", "10/02/2020", "1.402/2020", 412'300_brl, 186'450.20_brl},
        {"Protesto de Certidoes de Divida Ativa", "10/02/2020", "1.402/2020", 95'000_brl, 41'230.55_brl},
        {"Execucao Fiscal", "", "", 260'780.40_brl, 58'900_brl},
        {"Parcelamento e Programas de Recuperacao Fiscal", "22/05/2020", "1.417/2020", 138'500_brl, 97'320.10_brl},
        {"Outras Acoes", "", "", 0_brl, 0_brl}};
    Currency acoes;
    Currency obtidos;
    int numero = 0;
    for (const Acao& acao : kAcoes) {
        documento.Append(Mais(Cabecalho(kConsolidado, 26, 1), {{"LINHA_NUMERO", ++numero},
                                                               {"LINHA_DESCRICAO", acao.titulo},
                                                               {"LINHA_DATALEI", acao.data},
                                                               {"LINHA_NROLEI", acao.lei},
                                                               {"LINHA_VALOR1", acao.acoes},
                                                               {"LINHA_VALOR2", acao.obtidos},
                                                               {"FILTRO", "SQL"}}));
        acoes += acao.acoes;
        obtidos += acao.obtidos;
    }
    documento.Append(Mais(Cabecalho(kConsolidado, 26, 1), {{"LINHA_NUMERO", ++numero},
                                                           {"LINHA_DESCRICAO", "Total"},
                                                           {"LINHA_VALOR1", acoes},
                                                           {"LINHA_VALOR2", obtidos},
                                                           {"FILTRO", "SOMA"}}));
    return documento;
}

Table Anexo26G2() {
    Table documento(ComCabecalho({{"LINHA_NUMERO", FieldType::Integer},
                                  {"LINHA_DESCRICAO", FieldType::Text, 100},
                                  {"LINHA_VALOR1", FieldType::Money},
                                  {"FILTRO", FieldType::Text, 5}}));
    const std::pair<const char*, Currency> kMovimento[] = {{"Saldo do Exercicio Anterior", 3'846'120.75_brl},
                                                           {"Inscricoes no Exercicio", 1'120'430.10_brl},
                                                           {"Recebimentos no Exercicio", 383'900.85_brl},
                                                           {"Cancelamentos no Exercicio", 64'215_brl}};
    int numero = 0;
    for (const auto& [titulo, valor] : kMovimento)
        documento.Append(Mais(
            Cabecalho(kConsolidado, 26, 2),
            {{"LINHA_NUMERO", ++numero}, {"LINHA_DESCRICAO", titulo}, {"LINHA_VALOR1", valor}, {"FILTRO", "SQL"}}));
    const Currency saldo = kMovimento[0].second + kMovimento[1].second - kMovimento[2].second - kMovimento[3].second;
    documento.Append(Mais(Cabecalho(kConsolidado, 26, 2), {{"LINHA_NUMERO", ++numero},
                                                           {"LINHA_DESCRICAO", "Saldo para o Exercicio Seguinte"},
                                                           {"LINHA_VALOR1", saldo},
                                                           {"FILTRO", "SOMA"}}));
    return documento;
}

Table Anexo26G3() {
    std::vector<::Field> proprios{{"LINHA_NUMERO", FieldType::Integer}, {"LINHA_DESCRICAO", FieldType::Text, 100}};
    for (int coluna = 1; coluna <= 6; ++coluna)
        proprios.push_back({QString("LINHA_VALOR%1").arg(coluna), FieldType::Money});
    proprios.push_back({"FILTRO", FieldType::Text, 5});
    Table documento(ComCabecalho(proprios));
    // Principal, monetary correction, fine and interest; the total and its share follow.
    const std::pair<const char*, std::array<Currency, 4>> kDividas[] = {
        {"Divida Ativa Tributaria", {2'610'300.40_brl, 480'120.15_brl, 210'450_brl, 395'760.30_brl}},
        {"Divida Ativa Nao Tributaria", {612'000_brl, 80'455.15_brl, 45'200_brl, 84'150_brl}}};
    std::array<Currency, 4> soma{};
    Currency total;
    for (const auto& [titulo, partes] : kDividas)
        for (size_t parte = 0; parte < partes.size(); ++parte) {
            soma[parte] += partes[parte];
            total += partes[parte];
        }
    int numero = 0;
    const auto inclui = [&](const char* titulo, const std::array<Currency, 4>& partes, const char* filtro) {
        Currency daLinha;
        for (const Currency parte : partes)
            daLinha += parte;
        NamedValues valores{{"LINHA_NUMERO", ++numero}, {"LINHA_DESCRICAO", titulo}, {"FILTRO", filtro}};
        for (size_t parte = 0; parte < partes.size(); ++parte)
            valores.push_back({QString("LINHA_VALOR%1").arg(parte + 1), partes[parte]});
        valores.push_back({"LINHA_VALOR5", daLinha});
        valores.push_back({"LINHA_VALOR6", daLinha.MulDiv(100 * 10'000, total.ToScaled(4)).Rounded()});
        documento.Append(Mais(Cabecalho(kConsolidado, 26, 3), valores));
    };
    for (const auto& [titulo, partes] : kDividas)
        inclui(titulo, partes, "SQL");
    inclui("Total", soma, "SOMA");
    return documento;
}

// Annex 07 of the closed year, as the program stored it for the consolidated balance and for the prefecture.
Table Anexo07(int entidade, int percentual) {
    Table documento(ComCabecalho({{"LINHA_NUMERO", FieldType::Integer},
                                  {"LINHA_CATEGORIA", FieldType::Text, 20},
                                  {"LINHA_DESCRICAO", FieldType::Text, 100},
                                  {"LINHA_VALOR1", FieldType::Money},
                                  {"LINHA_VALOR2", FieldType::Money},
                                  {"LINHA_VALOR3", FieldType::Money},
                                  {"LINHA_VALOR4", FieldType::Money}}));
    struct Linha {
        int numero;
        const char* categoria;
        const char* titulo;
        Currency orcada;
        Currency arrecadada;
    };
    const Linha kLinhas[] = {
        {1, "1000000000", "RECEITAS CORRENTES", 38'400'000_brl, 39'126'540.18_brl},
        {2, "1100000000", "Impostos, Taxas e Contribuicoes de Melhoria", 6'250'000_brl, 5'980'412.70_brl},
        {606, "2000000000", "RECEITAS DE CAPITAL", 2'100'000_brl, 1'412'880_brl},
        {1163, "TOTALGERAL", "TOTAL GERAL", 40'500'000_brl, 40'539'420.18_brl},
    };
    for (const Linha& linha : kLinhas) {
        const Currency orcada = linha.orcada.MulDiv(percentual, 100).Rounded();
        const Currency arrecadada = linha.arrecadada.MulDiv(percentual, 100).Rounded();
        const bool mais = arrecadada >= orcada;
        documento.Append(Mais(Cabecalho(entidade, 10, 1), {{"LINHA_NUMERO", linha.numero},
                                                           {"LINHA_CATEGORIA", linha.categoria},
                                                           {"LINHA_DESCRICAO", linha.titulo},
                                                           {"LINHA_VALOR1", orcada},
                                                           {"LINHA_VALOR2", arrecadada},
                                                           {"LINHA_VALOR3", mais ? arrecadada - orcada : Currency()},
                                                           {"LINHA_VALOR4", mais ? Currency() : orcada - arrecadada}}));
    }
    return documento;
}

} // namespace

void AddTypedAnnexes12To31(Year& year) {
    db::Connection& books = year.books.Database();
    if (year.books.Ano() < 2020) {
        SAVE_XML_DB(books, Anexo07(kConsolidado, 100), "BG_XML_07_0000.XML");
        SAVE_XML_DB(books, Anexo07(kPrefeitura, 80), "BG_XML_07_0001.XML");
        return;
    }
    SAVE_XML_DB(books, Anexo15(kInternos, kConsolidado, false), "BG_XML_15_G1_0000.XML");
    SAVE_XML_DB(books, Anexo15(kExternos, kConsolidado, true), "BG_XML_15_G2_0000.XML");
    SAVE_XML_DB(books, Anexo15(std::span(kInternos).first(1), kPrefeitura, false), "BG_XML_15_G1_0001.XML");
    SAVE_XML_DB(books, Anexo18(), "BG_XML_18_0000.XML");
    SAVE_XML_DB(books, Anexo26G1(), "BG_XML_26_G1_0000.XML");
    SAVE_XML_DB(books, Anexo26G2(), "BG_XML_26_G2_0000.XML");
    SAVE_XML_DB(books, Anexo26G3(), "BG_XML_26_G3_0000.XML");
}

} // namespace demo
