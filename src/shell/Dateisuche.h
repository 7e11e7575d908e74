#pragma once
// The dock "Find in files": a text (case, whole word) over the project's
// sources; the results list file, line and the line's text, and activating
// one opens the file at that line. The files are read on a worker thread and
// the results come in as they are found.
#include <QDockWidget>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TFrameForm;

class TDateisuche : public QDockWidget {
    Q_OBJECT
  public:
    explicit TDateisuche(TFrameForm& rahmen);
    ~TDateisuche() override;

    // Shows the dock with the text field ready for a text.
    void zeige();
    // Looks for the text in the box over the project's sources; what a
    // search before still does is dropped.
    void suche();
    bool Fertig() const { return Fertig_; }

    QLineEdit* Text;
    QCheckBox* GrossKlein;
    QCheckBox* GanzesWort;
    QLabel* Stand;
    QTreeWidget* Ergebnisse;
    enum TSpalte { Datei, Zeile, Inhalt };

  signals:
    void Gesucht(); // every source has been searched

  private:
    void halteAn();
    void aktiviert(QTreeWidgetItem* e);

    TFrameForm& Rahmen;
    std::thread Arbeit;
    std::shared_ptr<std::atomic<bool>> Abbruch;
    std::size_t Funde = 0, Dateien = 0;
    bool Fertig_ = true;
};
