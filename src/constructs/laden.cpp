#include "constructs/laden.h"

#include "model/erfassungslauf.h"
#include "model/kollection.h"
#include "platform/datei.h"
#include "platform/meldung.h"
#include "source/fehlermeldung.h"

#include <new>

std::optional<TDokument> ladeDokument(const std::string& pfad, const TErfassung& erfassung) {
    std::optional<TDokument> d;
    try {
        std::string bytes;
        try {
            bytes = ladeQuelltext(pfad, erfassung.Regeln == Regelwerk::modern);
        } catch (const std::bad_alloc&) {
            // As a buffer too small for the file: no text, and the message.
            Fehlermeldung(1);
        }
        TErfassungslauf lauf;
        // The workers that the caller's run allows.
        lauf.Helfer = Erfassungslauf().Helfer;
        lauf.HelferAb = Erfassungslauf().HelferAb;
        lauf.LeistenOffen = erfassung.Aufklappen;
        lauf.Geometrie = erfassung.Geometrie;
        const TErfassungslaufWahl wahl(lauf);
        d = erfasseText(std::move(bytes), erfassung.Regeln, erfassung.PaintBox,
                        erfassung.Fortschritt);
        if (d->Ok && erfassung.Geometrie) {
            if (lauf.VorausGemessen == 0) {
                d->Groesse = bildschirmGeometrie(*d, false);
            } else {
                // What was measured ahead is kept by the geometry at its
                // stand. The sizes of a tree just captured are all 0 but
                // those measured ahead, which the reset that comes first in
                // bildschirmGeometrie would clear.
                const std::uint32_t vorher = Geometriestand;
                Geometriestand = lauf.VorausGemessen;
                TGroesse g{0, 0};
                d->Wurzel->geoBerechnen(g);
                d->Groesse = g;
                Geometriestand = vorher;
            }
        }
    } catch (const TDateiFehler& f) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, f.what());
        return std::nullopt;
    }
    if (!d->Ok) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, pfad + " is empty");
        return std::nullopt;
    }
    return d;
}
