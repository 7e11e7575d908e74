#pragma once
// The keyboard caret of the structure page: the element it stands on is a
// line or a construct with a command bar, one that the diagram shows (not
// inside a folded construct). The caret moves in reading order, out to the
// enclosing construct and into the first part; the window draws it, scrolls
// to it and folds at it. Nothing here draws or measures.
#include "model/navigation.h"

#include <string>
#include <vector>

// Whether the caret can stand on e: a line, or a construct with a command
// bar.
bool istMarkenstelle(TStruk& e);

// Every element the caret can stand on that the diagram shows, in reading
// order (the parts of a folded construct are left out, its bar is not).
std::vector<TStruk*> markenstellen(TStruk& root);

enum class TMarkenschritt {
    Auf,    // the stop before, in reading order
    Ab,     // the stop after
    Links,  // the construct that encloses it
    Rechts, // its first part, when it is an open construct
};

// Where the caret goes from bei by the step: bei itself when it cannot go
// there; the first stop when bei is none or no longer shown; none in a
// diagram without stops.
TStruk* bewegeMarke(TStruk& root, TStruk* bei, TMarkenschritt schritt);
// The same from the way to the caret (as wegZu(root, ...) gives it) to the
// way to where it goes (empty: a diagram without stops). It looks at the
// elements near the caret alone, never at the whole diagram: a step costs
// the depth of the caret and the lengths of the chains and collections it
// passes through, so that a key press is as quick in a unit of any size.
TWeg bewegeMarke(TStruk& root, const TWeg& bei, TMarkenschritt schritt);

// The command bar the caret folds at: the element's own; none for a line.
TLeiste* leisteAn(TStruk& e);

// Folds (gefaltet) or opens the command bar of the element at the end of
// weg alone, the bars below it as they are; the sizes on the way are
// measured again by the next geometry pass. True when the bar changed.
bool setzeMarkenleiste(const TWeg& weg, bool gefaltet);

// What the caret reports of its element: a line's text, a construct's bar
// text, without trailing blanks.
std::string markentext(TStruk& e);
