#pragma once
// The words of a veltrano call, taken apart; no file is touched here.
#include <string>
#include <vector>

#include "platform/seitenbereich.h"
#include "source/regelwerk.h"

enum class TModus {
    Fenster,   // the desktop program, with an optional SOURCE
    Tokens,    // --tokens SOURCE
    Baum,      // --tree SOURCE
    Spur,      // --trace [--print] [--unfold] SOURCE
    Pdf,       // --pdf OUT SOURCE...
    Bild,      // --image OUT.png|OUT.svg [--unfold] SOURCE, or --image OUTDIR/ SOURCE...
    Statistik, // --stats [--unfold] SOURCE
    Html,      // --html OUT.html [--unfold] SOURCE
    Routinen,  // --routines [--csv] SOURCE...
    Hilfe,     // --help
    Version,   // --version
};

struct TAufruf {
    TModus Modus = TModus::Fenster;
    std::string Quelle;        // SOURCE; empty when the desktop program starts without one
    std::string Ausgabe;       // OUT of --pdf, --image and --html
    std::string Einstellungen; // --settings FILE; empty for the default place
    bool Druck = false;        // --print
    bool Aufklappen = false;   // --unfold
    Regelwerk Regeln = Regelwerk::modern; // --classic: Regelwerk::klassisch
    // Every SOURCE in the order given; Quelle is the first. --pdf takes many,
    // --image many when it writes into a folder.
    std::vector<std::string> Quellen;
    std::string Format = "svg"; // --format of the pictures written into a folder
    bool MitInc = false;        // --include-inc: folders give their *.inc files too
    bool Csv = false;           // --csv: --routines writes comma-separated values
    TSeitenbereich Seiten;      // --pages LIST of --pdf; every sheet when none is given
    int Massstab = 0;           // --scale PERCENT of --image; 0: full size (within the cap)
    int Zeile = 0;              // --line N of the desktop program; 0: none
    bool NeuesFenster = false;  // --new-window: no hand-over to the program running
};

// The largest --scale: pictures are made larger four times at most.
constexpr int GroessterMassstab = 400;

// --image writes into a folder, one picture per source, when OUT ends with /.
bool schreibtInOrdner(const std::string& ausgabe);

struct TAuswertung {
    bool Ok = false;
    TAufruf Aufruf;
    std::string Fehler; // why the words are wrong, one line, when !Ok
};

// Options and SOURCE may come in any order; "--opt=VALUE" equals "--opt VALUE";
// after "--" every word is a SOURCE. Exactly one mode may be named.
TAuswertung werteAus(const std::vector<std::string>& woerter);

// The usage text, ending with a line end.
const char* Gebrauch();
