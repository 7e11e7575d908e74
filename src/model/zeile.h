#pragma once
// Statement lines: one source line's worth of diagram text. A line that meets
// a source line end hands the rest to a continuation line of its own class
// (its Naechster), so a statement over several source lines is a chain.
//
// Chains are captured, measured, drawn, printed and tidied in loops over the
// chain, never by one nested call per line. A line's own share of a capture
// is `erfasseZeile` (or `erfasseRumpfZeile` for body lines); where a line
// hands on to its continuation it creates it with initNaechster and calls
// `weiterInNaechstem`, and the chain loop lets the continuation capture from
// last + 1 with the same flags.
#include "model/struk.h"
#include "model/zeilentext.h"

#include <memory>
#include <string>
#include <vector>

class tRumpfZeile;

class tZeile : public TStruk {
  public:
    std::int32_t KettenNr = 0;     // number of the line in its chain, 1 for the first
    std::int32_t Zeilennummer = 0; // source line of the first byte
    TZeilentext Zeilentext;        // at most 255 bytes
    std::int32_t NummernBreite = 0;
    std::int32_t DruckNummernBreite = 0;
    // The screen width of Zeilentext as a canvas of width stand BreitenStand
    // measured it (with NummernBreite), so that measuring again with the same
    // font asks the canvas nothing; 0: not kept. The texts are fixed once
    // captured.
    std::uint32_t BreitenStand = 0;
    std::int32_t TextBreite = 0;

    // (The members are ordered by size, small ones last, across the access
    // sections: a capture makes a line for nearly every source line.)
  private:
    // Of the first line of a long chain, once a walk needed it: every
    // Sprungweite-th line of the chain, so that drawing and printing reach
    // the visible lines of a long chain without walking past all those above.
    // Dropped when the chain is tidied; the chain does not change afterwards.
    std::unique_ptr<std::vector<tZeile*>> Sprungtabelle;

  public:
    bool EndeWeglassen = true; // the terminator is not part of the line
    // Whether the line shows its number: Nummerntext is "<Zeilennummer>: "
    // then, otherwise empty.
    bool MitNummer = false;

  private:
    bool Fortsetzen = false;
    std::int16_t Ergebnis = -1;

  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    void geoBerechnen(TGroesse& groesse) override;
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    void leereLoeschen(std::int32_t kettenNr) override;
    std::uint16_t gibLaenge() override;
    void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    void DruckBerechnen(TGroesse& groesse) override;
    void Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                 std::int32_t extra) override;
    void gibText(std::string& text) override;
    void kasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void DruckKasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;

    // Fetches Zeilentext and Nummerntext for TextAnfang .. TextEnde.
    virtual void holeText();
    // Ends the line at the terminator at index; returns its code.
    virtual std::uint8_t beendeZeile(std::int32_t& index, std::int32_t& last, bool& continued,
                                     bool& atEnd);
    // This line's share of erfasse (the chain loop runs the continuations).
    virtual std::uint8_t erfasseZeile(std::int32_t start, std::int32_t& last, bool& continued,
                                      bool& atEnd);

    const char* Klassenname() const override { return "tZeile"; }
    tZeile* alsZeile() override { return this; }
    virtual tRumpfZeile* alsRumpfZeile() { return nullptr; }

    // The next line of the chain, or none when the successor is no line.
    tZeile* naechsteZeile() const { return Naechster ? Naechster->alsZeile() : nullptr; }
    // True for the first line of a sequence block, which draws the dotted box.
    bool istBlockanfang() const { return KettenNr == 1 && Anfangssymbol == 0; }
    // Zeilennummer in decimal followed by ": ", or empty (see MitNummer).
    // Made when asked for: every line would otherwise carry a copy.
    std::string Nummerntext() const;
    // Nummerntext := Zeilennummer in decimal followed by ": ".
    void setzeNummerntext() { MitNummer = true; }
    // The line of this chain from which a walk that wants line nr (a
    // KettenNr) on may start: a line at or before it, at most a few dozen
    // lines before it.
    tZeile* springeZu(std::int32_t nr);

  protected:
    // Tells the chain loop that the Naechster just created captures on from
    // last + 1 (where the rules let the continuation capture).
    void weiterInNaechstem() { Fortsetzen = true; }
    // The same, but the chain's result is `code` whatever the continuation
    // returns (a line that reports how it ended itself).
    void weiterInNaechstem(std::uint8_t code) {
        Fortsetzen = true;
        Ergebnis = code;
    }
    // Runs the capture step schritt(line, start) on this line and on every
    // continuation it hands on to, each from the token after the last one
    // taken; the result is that of the last line unless an earlier line
    // fixed it.
    template <class Schritt>
    std::uint8_t kettenschleife(std::int32_t start, std::int32_t& last, Schritt schritt);

  private:
    // The token code of Symbole entry i.
    std::uint8_t code(std::int32_t i) const;
    friend class tRumpfZeile;
};

// A statement line whose texts lose their leading blanks.
class tkompZeile : public tZeile {
  public:
    void initNaechster() override;
    std::uint8_t erfasseZeile(std::int32_t start, std::int32_t& last, bool& continued,
                              bool& atEnd) override;
    void holeText() override;
    const char* Klassenname() const override { return "tkompZeile"; }

    // Deletes leading blanks (not tabs) of Zeilentext.
    void kompText();
};

template <class Schritt>
std::uint8_t tZeile::kettenschleife(std::int32_t start, std::int32_t& last, Schritt schritt) {
    tZeile* z = this;
    tZeile* vorige = nullptr;
    std::int16_t fest = -1;
    for (;;) {
        z->Fortsetzen = false;
        z->Ergebnis = -1;
        std::uint8_t r = schritt(*z, start);
        if (fest < 0 && z->Ergebnis >= 0) fest = z->Ergebnis;
        tZeile* n = z->Fortsetzen ? z->naechsteZeile() : nullptr;
        z->Fortsetzen = false;
        if (!n) return fest >= 0 ? static_cast<std::uint8_t>(fest) : r;
        if (vorige && z->gibLaenge() == 0) {
            // An empty line inside the chain: tidying after capture would
            // drop it anyway, so it goes now, before the chain grows on.
            vorige->Naechster = vorige->Naechster.release()->loesche();
        } else {
            vorige = z;
        }
        z = n;
        start = last + 1;
    }
}
