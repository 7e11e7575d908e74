// The token scanner: tables of inline sources and the entries they should
// give, the declaration pass, and the fast matcher and scan checked against a
// plain reading of the keyword table on many generated texts.
#include "source/parser.h"
#include "source/schluesselworte.h"
#include "source/symbolmengen.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// One token as the tests write it: its code and the positions of its first and last byte, counted
// from 1 and both inclusive. In "BEGIN x END" the first word is {3, 1, 5}. The closing end-of-text
// entry has 0 for both positions.
struct E {
    int code, anfang, ende;
    bool operator==(const E&) const = default;
};

// Lets the test library print whole token lists when a comparison fails.
std::ostream& operator<<(std::ostream& o, const E& e) {
    return o << "{" << e.code << "," << e.anfang << "," << e.ende << "}";
}

// Scans the text and returns the complete token table, closing entry included. The text must not
// be empty, because the parser then leaves ok false and the check here fails.
std::vector<E> lex(const std::string& text, Regelwerk regeln = Regelwerk::klassisch) {
    bool ok = false;
    TParser p(text, nullptr, ok, 0, regeln);
    EXPECT_TRUE(ok);
    std::vector<E> r;
    // The parser numbers its tokens from 1, so the last one is SymbolAnzahl itself.
    for (int i = 1; i <= p.SymbolAnzahl; ++i)
        r.push_back({p.Code(i), p.Symbol(i).Anfang, p.Symbol(i).Ende});
    return r;
}

// The text is a std::string so that a case can hold NUL bytes; the name is shown when the case
// fails.
struct LexFall {
    const char* name;
    std::string text;
    std::vector<E> erwartet; // without the closing end-of-text entry
};

class Scanner : public ::testing::Test {
  protected:
    // The token sets are global and a test or a capture may change them, so each test begins by
    // setting them up again.
    void SetUp() override { initSymbolMengen(); }
    void pruefe(const std::vector<LexFall>& faelle, Regelwerk regeln = Regelwerk::klassisch) {
        for (const LexFall& f : faelle) {
            std::vector<E> soll = f.erwartet;
            // The cases leave out the end-of-text entry that closes each table; it is added here
            // once for all.
            soll.push_back({syTextende, 0, 0});
            EXPECT_EQ(lex(f.text, regeln), soll) << f.name;
        }
    }
};

using namespace std::string_literals;

// A keyword counts only between delimiters or the edges of the text. Other bytes gather in one
// text run of code 251, which also takes in the blanks beside them: the run in "BEGIN x END" is "
// x ", bytes 6 to 8. In "@end~" the at sign and the tilde end up as text themselves but still
// delimit, so "end" is found between them. A high byte does not delimit.
TEST_F(Scanner, WordsAndTheWordRule) {
    pruefe({
        {"capitals with a name between", "BEGIN x END", {{3, 1, 5}, {251, 6, 8}, {8, 9, 11}}},
        {"free case per character", "bEgIn", {{3, 1, 5}}},
        {"a word that starts with begin", "beginner", {{251, 1, 8}}},
        {"end followed by a digit", "end1", {{251, 1, 4}}},
        {"end after a full stop", "x.end", {{251, 1, 1}, {40, 2, 2}, {8, 3, 5}}},
        {"end before a full stop", "end.", {{8, 1, 3}, {40, 4, 4}}},
        {"underscore, caret and high bytes are word bytes",
         "_end end_ ^end \xE4nd end\xE4",
         {{251, 1, 23}}},
        {"at sign and tilde are delimiters", "@end~", {{251, 1, 1}, {8, 2, 4}, {251, 5, 5}}},
        {"a keyword cut off by the end of the text", "unti", {{251, 1, 4}}},
        {"the longest keyword", "Initialization;", {{34, 1, 14}, {13, 15, 15}}},
        {"two-letter keywords",
         "if a then b do",
         {{11, 1, 2}, {251, 3, 5}, {6, 6, 9}, {251, 10, 12}, {10, 13, 14}}},
    });
}

// A run made up of blanks and NUL bytes gets code 14; one other byte, even a tab, makes the whole
// run text. Only CR LF forms a line end, so in "\r\r\n" the first CR is text and the pair after it
// is the token. Longer symbols win over shorter ones: ":=" is one token, and "+~}" is not split at
// its brace.
TEST_F(Scanner, SymbolsRunsAndLineEnds) {
    pruefe({
        {"assignment without blanks", "a:=b;", {{251, 1, 1}, {28, 2, 3}, {251, 4, 4}, {13, 5, 5}}},
        {"colon, equals, full stop",
         "a: b = c.",
         {{251, 1, 1}, {15, 2, 2}, {251, 3, 5}, {27, 6, 6}, {251, 7, 8}, {40, 9, 9}}},
        {"a line of blanks", "   \r\n", {{14, 1, 3}, {253, 4, 5}}},
        {"a line holding a tab", "\t\r\n", {{251, 1, 1}, {253, 2, 3}}},
        {"blanks and NUL bytes are blank", " \0 "s, {{14, 1, 3}}},
        {"lone CR and lone LF are other bytes", "a\rb\nc\r", {{251, 1, 6}}},
        {"CR CR LF: the second CR ends the line", "\r\r\n", {{251, 1, 1}, {253, 2, 3}}},
        {"lone closers",
         "*) } +~} -~} ) ]",
         {{17, 1, 2},
          {14, 3, 3},
          {20, 4, 4},
          {14, 5, 5},
          {36, 6, 8},
          {14, 9, 9},
          {38, 10, 12},
          {14, 13, 13},
          {26, 14, 14},
          {14, 15, 15},
          {59, 16, 16}}},
        {"plus and minus alone are other bytes", "a+-b", {{251, 1, 4}}},
    });
}

// A comment gives one token for each source line, with the line ends as tokens between them. The
// closing code goes to the last piece alone: "(* a", line end, "b *)" gives 16, 253, 17. A comment
// on one line therefore has just the closing code, and one that is never closed keeps the opening
// code. Marked comments use the same code for all pieces. A closer may share a byte with the
// opener, as in "(*)" and "{~+~}".
TEST_F(Scanner, Comments) {
    pruefe({
        {"brace comment on one line", "{ x }", {{20, 1, 5}}},
        {"paren comment over two lines", "(* a\r\nb *)", {{16, 1, 4}, {253, 5, 6}, {17, 7, 10}}},
        {"paren comment over three lines",
         "(*\r\n\r\nx*)",
         {{16, 1, 2}, {253, 3, 4}, {253, 5, 6}, {17, 7, 9}}},
        {"paren, asterisk, paren", "(*)x", {{17, 1, 3}, {251, 4, 4}}},
        {"a brace comment ends at the first brace",
         "{ a {b} c}",
         {{20, 1, 7}, {251, 8, 9}, {20, 10, 10}}},
        {"closing brace inside a marked closer",
         "{ a +~} b }",
         {{20, 1, 7}, {251, 8, 10}, {20, 11, 11}}},
        {"a paren comment closes inside (*)", "(* (*) *)", {{17, 1, 6}, {14, 7, 7}, {17, 8, 9}}},
        {"text ends inside a brace comment",
         "x {abc\r\nd",
         {{251, 1, 2}, {19, 3, 6}, {253, 7, 8}, {19, 9, 9}}},
        {"text ends just after a line end in a comment", "{\r\n", {{19, 1, 1}, {253, 2, 3}}},
        {"a lone CR does not split a comment", "{a\rb}", {{20, 1, 5}}},
        {"marked comment on one line", "{~+ m +~} x", {{35, 1, 9}, {251, 10, 11}}},
        {"marked comment over two lines", "{~-a\r\nb-~}", {{37, 1, 4}, {253, 5, 6}, {37, 7, 10}}},
        {"marked comment ends at a plain brace", "{~+ a } b", {{35, 1, 7}, {251, 8, 9}}},
        {"marked comment ends at the other closer", "{~+a-~}", {{35, 1, 7}}},
        {"marked closer right after the opener", "{~+~}", {{35, 1, 5}}},
        {"line comment", "x // c\r\ny", {{251, 1, 2}, {18, 3, 6}, {253, 7, 8}, {251, 9, 9}}},
        {"line comment to the end of the text", "//{ (*", {{18, 1, 6}}},
        {"a lone CR inside a line comment", "//a\rb\r\n", {{18, 1, 5}, {253, 6, 7}}},
    });
}

// Strings and groups are also cut at line ends, and an empty line leaves no piece between two line
// ends. Under the classic rules a group counts parentheses without looking at quotes: in "f(')')"
// the quoted one closes the group at byte 4, and the quote after it opens a new string. The "(*"
// inside a group raises the depth to 2, so the single ")" in "(a (* b)" does not close it and the
// token runs to the end.
TEST_F(Scanner, StringsAndGroups) {
    pruefe({
        {"doubled quote stays inside", "'it''s' x", {{21, 1, 7}, {251, 8, 9}}},
        {"empty string", "''", {{21, 1, 2}}},
        {"string left open at a line end",
         "'ab\r\ncd'x",
         {{21, 1, 3}, {253, 4, 5}, {21, 6, 8}, {251, 9, 9}}},
        {"string open to the end of the text", "'abc", {{21, 1, 4}}},
        {"string ends before a line end", "'a'\r\n", {{21, 1, 3}, {253, 4, 5}}},
        {"empty line inside a string",
         "'\r\n\r\n'",
         {{21, 1, 1}, {253, 2, 3}, {253, 4, 5}, {21, 6, 6}}},
        {"argument list with a nested group",
         "f(a, (b)) x",
         {{251, 1, 1}, {25, 2, 9}, {251, 10, 11}}},
        {"a quoted paren still closes the group", "f(')')", {{251, 1, 1}, {25, 2, 4}, {21, 5, 6}}},
        {"group over two lines", "(a,\r\n b)", {{25, 1, 3}, {253, 4, 5}, {25, 6, 8}}},
        {"group open to the end of the text", "(a(b)", {{25, 1, 5}}},
        {"comment opener inside a group only counts the paren", "(a (* b)", {{25, 1, 8}}},
        {"bracket group on one line", "[a, b]", {{59, 1, 6}}},
        {"bracket groups do not nest", "[a[b]]", {{59, 1, 5}, {59, 6, 6}}},
        {"bracket group over two lines", "[a\r\nb]", {{58, 1, 2}, {253, 3, 4}, {59, 5, 6}}},
        {"bracket group open to the end", "[a\r\nb", {{58, 1, 2}, {253, 3, 4}, {59, 5, 5}}},
    });
}

// Here parentheses in strings and comments do not count. Alternatives of a directive do not add
// up: in the $IFDEF case the depth is 2 after "f(", goes back to 1 at $ELSE and is 2 again after
// "g(", so the two closers end the group at byte 41. A group gives way to a block, so that "begin"
// and "end" stay tokens of their own. The group before an anonymous method then ends early, and
// its closing parenthesis appears alone as code 26.
TEST_F(Scanner, ModernGroupsPassOverStringsAndComments) {
    pruefe(
        {
            {"a quoted paren stays inside", "f(')')", {{251, 1, 1}, {25, 2, 6}}},
            {"a quoted opener does not nest", "f('(') x", {{251, 1, 1}, {25, 2, 6}, {251, 7, 8}}},
            {"doubled quotes inside", "('it''s (')", {{25, 1, 11}}},
            {"braces, starred and line comments",
             "(a {)} (* ) *) b // )\r\n)",
             {{25, 1, 21}, {253, 22, 23}, {25, 24, 24}}},
            {"an open string ends at the line end",
             "('a (\r\n) x",
             {{25, 1, 5}, {253, 6, 7}, {25, 8, 8}, {251, 9, 10}}},
            {"a quoted bracket stays inside", "[']', a] x", {{59, 1, 8}, {251, 9, 10}}},
            {"brackets still do not nest", "[a[b]]", {{59, 1, 5}, {59, 6, 6}}},
            {"plain groups as before", "f(a, (b)) x", {{251, 1, 1}, {25, 2, 9}, {251, 10, 11}}},
            {"a directive's alternatives open the call once",
             "(a,\r\n{$IFDEF X}f(b,{$ELSE}g(c,{$ENDIF}d)) x",
             {{25, 1, 3}, {253, 4, 5}, {25, 6, 41}, {251, 42, 43}}},
            {"no group holds a block", "(a (b);\r\nend", {{25, 1, 7}, {253, 8, 9}, {8, 10, 12}}},
            {"an anonymous method ends the group",
             "f(a, procedure begin end) x",
             {{251, 1, 1},
              {25, 2, 5},
              {46, 6, 14},
              {14, 15, 15},
              {3, 16, 20},
              {14, 21, 21},
              {8, 22, 24},
              {26, 25, 25},
              {251, 26, 27}}},
            {"an anonymous method right after the opener",
             "(procedure begin end)",
             {{25, 1, 1},
              {46, 2, 10},
              {14, 11, 11},
              {3, 12, 16},
              {14, 17, 17},
              {8, 18, 20},
              {26, 21, 21}}},
            {"an anonymous method on a line of its own",
             "f(a,\r\n procedure begin end)",
             {{251, 1, 1},
              {25, 2, 4},
              {253, 5, 6},
              {14, 7, 7},
              {46, 8, 16},
              {14, 17, 17},
              {3, 18, 22},
              {14, 23, 23},
              {8, 24, 26},
              {26, 27, 27}}},
            {"a procedural parameter does not",
             "(p: procedure; f: function: Integer)",
             {{25, 1, 36}}},
            {"a directive opened before the group",
             "f(b,{$ELSE}g(c,{$ENDIF}d) x",
             {{251, 1, 1}, {25, 2, 25}, {251, 26, 27}}},
        },
        Regelwerk::modern);
}

// The mode directive is itself scanned as a brace comment, bytes 1 to 14 for objfpc, and changes
// how the comments after it are read. With nesting, "{ a {b} c }" is one token of 11 bytes;
// without it, the comment ends at the first brace and " c " becomes text. Nesting also holds
// inside a group, where it hides a parenthesis.
TEST_F(Scanner, BraceCommentsNestInFreePascalsOwnModes) {
    pruefe(
        {
            {"nested in mode objfpc",
             "{$mode objfpc}{ a {b} c } x",
             {{20, 1, 14}, {20, 15, 25}, {251, 26, 27}}},
            {"nested in mode fpc",
             "{$MODE FPC}{ {b} } x",
             {{20, 1, 11}, {20, 12, 18}, {251, 19, 20}}},
            {"nested inside a group",
             "{$mode objfpc}f({a{)}b}, c) x",
             {{20, 1, 14}, {251, 15, 15}, {25, 16, 27}, {251, 28, 29}}},
            {"not in mode delphi",
             "{$mode delphi}{ a {b} c } x",
             {{20, 1, 14}, {20, 15, 21}, {251, 22, 24}, {20, 25, 25}, {251, 26, 27}}},
            {"not without a mode", "{ a {b} c }", {{20, 1, 7}, {251, 8, 10}, {20, 11, 11}}},
        },
        Regelwerk::modern);
    // The classic rules never nest.
    EXPECT_EQ(lex("{$mode objfpc}{ {b} } x")[1], (E{20, 15, 19}));
}

// The source again, token by token, with "#" before every keyword or symbol
// that the declaration pass turned into text.
std::string sicht(const std::string& text) {
    bool ok = false;
    TParser p(text, nullptr, ok, 0, Regelwerk::klassisch);
    std::string r;
    // The closing entry is left out: its positions are 0 and would not give a valid substring.
    for (int i = 1; i < p.SymbolAnzahl; ++i) {
        const TSymbol& s = p.Symbol(i);
        // Positions count from 1 and include the last byte, so a token at 3 to 5 becomes substr(2,
        // 3).
        const std::string stueck = text.substr(s.Anfang - 1, s.Ende - s.Anfang + 1);
        int n = 0;
        // A text token gets the mark if the matcher finds a table entry at its start that covers
        // it completely. The length check keeps ordinary runs unmarked: the run " b " starts with
        // a blank, which is an entry too, but of length 1 and not 3.
        if (s.Code == syText && sucheSymbol(text, s.Anfang, n) != syKeins &&
            n == s.Ende - s.Anfang + 1)
            r += '#';
        r += stueck;
    }
    return r;
}

TEST_F(Scanner, DeclarationPass) {
    struct Fall {
        const char* name;
        std::string text, erwartet;
    };
    // The pass works in the sections opened by type, var and const. Inside a record or class body
    // it turns words such as "procedure" and the first "end" into text, so that they cannot open
    // or close a construct later. It does not count nesting: of the two "end" words of a nested
    // record the second stays a keyword. With "class of t" the body even runs over the next
    // routine to its "end". The word "implementation" stops an open body.
    const std::vector<Fall> faelle = {
        {"end closing a record", "type r=record a:b; end;", "type r=record a#:b; #end;"},
        {"methods and end of a class", "type c=class procedure p; function f:x; end; begin end",
         "type c=class #procedure p; #function f:x; #end; begin end"},
        {"class forward declaration", "type c=class; procedure p;", "type c=class; procedure p;"},
        {"empty class body after a parent list", "type c=class(t) end; begin end",
         "type c=class(t) #end; begin end"},
        {"parent list and semicolon", "type c=class(t); begin end", "type c=class(t); begin end"},
        {"procedural type of object", "type p=procedure(x:y) of object; begin end",
         "type p=#procedure(x:y) #of object; begin end"},
        {"of in a declaration becomes text, object stays", "var v: set of object; begin",
         "var v: set #of object; begin"},
        {"of object outside a declaration", "var of object; begin", "var of #object; begin"},
        {"fillers between of and class", "var x of {c}\r\n class", "var x of {c}\r\n #class"},
        {"class of: the body runs to the next end",
         "type k=class of t; procedure p; begin end; begin end",
         "type k=class #of t; #procedure p; begin #end; begin end"},
        {"class end is an empty body", "type c=class end; procedure p; begin end",
         "type c=class #end; procedure p; begin end"},
        {"a constant up to its semicolon", "const c = a of b; begin", "const c = a #of b; begin"},
        {"record in a var section, then a routine", "var r: record procedure end; function f",
         "var r: record #procedure #end; function f"},
        {"nested record: only the first end becomes text",
         "type r=record a:record b:c; end; end; begin",
         "type r=record a#:record b#:c; #end; end; begin"},
        {"sections follow each other", "type a=record end; var b:record end; begin end",
         "type a=record #end; var b:record #end; begin end"},
        {"outside a section nothing changes", "c=class procedure end", "c=class procedure end"},
        {"implementation ends a class body",
         "type c=class x: y;\r\nprocedure p;\r\nimplementation end",
         "type c=class x#: y;\r\n#procedure p;\r\nimplementation end"},
        {"text ends inside a class body", "type c=class procedure p", "type c=class #procedure p"},
        {"text ends after class", "type c=class", "type c=class"},
        {"text ends after of", "var of", "var of"},
        {"text ends inside a record", "type r=record procedure", "type r=record #procedure"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(sicht(f.text), f.erwartet) << f.name;
}

TEST_F(Scanner, TokenCodeSets) {
    // The globals are put into a used state first, so the checks below show that initSymbolMengen
    // resets them as well as filling them.
    StrukturAnfaenge.add(syType);
    imInterface = true;
    imImplementation = true;
    initSymbolMengen();
    EXPECT_FALSE(StrukturAnfaenge.contains(syType));
    EXPECT_FALSE(imInterface);
    EXPECT_FALSE(imImplementation);
    // The expected members are written as plain numbers, apart from the named codes, and whole
    // sets are compared. A code too many fails just as a missing one does.
    TMenge struktur;
    for (int c : {1, 3, 4, 5, 9, 11, 30, 31, 34, 41, 50, 51, 60})
        struktur.add(c);
    EXPECT_EQ(StrukturAnfaenge, struktur);
    TMenge fuell;
    for (int c : {14, 16, 17, 18, 19, 20, 35, 36, 37, 38, 253})
        fuell.add(c);
    EXPECT_EQ(Fuellsymbole, fuell);
    TMenge inhalt;
    for (int c : {3, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 60})
        inhalt.add(c);
    EXPECT_EQ(InhaltsSymbole, inhalt);
}

// ---- The table read plainly, entry by entry, and the scan it implies. ----

std::uint8_t refSuche(const std::string& t, std::uint32_t p, int& n) {
    const std::uint32_t L = static_cast<std::uint32_t>(t.size());
    // Positions count from 1 here as well. The cast keeps bytes from 0x80 up positive, so 0xE4 is
    // looked up as 228.
    auto byte = [&](std::uint32_t q) { return static_cast<unsigned char>(t[q - 1]); };
    // The first entry that fits wins, so the order of the table matters: ":=" has to come before
    // ":", or "a:=b" would give a colon and an equals sign.
    for (const TSchluesselwort& e : Schluesselworte) {
        const auto len = static_cast<std::uint32_t>(e.klein.size());
        // Words need a delimiter or an edge of the text on both sides. For "end1" at position 1
        // the byte after the word is "1", so the entry is passed over. The length is tested before
        // the byte behind the word is read; a word that ends exactly at L has no such byte.
        if (e.Wort) {
            if (p > 1 && !Trennzeichen.contains(byte(p - 1))) continue;
            if (p + len - 1 > L) continue;
            if (p + len - 1 < L && !Trennzeichen.contains(byte(p + len))) continue;
        }
        bool gleich = true;
        for (std::uint32_t i = 1; i <= len && gleich; ++i) {
            // Each byte may match either form, so "bEgIn" is found. The test against L is needed
            // for symbols, which skip the length check made for words.
            const std::uint32_t q = p + i - 1;
            gleich = q <= L && (t[q - 1] == e.klein[i - 1] || t[q - 1] == e.gross[i - 1]);
        }
        if (gleich) {
            n = static_cast<int>(len);
            return e.Code;
        }
    }
    // Without a match the length is 0, so a caller has to move on by one byte itself.
    n = 0;
    return syKeins;
}

std::vector<E> refScan(const std::string& t) {
    const std::uint32_t L = static_cast<std::uint32_t>(t.size());
    std::vector<E> r;
    // Start of the current run of blanks and text, 0 when none is open. leer stays true as long as
    // the run holds nothing but blanks and decides between code 14 and 251.
    std::uint32_t lauf = 0;
    bool leer = true;
    std::uint32_t pos = 1;
    auto neu = [&](int c, std::uint32_t a, std::uint32_t e) {
        r.push_back({c, static_cast<int>(a), static_cast<int>(e)});
    };
    // Ends the run at the byte before pos, so it has to be called while pos still stands on the
    // token that follows.
    auto beende = [&] {
        if (lauf) neu(leer ? 14 : 251, lauf, pos - 1);
        lauf = 0;
    };
    auto byte = [&](std::uint32_t q) { return t[q - 1]; };
    // The test q < L makes the byte after the CR readable; a CR as the last byte is no line end.
    auto zeilenende = [&](std::uint32_t q) {
        return q < L && byte(q) == '\r' && byte(q + 1) == '\n';
    };
    // Splits at line ends: the caller's examine() looks at q and returns the
    // last position of the token when it ends there, 0 to go on.
    auto stueckeln = [&](int code, int letzterCode, auto examine, std::uint32_t start) {
        // stueck marks where the current piece begins. It starts at the opener, while the search
        // for the closer may begin later.
        std::uint32_t stueck = pos;
        std::uint32_t q = start;
        while (q <= L) {
            if (zeilenende(q)) {
                // Nothing is entered for an empty piece. In "(*\r\n\r\nx*)" the second line end
                // starts at 5, where the piece would also start, so the two line ends follow each
                // other directly.
                if (q > stueck) neu(code, stueck, q - 1);
                neu(253, q, q + 1);
                q += 2;
                stueck = q;
                continue;
            }
            // The end may lie behind q, since a closer can have several bytes: for "*)" found at 9
            // the piece ends at 10 and the scan goes on at 11.
            if (std::uint32_t ende = examine(q)) {
                neu(letzterCode, stueck, ende);
                pos = ende + 1;
                return;
            }
            ++q;
        }
        // The text ended before a closer. If it stopped right after a line end there is no piece
        // left to enter. An open bracket group still gets the closing code for its last piece, so
        // "[a\r\nb" ends with {59, 5, 5}, while the other kinds keep their own code.
        if (stueck <= L) neu(code == 58 ? 59 : code, stueck, L);
        pos = L + 1;
    };
    while (pos <= L) {
        int n;
        const int c = refSuche(t, pos, n);
        // Blanks and unmatched bytes are collected and entered together once something else
        // follows.
        if (c == 14 || c == 255) {
            if (!lauf) {
                lauf = pos;
                leer = true;
            }
            // One byte that is not blank makes the whole run text, and blanks added later do not
            // change that.
            if (c == 255) leer = false;
            ++pos;
            continue;
        }
        // These codes open tokens that reach beyond their table entry. Any other entry is a token
        // of just its own length.
        const bool besonders =
            c == 16 || c == 19 || c == 35 || c == 37 || c == 18 || c == 21 || c == 25 || c == 58;
        if (!besonders) {
            beende();
            neu(c, pos, pos + n - 1);
            pos += n;
            continue;
        }
        beende();
        // The search starts one byte after the opener's first, so the asterisk of "(*" can belong
        // to the closer: in "(*)" the match at 2 ends the comment at 3. A closer of another kind
        // does not end it.
        if (c == 16 || c == 19) {
            const int zu = c == 16 ? 17 : 20;
            stueckeln(
                c, zu,
                [&](std::uint32_t q) -> std::uint32_t {
                    int m;
                    return refSuche(t, q, m) == zu ? q + m - 1 : 0;
                },
                pos + 1);
        } else if (c == 35 || c == 37) {
            stueckeln(
                c, c,
                [&](std::uint32_t q) -> std::uint32_t {
                    int m;
                    const int k = refSuche(t, q, m);
                    return k == 36 || k == 38 || k == 20 ? q + m - 1 : 0;
                },
                pos + 1);
        } else if (c == 18) {
            // The line end is not part of the comment. pos stops on it, and the next round enters
            // it as a token of its own.
            std::uint32_t q = pos + 2;
            while (q <= L && !zeilenende(q))
                ++q;
            neu(18, pos, q - 1);
            pos = q;
        } else if (c == 21) {
            // A quote toggles; the byte after a closing quote decides whether
            // the literal goes on (a doubled quote) or has ended.
            std::uint32_t stueck = pos, q = pos + 1;
            bool innen = true;
            while (q <= L) {
                // This test comes before the one for line ends. In "'a'\r\n" the literal is closed
                // at 3, so the CR at 4 ends the loop and does not become part of the string. In
                // "'it''s'" the quote at 5 reopens what the quote at 4 closed.
                if (!innen) {
                    if (byte(q) != '\'') break;
                    innen = true;
                } else if (byte(q) == '\'') {
                    innen = false;
                } else if (zeilenende(q)) {
                    if (q > stueck) neu(21, stueck, q - 1);
                    neu(253, q, q + 1);
                    q += 2;
                    stueck = q;
                    continue;
                }
                ++q;
            }
            // q now stands one byte behind the literal. Nothing is left to enter if an open string
            // ended with a line end.
            if (q > stueck) neu(21, stueck, q - 1);
            pos = q;
        } else if (c == 25) {
            // The opener counts as 1, and the depth lives outside the lambda so that it carries
            // over from one source line to the next. For "(a, (b))" it goes 2, 1, 0 and the group
            // ends at 8.
            int tiefe = 1;
            stueckeln(
                25, 25,
                [&](std::uint32_t q) -> std::uint32_t {
                    if (byte(q) == '(') ++tiefe;
                    if (byte(q) == ')' && --tiefe == 0) return q;
                    return 0;
                },
                pos + 1);
        } else if (c == 58) {
            // The first "]" ends the group at any depth. A second one is then found in the table
            // as a token of its own.
            stueckeln(
                58, 59, [&](std::uint32_t q) -> std::uint32_t { return byte(q) == ']' ? q : 0; },
                pos + 1);
        }
    }
    // Enters a run that reaches the end of the text; pos is L + 1 here, so the run ends at L.
    beende();
    neu(254, 0, 0);
    return r;
}

// Texts built from the pieces that matter to the scanner, in random case.
std::string zufallsText(std::mt19937& rng, bool abschnitte) {
    // Near misses such as "endx" and "fo" stand beside the real words, and pieces are joined
    // without separators, so new words and symbols arise at the seams. The NUL byte is built with
    // a count because a plain "\0" literal would give an empty string. CR LF is listed twice and
    // so comes up twice as often.
    static const std::vector<std::string> stuecke = {"begin",
                                                     "end",
                                                     "End",
                                                     "if",
                                                     "then",
                                                     "else",
                                                     "of",
                                                     "do",
                                                     "class",
                                                     "object",
                                                     "record",
                                                     "procedure",
                                                     "function",
                                                     "initialization",
                                                     "implementation",
                                                     "unit",
                                                     "until",
                                                     "forward",
                                                     "x",
                                                     "ab",
                                                     "1",
                                                     "_",
                                                     "^",
                                                     "`",
                                                     "\xE4",
                                                     "\xFF",
                                                     "endx",
                                                     "xend",
                                                     "beginn",
                                                     "fo",
                                                     "fin",
                                                     " ",
                                                     "  ",
                                                     "\t",
                                                     std::string(1, '\0'),
                                                     "\r\n",
                                                     "\r\n",
                                                     "\r",
                                                     "\n",
                                                     ":",
                                                     "=",
                                                     ":=",
                                                     ";",
                                                     ".",
                                                     ",",
                                                     "(",
                                                     ")",
                                                     "(*",
                                                     "*)",
                                                     "*",
                                                     "{",
                                                     "}",
                                                     "{~+",
                                                     "{~-",
                                                     "+~}",
                                                     "-~}",
                                                     "~",
                                                     "+",
                                                     "-",
                                                     "/",
                                                     "//",
                                                     "'",
                                                     "''",
                                                     "[",
                                                     "]",
                                                     "@",
                                                     "#",
                                                     "\x7F"};
    // Kept apart from the other pieces because these words switch on the declaration pass, which
    // one of the callers has to avoid.
    static const std::vector<std::string> abschnitt = {"type", "var", "const", "TYPE", "Var"};
    // Zero pieces are possible, so callers must be ready for an empty text.
    std::uniform_int_distribution<int> anzahl(0, 40);
    std::uniform_int_distribution<std::size_t> wahl(0, stuecke.size() - 1);
    std::uniform_int_distribution<int> muenze(0, 9);
    std::string t;
    for (int k = anzahl(rng); k > 0; --k) {
        // With sections on, about one piece in ten is a section word. The ten values of the draw
        // fall evenly on the five words.
        std::string s = abschnitte && muenze(rng) == 0
                            ? abschnitt[static_cast<std::size_t>(muenze(rng)) % abschnitt.size()]
                            : stuecke[wahl(rng)];
        // About three in ten lower-case letters become capitals, which mixes the case within a
        // word.
        for (char& ch : s)
            if (ch >= 'a' && ch <= 'z' && muenze(rng) < 3) ch = static_cast<char>(ch - 32);
        t += s;
    }
    return t;
}

TEST(Symbolsuche, GivesTheTablesAnswerAtEveryPosition) {
    // A fixed seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937 rng(4711);
    for (int runde = 0; runde < 20000; ++runde) {
        const std::string t = zufallsText(rng, true);
        for (std::uint32_t p = 1; p <= t.size(); ++p) {
            // The start value -1 is no possible length, so it shows whether both searches set n
            // even when they find nothing.
            int n1 = -1, n2 = -1;
            const int c1 = sucheSymbol(t, p, n1);
            const int c2 = refSuche(t, p, n2);
            ASSERT_EQ(c1, c2) << "position " << p << " of \"" << t << "\"";
            ASSERT_EQ(n1, n2);
        }
    }
    // Position 0 and the position after the last byte find nothing. The 7 must be overwritten with
    // 0.
    int n = 7;
    EXPECT_EQ(sucheSymbol("end", 0, n), syKeins);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(sucheSymbol("end", 4, n), syKeins);
}

TEST(Symbolsuche, EveryKeywordInEveryCase) {
    for (const TSchluesselwort& e : Schluesselworte) {
        // The text is the word alone, so both of its edges count as delimiters and the whole
        // length must match.
        for (const std::string_view form : {e.klein, e.gross}) {
            int n;
            EXPECT_EQ(sucheSymbol(form, 1, n), e.Code) << form;
            EXPECT_EQ(n, static_cast<int>(form.size()));
        }
    }
}

TEST(ScanGleichwertig, MatchesThePlainScanOnGeneratedTexts) {
    // These tests run without the fixture, so the token sets have to be set up here.
    initSymbolMengen();
    std::mt19937 rng(1234);
    for (int runde = 0; runde < 20000; ++runde) {
        // Without type, var and const the declaration pass leaves the table alone.
        const std::string t = zufallsText(rng, false);
        bool ok = false;
        TParser p(t, nullptr, ok, 0, Regelwerk::klassisch);
        // The parser refuses an empty text, so there is no table to compare.
        if (t.empty()) {
            EXPECT_FALSE(ok);
            continue;
        }
        std::vector<E> ist;
        for (int i = 1; i <= p.SymbolAnzahl; ++i)
            ist.push_back({p.Code(i), p.Symbol(i).Anfang, p.Symbol(i).Ende});
        // The closing entry is compared too. The check stops at the first text that differs
        // instead of reporting thousands.
        ASSERT_EQ(ist, refScan(t)) << "\"" << t << "\"";
    }
}

TEST(ScanGleichwertig, DeclarationPassOnlyTurnsTokensIntoText) {
    initSymbolMengen();
    std::mt19937 rng(99);
    for (int runde = 0; runde < 20000; ++runde) {
        const std::string t = zufallsText(rng, true);
        if (t.empty()) continue;
        bool ok = false;
        TParser p(t, nullptr, ok, 0, Regelwerk::klassisch);
        ASSERT_TRUE(ok);
        const std::vector<E> ref = refScan(t);
        // The pass may change codes but not the number of tokens. This has to stop the test on
        // failure, as the loop below uses the same index for both tables.
        ASSERT_EQ(static_cast<std::size_t>(p.SymbolAnzahl), ref.size());
        for (int i = 1; i <= p.SymbolAnzahl; ++i) {
            // The parser counts from 1, the vector from 0.
            const E& r = ref[static_cast<std::size_t>(i - 1)];
            EXPECT_EQ(p.Symbol(i).Anfang, r.anfang);
            EXPECT_EQ(p.Symbol(i).Ende, r.ende);
            // The pass only ever turns keywords and symbols into text.
            if (p.Code(i) != r.code) {
                EXPECT_EQ(p.Code(i), syText);
                EXPECT_FALSE(Fuellsymbole.contains(r.code));
                EXPECT_NE(r.code, syTextende);
            }
        }
    }
}

} // namespace
