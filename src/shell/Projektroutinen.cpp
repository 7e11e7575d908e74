/*
 * Collects the routines of a project on a background thread and feeds them to a table model that a
 * proxy sorts and filters for the view. A reading starts in sammle, which first stops the one
 * before. The worker builds finished rows and posts them in batches to the window's thread, the
 * only one that touches the model, the counts and the label. The shared flag Abbruch ties each
 * batch to its reading, so batches of a dropped one are ignored. Filtering and each arriving batch
 * renew the status text, and activating a row goes back through the proxy to the stored path and
 * line.
 */
#include "shell/Projektroutinen.h"

#include "export/arbeit.h"
#include "export/projektroutinen.h"
#include "platform/qt/anzeigetext.h"
#include "platform/qt/dateiname.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSortFilterProxyModel>

#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include <chrono>
#include <filesystem>

namespace {
// One row, its texts made ready by the worker so that data() only hands them out. The worker fills
// it by position in braces, so the order of the fields matters.
struct TTafelzeile {
    QString Datei; // as shown: below the project's folder
    QString Pfad;  // to open
    QString Name;
    int Zeile, Zeilen, Tiefe, Entscheidungen;
};

// Rows that sort by the file's and routine's names case-blind, the figures
// as numbers, and that the filter finds by file or routine name.
class TSicht : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

  protected:
    bool lessThan(const QModelIndex& l, const QModelIndex& r) const override {
        if (QSortFilterProxyModel::lessThan(l, r)) return true;
        if (QSortFilterProxyModel::lessThan(r, l)) return false;
        // Rows of equal figures keep one order, by file and line, whichever
        // way the column sorts: the workers hand the rows in no fixed order.
        const auto ort = [this](const QModelIndex& i) {
            const QAbstractItemModel* m = sourceModel();
            return std::pair(m->index(i.row(), TProjektroutinen::Datei).data().toString().toLower(),
                             m->index(i.row(), TProjektroutinen::Zeile).data().toInt());
        };
        return sortOrder() == Qt::AscendingOrder ? ort(l) < ort(r) : ort(r) < ort(l);
    }
    // The pattern serves as plain text, not as an expression: "a.b" finds only a literal dot, and
    // an unfinished "(" finds a bracket.
    bool filterAcceptsRow(int zeile, const QModelIndex& eltern) const override {
        const QString text = filterRegularExpression().pattern();
        if (text.isEmpty()) return true;
        for (int s : {TProjektroutinen::Datei, TProjektroutinen::Routine})
            if (sourceModel()
                    ->index(zeile, s, eltern)
                    .data()
                    .toString()
                    .contains(text, Qt::CaseInsensitive))
                return true;
        return false;
    }
};
} // namespace

class TRoutinenModell : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // The table is flat: a valid parent is a cell, and cells have no children.
    int rowCount(const QModelIndex& eltern = {}) const override {
        return eltern.isValid() ? 0 : static_cast<int>(Zeilen.size());
    }
    int columnCount(const QModelIndex& eltern = {}) const override {
        return eltern.isValid() ? 0 : 6;
    }
    // The figures go out as int, not as text, so that the proxy sorts 9 before 10.
    QVariant data(const QModelIndex& i, int rolle) const override {
        if (!i.isValid() || static_cast<std::size_t>(i.row()) >= Zeilen.size()) return {};
        const TTafelzeile& z = Zeilen[static_cast<std::size_t>(i.row())];
        if (rolle == Qt::TextAlignmentRole)
            return i.column() == TProjektroutinen::Datei || i.column() == TProjektroutinen::Routine
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (rolle == Qt::ToolTipRole && i.column() == TProjektroutinen::Datei) return z.Pfad;
        if (rolle != Qt::DisplayRole) return {};
        switch (i.column()) {
        case TProjektroutinen::Datei:
            return z.Datei;
        case TProjektroutinen::Zeile:
            return z.Zeile;
        case TProjektroutinen::Routine:
            return z.Name;
        case TProjektroutinen::Zeilen:
            return z.Zeilen;
        case TProjektroutinen::Tiefe:
            return z.Tiefe;
        default:
            return z.Entscheidungen;
        }
    }
    QVariant headerData(int s, Qt::Orientation o, int rolle) const override {
        if (o != Qt::Horizontal || rolle != Qt::DisplayRole) return {};
        switch (s) {
        case TProjektroutinen::Datei:
            // The model has no Q_OBJECT, so its own tr would look in the base class's translation
            // context; the dock's is named instead.
            return TProjektroutinen::tr("File");
        case TProjektroutinen::Zeile:
            return TProjektroutinen::tr("Line");
        case TProjektroutinen::Routine:
            return TProjektroutinen::tr("Routine");
        case TProjektroutinen::Zeilen:
            return TProjektroutinen::tr("Lines");
        case TProjektroutinen::Tiefe:
            return TProjektroutinen::tr("Depth");
        default:
            return TProjektroutinen::tr("Decisions");
        }
    }
    const TTafelzeile& zeile(int r) const { return Zeilen[static_cast<std::size_t>(r)]; }
    // Appends a batch by moving its rows out of neu. With 10 rows present and 3 new ones, rows 10
    // to 12 are announced; an empty batch must return early, since its last row would come before
    // its first.
    void fuegeAn(std::vector<TTafelzeile>& neu) {
        if (neu.empty()) return;
        const int n = rowCount();
        beginInsertRows({}, n, n + static_cast<int>(neu.size()) - 1);
        Zeilen.insert(Zeilen.end(), std::make_move_iterator(neu.begin()),
                      std::make_move_iterator(neu.end()));
        endInsertRows();
    }
    void leere() {
        beginResetModel();
        Zeilen.clear();
        endResetModel();
    }

  private:
    std::vector<TTafelzeile> Zeilen;
};

TProjektroutinen::TProjektroutinen(TFrameForm& rahmen)
    : QDockWidget(tr("Routines of the project"), &rahmen), Rahmen(rahmen) {
    // QMainWindow recognises docks by this name when it saves and restores its layout, so it is
    // not translated.
    setObjectName(QStringLiteral("Projektroutinen"));
    auto* inhalt = new QWidget(this);
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(2, 2, 2, 2);
    auto* zeile = new QHBoxLayout;
    Filter = new QLineEdit(inhalt);
    Filter->setPlaceholderText(tr("Filter by routine or file"));
    Filter->setClearButtonEnabled(true);
    Stand = new QLabel(inhalt);
    zeile->addWidget(Filter, 1);
    zeile->addWidget(Stand);
    Modell = new TRoutinenModell(this);
    Sicht = new TSicht(this);
    Sicht->setSourceModel(Modell);
    Sicht->setSortCaseSensitivity(Qt::CaseInsensitive);
    Tafel = new QTableView(inhalt);
    Tafel->setModel(Sicht);
    Tafel->setSortingEnabled(true);
    // The most tangled routines first: what a reviewer looks for.
    Tafel->sortByColumn(Entscheidungen, Qt::DescendingOrder);
    Tafel->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tafel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tafel->setWordWrap(false);
    Tafel->verticalHeader()->hide();
    Tafel->verticalHeader()->setDefaultSectionSize(Tafel->fontMetrics().height() + 4);
    Tafel->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Tafel->horizontalHeader()->setStretchLastSection(false);
    Tafel->setColumnWidth(Datei, 260);
    Tafel->setColumnWidth(Routine, 320);
    for (int s : {Zeile, Zeilen, Tiefe, Entscheidungen})
        Tafel->setColumnWidth(s, 80);
    spalte->addLayout(zeile);
    spalte->addWidget(Tafel);
    setWidget(inhalt);
    connect(Filter, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Surrounding blanks are dropped, so a filter of blanks alone shows every row.
        Sicht->setFilterRegularExpression(QRegularExpression(t.trimmed()));
        zeigeStand();
    });
    connect(Tafel, &QTableView::activated, this, &TProjektroutinen::aktiviert);
    zeigeStand();
}

TProjektroutinen::~TProjektroutinen() {
    // A std::thread destroyed while joinable ends the program, and the worker posts to this
    // object, so it must have finished first.
    halteAn();
}

// Waits for the worker, which skips sources not yet begun but finishes those in hand. Afterwards
// Arbeit can be assigned anew, and a second call does nothing.
void TProjektroutinen::halteAn() {
    if (Abbruch) Abbruch->store(true);
    if (Arbeit.joinable()) Arbeit.join();
}

void TProjektroutinen::sammle(const TProjekt& projekt) {
    halteAn();
    Modell->leere();
    Projektpfad_ = projekt.Pfad;
    Quellen = projekt.Dateien.size();
    Gelesene = Unlesbare = 0;
    // Without sources no thread starts, and Gelesen is emitted before sammle returns rather than
    // later from the event loop.
    Fertig_ = Quellen == 0;
    zeigeStand();
    if (Fertig_) {
        emit Gelesen();
        return;
    }
    auto abbruch = std::make_shared<std::atomic<bool>>(false);
    Abbruch = abbruch;
    // Copied here, as are the file list and folder below, so that the worker reads neither the
    // frame nor the caller's project.
    const Regelwerk regeln = Rahmen.Regeln;
    // The worker reads and captures, and hands the rows over in batches of
    // about 40 ms of reading: one event per batch keeps the
    // window answering however many sources there are.
    Arbeit = std::thread([this, abbruch, regeln, dateien = projekt.Dateien,
                          basis = std::filesystem::path(projekt.Ordner)] {
        // One slot for each source lets the workers store results without a lock.
        std::vector<TDateiroutinen> ergebnisse(dateien.size());
        std::vector<TTafelzeile> stapel;
        std::size_t gelesen = 0, unlesbar = 0;
        auto letzte = std::chrono::steady_clock::now();
        const auto abgeben = [&](bool zuletzt) {
            // The rows travel in a shared pointer and the counts as copies, so the worker can go
            // on filling stapel and counting while the event waits.
            auto teil = std::make_shared<std::vector<TTafelzeile>>(std::move(stapel));
            stapel.clear();
            QMetaObject::invokeMethod(
                this,
                [this, abbruch, teil, gelesen, unlesbar, zuletzt] {
                    // A batch may still be queued when its reading is stopped. The flag, set by
                    // halteAn, keeps its rows out of the emptied table, even if the next project
                    // has no sources and no new flag is made.
                    if (abbruch != Abbruch || abbruch->load()) return;
                    Modell->fuegeAn(*teil);
                    Gelesene = gelesen;
                    Unlesbare = unlesbar;
                    Fertig_ = zuletzt;
                    zeigeStand();
                    if (zuletzt) emit Gelesen();
                },
                Qt::QueuedConnection);
            letzte = std::chrono::steady_clock::now();
        };
        // Uses one worker fewer than Arbeitskerne() gives, but at least one: 8 gives 7, and 1
        // gives 1. The second function changes stapel and the counts without a lock, so its calls
        // must not overlap.
        verteile(
            dateien.size(), std::max(1u, Arbeitskerne() - 1),
            [&](std::size_t i) {
                if (!abbruch->load()) ergebnisse[i] = routinenDerDatei(dateien[i], regeln);
            },
            [&](std::size_t i) {
                if (abbruch->load()) return;
                TDateiroutinen r = std::move(ergebnisse[i]);
                ++gelesen;
                if (!r.Ok) ++unlesbar;
                // Compares the paths as text, without the disk: "/p/a/b.pas" below "/p" shows as
                // "a/b.pas". Where no relative path exists the result is empty and the full path
                // is shown.
                const std::filesystem::path rel =
                    std::filesystem::path(dateien[i]).lexically_relative(basis);
                const QString datei = dateinameAusBytes(rel.empty() ? dateien[i] : rel.string());
                const QString pfad = dateinameAusBytes(dateien[i]);
                for (std::size_t k = 0; k < r.Routinen.size(); ++k) {
                    const TRoutinenEintrag& e = r.Routinen[k];
                    stapel.push_back({datei, pfad, alsAnzeigetext(Anzeigename(r.Routinen, k)),
                                      e.Zeile, e.Zeilen, e.Tiefe, e.Entscheidungen});
                }
                if (std::chrono::steady_clock::now() - letzte > std::chrono::milliseconds(40))
                    abgeben(false);
            });
        // The last batch goes out even without rows, as it alone sets Fertig_ and emits Gelesen.
        if (!abbruch->load()) abgeben(true);
    });
}

// With 5 of 120 rows passing the filter, 8 sources and 1 unreadable, the text is "5 of 120
// routines in 8 sources, 1 not read". An unreadable source also counts among those read.
void TProjektroutinen::zeigeStand() {
    const int n = Modell->rowCount();
    const int gezeigt = Sicht->rowCount();
    QString text =
        Fertig_ ? tr("%1 routines in %2 sources").arg(n).arg(Quellen)
                : tr("%1 routines; reading %2 of %3 sources...").arg(n).arg(Gelesene).arg(Quellen);
    if (gezeigt != n) text = tr("%1 of %2").arg(gezeigt).arg(text);
    if (Unlesbare > 0) text += tr(", %1 not read").arg(Unlesbare);
    Stand->setText(text);
}

void TProjektroutinen::aktiviert(const QModelIndex& index) {
    if (!index.isValid()) return;
    // The index belongs to the sorted and filtered view, so its row must be mapped before it can
    // pick from the model.
    const TTafelzeile& z = Modell->zeile(Sicht->mapToSource(index).row());
    QPointer<TEditForm> d = Rahmen.DateiZeigen(z.Pfad);
    if (d && d->Wurzel) d->GeheZuZeile(z.Zeile);
}
