// While it lives, whatever no screen catches is shown as the data module words it, and ends the program when it must.
#pragma once

#include "platform/ui/application.h"

class TDM;

class TfrmAppException {
public:
    explicit TfrmAppException(const TDM& dm);
    TfrmAppException(const TfrmAppException&) = delete;
    ~TfrmAppException();

private:
    ui::Application::ErrorDisplay anterior_;
};
