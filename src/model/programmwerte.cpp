/*
 * Restores shared values by assigning fresh default objects or calling the reset functions of
 * other modules; callers can repeat it between runs.
 */
#include "model/programmwerte.h"

#include "model/erfassungslauf.h"
#include "model/kollection.h"
#include "model/seitenmasse.h"
#include "platform/einstellungen.h"
#include "source/symbolmengen.h"

#include <cstdint>

void setzeProgrammwerteZurueck() {
    Einstellungen = TEinstellungen{};
    initSymbolMengen();
    Zeichengrenze = INT32_MAX;
    setzeSeitenmasseZurueck();
    InhaltMitDruckgroesse = false;
    Erfassungslauf() = TErfassungslauf{};
}
