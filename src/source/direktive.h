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

// Whether the text asks for nested brace comments, as Free Pascal's own modes
// do: its first {$MODE} directive names OBJFPC or FPC.
bool schachteltKommentare(const std::string& text);
