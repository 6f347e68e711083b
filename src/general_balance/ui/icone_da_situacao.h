// The image that the annex lists of the general-balance screen show beside an annex in each state.
#pragma once

#include "general_balance/painel.h"
#include "platform/ui/icons.h"

namespace general_balance::ui {

::ui::Icon IconeDaSituacao(Situacao situacao);

} // namespace general_balance::ui
