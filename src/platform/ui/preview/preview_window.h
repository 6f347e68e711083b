// Shows a report's pages, and from there prints or saves them. Whatever takes long runs as a job that can be cancelled.
#pragma once

#include "platform/report/report.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/job.h"

#include <QDialog>

class QComboBox;
class QHBoxLayout;
class QPrinter;
class QSpinBox;

namespace ui {

class PageView;

class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    struct Command {
        QString caption;
        std::function<void()> action;
    };

    explicit PreviewWindow(QWidget* parent = nullptr);

    // Makes the pages and shows them, the first time as the layout asks the preview to open. Raises what pagination
    // raises, Cancelled included.
    void Load(const report::Report& report);

    // A button for the caller's own commands.
    void AddMenu(const QString& caption, const std::vector<Command>& commands);

    // The pages that the printer's settings ask for.
    void PrintOn(QPrinter& printer);

private:
    QWidget* NewToolBar();
    void AddNavigation(QHBoxLayout* bar);
    void AddZoom(QHBoxLayout* bar);
    QWidget* NewProgressStrip();
    void ShowPosition();
    void Run(const std::function<void(Progress&)>& work);

    void Print();
    void SavePdf();
    void SaveSpreadsheet();

    Job job_;
    PageView* view_;
    QHBoxLayout* outputs_ = nullptr;
    QSpinBox* page_ = nullptr;
    QComboBox* zoom_ = nullptr;
    QWidget* progressStrip_ = nullptr;
    bool loaded_ = false;
};

} // namespace ui
