// The report engine against the least that could be done: a grouped listing of 1,000 pages of 60 lines by 6 cells, and
// the same texts drawn by a plain loop on Qt's PDF writer.

#include "bench/job.h"
#include "core/print/print.h"
#include "platform/base/error.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>

namespace bench {
namespace {

constexpr int kPages = 1000;
constexpr int kLinesPerPage = 60;
constexpr int kRowsPerGroup = 19; // with its header, a third of a page
constexpr int kGroups = kPages * kLinesPerPage / (kRowsPerGroup + 1);

struct Commitment {
    int number;
    QDate date;
    QString creditor;
    Currency committed;
    Currency paid;
};

std::vector<Commitment> CommitmentsOf(int group) {
    std::vector<Commitment> commitments;
    for (int number = group * kRowsPerGroup + 1; std::ssize(commitments) < kRowsPerGroup; ++number) {
        commitments.push_back(
            {number, QDate(2020, 1, 1).addDays(number % 366), QString("Comércio e Serviços %1 Ltda.").arg(number % 977),
             Currency::FromCents(number * 7919LL % 9'000'000), Currency::FromCents(number * 613LL % 400'000)});
    }
    return commitments;
}

class BareWriter {
public:
    explicit BareWriter(const QString& path) : pdf_(path) {
        pdf_.setPageSize(QPageSize(QPageSize::A4));
        pdf_.setResolution(72);
        if (!painter_.begin(&pdf_))
            throw Error(QString("Não foi possível criar %1.").arg(path));
        painter_.setFont(QFont("Liberation Sans", 8));
    }

    void Write(const QStringList& texts) {
        if (lines_ % kLinesPerPage == 0) {
            if (lines_ > 0)
                pdf_.newPage();
            Draw(0, {"Listagem de empenhos", "", "", "",
                     QString("Página %1 de %2").arg(lines_ / kLinesPerPage + 1).arg(kPages)});
            Draw(1, {"Empenho", "Data", "Credor", "Empenhado", "Pago", "A pagar"});
        }
        Draw(2 + lines_++ % kLinesPerPage, texts);
    }

private:
    void Draw(int line, const QStringList& texts) {
        static constexpr std::array kLefts{20, 65, 120, 340, 415, 490};
        for (qsizetype column = 0; column < texts.size(); ++column)
            painter_.drawText(kLefts[static_cast<size_t>(column)], 30 + 12 * line, texts[column]);
    }

    QPdfWriter pdf_;
    QPainter painter_;
    int lines_ = 0;
};

} // namespace

Findings Listing(const Run& run) {
    Table table({{"UNIDADE", FieldType::Integer},
                 {"NUMERO", FieldType::Integer},
                 {"DATA", FieldType::Date},
                 {"CREDOR", FieldType::Text},
                 {"EMPENHADO", FieldType::Money},
                 {"PAGO", FieldType::Money},
                 {"APAGAR", FieldType::Money}});
    for (int group = 0; group < kGroups; ++group) {
        for (const auto& [number, date, creditor, committed, paid] : CommitmentsOf(group))
            table.AppendValues({group + 1, number, date, creditor, committed, paid, committed - paid});
    }
    Relatorio relatorio(run.dm, ":/bench/jobs/listing.layout");
    relatorio.Add("Linhas", std::move(table));
    ImprimirRelatorioPadrao(run.dm, relatorio);
    return {};
}

Findings ListingBare(const Run& run) {
    const NumberPattern money("#,0.00");
    BareWriter writer(QDir(run.output).filePath("Listagem.pdf"));
    for (int group = 0; group < kGroups; ++group) {
        const std::vector<Commitment> commitments = CommitmentsOf(group);
        const Currency allCommitted = Sum(commitments, &Commitment::committed);
        const Currency allPaid = Sum(commitments, &Commitment::paid);
        writer.Write({QString::number(group + 1), "Unidade", QString("%1 empenhos").arg(commitments.size()),
                      money.Format(allCommitted), money.Format(allPaid), money.Format(allCommitted - allPaid)});
        for (const auto& [number, date, creditor, committed, paid] : commitments) {
            writer.Write({QString::number(number), FormatDate(date), creditor, money.Format(committed),
                          money.Format(paid), money.Format(committed - paid)});
        }
    }
    return {};
}

} // namespace bench
