#include "sicom/settings/registros/registros.h"

#include "core/dm.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"
#include "sicom/writers/campos_digitados.h"

namespace sicom {
namespace {

void ExigeEntidade(TDM& dm, const Row& linha) {
    Exige(Preenchido(linha, "EMPRESA"), "EMPRESA", "Entidade não informada!!!");
    Exige(EntidadeExiste(dm, linha["EMPRESA"]), "EMPRESA", "Entidade Inválida!!!");
}

void ExigeUnidade(TDM& dm, const Row& linha) {
    Exige(Preenchido(linha, "PODER") && Preenchido(linha, "ORGAO") && Preenchido(linha, "UNIDADE"), "PODER",
          "Unidade Executora não informada!!!");
    Exige(UnidadeExecutoraExiste(dm, linha.Text("PODER"), linha.Text("ORGAO"), linha.Text("UNIDADE")), "PODER",
          "Unidade Executora Inválida!!!");
}

} // namespace

bool EntidadeExiste(TDM& dm, const Value& empresa) {
    return dm.Conexao().Exists("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = :empresa", {{"empresa", empresa}});
}

// A unit of power 99 is never one of the court's.
bool UnidadeExecutoraExiste(TDM& dm, const QString& poder, const QString& orgao, const QString& unidade) {
    return dm.Conexao().Exists(
        R"(
        SELECT 1 FROM TABUNIDADE WHERE PODER <> '99' AND PODER = CAST(:poder AS VARCHAR(2))
          AND ORGAO = CAST(:orgao AS VARCHAR(3)) AND UNIDADE = CAST(:unidade AS VARCHAR(2)))",
        {{"poder", poder.trimmed()}, {"orgao", orgao.trimmed()}, {"unidade", unidade.trimmed()}});
}

bool CredorExiste(TDM& dm, const Value& codif) {
    return dm.Conexao().Exists("SELECT CODIF FROM DESFOR WHERE CODIF = :codif", {{"codif", codif}});
}

bool DividaExiste(TDM& dm, const Value& coddic) {
    return dm.Conexao().Exists("SELECT CODDIC FROM TCMGO_DIC WHERE CODDIC = :coddic", {{"coddic", coddic}});
}

QStringList TiposDeDivida() {
    return {"01 - Dívida Mobiliária",
            "02 - Dívida Contratual de PPP",
            "03 - Demais Dívidas Contratuais Internas",
            "04 - Dívidas Contratuais Externas;",
            "05 - Precatórios Posteriores a 05/05/2000 - Inclusive vencidos e não pagos",
            "06 - Parcelamento de Dívidas de Tributos",
            "07 - Parcelamento de Dívidas Previdenciárias",
            "08 - Parcelamento de Dívidas das Demais Contribuições Sociais",
            "09 - Parcelamento de Dívidas do FGTS",
            "10 - Outras Dívidas",
            "11 - Passivos Reconhecidos"};
}

QStringList TiposDeMovimentoDaDivida() {
    return {"01 - Amortização", "02 - Cancelamento", "03 - Encampação", "04 - Atualização"};
}

CadastroDeComplementoLRF::CadastroDeComplementoLRF(TDM& dm)
    : Cadastro(dm, {.table = "TCMGO_DCL", .key = {"EMPRESA", "PODER", "ORGAO", "UNIDADE", "MESREF"}},
               {.chaveRepetida = "Já existe um registro desta Entidade, Unidade Executora e Mês Referência!!!"}) {}

Table CadastroDeComplementoLRF::Consulta() const {
    return LoadTable(
        Dm().Conexao().Query("SELECT * FROM TCMGO_DCL ORDER BY MESREF, EMPRESA, PODER, ORGAO, UNIDADE", {}));
}

void CadastroDeComplementoLRF::Valida(const Row& linha) const {
    ExigeEntidade(Dm(), linha);
    ExigeUnidade(Dm(), linha);
    // A zero is a value: only an empty box is refused.
    ExigePreenchidos(
        linha, {{"MESREF", "Mês de Referencia não informado!!!"},
                {"VLCONCGARANTIA", "\"Saldo atual das concessões de garantia\" não informado!!!"},
                {"VLRECPRIVAT", "\"Receita de Privatização\" não informado!!!"},
                {"VLINCCONTRIB", "\"Valor Liquidado de incentivo a Contribuinte\" não informado!!!"},
                {"VLINCCONCINST", "\"Valor Liquidado de Incentivo concedido por Instituição\" não informado!!!"},
                {"VLINSCRPNINCCONTR",
                 "\"Valor Inscrito em Restos a Pagar Não Processados de Incentivo ao Contribuinte\" não informado!!!"},
                {"VLINSCRPNINCINST", "\"Valor Inscrito em Restos a Pagar Não Processados de Incentivo concedido por "
                                     "Instituição Financeira\" não informado!!!"}});
    ExigeValoresQueCaibam(linha, "DCL",
                          {{"VLCONCGARANTIA", "Sld. Atual Conc.Garantias"},
                           {"VLRECPRIVAT", "Rec.Privatização"},
                           {"VLINCCONTRIB", "Lqd.Incentivo Contrib."},
                           {"VLINCCONCINST", "Lqd.Incentivo Inst.Finan."},
                           {"VLINSCRPNINCCONTR", "RPNP. Incent.Contrib."},
                           {"VLINSCRPNINCINST", "RPNP. Incent.Inst.Financ."}});
}

CadastroDeDividas::CadastroDeDividas(TDM& dm) : Cadastro(dm, {.table = "TCMGO_DIC", .key = {"CODDIC"}}) {}

Table CadastroDeDividas::Consulta() const {
    return LoadTable(Dm().Conexao().Query("SELECT * FROM TCMGO_DIC ORDER BY CODDIC DESC", {}));
}

// The database numbers a debt that is sent with 0.
NamedValues CadastroDeDividas::Novo() const {
    return {{"CODDIC", 0}, {"VLCONTRATO", Currency()}, {"VLSALDOANT", Currency()}};
}

void CadastroDeDividas::Valida(const Row& linha) const {
    ExigeEntidade(Dm(), linha);
    ExigeUnidade(Dm(), linha);
    ExigePreenchidos(linha, {{"LEI", "Lei não informado!!!"},
                             {"DTLEI", "Data da Lei não informado!!!"},
                             {"CODIF", "Código do Credor não informado!!!"}});
    Exige(CredorExiste(Dm(), linha["CODIF"]), "CODIF", "Credor Inválido!!!");
    ExigePreenchidos(linha, {{"VLCONTRATO", "Valor Inicial da Divida não informado!!!"},
                             {"VLSALDOANT", "Saldo da Dívida no Exercício Anterior não informado!!!"},
                             {"DESCRICAO", "Descrição da Dívida não informado!!!"}});
    ExigeQueCaiba(LeiDaDivida(linha["LEI"], linha.Date("DTLEI")), "LEI", linha.Text("LEI"), "Lei", "DIC");
    // The initial value is never reported.
    ExigeValoresQueCaibam(linha, "DIC", {{"VLSALDOANT", "Saldo Exercício Anterior"}});
}

CadastroDeMovimentosDaDivida::CadastroDeMovimentosDaDivida(TDM& dm)
    : Cadastro(dm, {.table = "TCMGO_DIC_DETALHE", .readOnly = {"DESCRICAO"}}) {}

Table CadastroDeMovimentosDaDivida::Consulta() const {
    return LoadTable(Dm().Conexao().Query(R"(
        SELECT A.*, B.DESCRICAO FROM TCMGO_DIC_DETALHE A
        INNER JOIN TCMGO_DIC B ON B.CODDIC = A.CODDIC
        ORDER BY A.CODDIC, A.MESREF, A.TPDETALHE, A.VLRDETALHE)",
                                          {}));
}

void CadastroDeMovimentosDaDivida::Valida(const Row& linha) const {
    Exige(Preenchido(linha, "CODDIC"), "CODDIC", "Dívida não informada!!!");
    Exige(DividaExiste(Dm(), linha["CODDIC"]), "CODDIC", "Dívida Inválida!!!");
    ExigePreenchidos(linha, {{"MESREF", "Mês não informado!!!"},
                             {"TPDETALHE", "Tipo de Lançamento não informado!!!"},
                             {"VLRDETALHE", "Valor do Lançamento não informado!!!"}});
    ExigeValoresQueCaibam(linha, "DIC", {{"VLRDETALHE", "Valor"}});
}

std::map<int, SaldoDaDivida> SaldosDasDividas(db::Connection& conexao, int ateOMes) {
    std::map<int, SaldoDaDivida> saldos;
    for (const db::Row& divida : conexao.Query("SELECT CODDIC, VLSALDOANT FROM TCMGO_DIC ORDER BY CODDIC", {}))
        saldos[divida.Int("CODDIC")].anterior = divida.Money("VLSALDOANT");
    for (const db::Row& movimento : conexao.Query(R"(
            SELECT CODDIC, TPDETALHE, SUM(VLRDETALHE) AS VALOR FROM TCMGO_DIC_DETALHE
            WHERE CAST(MESREF AS INTEGER) <= :mes
            GROUP BY CODDIC, TPDETALHE
            ORDER BY CODDIC, TPDETALHE)",
                                                  {{"mes", ateOMes}})) {
        SaldoDaDivida& saldo = saldos[movimento.Int("CODDIC")];
        const int tipo = movimento.Text("TPDETALHE").trimmed().toInt();
        Currency* const campos[] = {&saldo.amortizacao, &saldo.cancelamento, &saldo.encampacao, &saldo.atualizacao};
        if (tipo >= 1 && tipo <= 4)
            *campos[tipo - 1] += movimento.Money("VALOR");
    }
    return saldos;
}

} // namespace sicom
