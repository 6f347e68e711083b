// Boxes side by side in their order as far as the width allows; those that do not fit, as at 150 % on a 1366 x 768
// display, go on to a line beneath. A box that keeps its place while hidden keeps it here too.
#pragma once

#include <QWidget>

#include <utility>
#include <vector>

class QHBoxLayout;

namespace ui {

class FlowingRow : public QWidget {
public:
    // With the stretch of each, as a line's.
    explicit FlowingRow(std::vector<std::pair<QWidget*, int>> boxes);

    // As wide as the widest box.
    QSize minimumSizeHint() const override;

    // The height of the lines the boxes take on `width`.
    int HeightAt(int width) const;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool Occupies(const QWidget* box) const;
    std::vector<int> LineOfEachBox(int width) const;
    void Arrange();

    std::vector<std::pair<QWidget*, int>> boxes_;
    std::vector<QHBoxLayout*> lines_;
    std::vector<int> lineOf_;
};

} // namespace ui
