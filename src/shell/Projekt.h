#pragma once
// The dock "Project": the Pascal sources of a folder or a project file as a
// tree, folders before files, each level by name; a filter box narrows it,
// and activating a file opens it (or raises its window when it is open).
// What could not be read is listed at the end under "Skipped".
#include "export/projektquellen.h"

#include <QDockWidget>

class QLineEdit;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class TFrameForm;

class TProjektdock : public QDockWidget {
    Q_OBJECT
  public:
    explicit TProjektdock(TFrameForm& rahmen);

    // Lists the project's sources in place of those listed before.
    void zeige(TProjekt projekt);
    const TProjekt& Projekt() const { return Projekt_; }

    QLineEdit* Filter;
    QTreeWidget* Liste;
    // The role of a file entry's path (a QString); folders and messages have none.
    static constexpr int PfadRolle = Qt::UserRole;

  private:
    void filtere();
    void aktiviert(QTreeWidgetItem* eintrag);

    TFrameForm& Rahmen;
    TProjekt Projekt_;
    bool Verbreitert = false; // the first showing has given the dock its width
};

// Appends the "Recent projects" item to a "&File" menu; its entries are the
// frame's recent projects, built anew each time the menu shows.
QMenu* neuesProjekteMenue(QMenu* datei, TFrameForm& rahmen);
