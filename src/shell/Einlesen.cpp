// Reading a document window's file: the capture with the frame's progress
// bar in the status bar's place, the first read, the question for a file
// that does not look like text, and the messages that name the file.
#include "platform/meldung.h"
#include "platform/qt/dateiname.h"
#include "platform/textart.h"
#include "shell/Fortschrittsdialog.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"

#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QStatusBar>

namespace {
// The frame's bar in the status bar's place, and the progress dialog once
// the reading takes a while.
class TLadeanzeige : public TFortschritt {
  public:
    TLadeanzeige(TFortschritt& balken, TFortschrittsdialog& dialog, QString text)
        : Balken(balken), Dialog(dialog), Text(std::move(text)) {}
    void setzePosition(int pos) override {
        Balken.setzePosition(pos);
        Dialog.melde(Text, pos);
    }
    void zeige() override { Balken.zeige(); }
    void verberge() override { Balken.verberge(); }

  private:
    TFortschritt& Balken;
    TFortschrittsdialog& Dialog;
    QString Text;
};

// What the reading has to say once the user has cancelled it is not shown:
// the window goes, and nothing of the file is wanted any more.
class TStillNachAbbruch : public TMeldungsziel {
  public:
    explicit TStillNachAbbruch(TFortschrittsdialog& dialog)
        : Dialog(dialog), Vorher(Meldungsziel()) {}
    void zeige(TMeldungsArt art, const std::string& text) override {
        if (!Dialog.abgebrochen()) Vorher.zeige(art, text);
    }

  private:
    TFortschrittsdialog& Dialog;
    TMeldungsziel& Vorher;
};
} // namespace

TQuelldokument::TLadung TEditForm::erfasse(bool neu, TFortschrittsdialog& dialog) {
    Rahmen.statusBar()->hide();
    // Loading runs to its end before any event is handled: the bar gets its
    // place now, so that its steps show while the file is read.
    Rahmen.ProgressBar1->show();
    Rahmen.ProgressBar1->setValue(0);
    if (QLayout* l = Rahmen.centralWidget()->layout()) l->activate();
    if (QLayout* l = Rahmen.layout()) l->activate();
    TQuelldokument::TLadung ladung{};
    try {
        TStillNachAbbruch still(dialog);
        const TMeldungszielWahl wahl(still);
        TLadeanzeige anzeige(*Rahmen.Fortschritt, dialog,
                             neu ? tr("Reading %1 again").arg(Beschriftung)
                                 : tr("Reading %1").arg(Beschriftung));
        ladung =
            neu ? Datei.neuLaden(&anzeige) : Datei.lade(dateinameAlsBytes(Dateiname), &anzeige);
    } catch (...) {
        Rahmen.ProgressBar1->hide();
        Rahmen.statusBar()->show();
        throw;
    }
    // A capture hides the bar at its end; nothing was captured otherwise.
    if (ladung != TQuelldokument::TLadung::Gelesen) Rahmen.ProgressBar1->hide();
    Rahmen.statusBar()->show();
    return ladung;
}

void TEditForm::Laden() {
    NavigationVergessen();
    // A large file takes a while: the progress dialog shows, and its Cancel
    // (TArbeitsabbruch) closes the window. The capture runs to its end, so a
    // Cancel while it runs takes effect once it is done.
    TFortschrittsdialog dialog(this);
    const TArbeit arbeit(*this);
    const TQuelldokument::TLadung ladung = erfasse(false, dialog);
    dialog.pruefe();
    if (ladung != TQuelldokument::TLadung::Gelesen) {
        // A window that vanishes without a word looks like a fault.
        if (ladung == TQuelldokument::TLadung::Leer) meldeLeer();
        schliessen();
        return;
    }
    zeigeErfasst(dialog, true);
    beobachte();
    emit Gelesen();
}

void TEditForm::meldeLeer() const {
    Meldungsziel().zeige(TMeldungsArt::Information,
                         mitDateiname(tr("%1 is empty: there is nothing to show."), Dateiname));
}

bool TEditForm::TextOderGewollt() {
    // Only a regular file is looked into (opening a FIFO would wait for a
    // writer); what cannot be read is reported by the loading as before.
    if (!QFileInfo(Dateiname).isFile()) return true;
    QFile datei(Dateiname);
    if (!datei.open(QIODevice::ReadOnly)) return true;
    const QByteArray anfang = datei.read(static_cast<qint64>(Textprobe));
    if (!siehtBinaerAus(std::string_view(anfang.constData(), anfang.size()))) return true;
    const QString frage =
        tr("%1 does not look like a source text: it holds NUL bytes or mostly control "
           "characters.\nShow it anyway?")
            .arg(Beschriftung);
    if (Rahmen.Binaerfrage) return Rahmen.Binaerfrage(frage);
    return QMessageBox::question(this, tr("Not a text file"), frage,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

std::string mitDateiname(const QString& text, const QString& datei) {
    // The name goes in as its bytes, which the message box shows as it
    // shows every file name.
    const qsizetype stelle = text.indexOf(QStringLiteral("%1"));
    if (stelle < 0) return text.toStdString();
    return text.left(stelle).toStdString() + dateinameAlsBytes(datei) +
           text.mid(stelle + 2).toStdString();
}
