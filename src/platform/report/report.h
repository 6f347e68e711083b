// A layout with the tables and parameters it prints: a plain value, which any thread may paginate.
//
//     report::Report report(report::LoadLayout(":/src/statements/divida.layout"));
//     report.Add("Linhas", std::move(linhas));
//     report.Set("Periodo", "Dezembro");
//     report::WritePdf(report::Paginate(report, progress), path, progress);
#pragma once

#include "platform/report/page.h"
#include "platform/table/table.h"

#include <memory>

class Progress;

namespace report {

struct Layout;
using LayoutPtr = std::shared_ptr<const Layout>;

// `library` names a resource whose blocks the layout may use without including it.
// Raises an Error with the layout's name and the line at fault.
LayoutPtr ParseLayout(const QString& source, const QString& name, const QString& library = {});
// The same for a layout embedded in the program (":/src/...").
LayoutPtr LoadLayout(const QString& resource, const QString& library = {});

// Names of tables and parameters are matched in any case.
class Report {
public:
    explicit Report(LayoutPtr layout) : layout_(std::move(layout)) {}

    void Add(const QString& name, Table table);
    void Set(const QString& parameter, Value value);
    void Set(const NamedValues& parameters);

    // Null when there is none of that name.
    const Table* FindTable(const QString& name) const;
    const Value* FindParameter(const QString& name) const;

    const LayoutPtr& GetLayout() const { return layout_; }
    void SetLayout(LayoutPtr layout) { layout_ = std::move(layout); }
    const QString& LayoutSource() const;
    const QString& Title() const;

    // Named in the properties of the files made from it.
    const QString& Author() const { return author_; }
    void SetAuthor(QString author) { author_ = std::move(author); }

    // Raises an Error that names the first table or field which the layout uses and the report lacks.
    void Check() const;

private:
    LayoutPtr layout_;
    QString author_;
    std::map<QString, std::shared_ptr<const Table>> tables_;
    std::map<QString, Value> parameters_;
};

// Gives at least one page. Raises Cancelled when `progress` is cancelled.
Document Paginate(const Report& report, Progress& progress);

} // namespace report
