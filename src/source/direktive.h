#pragma once
// Conditional compilation directives, as the modern rules read them.
#include <cstddef>
#include <cstdint>
#include <string>

// auf: {$IF}, {$IFDEF}, {$IFNDEF}, {$IFOPT}, {$IFC}; sonst: {$ELSE},
// {$ELSEIF}, {$ELSEC}, {$ELIFC}; zu: {$ENDIF}, {$IFEND}, {$ENDC}.
enum class TDirektive : std::uint8_t { keine, auf, sonst, zu };

// What the comment starting at the 0-based index a of text ("{$IFDEF X}",
// "(*$ELSE*)") is as a conditional directive; keine for any other text.
TDirektive direktiveBei(const std::string& text, std::size_t a);

// What Free Pascal on this desktop (Linux) makes of the condition of the
// directive at a: wahr for {$ELSE} and for a test of one name it is known to
// set (FPC, UNIX, LINUX) or known not to set (the names of other targets:
// Windows, WinCE, MorphOS, pas2js, ...), falsch for the opposite, unbekannt
// for every other condition (names a unit or its include files define).
// Forms read: {$IFDEF X}, {$IFNDEF X}, {$IF [NOT] DEFINED(X)} and the
// {$ELSEIF} of the last.
enum class TBedingung : std::uint8_t { unbekannt, wahr, falsch };
TBedingung bedingungBei(const std::string& text, std::size_t a);

// Whether the text asks for nested brace comments, as Free Pascal's own modes
// do: its first {$MODE} directive names OBJFPC or FPC.
bool schachteltKommentare(const std::string& text);
