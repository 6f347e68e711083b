#include "platform/report/report.h"

#include "platform/report/pagination/composer.h"

namespace report {

void Report::Add(const QString& name, Table table) {
    tables_[name.toUpper()] = std::make_shared<const Table>(std::move(table));
}

void Report::Set(const QString& parameter, Value value) {
    parameters_[parameter.toUpper()] = std::move(value);
}

void Report::Set(const NamedValues& parameters) {
    for (const auto& [name, value] : parameters)
        Set(name, value);
}

const Table* Report::FindTable(const QString& name) const {
    const auto found = tables_.find(name.toUpper());
    return found == tables_.end() ? nullptr : found->second.get();
}

const Value* Report::FindParameter(const QString& name) const {
    const auto found = parameters_.find(name.toUpper());
    return found == parameters_.end() ? nullptr : &found->second;
}

const QString& Report::LayoutSource() const {
    return layout_->source;
}

const QString& Report::Title() const {
    return layout_->title;
}

void Report::Check() const {
    Bindings{*this};
}

Document Paginate(const Report& report, Progress& progress) {
    return Composer(report, progress).Compose();
}

} // namespace report
