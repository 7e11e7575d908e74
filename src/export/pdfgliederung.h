#pragma once
// The outline (bookmarks) of a PDF file: its entries as objects of the file.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TGliederungspunkt {
    std::string Titel;      // source bytes: read as UTF-8 when valid, else Windows-1252
    std::int32_t Seite = 0; // the page shown, counted from 0 in the file's page order
    std::vector<TGliederungspunkt> Unter; // shown closed below the entry
};

// Writes the outline of punkte (not empty) as objects numbered from erstes
// on, through objekt(number, text of the object without "N 0 obj"); seiten
// are the page objects in page order (not empty). The outline's root is
// object erstes; returns the first number left free.
std::uint64_t
schreibeGliederung(const std::vector<TGliederungspunkt>& punkte,
                   const std::vector<std::uint64_t>& seiten, std::uint64_t erstes,
                   const std::function<void(std::uint64_t, const std::string&)>& objekt);

// A PDF text string for a title: UTF-16BE with a byte-order mark, in hex.
std::string pdfTitel(std::string_view text);

class TParser;
class TStruk;

// The outline entries of the routines of a printed document below wurzel,
// each titled by its command bar and nested under the routine it is nested
// in; seiten is the page number each sheet of the document carries, and the
// entries count sheets from erstesBlatt on. Routines that were not printed
// are left out.
std::vector<TGliederungspunkt> Routinengliederung(TStruk& wurzel, const TParser& quelle,
                                                  const std::vector<std::int32_t>& seiten,
                                                  std::int32_t erstesBlatt = 0);
