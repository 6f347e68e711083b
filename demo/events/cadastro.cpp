#include "demo/events/cadastro.h"

#include "demo/events/books.h"

namespace demo {
namespace {

const std::string kDespesas = R"(
    SELECT F.FICHA, F.EMPRESA, F.CODLO, U.CODAUDESP, F.CFPRO, F.CATEC, F.DOTAC,
           TRIM(F.FONGRUPO) || TRIM(F.FONCODIGO) || TRIM(F.VINGRUPO) AS FONTE
    FROM DESDIS F
    LEFT JOIN TABUNIDADE U ON U.CODLO = F.CODLO
    WHERE F.EXTRA = 'N' )";

const std::string kReceitas = R"(
    SELECT F.FICHA, F.EMPRESA, F.CODLOREC AS CODLO, U.CODAUDESP, F.CODRE, F.TOTOR,
           TRIM(F.FONGRUPO) || TRIM(F.FONCODIGO) || TRIM(F.VINGRUPO) AS FONTE
    FROM RECDIS F
    LEFT JOIN TABUNIDADE U ON U.CODLO = F.CODLOREC
    WHERE F.EXTRA = 'N' )";

const std::string kBancos = R"(
    SELECT F.CONTA, F.CONTAD, C.EMPRESA, C.CODLOCC AS CODLO, U.CODAUDESP, F.BALCO_TCE,
           TRIM(F.FONGRUPO) || TRIM(F.FONCODIGO) || TRIM(F.VINGRUPO) AS FONTE, C.BANCO, C.AGENCIA_XML, C.CONTA_XML, C.DV_CONTA_XML
    FROM DESCON_DETALHE F
    LEFT JOIN DESCON C ON C.CONTA = F.CONTA
    LEFT JOIN TABUNIDADE U ON U.CODLO = C.CODLOCC )";

const std::string kExtras = R"(
    SELECT F.EXTRA, F.EMPRESA, F.CODLO_EX AS CODLO, U.CODAUDESP, F.DESCRICAO, F.BALCO_TCE, F.CODIF
    FROM EXTRA F
    LEFT JOIN TABUNIDADE U ON U.CODLO = F.CODLO_EX
    WHERE F.BALCO NOT STARTING WITH '3211' )";

const std::string kDaFonte = " AND TRIM(F.FONGRUPO) || TRIM(F.FONCODIGO) || TRIM(F.VINGRUPO) STARTING WITH ? ";

Unidade ReadUnidade(const db::Row& row) {
    return {row.Text("CODLO"), row.Int("CODAUDESP")};
}

FichaDespesa ReadDespesa(const db::Row& row) {
    return {row.Int("FICHA"),  row.Int("EMPRESA"), ReadUnidade(row),  row.Text("CFPRO"),
            row.Text("CATEC"), row.Text("FONTE"),  row.Money("DOTAC")};
}

FichaReceita ReadReceita(const db::Row& row) {
    return {row.Int("FICHA"),  row.Int("EMPRESA"), ReadUnidade(row),
            row.Text("CODRE"), row.Text("FONTE"),  row.Money("TOTOR")};
}

ContaBancaria ReadBanco(const db::Row& row) {
    return {row.Text("CONTA"),     row.Int("CONTAD"),       row.Int("EMPRESA"), ReadUnidade(row),
            row.Text("BALCO_TCE"), row.Text("FONTE"),       row.Int("BANCO"),   row.Text("AGENCIA_XML"),
            row.Text("CONTA_XML"), row.Text("DV_CONTA_XML")};
}

ContaExtra ReadExtra(const db::Row& row) {
    return {row.Int("EXTRA"),      row.Int("EMPRESA"),    ReadUnidade(row),
            row.Text("DESCRICAO"), row.Text("BALCO_TCE"), row.Int("CODIF")};
}

} // namespace

ContaExtra::Especie ContaExtra::GetEspecie() const {
    if (balco.startsWith("2188"))
        return Especie::Deposito;
    if (balco.startsWith("1149"))
        return Especie::AjusteDeInvestimento;
    return balco.startsWith('1') ? Especie::Realizavel : Especie::Transferencia;
}

Fields PartesDaUnidade(const QString& codlo, const char* poder, const char* orgao, const char* unidade) {
    return {{poder, codlo.left(2)}, {orgao, codlo.mid(2, 2)}, {unidade, codlo.mid(4)}};
}

FichaDespesa Books::Despesa(int empresa, const QString& catec, const QString& fonte) {
    return ReadDespesa(
        ReadOne(kDespesas + "AND F.EMPRESA = ? AND F.CATEC STARTING WITH ?" + kDaFonte + "ORDER BY F.FICHA",
                {empresa, catec, fonte}, "ficha de despesa"));
}

FichaReceita Books::Receita(int empresa, const QString& codre, const QString& fonte) {
    return ReadReceita(
        ReadOne(kReceitas + "AND F.EMPRESA = ? AND F.CODRE STARTING WITH ?" + kDaFonte + "ORDER BY F.FICHA",
                {empresa, codre, fonte}, "ficha de receita"));
}

ContaBancaria Books::Banco(int empresa, const QString& fonte) {
    return ReadBanco(
        ReadOne(kBancos + "WHERE C.EMPRESA = ? AND C.BALCO NOT STARTING WITH '3111'" + kDaFonte + "ORDER BY F.CONTAD",
                {empresa, fonte}, "conta bancária"));
}

ContaBancaria Books::Banco(const QString& conta, const QString& fonte) {
    return ReadBanco(
        ReadOne(kBancos + "WHERE F.CONTA = ?" + kDaFonte + "ORDER BY F.CONTAD", {conta, fonte}, "conta bancária"));
}

ContaExtra Books::Extra(int empresa, const QString& balco) {
    return ReadExtra(ReadOne(kExtras + "AND F.EMPRESA = ? AND F.BALCO_TCE STARTING WITH ? ORDER BY F.EXTRA",
                             {empresa, balco}, "conta extraorçamentária"));
}

FichaDespesa Books::DespesaDeNumero(int ficha) {
    return ReadDespesa(ReadOne(kDespesas + "AND F.FICHA = ?", {ficha}, "ficha de despesa"));
}

FichaReceita Books::ReceitaDeNumero(int ficha) {
    return ReadReceita(ReadOne(kReceitas + "AND F.FICHA = ?", {ficha}, "ficha de receita"));
}

ContaBancaria Books::BancoDeNumero(int contad) {
    return ReadBanco(ReadOne(kBancos + "WHERE F.CONTAD = ?", {contad}, "conta bancária"));
}

ContaExtra Books::ExtraDeNumero(int extra) {
    return ReadExtra(ReadOne(kExtras + "AND F.EXTRA = ?", {extra}, "conta extraorçamentária"));
}

Unidade Books::UnidadeDeCodigo(const QString& codlo) {
    return ReadUnidade(ReadOne("SELECT CODLO, CODAUDESP FROM TABUNIDADE WHERE CODLO = ?", {codlo}, "unidade"));
}

int Books::CodigoTce(int empresa) {
    return ReadOne("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = ?", {empresa}, "entidade").Int("CODAUDESP");
}

std::vector<int> Books::Empresas() {
    return connection_.Load("SELECT EMPRESA FROM TABEMPRESA ORDER BY EMPRESA",
                            [](const db::Row& row) { return row.Int("EMPRESA"); });
}

std::vector<FichaDespesa> Books::Despesas() {
    return connection_.Load((kDespesas + "ORDER BY F.FICHA").c_str(), ReadDespesa);
}

std::vector<FichaReceita> Books::Receitas() {
    return connection_.Load((kReceitas + "AND F.CODRE NOT STARTING WITH '9' ORDER BY F.FICHA").c_str(), ReadReceita);
}

std::vector<ContaBancaria> Books::Bancos() {
    return connection_.Load((kBancos + "ORDER BY F.CONTAD").c_str(), ReadBanco);
}

} // namespace demo
