// A check box whose caption breaks into lines where its column is too narrow for it on one line.
#pragma once

#include <QCheckBox>

class QStyleOptionButton;

namespace ui {

// It asks for the width of its caption on one line and makes do with that of its longest word, taking the height of the
// lines that its width gives; a click anywhere on the caption toggles it.
class WrappingCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit WrappingCheckBox(const QString& text, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    // The box, its spacing and the style's margins around an empty caption.
    QSize AroundTheCaption() const;
    QRect Caption(int width) const;
    // Where the caption is drawn, for an option without its text.
    QRect CaptionBounds(const QStyleOptionButton& option) const;
};

} // namespace ui
