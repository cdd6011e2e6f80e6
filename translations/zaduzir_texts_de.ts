<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CatalogueReport</name>
    <message>
        <source>Unarmed Damage</source>
        <translation>Unbewaffneter Schaden</translation>
    </message>
    <message>
        <source>Armed Damage</source>
        <translation>Bewaffneter Schaden</translation>
    </message>
    <message>
        <source>%1; the line stores nothing</source>
        <translation>%1; die Zeile speichert nichts</translation>
    </message>
    <message>
        <source>no skill is named %1 (did you mean %2?)</source>
        <translation>keine Fertigkeit heißt %1 (meinten Sie %2?)</translation>
    </message>
    <message>
        <source>%1…&quot; (%2 characters)</source>
        <translation>%1…&quot; (%2 Zeichen)</translation>
    </message>
    <message>
        <source>no tab: the fields are separated by blanks, but only a tab separates them</source>
        <translation>kein Tabulator: die Felder sind durch Leerzeichen getrennt, aber nur ein Tabulator trennt sie</translation>
    </message>
    <message>
        <source>no tab, so no category</source>
        <translation>kein Tabulator, also keine Kategorie</translation>
    </message>
    <message>
        <source>nothing after the tab, so no category</source>
        <translation>nichts nach dem Tabulator, also keine Kategorie</translation>
    </message>
    <message>
        <source>the line begins with a tab, so the name is empty and %1 is read as the category</source>
        <translation>die Zeile beginnt mit einem Tabulator, also ist der Name leer und %1 wird als Kategorie gelesen</translation>
    </message>
    <message>
        <source>the category %1 is not written exactly %2 (capitals matter)</source>
        <translation>die Kategorie %1 ist nicht genau %2 geschrieben (Groß- und Kleinschreibung zählt)</translation>
    </message>
    <message>
        <source>the category %1 has blanks around it, which belong to it</source>
        <translation>die Kategorie %1 hat Leerzeichen um sich, die zu ihr gehören</translation>
    </message>
    <message>
        <source>the category %1 is not one of the nine (did you mean %2?)</source>
        <translation>die Kategorie %1 ist keine der neun (meinten Sie %2?)</translation>
    </message>
    <message>
        <source>%1 is not one of the nine categories</source>
        <translation>%1 ist keine der neun Kategorien</translation>
    </message>
    <message>
        <source>a 28th %1 skill, but a category holds 27: reading stops here, so this line stores nothing</source>
        <translation>eine 28. Fertigkeit in %1, aber eine Kategorie fasst 27: das Lesen endet hier, also speichert diese Zeile nichts</translation>
    </message>
    <message>
        <source>a 28th %1 skill, but a category holds 27: reading stops here, so this line stores nothing and the %2 line after it is never read</source>
        <translation>eine 28. Fertigkeit in %1, aber eine Kategorie fasst 27: das Lesen endet hier, also speichert diese Zeile nichts, und die Zeile danach wird nie gelesen</translation>
    </message>
    <message>
        <source>a 28th %1 skill, but a category holds 27: reading stops here, so this line stores nothing and the %2 lines after it are never read</source>
        <translation>eine 28. Fertigkeit in %1, aber eine Kategorie fasst 27: das Lesen endet hier, also speichert diese Zeile nichts, und die %2 Zeilen danach werden nie gelesen</translation>
    </message>
    <message>
        <source>the 27th %1 skill: stored, but the grid has 26 rows, so it is never shown and no prerequisite can name it</source>
        <translation>die 27. Fertigkeit in %1: gespeichert, aber das Raster hat 26 Zeilen, also wird sie nie gezeigt, und keine Voraussetzung kann sie nennen</translation>
    </message>
    <message>
        <source>the skill has no name, so its row stays empty</source>
        <translation>die Fertigkeit hat keinen Namen, also bleibt ihre Zeile leer</translation>
    </message>
    <message>
        <source>the name %1 has blanks at its ends, which belong to the name</source>
        <translation>der Name %1 hat Leerzeichen an den Enden, die zum Namen gehören</translation>
    </message>
    <message>
        <source>the name %1 keeps a second star: only one star marks a complex skill</source>
        <translation>der Name %1 behält einen zweiten Stern: nur ein Stern kennzeichnet eine komplexe Fertigkeit</translation>
    </message>
    <message>
        <source>the name %1 holds control characters</source>
        <translation>der Name %1 enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>the name is %1 characters long</source>
        <translation>der Name ist %1 Zeichen lang</translation>
    </message>
    <message>
        <source>%1 is not written exactly %2, so %3 does not follow its level</source>
        <translation>%1 ist nicht genau %2 geschrieben, also folgt %3 nicht ihrer Stufe</translation>
    </message>
    <message>
        <source>the requirement %1 has blanks around the star, so it is read as the name of a prerequisite, not as the mark that a specialization is needed, and the skill can never be raised</source>
        <translation>die Anforderung %1 hat Leerzeichen um den Stern, also wird sie als Name einer Voraussetzung gelesen, nicht als Zeichen, dass eine Spezialisierung nötig ist, und die Fertigkeit kann nie gesteigert werden</translation>
    </message>
    <message>
        <source>a prerequisite text of %1 characters: no name that long is checked, and the skill is taken to be out of reach</source>
        <translation>ein Voraussetzungstext von %1 Zeichen: kein so langer Name wird geprüft, und die Fertigkeit gilt als unerreichbar</translation>
    </message>
    <message>
        <source>%1 is already the name of the skill on line %2</source>
        <translation>%1 ist schon der Name der Fertigkeit in Zeile %2</translation>
    </message>
    <message>
        <source>%1; prerequisites look only at the one on line %2</source>
        <translation>%1; Voraussetzungen sehen nur die in Zeile %2</translation>
    </message>
    <message>
        <source>%1, and a character file cannot tell the two apart</source>
        <translation>%1, und eine Charakterdatei kann die beiden nicht unterscheiden</translation>
    </message>
    <message>
        <source>%1; %2 follows the last one in the file</source>
        <translation>%1; %2 folgt der letzten in der Datei</translation>
    </message>
    <message>
        <source>%1 differs from %2 (line %3) only in capitals, which a character file does not tell apart</source>
        <translation>%1 unterscheidet sich von %2 (Zeile %3) nur in der Groß- und Kleinschreibung, die eine Charakterdatei nicht unterscheidet</translation>
    </message>
    <message>
        <source>an empty name beside &quot;%1&quot;</source>
        <translation>ein leerer Name neben &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is looked up as one name: a prerequisite joins two names, by one &quot;|&quot; or one &quot;&amp;&quot;, and no more</source>
        <translation>%1 wird als ein Name gesucht: eine Voraussetzung verbindet zwei Namen, durch ein &quot;|&quot; oder ein &quot;&amp;&quot;, und nicht mehr</translation>
    </message>
    <message>
        <source>%1 holds a tab, which becomes part of the name</source>
        <translation>%1 enthält einen Tabulator, der Teil des Namens wird</translation>
    </message>
    <message>
        <source>%1 has blanks around it, which belong to the name</source>
        <translation>%1 hat Leerzeichen um sich, die zum Namen gehören</translation>
    </message>
    <message>
        <source>%1 carries a star: prerequisites name a complex skill without it</source>
        <translation>%1 trägt einen Stern: Voraussetzungen nennen eine komplexe Fertigkeit ohne ihn</translation>
    </message>
    <message>
        <source>%1 is the 27th skill of its category (line %2), which no prerequisite can name</source>
        <translation>%1 ist die 27. Fertigkeit ihrer Kategorie (Zeile %2), die keine Voraussetzung nennen kann</translation>
    </message>
    <message>
        <source>no skill is named %1 (did you mean %2? capitals matter)</source>
        <translation>keine Fertigkeit heißt %1 (meinten Sie %2? Groß- und Kleinschreibung zählt)</translation>
    </message>
    <message>
        <source>no skill is named %1 in the lines read before line %2</source>
        <translation>keine Fertigkeit heißt %1 in den Zeilen, die vor Zeile %2 gelesen wurden</translation>
    </message>
    <message>
        <source>no skill is named %1</source>
        <translation>keine Fertigkeit heißt %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, und %2</translation>
    </message>
    <message>
        <source>prerequisite: %1, so %2 can never be raised</source>
        <translation>Voraussetzung: %1, also kann %2 nie gesteigert werden</translation>
    </message>
    <message>
        <source>prerequisite: %1, so only %2 can meet it</source>
        <translation>Voraussetzung: %1, also kann nur %2 sie erfüllen</translation>
    </message>
    <message>
        <source>needs %1 (line %2), which can never be raised, so it can never be raised either</source>
        <translation>braucht %1 (Zeile %2), die nie gesteigert werden kann, also kann auch sie nie gesteigert werden</translation>
    </message>
    <message>
        <source>%1 names itself as its prerequisite, so it can never be raised</source>
        <translation>%1 nennt sich selbst als Voraussetzung, also kann sie nie gesteigert werden</translation>
    </message>
    <message>
        <source>needs %1, which names itself as its prerequisite, so %2 can never be raised</source>
        <translation>braucht %1, die sich selbst als Voraussetzung nennt, also kann %2 nie gesteigert werden</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>%1, … (%2 skills in all)</source>
        <translation>%1, … (%2 Fertigkeiten insgesamt)</translation>
    </message>
    <message>
        <source>its prerequisites go round in a circle (%1), so none of them can ever be raised</source>
        <translation>ihre Voraussetzungen drehen sich im Kreis (%1), also kann keine von ihnen je gesteigert werden</translation>
    </message>
    <message>
        <source>needs %1, whose prerequisites go round in a circle (%2), so %3 can never be raised</source>
        <translation>braucht %1, deren Voraussetzungen sich im Kreis drehen (%2), also kann %3 nie gesteigert werden</translation>
    </message>
    <message>
        <source>%1 stands inside the prerequisite %2 of %3 (line %4) as part of another name, so while %3 has a level, %1 cannot be lowered below 2</source>
        <translation>%1 steht in der Voraussetzung %2 von %3 (Zeile %4) als Teil eines anderen Namens, also kann %1 nicht unter 2 gesenkt werden, solange %3 eine Stufe hat</translation>
    </message>
    <message>
        <source>%1: </source>
        <translation>%1: </translation>
    </message>
    <message>
        <source>%1 (%2): </source>
        <translation>%1 (%2): </translation>
    </message>
    <message>
        <source>not found.</source>
        <translation>nicht gefunden.</translation>
    </message>
    <message>
        <source>cannot be read: %1.</source>
        <translation>kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>read up to line %1 of %2, where a category gets a 28th skill.</source>
        <translation>bis Zeile %1 von %2 gelesen, wo eine Kategorie eine 28. Fertigkeit bekommt.</translation>
    </message>
    <message>
        <source>read to the end, %1 line.</source>
        <translation>bis zum Ende gelesen, %1 Zeile.</translation>
    </message>
    <message>
        <source>read to the end, %1 lines.</source>
        <translation>bis zum Ende gelesen, %1 Zeilen.</translation>
    </message>
    <message>
        <source>Skills per category (%1 in all):</source>
        <translation>Fertigkeiten je Kategorie (%1 insgesamt):</translation>
    </message>
    <message>
        <source>%1 blank line stores nothing.</source>
        <translation>%1 leere Zeile speichert nichts.</translation>
    </message>
    <message>
        <source>%1 blank lines store nothing.</source>
        <translation>%1 leere Zeilen speichern nichts.</translation>
    </message>
    <message>
        <source>No line needs a look.</source>
        <translation>Keine Zeile muss geprüft werden.</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>%1 line needs a look:</source>
        <translation>%1 Zeile muss geprüft werden:</translation>
    </message>
    <message>
        <source>%1 lines need a look:</source>
        <translation>%1 Zeilen müssen geprüft werden:</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>… and %1 more, not listed.</source>
        <translation>… und %1 weitere, nicht aufgeführt.</translation>
    </message>
    <message>
        <source>No skill catalogue could be read: the program starts with no skills.</source>
        <translation>Kein Fertigkeitskatalog konnte gelesen werden: das Programm startet ohne Fertigkeiten.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Skill catalogue report</source>
        <translation>Bericht zum Fertigkeitskatalog</translation>
    </message>
    <message>
        <source>The skills come from %1.</source>
        <translation>Die Fertigkeiten stammen aus %1.</translation>
    </message>
    <message>
        <source>Start-up turned to this file because the one before could not serve.</source>
        <translation>Beim Start wurde diese Datei genommen, weil die vorige nicht taugte.</translation>
    </message>
    <message>
        <source>%1 line needs a look</source>
        <translation>%1 Zeile muss geprüft werden</translation>
    </message>
    <message>
        <source>%1 lines need a look</source>
        <translation>%1 Zeilen müssen geprüft werden</translation>
    </message>
    <message>
        <source>%1 file could not be read</source>
        <translation>%1 Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 files could not be read</source>
        <translation>%1 Dateien konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 skill from %2.</source>
        <translation>%1 Fertigkeit aus %2.</translation>
    </message>
    <message>
        <source>%1 skills from %2.</source>
        <translation>%1 Fertigkeiten aus %2.</translation>
    </message>
</context>
<context>
    <name>CharacterSheet</name>
    <message>
        <source>Unnamed character</source>
        <translation>Unbenannter Charakter</translation>
    </message>
    <message>
        <source>Attribute points are overspent: %1 spent of a pool of %2.</source>
        <translation>Attributpunkte sind überzogen: %1 ausgegeben von einem Vorrat von %2.</translation>
    </message>
    <message>
        <source>Skill points are overspent: %1 spent of a pool of %2.</source>
        <translation>Fertigkeitspunkte sind überzogen: %1 ausgegeben von einem Vorrat von %2.</translation>
    </message>
    <message>
        <source>%1 is at level %2, but its prerequisites are not met: %3.</source>
        <translation>%1 steht auf Stufe %2, aber ihre Voraussetzungen sind nicht erfüllt: %3.</translation>
    </message>
    <message>
        <source>%1 is at level %2, but %3.</source>
        <translation>%1 steht auf Stufe %2, aber %3.</translation>
    </message>
    <message>
        <source>%1 is at level %2, but %3, which is %4.</source>
        <translation>%1 steht auf Stufe %2, aber %3, und das ist %4.</translation>
    </message>
    <message>
        <source>%1 is at level %2, but it cannot pass level 2 without a specialization.</source>
        <translation>%1 steht auf Stufe %2, kann aber ohne Spezialisierung nicht über Stufe 2 hinaus.</translation>
    </message>
    <message>
        <source>%1 has %2 specialization but no level; it still costs %3 skill points.</source>
        <translation>%1 hat %2 Spezialisierung, aber keine Stufe; sie kostet trotzdem %3 Fertigkeitspunkte.</translation>
    </message>
    <message>
        <source>%1 has %2 specializations but no level; they still cost %3 skill points.</source>
        <translation>%1 hat %2 Spezialisierungen, aber keine Stufe; sie kosten trotzdem %3 Fertigkeitspunkte.</translation>
    </message>
    <message>
        <source>%1 spent, %2 left of %3</source>
        <translation>%1 ausgegeben, %2 übrig von %3</translation>
    </message>
    <message>
        <source>Problems: %1</source>
        <translation>Probleme: %1</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>%1, value %2, cost %3</source>
        <translation>%1, Wert %2, Kosten %3</translation>
    </message>
    <message>
        <source>Derived values</source>
        <translation>Abgeleitete Werte</translation>
    </message>
    <message>
        <source>%1, value %2</source>
        <translation>%1, Wert %2</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Fertigkeiten</translation>
    </message>
    <message>
        <source>No skills.</source>
        <translation>Keine Fertigkeiten.</translation>
    </message>
    <message>
        <source>%1 skills</source>
        <translation>%1-Fertigkeiten</translation>
    </message>
    <message>
        <source>%1, complex, level %2, %3 specialization, cost %4</source>
        <translation>%1, komplex, Stufe %2, %3 Spezialisierung, Kosten %4</translation>
    </message>
    <message>
        <source>%1, complex, level %2, %3 specializations, cost %4</source>
        <translation>%1, komplex, Stufe %2, %3 Spezialisierungen, Kosten %4</translation>
    </message>
    <message>
        <source>%1, level %2, %3 specialization, cost %4</source>
        <translation>%1, Stufe %2, %3 Spezialisierung, Kosten %4</translation>
    </message>
    <message>
        <source>%1, level %2, %3 specializations, cost %4</source>
        <translation>%1, Stufe %2, %3 Spezialisierungen, Kosten %4</translation>
    </message>
    <message>
        <source>%1, complex, level %2, cost %3</source>
        <translation>%1, komplex, Stufe %2, Kosten %3</translation>
    </message>
    <message>
        <source>%1, level %2, cost %3</source>
        <translation>%1, Stufe %2, Kosten %3</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Campaign level: %1</source>
        <translation>Kampagnenstufe: %1</translation>
    </message>
    <message>
        <source>New Player Limits: on</source>
        <translation>Einsteigergrenzen: an</translation>
    </message>
    <message>
        <source>New Player Limits: off</source>
        <translation>Einsteigergrenzen: aus</translation>
    </message>
    <message>
        <source>Attribute points</source>
        <translation>Attributpunkte</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>Fertigkeitspunkte</translation>
    </message>
</context>
<context>
    <name>DataFileReport</name>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>%1 line needs a look.</source>
        <translation>%1 Zeile muss geprüft werden.</translation>
    </message>
    <message>
        <source>%1 lines need a look.</source>
        <translation>%1 Zeilen müssen geprüft werden.</translation>
    </message>
    <message>
        <source>%1: </source>
        <translation>%1: </translation>
    </message>
    <message>
        <source>%1 (%2): </source>
        <translation>%1 (%2): </translation>
    </message>
    <message>
        <source>not found.</source>
        <translation>nicht gefunden.</translation>
    </message>
    <message>
        <source>cannot be read: %1.</source>
        <translation>kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>read to the end, %1 line.</source>
        <translation>bis zum Ende gelesen, %1 Zeile.</translation>
    </message>
    <message>
        <source>read to the end, %1 lines.</source>
        <translation>bis zum Ende gelesen, %1 Zeilen.</translation>
    </message>
    <message>
        <source>%1 line needs a look:</source>
        <translation>%1 Zeile muss geprüft werden:</translation>
    </message>
    <message>
        <source>%1 lines need a look:</source>
        <translation>%1 Zeilen müssen geprüft werden:</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>… and %1 more, not listed.</source>
        <translation>… und %1 weitere, nicht aufgeführt.</translation>
    </message>
    <message>
        <source>%1 holds no names: random characters are named after their archetype and seed, such as &quot;%2&quot;.</source>
        <translation>%1 enthält keine Namen: Zufallscharaktere werden nach Archetyp und Startwert benannt, etwa &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>No name list could be read: random characters are named after their archetype and seed, such as &quot;%1&quot;.</source>
        <translation>Keine Namensliste konnte gelesen werden: Zufallscharaktere werden nach Archetyp und Startwert benannt, etwa &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Archetype file report</source>
        <translation>Bericht zur Archetypdatei</translation>
    </message>
    <message>
        <source>%1 (built in)</source>
        <translation>%1 (eingebaut)</translation>
    </message>
    <message>
        <source>Archetypes to choose from (%1):.</source>
        <translation>Archetypen zur Auswahl (%1):.</translation>
    </message>
    <message>
        <source>Archetypes to choose from (%1): %2.</source>
        <translation>Archetypen zur Auswahl (%1): %2.</translation>
    </message>
    <message>
        <source>Name list report</source>
        <translation>Bericht zur Namensliste</translation>
    </message>
    <message>
        <source>No archetype file could be read: only the built-in %1 archetype is available.</source>
        <translation>Keine Archetypdatei konnte gelesen werden: nur der eingebaute Archetyp %1 steht zur Wahl.</translation>
    </message>
    <message>
        <source>%1 archetype from %2.</source>
        <translation>%1 Archetyp aus %2.</translation>
    </message>
    <message>
        <source>%1 archetypes from %2.</source>
        <translation>%1 Archetypen aus %2.</translation>
    </message>
    <message>
        <source>%1 name from %2.</source>
        <translation>%1 Name aus %2.</translation>
    </message>
    <message>
        <source>%1 names from %2.</source>
        <translation>%1 Namen aus %2.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1, so it is not replaced</source>
        <translation>%1 und wird daher nicht ersetzt</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>reading it failed partway (%1)</source>
        <translation>das Lesen brach mittendrin ab (%1)</translation>
    </message>
    <message>
        <source>the concept</source>
        <translation>das Konzept</translation>
    </message>
    <message>
        <source>the background</source>
        <translation>der Hintergrund</translation>
    </message>
    <message>
        <source>the description</source>
        <translation>die Beschreibung</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>die Notizen</translation>
    </message>
    <message>
        <source>the portrait</source>
        <translation>das Porträt</translation>
    </message>
    <message>
        <source>its parts are numbered wrongly</source>
        <translation>seine Teile sind falsch nummeriert</translation>
    </message>
    <message>
        <source>some of its parts are missing or out of order</source>
        <translation>einige seiner Teile fehlen oder sind nicht in der richtigen Reihenfolge</translation>
    </message>
    <message>
        <source>it is longer than a character file may hold</source>
        <translation>es ist länger, als eine Charakterdatei fassen darf</translation>
    </message>
    <message>
        <source>a specialization&apos;s name on line %1: it is not written as a character file writes one</source>
        <translation>der Name einer Spezialisierung in Zeile %1: er ist nicht so geschrieben, wie eine Charakterdatei ihn schreibt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>it is cut short, %1 of its %2 parts are missing</source>
        <translation>es ist abgeschnitten, %1 seiner %2 Teile fehlen</translation>
    </message>
    <message>
        <source>it holds an &quot;&amp;&quot; that starts no character reference</source>
        <translation>es enthält ein &quot;&amp;&quot;, das keinen Zeichenverweis beginnt</translation>
    </message>
    <message>
        <source>it is not written in base64</source>
        <translation>es ist nicht in Base64 geschrieben</translation>
    </message>
    <message>
        <source>it is larger than a portrait may be</source>
        <translation>es ist größer, als ein Porträt sein darf</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; of a specialization of %2: the skill list holds no such skill</source>
        <translation>der Name &quot;%1&quot; einer Spezialisierung von %2: die Fertigkeitenliste enthält keine solche Fertigkeit</translation>
    </message>
    <message>
        <source>%1 name of specializations %2 does not have</source>
        <translation>%1 Name für Spezialisierungen, die %2 nicht hat</translation>
    </message>
    <message>
        <source>%1 names of specializations %2 does not have</source>
        <translation>%1 Namen für Spezialisierungen, die %2 nicht hat</translation>
    </message>
    <message>
        <source>Could not load %1: %2</source>
        <translation>%1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>Loading %1 stopped at line %2, which could not be read; the lines from there on were not loaded.</source>
        <translation>Das Laden von %1 endete in Zeile %2, die nicht gelesen werden konnte; die Zeilen ab dort wurden nicht geladen.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds text after its element, which was not loaded: a line holds one element.</source>
        <translation>Zeile %1 von %2 enthält Text nach ihrem Element, der nicht geladen wurde: eine Zeile enthält ein Element.</translation>
    </message>
    <message>
        <source>The name in %1 is longer than the name box holds; only its first %2 characters were loaded.</source>
        <translation>Der Name in %1 ist länger, als das Namensfeld fasst; nur seine ersten %2 Zeichen wurden geladen.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Parts of &quot;%1&quot; could not be read and were not loaded: %2.</source>
        <translation>Teile von &quot;%1&quot; konnten nicht gelesen werden und wurden nicht geladen: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds parts that this version of the program does not show; some of them are too large to keep, and a save will not write those back.</source>
        <translation>&quot;%1&quot; enthält Teile, die diese Version des Programms nicht zeigt; einige davon sind zu groß, um sie zu behalten, und beim Speichern werden sie nicht zurückgeschrieben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds parts that this version of the program does not show; they are kept, and saved with the character.</source>
        <translation>&quot;%1&quot; enthält Teile, die diese Version des Programms nicht zeigt; sie bleiben erhalten und werden mit dem Charakter gespeichert.</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>a character file cannot hold the characters %1.</source>
        <translation>eine Charakterdatei kann die Zeichen %1 nicht enthalten.</translation>
    </message>
    <message>
        <source>a character file cannot hold &quot;%1&quot; inside the name.</source>
        <translation>eine Charakterdatei kann &quot;%1&quot; im Namen nicht enthalten.</translation>
    </message>
    <message>
        <source>a character file cannot hold the skill names %1: a name with &quot;&gt;&quot; or a line break would stop the loading at its line.</source>
        <translation>eine Charakterdatei kann die Fertigkeitsnamen %1 nicht enthalten: ein Name mit &quot;&gt;&quot; oder einem Zeilenumbruch würde das Laden an seiner Zeile beenden.</translation>
    </message>
    <message>
        <source>the boxes of %1 hold a line break or their own closing tag, which a character file cannot hold; correct them first.</source>
        <translation>die Felder von %1 enthalten einen Zeilenumbruch oder ihr eigenes schließendes Tag, was eine Charakterdatei nicht enthalten kann; korrigieren Sie sie zuerst.</translation>
    </message>
    <message>
        <source>Saved %1, but the disk did not confirm the folder: %2</source>
        <translation>%1 wurde gespeichert, aber die Festplatte hat den Ordner nicht bestätigt: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>es ist ein Ordner.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist.</source>
        <translation>der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>the folder %1 is read-only.</source>
        <translation>der Ordner %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>no file name was given.</source>
        <translation>es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>Wrote %1, but the disk did not confirm the folder: %2.</source>
        <translation>%1 wurde geschrieben, aber die Festplatte hat den Ordner nicht bestätigt: %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>end its name in %1 to choose the sheet&apos;s format.</source>
        <translation>lassen Sie den Namen auf %1 enden, um das Format des Bogens zu wählen.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>es ist größer als %1 MB</translation>
    </message>
    <message>
        <source>%1; the line gives no name</source>
        <translation>%1; die Zeile ergibt keinen Namen</translation>
    </message>
    <message>
        <source>a list holds at most %1 names, so the names from here on are not used</source>
        <translation>eine Liste fasst höchstens %1 Namen, daher werden die Namen ab hier nicht verwendet</translation>
    </message>
    <message>
        <source>the line is %1 bytes long, and a name holds at most %2 characters</source>
        <translation>die Zeile ist %1 Byte lang, und ein Name fasst höchstens %2 Zeichen</translation>
    </message>
    <message>
        <source>the name is %1 characters long, and a name holds at most %2</source>
        <translation>der Name ist %1 Zeichen lang, und ein Name fasst höchstens %2</translation>
    </message>
    <message>
        <source>the name %1 holds control characters</source>
        <translation>der Name %1 enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>a character file cannot hold %1 of the name %2</source>
        <translation>eine Charakterdatei kann %1 aus dem Namen %2 nicht enthalten</translation>
    </message>
    <message>
        <source>a character file cannot hold &quot;%1&quot; inside a name</source>
        <translation>eine Charakterdatei kann &quot;%1&quot; in einem Namen nicht enthalten</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>it is a link that another user made in a folder that everyone may write to, so it is not followed</source>
        <translation>es ist eine Verknüpfung, die ein anderer Benutzer in einem Ordner angelegt hat, in den alle schreiben dürfen, daher wird ihr nicht gefolgt</translation>
    </message>
    <message>
        <source>in the working directory</source>
        <translation>im Arbeitsverzeichnis</translation>
    </message>
    <message>
        <source>beside the program</source>
        <translation>neben dem Programm</translation>
    </message>
</context>
<context>
    <name>PartySheet</name>
    <message>
        <source>Party sheet</source>
        <translation>Gruppenbogen</translation>
    </message>
    <message>
        <source>%1 character</source>
        <translation>%1 Charakter</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 Charaktere</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Concept</source>
        <translation>Konzept</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Level: the campaign level.</source>
        <translation>Stufe: die Kampagnenstufe.</translation>
    </message>
    <message>
        <source>. Att. left, Skill left: attribute and skill points not spent, below 0 when overspent. Problems: the rules the character breaks, listed below.</source>
        <translation>. Att. übrig, Fert. übrig: nicht ausgegebene Attribut- und Fertigkeitspunkte, unter 0, wenn überzogen. Probleme: die Regeln, die der Charakter bricht, unten aufgeführt.</translation>
    </message>
    <message>
        <source>Att. left</source>
        <translation>Att. übrig</translation>
    </message>
    <message>
        <source>Skill left</source>
        <translation>Fert. übrig</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
</context>
<context>
    <name>PortraitImage</name>
    <message>
        <source>it is not a PNG or JPEG picture</source>
        <translation>es ist kein PNG- oder JPEG-Bild</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>das Bild ist abgeschnitten</translation>
    </message>
    <message>
        <source>the picture is %1 × %2 pixels, more than %3 on a side</source>
        <translation>das Bild hat %1 × %2 Pixel, mehr als %3 auf einer Seite</translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation>das Bild ist beschädigt</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short</source>
        <translation>das Bild ist beschädigt oder abgeschnitten</translation>
    </message>
</context>
<context>
    <name>QuickGuide</name>
    <message>
        <source>How points work</source>
        <translation>So funktionieren Punkte</translation>
    </message>
    <message>
        <source>Campaign level</source>
        <translation>Kampagnenstufe</translation>
    </message>
    <message>
        <source>The campaign level (Options menu) sets both pools:</source>
        <translation>Die Kampagnenstufe (Menü Optionen) legt beide Vorräte fest:</translation>
    </message>
    <message>
        <source>Attribute points</source>
        <translation>Attributpunkte</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>Fertigkeitspunkte</translation>
    </message>
    <message>
        <source>Changing the level moves the points left by the difference; they may drop below 0, shown in red.</source>
        <translation>Ein Wechsel der Stufe verschiebt die übrigen Punkte um den Unterschied; sie können unter 0 fallen und erscheinen dann rot.</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Each of the ten attributes runs from %1 to %2. Its price grows with the square of the value; below 0 an attribute gives points back. A fresh character, every attribute at 0, has already spent %3 points.</source>
        <translation>Jedes der zehn Attribute reicht von %1 bis %2. Sein Preis wächst mit dem Quadrat des Werts; unter 0 gibt ein Attribut Punkte zurück. Ein neuer Charakter mit allen Attributen auf 0 hat schon %3 Punkte ausgegeben.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Gesamtkosten</translation>
    </message>
    <message>
        <source>One step up costs</source>
        <translation>Ein Schritt höher kostet</translation>
    </message>
    <message>
        <source>&quot;+&quot; needs the step&apos;s cost in points left; a typed value is always taken and may overspend.</source>
        <translation>„+“ braucht die Kosten des Schritts in übrigen Punkten; ein eingetippter Wert wird immer übernommen und darf überziehen.</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Fertigkeiten</translation>
    </message>
    <message>
        <source>A skill costs the square of its level in skill points; a complex skill (its name in bold) costs twice as much. Each specialization costs %1 skill points more; click a skill&apos;s name to add one once the skill has a level. &quot;-&quot; gives each step back.</source>
        <translation>Eine Fertigkeit kostet das Quadrat ihrer Stufe in Fertigkeitspunkten; eine komplexe Fertigkeit (ihr Name in Fett) kostet doppelt so viel. Jede Spezialisierung kostet %1 Fertigkeitspunkte mehr; klicken Sie auf den Namen einer Fertigkeit, um eine hinzuzufügen, sobald die Fertigkeit eine Stufe hat. „-“ gibt jeden Schritt zurück.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Complex skill</source>
        <translation>Komplexe Fertigkeit</translation>
    </message>
    <message>
        <source>New Player Limits</source>
        <translation>Einsteigergrenzen</translation>
    </message>
    <message>
        <source>On at start (Options menu). While on, &quot;+&quot; stops at the Skill Max shown above the grid, which follows the category&apos;s attribute, and a low attribute doubles what its skills cost:</source>
        <translation>Beim Start an (Menü Optionen). Solange sie an sind, hält „+“ beim Fertigkeitsmax. über dem Raster an, das dem Attribut der Kategorie folgt, und ein niedriges Attribut verdoppelt die Kosten seiner Fertigkeiten:</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Skill Max</source>
        <translation>Fertigkeitsmax.</translation>
    </message>
    <message>
        <source>Level 1 costs</source>
        <translation>Stufe 1 kostet</translation>
    </message>
    <message>
        <source>With the limits off, &quot;+&quot; is held back only by points, prerequisites and specializations, but a typed level still may not pass the attribute&apos;s cap or %1, and the next change of the attribute lowers levels above its cap.</source>
        <translation>Ohne die Grenzen halten „+“ nur Punkte, Voraussetzungen und Spezialisierungen zurück, aber eine eingetippte Stufe darf weiterhin weder die Obergrenze des Attributs noch %1 überschreiten, und die nächste Änderung des Attributs senkt Stufen über seiner Obergrenze.</translation>
    </message>
    <message>
        <source>Prerequisites</source>
        <translation>Voraussetzungen</translation>
    </message>
    <message>
        <source>The line under the grid names a skill&apos;s prerequisites. A skill can be raised only while they stand at level %1 or more: &lt;i&gt;A&lt;/i&gt; needs A, &lt;i&gt;A or B&lt;/i&gt; either one, &lt;i&gt;A and B&lt;/i&gt; both. While a skill with a level names another in its prerequisites, that one cannot go below %1. A skill marked &quot;Specialization required&quot; cannot pass level %2 without one.</source>
        <translation>Die Zeile unter dem Raster nennt die Voraussetzungen einer Fertigkeit. Eine Fertigkeit lässt sich nur steigern, solange sie auf Stufe %1 oder höher stehen: &lt;i&gt;A&lt;/i&gt; braucht A, &lt;i&gt;A oder B&lt;/i&gt; eine von beiden, &lt;i&gt;A und B&lt;/i&gt; beide. Solange eine Fertigkeit mit einer Stufe eine andere in ihren Voraussetzungen nennt, kann diese nicht unter %1 sinken. Eine Fertigkeit, die eine Spezialisierung verlangt, kann ohne eine nicht über Stufe %2 hinaus.</translation>
    </message>
    <message>
        <source>Hold the mouse over any &quot;+&quot; or &quot;-&quot; to see what it would cost, or why it cannot be clicked.</source>
        <translation>Halten Sie die Maus über ein „+“ oder „-“, um zu sehen, was es kosten würde oder warum es sich nicht klicken lässt.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 and %2 more: the Sheet tab and the text sheet list them all.</source>
        <translation>%1 und %2 weitere: der Reiter Bogen und der Textbogen führen alle auf.</translation>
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
        <source>Bold: complex skill (double cost).   Sp.: specializations.</source>
        <translation>Fett: komplexe Fertigkeit (doppelte Kosten).   Sp.: Spezialisierungen.</translation>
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
        <source>%1 and %2 more skills: the text sheet lists them all.</source>
        <translation>%1 und %2 weitere Fertigkeiten: der Textbogen führt alle auf.</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>%1 the rest is on the text sheet.</source>
        <translation>%1 der Rest steht auf dem Textbogen.</translation>
    </message>
</context>
<context>
    <name>TextSheet</name>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attribute</translation>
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
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Spent</source>
        <translation>Ausgegeben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Übrig</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Vorrat</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Fertigkeiten</translation>
    </message>
    <message>
        <source>No skills.</source>
        <translation>Keine Fertigkeiten.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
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
        <source>Complex</source>
        <translation>Komplex</translation>
    </message>
    <message>
        <source>Specializations</source>
        <translation>Spezialisierungen</translation>
    </message>
</context>
</TS>
