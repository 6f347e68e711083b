#include "platform/ui/preview/preview_window.h"

#include "platform/report/layout/layout.h"
#include "platform/report/output/file_name.h"
#include "platform/report/output/page_painter.h"
#include "platform/report/output/pdf.h"
#include "platform/report/output/spreadsheet.h"
#include "platform/ui/dialog_messages.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/preview/page_view.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets/flowing_row.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QUrl>

#include <utility>

namespace ui {
namespace {

constexpr std::array kZooms{50, 75, 100, 125, 150, 200, 300};
constexpr double kShareOfScreen = 0.92;

QString Percent(int zoom) {
    return QString("%1%").arg(zoom);
}

// In the order in which the sheets come out, with the copies that the printer cannot make by itself.
std::vector<const report::Page*> PagesToPrint(const report::Document& document, const QPrinter& printer, int current) {
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    std::vector<const report::Page*> pages;
    for (int set = 0; set < (printer.collateCopies() ? copies : 1); ++set) {
        for (int number = 1; number <= std::ssize(document.pages); ++number) {
            const bool wanted = printer.printRange() == QPrinter::CurrentPage
                                    ? number == current
                                    : printer.pageRanges().isEmpty() || printer.pageRanges().contains(number);
            if (wanted)
                pages.insert(pages.end(), printer.collateCopies() ? 1U : static_cast<size_t>(copies),
                             &document.pages[static_cast<size_t>(number - 1)]);
        }
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);
    return pages;
}

} // namespace

PreviewWindow::PreviewWindow(QWidget* parent) : QDialog(parent), job_(this), view_(new PageView) {
    setWindowTitle("Visualizar impressão");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setModal(true);
    ResizeWithinScreen(*this, FreeArea(*this).size() * kShareOfScreen);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(NewToolBar());
    layout->addWidget(view_, 1);
    layout->addWidget(progressStrip_ = NewProgressStrip());
    progressStrip_->hide();

    connect(view_, &PageView::Changed, this, &PreviewWindow::ShowPosition);
    Connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, [this] { Print(); });
    ShowPosition();
    view_->setFocus();
}

QWidget* PreviewWindow::NewToolBar() {
    auto* toolBar = new QWidget;
    SetRole(toolBar, Role::ButtonBar);
    auto* outputs = new QWidget;
    outputs_ = new QHBoxLayout(outputs);
    outputs_->setContentsMargins({});
    outputs_->addWidget(NewButton(
        "&Imprimir...", [this] { Print(); }, Icon::Print));
    outputs_->addWidget(NewButton(
        "Salvar &PDF...", [this] { SavePdf(); }, Icon::Document));
    outputs_->addWidget(NewButton(
        "&Salvar planilha...", [this] { SaveSpreadsheet(); }, Icon::Table));
    auto* moves = new QWidget;
    auto* bar = new QHBoxLayout(moves);
    bar->setContentsMargins({});
    bar->addStretch();
    AddNavigation(bar);
    bar->addSpacing(16);
    AddZoom(bar);
    bar->addStretch();
    bar->addWidget(NewButton(
        "Fechar (Esc)", [this] { reject(); }, Icon::Exit));
    // Where the window is too narrow for one line, as at 150 % on 1366 x 768 with the layout's menu, the pages'
    // controls and "Fechar" go on to a second line rather than out of sight.
    auto* layout = new QVBoxLayout(toolBar);
    layout->addWidget(new FlowingRow({{outputs, 0}, {moves, 1}}));
    return toolBar;
}

void PreviewWindow::AddNavigation(QHBoxLayout* bar) {
    const auto addStep = [&](const QString& symbol, const QString& hint, QKeySequence keys,
                             std::function<int()> target) {
        QToolButton* button = NewToolButton(Icon::None, hint, [this, target] { view_->GoToPage(target()); });
        button->setText(symbol);
        button->setShortcut(keys);
        bar->addWidget(button);
    };
    addStep("«", "Primeira página", Qt::CTRL | Qt::Key_Home, [] { return 1; });
    addStep("‹", "Página anterior", Qt::CTRL | Qt::Key_PageUp, [this] { return view_->CurrentPage() - 1; });

    bar->addWidget(page_ = new QSpinBox);
    page_->setAccessibleName("Página");
    page_->setPrefix("Página ");
    page_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    page_->setAlignment(Qt::AlignCenter);
    page_->setKeyboardTracking(false);
    connect(page_, &QSpinBox::valueChanged, view_, &PageView::GoToPage);

    addStep("›", "Próxima página", Qt::CTRL | Qt::Key_PageDown, [this] { return view_->CurrentPage() + 1; });
    addStep("»", "Última página", Qt::CTRL | Qt::Key_End, [this] { return view_->PageCount(); });
}

void PreviewWindow::AddZoom(QHBoxLayout* bar) {
    bar->addWidget(zoom_ = new QComboBox);
    zoom_->setAccessibleName("Zoom");
    for (const int zoom : kZooms)
        zoom_->addItem(Percent(zoom), zoom);
    zoom_->addItem("Largura");
    connect(zoom_, &QComboBox::activated, this, [this] {
        if (zoom_->currentData().isValid())
            view_->SetZoom(zoom_->currentData().toInt());
        else
            view_->FitWidth();
    });
}

QWidget* PreviewWindow::NewProgressStrip() {
    auto* strip = new QWidget;
    auto* layout = new QHBoxLayout(strip);
    QLabel* stage = NewLabel();
    auto* bar = new QProgressBar;
    auto* cancel = new QPushButton("Cancelar");
    cancel->setAutoDefault(false);
    layout->addWidget(stage);
    layout->addWidget(bar, 1);
    layout->addWidget(cancel);
    job_.ShowProgressIn(bar, stage);
    job_.SetCancelButton(cancel);
    return strip;
}

void PreviewWindow::AddMenu(const QString& caption, const std::vector<Command>& commands) {
    auto* button = new QPushButton(caption);
    button->setAutoDefault(false);
    button->setMenu(new QMenu(button));
    for (const Command& command : commands)
        Connect(button->menu()->addAction(command.caption), &QAction::triggered, this, command.action);
    outputs_->addWidget(button);
    OrderTabsByLayout(this);
}

void PreviewWindow::ShowPosition() {
    const QSignalBlocker blocker(page_);
    page_->setRange(1, std::max(1, view_->PageCount()));
    page_->setSuffix(QString(" de %1").arg(page_->maximum()));
    page_->setValue(view_->CurrentPage());
    // A zoom that is not in the list shows as the placeholder.
    zoom_->setPlaceholderText(Percent(view_->Zoom()));
    zoom_->setCurrentIndex(view_->FitsWidth() ? zoom_->count() - 1 : zoom_->findData(view_->Zoom()));
    zoom_->update();
}

void PreviewWindow::Run(const std::function<void(Progress&)>& work) {
    progressStrip_->show();
    const auto hide = qScopeGuard([this] { progressStrip_->hide(); });
    job_.Run(work);
}

void PreviewWindow::Load(const report::Report& report) {
    setWindowTitle(report.Title());
    report::Document document;
    Run([&](Progress& progress) { document = report::Paginate(report, progress); });
    view_->SetDocument(std::move(document));
    if (!std::exchange(loaded_, true)) {
        const report::PreviewOpening& opening = report.GetLayout()->preview;
        if (opening.maximized)
            setWindowState(windowState() | Qt::WindowMaximized);
        if (opening.pageWidth)
            view_->FitWidth();
    }
    view_->setFocus();
    for (const QString& warning : view_->Document().warnings)
        ShowMessage(MessageKind::Warning, warning);
}

void PreviewWindow::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(view_->Document().title);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, view_->PageCount());
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    if (dialog.exec() == QDialog::Accepted)
        PrintOn(printer);
}

void PreviewWindow::PrintOn(QPrinter& printer) {
    const std::vector<const report::Page*> pages = PagesToPrint(view_->Document(), printer, view_->CurrentPage());
    printer.setFullPage(true);
    Run([&](Progress& progress) {
        QPainter painter;
        // Ending the painter would hand the pages drawn so far to the printer.
        auto abort = qScopeGuard([&] { printer.abort(); });
        report::PaintPages(painter, printer, pages, progress);
        abort.dismiss();
    });
}

void PreviewWindow::SavePdf() {
    const report::Document& document = view_->Document();
    if (const auto path = AskFileToSave(this, "Salvar PDF", report::FileNameOf(document), {"Documento PDF", "pdf"}))
        Run([&](Progress& progress) { report::WritePdf(document, *path, progress); });
}

void PreviewWindow::SaveSpreadsheet() {
    const report::Document& document = view_->Document();
    if (const auto path = AskFileToSave(this, "Salvar planilha", report::FileNameOf(document), {"Planilha", "xlsx"})) {
        Run([&](Progress& progress) { report::WriteSpreadsheet(document, *path, progress); });
        QDesktopServices::openUrl(QUrl::fromLocalFile(*path));
    }
}

} // namespace ui
