#pragma once
// veltrano --pdf and --image: the printed document as a PDF file and the
// screen diagram as a picture, through the Qt canvases. Both create the Qt
// application object they need; the caller chooses the platform.
//
// Each returns the exit status: 0 done; 1 the source cannot be used; 3 the
// output could not be made. Reasons go to the message sink and name the file.
// The source is read by the rule set regeln.
#include <string>

#include "platform/qt/bild.h"
#include "platform/seitenbereich.h"
#include "source/regelwerk.h"

class TQtCanvas;
struct TDokument;

// The printed document, exactly as a print gives it, into an A4 portrait PDF
// file at ausgabe. An existing file there is replaced only by a complete new
// one. seiten chooses the pages printed; when none of them exists, nothing is
// written (status 3).
int schreibePdf(int& argc, char** argv, const std::string& quelle, Regelwerk regeln,
                const std::string& ausgabe, const TSeitenbereich& seiten = {});

// The whole screen diagram, with every command bar opened first when
// aufklappen is set, into a PNG or SVG file at ausgabe; a PNG at prozent of
// its size (within the limits of a PNG, which the message sink is told of
// before the picture is drawn when they make it smaller).
int schreibeBilddatei(int& argc, char** argv, const std::string& quelle, Regelwerk regeln,
                      const std::string& ausgabe, bool aufklappen, int prozent = 100);

// The whole screen diagram of d, captured with seite as its structure page,
// into a PNG or SVG file at ausgabe; empty when done, else the reason. A PNG
// is painted in up to baender bands at once (see schreibeBild), and with more
// than one the texts are first measured on that many threads at once: more
// than one only while no other thread runs in the process. svgWeg chooses the
// SVG writer. A PNG is drawn at prozent of its size within its limits; with
// sagVerkleinerung the message sink hears first when the limits make it
// smaller.
std::string schreibeDiagrammbild(TDokument& d, TQtCanvas& seite, const std::string& ausgabe,
                                 unsigned baender = 1, TSvgWeg svgWeg = TSvgWeg::Strom,
                                 int prozent = 100, bool sagVerkleinerung = false);
