#pragma once
// Which sheets of a print job are wanted: "5-6,9" as a print dialog or the
// command line gives it. Sheets are counted from 1 in the order the job
// prints them, contents list included; the page labels the sheets carry are
// those of the whole document whatever is chosen.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct TSeitenbereich {
    // Closed intervals von..bis (von <= bis, both >= 1), in the order given.
    // None: every sheet.
    std::vector<std::pair<std::int32_t, std::int32_t>> Stuecke;

    bool alle() const { return Stuecke.empty(); }
    bool enthaelt(std::int32_t blatt) const;
    // The largest sheet asked for (0 for every sheet).
    std::int32_t groesstes() const;
    // "5-6, 9": the text the user gave, written back.
    std::string text() const;
};

// Reads "N", "N-M" and lists of them separated by commas (blanks allowed
// around each part). nullopt when the text is no such list, with the reason
// in grund (e.g. "6-5 runs backwards").
std::optional<TSeitenbereich> leseSeitenbereich(const std::string& text, std::string& grund);
