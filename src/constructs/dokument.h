#pragma once
// Loading a document for a mode that shows or writes it, and the whole-tree
// walks of model/ on a captured document.
#include "constructs/programm.h"
#include "model/baumgang.h"
#include "model/baumschreiber.h"
#include "source/regelwerk.h"

#include <ostream>
#include <string>

class Canvas;

// Loads and captures a file by the rule set regeln for a mode with leinwand
// as the structure page; false when it cannot be used (the reason, naming the
// file, goes to the message sink). With offen every command bar is captured
// open, which is what opening every bar afterwards gives, without a walk over
// the whole tree; the setting gefBeiStart stays as it was.
bool ladeDokument(const std::string& pfad, Regelwerk regeln, Canvas* leinwand, TDokument& d,
                  bool offen = false);

// The screen geometry of the whole diagram, as the document window runs it;
// aufklappen opens every command bar first.
inline TGroesse bildschirmGeometrie(TDokument& d, bool aufklappen) {
    return bildschirmGeometrie(*d.Wurzel, aufklappen);
}

// The tree dump of the document.
inline void schreibeBaum(std::ostream& aus, const std::string& datei, const TDokument& d) {
    schreibeBaum(aus, datei, *d.Wurzel, d.Parser.get());
}
