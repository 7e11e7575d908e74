// Statements where they stand under the modern rules: a begin block inside a
// block, the statement list of a case's else part, an else that belongs to
// the nearest if without one, "&" before a reserved word, a number before a
// keyword, assembler labels, plain except parts, finalization parts,
// conditional alternatives that open the same thing twice, and the texts of
// lines (strings, comments, tabs). Each case gives a routine's
// statements and the outline the routine must have under the modern rules;
// the classic rules read the same source into another outline (the reason
// the rule exists).
#include "constructs/programm.h"
#include "model/kopf.h"
#include "modell.h"

#include <string>

namespace {

// A short name for the elements a reader sees as figures; others (bodies,
// rows of branches) only hold what is inside them.
std::string figurName(const std::string& klasse) {
    // The comparison is exact and case-sensitive, and the class names mix the prefixes "t" and
    // "T", so a misspelt or renamed class gives no error here: it falls through to the empty name
    // and its figure loses its parentheses in the outline. Functions are "proc" too, as in "proc(
    // 'function F: Integer;' ...".
    if (klasse == "tProcKopf") return "proc";
    // Only a begin block standing as a statement of its own, or as the routine's block, is
    // expected as "block". The begin of a branch or loop body stays plain text, as in "loop(
    // 'while C do' 'begin' 'X;' 'end' )".
    if (klasse == "TBlock") return "block";
    if (klasse == "TIfKopf") return "if";
    // One name for both loop forms: the expected outlines use it for "for I := 1 to 2 do" as well
    // as for "while C do".
    if (klasse == "TWKopf") return "loop";
    if (klasse == "TCaseKopf") return "case";
    // Not only labelled arms: the tables also expect the else part as "arm( 'else' ... )" and the
    // closing line of the case as a last "arm( 'end;' )".
    if (klasse == "TKonstantenKopf") return "arm";
    if (klasse == "TTryKopf") return "try";
    // The condition is expected ahead of the body although the source has it behind: "repeat X;
    // until A" reads "repeat( 'Repeat until A' 'X;' )".
    if (klasse == "TRepeatKopf") return "repeat";
    if (klasse == "TWithKopf") return "with";
    // Covers finalization as well. A finalization that follows an initialization part stays in the
    // same figure, so the outline has a single "init(" with both words inside it.
    if (klasse == "TInitKopf") return "init";
    if (klasse == "tAsmBlock") return "asm";
    // The empty name makes an element transparent: umriss writes neither name nor parentheses for
    // it but still descends into it, so its lines appear directly in the enclosing figure.
    return "";
}

// Without the blanks at its ends (tabs stay, to be seen).
std::string ohneRand(std::string s) {
    // A text of blanks alone is emptied here, and the empty() test must come first because back()
    // needs a non-empty string.
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    // After the loop above the last character is no blank, so npos can only mean that s is empty.
    // "  X; " has become "  X;" by now, a is 2 and the result is "X;".
    std::size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a);
}

// The outline: every line's text in quotes, every figure as name(...), an
// if's else branch after "|".
void umriss(std::string& aus, TStruk& e) {
    // A line is a leaf and ends the recursion. Its successor is not followed here: the loops
    // further down walk the Naechster chains, and following them here too would write the later
    // lines twice.
    if (tZeile* z = e.alsZeile()) {
        const std::string t = ohneRand(z->Zeilentext.str());
        // Lines that are empty or hold only blanks leave no trace, so the expected outlines need
        // not list them, while a line holding just a tab would show up. Quotes inside the text are
        // not escaped: S := 'x'; becomes 'S := 'x';'. The blank after each item means that a
        // non-empty outline ends in a blank, which the expected strings must have too.
        if (!t.empty()) aus += "'" + t + "' ";
        return;
    }
    const std::string name = figurName(e.Klassenname());
    if (!name.empty()) aus += name + "( ";
    // Head lines, body and else branch are written in this fixed order, which is the order the
    // expected strings rely on. The body is optional, hence the null test.
    if (auto* kopf = dynamic_cast<TKopf*>(&e)) {
        for (TStruk* h = kopf->KopfZeilen.get(); h; h = h->Naechster.get())
            umriss(aus, *h);
        if (kopf->Rumpf) umriss(aus, *kopf->Rumpf);
        // The bar depends on the else branch existing as an element, not on it holding text. An if
        // without an else is therefore expected with an empty branch, as in "if( 'if A' 'then Z;'
        // | )".
        if (TStruk* s = kopf->gibElseRumpf()) {
            aus += "| ";
            umriss(aus, *s);
        }
    }
    // Tested independently of the TKopf cast above, so an element that is both has both parts
    // written. Two levels are walked: the list of knots, and for each knot the chain of elements
    // that starts at its Objekt. A null K means that there is nothing to write.
    if (auto* komplex = dynamic_cast<TKomplex*>(&e); komplex && komplex->K)
        for (tKnoten* k = komplex->K->erster; k; k = k->weiter)
            for (TStruk* z = k->Objekt; z; z = z->Naechster.get())
                umriss(aus, *z);
    // Must use the same condition as the opening parenthesis, or the outline would be unbalanced
    // for transparent elements.
    if (!name.empty()) aus += ") ";
}

// Shared by four tables that differ in what the source text is: statements for Faelle, whole
// implementation sections for Abschnitte and Alternativen, complete files for Dateien. The flag at
// the end is read for Faelle and Alternativen only; the loops over the other two tables demand a
// differing classic outline whatever it says.
struct TFall {
    const char* name;
    // Has to end in a line break, because the helpers append "end;" or "end." directly behind it;
    // without one, "Last;" and "end;" would share a line and the outline would change.
    const char* anweisungen; // the statements of procedure P
    // Compared character for character, including the number of blanks within a line. For example,
    // in "  Y :=\tZ;" the tab comes after 6 characters and is expected as 2 blanks, up to column
    // 8, giving 'Y :=  Z;'.
    const char* modern;      // the outline of the implementation section
    // Whether the classic rules get it wrong; where they get it right, the
    // case guards the modern rules from breaking what worked.
    bool klassischFalsch = true;
};

// Each text becomes the body of procedure P, so every outline here begins with "'implementation'
// proc( 'procedure P;' block( 'begin'" and closes with the "end;" and "end." that the helpers add.
// A new case needs that frame around its own statements.
const TFall Faelle[] = {
    {"begin block inside the routine's block",
     "  X;\n  begin\n    Y;\n  end;\n  if A then Z;\n  Last;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' 'X;' block( 'begin' 'Y;' 'end;' ) "
     "if( 'if A' 'then Z;' | ) 'Last;' 'end;' ) ) 'end.' "},
    {"begin blocks nested in a then branch and after finally",
     "  if A then begin\n    begin B; end;\n    C;\n  end;\n"
     "  try X; finally begin Y; end; Z; end;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' if( 'if A' 'then begin' block( "
     "'begin' 'B;' 'end;' ) 'C;' 'end;' | ) try( 'try X;' 'finally' block( 'begin' 'Y;' "
     "'end;' ) 'Z;' 'end;' ) 'end;' ) ) 'end.' "},
    {"a case's else part is a statement list",
     "  case I of\n    1: R;\n  else\n    S1;\n    if B then S2;\n    S3;\n  end;\n  Last;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' case( 'case I of' arm( '1:' 'R;' ) "
     "arm( 'else' 'S1;' if( 'if B' 'then S2;' | ) 'S3;' ) arm( 'end;' ) ) 'Last;' 'end;' ) ) "
     "'end.' "},
    {"a begin block in a case's else part",
     "  case I of\n    1: R;\n  else\n    begin S; end;\n    T;\n  end;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' case( 'case I of' arm( '1:' 'R;' ) "
     "arm( 'else' block( 'begin' 'S;' 'end;' ) 'T;' ) arm( 'end;' ) ) 'end;' ) ) 'end.' "},
    {"an else after a loop in the then branch is the if's",
     "  if A then\n    for I := 1 to 2 do X\n  else\n    Y;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' if( 'if A' 'then' loop( "
     "'for I := 1 to 2 do' 'X' ) | 'else' 'Y;' ) 'end;' ) ) 'end.' "},
    {"an else after a loop whose body is a block, on the next line",
     "  if A then\n    while C do begin\n      X;\n    end\n  else\n    Y;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' if( 'if A' 'then' loop( 'while C do' "
     "'begin' 'X;' 'end' ) | 'else' 'Y;' ) 'end;' ) ) 'end.' ",
     false},
    {"an inner if with its else inside a then branch leaves the second else to the outer if",
     "  if A then if B then C else D else E;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' if( 'if A' 'then' if( 'if B' "
     "'then C' | 'else D' ) | 'else E;' ) 'end;' ) ) 'end.' "},
    {"a case's else after an arm that is an if",
     "  case I of\n    1: if B then C;\n  else\n    D;\n  end;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' case( 'case I of' arm( '1:' if( "
     "'if B' 'then C;' | ) ) arm( 'else' 'D;' ) arm( 'end;' ) ) 'end;' ) ) 'end.' "},
    {"& before a reserved word makes it an identifier",
     "  TParallel.&For(1, N, Proc);\n  &Begin;\n  Last;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' 'TParallel.&For(1, N, Proc);' "
     "'&Begin;' 'Last;' 'end;' ) ) 'end.' "},
    {"an until without ';' right before the outer loop's until ends the inner loop",
     "  repeat\n    repeat\n      X;\n    until A\n  until B;\n  Last;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' repeat( 'Repeat until B;' repeat( "
     "'Repeat until A' 'X;' ) ) 'Last;' 'end;' ) ) 'end.' "},
    {"an anonymous method in an if condition is condition text: its then is not the if's",
     "  if Any(L, function(X: Integer): Boolean\n    begin\n      if X > 0 then R := 1;\n"
     "    end) then\n    A\n  else\n    B;\n  Last;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' if( 'if Any(L, function(X: "
     "Integer): Boolean' 'begin' 'if X > 0 then R := 1;' 'end)' 'then' 'A' | 'else' "
     "'B;' ) 'Last;' 'end;' ) ) 'end.' ",
     false},
    {"an anonymous method in a case selector and in a while condition",
     "  case Pick(function: Integer begin case K of 1: R := 2; end; end) of\n    1: C;\n"
     "  end;\n  while Done(procedure begin try X; finally Y; end; end) do\n    E;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' case( 'case Pick(function: "
     "Integer begin case K of 1: R := 2; end; end) of' arm( '1:' 'C;' ) arm( 'end;' ) ) "
     "loop( 'while Done(procedure begin try X; finally Y; end; end) do' 'E;' ) 'end;' ) "
     ") 'end.' ",
     false},
    {"plain words in a branch that is never compiled open no case",
     "{$IFDEF NEVER}\n  Implement case map initialization here\n{$ENDIF}\n  if A then B;\n"
     "  Last;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' '{$IFDEF NEVER}' 'Implement "
     "case map initialization here' '{$ENDIF}' if( 'if A' 'then B;' | ) 'Last;' 'end;' "
     ") ) 'end.' "},
    {"an except part of plain statements holds their figures",
     "  try\n    X;\n  except\n    if A then B;\n    C;\n  end;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' try( 'try' 'X;' 'except' if( 'if A' "
     "'then B;' | ) 'C;' 'end;' ) 'end;' ) ) 'end.' "},
    {"a number directly followed by a keyword ends where the keyword starts",
     "  if N >= 8then X;\n  Z := $FF + 1e5 + 1.5e-3;\n  if N > $1Fthen W;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' if( 'if N >= 8' 'then X;' | ) "
     "'Z := $FF + 1e5 + 1.5e-3;' if( 'if N > $1F' 'then W;' | ) 'end;' ) ) 'end.' "},
    {"two slashes inside a string or a comment are text",
     "  S := 'http://example.org'; // hidden\n  T := {a//b} 1;\n  U := 'a''//b';\n",
     "'implementation' proc( 'procedure P;' block( 'begin' 'S := 'http://example.org';' "
     "'T := {a//b} 1;' 'U := 'a''//b';' 'end;' ) ) 'end.' "},
    {"tabs are white space: no line of a tab alone, tabs inside a line to the next stop",
     "\tif A then\n\t\tX;\n\tV := 1;\tW := 2;\n  Y :=\tZ;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' if( 'if A' 'then' 'X;' | ) "
     "'V := 1;' 'W := 2;' 'Y :=  Z;' 'end;' ) ) 'end.' "},
    {"two alternative if headings for one statement: the one for this desktop",
     "{$ifdef go32v2}\n  if A then\n{$else}\n  if B then\n{$endif}\n  begin\n    X;\n  end;\n"
     "  Last;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' '{$ifdef go32v2}' 'if A "
     "then' '{$else}' if( 'if B' 'then' '{$endif}' 'begin' 'X;' 'end;' | ) 'Last;' "
     "'end;' ) ) 'end.' "},
    {"an if heading for another target alone guards nothing here",
     "{$ifdef unix}\n  if A then\n{$endif}\n{$ifdef windows}\n  if B then\n{$endif}\n"
     "  begin\n    X;\n  end;\n  Last;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' '{$ifdef unix}' if( 'if A' "
     "'then' '{$endif}' '{$ifdef windows}' 'if B then' '{$endif}' 'begin' 'X;' 'end;' | "
     ") 'Last;' 'end;' ) ) 'end.' "},
    {"a tab before an else after a block's end",
     "  if A then begin\n    X;\n  end\t{c}\n  else Y;\n  Last;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' if( 'if A' 'then begin' 'X;' "
     "'end   {c}' | 'else Y;' ) 'Last;' 'end;' ) ) 'end.' "},
};

// Whole implementation sections.
const TFall Abschnitte[] = {
    {"a finalization part without an initialization part",
     "procedure P;\nbegin\nend;\nfinalization\n  if A then B;\n  C;\n",
     "'implementation' proc( 'procedure P;' block( 'begin' 'end;' ) ) init( 'finalization' "
     "if( 'if A' 'then B;' | ) 'C;' 'end.' ) "},
    {"local labels of assembler code are text: only the real end closes the block",
     "procedure Q; assembler;\nasm\n  jmp @@End\n  @@End:\n  @Exit: ret\nend;\n"
     "procedure R;\nbegin\nend;\n",
     "'implementation' proc( 'procedure Q; assembler;' asm( 'asm' 'jmp @@End' '@@End:' "
     "'@Exit: ret' 'end;' ) ) proc( 'procedure R;' block( 'begin' 'end;' ) ) 'end.' "},
    {"a finalization after an initialization statement without ';'",
     "initialization\n  if A then B\nfinalization\n  C;\n",
     "'implementation' init( 'initialization' if( 'if A' 'then B' | ) 'finalization' 'C;' "
     "'end.' ) "},
};

// Conditional alternatives of routine bodies, types and text that is no Pascal.
const TFall Alternativen[] = {
    {"a body for another target beside the one for this desktop",
     "procedure P;\n{$IFDEF MSWINDOWS}\nbegin\n  A;\nend;\n{$ELSE}\nbegin\n  if X then B;\nend;\n"
     "{$ENDIF}\nprocedure Q;\nbegin\nend;\n",
     "'implementation' proc( 'procedure P;' '{$IFDEF MSWINDOWS}' 'begin' 'A;' 'end;' "
     "'{$ELSE}' block( 'begin' if( 'if X' 'then B;' | ) 'end;' ) ) '{$ENDIF}' proc( "
     "'procedure Q;' block( 'begin' 'end;' ) ) 'end.' "},
    {"a stub body beside the real one: the real one is followed",
     "function F: Integer;\n{$IFDEF NOFONT}\nbegin\nend;\n{$ELSE}\nvar I: Integer;\n"
     "  procedure N;\n  begin\n  end;\nbegin\n  for I := 1 to 2 do X;\nend;\n{$ENDIF}\n"
     "procedure Q;\nbegin\nend;\n",
     "'implementation' proc( 'function F: Integer;' '{$IFDEF NOFONT}' 'begin' 'end;' "
     "'{$ELSE}' 'var I: Integer;' proc( 'procedure N;' block( 'begin' 'end;' ) ) block( "
     "'begin' loop( 'for I := 1 to 2 do' 'X;' ) 'end;' ) ) '{$ENDIF}' proc( 'procedure "
     "Q;' block( 'begin' 'end;' ) ) 'end.' "},
    {"nested routines written as alternatives stay routines",
     "procedure P;\n{$ifdef A}\n  function G: Integer;\n  begin\n    Result := 1;\n  "
     "end;\n{$else}\n"
     "  function G: Integer;\n  begin\n    Result := 2;\n  end;\n{$endif}\nbegin\n  X := "
     "G;\nend;\n",
     "'implementation' proc( 'procedure P;' '{$ifdef A}' proc( 'function G: Integer;' "
     "block( 'begin' 'Result := 1;' 'end;' ) ) '{$else}' proc( 'function G: Integer;' "
     "block( 'begin' 'Result := 2;' 'end;' ) ) '{$endif}' block( 'begin' 'X := G;' "
     "'end;' ) ) 'end.' ",
     false},
    {"C text in a branch never opens a construct",
     "{$ifdef ORG}\nprocedure S;\nbegin\n  if A then B;\nend;\n{$else}\nmacro S(s) \\\n"
     "begin if (s^.x > (integer)y) begin\\\n  s^.b |= 1;\\\nend\\\nend;\n{$endif}\n"
     "procedure Q;\nbegin\n  while C do D;\nend;\n",
     "'implementation' '{$ifdef ORG}' proc( 'procedure S;' block( 'begin' if( 'if A' "
     "'then B;' | ) 'end;' ) ) '{$else}' 'macro S(s) \\' 'begin if (s^.x > (integer)y) "
     "begin\\' 's^.b |= 1;\\' 'end\\' 'end;' '{$endif}' proc( 'procedure Q;' block( "
     "'begin' loop( 'while C do' 'D;' ) 'end;' ) ) 'end.' "},
    {"a type opened by two alternatives is read once",
     "type\n{$IFDEF A}\n  TR = record\n{$ELSE}\n  TR = object\n{$ENDIF}\n    x: Integer;\n  end;\n"
     "{$IFDEF A}\n  TC = class(TA)\n{$ELSE}\n  TC = class(TB)\n{$ENDIF}\n    procedure M;\n  end;\n"
     "procedure TC.M;\nbegin\n  if A then B;\nend;\n",
     "'implementation' 'type' '{$IFDEF A}' 'TR = record' '{$ELSE}' 'TR = object' "
     "'{$ENDIF}' 'x: Integer;' 'end;' '{$IFDEF A}' 'TC = class(TA)' '{$ELSE}' 'TC = "
     "class(TB)' '{$ENDIF}' 'procedure M;' 'end;' proc( 'procedure TC.M;' block( "
     "'begin' if( 'if A' 'then B;' | ) 'end;' ) ) 'end.' ",
     false},
};

// Whole files that are no unit.
const TFall Dateien[] = {
    {"a program's routines are routines, its main block a block",
     "program P;\nvar X: Integer;\nprocedure Q;\nbegin\n  if X > 0 then Y;\nend;\n"
     "begin\n  Q;\nend.\n",
     "'program P;' 'var X: Integer;' proc( 'procedure Q;' block( 'begin' if( 'if X > 0' "
     "'then Y;' | ) 'end;' ) ) block( 'begin' 'Q;' 'end.' ) "},
    {"a unit written twice: once in the diagram, the other as comment text",
     "unit u;\n{$IF defined(A)}\ninterface\nprocedure P;\nimplementation\nprocedure P;\nbegin\n"
     "  if a then b;\nend;\n{$ELSE}\ninterface\nprocedure P;\nimplementation\nprocedure P;\n"
     "begin\n  while a do b;\nend;\n{$ENDIF}\nend.\n",
     "'unit u;' '{$IF defined(A)}' 'interface' 'procedure P;' 'implementation' proc( "
     "'procedure P;' block( 'begin' if( 'if a' 'then b;' | ) 'end;' ) ) '{$ELSE}' "
     "'interface' 'procedure P;' 'implementation' 'procedure P;' 'begin' 'while a do "
     "b;' 'end;' '{$ENDIF}' 'end.' "},
    {"an include file of routine implementations",
     "{%MainUnit u.pas}\nprocedure TA.M;\nbegin\n  if A then B;\nend;\n"
     "function TA.N: Integer;\nbegin\n  Result := 1;\nend;\n",
     "'{%MainUnit u.pas}' proc( 'procedure TA.M;' block( 'begin' if( 'if A' 'then B;' | ) "
     "'end;' ) ) proc( 'function TA.N: Integer;' block( 'begin' 'Result := 1;' 'end;' ) ) "},
};

// The single test below runs all its cases on one fixture object, so Regeln keeps its value from
// one case to the next. Whoever calls erfasse has to set it first.
class Anweisungen : public ModellTest {
  protected:
    std::string umrissVon(const std::string& anweisungen, Regelwerk regeln) {
        // Adds the routine around the statements and leaves the unit around the routine to
        // umrissDes. The "end;" added here closes the begin of P, so the statements must be
        // balanced in themselves.
        return umrissDes("procedure P;\nbegin\n" + anweisungen + "end;\n", regeln);
    }
    std::string umrissDes(const std::string& implementierung, Regelwerk regeln) {
        // Must precede erfasse, which gets the text alone as its argument; set afterwards, the
        // rules would come too late for this source.
        Regeln = regeln;
        erfasse("unit u;\ninterface\nimplementation\n" + implementierung + "end.\n");
        TStruk* imple = nullptr;
        // Keeps the first implementation element the visit meets; the test of imple stops later
        // matches from replacing it. Starting there leaves "unit u;" and "interface" out of the
        // outline. As figurName has no name for tImpleKopf, the outline opens with the bare line
        // 'implementation'.
        besucheAlle(*D.Wurzel, [&](TStruk& e) {
            if (!imple && std::string(e.Klassenname()) == "tImpleKopf") imple = &e;
        });
        std::string aus;
        // Without an implementation element the result stays empty. No expected outline is empty,
        // so the check under the modern rules then reports a difference instead of a null pointer
        // being followed.
        if (imple) umriss(aus, *imple);
        return aus;
    }
};

TEST_F(Anweisungen, StandWhereTheCompilerPutsThemUnderTheModernRulesOnly) {
    for (const TFall& f : Faelle) {
        // The same checks run for every entry, so the name is what tells in a failure message
        // which case it was. EXPECT rather than ASSERT lets the remaining cases run after a
        // failure.
        SCOPED_TRACE(f.name);
        EXPECT_EQ(umrissVon(f.anweisungen, Regelwerk::modern), f.modern);
        // Compares two truth values, so it can fail in both directions: with klassischFalsch true
        // the classic outline must differ from the modern one, with false it must be identical. A
        // change to the classic rules that makes them agree on a case therefore fails here until
        // the entry's flag is changed.
        EXPECT_EQ(umrissVon(f.anweisungen, Regelwerk::klassisch) != f.modern, f.klassischFalsch);
    }
    // These texts are complete files and go to erfasse without a frame. The outline starts at the
    // element erfasse returns, so lines such as 'program P;' or 'unit u;' are part of what is
    // expected, and nothing is added at the end.
    for (const TFall& f : Dateien) {
        SCOPED_TRACE(f.name);
        for (Regelwerk regeln : {Regelwerk::modern, Regelwerk::klassisch}) {
            // Set by hand because this loop does not go through umrissDes, which otherwise does
            // it.
            Regeln = regeln;
            std::string aus;
            umriss(aus, erfasse(f.anweisungen));
            // Under the modern rules the outline must match, under the classic ones it must not.
            // Since two bools are compared, a failure would print only true and false; the outline
            // is appended to show what was really read.
            EXPECT_EQ(aus == f.modern, regeln == Regelwerk::modern) << aus;
        }
    }
    for (const TFall& f : Abschnitte) {
        SCOPED_TRACE(f.name);
        // Goes to umrissDes directly, as these texts bring their own routines or initialization
        // parts. The added "end." lands where the section leaves off: inside the figure after a
        // finalization, as in "'C;' 'end.' )", but outside the last proc when the text ends with a
        // routine.
        EXPECT_EQ(umrissDes(f.anweisungen, Regelwerk::modern), f.modern);
        EXPECT_NE(umrissDes(f.anweisungen, Regelwerk::klassisch), f.modern);
    }
    for (const TFall& f : Alternativen) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(umrissDes(f.anweisungen, Regelwerk::modern), f.modern);
        // The flag counts again here: nested routines written as alternatives and the type opened
        // twice are marked false, so for them both rule sets must give the same outline.
        EXPECT_EQ(umrissDes(f.anweisungen, Regelwerk::klassisch) != f.modern, f.klassischFalsch);
    }
}

} // namespace
