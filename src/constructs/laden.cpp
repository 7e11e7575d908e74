#include "constructs/laden.h"

#include "model/erfassungslauf.h"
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
        lauf.LeistenOffen = erfassung.Aufklappen;
        const TErfassungslaufWahl wahl(lauf);
        d = erfasseText(std::move(bytes), erfassung.Regeln, erfassung.PaintBox,
                        erfassung.Fortschritt);
    } catch (const TDateiFehler& f) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, f.what());
        return std::nullopt;
    }
    if (!d->Ok) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, pfad + " is empty");
        return std::nullopt;
    }
    if (erfassung.Geometrie) d->Groesse = bildschirmGeometrie(*d, false);
    return d;
}
