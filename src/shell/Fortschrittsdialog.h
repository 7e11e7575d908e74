#pragma once
// The progress of a long job of the desktop (printing, unfolding a large
// diagram, opening a large file): once the job has run 0.3 s, a progress
// dialog shows what it is doing, with "Cancel" where the job can stop. The
// job reports often; the dialog's events run at most every 50 ms.
//
// While the dialog's events run, the job's window must not walk the tree
// the job works on (see TEditForm::TArbeit); the dialog is
// application-modal, so no command reaches any window meanwhile.
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QProgressDialog;
class TQtCanvasBasis;

// Thrown out of a job that the user cancelled, at a point where the job can
// stop (see TFortschrittsdialog::pruefe).
struct TArbeitsabbruch {};

class TFortschrittsdialog {
  public:
    // eltern: the window the dialog belongs to; abbrechbar: whether the
    // dialog offers "Cancel".
    explicit TFortschrittsdialog(QWidget* eltern, bool abbrechbar = true);
    ~TFortschrittsdialog();
    TFortschrittsdialog(const TFortschrittsdialog&) = delete;
    TFortschrittsdialog& operator=(const TFortschrittsdialog&) = delete;

    // Whether the job should report now: 0.3 s have passed since it began
    // and 50 ms since its last report. Cheap; callers build their text only
    // when it is true.
    bool faellig();
    // Shows text (and, for prozent 0 .. 100, a bar that far; otherwise a
    // busy bar) and lets the dialog's events run. After Cancel nothing runs
    // any more: the job ends at its next point where it can.
    void zeige(const QString& text, int prozent = -1);
    // faellig() and zeige() in one, for a text that costs nothing.
    void melde(const QString& text, int prozent = -1) {
        if (faellig()) zeige(text, prozent);
    }
    // Throws TArbeitsabbruch when Cancel was pressed.
    void pruefe() {
        if (abgebrochen()) throw TArbeitsabbruch{};
    }

    // Whether Cancel was pressed, also while events ran that the job did not
    // let run itself (a message box of its own).
    bool abgebrochen();
    // Whether the dialog was shown during the job.
    bool gezeigt() const { return Gezeigt; }

    // How long a job runs before the dialog shows, and how often its events
    // run at most (milliseconds). Tests that must see the dialog of a short
    // job set them to 0.
    static inline qint64 Bedenkzeit = 300;
    static inline qint64 Takt = 50;

  private:
    QWidget* Eltern;
    bool Abbrechbar;
    std::unique_ptr<QProgressDialog> Dialog;
    // The window that was active, and the widget that had the keyboard,
    // when the dialog showed: they have them again once it has gone.
    QPointer<QWidget> Fenster, Fokus;
    QElapsedTimer Uhr;
    qint64 Zuletzt = -1;
    bool Gezeigt = false;
    bool Abgebrochen = false;
};

// Reports a job's measuring on a canvas: while it lives, every few texts
// measured on leinwand report text() to dialog, and after Cancel the next
// one throws TArbeitsabbruch (abbrechen) or the canvas just measures on
// (for a job that stops at points of its own).
class TMessfortschritt {
  public:
    TMessfortschritt(TQtCanvasBasis& leinwand, TFortschrittsdialog& dialog,
                     std::function<QString()> text, bool abbrechen = true);
    ~TMessfortschritt();
    TMessfortschritt(const TMessfortschritt&) = delete;
    TMessfortschritt& operator=(const TMessfortschritt&) = delete;

  private:
    TQtCanvasBasis& Leinwand;
};
