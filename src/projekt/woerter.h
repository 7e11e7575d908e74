#pragma once
// The words of Pascal source text as the code base reads them: identifiers
// and reserved words outside comments, strings and numbers, with the
// compiler directives handed over on their own. This is no scanner of the
// diagram (which keeps its own token table); it only finds names.
#include <cstdint>
#include <string_view>
#include <type_traits>

struct TWort {
    std::uint32_t Anfang = 0; // byte offset in the text, from 0
    std::uint32_t Laenge = 0; // with a leading "&"
    bool NachPunkt = false;   // a "." stands right before it (blanks between allowed)
};

// Calls wort(const TWort&) for every word of text in order (until it
// returns false, when it returns bool) and
// direktive(std::string_view) with the inside of every "{$...}" or "(*$...*)"
// (without the braces and the "$"). Comments are "{ }", "(* *)" and "//" to
// the line end, strings '...' with '' inside; "&" before a letter is part of
// the word (an escaped reserved word), before a digit an octal number.
template <class Wort, class Direktive>
void zerlegeWoerter(std::string_view text, Wort&& wort, Direktive&& direktive) {
    // A wort that returns bool stops the walk by false: a reader that needs
    // the first words of a long text does not scan the rest.
    const auto weiter = [&wort](const TWort& w) {
        if constexpr (std::is_same_v<std::invoke_result_t<Wort&, const TWort&>, bool>)
            return wort(w);
        else {
            wort(w);
            return true;
        }
    };
    const std::size_t n = text.size();
    auto buchstabe = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
    };
    auto ziffer = [](unsigned char c) { return c >= '0' && c <= '9'; };
    bool punkt = false;
    std::size_t i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '{') {
            const std::size_t e = text.find('}', i + 1);
            const std::size_t bis = e == std::string_view::npos ? n : e;
            if (i + 1 < n && text[i + 1] == '$') direktive(text.substr(i + 2, bis - i - 2));
            i = bis == n ? n : bis + 1;
            continue;
        }
        if (c == '(' && i + 1 < n && text[i + 1] == '*') {
            const std::size_t e = text.find("*)", i + 2);
            const std::size_t bis = e == std::string_view::npos ? n : e;
            if (i + 2 < n && text[i + 2] == '$')
                direktive(text.substr(i + 3, bis > i + 3 ? bis - i - 3 : 0));
            i = bis == n ? n : bis + 2;
            continue;
        }
        if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            const std::size_t e = text.find_first_of("\r\n", i + 2);
            i = e == std::string_view::npos ? n : e;
            continue;
        }
        if (c == '\'') {
            ++i;
            while (i < n) {
                if (text[i] == '\'') {
                    if (i + 1 < n && text[i + 1] == '\'') {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (text[i] == '\r' || text[i] == '\n') break; // an unclosed string ends here
                ++i;
            }
            punkt = false;
            continue;
        }
        if (c == '&' && i + 1 < n && buchstabe(static_cast<unsigned char>(text[i + 1]))) {
            std::size_t e = i + 1;
            while (e < n && (buchstabe(static_cast<unsigned char>(text[e])) ||
                             ziffer(static_cast<unsigned char>(text[e]))))
                ++e;
            if (!weiter(
                    TWort{static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(e - i), punkt}))
                return;
            punkt = false;
            i = e;
            continue;
        }
        if (buchstabe(c)) {
            std::size_t e = i + 1;
            while (e < n && (buchstabe(static_cast<unsigned char>(text[e])) ||
                             ziffer(static_cast<unsigned char>(text[e]))))
                ++e;
            if (!weiter(
                    TWort{static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(e - i), punkt}))
                return;
            punkt = false;
            i = e;
            continue;
        }
        if (ziffer(c) || c == '$' || c == '%' || c == '&' || c == '#') {
            // Numbers and character codes: digits, hex digits, exponent, point
            // followed by a digit ("1.5" but not the range "1..2").
            std::size_t e = i + 1;
            while (e < n) {
                const auto d = static_cast<unsigned char>(text[e]);
                if (ziffer(d) || buchstabe(d) || d == '$') {
                    ++e;
                } else if (d == '.' && e + 1 < n &&
                           ziffer(static_cast<unsigned char>(text[e + 1]))) {
                    ++e;
                } else {
                    break;
                }
            }
            punkt = false;
            i = e;
            continue;
        }
        if (c == '.') {
            // ".." is a range, not a qualifier.
            punkt = !(i + 1 < n && text[i + 1] == '.') && !(i > 0 && text[i - 1] == '.');
            ++i;
            continue;
        }
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') punkt = false;
        ++i;
    }
}

template <class Wort> void zerlegeWoerter(std::string_view text, Wort&& wort) {
    zerlegeWoerter(text, wort, [](std::string_view) {});
}
