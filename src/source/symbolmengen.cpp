/*
 * Keeps, for each thread, the token sets and section flags that steer construct recognition. The
 * constants below feed both the initial values and the reset, so a reset thread starts from the
 * same members as a new one.
 */
#include "source/symbolmengen.h"

#include "source/symbole.h"

namespace {
constexpr TMenge StrukturAnfaengeAnfang = {
    syRepeat, syBegin,          syWhile, syCase,           syFor,       syIf,  syWith,
    syTry,    syInitialization, syAsm,   syImplementation, syInterface, syUnit};
// syLeer covers two bytes here, because the keyword table gives the blank and NUL the same code.
constexpr TMenge FuellsymboleAnfang = {
    syLeer,      syKommentarAuf, syKommentarZu, syZeilenKommentar, syGeschweiftAuf, syGeschweiftZu,
    syMarkePlus, syMarkePlusZu,  syMarkeMinus,  syMarkeMinusZu,    syZeilenende};
constexpr TMenge InhaltsSymboleAnfang = {syBegin,       syAsm,        syType,           syVar,
                                         syConst,       syLabel,      syProcedure,      syFunction,
                                         syConstructor, syDestructor, syImplementation, syInterface,
                                         syUnit};
} // namespace

// Built from the start, so that code running before the first capture sees
// the initial members.
thread_local constinit TMengenVerweis StrukturAnfaenge = festeMenge(StrukturAnfaengeAnfang);
thread_local TMenge Fuellsymbole = FuellsymboleAnfang;
thread_local TMenge InhaltsSymbole = InhaltsSymboleAnfang;
thread_local bool imInterface = false;
thread_local bool imImplementation = false;

// Reaches only the calling thread's copies, since all five variables are thread_local; another
// thread's widened sets and flags stay as they are.
void initSymbolMengen() {
    StrukturAnfaenge = festeMenge(StrukturAnfaengeAnfang);
    Fuellsymbole = FuellsymboleAnfang;
    InhaltsSymbole = InhaltsSymboleAnfang;
    imInterface = false;
    imImplementation = false;
}
