// Public health beyond the budget's two actions: every subfunction of health and the fund's administration, each with
// current and capital sheets under the own sources (1.211, and the ordinary source that the year's end marks 'SD')
// and under the transfers of the Union, the state, another municipality and an agreement; the spending of the
// carry-over modalities of LC 141/2012; and a December purchase that the own sources' cash does not cover.
#include "demo/codes/despesas.h"
#include "demo/municipality/areas.h"
#include "demo/municipality/budget.h"
#include "demo/municipality/entities.h"

namespace demo {
namespace {

constexpr char kSaudePropria[] = "102000";
constexpr char kVigilanciaDaUniao[] = "114012";
constexpr char kSusDoEstado[] = "124000";
constexpr char kSusDeMunicipios[] = "125000";
constexpr char kConvenioDaSaude[] = "126000";

struct Dotacao {
    const char* elemento;
    int milhares; // of the small municipality's open year
    const char* fonte;
};

struct AcaoDeSaude {
    int empresa;
    const char* codlo;
    const char* funcional;
    const char* nome;
    std::vector<Dotacao> dotacoes;
};

// Numbered clear of the budget's actions and of their regional copies.
// clang-format off
const AcaoDeSaude kAcoes[] = {
    {kFundoDeSaude, "020401", "10.301.0004.2985", "Equipamentos da Atenção Básica",
     {{"4.4.90.52", 100, kSaudePropria}, {"4.4.90.52", 80, kSusDoEstado}}},
    {kFundoDeSaude, "020401", "10.302.0004.2986", "Equipamentos Hospitalares",
     {{"4.4.90.52", 60, kConvenioDaSaude}}},
    {kFundoDeSaude, "020401", "10.303.0004.2987", "Assistência Farmacêutica",
     {{"3.3.90.30", 300, kSaudePropria}, {"4.4.90.52", 40, kSaudePropria},
      {"3.3.90.30", 200, kSusDoEstado}, {"4.4.90.52", 30, kSusDoEstado}}},
    {kFundoDeSaude, "020401", "10.304.0004.2988", "Vigilância Sanitária",
     {{"3.3.90.39", 120, kSaudePropria}, {"4.4.90.52", 30, kSaudePropria},
      {"3.3.90.30", 80, kVigilanciaDaUniao}, {"4.4.90.52", 20, kVigilanciaDaUniao}}},
    {kFundoDeSaude, "020401", "10.305.0004.2989", "Vigilância Epidemiológica",
     {{"3.3.90.39", 150, kSaudePropria}, {"4.4.90.52", 25, kSaudePropria},
      {"3.3.90.39", 100, kVigilanciaDaUniao}, {"4.4.90.52", 20, kVigilanciaDaUniao}}},
    {kFundoDeSaude, "020401", "10.306.0004.2990", "Alimentação e Nutrição",
     {{"3.3.90.30", 60, kSaudePropria}, {"4.4.90.52", 15, kSaudePropria},
      {"3.3.90.30", 50, kSusDeMunicipios}, {"4.4.90.52", 10, kSusDeMunicipios}}},
    {kFundoDeSaude, "020401", "10.122.0004.2991", "Gestão do Fundo Municipal de Saúde",
     {{"3.3.90.39", 180, kSaudePropria}, {"4.4.90.52", 30, kSaudePropria},
      {"3.3.90.39", 90, kConvenioDaSaude}, {"4.4.90.52", 20, kConvenioDaSaude}}},
    {kPrefeitura, "020201", "10.301.0004.2992", "Apoio às Unidades Básicas de Saúde",
     {{"3.3.90.39", 150, kFonteOrdinaria}, {"4.4.90.52", 40, kFonteOrdinaria}}},
};
// clang-format on

// What pays for the new sheets, source by source: the health share of the FPM, the IPTU's fines and the transfers.
struct Receita {
    int empresa;
    const char* codre;
    const char* fonte;
};

constexpr Receita kReceitas[] = {
    {kPrefeitura, "1718.01.2.1.00", kSaudePropria},        {kPrefeitura, "1118.01.1.2.00", kFonteOrdinaria},
    {kFundoDeSaude, "1718.03.3.1.00", kVigilanciaDaUniao}, {kFundoDeSaude, "1728.03.1.1.00", kSusDoEstado},
    {kFundoDeSaude, "1738.01.1.1.00", kSusDeMunicipios},   {kFundoDeSaude, "1718.10.1.1.00", kConvenioDaSaude},
};

// The court's modalities of LC 141/2012, arts. 24 and 25, and the codes that the fund spends under them.
constexpr std::pair<const char*, const char*> kModalidades[] = {
    {"95", "Aplicação Direta - Restos Cancelados (LC 141, art. 24)"},
    {"96", "Aplicação Direta - Mínimo não Aplicado (LC 141, art. 25)"},
};

constexpr std::pair<const char*, const char*> kSubfuncoes[] = {
    {"303", "Suporte Profilático e Terapêutico"},
    {"304", "Vigilância Sanitária"},
    {"305", "Vigilância Epidemiológica"},
};

void RegistraCodigos(Books& books) {
    for (const auto& [subfuncao, nome] : kSubfuncoes)
        books.Insert("TABSUBFUNCAO", {{"SUBFUNCAO", subfuncao}, {"NOME", nome}});
    for (const auto& [modalidade, nome] : kModalidades) {
        books.Insert("TABMODALIDADE", {{"MODALIDADE", modalidade}, {"NOME", nome}});
        const QString prefixo = QString("3.3.%1.").arg(modalidade);
        const std::pair<QString, QString> codigos[] = {
            {prefixo + "00.00", nome},
            {prefixo + "39.00", "Outros Serviços de Terceiros - Pessoa Jurídica"},
            {prefixo + "39.99", "Outros Serviços de Terceiros - Pessoa Jurídica"}};
        for (const auto& [catec, descricao] : codigos)
            RegistraNatureza(books, catec, descricao);
    }
}

// The appropriations, and forecasts of exactly as much in each source, so that the budget still balances. Gives the
// sheets.
std::vector<FichaDespesa> Orca(Year& year) {
    Books& books = year.books;
    std::vector<FichaDespesa> fichas;
    std::map<QString, Currency> porFonte;
    for (const AcaoDeSaude& acao : kAcoes) {
        const QString cfpro = RegisterAction(books, acao.funcional, acao.nome);
        for (const Dotacao& dotacao : acao.dotacoes) {
            const Currency milhar = year.IsOpenYear() ? 1'000_brl : 940_brl;
            const Currency valor = year.random.Around(milhar * (dotacao.milhares * year.Scale()), 1);
            const FichaDespesa& ficha =
                fichas.emplace_back(Orcar(books, {acao.empresa, acao.codlo, cfpro, dotacao.elemento + QString(".00"),
                                                  dotacao.fonte, valor, Esfera::Seguridade}));
            porFonte[dotacao.fonte] += ficha.dotacao;
        }
    }
    for (const Receita& receita : kReceitas) {
        Prever(books, {receita.empresa, TreasuryUnit(receita.empresa), receita.codre, receita.fonte,
                       porFonte.at(receita.fonte)});
    }
    ScheduleRevenue(books);
    return fichas;
}

// The first of the sheets of that action and expense code.
FichaDespesa DaAcao(const std::vector<FichaDespesa>& fichas, const char* funcional, const char* catec) {
    return *std::ranges::find_if(fichas, [&](const FichaDespesa& ficha) {
        return ficha.cfpro.startsWith(funcional) && ficha.catec.startsWith(catec);
    });
}

// Spending that makes up for the minimum not applied in earlier years (96) and for their cancelled restos (95), for
// the year before and the one before that: sheets beside the fund's administration, opened in March from last
// year's surplus and committed then, three quarters delivered in May and half paid in June.
void PlanejaCompensacoes(Year& year, const FichaDespesa& gestao) {
    Books& books = year.books;
    year.On(3, 12, [&year, &books, gestao](QDate dia) {
        struct Parcela {
            const char* modalidade;
            int anosAntes;
            Currency valor;
        };
        const Parcela parcelas[] = {
            {"96", 1, 18'400_brl}, {"96", 2, 12'150_brl}, {"95", 1, 9'320_brl}, {"95", 2, 6'075.50_brl}};
        const Lei lei = LeiOrcamentaria(year);
        Decreto decreto{dia, lei.numero, lei.data, {}};
        std::map<QString, FichaDespesa> fichas;
        for (const Parcela& parcela : parcelas) {
            if (!fichas.contains(parcela.modalidade)) {
                fichas[parcela.modalidade] =
                    AbrirFicha(books, gestao, QString("3.3.%1.39.00").arg(parcela.modalidade), Credito::Ordinario);
            }
            decreto.alteracoes.push_back(
                {fichas.at(parcela.modalidade), parcela.valor * year.Scale(), Recurso::Superavit});
        }
        Decretar(books, decreto);

        for (const Parcela& parcela : parcelas) {
            const Currency valor = parcela.valor * year.Scale();
            const Empenho empenho = Empenhar(
                books, {.data = dia, .ficha = fichas.at(parcela.modalidade), .valor = valor, .credor = year.Company()});
            // The events know no year of reference: it is the commitment's own mark.
            books.Execute("UPDATE DESPES SET ANO_REF = ? WHERE PKEMP = ?",
                          {QString::number(books.Ano() - parcela.anosAntes), empenho.pkemp});
            year.On(5, 14, [&year, &books, empenho, valor](QDate maio) {
                const Currency entregue = valor.MulDiv(3, 4).Rounded();
                const Liquidacao liquidacao = Liquidar(books, empenho, maio, entregue);
                year.On(6, 16, [&books, liquidacao, valor](QDate junho) {
                    Pagar(books, liquidacao, {.data = junho, .valor = valor.MulDiv(1, 2).Rounded()});
                });
                // The closed year settles them, so that none passes to the open one as a resto without its year of
                // reference.
                if (!year.IsOpenYear()) {
                    year.On(12, 10, [&books, empenho, liquidacao, valor, entregue](QDate dezembro) {
                        Pagar(books, liquidacao, {.data = dezembro});
                        Pagar(books, Liquidar(books, empenho, dezembro, valor - entregue), {.data = dezembro});
                    });
                }
            });
        }
    });
}

// On 28 December the prefecture buys, on ordinary resources for health and with a credit from last year's surplus,
// equipment for the basic health units worth a fifth more than the health sources hold in cash. It arrives only next
// year, so the year inscribes restos a pagar that its cash does not cover.
void CompraSemCaixa(Year& year, const FichaDespesa& equipamentos) {
    Books& books = year.books;
    year.On(12, 28, [&year, &books, equipamentos](QDate dia) {
        const Currency caixa = books.Database()
                                   .Scalar(db::Sql(R"(
            SELECT COALESCE(SUM(O.CREDI - O.DEBIT), 0) FROM ORDCAI O
            JOIN DESCON_DETALHE D ON D.CONTAD = O.CONTAD AND D.CONTA = O.CONTA
            WHERE D.FONTE_STN LIKE '1.211%' AND O.DTLAN <= :dia)",
                                                   {{"dia", dia}}))
                                   .Money();
        const Currency valor = caixa.MulDiv(6, 5).Rounded() + 10'000_brl;
        const Lei lei = LeiOrcamentaria(year);
        Decretar(books, {dia, lei.numero, lei.data, {{equipamentos, valor, Recurso::Superavit}}});
        Empenhar(books, {.data = dia,
                         .ficha = equipamentos,
                         .valor = valor,
                         .credor = year.Company(),
                         .licitacao = {"PREGÃO PRESENCIAL", QString("006001/%1").arg(books.Ano() % 100)}});
    });
}

} // namespace

void AddHealth(Year& year) {
    RegistraCodigos(year.books);
    const std::vector<FichaDespesa> fichas = Orca(year);
    PlanejaCompensacoes(year, DaAcao(fichas, "10.122.0004.2991", "3.3.90.39"));
    CompraSemCaixa(year, DaAcao(fichas, "10.301.0004.2992", "4.4.90.52"));
}

} // namespace demo
