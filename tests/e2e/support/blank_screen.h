// A screen that a test fills with the controls it is about.
#pragma once

#include "platform/ui/screen.h"

#include <QBoxLayout>

namespace test {

class BlankScreen : public ui::Screen {
public:
    explicit BlankScreen(const QString& title = "Teste", QWidget* parent = nullptr) : Screen(title, parent) {}

    using Screen::AddButton;
    using Screen::AddCloseButton;
    using Screen::AddPrimaryButton;
    using Screen::Body;

    std::function<bool()> canClose = [] { return true; };

private:
    bool CanClose() override { return canClose(); }
};

} // namespace test
