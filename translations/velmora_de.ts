<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>about_window</name>
    <message>
        <source>Velmora WSC Save State Editor</source>
        <translation>Velmora WSC Speicherstand-Editor</translation>
    </message>
    <message>
        <source>Note: This editor edits the SAVE STATE ONLY.  It does not edit the save file.</source>
        <translation>Hinweis: Dieser Editor bearbeitet NUR DEN SPEICHERSTAND.  Die Spieldatei bearbeitet er nicht.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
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
    <name>errors</name>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Die Operation ist nicht erlaubt</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr frei</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Das Speicherkontingent ist überschritten</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Eingabe-/Ausgabefehler</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Zu viele offene Dateien im System</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Gerät oder Ressource ist belegt</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Die Programmdatei ist in Benutzung</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Veralteter Dateizugriff</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: it is a folder, not a save-state file.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Es ist ein Ordner, keine Speicherstand-Datei.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: it is a pipe, not a save-state file.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Es ist eine Pipe, keine Speicherstand-Datei.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: it is a socket, not a save-state file.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Es ist ein Socket, keine Speicherstand-Datei.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: it is a device, not a save-state file.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Es ist ein Gerät, keine Speicherstand-Datei.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: it is not a regular file, not a save-state file.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Es ist keine gewöhnliche Datei und damit keine Speicherstand-Datei.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The earlier bytes were put back.</source>
        <translation>Die früheren Bytes wurden zurückgeschrieben.</translation>
    </message>
    <message>
        <source>Could not put back the earlier bytes of &quot;%1&quot;: %2.</source>
        <translation>Die früheren Bytes von „%1“ konnten nicht zurückgeschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The changes were written, but whether the file still holds them is unknown. Open it again to see.</source>
        <translation>Die Änderungen wurden geschrieben, aber ob die Datei sie noch enthält, ist unbekannt. Öffnen Sie sie erneut, um es zu sehen.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is out of range. Enter a whole number from %3 to %4. Nothing was saved.</source>
        <translation>%1: „%2“ liegt außerhalb des erlaubten Bereichs. Geben Sie eine ganze Zahl von %3 bis %4 ein. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Character %1, %2: &quot;%3&quot; is out of range. Enter a whole number from %4 to %5. Nothing was saved.</source>
        <translation>Figur %1, %2: „%3“ liegt außerhalb des erlaubten Bereichs. Geben Sie eine ganze Zahl von %4 bis %5 ein. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>No save state is open. Use Open to choose one first.</source>
        <translation>Es ist kein Speicherstand geöffnet. Wählen Sie zuerst mit „Öffnen“ einen aus.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: no file name was given.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: it lies on %2, a file system through which the system shows its own state and settings; it is not a save-state file.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Die Datei liegt auf %2, einem Dateisystem, über das das System seinen eigenen Zustand und seine Einstellungen zeigt; sie ist keine Speicherstand-Datei.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: it is a symbolic link to a file that does not exist.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Es ist eine symbolische Verknüpfung auf eine Datei, die es nicht gibt.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: another file took its place while it was being opened; try again.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Während des Öffnens hat eine andere Datei ihren Platz eingenommen; versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; again: %2.</source>
        <translation>„%1“ konnte nicht erneut geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: another program has the file open and does not share it. Nothing was written. Close the file in that program and try again.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Ein anderes Programm hat die Datei geöffnet und gibt sie nicht frei. Es wurde nichts geschrieben. Schließen Sie die Datei in dem anderen Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: the file is marked read-only. To edit it, clear &quot;Read-only&quot; in its properties.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Die Datei ist als schreibgeschützt markiert. Um sie zu bearbeiten, entfernen Sie in ihren Eigenschaften das Häkchen bei „Schreibgeschützt“.</translation>
    </message>
    <message>
        <source>Could not check &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht geprüft werden: %2.</translation>
    </message>
    <message>
        <source>Could not find the size of &quot;%1&quot;: %2.</source>
        <translation>Die Größe von „%1“ konnte nicht ermittelt werden: %2.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Could not write to &quot;%1&quot;: %2.</source>
        <translation>In „%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Could not make sure the disk holds the changes to &quot;%1&quot;: %2.</source>
        <translation>Es konnte nicht sichergestellt werden, dass der Datenträger die Änderungen an „%1“ enthält: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too short to be a save state: it is %2 bytes long, and the editor needs at least %3 bytes. Nothing was written.</source>
        <translation>„%1“ ist zu kurz für einen Speicherstand: Die Datei ist %2 Bytes lang, der Editor braucht mindestens %3 Bytes. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted since the editor opened it. Nothing was written.</source>
        <translation>„%1“ wurde gelöscht, seit der Editor die Datei geöffnet hat. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; now leads to a different file than the one the editor opened: it was replaced, or saved anew under this name. Nothing was written.</source>
        <translation>„%1“ führt jetzt zu einer anderen Datei als der, die der Editor geöffnet hat: Sie wurde ersetzt oder unter diesem Namen neu gespeichert. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since the editor last read it. Nothing was written.</source>
        <translation>„%1“ wurde von einem anderen Programm geändert, seit der Editor die Datei zuletzt gelesen hat. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program while the editor was saving it: the changes went into a file no folder lists any more. Nothing is saved at that path.</source>
        <translation>„%1“ wurde von einem anderen Programm gelöscht, während der Editor die Datei speicherte: Die Änderungen gingen in eine Datei, die kein Ordner mehr aufführt. Unter diesem Pfad ist nichts gespeichert.</translation>
    </message>
    <message>
        <source>Another program put a different file at &quot;%1&quot; while the editor was saving it: the changes went into the file it replaced, not into the one now at that path.</source>
        <translation>Ein anderes Programm hat eine andere Datei unter „%1“ abgelegt, während der Editor speicherte: Die Änderungen gingen in die ersetzte Datei, nicht in die, die jetzt unter diesem Pfad liegt.</translation>
    </message>
    <message>
        <source>Another program cut &quot;%1&quot; short while the editor was saving it: it was %2 bytes long and is now %3. Open it again to see what it holds.</source>
        <translation>Ein anderes Programm hat „%1“ gekürzt, während der Editor die Datei speicherte: Sie war %2 Bytes lang und ist jetzt %3 Bytes lang. Öffnen Sie sie erneut, um zu sehen, was sie enthält.</translation>
    </message>
    <message>
        <source>position %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>positions %1 to %2</source>
        <translation>Positionen %1 bis %2</translation>
    </message>
    <message>
        <source>Another program made &quot;%1&quot; longer while the editor was saving it: it was %2 bytes long and is now %3. The editor&apos;s values are all in the file. Open it again to see what it holds.</source>
        <translation>Ein anderes Programm hat „%1“ verlängert, während der Editor die Datei speicherte: Sie war %2 Bytes lang und ist jetzt %3 Bytes lang. Die Werte des Editors stehen alle in der Datei. Öffnen Sie sie erneut, um zu sehen, was sie enthält.</translation>
    </message>
    <message>
        <source>Another program wrote into &quot;%1&quot; while the editor was saving it. The editor&apos;s values are all in the file; the other program changed bytes at %2, beside them, so the party may differ from what you see. Open it again to see what it holds.</source>
        <translation>Ein anderes Programm hat in „%1“ geschrieben, während der Editor die Datei speicherte. Die Werte des Editors stehen alle in der Datei; das andere Programm hat daneben Bytes an %2 geändert, die Gruppe kann daher von dem abweichen, was Sie sehen. Öffnen Sie sie erneut, um zu sehen, was sie enthält.</translation>
    </message>
    <message>
        <source>Another program wrote over part of the save in &quot;%1&quot; while the editor was saving it, at %2: the file does not hold all of what was saved. Open it again to see what it holds.</source>
        <translation>Ein anderes Programm hat in „%1“ einen Teil des Gespeicherten überschrieben, während der Editor die Datei speicherte, an %2: Die Datei enthält nicht alles, was gespeichert wurde. Öffnen Sie sie erneut, um zu sehen, was sie enthält.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: its name holds characters the system cannot show, and more than one file in its folder reads the same, so the editor cannot tell which one you chose. Give the file a name of plain letters and digits, then open it again.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Ihr Name enthält Zeichen, die das System nicht anzeigen kann, und mehr als eine Datei in ihrem Ordner liest sich gleich, daher kann der Editor nicht erkennen, welche Sie gewählt haben. Geben Sie der Datei einen Namen aus einfachen Buchstaben und Ziffern und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: the editor opens only files you may both read and write, and this file&apos;s permissions do not allow that. To edit it, allow reading and writing for yourself in its permissions (Properties in the file manager, or chmod u+rw).</source>
        <translation>„%1“ konnte nicht geöffnet werden: Der Editor öffnet nur Dateien, die Sie lesen und schreiben dürfen, und die Berechtigungen dieser Datei erlauben das nicht. Um sie zu bearbeiten, erlauben Sie sich in ihren Berechtigungen das Lesen und Schreiben (Eigenschaften im Dateimanager oder chmod u+rw).</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: it is a %2 file, compressed or packed, not a save state as Cygne writes it. The editor reads only Cygne&apos;s uncompressed .wss save states. Nothing was written.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Es ist eine %2-Datei, komprimiert oder gepackt, kein Speicherstand, wie Cygne ihn schreibt. Der Editor liest nur unkomprimierte .wss-Speicherstände von Cygne. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; still holds part of the editor&apos;s own earlier write, which failed and could not be undone. Nothing was written.</source>
        <translation>„%1“ enthält noch einen Teil des eigenen früheren Schreibens des Editors, das fehlschlug und nicht rückgängig gemacht werden konnte. Es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>fields</name>
    <message>
        <source>HP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>Gewandtheit</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Intelligenz</translation>
    </message>
    <message>
        <source>Vitality</source>
        <translation>Vitalität</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
</context>
<context>
    <name>info_window</name>
    <message>
        <source>Warning: Don&apos;t spit into the wind.</source>
        <translation>Warnung: Nicht gegen den Wind spucken.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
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
    <name>magic_editor</name>
    <message>
        <source>LV%1:</source>
        <translation>St%1:</translation>
    </message>
    <message>
        <source>Spell level %1, first value</source>
        <translation>Zauberstufe %1, erster Wert</translation>
    </message>
    <message>
        <source>Spell level %1, second value</source>
        <translation>Zauberstufe %1, zweiter Wert</translation>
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
        <source>Magic Level Editor</source>
        <translation>Magiestufen-Editor</translation>
    </message>
</context>
<context>
    <name>main_window</name>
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
        <source>&amp;Max Experience</source>
        <translation>&amp;Max. Erfahrung</translation>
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
        <source>Magic Editor</source>
        <translation>Magie-Editor</translation>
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
        <source>Max &amp;Steps</source>
        <translation>Max. Sch&amp;ritte</translation>
    </message>
    <message>
        <source>Maximum steps</source>
        <translation>Maximale Schritte</translation>
    </message>
    <message>
        <source>Max &amp;GP</source>
        <translation>Max. &amp;Gold</translation>
    </message>
    <message>
        <source>Maximum gold</source>
        <translation>Maximales Gold</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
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
        <source>Velmora WSC Save State Editor</source>
        <translation>Velmora WSC Speicherstand-Editor</translation>
    </message>
</context>
<context>
    <name>open_dialog</name>
    <message>
        <source>All Files (%1)</source>
        <translation>Alle Dateien (%1)</translation>
    </message>
    <message>
        <source>WSC Save State (%1)</source>
        <translation>WSC-Speicherstand (%1)</translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>VLM WSC Save State Editor</source>
        <translation>VLM WSC Speicherstand-Editor</translation>
    </message>
    <message>
        <source>© 2026 VLM Save Editor</source>
        <translation>© 2026 VLM Save Editor</translation>
    </message>
</context>
<context>
    <name>session</name>
    <message>
        <source>This file&apos;s path now leads to a different file: it was replaced, or saved anew under this name, since it was opened. Write Anyway writes into that other file; its party may differ from what you see.</source>
        <translation>Der Pfad dieser Datei führt jetzt zu einer anderen Datei: Sie wurde ersetzt oder unter diesem Namen neu gespeichert, seit sie geöffnet wurde. Trotzdem schreiben schreibt in jene andere Datei; ihre Gruppe kann von dem abweichen, was Sie sehen.</translation>
    </message>
    <message>
        <source>This file was deleted since it was opened. Write Anyway and Reload need a file at this path again; Cancel keeps your values in the window.</source>
        <translation>Diese Datei wurde gelöscht, seit sie geöffnet wurde. Trotzdem schreiben und Neu laden brauchen wieder eine Datei unter diesem Pfad; Abbrechen behält Ihre Werte im Fenster.</translation>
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
        <source>This file holds class code %1, which has no name here. Saving keeps it unless you pick a class.</source>
        <translation>Diese Datei enthält den Klassencode %1, für den es hier keinen Namen gibt. Speichern behält ihn bei, solange Sie keine Klasse wählen.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Saved GP @ %1</source>
        <translation>Gold auf %1 gespeichert</translation>
    </message>
    <message>
        <source>Saved Steps @ %1</source>
        <translation>Schritte auf %1 gespeichert</translation>
    </message>
    <message>
        <source>Maxed out Experience.  You&apos;ll gain all the levels you have left until you hit level 99.</source>
        <translation>Erfahrung auf das Maximum gesetzt.  Sie steigen alle verbleibenden Stufen bis Stufe 99 auf.</translation>
    </message>
    <message>
        <source>This file still holds part of the editor&apos;s own earlier write, which failed and could not be undone; no other program changed it. Write Anyway writes what you see into it; Reload shows what it holds now.</source>
        <translation>Diese Datei enthält noch einen Teil des eigenen früheren Schreibens des Editors, das fehlschlug und nicht rückgängig gemacht werden konnte; kein anderes Programm hat sie geändert. Trotzdem schreiben schreibt, was Sie sehen, in die Datei; Neu laden zeigt, was sie jetzt enthält.</translation>
    </message>
</context>
</TS>
