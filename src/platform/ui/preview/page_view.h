// A report's pages one under another. Only those in sight are drawn, straight from their data, so they are sharp at any
// zoom and a thousand of them scroll as lightly as one.
#pragma once

#include "platform/report/page.h"

#include <QAbstractScrollArea>

namespace ui {

class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit PageView(QWidget* parent = nullptr);

    void SetDocument(report::Document document);
    const report::Document& Document() const { return document_; }
    int PageCount() const { return static_cast<int>(document_.pages.size()); }

    // Counted from 1.
    int CurrentPage() const { return currentPage_; }
    void GoToPage(int page);

    // In per cent of the paper's real size.
    int Zoom() const { return zoom_; }
    void SetZoom(int zoom);
    // The widest page fills the view's width, and keeps filling it as the view is resized, until another zoom is set.
    void FitWidth();
    bool FitsWidth() const { return fitsWidth_; }

signals:
    void Changed(); // the document, the current page or the zoom

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double PixelsPerPoint() const;
    QRect PageRect(size_t index) const;
    size_t PageAt(int y) const;
    void Arrange();
    void Rescale(int zoom);
    void Refit();

    report::Document document_;
    std::vector<int> tops_; // of each page, and then of what follows the last, in pixels
    int widest_ = 0;
    int zoom_ = 100;
    bool fitsWidth_ = false;
    int currentPage_ = 1;
};

} // namespace ui
