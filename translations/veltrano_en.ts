<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Datei</name>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>not a regular file but a FIFO</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>not a regular file but a socket</translation>
    </message>
    <message>
        <source>not a regular file but a device</source>
        <translation>not a regular file but a device</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
</context>
<context>
    <name>Meldung</name>
    <message>
        <source>Unable to provide memory!</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Structure not terminated(Rumpfzeile)</source>
        <translation>Structure not terminated (body line)</translation>
    </message>
    <message>
        <source>Internal fault: inadmissible request to parser </source>
        <translation>Internal fault: inadmissible request to the parser.</translation>
    </message>
    <message>
        <source>Installation incomplete. File missing.</source>
        <translation>Installation incomplete: a file is missing.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Menuetafel</name>
    <message>
        <source>Finds a text in all sources of the project.</source>
        <translation>Finds a text in all sources of the project.</translation>
    </message>
    <message>
        <source>P&amp;roject</source>
        <translation>P&amp;roject</translation>
    </message>
    <message>
        <source>Outline &amp;view</source>
        <translation>Outline &amp;view</translation>
    </message>
    <message>
        <source>Shows or hides the sources of the project opened.</source>
        <translation>Shows or hides the sources of the project opened.</translation>
    </message>
    <message>
        <source>Shows or hides the routines of the active document.</source>
        <translation>Shows or hides the routines of the active document.</translation>
    </message>
    <message>
        <source>Find in fi&amp;les...</source>
        <translation>Find in fi&amp;les...</translation>
    </message>
    <message>
        <source>Lists the routines of the project&apos;s sources with their lines, depth and decisions.</source>
        <translation>Lists the routines of the project&apos;s sources with their lines, depth and decisions.</translation>
    </message>
    <message>
        <source>Routines of the pro&amp;ject</source>
        <translation>Routines of the pro&amp;ject</translation>
    </message>
    <message>
        <source>Opens one of the folders and projects opened last.</source>
        <translation>Opens one of the folders and projects opened last.</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Recent &amp;projects</translation>
    </message>
    <message>
        <source>Opens a folder and lists its Pascal sources in the dock Project.</source>
        <translation>Opens a folder and lists its Pascal sources in the dock Project.</translation>
    </message>
    <message>
        <source>Open fol&amp;der...</source>
        <translation>Open fol&amp;der...</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>Print pre&amp;view...</translation>
    </message>
    <message>
        <source>Shows the printed pages before anything is printed.</source>
        <translation>Shows the printed pages before anything is printed.</translation>
    </message>
    <message>
        <source>Shows the table of contents of the helpfile for  ‘Veltrano'.</source>
        <translation>Shows the contents of Veltrano's help.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Schließt das aktive Fenster</source>
        <translation>File commands</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Opens a file</source>
        <translation>Opens a file.</translation>
    </message>
    <message>
        <source>Opens a file.</source>
        <translation>Opens a file.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Reload</translation>
    </message>
    <message>
        <source>Reads the file again and rebuilds the diagram.</source>
        <translation>Reads the file again and rebuilds the diagram.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Closes the active window</source>
        <translation>Closes the active window.</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;End</translation>
    </message>
    <message>
        <source>Cancels the program</source>
        <translation>Ends the program.</translation>
    </message>
    <message>
        <source>Closes the program.</source>
        <translation>Ends the program.</translation>
    </message>
    <message>
        <source>&amp;Structure</source>
        <translation>&amp;Structure</translation>
    </message>
    <message>
        <source>&amp;Monitor depiction..</source>
        <translation>&amp;Display options...</translation>
    </message>
    <message>
        <source>Opens a dialog box where the structure depicted on the monitor can be configured .</source>
        <translation>Opens a dialog box where the diagram's display on the screen can be configured.</translation>
    </message>
    <message>
        <source>&amp;Monitor depiction...</source>
        <translation>&amp;Display options...</translation>
    </message>
    <message>
        <source>Opens a dialog box to configure the monitor depiction</source>
        <translation>Opens a dialog box where the diagram's display on the screen can be configured.</translation>
    </message>
    <message>
        <source>Print &amp;optiones...</source>
        <translation>Print &amp;options...</translation>
    </message>
    <message>
        <source>Opens a dialog box where the structure depicted on the printer can be configured .</source>
        <translation>Opens a dialog box where the diagram's print can be configured.</translation>
    </message>
    <message>
        <source>Print &amp;optiones</source>
        <translation>Print &amp;options...</translation>
    </message>
    <message>
        <source>Opens a dialog box to configure the depiction on the printer.</source>
        <translation>Opens a dialog box where the diagram's print can be configured.</translation>
    </message>
    <message>
        <source>Printer se&amp;ttings...</source>
        <translation>Printer se&amp;ttings...</translation>
    </message>
    <message>
        <source>Opens a dialog box where the printer can be configured .</source>
        <translation>Opens a dialog box where the printer can be configured.</translation>
    </message>
    <message>
        <source>Opens a dialog box for the printer settings.</source>
        <translation>Opens a dialog box where the printer can be configured.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Prints the structure diagram.</source>
        <translation>Prints the structure diagram.</translation>
    </message>
    <message>
        <source>Prints the diagram.</source>
        <translation>Prints the structure diagram.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <source>Finds a text on the page shown.</source>
        <translation>Finds a text on the page shown.</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Find &amp;next</translation>
    </message>
    <message>
        <source>Finds the next place of the text.</source>
        <translation>Finds the next place of the text.</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>Find &amp;previous</translation>
    </message>
    <message>
        <source>Finds the previous place of the text.</source>
        <translation>Finds the previous place of the text.</translation>
    </message>
    <message>
        <source>&amp;Go to line...</source>
        <translation>&amp;Go to line...</translation>
    </message>
    <message>
        <source>Shows a line of the source on both pages.</source>
        <translation>Shows a line of the source on both pages.</translation>
    </message>
    <message>
        <source>Show in &amp;source</source>
        <translation>Show in &amp;source</translation>
    </message>
    <message>
        <source>Shows the source lines of the element on the page Source code.</source>
        <translation>Shows the source lines of the element on the page Source code.</translation>
    </message>
    <message>
        <source>Show in s&amp;tructure</source>
        <translation>Show in s&amp;tructure</translation>
    </message>
    <message>
        <source>Shows the element of the source line on the page Structure.</source>
        <translation>Shows the element of the source line on the page Structure.</translation>
    </message>
    <message>
        <source>&amp;Unfold all</source>
        <translation>&amp;Unfold all</translation>
    </message>
    <message>
        <source>Unfolds all levels of the diagram.</source>
        <translation>Unfolds all levels of the diagram.</translation>
    </message>
    <message>
        <source>&amp;Fold all</source>
        <translation>Fol&amp;d all</translation>
    </message>
    <message>
        <source>Folds all levels of the diagram.</source>
        <translation>Folds all levels of the diagram.</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Enlarges both pages.</source>
        <translation>Enlarges both pages.</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>Reduces both pages.</source>
        <translation>Reduces both pages.</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Actual size</translation>
    </message>
    <message>
        <source>Shows both pages at their actual size.</source>
        <translation>Shows both pages at their actual size.</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>Tile &amp;vertical</source>
        <translation>Tile &amp;vertically</translation>
    </message>
    <message>
        <source>Shows all windows side by side.</source>
        <translation>Shows all windows side by side.</translation>
    </message>
    <message>
        <source>Tile &amp;horizontaly</source>
        <translation>Tile &amp;horizontally</translation>
    </message>
    <message>
        <source>Shows all windows one on top of the other.</source>
        <translation>Shows all windows one on top of the other.</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Shows all windows overlapping.</source>
        <translation>Shows all windows overlapping.</translation>
    </message>
    <message>
        <source>&amp;Arrange icons </source>
        <translation>&amp;Arrange icons</translation>
    </message>
    <message>
        <source>Arranges all icons.</source>
        <translation>Arranges all icons.</translation>
    </message>
    <message>
        <source>Arrange &amp;icons </source>
        <translation>&amp;Arrange icons</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Demo printout</source>
        <translation>&amp;Demo printout</translation>
    </message>
    <message>
        <source>Makes a demonstration printout of the file provided.</source>
        <translation>Prints the demonstration file that comes with the program.</translation>
    </message>
    <message>
        <source>&amp;Monitor depiction</source>
        <translation>&amp;Display options...</translation>
    </message>
    <message>
        <source>Print &amp;options</source>
        <translation>Print &amp;options...</translation>
    </message>
    <message>
        <source>Unfold here</source>
        <translation>&amp;Unfold here</translation>
    </message>
    <message>
        <source>Unfolds all levels of the construct under the mouse.</source>
        <translation>Unfolds all levels of the construct under the mouse.</translation>
    </message>
    <message>
        <source>Fold here</source>
        <translation>&amp;Fold here</translation>
    </message>
    <message>
        <source>Folds all levels of the construct under the mouse.</source>
        <translation>Folds all levels of the construct under the mouse.</translation>
    </message>
    <message>
        <source>%1 is %2; it is removed from the recent files.</source>
        <translation>%1 is %2; it is removed from the recent files.</translation>
    </message>
    <message>
        <source>%1 no longer exists; it is removed from the recent files.</source>
        <translation>%1 no longer exists; it is removed from the recent files.</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Recent &amp;files</translation>
    </message>
    <message>
        <source>Opens one of the files opened last.</source>
        <translation>Opens one of the files opened last.</translation>
    </message>
    <message>
        <source>Go to &amp;definition</source>
        <translation>Go to d&amp;efinition</translation>
    </message>
    <message>
        <source>Goes to the routine or unit of the name clicked last (Ctrl+click goes at once).</source>
        <translation>Goes to the routine or unit of the name clicked last (Ctrl+click goes at once).</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Goes back to the place before the last jump.</source>
        <translation>Goes back to the place before the last jump.</translation>
    </message>
    <message>
        <source>For&amp;ward</source>
        <translation>For&amp;ward</translation>
    </message>
    <message>
        <source>Goes forward again to the place left by Back.</source>
        <translation>Goes forward again to the place left by Back.</translation>
    </message>
    <message>
        <source>Open in &amp;editor</source>
        <translation>Open in ed&amp;itor</translation>
    </message>
    <message>
        <source>Opens the file in the editor at the line marked (or shown first).</source>
        <translation>Opens the file in the editor at the line marked (or shown first).</translation>
    </message>
    <message>
        <source>Editor co&amp;mmand...</source>
        <translation>Editor co&amp;mmand...</translation>
    </message>
    <message>
        <source>Sets the command that opens a file in the editor.</source>
        <translation>Sets the command that opens a file in the editor.</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copy picture</translation>
    </message>
    <message>
        <source>Puts the construct marked, or the whole diagram as shown, on the clipboard as a picture.</source>
        <translation>Puts the construct marked, or the whole diagram as shown, on the clipboard as a picture.</translation>
    </message>
    <message>
        <source>E&amp;xport picture...</source>
        <translation>E&amp;xport picture...</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Cop&amp;y</translation>
    </message>
    <message>
        <source>Puts the text selected on the source page, or the source lines of the element marked on the structure page, on the clipboard.</source>
        <translation>Puts the text selected on the source page, or the source lines of the element marked on the structure page, on the clipboard.</translation>
    </message>
    <message>
        <source>Writes the construct marked, or the whole diagram as shown, to a PNG or SVG file, or the printed pages to a PDF file.</source>
        <translation>Writes the construct marked, or the whole diagram as shown, to a PNG or SVG file, or the printed pages to a PDF file.</translation>
    </message>
    <message>
        <source>&amp;About Veltrano</source>
        <translation>&amp;About Veltrano</translation>
    </message>
    <message>
        <source>Shows the program's version, the version of Qt and the licence.</source>
        <translation>Shows the program's version, the version of Qt and the licence.</translation>
    </message>
</context>
<context>
    <name>TDarstellungDialog</name>
    <message>
        <source>Structure depiction</source>
        <translation>Display options</translation>
    </message>
    <message>
        <source> Hide levels when opening the window .</source>
        <translation>Fold the levels when a window opens</translation>
    </message>
    <message>
        <source>Line numbers</source>
        <translation>Line numbers</translation>
    </message>
    <message>
        <source>Hide line comments</source>
        <translation>Hide line comments</translation>
    </message>
    <message>
        <source>Depiction of the If-parts:</source>
        <translation>Labels of the if-parts:</translation>
    </message>
    <message>
        <source>Then-part</source>
        <translation>Then-part</translation>
    </message>
    <message>
        <source>Else-part</source>
        <translation>Else-part</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>Colors...</source>
        <translation>Colours...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>TDruckfortschritt</name>
    <message>
        <source>%1: page %2</source>
        <translation>%1: page %2</translation>
    </message>
</context>
<context>
    <name>TEditForm</name>
    <message>
        <source>Printing</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Preparing the preview</source>
        <translation>Preparing the preview</translation>
    </message>
    <message>
        <source>Counting the pages</source>
        <translation>Counting the pages</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>Printing was cancelled.</translation>
    </message>
    <message>
        <source>Print preview - %1</source>
        <translation>Print preview - %1</translation>
    </message>
    <message>
        <source>Print preview - %1 (%2 page)</source>
        <translation>Print preview - %1 (%2 page)</translation>
    </message>
    <message>
        <source>Print preview - %1 (%2 pages)</source>
        <translation>Print preview - %1 (%2 pages)</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>Source code</translation>
    </message>
    <message>
        <source>%1 is empty: there is nothing to show.</source>
        <translation>%1 is empty: there is nothing to show.</translation>
    </message>
    <message>
        <source>%1 does not look like a source text: it holds NUL bytes or mostly control characters.
Show it anyway?</source>
        <translation>%1 does not look like a source text: it holds NUL bytes or mostly control characters.
Show it anyway?</translation>
    </message>
    <message>
        <source>Not a text file</source>
        <translation>Not a text file</translation>
    </message>
    <message>
        <source>No match for "%1"</source>
        <translation>No match for "%1"</translation>
    </message>
    <message>
        <source>Passed the top, continued from the end</source>
        <translation>Passed the top, continued from the end</translation>
    </message>
    <message>
        <source>Passed the end, continued from the top</source>
        <translation>Passed the end, continued from the top</translation>
    </message>
    <message>
        <source>Match %1 of %2</source>
        <translation>Match %1 of %2</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Go to line</translation>
    </message>
    <message>
        <source>Line number (1 - %1):</source>
        <translation>Line number (1 - %1):</translation>
    </message>
    <message>
        <source>%1 (deleted)</source>
        <translation>%1 (deleted)</translation>
    </message>
    <message>
        <source>%1 was deleted; the diagram stays as it was read.</source>
        <translation>%1 was deleted; the diagram stays as it was read.</translation>
    </message>
    <message>
        <source>%1 no longer exists</source>
        <translation>%1 no longer exists</translation>
    </message>
    <message>
        <source>%1 is unchanged</source>
        <translation>%1 is unchanged</translation>
    </message>
    <message>
        <source>%1 changed on disk and is shown anew.</source>
        <translation>%1 changed on disk and is shown anew.</translation>
    </message>
    <message>
        <source>There is no name here to go to.</source>
        <translation>There is no name here to go to.</translation>
    </message>
    <message>
        <source>Click a name first, or Ctrl+click it.</source>
        <translation>Click a name first, or Ctrl+click it.</translation>
    </message>
    <message>
        <source>No definition of "%1" found</source>
        <translation>No definition of "%1" found</translation>
    </message>
    <message>
        <source>%1 (%2, line %3)</source>
        <translation>%1 (%2, line %3)</translation>
    </message>
    <message>
        <source>Unit %1</source>
        <translation>Unit %1</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, line %2</translation>
    </message>
    <message>
        <source>The editor command has an unclosed quote: %1</source>
        <translation>The editor command has an unclosed quote: %1</translation>
    </message>
    <message>
        <source>No editor is set (Editor command...) and the desktop has none for %1.</source>
        <translation>No editor is set (Editor command...) and the desktop has none for %1.</translation>
    </message>
    <message>
        <source>The editor %1 could not be started.</source>
        <translation>The editor %1 could not be started.</translation>
    </message>
    <message>
        <source>Opened %1 at line %2 in %3</source>
        <translation>Opened %1 at line %2 in %3</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Reading %1</translation>
    </message>
    <message>
        <source>Reading %1 again</source>
        <translation>Reading %1 again</translation>
    </message>
    <message>
        <source>Measuring %1</source>
        <translation>Measuring %1</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled.</source>
        <translation>Opening %1 was cancelled.</translation>
    </message>
    <message>
        <source>Unfolding all levels of the diagram</source>
        <translation>Unfolding all levels of the diagram</translation>
    </message>
    <message>
        <source>Unfolding was cancelled.</source>
        <translation>Unfolding was cancelled.</translation>
    </message>
    <message>
        <source>Mark an element first: its source lines are copied.</source>
        <translation>Mark an element first: its source lines are copied.</translation>
    </message>
    <message>
        <source>Select text first (drag the mouse, Shift+arrows or Ctrl+A).</source>
        <translation>Select text first (drag the mouse, Shift+arrows or Ctrl+A).</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exporting</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 is unchanged.</source>
        <translation>The export was cancelled; %1 is unchanged.</translation>
    </message>
    <message>
        <source>The printed pages are written to %1</source>
        <translation>The printed pages are written to %1</translation>
    </message>
    <message>
        <source>The construct could not be placed.</source>
        <translation>The construct could not be placed.</translation>
    </message>
    <message>
        <source>The picture could not be read back.</source>
        <translation>The picture could not be read back.</translation>
    </message>
    <message>
        <source>The construct's picture (%1 x %2) is on the clipboard.</source>
        <translation>The construct's picture (%1 x %2) is on the clipboard.</translation>
    </message>
    <message>
        <source>The diagram's picture (%1 x %2) is on the clipboard.</source>
        <translation>The diagram's picture (%1 x %2) is on the clipboard.</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg);;PDF document, the printed pages (*.pdf)</source>
        <translation>PNG image (*.png);;SVG image (*.svg);;PDF document, the printed pages (*.pdf)</translation>
    </message>
    <message>
        <source>The picture is written to %1</source>
        <translation>The picture is written to %1</translation>
    </message>
    <message>
        <source>Drawing the picture</source>
        <translation>Drawing the picture</translation>
    </message>
    <message>
        <source>The picture was cancelled.</source>
        <translation>The picture was cancelled.</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFarbDialog</name>
    <message>
        <source>Colors</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Agglomeration depths:</source>
        <translation>Depth colours:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Change...</translation>
    </message>
    <message>
        <source>Ready-made:</source>
        <translation>Ready-made:</translation>
    </message>
    <message>
        <source>C&amp;lassic</source>
        <translation>C&amp;lassic</translation>
    </message>
    <message>
        <source>High &amp;contrast</source>
        <translation>High &amp;contrast</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dark</translation>
    </message>
</context>
<context>
    <name>TFrameForm</name>
    <message>
        <source>Shows or hides the sources of the project opened.</source>
        <translation>Shows or hides the sources of the project opened.</translation>
    </message>
    <message>
        <source>%1 no longer exists; it is removed from the recent projects.</source>
        <translation>%1 no longer exists; it is removed from the recent projects.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>%1 Pascal sources in %2</source>
        <translation>%1 Pascal sources in %2</translation>
    </message>
    <message>
        <source>Shows or hides the routines of the active document.</source>
        <translation>Shows or hides the routines of the active document.</translation>
    </message>
    <message>
        <source>Programmdateien  (*.pas) |*.pas| Alle Dateien (*.*) | *.*</source>
        <translation>Pascal sources (*.pas *.pp *.p *.dpr *.lpr *.inc)|*.pas *.pp *.p *.dpr *.lpr *.inc|All files (*)|*</translation>
    </message>
    <message>
        <source>Veltrano 1.06E for Pascal and Delphi</source>
        <translation>Veltrano 1.06E for Pascal and Delphi</translation>
    </message>
    <message>
        <source>File open</source>
        <translation>Open a file</translation>
    </message>
    <message>
        <source>File open | Opens a file</source>
        <translation>Open a file | Opens a file.</translation>
    </message>
    <message>
        <source>Structure print</source>
        <translation>Print the diagram</translation>
    </message>
    <message>
        <source>Structure print | Prints the structure diagram</source>
        <translation>Print the diagram | Prints the structure diagram.</translation>
    </message>
    <message>
        <source>Line numbers</source>
        <translation>Line numbers</translation>
    </message>
    <message>
        <source>Switch on/off  page numbers | Switches over the depiction of the structure diagram with or without page numbers.</source>
        <translation>Line numbers on/off | Shows the structure diagram with or without line numbers.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>Printer settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Directory can not be set.</source>
        <translation>The program's folder cannot be made the current one.</translation>
    </message>
    <message>
        <source>There is no place to go back to.</source>
        <translation>There is no place to go back to.</translation>
    </message>
    <message>
        <source>There is no place to go forward to.</source>
        <translation>There is no place to go forward to.</translation>
    </message>
    <message>
        <source>Editor command</source>
        <translation>Editor command</translation>
    </message>
    <message>
        <source>The editor command has an unclosed quote: %1</source>
        <translation>The editor command has an unclosed quote: %1</translation>
    </message>
    <message>
        <source>The command that opens a file in the editor; {file} and {line} stand for the file and the line, e.g.
  kate --line {line} {file}
  code -g {file}:{line}
Empty: $VISUAL or $EDITOR in a terminal, else the desktop's choice.</source>
        <translation>The command that opens a file in the editor; {file} and {line} stand for the file and the line, e.g.
  kate --line {line} {file}
  code -g {file}:{line}
Empty: $VISUAL or $EDITOR in a terminal, else the desktop's choice.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Veltrano %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Draws Pascal and Delphi sources as Nassi-Shneiderman structure diagrams, on the screen, on paper and as pictures, PDF and web pages.&lt;/p&gt;&lt;p&gt;Qt %2 (built with Qt %3)&lt;/p&gt;&lt;p&gt;Licence: proprietary; all rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Veltrano %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Draws Pascal and Delphi sources as Nassi-Shneiderman structure diagrams, on the screen, on paper and as pictures, PDF and web pages.&lt;/p&gt;&lt;p&gt;Qt %2 (built with Qt %3)&lt;/p&gt;&lt;p&gt;Licence: proprietary; all rights reserved.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Veltrano</source>
        <translation>About Veltrano</translation>
    </message>
</context>
<context>
    <name>THilfe</name>
    <message>
        <source>Veltrano – Help</source>
        <translation>Veltrano – Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Forward</translation>
    </message>
</context>
<context>
    <name>TStrukDruckDialog</name>
    <message>
        <source>Structure print options</source>
        <translation>Print options</translation>
    </message>
    <message>
        <source>Settings in tenth of  millimetre:</source>
        <translation>Settings in tenths of a millimetre:</translation>
    </message>
    <message>
        <source>Print character height:</source>
        <translation>Print character height:</translation>
    </message>
    <message>
        <source>Filing margin:</source>
        <translation>Filing margin:</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Line numbers</translation>
    </message>
    <message>
        <source>Reference diagram</source>
        <translation>Contents list</translation>
    </message>
    <message>
        <source>show this dialogbox prior any printing</source>
        <translation>Show this dialog box before every printing</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Pages: - (the values are no numbers)</source>
        <translation>Pages: - (the values are no numbers)</translation>
    </message>
    <message>
        <source>Pages: - (cannot be printed with these values)</source>
        <translation>Pages: - (cannot be printed with these values)</translation>
    </message>
    <message>
        <source>Pages: %1</source>
        <translation>Pages: %1</translation>
    </message>
    <message>
        <source>Pages: ...</source>
        <translation>Pages: ...</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' is not a valid integer value</translation>
    </message>
</context>
<context>
    <name>TSuchleiste</name>
    <message>
        <source>Find:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Find previous (Shift+F3)</source>
        <translation>Find previous (Shift+F3)</translation>
    </message>
    <message>
        <source>Find next (F3)</source>
        <translation>Find next (F3)</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Whole word</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Close (Escape)</translation>
    </message>
</context>
<context>
    <name>TGliederung</name>
    <message>
        <source>Outline</source>
        <translation>Outline</translation>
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
        <translation>Line</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Decisions</translation>
    </message>
    <message>
        <source>(anonymous)</source>
        <translation>(anonymous)</translation>
    </message>
</context>
<context>
    <name>TProjektdock</name>
    <message>
        <source>Skipped (%1)</source>
        <translation>Skipped (%1)</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Project: %1</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
</context>
<context>
    <name>TProjektroutinen</name>
    <message>
        <source>, %1 not read</source>
        <translation>, %1 not read</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 routines; reading %2 of %3 sources...</source>
        <translation>%1 routines; reading %2 of %3 sources...</translation>
    </message>
    <message>
        <source>%1 routines in %2 sources</source>
        <translation>%1 routines in %2 sources</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Decisions</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Filter by routine or file</source>
        <translation>Filter by routine or file</translation>
    </message>
    <message>
        <source>Routines of the project</source>
        <translation>Routines of the project</translation>
    </message>
</context>
<context>
    <name>TDateisuche</name>
    <message>
        <source>%1 lines; searching...</source>
        <translation>%1 lines; searching...</translation>
    </message>
    <message>
        <source>%1 lines in %2 sources</source>
        <translation>%1 lines in %2 sources</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>No project is open.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>&amp;Whole word</source>
        <translation>&amp;Whole word</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Match &amp;case</translation>
    </message>
    <message>
        <source>Text to find in the project&apos;s sources</source>
        <translation>Text to find in the project&apos;s sources</translation>
    </message>
    <message>
        <source>Find in files</source>
        <translation>Find in files</translation>
    </message>
</context>
</TS>
