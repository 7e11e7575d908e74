#pragma once
// The drawing surface every element draws on: the operations of a paint box or
// printer canvas, nothing more. Screen canvases work in pixels with y down; the
// printer canvas, once switched to the low-metric mapping, in tenths of a
// millimetre with y up and text anchored at its top-left corner.
#include <cstdint>
#include <string>

// A colour value 0x00BBGGRR (red in the low byte).
using TFarbe = std::uint32_t;

enum class TStiftStil : std::uint8_t { solid, dot };
enum class TPinselStil : std::uint8_t { solid, clear };

// Font style flags, combined with |.
enum TSchriftStil : std::uint8_t {
    fsNormal = 0,
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};

// The font of a fresh paint box: name and cell height in pixels. A canvas
// asked for a height of 0 uses this height.
inline constexpr const char* Standardschrift = "MS Sans Serif";
constexpr int Standardschrifthoehe = 13;

class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual TFarbe penColor() const = 0;
    virtual void setPenColor(TFarbe c) = 0;
    virtual TStiftStil penStyle() const = 0;
    virtual void setPenStyle(TStiftStil s) = 0;
    virtual int penWidth() const = 0;
    virtual void setPenWidth(int w) = 0;

    virtual TFarbe brushColor() const = 0;
    virtual void setBrushColor(TFarbe c) = 0;
    virtual TPinselStil brushStyle() const = 0;
    virtual void setBrushStyle(TPinselStil s) = 0;

    virtual TFarbe fontColor() const = 0;
    virtual void setFontColor(TFarbe c) = 0;
    virtual int fontHeight() const = 0;
    virtual void setFontHeight(int h) = 0;
    virtual std::string fontName() const = 0;
    virtual void setFontName(const std::string& n) = 0;
    virtual std::uint8_t fontStyle() const = 0;
    virtual void setFontStyle(std::uint8_t s) = 0;

    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    // Texts are the source's bytes; the canvas decides how to show them.
    virtual void textOut(int x, int y, const std::string& s) = 0;
    virtual int textWidth(const std::string& s) = 0;
    // Names how the canvas measures texts right now (font, size, scale):
    // as long as it reports the same non-zero number, textWidth gives every
    // text the width it gave it before, so that a caller may keep widths it
    // measured. 0 promises nothing.
    virtual std::uint32_t breitenStand() { return 0; }
    // A width that textWidth(s) does not exceed, found without shaping the
    // text, or INT32_MAX when the canvas cannot bound it more cheaply than by
    // measuring. A caller after the widest of many texts measures only those
    // whose bound reaches past the widest found so far.
    virtual int breiteHoechstens(const std::string&) { return INT32_MAX; }
    // Whether texts are shown character by character, as source code is read
    // (no ligatures such as "fi", no kerning), or by the font's own shaping.
    // Canvases with fixed metrics have nothing to shape and ignore it.
    virtual void setzeZeichenweise(bool) {}
    // Whether textWidth and textHeight may be called on several threads at
    // once while nobody changes the canvas (its answers then depend on its
    // state alone), so that parts of a diagram can be measured side by side.
    virtual bool nebenlaeufigMessbar() const { return false; }
    // The height of a line of text in the current font: the same for every
    // text, so that lines of text stand at computable places.
    virtual int textHeight(const std::string& s) = 0;
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void roundRect(int x1, int y1, int x2, int y2, int w, int h) = 0;
    // Paints the interior of the box around (x, y) bounded by the given colour.
    virtual void floodFill(int x, int y, TFarbe grenze) = 0;

    // Switches a printer canvas to tenths of a millimetre, y up, text anchored
    // at its top-left corner. A screen canvas ignores it.
    virtual void setLometric() = 0;
};

// A canvas that keeps its pen, brush and font between calls, as a paint box's
// canvas does, and starts as a fresh paint box: pen black, solid, width 1;
// brush white, solid; font black, Standardschrift at Standardschrifthoehe,
// normal. Derived canvases set the state and add what a change means to them.
class TZustandsCanvas : public Canvas {
  public:
    TFarbe penColor() const override { return Zustand.Stift; }
    TStiftStil penStyle() const override { return Zustand.StiftStil; }
    int penWidth() const override { return Zustand.StiftBreite; }
    TFarbe brushColor() const override { return Zustand.Pinsel; }
    TPinselStil brushStyle() const override { return Zustand.PinselStil; }
    TFarbe fontColor() const override { return Zustand.Schriftfarbe; }
    int fontHeight() const override { return Zustand.Schrifthoehe; }
    std::string fontName() const override { return Zustand.Schriftname; }
    std::uint8_t fontStyle() const override { return Zustand.Schriftstil; }

  protected:
    struct {
        TFarbe Stift = 0x000000;
        TStiftStil StiftStil = TStiftStil::solid;
        int StiftBreite = 1;
        TFarbe Pinsel = 0xFFFFFF;
        TPinselStil PinselStil = TPinselStil::solid;
        TFarbe Schriftfarbe = 0x000000;
        int Schrifthoehe = Standardschrifthoehe;
        std::string Schriftname = Standardschrift;
        std::uint8_t Schriftstil = fsNormal;
    } Zustand;
};
