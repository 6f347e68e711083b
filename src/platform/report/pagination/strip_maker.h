// Fills a grid of cells with the current row's values and measures it.
#pragma once

#include "platform/report/pagination/bindings.h"
#include "platform/report/pagination/typesetter.h"
#include "platform/values/number_text.h"

namespace report {

// The part of the page's width that a section prints in.
struct Lane {
    float left = 0;
    float width = 0;
};

class StripMaker {
public:
    explicit StripMaker(const Bindings& bindings) : bindings_(bindings) {}

    // Nothing when the conditions hide every row.
    std::optional<Strip> Make(const Grid& grid, const Scope& scope, Lane lane);

    // What could not be printed, each said once.
    const QStringList& Warnings() const { return warnings_; }

private:
    struct Filling {
        float textHeight = 0;
        float height = 0; // that the box needs
        Style::Anchor anchor = Style::Anchor::Top;
    };

    Style StyleOf(const Cell& cell, const Scope& scope) const;
    Filling Fill(Box& box, const Cell& cell, const Scope& scope);
    TextBlock SetText(Box& box, const Cell& cell, const Style& style, const Scope& scope, float width);
    TextBlock SetRichText(Box& box, const Value& source, const Style& style, float width);
    QString TextOf(const Value& value, const QString& pattern);
    QImage Decode(const QByteArray& bytes);
    void Warn(const QString& warning);

    const Bindings& bindings_;
    Typesetter typesetter_;
    std::map<QString, NumberPattern> patterns_;
    QHash<QByteArray, QImage> images_;
    QStringList warnings_;
};

} // namespace report
