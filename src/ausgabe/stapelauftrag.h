#pragma once
// What a run over many sources is asked to write (veltrano --pdf OUT.pdf
// SOURCE... and --image OUTDIR/ SOURCE...). Plain values, so that the command
// line can fill it in without the Qt module's headers.
#include "source/regelwerk.h"

#include <string>
#include <vector>

struct TStapelauftrag {
    std::vector<std::string> Angaben; // files and folders as named
    bool MitInc = false;              // folders give their *.inc files too
    Regelwerk Regeln = Regelwerk::modern;
    std::string Ausgabe; // the PDF file, or the folder of the pictures
    std::string Format = "svg";
    bool Aufklappen = false;
};
