#pragma once
// Reading a PDF file of the plain form that Qt's PDF writer gives: numbered
// objects, one cross-reference table, a trailer. Enough to take its objects
// over into another file: where each object lies, the catalog and the pages
// in order.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TPdfDatei {
  public:
    explicit TPdfDatei(std::string_view pdf) : pdf_(pdf) {}

    // Reads the last cross-reference table, the trailer, the catalog and the
    // page tree. False, with the reason in fehler, for a file of another form
    // (a cross-reference stream, a damaged table or trailer).
    bool lies(std::string& fehler);

    // The dictionary of object nr, from "<<" to its matching ">>"; empty when
    // it cannot be found.
    std::string_view dictionary(std::uint64_t nr) const;
    // The whole text of object nr, "nr 0 obj" to the next object or the table.
    std::string_view objekt(std::uint64_t nr) const;

    std::map<std::uint64_t, std::size_t> Lagen; // object number -> byte offset, objects in use
    std::size_t Xref = 0;                       // where the table lies
    std::uint64_t Groesse = 0;                  // /Size of the trailer
    std::uint64_t Wurzel = 0;                   // the catalog
    std::optional<std::uint64_t> Info;
    std::uint64_t SeitenWurzel = 0;    // the root of the page tree
    std::vector<std::uint64_t> Seiten; // the page objects in page order

  private:
    bool sammleSeiten(std::uint64_t nr, int tiefe);

    std::string_view pdf_;
    std::map<std::size_t, std::size_t> enden_; // object offset -> where its text ends
};

// The text of an object with every object number in it raised by versatz:
// its own ("N 0 obj") and those of its references ("N G R"). Strings and the
// data of a stream are left as they are.
std::string nummeriereUm(std::string_view objekt, std::uint64_t versatz);
