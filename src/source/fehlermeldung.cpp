/*
 * Turns a message number into a fixed text and a kind for the message sink, and returns nothing,
 * so callers handle the failure themselves.
 */
#include "source/fehlermeldung.h"

#include "platform/meldung.h"

void Fehlermeldung(int Nr) {
    switch (Nr) {
    case 1:
        Meldungsziel().zeige(TMeldungsArt::Information, "Unable to provide memory!");
        break;
    case 2:
        Meldungsziel().zeige(TMeldungsArt::Information, "Structure not terminated(Rumpfzeile)");
        break;
    case 3:
        // TParser::gibText sends this for a position outside the text, then returns 0.
        Meldungsziel().zeige(TMeldungsArt::Bestaetigung,
                             "Internal fault: inadmissible request to parser ");
        break;
    case 6:
        Meldungsziel().zeige(TMeldungsArt::Information, "Installation incomplete. File missing.");
        break;
    default:
        break;
    }
}
