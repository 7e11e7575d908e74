// The entry of the Qt module (see app/qtmodul.h). The table's initialiser
// checks at compile time that the functions match the contract's signatures.
#include "app/qtmodul.h"
#include "ausgabe/Dateiausgabe.h"
#include "ausgabe/Stapelausgabe.h"
#include "shell/Oberflaeche.h"

extern "C" __attribute__((visibility("default"))) const TQtModul* veltranoQtModul() {
    static const TQtModul modul{&starteOberflaeche, &schreibePdf, &schreibeBilddatei,
                                &schreibePdfStapel, &schreibeBilderStapel};
    return &modul;
}
