#pragma once
// The colour dialog: the twelve depth colours, each changed through the
// platform's colour dialog. A change takes effect at once; neither OK nor
// cancel undoes it.
#include "shell/Dialograhmen.h"

#include <QColor>

#include <functional>

class QColorDialog;
class QLabel;

class TFarbDialog : public TOptionsDialog {
    Q_OBJECT
  public:
    explicit TFarbDialog(QWidget* parent = nullptr);

    QLabel* Titel;
    QLabel* Label[12];       // Label1 .. Label12
    QPushButton* Button[12]; // Button1 .. Button12
    QLabel* Farbfeld[12];    // a swatch of each depth's colour
    QColorDialog* ColorDialog1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    // The ready-made sets of colours (see Farbvorlagen), one button each in
    // the row Vorlagen; the frame leaves the row out under the classic rules.
    QWidget* Vorlagen;
    QPushButton* Vorlage[3];

    // Runs the colour dialog on the colour; true when the user confirmed a
    // colour, which is then in the argument. Tests put their own choice here.
    std::function<bool(QColor&)> Farbwahl;

    // "Change..." of row i (1 .. 12).
    void ButtonClick(int i);
    void BitBtn3Click();
    // Takes the set n of Farbvorlagen as the twelve depth colours.
    void VorlageWaehlen(int n);

  protected:
    void FormActivate() override;

  private:
    void faerbe(int i);
};
