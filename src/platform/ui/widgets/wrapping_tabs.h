// Pages under tabs that go on to a second line where one line of them does not fit, as at 150 % on a 1366 x 768
// display, so that no tab hides behind the bar's arrows. Pages are added, shown, hidden and chosen as in any
// QTabWidget; on more than one line the tabs are buttons that look like the bar's.
#pragma once

#include <QTabWidget>

#include <vector>

class QPushButton;

namespace ui {

class FlowingRow;

class WrappingTabs : public QTabWidget {
public:
    explicit WrappingTabs(QWidget* parent = nullptr);
    ~WrappingTabs() override;

    // The tabs on lines, one for each page in the pages' order; shown only while the bar would not fit.
    const std::vector<QPushButton*>& LineTabs() const { return lineTabs_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
    void initStyleOption(QStyleOptionTabWidgetFrame* option) const override;

private:
    class Bar;

    bool BarFits() const;
    int LinesHeight() const;
    QSize WithLines(QSize size) const;
    void NewLines();
    bool Mirror();
    void Place();
    int NextPage(int by, bool round) const;
    void ToTab(int page);

    std::vector<QPushButton*> lineTabs_;
    FlowingRow* lines_ = nullptr;
    bool onLines_ = false;
};

} // namespace ui
