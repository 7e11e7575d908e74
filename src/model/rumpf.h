#pragma once
// Bodies and body lines: the engine that turns the token table into the
// element tree. A body (TRumpf) lets body lines (tRumpfZeile) take statement
// text; where a line stops before a construct keyword, the dispatch
// `struktur` creates the construct's element, lets it capture itself and
// appends it to the body's collection.
//
// Nesting is bounded: while the capture run's Schachtelung constructs are being captured
// inside each other and the bound MaxSchachtelung is reached, a construct
// keyword no longer opens a construct but is taken as text of a line, and the
// user is told once per capture (see dispatch).
#include "model/erfassungslauf.h"
#include "model/komplex.h"
#include "model/zeile.h"

class TRumpf : public TKomplex {
  public:
    bool Blockmodus = false;                // a begin (or initialization) block is open
    bool beendet = false;                   // the capture found the body's end
    bool Rahmen = true;                     // draw a rectangle around the body
    std::int32_t KonstruktAbstand = 5;      // screen gap below inserted constructs
    std::int32_t KonstruktDruckAbstand = 5; // print gap below inserted constructs
    // A statement list whose closing end belongs to the enclosing construct
    // (the else part of a case under the modern rules): its lines go on at
    // ";" as in a block, and the end stops them without being taken.
    bool EndeLassen = false;
    // The else an if's else branch starts with (its token index; 0 for
    // other bodies): the one else its lines take as text.
    std::int32_t EigenesElse = 0;

    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    void geoBerechnen(TGroesse& groesse) override;
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    void DruckBerechnen(TGroesse& groesse) override;
    void Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                 std::int32_t extra) override;
    void initGroesse() override;

    // The dispatch: creates the element of the construct that code opens,
    // lets it capture from start and appends it to K. Returns the code at
    // which the element stopped. Defined with the constructs.
    virtual std::uint8_t struktur(std::uint8_t code, std::int32_t start, std::int32_t& last,
                                  bool& continued, bool& atEnd);

    const char* Klassenname() const override { return "TRumpf"; }

  protected:
    // Appends the pending element Naechster to K with the given gaps.
    void naechstenEinfuegen(std::uint16_t abstand, std::uint16_t druckAbstand);
    // Captures a line from the keyword at start, taking the keyword as text,
    // and appends it with the construct gaps.
    std::uint8_t alsTextZeile(std::int32_t start, std::int32_t& last, bool& continued, bool& atEnd);
};

class tRumpfZeile : public tkompZeile {
  public:
    TMengenVerweis Blockende;     // the terminators once a block is open: {end}
    bool EndeLassen = false;      // the body's EndeLassen, handed down the chain
    std::int32_t EigenesElse = 0; // the body's EigenesElse, handed down the chain

    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    // Captures one body line and its continuations; blockOpen and finished
    // are the body's Blockmodus and beendet.
    std::uint8_t erfasseRumpf(std::int32_t start, std::int32_t& last, bool& continued, bool& atEnd,
                              bool& blockOpen, bool& finished) override;

    // Closes the line at the terminator at token i.
    virtual std::uint8_t beenden(std::int32_t& i, std::int32_t& last, bool& continued, bool& atEnd,
                                 bool& blockOpen, bool& finished);
    // Examines token i; the result counts only when done is set.
    virtual std::uint8_t test(std::int32_t& i, std::int32_t& last, bool& blockOpen, bool& finished,
                              bool& continued, bool& atEnd, bool& done);
    // This line's share of erfasseRumpf (the chain loop runs the
    // continuations).
    virtual std::uint8_t erfasseRumpfZeile(std::int32_t start, std::int32_t& last, bool& continued,
                                           bool& atEnd, bool& blockOpen, bool& finished);

    tRumpfZeile* alsRumpfZeile() override { return this; }
    const char* Klassenname() const override { return "tRumpfZeile"; }

  protected:
    // The shared tail of the block-start and continuation rules: the line
    // ends with token i, and the continuation captures on from i + 1.
    std::uint8_t weiterNachToken(std::int32_t i, std::int32_t& last, bool& continued);
    // Whether a begin (code c) opens a block of its own inside the open
    // block rather than the body's block: under the modern rules, a begin
    // met while the block is open.
    bool innererBlock(std::uint8_t c, bool blockOpen) const;
    // Ends the line with token last, which stands before the token that
    // stopped it.
    void schliesseVor(std::int32_t last);
};

// A body line that takes the keyword at its start as text: what the
// dispatch makes of a construct keyword beyond the nesting bound, and of the
// keywords whose constructs it does not build itself.
class tTextZeile : public tRumpfZeile {
  public:
    void initNaechster() override;
    std::uint8_t erfasseRumpfZeile(std::int32_t start, std::int32_t& last, bool& continued,
                                   bool& atEnd, bool& blockOpen, bool& finished) override;
    std::uint8_t test(std::int32_t& i, std::int32_t& last, bool& blockOpen, bool& finished,
                      bool& continued, bool& atEnd, bool& done) override;
    const char* Klassenname() const override { return "tTextZeile"; }

  private:
    std::int32_t Schluesselwort = 0; // index of the keyword the chain starts with
};

// The nesting depth beyond which construct keywords are taken as text.
constexpr int MaxSchachtelung = 1000;
// Starts a capture: no construct open, the user not yet told of the bound.
void beginneSchachtelung();
// Whether a construct may open at the current nesting depth; when the bound
// stops it, the user is told (once per capture).
bool konstruktMoeglich();

// One level of construct nesting, for the time its element captures itself.
struct TSchachtelungsStufe {
    TSchachtelungsStufe() : lauf_(Erfassungslauf()) { ++lauf_.Schachtelung; }
    ~TSchachtelungsStufe() { --lauf_.Schachtelung; }
    TSchachtelungsStufe(const TSchachtelungsStufe&) = delete;
    TSchachtelungsStufe& operator=(const TSchachtelungsStufe&) = delete;

  private:
    TErfassungslauf& lauf_;
};
