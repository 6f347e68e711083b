#include "platform/report/output/spreadsheet.h"

#include "platform/base/error.h"
#include "platform/base/progress.h"
#include "platform/files/file_io.h"
#include "platform/report/typefaces.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace report {
namespace {

constexpr float kSameEdge = 2; // points
constexpr double kPointsPerCharacter = 4.2;
constexpr qsizetype kLongestText = 32767;

void Require(bool success) {
    if (!success)
        throw Error("Não foi possível gerar a planilha.");
}

std::vector<const Strip*> StripsToExport(const Document& document) {
    std::vector<const Strip*> strips;
    for (const Page& page : document.pages) {
        for (const Strip& strip : page.strips) {
            const bool wanted =
                strip.role == Strip::Role::Body || (strip.role == Strip::Role::PageHeader && !page.continuation);
            if (wanted && std::ranges::any_of(strip.boxes, [](const Box& box) { return !box.text.isEmpty(); }))
                strips.push_back(&strip);
        }
    }
    return strips;
}

// The lines that hold numbers decide the columns, so that titles and signatures do not split a column of amounts.
std::vector<float> ColumnEdges(const std::vector<const Strip*>& strips) {
    const auto holdsNumber = [](const Strip* strip) {
        return std::ranges::any_of(strip->boxes, [](const Box& box) { return box.value.IsNumber(); });
    };
    const bool anyNumbers = std::ranges::any_of(strips, holdsNumber);
    std::set<float> all;
    for (const Strip* strip : strips) {
        if (anyNumbers && !holdsNumber(strip))
            continue;
        for (const Box& box : strip->boxes)
            all.insert({box.left, box.left + box.width});
    }
    std::vector<float> edges;
    for (const float edge : all) {
        if (edges.empty() || edge - edges.back() > kSameEdge)
            edges.push_back(edge);
    }
    return edges;
}

// Report patterns are spreadsheet patterns but for the thousands separator, literal letters and the dates' case.
QString NumberFormatOf(const Box& box) {
    static const QRegularExpression grouping("[#0]*,[#0,]*");
    static const QRegularExpression letters("([A-Za-z$%]+)");
    if (!box.value.IsNumber())
        return box.pattern.toLower();
    return QString(box.pattern).replace(grouping, "#,##0").replace(letters, "\"\\1\"");
}

class SheetWriter {
public:
    SheetWriter(lxw_workbook* workbook, std::vector<float> edges)
        : workbook_(workbook), sheet_(workbook_add_worksheet(workbook, "Relatório")), edges_(std::move(edges)) {
        Require(sheet_ != nullptr);
        for (size_t i = 1; i < edges_.size(); ++i)
            widths_.push_back((edges_[i] - edges_[i - 1]) / kPointsPerCharacter);
    }

    void Add(const Strip& strip) {
        std::set<std::pair<lxw_row_t, lxw_col_t>> taken;
        lxw_row_t rows = 1;
        for (const Box& box : strip.boxes) {
            rows = std::max<lxw_row_t>(rows, box.row + box.rowSpan);
            if (box.text.isEmpty() && box.fill == 0)
                continue;
            const lxw_row_t top = nextRow_ + box.row;
            const lxw_row_t bottom = top + box.rowSpan - 1;
            lxw_col_t first = NearestEdge(box.left);
            while (taken.contains({top, first}))
                ++first;
            const auto last = static_cast<lxw_col_t>(std::max<int>(first, NearestEdge(box.left + box.width) - 1));
            for (lxw_row_t row = top; row <= bottom; ++row) {
                for (lxw_col_t column = first; column <= last; ++column)
                    taken.insert({row, column});
            }
            if (box.value.IsNull())
                WriteText(box, top, first, bottom, last);
            else
                WriteValue(box, top, box.value.IsNumber() ? last : first);
        }
        if (rows == 1 && std::ranges::any_of(strip.boxes, IsWrapped))
            worksheet_set_row(sheet_, nextRow_, std::min(kTallestRow, strip.height * kRowScale), nullptr);
        nextRow_ += rows;
    }

    void SetColumnWidths() {
        for (lxw_col_t column = 0; column < widths_.size(); ++column)
            worksheet_set_column(sheet_, column, column, widths_[column], nullptr);
    }

private:
    static constexpr double kTallestRow = 409;
    static constexpr double kRowScale = 1.3; // the sheet's type is larger than the paper's

    static bool IsWrapped(const Box& box) { return box.runs.size() > 1; }

    lxw_col_t NearestEdge(float x) const {
        const auto nearest = std::ranges::min_element(edges_, {}, [x](float edge) { return std::abs(edge - x); });
        return static_cast<lxw_col_t>(nearest - edges_.begin());
    }

    void WriteText(const Box& box, lxw_row_t top, lxw_col_t first, lxw_row_t bottom, lxw_col_t last) {
        const QByteArray text = box.text.left(kLongestText).toUtf8();
        const bool merges = bottom > top || last > first;
        Require((merges ? worksheet_merge_range(sheet_, top, first, bottom, last, text.data(), FormatOf(box))
                        : worksheet_write_string(sheet_, top, first, text.data(), FormatOf(box))) == LXW_NO_ERROR);
    }

    // A spreadsheet counts days from the end of 1899, and shows "###" for a value wider than its column.
    void WriteValue(const Box& box, lxw_row_t row, lxw_col_t column) {
        constexpr double kMillisecondsPerDay = 24 * 60 * 60 * 1000;
        const double number = box.value.IsNumber()
                                  ? box.value.Real()
                                  : static_cast<double>(QDate(1899, 12, 30).daysTo(box.value.Date())) +
                                        box.value.DateTime().time().msecsSinceStartOfDay() / kMillisecondsPerDay;
        Require(worksheet_write_number(sheet_, row, column, number, FormatOf(box)) == LXW_NO_ERROR);
        widths_.resize(std::max<size_t>(widths_.size(), column + 1U));
        widths_[column] = std::max(widths_[column], static_cast<double>(box.text.size() + 2));
    }

    lxw_format* FormatOf(const Box& box) {
        const Font font = box.runs.empty() ? Font{} : box.runs.front().font;
        lxw_format*& format = formats_[{box.pattern, font.bold, font.family, IsWrapped(box), box.alignment, box.fill}];
        if (format)
            return format;
        format = workbook_add_format(workbook_);
        Require(format != nullptr);
        format_set_font_name(format, TypefacesOf(font.family).name.toUtf8().constData());
        format_set_font_size(format, 9);
        format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        if (box.alignment == Alignment::Center || box.alignment == Alignment::Right)
            format_set_align(format, box.alignment == Alignment::Center ? LXW_ALIGN_CENTER : LXW_ALIGN_RIGHT);
        if (font.bold)
            format_set_bold(format);
        if (IsWrapped(box))
            format_set_text_wrap(format);
        if (box.fill != 0)
            format_set_bg_color(format, box.fill & RGB_MASK);
        if (!box.pattern.isEmpty())
            format_set_num_format(format, NumberFormatOf(box).toUtf8().constData());
        return format;
    }

    lxw_workbook* workbook_;
    lxw_worksheet* sheet_;
    std::vector<float> edges_;
    std::vector<double> widths_;
    std::map<std::tuple<QString, bool, Family, bool, Alignment, QRgb>, lxw_format*> formats_;
    lxw_row_t nextRow_ = 0;
};

} // namespace

void WriteSpreadsheet(const Document& document, const QString& path, Progress& progress) {
    // The library writes only to a file of its own opening.
    const QTemporaryDir folder;
    const QString draft = folder.filePath("report.xlsx");
    Require(folder.isValid());
    std::unique_ptr<lxw_workbook, decltype(&lxw_workbook_free)> workbook(
        workbook_new(QFile::encodeName(draft).constData()), lxw_workbook_free);
    Require(workbook != nullptr);

    QByteArray title = document.title.toUtf8();
    QByteArray author = document.author.toUtf8();
    lxw_doc_properties properties{.title = title.data(), .author = author.data()};
    workbook_set_properties(workbook.get(), &properties);

    const std::vector<const Strip*> strips = StripsToExport(document);
    SheetWriter writer(workbook.get(), ColumnEdges(strips));
    progress.Begin("Gerando a planilha", std::ssize(strips));
    for (const Strip* strip : strips) {
        writer.Add(*strip);
        progress.Advance();
    }
    writer.SetColumnWidths();
    Require(workbook_close(workbook.release()) == LXW_NO_ERROR);
    progress.ThrowIfCancelled();
    WriteFileSafely(path, ReadWholeFile(draft));
}

} // namespace report
