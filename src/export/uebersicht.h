#pragma once
// The overview pages of a PDF over many sources: each source with the page of
// the PDF where its printout starts. Printed on the current printer (Printer())
// in the page metrics and print font of the documents that follow.
#include "platform/canvas.h"

#include <cstdint>
#include <string>
#include <vector>

struct TUebersichtszeile {
    std::string Name;       // the source as shown
    std::int32_t Seite = 0; // the page of the PDF, counted from 1
};

// The pages the overview of so many lines takes with the current page
// metrics and print settings (after DruckEinrichten); at least one.
std::int32_t Uebersichtsseiten(std::size_t zeilen);

// Prints the overview headed by kopf: DruckEinrichten with paintBox for every
// page, the lines below the heading, a footer "Overview <n>A" on each page; a
// new page between its pages, none after the last.
void druckeUebersicht(const std::string& kopf, const std::vector<TUebersichtszeile>& zeilen,
                      Canvas* paintBox);

// Where each line of an overview of so many lines stands, with the current
// page metrics and print settings: its page of the overview (from 0) and its
// box in print units (tenths of a millimetre from the top left corner of the
// printable area, y down).
struct TUebersichtsfeld {
    std::int32_t Blatt = 0;
    std::int32_t Links = 0, Oben = 0, Rechts = 0, Unten = 0;
};
std::vector<TUebersichtsfeld> Uebersichtsfelder(std::size_t zeilen);

// The overview's names: the sources' paths without the folder they all share.
std::vector<std::string> Uebersichtsnamen(const std::vector<std::string>& quellen);
