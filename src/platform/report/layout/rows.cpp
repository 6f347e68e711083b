#include "platform/report/layout/rows.h"

#include "platform/report/layout/outline.h"

namespace report {
namespace {

void Append(std::vector<Setting>& settings, const std::vector<Setting>& more) {
    settings.insert(settings.end(), more.begin(), more.end());
}

// One entry to a column: a lone cell, or the one before "<<", takes the columns left over.
QStringList FillColumns(QStringList cells, qsizetype columns, const PhraseParser& phrases) {
    if (cells.size() == 1)
        cells << "<<";
    if (const qsizetype at = cells.indexOf("<<"); at > 0) {
        cells.removeAt(at);
        cells.insert(at, std::max<qsizetype>(0, columns - cells.size()), "<");
    }
    if (cells.size() != columns) {
        phrases.Fail(QString("a linha tem %1 células para %2 colunas").arg(cells.size()).arg(columns));
    }
    if (cells.first() == "<" || cells.contains("<<"))
        phrases.Fail("\"<\" e \"<<\" continuam a célula à sua esquerda, e só cabe um \"<<\"");
    return cells;
}

Cell ParseCell(QString text, PhraseParser& phrases) {
    Cell cell;
    if (text.startsWith(u'[')) {
        const qsizetype end = text.indexOf(u']');
        if (end < 0)
            phrases.Fail("falta fechar \"[\"");
        Options options = phrases.ParseOptions(SplitOutsideQuotes(text.mid(1, end - 1), u' '));
        cell.settings = std::move(options.settings);
        cell.when = std::move(options.when);
        text = text.mid(end + 1).trimmed();
    }
    cell.segments = phrases.CellText(text);
    return cell;
}

// Stretches the cell that covers `column` in the grid's last row down into the row being added.
void ContinueCellAbove(Grid& grid, size_t column, const PhraseParser& phrases) {
    for (size_t row = 0; row < grid.rows.size(); ++row) {
        for (Cell& cell : grid.rows[row].cells) {
            const bool covers = column >= cell.column && column < cell.column + cell.columnSpan;
            if (covers && row + cell.rowSpan >= grid.rows.size()) {
                cell.rowSpan = grid.rows.size() - row + 1;
                return;
            }
        }
    }
    phrases.Fail("\"^\" não tem célula acima");
}

Grid& GridFor(Band& band, bool continues, const Columns& columns, const PhraseParser& phrases) {
    if (!continues)
        band.items.push_back({Grid{columns.edges, {}, {}}});
    Grid* grid = band.items.empty() ? nullptr : std::get_if<Grid>(&band.items.back().content);
    if (!grid || grid->edges != columns.edges)
        phrases.Fail("\"^\" não tem célula acima");
    return *grid;
}

} // namespace

Columns ParseColumns(const QStringList& words, PhraseParser& phrases, float printableWidth) {
    struct Width {
        float size;
        bool millimetres;
    };
    std::vector<Width> widths;
    Columns columns{{0}, {}};
    for (const QString& word : words) {
        const QStringList parts = SplitOutsideQuotes(word, u':');
        const QString size = parts.value(0);
        const float count = size.contains(u'*') ? phrases.PositiveNumber(size.section(u'*', 0, 0)) : 1;
        QString width = size.section(u'*', -1);
        const bool millimetres = width.endsWith("mm");
        if (millimetres)
            width.chop(2);
        const Options options = phrases.ParseOptions(parts.mid(1));
        for (int i = 0; i < static_cast<int>(count); ++i) {
            widths.push_back({phrases.PositiveNumber(width), millimetres});
            columns.settings.push_back(options.settings);
        }
    }
    if (columns.settings.empty())
        phrases.Fail("faltam as larguras das colunas");

    // Millimetres are of the page between its margins; plain widths share in proportion what those leave.
    const auto fixedShare = [&](const Width& width) { return width.size * kPointsPerMillimetre / printableWidth; };
    float fixed = 0;
    float shares = 0;
    for (const Width& width : widths) {
        if (width.millimetres)
            fixed += fixedShare(width);
        else
            shares += width.size;
    }
    if (fixed > 1.0001F)
        phrases.Fail("as colunas em milímetros passam da largura da página");
    for (const Width& width : widths)
        columns.edges.push_back(columns.edges.back() +
                                (width.millimetres ? fixedShare(width) : (1 - fixed) * width.size / shares));
    return columns;
}

void AddRow(Band& band, const QStringList& words, const QStringList& cells, const RowContext& context,
            PhraseParser& phrases) {
    const QStringList texts = FillColumns(cells, std::ssize(context.columns.settings), phrases);
    Grid& grid = GridFor(band, texts.contains("^"), context.columns, phrases);
    const Options options = phrases.ParseOptions(words);

    CellRow row{{}, options.when};
    for (qsizetype at = 0; at < texts.size(); ++at) {
        const auto column = static_cast<size_t>(at);
        if (texts[at] == "^") {
            ContinueCellAbove(grid, column, phrases);
        } else if (texts[at] != "<") {
            Cell cell = ParseCell(texts[at], phrases);
            cell.column = column;
            while (texts.value(at + static_cast<qsizetype>(cell.columnSpan)) == "<")
                ++cell.columnSpan;

            std::vector<Setting> settings = context.reportSettings;
            if (cell.columnSpan == 1)
                Append(settings, context.columns.settings[column]);
            Append(settings, context.bandSettings);
            Append(settings, options.settings);
            Append(settings, cell.settings);
            cell.settings = std::move(settings);
            row.cells.push_back(std::move(cell));
        }
    }
    grid.rows.push_back(std::move(row));
}

} // namespace report
