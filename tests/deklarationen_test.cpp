// The declaration pass under both rule sets, and the shapes the modern rules
// give to what today's Free Pascal and Delphi write.
#include "modell.h"

namespace {

// The keywords that the passes leave standing, in lower case, one blank
// between them.
std::string schluesselworte(const std::string& quelle, Regelwerk regeln) {
    bool ok = false;
    // Positions in the symbols refer to the parser's own text, with CR LF line ends, so the words
    // are cut from p.text() below and not from quelle.
    TParser p(crlf(quelle), nullptr, ok, 0, regeln);
    std::string aus;
    // Symbols are read from 1 to SymbolAnzahl - 1.
    for (int i = 1; i < p.SymbolAnzahl; ++i) {
        const TSymbol& s = p.Symbol(i);
        // The ranges lean on the order in which the symbol codes are declared: a code added
        // between two of these ends shows up in the result, and one moved out of a range silently
        // drops from it.
        const bool wort = (s.Code >= syRepeat && s.Code <= syOf) ||
                          (s.Code >= syWith && s.Code <= syInitialization) ||
                          s.Code == syFinalization || (s.Code >= syAsm && s.Code <= syExternal) ||
                          s.Code == syUnit;
        if (!wort) continue;
        // Anfang counts from 1 and Ende is the last byte of the symbol, not the one after it:
        // Anfang 5 and Ende 9 give substr(4, 5).
        std::string t = p.text().substr(static_cast<std::size_t>(s.Anfang - 1),
                                        static_cast<std::size_t>(s.Ende - s.Anfang + 1));
        // A symbol's text may end in blanks, which would otherwise double the separator and spoil
        // the comparison with the routine names.
        while (!t.empty() && t.back() == ' ')
            t.pop_back();
        for (char& c : t)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // A prefix that took its routine's code shows both.
        static const char* const routinen[] = {"procedure", "function", "constructor",
                                               "destructor"};
        // The code minus syProcedure is the index into routinen, so the four names must stand in
        // the order of the codes from syProcedure to syDestructor. A plain "function" equals its
        // name and stays as it is; a "class" that carries the code of a function becomes
        // "class=function".
        if (s.Code >= syProcedure && s.Code <= syDestructor && t != routinen[s.Code - syProcedure])
            t += "=" + std::string(routinen[s.Code - syProcedure]);
        aus += (aus.empty() ? "" : " ") + t;
    }
    return aus;
}

// Compares only the keywords that survive the passes, before any tree is built. A keyword that a
// section or a type body has swallowed is missing from the list, so a missing "then" or "end"
// shows where a section ran too far, and an extra "procedure" shows where a body was closed too
// early.
TEST(Deklarationen, WhatEachRuleSetLeavesStanding) {
    // Both expectations belong to the same source. In two rows, the conditional one and the
    // variable called Operator, they are equal: there the modern rules must change nothing.
    struct Fall {
        const char* quelle;
        const char* klassisch;
        const char* modern;
    };
    // In the first row the classic rules leave the var standing and lose "then" and "else", while
    // the modern rules drop the var and keep both. For the nested class the modern rules leave
    // nothing between "class" and its own "end", so "type class procedure" is all that remains. In
    // the row with the operator, "+=" is no sign of its own: the symbol's text is "operator +",
    // and "=function" is the routine code added to it. The word "function" is missing after
    // "class=function" because the prefix now stands for the whole heading.
    const Fall faelle[] = {
        // An inline declaration opens no section: "then" and "else" after it
        // stay.
        {"begin\n  var I := 0;\n  if I = 0 then A else B;\nend.", "begin var if end",
         "begin if then else end"},
        {"begin\n  for var I := 1 to 3 do A;\n  const C = 1;\n  while C = 1 do B;\nend.",
         "begin for var do const while end", "begin for do while do end"},
        // Blocks are counted as the first alternative of a conditional
        // opens them: after this one none is open, and the var is a section.
        {"procedure P;\nbegin\n{$ifdef F}\n  A;\n{$else}\n  if B then begin\n{$endif}\nend;\n"
         "var\n  V: Integer;\nbegin\n  if V = 0 then C;\nend.",
         "procedure begin if then begin end var begin if then end",
         "procedure begin if then begin end var begin if then end"},
        // A class reference has no body; the class after it keeps its own.
        {"type\n  TC = class of TFoo;\nprocedure P;\nbegin\nend;", "type class begin",
         "type class procedure begin end"},
        // A body runs to its own "end", past nested records, sections and
        // class prefixes.
        {"type\n  T = class\n  strict private\n    type R = record A: Integer; end;\n"
         "    const K = 1;\n    class var N: Integer;\n    class procedure P;\n  end;\n"
         "procedure X;",
         "type class record const class var class procedure", "type class procedure"},
        // An interface type with its GUID is a body too.
        {"type\n  I = interface\n    ['{0}']\n    procedure A;\n    function B: Integer;\n  end;\n"
         "function F: I;",
         "type function end function", "type function"},
        // A prefixed heading ends the section and reads as its routine.
        {"var\n  G: Integer;\nclass function T.Make: T;\nbegin\nend;", "var class begin",
         "var class=function begin end"},
        {"generic procedure P<T>;\nbegin\nend;\noperator +(A, B: T): T;\nbegin\nend;",
         "procedure begin end begin end",
         "generic=procedure begin end operator +=function begin end"},
        // A type helper has a body too.
        {"type\n  TH = type helper for Integer\n    function Text: string;\n  end;\nvar V: TH;",
         "type end var", "type var"},
        // Two alternatives of one body open it once.
        {"type\n  T = packed {$ifdef o} object {$else} record {$endif}\n    A: Integer;\n  end;\n"
         "function F: T;",
         "type object record function", "type object function"},
        // A variable called Operator is no heading.
        {"var\n  Operator: Integer;\nbegin\n  Operator := (1);\nend.", "var begin end",
         "var begin end"},
    };
    // The source is printed with a failure, since the keyword list alone does not tell which row
    // it came from.
    for (const Fall& f : faelle) {
        EXPECT_EQ(schluesselworte(f.quelle, Regelwerk::klassisch), f.klassisch) << f.quelle;
        EXPECT_EQ(schluesselworte(f.quelle, Regelwerk::modern), f.modern) << f.quelle;
    }
}

// Runs the model tests by the modern rules. A test may still switch Regeln between two calls of
// erfasse or gestaltVon, as both tests below do to compare the rule sets.
class Modern : public ModellTest {
  protected:
    void SetUp() override {
        ModellTest::SetUp();
        // Set after the base class's SetUp, so that nothing done there can override the choice.
        Regeln = Regelwerk::modern;
    }
};

// Compares whole trees, not only keywords: a symbol that is wrongly kept or dropped moves lines
// into another object, and that shows here as a different class name or indentation.
TEST_F(Modern, TodaysPascalIsDrawnAsItReads) {
    // gestalt is the expected tree as text, one object a line and two blanks more for each level.
    // A name in brackets is the caption of a bar, a text in quotes is a line of source. "h" marks
    // the head of a construct, "b" its body and "e" the else branch of an if. A line without a
    // star goes on with the chain of lines that the star above it began.
    struct Fall {
        const char* quelle;
        const char* gestalt;
    };
    // Statement lines lose their indentation, but lines of a declaration section keep it, as in "
    // G: Integer; ", so the blanks inside the quotes matter. The word "then" opens the branch's
    // first line and is not part of the head, which ends after the condition: "if I = 0 ". An if
    // without else still has an "e" entry, only empty, as in the operator case. In the interface a
    // routine heading is a single tkompZeile; the same heading in the implementation becomes a
    // tProcKopf with a body. Methods declared inside a class stay lines of the type section and
    // get no tProcKopf.
    const Fall faelle[] = {
        // Inline declarations are statements of their block; the branch and the
        // loop after them keep their shape.
        {"implementation\nprocedure P;\nbegin\n  var I := 0;\n  if I = 0 then\n    A\n  else\n"
         "    B;\n  for var J := 1 to 3 do\n    C(J);\n  D;\nend;\n",
         "TProgrammRumpf\n"
         "  * tImpleKopf [implementation ...]\n"
         "    h tProcZeile \"implementation \"\n"
         "    b TImpleRumpf\n"
         "      * tProcKopf [procedure P; ...]\n"
         "        h tProcZeile \"procedure P; \"\n"
         "        b TProcRumpf\n"
         "          * TBlock [begin...end]\n"
         "            * tRumpfZeile \"begin\"\n"
         "              tRumpfZeile \"var I := 0;\"\n"
         "            * TIfKopf\n"
         "              h tIfThenZeile \"if I = 0 \"\n"
         "              b TThenRumpf\n"
         "                * tThenRumpfZeile \"then \"\n"
         "                  tThenRumpfZeile \"A \"\n"
         "              e TRumpf\n"
         "                * tRumpfZeile \"else \"\n"
         "                  tRumpfZeile \"B;\"\n"
         "            * TWKopf\n"
         "              h tDoZeile \"for var J := 1 to 3 do\"\n"
         "              b TRumpf\n"
         "                * tRumpfZeile \"C(J);\"\n"
         "            * tRumpfZeile \"D;\"\n"
         "              tRumpfZeile \"end;\"\n"},
        // The same in a program's main block.
        {"begin\n  const C = 1;\n  var X: Integer;\n  while X = C do\n    X := X + 1;\n  "
         "Y;\nend.\n",
         "TProgrammRumpf\n"
         "  * TBlock [begin...end]\n"
         "    * tRumpfZeile \"begin\"\n"
         "      tRumpfZeile \"const C = 1;\"\n"
         "      tRumpfZeile \"var X: Integer;\"\n"
         "    * TWKopf\n"
         "      h tDoZeile \"while X = C do\"\n"
         "      b TRumpf\n"
         "        * tRumpfZeile \"X := X + 1;\"\n"
         "    * tRumpfZeile \"Y;\"\n"
         "      tRumpfZeile \"end.\"\n"},
        // Prefixed routines right after a var section are routines of the section.
        {"implementation\nvar\n  G: Integer;\nclass function TFoo.Make: TFoo;\nbegin\n  Result := "
         "nil;\n"
         "end;\nclass procedure TFoo.Run;\nbegin\nend;\n",
         "TProgrammRumpf\n"
         "  * tImpleKopf [implementation ...]\n"
         "    h tProcZeile \"implementation \"\n"
         "    b TImpleRumpf\n"
         "      * tTypeBlock [var...]\n"
         "        * tTypeRumpfZeile \"var \"\n"
         "          tTypeRumpfZeile \"  G: Integer; \"\n"
         "      * tProcKopf [class function TFoo.Make: TFoo; ...]\n"
         "        h tProcZeile \"class function TFoo.Make: TFoo; \"\n"
         "        b TProcRumpf\n"
         "          * TBlock [begin...end]\n"
         "            * tRumpfZeile \"begin\"\n"
         "              tRumpfZeile \"Result := nil;\"\n"
         "              tRumpfZeile \"end;\"\n"
         "      * tProcKopf [class procedure TFoo.Run; ...]\n"
         "        h tProcZeile \"class procedure TFoo.Run; \"\n"
         "        b TProcRumpf\n"
         "          * TBlock [begin...end]\n"
         "            * tRumpfZeile \"begin\"\n"
         "              tRumpfZeile \"end;\"\n"},
        // A class reference has no body; a class body holds prefixed members,
        // nested types and sections; a helper is a body too.
        {"implementation\ntype\n  TFooClass = class of TFoo;\n  TBar = class\n  strict private\n"
         "    class var N: Integer;\n    type TR = record A: Byte; end;\n    const K = 2;\n  "
         "public\n"
         "    class property Count: Integer read N;\n    class procedure Go;\n  end;\n"
         "  TH = record helper for TR\n    procedure Show;\n  end;\n"
         "procedure TBar.Go;\nbegin\n  N := K;\nend;\n",
         "TProgrammRumpf\n"
         "  * tImpleKopf [implementation ...]\n"
         "    h tProcZeile \"implementation \"\n"
         "    b TImpleRumpf\n"
         "      * tTypeBlock [type...]\n"
         "        * tTypeRumpfZeile \"type \"\n"
         "          tTypeRumpfZeile \"  TFooClass = class of TFoo; \"\n"
         "          tTypeRumpfZeile \"  TBar = class \"\n"
         "          tTypeRumpfZeile \"  strict private \"\n"
         "          tTypeRumpfZeile \"    class var N: Integer; \"\n"
         "          tTypeRumpfZeile \"    type TR = record A: Byte; end; \"\n"
         "          tTypeRumpfZeile \"    const K = 2; \"\n"
         "          tTypeRumpfZeile \"  public \"\n"
         "          tTypeRumpfZeile \"    class property Count: Integer read N; \"\n"
         "          tTypeRumpfZeile \"    class procedure Go; \"\n"
         "          tTypeRumpfZeile \"  end; \"\n"
         "          tTypeRumpfZeile \"  TH = record helper for TR \"\n"
         "          tTypeRumpfZeile \"    procedure Show; \"\n"
         "          tTypeRumpfZeile \"  end; \"\n"
         "      * tProcKopf [procedure TBar.Go; ...]\n"
         "        h tProcZeile \"procedure TBar.Go; \"\n"
         "        b TProcRumpf\n"
         "          * TBlock [begin...end]\n"
         "            * tRumpfZeile \"begin\"\n"
         "              tRumpfZeile \"N := K;\"\n"
         "              tRumpfZeile \"end;\"\n"},
        // An interface type with its GUID stays whole in its type section.
        {"unit U;\ninterface\ntype\n  IFoo = interface\n    "
         "['{12345678-1234-1234-1234-123456789012}']\n"
         "    procedure A;\n    function B: Integer;\n  end;\nfunction Make: "
         "IFoo;\nimplementation\n"
         "function Make: IFoo;\nbegin\nend;\nend.\n",
         "TProgrammRumpf\n"
         "  * tUnitKopf [unit U;...]\n"
         "    h tusesZeile \"unit U;\"\n"
         "    b TUnitRumpf\n"
         "      * tinterfKopf [interface ...]\n"
         "        h tProcZeile \"interface \"\n"
         "        b TInterfRumpf\n"
         "          * tTypeBlock [type...]\n"
         "            * tTypeRumpfZeile \"type \"\n"
         "              tTypeRumpfZeile \"  IFoo = interface \"\n"
         "              tTypeRumpfZeile \"    ['{12345678-1234-1234-1234-123456789012}'] \"\n"
         "              tTypeRumpfZeile \"    procedure A; \"\n"
         "              tTypeRumpfZeile \"    function B: Integer; \"\n"
         "              tTypeRumpfZeile \"  end; \"\n"
         "          * tkompZeile \"function Make: IFoo; \"\n"
         "      * tImpleKopf [implementation ...]\n"
         "        h tProcZeile \"implementation \"\n"
         "        b TImpleRumpf\n"
         "          * tProcKopf [function Make: IFoo; ...]\n"
         "            h tProcZeile \"function Make: IFoo; \"\n"
         "            b TProcRumpf\n"
         "              * TBlock [begin...end]\n"
         "                * tRumpfZeile \"begin\"\n"
         "                  tRumpfZeile \"end;\"\n"
         "          * tkompZeile \"end. \"\n"},
        // Operators, in a record and on their own, are routines with their bodies.
        {"implementation\ntype\n  TVec = record\n    X: Integer;\n"
         "    class operator Add(const A, B: TVec): TVec;\n  end;\n"
         "class operator TVec.Add(const A, B: TVec): TVec;\nbegin\n  if A.X = 0 then\n    Result "
         ":= B;\n"
         "end;\noperator *(const A: TVec; N: Integer): TVec;\nbegin\n  Result.X := A.X * "
         "N;\nend;\n",
         "TProgrammRumpf\n"
         "  * tImpleKopf [implementation ...]\n"
         "    h tProcZeile \"implementation \"\n"
         "    b TImpleRumpf\n"
         "      * tTypeBlock [type...]\n"
         "        * tTypeRumpfZeile \"type \"\n"
         "          tTypeRumpfZeile \"  TVec = record \"\n"
         "          tTypeRumpfZeile \"    X: Integer; \"\n"
         "          tTypeRumpfZeile \"    class operator Add(const A, B: TVec): TVec; \"\n"
         "          tTypeRumpfZeile \"  end; \"\n"
         "      * tProcKopf [class operator TVec.Add(const A, B: TVec): TVec; ...]\n"
         "        h tProcZeile \"class operator TVec.Add(const A, B: TVec): TVec; \"\n"
         "        b TProcRumpf\n"
         "          * TBlock [begin...end]\n"
         "            * tRumpfZeile \"begin\"\n"
         "            * TIfKopf\n"
         "              h tIfThenZeile \"if A.X = 0 \"\n"
         "              b TThenRumpf\n"
         "                * tThenRumpfZeile \"then \"\n"
         "                  tThenRumpfZeile \"Result := B;\"\n"
         "              e TRumpf\n"
         "            * tRumpfZeile \"end;\"\n"
         "      * tProcKopf [operator *(const A: TVec; N: Integer): TVec; ...]\n"
         "        h tProcZeile \"operator *(const A: TVec; N: Integer): TVec; \"\n"
         "        b TProcRumpf\n"
         "          * TBlock [begin...end]\n"
         "            * tRumpfZeile \"begin\"\n"
         "              tRumpfZeile \"Result.X := A.X * N;\"\n"
         "              tRumpfZeile \"end;\"\n"},
    };
    for (const Fall& f : faelle) {
        // Needed in every round, not just in the first: the end of the round before leaves the
        // classic rules set.
        Regeln = Regelwerk::modern;
        // Kept as a string because the second call of gestaltVon below parses the source again by
        // the other rules.
        const std::string modern = gestaltVon(f.quelle);
        EXPECT_EQ(modern, f.gestalt) << f.quelle;
        // Checked before the classic run, whose messages about the same source are no fault of the
        // modern rules.
        EXPECT_TRUE(Meldungen.Texte.empty()) << f.quelle;
        // Each case is one the classic rules draw otherwise.
        Regeln = Regelwerk::klassisch;
        // Guards the table itself: a row that both rule sets draw alike would pass without testing
        // a modern rule, and belongs in the next test instead.
        EXPECT_NE(gestaltVon(f.quelle), modern) << f.quelle;
        // Messages pile up in the fixture, so those of the classic run must go before the next row
        // expects an empty list.
        Meldungen.Texte.clear();
    }
}

// The counterpart of the test above: the modern rules may differ only where a source uses what
// they add. Two whole trees are compared with each other and not with a written one, so a change
// that alters both in the same way goes unnoticed here.
TEST_F(Modern, ASourceWithoutTheirFeaturesGivesTheClassicTree) {
    // The source gathers old forms that resemble the new ones or make it hard to count bodies: a
    // forward "TForm = class;" without a body, a variant record whose "case" shares the record's
    // "end", a method pointer ending in "of object", and methods declared inside a class. A nested
    // routine, a case with else, try, asm and an initialization part follow. Anything added here
    // must be free of inline declarations, class-prefixed routines, helpers and operators, or the
    // two trees may rightly differ.
    const std::string quelle =
        "unit Lager;\ninterface\nuses SysUtils;\ntype\n  TArt = (aEins, aZwei);\n"
        "  TForm = class;\n  TPunkt = record X, Y: Integer; end;\n"
        "  TVariante = record\n    case Art: TArt of\n      aEins: (A: Integer);\n"
        "      aZwei: (B: Byte);\n  end;\n"
        "  TAlt = object\n    procedure Zeige;\n  end;\n"
        "  TForm = class(TObject)\n  private\n    FOnKlick: procedure(S: TObject) of object;\n"
        "    function Gib: Integer; virtual;\n  public\n    constructor Create;\n"
        "    destructor Destroy; override;\n    property Wert: Integer read Gib;\n  end;\n"
        "const\n  Max = 10;\nvar\n  Zaehler: Integer;\nprocedure Starte;\n"
        "implementation\ntype\n  TIntern = record A: Integer; end;\nconst\n  K = 2;\n"
        "procedure TAlt.Zeige;\nbegin\nend;\n"
        "function TForm.Gib: Integer;\nvar\n  I: Integer;\n"
        "  procedure Innen;\n  begin\n    Inc(I);\n  end;\n"
        "begin\n  I := 0;\n  if I = K then\n    Innen\n  else\n    repeat\n      Inc(I)\n"
        "    until I > Max;\n  case I of\n    1: Innen;\n  else\n    Result := I;\n  end;\n"
        "  with Self do\n    try\n      Innen;\n    except\n      on E: Exception do Raise;\n"
        "    end;\n  asm\n    nop\n  end;\nend;\n"
        "constructor TForm.Create;\nbegin\n  inherited Create;\nend;\n"
        "destructor TForm.Destroy;\nbegin\n  inherited;\nend;\n"
        "procedure Starte;\nbegin\n  for Zaehler := 1 to Max do\n    while Zaehler < K do\n"
        "      Inc(Zaehler);\nend;\ninitialization\n  Starte;\nend.\n";
    // Parses the source by the given rules into the fixture's D and returns the tree as text. It
    // has to return a string, since the next call fills D anew and the tree of the first run is
    // gone by then.
    auto baum = [&](Regelwerk regeln) {
        Regeln = regeln;
        erfasse(quelle);
        std::ostringstream aus;
        // The name is the same "x" in both runs, so that the texts can differ only through the
        // tree.
        schreibeBaum(aus, "x", D);
        return aus.str();
    };
    const std::string klassisch = baum(Regelwerk::klassisch);
    // The classic text is the expected side: in a failure it is the modern tree that has strayed.
    EXPECT_EQ(baum(Regelwerk::modern), klassisch);
    // The comparison covers the routines and their bodies.
    EXPECT_NE(klassisch.find("TForm.Gib"), std::string::npos);
    // This statement stands in the last routine, inside a while inside a for, so finding it shows
    // that the tree reaches almost to the end of the source. Without such a check two trees cut
    // short at the same place would also be equal.
    EXPECT_NE(klassisch.find("Inc(Zaehler);"), std::string::npos);
    // Nothing is cleared between the two runs, so this covers the messages of both.
    EXPECT_TRUE(Meldungen.Texte.empty());
}

} // namespace
