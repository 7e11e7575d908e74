<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
