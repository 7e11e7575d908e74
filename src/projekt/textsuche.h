#pragma once
// Finding a text in the sources of a code base: every place of it, line by
// line, as "Find in files" lists them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TFundstelle {
    std::int32_t Zeile = 0;  // from 1
    std::int32_t Spalte = 0; // byte offset of the find in its line, from 0
    std::string Zeilentext;  // the whole line, without its line end
};

struct TTextsuche {
    std::string Muster;      // the text looked for; empty finds nothing
    bool GrossKlein = false; // letters A-Z and a-z differ
    bool GanzesWort = false; // no letter, digit or "_" right before or after it
};

// The lines of text that hold the text looked for, once each, in order, at
// their first place. CR LF, LF and a lone CR each end a line. Case is
// compared for ASCII letters only: the text's bytes may be UTF-8 or
// Windows-1252, and either keeps its other letters as they are.
std::vector<TFundstelle> findeImText(std::string_view text, const TTextsuche& suche);
