#include "shell/MDIEdit.h"

#include "constructs/programm.h"
#include "export/arbeit.h"
#include "model/navigation.h"
#include "platform/datei.h"
#include "platform/einstellungen.h"
#include "platform/groesse.h"
#include "platform/meldung.h"
#include "platform/qt/anzeigetext.h"
#include "platform/qt/dateiname.h"
#include "platform/qt/qtcanvas.h"
#include "platform/qt/qtschrift.h"
#include "printing/drucken.h"
#include "shell/Hilfe.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"
#include "shell/StrukturDruckDialog.h"
#include "shell/Suchleiste.h"
#include "source/browserzeilen.h"
#include "source/parser.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <unordered_set>

// The canvases of the two paint boxes. They keep their font and colours
// between paints, as a paint box's canvas does.
struct TEditForm::TLeinwaende {
    TQtCanvas Struktur;
    TQtCanvas Text;
};

namespace {
constexpr int FensterKontext = 114;

// The square between the two bars lies over the page, which no bar covers:
// it shows the window's colour, not whatever of the page is drawn below it.
void deckeEcke(QPainter& p, const TPaintBox* box, const QScrollBar* waagrecht,
               const QScrollBar* senkrecht) {
    p.setClipping(false);
    p.resetTransform();
    p.fillRect(QRect(box->width() - senkrecht->width(), box->height() - waagrecht->height(),
                     senkrecht->width(), waagrecht->height()),
               box->palette().color(QPalette::Window));
}
} // namespace

TEditForm::TEditForm(TFrameForm& rahmen)
    : QWidget(nullptr), Rahmen(rahmen), Leinwaende(std::make_unique<TLeinwaende>()),
      Datei(rahmen.Regeln, &Leinwaende->Struktur, &Leinwaende->Text), Quelle(Datei.Dokument.Parser),
      Wurzel(Datei.Dokument.Wurzel), Textansicht(Datei.Zeilen) {
    setWindowTitle(QStringLiteral("Unbenannt"));
    setWindowIcon(rahmen.windowIcon());
    Massstab_ = std::clamp(rahmen.Anzeigemassstab, 0.25, 4.0);
    setzeHilfeKontext(this, FensterKontext);
    QFont f(QStringLiteral("System"));
    f.setPixelSize(13);
    setFont(f);
    createPages();
    createMenus();
}

TEditForm::~TEditForm() = default;

Canvas& TEditForm::Leinwand1() {
    return Leinwaende->Struktur;
}
Canvas& TEditForm::Leinwand2() {
    return Leinwaende->Text;
}

void TEditForm::createPages() {
    PageControl1 = new QTabWidget(this);
    auto* lage = new QVBoxLayout(this);
    lage->setContentsMargins(0, 0, 0, 0);
    lage->addWidget(PageControl1);
    createFindBar();
    lage->addWidget(Suchleiste);

    // Each page: a paint box filling it, the two bars laid over its right and
    // bottom edges by BalkenLegen. Made after the box, the bars lie above it;
    // raising them at every paint would change their order each time, and
    // every change asks for another paint.
    const auto seite = [this](const QString& titel, TPaintBox*& box, QScrollBar*& waagrecht,
                              QScrollBar*& senkrecht, int dicke) {
        auto* s = new QWidget(PageControl1);
        auto* l = new QVBoxLayout(s);
        l->setContentsMargins(0, 0, 0, 0);
        box = new TPaintBox(s);
        l->addWidget(box);
        waagrecht = new QScrollBar(Qt::Horizontal, s);
        senkrecht = new QScrollBar(Qt::Vertical, s);
        waagrecht->setFixedHeight(dicke);
        senkrecht->setFixedWidth(dicke);
        waagrecht->setFocusPolicy(Qt::NoFocus);
        senkrecht->setFocusPolicy(Qt::NoFocus);
        PageControl1->addTab(s, titel);
        return s;
    };
    Programmtext =
        seite(QStringLiteral("Source code"), PaintBox2, ProgTHScrollBar, ProgTVScrollBar, 16);
    Struktur = seite(QStringLiteral("Structure"), PaintBox1, HorizontalBar, VertikalBar, 17);
    PageControl1->setCurrentWidget(Programmtext);
    // The keys scroll the page shown without a click into it first.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        (PageControl1->currentWidget() == Struktur ? PaintBox1 : PaintBox2)->setFocus();
    });

    PaintBox1->OnPaint = [this](QPainter& p) {
        PaintBox1Paint(p);
        deckeEcke(p, PaintBox1, HorizontalBar, VertikalBar);
    };
    PaintBox2->OnPaint = [this](QPainter& p) {
        PaintBox2Paint(p);
        deckeEcke(p, PaintBox2, ProgTHScrollBar, ProgTVScrollBar);
    };
    PaintBox1->OnMouseDown = [this](Qt::MouseButton k, int x, int y) {
        PaintBox1MouseDown(k, x, y);
    };
    PaintBox1->OnDoubleClick = [this](int x, int y) { return Doppelklick1(x, y); };
    PaintBox2->OnDoubleClick = [this](int x, int y) { return Doppelklick2(x, y); };
    PaintBox1->OnWheel = [this](QWheelEvent* e) { Rad(e, HorizontalBar, VertikalBar); };
    PaintBox2->OnWheel = [this](QWheelEvent* e) { Rad(e, ProgTHScrollBar, ProgTVScrollBar); };
    PaintBox1->OnKey = [this](QKeyEvent* e) { return Taste(e, HorizontalBar, VertikalBar); };
    PaintBox2->OnKey = [this](QKeyEvent* e) { return Taste(e, ProgTHScrollBar, ProgTVScrollBar); };

    // The paint handlers take the positions from the bars.
    connect(VertikalBar, &QScrollBar::valueChanged, PaintBox1, qOverload<>(&QWidget::update));
    connect(HorizontalBar, &QScrollBar::valueChanged, PaintBox1, qOverload<>(&QWidget::update));
    connect(ProgTVScrollBar, &QScrollBar::valueChanged, PaintBox2, qOverload<>(&QWidget::update));
    connect(ProgTHScrollBar, &QScrollBar::valueChanged, PaintBox2, qOverload<>(&QWidget::update));
}

void TEditForm::createMenus() {
    Menues = baueMenues(TBesitzer::Dokument, this, Rahmen, [this](TBefehl b) { ausfuehren(b); });
    for (int g = 0; g < 4; ++g)
        MainMenu1[g] = Menues.Gruppen[g];
    Ansicht1 = Menues.menue(TGruppe::Ansicht);
    Ansicht = ansichtsBefehle(Menues);
    PopupMenu1 = Menues.menue(TGruppe::Popup);
    Neuladen1 = Menues.aktion(TGruppe::Datei, TBefehl::Neuladen);
    Drucken1 = Menues.aktion(TGruppe::Struktur, TBefehl::Drucken);
    Vorschau1 = Menues.aktion(TGruppe::Struktur, TBefehl::Vorschau);
    PopupDrucken = Menues.aktion(TGruppe::Popup, TBefehl::Drucken);
    HierAuf1 = Menues.aktion(TGruppe::Popup, TBefehl::HierAuf);
    HierZu1 = Menues.aktion(TGruppe::Popup, TBefehl::HierZu);
    // The popup's "Show in source" means the element under the mouse; the
    // menu's the element marked.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupGefragt = true; });
    connect(PopupMenu1, &QMenu::aboutToHide, this, [this] {
        // The item's triggered signal comes after the menu hides.
        QMetaObject::invokeMethod(
            this, [this] { PopupGefragt = false; }, Qt::QueuedConnection);
    });
}

void TEditForm::ausfuehren(TBefehl b) {
    switch (b) {
    case TBefehl::Oeffnen:
        return Rahmen.OpenChild();
    case TBefehl::Neuladen:
        return Neuladen();
    case TBefehl::Schliessen:
        return Rahmen.SchliessenClick();
    case TBefehl::Ende:
        Rahmen.close();
        return;
    case TBefehl::Darstellung:
        return Rahmen.DarstellungClick();
    case TBefehl::Druckoptionen:
        return Rahmen.DruckoptionenClick();
    case TBefehl::Druckereinstellung:
        return Rahmen.PrinterSetupDialog1();
    case TBefehl::Drucken:
        return Drucken1Click();
    case TBefehl::Vorschau:
        return Vorschau1Click();
    case TBefehl::Vertikal:
        return Rahmen.TileVertical();
    case TBefehl::Horizontal:
        return Rahmen.TileHorizontal();
    case TBefehl::Ueberlappend:
        return Rahmen.Cascade();
    case TBefehl::Symbole:
        return Rahmen.ArrangeIcons();
    case TBefehl::Inhalt:
        return Rahmen.InhaltClick();
    case TBefehl::Demo:
        return Rahmen.DemoClick();
    case TBefehl::Suchen:
        return SuchenClick();
    case TBefehl::WeiterSuchen:
        return WeiterSuchen(false);
    case TBefehl::ZurueckSuchen:
        return WeiterSuchen(true);
    case TBefehl::GeheZu:
        return GeheZuClick();
    case TBefehl::ImQuelltext:
        return ImQuelltextClick();
    case TBefehl::InStruktur:
        return InStrukturClick();
    case TBefehl::AllesAuf:
        return AllesAufClick();
    case TBefehl::AllesZu:
        return AllesZuClick();
    case TBefehl::Vergroessern:
        return Vergroessern();
    case TBefehl::Verkleinern:
        return Verkleinern();
    case TBefehl::Originalgroesse:
        return setzeMassstab(1.0);
    case TBefehl::HierAuf:
        return HierSetzen(false);
    case TBefehl::HierZu:
        return HierSetzen(true);
    case TBefehl::Keiner:
        return;
    }
}

void TEditForm::createFindBar() {
    Suchleiste = new TSuchleiste(this);
    Suchleiste->hide();
    connect(Suchleiste, &TSuchleiste::suche, this, &TEditForm::WeiterSuchen);
    connect(Suchleiste, &TSuchleiste::geaendert, this, [this] { FundeVeraltet = true; });
    connect(Suchleiste, &TSuchleiste::geschlossen, this, [this] {
        (PageControl1->currentWidget() == Struktur ? PaintBox1 : PaintBox2)->setFocus();
    });
    // Matches are counted on the page shown.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { FundeVeraltet = true; });
}

void TEditForm::NavigationVergessen() {
    Strukturfunde.clear();
    Quellfunde.clear();
    FundeVeraltet = true;
    Fundnummer = -1;
    Markiert = nullptr;
    QuellmarkeErste = QuellmarkeLetzte = 0;
    QuelleUtf8 = -1;
}

void TEditForm::Meldung(const QString& text) {
    Rahmen.statusBar()->showMessage(text);
}

QPoint TEditForm::imDiagramm(int x, int y) const {
    return {static_cast<int>(x / Massstab_), static_cast<int>(y / Massstab_)};
}

int TEditForm::Sichtbreite(const TPaintBox* box) const {
    return std::max(1, static_cast<int>(box->width() / Massstab_));
}

int TEditForm::Sichthoehe(const TPaintBox* box) const {
    return std::max(1, static_cast<int>(box->height() / Massstab_));
}

void TEditForm::SuchenClick() {
    Suchleiste->zeige();
}

void TEditForm::WeiterSuchen(bool rueckwaerts) {
    const QString text = Suchleiste->Suchfeld->text();
    if (text.isEmpty() || !Wurzel || !Quelle) {
        Suchleiste->zeige();
        return;
    }
    const bool struktur = PageControl1->currentWidget() == Struktur;
    if (FundeVeraltet || FundeAufStruktur != struktur) {
        // The pattern in the file's own bytes: the pages show a file that is
        // valid UTF-8 as UTF-8, others as Windows-1252.
        if (QuelleUtf8 < 0) QuelleUtf8 = utf8Laenge(Quelle->text()) >= 0 ? 1 : 0;
        TSuchmuster m;
        m.Text = QuelleUtf8 ? text.toStdString() : text.toLatin1().toStdString();
        m.Gross = Suchleiste->Gross->isChecked();
        m.Wort = Suchleiste->Wort->isChecked();
        Strukturfunde.clear();
        Quellfunde.clear();
        if (struktur)
            Strukturfunde = findeZeilen(*Wurzel, m);
        else
            Quellfunde = findeQuellzeilen(*Quelle, m);
        FundeVeraltet = false;
        FundeAufStruktur = struktur;
        Fundnummer = -1;
    }
    const int n = static_cast<int>(struktur ? Strukturfunde.size() : Quellfunde.size());
    if (n == 0) {
        Meldung(QStringLiteral("No match for \"%1\"").arg(text));
        return;
    }
    if (Fundnummer < 0)
        Fundnummer = rueckwaerts ? n - 1 : 0;
    else
        Fundnummer = (Fundnummer + (rueckwaerts ? n - 1 : 1)) % n;
    if (struktur)
        zeigeInStruktur(Strukturfunde[static_cast<std::size_t>(Fundnummer)]);
    else
        zeigeQuellzeilen(Quellfunde[static_cast<std::size_t>(Fundnummer)],
                         Quellfunde[static_cast<std::size_t>(Fundnummer)]);
    Meldung(QStringLiteral("Match %1 of %2").arg(Fundnummer + 1).arg(n));
}

void TEditForm::zeigeInStruktur(tZeile* z) {
    if (!Wurzel || !z) return;
    const TWeg weg = wegZu(*Wurzel, z);
    if (!weg.ziel()) return;
    if (oeffneWeg(weg)) StrukturBereiche();
    Markiert = z;
    std::int32_t y = 0;
    const int breite = Sichtbreite(PaintBox1);
    const int hoehe = Sichthoehe(PaintBox1);
    if (findeLage(*Wurzel, weg, breite, hoehe, y)) {
        gemerktX = gemerktY = 0;
        // A third of the page above the line, and the line's start in view.
        const int oben = std::max(0, y - hoehe / 3);
        VertikalBar->setValue(oben);
        const TRechteck r = zeilenRechteck(*z);
        const int links = HorizontalBar->value();
        if (r.Links < links || r.Links + 20 > links + breite)
            HorizontalBar->setValue(std::max(0, r.Links - 20));
    }
    PaintBox1->update();
}

void TEditForm::zeigeQuellzeilen(std::int32_t erste, std::int32_t letzte) {
    if (!Textansicht || erste <= 0) return;
    QuellmarkeErste = erste;
    QuellmarkeLetzte = std::max(erste, letzte);
    const int zh = std::max(1, Textansicht->Zeilenhoehe);
    const int hoehe = Sichthoehe(PaintBox2);
    const int oben = (erste - 1) * zh;
    const int unten = QuellmarkeLetzte * zh;
    // Lines in view stay where they are; others come a third down the page.
    if (oben < ProgTVScrollBar->value() || unten > ProgTVScrollBar->value() + hoehe)
        ProgTVScrollBar->setValue(std::max(0, oben - hoehe / 3));
    ProgTHScrollBar->setValue(0);
    PaintBox2->update();
}

void TEditForm::GeheZuClick() {
    if (!Quelle) return;
    const int hoechste = std::max(1, Quelle->gibZeilenAnzahl());
    const int aktuell = QuellmarkeErste > 0 ? QuellmarkeErste : 1;
    int nr = 0;
    if (Rahmen.Zeilenwahl) {
        nr = Rahmen.Zeilenwahl(aktuell, hoechste);
    } else {
        bool ok = false;
        nr = QInputDialog::getInt(this, QStringLiteral("Go to line"),
                                  QStringLiteral("Line number (1 - %1):").arg(hoechste), aktuell, 1,
                                  hoechste, 1, &ok);
        if (!ok) nr = 0;
    }
    if (nr > 0) GeheZuZeile(nr);
}

void TEditForm::GeheZuZeile(std::int32_t nr) {
    if (!Wurzel || !Quelle) return;
    nr = std::clamp(nr, 1, std::max(1, Quelle->gibZeilenAnzahl()));
    // A message of an earlier find would now speak of another place.
    Rahmen.statusBar()->clearMessage();
    zeigeQuellzeilen(nr, nr);
    zeigeInStruktur(zeileZu(*Wurzel, nr));
}

void TEditForm::ImQuelltextClick() {
    if (!Wurzel) return;
    TStruk* e = Markiert;
    if (PopupGefragt) {
        const TWeg weg = elementAm(*Wurzel, Popuppunkt.x(), Popuppunkt.y(), false);
        const TWeg bau =
            weg.ziel() ? weg : elementAm(*Wurzel, Popuppunkt.x(), Popuppunkt.y(), true);
        if (bau.ziel()) e = bau.ziel();
    }
    if (e) ImQuelltextZeigen(*e);
}

void TEditForm::ImQuelltextZeigen(TStruk& e) {
    if (!Quelle) return;
    const TZeilenbereich b = zeilenbereich(e, *Quelle);
    if (b.Erste <= 0) return;
    zeigeQuellzeilen(b.Erste, b.Letzte);
    PageControl1->setCurrentWidget(Programmtext);
}

void TEditForm::InStrukturClick() {
    if (!Textansicht) return;
    std::int32_t nr = QuellmarkeErste;
    if (nr <= 0) nr = ProgTVScrollBar->value() / std::max(1, Textansicht->Zeilenhoehe) + 1;
    InStrukturZeigen(nr);
}

void TEditForm::InStrukturZeigen(std::int32_t nr) {
    if (!Wurzel) return;
    PageControl1->setCurrentWidget(Struktur);
    zeigeInStruktur(zeileZu(*Wurzel, nr));
}

bool TEditForm::Doppelklick1(int x, int y) {
    if (!Wurzel) return false;
    const QPoint p = imDiagramm(x, y);
    const TWeg weg = elementAm(*Wurzel, p.x(), p.y(), false);
    tZeile* z = weg.ziel() ? weg.ziel()->alsZeile() : nullptr;
    if (!z) return false; // a fold box's second press folds as a click does
    Markiert = z;
    ImQuelltextZeigen(*z);
    return true;
}

bool TEditForm::Doppelklick2(int, int y) {
    if (!Textansicht || !Wurzel) return false;
    const int zh = std::max(1, Textansicht->Zeilenhoehe);
    const auto nr = static_cast<std::int32_t>((y / Massstab_ + ProgTVScrollBar->value()) / zh) + 1;
    if (nr < 1 || nr > Quelle->gibZeilenAnzahl()) return false;
    QuellmarkeErste = QuellmarkeLetzte = nr;
    InStrukturZeigen(nr);
    return true;
}

void TEditForm::setzeMassstab(double massstab, QPoint um) {
    massstab = std::clamp(massstab, 0.25, 4.0);
    const double alt = Massstab_;
    if (massstab == alt) return;
    // The point of each page under um stays in place; without one the top
    // left corner, where a diagram starts.
    const auto halte = [&](TPaintBox* box, QScrollBar* h, QScrollBar* v) {
        const QPoint p = um.x() >= 0 && box->isVisible() ? um : QPoint(0, 0);
        h->setValue(static_cast<int>(h->value() + p.x() / alt - p.x() / massstab));
        v->setValue(static_cast<int>(v->value() + p.y() / alt - p.y() / massstab));
    };
    Massstab_ = massstab;
    Rahmen.Anzeigemassstab = massstab;
    Grenzen();
    gemerktX = gemerktY = 0;
    halte(PaintBox1, HorizontalBar, VertikalBar);
    halte(PaintBox2, ProgTHScrollBar, ProgTVScrollBar);
    Meldung(QStringLiteral("Zoom %1 %").arg(qRound(massstab * 100)));
    PaintBox1->update();
    PaintBox2->update();
}

namespace {
// The scales the zoom commands step through.
constexpr double Stufen[] = {0.25, 0.33, 0.5,  0.67, 0.75, 0.9, 1.0, 1.1,
                             1.25, 1.5,  1.75, 2.0,  2.5,  3.0, 4.0};
} // namespace

void TEditForm::Vergroessern(QPoint um) {
    for (double s : Stufen)
        if (s > Massstab_ + 1e-6) return setzeMassstab(s, um);
}

void TEditForm::Verkleinern(QPoint um) {
    for (auto it = std::rbegin(Stufen); it != std::rend(Stufen); ++it)
        if (*it < Massstab_ - 1e-6) return setzeMassstab(*it, um);
}

void TEditForm::LeistenSetzen(const TWeg& weg, bool gefaltet) {
    if (!Wurzel || !setzeLeisten(weg, gefaltet)) return;
    gemerktX = HorizontalBar->value();
    gemerktY = VertikalBar->value();
    StrukturBereiche();
    PaintBox1->update();
}

void TEditForm::AllesAufClick() {
    if (Wurzel) LeistenSetzen(wegZu(*Wurzel, Wurzel.get()), false);
}

void TEditForm::AllesZuClick() {
    if (!Wurzel) return;
    LeistenSetzen(wegZu(*Wurzel, Wurzel.get()), true);
    // The whole diagram now fits where a part of it stood: it shows from
    // its start.
    gemerktX = gemerktY = 0;
    HorizontalBar->setValue(0);
    VertikalBar->setValue(0);
}

void TEditForm::HierSetzen(bool gefaltet) {
    if (!Wurzel) return;
    const TWeg weg = elementAm(*Wurzel, Popuppunkt.x(), Popuppunkt.y(), true);
    if (weg.ziel()) LeistenSetzen(weg, gefaltet);
}

void TEditForm::FormCreate() {
    const QSize innen = Rahmen.ClientArea->viewport()->size();
    Grundgroesse = QSize(std::max(200, innen.width() - 50), std::max(150, innen.height() - 100));
    resize(Grundgroesse);
}

QSize TEditForm::sizeHint() const {
    return Grundgroesse.isValid() ? Grundgroesse : QWidget::sizeHint();
}

void TEditForm::Open(const QString& dateiname) {
    Dateiname = dateiname;
    // A name that is not UTF-8 shows as the diagram's texts do.
    setWindowTitle(alsAnzeigetext(dateinameAlsBytes(QFileInfo(dateiname).fileName())));
    try {
        Laden();
    } catch (const TDateiZuGross& fehler) {
        // Nothing of it can be shown, as of an empty file: the window goes.
        Meldungsziel().zeige(TMeldungsArt::Fehler, fehler.what());
        schliessen();
    } catch (const std::exception& fehler) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, fehler.what());
    }
    PageControl1->setCurrentWidget(Struktur);
    DruckbarStellen();
}

bool TEditForm::Druckbar() const {
    return Wurzel != nullptr && !Geschlossen;
}

void TEditForm::DruckbarStellen() {
    Drucken1->setEnabled(Druckbar());
    Vorschau1->setEnabled(Druckbar());
    PopupDrucken->setEnabled(Druckbar());
    if (!Geschlossen) Rahmen.BefehleFreigeben(true);
}

TQuelldokument::TLadung TEditForm::erfasse(bool neu) {
    Rahmen.statusBar()->hide();
    // Loading runs to its end before any event is handled: the bar gets its
    // place now, so that its steps show while the file is read.
    Rahmen.ProgressBar1->show();
    Rahmen.ProgressBar1->setValue(0);
    if (QLayout* l = Rahmen.centralWidget()->layout()) l->activate();
    if (QLayout* l = Rahmen.layout()) l->activate();
    TQuelldokument::TLadung ladung{};
    try {
        TFortschritt* fortschritt = Rahmen.Fortschritt.get();
        ladung = neu ? Datei.neuLaden(fortschritt)
                     : Datei.lade(dateinameAlsBytes(Dateiname), fortschritt);
    } catch (...) {
        Rahmen.ProgressBar1->hide();
        Rahmen.statusBar()->show();
        throw;
    }
    // A capture hides the bar at its end; nothing was captured otherwise.
    if (ladung != TQuelldokument::TLadung::Gelesen) Rahmen.ProgressBar1->hide();
    Rahmen.statusBar()->show();
    return ladung;
}

void TEditForm::Laden() {
    NavigationVergessen();
    const TQuelldokument::TLadung ladung = erfasse(false);
    if (ladung != TQuelldokument::TLadung::Gelesen) {
        // A window that vanishes without a word looks like a fault.
        if (ladung == TQuelldokument::TLadung::Leer) meldeLeer();
        schliessen();
        return;
    }
    zeigeErfasst();
    beobachte();
}

void TEditForm::meldeLeer() const {
    Meldungsziel().zeige(TMeldungsArt::Information,
                         dateinameAlsBytes(Dateiname) + " is empty: there is nothing to show.");
}

void TEditForm::zeigeErfasst() {
    gibSchrift(Leinwand1());
    gibSchrift(Leinwand2());
    messeTexteVoraus();
    StrukturBereiche();
    TextBereiche();
}

namespace {
// Whether most source lines differ from each other, judged from a thousand
// of them spread over the text: only then is measuring texts most of the
// geometry's work (a generated unit that repeats its lines finds its widths
// remembered after the first few).
bool meistVerschieden(TParser& quelle) {
    const int n = quelle.gibZeilenAnzahl();
    const int schritt = std::max(1, n / 1000);
    std::unordered_set<std::string> gesehen;
    int gezogen = 0;
    std::string zeile;
    for (int i = 1; i <= n; i += schritt, ++gezogen) {
        int nr = i;
        quelle.gibZeile(nr, zeile);
        gesehen.insert(zeile);
    }
    return 2 * gesehen.size() >= static_cast<std::size_t>(gezogen);
}
} // namespace

void TEditForm::messeTexteVoraus() {
    const unsigned kerne = Arbeitskerne();
    if (kerne < 2 || !Quelle || !Wurzel || Quelle->gibZeilenAnzahl() < VorausmessenAbZeilen ||
        !meistVerschieden(*Quelle))
        return;
    TBreitenVorlauf vorlauf;
    TGroesse egal{};
    notiereTexte(Leinwaende->Struktur, vorlauf, [&] { Wurzel->geoBerechnen(egal); });
    // The collections keep the sizes of that run under the current stand;
    // the real run must not take them.
    GeometrieVeraltet();
    vorlauf.messe(kerne);
}

bool TEditForm::gibSchrift(Canvas& c) {
    const TAnzeigeschrift& s = Rahmen.FontDialog1;
    const bool anders =
        c.fontName() != s.Name || c.fontHeight() != s.Hoehe || c.fontStyle() != s.Stil;
    c.setFontName(s.Name);
    c.setFontHeight(s.Hoehe);
    c.setFontStyle(s.Stil);
    c.setFontColor(s.Farbe);
    if (anders) GeometrieVeraltet();
    return anders;
}

void TEditForm::neueSchriftAnwenden() {
    // Both pages take the font together, whichever is painted first; their
    // ranges are measured again only when the font really changed.
    if (!neueSchrift || !Wurzel || !Textansicht) return;
    neueSchrift = false;
    const bool struktur = gibSchrift(Leinwand1());
    const bool text = gibSchrift(Leinwand2());
    if (struktur) messeTexteVoraus();
    if (struktur) StrukturBereiche();
    if (text) TextBereiche();
}

void TEditForm::Bereiche(Canvas& c, QScrollBar* vertikal, QScrollBar* horizontal,
                         std::uint32_t breite, std::int32_t hoehe) {
    const int th = c.textHeight("T");
    // Setting the ranges puts both positions back to 0; callers that keep
    // the view fill gemerktX and gemerktY first.
    vertikal->setValue(0);
    vertikal->setRange(0, std::max(0, hoehe - 2 * (th + 2)));
    vertikal->setSingleStep(th + 2);
    horizontal->setValue(0);
    horizontal->setRange(0, static_cast<int>(std::min<std::uint32_t>(breite, INT32_MAX)));
    // A step sideways moves a few characters, as in other programs.
    horizontal->setSingleStep(klassisch() ? c.textWidth("T") : 3 * c.textWidth("T"));
    Grenzen();
}

bool TEditForm::klassisch() const {
    return Rahmen.Regeln == Regelwerk::klassisch;
}

void TEditForm::Grenzen() {
    if (klassisch()) return;
    // The end of the content at the bottom and right edges of the view, in
    // diagram units: the bars cover the box's bottom and right edges.
    const auto grenze = [this](QScrollBar* bar, std::int64_t inhalt, int sicht) {
        const auto sichtbar = static_cast<std::int64_t>(std::max(1, sicht) / Massstab_);
        bar->setMaximum(
            static_cast<int>(std::clamp<std::int64_t>(inhalt - sichtbar, 0, INT32_MAX)));
    };
    grenze(VertikalBar, Diagrammgroesse.Hoehe, PaintBox1->height() - HorizontalBar->height());
    grenze(HorizontalBar, Diagrammgroesse.Breite, PaintBox1->width() - VertikalBar->width());
    grenze(ProgTVScrollBar, Textgroesse.Hoehe, PaintBox2->height() - ProgTHScrollBar->height());
    grenze(ProgTHScrollBar, Textgroesse.Breite, PaintBox2->width() - ProgTVScrollBar->width());
}

void TEditForm::StrukturBereiche() {
    Diagrammgroesse = TGroesse{};
    if (Wurzel) Wurzel->geoBerechnen(Diagrammgroesse);
    Bereiche(Leinwand1(), VertikalBar, HorizontalBar, Diagrammgroesse.Breite,
             Diagrammgroesse.Hoehe);
}

void TEditForm::TextBereiche() {
    Textgroesse = TGroesse{};
    if (Textansicht) Textansicht->geoBerechnen(Textgroesse);
    Bereiche(Leinwand2(), ProgTVScrollBar, ProgTHScrollBar, Textgroesse.Breite, Textgroesse.Hoehe);
}

void TEditForm::BalkenLegen() {
    const auto lege = [](TPaintBox* box, QScrollBar* waagrecht, QScrollBar* senkrecht) {
        const int w = box->width();
        const int h = box->height();
        waagrecht->setGeometry(0, h - waagrecht->height(), w - senkrecht->width(),
                               waagrecht->height());
        senkrecht->setGeometry(w - senkrecht->width(), 0, senkrecht->width(),
                               h - waagrecht->height());
    };
    lege(PaintBox1, HorizontalBar, VertikalBar);
    lege(PaintBox2, ProgTHScrollBar, ProgTVScrollBar);
    // The ranges follow the view's size.
    Grenzen();
}

void TEditForm::PaintBox1Paint(QPainter& p) {
    BalkenLegen();
    neueSchriftAnwenden();
    if (!Wurzel) return;
    const int th = Leinwand1().textHeight("T");
    VertikalBar->setPageStep(std::max(1, Sichthoehe(PaintBox1) - (th + 2)));
    HorizontalBar->setPageStep(std::max(1, Leinwand1().textWidth("Test")));
    if (gemerktX != 0 || gemerktY != 0) {
        // This paint shows the restored view; the bars need not ask again.
        const QSignalBlocker h(HorizontalBar);
        const QSignalBlocker v(VertikalBar);
        HorizontalBar->setValue(gemerktX);
        VertikalBar->setValue(gemerktY);
        gemerktX = 0;
        gemerktY = 0;
    }
    p.scale(Massstab_, Massstab_);
    Leinwaende->Struktur.setzeMaler(&p);
    Wurzel->zeichne(-HorizontalBar->value(), -VertikalBar->value(), Sichtbreite(PaintBox1),
                    Sichthoehe(PaintBox1));
    Leinwaende->Struktur.setzeMaler(nullptr);
    if (Markiert && Markiert->Zeichenstand == Zeichenlauf) {
        // The mark: a box around the line, in the highlight colour.
        const TRechteck r = zeilenRechteck(*Markiert);
        p.setPen(QPen(QColor(255, 120, 0), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(r.Links - 2, r.Oben - 1), QPoint(r.Rechts + 1, r.Unten)));
    }
}

void TEditForm::PaintBox2Paint(QPainter& p) {
    BalkenLegen();
    neueSchriftAnwenden();
    if (!Textansicht) return;
    const int th = Leinwand2().textHeight("T");
    ProgTVScrollBar->setPageStep(std::max(1, Sichthoehe(PaintBox2) - (th + 2)));
    ProgTHScrollBar->setPageStep(std::max(1, Leinwand2().textWidth("Test")));
    p.scale(Massstab_, Massstab_);
    if (QuellmarkeErste > 0) {
        // The marked lines lie under the text, across the page.
        const int zh = Textansicht->Zeilenhoehe;
        const int oben = (QuellmarkeErste - 1) * zh - ProgTVScrollBar->value();
        const int hoehe = (QuellmarkeLetzte - QuellmarkeErste + 1) * zh;
        if (oben < Sichthoehe(PaintBox2) && oben + hoehe > 0)
            p.fillRect(QRect(0, oben, Sichtbreite(PaintBox2), hoehe), QColor(255, 236, 160));
    }
    Leinwaende->Text.setzeMaler(&p);
    const int breite = Sichtbreite(PaintBox2);
    const int hoehe = Sichthoehe(PaintBox2);
    if (klassisch() || ProgTHScrollBar->value() == 0) {
        Textansicht->zeichne(-ProgTHScrollBar->value(), -ProgTVScrollBar->value(), breite, hoehe);
    } else {
        // Scrolled sideways, the text shows only right of the separator; the
        // number column is drawn on its own, unscrolled.
        const int trenner = Textansicht->Nummernspalte + 1;
        p.setClipRect(QRect(trenner, 0, std::max(0, breite - trenner), hoehe));
        Textansicht->zeichne(-ProgTHScrollBar->value(), -ProgTVScrollBar->value(), breite, hoehe);
        p.setClipRect(QRect(0, 0, trenner, hoehe));
        Textansicht->zeichne(0, -ProgTVScrollBar->value(), breite, hoehe);
        p.setClipping(false);
    }
    Leinwaende->Text.setzeMaler(nullptr);
}

void TEditForm::PaintBox1MouseDown(Qt::MouseButton knopf, int x, int y) {
    gemerktX = HorizontalBar->value();
    gemerktY = VertikalBar->value();
    if (Wurzel) {
        // The diagram is drawn at the negated scroll positions, so the
        // point is in the diagram's own coordinates.
        std::int32_t dX = 0;
        std::int32_t dY = 0;
        const QPoint p = imDiagramm(x, y);
        Wurzel->Maus(p.x(), p.y(), dX, dY);
        if (dX != 0) gemerktX -= dX;
        if (dY != 0) gemerktY -= dY;
        StrukturBereiche();
        PaintBox1->update();
    }
    if (knopf == Qt::RightButton) {
        Popuppunkt = imDiagramm(x, y);
        const QPoint punkt = PaintBox1->mapToGlobal(QPoint(x, y));
        PopupMenu1->popup(punkt - QPoint(PopupMenu1->sizeHint().width() / 2, 0));
    }
}

void TEditForm::Auffrischen() {
    gemerktX = HorizontalBar->value();
    gemerktY = VertikalBar->value();
    StrukturBereiche();
    PaintBox1->update();
    PaintBox2->update();
}

void TEditForm::SchriftGeaendert() {
    // The page painted next gives both pages the font and measures them.
    neueSchrift = true;
    PaintBox1->update();
    PaintBox2->update();
}

void TEditForm::FormActivate() {
    BalkenLegen();
    VertikalBar->setRange(0, 10000);
    VertikalBar->setValue(0);
    VertikalBar->setPageStep(100);
    VertikalBar->setSingleStep(10);
    HorizontalBar->setRange(0, 1000);
    HorizontalBar->setValue(0);
    HorizontalBar->setPageStep(100);
    HorizontalBar->setSingleStep(10);
    Rahmen.BefehleFreigeben(true);
    // The diagram's size cannot have changed while another window was
    // active, unless the font did: every other change refreshes all windows.
    if (gibSchrift(Leinwand1()) || !Wurzel)
        StrukturBereiche();
    else
        Bereiche(Leinwand1(), VertikalBar, HorizontalBar, Diagrammgroesse.Breite,
                 Diagrammgroesse.Hoehe);
    neueSchrift = true;
    PaintBox1->update();
    PaintBox2->update();
}

void TEditForm::Drucken1Click() {
    // The print follows the dialog whichever button closed it.
    if (Einstellungen.DialogEinbl) Rahmen.StrukDruckDialog->exec();
    if (!Wurzel) return;
    Rahmen.Druckerbereit();
    // The program's printer: the frame's, or one put in its place. Without
    // one, the print says that there is none.
    std::string fehler;
    if (TDrucker* drucker = Printer())
        fehler = drucke(*Wurzel, *drucker, windowTitle().toStdString()).Fehler;
    else
        Wurzel->Druck(windowTitle().toStdString());
    // The contents list clears the screen sizes of the elements it lists:
    // the page measures everything again and keeps its view.
    GeometrieVeraltet();
    Auffrischen();
    if (!fehler.empty()) Meldungsziel().zeige(TMeldungsArt::Fehler, fehler);
}

bool TEditForm::Taste(QKeyEvent* e, QScrollBar* horizontal, QScrollBar* vertikal) {
    switch (e->key()) {
    case Qt::Key_Up:
        vertikal->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        vertikal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_Left:
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Right:
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        vertikal->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        vertikal->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        vertikal->triggerAction(QAbstractSlider::SliderToMinimum);
        horizontal->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        vertikal->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    default:
        return false;
    }
    return true;
}

void TEditForm::Rad(QWheelEvent* e, QScrollBar* horizontal, QScrollBar* vertikal) {
    // Touchpads report pixels. A wheel reports eighths of a degree, 120 to a
    // notch, and a notch scrolls three lines; fine-grained wheels and
    // touchpads without pixels send far less than a line at a time, so what
    // is left below a pixel is kept for the next turn.
    if (e->modifiers() & Qt::ControlModifier) {
        // Ctrl turns the wheel into the zoom, about the mouse; a notch is a
        // step, finer wheels add up to one.
        Zoomrest += e->angleDelta().y();
        const QPoint um = e->position().toPoint();
        for (; Zoomrest >= 120; Zoomrest -= 120)
            Vergroessern(um);
        for (; Zoomrest <= -120; Zoomrest += 120)
            Verkleinern(um);
        e->accept();
        return;
    }
    const bool inPixeln = !e->pixelDelta().isNull();
    QPoint stufen = inPixeln ? e->pixelDelta() : e->angleDelta();
    // Shift turns the wheel sideways, as in most programs.
    if ((e->modifiers() & Qt::ShiftModifier) && stufen.x() == 0) stufen = QPoint(stufen.y(), 0);
    const auto rolle = [&](QScrollBar* bar, int wert) {
        if (wert == 0) return;
        double& rest = Radrest[bar == vertikal ? 1 : 0];
        // Pixels of the screen are fewer units of a magnified page.
        // A notch scrolls three lines down, or one (wide) step sideways.
        const double schritte = bar == horizontal && !klassisch() ? 1.0 : 3.0;
        rest += inPixeln ? wert / Massstab_ : wert * schritte * bar->singleStep() / 120;
        const int schritt = static_cast<int>(rest);
        rest -= schritt;
        bar->setValue(bar->value() - schritt);
    };
    rolle(vertikal, stufen.y());
    rolle(horizontal, stufen.x());
    e->accept();
}

void TEditForm::schliessen() {
    // The window is the content of its frame in the document area.
    if (auto* fenster = qobject_cast<QMdiSubWindow*>(parentWidget()))
        fenster->close();
    else
        close();
}

void TEditForm::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    BalkenLegen();
}

void TEditForm::closeEvent(QCloseEvent* e) {
    if (!Geschlossen) {
        Rahmen.BefehleFreigeben(false);
        Geschlossen = true;
    }
    e->accept();
}
