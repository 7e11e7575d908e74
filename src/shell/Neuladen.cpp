// Reloading a document window's file, by hand or when it changed on disk.
#include "constructs/programm.h"
#include "model/navigation.h"
#include "platform/meldung.h"
#include "shell/Dateiwache.h"
#include "shell/Fortschrittsdialog.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"
#include "shell/Seite.h"
#include "source/browserzeilen.h"
#include "source/parser.h"

#include <QFileInfo>
#include <QScrollBar>

tZeile* obersteZeile(TStruk& wurzel, int breite) {
    // Probed along the top edge, then a little lower.
    for (int y = 1; y < 60; y += 12)
        for (int x = 2; x < breite; x += 8) {
            const TWeg weg = elementAm(wurzel, x, y, false);
            if (tZeile* z = weg.ziel() ? weg.ziel()->alsZeile() : nullptr) return z;
        }
    return nullptr;
}

void TEditForm::DateiGeloescht() {
    if (Geschlossen || Geloescht) return;
    Geloescht = true;
    setWindowTitle(tr("%1 (deleted)").arg(Beschriftung));
    Meldung(tr("%1 was deleted; the diagram stays as it was read.").arg(Beschriftung));
}

void TEditForm::Neuladen(bool vonSelbst) {
    if (Dateiname.isEmpty() || Geschlossen) return;
    // Under the modern rules F5 says what there is to say before it tries:
    // a file gone, or one unchanged since it was read, which stays as shown.
    if (!vonSelbst && !klassisch()) {
        if (!QFileInfo::exists(Dateiname)) {
            Meldung(tr("%1 no longer exists").arg(Beschriftung));
            return;
        }
        if (Wache->unveraendert()) {
            Meldung(tr("%1 is unchanged").arg(Beschriftung));
            return;
        }
    }
    // A place still waiting for the next paint is the one the page shows.
    const bool wartet = gemerktX != 0 || gemerktY != 0;
    const int strukturX = wartet ? gemerktX : HorizontalBar->value();
    int strukturY = wartet ? gemerktY : VertikalBar->value();
    // The source line at the top of the structure page, and how far its
    // line's top lies from the page's.
    std::int32_t obenNr = 0;
    std::int32_t obenAbstand = 0;
    if (Wurzel && !wartet && strukturY > 0)
        if (tZeile* z = obersteZeile(*Wurzel, Struktur->Sichtbreite())) {
            obenNr = z->Zeilennummer;
            obenAbstand = zeilenRechteck(*z).Oben;
        }
    const int textX = ProgTHScrollBar->value();
    const int textY = ProgTVScrollBar->value();

    // The progress dialog of a large file offers no Cancel: once the file
    // has been read the old diagram is gone.
    TFortschrittsdialog dialog(this, false);
    const TArbeit arbeit(*this);
    TQuelldokument::TLadung ladung{};
    try {
        ladung = erfasse(true, dialog);
    } catch (const std::exception& fehler) {
        if (!vonSelbst) Meldungsziel().zeige(TMeldungsArt::Fehler, fehler.what());
        beobachte();
        return;
    }
    if (Geloescht) {
        // The file is back (an editor's save replaces it that way).
        Geloescht = false;
        setWindowTitle(Beschriftung);
    }
    if (ladung != TQuelldokument::TLadung::Gelesen) {
        if (!vonSelbst && ladung == TQuelldokument::TLadung::Leer) meldeLeer();
        beobachte();
        return;
    }
    // Matches and marks pointed into the old tree.
    NavigationVergessen();
    GeometrieVeraltet();
    zeigeErfasst(dialog, false);
    // The line that was at the top comes there again, where it is still
    // shown (its own text may have moved down or up).
    if (obenNr > 0)
        if (tZeile* z = zeileZu(*Wurzel, obenNr)) {
            std::int32_t y = 0;
            if (findeLage(*Wurzel, wegZu(*Wurzel, z), Struktur->Sichtbreite(),
                          Struktur->Sichthoehe(), y))
                strukturY = std::max(0, y - obenAbstand);
        }
    // The next paint restores the structure page's place, clamped to the new
    // range; the source page's lines keep their place.
    gemerktX = strukturX;
    gemerktY = strukturY;
    ProgTHScrollBar->setValue(textX);
    ProgTVScrollBar->setValue(textY);
    beobachte();
    DruckbarStellen();
    PaintBox1->update();
    PaintBox2->update();
    emit Gelesen();
    // A diagram that changes by itself says why.
    if (vonSelbst) Meldung(tr("%1 changed on disk and is shown anew.").arg(windowTitle()));
}
