// A title band painted as a vertical gradient from one colour at the top to another at the bottom, with its text in
// white bold at the left.
#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

namespace ui {

class GradientBand : public QWidget {
    Q_OBJECT

public:
    GradientBand(const QString& text, QColor top, QColor bottom, QWidget* parent = nullptr);

    void SetText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor top_;
    QColor bottom_;
    QLabel* label_;
};

} // namespace ui
