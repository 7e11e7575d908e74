/*
 * Opens a document's file in an external editor at the line the user is looking at, and lets the
 * user set the command for it. The command text is split into words first, and only then are the
 * file and line put in, so a file name with blanks or quotes stays one argument. Without a command
 * of the user's, the words come from the environment, and if that gives none, the desktop opens
 * the file.
 */
#include "shell/Editor.h"

#include "constructs/programm.h"
#include "model/navigation.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/Seite.h"
#include "source/browserzeilen.h"
#include "source/parser.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>

#include <algorithm>

// Walks the text once, with art holding the quote state. imWort records that a word has begun even
// if it has no characters yet, so '' yields an empty word while a run of blanks yields none. For
// example, a"b c"d is the single word ab cd.
std::optional<QStringList> zerlegeBefehl(const QString& befehl) {
    QStringList woerter;
    QString wort;
    bool imWort = false;
    enum class TArt { Frei, Einfach, Doppelt } art = TArt::Frei;
    for (qsizetype i = 0; i < befehl.size(); ++i) {
        const QChar c = befehl[i];
        switch (art) {
        case TArt::Einfach:
            if (c == u'\'')
                art = TArt::Frei;
            else
                wort += c;
            // Skips the separator handling below, so blanks inside quotes stay in the word.
            continue;
        case TArt::Doppelt:
            if (c == u'"') {
                // A closing quote ends the quoting but not the word: text right after it joins on.
                art = TArt::Frei;
            } else if (c == u'\\' && i + 1 < befehl.size() &&
                       (befehl[i + 1] == u'"' || befehl[i + 1] == u'\\')) {
                // Takes the escaped character and steps past it, so an escaped quote cannot close
                // the string.
                wort += befehl[++i];
            } else {
                wort += c;
            }
            continue;
        case TArt::Frei:
            break;
        }
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
            if (imWort) woerter << wort;
            wort.clear();
            imWort = false;
        } else if (c == u'\'') {
            art = TArt::Einfach;
            imWort = true;
        } else if (c == u'"') {
            art = TArt::Doppelt;
            imWort = true;
        } else if (c == u'\\') {
            if (i + 1 == befehl.size()) return std::nullopt;
            wort += befehl[++i];
            imWort = true;
        } else {
            wort += c;
            imWort = true;
        }
    }
    if (art != TArt::Frei) return std::nullopt;
    // The last word has no separator after it to store it.
    if (imWort) woerter << wort;
    return woerter;
}

QStringList editorAufruf(const QStringList& woerter, const QString& datei, int zeile) {
    QStringList aufruf;
    bool mitDatei = false;
    const QString nr = QString::number(std::max(1, zeile));
    for (const QString& w : woerter) {
        // One pass over the word, so that a file name holding "{line}" stays
        // the name it is.
        QString neu;
        for (qsizetype i = 0; i < w.size();) {
            if (w.mid(i, 6) == QStringLiteral("{file}")) {
                neu += datei;
                mitDatei = true;
                // Both placeholders are six characters long, like the slice compared.
                i += 6;
            } else if (w.mid(i, 6) == QStringLiteral("{line}")) {
                neu += nr;
                i += 6;
            } else {
                neu += w[i++];
            }
        }
        aufruf << neu;
    }
    // An empty list stays empty; otherwise the file itself would become the program to run.
    if (!mitDatei && !aufruf.isEmpty()) aufruf << datei;
    return aufruf;
}

// A blank VISUAL counts as unset and lets EDITOR decide. EDITOR=nano with no TERMINAL gives
// x-terminal-emulator -e nano +{line} {file}; the placeholders are left for editorAufruf to fill.
QStringList Standardeditor(const std::function<QString(const char*)>& umgebung) {
    QString editor = umgebung("VISUAL");
    if (editor.trimmed().isEmpty()) editor = umgebung("EDITOR");
    const std::optional<QStringList> woerter = zerlegeBefehl(editor);
    if (!woerter || woerter->isEmpty()) return {};
    QString terminal = umgebung("TERMINAL");
    std::optional<QStringList> t = zerlegeBefehl(terminal);
    if (!t || t->isEmpty()) t = QStringList{QStringLiteral("x-terminal-emulator")};
    // Without an installed terminal the list is empty, which sends ImEditorClick to the desktop's
    // handler.
    if (QStandardPaths::findExecutable(t->front()).isEmpty()) return {};
    return *t + QStringList{QStringLiteral("-e")} + *woerter +
           QStringList{QStringLiteral("+{line}"), QStringLiteral("{file}")};
}

void TEditForm::ImEditorClick() {
    if (Dateiname.isEmpty()) return;
    // Stays 0 when no line can be found; editorAufruf and the closing message both turn that into
    // 1.
    std::int32_t zeile = 0;
    if (Wurzel && Quelle) {
        TStruk* e = nullptr;
        // A popup click goes by the point clicked; otherwise the structure page goes by the marked
        // element, then the caret, then the top visible row.
        if (PopupGefragt) {
            e = elementAm(*Wurzel, Popuppunkt.x(), Popuppunkt.y(), false).ziel();
            if (!e) e = elementAm(*Wurzel, Popuppunkt.x(), Popuppunkt.y(), true).ziel();
        } else if (PageControl1->currentWidget() == Struktur) {
            e = Markiert ? Markiert : Schreibmarke;
            if (!e) e = obersteZeile(*Wurzel, Struktur->Sichtbreite());
        } else if (Textansicht) {
            zeile = Popupzeile > 0 ? Popupzeile
                    : QuellmarkeErste > 0
                        ? QuellmarkeErste
                        : ProgTVScrollBar->value() / std::max(1, Textansicht->Zeilenhoehe) + 1;
        }
        // In the text view e stays null, so the line found there is kept.
        if (e) zeile = zeilenbereich(*e, *Quelle).Erste;
    }
    const QString datei = QFileInfo(Dateiname).absoluteFilePath();
    const QString befehl = QString::fromStdString(Rahmen.Sitzung.Editor);
    QStringList woerter;
    if (!befehl.trimmed().isEmpty()) {
        const std::optional<QStringList> w = zerlegeBefehl(befehl);
        if (!w || w->isEmpty()) {
            Meldung(tr("The editor command has an unclosed quote: %1").arg(befehl));
            return;
        }
        woerter = *w;
    } else {
        woerter = Standardeditor([](const char* name) { return qEnvironmentVariable(name); });
    }
    if (woerter.isEmpty()) {
        // No editor named anywhere: the desktop's choice for the file.
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(datei)))
            Meldung(tr("No editor is set (Editor command...) and the desktop has none for %1.")
                        .arg(QFileInfo(datei).fileName()));
        return;
    }
    QStringList aufruf = editorAufruf(woerter, datei, zeile);
    // Cannot hit an empty list: woerter holds at least one word here, and editorAufruf returns one
    // for each.
    const QString programm = aufruf.takeFirst();
    // Started on its own, without a shell: every word is one argument.
    if (!QProcess::startDetached(programm, aufruf))
        Meldung(tr("The editor %1 could not be started.").arg(programm));
    else
        Meldung(tr("Opened %1 at line %2 in %3")
                    .arg(QFileInfo(datei).fileName())
                    .arg(std::max(1, zeile))
                    .arg(QFileInfo(programm).fileName()));
}

void TFrameForm::EditorBefehlClick() {
    QString befehl = QString::fromStdString(Sitzung.Editor);
    bool ok = false;
    if (Editorwahl) {
        ok = Editorwahl(befehl);
    } else {
        befehl = QInputDialog::getText(
            this, tr("Editor command"),
            tr("The command that opens a file in the editor; {file} and {line} stand for the "
               "file and the line, e.g.\n  kate --line {line} {file}\n  code -g {file}:{line}\n"
               "Empty: $VISUAL or $EDITOR in a terminal, else the desktop's choice."),
            QLineEdit::Normal, befehl, &ok);
    }
    // Must come before the text is used: a cancelled input returns an empty string, which would
    // otherwise erase the stored command.
    if (!ok) return;
    // Blank text passes and is stored as empty, which makes ImEditorClick use Standardeditor.
    if (!befehl.trimmed().isEmpty() && !zerlegeBefehl(befehl)) {
        statusBar()->showMessage(tr("The editor command has an unclosed quote: %1").arg(befehl));
        return;
    }
    Sitzung.Editor = befehl.trimmed().toStdString();
}
