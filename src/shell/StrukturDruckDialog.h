#pragma once
// The print options dialog: print character height, filing margin and the
// three print switches.
#include "shell/Dialograhmen.h"

class QCheckBox;
class QLabel;
class QLineEdit;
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

    void BitBtn1Click();
    void BitBtn3Click();

  protected:
    void FormActivate() override;
};
