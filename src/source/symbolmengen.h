#pragma once
// The token-code sets the element classes share, and the unit-section flags of
// the construct dispatch. Program-wide; initSymbolMengen resets them before
// every capture of a file (tests call it too). Per thread, not parameters:
// every line's capture reads them and the dispatch widens them through the
// element family's erfasse and struktur, whose fixed forms have no room for
// them; sources captured side by side on worker threads each have their own.
#include "platform/menge.h"

// Codes at which a body starts a construct element; the dispatch widens it
// inside a unit's interface and implementation sections. Every line made
// takes it as its end set, by reference.
extern thread_local constinit TMengenVerweis StrukturAnfaenge;
// Blanks, line ends, comments and marked comments: skipped when looking for
// the next significant token.
extern thread_local constinit TMenge Fuellsymbole;
// Start codes of the elements listed in the printed contents.
extern thread_local constinit TMenge InhaltsSymbole;

extern thread_local constinit bool imInterface;
extern thread_local constinit bool imImplementation;

// Builds the three sets with their initial members and clears both flags.
void initSymbolMengen();
