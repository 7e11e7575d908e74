#pragma once
// The document window: one source file on two pages, "Source code" (the
// numbered text) and "Structure" (the diagram), each with both scroll bars.
// Clicks on the diagram fold and unfold its levels; the print command prints
// the diagram.
#include "constructs/quelldokument.h"
#include "model/navigation.h"
#include "model/verlauf.h"
#include "platform/groesse.h"
#include "projekt/definition.h"
#include "shell/Ansicht.h"
#include "shell/Menuetafel.h"
#include "shell/Seite.h"

#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Canvas;
class QMenu;
class QScrollBar;
class QTabWidget;
class QWheelEvent;
class QKeyEvent;
class TFrameForm;
class TPaintBox;
class TQtCanvas;
class TDateiwache;
class TFortschrittsdialog;
class TParser;
class TProgrammRumpf;
class TStruk;
class TSuchleiste;
struct TWeg;
class tZeile;
class tBrowserZeilen;

class TEditForm : public QWidget {
    Q_OBJECT
  public:
    explicit TEditForm(TFrameForm& rahmen);
    ~TEditForm() override;

  private:
    TFrameForm& Rahmen;
    // The canvases of the two paint boxes. They keep their font and colours
    // between paints, as a paint box's canvas does. Made before the document
    // and gone after it: its tree and lines draw on them.
    std::unique_ptr<TQtCanvas> Strukturleinwand;
    std::unique_ptr<TQtCanvas> Textleinwand;

  public:
    // The file shown, read by the frame's rule set; the window only shows it.
    TQuelldokument Datei;
    QString Dateiname;
    // The caption the file gave the window (its name), which prints; the
    // caption itself may say more (that the file was deleted).
    QString Beschriftung;
    QString Druckname() const;
    // A file whose start does not look like text is shown only when the
    // user says so.
    bool TextOderGewollt();
    // The window's names for the parts of the document: its buffer, its
    // tree and the source page's numbered lines.
    std::unique_ptr<TParser>& Quelle;
    std::unique_ptr<TProgrammRumpf>& Wurzel;
    std::unique_ptr<tBrowserZeilen>& Textansicht;
    // Structure-page scroll positions waiting to be restored by the next
    // paint; 0 means none is waiting.
    std::int32_t gemerktX = 0;
    std::int32_t gemerktY = 0;
    // The display font is to be applied at the next paint.
    bool neueSchrift = false;

    QTabWidget* PageControl1;
    TSeite* Programmtext;
    TPaintBox* PaintBox2;
    QScrollBar* ProgTHScrollBar;
    QScrollBar* ProgTVScrollBar;
    TSeite* Struktur;
    TPaintBox* PaintBox1;
    QScrollBar* VertikalBar;
    QScrollBar* HorizontalBar;
    TMenues Menues;      // built from the table of menus
    QMenu* MainMenu1[4]; // the menu groups 0 .. 3 shown while this window is active
    QMenu* Ansicht1;     // "&View", shown between groups 1 and 2
    TAnsichtBefehle Ansicht;
    QMenu* PopupMenu1;
    // "&Print" of the window's menu and of the popup; off while there is no
    // diagram to print.
    QAction* Drucken1;
    QAction* Vorschau1; // "Print pre&view..."
    QAction* PopupDrucken;
    QAction* HierAuf1; // the popup's "Unfold here"
    QAction* HierZu1;  // the popup's "Fold here"
    // The source page's popup (modern rules): "Cop&y", "Go to &definition"
    // and "Open in &editor", the same actions as the menus'.
    QMenu* Quellpopup = nullptr;
    TSuchleiste* Suchleiste;

    // The line marked on the structure page (a box around it), and the lines
    // marked on the source page (0: none). Marks go with the next find, go to
    // or show command.
    tZeile* Markiert = nullptr;
    // The structure page's keyboard caret (modern rules): a line or a
    // construct with a bar that the diagram shows; none until a key moves it.
    TStruk* Schreibmarke = nullptr;
    // The way from the root to the caret, kept with it so that a key press
    // needs no walk over the diagram; empty when it does not lead to it.
    TWeg Markenweg;
    // The structure page's own keys: the popup menu (Shift+F10, the Menu
    // key), and under the modern rules the caret's moves and folds. False
    // for a key the page scrolls with.
    bool StrukturTaste(QKeyEvent* e);
    // Moves the caret to e (none: leaves it), scrolls it into view and
    // tells assistive technology.
    void SetzeSchreibmarke(TStruk* e);
    void SetzeSchreibmarke(TWeg weg);
    // Where the caret's element was drawn last, in the page's pixels; empty
    // when it was not drawn.
    QRect Markenkasten() const;
    // Tells assistive technology the caret's element (its text), as a text
    // view tells its line.
    void MarkeMelden();
    // Where the current match lies in a text of its page: its first byte
    // and its length; false when the text holds none or no match is shown
    // there. Only the modern rules show the match alone.
    bool Fundstelle(std::string_view text, bool aufStruktur, std::size_t& ab,
                    std::size_t& laenge) const;
    // The box drawn over the current match, in the colour of a find.
    static void FundZeichnen(QPainter& p, const QRect& kasten);
    std::int32_t QuellmarkeErste = 0, QuellmarkeLetzte = 0;

    // Sizes the window to the frame.
    void FormCreate();
    // The size FormCreate gave: the document area lays windows out at it
    // when it cascades them.
    QSize sizeHint() const override;
    // Loads and shows the file; the caption is its name. A file that cannot
    // be read is reported and leaves the window empty; an empty file closes
    // the window.
    void Open(const QString& dateiname);
    void Laden();
    // "&Reload": reads the file again and shows the new diagram with the
    // bars open that were open on the same constructs, near the same place.
    // When the file cannot be shown now the old diagram stays; vonSelbst (a
    // change seen on disk) then says nothing, as the file may be half
    // written.
    void Neuladen(bool vonSelbst = false);
    QAction* Neuladen1;
    void StrukturBereiche();
    void TextBereiche();
    void BalkenLegen();
    // Keeps the structure page's position, measures anew and repaints.
    void Auffrischen();
    // The display font changed: both pages measure and paint anew.
    void SchriftGeaendert();
    // Runs each time the window becomes the active document.
    void FormActivate();
    void Drucken1Click();
    // Prints the document now on the program's printer, with the pages
    // chosen in the printer dialog; the print options are as they are.
    void Drucken();
    // Shows the printed document in Qt's print preview, on the pages of the
    // printer set up; nothing is printed.
    void Vorschau1Click();
    // How many pages printing would take now on the printer set up, the
    // contents list included; 0 without a diagram or when it cannot be
    // printed there.
    int Seitenzahl();
    // True when the window holds a diagram that can be printed.
    bool Druckbar() const;
    void PaintBox1MouseDown(Qt::MouseButton knopf, int x, int y);
    // Closes the window together with its frame in the document area.
    void schliessen();

    // Opens (or folds) every command bar of the diagram; of the construct
    // at (x, y) of the structure page when the popup asked.
    void AllesAufClick();
    void AllesZuClick();
    void HierSetzen(bool gefaltet);

    // "&Find...": the find bar; F3 and Shift+F3 go to the next or previous
    // match on the page shown (the status bar says which of how many).
    void SuchenClick();
    void WeiterSuchen(bool rueckwaerts);
    // "&Go to line...": asks for a line (the frame's Zeilenwahl) and shows it
    // on both pages.
    void GeheZuClick();
    void GeheZuZeile(std::int32_t nr);
    // "Show in &source": the source lines of the element marked, or of the
    // one under the mouse when the popup asked.
    void ImQuelltextClick();
    void ImQuelltextZeigen(TStruk& e);
    // "Show in s&tructure": the element of the marked (or topmost shown)
    // source line.
    void InStrukturClick();
    void InStrukturZeigen(std::int32_t nr);

    // Go to definition (shell/Definition.cpp): of the name at (x, y) of the
    // structure or the source page (paint-box pixels), of the name clicked
    // last on the page shown ("Go to &definition", F12), or of the name
    // under the popup. The target is shown on the page shown; several give
    // a list to choose from, none a message.
    void DefinitionAmPunkt(bool aufStruktur, int x, int y);
    void DefinitionClick();
    void GeheZuDefinition(const TNamensstelle& name, std::int32_t von, std::int32_t bis);
    // "Open in &editor" (shell/Editor.cpp): the file in the user's editor at
    // the line marked on the page shown, else the popup's element, else the
    // first line shown.
    void ImEditorClick();
    // Text on the source page (shell/Textauswahl.cpp, modern rules): the
    // selection runs from Anker to Kopf (a line and a byte in it), either
    // way round; none while Anker.Zeile is 0 or both are the same place.
    struct TTextstelle {
        std::int32_t Zeile = 0;
        std::size_t Byte = 0;
        auto operator<=>(const TTextstelle&) const = default;
    };
    TTextstelle Anker, Kopf;
    // The place of the page's pixel x, y (lines and bytes clamped to the text).
    TTextstelle TextstelleAm(int x, int y);
    static std::size_t byteBei(Canvas& c, const std::string& zeile, int px);
    // A press on the page starts a selection (Shift: extends it); a drag
    // moves its end; Shift+arrows, Shift+Home/End move it by keys, Ctrl+A
    // takes the whole text.
    void QuelltextAuswahlDruck(int x, int y);
    void QuelltextZiehen(int x, int y);
    bool QuelltextTaste(QKeyEvent* e);
    // The text selected; else the source lines marked on the source page.
    QString Quelltextauswahl();
    // The source lines first .. last as they are in the file, one "\n" between.
    QString Quellzeilen(std::int32_t erste, std::int32_t letzte);
    // "Cop&y" Ctrl+C: the source page's selection, or the structure page's
    // marked element's (else caret's) source lines, on the clipboard.
    void KopierenClick();
    // Paints the selection's band over the visible lines erste .. letzte;
    // gives where it lies, for their text to be drawn again there in the
    // selection's text colour.
    QRegion AuswahlZeichnen(QPainter& p, int erste, int letzte);
    void QuellpopupZeigen(int x, int y);
    std::int32_t Popupzeile = 0; // the source popup's line, for Open in editor
    // Pictures of the structure page (shell/Bildkopie.cpp): the construct
    // they show (the popup's, the caret's, or the innermost one with a bar
    // around the marked line; none: the whole diagram as shown), written to
    // a .png or .svg file (empty when done, else the reason), and the
    // commands "&Copy picture" and "E&xport picture...".
    TStruk* Bildelement();
    std::string schreibeBildVon(TStruk* e, const std::string& pfad);
    // Runs schreiben, which draws pictures of the diagram, with the progress
    // dialog of a long job; false (and the status bar says so) when it was
    // cancelled, which leaves the files as they were.
    bool mitBildfortschritt(const std::function<void()>& schreiben);
    void BildKopierenClick();
    void BildExportierenClick();
    // A PDF file of the printed pages, as veltrano --pdf writes it (the
    // whole document, the contents list as set, a bookmark per routine);
    // a failure or Cancel keeps the file that was there.
    void PdfExportieren(const QString& pfad);
    // The place shown now, and showing a place again (Back and Forward).
    TOrt Ort() const;
    void stelleOrt(const TOrt& ort);
    // GeheZuZeile as a jump that Back returns from (Go to line, the outline).
    void SpringeZuZeile(std::int32_t nr);

    // The view scale of both pages, 0.25 .. 4; 1 is the actual size. The
    // diagram, the scroll positions and the printed output keep their own
    // units; only the painting and the mouse are scaled. um: a point of the
    // page shown (paint-box pixels) that stays in place; none: the top left.
    double Massstab() const { return Massstab_; }
    void setzeMassstab(double massstab, QPoint um = QPoint(-1, -1));
    void Vergroessern(QPoint um = QPoint(-1, -1));
    void Verkleinern(QPoint um = QPoint(-1, -1));

    // The canvases of the two paint boxes; the elements draw and measure on
    // the structure page's.
    Canvas& Leinwand1();
    Canvas& Leinwand2();

    // While a long job works on the diagram and lets the events of its
    // progress dialog run (see TFortschrittsdialog), the two pages show the
    // picture they had when it began: a paint would walk the tree, and use
    // the canvases, under the job. A change of the file seen meanwhile is
    // read once the job is done.
    class TArbeit {
      public:
        explicit TArbeit(TEditForm& form);
        ~TArbeit();
        TArbeit(const TArbeit&) = delete;
        TArbeit& operator=(const TArbeit&) = delete;

      private:
        TEditForm& Form;
    };

  signals:
    // The file has been read (opened or reloaded) and is shown.
    void Gelesen();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    // Reads Dateiname into the document (anew: keeping its fold state), the
    // progress bar in the status bar's place meanwhile, and the progress
    // dialog once it takes a while (its Cancel is for the caller to take). A
    // file that cannot be read throws, leaving the document as it was.
    TQuelldokument::TLadung erfasse(bool neu, TFortschrittsdialog& dialog);
    // Why nothing was captured from a file that is empty.
    void meldeLeer() const;
    // Shows the document just captured: the display font on both pages and
    // their ranges, the measuring reported to dialog (abbrechen: a Cancel
    // throws TArbeitsabbruch).
    void zeigeErfasst(TFortschrittsdialog& dialog, bool abbrechen);
    // Before the diagram of a large document whose lines mostly differ is
    // measured afresh (on opening, after a change of font): a first run on
    // guessed widths learns which texts there are, all cores measure them at
    // once, and the real run then finds every width it needs. The source
    // page needs none of it: it measures only the lines that can be its
    // widest.
    void messeTexteVoraus();

  public:
    // The fewest source lines for which messeTexteVoraus runs: below them a
    // first run costs more than it saves.
    static inline int VorausmessenAbZeilen = 2000;
    // Whether a long job is under way in any window (see TArbeit).
    static bool arbeitetIrgendwo() { return ArbeitenUeberall > 0; }

  private:
    // Watches the file (again) once it has been read: a change from outside
    // reloads it.
    void beobachte();
    // The file went from the disk: the diagram stays, the caption and the
    // status bar say so; F5 then says it no longer exists.
    void DateiGeloescht();
    bool Geloescht = false;
    void createPages();
    void createMenus();
    // Gives a command of the window's menus.
    void ausfuehren(TBefehl b);
    // The print commands follow whether there is a diagram.
    void DruckbarStellen();
    void createFindBar();
    // Forgets matches and marks: the tree they point into is gone.
    void NavigationVergessen();
    // Opens the way to the line, scrolls it into view and marks it.
    void zeigeInStruktur(tZeile* z);
    // Scrolls the source lines into view and marks them.
    void zeigeQuellzeilen(std::int32_t erste, std::int32_t letzte);
    void Meldung(const QString& text);
    // The name at a point of a page, with the source lines it stands on;
    // no name when there is none.
    struct TKlickname {
        TNamensstelle Name;
        std::int32_t Von = 0, Bis = 0;
        bool AufStruktur = false;
    };
    TKlickname NameAmPunkt(bool aufStruktur, int x, int y);
    // The name a plain click on either page hit last: F12 goes there.
    TKlickname Klickname;
    // The document as a unit of the code base, made from the tree shown
    // (Einheitsbaum) when a lookup first needs it.
    const TEinheit& alsEinheit();
    TEinheit Einheit;
    const TStruk* Einheitsbaum = nullptr;
    void QuelltextMausDown(Qt::MouseButton knopf, int x, int y);
    // The mouse's back and forward buttons, and Ctrl+click, under the modern
    // rules; true when the press was one of them.
    bool Sprungknopf(Qt::MouseButton knopf, bool aufStruktur, int x, int y);
    bool Doppelklick1(int x, int y);
    bool Doppelklick2(int x, int y);
    // Sets the bars at the end of weg and below; keeps the view.
    void LeistenSetzen(const TWeg& weg, bool gefaltet);
    // A place of the structure page: a line and how far its top lies below
    // the page's top edge.
    struct TStelle {
        tZeile* Zeile = nullptr;
        std::int32_t Abstand = 0;
    };
    // Under the default rules the page keeps the reader's place through
    // folding and a change of font: the line looked at (the marked one where
    // the page shows it, else the line at its top; none under the classic
    // rules), and after the change that line, or the construct that now
    // hides it, put back where it stood by the next paint.
    TStelle Blickpunkt();
    void stelleWieder(const TStelle& stelle);
    void PaintBox1Paint(QPainter& p);
    void PaintBox2Paint(QPainter& p);
    // Gives the canvas the display font; true when its font changed.
    bool gibSchrift(Canvas& c);
    // Applies the display font to both pages when neueSchrift asks for it.
    void neueSchriftAnwenden();
    // The window shows the classic rules' desktop: scroll ranges and steps as
    // they always were.
    bool klassisch() const;
    // The scroll maxima of both pages follow their content, size and scale.
    void Grenzen();
    // The wheel with Ctrl held on either page zooms both, about the mouse.
    void Zoomrad(QWheelEvent* e);

    bool Geschlossen = false;
    // Jobs under way on this window's diagram (see TArbeit), and the
    // pictures of its pages meanwhile.
    int Arbeiten = 0;
    QPixmap Standbild1, Standbild2;
    // Jobs under way in any window. A capture (a file read again after a
    // change on disk) waits for them: the capture of a file being opened
    // would share the capture's state with it.
    static inline int ArbeitenUeberall = 0;
    // Reads the file again after a change on disk, once no job is under way.
    void NeuladenWennFrei();
    QSize Grundgroesse;        // from FormCreate
    QPoint Popuppunkt;         // where the popup menu was asked for (diagram units)
    bool PopupGefragt = false; // the popup's "Show in source" takes the element there
    double Massstab_ = 1.0;
    double Zoomrest = 0; // wheel turns below a zoom step
    // Matches of the last search on either page, and which one is shown.
    std::vector<tZeile*> Strukturfunde;
    std::vector<std::int32_t> Quellfunde;
    bool FundeVeraltet = true;
    bool FundeAufStruktur = false;
    int Fundnummer = -1;
    TSuchmuster Fundmuster; // what the matches were found with
    int QuelleUtf8 = -1;    // -1: not yet known
    TDateiwache* Wache = nullptr;

    friend class TFrameForm;
};

// The diagram line the last drawing of wurzel placed at the top of a page
// breite pixels wide, or none.
tZeile* obersteZeile(TStruk& wurzel, int breite);

// text with its "%1" replaced by the bytes of the file name datei, for the
// message sink.
std::string mitDateiname(const QString& text, const QString& datei);
