#pragma once
// Fonts and text widths for the Qt canvases. Resolving a font and measuring a
// text through Qt are the expensive steps of geometry; both are done once per
// font and text and then answered from memory, across all canvases of a
// thread. Each thread keeps its own fonts and widths: Qt's fonts are not
// shared between threads, and diagrams made side by side must not wait on
// each other.
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QPaintDevice;

// One resolved font at one size on one kind of device. Metrics are in device
// units. Entries live for the whole run and never move.
struct TQtSchrift {
    QFont font;
    std::uint32_t nr;    // names the font in the width store
    bool bildschirm;     // integer metrics as the screen renders them
    double oberlaenge;   // ascent
    double hoehe;        // ascent + descent: the cell height
    QFontMetrics mass;   // screen metrics
    QFontMetricsF massF; // metrics on the printing device
    // What the font was made of (see qtFont), so that another thread can make
    // its own copy of it.
    QString familie;
    std::uint8_t stil;
    int pixel;
    bool zeichenweise;
    // Bounds of the advance of one character, in device units: any printable
    // ASCII character, and a tab (which advances to the next tab stop).
    double zeichenHoechstens;
    double tabHoechstens;

    double breite(const QString& s) const;
};

// A font of the family in the canvas style stil (TSchriftStil flags) at an em
// size of pixel pixels, as every TQtSchrift is made. zeichenweise: each
// character its own glyph, as source code is read (no ligatures such as "fi"
// and no kerning), so that a PDF's text is the source text; otherwise the
// font's own shaping.
QFont qtFont(const QString& familie, std::uint8_t stil, int pixel, bool zeichenweise = false);

// The family that a font name stands for: the name itself when the font is
// installed, otherwise the desktop's sans-serif font (DejaVu Sans when the
// desktop names none that is installed).
QString qtSchriftfamilie(const std::string& name);

// The font for a canvas font. hoehe is in device units: positive values are
// the cell height (ascent + descent), as a canvas font height means; negative
// values the character height (em size). geraet is the printing device whose
// metrics count, nullptr for the screen. zeichenweise as for qtFont.
const TQtSchrift& qtSchrift(const std::string& name, std::uint8_t stil, double hoehe,
                            QPaintDevice* geraet, bool zeichenweise = false);

// Remembered text widths by font and text bytes. Memory is bounded: when the
// young generation exceeds its budget it becomes the old one and the previous
// old generation is dropped; a hit in the old generation is copied back.
// Texts in use therefore stay, texts not measured for a while go. Each
// generation is one open-addressing table over one block of text bytes, so
// that a hit touches about two places in memory.
class TBreitenspeicher {
  public:
    explicit TBreitenspeicher(std::size_t budgetBytes = std::size_t{32} << 20);

    // The width of text in font nr; messe() is called only when it is not known.
    template <class Messen> double hole(std::uint32_t nr, std::string_view text, Messen&& messe) {
        std::uint64_t h = streuwert(nr, text);
        if (const float* w = jung_.finde(h, nr, text)) return *w;
        const float* a = alt_.finde(h, nr, text);
        float w = a ? *a : static_cast<float>(messe());
        merke(h, nr, text, w);
        return w;
    }

    // Entries held in both generations.
    std::size_t groesse() const { return jung_.anzahl + alt_.anzahl; }
    void leere();

  private:
    struct Generation {
        static constexpr std::uint32_t Frei = 0xFFFFFFFF;
        struct Platz {
            std::uint64_t hash;
            std::uint32_t anfang, laenge = Frei; // the text's place in texte
            std::uint32_t nr;
            float breite;
        };
        std::vector<Platz> plaetze; // a power of two long, at most half full
        std::string texte;          // the texts of all entries, end to end
        std::size_t anzahl = 0;

        const float* finde(std::uint64_t h, std::uint32_t nr, std::string_view text) const;
        void fuegeEin(std::uint64_t h, std::uint32_t nr, std::string_view text, float w);
        std::size_t bytes() const { return texte.size() + plaetze.size() * sizeof(Platz); }
    };

    static std::uint64_t streuwert(std::uint32_t nr, std::string_view text);
    void merke(std::uint64_t h, std::uint32_t nr, std::string_view text, float w);

    Generation jung_, alt_;
    std::size_t budget_;
};

// The store that every Qt canvas of this thread measures through.
TBreitenspeicher& Breitenspeicher();

// Width of the source bytes s in font f, in device units, from the store.
double qtTextbreite(const TQtSchrift& f, std::string_view s);

// Texts noted ahead of a geometry run, to be measured on several threads at
// once: a canvas that notes into it (TQtCanvasBasis::merkeVor) answers each
// width with a guess, and messe() then puts the true widths into the calling
// thread's store, where the real run finds them. Each thread measures with
// fonts of its own, resolved as the noting thread resolved them.
class TBreitenVorlauf {
  public:
    // Notes text in the font f, which qtSchrift(name, stil, hoehe, geraet)
    // gave the calling thread. The other threads measure on geraet too (a
    // printing device whose metrics they only read), or on the screen.
    void merke(const TQtSchrift& f, const std::string& name, std::uint8_t stil, double hoehe,
               QPaintDevice* geraet, std::string_view text);
    // Measures every text noted, on up to faeden threads, into Breitenspeicher().
    void messe(unsigned faeden);
    std::size_t anzahl() const { return texte_.size(); }

  private:
    struct TSchriftwahl {
        std::uint32_t nr;
        std::string name;
        std::uint8_t stil;
        double hoehe;
        QPaintDevice* geraet;
        bool zeichenweise;
    };
    struct TText {
        std::uint32_t schrift; // index in schriften_
        std::uint32_t laenge;
        std::size_t anfang; // in bytes_
    };
    std::vector<TSchriftwahl> schriften_;
    std::vector<TText> texte_;
    std::string bytes_; // the texts noted, end to end
    // The texts noted so far, by the font's number, each once.
    TBreitenspeicher gesehen_{~std::size_t{0}};
};
