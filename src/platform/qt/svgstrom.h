#pragma once
// An SVG file written as the drawing proceeds, byte for byte the file that
// QSvgGenerator writes for the same painter calls, without holding the
// picture in memory.
//
// It takes the calls the screen canvas makes on a painter (the names and
// arguments are QPainter's, so that the canvas draws on either the same
// way) and writes what a QPainter on a QSvgGenerator writes for them: a new
// state group whenever the painter would hand its state to the SVG engine,
// and each shape in the engine's notation. Texts are given as the source's
// bytes. A call whose output it cannot reproduce (see abgedeckt) stops the
// writing; the caller then draws the picture through QSvgGenerator instead.
// Full buffers are written by a thread of the writer's own while the drawing
// fills the next one; the device is used by that thread alone until
// beende() (or the destructor) has waited for it.
#include <QColor>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRect>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class QByteArray;
class QIODevice;
struct TQtSchrift;

// Gives the root element of the SVG text svg (as QSvgGenerator writes it) a
// style that asks the viewer to draw every character as a glyph of its own:
// no ligatures ("fi", "ffi"), as the painter draws texts of a font that
// prefers no shaping. The style is inherited by every text element; the
// viewer (a browser, librsvg) does the shaping of an SVG's texts.
void verbieteLigaturen(QByteArray& svg);

class TSvgStrom {
  public:
    // Writes the header of a picture breite x hoehe pixels to ziel; with
    // zeichenweise its root element asks for no ligatures (verbieteLigaturen).
    TSvgStrom(QIODevice& ziel, int breite, int hoehe, const QString& titel,
              bool zeichenweise = false);
    ~TSvgStrom();
    TSvgStrom(const TSvgStrom&) = delete;
    TSvgStrom& operator=(const TSvgStrom&) = delete;

    // Writes the trailer and hands the last bytes to the device; the
    // device's own state tells whether every write succeeded.
    void beende();
    // False once the drawing asked for something this writer does not
    // reproduce exactly (a line of no length drawn as a point, an
    // underlined or struck-out font, a font without the plain letters,
    // nested saved states); nothing is written after that.
    bool abgedeckt() const { return abgedeckt_; }

    void setPen(const QPen& stift);
    void setPen(const QColor& farbe);
    void setBrush(Qt::BrushStyle stil);
    void setBrush(const QColor& farbe);
    void setBackgroundMode(Qt::BGMode modus);
    void setBackground(const QColor& farbe);
    void setFont(const TQtSchrift& schrift);

    void fillRect(const QRect& r, const QColor& farbe);
    void drawLine(int x1, int y1, int x2, int y2);
    void drawLine(const QLineF& linie);
    void drawRect(const QRect& r);
    void drawRoundedRect(const QRectF& r, qreal xRadius, qreal yRadius);
    // The source bytes text on the baseline from p, shown as the canvas
    // shows them (see alsAnzeigetext).
    void drawText(const QPointF& p, std::string_view text);

    // A saved state, one level deep, as the slices of a tall picture use it.
    void save();
    void restore();
    void translate(qreal dx, qreal dy);
    // The SVG file has no clipping: only the state group the painter sends.
    void setClipRect(const QRect& r);

  private:
    struct TPinsel {
        bool voll = false; // Qt::SolidPattern, else Qt::NoBrush
        QRgb farbe = 0xFF000000;
    };
    struct TZustand {
        QPen stift;
        TPinsel pinsel;
        Qt::BGMode hintergrundModus = Qt::TransparentMode;
        QColor hintergrund = Qt::white;
        const TQtSchrift* schrift = nullptr; // nullptr: the painter's first font
        qreal dx = 0, dy = 0;
        bool beschnitten = false;
    };

    // The state group for the current state when the painter would send it.
    void vorZeichnen();
    void schreibeGruppe();
    // True while the painter would draw lines through its opaque-background
    // emulation: a dashed pen over an opaque background.
    bool opak() const;
    // The two paths of a dashed line drawn over an opaque background.
    void opakeLinie(const QLineF& linie);
    void schreibePfad(const QPainterPath& pfad);
    void schreibeKasten(const QRectF& r);
    void nichtAbgedeckt();

    // The brush and pen attributes of a state group, as the SVG engine
    // writes them.
    const std::string& stilText(const QPen& stift, const TPinsel& pinsel);
    struct TSchriftEintrag;
    TSchriftEintrag& schriftEintrag(const TQtSchrift* schrift);
    // One text element of the current pen, font s and UTF-8 text.
    void schreibeTextelement(const TSchriftEintrag& s, const QPointF& p, std::string_view utf8);

    void zahl(double v);
    void farbe(QRgb rgb);
    void schreib(std::string_view s) { puffer_.append(s); }
    void leere();
    void schreibeImHintergrund();
    // Lets the writer thread finish what it has and end.
    void warteAufSchreiber();

    QIODevice& ziel_;
    std::string puffer_;    // filled by the drawing
    std::string unterwegs_; // written to ziel_ by the writer thread
    std::thread schreiber_; // started once a buffer is full
    std::mutex sperre_;     // guards arbeit_, schluss_, fehlgeschlagen_
    std::condition_variable wechsel_;
    bool arbeit_ = false;  // unterwegs_ waits to be written
    bool schluss_ = false; // the writer thread ends when idle
    TZustand z_;
    std::vector<TZustand> gesichert_;
    bool schmutzig_ = false; // the painter would send its state before the next shape
    bool gruppeOffen_ = false;
    bool abgedeckt_ = true;
    bool beendet_ = false;
    bool fehlgeschlagen_ = false; // a write to ziel_ failed: no more are tried

    struct TStilEintrag {
        QPen stift;
        TPinsel pinsel;
        std::string text;
    };
    std::vector<TStilEintrag> stile_;
    std::size_t letzterStil_ = 0;
    std::string matrixText_; // the transform attribute of matrixDx_, matrixDy_
    qreal matrixDx_ = 0, matrixDy_ = 0;
    std::vector<std::unique_ptr<TSchriftEintrag>> schriften_;
};

// Appends v as QTextStream writes a qreal: six significant digits, ties
// rounded away from zero, the shorter of the fixed and exponent forms.
void haengeSvgZahlAn(std::string& aus, double v);
