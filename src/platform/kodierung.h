#pragma once
// Source texts are single bytes. Where they are shown as characters (screen,
// paper, the tree dump), they are read as UTF-8 when they are valid UTF-8 and
// as Windows-1252 otherwise; these are the two readings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Characters that XML 1.0 forbids (the C0 controls but tab, LF and CR, and
// U+FFFE and U+FFFF) cannot stand in an SVG file or a web page. Every output
// that shows texts as characters shows each of them as U+FFFD instead, so
// that all outputs show the same mark where the source holds such a byte.
constexpr char16_t Ersatzzeichen = 0xFFFD;
inline bool unzeigbar(char32_t cp) {
    return (cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') || cp == 0xFFFE || cp == 0xFFFF;
}

// What starts at index i of s (i < s.size()) read as UTF-8: the length 1 .. 4
// of a well-formed character (no overlong forms, no surrogates, nothing beyond
// U+10FFFF); 0 where no character can start; -1 for the well-formed beginning
// of a character cut off by the end of s.
inline int utf8Zeichen(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    int folge;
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
        return 0;
    }
    for (int k = 1; k <= folge; ++k) {
        const std::size_t j = i + static_cast<std::size_t>(k);
        if (j >= s.size()) return -1;
        const auto f = static_cast<unsigned char>(s[j]);
        if (f < (k == 1 ? min2 : 0x80) || f > (k == 1 ? max2 : 0xBF)) return 0;
    }
    return folge + 1;
}

// Whether the whole of s is well-formed UTF-8 (the empty text is).
inline bool istUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const int n = utf8Zeichen(s, i);
        if (n <= 0) return false;
        i += static_cast<std::size_t>(n);
    }
    return true;
}

// The code point of byte b read as Windows-1252. The five bytes it leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their C1 code points, as
// the Windows conversion does.
inline char16_t cp1252Zeichen(unsigned char b) {
    constexpr char16_t Hoch[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    return b >= 0x80 && b < 0xA0 ? Hoch[b - 0x80] : char16_t{b};
}

// Appends the UTF-8 form of a code point of the Basic Multilingual Plane
// (every character that a decoded source byte or a replacement mark can be).
inline void haengeUtf8An(std::string& z, std::uint32_t cp) {
    if (cp < 0x80) {
        z += static_cast<char>(cp);
    } else if (cp < 0x800) {
        z += static_cast<char>(0xC0 | (cp >> 6));
        z += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        z += static_cast<char>(0xE0 | (cp >> 12));
        z += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        z += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Appends s to aus as HTML or XML character data and attribute values: &, <,
// > and " escaped, what XML forbids (see unzeigbar) as U+FFFD in UTF-8, every
// other byte as it is.
inline void haengeHtmlAn(std::string& aus, std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const auto b = static_cast<unsigned char>(c);
        if (unzeigbar(b) || (b == 0xEF && i + 2 < s.size() && s[i + 1] == '\xBF' &&
                             (s[i + 2] == '\xBE' || s[i + 2] == '\xBF'))) {
            aus += "\xEF\xBF\xBD";
            if (b == 0xEF) i += 2;
            continue;
        }
        switch (c) {
        case '&':
            aus += "&amp;";
            break;
        case '<':
            aus += "&lt;";
            break;
        case '>':
            aus += "&gt;";
            break;
        case '"':
            aus += "&quot;";
            break;
        default:
            aus += c;
        }
    }
}
