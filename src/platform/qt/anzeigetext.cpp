#include "platform/qt/anzeigetext.h"

namespace {

// Windows-1252 0x80 .. 0x9F; the five unassigned bytes keep their C1 code
// points, as the Windows conversion does.
constexpr char16_t Cp1252Hoch[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString ausCp1252(std::string_view b) {
    QString r(static_cast<qsizetype>(b.size()), Qt::Uninitialized);
    QChar* z = r.data();
    for (unsigned char c : b)
        *z++ = QChar(c >= 0x80 && c < 0xA0 ? Cp1252Hoch[c - 0x80] : c);
    return r;
}

} // namespace

long utf8Laenge(std::string_view b) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    const std::size_t n = b.size();
    std::size_t i = 0;
    bool mehrbytig = false; // a complete multi-byte character has been seen
    while (i < n) {
        unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t folge;
        unsigned char min2 = 0x80, max2 = 0xBF; // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            folge = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            folge = 2;
            if (c == 0xE0) min2 = 0xA0; // overlong
            if (c == 0xED) max2 = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            folge = 3;
            if (c == 0xF0) min2 = 0x90; // overlong
            if (c == 0xF4) max2 = 0x8F; // beyond U+10FFFF
        } else {
            return -1;
        }
        for (std::size_t k = 1; k <= folge; ++k) {
            // A lone lead byte at the end is far more likely a Windows-1252
            // letter ("café") than the rest of a cut character.
            if (i + k >= n) return mehrbytig ? static_cast<long>(i) : -1;
            unsigned char f = p[i + k];
            unsigned char lo = k == 1 ? min2 : 0x80, hi = k == 1 ? max2 : 0xBF;
            if (f < lo || f > hi) return -1;
        }
        i += folge + 1;
        mehrbytig = true;
    }
    return static_cast<long>(n);
}

QString alsAnzeigetext(std::string_view b) {
    long n = utf8Laenge(b);
    if (n < 0) return ausCp1252(b);
    return QString::fromUtf8(b.data(), n);
}
