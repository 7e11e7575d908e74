#pragma once
// TParser: one source file in one buffer, its lines and text ranges, and its
// token table (built by the scanner when the parser is constructed).
#include "platform/datei.h"
#include "platform/fortschritt.h"
#include "source/regelwerk.h"
#include "source/symbole.h"

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

struct TSuchbytes;

// Where gibText's line count stands: line Zeile runs from position Anfang to
// position Ende of the text.
struct TZeilenmarke {
    std::int32_t Zeile = 1;
    std::uint32_t Anfang = 1;
    std::uint32_t Ende = 1;
};

// Tabs in s become blanks up to the next stop of eight columns (parser_text.cpp).
void zeigeTabs(std::string& s);

class TParser {
  public:
    // Loads the file (BOM dropped, LF-only line ends turned into CR LF) and
    // scans it. Throws TDateiFehler when the file cannot be used. Ok is false
    // for an empty file (which has no token table; Symbol(1) still reads as
    // the end of the text) and when memory runs out (message 1). fortschritt
    // may be null; otherwise the scan moves it from 0 to 50 and gibText on to
    // 100. regeln is the rule set the text is read by, for good.
    TParser(const std::string& pfad, TFortschritt* fortschritt, bool& Ok, Regelwerk regeln);
    // The same over bytes already in memory, kept exactly as given; more than
    // MaxTextLaenge of them throw TDateiFehler.
    TParser(std::string bytes, TFortschritt* fortschritt, bool& Ok, int /*ausSpeicher*/,
            Regelwerk regeln);

    // The rule set the parser was made for.
    Regelwerk regelwerk() const { return Regeln; }

    // Text between Anfang and Ende (both included) into S; returns the line
    // number of Anfang. A position outside the text shows message 3, leaves S
    // alone and returns 0. Line comments are left out when the setting
    // ZKommAusbl is on; line ends become one blank; S holds at most
    // min(255, MaxLen) bytes.
    int gibText(std::string& S, int MaxLen, std::int32_t Anfang, std::int32_t Ende);
    // The same into t, which holds KurztextMax bytes; n receives the count.
    // On an error (result 0) t and n are left as they were.
    int gibText(char* t, std::size_t& n, int MaxLen, std::int32_t Anfang, std::int32_t Ende);
    // Text of line Nr into S, without its line end (under the modern rules
    // with its tabs shown as blanks up to the next tab stop); Nr beyond the last line
    // (or below 0) comes back as 0 with S empty. Increasing requests continue
    // from the previous one.
    void gibZeile(int& Nr, std::string& S);
    int gibZeilenAnzahl() const { return ZeilenAnzahl; }

    // Moves the progress bar as gibText at position pos would (for texts
    // fetched on another thread, see TNebenlesung).
    void fortschrittBei(std::uint32_t pos) { fortschritt(pos, 50); }
    // Builds the table of line ends that TNebenlesung needs; on the thread
    // that owns the parser, before any other thread reads through it.
    void bereiteNebenlesungVor();

    // Token table: entries 1 .. SymbolAnzahl (index 0 is unused).
    const TSymbol& Symbol(int i) const { return Symbole[static_cast<std::size_t>(i)]; }
    std::uint8_t Code(int i) const { return Symbole[static_cast<std::size_t>(i)].Code; }
    std::int32_t SymbolAnzahl = 0;
    std::vector<TSymbol> Symbole;

    const std::string& text() const { return Quelltext; }
    std::uint32_t TextLaenge = 0;
    std::int32_t ZeilenAnzahl = 0;

  private:
    // What both constructors do first: Ok false, the bar shown at 0.
    void beginne(TFortschritt* fortschritt, bool& Ok, Regelwerk regeln);
    // Counts the lines and scans the text held in Quelltext.
    void aufbauen(bool& Ok);
    void zaehleZeilen();
    void setzeZeilenEnde(TZeilenmarke& m) const;
    void fortschritt(std::uint32_t pos, int basis);
    void fortschrittLauf(std::uint32_t von, std::uint32_t bis);
    // The line number of position a, by the line cursor of gibText.
    int zeileVon(std::uint32_t a);
    friend class TNebenlesung;
    // gibText's collection under the modern rules (parser_text.cpp): the
    // bytes a .. e (1-based) into t, at most grenze of them, n their count.
    void sammleText(char* t, std::size_t& n, std::size_t grenze, std::uint32_t a, std::uint32_t e,
                    bool ausblenden) const;

    // Scanner (first pass) and declaration pass, in scanner.cpp.
    void leseSymbole();
    void neuesSymbol(std::uint8_t code, std::uint32_t anfang, std::uint32_t ende);
    void leseSonderfall(std::uint8_t code);
    template <class Ende, class Zeilenwechsel>
    void leseGeteilt(std::uint8_t code, std::uint8_t zuletzt, std::uint8_t amTextende,
                     const TSuchbytes& wichtig, Ende ende, Zeilenwechsel zeilenwechsel);
    template <class Ende>
    void leseGeteilt(std::uint8_t code, std::uint8_t zuletzt, std::uint8_t amTextende,
                     const TSuchbytes& wichtig, Ende ende) {
        leseGeteilt(code, zuletzt, amTextende, wichtig, ende, [](std::uint32_t) { return false; });
    }
    void leseGruppe(std::uint8_t code);
    void pruefeDeklarationen();
    // Modern rules: the alternatives after the first of a conditional
    // directive that would open a structure a second time become comments,
    // in bedingt.cpp.
    void blendeAlternativenAus();
    // Modern rules: an anonymous method inside the condition of an if,
    // while, case or until becomes condition text, in bedingungen.cpp.
    void anonymeInBedingungen();

    Regelwerk Regeln = Regelwerk::modern;
    // Brace comments nest (modern rules, a file in Free Pascal's own modes).
    bool GeschachtelteKommentare = false;
    // A group was cut before an anonymous method (modern rules): only then
    // can a condition hold one (anonymeInBedingungen).
    bool AnonymeMethoden = false;
    std::uint32_t LesePos = 1;
    TZeilenmarke Marke; // the line cursor of gibText on the parser's own thread
    // The end of every line, 1 to the one that reaches the end of the text,
    // once bereiteNebenlesungVor has built it.
    std::vector<std::uint32_t> ZeilenEnden;
    std::string Quelltext; // byte p of the file is Quelltext[p - 1]
    TFortschritt* Fortschritt = nullptr;
    std::uint32_t FortschrittSchwelle = 0;
    std::int32_t LeseZeile = 1;
    std::uint32_t LeseZeilenAnfang = 1;
};

// While it lives, gibText of parser on the calling thread (one that is not
// the parser's own, capturing part of its document beside it) counts lines
// with a cursor of its own, which finds the line of any position at once by
// the parser's table of line ends (bereiteNebenlesungVor must have built it),
// and leaves the progress bar alone. The numbers are those the parser's own
// cursor gives. A text asked for from beyond position Grenze throws
// TNebenlesung::Grenzfall: the part being captured has run further than its
// caller will wait for.
class TNebenlesung {
  public:
    explicit TNebenlesung(const TParser& parser);
    ~TNebenlesung();
    TNebenlesung(const TNebenlesung&) = delete;
    TNebenlesung& operator=(const TNebenlesung&) = delete;

    struct Grenzfall {};

    const TParser& Parser;
    TZeilenmarke Marke;
    std::uint32_t Grenze = UINT32_MAX;
    // The line of position a.
    int zeileVon(std::uint32_t a);

  private:
    TNebenlesung* vorher_;
};
