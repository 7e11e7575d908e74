#pragma once
// The program's help: the help file (HTML with named anchors) shown in a help
// window of our own, opened at a topic ("inhalt", "darstell", ...) or at a
// numeric help context, which is the anchor "context-N" of the file.
#include <QPointer>
#include <QString>

class QObject;
class QTextBrowser;
class QWidget;

class THilfe {
  public:
    // The help file of the application; set once the installation is checked.
    void setzeDatei(const QString& pfad) { Datei = pfad; }
    const QString& datei() const { return Datei; }

    // Shows the help window at the anchor. Does nothing without a help file.
    void zeigeThema(const QString& thema);
    void zeigeKontext(int kontext);

    // What the window shows now: the anchor last asked for; empty when the
    // window was never opened.
    QString aktuellesThema() const { return Thema; }
    QWidget* fenster() const;

  private:
    QString Datei;
    QString Thema;
    QPointer<QWidget> Fenster;
    QPointer<QTextBrowser> Ansicht;
};

// The help of this run.
THilfe& Hilfe();

// Help contexts hang on widgets and actions as a property; 0 means none.
// A widget may name a topic instead (dialogs).
void setzeHilfeKontext(QObject* o, int kontext);
int hilfeKontext(const QObject* o);
void setzeHilfeThema(QObject* o, const QString& thema);

// F1 opens the help for what is in front: the highlighted menu item, else
// the focused widget or the nearest of its parents that names a topic or
// context.
void installiereHilfetaste();
