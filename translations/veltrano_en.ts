<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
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
</TS>
