#pragma once
// The modes that draw with Qt (the window, PDF, images) live in a module of
// their own that the program loads only when such a mode runs, so that the
// other modes start without loading Qt. This header is the module's contract
// as plain signatures: the program includes no header of the module's.
#include "ausgabe/stapelauftrag.h"
#include "platform/seitenbereich.h"
#include "source/regelwerk.h"

#include <string>

// What the module hands over: its entry points. Each returns the exit status
// (see the functions they point to: starteOberflaeche, schreibePdf,
// schreibeBilddatei, schreibePdfStapel, schreibeBilderStapel).
struct TQtModul {
    // The desktop program: settings file, source opened first (may be
    // empty), its line shown (0: none), whether to open a frame of its own
    // rather than hand the source to the program running.
    int (*starte)(int& argc, char** argv, const std::string& einstellungsPfad,
                  const std::string& quelle, Regelwerk regeln, int zeile, bool neuesFenster);
    // --pdf OUT.pdf [--pages LIST] SOURCE: the printed document of one source.
    int (*pdf)(int& argc, char** argv, const std::string& quelle, Regelwerk regeln,
               const std::string& ausgabe, const TSeitenbereich& seiten);
    // --image OUT.png|OUT.svg [--scale PERCENT] SOURCE: the screen diagram of
    // one source, a PNG at PERCENT of its size (100 for full size).
    int (*bild)(int& argc, char** argv, const std::string& quelle, Regelwerk regeln,
                const std::string& ausgabe, bool aufklappen, int prozent);
    // Many sources into one PDF, or into one picture each.
    int (*pdfStapel)(int& argc, char** argv, const TStapelauftrag& auftrag);
    int (*bilderStapel)(int& argc, char** argv, const TStapelauftrag& auftrag);
};

// The name under which the module exports its TQtModul.
constexpr const char* QtModulEinsprung = "veltranoQtModul";
using TQtModulEinsprung = const TQtModul* (*)();

// The module's entry points, loaded on the first call from beside the
// program or from its installed place; none (and the reason shown through
// the message sink) when it cannot be loaded.
const TQtModul* ladeQtModul();
