/*
 * Searches a text line by line for a byte pattern and keeps one find for each matching line, at
 * the first place that passes the whole-word test. Nothing is kept between calls.
 */
#include "projekt/textsuche.h"

#include <algorithm>

namespace {
char klein(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// Bytes from 0x80 up count as letters, so a whole-word search does not end a word at an umlaut, in
// UTF-8 or Windows-1252.
bool wortzeichen(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' ||
           u >= 0x80;
}
} // namespace

std::vector<TFundstelle> findeImText(std::string_view text, const TTextsuche& suche) {
    std::vector<TFundstelle> funde;
    const std::string_view m = suche.Muster;
    // std::search finds an empty pattern at once, which would make every line a find.
    if (m.empty()) return funde;
    const auto gleich = [&](char a, char b) {
        return suche.GrossKlein ? a == b : klein(a) == klein(b);
    };
    std::int32_t nr = 0;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        std::size_t ende = text.find_first_of("\r\n", anfang);
        if (ende == std::string_view::npos) ende = text.size();
        ++nr;
        const std::string_view zeile = text.substr(anfang, ende - anfang);
        for (auto it = zeile.begin();;) {
            it = std::search(it, zeile.end(), m.begin(), m.end(), gleich);
            if (it == zeile.end()) break;
            const auto pos = static_cast<std::size_t>(it - zeile.begin());
            const bool frei =
                !suche.GanzesWort ||
                ((pos == 0 || !wortzeichen(zeile[pos - 1])) &&
                 (pos + m.size() == zeile.size() || !wortzeichen(zeile[pos + m.size()])));
            if (frei) {
                funde.push_back({nr, static_cast<std::int32_t>(pos), std::string(zeile)});
                break;
            }
            // A rejected place moves the search on by one byte: whole word "ab" in "xab ab" fails
            // at 1 and is found at 4.
            ++it;
        }
        if (ende == text.size()) break;
        // CR LF is skipped as one line end, or line numbers would count double.
        anfang =
            ende + (text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n' ? 2 : 1);
    }
    return funde;
}
