// The phrases within one line of a layout: names, conditions, options and a cell's text.
#pragma once

#include "platform/report/layout/layout.h"

namespace report {

struct Options {
    std::vector<Setting> settings;
    Condition when;
    QStringList flags;
};

class PhraseParser {
public:
    // The names it meets are added to `references`, as seen from within `tables`. Page numbers are known only where
    // `framesPage`: in a page's header and footer.
    PhraseParser(std::vector<Reference>& references, QStringList tables, QString place, bool framesPage);

    ReferenceId TableName(const QString& name);
    ReferenceId Name(const QString& word);

    // Tests separated by commas, of which one must hold.
    std::vector<Test> Alternatives(const QString& word);

    // Style options, "if" conditions and those of `flags` that are present.
    Options ParseOptions(const QStringList& words, const QStringList& flags = {});

    std::vector<Segment> CellText(const QString& text);

    float PositiveNumber(const QString& word) const;
    [[noreturn]] void Fail(const QString& problem) const;

private:
    ReferenceId Add(Reference::Kind kind, const QString& name);
    Setting StyleOption(const QString& word);

    std::vector<Reference>& references_;
    QStringList tables_;
    QString place_;
    bool framesPage_;
};

} // namespace report
