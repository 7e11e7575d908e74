/*
 * Keeps a settings file as a list of lines, so that single values can be changed and the rest
 * written back in its old order, comments included. The constructor reads the file and classifies
 * each line; a lookup finds the section first, then the key inside it, with names compared in a
 * folded form. Changes stay in memory until speichere joins the lines and replaces the file as a
 * whole. A file over the size limit loads as no lines and is never saved over.
 */
#include "platform/inidatei.h"

#include "platform/ersetzung.h"

#include "platform/datei.h"

#include <algorithm>
#include <cerrno>
#include <charconv>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool istLeer(char c) {
    return c == ' ' || c == '\t';
}

std::string beschnitten(const std::string& s) {
    std::size_t a = 0, e = s.size();
    while (a < e && istLeer(s[a]))
        ++a;
    while (e > a && istLeer(s[e - 1]))
        --e;
    return s.substr(a, e - a);
}

// Names compare in one form: two-byte UTF-8 sequences of U+0080 .. U+00FF
// become their Latin-1 byte, and letters are folded to lower case (ASCII and
// the Latin-1 capitals 0xC0 .. 0xDE except the multiplication sign).
std::string vergleichsform(const std::string& name) {
    std::string f;
    f.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        auto b = static_cast<unsigned char>(name[i]);
        if ((b == 0xC2 || b == 0xC3) && i + 1 < name.size()) {
            auto n = static_cast<unsigned char>(name[i + 1]);
            if ((n & 0xC0) == 0x80) {
                // The bytes C3 84 give 0xC0 | 0x04 = 0xC4, which the folding below turns into
                // 0xE4; a lone Latin-1 byte 0xC4 ends up the same, so a name matches in either
                // encoding.
                b = static_cast<unsigned char>(((b & 0x03) << 6) | (n & 0x3F));
                ++i;
            }
        }
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) b += 0x20;
        f.push_back(static_cast<char>(b));
    }
    return f;
}

// Accepts an optional sign, then decimal digits, or hexadecimal ones after $ or 0x. The whole text
// must be used up: empty text, "12a" and values beyond 32 bits return false, and wert is then
// unchanged.
bool alsInteger(const std::string& text, std::int32_t& wert) {
    const char* p = text.data();
    const char* e = p + text.size();
    bool negativ = false;
    if (p < e && (*p == '-' || *p == '+')) negativ = *p++ == '-';
    int basis = 10;
    if (p < e && *p == '$') {
        basis = 16;
        ++p;
    } else if (e - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        basis = 16;
        p += 2;
    }
    if (p == e || *p == '-' || *p == '+') return false;
    std::uint64_t betrag = 0;
    auto [rest, fehler] = std::from_chars(p, e, betrag, basis);
    if (fehler != std::errc{} || rest != e) return false;
    if (basis == 16) {
        // Hexadecimal spells the 32 bits themselves: $FFFFFFFF is -1.
        if (betrag > 0xFFFFFFFFu) return false;
        auto bits = static_cast<std::uint32_t>(betrag);
        // The sign is applied to the unsigned bits, where wrapping is defined: -$1 becomes 0 - 1 =
        // 0xFFFFFFFF, which is -1.
        wert = static_cast<std::int32_t>(negativ ? 0u - bits : bits);
        return true;
    }
    // The negative side reaches one further: -2147483648 is accepted, 2147483648 is not. The
    // negation below runs in 64 bits because that magnitude does not fit the 32-bit type.
    if (betrag > (negativ ? 2147483648u : 2147483647u)) return false;
    wert = static_cast<std::int32_t>(negativ ? -static_cast<std::int64_t>(betrag)
                                             : static_cast<std::int64_t>(betrag));
    return true;
}

} // namespace

TIniDatei::TIniDatei(std::string pfad) : Pfad(std::move(pfad)) {
    std::string grund;
    const int fd = oeffneZumLesen(Pfad, grund);
    // A file that cannot be opened leaves the list empty, so every read returns the caller's
    // default.
    if (fd < 0) return;
    // Read in one pass, and never more than one byte past the limit: a file
    // that large is not read at all.
    std::string alles;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && static_cast<std::uint64_t>(st.st_size) > MaxIniGroesse) {
        ZuGross = true;
    } else {
        // The extra byte shows that the limit is exceeded even when fstat reported less, as for a
        // file that grows meanwhile.
        alles.resize(MaxIniGroesse + 1);
        std::size_t gelesen = 0;
        while (gelesen < alles.size()) {
            const ssize_t n = ::read(fd, alles.data() + gelesen, alles.size() - gelesen);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            gelesen += static_cast<std::size_t>(n);
        }
        ZuGross = gelesen > MaxIniGroesse;
        alles.resize(ZuGross ? 0 : gelesen);
    }
    ::close(fd);

    // CR LF, LF and CR alone each end a line; the first one met is written.
    Zeilen.reserve(static_cast<std::size_t>(
        std::count_if(alles.begin(), alles.end(), [](char c) { return c == '\n' || c == '\r'; }) +
        1));
    std::size_t anfang = 0;
    bool erstesEnde = true;
    while (anfang < alles.size()) {
        std::size_t ende = alles.find_first_of("\r\n", anfang);
        if (ende == std::string::npos) ende = alles.size();
        // In "a=1\r\nb" the first line ends at 3 and the next starts at 5. The last line has no
        // end, so naechste becomes 7, past the size of 6, and the loop stops. A final line end
        // adds no empty line.
        std::size_t naechste = ende + 1;
        if (ende < alles.size() && alles[ende] == '\r' && naechste < alles.size() &&
            alles[naechste] == '\n')
            ++naechste;
        if (ende < alles.size() && erstesEnde) {
            Zeilenende = alles.substr(ende, naechste - ende);
            erstesEnde = false;
        }
        Zeilen.push_back(zerlege(alles.substr(anfang, ende - anfang)));
        anfang = naechste;
    }
}

// Expects a line classified as an entry, which therefore contains '='. The first one separates, so
// "a = b=c " yields "b=c".
std::string TIniDatei::wertVon(const TZeile& eintrag) {
    const std::string& t = eintrag.Text;
    return beschnitten(t.substr(t.find('=') + 1));
}

// Text keeps the line exactly as read, indentation included; only Name is trimmed and folded. A
// comment, a blank line or a "[" without its "]" keeps the initial Art and is carried along as
// text.
TIniDatei::TZeile TIniDatei::zerlege(std::string text) {
    TZeile z;
    std::string inhalt = beschnitten(text);
    if (!inhalt.empty() && inhalt[0] == '[') {
        std::size_t zu = inhalt.find(']');
        if (zu != std::string::npos) {
            z.Art = TArt::Sektion;
            z.Name = vergleichsform(beschnitten(inhalt.substr(1, zu - 1)));
        }
    } else if (!inhalt.empty() && inhalt[0] != ';') {
        std::size_t gleich = inhalt.find('=');
        if (gleich != std::string::npos) {
            z.Art = TArt::Eintrag;
            z.Name = vergleichsform(beschnitten(inhalt.substr(0, gleich)));
        }
    }
    z.Text = std::move(text);
    return z;
}

// The first section of that name wins; entries under a later duplicate are not found.
int TIniDatei::findeSektion(const std::string& sektion) const {
    const std::string name = vergleichsform(sektion);
    for (std::size_t i = 0; i < Zeilen.size(); ++i)
        if (Zeilen[i].Art == TArt::Sektion && Zeilen[i].Name == name) return static_cast<int>(i);
    return -1;
}

// Returns an index into Zeilen, or -1. The search stops at the next section, and the first of
// duplicate keys wins, so reading and writing meet the same line.
int TIniDatei::finde(const std::string& sektion, const std::string& schluessel) const {
    int s = findeSektion(sektion);
    if (s < 0) return -1;
    const std::string name = vergleichsform(schluessel);
    for (std::size_t i = static_cast<std::size_t>(s) + 1; i < Zeilen.size(); ++i) {
        if (Zeilen[i].Art == TArt::Sektion) break;
        if (Zeilen[i].Art == TArt::Eintrag && Zeilen[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

std::string TIniDatei::liesString(const std::string& sektion, const std::string& schluessel,
                                  const std::string& vorgabe) const {
    int i = finde(sektion, schluessel);
    return i < 0 ? vorgabe : wertVon(Zeilen[static_cast<std::size_t>(i)]);
}

std::int32_t TIniDatei::liesInteger(const std::string& sektion, const std::string& schluessel,
                                    std::int32_t vorgabe) const {
    int i = finde(sektion, schluessel);
    std::int32_t wert = vorgabe;
    // A value that is no number counts as a missing key.
    if (i < 0 || !alsInteger(wertVon(Zeilen[static_cast<std::size_t>(i)]), wert)) return vorgabe;
    return wert;
}

bool TIniDatei::liesBool(const std::string& sektion, const std::string& schluessel,
                         bool vorgabe) const {
    // Any number but 0 is true; a word such as "true" is no number and gives vorgabe.
    return liesInteger(sektion, schluessel, vorgabe ? 1 : 0) != 0;
}

void TIniDatei::schreibeString(const std::string& sektion, const std::string& schluessel,
                               const std::string& wert) {
    // Built through zerlege so that finde meets the new line later. For that, schluessel must not
    // start with '[' or ';' nor contain '='.
    TZeile neu = zerlege(schluessel + "=" + wert);
    int i = finde(sektion, schluessel);
    if (i >= 0) {
        // The whole line is replaced, so spacing around the old '=' is lost.
        Zeilen[static_cast<std::size_t>(i)] = std::move(neu);
        return;
    }
    int s = findeSektion(sektion);
    if (s < 0) {
        if (!Zeilen.empty() && !beschnitten(Zeilen.back().Text).empty())
            Zeilen.push_back(zerlege(""));
        Zeilen.push_back(zerlege("[" + sektion + "]"));
        Zeilen.push_back(std::move(neu));
        return;
    }
    // After the section's last entry, so that blank lines and comments that
    // lead into the next section stay there.
    std::size_t nach = static_cast<std::size_t>(s);
    // With "[A]", "x=1", "", "[B]" nach ends at 1 and the new line goes in at index 2, before the
    // blank one. A section without entries gets it directly under its heading.
    for (std::size_t j = nach + 1; j < Zeilen.size() && Zeilen[j].Art != TArt::Sektion; ++j)
        if (Zeilen[j].Art == TArt::Eintrag) nach = j;
    Zeilen.insert(Zeilen.begin() + static_cast<std::ptrdiff_t>(nach) + 1, std::move(neu));
}

void TIniDatei::schreibeInteger(const std::string& sektion, const std::string& schluessel,
                                std::int32_t wert) {
    schreibeString(sektion, schluessel, std::to_string(wert));
}

void TIniDatei::schreibeBool(const std::string& sektion, const std::string& schluessel, bool wert) {
    schreibeString(sektion, schluessel, wert ? "1" : "0");
}

// Each line gets the same end, so mixed line ends become uniform and a last line without one gains
// it.
std::string TIniDatei::inhalt() const {
    std::string s;
    for (const TZeile& z : Zeilen) {
        s += z.Text;
        s += Zeilenende;
    }
    return s;
}

bool TIniDatei::speichere(std::string* grund) const {
    // Whatever that file is, it is not ours to replace by the few lines read.
    if (ZuGross) {
        if (grund) *grund = "it is larger than 1 MB, so it cannot be a settings file";
        return false;
    }
    // The replacement is complete or does not happen, so a failed save keeps the old settings on
    // disk.
    return ersetzeDatei(Pfad, inhalt(), grund);
}
