#pragma once
// One PDF file made of several: each part's objects are taken over as they
// are, renumbered, and written out as soon as the part is given, so that
// only one part is held at a time; at the end one page tree puts the parts'
// pages in the order asked for, with an outline over them.
#include "export/pdfgliederung.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TPdfZusammenfuehrung {
  public:
    // schreibe appends bytes to the output; false when that failed.
    explicit TPdfZusammenfuehrung(std::function<bool(const char*, std::size_t)> schreibe)
        : schreibe_(std::move(schreibe)) {}

    // A link on a page: its box in PDF points (from the bottom left corner of
    // the page) and the page it leads to, of a part added before or, Teil -1,
    // of the part itself.
    struct TVerweis {
        double Links = 0, Unten = 0, Rechts = 0, Oben = 0;
        int Teil = 0;
        std::size_t Seite = 0; // of that part, from 0
    };

    // Takes over the objects of a whole PDF file of the plain form (see
    // TPdfDatei) except its catalog and its document information. Returns the
    // part's number (from 0), or -1 with the reason in fehler: the file cannot
    // be read, or writing failed (fehler is then empty). verweise[j] are the
    // links put on the part's page j.
    int fuegeAn(std::string_view pdf, std::string& fehler,
                const std::vector<std::vector<TVerweis>>& verweise = {});

    std::size_t Seiten(int teil) const {
        return teile_.at(static_cast<std::size_t>(teil)).Seiten.size();
    }

    // Writes the page tree with the parts in reihenfolge, the outline (pages
    // counted in that order; none when empty), the catalog, the document
    // information with titel, the cross-reference table and the trailer.
    // beschriftungen, one per page in that order, are the pages' labels, which
    // a viewer shows and goes to instead of the page's count (none unless
    // there is one for every page). False when writing failed.
    bool schliesseAb(const std::vector<int>& reihenfolge,
                     const std::vector<TGliederungspunkt>& gliederung, const std::string& titel,
                     const std::vector<std::string>& beschriftungen = {});

  private:
    // Object 1 is the page tree's root, 2 the catalog; parts follow.
    static constexpr std::uint64_t Seitenbaum = 1, Katalog = 2;

    struct Teil {
        std::uint64_t Wurzel;              // the part's page tree, renumbered
        std::vector<std::uint64_t> Seiten; // its pages, renumbered
    };

    bool schreibe(std::string_view s);
    // Object nr starts here, at the current offset of the file (after the
    // header, which is written first).
    void beginneObjekt(std::uint64_t nr);
    bool objekt(std::uint64_t nr, const std::string& inhalt);

    std::function<bool(const char*, std::size_t)> schreibe_;
    std::size_t lage_ = 0;
    bool ok_ = true;
    std::uint64_t naechste_ = 3;
    std::vector<std::size_t> lagen_ = std::vector<std::size_t>(3, 0); // by number; 0: free
    std::vector<Teil> teile_;
};
