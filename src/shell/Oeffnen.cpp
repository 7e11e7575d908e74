// Opening files in document windows: the open dialog and its filters, files
// dropped on the frame, and the window each file opens in.
#include "platform/dateikennung.h"
#include "platform/qt/dateiname.h"
#include "platform/sitzung.h"
#include "shell/Gliederung.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/Projekt.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

#include <filesystem>
#include <system_error>

namespace {
constexpr const char* Grundfilter =
    QT_TRANSLATE_NOOP("TFrameForm", "Programmdateien  (*.pas) |*.pas| Alle Dateien (*.*) | *.*");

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

} // namespace

QString Dateifilter() {
    // A translation gives the whole list (the Pascal sources first); the
    // original filter gets the program's own entries after its two.
    const QString eigen = QCoreApplication::translate("TFrameForm", Grundfilter);
    if (eigen != QString::fromLatin1(Grundfilter)) return alsQtFilter(eigen);
    return alsQtFilter(eigen) +
           QStringLiteral(";;Pascal sources (*.pas *.pp *.p *.dpr *.lpr *.inc);;All files (*)");
}

bool TFrameForm::istProjekt(const QString& pfad) const {
    if (!Projektdock) return false;
    const std::string bytes = dateinameAlsBytes(pfad);
    const TProjektart art = Projektart(bytes);
    std::error_code ec;
    return art == TProjektart::Lazarus || art == TProjektart::Paket || art == TProjektart::Delphi ||
           std::filesystem::is_directory(bytes, ec);
}

TEditForm* TFrameForm::oeffneDokument(const QString& pfad) {
    const QList<QMdiSubWindow*> vorige = Unterfenster();
    // Under the modern rules a file is open once: its window is raised
    // (whatever way leads to it: another spelling, a link).
    // An editor that saves by renaming gives the file a new inode: the same
    // path counts too.
    TDateiKennung neu;
    std::error_code ec;
    const std::filesystem::path echt =
        std::filesystem::weakly_canonical(dateinameAlsBytes(pfad), ec);
    if (Regeln != Regelwerk::klassisch && dateiKennung(dateinameAlsBytes(pfad), neu))
        for (QMdiSubWindow* s : vorige) {
            auto* offen = static_cast<TEditForm*>(s->widget());
            const std::string bytes = dateinameAlsBytes(offen->Dateiname);
            TDateiKennung k;
            const bool gleich = (dateiKennung(bytes, k) && k == neu) ||
                                (!ec && std::filesystem::weakly_canonical(bytes, ec) == echt);
            if (!offen->Wurzel || !gleich) continue;
            if (s->isMinimized()) s->showNormal();
            ClientArea->setActiveSubWindow(s);
            merkeDatei(Sitzung.Zuletzt, dateinameAlsBytes(QFileInfo(pfad).absoluteFilePath()));
            return offen;
        }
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
    connect(d, &TEditForm::Gelesen, this, [this, d] {
        if (aktivesDokument() == d) Gliederung->zeige(d);
    });
    d->Open(pfad);
    if (offen && !offen->Geschlossen && offen->Wurzel)
        merkeDatei(Sitzung.Zuletzt, dateinameAlsBytes(QFileInfo(pfad).absoluteFilePath()));
    return d;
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
    if (istProjekt(pfad))
        oeffneProjekt(pfad);
    else
        oeffneDokument(pfad);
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
            if (istProjekt(dateinameAusBytes(pfad)))
                oeffneProjekt(dateinameAusBytes(pfad));
            else if (std::filesystem::is_regular_file(pfad, ec))
                oeffneDokument(dateinameAusBytes(pfad));
        }
    e->acceptProposedAction();
}
