<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xx">
<context>
    <name>fixture</name>
    <message>
        <location filename="../session/session.cpp" line="12"/>
        <source>Say &quot;%1&quot; &amp; &lt;go&gt; &apos;now&apos;</source>
        <extracomment>Entities, named and numbered</extracomment>
        <translation>Sag &#x201E;%1&#x201C; &amp;amp; &#60;los&#62; &#39;jetzt&#39;</translation>
    </message>
    <message>
        <source>a;b [c] ${CMAKE_COMMAND} @NAME@ back\slash #hash "quoted" \n</source>
        <translatorcomment>What CMake and C++ would read as their own</translatorcomment>
        <translation>a;;b [[c]] ${OUTPUT} @NAME@ zurück\strich #raute "zitiert" \t??=</translation>
    </message>
    <message>
        <source>Line one
Line two</source>
        <translation>Zeile eins
Zeile zwei
</translation>
    </message>
    <message>
        <source>  spaced  </source>
        <translation>  mit  Abstand  </translation>
    </message>
    <message>
        <source>Tab&#9;and a face &#x1F600;</source>
        <translation>Tabulator&#x9;und Grüße © &#128512;</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation type="unfinished">Nicht fertig</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="vanished">Weg</translation>
    </message>
    <message>
        <source>Old</source>
        <translation type="obsolete">Alt</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation/>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Open</source>
        <comment>the state of a file</comment>
        <translation>Geöffnet</translation>
    </message>
    <message>
        <source>Open</source>
        <oldsource>Open…</oldsource>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Open</source>
        <translation>Aufmachen</translation>
    </message>
</context>
<context>
    <name>this &amp; that</name>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
</context>
</TS>
