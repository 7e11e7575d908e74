#pragma once
// The print options dialog: print character height, filing margin and the
// three print switches.
#include "shell/Dialograhmen.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;

// Up and down arrows beside an edit: each step moves the edit's number by one
// within the range. The edit itself takes any text.
class TUpDown : public QWidget {
    Q_OBJECT
  public:
    TUpDown(QLineEdit* partner, int min, int max, QWidget* parent);
    void schritt(int richtung);

    QToolButton* Auf;
    QToolButton* Ab;

  private:
    QLineEdit* Partner;
    int Min;
    int Max;
};

class TStrukDruckDialog : public TOptionsDialog {
    Q_OBJECT
  public:
    explicit TStrukDruckDialog(QWidget* parent = nullptr);

    QLabel* Label2;
    QLabel* Label1;
    QLineEdit* Zeichenhoehe;
    TUpDown* UpDown1;
    QLabel* Label3;
    QLineEdit* Heftrandedit;
    TUpDown* UpDown2;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    // How many pages the active document takes with the values shown; off
    // without a document.
    QLabel* Seitenangabe;
    // Counts the active document's pages with the settings of the moment: the
    // number, 0 when it cannot be printed, -1 without a document.
    std::function<int()> Seitenzaehler;

    void BitBtn1Click();
    // Counts the pages with the values shown, without storing them.
    void SeitenZaehlen();
    void BitBtn3Click();

  protected:
    void FormActivate() override;

  private:
    QTimer* Zaehltakt; // counts once the values rest a moment
};
