// The construct dispatch: which element a body creates for each
// construct-opening token code. Constructs that are not built yet are
// captured by the nearest element that keeps all their text.
#include "constructs/programm.h"
#include "source/symbole.h"
#include "source/symbolmengen.h"

namespace {
// Where a construct's element comes from, and the gaps it is inserted with.
enum class TArt {
    Schleife,        // while, for: the loop head
    Block,           // begin: a begin...end block
    Rahmenblock,     // a framed body in block mode, up to its own end
    Textzeile,       // the keyword and what follows as a line
    Routine,         // procedure, function, constructor, destructor
    Schnittstelle,   // interface section
    Implementierung, // implementation section
    Unit,            // the unit heading
};

TArt artVon(std::uint8_t code) {
    switch (code) {
    case syWhile:
    case syFor:
    case syWith: // "with x do statement" has the shape of a loop
        return TArt::Schleife;
    case syBegin:
        return TArt::Block;
    case syTry:
    case syAsm:
    case syInitialization:
        return TArt::Rahmenblock;
    case syInterface:
        return TArt::Schnittstelle;
    case syImplementation:
        return TArt::Implementierung;
    case syProcedure:
    case syFunction:
    case syConstructor:
    case syDestructor:
    case syReserviert1:
    case syReserviert2:
        return TArt::Routine;
    case syUnit:
        return TArt::Unit;
    default: // repeat, if, case, type, var, const, label
        return TArt::Textzeile;
    }
}

// A body in block mode that runs up to its own "end"; the opening keyword
// is the construct code of its lines, which lets the first line take it.
class TRahmenblock : public TRumpf {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override {
        TRumpf::erzeuge(code, tiefe, kettenNr, mem, parser, paintBox);
        Blockmodus = true;
    }
    const char* Klassenname() const override { return "TRumpf"; }
};
} // namespace

std::uint8_t TRumpf::struktur(std::uint8_t code, std::int32_t start, std::int32_t& last,
                              bool& continued, bool& atEnd) {
    if (!konstruktErlaubt()) {
        meldeSchachtelungsgrenze();
        return alsTextZeile(start, last, continued, atEnd);
    }
    const TArt art = artVon(code);
    if (art == TArt::Textzeile) return alsTextZeile(start, last, continued, atEnd);

    TSchachtelungsStufe stufe;
    auto abstand = static_cast<std::uint16_t>(KonstruktAbstand);
    auto druckAbstand = static_cast<std::uint16_t>(KonstruktDruckAbstand);
    switch (art) {
    case TArt::Schleife:
        Naechster = erzeugeNeu<TWKopf>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Block:
        Naechster = erzeugeNeu<TBlock>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Rahmenblock:
        Naechster = erzeugeNeu<TRahmenblock>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Schnittstelle:
        imInterface = true;
        imImplementation = false;
        for (int c : {syType, syVar, syConst})
            StrukturAnfaenge.add(c);
        Naechster = erzeugeNeu<tinterfKopf>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Implementierung:
        imInterface = false;
        imImplementation = true;
        StrukturAnfaenge.addRange(syType, syDestructor);
        StrukturAnfaenge.add(syReserviert1);
        StrukturAnfaenge.add(syReserviert2);
        Naechster = erzeugeNeu<tImpleKopf>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Routine:
        Naechster = erzeugeNeu<tProcKopf>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        abstand = 5;
        druckAbstand = 20;
        break;
    case TArt::Unit:
        Naechster = erzeugeNeu<tUnitKopf>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Textzeile:
        break;
    }
    const std::uint8_t r = Naechster->erfasse(start, last, continued, atEnd);
    naechstenEinfuegen(abstand, druckAbstand);
    return r;
}
