// The grids of the settings screen in which the suite's registers get the court's codes: one descriptor per page, with
// its query, its columns, what it writes and what it checks before writing.
#pragma once

#include "core/classification.h"

namespace sicom {

// The entities' court codes, the court's type of body and the type for the general balance.
PaginaDeClassificacao PaginaDeEntidades();
// The executing units that the entity uses, with their court code and type.
PaginaDeClassificacao PaginaDeUnidades(int empresa);
db::Sql ConsultaDeUnidades(int empresa);
// The deduction revenues and the court's deduction code.
PaginaDeClassificacao PaginaDeDeducoes();
// The extra-budget accounts that the year's movements use, with type, subtype and its breakdown.
PaginaDeClassificacao PaginaDeExtras();
// Unpaid commitments of earlier years.
PaginaDeClassificacao PaginaDeRestos();
// Liquidations of processed unpaid commitments of earlier years.
PaginaDeClassificacao PaginaDeLiquidacoesDeRestos();
// The year's commitments and the court's expense category.
PaginaDeClassificacao PaginaDeEmpenhos();
// Negative commitments of a contract, and whether they give an annulment record.
PaginaDeClassificacao PaginaDeContratos();
// The revenues of the special federal transfers and their court codes.
PaginaDeClassificacao PaginaDeReceitas();

// The condition on EXTRA A that keeps the accounts that the year's revenue entries or commitments use.
QString ExtrasUsadas();

// The pick list of the type for the general balance.
QStringList TiposParaBalancoGeral();

} // namespace sicom
