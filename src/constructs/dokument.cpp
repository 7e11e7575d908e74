#include "constructs/dokument.h"

#include "platform/datei.h"
#include "platform/meldung.h"

bool ladeDokument(const std::string& pfad, Regelwerk regeln, Canvas* leinwand, TDokument& d) {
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
