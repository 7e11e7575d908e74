#include "shell/Oberflaeche.h"

#include "platform/meldung.h"
#include "platform/qt/dateiname.h"
#include "platform/qt/qtmeldung.h"
#include "shell/Hilfe.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/Sprache.h"
#include "shell/Uebergabe.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int starteOberflaeche(int& argc, char** argv, const std::string& einstellungsPfad,
                      const std::string& quelle, Regelwerk regeln, int zeile, bool neuesFenster) {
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
    const QString uebersetzungen = Uebersetzungsordner(start.Programmverzeichnis);
    const QString sprache =
        ladeUebersetzungen(anwendung, QLocale::system(), regeln, uebersetzungen);
    // The demo printout changes the current directory; the command-line file
    // keeps meaning the file it named at the start.
    if (!quelle.empty()) start.Quelldatei = QFileInfo(dateinameAusBytes(quelle)).absoluteFilePath();
    start.Zeile = zeile;

    // The program running already takes the file (the classic rules keep
    // one program per start).
    const bool uebergeben = regeln != Regelwerk::klassisch && !neuesFenster;
    const QString name = Uebergabename(start.Einstellungsdatei);
    if (uebergeben) {
        TUebergabe u;
        if (!start.Quelldatei.isEmpty()) u.Dateien << start.Quelldatei;
        u.Zeile = zeile;
        if (uebergib(name, u)) return 0;
    }

    TFrameForm rahmen(start);
    if (!rahmen.Installiert()) return 1;
    // The help speaks the language of the window texts where it can.
    Hilfe().setzeDatei(Hilfedatei(Hilfe().datei(), sprache, uebersetzungen));
    TUebergabestelle stelle;
    if (uebergeben) {
        QObject::connect(&stelle, &TUebergabestelle::empfangen, &rahmen,
                         [&rahmen](const TUebergabe& u) { rahmen.Uebernimm(u); });
        stelle.lausche(name);
    }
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

void TFrameForm::Uebernimm(const TUebergabe& u) {
    // A second start may hand its files over while a long job lets the
    // events of its progress dialog run: opening a file or moving to a line
    // then would capture or walk a tree under that job. They wait for it.
    if (TEditForm::arbeitetIrgendwo()) {
        QTimer::singleShot(100, this, [this, u] { Uebernimm(u); });
        return;
    }
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    for (qsizetype i = 0; i < u.Dateien.size(); ++i) {
        if (istProjekt(u.Dateien[i])) {
            oeffneProjekt(u.Dateien[i]);
            continue;
        }
        const TOrt von = aktivesDokument() ? aktivesDokument()->Ort() : TOrt{};
        TEditForm* d = DateiZeigen(u.Dateien[i]);
        if (!d || i > 0 || u.Zeile <= 0) continue;
        d->GeheZuZeile(u.Zeile);
        // A jump like any other: Back returns to where the reader was.
        if (!von.Pfad.empty()) Verlauf.springe(von, d->Ort());
    }
}
