#pragma once
// The display options dialog: the screen switches, the labels of the
// if-figure, the display font and the way to the colour dialog. What it does
// to the frame (line-number button, refreshing, the font dialog) it asks for
// through its signals.
#include "shell/Dialograhmen.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class TFarbDialog;

class TDarstellungDialog : public TOptionsDialog {
    Q_OBJECT
  public:
    // farben: the colour dialog shown by "Colors..." (not owned).
    TDarstellungDialog(TFarbDialog* farben, QWidget* parent = nullptr);

    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* ThenEdit;
    QLabel* Label3;
    QLineEdit* elseEdit;
    QPushButton* FontButton;
    QPushButton* FarbenButton;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;

    void BitBtn1Click();
    void FontButtonClick();
    void FarbenButtonClick();
    void BitBtn3Click();

  signals:
    // The frame's line-number button is to be pressed or released.
    void ZNRButtonStellen(bool gedrueckt);
    // The frame takes the line-number setting from its button and refreshes
    // every document window.
    void ZNRButtonClick();
    // The frame runs its font dialog and gives every document the font.
    void SchriftWaehlen();

  protected:
    void FormActivate() override;

  private:
    TFarbDialog* Farben;
};

// The label of an if branch as the settings keep it: the first character of
// the edit as one byte of the display code page, or nothing.
std::string Zweigzeichen(const QString& text);
QString ZweigzeichenText(const std::string& zeichen);
