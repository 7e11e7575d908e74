#pragma once
// The rule set a source is read by. klassisch is the reading of Pascal as it
// was written in the 1990s, kept exactly; modern adds what today's Free Pascal
// and Delphi write (inline declarations, class prefixes, types with methods in
// the implementation, operators). A TParser is made for one rule set and the
// scanner, the declaration pass and the capture read it from there.
#include <cstdint>

enum class Regelwerk : std::uint8_t {
    klassisch,
    modern,
};
