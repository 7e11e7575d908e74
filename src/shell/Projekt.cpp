/*
 * Shows a project's files as a filterable tree in a dock, and holds the frame's commands that open
 * projects. A path from a dialog or the recent menu reaches oeffneProjekt, which collects the
 * sources, hands them to the dock and remembers the path in Sitzung.Projekte. The dock sorts the
 * files into nested TStufe levels, builds tree items from them and then applies the filter.
 * Activating a file's item opens it through the frame. The routine table and the file search work
 * on the project the dock holds, and ask for a folder first when there is none.
 */
#include "shell/Projekt.h"

#include "platform/meldung.h"
#include "platform/qt/dateiname.h"
#include "platform/sitzung.h"
#include "shell/Dateisuche.h"
#include "shell/Hinweis.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/Projektroutinen.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <map>
#include <memory>

namespace {
constexpr int MenueKontext = 103;
// Property that marks the entries the recent menu made itself, so that refilling removes just
// those.
constexpr const char* ProjektEintrag = "Projekt";

// One level of the tree: its folders by name (case-blind first, so that
// "Forms" and "forms" stand together), then its files.
struct TStufe {
    // The key pairs the case-folded name with the real one: "Forms" and "forms" sort side by side
    // but remain two folders.
    std::map<std::pair<QString, QString>, std::unique_ptr<TStufe>> Ordner;
    std::vector<std::pair<QString, QString>> Dateien; // name, path

    TStufe& ordner(const QString& name) {
        auto& s = Ordner[{name.toCaseFolded(), name}];
        if (!s) s = std::make_unique<TStufe>();
        return *s;
    }
    // Without a parent item (oben is null) the entries go to the top of the list. Each folder's
    // own content is added by recursion.
    void haengeAn(QTreeWidgetItem* oben, QTreeWidget* liste) const {
        const auto dazu = [&](QTreeWidgetItem* e) {
            if (oben)
                oben->addChild(e);
            else
                liste->addTopLevelItem(e);
        };
        for (const auto& [name, stufe] : Ordner) {
            auto* e = new QTreeWidgetItem({name.second});
            e->setToolTip(0, name.second);
            dazu(e);
            stufe->haengeAn(e, liste);
        }
        std::vector<std::pair<QString, QString>> dateien = Dateien;
        // Names that differ only in case compare as equal at first; the exact comparison then
        // gives them a fixed order.
        std::sort(dateien.begin(), dateien.end(), [](const auto& a, const auto& b) {
            const int c = a.first.compare(b.first, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a.first < b.first;
        });
        for (const auto& [name, pfad] : dateien) {
            auto* e = new QTreeWidgetItem({name});
            // Only file items carry a path; aktiviert tells them from folders by it.
            e->setData(0, TProjektdock::PfadRolle, pfad);
            e->setToolTip(0, pfad);
            dazu(e);
        }
    }
};

// Shows e when it or one of its children matches; a folder that matches
// shows all it holds. True when something of e is shown.
bool zeigeTreffer(QTreeWidgetItem* e, const QString& text) {
    const bool selbst = text.isEmpty() || e->text(0).contains(text, Qt::CaseInsensitive);
    bool treffer = selbst;
    // The recursive call stands before the "||" so that it runs for each child and sets its hidden
    // flag, even after a hit. Below a folder that matches, the empty text lets everything through:
    // "form" finds "Forms" and with it Forms/Main.pas.
    for (int i = 0; i < e->childCount(); ++i)
        treffer = zeigeTreffer(e->child(i), selbst ? QString() : text) || treffer;
    e->setHidden(!treffer);
    return treffer;
}

QString projektname(const TProjekt& p) {
    const QFileInfo info(dateinameAusBytes(p.Pfad));
    // A path ending in a slash, such as "/src/app/", has no file name; the full path serves as the
    // title then.
    return info.fileName().isEmpty() ? info.absoluteFilePath() : info.fileName();
}
} // namespace

TProjektdock::TProjektdock(TFrameForm& rahmen)
    : QDockWidget(tr("Project"), &rahmen), Rahmen(rahmen) {
    // QMainWindow finds a dock's saved place by its object name, so this one is not translated.
    setObjectName(QStringLiteral("Projekt"));
    auto* inhalt = new QWidget(this);
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(2, 2, 2, 2);
    Filter = new QLineEdit(inhalt);
    Filter->setPlaceholderText(tr("Filter"));
    Filter->setClearButtonEnabled(true);
    Liste = new QTreeWidget(inhalt);
    Liste->setHeaderHidden(true);
    Liste->setUniformRowHeights(true);
    spalte->addWidget(Filter);
    spalte->addWidget(Liste);
    setWidget(inhalt);
    connect(Filter, &QLineEdit::textChanged, this, &TProjektdock::filtere);
    connect(Liste, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* e) { aktiviert(e); });
    // Widens a narrow docked panel when it first becomes visible. The flag is set then even if
    // nothing was resized, so a width the user chooses later is left alone.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool sichtbar) {
        auto* fenster = qobject_cast<QMainWindow*>(parentWidget());
        if (sichtbar && !Verbreitert && fenster && !isFloating() && width() < 250)
            fenster->resizeDocks({this}, {280}, Qt::Horizontal);
        Verbreitert = Verbreitert || sichtbar;
    });
}

void TProjektdock::zeige(TProjekt projekt) {
    Projekt_ = std::move(projekt);
    setWindowTitle(tr("Project: %1").arg(projektname(Projekt_)));
    Liste->clear();
    const std::filesystem::path basis(Projekt_.Ordner);
    TStufe wurzel;
    for (const std::string& datei : Projekt_.Dateien) {
        // Works on the text of the paths alone, without the disk. In /p/app the file
        // /p/app/ui/Main.pas gives ui/Main.pas and lands in folder "ui"; /p/common/X.pas gives
        // ../common/X.pas and lands in a single entry "../common". The result is empty when no
        // relative path can be formed, hence the test before begin() is read.
        const std::filesystem::path rel = std::filesystem::path(datei).lexically_relative(basis);
        TStufe* stufe = &wurzel;
        std::filesystem::path ordner = rel.parent_path();
        if (rel.empty() || *rel.begin() == "..") {
            // Outside the project's folder (a search path "../common"): one
            // entry for the whole folder, as the project names it.
            const std::filesystem::path aussen =
                rel.empty() ? std::filesystem::path(datei).parent_path() : ordner;
            stufe = &stufe->ordner(dateinameAusBytes(aussen.string()));
        } else {
            // A file directly in the project's folder has an empty parent path: the loop does not
            // run and the file stays at the top level.
            for (const std::filesystem::path& teil : ordner)
                stufe = &stufe->ordner(dateinameAusBytes(teil.string()));
        }
        stufe->Dateien.emplace_back(
            dateinameAusBytes(std::filesystem::path(datei).filename().string()),
            dateinameAusBytes(datei));
    }
    wurzel.haengeAn(nullptr, Liste);
    if (!Projekt_.Fehler.empty()) {
        // These items get no path, so activating one opens nothing.
        auto* fehler = new QTreeWidgetItem({tr("Skipped (%1)").arg(Projekt_.Fehler.size())});
        for (const std::string& f : Projekt_.Fehler) {
            auto* e = new QTreeWidgetItem({dateinameAusBytes(f)});
            e->setToolTip(0, e->text(0));
            e->setForeground(0, palette().color(QPalette::Disabled, QPalette::Text));
            fehler->addChild(e);
        }
        Liste->addTopLevelItem(fehler);
    }
    // A small project shows all it holds; a large one its first level.
    if (Projekt_.Dateien.size() <= 200) Liste->expandAll();
    // Text still in the filter field applies to the new project too.
    filtere();
}

void TProjektdock::filtere() {
    const QString text = Filter->text().trimmed();
    for (int i = 0; i < Liste->topLevelItemCount(); ++i)
        zeigeTreffer(Liste->topLevelItem(i), text);
    // What the filter finds deep in a large tree must be seen.
    if (!text.isEmpty()) Liste->expandAll();
}

// Folders and skipped entries yield an empty path and are ignored here.
void TProjektdock::aktiviert(QTreeWidgetItem* eintrag) {
    const QString pfad = eintrag ? eintrag->data(0, PfadRolle).toString() : QString();
    if (!pfad.isEmpty()) Rahmen.oeffneDokument(pfad);
}

bool TFrameForm::oeffneProjekt(const QString& pfad) {
    if (!Projektdock) return false;
    // Made absolute so that the remembered entry does not depend on the current directory.
    const std::string bytes = dateinameAlsBytes(QFileInfo(pfad).absoluteFilePath());
    std::error_code ec;
    if (!std::filesystem::exists(bytes, ec)) {
        Meldungsziel().zeige(TMeldungsArt::Information,
                             "Cannot open " + bytes + ": there is no such file or folder");
        return false;
    }
    TProjekt p = sammleProjekt(bytes);
    // The count and the routine table need p before it is moved into the dock. A hidden table is
    // left out; ProjektroutinenZeigen catches up when it is shown.
    const std::size_t n = p.Dateien.size();
    if (Routinentafel && Routinentafel->isVisible()) Routinentafel->sammle(p);
    Projektdock->zeige(std::move(p));
    Projektdock->show();
    Projektdock->raise();
    merkeDatei(Sitzung.Projekte, bytes);
    if (Sitzung.Projekte.size() > MaxProjekte) Sitzung.Projekte.resize(MaxProjekte);
    // The path is filled in last, so a "%1" within it is not taken for a placeholder.
    statusBar()->showMessage(tr("%1 Pascal sources in %2").arg(n).arg(dateinameAusBytes(bytes)),
                             5000);
    return true;
}

void TFrameForm::OrdnerOeffnen() {
    const QString ordner =
        Ordnerwahl ? Ordnerwahl()
                   : QFileDialog::getExistingDirectory(
                         this, tr("Open folder"), QString::fromStdString(Sitzung.Oeffnungsordner));
    if (ordner.isEmpty()) return;
    // For a folder this is its parent: after /src/app the next dialog starts in /src, where its
    // neighbours are.
    Sitzung.Oeffnungsordner = QFileInfo(ordner).absolutePath().toStdString();
    oeffneProjekt(ordner);
}

void TFrameForm::ProjektroutinenZeigen() {
    if (!Routinentafel) return;
    if (Projektdock->Projekt().Pfad.empty()) OrdnerOeffnen();
    const TProjekt& p = Projektdock->Projekt();
    // Still empty when the folder dialog was cancelled.
    if (p.Pfad.empty()) return;
    Routinentafel->show();
    Routinentafel->raise();
    // Collects only if the table holds another project, as opening one with the table visible has
    // already filled it.
    if (Routinentafel->Projektpfad() != p.Pfad) Routinentafel->sammle(p);
}

void TFrameForm::InDateienSuchen() {
    if (!Dateisuche) return;
    if (Projektdock->Projekt().Pfad.empty()) OrdnerOeffnen();
    if (Projektdock->Projekt().Pfad.empty()) return;
    Dateisuche->zeige();
}

void TFrameForm::ProjektZuletztOeffnen(const QString& pfad) {
    const std::string bytes = dateinameAlsBytes(pfad);
    std::error_code ec;
    if (!std::filesystem::exists(bytes, ec)) {
        vergissDatei(Sitzung.Projekte, bytes);
        // Put together around the placeholder by hand, so the path's bytes enter the message
        // unconverted.
        QString text = tr("%1 no longer exists; it is removed from the recent projects.");
        const qsizetype stelle = text.indexOf(QStringLiteral("%1"));
        Meldungsziel().zeige(TMeldungsArt::Information, text.left(stelle).toStdString() + bytes +
                                                            text.mid(stelle + 2).toStdString());
        return;
    }
    oeffneProjekt(pfad);
}

QMenu* neuesProjekteMenue(QMenu* datei, TFrameForm& rahmen) {
    auto* menue = new QMenu(QCoreApplication::translate("Menuetafel", "Recent projects"), datei);
    setzeHinweis(menue->menuAction(),
                 QCoreApplication::translate("Menuetafel",
                                             "Opens one of the folders and projects opened last."),
                 MenueKontext);
    datei->addMenu(menue);
    // The menu is captured by value and the frame by reference, so the frame must outlive the
    // menu.
    const auto fuelle = [menue, &rahmen] {
        // actions() returns a list of its own, so removing entries inside the loop does not
        // disturb it.
        for (QAction* a : menue->actions())
            if (a->property(ProjektEintrag).toBool()) {
                menue->removeAction(a);
                a->deleteLater();
            }
        const std::vector<std::string>& liste = rahmen.Sitzung.Projekte;
        menue->menuAction()->setEnabled(!liste.empty());
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const QString pfad = dateinameAusBytes(liste[i]);
            // A single "&" would mark a shortcut letter. The first nine entries get their digit as
            // shortcut: /src/R&D in first place reads "&1 /src/R&&D", while the tenth starts with
            // a plain "10".
            QString text = QString(pfad).replace(u'&', QStringLiteral("&&"));
            text = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(text)
                         : QStringLiteral("%1 %2").arg(i + 1).arg(text);
            QAction* a = menue->addAction(text);
            a->setProperty(ProjektEintrag, true);
            a->setStatusTip(pfad);
            QObject::connect(a, &QAction::triggered, &rahmen,
                             [&rahmen, pfad] { rahmen.ProjektZuletztOeffnen(pfad); });
        }
    };
    // Bound to the parent menu's opening, since an empty list disables this submenu and its own
    // aboutToShow would then not come.
    QObject::connect(datei, &QMenu::aboutToShow, menue, fuelle);
    fuelle();
    return menue;
}
