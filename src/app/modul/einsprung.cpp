// The entry of the Qt module (see app/oberflaeche.h).
#include "app/oberflaeche.h"

extern "C" __attribute__((visibility("default"))) const TOberflaeche* veltranoOberflaeche() {
    static const TOberflaeche oberflaeche{&starteOberflaeche, &schreibePdf, &schreibeBilddatei,
                                          &schreibePdfStapel, &schreibeBilderStapel};
    return &oberflaeche;
}
