#pragma once
// A printer that passes on only some sheets of a job: the sheets of a page
// range, and (when asked) only sheets on which something begins. Whether a
// sheet shows anything is known only once it is composed, and its footer
// carries the page number, which counts only printed sheets: so each sheet is
// recorded and handed to the real printer when the page composition has
// decided (zeigtEtwas, verwirf) and the next sheet begins or the job ends.
//
// Pen, brush and font reach the real printer at once, so that texts are
// measured there as they will be printed; the drawing waits. The real job
// begins with the first sheet handed over: a job of which no sheet is printed
// starts nothing (gedruckt() is 0 then).
#include "platform/canvas.h"
#include "platform/drucker.h"
#include "platform/seitenbereich.h"

#include <cstdint>
#include <string>
#include <vector>

class TBlattwahl : public TDrucker {
  public:
    // leereWeglassen: sheets the page composition finds empty (see
    // zeigtEtwas) are dropped and not counted. The object is the thread's
    // aktuelle() for its life.
    TBlattwahl(TDrucker& ziel, TSeitenbereich bereich, bool leereWeglassen);
    ~TBlattwahl() override;
    TBlattwahl(const TBlattwahl&) = delete;
    TBlattwahl& operator=(const TBlattwahl&) = delete;

    // The innermost TBlattwahl alive on this thread, or none.
    static TBlattwahl* aktuelle();

    void setTitle(const std::string& titel) override { Ziel.setTitle(titel); }
    void beginDoc() override;
    void newPage() override;
    void endDoc() override;
    void abortDoc() override;
    // Handed on with the sheet when it is printed.
    void beschrifteSeite(const TSeitenbeschriftung& b) override { Offen.push_back(b); }
    void verweiseAuf(const TSeitenverweis& v) override { OffeneVerweise.push_back(v); }
    Canvas& canvas() override { return Flaeche; }
    int horzSizeMM() const override { return Ziel.horzSizeMM(); }
    int vertSizeMM() const override { return Ziel.vertSizeMM(); }

    bool laesstLeereWeg() const { return LeereWeg; }
    // The part of the page where what begins is new on this sheet: from x0
    // rightwards and from y0 below the top (print units), up to the edge of
    // the usable height. What begins further left or higher up shows on the
    // strip or slice before as well. Reset to the whole page by each sheet.
    void setzeNeuesFeld(std::int64_t x0, std::int64_t y0);
    // Whether a text (other than blanks) begins in the new part of the
    // sheet, or a text begun further left shows at least a quarter of the
    // new part's width: lines and boxes alone are parts of figures whose
    // texts stand on other sheets, and the cut-off end of a text is a sliver.
    bool zeigtEtwas() const { return Neues; }
    // The sheet being composed is not printed and not counted.
    void verwirf() { Verworfen = true; }

    // Sheets counted so far (printed or outside the range) and sheets handed
    // to the real printer.
    std::int32_t gezaehlt() const { return Gezaehlt; }
    std::int32_t gedruckt() const { return Gedruckt; }

    // One recorded call; a text's bytes lie in Texte from TextAnfang.
    struct TSchritt {
        enum class Art : std::uint8_t {
            Stift,
            StiftStil,
            StiftBreite,
            Pinsel,
            PinselStil,
            Schriftfarbe,
            Schrifthoehe,
            Schriftname,
            Schriftstil,
            Nach,
            Linie,
            Text,
            Kasten,
            Rund,
            Fuellen,
            Metrisch,
        };
        Art art;
        int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
        std::uint32_t TextAnfang = 0, TextLaenge = 0;
    };

  private:
    class TFlaeche : public Canvas {
      public:
        explicit TFlaeche(TBlattwahl& wahl) : W(wahl) {}
        TFarbe penColor() const override { return W.Zf.penColor(); }
        TStiftStil penStyle() const override { return W.Zf.penStyle(); }
        int penWidth() const override { return W.Zf.penWidth(); }
        TFarbe brushColor() const override { return W.Zf.brushColor(); }
        TPinselStil brushStyle() const override { return W.Zf.brushStyle(); }
        TFarbe fontColor() const override { return W.Zf.fontColor(); }
        int fontHeight() const override { return W.Zf.fontHeight(); }
        std::string fontName() const override { return W.Zf.fontName(); }
        std::uint8_t fontStyle() const override { return W.Zf.fontStyle(); }
        void setPenColor(TFarbe c) override;
        void setPenStyle(TStiftStil s) override;
        void setPenWidth(int w) override;
        void setBrushColor(TFarbe c) override;
        void setBrushStyle(TPinselStil s) override;
        void setFontColor(TFarbe c) override;
        void setFontHeight(int h) override;
        void setFontName(const std::string& n) override;
        void setFontStyle(std::uint8_t s) override;
        void moveTo(int x, int y) override;
        void lineTo(int x, int y) override;
        void textOut(int x, int y, const std::string& s) override;
        int textWidth(const std::string& s) override { return W.Zf.textWidth(s); }
        std::uint32_t breitenStand() override { return W.Zf.breitenStand(); }
        void setzeZeichenweise(bool ja) override { W.Zf.setzeZeichenweise(ja); }
        int textHeight(const std::string& s) override { return W.Zf.textHeight(s); }
        void rectangle(int x1, int y1, int x2, int y2) override;
        void roundRect(int x1, int y1, int x2, int y2, int w, int h) override;
        void floodFill(int x, int y, TFarbe grenze) override;
        void setLometric() override;

      private:
        TBlattwahl& W;
    };

    void schreibe(TSchritt::Art art, int a = 0, int b = 0, int c = 0, int d = 0, int e = 0,
                  int f = 0, const std::string* text = nullptr);
    // A new sheet: what the real canvas holds now comes first in its record.
    void beginneBlatt();
    // The sheet composed so far is done: counted and handed over, or dropped.
    void schliesseBlatt();
    void spieleAb();

    TDrucker& Ziel;
    Canvas& Zf; // Ziel's canvas
    TSeitenbereich Bereich;
    bool LeereWeg;
    TFlaeche Flaeche{*this};
    TBlattwahl* Vorige;

    std::vector<TSchritt> Schritte; // the sheet being composed
    std::string Texte;
    int PosX = 0, PosY = 0;
    std::int64_t FeldX = 0, FeldY = 0;
    bool Laeuft = false, Neues = false, Verworfen = false, ZielLaeuft = false;
    std::vector<TSeitenbeschriftung> Offen;     // the footers of the sheet being composed
    std::vector<TSeitenverweis> OffeneVerweise; // and its links
    std::int32_t Gezaehlt = 0, Gedruckt = 0;
};
