// Today's sources under the modern rules: conditional alternatives that open
// the same structure twice, strings and comments inside groups, statements
// without ";" before until, except and finally, a unit that ends after its
// declarations, anonymous methods. Each case
// asserts the shape a reader needs: the routines stay routines of their
// section, a loop or branch is one, and what follows it is not inside it.
#include "constructs/repeat.h"
#include "constructs/versuch.h"
#include "constructs/wenn.h"
#include "konstrukte.h"

#include <sstream>

namespace {

// The query helpers read D, the document of the last capture, so a test captures first and asks
// afterwards. Elements found belong to that tree.
class HeutigesPascal : public ModellTest {
  protected:
    void SetUp() override {
        ModellTest::SetUp();
        Regeln = Regelwerk::modern;
    }
    // The first heading line of every routine that is an element of the
    // implementation section itself, not of a block or another routine.
    Texte routinen() {
        Texte t;
        // The walk covers the whole tree, but only direct elements of a TImpleRumpf count. A
        // routine that fell into a block left open before it is therefore missing from the list,
        // which is how the tests notice a begin counted twice.
        besucheAlle(*D.Wurzel, [&](TStruk& e) {
            if (std::string(e.Klassenname()) != "TImpleRumpf") return;
            for (TStruk* r : elemente(koll(e)))
                if (std::string(r->Klassenname()) == "tProcKopf")
                    t.push_back(kettenTexte(dynamic_cast<TKopf&>(*r).KopfZeilen.get()).front());
        });
        return t;
    }
    // The tree dump of the source under a rule set.
    std::string baum(const std::string& quelle, Regelwerk regeln) {
        // The rule set stays changed after the call, so a test that goes on capturing has to set
        // Regeln itself.
        Regeln = regeln;
        erfasse(quelle);
        std::ostringstream aus;
        schreibeBaum(aus, "x", D);
        return aus.str();
    }
    // The first element of the class named klasse, or none.
    TStruk* erstes(const std::string& klasse) {
        TStruk* gefunden = nullptr;
        // The walk meets an outer element before those inside it, so of nested elements of one
        // class the outermost is found.
        besucheAlle(*D.Wurzel, [&](TStruk& e) {
            if (!gefunden && e.Klassenname() == klasse) gefunden = &e;
        });
        return gefunden;
    }
    // How many elements are of the class named klasse.
    int anzahl(const std::string& klasse) {
        int n = 0;
        besucheAlle(*D.Wurzel, [&](TStruk& e) { n += e.Klassenname() == klasse; });
        return n;
    }
    // Whether some line of the tree reads exactly text.
    bool zeileDa(const std::string& text) {
        bool da = false;
        besucheAlle(*D.Wurzel, [&](TStruk& e) {
            // The whole line has to match, with any blank at its end, as in "if g(i) then begin ".
            if (tZeile* z = e.alsZeile()) da |= z->Zeilentext == text;
        });
        return da;
    }
};

std::string einheit(const std::string& implementierung) {
    return "unit u;\ninterface\nimplementation\n" + implementierung + "end.\n";
}

// A unit whose method T.M has the statements anweisungen, followed by T.N.
std::string mitAnweisungen(const std::string& anweisungen) {
    // The added "end;" closes T.M only if the statements are balanced. T.N is the probe: with one
    // begin too many it would land inside T.M and drop out of routinen().
    return einheit("procedure T.M;\nbegin\n" + anweisungen + "end;\nprocedure T.N;\nbegin end;\n");
}
const Texte MundN = {"procedure T.M; ", "procedure T.N; "};

// With X defined or not, this source has three begin and three end, since one of the two if lines
// applies. Read as plain text it has four begin, and the last end then closes the loop instead of
// T.A.
const std::string ZweiAnfaenge = einheit("procedure T.A;\n"
                                         "begin\n"
                                         "  while i < n do begin\n"
                                         "{$ifdef X}\n"
                                         "    if f(i) then begin\n"
                                         "{$else}\n"
                                         "    if g(i) then begin\n"
                                         "{$endif}\n"
                                         "      Exit;\n"
                                         "    end;\n"
                                         "    inc(i);\n"
                                         "  end;\n"
                                         "  done;\n"
                                         "end;\n"
                                         "procedure T.B;\n"
                                         "begin\n"
                                         "end;\n");

TEST_F(HeutigesPascal, AlternativesOpeningTheSameBlockFollowTheFirstAndShowTheOthersAsText) {
    erfasse(ZweiAnfaenge);
    EXPECT_EQ(routinen(), (Texte{"procedure T.A; ", "procedure T.B; "}));
    EXPECT_EQ(zaehle<TIfKopf>(*D.Wurzel), 1);
    EXPECT_TRUE(zeileDa("if g(i) then begin "));
    // "inc(i)" is in the loop after the if, "done" after the loop.
    TStruk* schleife = erstes("TWKopf");
    ASSERT_NE(schleife, nullptr);
    // The loop's last element ends with the loop's own "end;", so the "inc(i);" before it lies in
    // the loop and not in the if.
    EXPECT_EQ(kettenTexte(&nth(rumpf(*schleife), -1)), (Texte{"inc(i);", "end;"}));
    EXPECT_TRUE(zeileDa("done;"));
    EXPECT_TRUE(Meldungen.Texte.empty());

    // The classic rules open the block twice and lose the routine after it.
    Regeln = Regelwerk::klassisch;
    erfasse(ZweiAnfaenge);
    EXPECT_EQ(routinen(), Texte{"procedure T.A; "});
}

TEST_F(HeutigesPascal, TableOfConditionalShapes) {
    struct Fall {
        const char* name;
        std::string quelle;
        Texte routinen;
        int schleifen, verzweigungen; // while and for heads, if heads
    };
    // In each source several alternatives begin the same thing and the text after them completes
    // it once. The second case has if a, if b and if c but a single end, so one if may count; the
    // third has four such lines. In the fourth, F( and G( share one closing parenthesis. The last
    // has neither loop nor if, so its evidence is that T.N is still a routine of the section.
    const Fall faelle[] = {
        {"two headings for one body",
         einheit("{$IFDEF A}\n"
                 "procedure T.M(a: Integer);\n"
                 "{$ELSE}\n"
                 "procedure T.M(a: Int64);\n"
                 "{$ENDIF}\n"
                 "var x: Integer;\n"
                 "begin\n"
                 "  for x := 1 to a do y;\n"
                 "end;\n"
                 "procedure T.N;\n"
                 "begin end;\n"),
         {"procedure T.M(a: Integer); ", "procedure T.N; "},
         1,
         0},
        {"nested directives inside the second alternative are counted as one",
         mitAnweisungen("{$IFDEF A}\n"
                        "  if a then begin\n"
                        "{$ELSE}\n"
                        "  {$IFDEF B} if b then begin {$ELSE} if c then begin {$ENDIF}\n"
                        "{$ENDIF}\n"
                        "    x;\n"
                        "  end;\n"
                        "  while c do y;\n"),
         MundN, 1, 1},
        {"nested directives inside the first alternative",
         mitAnweisungen("{$IF defined(A)}\n"
                        "  {$IFDEF B} if b then begin {$ELSE} if a then begin {$ENDIF}\n"
                        "{$ELSEIF defined(C)}\n"
                        "  if c then begin\n"
                        "{$ELSE}\n"
                        "  if d then begin\n"
                        "{$IFEND}\n"
                        "    x;\n"
                        "  end;\n"),
         MundN, 0, 1},
        {"a call opened in each alternative",
         mitAnweisungen("  if a then\n"
                        "{$ifdef X}\n"
                        "    F(1,\n"
                        "{$else}\n"
                        "    G(2,\n"
                        "{$endif}\n"
                        "      3)\n"
                        "  else\n"
                        "    H;\n"
                        "  for i := 1 to 2 do z;\n"),
         MundN, 1, 1},
        {"the Mac directives",
         mitAnweisungen("{$ifc A}\n"
                        "  with r do begin\n"
                        "{$elsec}\n"
                        "  with s do begin\n"
                        "{$endc}\n"
                        "    x;\n"
                        "  end;\n"),
         MundN, 0, 0},
    };
    for (const Fall& f : faelle) {
        // Cleared for each case, so that a message from one is not charged to the next.
        Meldungen.Texte.clear();
        erfasse(f.quelle);
        EXPECT_EQ(routinen(), f.routinen) << f.name;
        EXPECT_EQ(anzahl("TWKopf"), f.schleifen) << f.name;
        EXPECT_EQ(zaehle<TIfKopf>(*D.Wurzel), f.verzweigungen) << f.name;
        EXPECT_TRUE(Meldungen.Texte.empty()) << f.name;
    }
}

TEST_F(HeutigesPascal, AlternativesThatOpenNothingTwiceGiveTheClassicTree) {
    // These alternatives can stand side by side: they hold complete statements or routines, or
    // headings without a body. {$IFDEF B} has no second alternative at all, and its begin and end
    // sit in two separate groups.
    const std::string faelle[] = {
        einheit("procedure T.M;\n"
                "begin\n"
                "{$IFDEF A} x := 1; {$ELSE} x := 2; {$ENDIF}\n"
                "{$IFDEF B} if a then begin {$ENDIF}\n"
                "  y;\n"
                "{$IFDEF B} end; {$ENDIF}\n"
                "end;\n"),
        einheit("{$IFDEF A}\n"
                "procedure T.M; begin a; end;\n"
                "{$ELSE}\n"
                "procedure T.M; begin b; end;\n"
                "{$ENDIF}\n"),
        "unit u;\ninterface\n"
        "{$IFDEF A}\nfunction F: Integer; cdecl;\n{$ELSE}\nfunction F: Integer; stdcall;\n"
        "{$ENDIF}\nimplementation\nend.\n",
    };
    for (const std::string& q : faelle)
        EXPECT_EQ(baum(q, Regelwerk::modern), baum(q, Regelwerk::klassisch)) << q;
}

TEST_F(HeutigesPascal, QuotesAndCommentsInsideAGroupHideItsParentheses) {
    // Without the hidden ones, f has one opening and one closing parenthesis: ']' and 'it''s ('
    // are strings, the doubled quote not ending the second, and the ) in each of the three comment
    // forms is skipped. The string after g( has no closing quote and ends with its line, so the
    // ");" below closes g and the for loop stays outside.
    const std::string quelle = einheit("procedure T.A;\n"
                                       "begin\n"
                                       "  Writeln(')');\n"
                                       "  f([']'], 'it''s (', {)} a (* ) *), b // )\n"
                                       "  );\n"
                                       "  g('unclosed (\n"
                                       "  );\n"
                                       "  for i := 1 to 3 do\n"
                                       "    x;\n"
                                       "  y;\n"
                                       "end;\n"
                                       "procedure T.B;\n"
                                       "begin\n"
                                       "end;\n");
    erfasse(quelle);
    EXPECT_EQ(routinen(), (Texte{"procedure T.A; ", "procedure T.B; "}));
    TStruk* schleife = erstes("TWKopf");
    ASSERT_NE(schleife, nullptr);
    EXPECT_EQ(kettenTexte(dynamic_cast<TKopf&>(*schleife).KopfZeilen.get()),
              Texte{"for i := 1 to 3 do"});
    EXPECT_EQ(kettenTexte(&nth(rumpf(*schleife), 0)), Texte{"x;"});
    EXPECT_TRUE(zeileDa("y;"));
    EXPECT_TRUE(Meldungen.Texte.empty());
}

TEST_F(HeutigesPascal, AStatementWithoutSemicolonEndsBeforeUntilExceptAndFinally) {
    struct Fall {
        const char* name;
        std::string anweisungen;
        const char* klasse; // the construct around the if
        Texte dannZweig;    // the lines of the then branch
    };
    // None of these ifs has a semicolon before the keyword that ends the block around it. In the
    // first case the source breaks the line after then, so the branch has two lines, and until
    // must not become a third. In the last it is the else branch that meets except.
    const Fall faelle[] = {
        {"until",
         "  repeat\n    if a then\n      x := 1\n  until b\n",
         "TRepeatKopf",
         {"then ", "x := 1 "}},
        {"except",
         "  try\n    if a then x := 1\n  except\n    z\n  end;\n",
         "TTryKopf",
         {"then x := 1 "}},
        {"finally", "  try\n    if a then x\n  finally\n    w\n  end;\n", "TTryKopf", {"then x "}},
        {"an else branch before except",
         "  try\n    if a then x else y\n  except\n  end;\n",
         "TTryKopf",
         {"then x "}},
    };
    for (const Fall& f : faelle) {
        Meldungen.Texte.clear();
        erfasse(mitAnweisungen(f.anweisungen + "  done;\n"));
        EXPECT_EQ(routinen(), MundN) << f.name;
        EXPECT_EQ(anzahl(f.klasse), 1) << f.name;
        TStruk* wenn = erstes("TIfKopf");
        ASSERT_NE(wenn, nullptr) << f.name;
        // Element 0 of the if's body is its then branch; the exact lines show that neither the
        // keyword nor an else got in.
        EXPECT_EQ(kettenTexte(&nth(rumpf(*wenn), 0)), f.dannZweig) << f.name;
        EXPECT_TRUE(zeileDa("done;")) << f.name;
        EXPECT_TRUE(Meldungen.Texte.empty()) << f.name;
    }
}

TEST_F(HeutigesPascal, AConditionWithoutSemicolonEndsBeforeTheEnclosingEnd) {
    // The text closes T.M itself and opens T.O, whose "end;" comes from mitAnweisungen; hence
    // three routines. Condition b has to stop at else, and d at the "end;" of T.M. Had d taken
    // that in, T.M would stay open and T.O would be missing from the section.
    erfasse(mitAnweisungen("  if c then\n"
                           "    repeat\n"
                           "      x\n"
                           "    until b\n"
                           "  else\n"
                           "    repeat y until d\n"
                           "end;\n"
                           "procedure T.O;\n"
                           "begin\n"));
    EXPECT_EQ(routinen(), (Texte{"procedure T.M; ", "procedure T.O; ", "procedure T.N; "}));
    ASSERT_EQ(anzahl("TRepeatKopf"), 2);
    TStruk* wenn = erstes("TIfKopf");
    ASSERT_NE(wenn, nullptr);
    TStruk* sonst = dynamic_cast<TKopf&>(*wenn).gibElseRumpf();
    ASSERT_NE(sonst, nullptr);
    EXPECT_EQ(nth(*sonst, -1).Klassenname(), std::string("TRepeatKopf"));
    // The head carries the loop's closing condition, hence "Repeat until d " for "repeat y until
    // d" in the source.
    EXPECT_EQ(kettenTexte(dynamic_cast<TKopf&>(nth(*sonst, -1)).KopfZeilen.get()),
              Texte{"Repeat until d "});
    EXPECT_TRUE(Meldungen.Texte.empty());
}

TEST_F(HeutigesPascal, AUnitMayEndRightAfterItsDeclarations) {
    // The first end closes the record and the second the unit. With no implementation section to
    // hold it, the final "end." becomes the last element of the interface section.
    erfasse("unit u;\ninterface\nconst\n  A = 1;\ntype\n  R = record x: Integer; end;\nend.\n");
    EXPECT_TRUE(Meldungen.Texte.empty());
    TStruk* abschnitt = erstes("TInterfRumpf");
    ASSERT_NE(abschnitt, nullptr);
    EXPECT_EQ(kettenTexte(&nth(*abschnitt, -1)), Texte{"end. "});
}

TEST_F(HeutigesPascal, AnonymousMethodsAreRoutinesWithTheirLoopsAndBranches) {
    // Three places for a routine inside a statement: as the last argument, as an argument with
    // another after it, and on the right of an assignment. In "end);" the end closes the routine
    // while the rest still belongs to the call.
    erfasse(mitAnweisungen("  TThread.Synchronize(nil, procedure\n"
                           "    var i: Integer;\n"
                           "    begin\n"
                           "      for i := 1 to 3 do\n"
                           "        x(i);\n"
                           "    end);\n"
                           "  L.Sort(function(const A, B: Integer): Integer\n"
                           "    begin\n"
                           "      if A < B then Result := -1 else Result := 1;\n"
                           "    end, 3);\n"
                           "  P := procedure begin while a do b; end;\n"
                           "  done;\n"));
    EXPECT_EQ(routinen(), MundN);
    // The three anonymous methods are routines of T.M's block, each with its
    // loop or branch inside.
    TStruk* block = erstes("TBlock");
    ASSERT_NE(block, nullptr);
    Texte koepfe;
    // Only direct elements of the block are taken, so a routine nested in the one before it would
    // be missing from koepfe. The walk below then finds one construct in each: the for, the if and
    // the while.
    for (TStruk* e : elemente(koll(*block)))
        if (std::string(e->Klassenname()) == "tProcKopf") {
            koepfe.push_back(kettenTexte(dynamic_cast<TKopf&>(*e).KopfZeilen.get()).front());
            int konstrukte = 0;
            besucheAlle(*e, [&](TStruk& x) {
                const std::string k = x.Klassenname();
                konstrukte += k == "TWKopf" || k == "TIfKopf";
            });
            EXPECT_EQ(konstrukte, 1) << koepfe.back();
        }
    EXPECT_EQ(koepfe,
              (Texte{"procedure ", "function(const A, B: Integer): Integer ", "procedure "}));
    EXPECT_EQ(kettenTexte(&nth(*block, -1)), (Texte{"done;", "end;"}));
    EXPECT_TRUE(Meldungen.Texte.empty());
}

TEST_F(HeutigesPascal, AParenthesisLeftOpenStaysInItsLine) {
    // Two parentheses open and one closes, so no later one completes the group, and it has to end
    // with its line. A call whose closing parenthesis does come may run over several lines, as f
    // does in the test of quotes and comments.
    erfasse(mitAnweisungen("  x := (a + (b) shr n;\n"
                           "  for i := 1 to 2 do y;\n"));
    EXPECT_EQ(routinen(), MundN);
    EXPECT_EQ(anzahl("TWKopf"), 1);
    EXPECT_TRUE(Meldungen.Texte.empty());
}

TEST_F(HeutigesPascal, DeepDirectivesAndGroupsStayOnTheStack) {
    // With this many levels, code that called itself once per level would need a hundred thousand
    // frames at once.
    const int n = 100000;
    std::string alternativen = "begin\n", gruppe = "begin\n  f(";
    // Each line leaves a begin open, so the blocks nest while the directives stand one after the
    // other.
    for (int i = 0; i < n; ++i)
        alternativen += "{$IF A}if a then begin{$ELSE}begin{$ENDIF}\n";
    // The same with calls: each line opens a further group, beside a quoted parenthesis that must
    // not count.
    for (int i = 0; i < n; ++i)
        gruppe += "{$IF A}g('(',{$ELSE}h(')',{$ENDIF}\n";
    gruppe += std::string(static_cast<std::size_t>(n), ')') + ";\nend.\n";
    alternativen += "end.\n";
    std::string verschachtelt = "begin\n";
    // Here the directives themselves nest: n of them open before "x;", and each
    // {$ELSE}begin{$ENDIF} after it belongs to the innermost one still open.
    for (int i = 0; i < n; ++i)
        verschachtelt += "{$IFDEF A}begin\n";
    verschachtelt += "x;\n";
    for (int i = 0; i < n; ++i)
        verschachtelt += "{$ELSE}begin{$ENDIF}\n";
    verschachtelt += "end.\n";
    for (Regelwerk r : {Regelwerk::modern, Regelwerk::klassisch}) {
        for (const std::string* q : {&alternativen, &gruppe, &verschachtelt}) {
            Regeln = r;
            mitHauptstapel([&] {
                erfasse(*q);
                // The bound rules out a capture that gives up early. A line of alternativen has 43
                // characters, so the source has about 4.3 million, and the walk must give more
                // than about 1.07 million entries.
                EXPECT_GT(durchlaufe().size(), q->size() / 4);
                // Emptying D here releases the deep tree inside the callback too; left to the next
                // capture or the end of the test, that would happen outside mitHauptstapel.
                D = TDokument{};
            });
        }
    }
}

} // namespace
