// How revenue and expense went over the last years, as typed in the suite's budget module.
#pragma once

#include "platform/values/currency.h"

#include <QMap>
#include <QString>

#include <map>

namespace db {
class Connection;
}

namespace op_fr {

// Totals by year; a year that was not typed reads as zero.
using SerieAnual = QMap<int, Currency>;

// By the first eleven characters of the revenue code.
std::map<QString, SerieAnual> CarregaEvolucaoDaReceita(db::Connection& conexao);
// By category and group of the expense.
std::map<std::pair<QString, QString>, SerieAnual> CarregaEvolucaoDaDespesa(db::Connection& conexao);

} // namespace op_fr
