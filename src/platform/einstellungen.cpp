#include "platform/einstellungen.h"

TEinstellungen Einstellungen;

TFarbe Tiefenfarbe(int tiefe) {
    if (tiefe < 0) tiefe = 0;
    return Einstellungen.Farben[tiefe % 12];
}
