#pragma once
// The sources of a project: every Pascal source below a folder, or the
// sources a project file names and those in its search paths.
#include "projekt/projektdatei.h"

#include <string>
#include <vector>

struct TProjekt {
    std::string Pfad;   // the folder or project file, as named
    std::string Ordner; // the folder the project's files are shown below
    TProjektart Art = TProjektart::Ordner;
    std::vector<std::string> Dateien; // the sources, sorted by path, each once
    std::vector<std::string> Fehler;  // what was skipped and why, one message each
};

// A folder gives every *.pas *.pp *.p *.dpr *.lpr *.inc below it, as the
// runs over many sources walk folders. A project file gives itself when it
// is a program, the files it names, the units its program names where the
// project's folder or a search path holds them (name.pas, .pp or .p, in any
// case), and the Pascal sources in each search path folder (not below it:
// the compiler does not look there either). A file named that is not there
// and a search path that is no folder are reported and skipped, as are the
// search paths only the IDE can read (macros). A unit named without a file
// that is not found is a library's and is left out without a message.
TProjekt sammleProjekt(const std::string& pfad);
