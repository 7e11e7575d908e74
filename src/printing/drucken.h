#pragma once
// The one way a document is printed: the document window's print command,
// veltrano --trace --print, --pdf and the PDF of many sources all go through
// drucke.
#include "constructs/programm.h"
#include "platform/drucker.h"

#include <cstdint>
#include <string>
#include <vector>

// What a print job gives back.
struct TDruckergebnis {
    // The job ran, or there was nothing to print. False when the document
    // could not be printed: no printer, or print settings the page cannot
    // take; the reason has gone to the message sink and no job was begun.
    bool Ok = false;
    // The page number each sheet of the job carries, in order (strips and
    // the contents list included).
    std::vector<std::int32_t> Seiten;
    // The printer's own failure during the job, as a message for the user
    // that names the printer or file; empty when it did not fail. The caller
    // shows it where it suits (the window after it has repainted).
    std::string Fehler;
};

// Whether the job prints the contents list: as the settings say, or not at
// all (a run that only measures the texts has them from the diagrams).
enum class TInhaltsliste { nachEinstellung, ohne };

// Prints the whole document of wurzel as one job on drucker with titel (the
// file name) in its footers. The document's screen geometry must have run,
// as the window runs it before it prints. drucker is the job's printer for
// the length of the call (see Printer()). bereich chooses the sheets printed
// (see TProgrammRumpf::Druck).
TDruckergebnis drucke(TProgrammRumpf& wurzel, TDrucker& drucker, const std::string& titel,
                      TInhaltsliste inhalt = TInhaltsliste::nachEinstellung,
                      const TSeitenbereich& bereich = {});
inline TDruckergebnis drucke(TDokument& d, TDrucker& drucker, const std::string& titel,
                             TInhaltsliste inhalt = TInhaltsliste::nachEinstellung,
                             const TSeitenbereich& bereich = {}) {
    return drucke(*d.Wurzel, drucker, titel, inhalt, bereich);
}
