#include "core/ui/error_display.h"

#include "core/dm.h"

TfrmAppException::TfrmAppException(const TDM& dm)
    : anterior_(ui::Application::Instance().ExchangeErrorDisplay(
          [&dm](const std::exception& erro) { dm.MostraErro(erro); })) {}

TfrmAppException::~TfrmAppException() {
    ui::Application::Instance().ExchangeErrorDisplay(std::move(anterior_));
}
