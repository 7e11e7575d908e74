#pragma once
// Token codes: one byte per keyword or symbol of the keyword table, plus the
// special codes of the scanner.
#include "platform/menge.h"

#include <cstdint>

enum : std::uint8_t {
    syOhne = 0, // never scanned; the start code of plain lines and the root
    syRepeat = 1,
    syUntil = 2,
    syBegin = 3,
    syWhile = 4,
    syCase = 5,
    syThen = 6,
    syElse = 7,
    syEnd = 8,
    syFor = 9,
    syDo = 10,
    syIf = 11,
    syOf = 12,
    sySemikolon = 13,
    syLeer = 14,
    syDoppelpunkt = 15,
    syKommentarAuf = 16,
    syKommentarZu = 17,
    syZeilenKommentar = 18,
    syGeschweiftAuf = 19,
    syGeschweiftZu = 20,
    syString = 21,
    syKlammer = 25,
    syKlammerZu = 26,
    syGleich = 27,
    syZuweisung = 28,
    syWith = 30,
    syTry = 31,
    syExcept = 32,
    syFinally = 33,
    syInitialization = 34,
    syMarkePlus = 35,
    syMarkePlusZu = 36,
    syMarkeMinus = 37,
    syMarkeMinusZu = 38,
    syFinalization = 39,
    syPunkt = 40,
    syAsm = 41,
    syType = 42,
    syVar = 43,
    syConst = 44,
    syLabel = 45,
    syProcedure = 46,
    syFunction = 47,
    syConstructor = 48,
    syDestructor = 49,
    syImplementation = 50,
    syInterface = 51,
    syForward = 52,
    syUses = 53,
    syObject = 54,
    syClass = 55,
    syRecord = 56,
    syExternal = 57,
    syEckig = 58,
    syEckigZu = 59,
    syUnit = 60,
    syReserviert1 = 200, // reserved construct codes routed to the routine head
    syReserviert2 = 201,
    syText = 251,
    syZeilenende = 253,
    syTextende = 254,
    syKeins = 255, // the matcher's "no entry"; never stored
};

// One entry of the token table; positions are 1-based byte indices.
struct TSymbol {
    std::uint8_t Code;
    std::int32_t Anfang;
    std::int32_t Ende;
};
