#include "tests/support/pages.h"

#include "platform/base/progress.h"
#include "platform/report/output/pdf.h"
#include "platform/values/number_text.h"

#include <QDir>

#include <gtest/gtest.h>

namespace test {
namespace {

QStringList LinesOf(const report::Strip& strip) {
    std::map<int, QStringList> rows;
    for (const report::Box& box : strip.boxes) {
        if (!box.text.isEmpty())
            rows[box.row] << box.text;
    }
    QStringList lines;
    for (const auto& [row, texts] : rows)
        lines << texts.join(u'|');
    return lines;
}

} // namespace

QStringList PageLines(const report::Page& page) {
    QStringList lines;
    for (const report::Strip& strip : page.strips)
        lines << LinesOf(strip);
    return lines;
}

QStringList PageLines(const report::Document& document) {
    QStringList lines;
    for (const report::Page& page : document.pages)
        lines << PageLines(page);
    return lines;
}

QStringList PageLines(const report::Page& page, report::Strip::Role role) {
    QStringList lines;
    for (const report::Strip& strip : page.strips) {
        if (strip.role == role)
            lines << LinesOf(strip);
    }
    return lines;
}

const report::Box* BoxIn(const report::Page& page, report::Strip::Role role, const QString& text) {
    for (const report::Strip& strip : page.strips) {
        if (strip.role != role)
            continue;
        for (const report::Box& box : strip.boxes) {
            if (box.text == text)
                return &box;
        }
    }
    return nullptr;
}

QStringList BodyLines(const report::Document& document) {
    QStringList lines;
    for (const report::Page& page : document.pages)
        lines << PageLines(page, report::Strip::Role::Body);
    return lines;
}

QString LineWith(const report::Document& document, const QString& fragment) {
    const QStringList lines = PageLines(document);
    const QStringList found = lines.filter(fragment);
    EXPECT_FALSE(found.isEmpty()) << "No line has \"" << fragment.toStdString() << "\" in:\n"
                                  << lines.mid(0, 100).join(u'\n').toStdString();
    return found.value(0);
}

std::vector<Currency> AmountsWith(const report::Document& document, const QString& fragment) {
    std::vector<Currency> amounts;
    for (QString text : LineWith(document, fragment).split(u'|')) {
        if (const auto amount = ParseMoney(text.replace(u'(', u'-').remove(u')')))
            amounts.push_back(*amount);
    }
    return amounts;
}

std::vector<Currency> AmountsAfter(const report::Document& document, const QString& label) {
    std::vector<Currency> amounts;
    for (const QString& line : BodyLines(document)) {
        const QStringList cells = line.split(u'|');
        for (qsizetype i = 0; i + 1 < cells.size(); ++i) {
            if (cells[i] == label)
                amounts.push_back(ParseMoney(cells[i + 1]).value_or(Currency()));
        }
    }
    return amounts;
}

bool Prints(const report::Document& document, const QString& fragment) {
    return !PageLines(document).filter(fragment).isEmpty();
}

std::optional<float> LeftOf(const report::Document& document, const QString& text) {
    for (const report::Page& page : document.pages)
        for (const report::Strip& strip : page.strips)
            for (const report::Box& box : strip.boxes)
                if (box.text == text)
                    return box.left / report::kPointsPerMillimetre;
    return std::nullopt;
}

void KeepPdf(const report::Document& document) {
    const QString folder = qEnvironmentVariable("SICOM_PDF_DIR");
    if (folder.isEmpty())
        return;
    static std::map<QString, int> saved;
    const testing::TestInfo& info = *testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString("%1.%2").arg(info.test_suite_name(), info.name()).replace(u'/', u'_');
    QDir().mkpath(folder);
    Progress progress;
    report::WritePdf(document, QDir(folder).filePath(QString("%1-%2.pdf").arg(name).arg(++saved[name])), progress);
}

} // namespace test
