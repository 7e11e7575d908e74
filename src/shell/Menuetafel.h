#pragma once
// The menus of the frame and of every document window, as one table of rows
// read by one builder. A row names its owner (the frame, the document window
// or both), the menu it belongs to, its caption, hint, help context, keys and
// the command it gives; each window answers the commands itself.
#include "source/regelwerk.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;
class TFrameForm;

enum class TBefehl : std::uint8_t {
    Keiner,
    Oeffnen,
    Neuladen,
    Schliessen,
    Ende,
    Darstellung,
    Druckoptionen,
    Druckereinstellung,
    Drucken,
    Vorschau,
    Vertikal,
    Horizontal,
    Ueberlappend,
    Symbole,
    Inhalt,
    Demo,
    Suchen,
    WeiterSuchen,
    ZurueckSuchen,
    GeheZu,
    ImQuelltext,
    InStruktur,
    AllesAuf,
    AllesZu,
    Vergroessern,
    Verkleinern,
    Originalgroesse,
    HierAuf,
    HierZu,
    Definition,
    Zurueck,
    Vor,
    OrdnerOeffnen,
    ImEditor,
    EditorBefehl,
    ProjektRoutinen,
    BildKopieren,
    BildExportieren,
    Ueber,
    InDateienSuchen,
    Kopieren,
    ProjektdockZeigen,
    GliederungZeigen,
};

// Who shows a row: the frame while no document is active, the document
// window while it is, or both alike.
enum class TBesitzer : std::uint8_t { Rahmen = 1, Dokument = 2, Beide = 3 };

// The menu of a row: the four groups the frame merges by number, "&View"
// (shown between groups 1 and 2), and the document's popup menu.
enum class TGruppe : std::uint8_t { Datei, Struktur, Fenster, Hilfe, Ansicht, Popup };
inline constexpr int Gruppenzahl = 6;

enum class TZeilenart : std::uint8_t {
    Titel,       // the menu's own caption, hint and context
    Punkt,       // an item giving Befehl
    Trenner,     // a separator line
    Zuletzt,     // the "Recent files" submenu
    Projekte,    // the "Recent projects" submenu
    Wiederholung // the item built before for Befehl in this window, shown here again
};

// How a row's hint is shown: as tool tip and status text ("short | long"
// split as setzeHinweis does), or as status text only.
enum class THinweisart : std::uint8_t { Voll, NurStatus };

struct TMenuezeile {
    TBesitzer Besitzer;
    TGruppe Gruppe;
    TZeilenart Art;
    QString Text;
    QString Hinweis;
    int Kontext = 0; // help context; 0: none
    QList<QKeySequence> Tasten;
    TBefehl Befehl = TBefehl::Keiner;
    THinweisart Hinweisart = THinweisart::Voll;
    // Shown under the modern rules only: the classic rules' menus are those
    // they always were.
    bool NurModern = false;
};

// Whether the menus of a frame reading by regeln show row z.
bool zeigtZeile(const TMenuezeile& z, Regelwerk regeln);

// Every row, in the menus' order.
const std::vector<TMenuezeile>& Menuetafel();

// The menus built for one owner from the table.
struct TMenues {
    QMenu* Gruppen[Gruppenzahl] = {}; // the popup is built for the document only
    QMenu* Zuletzt = nullptr;         // the "Recent files" submenu
    QMenu* Projekte = nullptr;        // the "Recent projects" submenu; none under the classic rules
    // The action built for each row of the owner, in table order; the
    // separators', titles' and submenus' ones too.
    std::vector<std::pair<const TMenuezeile*, QAction*>> Aktionen;

    // The item of gruppe giving befehl; none when the owner has no such row.
    QAction* aktion(TGruppe gruppe, TBefehl befehl) const;
    QMenu* menue(TGruppe g) const { return Gruppen[static_cast<int>(g)]; }
};

// Builds the menus of fuer as children of eltern. Every item's trigger calls
// ausfuehren with its command; the window menu lists the frame's documents
// each time it shows, and the "Recent files" submenu the frame's recent
// files.
TMenues baueMenues(TBesitzer fuer, QWidget* eltern, TFrameForm& rahmen,
                   std::function<void(TBefehl)> ausfuehren);
