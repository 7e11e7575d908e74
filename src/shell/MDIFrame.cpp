#include "shell/MDIFrame.h"

#include "model/kollection.h"
#include "platform/einstellungen.h"
#include "platform/meldung.h"
#include "platform/qt/dateiname.h"
#include "platform/qt/qtdrucker.h"
#include "platform/qt/qtmeldung.h"
#include "platform/qt/qtschrift.h"
#include "shell/Darstellung.h"
#include "shell/FarbenDialog.h"
#include "shell/Hilfe.h"
#include "shell/Hinweis.h"
#include "shell/MDIEdit.h"
#include "shell/StrukturDruckDialog.h"
#include "shell/Symbolbilder.h"
#include "source/fehlermeldung.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include <filesystem>
#include <system_error>

namespace {
constexpr int RahmenKontext = 102;
constexpr const char* Grundfilter =
    QT_TRANSLATE_NOOP("TFrameForm", "Programmdateien  (*.pas) |*.pas| Alle Dateien (*.*) | *.*");
constexpr const char* FensterlistenEintrag = "Fensterliste";

// The open dialog's filter, written as description|pattern pairs, in the
// form of Qt's file dialogs: "description (pattern)" entries split by ";;".
QString alsQtFilter(const QString& filter) {
    const QStringList teile = filter.split(u'|');
    QStringList eintraege;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QString text = teile[i].trimmed();
        const QString muster = teile[i + 1].trimmed();
        if (!text.contains(u'(')) text += QStringLiteral(" (%1)").arg(muster);
        eintraege << text;
    }
    return eintraege.join(QStringLiteral(";;"));
}

// The canvas font of a Qt font, and back: canvases take the cell height in
// pixels (positive) or the character height (negative).
// The font dialog works in points and is given the font the pages show (a
// missing font shows as the one that stands in for it), so that confirming
// it unchanged keeps the size. It finds the face by its style name; without
// one it looks for "Normal" or "Regular" and otherwise takes the first face
// it lists, which may be an italic one (DejaVu Sans calls its upright "Book").
QFont alsQFont(const TAnzeigeschrift& s, const QWidget* bezug) {
    QFont f =
        qtSchrift(s.Name, s.Stil, s.Hoehe != 0 ? s.Hoehe : Standardschrifthoehe, nullptr).font;
    f.setPointSizeF(f.pixelSize() * 72.0 / std::max(1, bezug->logicalDpiY()));
    f.setStyleName(QFontInfo(f).styleName());
    return f;
}

void uebernimm(const QFont& f, TAnzeigeschrift& s, const QWidget* bezug) {
    s.Name = f.family().toStdString();
    int pixel = f.pixelSize();
    if (pixel <= 0) pixel = qRound(f.pointSizeF() * bezug->logicalDpiY() / 72.0);
    s.Hoehe = -std::max(1, pixel);
    s.Stil = (f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) |
             (f.underline() ? fsUnderline : 0) | (f.strikeOut() ? fsStrikeOut : 0);
}
} // namespace

QString Dateifilter() {
    // A translation gives the whole list (the Pascal sources first); the
    // original filter gets the program's own entries after its two.
    const QString eigen = QCoreApplication::translate("TFrameForm", Grundfilter);
    if (eigen != QString::fromLatin1(Grundfilter)) return alsQtFilter(eigen);
    return alsQtFilter(eigen) +
           QStringLiteral(";;Pascal sources (*.pas *.pp *.p *.dpr *.lpr *.inc);;All files (*)");
}

void GeometrieVeraltet() {
    if (++Geometriestand == 0) Geometriestand = 1;
}

// The data folder of an installation as seen from the program's folder; the
// build passes the one its install rules use.
#ifndef VELTRANO_DATEN_INSTALLIERT
#define VELTRANO_DATEN_INSTALLIERT "../share/veltrano"
#endif

QString findeProgrammverzeichnis(const QString& programmOrdner) {
    const QDir ordner(programmOrdner);
    const QString installiert =
        QDir::cleanPath(ordner.filePath(QStringLiteral(VELTRANO_DATEN_INSTALLIERT)));
    for (const QString& kandidat : {ordner.absolutePath(), installiert})
        if (QFileInfo::exists(QDir(kandidat).filePath(QStringLiteral("demo.pas"))))
            return kandidat + u'/';
    return ordner.absolutePath() + u'/';
}

TFrameForm::TFrameForm(const TStartwerte& start) : QMainWindow(nullptr) {
    // Every fold change in the desktop program comes from a click and every
    // other change of sizes raises the stand, so geometry may keep what did
    // not change.
    if (Geometriestand == 0) Geometriestand = 1;
    FormCreate(start);
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    createDialogs();
    zustandAnwenden();
    menuesMischen();
    BefehleFreigeben(true);
}

void TFrameForm::FormCreate(const TStartwerte& start) {
    setWindowTitle(tr("Veltrano 1.06E for Pascal and Delphi"));
    setWindowIcon(ProgrammSymbol());
    setzeHilfeKontext(this, RahmenKontext);
    setAcceptDrops(true);

    ClientArea = new QMdiArea(this);
    ClientArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ClientArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setFixedHeight(16);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    Fortschritt = std::make_unique<TQtFortschritt>(*ProgressBar1);
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(ClientArea);
    spalte->addWidget(ProgressBar1);
    setCentralWidget(mitte);
    connect(ClientArea, &QMdiArea::subWindowActivated, this, &TFrameForm::dokumentAktiviert);

    Programmverzeichnis = start.Programmverzeichnis;
    if (!Programmverzeichnis.isEmpty() && !Programmverzeichnis.endsWith(u'/'))
        Programmverzeichnis += u'/';
    Einstellungsdatei = start.Einstellungsdatei;
    Quelldatei = start.Quelldatei;
    Regeln = start.Regeln;
    if (!Einstellungsdatei.isEmpty()) {
        const std::string einstellungen = dateinameAlsBytes(Einstellungsdatei);
        ladeEinstellungen(einstellungen);
        Sitzungsdatei = dateinameAusBytes(sitzungsPfad(einstellungen));
        Sitzung = ladeSitzung(dateinameAlsBytes(Sitzungsdatei));
    }
    sitzungAnwenden();

    Demodatei = Programmverzeichnis + QStringLiteral("demo.pas");
    const QString hilfedatei = Programmverzeichnis + QStringLiteral("quorbix.hlp");
    if (!QFileInfo::exists(Demodatei) || !QFileInfo::exists(hilfedatei)) {
        Fehlermeldung(6);
        Installiert_ = false;
        return;
    }
    Hilfe().setzeDatei(hilfedatei);
}

void TFrameForm::createActions() {
    OeffnenButton = new QAction(OeffnenSymbol(), tr("File open"), this);
    setzeHinweis(OeffnenButton, tr("File open | Opens a file"));
    connect(OeffnenButton, &QAction::triggered, this, &TFrameForm::OpenChild);

    StrukDruckButton = new QAction(DruckSymbol(), tr("Structure print"), this);
    setzeHinweis(StrukDruckButton, tr("Structure print | Prints the structure diagram"));
    connect(StrukDruckButton, &QAction::triggered, this, &TFrameForm::DruckenClick);

    ZNRButton = new QAction(ZeilennummerSymbol(), tr("Line numbers"), this);
    setzeHinweis(ZNRButton, tr("Switch on/off  page numbers | Switches over the depiction of the "
                               "structure diagram with or without page numbers."));
    ZNRButton->setCheckable(true);
    // The button shows the loaded setting from the start.
    ZNRButton->setChecked(Einstellungen.Zeilennummerierung);
    connect(ZNRButton, &QAction::triggered, this, &TFrameForm::ZNRButtonClick);
}

void TFrameForm::createMenus() {
    Menues = baueMenues(TBesitzer::Rahmen, this, *this, [this](TBefehl b) { ausfuehren(b); });
    for (int g = 0; g < 4; ++g)
        MainMenu1[g] = Menues.Gruppen[g];
    Ansicht1 = Menues.menue(TGruppe::Ansicht);
    Ansicht = ansichtsBefehle(Menues);
    Zuletzt1 = Menues.Zuletzt;
    const auto punkt = [this](TGruppe g, TBefehl b) { return Menues.aktion(g, b); };
    Oeffnen1 = punkt(TGruppe::Datei, TBefehl::Oeffnen);
    Schliessen1 = punkt(TGruppe::Datei, TBefehl::Schliessen);
    Ende1 = punkt(TGruppe::Datei, TBefehl::Ende);
    Monitor1 = punkt(TGruppe::Struktur, TBefehl::Darstellung);
    Druckoptionen1 = punkt(TGruppe::Struktur, TBefehl::Druckoptionen);
    Druckereinstellung1 = punkt(TGruppe::Struktur, TBefehl::Druckereinstellung);
    Drucken1 = punkt(TGruppe::Struktur, TBefehl::Drucken);
    Vorschau1 = punkt(TGruppe::Struktur, TBefehl::Vorschau);
    Vertikal1 = punkt(TGruppe::Fenster, TBefehl::Vertikal);
    Horizontal1 = punkt(TGruppe::Fenster, TBefehl::Horizontal);
    Ueberlappend1 = punkt(TGruppe::Fenster, TBefehl::Ueberlappend);
    Symbole1 = punkt(TGruppe::Fenster, TBefehl::Symbole);
    Inhalt1 = punkt(TGruppe::Hilfe, TBefehl::Inhalt);
    Demo1 = punkt(TGruppe::Hilfe, TBefehl::Demo);
}

void TFrameForm::ausfuehren(TBefehl b) {
    switch (b) {
    case TBefehl::Oeffnen:
        return OpenChild();
    case TBefehl::Schliessen:
        return SchliessenClick();
    case TBefehl::Ende:
        close();
        return;
    case TBefehl::Darstellung:
        return DarstellungClick();
    case TBefehl::Druckoptionen:
        return DruckoptionenClick();
    case TBefehl::Druckereinstellung:
        return PrinterSetupDialog1();
    case TBefehl::Drucken:
        return DruckenClick();
    case TBefehl::Vorschau:
        return VorschauClick();
    case TBefehl::Vertikal:
        return TileVertical();
    case TBefehl::Horizontal:
        return TileHorizontal();
    case TBefehl::Ueberlappend:
        return Cascade();
    case TBefehl::Symbole:
        return ArrangeIcons();
    case TBefehl::Inhalt:
        return InhaltClick();
    case TBefehl::Demo:
        return DemoClick();
    default:
        // The frame shows its own "&View" only while no document is active;
        // its items hand the command to the active document all the same.
        if (TEditForm* d = aktivesDokument())
            if (QAction* a = d->Menues.aktion(TGruppe::Ansicht, b)) a->trigger();
    }
}

void TFrameForm::createToolBar() {
    EditorPanel = addToolBar(tr("Tools"));
    EditorPanel->setObjectName(QStringLiteral("EditorPanel"));
    EditorPanel->setMovable(false);
    EditorPanel->setFloatable(false);
    EditorPanel->toggleViewAction()->setVisible(false);
    EditorPanel->setContextMenuPolicy(Qt::PreventContextMenu);
    EditorPanel->setIconSize(QSize(21, 21));
    EditorPanel->setFixedHeight(41);
    EditorPanel->setContentsMargins(12, 0, 0, 0);
    EditorPanel->addAction(OeffnenButton);
    EditorPanel->addAction(StrukDruckButton);
    EditorPanel->addAction(ZNRButton);
}

void TFrameForm::createStatusBar() {
    statusBar()->setFixedHeight(20);
    statusBar()->setSizeGripEnabled(true);
}

void TFrameForm::createDialogs() {
    StrukDruckDialog = new TStrukDruckDialog(this);
    StrukDruckDialog->Seitenzaehler = [this] {
        TEditForm* d = aktivesDokument();
        return d && d->Druckbar() ? d->Seitenzahl() : -1;
    };
    FarbDialog = new TFarbDialog(this);
    // The dialogs show their original controls under the classic rules.
    FarbDialog->Vorlagen->setVisible(Regeln != Regelwerk::klassisch);
    DarstellungDialog = new TDarstellungDialog(FarbDialog, this);
    connect(DarstellungDialog, &TDarstellungDialog::ZNRButtonStellen, ZNRButton,
            &QAction::setChecked);
    connect(DarstellungDialog, &TDarstellungDialog::ZNRButtonClick, this,
            &TFrameForm::ZNRButtonClick);
    connect(DarstellungDialog, &TDarstellungDialog::SchriftWaehlen, this, [this] {
        FontDialog();
        SchriftAnwenden();
    });
}

void TFrameForm::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Without a window manager the frame may never be activated; the first
    // activation's work then runs once the event loop starts.
    if (ersteAktivierung) QTimer::singleShot(0, this, &TFrameForm::FormActivate);
}

void TFrameForm::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TFrameForm::FormActivate() {
    ProgressBar1->hide();
    BefehleFreigeben(true);
    if (!ersteAktivierung) return;
    ersteAktivierung = false;
    if (!Quelldatei.isEmpty()) oeffneDokument(Quelldatei);
}

void TFrameForm::closeEvent(QCloseEvent* e) {
    if (!Einstellungsdatei.isEmpty())
        speichereEinstellungen(dateinameAlsBytes(Einstellungsdatei), true);
    if (!Sitzungsdatei.isEmpty()) {
        sitzungMerken();
        speichereSitzung(dateinameAlsBytes(Sitzungsdatei), Sitzung);
    }
    e->accept();
}

void TFrameForm::dragEnterEvent(QDragEnterEvent* e) {
    if (!e->mimeData()->hasUrls()) return;
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile()) {
            e->acceptProposedAction();
            return;
        }
}

void TFrameForm::dropEvent(QDropEvent* e) {
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile()) {
            // The URL's path spells the name's bytes; toLocalFile() would
            // read them as UTF-8 and lose the others.
            const std::string pfad =
                QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1())
                    .toStdString();
            std::error_code ec;
            if (std::filesystem::is_regular_file(pfad, ec)) oeffneDokument(dateinameAusBytes(pfad));
        }
    e->acceptProposedAction();
}

QList<QMdiSubWindow*> TFrameForm::Unterfenster() const {
    QList<QMdiSubWindow*> offen;
    for (QMdiSubWindow* s : ClientArea->subWindowList(QMdiArea::CreationOrder)) {
        auto* d = qobject_cast<TEditForm*>(s->widget());
        if (d && !d->Geschlossen) offen << s;
    }
    return offen;
}

QList<TEditForm*> TFrameForm::Dokumente() const {
    QList<TEditForm*> liste;
    for (QMdiSubWindow* s : Unterfenster())
        liste << static_cast<TEditForm*>(s->widget());
    return liste;
}

TEditForm* TFrameForm::aktivesDokument() const {
    QMdiSubWindow* s = ClientArea->currentSubWindow();
    auto* d = s ? qobject_cast<TEditForm*>(s->widget()) : nullptr;
    return d && !d->Geschlossen ? d : nullptr;
}

TEditForm* TFrameForm::oeffneDokument(const QString& pfad) {
    const QList<QMdiSubWindow*> vorige = Unterfenster();
    auto* d = new TEditForm(*this);
    QMdiSubWindow* fenster = ClientArea->addSubWindow(d);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    // The window's own close item claims Ctrl+W and Ctrl+F4 as well; two
    // owners of a key leave it doing nothing. "&Close" of the menu does the
    // same.
    for (QAction* a : fenster->actions())
        if (a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W))) a->setShortcuts({});
    d->FormCreate();
    fenster->resize(fenster->sizeHint().expandedTo(d->size()));
    fenster->move(neueFensterlage(fenster->size(), vorige));
    fenster->show();
    ClientArea->setActiveSubWindow(fenster);
    QPointer<TEditForm> offen = d;
    d->Open(pfad);
    if (offen && !offen->Geschlossen && offen->Wurzel)
        merkeDatei(Sitzung.Zuletzt, dateinameAlsBytes(QFileInfo(pfad).absoluteFilePath()));
    return d;
}

QPoint TFrameForm::neueFensterlage(QSize groesse, const QList<QMdiSubWindow*>& vorige) const {
    const QRect innen = ClientArea->viewport()->rect();
    const QPoint mitte(std::max(0, (innen.width() - groesse.width()) / 2),
                       std::max(0, (innen.height() - groesse.height()) / 2));
    const QMdiSubWindow* letzte = vorige.isEmpty() ? nullptr : vorige.last();
    if (!letzte || letzte->isMinimized() || letzte->isMaximized()) return mitte;
    // One title bar down and right of the window opened before, so that
    // both captions stay readable. Where that would leave the area, or lie
    // exactly on an open window, the first free place of a grid of such
    // steps from the top left; only when every place is taken, the top left.
    const int schritt =
        std::max(16, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, letzte));
    const auto frei = [&](QPoint p) {
        if (p.x() + groesse.width() > innen.width() || p.y() + groesse.height() > innen.height())
            return false;
        return std::none_of(vorige.begin(), vorige.end(),
                            [&](const QMdiSubWindow* f) { return f->pos() == p; });
    };
    const QPoint lage = letzte->pos() + QPoint(schritt, schritt);
    if (frei(lage)) return lage;
    for (int y = 0; y + groesse.height() <= innen.height(); y += schritt)
        for (int x = 0; x + groesse.width() <= innen.width(); x += schritt)
            if (frei(QPoint(x, y))) return QPoint(x, y);
    return QPoint(0, 0);
}

void TFrameForm::OpenChild() {
    // The filter chosen last is offered first again (by its place in the
    // list, which the languages share).
    const QStringList filter = Dateifilter().split(QStringLiteral(";;"));
    QString gewaehlt = filter.value(Sitzung.Oeffnungsfilter, filter.value(0));
    const QString pfad =
        Dateiwahl ? Dateiwahl()
                  : QFileDialog::getOpenFileName(this, tr("Open"),
                                                 QString::fromStdString(Sitzung.Oeffnungsordner),
                                                 Dateifilter(), &gewaehlt);
    if (pfad.isEmpty()) return;
    if (const qsizetype n = filter.indexOf(gewaehlt); n >= 0)
        Sitzung.Oeffnungsfilter = static_cast<std::int32_t>(n);
    Sitzung.Oeffnungsordner = QFileInfo(pfad).absolutePath().toStdString();
    oeffneDokument(pfad);
}

void TFrameForm::BefehleFreigeben(bool alle) {
    qsizetype n = Unterfenster().size();
    if (!alle) --n;
    const bool e = n > 0;
    for (QAction* a : {StrukDruckButton, ZNRButton, Drucken1, Horizontal1, Vertikal1, Ueberlappend1,
                       Symbole1, Schliessen1})
        a->setEnabled(e);
    // A document window without a diagram has nothing to print.
    Vorschau1->setEnabled(e);
    if (TEditForm* d = aktivesDokument(); d && !d->Druckbar()) {
        StrukDruckButton->setEnabled(false);
        Drucken1->setEnabled(false);
        Vorschau1->setEnabled(false);
    }
    for (QAction* a : Ansicht.alle())
        a->setEnabled(e);
}

void TFrameForm::dokumentAktiviert(QMdiSubWindow* fenster) {
    // The area also reports "no active window" while the frame itself is
    // inactive (a modal dialog, another program); the current document stays
    // the active child then, and its activation does not run again.
    if (!fenster && ClientArea->currentSubWindow()) return;
    if (fenster == letztesAktives) return;
    letztesAktives = fenster;
    menuesMischen();
    auto* d = fenster ? qobject_cast<TEditForm*>(fenster->widget()) : nullptr;
    if (d && !d->Geschlossen) d->FormActivate();
}

void TFrameForm::menuesMischen() {
    TEditForm* d = aktivesDokument();
    menuBar()->clear();
    for (int g = 0; g < 4; ++g) {
        // "&View" stands between "&Structure" and "&Window".
        if (g == 2) menuBar()->addMenu(d ? d->Ansicht1 : Ansicht1);
        menuBar()->addMenu(d ? d->MainMenu1[g] : MainMenu1[g]);
    }
}

void Fensterliste(QMenu* menue, TFrameForm& rahmen) {
    for (QAction* a : menue->actions())
        if (a->property(FensterlistenEintrag).toBool()) {
            menue->removeAction(a);
            a->deleteLater();
        }
    const QList<TEditForm*> dokumente = rahmen.Dokumente();
    if (dokumente.isEmpty()) return;
    QAction* trenner = menue->addSeparator();
    trenner->setProperty(FensterlistenEintrag, true);
    TEditForm* aktiv = rahmen.aktivesDokument();
    for (qsizetype i = 0; i < dokumente.size(); ++i) {
        TEditForm* d = dokumente[i];
        const QString text = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(d->windowTitle())
                                   : QStringLiteral("%1 %2").arg(i + 1).arg(d->windowTitle());
        QAction* a = menue->addAction(text);
        a->setProperty(FensterlistenEintrag, true);
        a->setCheckable(true);
        a->setChecked(d == aktiv);
        QObject::connect(a, &QAction::triggered, &rahmen, [&rahmen, d = QPointer<TEditForm>(d)] {
            if (d)
                rahmen.ClientArea->setActiveSubWindow(
                    qobject_cast<QMdiSubWindow*>(d->parentWidget()));
        });
    }
}

void TFrameForm::SchliessenClick() {
    if (QMdiSubWindow* s = ClientArea->currentSubWindow()) s->close();
}

void TFrameForm::kacheln(Qt::Orientation richtung) {
    QList<QMdiSubWindow*> fenster;
    for (QMdiSubWindow* s : Unterfenster())
        if (!s->isMinimized()) fenster << s;
    if (fenster.isEmpty()) return;
    const QRect innen = ClientArea->viewport()->rect();
    const int n = static_cast<int>(fenster.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* s = fenster[i];
        if (s->isMaximized()) s->showNormal();
        if (richtung == Qt::Horizontal) {
            const int oben = innen.height() * i / n;
            s->setGeometry(0, oben, innen.width(), innen.height() * (i + 1) / n - oben);
        } else {
            const int links = innen.width() * i / n;
            s->setGeometry(links, 0, innen.width() * (i + 1) / n - links, innen.height());
        }
    }
}

void TFrameForm::TileVertical() {
    kacheln(Qt::Vertical);
}

void TFrameForm::TileHorizontal() {
    kacheln(Qt::Horizontal);
}

void TFrameForm::Cascade() {
    ClientArea->cascadeSubWindows();
    // Qt gives each window the size it asks for; cascaded windows are of one
    // size, that of a document window opened now, each keeping the place
    // the cascade gave it.
    const QSize innen = ClientArea->viewport()->size();
    const QSize dokument(std::max(200, innen.width() - 50), std::max(150, innen.height() - 100));
    for (QMdiSubWindow* s : Unterfenster())
        if (!s->isMinimized() && !s->isMaximized() && s->widget())
            s->resize(dokument + (s->size() - s->widget()->size()));
}

void TFrameForm::ArrangeIcons() {
    // Minimised windows line up along the bottom, row above row.
    const QRect innen = ClientArea->viewport()->rect();
    int x = 0;
    int y = innen.bottom() + 1;
    int zeilenhoehe = 0;
    for (QMdiSubWindow* s : Unterfenster()) {
        if (!s->isMinimized()) continue;
        const QSize g = s->size();
        if (x > 0 && x + g.width() > innen.width()) {
            x = 0;
            y -= zeilenhoehe;
            zeilenhoehe = 0;
        }
        zeilenhoehe = std::max(zeilenhoehe, g.height());
        s->move(x, y - g.height());
        x += g.width();
    }
}

void TFrameForm::DruckenClick() {
    if (TEditForm* d = aktivesDokument()) d->Drucken1Click();
}

void TFrameForm::VorschauClick() {
    if (TEditForm* d = aktivesDokument()) d->Vorschau1Click();
}

void TFrameForm::DruckoptionenClick() {
    StrukDruckDialog->exec();
}

void TFrameForm::DarstellungClick() {
    DarstellungDialog->exec();
}

QPrinter& TFrameForm::Drucker() {
    // Made on first use: asking the print system for its printers takes time.
    if (!Drucker_) {
        Drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!Sitzung.Druckdatei.empty())
            Drucker_->setOutputFileName(QString::fromStdString(Sitzung.Druckdatei));
        Druckerobjekt_ = std::make_unique<TQtDrucker>(*Drucker_);
        if (!Printer()) setzePrinter(Druckerobjekt_.get());
    }
    return *Drucker_;
}

void TFrameForm::Druckerbereit() {
    if (!Printer()) Drucker();
}

void TFrameForm::Druckfehlermelden() {
    if (Druckerobjekt_ && Printer() == Druckerobjekt_.get() && !Druckerobjekt_->fehler().empty())
        Meldungsziel().zeige(TMeldungsArt::Fehler, Druckerobjekt_->fehler());
}

TFrameForm::~TFrameForm() {
    // ~QWidget destroys the document windows after this frame has ceased to be
    // a TFrameForm, and the area reports each change of its active window:
    // nothing of the frame may answer that any more.
    disconnect(ClientArea, nullptr, this, nullptr);
    if (Druckerobjekt_ && Printer() == Druckerobjekt_.get()) setzePrinter(nullptr);
}

QString TFrameForm::Druckdateivorschlag() const {
    QString ordner;
    if (!Sitzung.Druckdatei.empty())
        ordner = QFileInfo(QString::fromStdString(Sitzung.Druckdatei)).absolutePath();
    else if (!Sitzung.Oeffnungsordner.empty())
        ordner = QString::fromStdString(Sitzung.Oeffnungsordner);
    else
        ordner = QDir::homePath();
    const TEditForm* d = aktivesDokument();
    const QString name = d && !d->Dateiname.isEmpty() ? QFileInfo(d->Dateiname).completeBaseName()
                                                      : QStringLiteral("Veltrano");
    return QDir(ordner).filePath(name + QStringLiteral(".pdf"));
}

void TFrameForm::PrinterSetupDialog1() {
    QPrintDialog dialog(&Drucker(), this);
    dialog.setWindowTitle(tr("Printer settings"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog only keeps the settings; its button must not promise a print.
    for (QDialogButtonBox* knoepfe : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = knoepfe->button(QDialogButtonBox::Ok)) ok->setText(tr("OK"));
    // Qt proposes the job title (with its colon) in the current folder for
    // a print into a file; the document's own name in the folder printed
    // into last is what one expects.
    if (Regeln != Regelwerk::klassisch &&
        (aktivesDokument() || Drucker().outputFileName().isEmpty()))
        if (auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
            feld->setText(Druckdateivorschlag());
    dialog.exec();
}

bool TFrameForm::FontDialog() {
    if (Schriftwahl) return Schriftwahl(FontDialog1);
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, alsQFont(FontDialog1, this), this, tr("Font"));
    if (ok) uebernimm(f, FontDialog1, this);
    return ok;
}

void TFrameForm::SchriftAnwenden() {
    const QList<TEditForm*> dokumente = Dokumente();
    for (auto it = dokumente.rbegin(); it != dokumente.rend(); ++it)
        (*it)->SchriftGeaendert();
}

void TFrameForm::ZNRButtonClick() {
    Einstellungen.Zeilennummerierung = ZNRButton->isChecked();
    GeometrieVeraltet();
    const QList<TEditForm*> dokumente = Dokumente();
    for (auto it = dokumente.rbegin(); it != dokumente.rend(); ++it)
        (*it)->Auffrischen();
}

void TFrameForm::InhaltClick() {
    Hilfe().zeigeThema(QStringLiteral("inhalt"));
}

void TFrameForm::DemoClick() {
    if (!QDir::setCurrent(Programmverzeichnis)) {
        Meldungsziel().zeige(TMeldungsArt::Information,
                             tr("Directory can not be set.").toStdString());
        return;
    }
    QPointer<TEditForm> d = oeffneDokument(Demodatei);
    if (d && !d->Geschlossen) d->Drucken1Click();
}
