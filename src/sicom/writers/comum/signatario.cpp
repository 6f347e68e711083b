#include "sicom/writers/comum/signatario.h"

#include "core/util/text.h"
#include "sicom/generation/remessa.h"

namespace sicom {
namespace {

db::Sql Coluna(Assina assina) {
    switch (assina) {
    case Assina::Empenhos: return "R.RESP_EMP";
    case Assina::Liquidacoes: return "R.RESP_LIQ";
    case Assina::Pagamentos: break;
    }
    return "R.RESP_PAG";
}

} // namespace

Signatario SignatarioDoMes(Remessa& remessa, Assina assina) {
    db::Rows rows = remessa.conexao.Query(
        "SELECT FIRST 1 R.CPF, R.NOME FROM RESPONSAVEIS R WHERE :assina = 'S' AND :emExercicio ORDER BY R.CODIGO",
        {{"assina", Coluna(assina)}, {"emExercicio", EmExercicioNoMes(remessa)}});
    const db::Row* row = rows.Next();
    return row ? Signatario{row->Text("CPF"), row->Text("NOME")} : Signatario{};
}

db::Condition EmExercicioNoMes(const Remessa& remessa) {
    return db::Condition(remessa.Sql("R.EMPRESA = :entidade AND R.DATA_INICIO <= :fim AND R.DATA_FIM >= :inicio"));
}

Value FoneDoResponsavel(const Value& ddd, const Value& fone) {
    if (ddd.IsNull() || fone.IsNull())
        return {};
    return ddd.Text() + fone.Text();
}

Value LogradouroDoResponsavel(const Value& endereco, const Value& numero) {
    if (endereco.IsNull())
        return {};
    return TrimDireita(endereco.Text()) + ',' + (numero.IsNull() ? "0" : numero.Text());
}

} // namespace sicom
