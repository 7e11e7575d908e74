#include "shell/Menuetafel.h"

#include "shell/Hilfe.h"
#include "shell/Hinweis.h"
#include "shell/MDIFrame.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {
constexpr int MenueKontext = 103;

using B = TBefehl;
using G = TGruppe;
using Z = TZeilenart;
constexpr TBesitzer R = TBesitzer::Rahmen;
constexpr TBesitzer D = TBesitzer::Dokument;
constexpr TBesitzer A = TBesitzer::Beide;

std::vector<TMenuezeile> baueTafel() {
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
    const auto wieder = [](G g, B befehl) {
        return TMenuezeile{D, g, Z::Wiederholung, {}, {}, 0, {}, befehl, THinweisart::Voll};
    };
    const QList<QKeySequence> schliessen = {QKeySequence(Qt::CTRL | Qt::Key_W),
                                            QKeySequence(Qt::CTRL | Qt::Key_F4)};
    const char* vorschau = "Print pre&view...";
    const char* vorschauHinweis = "Shows the printed pages before anything is printed.";
    const char* inhaltHinweis = "Shows the table of contents of the helpfile for  \u2018Veltrano'.";
    // A popup item with neither hint nor help context.
    const auto nackt = [](const char* text, B befehl) {
        return TMenuezeile{D, G::Popup, Z::Punkt, QString::fromUtf8(text), {},
                           0, {},       befehl,   THinweisart::Voll};
    };
    const auto nurStatus = [](const char* text, const char* hinweis, B befehl) {
        return TMenuezeile{
            D, G::Popup, Z::Punkt, QString::fromUtf8(text), QString::fromUtf8(hinweis),
            0, {},       befehl,   THinweisart::NurStatus};
    };
    return {
        titel(R, G::Datei, "&File"),
        titel(D, G::Datei, "&File", "Schließt das aktive Fenster"),
        punkt(R, G::Datei, "&Open", "Opens a file", B::Oeffnen,
              {QKeySequence(Qt::CTRL | Qt::Key_O)}),
        punkt(D, G::Datei, "&Open", "Opens a file.", B::Oeffnen,
              {QKeySequence(Qt::CTRL | Qt::Key_O)}),
        stelle(A, G::Datei, Z::Zuletzt),
        punkt(D, G::Datei, "&Reload", "Reads the file again and rebuilds the diagram.", B::Neuladen,
              {QKeySequence(Qt::Key_F5)}),
        punkt(A, G::Datei, "&Close", "Closes the active window", B::Schliessen, schliessen),
        trenner(A, G::Datei),
        punkt(R, G::Datei, "&End", "Cancels the program", B::Ende,
              {QKeySequence(Qt::CTRL | Qt::Key_Q)}),
        punkt(D, G::Datei, "&End", "Closes the program.", B::Ende,
              {QKeySequence(Qt::CTRL | Qt::Key_Q)}),

        titel(A, G::Struktur, "&Structure"),
        punkt(R, G::Struktur, "&Monitor depiction..",
              "Opens a dialog box where the structure depicted on the monitor can be configured .",
              B::Darstellung),
        punkt(D, G::Struktur, "&Monitor depiction...",
              "Opens a dialog box to configure the monitor depiction", B::Darstellung),
        punkt(R, G::Struktur, "Print &optiones...",
              "Opens a dialog box where the structure depicted on the printer can be configured .",
              B::Druckoptionen),
        punkt(D, G::Struktur, "Print &optiones",
              "Opens a dialog box to configure the depiction on the printer.", B::Druckoptionen),
        punkt(R, G::Struktur, "Printer se&ttings...",
              "Opens a dialog box where the printer can be configured .", B::Druckereinstellung),
        punkt(D, G::Struktur, "Printer se&ttings...",
              "Opens a dialog box for the printer settings.", B::Druckereinstellung),
        trenner(A, G::Struktur),
        punkt(R, G::Struktur, "&Print", "Prints the structure diagram.", B::Drucken,
              {QKeySequence(Qt::CTRL | Qt::Key_P)}),
        punkt(D, G::Struktur, "&Print", "Prints the diagram.", B::Drucken,
              {QKeySequence(Qt::CTRL | Qt::Key_P)}),
        punkt(A, G::Struktur, vorschau, vorschauHinweis, B::Vorschau),

        titel(A, G::Ansicht, "&View"),
        punkt(A, G::Ansicht, "&Find...", "Finds a text on the page shown.", B::Suchen,
              {QKeySequence::Find}),
        punkt(A, G::Ansicht, "Find &next", "Finds the next place of the text.", B::WeiterSuchen,
              {QKeySequence(Qt::Key_F3)}),
        punkt(A, G::Ansicht, "Find &previous", "Finds the previous place of the text.",
              B::ZurueckSuchen, {QKeySequence(Qt::SHIFT | Qt::Key_F3)}),
        punkt(A, G::Ansicht, "&Go to line...", "Shows a line of the source on both pages.",
              B::GeheZu, {QKeySequence(Qt::CTRL | Qt::Key_G)}),
        trenner(A, G::Ansicht),
        punkt(A, G::Ansicht, "Show in &source",
              "Shows the source lines of the element on the page Source code.", B::ImQuelltext),
        punkt(A, G::Ansicht, "Show in s&tructure",
              "Shows the element of the source line on the page Structure.", B::InStruktur),
        trenner(A, G::Ansicht),
        punkt(A, G::Ansicht, "&Unfold all", "Unfolds all levels of the diagram.", B::AllesAuf),
        punkt(A, G::Ansicht, "&Fold all", "Folds all levels of the diagram.", B::AllesZu),
        trenner(A, G::Ansicht),
        punkt(A, G::Ansicht, "Zoom &in", "Enlarges both pages.", B::Vergroessern,
              {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}),
        punkt(A, G::Ansicht, "Zoom &out", "Reduces both pages.", B::Verkleinern,
              {QKeySequence(Qt::CTRL | Qt::Key_Minus)}),
        punkt(A, G::Ansicht, "&Actual size", "Shows both pages at their actual size.",
              B::Originalgroesse, {QKeySequence(Qt::CTRL | Qt::Key_0)}),

        titel(A, G::Fenster, "&Window"),
        punkt(A, G::Fenster, "Tile &vertical", "Shows all windows side by side.", B::Vertikal, {},
              0),
        punkt(A, G::Fenster, "Tile &horizontaly", "Shows all windows one on top of the other.",
              B::Horizontal),
        punkt(A, G::Fenster, "&Cascade", "Shows all windows overlapping.", B::Ueberlappend),
        punkt(R, G::Fenster, "&Arrange icons ", "Arranges all icons.", B::Symbole),
        punkt(D, G::Fenster, "Arrange &icons ", "Arranges all icons.", B::Symbole),

        titel(A, G::Hilfe, "&Help"),
        punkt(A, G::Hilfe, "&Contents", inhaltHinweis, B::Inhalt),
        punkt(A, G::Hilfe, "&Demo printout", "Makes a demonstration printout of the file provided.",
              B::Demo),

        nackt("&Monitor depiction", B::Darstellung),
        nackt("Print &options", B::Druckoptionen),
        nackt("&Print", B::Drucken),
        wieder(G::Popup, B::Vorschau),
        trenner(D, G::Popup),
        wieder(G::Popup, B::ImQuelltext),
        nurStatus("Unfold here", "Unfolds all levels of the construct under the mouse.",
                  B::HierAuf),
        nurStatus("Fold here", "Folds all levels of the construct under the mouse.", B::HierZu),
    };
}

bool gehoert(TBesitzer zeile, TBesitzer fuer) {
    return (static_cast<int>(zeile) & static_cast<int>(fuer)) != 0;
}
} // namespace

const std::vector<TMenuezeile>& Menuetafel() {
    static const std::vector<TMenuezeile> tafel = baueTafel();
    return tafel;
}

QAction* TMenues::aktion(TGruppe gruppe, TBefehl befehl) const {
    for (const auto& [zeile, a] : Aktionen)
        if (zeile->Gruppe == gruppe && zeile->Befehl == befehl && zeile->Art == TZeilenart::Punkt)
            return a;
    return nullptr;
}

TMenues baueMenues(TBesitzer fuer, QWidget* eltern, TFrameForm& rahmen,
                   std::function<void(TBefehl)> ausfuehren) {
    TMenues m;
    for (int g = 0; g < Gruppenzahl; ++g)
        if (g != static_cast<int>(TGruppe::Popup) || fuer == TBesitzer::Dokument)
            m.Gruppen[g] = new QMenu(eltern);
    for (const TMenuezeile& z : Menuetafel()) {
        if (!gehoert(z.Besitzer, fuer)) continue;
        QMenu* menue = m.menue(z.Gruppe);
        QAction* a = nullptr;
        switch (z.Art) {
        case TZeilenart::Titel:
            menue->setTitle(z.Text);
            a = menue->menuAction();
            setzeHinweis(a, z.Hinweis, z.Kontext);
            break;
        case TZeilenart::Trenner:
            a = menue->addSeparator();
            break;
        case TZeilenart::Zuletzt:
            m.Zuletzt = neuesZuletztMenue(menue, rahmen);
            a = m.Zuletzt->menuAction();
            break;
        case TZeilenart::Wiederholung:
            for (const auto& [frueher, b] : m.Aktionen)
                if (frueher->Befehl == z.Befehl && frueher->Art == TZeilenart::Punkt) {
                    a = b;
                    break;
                }
            menue->addAction(a);
            break;
        case TZeilenart::Punkt:
            a = menue->addAction(z.Text);
            if (z.Hinweisart == THinweisart::NurStatus)
                a->setStatusTip(z.Hinweis);
            else if (!z.Hinweis.isEmpty() || z.Kontext != 0)
                setzeHinweis(a, z.Hinweis, z.Kontext);
            if (!z.Tasten.isEmpty()) a->setShortcuts(z.Tasten);
            QObject::connect(a, &QAction::triggered, eltern,
                             [ausfuehren, befehl = z.Befehl] { ausfuehren(befehl); });
            break;
        }
        m.Aktionen.emplace_back(&z, a);
    }
    QMenu* fenster = m.menue(TGruppe::Fenster);
    QObject::connect(fenster, &QMenu::aboutToShow, eltern,
                     [fenster, &rahmen] { Fensterliste(fenster, rahmen); });
    return m;
}
