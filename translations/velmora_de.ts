<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ui</name>
    <message>
        <source>© 2026 VLM Save Editor</source>
        <translation>© 2026 VLM Save Editor</translation>
    </message>
    <message>
        <source>VLM WSC Save State Editor</source>
        <translation>VLM WSC Speicherstand-Editor</translation>
    </message>
</context>
<context>
    <name>ui::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Velmora WSC Save State Editor</source>
        <translation>Velmora WSC Speicherstand-Editor</translation>
    </message>
    <message>
        <source>Note: This editor edits the SAVE STATE ONLY.  It does not edit the save file.</source>
        <translation>Hinweis: Dieser Editor bearbeitet NUR DEN SPEICHERSTAND.  Die Spieldatei bearbeitet er nicht.</translation>
    </message>
    <message>
        <source>Version: %1.%2</source>
        <translation>Version: %1.%2</translation>
    </message>
    <message>
        <source>This program edits the save state of VLM for the WonderSwan Color.  </source>
        <translation>Dieses Programm bearbeitet den Speicherstand von VLM für den WonderSwan Color.  </translation>
    </message>
    <message>
        <source>Many thanks to our two beta testers, who tried every button and told us what went wrong.</source>
        <translation>Vielen Dank an unsere zwei Betatester, die jeden Knopf ausprobiert und uns jeden Fehler gemeldet haben.</translation>
    </message>
</context>
<context>
    <name>ui::CharacterPanel</name>
    <message>
        <source>Class: </source>
        <translation>Klasse: </translation>
    </message>
    <message>
        <source>Character %1 class</source>
        <translation>Figur %1 Klasse</translation>
    </message>
    <message>
        <source>HP: </source>
        <translation>LP: </translation>
    </message>
    <message>
        <source>Character %1 HP</source>
        <translation>Figur %1 LP</translation>
    </message>
    <message>
        <source>Strength: </source>
        <translation>Stärke: </translation>
    </message>
    <message>
        <source>Character %1 strength</source>
        <translation>Figur %1 Stärke</translation>
    </message>
    <message>
        <source>Agility: </source>
        <translation>Gewandtheit: </translation>
    </message>
    <message>
        <source>Character %1 agility</source>
        <translation>Figur %1 Gewandtheit</translation>
    </message>
    <message>
        <source>Intellegence: </source>
        <translation>Intelligenz: </translation>
    </message>
    <message>
        <source>Character %1 intelligence</source>
        <translation>Figur %1 Intelligenz</translation>
    </message>
    <message>
        <source>Vitality: </source>
        <translation>Vitalität: </translation>
    </message>
    <message>
        <source>Character %1 vitality</source>
        <translation>Figur %1 Vitalität</translation>
    </message>
    <message>
        <source>Luck: </source>
        <translation>Glück: </translation>
    </message>
    <message>
        <source>Character %1 luck</source>
        <translation>Figur %1 Glück</translation>
    </message>
    <message>
        <source>Level: </source>
        <translation>Stufe: </translation>
    </message>
    <message>
        <source>Character %1 level</source>
        <translation>Figur %1 Stufe</translation>
    </message>
    <message>
        <source>Experience: </source>
        <translation>Erfahrung: </translation>
    </message>
    <message>
        <source>Character %1 maximum experience</source>
        <translation>Figur %1 maximale Erfahrung</translation>
    </message>
    <message>
        <source>Magic: </source>
        <translation>Magie: </translation>
    </message>
    <message>
        <source>Character %1 magic editor</source>
        <translation>Figur %1 Magie-Editor</translation>
    </message>
    <message>
        <source>Character %1</source>
        <translation>Figur %1</translation>
    </message>
    <message>
        <source>&amp;Max Experience</source>
        <translation>&amp;Max. Erfahrung</translation>
    </message>
    <message>
        <source>Magic Editor</source>
        <translation>Magie-Editor</translation>
    </message>
    <message>
        <source>This file holds class code %1, which has no name here. Saving keeps it unless you pick a class.</source>
        <translation>Diese Datei enthält den Klassencode %1, für den es hier keinen Namen gibt. Speichern behält ihn bei, solange Sie keine Klasse wählen.</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ui::InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning: Don&apos;t spit into the wind.</source>
        <translation>Warnung: Nicht gegen den Wind spucken.</translation>
    </message>
    <message>
        <source>Information: </source>
        <translation>Information: </translation>
    </message>
    <message>
        <source>When setting the experience to maximum you&apos;ll gain all 50 levels after the first battle you win.</source>
        <translation>Wenn Sie die Erfahrung auf das Maximum setzen, steigen Sie nach dem ersten gewonnenen Kampf alle 50 Stufen auf.</translation>
    </message>
    <message>
        <source>To play save state on WSCamp:</source>
        <translation>So spielen Sie den Speicherstand auf WSCamp:</translation>
    </message>
    <message>
        <source>1. Edit the Cygne saved state how you like.</source>
        <translation>1. Bearbeiten Sie den Cygne-Speicherstand nach Belieben.</translation>
    </message>
    <message>
        <source>2. Run Cygne and load the state.</source>
        <translation>2. Starten Sie Cygne und laden Sie den Speicherstand.</translation>
    </message>
    <message>
        <source>3. Save the game from within the game itself.</source>
        <translation>3. Speichern Sie das Spiel im Spiel selbst.</translation>
    </message>
    <message>
        <source>4. Copy the *.sav over to your WSCamp directory with all the *.sav files are at for WSCamp.</source>
        <translation>4. Kopieren Sie die *.sav-Datei in Ihr WSCamp-Verzeichnis, wo alle *.sav-Dateien von WSCamp liegen.</translation>
    </message>
    <message>
        <source>5. Run WSCamp and resave the game within the game itself.  And you&apos;re done.</source>
        <translation>5. Starten Sie WSCamp und speichern Sie das Spiel im Spiel selbst erneut.  Fertig.</translation>
    </message>
</context>
<context>
    <name>ui::MagicEditor</name>
    <message>
        <source>Magic Level Editor</source>
        <translation>Magiestufen-Editor</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save spell charges of character %1</source>
        <translation>Zauberladungen von Figur %1 speichern</translation>
    </message>
    <message>
        <source>LV%1:</source>
        <translation>St%1:</translation>
    </message>
    <message>
        <source>Spell level %1, second value</source>
        <translation>Zauberstufe %1, zweiter Wert</translation>
    </message>
    <message>
        <source>Spell level %1, first value</source>
        <translation>Zauberstufe %1, erster Wert</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Velmora WSC Save State Editor</source>
        <translation>Velmora WSC Speicherstand-Editor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Maximum steps</source>
        <translation>Maximale Schritte</translation>
    </message>
    <message>
        <source>Maximum gold</source>
        <translation>Maximales Gold</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Character %1</source>
        <translation>Figur %1</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>WSC Save State (*.wss)</source>
        <translation>WSC-Speicherstand (*.wss)</translation>
    </message>
    <message>
        <source>This file has changed since it was opened. Its party may differ from what you see.</source>
        <translation>Diese Datei wurde geändert, seit sie geöffnet wurde. Ihre Gruppe kann von dem abweichen, was Sie sehen.</translation>
    </message>
    <message>
        <source>&amp;Write Anyway</source>
        <translation>&amp;Trotzdem schreiben</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Saved GP @ 983039</source>
        <translation>Gold auf 983039 gespeichert</translation>
    </message>
    <message>
        <source>Saved Steps @ 9961471</source>
        <translation>Schritte auf 9961471 gespeichert</translation>
    </message>
    <message>
        <source>Max &amp;Steps</source>
        <translation>Max. Sch&amp;ritte</translation>
    </message>
    <message>
        <source>Max &amp;GP</source>
        <translation>Max. &amp;Gold</translation>
    </message>
    <message>
        <source>Maxed out Experience.  You&apos;ll gain all the levels you have left until you hit level 99.</source>
        <translation>Erfahrung auf das Maximum gesetzt.  Sie steigen alle verbleibenden Stufen bis Stufe 99 auf.</translation>
    </message>
    <message>
        <source>This file&apos;s path now leads to a different file: it was replaced, or saved anew under this name, since it was opened. Write Anyway writes into that other file; its party may differ from what you see.</source>
        <translation>Der Pfad dieser Datei führt jetzt zu einer anderen Datei: Sie wurde ersetzt oder unter diesem Namen neu gespeichert, seit sie geöffnet wurde. Trotzdem schreiben schreibt in jene andere Datei; ihre Gruppe kann von dem abweichen, was Sie sehen.</translation>
    </message>
    <message>
        <source>This file was deleted since it was opened.</source>
        <translation>Diese Datei wurde gelöscht, seit sie geöffnet wurde.</translation>
    </message>
</context>
</TS>
