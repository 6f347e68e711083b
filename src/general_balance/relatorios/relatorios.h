// The engine's own prints: the report of the checks, and the expense by economic category that annex 70 prints.
#pragma once

#include "general_balance/chaves.h"
#include "platform/db/sql.h"
#include "platform/table/table.h"

#include <QStringList>

#include <optional>

class TDM;

namespace general_balance {

// "RELAÇÃO DE INCONSISTÊNCIAS (BALANÇO GERAL)": the report's lines, under the entity and its unit when
// `unidade` is given ("name (UG:code)").
void ImprimeInconsistencias(TDM& dm, const ChavesDoBalanco& chaves, const QStringList& linhas, const QString& unidade);

// The rows of `consulta` (CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, VADEM) with the names of their five levels,
// NCATEGORIA to NCATEC, from the books' name tables, each read once; a code without a row there has an empty name.
Table DespesaPorCategoria(TDM& dm, const db::Sql& consulta);

// "ANEXO 02 - DESPESA SEGUNDO AS CATEGORIAS ECONOMICAS", by category, group, modality and element; with the
// explanatory note when one is given.
void ImprimeDespesaPorCategoria(TDM& dm, const ChavesDoBalanco& chaves, Table despesas,
                                const std::optional<QString>& nota = std::nullopt);

} // namespace general_balance
