// Reads the tables of the catalogue statements by line number.
#pragma once

#include "platform/table/table.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace test {

// The line's amounts in the order of the columns, such as "1000|0|null"; "absent" when there is no such line.
inline QString Valores(const Table& quadro, int ordem) {
    const Row* linha = quadro.Find({{"ORDEM", ordem}});
    if (!linha)
        return "absent";
    QStringList valores;
    for (const Field& campo : quadro.Fields()) {
        if (campo.type == FieldType::Money)
            valores << (linha->IsNull(campo.name) ? "null" : linha->Text(campo.name));
    }
    return valores.join(u'|');
}

// What one column of these lines adds up to.
inline Currency Soma(const Table& quadro, std::initializer_list<int> ordens, const QString& coluna) {
    return Sum(ordens, [&](int ordem) { return quadro[quadro.Locate({{"ORDEM", ordem}}).value()].Money(coluna); });
}

inline void ExpectValores(const Table& quadro, std::initializer_list<std::pair<int, const char*>> esperados) {
    for (const auto& [ordem, valores] : esperados)
        EXPECT_EQ(Valores(quadro, ordem).toStdString(), valores) << "line " << ordem;
}

} // namespace test
