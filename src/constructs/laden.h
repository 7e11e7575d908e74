#pragma once
// The one way from a file to a captured document, for every mode that shows
// or writes one, and the whole-tree walks of model/ on a captured document.
#include "constructs/programm.h"
#include "model/baumgang.h"
#include "model/baumschreiber.h"
#include "platform/fortschritt.h"
#include "platform/groesse.h"
#include "source/regelwerk.h"

#include <optional>
#include <ostream>
#include <string>

class Canvas;

// What one load of a document is asked to do. The caller owns it.
struct TErfassung {
    Regelwerk Regeln = Regelwerk::modern;
    // The structure page the elements measure and draw on; not owned.
    Canvas* PaintBox = nullptr;
    // Moved from 0 to 100 while the file is scanned and captured; may be null.
    TFortschritt* Fortschritt = nullptr;
    // Every command bar is captured open, which is what opening every bar
    // afterwards gives, without a walk over the whole tree; the setting
    // gefBeiStart stays as it was.
    bool Aufklappen = false;
    // The screen geometry of the whole diagram runs after the capture, as the
    // document window runs it before it shows or prints; its size is
    // TDokument::Groesse.
    bool Geometrie = false;
};

// Loads the file, scans it, captures it and, when asked, runs the screen
// geometry, in this order. None when the file cannot be used (missing,
// unreadable, too large, empty): the reason, naming the file, goes to the
// message sink.
std::optional<TDokument> ladeDokument(const std::string& pfad, const TErfassung& erfassung);

// The screen geometry of the whole diagram, as the document window runs it;
// aufklappen opens every command bar first.
inline TGroesse bildschirmGeometrie(TDokument& d, bool aufklappen) {
    return bildschirmGeometrie(*d.Wurzel, aufklappen);
}

// The tree dump of the document.
inline void schreibeBaum(std::ostream& aus, const std::string& datei, const TDokument& d) {
    schreibeBaum(aus, datei, *d.Wurzel, d.Parser.get());
}
