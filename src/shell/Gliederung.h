#pragma once
// The dock "Outline": the routines of the active document in source order,
// methods under their class's name and nested routines under their routine,
// each with its source lines, its deepest nesting and its decisions; the
// columns sort, a filter box narrows the list, and activating a routine shows
// it on both pages of its document, marked.
#include <QDockWidget>
#include <QPointer>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TEditForm;

class TGliederung : public QDockWidget {
    Q_OBJECT
  public:
    explicit TGliederung(QWidget* eltern);

    // The document whose routines are listed (none: an empty list). The
    // list is built while the dock is shown, and built again when it shows.
    void zeige(TEditForm* dokument);

    QLineEdit* Filter;
    QTreeWidget* Liste;
    // The columns of Liste.
    enum TSpalte { Name, Zeile, Zeilen, Tiefe, Entscheidungen };

  private:
    void baue();
    void filtere();
    void aktiviert(QTreeWidgetItem* eintrag);

    QPointer<TEditForm> Dokument;
    bool Veraltet = true;     // the list does not show Dokument yet
    bool Verbreitert = false; // the first showing has given the dock its width
};
