#pragma once
// What assistive technology sees of the structure page: the page's paint box
// with one focus child, the element at the keyboard caret, whose accessible
// name is the element's text, as a text view reports its current line.
class QWidget;
class TEditForm;

// Installs the accessibility factory that gives every structure page its
// interface (once per program; later calls do nothing).
void installiereMarkenzugang();

// The caret of the window's structure page moved or its element changed:
// the focus child is reported anew.
void meldeMarke(TEditForm& fenster, QWidget* seite);
