/*
 * Opens help, for F1 and for direct calls, in one window that is built on first use and then
 * reused. Objects carry a topic or a context number as dynamic properties; an event filter on the
 * application looks at the open menu first, then walks from the focused widget up through its
 * parents until one of them names either. A context number is turned into an anchor name, so both
 * kinds end in zeigeThema, which does nothing until a help file is set.
 */
#include "shell/Hilfe.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>

namespace {
constexpr const char* KontextEigenschaft = "HelpContext";
constexpr const char* ThemaEigenschaft = "HelpTopic";

// A topic wins over a context number. False means that the object names neither, which tells the
// caller to try the next one.
bool zeigeHilfeZu(const QObject* o) {
    const QString thema = o->property(ThemaEigenschaft).toString();
    if (!thema.isEmpty()) {
        Hilfe().zeigeThema(thema);
        return true;
    }
    if (const int k = hilfeKontext(o)) {
        Hilfe().zeigeKontext(k);
        return true;
    }
    return false;
}

class THilfetaste : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* ziel, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F1)
            return QObject::eventFilter(ziel, e);
        if (auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            if (menue->activeAction() && zeigeHilfeZu(menue->activeAction())) return true;
            if (zeigeHilfeZu(menue->menuAction())) return true;
        }
        QWidget* w = QApplication::focusWidget();
        if (!w) w = QApplication::activeWindow();
        for (; w; w = w->parentWidget())
            if (zeigeHilfeZu(w)) return true;
        // F1 is consumed even when nothing on the way names any help, so the focused widget does
        // not see the key.
        return true;
    }
};
} // namespace

void installiereHilfetaste() {
    static THilfetaste* taste = nullptr;
    // Further calls leave the one filter in place. qApp becomes its parent, so the application
    // must exist before the first call.
    if (!taste) {
        taste = new THilfetaste(qApp);
        qApp->installEventFilter(taste);
    }
}

void setzeHilfeThema(QObject* o, const QString& thema) {
    o->setProperty(ThemaEigenschaft, thema);
}

THilfe& Hilfe() {
    static THilfe hilfe;
    return hilfe;
}

QWidget* THilfe::fenster() const {
    return Fenster;
}

void THilfe::zeigeThema(const QString& thema) {
    if (Datei.isEmpty()) return;
    // A window blocked by a modal dialog takes no input, so the help window
    // belongs to the dialog that asks for it while that dialog runs.
    QWidget* besitzer = QApplication::activeModalWidget();
    // Null at first use, and again when the dialog that owned the window was destroyed and took it
    // along; the window is then built anew.
    if (!Fenster) {
        Fenster = new QWidget(besitzer, Qt::Window);
        Fenster->setWindowTitle(QCoreApplication::translate("THilfe", "Veltrano \u2013 Help"));
        Fenster->resize(660, 600);
        // Escape closes it, as it closes a dialog.
        auto* schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), Fenster);
        QObject::connect(schliessen, &QShortcut::activated, Fenster, &QWidget::close);
        Ansicht = new QTextBrowser(Fenster);
        Ansicht->setOpenExternalLinks(true);
        Ansicht->setSource(QUrl::fromLocalFile(Datei), QTextDocument::HtmlResource);
        auto* leiste = new QHBoxLayout;
        const auto knopf = [&](const QString& text) {
            auto* k = new QPushButton(text, Fenster);
            k->setAutoDefault(false);
            leiste->addWidget(k);
            return k;
        };
        QPushButton* inhalt = knopf(QCoreApplication::translate("THilfe", "&Contents"));
        QPushButton* zurueck = knopf(QCoreApplication::translate("THilfe", "&Back"));
        QPushButton* vor = knopf(QCoreApplication::translate("THilfe", "&Forward"));
        leiste->addStretch();
        // The browser signals when its history becomes available, and there is none to go through
        // at the start.
        zurueck->setEnabled(false);
        vor->setEnabled(false);
        QObject::connect(inhalt, &QPushButton::clicked, Ansicht,
                         [] { Hilfe().zeigeThema(QStringLiteral("inhalt")); });
        QObject::connect(zurueck, &QPushButton::clicked, Ansicht, &QTextBrowser::backward);
        QObject::connect(vor, &QPushButton::clicked, Ansicht, &QTextBrowser::forward);
        QObject::connect(Ansicht, &QTextBrowser::backwardAvailable, zurueck,
                         &QPushButton::setEnabled);
        QObject::connect(Ansicht, &QTextBrowser::forwardAvailable, vor, &QPushButton::setEnabled);
        auto* spalte = new QVBoxLayout(Fenster);
        spalte->addLayout(leiste);
        spalte->addWidget(Ansicht);
    } else if (Fenster->parentWidget() != besitzer) {
        // Changing the parent hides the window and can move it, hence the saved geometry here and
        // the show() below.
        const QRect lage = Fenster->geometry();
        Fenster->setParent(besitzer, Qt::Window);
        Fenster->setGeometry(lage);
    }
    Thema = thema;
    Fenster->show();
    Fenster->raise();
    Fenster->activateWindow();
    // Through the browser's history, so that "Back" returns here.
    QUrl ziel = QUrl::fromLocalFile(Datei);
    // For context 12 the address ends in #context-12.
    ziel.setFragment(thema);
    Ansicht->setSource(ziel, QTextDocument::HtmlResource);
    Ansicht->scrollToAnchor(thema);
}

void THilfe::zeigeKontext(int kontext) {
    zeigeThema(QStringLiteral("context-%1").arg(kontext));
}

void setzeHilfeKontext(QObject* o, int kontext) {
    o->setProperty(KontextEigenschaft, kontext);
}

int hilfeKontext(const QObject* o) {
    // A property that was not set reads as an invalid QVariant, whose toInt gives 0, the value for
    // no context.
    return o ? o->property(KontextEigenschaft).toInt() : 0;
}
