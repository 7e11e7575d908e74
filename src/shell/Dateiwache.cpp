#include "shell/Dateiwache.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <utility>

namespace {
// A change is reported this long after the last change seen.
constexpr int Ruhezeit = 300;
} // namespace

TDateiwache::TDateiwache(QObject* eltern) : QObject(eltern) {}

void TDateiwache::beobachte(const QString& pfad) {
    Pfad = pfad;
    const QFileInfo datei(pfad);
    Dateigroesse = datei.size();
    Dateizeit = datei.lastModified();
    Fehlt = false;
    if (!Waechter) {
        Waechter = new QFileSystemWatcher(this);
        Aenderungstakt = new QTimer(this);
        Aenderungstakt->setSingleShot(true);
        Aenderungstakt->setInterval(Ruhezeit);
        connect(Aenderungstakt, &QTimer::timeout, this, &TDateiwache::pruefe);
        // Each change of the file waits for the writes after it.
        connect(Waechter, &QFileSystemWatcher::fileChanged, this,
                [this] { Aenderungstakt->start(); });
        // A file replaced by another leaves the watch; its folder tells when
        // it is back. A busy folder (another program's files) must not put
        // the look off for ever, so its changes only start the wait.
        connect(Waechter, &QFileSystemWatcher::directoryChanged, this, [this] {
            if (!Aenderungstakt->isActive()) Aenderungstakt->start();
        });
    }
    const QString absolut = datei.absoluteFilePath();
    if (!Waechter->files().contains(absolut)) Waechter->addPath(absolut);
    if (!Waechter->directories().contains(datei.absolutePath()))
        Waechter->addPath(datei.absolutePath());
}

bool TDateiwache::unveraendert() const {
    const QFileInfo datei(Pfad);
    return datei.isFile() && datei.size() == Dateigroesse && datei.lastModified() == Dateizeit;
}

void TDateiwache::pruefe() {
    const QFileInfo datei(Pfad);
    if (!datei.exists()) {
        if (!Fehlt) emit geloescht();
        Fehlt = true;
        return;
    }
    // A file back after it was gone is read again, whatever its time says.
    const bool warWeg = std::exchange(Fehlt, false);
    if (!datei.isFile()) return;
    if (!warWeg && datei.size() == Dateigroesse && datei.lastModified() == Dateizeit) {
        // Nothing new; the watch may have been lost with a replaced file.
        beobachte(Pfad);
        return;
    }
    emit geaendert();
}
