// veltrano: the desktop program, and the headless modes for scripts.
//
// Exit status: 0 done; 1 the source could not be used; 2 the call's words are
// wrong; 3 the output could not be made, or the mode is not in this build.
#include "app/baumdump.h"
#include "app/kommandozeile.h"
#include "app/qtmodul.h"
#include "app/routinenliste.h"
#include "app/tokens.h"
#include "app/webseite.h"
#include "export/webauftritt.h"
#include "platform/abbruch.h"
#include "platform/datei.h"
#include "platform/dateikennung.h"
#include "platform/einstellungen.h"
#include "platform/meldung.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int NichtMoeglich = 3;

bool gesetzt(const char* name) {
    const char* w = std::getenv(name);
    return w && *w;
}

// Whether Qt has a display to open windows on, or a platform the caller chose.
bool hatBildschirm() {
    return gesetzt("DISPLAY") || gesetzt("WAYLAND_DISPLAY") || gesetzt("QT_QPA_PLATFORM");
}

// Headless modes draw through Qt: without a display they must run on the
// offscreen platform, chosen before the QGuiApplication is created. A
// platform the caller chose explicitly is left alone.
void waehleBildschirmlosePlattform() {
    if (!gesetzt("DISPLAY") && !gesetzt("WAYLAND_DISPLAY") && !gesetzt("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Without a desktop session Qt falls back to /tmp/runtime-<uid> for its
    // runtime directory and warns about it on stderr, where scripts read our
    // messages. Take that same directory ourselves when it is private to us.
    if (!gesetzt("XDG_RUNTIME_DIR")) {
        const std::string dir = "/tmp/runtime-" + std::to_string(::getuid());
        ::mkdir(dir.c_str(), 0700);
        struct stat st {};
        if (::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
            (st.st_mode & 0777) == 0700)
            ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
}

// One function per mode; each returns the exit status.

int laufeFenster(const TAufruf& a, int& argc, char** argv) {
    // Qt would abort with its own advice on reinstalling; say what is missing.
    if (!hatBildschirm()) {
        Meldungsziel().zeige(TMeldungsArt::Fehler,
                             "there is no display for the window (DISPLAY and WAYLAND_DISPLAY "
                             "are not set); --pdf, --image and --html need none");
        return NichtMoeglich;
    }
    const TQtModul* qt = ladeQtModul();
    if (!qt) return NichtMoeglich;
    return qt->starte(argc, argv,
                      a.Einstellungen.empty() ? standardEinstellungsPfad() : a.Einstellungen,
                      a.Quelle, a.Regeln, a.Zeile, a.NeuesFenster);
}

int laufeTokens(const TAufruf& a) {
    std::ios::sync_with_stdio(false);
    return zeigeTokens(a.Quelle, a.Regeln, std::cout);
}

int laufeBaum(const TAufruf& a) {
    std::ios::sync_with_stdio(false);
    return zeigeBaum(a.Quelle, a.Regeln, std::cout);
}
int laufeSpur(const TAufruf& a) {
    std::ios::sync_with_stdio(false);
    if (a.Druck) return zeigeDruckspur(a.Quelle, a.Regeln, a.Aufklappen, std::cout);
    return zeigeSpur(a.Quelle, a.Regeln, a.Aufklappen, std::cout);
}
int laufeStatistik(const TAufruf& a) {
    std::ios::sync_with_stdio(false);
    return zeigeStatistik(a.Quelle, a.Regeln, a.Aufklappen, std::cout);
}
TStapelauftrag stapelauftrag(const TAufruf& a) {
    TStapelauftrag s;
    s.Angaben = a.Quellen;
    s.MitInc = a.MitInc;
    s.Regeln = a.Regeln;
    s.Ausgabe = a.Ausgabe;
    s.Format = a.Format;
    s.Aufklappen = a.Aufklappen;
    return s;
}
int laufePdf(const TAufruf& a, int& argc, char** argv) {
    waehleBildschirmlosePlattform();
    const TQtModul* qt = ladeQtModul();
    if (!qt) return NichtMoeglich;
    // One source file gives the printed document alone, as it always did.
    struct stat st {};
    const bool ordner = ::stat(a.Quelle.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    if (a.Quellen.size() == 1 && !ordner)
        return qt->pdf(argc, argv, a.Quelle, a.Regeln, a.Ausgabe, a.Seiten);
    if (!a.Seiten.alle()) {
        std::fprintf(stderr,
                     "veltrano: --pages belongs to --pdf OUT.pdf with one SOURCE, not a "
                     "folder\n%s",
                     Gebrauch());
        return 2;
    }
    return qt->pdfStapel(argc, argv, stapelauftrag(a));
}
int laufeBild(const TAufruf& a, int& argc, char** argv) {
    waehleBildschirmlosePlattform();
    const TQtModul* qt = ladeQtModul();
    if (!qt) return NichtMoeglich;
    if (schreibtInOrdner(a.Ausgabe)) return qt->bilderStapel(argc, argv, stapelauftrag(a));
    return qt->bild(argc, argv, a.Quelle, a.Regeln, a.Ausgabe, a.Aufklappen,
                    a.Massstab > 0 ? a.Massstab : 100);
}

int laufeHtml(const TAufruf& a) {
    if (schreibtInOrdner(a.Ausgabe))
        return schreibeWebauftritt({.Angaben = a.Quellen,
                                    .MitInc = a.MitInc,
                                    .Regeln = a.Regeln,
                                    .Aufklappen = a.Aufklappen,
                                    .Ausgabe = a.Ausgabe});
    return schreibeWebseite(a.Quelle, a.Regeln, a.Aufklappen, a.Ausgabe);
}

// An output that names the file of a source given by name, through a link or
// a hard link, is refused before anything is read or written; the files found
// in folders are checked by the many-source modes themselves.
bool ersetztKeineQuelle(const TAufruf& a) {
    const char* modus = a.Modus == TModus::Pdf    ? "--pdf"
                        : a.Modus == TModus::Html ? "--html"
                        : a.Modus == TModus::Bild ? "--image"
                                                  : nullptr;
    if (!modus || schreibtInOrdner(a.Ausgabe)) return true;
    const std::string quelle = TQuellenschutz(a.Quellen).ersetzteQuelle(a.Ausgabe);
    if (quelle.empty()) return true;
    Meldungsziel().zeige(TMeldungsArt::Fehler, ersetztQuelleMeldung(modus, a.Ausgabe, quelle));
    return false;
}

int laufeRoutinen(const TAufruf& a) {
    std::ios::sync_with_stdio(false);
    return zeigeRoutinen(a.Quellen, a.MitInc, a.Regeln, a.Csv, std::cout);
}

// A settings file named on the command line that is a folder, FIFO, socket
// or device can be neither read nor written back: refused with the reason
// rather than ignored. A file that does not exist yet is fine; the desktop
// program writes it at the end.
bool einstellungsdateiBrauchbar(const TAufruf& a) {
    if (a.Einstellungen.empty()) return true;
    struct stat st {};
    std::string grund;
    if (::stat(a.Einstellungen.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        grund = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        grund = "a folder, not a settings file";
    } else if (!S_ISREG(st.st_mode)) {
        grund = keineDateiGrund(st.st_mode);
    } else {
        return true;
    }
    Meldungsziel().zeige(TMeldungsArt::Fehler,
                         "--settings " + a.Einstellungen + " cannot be used: " + grund);
    return false;
}

int fuehreAus(const TAufruf& a, int& argc, char** argv) {
    switch (a.Modus) {
    case TModus::Fenster:
        return laufeFenster(a, argc, argv);
    case TModus::Tokens:
        return laufeTokens(a);
    case TModus::Baum:
        return laufeBaum(a);
    case TModus::Spur:
        return laufeSpur(a);
    case TModus::Statistik:
        return laufeStatistik(a);
    case TModus::Pdf:
        return laufePdf(a, argc, argv);
    case TModus::Bild:
        return laufeBild(a, argc, argv);
    case TModus::Html:
        return laufeHtml(a);
    case TModus::Routinen:
        return laufeRoutinen(a);
    case TModus::Hilfe:
        std::fputs(Gebrauch(), stdout);
        return 0;
    case TModus::Version:
        std::printf("veltrano %s\n", VELTRANO_VERSION);
        return 0;
    }
    return NichtMoeglich;
}

} // namespace

int main(int argc, char** argv) {
    const TAuswertung auswertung = werteAus(std::vector<std::string>(argv + 1, argv + argc));
    if (!auswertung.Ok) {
        // The reason may quote a word of the call, which may hold any byte.
        std::fprintf(stderr, "veltrano: %s\n%s", Anzeigename(auswertung.Fehler).c_str(),
                     Gebrauch());
        return 2;
    }
    const TAufruf& a = auswertung.Aufruf;
    if (!ersetztKeineQuelle(a) || !einstellungsdateiBrauchbar(a)) return 2;
    // The modes that write outputs leave nothing behind when a signal ends
    // them; taken before Qt or any worker starts a thread.
    if (a.Modus == TModus::Pdf || a.Modus == TModus::Bild || a.Modus == TModus::Html) {
        fangeAbbruchsignale();
        // The PDF writers of many sources read the local time on many
        // threads at once; the C library sets its time zone up on first use,
        // which is done here, before any of them starts.
        ::tzset();
    }
    // The desktop program's frame loads the settings itself, where their
    // messages can be shown in a box.
    if (a.Modus != TModus::Hilfe && a.Modus != TModus::Version && a.Modus != TModus::Fenster)
        ladeEinstellungen(a.Einstellungen.empty() ? standardEinstellungsPfad() : a.Einstellungen);
    const bool einmalig = a.Modus == TModus::Tokens || a.Modus == TModus::Baum ||
                          a.Modus == TModus::Spur || a.Modus == TModus::Statistik ||
                          a.Modus == TModus::Routinen;
    if (!einmalig) return fuehreAus(a, argc, argv);
    // A mode that only writes to stdout: once its output is out and checked,
    // the process ends without taking down what it built piece by piece.
    setzeEinmallauf(true);
    int status = fuehreAus(a, argc, argv);
    if ((!std::cout.flush() || std::fflush(stdout) != 0) && status == 0) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, "cannot write the output");
        status = NichtMoeglich;
    }
    std::fflush(stderr);
    std::_Exit(status);
}
