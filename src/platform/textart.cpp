#include "platform/textart.h"

#include <algorithm>

bool siehtBinaerAus(std::string_view anfang) {
    anfang = anfang.substr(0, std::min(anfang.size(), Textprobe));
    std::size_t nullen = 0, steuer = 0;
    for (const char ch : anfang) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == 0) ++nullen;
        if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f') || b == 0x7F) ++steuer;
    }
    // A stray NUL or two happens in old sources; an object file or an image
    // has them by the hundred.
    constexpr std::size_t EinigeNullen = 4;
    return nullen > EinigeNullen || (!anfang.empty() && steuer * 2 > anfang.size());
}
