#pragma once
// TStruk: the base of every element of a structure diagram. It fixes the data
// each element carries, the order of the virtual operations through which
// parents drive their children, and the drawing primitives that draw a box or
// a line in the element's depth colour.
//
// Construction is two-phase: `new`, then the virtual `erzeuge`, so that the
// initialisation hooks of derived classes (initKollection, initZeiger,
// initNaechster) run with the full dynamic type. Use erzeugeNeu<T>() below.
//
// Ownership: an element owns its successor chain `Naechster`. Destroying an
// element destroys the whole chain after it, one element after the other
// (never one nested call per element), so chains of any length are safe.
#include "model/vorrat.h"
#include "platform/canvas.h"
#include "platform/groesse.h"
#include "platform/menge.h"

#include <cstdint>
#include <memory>
#include <string>

class TKomplex;
class TParser;
class tZeile;
// The text control handed from element to element; no operation of the
// family uses it.
class TMemo;

// Elements alive on this thread: a capture's count of the elements it left
// in its tree is the difference, without a walk over the tree. Kept by the
// element base's constructor and destructor, which have no parameter for a
// capture; per thread, so that captures side by side count their own.
extern thread_local constinit std::int64_t LebendeElemente;

class TStruk {
  public:
    TStruk() : AusVorrat(vorratGeholt(this)) { ++LebendeElemente; }
    TStruk(const TStruk&) = delete;
    TStruk& operator=(const TStruk&) = delete;

    // Screen rectangle as last drawn (paint-box pixels).
    std::int32_t Links = 0, Oben = 0, Rechts = 0, Unten = 0;
    // The same for the last printing (tenths of a millimetre, y positive down).
    std::int32_t DruckLinks = 0, DruckOben = 0, DruckRechts = 0, DruckUnten = 0;
    // Token code of the keyword that opens the element's construct; 0 for
    // plain statement lines and the root.
    std::uint8_t Anfangssymbol = 0;
    // Nesting depth, 0 .. 11 after capture: the index of the depth colour.
    std::uint8_t Tiefe = 0;
    // Made by the element store's operator new (not on the stack): its
    // texts may lie in the store.
    const bool AusVorrat;
    std::int32_t TextAnfang = 0; // first byte of the element's text
    std::int32_t TextEnde = 0;   // last byte of the element's text
    // The Zeichenlauf of the last screen drawing that placed the element
    // (Links, Oben): its screen rectangle is current only while this equals
    // Zeichenlauf. (Beside the texts' range, where it fills the space before
    // the pointers: there are hundreds of thousands of elements.)
    std::uint32_t Zeichenstand = 0;
    std::unique_ptr<TStruk> Naechster;            // owned successor
    TMemo* Mem = nullptr;                         // not owned
    TParser* Parser = nullptr;                    // not owned
    Canvas* PaintBox = nullptr;                   // the structure page's canvas; not owned
    std::int32_t Breite = 0, Hoehe = 0;           // from the last geoBerechnen
    std::int32_t DruckBreite = 0, DruckHoehe = 0; // from the last DruckBerechnen
    TMengenVerweis EndeSymbole; // token codes at which the element's capture stops

    // Frees the Naechster chain element by element.
    virtual ~TStruk();

    // Elements come from the element store (model/vorrat.h), which aligns
    // for pointers.
    static void* operator new(std::size_t groesse) { return vorratHolen(groesse); }
    static void operator delete(void* p, std::size_t groesse) { vorratZurueck(p, groesse); }

    virtual void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                         TParser* parser, Canvas* paintBox);
    // Destroys the element together with its Naechster chain.
    void loescheKette();
    // Destroys the element alone; its Naechster chain is handed back.
    std::unique_ptr<TStruk> loesche();
    virtual void initNaechster();
    virtual void geoBerechnen(TGroesse& groesse);
    // The capture protocol: take tokens from index start on; last receives
    // the index of the last token taken; atEnd tells that the end-of-text
    // entry was reached; continued that a line went on in a continuation line.
    // Returns the code of the token at which capture stopped.
    virtual std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                                 bool& atEnd);
    // Drops empty lines after capture; kettenNr numbers a line chain.
    virtual void leereLoeschen(std::int32_t kettenNr);
    // 65000 for everything that is not a statement line, so that it never
    // counts as empty.
    virtual std::uint16_t gibLaenge();
    // The body-line capture (see tRumpfZeile); blockFlag and endedFlag are the
    // body's block mode and end flag, shared down a whole line chain.
    virtual std::uint8_t erfasseRumpf(std::int32_t start, std::int32_t& last, bool& continued,
                                      bool& atEnd, bool& blockFlag, bool& endedFlag);
    virtual void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom);
    virtual void DruckBerechnen(TGroesse& groesse);
    virtual void Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                         std::int32_t extra);
    // A click at (X, Y); dX, dY receive the extent to scroll back when a
    // corner box folds a composite (the caller sets both to 0 first).
    virtual void Maus(std::int32_t X, std::int32_t Y, std::int32_t& dX, std::int32_t& dY);
    virtual std::int32_t gibLeistenHoehe();
    virtual void gibText(std::string& text);
    virtual void kasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    virtual void DruckKasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    virtual void linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    virtual void DruckLinie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    virtual void initDruckGroesse();
    virtual void InhaltDrucken(std::int32_t x, std::int32_t y, std::int32_t right,
                               std::int32_t bottom);
    virtual void InhaltBerechnen(TGroesse& groesse);
    virtual void initInhalt();
    virtual void initGroesse();

    // The class name as the tree dump shows it.
    virtual const char* Klassenname() const { return "TStruk"; }
    // The element as a statement line, or none.
    virtual tZeile* alsZeile() { return nullptr; }
    // The element as a composite (it has a collection and may carry a
    // command bar), or none: walks over the whole tree ask this, one virtual
    // call, instead of a dynamic_cast through the class hierarchy.
    virtual TKomplex* alsKomplex() { return nullptr; }

    // Tiefe := reduzierteTiefe(Tiefe).
    void redVTiefe();
    // Clamps a coordinate to -32000 .. 32000.
    static std::int32_t begrenze(std::int32_t wert);

  protected:
    // The canvas of the current print job (the platform's printer).
    static Canvas& Druckerflaeche();
};

// A depth above 11 reduced by 11 at a time (12 -> 1, 22 -> 11, 23 -> 1).
inline std::uint8_t reduzierteTiefe(std::uint8_t tiefe) {
    while (tiefe > 11)
        tiefe = static_cast<std::uint8_t>(tiefe - 11);
    return tiefe;
}

// Creates an element of class T and runs its virtual constructor.
template <class T>
std::unique_ptr<T> erzeugeNeu(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr,
                              TMemo* mem, TParser* parser, Canvas* paintBox) {
    auto e = std::make_unique<T>();
    e->erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
    return e;
}

// Compares a measured width with the width of a size pair, unsigned.
inline bool breiter(std::int32_t breite, std::uint32_t als) {
    return static_cast<std::uint32_t>(breite) > als;
}

// The element store aligns for pointers only.
static_assert(alignof(TStruk) <= alignof(void*));
