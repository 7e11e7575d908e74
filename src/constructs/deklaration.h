#pragma once
// Blocks of source text without statement structure: the asm...end block,
// whose lines never start constructs, and the declaration sections opened by
// "type", "var", "const" or "label", which show their lines as they stand in
// the source, indentation included. Both look like a begin...end block.
#include "constructs/programm.h"

// A line of an assembler block: every source line and every ";"-separated
// piece is a line of the chain; construct keywords are text.
class tAsmRumpfZeile : public tRumpfZeile {
  public:
    void initNaechster() override;
    std::uint8_t test(std::int32_t& i, std::int32_t& last, bool& blockOpen, bool& finished,
                      bool& continued, bool& atEnd, bool& done) override;
    const char* Klassenname() const override { return "tAsmRumpfZeile"; }
};

// A line of a declaration block. Its terminators depend on the unit section
// in which it is created; only a line break continues it.
class tTypeRumpfZeile : public tAsmRumpfZeile {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    // Keeps the leading blanks; the line number label is set even for an
    // empty text.
    void holeText() override;
    void initNaechster() override;
    // Leaves the terminator to the enclosing body.
    std::uint8_t beenden(std::int32_t& i, std::int32_t& last, bool& continued, bool& atEnd,
                         bool& blockOpen, bool& finished) override;
    std::uint8_t test(std::int32_t& i, std::int32_t& last, bool& blockOpen, bool& finished,
                      bool& continued, bool& atEnd, bool& done) override;
    const char* Klassenname() const override { return "tTypeRumpfZeile"; }
};

// The asm...end block.
class tAsmBlock : public TBlock {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    const char* Klassenname() const override { return "tAsmBlock"; }
};

// A declaration section: one line chain from its keyword to the token before
// the next terminator, under the bar "type...", "var...", "const..." or
// "label...".
class tTypeBlock : public tAsmBlock {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    void initNaechster() override;
    const char* Klassenname() const override { return "tTypeBlock"; }
};
