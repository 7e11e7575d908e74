<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Datei</name>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>keine gewöhnliche Datei, sondern eine FIFO</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>keine gewöhnliche Datei, sondern ein Socket</translation>
    </message>
    <message>
        <source>not a regular file but a device</source>
        <translation>keine gewöhnliche Datei, sondern ein Gerät</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>Meldung</name>
    <message>
        <source>Unable to provide memory!</source>
        <translation>Nicht genug Speicher.</translation>
    </message>
    <message>
        <source>Structure not terminated(Rumpfzeile)</source>
        <translation>Struktur nicht abgeschlossen (Rumpfzeile)</translation>
    </message>
    <message>
        <source>Internal fault: inadmissible request to parser </source>
        <translation>Interner Fehler: unzulässige Anfrage an den Parser.</translation>
    </message>
    <message>
        <source>Installation incomplete. File missing.</source>
        <translation>Installation unvollständig: eine Datei fehlt.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Menuetafel</name>
    <message>
        <source>Finds a text in all sources of the project.</source>
        <translation>Sucht einen Text in allen Quellen des Projekts.</translation>
    </message>
    <message>
        <source>P&amp;roject</source>
        <translation>&amp;Projekt</translation>
    </message>
    <message>
        <source>Outline &amp;view</source>
        <translation>G&amp;liederung</translation>
    </message>
    <message>
        <source>Shows or hides the sources of the project opened.</source>
        <translation>Zeigt oder verbirgt die Quellen des geöffneten Projekts.</translation>
    </message>
    <message>
        <source>Shows or hides the routines of the active document.</source>
        <translation>Zeigt oder verbirgt die Routinen des aktiven Dokuments.</translation>
    </message>
    <message>
        <source>Find in fi&amp;les...</source>
        <translation>In &amp;Dateien suchen...</translation>
    </message>
    <message>
        <source>Lists the routines of the project&apos;s sources with their lines, depth and decisions.</source>
        <translation>Listet die Routinen der Quellen des Projekts mit ihren Zeilen, ihrer Tiefe und ihren Entscheidungen.</translation>
    </message>
    <message>
        <source>Routines of the pro&amp;ject</source>
        <translation>Routinen des Pro&amp;jekts</translation>
    </message>
    <message>
        <source>Opens one of the folders and projects opened last.</source>
        <translation>Öffnet einen der zuletzt geöffneten Ordner und Projekte.</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Zuletzt geöffnete &amp;Projekte</translation>
    </message>
    <message>
        <source>Opens a folder and lists its Pascal sources in the dock Project.</source>
        <translation>Öffnet einen Ordner und zeigt seine Pascal-Quellen im Fenster Projekt.</translation>
    </message>
    <message>
        <source>Open fol&amp;der...</source>
        <translation>O&amp;rdner öffnen...</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>Shows the printed pages before anything is printed.</source>
        <translation>Zeigt die gedruckten Seiten, bevor etwas gedruckt wird.</translation>
    </message>
    <message>
        <source>Shows the table of contents of the helpfile for  ‘Veltrano'.</source>
        <translation>Zeigt das Inhaltsverzeichnis der Hilfe zu Veltrano.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Schließt das aktive Fenster</source>
        <translation>Befehle zu Dateien</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Opens a file</source>
        <translation>Öffnet eine Datei.</translation>
    </message>
    <message>
        <source>Opens a file.</source>
        <translation>Öffnet eine Datei.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Reads the file again and rebuilds the diagram.</source>
        <translation>Liest die Datei neu und baut das Struktogramm neu auf.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Closes the active window</source>
        <translation>Schließt das aktive Fenster.</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Cancels the program</source>
        <translation>Beendet das Programm.</translation>
    </message>
    <message>
        <source>Closes the program.</source>
        <translation>Beendet das Programm.</translation>
    </message>
    <message>
        <source>&amp;Structure</source>
        <translation>&amp;Struktur</translation>
    </message>
    <message>
        <source>&amp;Monitor depiction..</source>
        <translation>&amp;Bildschirmdarstellung...</translation>
    </message>
    <message>
        <source>Opens a dialog box where the structure depicted on the monitor can be configured .</source>
        <translation>Öffnet einen Dialog, in dem die Darstellung des Struktogramms am Bildschirm eingestellt wird.</translation>
    </message>
    <message>
        <source>&amp;Monitor depiction...</source>
        <translation>&amp;Bildschirmdarstellung...</translation>
    </message>
    <message>
        <source>Opens a dialog box to configure the monitor depiction</source>
        <translation>Öffnet einen Dialog, in dem die Darstellung des Struktogramms am Bildschirm eingestellt wird.</translation>
    </message>
    <message>
        <source>Print &amp;optiones...</source>
        <translation>Druck&amp;optionen...</translation>
    </message>
    <message>
        <source>Opens a dialog box where the structure depicted on the printer can be configured .</source>
        <translation>Öffnet einen Dialog, in dem der Druck des Struktogramms eingestellt wird.</translation>
    </message>
    <message>
        <source>Print &amp;optiones</source>
        <translation>Druck&amp;optionen...</translation>
    </message>
    <message>
        <source>Opens a dialog box to configure the depiction on the printer.</source>
        <translation>Öffnet einen Dialog, in dem der Druck des Struktogramms eingestellt wird.</translation>
    </message>
    <message>
        <source>Printer se&amp;ttings...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Opens a dialog box where the printer can be configured .</source>
        <translation>Öffnet einen Dialog, in dem der Drucker eingerichtet wird.</translation>
    </message>
    <message>
        <source>Opens a dialog box for the printer settings.</source>
        <translation>Öffnet einen Dialog, in dem der Drucker eingerichtet wird.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Prints the structure diagram.</source>
        <translation>Druckt das Struktogramm.</translation>
    </message>
    <message>
        <source>Prints the diagram.</source>
        <translation>Druckt das Struktogramm.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Finds a text on the page shown.</source>
        <translation>Sucht einen Text auf der gezeigten Seite.</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Finds the next place of the text.</source>
        <translation>Sucht die nächste Stelle des Textes.</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <source>Finds the previous place of the text.</source>
        <translation>Sucht die vorige Stelle des Textes.</translation>
    </message>
    <message>
        <source>&amp;Go to line...</source>
        <translation>&amp;Gehe zu Zeile...</translation>
    </message>
    <message>
        <source>Shows a line of the source on both pages.</source>
        <translation>Zeigt eine Zeile des Quelltextes auf beiden Seiten.</translation>
    </message>
    <message>
        <source>Show in &amp;source</source>
        <translation>Im &amp;Quelltext zeigen</translation>
    </message>
    <message>
        <source>Shows the source lines of the element on the page Source code.</source>
        <translation>Zeigt die Quelltextzeilen des Elements auf der Seite Quelltext.</translation>
    </message>
    <message>
        <source>Show in s&amp;tructure</source>
        <translation>In der S&amp;truktur zeigen</translation>
    </message>
    <message>
        <source>Shows the element of the source line on the page Structure.</source>
        <translation>Zeigt das Element der Quelltextzeile auf der Seite Struktur.</translation>
    </message>
    <message>
        <source>&amp;Unfold all</source>
        <translation>Alles &amp;aufklappen</translation>
    </message>
    <message>
        <source>Unfolds all levels of the diagram.</source>
        <translation>Klappt alle Ebenen des Struktogramms auf.</translation>
    </message>
    <message>
        <source>&amp;Fold all</source>
        <translation>Alles &amp;zuklappen</translation>
    </message>
    <message>
        <source>Folds all levels of the diagram.</source>
        <translation>Klappt alle Ebenen des Struktogramms zu.</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Enlarges both pages.</source>
        <translation>Vergrößert beide Seiten.</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Reduces both pages.</source>
        <translation>Verkleinert beide Seiten.</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Shows both pages at their actual size.</source>
        <translation>Zeigt beide Seiten in ihrer Originalgröße.</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Tile &amp;vertical</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Shows all windows side by side.</source>
        <translation>Zeigt alle Fenster nebeneinander.</translation>
    </message>
    <message>
        <source>Tile &amp;horizontaly</source>
        <translation>&amp;Untereinander</translation>
    </message>
    <message>
        <source>Shows all windows one on top of the other.</source>
        <translation>Zeigt alle Fenster untereinander.</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Über&amp;lappend</translation>
    </message>
    <message>
        <source>Shows all windows overlapping.</source>
        <translation>Zeigt alle Fenster überlappend.</translation>
    </message>
    <message>
        <source>&amp;Arrange icons </source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>Arranges all icons.</source>
        <translation>Ordnet alle Symbole an.</translation>
    </message>
    <message>
        <source>Arrange &amp;icons </source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Demo printout</source>
        <translation>&amp;Demoausdruck</translation>
    </message>
    <message>
        <source>Makes a demonstration printout of the file provided.</source>
        <translation>Druckt die mitgelieferte Beispieldatei.</translation>
    </message>
    <message>
        <source>&amp;Monitor depiction</source>
        <translation>&amp;Bildschirmdarstellung...</translation>
    </message>
    <message>
        <source>Print &amp;options</source>
        <translation>Druck&amp;optionen...</translation>
    </message>
    <message>
        <source>Unfold here</source>
        <translation>Hier &amp;aufklappen</translation>
    </message>
    <message>
        <source>Unfolds all levels of the construct under the mouse.</source>
        <translation>Klappt alle Ebenen des Konstrukts unter der Maus auf.</translation>
    </message>
    <message>
        <source>Fold here</source>
        <translation>Hier &amp;zuklappen</translation>
    </message>
    <message>
        <source>Folds all levels of the construct under the mouse.</source>
        <translation>Klappt alle Ebenen des Konstrukts unter der Maus zu.</translation>
    </message>
    <message>
        <source>%1 is %2; it is removed from the recent files.</source>
        <translation>%1 ist %2; sie wird aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>%1 no longer exists; it is removed from the recent files.</source>
        <translation>%1 gibt es nicht mehr; sie wird aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Opens one of the files opened last.</source>
        <translation>Öffnet eine der zuletzt geöffneten Dateien.</translation>
    </message>
    <message>
        <source>Go to &amp;definition</source>
        <translation>Gehe zur De&amp;finition</translation>
    </message>
    <message>
        <source>Goes to the routine or unit of the name clicked last (Ctrl+click goes at once).</source>
        <translation>Geht zur Routine oder Unit des zuletzt angeklickten Namens (Strg+Klick geht sofort).</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Zur&amp;ück</translation>
    </message>
    <message>
        <source>Goes back to the place before the last jump.</source>
        <translation>Geht zurück an die Stelle vor dem letzten Sprung.</translation>
    </message>
    <message>
        <source>For&amp;ward</source>
        <translation>Vorw&amp;ärts</translation>
    </message>
    <message>
        <source>Goes forward again to the place left by Back.</source>
        <translation>Geht wieder vor an die Stelle, die Zurück verlassen hat.</translation>
    </message>
    <message>
        <source>Open in &amp;editor</source>
        <translation>Im &amp;Editor öffnen</translation>
    </message>
    <message>
        <source>Opens the file in the editor at the line marked (or shown first).</source>
        <translation>Öffnet die Datei im Editor an der markierten (oder obersten gezeigten) Zeile.</translation>
    </message>
    <message>
        <source>Editor co&amp;mmand...</source>
        <translation>Edi&amp;torbefehl...</translation>
    </message>
    <message>
        <source>Sets the command that opens a file in the editor.</source>
        <translation>Legt den Befehl fest, der eine Datei im Editor öffnet.</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>Puts the construct marked, or the whole diagram as shown, on the clipboard as a picture.</source>
        <translation>Legt das markierte Konstrukt, oder das ganze Diagramm wie gezeigt, als Bild in die Zwischenablage.</translation>
    </message>
    <message>
        <source>E&amp;xport picture...</source>
        <translation>Bild e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Kop&amp;ieren</translation>
    </message>
    <message>
        <source>Puts the text selected on the source page, or the source lines of the element marked on the structure page, on the clipboard.</source>
        <translation>Legt den auf der Quelltextseite gewählten Text, oder die Quellzeilen des auf der Strukturseite markierten Elements, in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Writes the construct marked, or the whole diagram as shown, to a PNG or SVG file, or the printed pages to a PDF file.</source>
        <translation>Schreibt das markierte Konstrukt, oder das ganze Diagramm wie gezeigt, in eine PNG- oder SVG-Datei, oder die gedruckten Seiten in eine PDF-Datei.</translation>
    </message>
    <message>
        <source>&amp;About Veltrano</source>
        <translation>Ü&amp;ber Veltrano</translation>
    </message>
    <message>
        <source>Shows the program's version, the version of Qt and the licence.</source>
        <translation>Zeigt die Version des Programms, die Version von Qt und die Lizenz.</translation>
    </message>
</context>
<context>
    <name>TDarstellungDialog</name>
    <message>
        <source>Structure depiction</source>
        <translation>Darstellung am Bildschirm</translation>
    </message>
    <message>
        <source> Hide levels when opening the window .</source>
        <translation>Ebenen beim Öffnen eines Fensters zuklappen</translation>
    </message>
    <message>
        <source>Line numbers</source>
        <translation>Zeilennummern</translation>
    </message>
    <message>
        <source>Hide line comments</source>
        <translation>Zeilenkommentare ausblenden</translation>
    </message>
    <message>
        <source>Depiction of the If-parts:</source>
        <translation>Beschriftung der Verzweigung:</translation>
    </message>
    <message>
        <source>Then-part</source>
        <translation>Dann-Zweig</translation>
    </message>
    <message>
        <source>Else-part</source>
        <translation>Sonst-Zweig</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schrift...</translation>
    </message>
    <message>
        <source>Colors...</source>
        <translation>Farben...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>TDruckfortschritt</name>
    <message>
        <source>%1: page %2</source>
        <translation>%1: Seite %2</translation>
    </message>
</context>
<context>
    <name>TEditForm</name>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preparing the preview</source>
        <translation>Vorschau wird vorbereitet</translation>
    </message>
    <message>
        <source>Counting the pages</source>
        <translation>Seiten werden gezählt</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>Das Drucken wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Print preview - %1</source>
        <translation>Druckvorschau – %1</translation>
    </message>
    <message>
        <source>Print preview - %1 (%2 page)</source>
        <translation>Druckvorschau – %1 (%2 Seite)</translation>
    </message>
    <message>
        <source>Print preview - %1 (%2 pages)</source>
        <translation>Druckvorschau – %1 (%2 Seiten)</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>Quelltext</translation>
    </message>
    <message>
        <source>%1 is empty: there is nothing to show.</source>
        <translation>%1 ist leer: es gibt nichts zu zeigen.</translation>
    </message>
    <message>
        <source>%1 does not look like a source text: it holds NUL bytes or mostly control characters.
Show it anyway?</source>
        <translation>%1 sieht nicht wie ein Quelltext aus: die Datei enthält NUL-Bytes oder vor allem Steuerzeichen.
Trotzdem zeigen?</translation>
    </message>
    <message>
        <source>Not a text file</source>
        <translation>Keine Textdatei</translation>
    </message>
    <message>
        <source>No match for "%1"</source>
        <translation>„%1“ nicht gefunden</translation>
    </message>
    <message>
        <source>Passed the top, continued from the end</source>
        <translation>Anfang erreicht, am Ende fortgesetzt</translation>
    </message>
    <message>
        <source>Passed the end, continued from the top</source>
        <translation>Ende erreicht, am Anfang fortgesetzt</translation>
    </message>
    <message>
        <source>Match %1 of %2</source>
        <translation>Treffer %1 von %2</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Gehe zu Zeile</translation>
    </message>
    <message>
        <source>Line number (1 - %1):</source>
        <translation>Zeilennummer (1 – %1):</translation>
    </message>
    <message>
        <source>%1 (deleted)</source>
        <translation>%1 (gelöscht)</translation>
    </message>
    <message>
        <source>%1 was deleted; the diagram stays as it was read.</source>
        <translation>%1 wurde gelöscht; das Struktogramm bleibt, wie es gelesen wurde.</translation>
    </message>
    <message>
        <source>%1 no longer exists</source>
        <translation>%1 gibt es nicht mehr</translation>
    </message>
    <message>
        <source>%1 is unchanged</source>
        <translation>%1 ist unverändert</translation>
    </message>
    <message>
        <source>%1 changed on disk and is shown anew.</source>
        <translation>%1 wurde auf der Platte geändert und wird neu gezeigt.</translation>
    </message>
    <message>
        <source>There is no name here to go to.</source>
        <translation>Hier steht kein Name, zu dem es gehen könnte.</translation>
    </message>
    <message>
        <source>Click a name first, or Ctrl+click it.</source>
        <translation>Erst einen Namen anklicken, oder ihn mit Strg anklicken.</translation>
    </message>
    <message>
        <source>No definition of "%1" found</source>
        <translation>Keine Definition von "%1" gefunden</translation>
    </message>
    <message>
        <source>%1 (%2, line %3)</source>
        <translation>%1 (%2, Zeile %3)</translation>
    </message>
    <message>
        <source>Unit %1</source>
        <translation>Unit %1</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>The editor command has an unclosed quote: %1</source>
        <translation>Im Editorbefehl ist ein Anführungszeichen nicht geschlossen: %1</translation>
    </message>
    <message>
        <source>No editor is set (Editor command...) and the desktop has none for %1.</source>
        <translation>Es ist kein Editor eingestellt (Editorbefehl...), und die Arbeitsumgebung hat keinen für %1.</translation>
    </message>
    <message>
        <source>The editor %1 could not be started.</source>
        <translation>Der Editor %1 ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>Opened %1 at line %2 in %3</source>
        <translation>%1 an Zeile %2 in %3 geöffnet</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>Reading %1 again</source>
        <translation>%1 wird neu gelesen</translation>
    </message>
    <message>
        <source>Measuring %1</source>
        <translation>%1 wird vermessen</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled.</source>
        <translation>Das Öffnen von %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Unfolding all levels of the diagram</source>
        <translation>Alle Ebenen des Diagramms werden aufgeklappt</translation>
    </message>
    <message>
        <source>Unfolding was cancelled.</source>
        <translation>Das Aufklappen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Mark an element first: its source lines are copied.</source>
        <translation>Markieren Sie zuerst ein Element: seine Quellzeilen werden kopiert.</translation>
    </message>
    <message>
        <source>Select text first (drag the mouse, Shift+arrows or Ctrl+A).</source>
        <translation>Wählen Sie zuerst Text (mit der Maus ziehen, Umschalt+Pfeile oder Strg+A).</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 is unchanged.</source>
        <translation>Der Export wurde abgebrochen; %1 ist unverändert.</translation>
    </message>
    <message>
        <source>The printed pages are written to %1</source>
        <translation>Die gedruckten Seiten sind in %1 geschrieben</translation>
    </message>
    <message>
        <source>The construct could not be placed.</source>
        <translation>Das Konstrukt ließ sich nicht platzieren.</translation>
    </message>
    <message>
        <source>The picture could not be read back.</source>
        <translation>Das Bild ließ sich nicht zurücklesen.</translation>
    </message>
    <message>
        <source>The construct's picture (%1 x %2) is on the clipboard.</source>
        <translation>Das Bild des Konstrukts (%1 x %2) liegt in der Zwischenablage.</translation>
    </message>
    <message>
        <source>The diagram's picture (%1 x %2) is on the clipboard.</source>
        <translation>Das Bild des Diagramms (%1 x %2) liegt in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg);;PDF document, the printed pages (*.pdf)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg);;PDF-Dokument, die gedruckten Seiten (*.pdf)</translation>
    </message>
    <message>
        <source>The picture is written to %1</source>
        <translation>Das Bild ist nach %1 geschrieben</translation>
    </message>
    <message>
        <source>Drawing the picture</source>
        <translation>Das Bild wird gezeichnet</translation>
    </message>
    <message>
        <source>The picture was cancelled.</source>
        <translation>Das Bild wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>TFortschrittsdialog</name>
    <message>
        <source>Veltrano</source>
        <translation>Veltrano</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFarbDialog</name>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Agglomeration depths:</source>
        <translation>Farben der Schachtelungstiefen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Ready-made:</source>
        <translation>Vorlagen:</translation>
    </message>
    <message>
        <source>C&amp;lassic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>High &amp;contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
</context>
<context>
    <name>TFrameForm</name>
    <message>
        <source>Shows or hides the sources of the project opened.</source>
        <translation>Zeigt oder verbirgt die Quellen des geöffneten Projekts.</translation>
    </message>
    <message>
        <source>%1 no longer exists; it is removed from the recent projects.</source>
        <translation>%1 gibt es nicht mehr; es wird aus den zuletzt geöffneten Projekten entfernt.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>%1 Pascal sources in %2</source>
        <translation>%1 Pascal-Quellen in %2</translation>
    </message>
    <message>
        <source>Shows or hides the routines of the active document.</source>
        <translation>Zeigt oder verbirgt die Routinen des aktiven Dokuments.</translation>
    </message>
    <message>
        <source>Programmdateien  (*.pas) |*.pas| Alle Dateien (*.*) | *.*</source>
        <translation>Pascal-Quelltexte (*.pas *.pp *.p *.dpr *.lpr *.inc)|*.pas *.pp *.p *.dpr *.lpr *.inc|Alle Dateien (*)|*</translation>
    </message>
    <message>
        <source>Veltrano 1.06E for Pascal and Delphi</source>
        <translation>Veltrano 1.06E für Pascal und Delphi</translation>
    </message>
    <message>
        <source>File open</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>File open | Opens a file</source>
        <translation>Datei öffnen | Öffnet eine Datei.</translation>
    </message>
    <message>
        <source>Structure print</source>
        <translation>Struktogramm drucken</translation>
    </message>
    <message>
        <source>Structure print | Prints the structure diagram</source>
        <translation>Struktogramm drucken | Druckt das Struktogramm.</translation>
    </message>
    <message>
        <source>Line numbers</source>
        <translation>Zeilennummern</translation>
    </message>
    <message>
        <source>Switch on/off  page numbers | Switches over the depiction of the structure diagram with or without page numbers.</source>
        <translation>Zeilennummern ein/aus | Zeigt das Struktogramm mit oder ohne Zeilennummern.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Directory can not be set.</source>
        <translation>Der Programmordner kann nicht zum aktuellen Ordner gemacht werden.</translation>
    </message>
    <message>
        <source>There is no place to go back to.</source>
        <translation>Es gibt keine Stelle, zu der es zurückgeht.</translation>
    </message>
    <message>
        <source>There is no place to go forward to.</source>
        <translation>Es gibt keine Stelle, zu der es vorwärts geht.</translation>
    </message>
    <message>
        <source>Editor command</source>
        <translation>Editorbefehl</translation>
    </message>
    <message>
        <source>The editor command has an unclosed quote: %1</source>
        <translation>Im Editorbefehl ist ein Anführungszeichen nicht geschlossen: %1</translation>
    </message>
    <message>
        <source>The command that opens a file in the editor; {file} and {line} stand for the file and the line, e.g.
  kate --line {line} {file}
  code -g {file}:{line}
Empty: $VISUAL or $EDITOR in a terminal, else the desktop's choice.</source>
        <translation>Der Befehl, der eine Datei im Editor öffnet; {file} und {line} stehen für die Datei und die Zeile, z. B.
  kate --line {line} {file}
  code -g {file}:{line}
Leer: $VISUAL oder $EDITOR in einem Terminal, sonst die Wahl der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Veltrano %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Draws Pascal and Delphi sources as Nassi-Shneiderman structure diagrams, on the screen, on paper and as pictures, PDF and web pages.&lt;/p&gt;&lt;p&gt;Qt %2 (built with Qt %3)&lt;/p&gt;&lt;p&gt;Licence: proprietary; all rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Veltrano %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Zeichnet Pascal- und Delphi-Quellen als Nassi-Shneiderman-Struktogramme, auf dem Bildschirm, auf Papier und als Bilder, PDF und Webseiten.&lt;/p&gt;&lt;p&gt;Qt %2 (gebaut mit Qt %3)&lt;/p&gt;&lt;p&gt;Lizenz: proprietär; alle Rechte vorbehalten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Veltrano</source>
        <translation>Über Veltrano</translation>
    </message>
</context>
<context>
    <name>THilfe</name>
    <message>
        <source>Veltrano – Help</source>
        <translation>Veltrano – Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
</context>
<context>
    <name>TStrukDruckDialog</name>
    <message>
        <source>Structure print options</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>Settings in tenth of  millimetre:</source>
        <translation>Angaben in Zehntelmillimetern:</translation>
    </message>
    <message>
        <source>Print character height:</source>
        <translation>Zeichenhöhe im Druck:</translation>
    </message>
    <message>
        <source>Filing margin:</source>
        <translation>Heftrand:</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Zeilennummern</translation>
    </message>
    <message>
        <source>Reference diagram</source>
        <translation>Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>show this dialogbox prior any printing</source>
        <translation>Diesen Dialog vor jedem Druck zeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Pages: - (the values are no numbers)</source>
        <translation>Seiten: – (die Werte sind keine Zahlen)</translation>
    </message>
    <message>
        <source>Pages: - (cannot be printed with these values)</source>
        <translation>Seiten: – (mit diesen Werten nicht druckbar)</translation>
    </message>
    <message>
        <source>Pages: %1</source>
        <translation>Seiten: %1</translation>
    </message>
    <message>
        <source>Pages: ...</source>
        <translation>Seiten: ...</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>TSuchleiste</name>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Find previous (Shift+F3)</source>
        <translation>Vorige Stelle (Umschalt+F3)</translation>
    </message>
    <message>
        <source>Find next (F3)</source>
        <translation>Nächste Stelle (F3)</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Ganzes Wort</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Schließen (Esc)</translation>
    </message>
</context>
<context>
    <name>TGliederung</name>
    <message>
        <source>Outline</source>
        <translation>Gliederung</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Entscheidungen</translation>
    </message>
    <message>
        <source>(anonymous)</source>
        <translation>(anonym)</translation>
    </message>
</context>
<context>
    <name>TProjektdock</name>
    <message>
        <source>Skipped (%1)</source>
        <translation>Übersprungen (%1)</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Projekt: %1</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
</context>
<context>
    <name>TProjektroutinen</name>
    <message>
        <source>, %1 not read</source>
        <translation>, %1 nicht gelesen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 routines; reading %2 of %3 sources...</source>
        <translation>%1 Routinen; lese %2 von %3 Quellen...</translation>
    </message>
    <message>
        <source>%1 routines in %2 sources</source>
        <translation>%1 Routinen in %2 Quellen</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Entscheidungen</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Filter by routine or file</source>
        <translation>Nach Routine oder Datei filtern</translation>
    </message>
    <message>
        <source>Routines of the project</source>
        <translation>Routinen des Projekts</translation>
    </message>
</context>
<context>
    <name>TDateisuche</name>
    <message>
        <source>%1 lines; searching...</source>
        <translation>%1 Zeilen; Suche läuft...</translation>
    </message>
    <message>
        <source>%1 lines in %2 sources</source>
        <translation>%1 Zeilen in %2 Quellen</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Kein Projekt ist geöffnet.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Whole word</source>
        <translation>Ganzes &amp;Wort</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Text to find in the project&apos;s sources</source>
        <translation>Text, der in den Quellen des Projekts gesucht wird</translation>
    </message>
    <message>
        <source>Find in files</source>
        <translation>In Dateien suchen</translation>
    </message>
</context>
</TS>
