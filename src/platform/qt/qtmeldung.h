#pragma once
// Message boxes and the progress bar of the desktop program.
#include "platform/fortschritt.h"
#include "platform/meldung.h"

#include <memory>

class QMessageBox;
class QProgressBar;
class QWidget;

// A modal box with one OK button: titled "Information" with the information
// icon, "Confirm" with the question-mark icon, or "Error" with the critical
// icon for platform errors.
std::unique_ptr<QMessageBox> erzeugeMeldungsbox(TMeldungsArt art, const std::string& text,
                                                QWidget* eltern = nullptr);

class TQtMeldungsziel : public TMeldungsziel {
  public:
    // The boxes are centred on eltern (may be null). Not owned.
    explicit TQtMeldungsziel(QWidget* eltern = nullptr) : eltern_(eltern) {}
    void zeige(TMeldungsArt art, const std::string& text) override;

  private:
    QWidget* eltern_;
};

// The frame's progress bar, range 0 .. 100. The bar is not owned.
class TQtFortschritt : public TFortschritt {
  public:
    explicit TQtFortschritt(QProgressBar& balken);
    void setzePosition(int pos) override;
    void zeige() override;
    void verberge() override;

  private:
    QProgressBar& balken_;
};
