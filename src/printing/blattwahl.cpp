/*
 * Prints only the chosen sheets of a job by recording each sheet and replaying it on the real
 * printer once it is complete. Drawing calls on TFlaeche become steps in Schritte, with their
 * strings gathered in Texte; state calls also reach the real canvas at once. newPage and endDoc
 * close the sheet through schliesseBlatt, which counts it, checks its number against Bereich and
 * calls spieleAb if it is wanted. The real job starts with the first wanted sheet, so a selection
 * that matches nothing never starts one.
 */
#include "printing/blattwahl.h"

#include "model/seitenmasse.h"
#include "printing/seite.h"

#include <algorithm>

namespace {
thread_local TBlattwahl* Aktuelle = nullptr;
}

TBlattwahl* TBlattwahl::aktuelle() {
    return Aktuelle;
}

TBlattwahl::TBlattwahl(TDrucker& ziel, TSeitenbereich bereich, bool leereWeglassen)
    : Ziel(ziel), Zf(ziel.canvas()), Bereich(std::move(bereich)), LeereWeg(leereWeglassen),
      Vorige(Aktuelle) {
    // Vorige makes the objects nest on a thread: they must be destroyed in the reverse order of
    // their creation, or Aktuelle is left pointing to the wrong one.
    Aktuelle = this;
}

TBlattwahl::~TBlattwahl() {
    Aktuelle = Vorige;
}

void TBlattwahl::schreibe(TSchritt::Art art, int a, int b, int c, int d, int e, int f,
                          const std::string* text) {
    // Outside a job nothing is recorded; beginneBlatt picks up the state set until then.
    if (!Laeuft) return;
    TSchritt s{art, a, b, c, d, e, f};
    if (text) {
        // Steps hold offsets rather than pointers, so they stay valid while Texte grows. After a
        // font name of 5 bytes, the text "abc" gets start 5 and length 3.
        s.TextAnfang = static_cast<std::uint32_t>(Texte.size());
        s.TextLaenge = static_cast<std::uint32_t>(text->size());
        Texte += *text;
    }
    Schritte.push_back(s);
}

void TBlattwahl::beginneBlatt() {
    Schritte.clear();
    Texte.clear();
    Neues = Verworfen = false;
    // The new area falls back to the whole sheet here, so setzeNeuesFeld has to be called again
    // after each newPage and before the texts it should judge.
    FeldX = FeldY = 0;
    using A = TSchritt::Art;
    // Each record opens with the full pen, brush and font state and the position. A sheet can thus
    // be replayed correctly even when the sheets before it, where that state was set, were not
    // printed.
    schreibe(A::Stift, static_cast<int>(Zf.penColor()));
    schreibe(A::StiftStil, static_cast<int>(Zf.penStyle()));
    schreibe(A::StiftBreite, Zf.penWidth());
    schreibe(A::Pinsel, static_cast<int>(Zf.brushColor()));
    schreibe(A::PinselStil, static_cast<int>(Zf.brushStyle()));
    schreibe(A::Schriftfarbe, static_cast<int>(Zf.fontColor()));
    schreibe(A::Schrifthoehe, Zf.fontHeight());
    const std::string name = Zf.fontName();
    schreibe(A::Schriftname, 0, 0, 0, 0, 0, 0, &name);
    schreibe(A::Schriftstil, Zf.fontStyle());
    schreibe(A::Nach, PosX, PosY);
}

void TBlattwahl::setzeNeuesFeld(std::int64_t x0, std::int64_t y0) {
    FeldX = x0;
    FeldY = y0;
}

void TBlattwahl::beginDoc() {
    if (Laeuft) return;
    // Must be set before beginneBlatt, because schreibe ignores calls while it is false.
    Laeuft = true;
    Gezaehlt = Gedruckt = 0;
    beginneBlatt();
}

void TBlattwahl::schliesseBlatt() {
    std::vector<TSeitenbeschriftung> fuesse;
    // Taken out before the early returns, so that the captions and references of a dropped sheet
    // do not land on the next one.
    fuesse.swap(Offen);
    std::vector<TSeitenverweis> verweise;
    verweise.swap(OffeneVerweise);
    if (Verworfen) return;
    // Discarded sheets get no number, unwanted ones do. With "5-6,9", sheets 1 to 4 are only
    // counted, 5 starts the real job, 6 and 9 each call newPage, and Gedruckt ends at 3.
    ++Gezaehlt;
    if (!Bereich.enthaelt(Gezaehlt)) return;
    if (ZielLaeuft) {
        Ziel.newPage();
    } else {
        Ziel.beginDoc();
        ZielLaeuft = true;
    }
    ++Gedruckt;
    spieleAb();
    for (const TSeitenbeschriftung& f : fuesse)
        Ziel.beschrifteSeite(f);
    for (const TSeitenverweis& v : verweise)
        Ziel.verweiseAuf(v);
}

void TBlattwahl::newPage() {
    if (!Laeuft) return;
    schliesseBlatt();
    beginneBlatt();
}

void TBlattwahl::endDoc() {
    if (!Laeuft) return;
    schliesseBlatt();
    Laeuft = false;
    Schritte.clear();
    Texte.clear();
    // No sheet may have been wanted, in which case the real printer was never started and must not
    // be ended.
    if (ZielLaeuft) Ziel.endDoc();
    ZielLaeuft = false;
}

void TBlattwahl::abortDoc() {
    Laeuft = false;
    Schritte.clear();
    Texte.clear();
    // The current sheet is lost without being replayed; the real job is aborted only if a wanted
    // sheet had started it.
    if (ZielLaeuft) Ziel.abortDoc();
    ZielLaeuft = false;
}

void TBlattwahl::spieleAb() {
    using A = TSchritt::Art;
    // Draws on Zf directly and not through TFlaeche, which would append to Schritte during this
    // loop. As the state steps are replayed in order, the canvas ends with the state it had before
    // the replay.
    for (const TSchritt& s : Schritte) {
        switch (s.art) {
        case A::Stift:
            Zf.setPenColor(static_cast<TFarbe>(s.a));
            break;
        case A::StiftStil:
            Zf.setPenStyle(static_cast<TStiftStil>(s.a));
            break;
        case A::StiftBreite:
            Zf.setPenWidth(s.a);
            break;
        case A::Pinsel:
            Zf.setBrushColor(static_cast<TFarbe>(s.a));
            break;
        case A::PinselStil:
            Zf.setBrushStyle(static_cast<TPinselStil>(s.a));
            break;
        case A::Schriftfarbe:
            Zf.setFontColor(static_cast<TFarbe>(s.a));
            break;
        case A::Schrifthoehe:
            Zf.setFontHeight(s.a);
            break;
        case A::Schriftname:
            Zf.setFontName(Texte.substr(s.TextAnfang, s.TextLaenge));
            break;
        case A::Schriftstil:
            Zf.setFontStyle(static_cast<std::uint8_t>(s.a));
            break;
        case A::Nach:
            Zf.moveTo(s.a, s.b);
            break;
        case A::Linie:
            Zf.lineTo(s.a, s.b);
            break;
        case A::Text:
            Zf.textOut(s.a, s.b, Texte.substr(s.TextAnfang, s.TextLaenge));
            break;
        case A::Kasten:
            Zf.rectangle(s.a, s.b, s.c, s.d);
            break;
        case A::Rund:
            Zf.roundRect(s.a, s.b, s.c, s.d, s.e, s.f);
            break;
        case A::Fuellen:
            Zf.floodFill(s.a, s.b, static_cast<TFarbe>(s.c));
            break;
        case A::Metrisch:
            Zf.setLometric();
            break;
        }
    }
}

// --- the canvas: state at once to the real canvas, drawing into the record ---

using A = TBlattwahl::TSchritt::Art;

// The real canvas needs the state at once, even for sheets that are not printed: textOut measures
// with its font, and beginneBlatt reads the state back from it.
void TBlattwahl::TFlaeche::setPenColor(TFarbe c) {
    W.Zf.setPenColor(c);
    W.schreibe(A::Stift, static_cast<int>(c));
}
void TBlattwahl::TFlaeche::setPenStyle(TStiftStil s) {
    W.Zf.setPenStyle(s);
    W.schreibe(A::StiftStil, static_cast<int>(s));
}
void TBlattwahl::TFlaeche::setPenWidth(int w) {
    W.Zf.setPenWidth(w);
    W.schreibe(A::StiftBreite, w);
}
void TBlattwahl::TFlaeche::setBrushColor(TFarbe c) {
    W.Zf.setBrushColor(c);
    W.schreibe(A::Pinsel, static_cast<int>(c));
}
void TBlattwahl::TFlaeche::setBrushStyle(TPinselStil s) {
    W.Zf.setBrushStyle(s);
    W.schreibe(A::PinselStil, static_cast<int>(s));
}
void TBlattwahl::TFlaeche::setFontColor(TFarbe c) {
    W.Zf.setFontColor(c);
    W.schreibe(A::Schriftfarbe, static_cast<int>(c));
}
void TBlattwahl::TFlaeche::setFontHeight(int h) {
    W.Zf.setFontHeight(h);
    W.schreibe(A::Schrifthoehe, h);
}
void TBlattwahl::TFlaeche::setFontName(const std::string& n) {
    W.Zf.setFontName(n);
    W.schreibe(A::Schriftname, 0, 0, 0, 0, 0, 0, &n);
}
void TBlattwahl::TFlaeche::setFontStyle(std::uint8_t s) {
    W.Zf.setFontStyle(s);
    W.schreibe(A::Schriftstil, s);
}
void TBlattwahl::TFlaeche::setLometric() {
    // The real canvas measures in print units from here on.
    W.Zf.setLometric();
    W.schreibe(A::Metrisch);
}

void TBlattwahl::TFlaeche::moveTo(int x, int y) {
    // The position is tracked here because moves and lines reach the real canvas only on replay;
    // beginneBlatt carries it over to the next sheet.
    W.PosX = x;
    W.PosY = y;
    W.schreibe(A::Nach, x, y);
}

void TBlattwahl::TFlaeche::lineTo(int x, int y) {
    W.PosX = x;
    W.PosY = y;
    W.schreibe(A::Linie, x, y);
}

void TBlattwahl::TFlaeche::textOut(int x, int y, const std::string& s) {
    W.schreibe(A::Text, x, y, 0, 0, 0, 0, &s);
    // One text with new content settles the matter for the sheet; texts that are empty or all
    // spaces do not count.
    if (W.Neues || s.find_first_not_of(' ') == std::string::npos) return;
    // The canvas has y up: a text's top-left corner lies at -y below the top.
    const std::int64_t unten = -static_cast<std::int64_t>(y);
    // Texts that start above the new area, below the usable height or beyond the right edge show
    // nothing new.
    if (unten < W.FeldY || unten >= Seitenschritte().Nutzhoehe || x >= Blattbreite) return;
    if (x >= W.FeldX) {
        W.Neues = true;
        return;
    }
    // A text begun on the strip before shows its rest here. The cut-off end
    // of a line is a sliver; a part at least a quarter of the new width (the
    // middle of a line that crosses the page, say) is worth a sheet.
    const std::int64_t rechts =
        std::min<std::int64_t>(static_cast<std::int64_t>(x) + W.Zf.textWidth(s), Blattbreite);
    // If Blattbreite were 2100 and FeldX 1700, the new strip would be 400 wide and the rest would
    // have to reach x = 1800: 4 * 100 >= 400. A text that ends left of FeldX gives a negative left
    // side and so does not count.
    W.Neues = 4 * (rechts - W.FeldX) >= Blattbreite - W.FeldX;
}

void TBlattwahl::TFlaeche::rectangle(int x1, int y1, int x2, int y2) {
    W.schreibe(A::Kasten, x1, y1, x2, y2);
}

void TBlattwahl::TFlaeche::roundRect(int x1, int y1, int x2, int y2, int w, int h) {
    W.schreibe(A::Rund, x1, y1, x2, y2, w, h);
}

void TBlattwahl::TFlaeche::floodFill(int x, int y, TFarbe grenze) {
    W.schreibe(A::Fuellen, x, y, static_cast<int>(grenze));
}
