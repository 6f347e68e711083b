#include "general_balance/ui/largura_na_fonte.h"

#include <QFontInfo>
#include <QWidget>

#include <cmath>

namespace general_balance::ui {
namespace {

constexpr double kFonteDosLeiautes = 11;

} // namespace

int LarguraNaFonte(const QWidget& tela, int largura) {
    return static_cast<int>(std::lround(largura * QFontInfo(tela.font()).pixelSize() / kFonteDosLeiautes));
}

} // namespace general_balance::ui
