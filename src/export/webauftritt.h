#pragma once
// veltrano --html OUTDIR/ SOURCE...: a static site of a code base that opens
// from the file system without a server. One page per source, named after
// its path below the folder the sources share (so that same-named files of
// different folders never meet), each the diagram page with its fold boxes,
// find and source tab; names of the code base lead to their unit or routine,
// and each routine lists where it is called from. index.html lists the files
// as a tree and every routine A-Z with its figures; suchindex.js is the
// prebuilt index the search box of every page reads as one types;
// suche.html finds text in all files (volltext-N.js). One style
// (veltrano.css) and one script (veltrano.js) serve every page.
#include "source/regelwerk.h"

#include <string>
#include <vector>

struct TAuftrittsauftrag {
    std::vector<std::string> Angaben; // the SOURCE words: files and folders
    bool MitInc = false;              // folders give their *.inc files too
    Regelwerk Regeln = Regelwerk::modern;
    bool Aufklappen = false; // every page opens with every bar open
    std::string Ausgabe;     // OUTDIR/, made when missing
};

// Writes the site; every file is replaced whole or not at all. Returns the
// exit status: 0; 1 when a source could not be used (named on the message
// sink, the rest is written); 3 when a file of the site could not be written.
int schreibeWebauftritt(const TAuftrittsauftrag& auftrag);

// The page names of the sources: their paths below the folder they all
// share, with ".html" added, made safe to write below OUTDIR (no "..", no
// root) and unique (case-blind) against each other and the site's own files.
std::vector<std::string> Seitennamen(const std::vector<std::string>& quellen);

// A path of the site as a URL path: every byte but letters, digits, "-._~"
// and "/" as %XX.
std::string alsUrl(std::string_view pfad);
