// What the frame remembers between runs: its place, the display font, the
// printer's output file, the open dialog's folder, and the recent files.
#include "platform/datei.h"
#include "platform/meldung.h"
#include "platform/qt/dateiname.h"
#include "shell/Hinweis.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPrinter>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cmath>

#include <sys/stat.h>

namespace {
constexpr int MenueKontext = 103;
constexpr const char* ZuletztEintrag = "Zuletzt";

QByteArray ausBase64(const std::string& text) {
    return QByteArray::fromBase64(QByteArray::fromStdString(text));
}

std::string alsBase64(const QByteArray& bytes) {
    return bytes.toBase64().toStdString();
}
// A stored geometry larger than the screen (a file from a larger screen, or
// edited by hand) would make a frame of that size, its pixels allocated and
// saved back: the frame is fitted into the screen's available area.
void passeInBildschirm(QWidget& w) {
    QScreen* s = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!s || w.isMaximized() || w.isFullScreen()) return;
    const QRect frei = s->availableGeometry();
    const QRect g = w.geometry();
    if (frei.contains(g)) return;
    QRect neu(g.topLeft(), g.size().boundedTo(frei.size()));
    if (neu.right() > frei.right()) neu.moveRight(frei.right());
    if (neu.bottom() > frei.bottom()) neu.moveBottom(frei.bottom());
    if (neu.left() < frei.left()) neu.moveLeft(frei.left());
    if (neu.top() < frei.top()) neu.moveTop(frei.top());
    w.setGeometry(neu);
}

} // namespace

QSize ersteRahmengroesse(QSize frei) {
    if (frei.width() < KleinerSchirm.width() || frei.height() < KleinerSchirm.height()) return frei;
    return frei * 2 / 3;
}

void TFrameForm::sitzungAnwenden() {
    Anzeigemassstab = Sitzung.Zoom / 100.0;
    if (!Sitzung.Schriftname.empty()) {
        FontDialog1.Name = Sitzung.Schriftname;
        FontDialog1.Hoehe = Sitzung.Schrifthoehe;
        FontDialog1.Stil = static_cast<std::uint8_t>(Sitzung.Schriftstil);
    }
    if (!Sitzung.Geometrie.empty() && restoreGeometry(ausBase64(Sitzung.Geometrie))) {
        passeInBildschirm(*this);
        if (Sitzung.Maximiert) setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    // The frame's first size: under the modern rules a small screen filled
    // and two thirds of a large one; under the classic rules the
    // original size. Either is made smaller where the screen is smaller (a
    // small screen, or a large scale factor), and centred.
    QSize groesse(731, 640);
    bool fuellen = false;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect frei = s->availableGeometry();
        if (Regeln != Regelwerk::klassisch) {
            groesse = ersteRahmengroesse(frei.size());
            fuellen = groesse == frei.size();
        }
        // The window manager puts its title bar and border around the size
        // set here; keep room for them, or a large scale factor pushes the
        // status bar off the screen.
        const int rand = 2 * style()->pixelMetric(QStyle::PM_TitleBarHeight);
        groesse = groesse.boundedTo(frei.size() - QSize(rand / 2, rand));
        resize(groesse);
        QRect lage(QPoint(0, 0), frameGeometry().size().boundedTo(frei.size()));
        lage.moveCenter(frei.center());
        move(lage.topLeft());
    } else {
        resize(groesse);
    }
    // A small screen is filled the way its desktop fills a window: maximised,
    // so that the size given back on leaving maximised is still the one set.
    if (Sitzung.Maximiert || fuellen) setWindowState(windowState() | Qt::WindowMaximized);
}

void TFrameForm::zustandAnwenden() {
    if (!Sitzung.Zustand.empty()) restoreState(ausBase64(Sitzung.Zustand));
}

void TFrameForm::sitzungMerken() {
    passeInBildschirm(*this);
    Sitzung.Geometrie = alsBase64(saveGeometry());
    Sitzung.Zustand = alsBase64(saveState());
    Sitzung.Maximiert = isMaximized();
    Sitzung.Schriftname = FontDialog1.Name;
    Sitzung.Schrifthoehe = FontDialog1.Hoehe;
    Sitzung.Schriftstil = FontDialog1.Stil;
    Sitzung.Zoom =
        std::clamp(static_cast<std::int32_t>(std::lround(Anzeigemassstab * 100)), MinZoom, MaxZoom);
    if (Drucker_) Sitzung.Druckdatei = Drucker_->outputFileName().toStdString();
}

void TFrameForm::ZuletztOeffnen(const QString& pfad) {
    const std::string bytes = dateinameAlsBytes(pfad);
    // A name still there but no file to read (a FIFO, a folder) is named
    // with what it is, not said to be gone.
    struct stat st {};
    const bool da = ::stat(bytes.c_str(), &st) == 0;
    if (!da || !S_ISREG(st.st_mode)) {
        vergissDatei(Sitzung.Zuletzt, bytes);
        // The path goes in as its bytes, which the message box shows as
        // it shows every file name.
        QString text =
            da ? QCoreApplication::translate("Menuetafel",
                                             "%1 is %2; it is removed from the recent files.")
                     .arg(QStringLiteral("%1"),
                          QCoreApplication::translate("Datei", keineDateiGrund(st.st_mode)))
               : QCoreApplication::translate(
                     "Menuetafel", "%1 no longer exists; it is removed from the recent files.");
        const qsizetype stelle = text.indexOf(QStringLiteral("%1"));
        Meldungsziel().zeige(TMeldungsArt::Information, text.left(stelle).toStdString() + bytes +
                                                            text.mid(stelle + 2).toStdString());
        return;
    }
    oeffneDokument(pfad);
}

QMenu* neuesZuletztMenue(QMenu* datei, TFrameForm& rahmen) {
    auto* menue = new QMenu(QCoreApplication::translate("Menuetafel", "Recent files"), datei);
    setzeHinweis(menue->menuAction(),
                 QCoreApplication::translate("Menuetafel", "Opens one of the files opened last."),
                 MenueKontext);
    datei->addMenu(menue);
    QObject::connect(datei, &QMenu::aboutToShow, menue,
                     [menue, &rahmen] { Zuletztliste(menue, rahmen); });
    Zuletztliste(menue, rahmen);
    return menue;
}

void Zuletztliste(QMenu* untermenue, TFrameForm& rahmen) {
    for (QAction* a : untermenue->actions())
        if (a->property(ZuletztEintrag).toBool()) {
            untermenue->removeAction(a);
            a->deleteLater();
        }
    const std::vector<std::string>& liste = rahmen.Sitzung.Zuletzt;
    untermenue->menuAction()->setEnabled(!liste.empty());
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const QString pfad = dateinameAusBytes(liste[i]);
        // "&&" keeps an ampersand of the path from becoming a shortcut.
        QString text = QString(pfad).replace(u'&', QStringLiteral("&&"));
        text = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(text)
                     : QStringLiteral("%1 %2").arg(i + 1).arg(text);
        QAction* a = untermenue->addAction(text);
        a->setProperty(ZuletztEintrag, true);
        a->setStatusTip(pfad);
        QObject::connect(a, &QAction::triggered, &rahmen,
                         [&rahmen, pfad] { rahmen.ZuletztOeffnen(pfad); });
    }
}
