#pragma once
// The outer shape of a source file: the root TProgrammRumpf, begin...end
// blocks, and the unit, interface and implementation sections.
#include "constructs/prozedur.h"
#include "platform/fortschritt.h"
#include "platform/seitenbereich.h"
#include "source/parser.h"

#include <functional>
#include <memory>
#include <string>

// The root of every document. It captures the whole file and draws the top
// level of the diagram.
class TProgrammRumpf : public TRumpf {
  public:
    TFortschritt* Fortschritt = nullptr; // not owned
    // The collection of the part being printed; its elements belong to the
    // diagram (printing dissolves it after each part).
    std::unique_ptr<tKollection> DruckKoll;

    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    // Sets Zeichengrenze to bottom and draws the top level.
    void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    void Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                 std::int32_t extra) override;

    // Constructs the root and the source buffer for a file: the buffer is
    // handed to the caller through parser, which owns it; ok is false when
    // the file is empty. Throws TDateiFehler when the file cannot be used.
    // The file is read by the rule set regeln.
    virtual void CreateAusDatei(const std::string& dateiname, Regelwerk regeln,
                                TFortschritt* fortschritt, TMemo* mem, Canvas* paintBox,
                                std::unique_ptr<TParser>& parser, bool& ok);
    // The same over a parser made elsewhere (not owned), e.g. from bytes.
    void erzeugeMitParser(TParser* parser, TFortschritt* fortschritt, TMemo* mem, Canvas* paintBox);

    // Prints the whole document as one job on Printer(), titel being the
    // file name. False when it could not be printed: no printer, or print
    // settings that the page cannot take (the reason goes to the message
    // sink; no job is begun). An empty document prints nothing and is done.
    bool Druck(const std::string& titel);
    // The same with the contents list printed or not, whatever the settings
    // say. bereich chooses sheets of the job (their labels stay those of the
    // whole document); when none of them exists nothing is printed, and that
    // is false with its reason.
    bool Druck(const std::string& titel, bool mitInhalt, const TSeitenbereich& bereich = {});

    const char* Klassenname() const override { return "TProgrammRumpf"; }
};

// A begin...end block with the command bar "begin...end".
class TBlock : public TRumpf {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void geoBerechnen(TGroesse& groesse) override;
    void zeichne(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom) override;
    void Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                 std::int32_t extra) override;
    const char* Klassenname() const override { return "TBlock"; }
};

// The body of an implementation section; nothing in it ends it but the end
// of the text.
class TImpleRumpf : public TProcRumpf {
  public:
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    void InhaltDrucken(std::int32_t x, std::int32_t y, std::int32_t right,
                       std::int32_t bottom) override;
    void InhaltBerechnen(TGroesse& groesse) override;
    // Appends the section's elements to koll (not owned there).
    virtual void gibObjekte(tKollection& koll);
    const char* Klassenname() const override { return "TImpleRumpf"; }

  protected:
    // The capture loop; stoppBeiImplementation ends it before "implementation".
    std::uint8_t erfasseAbschnitt(std::int32_t start, std::int32_t& last, bool& continued,
                                  bool& atEnd, bool stoppBeiImplementation);
};

// The interface body ends before "implementation".
class TInterfRumpf : public TImpleRumpf {
  public:
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    const char* Klassenname() const override { return "TInterfRumpf"; }
};

// The unit body hangs the sections on its tree.
class TUnitRumpf : public TImpleRumpf {
  public:
    void initKollection() override;
    void gibObjekte(tKollection& koll) override;
    const char* Klassenname() const override { return "TUnitRumpf"; }
};

// The unit heading: up to and including the first ";".
class tusesZeile : public tDoZeile {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    void initNaechster() override;
    const char* Klassenname() const override { return "tusesZeile"; }
};

class tImpleKopf : public tProcKopf {
  public:
    void erzeuge(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                 TParser* parser, Canvas* paintBox) override;
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    void DruckBerechnen(TGroesse& groesse) override;
    void Drucken(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t bottom,
                 std::int32_t extra) override;
    void InhaltDrucken(std::int32_t x, std::int32_t y, std::int32_t right,
                       std::int32_t bottom) override;
    void InhaltBerechnen(TGroesse& groesse) override;
    void initInhalt() override;
    void initZeiger(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                    TParser* parser, Canvas* paintBox) override;
    // Appends the objects of the section to koll.
    virtual void gibObjekte(tKollection& koll);
    const char* Klassenname() const override { return "tImpleKopf"; }

  protected:
    // The section capture shared by the three section heads.
    std::uint8_t erfasseAbschnittsKopf(std::int32_t start, std::int32_t& last, bool& continued,
                                       bool& atEnd, bool offen);
    // Creates the section's body (a TImpleRumpf here).
    virtual std::unique_ptr<TRumpf> neuerRumpf();
    // Size of the head's own contents entry, from the last InhaltBerechnen.
    TGroesse EigenerEintrag;
};

class tinterfKopf : public tImpleKopf {
  public:
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    const char* Klassenname() const override { return "tinterfKopf"; }

  protected:
    std::unique_ptr<TRumpf> neuerRumpf() override;
};

class tUnitKopf : public tinterfKopf {
  public:
    std::uint8_t erfasse(std::int32_t start, std::int32_t& last, bool& continued,
                         bool& atEnd) override;
    void initZeiger(std::uint8_t code, std::uint8_t tiefe, std::int32_t kettenNr, TMemo* mem,
                    TParser* parser, Canvas* paintBox) override;
    const char* Klassenname() const override { return "tUnitKopf"; }

  protected:
    std::unique_ptr<TRumpf> neuerRumpf() override;
};

// A captured document: the source buffer and the root built on it. The root
// refers to the buffer, so it is declared last and destroyed first.
struct TDokument {
    std::unique_ptr<TParser> Parser;
    std::unique_ptr<TProgrammRumpf> Wurzel;
    bool Ok = false; // false: the file was empty; the root holds nothing
    // The elements of the tree below Wurzel as captured, Wurzel included.
    std::int64_t Elemente = 0;
    // The size of the whole diagram, when the screen geometry ran after the
    // capture (see TErfassung in constructs/laden.h); else 0 x 0.
    TGroesse Groesse{0, 0};
};

// How every document is made: the parser first, over bytes already loaded
// (taken exactly as given; more than MaxTextLaenge of them throw
// TDateiFehler), then the root built and captured on it by the rule set
// regeln, with paintBox as the structure page. gelesen, when given, is
// called once the text has been read into a buffer, before the capture.
TDokument erfasseText(std::string bytes, Regelwerk regeln, Canvas* paintBox,
                      TFortschritt* fortschritt = nullptr,
                      const std::function<void()>& gelesen = {});
