// The lists from which the settings screen picks a court code: fixed types, the court's bodies of the municipality,
// the special federal transfer revenues and the deduction revenues of the exercise.
#pragma once

#include "platform/table/table.h"

class TDM;

namespace sicom {

// "01" the type of consignments, "03" the other extra-budget types, "02" the subtypes of the withholding accounts,
// "04" the executing units' types: CODIGO and DESCR. Any other gives no row.
Table TiposTCE(const QString& tipo);

// The municipality list of the table-definitions folder, as the court ships it: one row per court body, with
// CODMUNICIPIO, MUNICIPIO, CODORGAO, ORGAO, TIPO and CODTIPOORGAO. Raises when it is missing or unreadable.
QString ArquivoDeMunicipios(const TDM& dm);
Table OrgaosDoTCE(const QString& arquivo);
// The municipalities, each named by its first row, by code.
Table Municipios(const Table& orgaos);
// The bodies of one municipality, in the file's order.
Table OrgaosDoMunicipio(const Table& orgaos, int codigoDoMunicipio);

// COD_TCE and NOMRE_TCE, by code.
Table ReceitasDeTransferenciaTCE();

// The court's deduction codes of the exercise: CODRE ("91721.01.02"), NOMRE and TIPO ("A" analytic, "S" synthetic).
// From 2020 on they come from TABRECEITA_DEPARA; the earlier ones are built in, and 2019 has only its analytic codes.
Table DeducoesTCE(TDM& dm);
// The searches of that list. A code typed in the mask "99999.99.9.9" matches the codes of that full form that have its
// digits where it has them; a description, in any case, anywhere.
bool DeducaoAnalitica(const Row& deducao);
bool DeducaoComCodigo(const Row& deducao, const QString& digitado);
bool DeducaoComDescricao(const Row& deducao, const QString& digitado);

} // namespace sicom
