#pragma once
// The keyword table: every keyword and symbol the scanner recognises, and the
// matcher that finds the table's answer at a position of a text.
#include "platform/menge.h"
#include "source/symbole.h"

#include <cstdint>
#include <string_view>

struct TSchluesselwort {
    std::string_view klein; // lower-case form (symbols: the symbol itself)
    std::uint8_t Code;
    std::string_view gross; // upper-case form
    bool Wort;              // the word rule applies
};

constexpr int SchluesselwortAnzahl = 58;

// Searched in this order, longest text first; the first entry that matches wins.
inline constexpr TSchluesselwort Schluesselworte[SchluesselwortAnzahl] = {
    {"initialization", syInitialization, "INITIALIZATION", true},
    {"implementation", syImplementation, "IMPLEMENTATION", true},
    {"finalization", syFinalization, "FINALIZATION", true},
    {"constructor", syConstructor, "CONSTRUCTOR", true},
    {"destructor", syDestructor, "DESTRUCTOR", true},
    {"procedure", syProcedure, "PROCEDURE", true},
    {"interface", syInterface, "INTERFACE", true},
    {"external", syExternal, "EXTERNAL", true},
    {"function", syFunction, "FUNCTION", true},
    {"finally", syFinally, "FINALLY", true},
    {"forward", syForward, "FORWARD", true},
    {"except", syExcept, "EXCEPT", true},
    {"repeat", syRepeat, "REPEAT", true},
    {"object", syObject, "OBJECT", true},
    {"record", syRecord, "RECORD", true},
    {"class", syClass, "CLASS", true},
    {"until", syUntil, "UNTIL", true},
    {"begin", syBegin, "BEGIN", true},
    {"while", syWhile, "WHILE", true},
    {"const", syConst, "CONST", true},
    {"label", syLabel, "LABEL", true},
    {"unit", syUnit, "UNIT", true},
    {"with", syWith, "WITH", true},
    {"type", syType, "TYPE", true},
    {"case", syCase, "CASE", true},
    {"uses", syUses, "USES", true},
    {"then", syThen, "THEN", true},
    {"else", syElse, "ELSE", true},
    {"end", syEnd, "END", true},
    {"try", syTry, "TRY", true},
    {"for", syFor, "FOR", true},
    {"asm", syAsm, "ASM", true},
    {"var", syVar, "VAR", true},
    {"{~+", syMarkePlus, "{~+", false},
    {"+~}", syMarkePlusZu, "+~}", false},
    {"{~-", syMarkeMinus, "{~-", false},
    {"-~}", syMarkeMinusZu, "-~}", false},
    {"do", syDo, "DO", true},
    {"if", syIf, "IF", true},
    {"of", syOf, "OF", true},
    {"\r\n", syZeilenende, "\r\n", false},
    {":=", syZuweisung, ":=", false},
    {"(*", syKommentarAuf, "(*", false},
    {"*)", syKommentarZu, "*)", false},
    {"//", syZeilenKommentar, "//", false},
    {"{", syGeschweiftAuf, "{", false},
    {"}", syGeschweiftZu, "}", false},
    {"'", syString, "'", false},
    {"(", syKlammer, "(", false},
    {")", syKlammerZu, ")", false},
    {"[", syEckig, "[", false},
    {"]", syEckigZu, "]", false},
    {"=", syGleich, "=", false},
    {";", sySemikolon, ";", false},
    {" ", syLeer, " ", false},
    {std::string_view("\0", 1), syLeer, std::string_view("\0", 1), false},
    {":", syDoppelpunkt, ":", false},
    {".", syPunkt, ".", false},
};

// Bytes that end a word: control bytes, the blank, punctuation. Every other
// byte (digits, letters, ^ _ ` and 128 .. 255) is a word byte.
inline constexpr TMenge Trennzeichen = [] {
    TMenge m;
    m.addRange(0, 47);
    m.addRange(58, 64);
    m.addRange(91, 93);
    m.addRange(123, 127);
    return m;
}();

// The table's answer at position p (1-based) of text: the code of the first
// entry that matches there and its length in n; syKeins and n = 0 when none
// does (also for p outside 1 .. text.size()).
std::uint8_t sucheSymbol(std::string_view text, std::uint32_t p, int& n);
