#include "demo/municipality/budget.h"

#include "demo/municipality/areas.h"
#include "demo/municipality/entities.h"

namespace demo {
namespace {

// Amounts are thousands of reais of the open year in the small municipality. For each entity and source, revenue and
// transfers cover the appropriations.

struct Programme {
    const char* code;
    const char* name;
    const char* objective;
    const char* audience;
    const char* kind; // 'P' serves the public, 'A' the administration itself.
};

constexpr Programme kProgrammes[] = {
    {"0001", "Processo Legislativo", "Legislar e fiscalizar os atos do Poder Executivo.", "População", "A"},
    {"0002", "Gestão Pública Eficiente", "Manter a administração e equilibrar as contas.", "Servidores", "A"},
    {"0003", "Educação para Todos", "Ampliar o acesso e a qualidade do ensino.", "Estudantes da rede municipal", "P"},
    {"0004", "Saúde Mais Perto", "Garantir a atenção básica e a especializada.", "Usuários do SUS", "P"},
    {"0005", "Cidade Bem Cuidada", "Conservar e ampliar a infraestrutura urbana e rural.", "População", "P"},
    {"0006", "Proteção Social", "Amparar as famílias em situação de risco.", "Famílias de baixa renda", "P"},
    {"0007", "Previdência do Servidor", "Pagar os benefícios e capitalizar o regime próprio.", "Segurados", "A"},
    {"9999", "Reserva de Contingência", "Atender a passivos contingentes e a imprevistos.", "Administração", "A"},
};

struct Appropriation {
    const char* element;
    int thousands;
    const char* fonte = kFonteOrdinaria;
};

struct Action {
    int empresa;
    const char* codlo;
    const char* functional; // Function, subfunction, programme and action: 1... projects, 2... activities, 3... other.
    const char* name;
    std::vector<Appropriation> appropriations;
};

// clang-format off
const Action kActions[] = {
    {kPrefeitura, "020201", "04.122.0002.2003", "Manutenção da Administração e das Finanças",
     {{"3.1.90.11", 2'400}, {"3.1.91.13", 580}, {"3.3.90.30", 380}, {"3.3.90.35", 160}, {"3.3.90.36", 120},
      {"3.3.90.39", 900}, {"3.3.90.47", 310}, {"4.4.90.52", 140}}},
    {kPrefeitura, "020101", "04.122.0002.2002", "Manutenção do Gabinete do Prefeito",
     {{"3.1.90.11", 620}, {"3.1.90.13", 130}, {"3.3.90.14", 45}, {"3.3.90.33", 30}, {"3.3.90.39", 210}}},
    {kPrefeitura, "020201", "28.843.0002.3001", "Serviço da Dívida Contratada", {{"3.2.90.21", 120}, {"4.6.90.71", 360}}},
    {kPrefeitura, "020501", "15.452.0005.2004", "Limpeza e Conservação de Vias",
     {{"3.1.90.11", 1'300}, {"3.3.90.30", 900}, {"3.3.90.39", 1'500}}},
    {kPrefeitura, "020501", "15.451.0005.1001", "Pavimentação e Drenagem",
     {{"4.4.90.51", 1'800}, {"4.4.90.51", 900, "190000"}, {"4.4.90.51", 400, "123000"}, {"4.5.90.61", 200}}},
    {kPrefeitura, "020501", "25.752.0005.2005", "Iluminação Pública", {{"3.3.90.39", 640, "117000"}}},
    {kPrefeitura, "020501", "26.782.0005.2006", "Conservação de Estradas Vicinais",
     {{"3.3.90.30", 520}, {"4.4.90.52", 150, "192000"}}},
    {kPrefeitura, "020501", "18.541.0005.2007", "Participação no Consórcio de Resíduos Sólidos", {{"3.3.71.70", 150}}},
    {kPrefeitura, "020601", "08.244.0006.2008", "Proteção Social Básica",
     {{"3.1.90.11", 560}, {"3.3.50.43", 180}, {"3.3.90.32", 220, "129056"}}},
    {kPrefeitura, "020301", "12.361.0003.2009", "Manutenção do Ensino Fundamental",
     {{"3.1.90.11", 1'500, "101000"}, {"3.1.91.13", 300, "101000"}, {"3.1.90.13", 90, "101000"},
      {"3.3.90.30", 420, "101000"}, {"3.3.90.39", 560, "101000"}, {"3.3.90.39", 560, "115049"}}},
    {kPrefeitura, "020301", "12.306.0003.2010", "Alimentação Escolar", {{"3.3.90.30", 300, "115051"}}},
    {kPrefeitura, "020301", "12.365.0003.1002", "Construção de Centro de Educação Infantil", {{"4.4.90.51", 600, "101000"}}},
    {kCamara, "010101", "01.031.0001.2001", "Manutenção das Atividades Legislativas",
     {{"3.1.90.11", 1'500}, {"3.1.90.13", 310}, {"3.3.90.14", 90}, {"3.3.90.30", 70}, {"3.3.90.39", 330},
      {"4.4.90.52", 50}}},
    {kPrevidencia, "020701", "09.272.0007.2011", "Pagamento de Aposentadorias e Pensões",
     {{"3.1.90.01", 1'900, "103000"}, {"3.1.90.03", 380, "103000"}}},
    {kPrevidencia, "020701", "09.122.0007.2012", "Administração do Regime Próprio",
     {{"3.1.90.11", 180, "105000"}, {"3.3.90.35", 60, "105000"}, {"3.3.90.39", 90, "105000"}}},
    {kPrevidencia, "020701", "99.997.9999.3002", "Reserva do RPPS", {{"9.9.99.99", 1'100, "103000"}}},
    {kFundoDeSaude, "020401", "10.301.0004.2013", "Atenção Básica em Saúde",
     {{"3.1.90.11", 3'600, "102000"}, {"3.1.91.13", 480, "102000"}, {"3.3.90.30", 700, "114008"},
      {"3.3.90.39", 920, "114008"}}},
    {kFundoDeSaude, "020401", "10.302.0004.2014", "Atendimento Hospitalar e Especializado",
     {{"3.3.90.39", 1'500, "102000"}, {"3.3.90.30", 400, "114010"}, {"4.4.90.52", 200, "102000"}}},
    {kFundeb, "020302", "12.361.0003.2015", "Remuneração do Magistério",
     {{"3.1.90.11", 4'300, "118000"}, {"3.1.91.13", 600, "118000"}, {"3.1.90.13", 150, "118000"}}},
    {kFundeb, "020302", "12.361.0003.2016", "Manutenção das Escolas",
     {{"3.1.90.11", 1'200, "119000"}, {"3.3.90.30", 350, "119000"}, {"3.3.90.39", 550, "119000"}}},
    // The pension fund's financial plan and the equipment of its administration come last, so that the sheets before
    // them keep their numbers and their movements.
    {kPrevidencia, "020701", "09.272.0007.2017", "Benefícios do Plano Financeiro",
     {{"3.1.90.01", 520, "104000"}, {"3.1.90.03", 140, "104000"}}},
    {kPrevidencia, "020701", "09.122.0007.2018", "Equipamentos da Administração do Regime Próprio",
     {{"4.4.90.52", 20, "105000"}}},
    // The FUNDEB's creche and pre-school, the secondary schooling and the school transport, last for the same reason;
    // numbered past the other actions' regional copies.
    {kFundeb, "020302", "12.365.0003.2500", "Manutenção das Creches", {{"3.1.90.11", 332, "118000"}}},
    {kFundeb, "020302", "12.365.0003.2501", "Manutenção da Pré-Escola", {{"3.3.90.30", 156, "119000"}}},
    {kPrefeitura, "020301", "12.365.0003.2502", "Material da Pré-Escola", {{"3.3.90.30", 130, "101000"}}},
    {kPrefeitura, "020301", "12.362.0003.2503", "Apoio ao Ensino Médio", {{"3.3.90.39", 50, "101000"}}},
    {kPrefeitura, "020301", "12.361.0003.2504", "Transporte Escolar", {{"3.3.90.39", 820}}},
};
// clang-format on

// It takes whatever balances the budget.
const Action kContingency{kPrefeitura, "020201", "99.999.9999.3003", "Reserva de Contingência", {}};

constexpr const char* kRegionalFunctions[] = {"08", "10", "12", "15", "25", "26"};
constexpr int kActionsPerRegion = 20;

struct Forecast {
    int empresa;
    const char* codre;
    int thousands;
    const char* fonte = kFonteOrdinaria;
    bool sharedWithFundeb = false;
    std::optional<int> onlyIn;
};

constexpr Forecast kForecasts[] = {
    {kPrefeitura, "1113.03.1.1.00", 900},
    {kPrefeitura, "1118.01.1.1.00", 1'100},
    {kPrefeitura, "1118.01.1.1.00", 500, "101000"},
    {kPrefeitura, "1118.01.1.1.00", 300, "102000"},
    {kPrefeitura, "1118.01.4.1.00", 800},
    {kPrefeitura, "1118.02.3.1.00", 2'100},
    {kPrefeitura, "1128.01.9.1.00", 260},
    {kPrefeitura, "1240.00.1.1.00", 640, "117000"},
    {kPrefeitura, "1321.00.1.1.00", 120},
    {kPrefeitura, "1610.01.1.1.00", 60},
    {kPrefeitura, "1718.01.2.1.00", 7'500, kFonteOrdinaria, true},
    {kPrefeitura, "1718.01.2.1.00", 2'600, "101000"},
    {kPrefeitura, "1718.05.1.1.00", 560, "115049"},
    {kPrefeitura, "1718.05.3.1.00", 300, "115051"},
    {kPrefeitura, "1718.12.1.1.00", 220, "129056"},
    {kPrefeitura, "1728.01.1.1.00", 5'500, kFonteOrdinaria, true},
    {kPrefeitura, "1728.01.1.1.00", 5'500, "102000"},
    {kPrefeitura, "1728.01.2.1.00", 1'000, kFonteOrdinaria, true},
    {kPrefeitura, "1910.01.1.1.00", 40},
    {kPrefeitura, "2119.00.1.1.00", 900, "190000"},
    {kPrefeitura, "2213.00.1.1.00", 150, "192000"},
    {kPrefeitura, "2418.10.9.1.00", 400, "123000"},
    {kPrefeitura, "8213.00.1.1.00", 20, "192000"},
    {kPrevidencia, "1218.01.1.1.00", 1'350, "103000"},
    {kPrevidencia, "1321.00.4.1.00", 700, "103000"},
    {kPrevidencia, "7218.03.1.1.00", 1'420, "103000"},
    {kPrevidencia, "7990.01.1.1.00", 240, "103000"},
    {kFundoDeSaude, "1321.00.1.1.00", 20, "114008"},
    {kFundoDeSaude, "1718.03.1.1.00", 1'600, "114008"},
    {kFundoDeSaude, "1718.03.2.1.00", 400, "114010"},
    {kFundeb, "1758.01.1.1.00", 5'220, "118000"},
    {kFundeb, "1758.01.1.1.00", 2'250, "119000"},
    {kPrefeitura, "2428.10.9.1.00", 250, "127000", false, kClosedYear},
    {kPrefeitura, "1718.99.1.1.01", 300, "100502", false, kOpenYear},
    // The pension fund's compensation, financial plan and administration fee, last for the same reason as its last
    // sheets; and the resources of earlier years, only in the closed year: the court refuses a budget that has them
    // beside the RPPS reserve.
    {kPrevidencia, "1990.03.1.1.00", 90, "103000"},
    {kPrevidencia, "1218.01.1.1.00", 430, "104000"},
    {kPrevidencia, "7218.03.1.1.00", 480, "104000"},
    {kPrevidencia, "7218.01.1.1.00", 400, "105000"},
    {kPrevidencia, "9990.00.0.0.00", 150, "103000", false, kClosedYear},
    // The supplementary employer contribution of the pension plan's amortisation, last for the same reason.
    {kPrevidencia, "7990.01.2.1.00", 180, "103000"},
    // The taxes and transfers whose share goes to education and the interest of the FUNDEB's accounts, last for the
    // same reason.
    {kPrefeitura, "1118.01.1.2.00", 180, "101000"},
    {kPrefeitura, "1118.02.4.2.00", 90},
    {kPrefeitura, "1718.01.3.1.00", 320},
    {kPrefeitura, "1718.01.4.1.00", 300},
    {kPrefeitura, "1728.01.3.1.00", 60, kFonteOrdinaria, true},
    {kPrefeitura, "1718.01.5.1.00", 45, kFonteOrdinaria, true},
    {kPrefeitura, "1718.06.1.1.00", 25, kFonteOrdinaria, true},
    {kPrefeitura, "1718.01.8.1.00", 6},
    {kFundeb, "1321.00.1.1.00", 12, "118000"},
    {kFundeb, "1321.00.1.1.00", 6, "119000"},
};

constexpr const char* kMonthColumns[] = {"VJANEIRO", "VFEVEREIRO", "VMARCO",    "VABRIL",   "VMAIO",     "VJUNHO",
                                         "VJULHO",   "VAGOSTO",    "VSETEMBRO", "VOUTUBRO", "VNOVEMBRO", "VDEZEMBRO"};

bool IsRegionalFunction(const QString& functional) {
    return std::ranges::any_of(kRegionalFunctions,
                               [&](const char* function) { return functional.startsWith(function); });
}

Currency Amount(Year& year, int thousands) {
    const Currency amount = Currency::FromInteger(thousands) * (year.IsOpenYear() ? 1'000 : 940);
    return year.random.Around(amount, 1);
}

void InsertLaw(Year& year) {
    constexpr int kMargin = 25;
    const Lei lei = LeiOrcamentaria(year);
    year.books.Insert("PARAMORC", {{"TAMORGAO", 2},
                                   {"LEI", lei.numero},
                                   {"DTLEI", lei.data},
                                   {"DTPUBLICACAO", lei.data.addDays(1)},
                                   {"DTVIGENCIA", year.books.Dia(1, 1)},
                                   {"TIPOPUB_LOA", "01"},
                                   {"LOCAL_PUBLICACAO", "Diário Oficial do Município"},
                                   {"PERCE", kMargin},
                                   {"PERCOPCREDARO", 5},
                                   {"PERCOPCREDINT", 10},
                                   {"DIA", "20"},
                                   {"INDICE", 15},
                                   {"IMPRIME_LEIDATA", "S"},
                                   {"IMPTRANSPARECIA", "S"},
                                   {"IMPRIMEVINC", "S"},
                                   {"EXIBIRFONRO", "N"}});
    year.books.Insert("AUTORCAM", {{"LEI", lei.numero}, {"AUTPERC", kMargin}, {"LEI_ORCAMENTO", "S"}});
}

void InsertProgrammes(Books& books) {
    books.Insert("CADUNIMEDIDA", {{"CODIGO", 1}, {"SIGLA", "UN"}, {"DESCRICAO", "Unidade"}, {"TCEMT_COD", "01"}});
    for (const Programme& programme : kProgrammes) {
        books.Insert("TABPROGRAMA", {{"PROGRAMA", programme.code},
                                     {"NOME", programme.name},
                                     {"OBJETIVO", programme.objective},
                                     {"PUBLICO", programme.audience},
                                     {"TIPO", programme.kind},
                                     {"MACRO_OBJ", "Desenvolvimento com responsabilidade fiscal"},
                                     {"ESTRATEGIA", "Execução direta, com avaliação anual das metas"}});
    }
}

// Gives its whole functional code.
QString InsertAction(Books& books, const Action& action, int region) {
    QStringList parts = QString(action.functional).split(u'.');
    parts[3] = QString::number(parts[3].toInt() + region * kActionsPerRegion);
    return RegisterAction(books, parts.join(u'.'),
                          action.name + (region == 0 ? "" : QString(" - Região %1").arg(region + 1)));
}

Currency Appropriate(Year& year, const Action& action, int region) {
    const QString cfpro = InsertAction(year.books, action, region);
    const bool isSocial = cfpro.startsWith("08") || action.empresa == kPrevidencia || action.empresa == kFundoDeSaude;
    const int factor = IsRegionalFunction(cfpro) ? 1 : year.Scale();
    Currency total;
    for (const Appropriation& appropriation : action.appropriations) {
        total += Orcar(year.books, {action.empresa, action.codlo, cfpro, appropriation.element + QString(".00"),
                                    appropriation.fonte, Amount(year, appropriation.thousands * factor),
                                    isSocial ? Esfera::Seguridade : Esfera::Fiscal})
                     .dotacao;
    }
    return total;
}

// Gives the total, net of deductions.
Currency ForecastRevenue(Year& year) {
    Books& books = year.books;
    std::vector<FichaReceita> shared;
    for (const Forecast& forecast : kForecasts) {
        if (forecast.onlyIn.value_or(books.Ano()) != books.Ano())
            continue;
        const FichaReceita ficha = Prever(books, {forecast.empresa, TreasuryUnit(forecast.empresa), forecast.codre,
                                                  forecast.fonte, Amount(year, forecast.thousands * year.Scale())});
        if (forecast.sharedWithFundeb)
            shared.push_back(ficha);
    }
    for (const FichaReceita& ficha : shared)
        PreverDeducao(books, ficha, ficha.previsao.MulDiv(1, 5).Rounded());
    // The pension fund restitutes a fifth of the insured's contributions to its pension plan.
    const FichaReceita contribuicao = books.Receita(kPrevidencia, "1218.01.1.1", "103000");
    PreverDeducao(books, contribuicao, contribuicao.previsao.MulDiv(1, 5).Rounded(), kRestituicaoDeContribuicao);
    books.Database().Execute(R"(
        UPDATE RECORC SET TIPOLEGIS = 'Lei', DTLEGIS = IIF(CODRE STARTING WITH '11', DATE '2017-12-14', DATE '1988-10-05'),
               LEGIS = IIF(CODRE STARTING WITH '11', 'Código Tributário Municipal', 'Constituição Federal'))");
    return books.Database().Scalar("SELECT SUM(TOTOR) FROM RECORC").Money();
}

} // namespace

// Twelfths, with the odd cents in December.
void ScheduleRevenue(Books& books) {
    books.Execute("DELETE FROM PREREC", {});
    for (const db::Row& row : books.Database().Query("SELECT CODRE, SUM(TOTOR) AS TOTAL FROM RECORC GROUP BY CODRE")) {
        const Currency monthly = row.Money("TOTAL").MulDiv(1, 12).Rounded();
        Fields fields{{"CODRE", row["CODRE"]}};
        for (const char* month : kMonthColumns)
            fields.emplace_back(month, monthly);
        books.Insert("PREREC", fields + Fields{{"VDEZEMBRO", row.Money("TOTAL") - monthly * 11}});
    }
}

Lei LeiOrcamentaria(const Year& year) {
    return {year.IsOpenYear() ? "1412" : "1358", QDate(year.books.Ano() - 1, 12, 12)};
}

QString RegisterAction(Books& books, const QString& functional, const QString& name) {
    const QStringList parts = functional.split(u'.');
    books.Insert("TABPROJATIV", {{"PROJATIV", parts[3]},
                                 {"NOME", name},
                                 {"TIPO", parts[3].left(1)},
                                 {"INDICADOR", parts[3].startsWith('1') ? "Obra concluída" : "Serviço mantido"},
                                 {"UNIDADE", "Unidade"},
                                 {"CODCADUNIMEDIDA", 1}});
    books.Insert("TABACAO", {{"PROJATIV", parts[3]}, {"ACAO", "0000"}, {"NOME", name}});
    books.Insert("TABPROGRAMAACAO", {{"FUNCAO", parts[0]},
                                     {"SUBFUNCAO", parts[1]},
                                     {"PROGRAMA", parts[2]},
                                     {"PROJATIV", parts[3]},
                                     {"FINALIDADE2", "Assegurar os meios necessários à ação: " + name + '.'}});
    return functional + ".0000";
}

bool IsRegional(const FichaDespesa& ficha) {
    return IsRegionalFunction(ficha.cfpro);
}

void AddBudget(Year& year) {
    Books& books = year.books;
    InsertLaw(year);
    InsertProgrammes(books);
    Currency unassigned = ForecastRevenue(year);
    ScheduleRevenue(books);
    for (int region = 0; region < year.Scale(); ++region) {
        for (const Action& action : kActions) {
            if (region == 0 || IsRegionalFunction(action.functional))
                unassigned -= Appropriate(year, action, region);
        }
    }
    Orcar(books, {kContingency.empresa, kContingency.codlo, InsertAction(books, kContingency, 0), "9.9.99.99.00",
                  kFonteOrdinaria, unassigned});
}

} // namespace demo
