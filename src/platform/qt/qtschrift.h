#pragma once
// Fonts and text widths for the Qt canvases. Resolving a font and measuring a
// text through Qt are the expensive steps of geometry; both are done once per
// font and text and then answered from memory, across all canvases.
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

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

    double breite(const QString& s) const;
};

// The family that a font name stands for: the name itself when the font is
// installed, otherwise the desktop's sans-serif font (DejaVu Sans when the
// desktop names none that is installed).
QString qtSchriftfamilie(const std::string& name);

// The font for a canvas font. hoehe is in device units: positive values are
// the cell height (ascent + descent), as a canvas font height means; negative
// values the character height (em size). geraet is the printing device whose
// metrics count, nullptr for the screen.
const TQtSchrift& qtSchrift(const std::string& name, std::uint8_t stil, double hoehe,
                            QPaintDevice* geraet);

// Remembered text widths by font and text bytes. Memory is bounded: when the
// young generation exceeds its budget it becomes the old one and the previous
// old generation is dropped; a hit in the old generation moves the entry back.
// Texts in use therefore stay, texts not measured for a while go.
class TBreitenspeicher {
  public:
    explicit TBreitenspeicher(std::size_t budgetBytes = std::size_t{32} << 20);

    // The width of text in font nr; messe() is called only when it is not known.
    template <class Messen> double hole(std::uint32_t nr, std::string_view text, Messen&& messe) {
        schluessel_.assign(reinterpret_cast<const char*>(&nr), sizeof nr);
        schluessel_.append(text);
        if (auto it = jung_.find(schluessel_); it != jung_.end()) return it->second;
        double w;
        if (auto it = alt_.find(schluessel_); it != alt_.end()) {
            w = it->second;
            alt_.erase(it);
        } else {
            w = messe();
        }
        merke(w);
        return w;
    }

    std::size_t groesse() const { return jung_.size() + alt_.size(); }
    void leere();

  private:
    void merke(double w);

    std::string schluessel_; // reused so that a lookup allocates nothing
    std::unordered_map<std::string, double> jung_, alt_;
    std::size_t bytes_ = 0; // approximate memory of jung_
    std::size_t budget_;
};

// The store that every Qt canvas measures through.
TBreitenspeicher& Breitenspeicher();

// Width of the source bytes s in font f, in device units, from the store.
double qtTextbreite(const TQtSchrift& f, std::string_view s);
