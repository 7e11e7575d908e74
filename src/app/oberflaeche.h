#pragma once
// The modes that draw with Qt (the window, PDF, images) live in a module of
// their own that the program loads only when such a mode runs, so that the
// other modes start without loading Qt.
#include "ausgabe/Dateiausgabe.h"
#include "ausgabe/Stapelausgabe.h"
#include "shell/Oberflaeche.h"

// What the module hands over: its entry points.
struct TOberflaeche {
    decltype(&starteOberflaeche) starte;
    decltype(&schreibePdf) pdf;
    decltype(&schreibeBilddatei) bild;
    decltype(&schreibePdfStapel) pdfStapel;
    decltype(&schreibeBilderStapel) bilderStapel;
};

// The name under which the module exports its TOberflaeche.
constexpr const char* OberflaechenEinsprung = "veltranoOberflaeche";
using TOberflaechenEinsprung = const TOberflaeche* (*)();

// The module's entry points, loaded on the first call from beside the
// program or from its installed place; none (and the reason shown through
// the message sink) when it cannot be loaded.
const TOberflaeche* ladeOberflaeche();
