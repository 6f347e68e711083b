// Small tables and one-call printing for the report engine's tests.
#pragma once

#include "platform/base/progress.h"
#include "platform/report/report.h"
#include "tests/support/pages.h"
#include "tests/support/printing.h"

namespace test {

// Rows of G (a group), H (a group within it), NOME and VALOR.
inline Table Entries(const std::vector<std::vector<Value>>& rows) {
    Table table(
        {{"G", FieldType::Integer}, {"H", FieldType::Text}, {"NOME", FieldType::Text}, {"VALOR", FieldType::Money}});
    for (const std::vector<Value>& row : rows)
        table.AppendValues(row);
    return table;
}

// Groups 1, 2, ... of these sizes, whose rows are named "n1", "n2", ... and are worth one cent each.
inline Table EntriesInGroups(const std::vector<int>& sizes) {
    Table table = Entries({});
    int group = 0;
    for (const int size : sizes) {
        ++group;
        for (int i = 0; i < size; ++i)
            table.AppendValues({group, "", QString("n%1").arg(table.RowCount() + 1), 0.01_brl});
    }
    return table;
}

// The tables are named T and U.
inline report::Document Print(const QString& layout, Table t = {}, Table u = {}, const NamedValues& parameters = {}) {
    report::Report report(report::ParseLayout(layout, "teste"));
    report.Add("T", std::move(t));
    report.Add("U", std::move(u));
    report.Set(parameters);
    Progress progress;
    report::Document document = report::Paginate(report, progress);
    KeepPdf(document);
    return document;
}

inline const report::Box& BoxWith(const report::Document& document, const QString& text) {
    for (const report::Page& page : document.pages) {
        for (const report::Strip& strip : page.strips) {
            for (const report::Box& box : strip.boxes) {
                if (box.text == text)
                    return box;
            }
        }
    }
    throw std::runtime_error("No cell reads " + text.toStdString());
}

} // namespace test
