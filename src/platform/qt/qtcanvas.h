#pragma once
// Canvases on QPainter. Both keep their pen, brush and font like a paint box
// canvas does (the state outlives any painter), measure through the shared
// font and width store, and show texts decoded from the source's bytes.
// Without a painter they measure only, so that geometry can run outside
// paint events.
#include "platform/canvas.h"
#include "platform/qt/qtschrift.h"

#include <QColor>
#include <QPen>
#include <QRect>
#include <QTransform>

#include <functional>

class QPainter;
class QPaintDevice;
class TSvgStrom;

QColor alsQColor(TFarbe c);
// The pen of the canvases for lines of the given colour and style, breite
// device units wide.
QPen qtStift(TFarbe farbe, TStiftStil stil, double breite);

class TQtCanvasBasis : public TZustandsCanvas {
  public:
    void setPenColor(TFarbe c) override { Zustand.Stift = c; }
    void setPenStyle(TStiftStil s) override { Zustand.StiftStil = s; }
    void setPenWidth(int w) override { Zustand.StiftBreite = w; }
    void setBrushColor(TFarbe c) override { Zustand.Pinsel = c; }
    void setBrushStyle(TPinselStil s) override { Zustand.PinselStil = s; }
    void setFontColor(TFarbe c) override { Zustand.Schriftfarbe = c; }
    void setFontHeight(int h) override;
    void setFontName(const std::string& n) override;
    void setFontStyle(std::uint8_t s) override;

    void moveTo(int x, int y) override {
        posX_ = x;
        posY_ = y;
    }
    int textWidth(const std::string& s) override;
    std::uint32_t breitenStand() override;
    // Bounds texts of printable ASCII characters and tabs from the font's
    // widest advance; other characters may come from fallback fonts, and
    // texts noted ahead are to be measured, so both have no bound.
    int breiteHoechstens(const std::string& s) override;
    int textHeight(const std::string& s) override;

    // The painter drawn on; nullptr: measure only. Not owned.
    QPainter* maler() const { return maler_; }

    // The Qt font that texts are drawn and measured with now.
    const TQtSchrift& schrift();
    // While vorlauf is set, textWidth notes each text in its font there and
    // answers a guess, and breitenStand promises nothing, so that
    // no element keeps a guessed width. nullptr measures again. Not owned.
    void merkeVor(TBreitenVorlauf* vorlauf) { vorlauf_ = vorlauf; }
    // Whether texts are drawn and measured character by character (see
    // qtFont): what the modern rules show, so that a text copied or searched
    // in a PDF is the source text; the classic rules keep the font's own
    // shaping, as does a canvas nobody tells.
    void setzeZeichenweise(bool ja) override {
        if (ja != zeichenweise_) schrift_ = nullptr;
        zeichenweise_ = ja;
    }
    bool zeichenweise() const { return zeichenweise_; }

    // Every walk that measures a whole diagram asks the canvas for the size
    // of each text: a long one (a large diagram measured or printed) lets
    // its caller show progress through takt, which is called after every
    // TaktTexte texts measured; whatever takt throws leaves the walk. Empty:
    // none.
    void setzeTakt(std::function<void()> takt) {
        takt_ = std::move(takt);
        taktZaehler_ = 0;
    }
    static constexpr unsigned TaktTexte = 32;

  protected:
    TQtCanvasBasis() = default;

    // Device units per canvas unit; fy_ < 0 when the canvas's y axis grows up.
    double fx_ = 1, fy_ = 1;
    // The device whose font metrics count (printers); nullptr: the screen's.
    QPaintDevice* messgeraet_ = nullptr;
    QPainter* maler_ = nullptr;

    // Font changes take effect at the next text.
    void schriftGeaendert() { schrift_ = nullptr; }
    // The pen for lines of the current width given in device units.
    QPen stift(double breiteGeraet) const;
    bool pinselFuellt() const { return Zustand.PinselStil == TPinselStil::solid; }

    // The last rectangle drawn, normalised, in canvas units: flood fill
    // paints its interior (see floodFill).
    QRect letzterKasten_;
    int letzterKastenRand_ = 1;
    bool kastenEnthaelt(int x, int y) const;

    int posX_ = 0, posY_ = 0; // current position, canvas units

  private:
    // The font's height in device units, as the canvas font height means it.
    double schrifthoeheGeraet() const;
    const TQtSchrift* schrift_ = nullptr;
    TBreitenVorlauf* vorlauf_ = nullptr;
    bool zeichenweise_ = false;
    void schlage() {
        if (takt_ && ++taktZaehler_ % TaktTexte == 0) takt_();
    }
    std::function<void()> takt_;
    unsigned taktZaehler_ = 0;
};

// Runs lauf with c noting its texts into vorlauf (see merkeVor) and c
// measuring again afterwards, also when lauf throws: the first run of a
// measuring ahead.
template <class Lauf> void notiereTexte(TQtCanvasBasis& c, TBreitenVorlauf& vorlauf, Lauf&& lauf) {
    struct TZurueck {
        TQtCanvasBasis& c;
        ~TZurueck() { c.merkeVor(nullptr); }
    } zurueck{c};
    c.merkeVor(&vorlauf);
    lauf();
}

// The screen canvas: paint-box pixels, y down, for widgets and images.
// It draws on a painter or, for an SVG file, on an SVG stream, in the same
// painter calls either way.
//
// Lines, rectangles and texts follow the paint-box conventions: lineTo draws
// from the current position and moves it there, leaving out the end pixel of
// one-pixel lines; rectangle outlines with the pen and fills with the brush,
// right and bottom edges exclusive; textOut puts the top of the text cell at
// y and, with a solid brush, fills the cell behind the text with the brush.
//
// floodFill paints the interior of the last rectangle drawn with the brush
// when (x, y) lies inside it, and does nothing otherwise. Boxes filled this
// way are the only use (a fill from a point inside a box just drawn), and the
// interior of a closed box is exactly what a flood fill would reach.
class TQtCanvas : public TQtCanvasBasis {
  public:
    explicit TQtCanvas(QPainter* maler = nullptr) { maler_ = maler; }

    // Attaches a painter for a paint event (nullptr detaches it). The canvas
    // state is kept across painters.
    void setzeMaler(QPainter* maler) {
        maler_ = maler;
        sicht_.maler = nullptr;
    }
    // Draws into an SVG file instead of on a painter (nullptr detaches it).
    void setzeSvg(TSvgStrom* svg) { svg_ = svg; }
    // Draws from now on where anderer draws: its painter or SVG stream.
    void zeichneWie(const TQtCanvas& anderer) {
        maler_ = anderer.maler_;
        svg_ = anderer.svg_;
        sicht_.maler = nullptr;
    }
    // Until endeVerschiebung(), what is drawn lands dy rows lower (and dx
    // columns further right) and only inside ausschnitt (given before the
    // move). One level deep.
    void verschiebe(int dy, const QRect& ausschnitt, int dx = 0);
    void endeVerschiebung();
    // False when rows oben .. unten lie wholly outside the picture (or the
    // band of it) being painted, so that nothing drawn there could show.
    bool zeigtZeilen(double oben, double unten) const {
        return !maler_ || svg_ || !ausserhalbDesBildes(oben, unten, 0);
    }

    void lineTo(int x, int y) override;
    void textOut(int x, int y, const std::string& s) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void roundRect(int x1, int y1, int x2, int y2, int w, int h) override;
    void floodFill(int x, int y, TFarbe grenze) override;
    void setLometric() override {}

  private:
    TSvgStrom* svg_ = nullptr;

    // The drawing operations on a QPainter or a TSvgStrom.
    template <class Maler> void linie(Maler& m, int x0, int y0, int x, int y);
    template <class Maler> void text(Maler& m, int x, int y, const std::string& s);
    template <class Maler> void kasten(Maler& m, const QRect& r);
    template <class Maler> void runderKasten(Maler& m, const QRect& r, int w, int h);

    // True when what spans rows oben .. unten, and reaches past them by no
    // more than rand rows (a text's glyphs by less than its cell, a line by
    // its pen), lies so far above or below a picture being painted that none
    // of its pixels could reach it: a picture painted in bands then shapes
    // only the texts of its band and draws only its lines and boxes. Every
    // drawing operation sets the painter state it draws with, so one passed
    // over leaves none behind. Widgets and vector outputs draw everything.
    bool ausserhalbDesBildes(double oben, double unten, double rand) const;
    // The same for an SVG file drawn in slices (see verschiebe): what lies
    // wholly outside the slice's rows, beyond rand, is not written, so that
    // each slice writes only its own shapes and the file grows with the
    // diagram, not with the slices times the diagram. False outside a slice.
    static bool ausserhalbDesAusschnitts(int oben, int unten, int rand);
    // The same across the columns of the slice.
    static bool nebenDemAusschnitt(int links, int rechts, int rand);
    // The rows being painted, in canvas units, as ausserhalbDesBildes last
    // worked them out, for this painter, transform and clip. The clip
    // changes only before a painter is attached and by verschiebe and
    // endeVerschiebung, which make every canvas of the thread work them out
    // afresh.
    struct TSicht {
        const QPainter* maler = nullptr;
        std::uint64_t stand = 0;
        QTransform t;
        bool bild = false; // a picture whose rows count
        QRectF flaeche;
    };
    mutable TSicht sicht_;
    // True while the painter maps a pixel of the canvas onto more than one
    // device pixel (a high-DPI screen, a page zoomed in). One-pixel pens then
    // cover the canvas pixel they stand for, as wide as it is on the device,
    // instead of one device pixel: lines keep their weight beside the text,
    // and an outline and the fill inside it never share a device pixel.
    bool skaliert() const;
    // A one-pixel line from (x0, y0) to (x1, y1), its end pixel left out, on
    // a scaled painter.
    void feineLinie(int x0, int y0, int x1, int y1);
};
