#include "demo/municipality/entities.h"

#include "core/cipher.h"
#include "core/util/text.h"
#include "demo/municipality/areas.h"
#include "demo/municipality/people.h"
#include "platform/files/ini_file.h"

namespace demo {
namespace {

struct Entity {
    int empresa;
    const char* nome;
    int tipo;
    int tipoTce;
    const char* tipoBalanco;
    const char* treasury;
    const char* gestor;    // The title of its manager.
    const char* tipoOrgao; // The court's name for its kind of body.
};

constexpr Entity kEntities[] = {
    {kPrefeitura, "Prefeitura Municipal de Serra do Ipê", 1, 1, "09", "020201", "Prefeito Municipal", "PREFEITURA"},
    {kCamara, "Câmara Municipal de Serra do Ipê", 2, 2, "02", "010101", "Presidente da Câmara", "CÂMARA"},
    {kPrevidencia, "Instituto de Previdência de Serra do Ipê", 8, 9, "10", "020701", "Diretor-Presidente", "RPPS"},
    {kFundoDeSaude, "Fundo Municipal de Saúde de Serra do Ipê", 5, 10, "08", "020401", "Secretário de Saúde",
     "FUNDO DE SAÚDE"},
    {kFundeb, "FUNDEB de Serra do Ipê", 5, 3, "06", "020302", "Secretário de Educação", "FUNDEB"},
};

// TABEMPRESA.COD_TCE
QString CodigoTce(const Entity& entity) {
    return QString::number(entity.empresa);
}

struct Unit {
    const char* codlo;
    const char* orgao;
    const char* nome;
    const char* tipoTce;
};

// Their court codes count from 1 in this order.
constexpr Unit kUnits[] = {
    {"020101", "Gabinete do Prefeito", "Gabinete do Prefeito", "1"},
    {"020201", "Secretaria de Administração e Finanças", "Administração e Finanças", "1"},
    {"020301", "Secretaria de Educação", "Manutenção do Ensino", "1"},
    {"020302", "Secretaria de Educação", "FUNDEB", "3"},
    {"020401", "Secretaria de Saúde", "Fundo Municipal de Saúde", "10"},
    {"020501", "Secretaria de Obras e Serviços Públicos", "Obras e Serviços Públicos", "1"},
    {"020601", "Secretaria de Assistência Social", "Assistência Social", "1"},
    {"020701", "Instituto de Previdência", "Previdência dos Servidores", "9"},
    {"010101", "Câmara Municipal", "Câmara Municipal", "2"},
};

struct Office {
    const char* tipo;
    const char* relatorio;
    const char* cargo; // The entity's own for its manager.
    QDate since;
    Fields particulars;
};

const Office kOffices[] = {
    {"1 - Gestor/Ordenador Despesa", "AUTORIDADE", nullptr, {2017, 1, 1}, {{"RESP_EMP", "S"}, {"RESP_PAG", "S"}}},
    {"4 - Contador", "CONTADOR", "Contador", {2019, 11, 4}, {{"RESP_LIQ", "S"}, {"CRC", "00812345"}, {"UF_CRC", "MS"}}},
    {"5 - Controle Interno", "CONTROLE INTERNO", "Controlador Interno", {2017, 1, 1}, {}},
    {"6 - Jurídico", "SETOR JURIDICO", "Procurador Jurídico", {2017, 1, 1}, {{"OAB", "14728"}, {"UFOAB", "MS"}}},
};

constexpr Sequence kTerms{"RESPONSAVEIS", "CODIGO"};
constexpr int kFirstOfficerSerial = 90'000; // Above every creditor's.

struct Officer {
    QString nome;
    QString cpf;
    QString cargo;
};

Officer InsertOfficer(Year& year, const Entity& entity, const Office& office) {
    const int codigo = year.books.Next(kTerms);
    const Officer officer{year.random.PersonName(), year.random.Cpf(kFirstOfficerSerial + codigo),
                          office.cargo ? office.cargo : entity.gestor};
    year.books.Insert("RESPONSAVEIS", Fields{{"EMPRESA", entity.empresa},
                                             {"CODIGO", codigo},
                                             {"NOME", officer.nome},
                                             {"CPF", officer.cpf},
                                             {"CARGO", officer.cargo},
                                             {"TIPO_RESP", office.tipo},
                                             {"TIPO_RELAT", office.relatorio},
                                             {"RG", QString::number(year.random.Between(400'000, 1'900'000))},
                                             {"ORGAO_EXP", "SEJUSP/MS"},
                                             {"ENDERECO", Street(year)},
                                             {"NUMERO", QString::number(year.random.Between(10, 999))},
                                             {"BAIRRO", "Jardim América"},
                                             {"MUNICIPIO", kMunicipio},
                                             {"ESTADO", "MS"},
                                             {"CEP", kCep},
                                             {"DDDFONE", "67"},
                                             {"FONE", QString::number(34'001'100 + codigo)},
                                             {"EMAIL", QString("servidor%1@serradoipe.example").arg(codigo)},
                                             {"DATA_INICIO", office.since},
                                             {"DATA_FIM", QDate(kOpenYear, 12, 31)},
                                             {"ATIVO", "S"},
                                             {"MATRICULA", QString::number(1'200 + codigo)},
                                             {"PROVIMENTO", "1 - Efetivo Cargo"},
                                             {"ESCOLARIDADE", 6},
                                             {"RESP_EMP", "N"},
                                             {"RESP_LIQ", "N"},
                                             {"RESP_PAG", "N"}} +
                                          office.particulars);
    return officer;
}

void InsertEntity(Year& year, const Entity& entity) {
    Books& books = year.books;
    const QString cnpj = entity.empresa == kPrefeitura
                             ? SoNumeros(books.Database().Scalar("SELECT CGC FROM CADCLI").Text())
                             : year.random.Cnpj(entity.empresa);
    InsertCreditor(year, entity.empresa, entity.nome, cnpj);

    std::vector<Officer> officers;
    for (const Office& office : kOffices)
        officers.push_back(InsertOfficer(year, entity, office));
    const Officer& gestor = officers[0];
    const Officer& contador = officers[1];
    const bool isPensionFund = entity.empresa == kPrevidencia;
    books.Insert("TABEMPRESA", {{"EMPRESA", entity.empresa},
                                {"NOME", entity.nome},
                                {"CODIF", entity.empresa},
                                {"CGC", cnpj},
                                {"MNOME", "T"},
                                {"ENDERECO", Street(year) + ", " + QString::number(100 * entity.empresa)},
                                {"BAIRRO", "Centro"},
                                {"CEP", kCep},
                                {"FONE", QString::number(34'001'000 + entity.empresa).prepend("67")},
                                {"TIPO", entity.tipo},
                                {"TIPO_TCE", entity.tipoTce},
                                {"TIPO_TCE2", entity.tipoBalanco},
                                {"CODAUDESP", entity.empresa},
                                {"COD_TCE", CodigoTce(entity)},
                                {"CODLO_TCE", QString::number(80'100 + entity.empresa)},
                                {"ADM", isPensionFund ? "I" : "D"},
                                {"TIPO_PLANO_PREV", isPensionFund ? Value("P") : Value()},
                                {"INCORPORADO", "N"},
                                {"INCORPORADO_DETALHADO", "N"},
                                {"TRAVA", books.Dia(12, 31)},
                                {"LINK_PORTALTRANSP", "https://transparencia.serradoipe.example"},
                                {"NOME_AUTORID", gestor.nome},
                                {"CPF_AUTORID", gestor.cpf},
                                {"CARGO_AUTORID", gestor.cargo},
                                {"NOME_ORDENA", gestor.nome},
                                {"CPF_ORDENA", gestor.cpf},
                                {"CARGO_ORDENA", gestor.cargo},
                                {"NOME_CONT", contador.nome},
                                {"CPF_CONT", contador.cpf},
                                {"CARGO_CONTADOR", contador.cargo}});
}

void InsertUnits(Books& books) {
    books.Insert("TABPODER", {{"PODER", "01"}, {"NOME", "PODER LEGISLATIVO"}});
    books.Insert("TABPODER", {{"PODER", "02"}, {"NOME", "PODER EXECUTIVO"}});
    int codigoTce = 0;
    for (const Unit& unit : kUnits) {
        const QString codlo = unit.codlo;
        if (codlo.endsWith("01"))
            books.Insert("TABORGAO", {{"PODER", codlo.left(2)}, {"ORGAO", codlo.mid(2, 2)}, {"NOME", unit.orgao}});
        books.Insert(
            "TABUNIDADE",
            PartesDaUnidade(codlo) +
                Fields{{"CODLO", codlo}, {"NOME", unit.nome}, {"CODTCE", unit.tipoTce}, {"CODAUDESP", ++codigoTce}});
    }
}

void InsertGroup(Books& books) {
    books.Insert("TABEMPGRUPO", {{"GRUPO", 1}, {"DESCRICAO", "Administração Direta do Poder Executivo"}});
    for (const int empresa : {kPrefeitura, kFundoDeSaude, kFundeb})
        books.Insert("TABEMPREL", {{"GRUPO", 1}, {"EMPRESA", empresa}});
}

void InsertRights(Year& year) {
    const TEvCriptografa cipher(IniFile(year.folder.IniPath()).Text("ZUVA", "Chave"));
    for (const Entity& entity : kEntities) {
        year.books.Insert("PERMISSAO", {{"CODIGO", cipher.CriptoBin(kUsuarioComPermissao)},
                                        {"MODULO", "CONTAS_ENT"},
                                        {"OPCAO", QString::number(entity.empresa)}});
    }
    year.books.Insert("PERMISSAO",
                      {{"CODIGO", cipher.CriptoBin(kUsuarioSemPermissao)}, {"MODULO", "COMPRAS_ENT"}, {"OPCAO", "1"}});
}

// Each entity's authority and accountant are also in the supplier register under their CPF, with the address,
// telephone, e-mail and identity number of their term, as the suite keeps a person it pays. Drawn from nothing, so
// that it moves no other row of the books.
void InsertOfficersAsSuppliers(Books& books) {
    for (const db::Row& officer : books.Database().Query(
             "SELECT R.CODIGO, R.NOME, R.CPF, R.CARGO, R.RG, R.ORGAO_EXP, R.ENDERECO, R.NUMERO, R.BAIRRO, R.MUNICIPIO, "
             "R.ESTADO, R.CEP, R.DDDFONE, R.FONE, R.EMAIL FROM RESPONSAVEIS R JOIN TABEMPRESA E "
             "ON E.EMPRESA = R.EMPRESA AND R.CPF IN (E.CPF_AUTORID, E.CPF_CONT) ORDER BY R.CODIGO")) {
        books.Insert("DESFOR", {{"CODIF", kFirstOfficerSerial + officer.Int("CODIGO")},
                                {"NOME", officer.Text("NOME")},
                                {"NOMEFOR", officer.Text("NOME")},
                                {"INSMF", officer.Text("CPF")},
                                {"CODTIP", "02"},
                                {"AUDESP_TIPO", "02"},
                                {"AUDESP_NUMERO", officer.Text("CPF")},
                                {"TIPO_EMPRESA", "OUTRAS"},
                                {"INEST", officer.Text("RG") + " " + officer.Text("ORGAO_EXP")},
                                {"ENDER", officer.Text("ENDERECO")},
                                {"NUMERO", officer.Text("NUMERO")},
                                {"BAIRRO", officer.Text("BAIRRO")},
                                {"CEPCI", officer.Text("MUNICIPIO")},
                                {"UF", officer.Text("ESTADO")},
                                {"CEP", officer.Text("CEP")},
                                {"TELEF", officer.Text("DDDFONE") + officer.Text("FONE")},
                                {"EMAIL", officer.Text("EMAIL")},
                                {"ESTRANGEIRO", "N"},
                                {"CARGO", officer.Text("CARGO")}});
    }
}

} // namespace

QString TreasuryUnit(int empresa) {
    return std::ranges::find(kEntities, empresa, &Entity::empresa)->treasury;
}

std::vector<EntityAsCourtBody> EntitiesAsCourtBodies() {
    std::vector<EntityAsCourtBody> bodies;
    for (const Entity& entity : kEntities) {
        bodies.push_back({CodigoTce(entity), QString::fromUtf8(entity.nome).toUpper(),
                          QString::fromUtf8(entity.tipoOrgao), QString::number(entity.tipoTce)});
    }
    return bodies;
}

void AddEntities(Year& year) {
    InsertUnits(year.books);
    for (const Entity& entity : kEntities)
        InsertEntity(year, entity);
    InsertGroup(year.books);
    InsertRights(year);
    InsertOfficersAsSuppliers(year.books);
}

} // namespace demo
