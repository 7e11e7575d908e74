/*
 * Gathers the source files, works out their routines in parallel and prints one line for each
 * routine. Every file owns one slot in teile: the first callback given to verteile fills it with
 * finished text and messages, the second passes both on. Only the second touches status and aus,
 * so the working step shares no output state.
 */
#include "app/routinenliste.h"

#include "export/arbeit.h"
#include "export/projektroutinen.h"
#include "export/quellen.h"
#include "platform/meldung.h"
#include "projekt/einheit.h"

#include <string>
#include <vector>

namespace {

// A field as one line can hold it: control bytes become "?".
std::string sicher(std::string s) {
    // Without the cast, UTF-8 bytes would be negative where char is signed and count as control
    // bytes.
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return s;
}

// Quotes a field holding a comma or a quote and doubles the quotes inside: a,"b" becomes
// "a,""b""". Line breaks need no case here, because sicher has already replaced them.
std::string csvFeld(const std::string& s) {
    if (s.find_first_of(",\"") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + '"';
}

} // namespace

int zeigeRoutinen(const std::vector<std::string>& angaben, bool mitInc, Regelwerk regeln, bool csv,
                  std::ostream& aus) {
    int status = 0;
    const TQuellenliste quellen = sammleQuellen(angaben, mitInc);
    for (const std::string& f : quellen.Fehler)
        Meldungsziel().zeige(TMeldungsArt::Fehler, f);
    if (!quellen.Fehler.empty()) status = 1;
    struct TTeil {
        std::string Zeilen;
        std::vector<std::string> Meldungen;
        bool Ok = false;
    };
    // Sized before the work starts, so no slot moves while a callback holds a reference to it.
    std::vector<TTeil> teile(quellen.Dateien.size());
    if (csv) aus << "file,line,name,lines,depth,decisions\n";
    verteile(
        teile.size(), Arbeitskerne(),
        [&](std::size_t i) {
            TTeil& t = teile[i];
            TDateiroutinen d = routinenDerDatei(quellen.Dateien[i], regeln);
            t.Ok = d.Ok;
            const std::vector<TRoutinenEintrag>& rs = d.Routinen;
            // A tab or line break in a path would otherwise split the row.
            const std::string datei = sicher(quellen.Dateien[i]);
            for (std::size_t r = 0; r < rs.size(); ++r) {
                const std::string name = sicher(Anzeigename(rs, r));
                const std::string zahlen = std::to_string(rs[r].Zeilen) + (csv ? "," : "\t") +
                                           std::to_string(rs[r].Tiefe) + (csv ? "," : "\t") +
                                           std::to_string(rs[r].Entscheidungen) + "\n";
                if (csv)
                    t.Zeilen += csvFeld(datei) + "," + std::to_string(rs[r].Zeile) + "," +
                                csvFeld(name) + "," + zahlen;
                else
                    t.Zeilen +=
                        datei + "\t" + std::to_string(rs[r].Zeile) + "\t" + name + "\t" + zahlen;
            }
            t.Meldungen = std::move(d.Meldungen);
        },
        [&](std::size_t i) {
            TTeil& t = teile[i];
            for (const std::string& m : t.Meldungen)
                Meldungsziel().zeige(TMeldungsArt::Fehler, m);
            if (!t.Ok) status = 1;
            aus << t.Zeilen;
            // The swap releases the buffer, which clear() need not do, so text already written
            // does not pile up over a large code base.
            std::string().swap(t.Zeilen);
        });
    return status;
}
