// A list of which exactly one item is chosen: the highlighted one, which alone is checked. A greyed item cannot be
// ticked by itself, but can still be highlighted, and so chosen.
#pragma once

#include <QListWidget>

#include <vector>

namespace ui {

class CheckList : public QListWidget {
    Q_OBJECT

public:
    struct Item {
        QString text;
        bool greyed = false;
    };

    explicit CheckList(QWidget* parent = nullptr);

    void SetItems(const std::vector<Item>& items);
    // -1 when none is.
    int Chosen() const;
    void Choose(int index);
    bool IsChecked(int index) const;

signals:
    // The user highlighted another item, or clicked one again.
    void Changed(int index);

private:
    void Synchronise();
};

} // namespace ui
