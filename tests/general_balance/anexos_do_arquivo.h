// The annexes of a general-balance file as a test reads them back: the cells of each line by its number.
#pragma once

#include "platform/values/currency.h"

class TDM;
class Progress;

#include <QByteArray>
#include <QStringList>

#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

namespace general_balance {

using Linhas = std::map<int, std::vector<Currency>>;

// What a run of the engine over some annexes left: whether stage 1 ended, the annual file, and the report.
struct Corrida {
    bool gerou = false;
    std::optional<QByteArray> xml;
    QStringList relatorio;
};

// Stages 1 and 2 of the given annexes for an entity ("0003"), or the consolidated balance.
Corrida Executa(TDM& dm, Progress& progress, std::optional<QString> entidade,
                std::initializer_list<const char*> numeros);

// By annex number. Fails the test when the file is not well formed.
std::map<int, Linhas> LeValoresDosAnexos(const QByteArray& xml);

} // namespace general_balance
