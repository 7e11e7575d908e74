#include "model/seitenmasse.h"

std::int32_t Blattbreite = 2000;
std::int32_t Blatthoehe = 2800;
std::uint16_t NBreite = 15;

void setzeSeitenmasseZurueck() {
    Blattbreite = 2000;
    Blatthoehe = 2800;
    NBreite = 15;
}
