// The display font of all document windows, chosen in the font dialog.
#include "platform/qt/qtschrift.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"

#include <QFontDialog>
#include <QFontInfo>

#include <algorithm>

namespace {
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
