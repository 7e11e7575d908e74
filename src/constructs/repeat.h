#pragma once
// The repeat...until loop: the body on top, set in from the left, and below
// it the footer with the condition, which reads "Repeat " followed by the
// source text from "until" to the next ";". On paper the footer is printed
// above the body, with the unchanged loop template.
#include "constructs/schleife.h"

// The footer line: from "until" up to and including the next ";".
class tRepeatFussZeile : public tkompZeile {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    // The first line of the chain begins with "Repeat ".
    void holeText() override;
    // The first line starts with the foot's own until, which does not end it.
    std::uint8_t erfasseZeile(std::int32_t start, std::int32_t& last, bool& continued,
                              bool& atEnd) override;
    // Takes the closing ";"; any other terminator is left to what follows.
    std::uint8_t beendeZeile(std::int32_t& index, std::int32_t& last, bool& continued,
                             bool& atEnd) override;
    const char* Klassenname() const override { return "tRepeatFussZeile"; }

  private:
    std::uint8_t Schleifensymbol = 0; // the code the line was made with (repeat)
};

// A body line that ends the body before "until", leaving it to the footer.
class tUntilZeile : public tRumpfZeile {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    std::uint8_t beenden(std::int32_t& i, std::int32_t& last, bool& continued, bool& atEnd,
                         bool& blockOpen, bool& finished) override;
    const char* Klassenname() const override { return "tUntilZeile"; }
};

// The loop body: a block from its first token, so that ";" only ends a
// display line and nested constructs do not end it.
class TUntilRumpf : public TRumpf {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    const char* Klassenname() const override { return "TUntilRumpf"; }
};

// KopfZeilen is the footer, Rumpf the body.
class TRepeatKopf : public TWKopf {
  public:
    void initZeiger(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                    TParser* parser, Canvas* paintBox) override;
    // Starts at the "repeat" token: the body from the token after it, then
    // the footer from "until", even when the body reached the end of the text.
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    // The footer below the body.
    void zeichneKopf() override;
    // The body at the top, 20 in from the left.
    void zeichneRumpf() override;
    const char* Klassenname() const override { return "TRepeatKopf"; }
};
