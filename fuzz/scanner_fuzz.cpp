// Scans arbitrary bytes and asks for lines and text ranges: nothing may crash,
// hang or read outside the buffer, and the token table must keep its shape.
#include "platform/einstellungen.h"
#include "platform/meldung.h"
#include "regelwahl.h"
#include "source/parser.h"
#include "source/symbolmengen.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

class Stumm : public TMeldungsziel {
  public:
    void zeige(TMeldungsArt, const std::string&) override {}
};

void pruefe(bool bedingung) {
    if (!bedingung) std::abort();
}

// The table: entries in text order, within the text, never overlapping, never
// empty, closed by exactly one end-of-text entry.
void pruefeTabelle(const TParser& p) {
    pruefe(p.SymbolAnzahl >= 1);
    pruefe(p.Code(p.SymbolAnzahl) == syTextende);
    pruefe(p.Symbol(p.SymbolAnzahl).Anfang == 0 && p.Symbol(p.SymbolAnzahl).Ende == 0);
    std::int32_t bisher = 0;
    for (int i = 1; i < p.SymbolAnzahl; ++i) {
        const TSymbol& s = p.Symbol(i);
        pruefe(s.Code != syTextende && s.Code != syKeins && s.Code != syOhne);
        pruefe(s.Anfang == bisher + 1); // every byte belongs to one entry
        pruefe(s.Anfang <= s.Ende);
        pruefe(static_cast<std::uint32_t>(s.Ende) <= p.TextLaenge);
        bisher = s.Ende;
    }
    pruefe(static_cast<std::uint32_t>(bisher) == p.TextLaenge);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Stumm stumm;
    setzeMeldungsziel(&stumm);
    if (size > 200000) return 0;
    // The first byte steers the queries; the rest is the text.
    std::uint32_t zufall = size ? data[0] * 2654435761u + 1 : 1;
    const std::string text(reinterpret_cast<const char*>(data) + (size ? 1 : 0),
                           size ? size - 1 : 0);
    initSymbolMengen();
    Einstellungen = TEinstellungen{};
    Einstellungen.ZKommAusbl = (zufall & 1) != 0;

    bool ok = false;
    TParser p(text, nullptr, ok, 0, waehleRegeln(zufall & 2));
    pruefe(ok == !text.empty());
    if (!ok) return 0;
    pruefeTabelle(p);

    auto naechste = [&] {
        zufall ^= zufall << 13;
        zufall ^= zufall >> 17;
        zufall ^= zufall << 5;
        return zufall;
    };
    const auto L = static_cast<std::int32_t>(p.TextLaenge);
    std::string s;
    for (int k = 0; k < 32; ++k) {
        // Mostly inside the text, sometimes just outside it.
        const std::int32_t a = static_cast<std::int32_t>(naechste() % (L + 2));
        const std::int32_t e = static_cast<std::int32_t>(naechste() % (L + 2));
        const int zeile = p.gibText(s, 255, a, e);
        if (a >= 1 && a <= L && e >= 1 && e <= L) {
            pruefe(zeile >= 1 && zeile <= p.gibZeilenAnzahl());
            pruefe(s.size() <= 255);
        } else {
            pruefe(zeile == 0);
        }
        int nr = static_cast<int>(naechste() % (p.gibZeilenAnzahl() + 2));
        const int gefragt = nr;
        p.gibZeile(nr, s);
        pruefe(nr == (gefragt > p.gibZeilenAnzahl() ? 0 : gefragt));
        pruefe(s.size() <= text.size());
    }
    // Every line once, in order, as the source view asks for them.
    for (int nr = 1; nr <= p.gibZeilenAnzahl(); ++nr) {
        int n = nr;
        p.gibZeile(n, s);
    }
    return 0;
}
