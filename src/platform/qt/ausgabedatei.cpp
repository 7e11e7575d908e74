/*
 * Passes the device's writes on to the replacement file; closing or destroying the device without
 * abschliessen() discards them.
 */
#include "platform/qt/ausgabedatei.h"

TAusgabeDatei::~TAusgabeDatei() {
    datei_.verwirf();
}

bool TAusgabeDatei::open(OpenMode modus) {
    if (!datei_.oeffne()) {
        setErrorString(QString::fromStdString(datei_.fehler()));
        return false;
    }
    return QIODevice::open(modus | Unbuffered);
}

void TAusgabeDatei::close() {
    datei_.verwirf();
    QIODevice::close();
}

qint64 TAusgabeDatei::writeData(const char* daten, qint64 laenge) {
    if (laenge < 0 || !datei_.schreibe(daten, static_cast<std::size_t>(laenge))) {
        setErrorString(QString::fromStdString(datei_.fehler()));
        return -1;
    }
    return laenge;
}

bool TAusgabeDatei::abschliessen() {
    // isOpen() comes first, so a device already closed completes nothing.
    const bool ok = isOpen() && datei_.schliesseAb();
    if (!ok) setErrorString(QString::fromStdString(datei_.fehler()));
    // The base close() is called directly because the override would run verwirf().
    QIODevice::close();
    return ok;
}
