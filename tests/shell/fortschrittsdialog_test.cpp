// The long jobs of a document window show a progress dialog whose Cancel
// stops them cleanly: "Unfold all" leaves the diagram as it was, opening a
// file leaves no window and nothing of the file; the measuring before the
// first printed sheet shows the dialog too. The dialog's wait is set to 0
// here, so that jobs of a size a test can afford show it.
#include "../meldungen.h"
#include "constructs/programm.h"
#include "model/faltstand.h"
#include "model/struk.h"
#include "platform/qt/qtdrucker.h"
#include "rahmenhilfen.h"
#include "shell/Druckfortschritt.h"
#include "shell/Fortschrittsdialog.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"
#include "shell/Seite.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QPointer>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

class FortschrittsdialogTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void abgebrochenesAufklappenLaesstDasDiagrammWieEsWar();
    void aufklappenMitDialogGibtDasGanzeDiagramm();
    void abgebrochenesOeffnenLaesstNichtsZurueck_data();
    void abgebrochenesOeffnenLaesstNichtsZurueck();
    void dasVermessenVorDemErstenBlattZeigtDenDialog();
    void einAbbruchUnterEinerMeldungBleibtEiner();
    void abgebrochenerBildexportLaesstDieAlteDatei();
    void nachDemDialogNimmtDasFensterDieTastenWieder();
};

namespace {

QByteArray routinen(int anzahl) {
    QByteArray s = "unit A;\r\ninterface\r\nimplementation\r\n";
    for (int i = 0; i < anzahl; ++i) {
        s += "procedure P" + QByteArray::number(i) + ";\r\nbegin\r\n";
        for (int z = 0; z < 12; ++z)
            s += "  if x" + QByteArray::number(z) + " > " + QByteArray::number(i) +
                 " then\r\n    y := " + QByteArray::number(z * i) + ";\r\n";
        s += "end;\r\n";
    }
    return s + "end.\r\n";
}

QProgressDialog* sichtbarerDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible()) return p;
    return nullptr;
}

// Calls bei(dialog) each time the job lets events run while its progress
// dialog shows, until bei returns false.
void beiJedemBlick(QObject* kontext, std::function<bool(QProgressDialog&)> bei) {
    auto* uhr = new QTimer(kontext);
    QObject::connect(uhr, &QTimer::timeout, kontext, [uhr, bei = std::move(bei)] {
        if (QProgressDialog* p = sichtbarerDialog(); p && !bei(*p)) {
            uhr->stop();
            uhr->deleteLater();
        }
    });
    uhr->start(0);
}

// routinen(anzahl) and a routine nested deeper than a diagram may be, of
// which the capture tells the user.
QByteArray mitZuTieferRoutine(int anzahl) {
    QByteArray s = routinen(anzahl);
    s.chop(QByteArray("end.\r\n").size());
    s += "procedure Tief;\r\nbegin\r\n";
    for (int i = 0; i < 1100; ++i)
        s += "if a then begin\r\n";
    for (int i = 0; i < 1100; ++i)
        s += "end;\r\n";
    return s + "end;\r\nend.\r\n";
}

int gefalteteLeisten(TStruk& wurzel) {
    int n = 0;
    for (const auto& [schluessel, leisten] : merkeFaltstand(wurzel).Leisten)
        for (const bool gefaltet : leisten)
            n += gefaltet;
    return n;
}

} // namespace

void FortschrittsdialogTest::init() {
    TFortschrittsdialog::Bedenkzeit = 0;
    TFortschrittsdialog::Takt = 0;
}

void FortschrittsdialogTest::cleanup() {
    TFortschrittsdialog::Bedenkzeit = 300;
    TFortschrittsdialog::Takt = 50;
}

void FortschrittsdialogTest::abgebrochenesAufklappenLaesstDasDiagrammWieEsWar() {
    QTemporaryDir ordner;
    const QString quelle = schreibe(ordner, QStringLiteral("lang.pas"), routinen(300));
    TMeldungsliste meldungen;
    TFrameForm rahmen(startwerte(Regelwerk::modern));
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(quelle);
    QVERIFY(d && d->Wurzel);
    const TFaltstand vorher = merkeFaltstand(*d->Wurzel);
    QVERIFY(gefalteteLeisten(*d->Wurzel) > 100);
    const TGroesse groesse = d->Struktur->Groesse;

    bool gesehen = false;
    beiJedemBlick(&rahmen, [&](QProgressDialog& p) {
        gesehen = true;
        p.cancel();
        return false;
    });
    d->AllesAufClick();
    QVERIFY(gesehen);
    QCOMPARE(rahmen.statusBar()->currentMessage(), QStringLiteral("Unfolding was cancelled."));
    // Every bar is as it was, and so is the diagram's size.
    QCOMPARE(merkeFaltstand(*d->Wurzel).Leisten, vorher.Leisten);
    QCOMPARE(d->Struktur->Groesse.Breite, groesse.Breite);
    QCOMPARE(d->Struktur->Groesse.Hoehe, groesse.Hoehe);
    QVERIFY(meldungen.Texte.empty());
}

void FortschrittsdialogTest::aufklappenMitDialogGibtDasGanzeDiagramm() {
    // The same diagram unfolded with the dialog's events running (and the
    // page asked to repaint at each of them) and without them: a paint that
    // walked the tree under the measuring would leave other sizes.
    QTemporaryDir ordner;
    const QString quelle = schreibe(ordner, QStringLiteral("lang.pas"), routinen(300));
    const QString gleich = schreibe(ordner, QStringLiteral("gleich.pas"), routinen(300));
    TFrameForm rahmen(startwerte(Regelwerk::modern));
    rahmen.show();
    TEditForm* still = rahmen.oeffneDokument(gleich);
    QVERIFY(still && still->Wurzel);
    TFortschrittsdialog::Bedenkzeit = 1'000'000;
    still->AllesAufClick();
    TFortschrittsdialog::Bedenkzeit = 0;
    QCOMPARE(gefalteteLeisten(*still->Wurzel), 0);

    TEditForm* d = rahmen.oeffneDokument(quelle);
    QVERIFY(d && d->Wurzel);
    QStringList texte;
    beiJedemBlick(d, [&](QProgressDialog& p) {
        texte << p.labelText();
        d->PaintBox1->repaint();
        return true;
    });
    d->AllesAufClick();
    QVERIFY(texte.size() > 1);
    texte.removeDuplicates();
    QCOMPARE(texte, QStringList{QStringLiteral("Unfolding all levels of the diagram")});
    QVERIFY(!sichtbarerDialog());
    QCOMPARE(gefalteteLeisten(*d->Wurzel), 0);
    QCOMPARE(d->Struktur->Groesse.Breite, still->Struktur->Groesse.Breite);
    QCOMPARE(d->Struktur->Groesse.Hoehe, still->Struktur->Groesse.Hoehe);
    QVERIFY(rahmen.statusBar()->currentMessage().isEmpty());
}

void FortschrittsdialogTest::abgebrochenesOeffnenLaesstNichtsZurueck_data() {
    // Cancel at the dialog's first sight (the file is being read, and the
    // capture has not yet come to what it says of the file) or once it says
    // the file is being measured (the capture has said it).
    QTest::addColumn<QString>("bei");
    QTest::addColumn<int>("gesagt");
    QTest::newRow("reading") << QStringLiteral("Reading lang.pas") << 0;
    QTest::newRow("measuring") << QStringLiteral("Measuring lang.pas") << 1;
}

void FortschrittsdialogTest::abgebrochenesOeffnenLaesstNichtsZurueck() {
    QFETCH(QString, bei);
    QFETCH(int, gesagt);
    QTemporaryDir ordner;
    const QString quelle = schreibe(ordner, QStringLiteral("lang.pas"), mitZuTieferRoutine(300));
    TMeldungsliste meldungen;
    TFrameForm rahmen(startwerte(Regelwerk::modern));
    rahmen.show();
    const std::int64_t lebend = LebendeElemente;
    bool gesehen = false;
    beiJedemBlick(&rahmen, [&](QProgressDialog& p) {
        if (p.labelText() != bei) return true;
        gesehen = true;
        p.cancel();
        return false;
    });
    QPointer<TEditForm> d = rahmen.oeffneDokument(quelle);
    QVERIFY(gesehen);
    QCOMPARE(rahmen.statusBar()->currentMessage(),
             QStringLiteral("Opening lang.pas was cancelled."));
    // What the capture has to say of the file is not shown once cancelled.
    QCOMPARE(static_cast<int>(meldungen.Texte.size()), gesagt);
    QVERIFY(rahmen.Sitzung.Zuletzt.empty());
    // The window goes, and with it every element of the file.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(d.isNull());
    QVERIFY(rahmen.ClientArea->subWindowList().isEmpty());
    QCOMPARE(LebendeElemente, lebend);
    // The same file opens when it is left to finish, and says it.
    TEditForm* wieder = rahmen.oeffneDokument(quelle);
    QVERIFY(wieder && wieder->Wurzel);
    QCOMPARE(static_cast<int>(meldungen.Texte.size()), gesagt + 1);
}

void FortschrittsdialogTest::dasVermessenVorDemErstenBlattZeigtDenDialog() {
    // Under the modern rules the job begins at the first sheet handed on,
    // after the whole diagram has been measured: the dialog shows while no
    // sheet has been begun, and its Cancel ends the job at the first one.
    QTemporaryDir ordner;
    const QString quelle = schreibe(ordner, QStringLiteral("lang.pas"), routinen(300));
    TFrameForm rahmen(startwerte(Regelwerk::modern));
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(quelle);
    QVERIFY(d && d->Wurzel);
    TQtSeitenzaehler zaehler(rahmen.Drucker());
    bool vorDemErstenBlatt = false;
    beiJedemBlick(&rahmen, [&](QProgressDialog& p) {
        if (zaehler.Seiten > 0) return true;
        vorDemErstenBlatt = true;
        p.cancel();
        return false;
    });
    bool abgebrochen = false;
    {
        TDruckfortschritt fortschritt(zaehler, d, QStringLiteral("Counting the pages"));
        const TDruckerWahl wahl(fortschritt);
        try {
            d->Wurzel->Druck("lang.pas");
        } catch (const TDruckAbbruch&) {
            abgebrochen = true;
        }
    }
    QVERIFY(vorDemErstenBlatt);
    QVERIFY(abgebrochen);
    QCOMPARE(zaehler.Seiten, 1);
}

void FortschrittsdialogTest::einAbbruchUnterEinerMeldungBleibtEiner() {
    // Cancel pressed while a message box of the job's own ran its events
    // (capture's "nested too deeply"): the dialog stays hidden, and the job
    // learns of it at its next report. A dialog shown again would keep the
    // program alive after its last window has closed.
    TFortschrittsdialog dialog(nullptr);
    dialog.zeige(QStringLiteral("Reading"));
    QProgressDialog* p = sichtbarerDialog();
    QVERIFY(p);
    p->cancel();
    dialog.zeige(QStringLiteral("Reading"));
    QVERIFY(!sichtbarerDialog());
    QVERIFY(dialog.abgebrochen());
    QVERIFY_THROWS_EXCEPTION(TArbeitsabbruch, dialog.pruefe());
}

void FortschrittsdialogTest::abgebrochenerBildexportLaesstDieAlteDatei() {
    QTemporaryDir ordner;
    const QString quelle = schreibe(ordner, QStringLiteral("lang.pas"), routinen(300));
    TMeldungsliste meldungen;
    TFrameForm rahmen(startwerte(Regelwerk::modern));
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(quelle);
    QVERIFY(d && d->Wurzel);
    TFortschrittsdialog::Bedenkzeit = 1'000'000;
    d->AllesAufClick();
    TFortschrittsdialog::Bedenkzeit = 0;
    for (const QString name : {QStringLiteral("bild.png"), QStringLiteral("bild.svg")}) {
        const QString bild = schreibe(ordner, name, "old");
        rahmen.Bildwahl = [&bild](const QString&) { return bild; };
        bool gesehen = false;
        beiJedemBlick(&rahmen, [&](QProgressDialog& p) {
            gesehen = true;
            p.cancel();
            return false;
        });
        d->BildExportierenClick();
        QVERIFY(gesehen);
        QCOMPARE(rahmen.statusBar()->currentMessage(),
                 QStringLiteral("The picture was cancelled."));
        QFile f(bild);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));
    }
    // No temporary file is left beside them, and the page draws again.
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files).size(), 3);
    d->PaintBox1->repaint();
    QVERIFY(meldungen.Texte.empty());
}

void FortschrittsdialogTest::nachDemDialogNimmtDasFensterDieTastenWieder() {
    // The dialog takes the keyboard while it shows; once it is gone its
    // window must have it again, or Ctrl+O and the other keys would do
    // nothing until the user clicks into the window.
    QTemporaryDir ordner;
    const QString quelle = schreibe(ordner, QStringLiteral("lang.pas"), routinen(50));
    TFrameForm rahmen(startwerte(Regelwerk::modern));
    rahmen.show();
    QVERIFY(QTest::qWaitForWindowActive(&rahmen));
    int gefragt = 0;
    rahmen.Dateiwahl = [&] {
        ++gefragt;
        return quelle;
    };
    bool gesehen = false;
    beiJedemBlick(&rahmen, [&](QProgressDialog&) {
        gesehen = true;
        return false;
    });
    QTest::keyClick(&rahmen, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(gefragt, 1);
    QVERIFY(gesehen);
    QCOMPARE(rahmen.Dokumente().size(), 1);
    QTRY_VERIFY(rahmen.isActiveWindow());
    TFortschrittsdialog::Bedenkzeit = 1'000'000;
    QTest::keyClick(rahmen.aktivesDokument()->PaintBox1, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(gefragt, 2);
}

QTEST_MAIN(FortschrittsdialogTest)
#include "fortschrittsdialog_test.moc"
