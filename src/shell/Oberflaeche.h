#pragma once
// The desktop program: the frame window with its dialogs, run until the
// frame closes.
#include <string>

#include "source/regelwerk.h"

// einstellungsPfad: the settings file read at start and written at the end;
// quelle: the source file opened on the first activation (may be empty);
// regeln: the rule set every document is read by.
// Returns 1 when an installation file is missing; otherwise the program runs
// until the frame closes and the process ends there with the application's
// exit status, without returning.
int starteOberflaeche(int& argc, char** argv, const std::string& einstellungsPfad,
                      const std::string& quelle, Regelwerk regeln);
