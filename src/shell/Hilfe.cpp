#include "shell/Hilfe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

namespace {
constexpr const char* KontextEigenschaft = "HelpContext";
constexpr const char* ThemaEigenschaft = "HelpTopic";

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
        return true;
    }
};
} // namespace

void installiereHilfetaste() {
    static THilfetaste* taste = nullptr;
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
    return Ansicht;
}

void THilfe::zeigeThema(const QString& thema) {
    if (Datei.isEmpty()) return;
    // A window blocked by a modal dialog takes no input, so the help window
    // belongs to the dialog that asks for it while that dialog runs.
    QWidget* besitzer = QApplication::activeModalWidget();
    if (!Ansicht) {
        Ansicht = new QTextBrowser(besitzer);
        Ansicht->setWindowFlags(Qt::Window);
        Ansicht->setAttribute(Qt::WA_DeleteOnClose, false);
        Ansicht->setWindowTitle(QStringLiteral("Veltrano – Help"));
        Ansicht->setOpenExternalLinks(true);
        Ansicht->resize(640, 560);
        Ansicht->setSource(QUrl::fromLocalFile(Datei), QTextDocument::HtmlResource);
    } else if (Ansicht->parentWidget() != besitzer) {
        const QRect lage = Ansicht->geometry();
        Ansicht->setParent(besitzer, Qt::Window);
        Ansicht->setGeometry(lage);
    }
    Thema = thema;
    Ansicht->show();
    Ansicht->raise();
    Ansicht->activateWindow();
    Ansicht->scrollToAnchor(thema);
}

void THilfe::zeigeKontext(int kontext) {
    zeigeThema(QStringLiteral("context-%1").arg(kontext));
}

void setzeHilfeKontext(QObject* o, int kontext) {
    o->setProperty(KontextEigenschaft, kontext);
}

int hilfeKontext(const QObject* o) {
    return o ? o->property(KontextEigenschaft).toInt() : 0;
}
