#include "shell/Oberflaeche.h"

#include "platform/qt/qtmeldung.h"
#include "shell/Hilfe.h"
#include "shell/MDIFrame.h"

#include <QApplication>
#include <QFileInfo>

int starteOberflaeche(int& argc, char** argv, const std::string& einstellungsPfad,
                      const std::string& quelle) {
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VTN"));
    TQtMeldungsziel meldungen;
    setzeMeldungsziel(&meldungen);
    struct Ruecksetzen {
        ~Ruecksetzen() { setzeMeldungsziel(nullptr); }
    } ruecksetzen;

    TStartwerte start;
    start.Programmverzeichnis = findeProgrammverzeichnis(QApplication::applicationDirPath());
    start.Einstellungsdatei = QString::fromStdString(einstellungsPfad);
    // The demo printout changes the current directory; the command-line file
    // keeps meaning the file it named at the start.
    if (!quelle.empty())
        start.Quelldatei = QFileInfo(QString::fromStdString(quelle)).absoluteFilePath();

    TFrameForm rahmen(start);
    if (!rahmen.Installiert()) return 1;
    installiereHilfetaste();
    rahmen.show();
    return QApplication::exec();
}
