// The frame's printer: made on first use, set up in the printer dialog, and
// its failures shown.
#include "platform/meldung.h"
#include "platform/qt/qtdrucker.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

QPrinter& TFrameForm::Drucker() {
    // Made on first use: asking the print system for its printers takes time.
    if (!Drucker_) {
        Drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!Sitzung.Druckdatei.empty())
            Drucker_->setOutputFileName(QString::fromStdString(Sitzung.Druckdatei));
        Druckerobjekt_ = std::make_unique<TQtDrucker>(*Drucker_);
        if (!Printer()) setzePrinter(Druckerobjekt_.get());
    }
    return *Drucker_;
}

void TFrameForm::Druckerbereit() {
    if (!Printer()) Drucker();
}

TSeitenbereich TFrameForm::Seitenauswahl() const {
    TSeitenbereich b;
    if (!Drucker_ || Printer() != Druckerobjekt_.get() ||
        Drucker_->printRange() != QPrinter::PageRange)
        return b;
    for (const QPageRanges::Range& r : Drucker_->pageRanges().toRangeList())
        if (r.from >= 1 && r.to >= r.from) b.Stuecke.emplace_back(r.from, r.to);
    return b;
}

void TFrameForm::Druckfehlermelden() {
    if (Druckerobjekt_ && Printer() == Druckerobjekt_.get() && !Druckerobjekt_->fehler().empty())
        Meldungsziel().zeige(TMeldungsArt::Fehler, Druckerobjekt_->fehler());
}

QString TFrameForm::Druckdateivorschlag() const {
    QString ordner;
    if (!Sitzung.Druckdatei.empty())
        ordner = QFileInfo(QString::fromStdString(Sitzung.Druckdatei)).absolutePath();
    else if (!Sitzung.Oeffnungsordner.empty())
        ordner = QString::fromStdString(Sitzung.Oeffnungsordner);
    else
        ordner = QDir::homePath();
    const TEditForm* d = aktivesDokument();
    const QString name = d && !d->Dateiname.isEmpty() ? QFileInfo(d->Dateiname).completeBaseName()
                                                      : QStringLiteral("Veltrano");
    return QDir(ordner).filePath(name + QStringLiteral(".pdf"));
}

void TFrameForm::PrinterSetupDialog1() {
    Druckerwahl();
}

bool TFrameForm::Druckerwahl() {
    QPrintDialog dialog(&Drucker(), this);
    dialog.setWindowTitle(tr("Printer settings"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintPageRange);
    // Any page may be asked for: the print says when the document has fewer.
    dialog.setMinMax(1, 999999);
    // The dialog only keeps the settings; its button must not promise a print.
    for (QDialogButtonBox* knoepfe : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = knoepfe->button(QDialogButtonBox::Ok)) ok->setText(tr("OK"));
    // Qt proposes the job title (with its colon) in the current folder for
    // a print into a file; the document's own name in the folder printed
    // into last is what one expects.
    if (Regeln != Regelwerk::klassisch &&
        (aktivesDokument() || Drucker().outputFileName().isEmpty()))
        if (auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
            feld->setText(Druckdateivorschlag());
    return dialog.exec() == QDialog::Accepted;
}
