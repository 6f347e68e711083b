// Cash and bank accounts, and the extra-budget accounts with their sheets.
#include "demo/codes/receitas.h"
#include "demo/municipality/areas.h"
#include "demo/municipality/entities.h"
#include "demo/municipality/people.h"

namespace demo {
namespace {

struct Named {
    int code;
    const char* name;
};

constexpr int kNoBank = 999;
constexpr Named kBanks[] = {{1, "Banco do Brasil"}, {104, "Caixa Econômica Federal"}, {kNoBank, "Tesouraria"}};

constexpr Named kMeans[] = {{static_cast<int>(Meio::Cheque), "CHEQUE"},
                            {static_cast<int>(Meio::Doc), "DOC"},
                            {static_cast<int>(Meio::Dinheiro), "DINHEIRO"},
                            {static_cast<int>(Meio::Ted), "TED"},
                            {static_cast<int>(Meio::Transferencia), "TRANSFERÊNCIA"}};

struct BankAccount {
    int conta; // Its first digit is the entity.
    const char* nome;
    int banco;
    const char* balco;
    std::vector<const char*> fontes;
};

constexpr char kCash[] = "111110100";
constexpr char kCurrent[] = "111111900";

// Of an entity's accounts for one source, events use the first after the cash box.
const BankAccount kBankAccounts[] = {
    {101, "Caixa", kNoBank, kCash, {"100000"}},
    {102, "Movimento", 1, kCurrent, {"100000", "100502", "101000", "102000"}},
    {103, "Arrecadação", 104, kCurrent, {"100000", "117000"}},
    {104, "Aplicação", 1, "111115003", {"100000"}},
    {105, "FNDE", 1, kCurrent, {"115049", "115051"}},
    {106, "FNAS", 1, kCurrent, {"129056"}},
    {107, "Convênios", 104, kCurrent, {"123000", "127000", "190000", "192000"}},
    {201, "Duodécimo", 104, kCurrent, {"100000"}},
    {301, "Previdência", 104, "111110602", {"103000"}},
    {302, "Títulos Públicos", 104, "114110901", {"103000"}},
    {303, "Plano Financeiro", 104, kCurrent, {"104000"}},
    {304, "Administração", 104, kCurrent, {"105000"}},
    {401, "Saúde", 1, kCurrent, {"102000"}},
    {402, "Custeio SUS", 1, kCurrent, {"114008", "114010", "114012", "124000", "125000", "126000"}},
    {501, "FUNDEB", 1, kCurrent, {"118000", "119000", "218000"}},
};

struct ExtraAccount {
    const char* descricao;
    const char* balcoTce;
    const char* balco; // In the suite's own chart.
    int credor;
    // The court's type and subtype; transfers and carried commitments have none.
    std::optional<int> tipo;
    std::optional<int> subtipo;
    std::optional<int> onlyOf; // The one entity that has it.
};

constexpr char kDeposit[] = "323101";
constexpr char kReceivable[] = "323501";
constexpr char kProcessed[] = "321101";
constexpr char kUnprocessed[] = "321102";

// Numbered 9, the entity, then their place here: the prefecture's INSS is 9101.
constexpr ExtraAccount kExtraAccounts[] = {
    {"INSS retido", "218810102", kDeposit, kInss, 1, 1},
    {"Previdência própria retida", "218810101", kDeposit, kPrevidencia, 1, 2},
    {"Imposto de renda retido na fonte", "218810104", kDeposit, kPrefeitura, 1, 3},
    {"ISSQN retido", "218810108", kDeposit, kPrefeitura, 1, 4},
    {"Empréstimos consignados", "218810115", kDeposit, kBancoCredor, 1, 5},
    {"Cauções de contratos", "218810401", kDeposit, kFornecedor, 1, 6, kPrefeitura},
    {"Salário-família a recuperar", "113810800", kReceivable, kInss, 3, 7, kPrefeitura},
    {"Ajuste de investimentos a valor de mercado", "114910100", kReceivable, kBancoCredor, 3, 6, kPrevidencia},
    {"Repasses entre entidades", "451220100", "323701", kPrefeitura},
    {"Restos a pagar processados", "632100000", kProcessed, kPrefeitura},
    {"Restos a pagar não processados", "631100000", kUnprocessed, kPrefeitura},
    {"Salário-família a recuperar", "113810800", kReceivable, kInss, 3, 7, kFundeb},
};

constexpr Sequence kDetails{"DESCON_DETALHE", "CONTAD"};

const char* OwnAccount(const QString& balco) {
    if (balco == kCash)
        return "311101";
    return balco.startsWith("1111150") || balco.startsWith("114") ? "311401" : "311201";
}

void InsertBankAccount(Books& books, const BankAccount& account) {
    const int empresa = account.conta / 100;
    const QString conta = QString::number(account.conta);
    const QString codlo = TreasuryUnit(empresa);
    const QString agencia = account.banco == 1 ? "2847" : "1312";
    const QString numero = QString::number(58'000 + account.conta * 7);
    const QString digito = QString::number(account.conta % 9);
    books.Insert("DESCON", PartesDaUnidade(codlo, "PODERCC", "ORGAOCC", "UNIDADECC") +
                               ColunasDaFonte(account.fontes.front()) +
                               Fields{{"CONTA", conta},
                                      {"EMPRESA", empresa},
                                      {"CODLOCC", codlo},
                                      {"BALCO", OwnAccount(account.balco)},
                                      {"BANCO", account.banco},
                                      {"RECUR", account.nome},
                                      {"NOME_COMPLETO", QString("Conta %1 - %2").arg(conta, account.nome)},
                                      {"SEQUENCIAL", account.conta},
                                      {"AGENCIA", agencia},
                                      {"AGENCIA_XML", agencia},
                                      {"DVAGENCIA_XML", "0"},
                                      {"CONTAC", numero + '-' + digito},
                                      {"CONTA_XML", numero},
                                      {"DV_CONTA_XML", digito},
                                      {"TIPO", empresa == kFundeb ? Value("FU") : Value()},
                                      {"SALDOINICIAL", Currency()}});
    int ordinal = 0;
    for (const char* fonte : account.fontes) {
        books.Insert("DESCON_DETALHE", ColunasDaFonte(fonte) + Fields{{"CONTA", conta},
                                                                      {"CONTAD", books.Next(kDetails)},
                                                                      {"CONTADNUM", ++ordinal},
                                                                      {"BALCO_TCE", account.balco},
                                                                      {"SALDOINICIAL", Currency()}});
    }
}

void InsertExtraAccount(Year& year, int empresa, int numero, const ExtraAccount& account) {
    Books& books = year.books;
    const QString codlo = TreasuryUnit(empresa);
    const QString balco = account.balco;
    const bool isCarried = balco == kProcessed || balco == kUnprocessed;
    const Value processed = isCarried ? Value(balco == kProcessed ? "S" : "N") : Value();
    const Fields shared = ColunasDaFicha(books.Banco(empresa).fonte) + Fields{{"EMPRESA", empresa}, {"BALCO", balco}};
    books.Insert("EXTRA", shared + PartesDaUnidade(codlo, "PODER_EX", "ORGAO_EX", "UNIDADE_EX") +
                              Fields{{"EXTRA", numero},
                                     {"EXTRA_ANT", year.closedYear ? Value(numero) : Value()},
                                     {"DESCRICAO", account.descricao},
                                     {"BALCO_TCE", account.balcoTce},
                                     {"CODLO_EX", codlo},
                                     {"CODIF", account.credor},
                                     {"RPROC", processed},
                                     {"TIPO_TCE", account.tipo},
                                     {"SUBTIPO_TCE", account.subtipo},
                                     {"SEQ_TCE", account.tipo ? Value("001") : Value()},
                                     {"SALDO", Currency()}});

    const Fields sheet =
        shared + Fields{{"FICHA", isCarried ? numero - 1'000 : numero}, {"EXTRA", "S"}, {"FICHA_EXTRA", numero}};
    books.Insert("DESDIS", sheet + PartesDaUnidade(codlo) +
                               Fields{{"CODLO", codlo}, {"RPROC", processed}, {"DOTAC", Currency()}});
    if (!isCarried) {
        books.Insert("RECDIS", sheet + PartesDaUnidade(codlo, "PODERREC", "ORGAOREC", "UNIDADEREC") +
                                   Fields{{"CODLOREC", codlo},
                                          {"CODRE", kReceitaExtra},
                                          {"BALCO_TCE", account.balcoTce},
                                          {"TOTOR", Currency()}});
    }
}

// Under which fund group of the pension annexes VII (own scheme) and VIII (INSS) each entity's employees' retentions
// go: 1 education, 2 health, 3 FUNDEB 60 %, 4 the other insured.
int FundoPrevidenciario(int empresa) {
    switch (empresa) {
    case kPrefeitura: return 1;
    case kFundoDeSaude: return 2;
    case kFundeb: return 3;
    default: return 4;
    }
}

void ConfiguraAnexosPrevidenciarios(Books& books, int empresa, int inss, int previdenciaPropria) {
    const Fields linha{
        {"EXERCICIO", QString::number(books.Ano())}, {"EMPRESA", empresa}, {"TIPO", FundoPrevidenciario(empresa)}};
    books.Insert("TCEMT_ANX_VII_CONFIG", linha + Fields{{"FICHA", previdenciaPropria}});
    books.Insert("TCEMT_ANX_VIII_CONFIG", linha + Fields{{"FICHA", inss}});
}

} // namespace

void AddAccounts(Year& year) {
    Books& books = year.books;
    for (const Named& bank : kBanks)
        books.Insert("BANCOS", {{"BANCO", bank.code}, {"NOME", bank.name}});
    for (const Named& means : kMeans)
        books.Insert("TIPO_DOC_FINANCEIRO", {{"CODIGO", means.code}, {"DESCR", means.name}});
    for (const BankAccount& account : kBankAccounts)
        InsertBankAccount(books, account);
    for (const int empresa : books.Empresas()) {
        int numero = 9'000 + 100 * empresa;
        for (const ExtraAccount& account : kExtraAccounts) {
            ++numero;
            if (account.onlyOf.value_or(empresa) == empresa)
                InsertExtraAccount(year, empresa, numero, account);
        }
        const int primeira = 9'000 + 100 * empresa + 1; // INSS, then the own scheme's retention
        ConfiguraAnexosPrevidenciarios(books, empresa, primeira, primeira + 1);
    }
}

} // namespace demo
