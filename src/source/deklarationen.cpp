// The declaration pass, the scanner's second pass: inside type, var and const
// sections, the keywords of class, object and record declarations (their
// methods and closing "end") and of procedural types become text, so that
// capture sees neither a block end nor a routine there. Every loop below
// stops at the end-of-text entry, which is always last.
#include "source/direktive.h"
#include "source/parser.h"
#include "source/symbolmengen.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

// --- The classic rules ---

constexpr TMenge AbschnittsEnde = [] {
    TMenge m;
    m.addRange(syAsm, syImplementation);
    m.add(syBegin);
    m.add(syInitialization);
    m.add(syTextende);
    return m;
}();

// What a "=" or ":" leaves standing up to the next ";".
constexpr TMenge Bleibt = {sySemikolon,  syObject,  syClass,     syRecord, syTextende,
                           syZeilenende, syKlammer, syKlammerZu, syEnd};

constexpr TMenge KoerperEnde = {syImplementation, syEnd, syTextende};

inline bool istMethode(std::uint8_t c) {
    return c >= syProcedure && c <= syDestructor;
}

// The first entry after k that is not a filler.
inline int ueberFuell(const std::vector<TSymbol>& S, int k) {
    do
        ++k;
    while (Fuellsymbole.contains(S[k].Code));
    return k;
}

// After the "of" at i: an object or class right after it ("class of",
// "procedure ... of object") opens no body. Puts i before that entry; false
// when the table ends there.
bool nachOf(std::vector<TSymbol>& S, int& i) {
    const int k = ueberFuell(S, i);
    if (S[k].Code == syTextende) return false;
    if (S[k].Code == syObject || S[k].Code == syClass) S[k].Code = syText;
    i = k - 1;
    return true;
}

// The entry k that ends a class, object or record body: its "end" becomes
// text and i is put before it; false when the table ends there.
bool schliesseKoerper(std::vector<TSymbol>& S, int k, int& i) {
    if (S[k].Code == syTextende) return false;
    if (S[k].Code == syEnd) S[k].Code = syText;
    i = k - 1;
    return true;
}

// One step at the cursor i; false when the pass ends.
bool pruefeDeklaration(std::vector<TSymbol>& S, int& i) {
    switch (S[i].Code) {
    case syTextende:
        return false;
    case syOf:
        return nachOf(S, i);
    case syGleich:
    case syDoppelpunkt:
        for (int k = i + 1; S[k].Code != sySemikolon && S[k].Code != syTextende; ++k)
            if (!Fuellsymbole.contains(S[k].Code) && !Bleibt.contains(S[k].Code))
                S[k].Code = syText;
        return true;
    case syObject:
    case syClass: {
        int k = ueberFuell(S, i);
        if (S[k].Code == sySemikolon) { // forward declaration
            i = k - 1;
            return true;
        }
        if (S[k].Code == syKlammer) { // parent list
            k = ueberFuell(S, k);
            if (S[k].Code == syEnd) { // empty body on one line
                S[k].Code = syText;
                i = k - 1;
                return true;
            }
            if (S[k].Code == sySemikolon) {
                i = k - 1;
                return true;
            }
        }
        // The body; one that ends at once ("class end") is a body too.
        if (istMethode(S[k].Code)) S[k].Code = syText;
        while (!KoerperEnde.contains(S[k].Code)) {
            ++k;
            if (istMethode(S[k].Code)) S[k].Code = syText;
        }
        return schliesseKoerper(S, k, i);
    }
    case syRecord: {
        int k = i + 1;
        while (!KoerperEnde.contains(S[k].Code)) {
            if (istMethode(S[k].Code)) S[k].Code = syText;
            ++k;
        }
        return schliesseKoerper(S, k, i);
    }
    default:
        return true;
    }
}

// The classic pass over the whole table.
void pruefeKlassisch(std::vector<TSymbol>& S) {
    int i = 1;
    while (S[i].Code != syTextende) {
        const std::uint8_t c = S[i].Code;
        if (c == syType || c == syVar || c == syConst) {
            do {
                ++i;
                if (!pruefeDeklaration(S, i)) return;
            } while (!AbschnittsEnde.contains(S[i].Code));
            if (S[i].Code == syTextende) return;
            --i; // a following type, var or const opens the next section
        }
        ++i;
    }
}

// --- The modern rules ---
//
// Today's Free Pascal and Delphi declare inside statement blocks ("var I :=
// 0;", "for var I"), prefix routines ("class function", "generic procedure"),
// write operators as routines and nest types, sections and helpers in class
// and record bodies. The modern pass keeps the classic effect on what the
// classic rules knew and adds:
// - a var or const inside a statement block is a statement: its keyword
//   becomes text and no section opens;
// - a type body (record, class, object, interface) runs to the "end" that
//   closes it, counting the bodies nested in it; every keyword inside it and
//   that "end" become text;
// - "class of", a class forward declaration and "procedure ... of object"
//   open no body;
// - a routine heading with a prefix ("class procedure", "generic function",
//   "class operator") or an operator heading ("operator +(...)") ends a
//   declaration section and reads as one routine keyword: the prefix takes
//   the routine's code and the keyword after it becomes text.

// The codes the first pass gives to the words of the keyword table.
constexpr TMenge Schluesselworte = [] {
    TMenge m;
    m.addRange(syRepeat, syOf);
    m.addRange(syWith, syInitialization);
    m.add(syFinalization);
    m.addRange(syAsm, syExternal);
    m.add(syUnit);
    return m;
}();

// Where a type body that lost its "end" stops at the latest.
constexpr TMenge KoerperHalt = {syBegin, syInitialization, syImplementation, syTextende};

// What stands before a text that starts a heading: a line end, a ";", a
// comment, a run of blanks, or nothing.
constexpr TMenge ZeilenAnfang = {syZeilenende,   sySemikolon,       syLeer, syKommentarZu,
                                 syGeschweiftZu, syZeilenKommentar, syOhne};

// What follows "dispinterface" and "packed" when they open a body; checked
// before their bytes are read.
constexpr TMenge DispinterfaceFolge = {syZeilenende,   syEckig,         syEckigZu,
                                       sySemikolon,    syGeschweiftAuf, syGeschweiftZu,
                                       syKommentarAuf, syKommentarZu,   syZeilenKommentar};
constexpr TMenge PackedFolge = {syRecord,       syObject,       syClass,      syGeschweiftAuf,
                                syGeschweiftZu, syKommentarAuf, syKommentarZu};

// The comment entries a directive can start.
constexpr TMenge Kommentare = {syGeschweiftAuf, syGeschweiftZu, syKommentarAuf, syKommentarZu};

// Statement blocks: what opens one and what closes one.
constexpr TMenge BlockAuf = {syBegin, syTry, syCase, syAsm, syRepeat, syInitialization};
constexpr TMenge BlockZu = {syEnd, syUntil};

class TModernerPass {
  public:
    TModernerPass(std::vector<TSymbol>& symbole, const std::string& text)
        : S(symbole), Text(text) {}
    void laufe();

  private:
    // The bytes of entry k without the blanks and tabs around them.
    std::string_view woerter(int k) const {
        const TSymbol& s = S[k];
        if (s.Anfang < 1 || s.Ende < s.Anfang) return {};
        std::string_view w(Text.data() + (s.Anfang - 1),
                           static_cast<std::size_t>(s.Ende - s.Anfang + 1));
        while (!w.empty() && (w.front() == ' ' || w.front() == '\t'))
            w.remove_prefix(1);
        while (!w.empty() && (w.back() == ' ' || w.back() == '\t'))
            w.remove_suffix(1);
        return w;
    }
    static bool istWortbyte(char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b >= '0' && b <= '9') || ((b | 0x20) >= 'a' && (b | 0x20) <= 'z') || b == '_' ||
               b >= 128;
    }
    // Whether w starts with the word (lower case), case-insensitively, and
    // the word ends there.
    static bool beginntMit(std::string_view w, std::string_view wort) {
        if (w.size() < wort.size()) return false;
        for (std::size_t n = 0; n < wort.size(); ++n)
            if ((w[n] >= 'A' && w[n] <= 'Z' ? (w[n] | 0x20) : w[n]) != wort[n]) return false;
        return w.size() == wort.size() || !istWortbyte(w[wort.size()]);
    }
    // The first byte of entry k that is no blank or tab, its letters in
    // lower case; 0 when there is none. Most text entries are told apart by
    // it alone.
    char erstesByte(int k) const {
        for (std::int32_t p = S[k].Anfang; p >= 1 && p <= S[k].Ende; ++p) {
            const char b = Text[static_cast<std::size_t>(p - 1)];
            if (b != ' ' && b != '\t')
                return b >= 'A' && b <= 'Z' ? static_cast<char>(b | 0x20) : b;
        }
        return 0;
    }
    // Whether a prefixed or operator heading can start at k: "class", or a
    // text that starts as "generic" or "operator" do. The entries around a
    // text tell most declarations apart before its bytes are read: "generic"
    // stands before its routine keyword, an operator's name before its
    // parameters, "=" or ":=".
    bool kannPraefixSein(int k) const {
        if (S[k].Code == syClass) return true;
        if (S[k].Code != syText || !ZeilenAnfang.contains(S[k - 1].Code)) return false;
        const std::uint8_t n = S[k + 1].Code;
        const bool folge = n == syProcedure || n == syFunction || n == syKlammer ||
                           ((n == syGleich || n == syZuweisung) &&
                            (S[k + 2].Code == syKlammer ||
                             (S[k + 2].Code == syLeer && S[k + 3].Code == syKlammer)));
        if (!folge) return false;
        const char b = erstesByte(k);
        return b == 'g' || b == 'o';
    }
    bool istText(int k, std::string_view wort) const {
        if (S[k].Code != syText || erstesByte(k) != wort.front()) return false;
        const std::string_view w = woerter(k);
        return w.size() == wort.size() && beginntMit(w, wort);
    }

    int routinenPraefix(int i, int& folge) const;
    bool istOperatorKopf(int k) const;
    bool klassenKoerper(int k) const;
    bool oeffnetKoerper(int k, std::uint8_t vor) const;
    int koerper(int k);
    int klausel(int k, bool nachGleich);
    bool schritt(int& i);
    // The last entry before k that is not a filler (0 at the start).
    static int vorFuell(const std::vector<TSymbol>& S, int k) {
        do
            --k;
        while (k > 0 && Fuellsymbole.contains(S[k].Code));
        return k;
    }
    bool abschnittsEnde(int i) const {
        int folge = 0;
        return AbschnittsEnde.contains(S[i].Code) ||
               (kannPraefixSein(i) && routinenPraefix(i, folge) != 0);
    }

    void direktive(int k, int& bloecke);

    std::vector<TSymbol>& S;
    const std::string& Text;
    // The conditional directives open at the cursor: the count of open
    // blocks where each began, and where its first alternative left it (-1
    // while in the first alternative).
    struct TBedingt {
        int AmAnfang;
        int NachErster;
    };
    std::vector<TBedingt> Bedingt;
};

// Conditional alternatives are counted as the first one: every "{$else}"
// starts again from the count at its "{$if...}", and the "{$endif}" goes on
// with the count the first alternative left ("{$ifdef X} begin {$else} var
// ... begin {$endif}" opens one block, not two, and its var is a section).
void TModernerPass::direktive(int k, int& bloecke) {
    // Most comments are no directive: "{$" or "(*$" is looked for first.
    const auto a = static_cast<std::size_t>(S[k].Anfang - 1);
    const bool geschweift = Text[a] == '{' && a + 1 < Text.size() && Text[a + 1] == '$';
    const bool rund = Text[a] == '(' && a + 2 < Text.size() && Text[a + 2] == '$';
    if (!geschweift && !rund) return;
    switch (direktiveBei(Text, a)) {
    case TDirektive::auf:
        Bedingt.push_back({bloecke, -1});
        break;
    case TDirektive::sonst:
        if (Bedingt.empty()) break;
        if (Bedingt.back().NachErster < 0) Bedingt.back().NachErster = bloecke;
        bloecke = Bedingt.back().AmAnfang;
        break;
    case TDirektive::zu:
        if (Bedingt.empty()) break;
        if (Bedingt.back().NachErster >= 0) bloecke = Bedingt.back().NachErster;
        Bedingt.pop_back();
        break;
    case TDirektive::keine:
        break;
    }
}

// The routine code (procedure .. destructor) of a prefixed or operator
// heading that starts at i, 0 when none starts there; folge receives the
// entry of the routine keyword after the prefix (0 when there is none).
int TModernerPass::routinenPraefix(int i, int& folge) const {
    folge = 0;
    const std::uint8_t c = S[i].Code;
    if (c == syClass) {
        const int k = ueberFuell(S, i);
        if (istMethode(S[k].Code)) {
            folge = k;
            return S[k].Code;
        }
        if (S[k].Code == syText && beginntMit(woerter(k), "operator")) return syFunction;
        return 0;
    }
    if (!kannPraefixSein(i)) return 0;
    if (istText(i, "generic")) {
        const int k = ueberFuell(S, i);
        if (S[k].Code != syProcedure && S[k].Code != syFunction) return 0;
        folge = k;
        return S[k].Code;
    }
    return istOperatorKopf(i) ? syFunction : 0;
}

// "operator" NAME "(": the name up to the parameter group is one operator
// symbol ("+", ":=", "<=") or one word ("and", "in"); a variable called
// Operator is followed by ":", ":=" and an expression instead.
bool TModernerPass::istOperatorKopf(int k) const {
    std::string_view w = woerter(k);
    if (!beginntMit(w, "operator")) return false;
    std::string name(w.substr(8));
    // A name is a few entries long at most; looking no further keeps a row
    // of "operator = operator = ..." linear.
    for (int j = k + 1;; ++j) {
        const std::uint8_t c = S[j].Code;
        if (c == syKlammer) break;
        if (j - k > 8) return false;
        if (c == syLeer) continue;
        if (c != syText && c != syGleich && c != syZuweisung) return false;
        name.append(woerter(j));
    }
    std::size_t a = 0, e = name.size();
    while (a < e && (name[a] == ' ' || name[a] == '\t'))
        ++a;
    while (e > a && (name[e - 1] == ' ' || name[e - 1] == '\t'))
        --e;
    if (a == e) return false;
    const bool wort = istWortbyte(name[a]);
    for (std::size_t n = a; n < e; ++n) {
        const char b = name[n];
        if (b == ' ' || b == '\t') return false;
        if ((istWortbyte(b) || b == '.') != wort) return false;
    }
    return true;
}

// A class or object at k has a body unless it is a forward declaration
// ("class;", "class(TParent);") or a class reference ("class of").
bool TModernerPass::klassenKoerper(int k) const {
    int n = ueberFuell(S, k);
    if (S[n].Code == sySemikolon || S[n].Code == syOf || S[n].Code == syTextende) return false;
    if (S[n].Code == syKlammer) n = ueberFuell(S, n);
    return S[n].Code != sySemikolon && S[n].Code != syTextende;
}

// Whether entry k opens a type body; vor is the code of the significant
// entry before it ("packed" not counted). A class, object or interface type
// and a "type helper" stand right after their "=": "procedure of object" and
// "class function" open none. A record right after the word of a body
// ("object {$else} record", the alternatives of a conditional) opens no
// second one.
bool TModernerPass::oeffnetKoerper(int k, std::uint8_t vor) const {
    switch (S[k].Code) {
    case syRecord:
        return vor != syRecord && vor != syObject && vor != syClass && vor != syInterface;
    case syClass:
    case syObject:
    case syInterface:
        return vor == syGleich && klassenKoerper(k);
    case syText:
        // The word stands alone before the line end, its GUID or a ";".
        return vor == syGleich && DispinterfaceFolge.contains(S[k + 1].Code) &&
               istText(k, "dispinterface") && klassenKoerper(k);
    case syType: { // "type helper for Integer"
        const int n = ueberFuell(S, k);
        return vor == syGleich && S[n].Code == syText && beginntMit(woerter(n), "helper");
    }
    default:
        return false;
    }
}

// The body opened at k: up to the "end" that closes it, with the bodies
// nested in it; that "end" and every keyword on the way become text. Returns
// the closing "end", or the entry it stopped at when the end is missing.
int TModernerPass::koerper(int k) {
    int tiefe = 1;
    std::uint8_t vor = S[k].Code;
    // Conditional alternatives inside the body count as the first one, as
    // in the declaration sections; a group opened before the body (its
    // first alternative opened the body: "{$ifdef A} T = class(TA) {$else}
    // T = class(TB) {$endif}") restarts its alternatives from outside it.
    struct TAlternativen {
        int AmAnfang;
        int NachErster;
    };
    std::vector<TAlternativen> bedingt;
    for (int j = k + 1;; ++j) {
        const std::uint8_t c = S[j].Code;
        if (KoerperHalt.contains(c)) return j;
        if (Fuellsymbole.contains(c)) {
            const auto a = static_cast<std::size_t>(S[j].Anfang - 1);
            if (c != syGeschweiftZu && c != syKommentarZu) continue;
            if (Text[a + (Text[a] == '{' ? 1 : 2)] != '$') continue;
            switch (direktiveBei(Text, a)) {
            case TDirektive::auf:
                bedingt.push_back({tiefe, -1});
                break;
            case TDirektive::sonst:
                if (bedingt.empty()) bedingt.push_back({0, -1});
                if (bedingt.back().NachErster < 0) bedingt.back().NachErster = tiefe;
                tiefe = bedingt.back().AmAnfang;
                break;
            case TDirektive::zu:
                if (bedingt.empty()) break;
                if (bedingt.back().NachErster >= 0) tiefe = bedingt.back().NachErster;
                bedingt.pop_back();
                break;
            case TDirektive::keine:
                break;
            }
            continue;
        }
        if (c == syEnd) {
            S[j].Code = syText;
            if (--tiefe <= 0) return j;
        } else {
            if (oeffnetKoerper(j, vor)) ++tiefe;
            if (Schluesselworte.contains(c)) S[j].Code = syText;
        }
        vor = c;
    }
}

// The declaration after a "=" or ":" from k on, up to its ";": what the
// classic rules leave standing stays, bodies are passed as a whole, the rest
// becomes text. Returns the ";", the end of the text or where a body without
// its "end" stopped.
int TModernerPass::klausel(int k, bool nachGleich) {
    std::uint8_t vor = nachGleich ? syGleich : syDoppelpunkt;
    for (;; ++k) {
        const std::uint8_t c = S[k].Code;
        if (c == sySemikolon || c == syTextende) return k;
        if (Fuellsymbole.contains(c)) continue;
        if (oeffnetKoerper(k, vor)) {
            if (!Bleibt.contains(c)) S[k].Code = syText;
            k = koerper(k);
            if (S[k].Code != syText) return k;
            vor = syEnd;
            continue;
        }
        if (c == syText && (vor == syGleich || vor == syDoppelpunkt || vor == syOf) &&
            PackedFolge.contains(S[k + 1].Code) &&
            (istText(k, "packed") || istText(k, "bitpacked")))
            continue;
        if (!Bleibt.contains(c)) S[k].Code = syText;
        vor = c;
    }
}

// One step of a declaration section at the cursor i; false when the pass
// ends.
bool TModernerPass::schritt(int& i) {
    switch (S[i].Code) {
    case syTextende:
        return false;
    case syOf:
        return nachOf(S, i);
    case syGleich:
    case syDoppelpunkt: {
        const int k = klausel(i + 1, S[i].Code == syGleich);
        if (S[k].Code == syTextende) return false;
        i = S[k].Code == sySemikolon ? k : k - 1;
        return true;
    }
    default:
        return true;
    }
}

// What the walk over the whole table does at each code; most codes ask for
// nothing and cost one look-up.
enum TArt : std::uint8_t {
    Nichts = 0,
    Abschnitt = 1, // type, var, const
    Kommentar = 2, // may be a directive
    Kopf = 4,      // "class" or a text: may start a prefixed heading
    Routine = 8,   // procedure .. destructor
    Auf = 16,      // opens a statement block
    Zu = 32,       // closes one
    Neu = 64,      // implementation: no block is open
    Schluss = 128, // the end of the text
};
constexpr std::array<std::uint8_t, 256> Arten = [] {
    std::array<std::uint8_t, 256> a{};
    for (int c : {syType, syVar, syConst})
        a[c] |= Abschnitt;
    for (int c = 0; c < 256; ++c) {
        if (Kommentare.contains(c)) a[c] |= Kommentar;
        if (BlockAuf.contains(c)) a[c] |= Auf;
        if (BlockZu.contains(c)) a[c] |= Zu;
    }
    a[syClass] |= Kopf;
    a[syText] |= Kopf;
    for (int c = syProcedure; c <= syDestructor; ++c)
        a[c] |= Routine;
    a[syImplementation] |= Neu;
    a[syTextende] |= Schluss;
    return a;
}();

void TModernerPass::laufe() {
    int i = 1;
    int bloecke = 0; // open statement blocks
    for (;; ++i) {
        const std::uint8_t c = S[i].Code;
        const std::uint8_t art = Arten[c];
        if (art == Nichts) continue;
        if (art & Schluss) return;
        if (art & Abschnitt) {
            if (bloecke > 0 && c != syType) {
                // An inline declaration: a statement of its block.
                S[i].Code = syText;
                continue;
            }
            const int von = i;
            do {
                ++i;
                if (!schritt(i)) return;
            } while (!abschnittsEnde(i));
            if (S[i].Code == syTextende) return;
            // The directives inside the section, with no block open there.
            for (int k = von + 1; k < i; ++k)
                if (Arten[S[k].Code] & Kommentar) direktive(k, bloecke);
            --i; // the entry that ended the section is looked at next
            continue;
        }
        if (art & Kommentar) direktive(i, bloecke);
        if (bloecke == 0) {
            int folge = 0;
            if (const int code =
                    (art & Kopf) && kannPraefixSein(i) ? routinenPraefix(i, folge) : 0) {
                S[i].Code = static_cast<std::uint8_t>(code);
                if (folge) S[folge].Code = syText;
            }
        } else if ((art & Routine) && S[vorFuell(S, i)].Code == sySemikolon) {
            // A heading after a statement's ";": the count of open blocks
            // has gone wrong (an "end" the source hides), routines stand at
            // the top level.
            bloecke = 0;
        }
        if (art & Neu) bloecke = 0;
        if (art & Auf) ++bloecke;
        if ((art & Zu) && bloecke > 0) --bloecke;
    }
}

} // namespace

void TParser::pruefeDeklarationen() {
    if (Regeln == Regelwerk::modern)
        TModernerPass(Symbole, Quelltext).laufe();
    else
        pruefeKlassisch(Symbole);
}
