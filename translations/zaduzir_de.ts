<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Attribute</name>
    <message>
        <source>Agility (AGI)</source>
        <translation>Gewandtheit (GEW)</translation>
    </message>
    <message>
        <source>Appearance (APP)</source>
        <translation>Aussehen (AUS)</translation>
    </message>
    <message>
        <source>Build (BLD)</source>
        <translation>Körperbau (KÖR)</translation>
    </message>
    <message>
        <source>Creativity (CRE)</source>
        <translation>Kreativität (KRE)</translation>
    </message>
    <message>
        <source>Fitness (FIT)</source>
        <translation>Fitness (FIT)</translation>
    </message>
    <message>
        <source>Influence (INF)</source>
        <translation>Einfluss (EIN)</translation>
    </message>
    <message>
        <source>Knowledge (KNO)</source>
        <translation>Wissen (WIS)</translation>
    </message>
    <message>
        <source>Perception (PER)</source>
        <translation>Wahrnehmung (WAH)</translation>
    </message>
    <message>
        <source>Psyche (PSY)</source>
        <translation>Psyche (PSY)</translation>
    </message>
    <message>
        <source>Willpower (WIL)</source>
        <translation>Willenskraft (WIL)</translation>
    </message>
    <message>
        <source>Strength (STR)</source>
        <translation>Stärke (STÄ)</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Health (HEA)</source>
        <translation>Gesundheit (GES)</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Stamina (STA)</source>
        <translation>Ausdauer (AUD)</translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation>Ausdauer</translation>
    </message>
    <message>
        <source>Unarmed Dam (UD)</source>
        <translation>Unbew. Schaden (US)</translation>
    </message>
    <message>
        <source>Unarmed Damage</source>
        <translation>Unbewaffneter Schaden</translation>
    </message>
    <message>
        <source>Armed Damage (AD)</source>
        <translation>Bew. Schaden (BS)</translation>
    </message>
    <message>
        <source>Armed Damage</source>
        <translation>Bewaffneter Schaden</translation>
    </message>
    <message>
        <source>Flesh Wound</source>
        <translation>Fleischwunde</translation>
    </message>
    <message>
        <source>Deep Wound</source>
        <translation>Tiefe Wunde</translation>
    </message>
    <message>
        <source>Instant Death</source>
        <translation>Sofortiger Tod</translation>
    </message>
    <message>
        <source>System Shock</source>
        <translation>Systemschock</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>Gewandtheit</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Körperbau</translation>
    </message>
    <message>
        <source>Creativity</source>
        <translation>Kreativität</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>Einfluss</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Perception</source>
        <translation>Wahrnehmung</translation>
    </message>
    <message>
        <source>Psyche</source>
        <translation>Psyche</translation>
    </message>
    <message>
        <source>Willpower</source>
        <translation>Willenskraft</translation>
    </message>
</context>
<context>
    <name>Campaign</name>
    <message>
        <source>Gritty</source>
        <translation>Rau</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Filmreif</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Abenteuer</translation>
    </message>
</context>
<context>
    <name>Explain</name>
    <message>
        <source>attribute points</source>
        <translation>Attributpunkte</translation>
    </message>
    <message>
        <source>skill points</source>
        <translation>Fertigkeitspunkte</translation>
    </message>
    <message>
        <source>, rounded toward zero</source>
        <translation>, zur Null hin gerundet</translation>
    </message>
    <message>
        <source>, at least 1</source>
        <translation>, mindestens 1</translation>
    </message>
    <message>
        <source>Skill Max</source>
        <translation>Fertigkeitsmax.</translation>
    </message>
    <message>
        <source>%1 %2: %3 spent, %4 left</source>
        <translation>%1 %2: %3 ausgegeben, %4 übrig</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>%1 attribute point</source>
        <translation>%1 Attributpunkt</translation>
    </message>
    <message>
        <source>%1 attribute points</source>
        <translation>%1 Attributpunkte</translation>
    </message>
    <message>
        <source>%1 skill point</source>
        <translation>%1 Fertigkeitspunkt</translation>
    </message>
    <message>
        <source>%1 skill points</source>
        <translation>%1 Fertigkeitspunkte</translation>
    </message>
    <message>
        <source>costs %1 (%2 left)</source>
        <translation>kostet %1 (%2 übrig)</translation>
    </message>
    <message>
        <source>refunds %1 (%2 left)</source>
        <translation>erstattet %1 (%2 übrig)</translation>
    </message>
    <message>
        <source>costs no attribute points (%1 left)</source>
        <translation>kostet keine Attributpunkte (%1 übrig)</translation>
    </message>
    <message>
        <source>costs no skill points (%1 left)</source>
        <translation>kostet keine Fertigkeitspunkte (%1 übrig)</translation>
    </message>
    <message>
        <source>Raise %1 to %2: %3</source>
        <translation>%1 auf %2 erhöhen: %3</translation>
    </message>
    <message>
        <source>Lower %1 to %2: %3</source>
        <translation>%1 auf %2 senken: %3</translation>
    </message>
    <message>
        <source>Cannot raise %1 to %2: %3</source>
        <translation>%1 kann nicht auf %2 erhöht werden: %3</translation>
    </message>
    <message>
        <source>Cannot lower %1 to %2: %3</source>
        <translation>%1 kann nicht auf %2 gesenkt werden: %3</translation>
    </message>
    <message>
        <source>Gives back %1 (%2 left)</source>
        <translation>Gibt %1 zurück (%2 übrig)</translation>
    </message>
    <message>
        <source>Takes %1 more skill point (%2 left)</source>
        <translation>Braucht %1 Fertigkeitspunkt mehr (%2 übrig)</translation>
    </message>
    <message>
        <source>Takes %1 more skill points (%2 left)</source>
        <translation>Braucht %1 Fertigkeitspunkte mehr (%2 übrig)</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 auf %3</translation>
    </message>
    <message>
        <source>%1 loses its %2 specialization</source>
        <translation>%1 verliert %2 Spezialisierung</translation>
    </message>
    <message>
        <source>%1 loses its %2 specializations</source>
        <translation>%1 verliert %2 Spezialisierungen</translation>
    </message>
    <message>
        <source>%1 %2 specialization to %3</source>
        <translation>%1 %2 Spezialisierung auf %3</translation>
    </message>
    <message>
        <source>%1 %2 specializations to %3</source>
        <translation>%1 %2 Spezialisierungen auf %3</translation>
    </message>
    <message>
        <source>Skill levels: </source>
        <translation>Fertigkeitsstufen: </translation>
    </message>
    <message>
        <source>Derived values: </source>
        <translation>Abgeleitete Werte: </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 — %2%3</source>
        <translation>%1 — %2%3</translation>
    </message>
    <message>
        <source>Unnamed character</source>
        <translation>Unbenannter Charakter</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Cannot raise %1 past %2: that is the highest an attribute may be</source>
        <translation>%1 kann nicht über %2 erhöht werden: höher darf kein Attribut sein</translation>
    </message>
    <message>
        <source>Cannot raise %1 to %2: needs %3 attribute points, %4 left</source>
        <translation>%1 kann nicht auf %2 erhöht werden: braucht %3 Attributpunkte, %4 übrig</translation>
    </message>
    <message>
        <source>Cannot lower %1 below %2: that is the lowest an attribute may be</source>
        <translation>%1 kann nicht unter %2 gesenkt werden: niedriger darf kein Attribut sein</translation>
    </message>
    <message>
        <source>Cannot set %1 to %2: an attribute must be between %3 and %4</source>
        <translation>%1 kann nicht auf %2 gesetzt werden: ein Attribut muss zwischen %3 und %4 liegen</translation>
    </message>
    <message>
        <source>You have not met the prerequisites for this skill</source>
        <translation>Sie erfüllen die Voraussetzungen für diese Fertigkeit nicht</translation>
    </message>
    <message>
        <source>This skill is a prerequisite for %1</source>
        <translation>Diese Fertigkeit ist eine Voraussetzung für %1</translation>
    </message>
    <message>
        <source>%1 is at level %2 and names %3 in its prerequisites; lower %1 to 0 first.</source>
        <translation>%1 hat Stufe %2 und nennt %3 in seinen Voraussetzungen; senken Sie zuerst %1 auf 0.</translation>
    </message>
    <message>
        <source>%1 at level 2 (no skill of that name is on the skill list)</source>
        <translation>%1 auf Stufe 2 (keine Fertigkeit dieses Namens steht in der Fertigkeitsliste)</translation>
    </message>
    <message>
        <source>%1 at level 2 (now %2)</source>
        <translation>%1 auf Stufe 2 (jetzt %2)</translation>
    </message>
    <message>
        <source>Needs %1 or %2</source>
        <translation>Benötigt %1 oder %2</translation>
    </message>
    <message>
        <source>Needs %1 and %2</source>
        <translation>Benötigt %1 und %2</translation>
    </message>
    <message>
        <source>Needs %1</source>
        <translation>Benötigt %1</translation>
    </message>
    <message>
        <source>Cannot raise %1 past %2: %3</source>
        <translation>%1 kann nicht über %2 erhöht werden: %3</translation>
    </message>
    <message>
        <source>Cannot raise %1 past 2 without a specialization: click its name to add one</source>
        <translation>%1 kann ohne Spezialisierung nicht über 2 erhöht werden: klicken Sie auf den Namen, um eine hinzuzufügen</translation>
    </message>
    <message>
        <source>Cannot raise %1 to %2: needs %3 skill points, %4 left</source>
        <translation>%1 kann nicht auf %2 erhöht werden: braucht %3 Fertigkeitspunkte, %4 übrig</translation>
    </message>
    <message>
        <source>Cannot raise %1 past %2: New Player Limits cap every skill there</source>
        <translation>%1 kann nicht über %2 erhöht werden: die Einsteigergrenzen begrenzen jede Fertigkeit dort</translation>
    </message>
    <message>
        <source>Cannot lower %1 below 0</source>
        <translation>%1 kann nicht unter 0 gesenkt werden</translation>
    </message>
    <message>
        <source>%1 cannot pass level 2 without a specialization: set to 2</source>
        <translation>%1 kann ohne Spezialisierung nicht über Stufe 2 steigen: auf 2 gesetzt</translation>
    </message>
    <message>
        <source>no skill goes past level %1</source>
        <translation>keine Fertigkeit steigt über Stufe %1</translation>
    </message>
    <message>
        <source>%1, which is %2</source>
        <translation>%1, also %2</translation>
    </message>
    <message>
        <source>Cannot set %1 to %2: %3</source>
        <translation>%1 kann nicht auf %2 gesetzt werden: %3</translation>
    </message>
    <message>
        <source>New Player Limits cap it at 1 while %1 is below -1</source>
        <translation>die Einsteigergrenzen begrenzen sie auf 1, solange %1 unter -1 liegt</translation>
    </message>
    <message>
        <source>New Player Limits cap it at %1 + 2</source>
        <translation>die Einsteigergrenzen begrenzen sie auf %1 + 2</translation>
    </message>
    <message>
        <source>it may not pass %1 + 2</source>
        <translation>sie darf %1 + 2 nicht übersteigen</translation>
    </message>
    <message>
        <source>Each specialization costs %1 skill points</source>
        <translation>Jede Spezialisierung kostet %1 Fertigkeitspunkte</translation>
    </message>
    <message>
        <source>You can&apos;t specialize until you have at least 1 level in a skill</source>
        <translation>Spezialisieren können Sie sich erst ab mindestens Stufe 1 in einer Fertigkeit</translation>
    </message>
    <message>
        <source>Raise %1 to level 1 first.</source>
        <translation>Erhöhen Sie %1 zuerst auf Stufe 1.</translation>
    </message>
</context>
<context>
    <name>Specialization</name>
    <message>
        <source>%1 skill point</source>
        <translation>%1 Fertigkeitspunkt</translation>
    </message>
    <message>
        <source>%1 skill points</source>
        <translation>%1 Fertigkeitspunkte</translation>
    </message>
    <message>
        <source>Specializations for %1: %2</source>
        <translation>Spezialisierungen für %1: %2</translation>
    </message>
    <message>
        <source>%1, %2 specialization</source>
        <translation>%1, %2 Spezialisierung</translation>
    </message>
    <message>
        <source>%1, %2 specializations</source>
        <translation>%1, %2 Spezialisierungen</translation>
    </message>
    <message>
        <source>%1 specialization</source>
        <translation>%1 Spezialisierung</translation>
    </message>
    <message>
        <source>%1 specializations</source>
        <translation>%1 Spezialisierungen</translation>
    </message>
    <message>
        <source>%1, %2, %3 skill point left</source>
        <translation>%1, %2, %3 Fertigkeitspunkt übrig</translation>
    </message>
    <message>
        <source>%1, %2, %3 skill points left</source>
        <translation>%1, %2, %3 Fertigkeitspunkte übrig</translation>
    </message>
    <message>
        <source>%1 has no specializations to remove</source>
        <translation>%1 hat keine Spezialisierungen zum Entfernen</translation>
    </message>
    <message>
        <source>costs %1</source>
        <translation>kostet %1</translation>
    </message>
    <message>
        <source>no specialization to remove</source>
        <translation>keine Spezialisierung zum Entfernen</translation>
    </message>
    <message>
        <source>gives back %1</source>
        <translation>gibt %1 zurück</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1 (%2 specializations)</source>
        <translation>%1 (%2 Spezialisierungen)</translation>
    </message>
    <message>
        <source>%1 (%2 specialization)</source>
        <translation>%1 (%2 Spezialisierung)</translation>
    </message>
    <message>
        <source>%1: Click to specialize</source>
        <translation>%1: Zum Spezialisieren klicken</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Prerequisites: %1 at level 2</source>
        <translation>Voraussetzungen: %1 auf Stufe 2</translation>
    </message>
    <message>
        <source>Specialization required to excel past level 2</source>
        <translation>Über Stufe 2 hinaus ist eine Spezialisierung nötig</translation>
    </message>
    <message>
        <source>No special requirements</source>
        <translation>Keine besonderen Voraussetzungen</translation>
    </message>
</context>
<context>
    <name>vantorel::AttributesPage</name>
    <message>
        <source>Character name</source>
        <translation>Name des Charakters</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Attribute points left</source>
        <translation>Verbleibende Attributpunkte</translation>
    </message>
    <message>
        <source>Attribute Points</source>
        <translation>Attributpunkte</translation>
    </message>
    <message>
        <source>Lower %1</source>
        <translation>%1 senken</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>Wert von %1</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>%1 erhöhen</translation>
    </message>
</context>
<context>
    <name>vantorel::CatalogueReportDialog</name>
    <message>
        <source>Skill Catalogue</source>
        <translation>Fertigkeitskatalog</translation>
    </message>
    <message>
        <source>Skill catalogue report</source>
        <translation>Bericht zum Fertigkeitskatalog</translation>
    </message>
</context>
<context>
    <name>vantorel::CharacterDocument</name>
    <message>
        <source>Raise %1</source>
        <translation>%1 erhöhen</translation>
    </message>
    <message>
        <source>Lower %1</source>
        <translation>%1 senken</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Edit %1 Level</source>
        <translation>Stufe von %1 bearbeiten</translation>
    </message>
    <message>
        <source>%1 Specializations</source>
        <translation>Spezialisierungen von %1</translation>
    </message>
    <message>
        <source>Skill Type %1</source>
        <translation>Fertigkeitsart %1</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Name bearbeiten</translation>
    </message>
    <message>
        <source>Edit Concept</source>
        <translation>Konzept bearbeiten</translation>
    </message>
    <message>
        <source>Edit Background</source>
        <translation>Hintergrund bearbeiten</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>Beschreibung bearbeiten</translation>
    </message>
    <message>
        <source>Edit Notes</source>
        <translation>Notizen bearbeiten</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Campaign Level %1</source>
        <translation>Kampagnenstufe %1</translation>
    </message>
    <message>
        <source>New Player Limits</source>
        <translation>Einsteigergrenzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Random Character</source>
        <translation>Zufälliger Charakter</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>%1 laden</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>%1 is not a character file; the character on screen stays as it was.</source>
        <translation>%1 ist keine Charakterdatei; der angezeigte Charakter bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>vantorel::CharacterWindows</name>
    <message>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
</context>
<context>
    <name>vantorel::DocumentCommands</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Character Files (*.chr)</source>
        <translation>Charakterdateien (*.chr)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Save changes to the character before loading %1?</source>
        <translation>Änderungen am Charakter speichern, bevor %1 geladen wird?</translation>
    </message>
    <message>
        <source>%1 is no longer there; it has been taken off Open Recent.</source>
        <translation>%1 ist nicht mehr vorhanden und wurde aus „Zuletzt geöffnet“ entfernt.</translation>
    </message>
    <message>
        <source>Drop one character file at a time.</source>
        <translation>Bitte jeweils nur eine Charakterdatei ablegen.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a character file.</source>
        <translation>%1 ist ein Ordner, keine Charakterdatei.</translation>
    </message>
    <message>
        <source>%1 (%2), last changed %3</source>
        <translation>%1 (%2), zuletzt geändert %3</translation>
    </message>
    <message>
        <source>a character without a name</source>
        <translation>ein Charakter ohne Namen</translation>
    </message>
    <message>
        <source>never saved</source>
        <translation>nie gespeichert</translation>
    </message>
    <message>
        <source>Restore brings back the first; the others are offered again at the next start.</source>
        <translation>„Wiederherstellen“ holt den ersten zurück; die anderen werden beim nächsten Start erneut angeboten.</translation>
    </message>
    <message>
        <source>Restore the character you were editing when the program stopped?</source>
        <translation>Den Charakter wiederherstellen, den Sie bearbeitet haben, als das Programm beendet wurde?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Save changes to the character before closing?</source>
        <translation>Änderungen am Charakter vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save changes to the character before replacing it?</source>
        <translation>Änderungen am Charakter speichern, bevor er ersetzt wird?</translation>
    </message>
</context>
<context>
    <name>vantorel::FileChoiceDialog</name>
    <message>
        <source>%1 is read-only, so it cannot be replaced. Choose another name.</source>
        <translation>%1 ist schreibgeschützt und kann daher nicht ersetzt werden. Bitte einen anderen Namen wählen.</translation>
    </message>
</context>
<context>
    <name>vantorel::MainWindow</name>
    <message>
        <source>Character sheet</source>
        <translation>Charakterbogen</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Fertigkeiten</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>How Points Work</source>
        <translation>So funktionieren Punkte</translation>
    </message>
    <message>
        <source>Skill Catalogue...</source>
        <translation>Fertigkeitskatalog …</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Campaign Level...</source>
        <translation>Kampagnenstufe …</translation>
    </message>
    <message>
        <source>New Player Limits</source>
        <translation>Einsteigergrenzen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>About ZaduZir</source>
        <translation>Über ZaduZir</translation>
    </message>
    <message>
        <source>%1 %2<byte value="xd"/>
<byte value="xd"/>
By the Vantorel team</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>vantorel::NotesPage</name>
    <message>
        <source>Concept</source>
        <translation>Konzept</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Choose Picture...</source>
        <translation>Bild wählen …</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Looks, manner</source>
        <translation>Aussehen, Auftreten</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>The picture cannot be shown</source>
        <translation>Das Bild kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be the portrait: %2. The character stays as it was.</source>
        <translation>%1 kann nicht das Porträt sein: %2. Der Charakter bleibt unverändert.</translation>
    </message>
    <message>
        <source>The picture is too large to keep; the character stays as it was.</source>
        <translation>Das Bild ist zu groß, um es zu behalten; der Charakter bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>vantorel::PartyExportCommand</name>
    <message>
        <source>Party Sheet...</source>
        <translation>Gruppenbogen …</translation>
    </message>
    <message>
        <source>Party Sheet</source>
        <translation>Gruppenbogen</translation>
    </message>
    <message>
        <source>Make the party sheet of the characters in the open windows, or of character files?</source>
        <translation>Den Gruppenbogen aus den Charakteren der offenen Fenster erstellen oder aus Charakterdateien?</translation>
    </message>
    <message>
        <source>Open Windows</source>
        <translation>Offene Fenster</translation>
    </message>
    <message>
        <source>Files...</source>
        <translation>Dateien …</translation>
    </message>
    <message>
        <source>Party Members</source>
        <translation>Gruppenmitglieder</translation>
    </message>
    <message>
        <source>Characters (*.chr)</source>
        <translation>Charaktere (*.chr)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Party Sheet</source>
        <translation>Gruppenbogen exportieren</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Text (Markdown) (*.md *.txt)</source>
        <translation>Text (Markdown) (*.md *.txt)</translation>
    </message>
    <message>
        <source>party.pdf</source>
        <translation>gruppe.pdf</translation>
    </message>
    <message>
        <source>The party sheet was written.</source>
        <translation>Der Gruppenbogen wurde geschrieben.</translation>
    </message>
    <message>
        <source>No party sheet was written.</source>
        <translation>Es wurde kein Gruppenbogen geschrieben.</translation>
    </message>
</context>
<context>
    <name>vantorel::QuickGuideDialog</name>
    <message>
        <source>How Points Work</source>
        <translation>So funktionieren Punkte</translation>
    </message>
    <message>
        <source>How points work</source>
        <translation>So funktionieren Punkte</translation>
    </message>
</context>
<context>
    <name>vantorel::RandomCharacterCommand</name>
    <message>
        <source>Random Character...</source>
        <translation>Zufälliger Charakter …</translation>
    </message>
    <message>
        <source>A whole character at the campaign level %1, within New Player Limits.</source>
        <translation>Ein vollständiger Charakter auf der Kampagnenstufe %1, innerhalb der Einsteigergrenzen.</translation>
    </message>
    <message>
        <source>A whole character at the campaign level %1.</source>
        <translation>Ein vollständiger Charakter auf der Kampagnenstufe %1.</translation>
    </message>
    <message>
        <source>The same seed and archetype give the same character again.</source>
        <translation>Derselbe Startwert und derselbe Archetyp ergeben wieder denselben Charakter.</translation>
    </message>
</context>
<context>
    <name>vantorel::RandomCharacterDialog</name>
    <message>
        <source>Random Character</source>
        <translation>Zufälliger Charakter</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>New Seed</source>
        <translation>Neuer Startwert</translation>
    </message>
    <message>
        <source>Archetype:</source>
        <translation>Archetyp:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>A seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>Ein Startwert ist eine ganze Zahl von 0 bis 18446744073709551615.</translation>
    </message>
</context>
<context>
    <name>vantorel::SheetCommands</name>
    <message>
        <source>Print...</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Druckvorschau …</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>PDF...</source>
        <translation>PDF …</translation>
    </message>
    <message>
        <source>Text (Markdown)...</source>
        <translation>Text (Markdown) …</translation>
    </message>
    <message>
        <source>JSON...</source>
        <translation>JSON …</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>Drucken ist nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Markdown text (*.md *.txt)</source>
        <translation>Markdown-Text (*.md *.txt)</translation>
    </message>
    <message>
        <source>JSON documents (*.json)</source>
        <translation>JSON-Dokumente (*.json)</translation>
    </message>
    <message>
        <source>Export Sheet</source>
        <translation>Bogen exportieren</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 is the character&apos;s own file %2; an export there would replace the character. Choose another name.</source>
        <translation>%1 ist die Datei %2 des Charakters selbst; ein Export dorthin würde den Charakter ersetzen. Bitte einen anderen Namen wählen.</translation>
    </message>
</context>
<context>
    <name>vantorel::SheetPage</name>
    <message>
        <source>Character sheet</source>
        <translation>Charakterbogen</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Derived value</source>
        <translation>Abgeleiteter Wert</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Fertigkeiten</translation>
    </message>
    <message>
        <source>(bold: complex; Sp.: specializations)</source>
        <translation>(fett: komplex; Sp.: Spezialisierungen)</translation>
    </message>
    <message>
        <source>No skills.</source>
        <translation>Keine Fertigkeiten.</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Fertigkeit</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Sp.</source>
        <translation>Sp.</translation>
    </message>
    <message>
        <source>… the Notes tab holds the whole text.</source>
        <translation>… der vollständige Text steht im Reiter Notizen.</translation>
    </message>
    <message>
        <source>Copy Sheet as Text</source>
        <translation>Bogen als Text kopieren</translation>
    </message>
</context>
<context>
    <name>vantorel::SheetPrinter</name>
    <message>
        <source>Could not print the sheet on &quot;%1&quot;.</source>
        <translation>Der Bogen konnte nicht auf „%1“ gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>vantorel::SkillsPage</name>
    <message>
        <source>Skill type</source>
        <translation>Fertigkeitsart</translation>
    </message>
    <message>
        <source>Skill types</source>
        <translation>Fertigkeitsarten</translation>
    </message>
    <message>
        <source>Skill Type</source>
        <translation>Fertigkeitsart</translation>
    </message>
    <message>
        <source>Skill points left</source>
        <translation>Verbleibende Fertigkeitspunkte</translation>
    </message>
    <message>
        <source>Skill Points</source>
        <translation>Fertigkeitspunkte</translation>
    </message>
    <message>
        <source>Skill Max:</source>
        <translation>Fertigkeitsmax.:</translation>
    </message>
    <message>
        <source>skill %1</source>
        <translation>Fertigkeit %1</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Fertigkeit</translation>
    </message>
    <message>
        <source>Specializations of %1</source>
        <translation>Spezialisierungen von %1</translation>
    </message>
    <message>
        <source>Lower %1 level</source>
        <translation>Stufe von %1 senken</translation>
    </message>
    <message>
        <source>Skill %1 level</source>
        <translation>Stufe der Fertigkeit %1</translation>
    </message>
    <message>
        <source>Raise %1 level</source>
        <translation>Stufe von %1 erhöhen</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Stufe von %1</translation>
    </message>
</context>
<context>
    <name>vantorel::SpecialForm</name>
    <message>
        <source>Specialization</source>
        <translation>Spezialisierung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Remove Specialization</source>
        <translation>Spezialisierung entfernen</translation>
    </message>
    <message>
        <source>Add Specialization</source>
        <translation>Spezialisierung hinzufügen</translation>
    </message>
    <message>
        <source>Specialization names</source>
        <translation>Namen der Spezialisierungen</translation>
    </message>
    <message>
        <source>Name each specialization, if you like (for example Rapier)</source>
        <translation>Benennen Sie jede Spezialisierung, wenn Sie möchten (zum Beispiel Rapier)</translation>
    </message>
    <message>
        <source>Remove the specialization “%1”?</source>
        <translation>Die Spezialisierung „%1“ entfernen?</translation>
    </message>
</context>
<context>
    <name>vantorel::ViewCommands</name>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Language (applies at the next start)</source>
        <translation>Sprache (gilt ab dem nächsten Start)</translation>
    </message>
</context>
</TS>
