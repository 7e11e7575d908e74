/*
 * Captures a file into a document and turns a failure into a message and false.
 */
#include "constructs/dokument.h"

#include "platform/datei.h"
#include "platform/einstellungen.h"
#include "platform/meldung.h"

bool ladeDokument(const std::string& pfad, Regelwerk regeln, Canvas* leinwand, TDokument& d,
                  bool offen) {
    struct TZurueck {
        // The destructor puts the setting back on every way out, also when an exception other than
        // TDateiFehler passes through.
        bool vorher = LeistenOffenErfassen;
        ~TZurueck() { LeistenOffenErfassen = vorher; }
    } zurueck;
    if (offen) LeistenOffenErfassen = true;
    try {
        d = erfasseDatei(pfad, regeln, leinwand);
    } catch (const TDateiFehler& f) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, f.what());
        return false;
    }
    if (!d.Ok) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, pfad + " is empty");
        return false;
    }
    return true;
}
