/*
 * Runs a text search over the project's files on one worker thread and fills the result list while
 * it is going on. The worker gets copies of the search text, the options and the file list and
 * touches no widget; it hands its hits in batches to the window's thread, which alone changes the
 * list, the counters and the finished state. Each search has its own cancel flag, which stops the
 * worker and also marks the batches belonging to that search. Activating a row hands its path and
 * line to the frame, which shows the file.
 */
#include "shell/Dateisuche.h"

#include "platform/datei.h"
#include "platform/qt/anzeigetext.h"
#include "platform/qt/dateiname.h"
#include "projekt/textsuche.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/Projekt.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace {
// One row of the list on its way from the worker: Datei is the name shown, Pfad the path that
// opens the file.
struct TTreffer {
    QString Datei, Pfad, Text;
    int Zeile;
};
// The full path is stored under this role in the file column, because the text shown there may be
// just the part relative to the project's folder.
constexpr int PfadRolle = Qt::UserRole;
// A line of a minified or generated source can be very long; the list shows
// its start.
constexpr qsizetype Zeilenlaenge = 300;
} // namespace

TDateisuche::TDateisuche(TFrameForm& rahmen)
    : QDockWidget(tr("Find in files"), &rahmen), Rahmen(rahmen) {
    // Qt recognises a dock by its object name when a main window's layout is saved and restored,
    // so the name should stay as it is.
    setObjectName(QStringLiteral("Dateisuche"));
    auto* inhalt = new QWidget(this);
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(2, 2, 2, 2);
    auto* zeile = new QHBoxLayout;
    Text = new QLineEdit(inhalt);
    Text->setPlaceholderText(tr("Text to find in the project's sources"));
    Text->setClearButtonEnabled(true);
    GrossKlein = new QCheckBox(tr("Match &case"), inhalt);
    GanzesWort = new QCheckBox(tr("&Whole word"), inhalt);
    auto* los = new QPushButton(tr("Find"), inhalt);
    Stand = new QLabel(inhalt);
    zeile->addWidget(Text, 1);
    zeile->addWidget(GrossKlein);
    zeile->addWidget(GanzesWort);
    zeile->addWidget(los);
    zeile->addWidget(Stand);
    Ergebnisse = new QTreeWidget(inhalt);
    Ergebnisse->setHeaderLabels({tr("File"), tr("Line"), tr("Text")});
    Ergebnisse->setRootIsDecorated(false);
    // Lets the tree take one row's height for the others instead of measuring them, which matters
    // with thousands of hits.
    Ergebnisse->setUniformRowHeights(true);
    Ergebnisse->setColumnWidth(Datei, 260);
    Ergebnisse->setColumnWidth(Zeile, 70);
    spalte->addLayout(zeile);
    spalte->addWidget(Ergebnisse);
    setWidget(inhalt);
    connect(Text, &QLineEdit::returnPressed, this, &TDateisuche::suche);
    connect(los, &QPushButton::clicked, this, &TDateisuche::suche);
    connect(Ergebnisse, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* e) { aktiviert(e); });
}

// The worker must be finished first: it uses this object, and destroying a std::thread that is
// still joinable ends the program.
TDateisuche::~TDateisuche() {
    halteAn();
}

// The flag is set before the join, so the wait lasts no longer than the file in hand. The worker
// posts its batches without waiting for them, so joining from the window's thread cannot deadlock.
// Before the first search both tests fail and nothing happens.
void TDateisuche::halteAn() {
    if (Abbruch) Abbruch->store(true);
    if (Arbeit.joinable()) Arbeit.join();
}

void TDateisuche::zeige() {
    show();
    raise();
    Text->setFocus();
    Text->selectAll();
}

void TDateisuche::suche() {
    // Has to come before the new thread is assigned below: assigning to a joinable std::thread
    // terminates the program.
    halteAn();
    Ergebnisse->clear();
    Funde = 0;
    const TProjekt& projekt = Rahmen.Projektdock->Projekt();
    TTextsuche s{Text->text().toUtf8().toStdString(), GrossKlein->isChecked(),
                 GanzesWort->isChecked()};
    Dateien = projekt.Dateien.size();
    // Nothing to look for, or nowhere to look: the search counts as finished and Gesucht is still
    // sent, so a listener is not left waiting.
    Fertig_ = s.Muster.empty() || Dateien == 0;
    if (Fertig_) {
        Stand->setText(projekt.Pfad.empty() ? tr("No project is open.") : QString());
        emit Gesucht();
        return;
    }
    Stand->setText(tr("Searching..."));
    // A new flag for each search rather than the old one reset: batches still queued from the
    // search before hold the old flag and are recognised by it.
    auto abbruch = std::make_shared<std::atomic<bool>>(false);
    Abbruch = abbruch;
    // A source is bytes: the text typed is looked for as UTF-8, and once
    // more as Latin-1 (the letters of Windows-1252) where that differs, so
    // that either kind of file finds its umlauts.
    std::string anders = Text->text().toLatin1().toStdString();
    // The second search is worth doing only if the text survives the way to Latin-1 and back and
    // its bytes differ. "ü" is C3 BC in UTF-8 but FC in Latin-1, so both are looked for; plain
    // ASCII gives the same bytes twice and needs one search.
    const bool auchAnders =
        Text->text() == QString::fromLatin1(anders.c_str()) && anders != s.Muster;
    Arbeit = std::thread([this, abbruch, s, anders, auchAnders, dateien = projekt.Dateien,
                          basis = std::filesystem::path(projekt.Ordner)] {
        std::vector<TTreffer> stapel;
        auto letzte = std::chrono::steady_clock::now();
        // Hands over the hits gathered so far. The shared pointer lets the queued call own its
        // batch, while the worker goes on with an empty one.
        const auto abgeben = [&](bool zuletzt) {
            auto teil = std::make_shared<std::vector<TTreffer>>(std::move(stapel));
            stapel.clear();
            QMetaObject::invokeMethod(
                this,
                [this, abbruch, teil, zuletzt] {
                    // Drops what a replaced search left in the queue. The pointers differ once a
                    // new search has made its flag; the flag itself covers a search that ended
                    // early on an empty text, where Abbruch still points to the old, cancelled
                    // one.
                    if (abbruch != Abbruch || abbruch->load()) return;
                    QList<QTreeWidgetItem*> neu;
                    for (const TTreffer& t : *teil) {
                        auto* e = new QTreeWidgetItem({t.Datei, QString::number(t.Zeile), t.Text});
                        e->setData(Datei, PfadRolle, t.Pfad);
                        e->setToolTip(Datei, t.Pfad);
                        e->setTextAlignment(Zeile, Qt::AlignRight | Qt::AlignVCenter);
                        neu << e;
                    }
                    Ergebnisse->addTopLevelItems(neu);
                    Funde += static_cast<std::size_t>(teil->size());
                    Fertig_ = zuletzt;
                    Stand->setText(zuletzt ? tr("%1 lines in %2 sources").arg(Funde).arg(Dateien)
                                           : tr("%1 lines; searching...").arg(Funde));
                    if (zuletzt) emit Gesucht();
                },
                Qt::QueuedConnection);
            letzte = std::chrono::steady_clock::now();
        };
        TTextsuche s2 = s;
        s2.Muster = anders;
        for (const std::string& d : dateien) {
            // A cancelled worker leaves without a last batch, so Gesucht is not sent for it.
            if (abbruch->load()) return;
            std::string text;
            try {
                text = ladeQuelltext(d, true);
            } catch (const TDateiFehler&) {
                continue; // the project's dock names what cannot be read
            }
            std::vector<TFundstelle> f = findeImText(text, s);
            if (auchAnders) {
                std::vector<TFundstelle> f2 = findeImText(text, s2);
                f.insert(f.end(), f2.begin(), f2.end());
                std::sort(f.begin(), f.end(), [](const TFundstelle& a, const TFundstelle& b) {
                    return a.Zeile < b.Zeile;
                });
                f.erase(std::unique(f.begin(), f.end(),
                                    [](const TFundstelle& a, const TFundstelle& b) {
                                        return a.Zeile == b.Zeile;
                                    }),
                        f.end());
            }
            if (f.empty()) continue;
            // Works on the path's text without asking the disk, and gives an empty path where no
            // relative one exists, as between different drives; the full path is shown then.
            const std::filesystem::path rel = std::filesystem::path(d).lexically_relative(basis);
            const QString datei = dateinameAusBytes(rel.empty() ? d : rel.string());
            const QString pfad = dateinameAusBytes(d);
            for (const TFundstelle& t : f)
                stapel.push_back({datei, pfad,
                                  alsAnzeigetext(t.Zeilentext.substr(0, Zeilenlaenge)).trimmed(),
                                  t.Zeile});
            // Batches at least 40 ms apart keep the window's event queue from flooding. Files
            // without a hit skip this test, so waiting hits go out with a later file or with the
            // last batch.
            if (std::chrono::steady_clock::now() - letzte > std::chrono::milliseconds(40))
                abgeben(false);
        }
        // Sent even when it is empty, because it sets the finished state and triggers Gesucht.
        abgeben(true);
    });
}

void TDateisuche::aktiviert(QTreeWidgetItem* e) {
    if (!e) return;
    const QString pfad = e->data(Datei, PfadRolle).toString();
    const int zeile = e->text(Zeile).toInt();
    QPointer<TEditForm> d = Rahmen.DateiZeigen(pfad);
    // A window without a parsed tree has no line to go to; the file is still shown.
    if (d && d->Wurzel && zeile > 0) d->GeheZuZeile(zeile);
}
