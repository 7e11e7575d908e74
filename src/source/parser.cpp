#include "source/parser.h"

#include "platform/einstellungen.h"
#include "platform/kurztext.h"
#include "source/direktive.h"
#include "source/fehlermeldung.h"

#include <algorithm>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
constexpr char CR = '\r';
constexpr char LF = '\n';

// The first byte from q on, before ende, that a text does not take as it is
// (a line-end byte or a slash); ende when there is none. Sixteen bytes at a
// time where the processor can.
const char* naechstesBesonderes(const char* q, const char* ende) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8(LF), cr = _mm_set1_epi8(CR), strich = _mm_set1_epi8('/');
    while (ende - q >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        const __m128i treffer = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)), _mm_cmpeq_epi8(v, strich));
        if (const int maske = _mm_movemask_epi8(treffer)) return q + __builtin_ctz(maske);
        q += 16;
    }
#endif
    while (q < ende && *q != LF && *q != CR && *q != '/')
        ++q;
    return q;
}
} // namespace

void TParser::beginne(TFortschritt* fortschritt, bool& Ok, Regelwerk regeln) {
    Ok = false;
    Regeln = regeln;
    Fortschritt = fortschritt;
    if (Fortschritt) {
        Fortschritt->setzePosition(0);
        Fortschritt->zeige();
    }
}

TParser::TParser(std::string bytes, TFortschritt* fortschritt, bool& Ok, int, Regelwerk regeln) {
    beginne(fortschritt, Ok, regeln);
    const bool modern = regeln == Regelwerk::modern;
    if (bytes.size() > (modern ? MaxTextLaengeModern : MaxTextLaenge))
        throw TDateiZuGross(zuGrossText("source text", bytes.size(), modern));
    Quelltext = std::move(bytes);
    aufbauen(Ok);
}

void TParser::aufbauen(bool& Ok) {
    TextLaenge = static_cast<std::uint32_t>(Quelltext.size());
    zaehleZeilen();
    // Without a table entry 1 still reads as the end of the text, so that a
    // walk that ignores Ok stops at once.
    const TSymbol leer{syTextende, 0, 0};
    if (ZeilenAnzahl < 1) {
        Symbole.assign(2, leer);
        SymbolAnzahl = 0;
        return;
    }
    Ok = true;
    Marke = TZeilenmarke{};
    setzeZeilenEnde(Marke);
    try {
        GeschachtelteKommentare = Regeln == Regelwerk::modern && schachteltKommentare(Quelltext);
        leseSymbole();
        if (Regeln == Regelwerk::modern) blendeAlternativenAus();
        pruefeDeklarationen();
        if (Regeln == Regelwerk::modern && AnonymeMethoden) anonymeInBedingungen();
    } catch (const std::bad_alloc&) {
        Symbole = std::vector<TSymbol>();
        SymbolAnzahl = 0;
        Ok = false;
        Fehlermeldung(1);
        return;
    }
    FortschrittSchwelle = 0;
}

void TParser::zaehleZeilen() {
    // Eight bytes at a time: a byte of x ^ CR...CR is zero exactly where the
    // text holds a CR, and the expression below sets the top bit of exactly
    // those bytes.
    const char* s = Quelltext.data();
    const std::size_t L = Quelltext.size();
    constexpr std::uint64_t crs = 0x0D0D0D0D0D0D0D0Dull, sieben = 0x7F7F7F7F7F7F7F7Full;
    std::uint32_t cr = 0;
    std::size_t p = 0;
    for (; p + 8 <= L; p += 8) {
        std::uint64_t w;
        std::memcpy(&w, s + p, 8);
        const std::uint64_t x = w ^ crs;
        const std::uint64_t null = ~(((x & sieben) + sieben) | x | sieben);
        // One bit per CR byte, at the byte's top; summed by the multiply.
        cr += static_cast<std::uint32_t>(((null >> 7) * 0x0101010101010101ull) >> 56);
    }
    for (; p < L; ++p)
        cr += s[p] == CR;
    ZeilenAnzahl = static_cast<std::int32_t>(cr);
    if (!Quelltext.empty() && Quelltext.back() != CR) ++ZeilenAnzahl;
}

// Moves the bar for a position in hand; basis 0 while scanning (0 .. 50),
// 50 while the diagram fetches its texts (50 .. 100). At most once per 200
// bytes of progress.
void TParser::fortschritt(std::uint32_t pos, int basis) {
    if (pos <= FortschrittSchwelle) return;
    FortschrittSchwelle += 200;
    if (Fortschritt && TextLaenge > 50) {
        const std::uint32_t wert = pos / (TextLaenge / 50) + static_cast<std::uint32_t>(basis);
        // The bar's range is 0 .. 100; the division overshoots for short texts.
        Fortschritt->setzePosition(static_cast<int>(std::min<std::uint32_t>(wert, 100)));
    }
}

// The scan's progress for every position von .. bis it visits in one go, in
// the order a byte-by-byte visit would move the bar.
void TParser::fortschrittLauf(std::uint32_t von, std::uint32_t bis) {
    if (!Fortschritt) return;
    for (;;) {
        const std::uint32_t v = std::max(von, FortschrittSchwelle + 1);
        if (v > bis) return;
        fortschritt(v, 0);
        von = v + 1;
    }
}

void TParser::setzeZeilenEnde(TZeilenmarke& m) const {
    m.Ende = m.Anfang;
    if (m.Zeile >= ZeilenAnzahl) {
        m.Ende = TextLaenge;
        return;
    }
    const void* cr = nullptr;
    if (m.Anfang <= TextLaenge)
        cr = std::memchr(Quelltext.data() + (m.Anfang - 1), CR, TextLaenge - (m.Anfang - 1));
    if (!cr) {
        // Lone CRs swallow the byte after them, so the counted lines can run
        // out before the text does.
        m.Ende = TextLaenge;
        return;
    }
    m.Ende = static_cast<std::uint32_t>(static_cast<const char*>(cr) - Quelltext.data()) + 2;
}

void TParser::bereiteNebenlesungVor() {
    if (!ZeilenEnden.empty() || TextLaenge == 0) return;
    ZeilenEnden.reserve(static_cast<std::size_t>(ZeilenAnzahl) + 1);
    TZeilenmarke m;
    setzeZeilenEnde(m);
    ZeilenEnden.push_back(m.Ende);
    while (m.Ende < TextLaenge) {
        ++m.Zeile;
        m.Anfang = m.Ende + 1;
        setzeZeilenEnde(m);
        ZeilenEnden.push_back(m.Ende);
    }
}

namespace {
thread_local constinit TNebenlesung* Nebenlesung = nullptr;
} // namespace

TNebenlesung::TNebenlesung(const TParser& parser) : Parser(parser), vorher_(Nebenlesung) {
    Nebenlesung = this;
}

TNebenlesung::~TNebenlesung() {
    Nebenlesung = vorher_;
}

int TNebenlesung::zeileVon(std::uint32_t a) {
    if (a >= Marke.Anfang && a <= Marke.Ende) return Marke.Zeile;
    const std::vector<std::uint32_t>& enden = Parser.ZeilenEnden;
    // The lines follow each other without a gap, so the first whose end is
    // not before a holds it.
    const auto k =
        static_cast<std::size_t>(std::lower_bound(enden.begin(), enden.end(), a) - enden.begin());
    if (k >= enden.size()) return 0; // past the table: never for a position in the text
    Marke.Zeile = static_cast<std::int32_t>(k + 1);
    Marke.Anfang = k == 0 ? 1 : enden[k - 1] + 1;
    Marke.Ende = enden[k];
    return Marke.Zeile;
}

int TParser::gibText(std::string& S, int MaxLen, std::int32_t Anfang, std::int32_t Ende) {
    char t[KurztextMax];
    std::size_t n = 0;
    const int zeile = gibText(t, n, MaxLen, Anfang, Ende);
    if (zeile != 0) S.assign(t, n);
    return zeile;
}

int TParser::gibText(char* t, std::size_t& n, int MaxLen, std::int32_t Anfang, std::int32_t Ende) {
    if (Anfang < 1 || static_cast<std::uint32_t>(Anfang) > TextLaenge || Ende < 1 ||
        static_cast<std::uint32_t>(Ende) > TextLaenge) {
        Fehlermeldung(3);
        return 0;
    }
    const auto a = static_cast<std::uint32_t>(Anfang);
    const auto e = static_cast<std::uint32_t>(Ende);
    TNebenlesung* neben = Nebenlesung && &Nebenlesung->Parser == this ? Nebenlesung : nullptr;
    if (!neben)
        fortschritt(a, 50);
    else if (a > neben->Grenze)
        throw TNebenlesung::Grenzfall{};

    // Bytes past the cut never reach S, so collecting stops there.
    const std::size_t grenze = std::min<std::size_t>(KurztextMax, MaxLen < 0 ? 0 : MaxLen);
    const bool ausblenden = Einstellungen.ZKommAusbl;
    if (Regeln == Regelwerk::modern) {
        sammleText(t, n, grenze, a, e, ausblenden);
        return neben ? neben->zeileVon(a) : zeileVon(a);
    }
    // Collected in the caller's buffer and stored with one copy: capture
    // asks for hundreds of thousands of texts. Runs of plain bytes are copied
    // whole; line ends and slashes are looked at one by one.
    n = 0;
    bool verborgen = false;
    const char* q = Quelltext.data() + (a - 1); // the byte at position a
    const char* const ende = Quelltext.data() + e;
    while (q < ende && n < grenze) {
        const char* r = naechstesBesonderes(q, ende);
        if (!verborgen) {
            const std::size_t k =
                std::min<std::size_t>(static_cast<std::size_t>(r - q), grenze - n);
            std::memcpy(t + n, q, k);
            n += k;
        }
        if (r == ende || n >= grenze) break;
        if (*r == CR) {
            t[n++] = ' ';
            verborgen = false;
        } else if (*r == '/') {
            // Blind to strings and comments: two slashes inside a literal hide too.
            if (ausblenden && r + 1 < ende && r[1] == '/') verborgen = true;
            if (!verborgen) t[n++] = '/';
        }
        q = r + 1; // a line feed is dropped
    }
    return neben ? neben->zeileVon(a) : zeileVon(a);
}

int TParser::zeileVon(std::uint32_t a) {
    while (a < Marke.Anfang || a > Marke.Ende) {
        if (Marke.Anfang > a) {
            Marke.Zeile = 1;
            Marke.Anfang = 1;
        } else {
            ++Marke.Zeile;
            Marke.Anfang = Marke.Ende + 1;
        }
        setzeZeilenEnde(Marke);
    }
    return Marke.Zeile;
}

void TParser::gibZeile(int& Nr, std::string& S) {
    S.clear();
    if (Nr > ZeilenAnzahl || Nr < 0) {
        Nr = 0;
        return;
    }
    if (Nr == 0) return;
    if (Nr < LeseZeile) {
        LeseZeile = 1;
        LeseZeilenAnfang = 1;
    }
    const char* s = Quelltext.data();
    // The first CR at or after position p, or TextLaenge + 1 when none.
    auto naechstesCR = [&](std::uint32_t p) -> std::uint32_t {
        if (p > TextLaenge) return TextLaenge + 1;
        const void* cr = std::memchr(s + (p - 1), CR, TextLaenge - (p - 1));
        return cr ? static_cast<std::uint32_t>(static_cast<const char*>(cr) - s) + 1
                  : TextLaenge + 1;
    };
    while (LeseZeile < Nr) {
        const std::uint32_t cr = naechstesCR(LeseZeilenAnfang);
        LeseZeilenAnfang = cr > TextLaenge ? cr : cr + 2;
        ++LeseZeile;
    }
    if (LeseZeilenAnfang <= TextLaenge && s[LeseZeilenAnfang - 1] == CR) {
        LeseZeilenAnfang += 2;
        ++LeseZeile;
        return;
    }
    const std::uint32_t pos = naechstesCR(LeseZeilenAnfang);
    if (LeseZeilenAnfang <= TextLaenge)
        S.assign(s + (LeseZeilenAnfang - 1), pos - LeseZeilenAnfang);
    if (Regeln == Regelwerk::modern) zeigeTabs(S);
    if (pos >= TextLaenge) {
        LeseZeile = 1;
        LeseZeilenAnfang = 1;
    } else {
        LeseZeilenAnfang = pos + 2;
        ++LeseZeile;
    }
}
