#pragma once
// The find bar at the bottom of a document window: the text, "Match case",
// "Whole word", the buttons for the previous and the next place, and a
// button that closes it (as Escape does).
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QToolButton;

class TSuchleiste : public QWidget {
    Q_OBJECT
  public:
    explicit TSuchleiste(QWidget* parent);

    QLineEdit* Suchfeld;
    QCheckBox* Gross; // "Match case"
    QCheckBox* Wort;  // "Whole word"
    QToolButton* Zurueck;
    QToolButton* Weiter;
    QToolButton* Schliessen;

    // Shows the bar with the text selected and the keyboard in it.
    void zeige();
    // Hides the bar and says so.
    void schliesse();

  protected:
    bool eventFilter(QObject* ziel, QEvent* e) override;

  signals:
    void suche(bool rueckwaerts);
    // The text or an option changed: earlier matches no longer count.
    void geaendert();
    void geschlossen();
};
