/*
 * Finds the objects of a PDF file by scanning its bytes, and rewrites object text with shifted
 * numbers. lies has to succeed first: it goes from the last startxref to the table, records where
 * objects start, works out where they end, and then follows trailer, catalog and page tree. objekt
 * and dictionary answer from those two maps with views into the caller's bytes, which must
 * therefore outlive the TPdfDatei. nummeriereUm stands apart and works on the text of a single
 * object.
 */
#include "export/pdfdatei.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

bool istLeer(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

std::size_t ueberspringeLeer(std::string_view s, std::size_t i) {
    while (i < s.size() && istLeer(s[i]))
        ++i;
    return i;
}

// On success i stands just after the digits; on failure it has only moved past the blanks. A sign,
// a missing digit or a value over 64 bits counts as no number.
std::optional<std::uint64_t> zahlBei(std::string_view s, std::size_t& i) {
    i = ueberspringeLeer(s, i);
    std::uint64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(s.data() + i, s.data() + s.size(), wert);
    if (fehler != std::errc{}) return std::nullopt;
    i = static_cast<std::size_t>(ende - s.data());
    return wert;
}

// The object number of the reference "N G R" that follows key in dict.
std::optional<std::uint64_t> verweis(std::string_view dict, std::string_view key) {
    for (std::size_t p = dict.find(key); p != std::string_view::npos; p = dict.find(key, p + 1)) {
        std::size_t i = p + key.size();
        if (i < dict.size() && !istLeer(dict[i])) continue; // "/Page" is not "/Pages"
        const auto nr = zahlBei(dict, i);
        const auto gen = nr ? zahlBei(dict, i) : std::nullopt;
        i = ueberspringeLeer(dict, i);
        if (gen && i < dict.size() && dict[i] == 'R') return nr;
    }
    return std::nullopt;
}

// The key has exactly one blank between /Type and the name. The character after it is checked, so
// that Page does not match Pages.
bool hatTyp(std::string_view dict, std::string_view typ) {
    const std::string key = "/Type /" + std::string(typ);
    for (std::size_t p = dict.find(key); p != std::string_view::npos; p = dict.find(key, p + 1)) {
        const std::size_t i = p + key.size();
        if (i >= dict.size() || istLeer(dict[i]) || dict[i] == '/' || dict[i] == '>') return true;
    }
    return false;
}

bool scheitere(std::string& fehler, const char* grund) {
    fehler = grund;
    return false;
}

// Where the string that starts at i ("(" or "<" not followed by "<") ends.
std::size_t stringEnde(std::string_view s, std::size_t i) {
    // A hex string ends at the next >. In a bracketed string nested pairs count and a backslash
    // hides the character after it, so (a\)b(c)) ends at its last bracket. An unclosed string runs
    // to the end of the text.
    if (s[i] == '<') {
        const std::size_t e = s.find('>', i);
        return e == std::string_view::npos ? s.size() : e + 1;
    }
    int tiefe = 0;
    for (; i < s.size(); ++i) {
        if (s[i] == '\\') {
            ++i;
        } else if (s[i] == '(') {
            ++tiefe;
        } else if (s[i] == ')' && --tiefe == 0) {
            return i + 1;
        }
    }
    return s.size();
}

} // namespace

bool TPdfDatei::lies(std::string& fehler) {
    const std::size_t s = pdf_.rfind("startxref");
    if (s == std::string_view::npos) return scheitere(fehler, "it has no startxref");
    std::size_t i = s + 9;
    const auto xref = zahlBei(pdf_, i);
    if (!xref || *xref >= pdf_.size()) return scheitere(fehler, "its startxref is damaged");
    Xref = static_cast<std::size_t>(*xref);
    i = Xref;
    if (pdf_.compare(i, 4, "xref") != 0)
        return scheitere(fehler, "its cross-reference table is not a plain table");
    i += 4;
    for (;;) {
        i = ueberspringeLeer(pdf_, i);
        if (pdf_.compare(i, 7, "trailer") == 0) break;
        const auto erste = zahlBei(pdf_, i);
        const auto anzahl = erste ? zahlBei(pdf_, i) : std::nullopt;
        if (!anzahl) return scheitere(fehler, "its cross-reference table is damaged");
        i = ueberspringeLeer(pdf_, i);
        // An entry is 20 bytes: ten digits of offset, a blank, five of generation, a blank and the
        // letter at index 17. The last check needs only 18 of them, up to that letter.
        for (std::uint64_t k = 0; k < *anzahl; ++k, i += 20) {
            if (i + 18 > pdf_.size()) return scheitere(fehler, "its table is cut off");
            std::size_t j = i;
            const auto lage = zahlBei(pdf_, j);
            // An object must lie before the table, which also keeps every end worked out below
            // behind its start.
            if (!lage || *lage >= Xref) return scheitere(fehler, "its table is damaged");
            if (pdf_[i + 17] == 'n') Lagen[*erste + k] = static_cast<std::size_t>(*lage);
        }
    }
    // Each object's text runs to the next object or to the table.
    std::vector<std::size_t> anfaenge;
    for (const auto& [nr, lage] : Lagen)
        anfaenge.push_back(lage);
    // Sorted by place, since the numbers need not follow the order in the file. With starts 15 and
    // 80 and the table at 200, the ends are 80 and 200.
    std::sort(anfaenge.begin(), anfaenge.end());
    for (std::size_t k = 0; k < anfaenge.size(); ++k)
        enden_[anfaenge[k]] = k + 1 < anfaenge.size() ? anfaenge[k + 1] : Xref;

    const std::size_t t = pdf_.find("<<", i);
    const std::size_t te = t == std::string_view::npos ? t : pdf_.find(">>", t);
    if (te == std::string_view::npos) return scheitere(fehler, "its trailer is damaged");
    const std::string_view trailer = pdf_.substr(t, te + 2 - t);
    std::size_t g = trailer.find("/Size");
    const auto groesse = g == std::string_view::npos ? std::nullopt : zahlBei(trailer, g += 5);
    const auto wurzel = verweis(trailer, "/Root");
    if (!groesse || !wurzel) return scheitere(fehler, "its trailer names no /Size or /Root");
    Groesse = *groesse;
    Wurzel = *wurzel;
    Info = verweis(trailer, "/Info");
    const auto seiten = verweis(dictionary(Wurzel), "/Pages");
    if (!seiten) return scheitere(fehler, "its catalog names no pages");
    SeitenWurzel = *seiten;
    if (!sammleSeiten(SeitenWurzel, 0)) return scheitere(fehler, "its page tree is damaged");
    if (Seiten.empty()) return scheitere(fehler, "it has no pages");
    return true;
}

std::string_view TPdfDatei::objekt(std::uint64_t nr) const {
    // An unknown or free number gives an empty view, which dictionary turns into an empty result
    // and sammleSeiten into a failure.
    const auto it = Lagen.find(nr);
    if (it == Lagen.end()) return {};
    return pdf_.substr(it->second, enden_.at(it->second) - it->second);
}

std::string_view TPdfDatei::dictionary(std::uint64_t nr) const {
    const std::string_view o = objekt(nr);
    const std::size_t a = o.find("<<");
    if (a == std::string_view::npos) return {};
    int tiefe = 0;
    // Strings are jumped over so that brackets in them do not count; the -1 makes up for the
    // loop's own step. Both characters of a pair are consumed together, so >>>> closes two levels.
    for (std::size_t i = a; i + 1 < o.size(); ++i) {
        if (o[i] == '(' || (o[i] == '<' && o[i + 1] != '<')) {
            i = stringEnde(o, i) - 1;
        } else if (o[i] == '<' && o[i + 1] == '<') {
            ++tiefe;
            ++i;
        } else if (o[i] == '>' && o[i + 1] == '>') {
            ++i;
            if (--tiefe == 0) return o.substr(a, i + 1 - a);
        }
    }
    return {};
}

// Walks the tree depth first, so that Seiten comes out in page order. The depth limit also ends a
// tree that refers back to itself. A node without the type Pages is taken as a page.
bool TPdfDatei::sammleSeiten(std::uint64_t nr, int tiefe) {
    if (tiefe > 64) return false;
    const std::string_view d = dictionary(nr);
    if (d.empty()) return false;
    if (!hatTyp(d, "Pages")) {
        Seiten.push_back(nr);
        return true;
    }
    std::size_t k = d.find("/Kids");
    if (k == std::string_view::npos) return false;
    k = d.find('[', k);
    const std::size_t e = k == std::string_view::npos ? k : d.find(']', k);
    if (e == std::string_view::npos) return false;
    for (std::size_t i = k + 1; i < e;) {
        const auto kind = zahlBei(d, i);
        if (!kind || !zahlBei(d, i)) return false;
        i = ueberspringeLeer(d, i);
        if (i >= e || d[i] != 'R') return false;
        ++i;
        if (!sammleSeiten(*kind, tiefe + 1)) return false;
        i = ueberspringeLeer(d, i);
    }
    return true;
}

std::string nummeriereUm(std::string_view o, std::uint64_t versatz) {
    std::string z;
    z.reserve(o.size() + 16);
    std::size_t i = 0;
    // The object's own number.
    if (const auto nr = zahlBei(o, i)) {
        z += std::to_string(*nr + versatz);
    } else {
        i = 0;
    }
    while (i < o.size()) {
        const char c = o[i];
        // The pair must be tested before the single <, which would be read as the start of a hex
        // string.
        if (c == '<' && i + 1 < o.size() && o[i + 1] == '<') {
            z += "<<";
            i += 2;
        } else if (c == '(' || c == '<') {
            const std::size_t e = stringEnde(o, i);
            z.append(o, i, e - i);
            i = e;
        } else if (c == 's' && o.compare(i, 6, "stream") == 0 && i > 0 &&
                   (istLeer(o[i - 1]) || o[i - 1] == '>')) {
            // The data and everything after it stay as they are.
            z.append(o, i, std::string_view::npos);
            break;
        } else if (istZiffer(c) && (i == 0 || !istZiffer(o[i - 1])) &&
                   (i == 0 || (o[i - 1] != '.' && o[i - 1] != '-' && o[i - 1] != '+'))) {
            // "N G R": a reference; any other number stays.
            std::size_t j = i;
            const auto nr = zahlBei(o, j);
            std::size_t k = j;
            const bool weiter = k < o.size() && istLeer(o[k]);
            const auto gen = weiter ? zahlBei(o, k) : std::nullopt;
            std::size_t r = k;
            if (gen && r < o.size() && istLeer(o[r])) r = ueberspringeLeer(o, r);
            if (nr && gen && r < o.size() && o[r] == 'R' &&
                (r + 1 == o.size() || !std::isalnum(static_cast<unsigned char>(o[r + 1])))) {
                z += std::to_string(*nr + versatz);
                z.append(o, j, r + 1 - j);
                i = r + 1;
            } else {
                // Only the first number is copied, as the next may begin a reference: with versatz
                // 10, [1 2 0 R] becomes [1 12 0 R].
                z.append(o, i, j - i);
                i = j;
            }
        } else {
            z += c;
            ++i;
        }
    }
    return z;
}
