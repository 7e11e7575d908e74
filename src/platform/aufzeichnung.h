#pragma once
// A canvas that records every call and answers with fixed metrics, so that
// geometry is the same on every machine: a text is
// bytes × ((font height + 1) div 2) wide and font height high.
#include "platform/canvas.h"

#include <ostream>
#include <string>
#include <vector>

class TAufzeichnungsCanvas : public Canvas {
  public:
    // With an output stream every call is written there as one line; without
    // one the lines are kept in Zeilen. Counting only: keepLines = false.
    explicit TAufzeichnungsCanvas(std::ostream* aus = nullptr, bool keepLines = true);

    std::vector<std::string> Zeilen;
    std::size_t Anzahl = 0; // calls recorded so far

    TFarbe penColor() const override { return pen_; }
    void setPenColor(TFarbe c) override;
    TStiftStil penStyle() const override { return penStil_; }
    void setPenStyle(TStiftStil s) override;
    int penWidth() const override { return penBreite_; }
    void setPenWidth(int w) override;
    TFarbe brushColor() const override { return pinsel_; }
    void setBrushColor(TFarbe c) override;
    TPinselStil brushStyle() const override { return pinselStil_; }
    void setBrushStyle(TPinselStil s) override;
    TFarbe fontColor() const override { return schrift_; }
    void setFontColor(TFarbe c) override;
    int fontHeight() const override { return schriftHoehe_; }
    void setFontHeight(int h) override;
    std::string fontName() const override { return schriftName_; }
    void setFontName(const std::string& n) override;
    std::uint8_t fontStyle() const override { return schriftStil_; }
    void setFontStyle(std::uint8_t s) override;

    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void textOut(int x, int y, const std::string& s) override;
    int textWidth(const std::string& s) override;
    int textHeight(const std::string& s) override;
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
    TFarbe pen_ = 0x000000;
    TStiftStil penStil_ = TStiftStil::solid;
    int penBreite_ = 1;
    TFarbe pinsel_ = 0xFFFFFF;
    TPinselStil pinselStil_ = TPinselStil::solid;
    TFarbe schrift_ = 0x000000;
    int schriftHoehe_ = Standardschrifthoehe;
    std::string schriftName_ = Standardschrift;
    std::uint8_t schriftStil_ = fsNormal;
};

// The trace form of a colour: 0x and six hex digits.
std::string farbText(TFarbe c);
// The trace form of a text: double quotes, with \" and \\ escaped.
std::string zitiert(const std::string& s);
