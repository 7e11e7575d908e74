#pragma once
// The program's own glyphs, drawn rather than loaded so that they need no
// installation file: the three tool buttons and the window icon.
#include <QIcon>

QIcon OeffnenSymbol();      // an opened folder
QIcon DruckSymbol();        // a printer with a diagram on its sheet
QIcon ZeilennummerSymbol(); // numbered lines; the "on" state shows the numbers
QIcon ProgrammSymbol();     // a small structure diagram
