#pragma once
// An initialisation file: "[section]" lines and "key=value" lines, read and
// written through string, integer and boolean accessors.
//
// The file is held as its lines, so that saving keeps every line the program
// does not own (comments, unknown keys, their order) exactly as it was; only
// the lines of keys that were written change. Section and key names match
// without regard to case, and a name spelled in UTF-8 matches the same name
// in single-byte Latin-1 (a key "Zeichenh\xF6he" is found when a file spells
// it "Zeichenh\xC3\xB6he"). The first of several equal sections or keys counts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TIniDatei {
  public:
    // Reads the file; a missing or unreadable file, or one that is not a
    // regular file, is an empty one, and so is a file larger than
    // MaxIniGroesse (then zuGross()).
    explicit TIniDatei(std::string pfad);

    // No initialisation file is this large; a larger one is not read.
    static constexpr std::size_t MaxIniGroesse = 1 << 20;
    bool zuGross() const { return ZuGross; }

    std::string liesString(const std::string& sektion, const std::string& schluessel,
                           const std::string& vorgabe) const;
    // A value that is not an integer (decimal, or hexadecimal after "$" or
    // "0x") in the 32-bit range gives vorgabe.
    std::int32_t liesInteger(const std::string& sektion, const std::string& schluessel,
                             std::int32_t vorgabe) const;
    // Read as an integer: anything other than 0 is true.
    bool liesBool(const std::string& sektion, const std::string& schluessel, bool vorgabe) const;

    // Sets the value in memory. A key already present keeps its place (its
    // line is rewritten with the name as given here); a new key goes after
    // the last key of its section; a new section goes at the end.
    void schreibeString(const std::string& sektion, const std::string& schluessel,
                        const std::string& wert);
    void schreibeInteger(const std::string& sektion, const std::string& schluessel,
                         std::int32_t wert);
    void schreibeBool(const std::string& sektion, const std::string& schluessel, bool wert);

    // The file's bytes as speichere writes them.
    std::string inhalt() const;
    // Replaces the file with inhalt(); false when that failed, and then the
    // file on disk is as it was before. A file that was too large to read is
    // never replaced. grund, when given, receives the reason of a failure.
    bool speichere(std::string* grund = nullptr) const;

  private:
    enum class TArt { Sonstiges, Sektion, Eintrag };
    struct TZeile {
        TArt Art = TArt::Sonstiges;
        std::string Text; // the line as in the file, without its line end
        std::string Name; // section or key in comparison form
    };

    static TZeile zerlege(std::string text);
    // An entry's value, blanks around it removed (kept in its text only, so
    // that a line costs its text and name).
    static std::string wertVon(const TZeile& eintrag);
    // Index of the entry, or -1.
    int finde(const std::string& sektion, const std::string& schluessel) const;
    // Index of the section header, or -1.
    int findeSektion(const std::string& sektion) const;

    std::string Pfad;
    std::vector<TZeile> Zeilen;
    std::string Zeilenende = "\n"; // that of the file read, for every line written
    bool ZuGross = false;
};
