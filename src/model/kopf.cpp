/*
 * Creates, tidies and resets heads and routes clicks to them, working on the head lines and the
 * body where TKomplex would use its collection K.
 */
#include "model/kopf.h"

TKopf::TKopf() = default;
TKopf::~TKopf() = default;

void TKopf::erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                    TParser* parser, Canvas* paintBox) {
    TKomplex::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    Tiefe = static_cast<std::uint8_t>(Tiefe + 1);
    initZeiger(code, tiefe, kettenNr, mem, parser, paintBox);
}

void TKopf::leereLoeschen(std::int32_t) {
    // Drops empty lines from the front of the chain. Ownership is released before loesche, whose
    // result becomes the new first line; if every line was empty, none remains, hence the check
    // that follows.
    while (KopfZeilen && KopfZeilen->gibLaenge() == 0)
        KopfZeilen = KopfZeilen.release()->loesche();
    if (KopfZeilen) KopfZeilen->leereLoeschen(0);
    if (Rumpf) Rumpf->leereLoeschen(0);
}

void TKopf::Maus(std::int32_t X, std::int32_t Y, std::int32_t& dX, std::int32_t& dY) {
    if (BefehlLeiste) BefehlLeiste->Maus(X, Y, dX, dY);
    if (Rumpf) Rumpf->Maus(X, Y, dX, dY);
}

void TKopf::initGroesse() {
    KopfBreite = KopfHoehe = RumpfBreite = RumpfHoehe = 0;
    Breite = Hoehe = 0;
}

void TKopf::initDruckGroesse() {
    KopfDruckBreite = KopfDruckHoehe = RumpfDruckBreite = RumpfDruckHoehe = 0;
    DruckBreite = DruckHoehe = 0;
}
