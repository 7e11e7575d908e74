#pragma once
// The desktop program: the frame window with its dialogs, run until the
// frame closes.
#include <string>

#include "source/regelwerk.h"

// einstellungsPfad: the settings file read at start and written at the end;
// quelle: the source file opened on the first activation (may be empty);
// regeln: the rule set every document is read by; zeile: the line of quelle
// shown (0: none).
// Under the modern rules the program running already for the same user and
// settings takes quelle and zeile instead (it comes to the front) and this
// start returns 0, unless neuesFenster asks for a frame of its own; the
// frame started listens for the starts after it (see shell/Uebergabe).
// Returns 1 when an installation file is missing; otherwise the program runs
// until the frame closes and the process ends there with the application's
// exit status, without returning.
int starteOberflaeche(int& argc, char** argv, const std::string& einstellungsPfad,
                      const std::string& quelle, Regelwerk regeln, int zeile, bool neuesFenster);
