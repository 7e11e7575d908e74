#pragma once
// The dock "Routines of the project": every routine of the project's
// sources with its figures (source lines, deepest nesting, decisions) in one
// table that sorts by each column and narrows to a filter; activating a row
// opens the file at the routine. The sources are read on worker threads and
// the rows come in as they are read, so that the window never waits for
// them.
#include "export/projektquellen.h"

#include <QDockWidget>

#include <atomic>
#include <memory>
#include <thread>

class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;
class TFrameForm;
class TRoutinenModell;

class TProjektroutinen : public QDockWidget {
    Q_OBJECT
  public:
    explicit TProjektroutinen(TFrameForm& rahmen);
    ~TProjektroutinen() override;

    // Reads the project's sources anew (what a reading before still does is
    // dropped) and shows their routines as they come.
    void sammle(const TProjekt& projekt);
    // The project whose routines are shown (or being read); empty Pfad: none.
    const std::string& Projektpfad() const { return Projektpfad_; }
    // Whether every source has been read.
    bool Fertig() const { return Fertig_; }

    QLineEdit* Filter;
    QLabel* Stand;
    QTableView* Tafel;
    QSortFilterProxyModel* Sicht; // the rows as sorted and filtered
    enum TSpalte { Datei, Zeile, Routine, Zeilen, Tiefe, Entscheidungen };

  signals:
    // Every source of the project has been read.
    void Gelesen();

  private:
    void halteAn();
    void aktiviert(const QModelIndex& index);
    void zeigeStand();

    TFrameForm& Rahmen;
    TRoutinenModell* Modell;
    std::string Projektpfad_;
    std::thread Arbeit;
    std::shared_ptr<std::atomic<bool>> Abbruch; // set: the reading running is no longer wanted
    std::size_t Quellen = 0, Gelesene = 0, Unlesbare = 0;
    bool Fertig_ = true;
};
