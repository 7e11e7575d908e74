#pragma once
// The frame window's progress bar as the core sees it: range 0 .. 100.
// Code that may run without a window takes a pointer and skips a null one.
class TFortschritt {
  public:
    virtual ~TFortschritt() = default;
    virtual void setzePosition(int pos) = 0;
    virtual void zeige() = 0;
    virtual void verberge() = 0;
};
