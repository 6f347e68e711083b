#include "platform/values/windows1252.h"

#include <algorithm>
#include <string_view>

namespace {

// Bytes 0x80 to 0x9F, the only ones that differ from Latin-1. The five unassigned ones map to themselves, as on
// Windows.
constexpr char16_t kFirstSpecial = 0x80;
constexpr std::u16string_view kSpecials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kSpecials.size() == 32);

bool IsSpecial(char16_t code) {
    return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size();
}

char ToByte(QChar character) {
    const char16_t code = character.unicode();
    if (code <= 0xFF && !IsSpecial(code))
        return static_cast<char>(code);
    const std::size_t special = kSpecials.find(code);
    return special == kSpecials.npos ? '?' : static_cast<char>(kFirstSpecial + special);
}

} // namespace

QString FromWindows1252(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (IsSpecial(character.unicode()))
            character = kSpecials[character.unicode() - kFirstSpecial];
    }
    return text;
}

QByteArray ToWindows1252(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::ranges::transform(text, bytes.begin(), ToByte);
    return bytes;
}
