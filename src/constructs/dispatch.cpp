// The construct dispatch: which element a body creates for each
// construct-opening token code.
#include "constructs/deklaration.h"
#include "constructs/fall.h"
#include "constructs/init.h"
#include "constructs/programm.h"
#include "constructs/repeat.h"
#include "constructs/versuch.h"
#include "constructs/vorauserfassung.h"
#include "constructs/wenn.h"
#include "source/symbole.h"
#include "source/symbolmengen.h"

namespace {
// Where a construct's element comes from, and the gaps it is inserted with.
enum class TArt {
    Schleife,        // while, for: the loop head
    Wiederholung,    // repeat...until
    Wenn,            // if-then-else
    Fall,            // case
    Mit,             // with
    Versuch,         // try
    Block,           // begin: a begin...end block
    Initialisierung, // initialization (and finalization)
    Assembler,       // asm...end
    Deklaration,     // type, var, const, label sections
    Textzeile,       // the keyword and what follows as a line
    Routine,         // procedure, function, constructor, destructor
    Schnittstelle,   // interface section
    Implementierung, // implementation section
    Unit,            // the unit heading
};

// Several keywords share one kind where the same element class serves them, as while and for do;
// the element still gets the original code and can tell them apart. Any code not listed becomes a
// text line, so a new construct needs an entry here as well as a case in struktur.
TArt artVon(std::uint8_t code) {
    switch (code) {
    case syWhile:
    case syFor:
        return TArt::Schleife;
    case syRepeat:
        return TArt::Wiederholung;
    case syIf:
        return TArt::Wenn;
    case syCase:
        return TArt::Fall;
    case syWith:
        return TArt::Mit;
    case syTry:
        return TArt::Versuch;
    case syBegin:
        return TArt::Block;
    case syInitialization:
    case syFinalization: // only under the modern rules a construct start
        return TArt::Initialisierung;
    case syAsm:
        return TArt::Assembler;
    case syType:
    case syVar:
    case syConst:
    case syLabel:
        return TArt::Deklaration;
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
    default:
        return TArt::Textzeile;
    }
}

} // namespace

std::uint8_t TRumpf::struktur(std::uint8_t code, std::int32_t start, std::int32_t& last,
                              bool& continued, bool& atEnd) {
    // Where no construct may start, the keyword is kept as plain text, whatever its code. This has
    // to precede the section cases below, which change state.
    if (!konstruktMoeglich()) return alsTextZeile(start, last, continued, atEnd);
    const TArt art = artVon(code);
    if (art == TArt::Textzeile) return alsTextZeile(start, last, continued, atEnd);

    // Created only after the text line exits, and alive until the function returns, so it spans
    // both the use of a prepared element and the nested capture below.
    TSchachtelungsStufe stufe;
    // Local copies, so that the routine case can replace the gaps for this one insertion and leave
    // the configured values alone.
    auto abstand = static_cast<std::uint16_t>(KonstruktAbstand);
    auto druckAbstand = static_cast<std::uint16_t>(KonstruktDruckAbstand);
    // Routines, declaration sections and blocks may have been captured ahead.
    if (art == TArt::Routine || art == TArt::Deklaration || art == TArt::Block)
        if (TVorauserfassung* voraus = Erfassungslauf().Voraus) {
            std::uint8_t r = 0;
            // A hit delivers the finished element together with last, continued, atEnd and the end
            // code r, just as erfasse would. A null result falls through to normal capture.
            // Skipping the switch is harmless for these three kinds because their cases set no
            // section flags and add no construct starts; a kind whose case does so must not be
            // taken from here.
            if (auto e = voraus->nimm(code, start, Tiefe, Erfassungslauf().Schachtelung, last,
                                      continued, atEnd, r)) {
                Naechster = std::move(e);
                // These gaps must equal those in the routine case below, or the layout would
                // depend on whether the routine was captured ahead.
                if (art == TArt::Routine)
                    naechstenEinfuegen(5, 20);
                else
                    naechstenEinfuegen(abstand, druckAbstand);
                return r;
            }
        }
    switch (art) {
    case TArt::Schleife:
        Naechster = erzeugeNeu<TWKopf>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Block:
        Naechster = erzeugeNeu<TBlock>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Wiederholung:
        Naechster = erzeugeNeu<TRepeatKopf>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Wenn:
        Naechster = erzeugeNeu<TIfKopf>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Fall:
        Naechster = erzeugeNeu<TCaseKopf>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Mit:
        Naechster = erzeugeNeu<TWithKopf>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Versuch:
        Naechster = erzeugeNeu<TTryKopf>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Initialisierung:
        Naechster = erzeugeNeu<TInitKopf>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Assembler:
        Naechster = erzeugeNeu<tAsmBlock>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Deklaration:
        Naechster = erzeugeNeu<tTypeBlock>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Schnittstelle:
        // The flags and the construct starts must be set before erfasse runs below: the lines of a
        // declaration section read the flags when they are created, and type, var and const open a
        // section only once they are in StrukturAnfaenge.
        imInterface = true;
        imImplementation = false;
        for (int c : {syType, syVar, syConst})
            StrukturAnfaenge.add(c);
        Naechster = erzeugeNeu<tinterfKopf>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Implementierung:
        imInterface = false;
        imImplementation = true;
        // The range takes in each code numbered from syType to syDestructor, so it depends on the
        // order of the token codes. A code moved into or out of that span changes what can open a
        // construct in the implementation section.
        StrukturAnfaenge.addRange(syType, syDestructor);
        StrukturAnfaenge.add(syReserviert1);
        StrukturAnfaenge.add(syReserviert2);
        // A finalization part without an initialization part is one too.
        if (Parser->regelwerk() == Regelwerk::modern) StrukturAnfaenge.add(syFinalization);
        Naechster = erzeugeNeu<tImpleKopf>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Routine:
        Naechster = erzeugeNeu<tProcKopf>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        // Routines stand closer or wider than other constructs by fixed gaps, 5 on screen and 20
        // in print, regardless of the configured ones.
        abstand = 5;
        druckAbstand = 20;
        break;
    case TArt::Unit:
        Naechster = erzeugeNeu<tUnitKopf>(code, Tiefe, 0, nullptr, Parser, PaintBox);
        break;
    case TArt::Textzeile:
        break;
    }
    // The element captures its whole source range, nested constructs included, and moves last to
    // its end. Only then is it inserted, and the code that ended it goes back to the calling body.
    const std::uint8_t r = Naechster->erfasse(start, last, continued, atEnd);
    naechstenEinfuegen(abstand, druckAbstand);
    return r;
}
