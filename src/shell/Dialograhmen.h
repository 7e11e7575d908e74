#pragma once
// What the three option dialogs share: a fixed-size dialog window without
// system buttons, centred on the screen, and the OK, cancel and help buttons.
#include <QDialog>

#include <cstdint>

class QPushButton;

class TOptionsDialog : public QDialog {
    Q_OBJECT
  public:
    TOptionsDialog(const QString& titel, const QString& hilfeThema, QWidget* parent);

  protected:
    void showEvent(QShowEvent* e) override;
    // Reads the settings into the controls each time the dialog is shown.
    virtual void FormActivate() = 0;

    QPushButton* neuerKnopf(const QString& text, int standardSymbol);
    QString HilfeThema;
};

// Reads a decimal integer as the edits of the dialogs hold it (blanks around
// it allowed); false when the text is no 32-bit integer.
bool alsGanzzahl(const QString& text, std::int32_t& wert);
