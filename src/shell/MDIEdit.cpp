#include "shell/MDIEdit.h"

#include "constructs/programm.h"
#include "platform/datei.h"
#include "model/navigation.h"
#include "platform/einstellungen.h"
#include "platform/groesse.h"
#include "platform/meldung.h"
#include "platform/qt/dateiname.h"
#include "platform/qt/qtcanvas.h"
#include "shell/Hilfe.h"
#include "shell/Hinweis.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"
#include "shell/StrukturDruckDialog.h"
#include "source/browserzeilen.h"
#include "source/parser.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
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

// The canvases of the two paint boxes. They keep their font and colours
// between paints, as a paint box's canvas does.
struct TEditForm::TLeinwaende {
    TQtCanvas Struktur;
    TQtCanvas Text;
};

namespace {
constexpr int MenueKontext = 103;
constexpr int FensterKontext = 114;
} // namespace

TEditForm::TEditForm(TFrameForm& rahmen)
    : QWidget(nullptr), Rahmen(rahmen), Leinwaende(std::make_unique<TLeinwaende>()) {
    setWindowTitle(QStringLiteral("Unbenannt"));
    setWindowIcon(rahmen.windowIcon());
    setzeHilfeKontext(this, FensterKontext);
    QFont f(QStringLiteral("System"));
    f.setPixelSize(13);
    setFont(f);
    createPages();
    createMenus();
}

TEditForm::~TEditForm() {
    // The diagram and the text view refer to the buffer and the canvases.
    Wurzel.reset();
    Textansicht.reset();
    Quelle.reset();
}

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

    PaintBox1->OnPaint = [this](QPainter& p) { PaintBox1Paint(p); };
    PaintBox2->OnPaint = [this](QPainter& p) { PaintBox2Paint(p); };
    PaintBox1->OnMouseDown = [this](Qt::MouseButton k, int x, int y) {
        PaintBox1MouseDown(k, x, y);
    };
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
    for (int g = 0; g < 4; ++g)
        MainMenu1[g] = new QMenu(this);
    QMenu* datei = MainMenu1[0];
    datei->setTitle(QStringLiteral("&File"));
    setzeHinweis(datei->menuAction(), QStringLiteral("Schließt das aktive Fenster"), MenueKontext);
    QAction* oeffnen =
        neuerMenuepunkt(datei, QStringLiteral("&Open"), QStringLiteral("Opens a file."), MenueKontext);
    neuesZuletztMenue(datei, Rahmen);
    Neuladen1 = neuerMenuepunkt(datei, QStringLiteral("&Reload"),
                                QStringLiteral("Reads the file again and rebuilds the diagram."),
                                MenueKontext);
    Neuladen1->setShortcut(QKeySequence(Qt::Key_F5));
    connect(Neuladen1, &QAction::triggered, this, [this] { Neuladen(); });
    QAction* schliessen = neuerMenuepunkt(datei, QStringLiteral("&Close"),
                                          QStringLiteral("Closes the active window"), MenueKontext);
    datei->addSeparator();
    QAction* ende = neuerMenuepunkt(datei, QStringLiteral("&End"),
                                    QStringLiteral("Closes the program."), MenueKontext);
    Standardtasten(oeffnen, schliessen, ende);
    connect(oeffnen, &QAction::triggered, &Rahmen, &TFrameForm::OpenChild);
    connect(schliessen, &QAction::triggered, &Rahmen, &TFrameForm::SchliessenClick);
    connect(ende, &QAction::triggered, &Rahmen, &QWidget::close);

    QMenu* struktur = MainMenu1[1];
    struktur->setTitle(QStringLiteral("&Structure"));
    setzeHilfeKontext(struktur->menuAction(), MenueKontext);
    connect(neuerMenuepunkt(struktur, QStringLiteral("&Monitor depiction..."),
                            QStringLiteral("Opens a dialog box to configure the monitor depiction"),
                            MenueKontext),
            &QAction::triggered, &Rahmen, &TFrameForm::DarstellungClick);
    connect(neuerMenuepunkt(
                struktur, QStringLiteral("Print &optiones"),
                QStringLiteral("Opens a dialog box to configure the depiction on the printer."),
                MenueKontext),
            &QAction::triggered, &Rahmen, &TFrameForm::DruckoptionenClick);
    connect(neuerMenuepunkt(struktur, QStringLiteral("Printer se&ttings..."),
                            QStringLiteral("Opens a dialog box for the printer settings."),
                            MenueKontext),
            &QAction::triggered, &Rahmen, &TFrameForm::PrinterSetupDialog1);
    struktur->addSeparator();
    Drucken1 = neuerMenuepunkt(struktur, QStringLiteral("&Print"),
                               QStringLiteral("Prints the diagram."), MenueKontext);
    Drucken1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(Drucken1, &QAction::triggered, this, &TEditForm::Drucken1Click);

    QMenu* fenster = MainMenu1[2];
    fenster->setTitle(QStringLiteral("&Window"));
    setzeHilfeKontext(fenster->menuAction(), MenueKontext);
    connect(neuerMenuepunkt(fenster, QStringLiteral("Tile &vertical"),
                            QStringLiteral("Shows all windows side by side."), 0),
            &QAction::triggered, &Rahmen, &TFrameForm::TileVertical);
    connect(neuerMenuepunkt(fenster, QStringLiteral("Tile &horizontaly"),
                            QStringLiteral("Shows all windows one on top of the other."),
                            MenueKontext),
            &QAction::triggered, &Rahmen, &TFrameForm::TileHorizontal);
    connect(neuerMenuepunkt(fenster, QStringLiteral("&Cascade"),
                            QStringLiteral("Shows all windows overlapping."), MenueKontext),
            &QAction::triggered, &Rahmen, &TFrameForm::Cascade);
    connect(neuerMenuepunkt(fenster, QStringLiteral("Arrange &icons "),
                            QStringLiteral("Arranges all icons."), MenueKontext),
            &QAction::triggered, &Rahmen, &TFrameForm::ArrangeIcons);
    connect(fenster, &QMenu::aboutToShow, this, [this, fenster] { Fensterliste(fenster, Rahmen); });

    QMenu* hilfe = MainMenu1[3];
    hilfe->setTitle(QStringLiteral("&Help"));
    setzeHilfeKontext(hilfe->menuAction(), MenueKontext);
    connect(neuerMenuepunkt(
                hilfe, QStringLiteral("&Contents"),
                QStringLiteral("Shows the table of contents of the helpfile for  \u2018Veltrano'."),
                MenueKontext),
            &QAction::triggered, &Rahmen, &TFrameForm::InhaltClick);
    connect(neuerMenuepunkt(hilfe, QStringLiteral("&Demo printout"),
                            QStringLiteral("Makes a demonstration printout of the file provided."),
                            MenueKontext),
            &QAction::triggered, &Rahmen, &TFrameForm::DemoClick);

    PopupMenu1 = new QMenu(this);
    connect(PopupMenu1->addAction(QStringLiteral("&Monitor depiction")), &QAction::triggered,
            &Rahmen, &TFrameForm::DarstellungClick);
    connect(PopupMenu1->addAction(QStringLiteral("Print &options")), &QAction::triggered, &Rahmen,
            &TFrameForm::DruckoptionenClick);
    PopupDrucken = PopupMenu1->addAction(QStringLiteral("&Print"));
    connect(PopupDrucken, &QAction::triggered, this, &TEditForm::Drucken1Click);
    createViewMenu();
}

void TEditForm::createViewMenu() {
    Ansicht1 = new QMenu(this);
    Ansicht = baueAnsichtMenue(Ansicht1);
    for (QAction* a : Ansicht.alle())
        a->setEnabled(false);
    for (QAction* a : {Ansicht.AllesAuf, Ansicht.AllesZu})
        a->setEnabled(true);
    connect(Ansicht.AllesAuf, &QAction::triggered, this, &TEditForm::AllesAufClick);
    connect(Ansicht.AllesZu, &QAction::triggered, this, &TEditForm::AllesZuClick);

    PopupMenu1->addSeparator();
    PopupMenu1->addAction(Ansicht.ImQuelltext);
    HierAuf1 = PopupMenu1->addAction(HierAufText());
    HierAuf1->setStatusTip(HierAufHinweis());
    HierZu1 = PopupMenu1->addAction(HierZuText());
    HierZu1->setStatusTip(HierZuHinweis());
    connect(HierAuf1, &QAction::triggered, this, [this] { HierSetzen(false); });
    connect(HierZu1, &QAction::triggered, this, [this] { HierSetzen(true); });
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
    if (Wurzel) LeistenSetzen(wegZu(*Wurzel, Wurzel.get()), true);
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
    setWindowTitle(QFileInfo(dateiname).fileName());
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
    PopupDrucken->setEnabled(Druckbar());
    if (!Geschlossen) Rahmen.BefehleFreigeben(true);
}

std::unique_ptr<TProgrammRumpf> TEditForm::erfasseDatei(std::unique_ptr<TParser>& quelle,
                                                        bool& ok) {
    Rahmen.statusBar()->hide();
    // Loading runs to its end before any event is handled: the bar gets its
    // place now, so that its steps show while the file is read.
    Rahmen.ProgressBar1->show();
    Rahmen.ProgressBar1->setValue(0);
    if (QLayout* l = Rahmen.centralWidget()->layout()) l->activate();
    if (QLayout* l = Rahmen.layout()) l->activate();
    ok = true;
    auto wurzel = std::make_unique<TProgrammRumpf>();
    try {
        wurzel->CreateAusDatei(dateinameAlsBytes(Dateiname), Rahmen.Regeln,
                               Rahmen.Fortschritt.get(), nullptr, &Leinwand1(), quelle, ok);
    } catch (...) {
        // No root results from a file that cannot be read.
        quelle.reset();
        Rahmen.ProgressBar1->hide();
        Rahmen.statusBar()->show();
        throw;
    }
    if (ok) {
        std::int32_t last = 0;
        bool continued = false;
        bool atEnd = false;
        wurzel->erfasse(1, last, continued, atEnd);
    } else {
        Rahmen.ProgressBar1->hide();
    }
    Rahmen.statusBar()->show();
    return wurzel;
}

void TEditForm::Laden() {
    bool ok = true;
    Wurzel = erfasseDatei(Quelle, ok);
    if (!ok) {
        // A window that vanishes without a word looks like a fault; a buffer
        // that could not be had has been reported already.
        if (Quelle && Quelle->TextLaenge == 0)
            Meldungsziel().zeige(TMeldungsArt::Information,
                                 dateinameAlsBytes(Dateiname) + " is empty: there is nothing to show.");
        schliessen();
        return;
    }
    Textansicht = std::make_unique<tBrowserZeilen>(&Leinwand2(), Quelle.get());
    gibSchrift(Leinwand1());
    gibSchrift(Leinwand2());
    StrukturBereiche();
    TextBereiche();
    beobachte();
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
    if (gibSchrift(Leinwand1())) StrukturBereiche();
    if (gibSchrift(Leinwand2())) TextBereiche();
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
    horizontal->setSingleStep(c.textWidth("T"));
}

void TEditForm::StrukturBereiche() {
    Diagrammgroesse = TGroesse{};
    if (Wurzel) Wurzel->geoBerechnen(Diagrammgroesse);
    Bereiche(Leinwand1(), VertikalBar, HorizontalBar, Diagrammgroesse.Breite,
             Diagrammgroesse.Hoehe);
}

void TEditForm::TextBereiche() {
    TGroesse g;
    if (Textansicht) Textansicht->geoBerechnen(g);
    Bereiche(Leinwand2(), ProgTVScrollBar, ProgTHScrollBar, g.Breite, g.Hoehe);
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
}

void TEditForm::PaintBox1Paint(QPainter& p) {
    BalkenLegen();
    neueSchriftAnwenden();
    if (!Wurzel) return;
    const int th = Leinwand1().textHeight("T");
    VertikalBar->setPageStep(std::max(1, PaintBox1->height() - (th + 2)));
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
    Leinwaende->Struktur.setzeMaler(&p);
    Wurzel->zeichne(-HorizontalBar->value(), -VertikalBar->value(), PaintBox1->width(),
                    PaintBox1->height());
    Leinwaende->Struktur.setzeMaler(nullptr);
}

void TEditForm::PaintBox2Paint(QPainter& p) {
    BalkenLegen();
    neueSchriftAnwenden();
    if (!Textansicht) return;
    const int th = Leinwand2().textHeight("T");
    ProgTVScrollBar->setPageStep(std::max(1, PaintBox2->height() - (th + 2)));
    ProgTHScrollBar->setPageStep(std::max(1, Leinwand2().textWidth("Test")));
    Leinwaende->Text.setzeMaler(&p);
    Textansicht->zeichne(-ProgTHScrollBar->value(), -ProgTVScrollBar->value(), PaintBox2->width(),
                         PaintBox2->height());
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
        Wurzel->Maus(x, y, dX, dY);
        if (dX != 0) gemerktX -= dX;
        if (dY != 0) gemerktY -= dY;
        StrukturBereiche();
        PaintBox1->update();
    }
    if (knopf == Qt::RightButton) {
        Popuppunkt = QPoint(x, y);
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
    Wurzel->Druck(windowTitle().toStdString());
    // The contents list clears the screen sizes of the elements it lists:
    // the page measures everything again and keeps its view.
    GeometrieVeraltet();
    Auffrischen();
    Rahmen.Druckfehlermelden();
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
    const bool inPixeln = !e->pixelDelta().isNull();
    QPoint stufen = inPixeln ? e->pixelDelta() : e->angleDelta();
    // Shift turns the wheel sideways, as in most programs.
    if ((e->modifiers() & Qt::ShiftModifier) && stufen.x() == 0) stufen = QPoint(stufen.y(), 0);
    const auto rolle = [&](QScrollBar* bar, int wert) {
        if (wert == 0) return;
        double& rest = Radrest[bar == vertikal ? 1 : 0];
        rest += inPixeln ? wert : wert * 3.0 * bar->singleStep() / 120;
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
