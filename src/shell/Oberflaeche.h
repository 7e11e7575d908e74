#pragma once
// The desktop program: the frame window with its dialogs, run until the
// frame closes.
#include <string>

#include "source/regelwerk.h"

// einstellungsPfad: the settings file read at start and written at the end;
// quelle: the source file opened on the first activation (may be empty);
// regeln: the rule set every document is read by.
// Returns the exit status: 0, or 1 when an installation file is missing.
int starteOberflaeche(int& argc, char** argv, const std::string& einstellungsPfad,
                      const std::string& quelle, Regelwerk regeln);
