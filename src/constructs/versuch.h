#pragma once
// The try statement, drawn with dotted lines like the with statement: the
// protected statements in the upper part and below them either the except
// part (the word "except" in a dotted box, the handlers side by side like
// case branches) or the finally part (a pseudo body). A try does not count as
// a nesting level; its handler boxes use the next depth colour, their texts
// and bodies the try's own.
#include "constructs/fall.h"
#include "constructs/mit.h"
#include "constructs/repeat.h"

// A line of the protected part: ends it before "except" or "finally".
class tExceptFinallyZeile : public tUntilZeile {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    std::uint8_t beenden(std::int32_t& i, std::int32_t& last, bool& continued, bool& atEnd,
                         bool& blockOpen, bool& finished) override;
    // Only the first line takes the try's own keyword; a later line that
    // starts on "try" starts a nested try.
    std::uint8_t erfasseRumpfZeile(std::int32_t start, std::int32_t& last, bool& continued,
                                   bool& atEnd, bool& blockOpen, bool& finished) override;
    const char* Klassenname() const override { return "tExceptFinallyZeile"; }
};

// The protected part: a block from its first token ("try"), without frame.
class tTryRumpf : public TRumpf {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    const char* Klassenname() const override { return "tTryRumpf"; }
};

// The line "except": exactly the one token it starts on.
class tExceptionZeile : public tOfZeile {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    const char* Klassenname() const override { return "tExceptionZeile"; }
};

// A handler label: up to and including "do", "else" or "end".
class tExceptionDoZeile : public tKonstantenZeile {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    const char* Klassenname() const override { return "tExceptionDoZeile"; }
};

// A handler's body: dotted right and bottom edges, no top line.
class TException_sRumpf : public TPseudoRumpf {
  public:
    void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    const char* Klassenname() const override { return "TException_sRumpf"; }
};

// One handler. Its own box lines keep the row's depth; its label and body
// are one depth lower (the try's).
class TException_sKopf : public TKonstantenKopf {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initZeiger(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                    TParser* parser, Canvas* paintBox) override;
    // Only a dotted bottom and right edge.
    void kasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    // A whole dotted rectangle.
    void DruckKasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    const char* Klassenname() const override { return "TException_sKopf"; }
};

// The row of handlers.
class TExceptionRumpf : public TCaseRumpf {
  public:
    void initNaechster() override;
    const char* Klassenname() const override { return "TExceptionRumpf"; }
};

// The except part: KopfZeilen is the line "except", Rumpf the handler row.
class TExceptionKopf : public TCaseKopf {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initZeiger(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                    TParser* parser, Canvas* paintBox) override;
    void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    void Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                 std::int32_t extra) override;
    void kasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void DruckKasten(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    const char* Klassenname() const override { return "TExceptionKopf"; }
};

// The finally part: a block from "finally" to the "end" of the try.
class tFinallyRumpf : public TPseudoRumpf {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    const char* Klassenname() const override { return "tFinallyRumpf"; }
};

// KopfZeilen is the protected part (a tTryRumpf); Rumpf the except head or
// the finally part, created during capture, or none.
class TTryKopf : public TWithKopf {
  public:
    void initZeiger(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                    TParser* parser, Canvas* paintBox) override;
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    // Clicks reach the protected part too: the blocks in it fold.
    void Maus(std::int32_t X, std::int32_t Y, std::int32_t& dX, std::int32_t& dY) override;
    const char* Klassenname() const override { return "TTryKopf"; }
};
