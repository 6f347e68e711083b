#include "sicom/settings/configuracoes/paginas.h"

#include "platform/db/connection.h"
#include "sicom/writers/campos_digitados.h"

namespace sicom {
namespace {

// What a category mask holds when nothing was typed in it.
bool MascaraVazia(const QString& texto) {
    return QString(texto).remove(u'.').trimmed().isEmpty();
}

void AnulaMascaraVazia(Row& linha, const QString& campo) {
    if (MascaraVazia(linha.Text(campo)))
        linha.Set(campo, Value());
}

TableColumn Editavel(const QString& campo, const QString& titulo, const QString& formato = {}) {
    return {.field = campo, .caption = titulo, .editable = true, .pattern = formato};
}

// The year's commitments as both of their pages list them: whose, on which sheet, where and of which category, and
// then the page's own columns.
PaginaDeClassificacao PaginaDeEmpenhosDoAno(const char* consulta, const std::vector<TableColumn>& proprias,
                                            std::function<void(Row&)> ajusta) {
    std::vector<TableColumn> colunas{{"EMPRESA", "Entidade"}, {"NEMPG", "N.Empenho"}, {"FICHA", "Ficha"},
                                     {"CODLO", "Unidade"},    {"CFPRO", "Funcional"}, {"CATEC", "Categoria"}};
    colunas.insert(colunas.end(), proprias.begin(), proprias.end());
    return {
        .consulta = consulta,
        .colunas = std::move(colunas),
        .destino = {.table = "DESPES", .readOnly = {"EMPRESA", "CODLO", "CFPRO"}},
        .log = "DESPES",
        .chaveDoLog = {"PKEMP"},
        .ajusta = std::move(ajusta),
    };
}

void ConfereCodigoDaEntidade(db::Connection& conexao, const Row& linha) {
    ExigeQueCaiba(CodigoDigitado(linha["CODAUDESP"]), "CODAUDESP", linha.Text("CODAUDESP").trimmed(), "Cod.TCE",
                  "ORGAO");
    ExigeQueCaiba(CodigoDigitado(linha["TIPO_TCE"]), "TIPO_TCE", linha.Text("TIPO_TCE").trimmed(), "Tipo de Entidade",
                  "ORGAO");
    if (linha.IsNull("CODAUDESP"))
        return;
    db::Rows consulta = conexao.Query(R"(
        SELECT A.EMPRESA, A.NOME FROM TABEMPRESA A
        WHERE A.CODAUDESP = :codigo AND A.EMPRESA <> :empresa
        ORDER BY A.EMPRESA)",
                                      {{"codigo", linha["CODAUDESP"]}, {"empresa", linha["EMPRESA"]}});
    if (const db::Row* outra = consulta.Next()) {
        throw CampoRecusado("CODAUDESP", QString("Código do TCE ja informado para a Unidade Gestora \"%1-%2\"!")
                                             .arg(outra->Text("EMPRESA"), outra->Text("NOME").trimmed()));
    }
}

void ConfereCodigoDaUnidade(db::Connection& conexao, const Row& linha) {
    ExigeQueCaiba(CodigoDigitado(linha["CODAUDESP"]), "CODAUDESP", linha.Text("CODAUDESP").trimmed(), "Cod.TCE", "UOC");
    if (linha.IsNull("CODAUDESP"))
        return;
    db::Rows consulta =
        conexao.Query(R"(
        SELECT A.CODLO, A.NOME FROM TABUNIDADE A
        WHERE A.CODAUDESP = :codigo AND A.CODLO <> CAST(:codlo AS VARCHAR(8))
          AND EXISTS (SELECT Z.FICHA FROM DESDIS Z
                      WHERE Z.PODER = A.PODER AND Z.ORGAO = A.ORGAO AND Z.UNIDADE = A.UNIDADE AND Z.EMPRESA = :empresa)
        ORDER BY A.CODLO)",
                      {{"codigo", linha["CODAUDESP"]}, {"codlo", linha.Text("CODLO")}, {"empresa", linha["EMPRESA"]}});
    if (const db::Row* outra = consulta.Next()) {
        throw CampoRecusado("CODAUDESP", QString("Código do TCE ja informado para a Unidade Executora \"%1-%2\"!")
                                             .arg(outra->Text("CODLO").trimmed(), outra->Text("NOME").trimmed()));
    }
}

void ConfereTipoDaExtra(db::Connection& conexao, const Row& linha) {
    ExigeQueCaiba(SubtipoDaExtra(linha["SUBTIPO_TCE"]), "SUBTIPO_TCE", linha.Text("SUBTIPO_TCE").trimmed(), "SubTipo",
                  "EXT");
    ExigeQueCaiba(DesdobramentoDaExtra(linha["SEQ_TCE"]), "SEQ_TCE", linha.Text("SEQ_TCE").trimmed(), "Desd.SubTipo",
                  "EXT");
    if (!Preenchido(linha, "TIPO_TCE") || !Preenchido(linha, "SUBTIPO_TCE") || !Preenchido(linha, "SEQ_TCE"))
        return;
    const Value outra = conexao.Scalar(R"(
        SELECT FIRST 1 A.EXTRA FROM EXTRA A
        WHERE A.EMPRESA = :empresa AND A.EXTRA <> :extra
          AND A.TIPO_TCE = :tipo AND A.SUBTIPO_TCE = :subtipo AND A.SEQ_TCE = CAST(:seq AS VARCHAR(10))
        ORDER BY A.EXTRA)",
                                       {{"empresa", linha["EMPRESA"]},
                                        {"extra", linha["EXTRA"]},
                                        {"tipo", linha["TIPO_TCE"]},
                                        {"subtipo", linha["SUBTIPO_TCE"]},
                                        {"seq", linha.Text("SEQ_TCE")}});
    if (!outra.IsNull()) {
        throw CampoRecusado("SEQ_TCE", "Configuração dos tipos não pode ser utilizada pois já foi informada para a "
                                       "Ficha Extra " +
                                           outra.Text() + "!!!");
    }
}

// The order of these checks is the order in which the user is told.
void ConfereEncampacao(Row& linha) {
    AnulaMascaraVazia(linha, "CATEC_ANT2");
    const QString encampacao = linha.Text("ENCAMPACAO").trimmed().toUpper();
    if (encampacao.isEmpty())
        return;
    linha.Set("ENCAMPACAO", encampacao);
}

void ConfereResto(db::Connection&, const Row& linha) {
    ExigeValoresQueCaibam(linha, "RSP", {{"VAORIGINAL", "Valor Original"}});
    const QString encampacao = linha.Text("ENCAMPACAO").trimmed();
    Exige(encampacao.isEmpty() || encampacao == u"S" || encampacao == u"N", "ENCAMPACAO",
          "Informe \"S\" para \"Sim\" ou \"N\" para \"Não\" para o campo Encampação!!!");
    if (encampacao != u"S")
        return;
    Exige(!linha.IsNull("VADEM_ENCAMPACAO"), "VADEM_ENCAMPACAO", "Informe o Valor da Encampação!!!");
    Exige(Preenchido(linha, "COD_TCE"), "COD_TCE", "Informe o Cód.Orgão de Origem!!!");
    Exige(Preenchido(linha, "CODUNI_MS"), "CODUNI_MS", "Informe o Cód.Unidade de Origem!!!");
    ExigeValoresQueCaibam(linha, "RSP", {{"VADEM_ENCAMPACAO", "Valor Encampado"}});
    for (const auto& [campo, rotulo] :
         {std::pair{"COD_TCE", "Cód.Orgão de Origem"}, std::pair{"CODUNI_MS", "Cód.Unidade de Origem"}})
        ExigeQueCaiba(CodigoDigitado(linha[campo]), campo, linha.Text(campo).trimmed(), rotulo, "RSP");
}

// A deduction's court code goes to every other deduction of the same revenue that has none yet.
bool CopiaCodigoDaDeducao(db::Connection& conexao, const Row& linha) {
    if (!Preenchido(linha, "COD_TCE"))
        return false;
    return conexao.Execute(R"(
        UPDATE RECORC_DEDUCOES SET COD_TCE = CAST(:codigo AS VARCHAR(25))
        WHERE COD_TCE IS NULL AND CODRE_REF = CAST(:referencia AS VARCHAR(25)))",
                           {{"codigo", linha.Text("COD_TCE")}, {"referencia", linha.Text("CODRE_REF")}}) > 0;
}

} // namespace

QStringList TiposParaBalancoGeral() {
    return {"01-AUTARQUIA",
            "02-CAMARA MUNICIPAL",
            "03-CONSORCIOS",
            "04-EMPRESA PUBLICA",
            "05-FUNDACAO",
            "06-FUNDEB",
            "07-FUNDO MUNICIPAL",
            "08-FUNDO MUNICIPAL DE SAUDE",
            "09-PREFEITURA MUNICIPAL",
            "10-RPPS MUNICIPAL",
            "11-SECRETARIA DE MUNICIPIO",
            "12-SOCIEDADE DE ECONOMIA MISTA",
            "13-SEM MOVIMENTO"};
}

PaginaDeClassificacao PaginaDeEntidades() {
    return {
        .consulta = "SELECT A.EMPRESA, A.NOME, A.CODAUDESP, A.TIPO_TCE, A.TIPO_TCE2 FROM TABEMPRESA A "
                    "WHERE A.DATA_EXT IS NULL ORDER BY 2",
        .colunas = {{"EMPRESA", "UG"},
                    {"NOME", "Nome"},
                    Editavel("CODAUDESP", "Cod.TCE (F3)"),
                    Editavel("TIPO_TCE", "Tipo de Entidade (F3)"),
                    Editavel("TIPO_TCE2", "Tipo U.G. para Balanço Geral")},
        .destino = {.table = "TABEMPRESA", .key = {"EMPRESA"}, .readOnly = {"NOME"}},
        .confere = ConfereCodigoDaEntidade,
    };
}

db::Sql ConsultaDeUnidades(int empresa) {
    // The units of the entity's expense and revenue sheets, plan actions, carried commitments, bank accounts and
    // extra-budget accounts.
    return db::Sql(R"(
        SELECT A.PODER, A.ORGAO, A.UNIDADE, A.CODLO, A.NOME, A.CODAUDESP, A.CODTCE, CAST(:empresa AS INTEGER) AS EMPRESA
        FROM TABUNIDADE A
        WHERE A.PODER <> '99' AND (
            EXISTS (SELECT 1 FROM DESDIS Z WHERE Z.EXTRA = 'N' AND Z.EMPRESA = :empresa
                    AND Z.PODER = A.PODER AND Z.ORGAO = A.ORGAO AND Z.UNIDADE = A.UNIDADE)
         OR EXISTS (SELECT 1 FROM PPA_ACOES Z WHERE Z.EMPRESA = :empresa
                    AND Z.PODER = A.PODER AND Z.ORGAO = A.ORGAO AND Z.UNIDADE = A.UNIDADE)
         OR EXISTS (SELECT 1 FROM DESPES X INNER JOIN DESDIS Y ON Y.FICHA = X.FICHA
                    WHERE Y.EMPRESA = :empresa AND X.CODLO_ANT = A.CODLO AND Y.BALCO LIKE '3211%')
         OR EXISTS (SELECT 1 FROM RECDIS Z WHERE Z.EXTRA = 'N' AND Z.EMPRESA = :empresa
                    AND Z.PODERREC = A.PODER AND Z.ORGAOREC = A.ORGAO AND Z.UNIDADEREC = A.UNIDADE)
         OR EXISTS (SELECT 1 FROM DESCON Z WHERE Z.EMPRESA = :empresa
                    AND Z.PODERCC = A.PODER AND Z.ORGAOCC = A.ORGAO AND Z.UNIDADECC = A.UNIDADE)
         OR EXISTS (SELECT 1 FROM EXTRA Z WHERE Z.EMPRESA = :empresa
                    AND Z.PODER_EX = A.PODER AND Z.ORGAO_EX = A.ORGAO AND Z.UNIDADE_EX = A.UNIDADE))
        ORDER BY 1, 2, 3)",
                   {{"empresa", empresa}});
}

PaginaDeClassificacao PaginaDeUnidades(int empresa) {
    return {
        .consulta = ConsultaDeUnidades(empresa),
        .colunas = {{"CODLO", "Unid.Executora"},
                    {"NOME", "Nome"},
                    Editavel("CODAUDESP", "Cod.TCE"),
                    Editavel("CODTCE", "Tipo Unidade (F3)")},
        .destino = {.table = "TABUNIDADE",
                    .key = {"PODER", "ORGAO", "UNIDADE", "CODLO"},
                    .readOnly = {"NOME", "EMPRESA"}},
        .log = "TABUNIDADE",
        .chaveDoLog = {"CODLO"},
        .confere = ConfereCodigoDaUnidade,
    };
}

PaginaDeClassificacao PaginaDeDeducoes() {
    return {
        .consulta = R"(
            SELECT A.CODRE, A.FICHA, A.CODRE_REF, B.NOMRE, A.VALOR, A.COD_TCE FROM RECORC_DEDUCOES A
            LEFT JOIN RECTAB B ON B.CODRE = A.CODRE
            ORDER BY A.CODRE_REF, A.FICHA)",
        .colunas = {{"CODRE_REF", "Receita ZUVA"},
                    {"NOMRE", "Descrição da Receita"},
                    {"VALOR", "Valor"},
                    {"COD_TCE", "Código TCE (F2)"}},
        .destino = {.table = "RECORC_DEDUCOES", .key = {"CODRE", "CODRE_REF"}, .readOnly = {"NOMRE"}},
        .log = "RECORC_DEDUCOES",
        .chaveDoLog = {"FICHA", "CODRE_REF"},
        .depois = CopiaCodigoDaDeducao,
    };
}

QString ExtrasUsadas() {
    return R"(
        A.BALCO NOT LIKE '3237%' AND A.BALCO NOT LIKE '3211%'
        AND (EXISTS (SELECT 1 FROM RECDIS R WHERE R.FICHA_EXTRA = A.EXTRA AND R.EMPRESA = A.EMPRESA
                     AND EXISTS (SELECT 1 FROM RECEIT E WHERE E.FICHA = R.FICHA))
          OR EXISTS (SELECT 1 FROM DESDIS D WHERE D.FICHA_EXTRA = A.EXTRA AND D.EMPRESA = A.EMPRESA
                     AND EXISTS (SELECT 1 FROM DESPES E WHERE E.FICHA = D.FICHA))))";
}

PaginaDeClassificacao PaginaDeExtras() {
    return {
        .consulta = db::Sql("SELECT A.* FROM EXTRA A WHERE " + ExtrasUsadas() + " ORDER BY A.EXTRA, A.EMPRESA", {}),
        .colunas = {{"EMPRESA", "Entidade"},
                    {"EXTRA", "Ficha Extra"},
                    {"BALCO_TCE", "Plano PCASP"},
                    {"DESCRICAO", "Descrição"},
                    {"TIPO_TCE", "Tipo Lançamento (F2)"},
                    Editavel("SUBTIPO_TCE", "SubTipo (F3)"),
                    Editavel("SEQ_TCE", "Desd.SubTipo")},
        .destino = {.table = "EXTRA"},
        .log = "EXTRA",
        .chaveDoLog = {"EMPRESA", "EXTRA"},
        .confere = ConfereTipoDaExtra,
        .guardaORecusado = true,
    };
}

PaginaDeClassificacao PaginaDeRestos() {
    return {
        .consulta = R"(
            SELECT B.EMPRESA, A.PKEMP, A.UE_AUDESP, A.NEMPG, A.ANO_RESTO, A.CODLO_ANT, A.CFPRO_ANT, A.CATEC_ANT,
                   A.FICHA, A.VADEM, A.VAORIGINAL, A.CATEC_ANT2, A.ENCAMPACAO, A.VADEM_ENCAMPACAO, A.COD_TCE,
                   A.CODUNI_MS
            FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA
            WHERE B.BALCO LIKE '3211%' AND A.VADEM > 0
            ORDER BY B.EMPRESA, A.ANO_RESTO, A.NEMPG)",
        .colunas = {{"NEMPG", "N.Empenho"},
                    {"ANO_RESTO", "Ano Emp."},
                    {"CODLO_ANT", "Unidade"},
                    {"CFPRO_ANT", "Funcional"},
                    {"CATEC_ANT", "Categoria"},
                    {"FICHA", "Ficha"},
                    {"VADEM", "Valor Resto"},
                    Editavel("VAORIGINAL", "Valor Original"),
                    Editavel("CATEC_ANT2", "Categoria Original"),
                    Editavel("UE_AUDESP", "Unid.Orçam. (TCE)"),
                    Editavel("ENCAMPACAO", "Empenho Encampado (S/N)"),
                    Editavel("VADEM_ENCAMPACAO", "Valor Encampado", "#,##0.00"), // a floating-point amount
                    Editavel("COD_TCE", "Cód.Orgão de Origem"),
                    Editavel("CODUNI_MS", "Cód.Unidade de Origem")},
        .destino = {.table = "DESPES", .readOnly = {"EMPRESA"}},
        .log = "DESPES",
        .chaveDoLog = {"PKEMP"},
        .ajusta = ConfereEncampacao,
        .confere = ConfereResto,
        .guardaORecusado = true,
    };
}

PaginaDeClassificacao PaginaDeLiquidacoesDeRestos() {
    return {
        .consulta = R"(
            SELECT A.PKEMP, C.EMPRESA, B.NEMPG, B.ANO_RESTO, A.NUMSUB, A.DATAE, A.VENCI, B.CODLO_ANT, B.CFPRO_ANT,
                   B.CATEC_ANT, A.VADEM, A.VAORIGINAL
            FROM VIEWLIQ A
            INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
            INNER JOIN DESDIS C ON C.FICHA = B.FICHA
            WHERE C.EXTRA = 'S' AND C.BALCO LIKE '3211%'
              AND EXTRACT(YEAR FROM A.DATAE) < (SELECT FIRST 1 CAST(CADCLI.MEXER AS INTEGER) FROM CADCLI)
            ORDER BY 2, 3, 4, 5)",
        .colunas = {{"EMPRESA", "Entidade"},
                    {"NEMPG", "N.Empenho"},
                    {"ANO_RESTO", "Ano Emp."},
                    {"NUMSUB", "N.Liq."},
                    {"DATAE", "Dt.Liquid."},
                    {"VENCI", "Dt.Venc."},
                    {"CODLO_ANT", "Unidade"},
                    {"CFPRO_ANT", "Funcional"},
                    {"CATEC_ANT", "Categoria"},
                    {"VADEM", "Valor Resto"},
                    Editavel("VAORIGINAL", "Valor Original")},
        .destino = {.table = "VIEWLIQ",
                    .readOnly = {"EMPRESA", "NEMPG", "ANO_RESTO", "CODLO_ANT", "CFPRO_ANT", "CATEC_ANT"}},
        .log = "VIEWLIQ",
        .chaveDoLog = {"PKEMP", "NUMSUB"},
    };
}

PaginaDeClassificacao PaginaDeEmpenhos() {
    return PaginaDeEmpenhosDoAno(R"(
            SELECT B.EMPRESA, A.PKEMP, A.NEMPG, B.CODLO, B.CFPRO, A.CATEC, A.FICHA, A.VADEM, A.CATEC_ANT2
            FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA
            WHERE B.EXTRA = 'N' AND A.VADEM > 0
            ORDER BY A.NEMPG, A.PKEMP)",
                                 {{"VADEM", "Valor Empenho"}, Editavel("CATEC_ANT2", "Categoria TCE")},
                                 [](Row& linha) { AnulaMascaraVazia(linha, "CATEC_ANT2"); });
}

PaginaDeClassificacao PaginaDeContratos() {
    return PaginaDeEmpenhosDoAno(
        R"(
            SELECT B.EMPRESA, A.PKEMP, A.NEMPG, B.CODLO, B.CFPRO, A.CATEC, A.FICHA, A.CONTRATO, A.VADEM, A.HISTOTCE
            FROM DESPES A
            INNER JOIN DESDIS B ON B.FICHA = A.FICHA
            INNER JOIN CONTRATOS C ON C.CODIGO = A.CONTRATO
            WHERE B.EXTRA = 'N' AND A.VADEM < 0
            ORDER BY A.NEMPG, A.PKEMP)",
        {{"CONTRATO", "Contrato"}, {"VADEM", "Valor Empenho"}, Editavel("HISTOTCE", "Gera ANL ? (0-Não/1-Sim)")},
        [](Row& linha) {
            const QString flag = linha.Text("HISTOTCE").trimmed();
            if (flag != u"0" && flag != u"1")
                linha.Set("HISTOTCE", Value());
        });
}

PaginaDeClassificacao PaginaDeReceitas() {
    return {
        .consulta = R"(
            SELECT B.FICHA, A.CODRE, A.NOMRE, A.COD_TCE
            FROM RECTAB A
            INNER JOIN RECDIS B ON B.CODRE = A.CODRE
            WHERE A.CODRE LIKE '1718.99.1.1%' OR A.CODRE LIKE '2418.99.1.1%'
            ORDER BY 2, 1)",
        .colunas = {{"FICHA", "Ficha"},
                    {"CODRE", "Cód. Receita"},
                    {"NOMRE", "Descrição da Receita"},
                    {"COD_TCE", "Código TCE (F2)"}},
        .destino = {.table = "RECTAB", .key = {"CODRE"}, .readOnly = {"FICHA"}},
    };
}

} // namespace sicom
