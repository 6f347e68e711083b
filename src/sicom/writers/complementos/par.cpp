// PAR: the actuarial projection of the pension plan, sent by the pension fund alone.

#include "sicom/writers/escritores.h"

namespace sicom {
namespace {

constexpr int kRegimeProprio = 8; // TABEMPRESA.TIPO of a pension fund.

// Code 1000 belongs to both plans: the guidelines tables have always been filled so.
constexpr int kFronteiraDosPlanos = 1000;

// The court's users know this entry under the name of the file, whatever month it is.
const Verificacao kPlanoInvalido{
    "M.PAR.0001",
    "Tipo de plano para a entidade não definido ou inválido",
    "O tipo de plano da previdência (Financeiro ou Previdenciário) não foi definido ou está inválido.",
    "Verifique no cadastro de entidades se o tipo está definido corretamente.",
    TipoErro::Advertencia,
    false,
    "PAR.TXT"};

struct Projecao {
    Value codigoDoOrgao;
    Value exercicio;
    Currency receita;
    Currency despesa;
    Currency saldo;
};

// Which rows of the projection belong to the plan; every row when the plan is unknown.
db::Condition DoPlano(const QString& plano) {
    if (plano == "P")
        return db::Condition("P.COD <= :fronteira", {{"fronteira", kFronteiraDosPlanos}});
    if (plano == "F")
        return db::Condition("P.COD >= :fronteira", {{"fronteira", kFronteiraDosPlanos}});
    return {};
}

} // namespace

void GeraPAR(Remessa& remessa, Arquivo& arquivo) {
    db::Rows fundo = remessa.conexao.Query(
        remessa.Sql("SELECT TIPO_PLANO_PREV FROM TABEMPRESA WHERE EMPRESA = :entidade AND TIPO = :regime",
                    {{"regime", kRegimeProprio}}));
    const db::Row* row = fundo.Next();
    if (!row)
        return;
    const QString plano = row->Text("TIPO_PLANO_PREV").trimmed();
    if (plano != "P" && plano != "F")
        arquivo.RegistraErro(kPlanoInvalido);

    constexpr char kProjecao[] = R"(
        SELECT O.CODAUDESP, P.EXER, P.REPRE, P.DEPRE, P.RSPRE
        FROM LDO_PROJECAO P CROSS JOIN TABEMPRESA O
        WHERE O.EMPRESA = :entidade AND :doPlano
        ORDER BY P.ANO, P.COD)";
    const auto projecoes = remessa.Carrega(kProjecao, {{"doPlano", DoPlano(plano)}}, [](const db::Row& linha) {
        return Projecao{linha["CODAUDESP"], linha["EXER"], linha.Money("REPRE"), linha.Money("DEPRE"),
                        linha.Money("RSPRE")};
    });
    arquivo.Preve(projecoes.size());
    for (const Projecao& projecao : projecoes) {
        arquivo.EscreveLinha(10, {
                                     N(2, projecao.codigoDoOrgao),
                                     N(4, projecao.exercicio),
                                     V(13, projecao.receita),
                                     V(13, projecao.despesa),
                                     V(13, projecao.saldo),
                                 });
    }
}

} // namespace sicom
