#include "shell/Oberflaeche.h"

#include "platform/meldung.h"
#include "platform/qt/dateiname.h"
#include "platform/qt/qtmeldung.h"
#include "shell/Hilfe.h"
#include "shell/MDIFrame.h"
#include "shell/Sprache.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int starteOberflaeche(int& argc, char** argv, const std::string& einstellungsPfad,
                      const std::string& quelle, Regelwerk regeln) {
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VTN"));
    TQtMeldungsziel meldungen;
    const TMeldungszielWahl meldungsWahl(meldungen);

    // VELTRANO_FOTO=FILE.png: a picture of the whole screen once the program
    // has run VELTRANO_FOTO_MS milliseconds (default 1500), then every window
    // closes as if the user closed it. For looking at the program on a
    // virtual display.
    if (const QString foto = qEnvironmentVariable("VELTRANO_FOTO"); !foto.isEmpty()) {
        bool ok = false;
        int ms = qEnvironmentVariableIntValue("VELTRANO_FOTO_MS", &ok);
        QTimer::singleShot(ok ? ms : 1500, &anwendung, [foto] {
            if (QScreen* s = QGuiApplication::primaryScreen()) s->grabWindow(0).save(foto);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->isModal()) w->close();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) w->close();
        });
    }

    TStartwerte start;
    start.Programmverzeichnis = findeProgrammverzeichnis(QApplication::applicationDirPath());
    start.Einstellungsdatei = dateinameAusBytes(einstellungsPfad);
    start.Regeln = regeln;
    ladeUebersetzungen(anwendung, QLocale::system(), regeln,
                       Uebersetzungsordner(start.Programmverzeichnis));
    // The demo printout changes the current directory; the command-line file
    // keeps meaning the file it named at the start.
    if (!quelle.empty()) start.Quelldatei = QFileInfo(dateinameAusBytes(quelle)).absoluteFilePath();

    TFrameForm rahmen(start);
    if (!rahmen.Installiert()) return 1;
    installiereHilfetaste();
    rahmen.show();
    const int status = QApplication::exec();
    // The frame has saved the settings and the session when it closed, and
    // nothing else the run made outlives it. Taking apart the diagrams of
    // large files would keep the finished program alive for a second or more,
    // so the process ends here, its output flushed.
    std::fflush(nullptr);
    std::_Exit(status);
}
