#pragma once
// Watches a document's file for changes from outside. Editors write a file
// in steps (truncate, write, rename) or replace it: a change is reported
// once the file has been quiet for a moment, and only when its size or time
// differ from what was read last.
#include <QDateTime>
#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

class TDateiwache : public QObject {
    Q_OBJECT
  public:
    explicit TDateiwache(QObject* eltern);

    // Watches pfad (again), which has just been read: its size and time now
    // are the ones a change must differ from.
    void beobachte(const QString& pfad);

    // Whether the file is there with the size and time it had when it was
    // read last.
    bool unveraendert() const;

  signals:
    // The file is there and differs from what was read last.
    void geaendert();
    // The file is no longer there (reported once until it is back).
    void geloescht();

  private:
    void pruefe();

    QString Pfad;
    QFileSystemWatcher* Waechter = nullptr;
    QTimer* Aenderungstakt = nullptr;
    // Size and time of the file when it was read last: a change of the
    // folder that leaves them does not count.
    qint64 Dateigroesse = -1;
    QDateTime Dateizeit;
    bool Fehlt = false;
};
