/*
 * Scans one source and prints its token table as decimal lines, gathered in a buffer on the stack
 * and written in large pieces.
 */
#include "app/tokens.h"

#include "platform/meldung.h"
#include "source/parser.h"

#include <charconv>
#include <memory>

namespace {

// Appends the decimal digits of v and one separator.
char* schreibeZahl(char* p, long long v, char trenner) {
    // A long long needs at most 19 digits and a sign, so 24 characters are enough and the
    // unchecked result cannot be an error.
    p = std::to_chars(p, p + 24, v).ptr;
    *p++ = trenner;
    return p;
}

} // namespace

int zeigeTokens(const std::string& pfad, Regelwerk regeln, std::ostream& aus) {
    std::unique_ptr<TParser> parser;
    bool ok = false;
    try {
        parser = std::make_unique<TParser>(pfad, nullptr, ok, regeln);
    } catch (const TDateiFehler& f) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, f.what());
        return 1;
    }
    if (!ok) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, parser->TextLaenge == 0
                                                       ? pfad + " is empty"
                                                       : pfad + " could not be scanned");
        return 1;
    }
    // A table has up to millions of entries: lines are formatted into one
    // buffer that is handed over in large pieces.
    constexpr std::size_t Stueck = 1 << 16, ZeileMax = 4 * 24;
    // A line starts only while fewer than 65536 bytes are filled and takes at most 4 * 21 = 84, so
    // the 96 spare bytes keep it inside.
    char puffer[Stueck + ZeileMax];
    char* p = puffer;
    // Entries count from 1; a failed stream ends the loop early.
    for (std::int32_t i = 1; i <= parser->SymbolAnzahl && aus; ++i) {
        const TSymbol& s = parser->Symbol(i);
        p = schreibeZahl(p, i, ' ');
        p = schreibeZahl(p, s.Code, ' ');
        p = schreibeZahl(p, s.Anfang, ' ');
        p = schreibeZahl(p, s.Ende, '\n');
        if (p - puffer >= static_cast<std::ptrdiff_t>(Stueck)) {
            aus.write(puffer, p - puffer);
            p = puffer;
        }
    }
    aus.write(puffer, p - puffer);
    // Brings out write errors still hidden in the stream's buffer before the check.
    aus.flush();
    if (!aus) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, "cannot write the token table");
        return 3;
    }
    return 0;
}
