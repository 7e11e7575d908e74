#pragma once
// Element collections: the ordered children of a composite, each in a node
// with the sizes the element reported and the gaps chosen by the inserting
// code. tKollection stacks its elements top to bottom; tKollectionNE sets
// them side by side.
//
// Ownership: a collection owns the elements it holds (and their Naechster
// chains) unless it is dissolved with Aufloesen. The collection is a singly
// linked list with a tail pointer, so appending costs constant time; every
// walk is a loop. A collection has one cursor `aktuell`: one walk at a time.
#include "model/struk.h"

#include <cstdint>
#include <string>

struct tKnoten {
    TStruk* Objekt = nullptr; // owned by the collection; none after leereLoeschen
    bool sichtbar = false;    // drawn by the last screen drawing that reached it
    std::int32_t Nummer = 0;  // Anzahl right after the insertion
    std::uint32_t Breite = 0;
    std::int32_t Hoehe = 0;
    // The printed size, or the contents-entry size after InhaltBerechnen.
    std::uint32_t DruckBreite = 0;
    std::int32_t DruckHoehe = 0;
    std::uint16_t Abstand = 0;      // gap below the element on screen
    std::uint16_t DruckAbstand = 0; // gap below the element on paper
    // The Geometriestand at which Breite and Hoehe were measured; 0: not
    // measured, or a click changed something below the element since.
    std::uint32_t GeoStand = 0;
    tKnoten* weiter = nullptr;

    static void* operator new(std::size_t groesse) { return vorratHolen(groesse); }
    static void operator delete(void* p, std::size_t groesse) { vorratZurueck(p, groesse); }
};
static_assert(alignof(tKnoten) <= alignof(void*)); // the element store aligns for pointers

// The lowest visible y of the structure page while it is drawn (paint-box
// coordinates). The document root sets it before every drawing; until then
// everything counts as visible.
//
// This and the stamps below belong to one drawing or geometry run. They stay
// per thread, not parameters, because the element family's zeichne,
// geoBerechnen and Maus have fixed forms with no room for a run; diagrams
// drawn side by side on worker threads each have their own.
extern thread_local constinit std::int32_t Zeichengrenze;
// Raised by every screen drawing of a document root; the elements it places
// take it into their Zeichenstand.
extern thread_local constinit std::uint32_t Zeichenlauf;

// Screen geometry that measures only what changed, for the desktop program.
// While Geometriestand is not 0, a collection keeps each element's screen size
// measured at that stand and measures again only the elements below which a
// click changed a command bar (Maus); whoever changes what every size depends
// on (the canvas font, the line-number setting, the if labels) raises the
// stand. 0, the default, measures everything in every pass.
extern thread_local constinit std::uint32_t Geometriestand;
// Raised by every fold change that a click makes.
extern thread_local constinit std::uint32_t Faltwechsel;

// While set, the contents list is a reference diagram that loses no entry:
// InhaltBerechnen gives each listed node the larger of the size it held
// before (its element's printed size, when DruckBerechnen ran last) and its
// entry's size, in width and in height. Off, a node takes its entry's size.
// Set by the print job for its contents list; per thread, not a parameter,
// because InhaltBerechnen's fixed form has no room for the job.
extern thread_local constinit bool InhaltMitDruckgroesse;
// While InhaltMitDruckgroesse is set, no contents entry is wider than one
// strip of a page shows (the printable width less the filing margin and the
// strips' overlap), so that the list never needs a second strip: an entry's
// text that would not fit is cut and ends with an ellipsis. 0 when the page
// metrics leave no room (no limit then). A tree that indents its entries
// narrows it by its indent (InhaltsEinzug) while it measures them.
std::uint32_t Inhaltsbreite();
// Per thread, not a parameter, for the same reason as InhaltMitDruckgroesse.
extern thread_local constinit std::int64_t InhaltsEinzug;

class tKollection {
  public:
    tKnoten* erster = nullptr;
    tKnoten* aktuell = nullptr;
    std::int32_t Anzahl = 0;    // insertions so far; not lowered by removals
    Canvas* PaintBox = nullptr; // set by Druck for the page set-up; not owned

    // The constructor is the collection's erzeuge: an empty collection.
    tKollection() = default;
    tKollection(const tKollection&) = delete;
    tKollection& operator=(const tKollection&) = delete;
    // Destroys the elements still held (Loeschen).
    virtual ~tKollection();
    // From the element store, as the elements (model/vorrat.h).
    static void* operator new(std::size_t groesse) { return vorratHolen(groesse); }
    static void operator delete(void* p, std::size_t groesse) { vorratZurueck(p, groesse); }

    virtual void leereLoeschen();
    virtual void LeereObjEntfernen();
    virtual void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom);
    virtual void zeichneProg(std::int32_t x, std::int32_t y, std::int32_t right,
                             std::int32_t bottom);
    virtual void geoBerechnen(TGroesse& groesse);
    virtual void Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom);
    virtual void DruckBerechnen(TGroesse& groesse);
    virtual void Maus(std::int32_t X, std::int32_t Y, std::int32_t& dX, std::int32_t& dY);
    virtual void InhaltDrucken(std::int32_t x, std::int32_t y, std::int32_t right,
                               std::int32_t bottom);
    virtual void InhaltBerechnen(TGroesse& groesse);
    virtual void initInhalt();
    virtual void initGroesse();

    // Appends element (taking ownership) with its screen and print gaps.
    void einfuegen(TStruk* element, std::uint16_t abstand, std::uint16_t druckAbstand);
    // Iterates the elements with the shared cursor: restart sets it to the
    // first node; last becomes false while another element follows.
    TStruk* gibObjekte(bool restart, bool& last);
    // Prints the collection page by page (page composition, in printing).
    void Druck(const std::string& titel, bool inhalt, Canvas* paintBox);
    // Destroys every element and frees every node.
    void Loeschen();
    // Frees every node and leaves the elements to their owners.
    void Aufloesen();

    virtual const char* Klassenname() const { return "tKollection"; }

    // The last node, for constant-time appends.
    tKnoten* letzter = nullptr;

  protected:
    // Set once leereLoeschen has run over the current nodes: tidying is
    // idempotent, and enclosing bodies tidy their subtrees again.
    bool bereinigt = false;
};

class tKollectionNE : public tKollection {
  public:
    void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    void geoBerechnen(TGroesse& groesse) override;
    const char* Klassenname() const override { return "tKollectionNE"; }
};

// Adds h to a height, saturating at 2147483647.
inline void addiereHoehe(std::int32_t& hoehe, std::int64_t h) {
    std::int64_t s = static_cast<std::int64_t>(hoehe) + h;
    hoehe = s > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(s);
}
