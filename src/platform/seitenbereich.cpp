/*
 * Turns a page selection such as "5-6,9" into closed intervals and answers questions about them.
 * leseSeitenbereich walks the text with one index, which leseZahl moves past blanks and digits;
 * the first error ends the parse with its reason in grund. Intervals stay as given: they are not
 * sorted, merged or checked for overlap.
 */
#include "platform/seitenbereich.h"

#include <algorithm>
#include <cctype>
#include <limits>

bool TSeitenbereich::enthaelt(std::int32_t blatt) const {
    if (alle()) return true;
    return std::any_of(Stuecke.begin(), Stuecke.end(),
                       [blatt](const auto& s) { return blatt >= s.first && blatt <= s.second; });
}

std::int32_t TSeitenbereich::groesstes() const {
    // The upper ends suffice because von <= bis holds in each interval: "9,5-6" gives 9.
    std::int32_t g = 0;
    for (const auto& s : Stuecke)
        g = std::max(g, s.second);
    return g;
}

std::string TSeitenbereich::text() const {
    std::string t;
    for (const auto& [von, bis] : Stuecke) {
        if (!t.empty()) t += ", ";
        t += std::to_string(von);
        if (bis != von) t += "-" + std::to_string(bis);
    }
    return t;
}

namespace {

void ueberspringeLeer(const std::string& t, std::size_t& i) {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
        ++i;
}

// A page number >= 1 at i; false when there is none or it is out of range.
bool leseZahl(const std::string& t, std::size_t& i, std::int32_t& zahl, std::string& grund) {
    ueberspringeLeer(t, i);
    const std::size_t anfang = i;
    std::int64_t wert = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
        wert = wert * 10 + (t[i] - '0');
        // Checked after each digit, so the 64-bit wert cannot overflow however long the run of
        // digits is.
        if (wert > std::numeric_limits<std::int32_t>::max()) {
            grund = "the page number " + t.substr(anfang) + " is too large";
            return false;
        }
        ++i;
    }
    if (i == anfang) {
        grund = i < t.size() ? "\"" + t.substr(i, 1) + "\" is not a page number"
                             : "a page number is missing";
        return false;
    }
    if (wert == 0) {
        grund = "pages are counted from 1";
        return false;
    }
    zahl = static_cast<std::int32_t>(wert);
    // Blanks behind the number go too, so that the caller finds '-', ',' or the end of the text at
    // i.
    ueberspringeLeer(t, i);
    return true;
}

} // namespace

std::optional<TSeitenbereich> leseSeitenbereich(const std::string& text, std::string& grund) {
    TSeitenbereich b;
    std::size_t i = 0;
    for (;;) {
        std::int32_t von = 0, bis = 0;
        if (!leseZahl(text, i, von, grund)) return std::nullopt;
        bis = von;
        if (i < text.size() && text[i] == '-') {
            ++i;
            if (!leseZahl(text, i, bis, grund)) return std::nullopt;
            if (bis < von) {
                grund = std::to_string(von) + "-" + std::to_string(bis) + " runs backwards";
                return std::nullopt;
            }
        }
        b.Stuecke.emplace_back(von, bis);
        // The text may end only right after an interval: empty text and "5," both fail in leseZahl
        // as a missing page number. A successful parse therefore never returns the empty list,
        // which would mean every sheet.
        if (i == text.size()) return b;
        if (text[i] != ',') {
            grund = "\"" + text.substr(i, 1) + "\" does not belong in a list of pages";
            return std::nullopt;
        }
        ++i;
    }
}
