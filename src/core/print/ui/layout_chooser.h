// Asks which of a report's several default layouts to print with.
#pragma once

#include "core/print/stored_layouts.h"
#include "platform/ui/screen.h"

class QTreeWidget;

class TFrmEscolheLayout : public ui::Screen {
    Q_OBJECT

public:
    explicit TFrmEscolheLayout(const std::vector<LayoutGuardado>& layouts, QWidget* parent = nullptr);

    size_t Escolhido() const;

private:
    QTreeWidget* lista_;
};
