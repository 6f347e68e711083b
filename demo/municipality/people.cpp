#include "demo/municipality/people.h"

#include "demo/municipality/areas.h"

namespace demo {
namespace {

struct Institution {
    int codif;
    const char* nome;
};

constexpr Institution kInstitutions[] = {
    {kInss, "Instituto Nacional do Seguro Social"},     {kReceitaFederal, "Secretaria da Receita Federal"},
    {kBancoCredor, "Banco de Fomento do Cerrado S.A."}, {kConsorcio, "Consórcio Intermunicipal do Vale do Ipê"},
    {kAssociacao, "Associação Lar São Vicente"},
};

constexpr const char* kStreets[] = {"Rua das Araucárias", "Avenida Marechal Rondon", "Rua Antônio João",
                                    "Rua da Conceição",   "Travessa do Sabiá",       "Rua Treze de Junho"};
constexpr const char* kCompanySizes[] = {"ME", "ME", "EPP", "MEI", "EMP", "EGP"};

} // namespace

int CompanyCount(const Year& year) {
    return year.BySize(40, 1'200, 12'000);
}

int PersonCount(const Year& year) {
    return year.BySize(20, 400, 4'000);
}

QString Street(Year& year) {
    return year.random.Pick(kStreets);
}

void InsertCreditor(Year& year, int codif, const QString& nome, const QString& documento) {
    const bool isCompany = documento.size() == 14;
    const char* tipo = isCompany ? "01" : "02";
    year.books.Insert("DESFOR",
                      {{"CODIF", codif},
                       {"NOME", nome},
                       {"NOMEFOR", nome},
                       {"INSMF", documento},
                       {"CODTIP", tipo},
                       {"AUDESP_TIPO", tipo},
                       {"AUDESP_NUMERO", documento},
                       {"TIPO_EMPRESA", isCompany && codif >= kFornecedor ? year.random.Pick(kCompanySizes) : "OUTRAS"},
                       {"INEST", QString::number(year.random.Between(280'000'000, 289'999'999))},
                       {"INSCIM", QString::number(1'000 + codif)},
                       {"ENDER", Street(year)},
                       {"NUMERO", QString::number(year.random.Between(10, 2'400))},
                       {"BAIRRO", "Centro"},
                       {"CEPCI", kMunicipio},
                       {"UF", "MS"},
                       {"CEP", kCep},
                       {"TELEF", QString::number(year.random.Between(1'000, 9'999)).prepend("673400")},
                       {"EMAIL", QString("credor%1@correio.example").arg(codif)},
                       {"ESTRANGEIRO", "N"}});
}

void AddPeople(Year& year) {
    for (const Institution& institution : kInstitutions)
        InsertCreditor(year, institution.codif, institution.nome, year.random.Cnpj(institution.codif));
    const int firstPerson = kFornecedor + CompanyCount(year);
    for (int codif = kFornecedor; codif < firstPerson + PersonCount(year); ++codif) {
        const bool isCompany = codif < firstPerson;
        const QString nome = isCompany ? year.random.CompanyName() : year.random.PersonName();
        InsertCreditor(year, codif, nome, isCompany ? year.random.Cnpj(codif) : year.random.Cpf(codif));
    }
}

} // namespace demo
