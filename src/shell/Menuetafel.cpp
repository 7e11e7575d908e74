/*
 * Builds the menus of the frame and of the document windows from one constant table. The table is
 * made once in the source language; baueMenues walks it in order, drops the rows of the other
 * owner and those the frame's rules hide, and translates the texts as it creates the actions. Each
 * row kept is recorded beside its action, and both the repeated items and TMenues::aktion search
 * that record. The order of the rows therefore decides the order on screen, and also whether a
 * repeated item finds the one it repeats.
 */
#include "shell/Menuetafel.h"

#include "shell/Hilfe.h"
#include "shell/Hinweis.h"
#include "shell/MDIFrame.h"
#include "shell/Projekt.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace {
// The help context of titles and items that name no other; 0 stands for none.
constexpr int MenueKontext = 103;

using B = TBefehl;
using G = TGruppe;
using Z = TZeilenart;
// Short owner names keep the table readable: R rows appear in the frame's menus, D rows in a
// document window's, A rows in both.
constexpr TBesitzer R = TBesitzer::Rahmen;
constexpr TBesitzer D = TBesitzer::Dokument;
constexpr TBesitzer A = TBesitzer::Beide;

// The table's texts are the program's own; the builder shows them through
// the translation of this context.
struct TTafel {
    // The macro ends with a private section, hence the public label after it. Its context must
    // stay the same as the one uebersetzt looks up, or the texts would be collected under one name
    // and sought under another.
    Q_DECLARE_TR_FUNCTIONS(Menuetafel)
  public:
    static std::vector<TMenuezeile> baue();
};

// Makes the rows with small helpers, one for each kind, so that a table entry states only what
// differs. The texts stay untranslated here; translation waits until a window's menus are built.
std::vector<TMenuezeile> TTafel::baue() {
    // A title gives no command. Its hint may be empty, yet it still carries the usual help
    // context.
    const auto titel = [](TBesitzer b, G g, const char* text, const char* hinweis = "") {
        return TMenuezeile{b,
                           g,
                           Z::Titel,
                           QString::fromUtf8(text),
                           QString::fromUtf8(hinweis),
                           MenueKontext,
                           {},
                           B::Keiner,
                           THinweisart::Voll};
    };
    // Without keys the item gets no shortcut, and without a context it takes the usual one. Texts
    // are read as UTF-8 because some literals hold characters beyond ASCII.
    const auto punkt = [](TBesitzer b, G g, const char* text, const char* hinweis, B befehl,
                          QList<QKeySequence> tasten = {}, int kontext = MenueKontext) {
        return TMenuezeile{b,
                           g,
                           Z::Punkt,
                           QString::fromUtf8(text),
                           QString::fromUtf8(hinweis),
                           kontext,
                           std::move(tasten),
                           befehl,
                           THinweisart::Voll};
    };
    // Rows that are only a place: a separator, the recent files.
    const auto stelle = [](TBesitzer b, G g, Z art) {
        return TMenuezeile{b, g, art, {}, {}, 0, {}, B::Keiner, THinweisart::Voll};
    };
    const auto trenner = [stelle](TBesitzer b, G g) { return stelle(b, g, Z::Trenner); };
    // A repeat carries only its command: caption, hint and keys are those of the action built
    // earlier. It is a document row, as the popup menu exists only there.
    const auto wieder = [](G g, B befehl) {
        return TMenuezeile{D, g, Z::Wiederholung, {}, {}, 0, {}, befehl, THinweisart::Voll};
    };
    // A row of the modern rules' menus alone.
    const auto modern = [](TMenuezeile z) {
        // The row comes in by value, so the flag is set on a copy that is handed on; this lets
        // modern wrap the result of any other helper.
        z.NurModern = true;
        return z;
    };
    // Both keys belong to the one Close action, as alternatives.
    const QList<QKeySequence> schliessen = {QKeySequence(Qt::CTRL | Qt::Key_W),
                                            QKeySequence(Qt::CTRL | Qt::Key_F4)};
    // QT_TR_NOOP returns the literal unchanged and only marks it for the translation tools, so a
    // text may be kept in a variable and still be found by them.
    const char* vorschau = QT_TR_NOOP("Print pre&view...");
    const char* vorschauHinweis = QT_TR_NOOP("Shows the printed pages before anything is printed.");
    const char* inhaltHinweis =
        QT_TR_NOOP("Shows the table of contents of the helpfile for  \u2018Veltrano'.");
    // A popup item with neither hint nor help context.
    const auto nackt = [](const char* text, B befehl) {
        // The empty hint together with context 0 is what makes the builder skip setzeHinweis for
        // these items.
        return TMenuezeile{D, G::Popup, Z::Punkt, QString::fromUtf8(text), {},
                           0, {},       befehl,   THinweisart::Voll};
    };
    // The hint of these items goes to the status bar alone; no tool tip and no help context is
    // set.
    const auto nurStatus = [](const char* text, const char* hinweis, B befehl) {
        return TMenuezeile{
            D, G::Popup, Z::Punkt, QString::fromUtf8(text), QString::fromUtf8(hinweis),
            0, {},       befehl,   THinweisart::NurStatus};
    };
    // Where frame and document word a row differently it stands twice, once as R and once as D,
    // and each window takes its own. For the frame under the classic rules the File menu thus
    // becomes Open, the recent files, Close, a separator and End: the D rows fail gehoert, and the
    // folder, project and editor rows fail zeigtZeile. A new row must be placed where it should
    // appear, and an item before any row that repeats it.
    return {
        titel(R, G::Datei, QT_TR_NOOP("&File")),
        titel(D, G::Datei, QT_TR_NOOP("&File"), QT_TR_NOOP("Schließt das aktive Fenster")),
        punkt(R, G::Datei, QT_TR_NOOP("&Open"), QT_TR_NOOP("Opens a file"), B::Oeffnen,
              {QKeySequence(Qt::CTRL | Qt::Key_O)}),
        punkt(D, G::Datei, QT_TR_NOOP("&Open"), QT_TR_NOOP("Opens a file."), B::Oeffnen,
              {QKeySequence(Qt::CTRL | Qt::Key_O)}),
        modern(punkt(A, G::Datei, QT_TR_NOOP("Open fol&der..."),
                     QT_TR_NOOP("Opens a folder and lists its Pascal sources in the dock Project."),
                     B::OrdnerOeffnen)),
        stelle(A, G::Datei, Z::Zuletzt),
        modern(stelle(A, G::Datei, Z::Projekte)),
        punkt(D, G::Datei, QT_TR_NOOP("&Reload"),
              QT_TR_NOOP("Reads the file again and rebuilds the diagram."), B::Neuladen,
              {QKeySequence(Qt::Key_F5)}),
        modern(
            punkt(D, G::Datei, QT_TR_NOOP("Open in &editor"),
                  QT_TR_NOOP("Opens the file in the editor at the line marked (or shown first)."),
                  B::ImEditor, {QKeySequence(Qt::CTRL | Qt::Key_E)})),
        modern(punkt(A, G::Datei, QT_TR_NOOP("Editor co&mmand..."),
                     QT_TR_NOOP("Sets the command that opens a file in the editor."),
                     B::EditorBefehl)),
        punkt(A, G::Datei, QT_TR_NOOP("&Close"), QT_TR_NOOP("Closes the active window"),
              B::Schliessen, schliessen),
        trenner(A, G::Datei),
        punkt(R, G::Datei, QT_TR_NOOP("&End"), QT_TR_NOOP("Cancels the program"), B::Ende,
              {QKeySequence(Qt::CTRL | Qt::Key_Q)}),
        punkt(D, G::Datei, QT_TR_NOOP("&End"), QT_TR_NOOP("Closes the program."), B::Ende,
              {QKeySequence(Qt::CTRL | Qt::Key_Q)}),

        titel(A, G::Struktur, QT_TR_NOOP("&Structure")),
        punkt(R, G::Struktur, QT_TR_NOOP("&Monitor depiction.."),
              QT_TR_NOOP("Opens a dialog box where the structure depicted on the monitor can be "
                         "configured ."),
              B::Darstellung),
        punkt(D, G::Struktur, QT_TR_NOOP("&Monitor depiction..."),
              QT_TR_NOOP("Opens a dialog box to configure the monitor depiction"), B::Darstellung),
        punkt(R, G::Struktur, QT_TR_NOOP("Print &optiones..."),
              QT_TR_NOOP("Opens a dialog box where the structure depicted on the printer can be "
                         "configured ."),
              B::Druckoptionen),
        punkt(D, G::Struktur, QT_TR_NOOP("Print &optiones"),
              QT_TR_NOOP("Opens a dialog box to configure the depiction on the printer."),
              B::Druckoptionen),
        punkt(R, G::Struktur, QT_TR_NOOP("Printer se&ttings..."),
              QT_TR_NOOP("Opens a dialog box where the printer can be configured ."),
              B::Druckereinstellung),
        punkt(D, G::Struktur, QT_TR_NOOP("Printer se&ttings..."),
              QT_TR_NOOP("Opens a dialog box for the printer settings."), B::Druckereinstellung),
        trenner(A, G::Struktur),
        punkt(R, G::Struktur, QT_TR_NOOP("&Print"), QT_TR_NOOP("Prints the structure diagram."),
              B::Drucken, {QKeySequence(Qt::CTRL | Qt::Key_P)}),
        punkt(D, G::Struktur, QT_TR_NOOP("&Print"), QT_TR_NOOP("Prints the diagram."), B::Drucken,
              {QKeySequence(Qt::CTRL | Qt::Key_P)}),
        punkt(A, G::Struktur, vorschau, vorschauHinweis, B::Vorschau),
        modern(trenner(D, G::Struktur)),
        modern(punkt(D, G::Struktur, QT_TR_NOOP("Cop&y"),
                     QT_TR_NOOP("Puts the text selected on the source page, or the source lines "
                                "of the element marked on the structure page, on the clipboard."),
                     B::Kopieren, {QKeySequence(Qt::CTRL | Qt::Key_C)})),
        modern(punkt(D, G::Struktur, QT_TR_NOOP("&Copy picture"),
                     QT_TR_NOOP("Puts the construct marked, or the whole diagram as shown, on the "
                                "clipboard as a picture."),
                     B::BildKopieren, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)})),
        modern(punkt(D, G::Struktur, QT_TR_NOOP("E&xport picture..."),
                     QT_TR_NOOP("Writes the construct marked, or the whole diagram as shown, to a "
                                "PNG or SVG file, or the printed pages to a PDF file."),
                     B::BildExportieren)),

        titel(A, G::Ansicht, QT_TR_NOOP("&View")),
        punkt(A, G::Ansicht, QT_TR_NOOP("&Find..."), QT_TR_NOOP("Finds a text on the page shown."),
              B::Suchen, {QKeySequence::Find}),
        punkt(A, G::Ansicht, QT_TR_NOOP("Find &next"),
              QT_TR_NOOP("Finds the next place of the text."), B::WeiterSuchen,
              {QKeySequence(Qt::Key_F3)}),
        punkt(A, G::Ansicht, QT_TR_NOOP("Find &previous"),
              QT_TR_NOOP("Finds the previous place of the text."), B::ZurueckSuchen,
              {QKeySequence(Qt::SHIFT | Qt::Key_F3)}),
        punkt(A, G::Ansicht, QT_TR_NOOP("&Go to line..."),
              QT_TR_NOOP("Shows a line of the source on both pages."), B::GeheZu,
              {QKeySequence(Qt::CTRL | Qt::Key_G)}),
        modern(punkt(A, G::Ansicht, QT_TR_NOOP("Go to &definition"),
                     QT_TR_NOOP("Goes to the routine or unit of the name clicked last (Ctrl+click "
                                "goes at once)."),
                     B::Definition, {QKeySequence(Qt::Key_F12)})),
        modern(punkt(A, G::Ansicht, QT_TR_NOOP("&Back"),
                     QT_TR_NOOP("Goes back to the place before the last jump."), B::Zurueck,
                     {QKeySequence(Qt::ALT | Qt::Key_Left)})),
        modern(punkt(A, G::Ansicht, QT_TR_NOOP("For&ward"),
                     QT_TR_NOOP("Goes forward again to the place left by Back."), B::Vor,
                     {QKeySequence(Qt::ALT | Qt::Key_Right)})),
        trenner(A, G::Ansicht),
        punkt(A, G::Ansicht, QT_TR_NOOP("Show in &source"),
              QT_TR_NOOP("Shows the source lines of the element on the page Source code."),
              B::ImQuelltext),
        punkt(A, G::Ansicht, QT_TR_NOOP("Show in s&tructure"),
              QT_TR_NOOP("Shows the element of the source line on the page Structure."),
              B::InStruktur),
        trenner(A, G::Ansicht),
        punkt(A, G::Ansicht, QT_TR_NOOP("&Unfold all"),
              QT_TR_NOOP("Unfolds all levels of the diagram."), B::AllesAuf),
        punkt(A, G::Ansicht, QT_TR_NOOP("&Fold all"),
              QT_TR_NOOP("Folds all levels of the diagram."), B::AllesZu),
        trenner(A, G::Ansicht),
        punkt(A, G::Ansicht, QT_TR_NOOP("Zoom &in"), QT_TR_NOOP("Enlarges both pages."),
              B::Vergroessern,
              {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}),
        punkt(A, G::Ansicht, QT_TR_NOOP("Zoom &out"), QT_TR_NOOP("Reduces both pages."),
              B::Verkleinern, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}),
        punkt(A, G::Ansicht, QT_TR_NOOP("&Actual size"),
              QT_TR_NOOP("Shows both pages at their actual size."), B::Originalgroesse,
              {QKeySequence(Qt::CTRL | Qt::Key_0)}),
        modern(trenner(A, G::Ansicht)),
        modern(punkt(A, G::Ansicht, QT_TR_NOOP("Routines of the pro&ject"),
                     QT_TR_NOOP("Lists the routines of the project's sources with their lines, "
                                "depth and decisions."),
                     B::ProjektRoutinen)),
        modern(punkt(A, G::Ansicht, QT_TR_NOOP("Find in fi&les..."),
                     QT_TR_NOOP("Finds a text in all sources of the project."), B::InDateienSuchen,
                     {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)})),
        modern(trenner(A, G::Ansicht)),
        modern(punkt(A, G::Ansicht, QT_TR_NOOP("P&roject"),
                     QT_TR_NOOP("Shows or hides the sources of the project opened."),
                     B::ProjektdockZeigen)),
        modern(punkt(A, G::Ansicht, QT_TR_NOOP("Outline &view"),
                     QT_TR_NOOP("Shows or hides the routines of the active document."),
                     B::GliederungZeigen)),

        titel(A, G::Fenster, QT_TR_NOOP("&Window")),
        punkt(A, G::Fenster, QT_TR_NOOP("Tile &vertical"),
              QT_TR_NOOP("Shows all windows side by side."), B::Vertikal, {}, 0),
        punkt(A, G::Fenster, QT_TR_NOOP("Tile &horizontaly"),
              QT_TR_NOOP("Shows all windows one on top of the other."), B::Horizontal),
        punkt(A, G::Fenster, QT_TR_NOOP("&Cascade"), QT_TR_NOOP("Shows all windows overlapping."),
              B::Ueberlappend),
        punkt(R, G::Fenster, QT_TR_NOOP("&Arrange icons "), QT_TR_NOOP("Arranges all icons."),
              B::Symbole),
        punkt(D, G::Fenster, QT_TR_NOOP("Arrange &icons "), QT_TR_NOOP("Arranges all icons."),
              B::Symbole),

        titel(A, G::Hilfe, QT_TR_NOOP("&Help")),
        punkt(A, G::Hilfe, QT_TR_NOOP("&Contents"), inhaltHinweis, B::Inhalt),
        punkt(A, G::Hilfe, QT_TR_NOOP("&Demo printout"),
              QT_TR_NOOP("Makes a demonstration printout of the file provided."), B::Demo),
        modern(punkt(A, G::Hilfe, QT_TR_NOOP("&About Veltrano"),
                     QT_TR_NOOP("Shows the program's version, the version of Qt and the licence."),
                     B::Ueber)),

        nackt(QT_TR_NOOP("&Monitor depiction"), B::Darstellung),
        nackt(QT_TR_NOOP("Print &options"), B::Druckoptionen),
        nackt(QT_TR_NOOP("&Print"), B::Drucken),
        wieder(G::Popup, B::Vorschau),
        trenner(D, G::Popup),
        wieder(G::Popup, B::ImQuelltext),
        modern(wieder(G::Popup, B::Definition)),
        modern(wieder(G::Popup, B::ImEditor)),
        modern(wieder(G::Popup, B::BildKopieren)),
        nurStatus(QT_TR_NOOP("Unfold here"),
                  QT_TR_NOOP("Unfolds all levels of the construct under the mouse."), B::HierAuf),
        nurStatus(QT_TR_NOOP("Fold here"),
                  QT_TR_NOOP("Folds all levels of the construct under the mouse."), B::HierZu),
    };
}

// The lookup key is the UTF-8 form of the table's text, the same bytes as in the literal. Without
// a matching translation Qt returns the source text, so a caption never vanishes. An empty text is
// passed through, which keeps a missing hint missing.
QString uebersetzt(const QString& text) {
    return text.isEmpty() ? text
                          : QCoreApplication::translate("Menuetafel", text.toUtf8().constData());
}

// The owners are bits: a row for Beide (3) tested for Dokument (2) gives 2 and is shown, a row for
// Rahmen (1) tested for Dokument gives 0 and is left out.
bool gehoert(TBesitzer zeile, TBesitzer fuer) {
    return (static_cast<int>(zeile) & static_cast<int>(fuer)) != 0;
}
} // namespace

// Only a row marked NurModern depends on the rules; it is hidden under klassisch and shown under
// any other value.
bool zeigtZeile(const TMenuezeile& z, Regelwerk regeln) {
    return !z.NurModern || regeln != Regelwerk::klassisch;
}

// The table is built at the first call and lives until the program ends. TMenues keeps pointers to
// its rows, so it must never be changed or rebuilt while menus exist.
const std::vector<TMenuezeile>& Menuetafel() {
    static const std::vector<TMenuezeile> tafel = TTafel::baue();
    return tafel;
}

// The group is part of the search because one command can have two separate items: Drucken stands
// in the Structure menu and again in the popup. A repeated row does not count, so asking the popup
// for Vorschau gives null although the menu shows it.
QAction* TMenues::aktion(TGruppe gruppe, TBefehl befehl) const {
    for (const auto& [zeile, a] : Aktionen)
        if (zeile->Gruppe == gruppe && zeile->Befehl == befehl && zeile->Art == TZeilenart::Punkt)
            return a;
    return nullptr;
}

// The menus are created first and then filled row by row. Here fuer has to be Rahmen or Dokument:
// Beide would let the popup rows through without a popup menu to put them in. The frame must
// outlive the menus, since the window list keeps a reference to it.
TMenues baueMenues(TBesitzer fuer, QWidget* eltern, TFrameForm& rahmen,
                   std::function<void(TBefehl)> ausfuehren) {
    TMenues m;
    // The frame's popup slot stays null. That is enough, because every popup row belongs to the
    // document and is skipped before its menu is used.
    for (int g = 0; g < Gruppenzahl; ++g)
        if (g != static_cast<int>(TGruppe::Popup) || fuer == TBesitzer::Dokument)
            m.Gruppen[g] = new QMenu(eltern);
    // The row is taken by reference because its address goes into Aktionen; the address of a copy
    // would dangle after the pass.
    for (const TMenuezeile& z : Menuetafel()) {
        if (!gehoert(z.Besitzer, fuer) || !zeigtZeile(z, rahmen.Regeln)) continue;
        QMenu* menue = m.menue(z.Gruppe);
        QAction* a = nullptr;
        switch (z.Art) {
        case TZeilenart::Titel:
            menue->setTitle(uebersetzt(z.Text));
            // A title makes no new action: the hint is put on the one by which the menu appears in
            // a menu bar.
            a = menue->menuAction();
            setzeHinweis(a, uebersetzt(z.Hinweis), z.Kontext);
            break;
        case TZeilenart::Trenner:
            a = menue->addSeparator();
            break;
        case TZeilenart::Zuletzt:
            m.Zuletzt = neuesZuletztMenue(menue, rahmen);
            a = m.Zuletzt->menuAction();
            break;
        case TZeilenart::Projekte:
            m.Projekte = neuesProjekteMenue(menue, rahmen);
            a = m.Projekte->menuAction();
            break;
        case TZeilenart::Wiederholung:
            // The first item with this command among the rows already built for this window is
            // shown a second time, whatever its group. Being the same QAction, it shares caption,
            // keys and enabled state, and its trigger is not connected again. The preview in the
            // popup, for example, is the action of the Structure menu. A repeat has to be marked
            // modern whenever its item is, otherwise the search finds nothing under the classic
            // rules.
            for (const auto& [frueher, b] : m.Aktionen)
                if (frueher->Befehl == z.Befehl && frueher->Art == TZeilenart::Punkt) {
                    a = b;
                    break;
                }
            menue->addAction(a);
            break;
        case TZeilenart::Punkt:
            a = menue->addAction(uebersetzt(z.Text));
            // There are three cases: a hint for the status bar only, a hint or a help context for
            // setzeHinweis, or neither, where the action is left as it is. "Tile vertical" has
            // context 0 but still takes the second way because of its hint.
            if (z.Hinweisart == THinweisart::NurStatus)
                a->setStatusTip(uebersetzt(z.Hinweis));
            else if (!z.Hinweis.isEmpty() || z.Kontext != 0)
                setzeHinweis(a, uebersetzt(z.Hinweis), z.Kontext);
            if (!z.Tasten.isEmpty()) a->setShortcuts(z.Tasten);
            // Each action holds its own copy of the callback and of the command, so neither the
            // row nor the parameter is needed later. With eltern as the receiver, Qt drops the
            // connection when that widget is destroyed.
            QObject::connect(a, &QAction::triggered, eltern,
                             [ausfuehren, befehl = z.Befehl] { ausfuehren(befehl); });
            break;
        }
        // Every kind of row is recorded, in table order. A repeated action therefore appears
        // twice, each time beside a different row.
        m.Aktionen.emplace_back(&z, a);
    }
    QMenu* fenster = m.menue(TGruppe::Fenster);
    // The menu pointer is copied into the handler because the local variable ends with this
    // function.
    QObject::connect(fenster, &QMenu::aboutToShow, eltern,
                     [fenster, &rahmen] { Fensterliste(fenster, rahmen); });
    return m;
}
