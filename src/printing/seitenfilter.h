#pragma once
// A printer whose canvas passes on only what the page can show. Printed
// figures draw all of themselves on every page they reach; on a page inside
// deep nesting most of that (the frames of every enclosing element, the heads
// far above) lies wholly outside the printable area. The filter drops such
// lines, boxes and texts, and passes pen, brush and font on only when a call
// that shows something needs them, so that a page costs what it shows.
#include "platform/canvas.h"
#include "platform/drucker.h"

#include <string>

class TSeitenfilter : public TZustandsCanvas {
  public:
    // Starts with the state ziel has.
    explicit TSeitenfilter(Canvas& ziel);

    // What is dropped lies wholly outside the printable area of the page
    // metrics Blattbreite and Blatthoehe: x from 0 to the width, y from minus
    // the height to 0 (the metric mapping, y up). Before setLometric() and
    // without page metrics nothing is dropped.

    // The state the elements set is kept here; Ziel gets it when it draws.
    void setPenColor(TFarbe c) override { Zustand.Stift = c; }
    void setPenStyle(TStiftStil s) override { Zustand.StiftStil = s; }
    void setPenWidth(int w) override { Zustand.StiftBreite = w; }
    void setBrushColor(TFarbe c) override { Zustand.Pinsel = c; }
    void setBrushStyle(TPinselStil s) override { Zustand.PinselStil = s; }
    void setFontColor(TFarbe c) override { Zustand.Schriftfarbe = c; }
    void setFontHeight(int h) override { Zustand.Schrifthoehe = h; }
    void setFontName(const std::string& n) override { Zustand.Schriftname = n; }
    void setFontStyle(std::uint8_t s) override { Zustand.Schriftstil = s; }

    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void textOut(int x, int y, const std::string& s) override;
    int textWidth(const std::string& s) override;
    int textHeight(const std::string& s) override;
    void setzeZeichenweise(bool ja) override { Ziel.setzeZeichenweise(ja); }
    void rectangle(int x1, int y1, int x2, int y2) override;
    void roundRect(int x1, int y1, int x2, int y2, int w, int h) override;
    void floodFill(int x, int y, TFarbe grenze) override;
    void setLometric() override;

  private:
    bool begrenzt() const;
    // Whether the box (either corner order), widened by the pen, meets the area.
    bool sichtbar(long long x1, long long y1, long long x2, long long y2) const;
    void stiftAbgleichen();
    void pinselAbgleichen();
    void schriftAbgleichen();

    Canvas& Ziel;
    int PosX = 0, PosY = 0;
    bool Metrisch = false;
    bool LetzterKastenFehlt = false; // the last rectangle was dropped
};

// A printer that prints on another one through a TSeitenfilter over its canvas.
class TSeitendrucker : public TDrucker {
  public:
    explicit TSeitendrucker(TDrucker& ziel);

    void setTitle(const std::string& titel) override { Ziel.setTitle(titel); }
    void beginDoc() override { Ziel.beginDoc(); }
    void newPage() override { Ziel.newPage(); }
    void endDoc() override { Ziel.endDoc(); }
    void abortDoc() override { Ziel.abortDoc(); }
    void beschrifteSeite(const TSeitenbeschriftung& b) override { Ziel.beschrifteSeite(b); }
    void verweiseAuf(const TSeitenverweis& v) override { Ziel.verweiseAuf(v); }
    Canvas& canvas() override { return Filter; }
    int horzSizeMM() const override { return Ziel.horzSizeMM(); }
    int vertSizeMM() const override { return Ziel.vertSizeMM(); }

  private:
    TDrucker& Ziel;
    TSeitenfilter Filter;
};
