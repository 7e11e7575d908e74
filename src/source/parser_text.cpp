// The text of a range under the modern rules: a line comment is hidden only
// where it is one (not inside a string literal or a brace or parenthesis
// comment), tabs are shown as blanks up to the next tab stop, and a text cut
// at the limit ends with an ellipsis so that the reader sees it was cut.
#include "platform/kodierung.h"
#include "source/parser.h"

#include <cstring>
#include <string_view>

namespace {
constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr std::size_t Tabweite = 8;

// The bytes the collection looks at one by one; all others are copied in
// runs.
struct TBesondere {
    bool an[256] = {};
    constexpr TBesondere() {
        for (unsigned char b : {'\r', '\n', '\t', '/', '\'', '{', '}', '(', '*'})
            an[b] = true;
    }
};
constexpr TBesondere Besondere{};

// Where a byte stands: in code, in a string literal, in a comment.
enum class TLage : std::uint8_t { Code, Text, Geschweift, Stern };

// Ends the cut text t[0..n) with an ellipsis within grenze bytes: as UTF-8
// when what is kept reads as UTF-8 (a character cut in two is dropped), as
// Windows-1252 otherwise, the two readings the outputs know.
void mitAuslassung(char* t, std::size_t& n, std::size_t grenze) {
    if (grenze < 3) return;
    std::size_t m = std::min(n, grenze - 3);
    const std::string_view v(t, m);
    bool utf8 = true;
    for (std::size_t i = 0; i < m;) {
        const int k = utf8Zeichen(v, i);
        if (k > 0) {
            i += static_cast<std::size_t>(k);
            continue;
        }
        if (k < 0)
            m = i; // a character cut off by the limit
        else
            utf8 = false;
        break;
    }
    if (utf8) {
        std::memcpy(t + m, "\xE2\x80\xA6", 3);
        n = m + 3;
    } else {
        n = std::min(n, grenze - 1);
        t[n++] = '\x85';
    }
}
} // namespace

void TParser::sammleText(char* t, std::size_t& n, std::size_t grenze, std::uint32_t a,
                         std::uint32_t e, bool ausblenden) const {
    n = 0;
    bool verborgen = false;
    TLage lage = TLage::Code;
    const char* q = Quelltext.data() + (a - 1); // the byte at position a
    const char* const ende = Quelltext.data() + e;
    bool gekuerzt = false;
    while (q < ende) {
        const char* r = q;
        while (r < ende && !Besondere.an[static_cast<unsigned char>(*r)])
            ++r;
        if (!verborgen && r > q) {
            const auto k = static_cast<std::size_t>(r - q);
            const std::size_t passt = std::min(k, grenze - n);
            std::memcpy(t + n, q, passt);
            n += passt;
            if (passt < k) {
                gekuerzt = true;
                break;
            }
        }
        if (r == ende) break;
        const char c = *r;
        const char danach = r + 1 < ende ? r[1] : '\0';
        q = r + 1;
        if (c == LF) continue; // a line feed is dropped
        if (c == CR) {
            verborgen = false;
            if (lage == TLage::Text) lage = TLage::Code; // a string ends with its line
        }
        if (verborgen) continue;
        switch (c) {
        case '/':
            if (lage == TLage::Code && danach == '/' && ausblenden) {
                verborgen = true;
                continue;
            }
            break;
        case '\'':
            if (lage == TLage::Code)
                lage = TLage::Text;
            else if (lage == TLage::Text)
                lage = TLage::Code;
            break;
        case '{':
            if (lage == TLage::Code) lage = TLage::Geschweift;
            break;
        case '}':
            if (lage == TLage::Geschweift) lage = TLage::Code;
            break;
        case '(':
            if (lage == TLage::Code && danach == '*') lage = TLage::Stern;
            break;
        case '*':
            if (lage == TLage::Stern && danach == ')') lage = TLage::Code;
            break;
        default:
            break;
        }
        if (c == '\t') {
            const std::size_t bis = (n / Tabweite + 1) * Tabweite;
            std::memset(t + n, ' ', std::min(bis, grenze) - n);
            if (bis > grenze) {
                n = grenze;
                gekuerzt = true;
                break;
            }
            n = bis;
            continue;
        }
        if (n == grenze) {
            gekuerzt = true;
            break;
        }
        t[n++] = c == CR ? ' ' : c;
    }
    if (gekuerzt) {
        mitAuslassung(t, n, grenze);
        return;
    }
    // Blanks and tabs at the end (before a line end the statement runs on
    // past) show as one blank.
    while (n > 1 && t[n - 1] == ' ' && t[n - 2] == ' ')
        --n;
}

void zeigeTabs(std::string& s) {
    if (s.find('\t') == std::string::npos) return;
    std::string aus;
    aus.reserve(s.size() + 8);
    for (char c : s) {
        if (c == '\t')
            aus.append(Tabweite - aus.size() % Tabweite, ' ');
        else
            aus.push_back(c);
    }
    s = std::move(aus);
}
