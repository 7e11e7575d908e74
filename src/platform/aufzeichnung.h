#pragma once
// A canvas that records every call and answers with fixed metrics, so that
// geometry is the same on every machine: a text is
// bytes × ((font height + 1) div 2) wide and font height high.
#include "platform/canvas.h"

#include <ostream>
#include <string>
#include <vector>

class TAufzeichnungsCanvas : public TZustandsCanvas {
  public:
    // With an output stream every call is written there as one line; without
    // one the lines are kept in Zeilen. Counting only: keepLines = false.
    explicit TAufzeichnungsCanvas(std::ostream* aus = nullptr, bool keepLines = true);

    std::vector<std::string> Zeilen;
    std::size_t Anzahl = 0; // calls recorded so far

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
    int textWidth(const std::string& s) override;
    int textHeight(const std::string& s) override;
    bool nebenlaeufigMessbar() const override { return true; }
    void rectangle(int x1, int y1, int x2, int y2) override;
    void roundRect(int x1, int y1, int x2, int y2, int w, int h) override;
    void floodFill(int x, int y, TFarbe grenze) override;
    void setLometric() override;

    // Page markers written by the recording printer.
    void seite(const char* was);

  private:
    void zeile(const std::string& s);

    std::ostream* aus_;
    bool behalten_;
};

// The trace form of a colour: 0x and six hex digits.
std::string farbText(TFarbe c);
// The trace form of a text: double quotes, with \" and \\ escaped.
std::string zitiert(const std::string& s);
