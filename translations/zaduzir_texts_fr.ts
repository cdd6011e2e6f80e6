<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CatalogueReport</name>
    <message>
        <source>Unarmed Damage</source>
        <translation>Dégâts à mains nues</translation>
    </message>
    <message>
        <source>Armed Damage</source>
        <translation>Dégâts armés</translation>
    </message>
    <message>
        <source>%1; the line stores nothing</source>
        <translation>%1&#xa0;; la ligne n’enregistre rien</translation>
    </message>
    <message>
        <source>no skill is named %1 (did you mean %2?)</source>
        <translation>aucune compétence ne s’appelle %1 (vouliez-vous dire %2&#xa0;?)</translation>
    </message>
    <message>
        <source>%1…&quot; (%2 characters)</source>
        <translation>%1…&quot; (%2 caractères)</translation>
    </message>
    <message>
        <source>no tab: the fields are separated by blanks, but only a tab separates them</source>
        <translation>pas de tabulation&#xa0;: les champs sont séparés par des espaces, mais seule une tabulation les sépare</translation>
    </message>
    <message>
        <source>no tab, so no category</source>
        <translation>pas de tabulation, donc pas de catégorie</translation>
    </message>
    <message>
        <source>nothing after the tab, so no category</source>
        <translation>rien après la tabulation, donc pas de catégorie</translation>
    </message>
    <message>
        <source>the line begins with a tab, so the name is empty and %1 is read as the category</source>
        <translation>la ligne commence par une tabulation, donc le nom est vide et %1 est lu comme catégorie</translation>
    </message>
    <message>
        <source>the category %1 is not written exactly %2 (capitals matter)</source>
        <translation>la catégorie %1 ne s’écrit pas exactement %2 (les majuscules comptent)</translation>
    </message>
    <message>
        <source>the category %1 has blanks around it, which belong to it</source>
        <translation>la catégorie %1 est entourée d’espaces, qui en font partie</translation>
    </message>
    <message>
        <source>the category %1 is not one of the nine (did you mean %2?)</source>
        <translation>la catégorie %1 n’est pas l’une des neuf (vouliez-vous dire %2&#xa0;?)</translation>
    </message>
    <message>
        <source>%1 is not one of the nine categories</source>
        <translation>%1 n’est pas l’une des neuf catégories</translation>
    </message>
    <message>
        <source>a 28th %1 skill, but a category holds 27: reading stops here, so this line stores nothing</source>
        <translation>une 28e compétence de %1, mais une catégorie en contient 27&#xa0;: la lecture s’arrête ici, donc cette ligne n’enregistre rien</translation>
    </message>
    <message>
        <source>a 28th %1 skill, but a category holds 27: reading stops here, so this line stores nothing and the %2 line after it is never read</source>
        <translation>une 28e compétence de %1, mais une catégorie en contient 27&#xa0;: la lecture s’arrête ici, donc cette ligne n’enregistre rien et la ligne qui suit n’est jamais lue</translation>
    </message>
    <message>
        <source>a 28th %1 skill, but a category holds 27: reading stops here, so this line stores nothing and the %2 lines after it are never read</source>
        <translation>une 28e compétence de %1, mais une catégorie en contient 27&#xa0;: la lecture s’arrête ici, donc cette ligne n’enregistre rien et les %2 lignes qui suivent ne sont jamais lues</translation>
    </message>
    <message>
        <source>the 27th %1 skill: stored, but the grid has 26 rows, so it is never shown and no prerequisite can name it</source>
        <translation>la 27e compétence de %1&#xa0;: enregistrée, mais la grille a 26 lignes, donc elle n’est jamais affichée et aucun prérequis ne peut la nommer</translation>
    </message>
    <message>
        <source>the skill has no name, so its row stays empty</source>
        <translation>la compétence n’a pas de nom, donc sa ligne reste vide</translation>
    </message>
    <message>
        <source>the name %1 has blanks at its ends, which belong to the name</source>
        <translation>le nom %1 a des espaces à ses extrémités, qui font partie du nom</translation>
    </message>
    <message>
        <source>the name %1 keeps a second star: only one star marks a complex skill</source>
        <translation>le nom %1 garde une deuxième étoile&#xa0;: une seule étoile marque une compétence complexe</translation>
    </message>
    <message>
        <source>the name %1 holds control characters</source>
        <translation>le nom %1 contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>the name is %1 characters long</source>
        <translation>le nom fait %1 caractères</translation>
    </message>
    <message>
        <source>%1 is not written exactly %2, so %3 does not follow its level</source>
        <translation>%1 ne s’écrit pas exactement %2, donc %3 ne suit pas son niveau</translation>
    </message>
    <message>
        <source>the requirement %1 has blanks around the star, so it is read as the name of a prerequisite, not as the mark that a specialization is needed, and the skill can never be raised</source>
        <translation>l’exigence %1 a des espaces autour de l’étoile, donc elle est lue comme le nom d’un prérequis et non comme la marque qu’une spécialisation est nécessaire, et la compétence ne peut jamais être augmentée</translation>
    </message>
    <message>
        <source>a prerequisite text of %1 characters: no name that long is checked, and the skill is taken to be out of reach</source>
        <translation>un texte de prérequis de %1 caractères&#xa0;: aucun nom aussi long n’est vérifié, et la compétence est considérée comme hors de portée</translation>
    </message>
    <message>
        <source>%1 is already the name of the skill on line %2</source>
        <translation>%1 est déjà le nom de la compétence de la ligne %2</translation>
    </message>
    <message>
        <source>%1; prerequisites look only at the one on line %2</source>
        <translation>%1&#xa0;; les prérequis ne regardent que celle de la ligne %2</translation>
    </message>
    <message>
        <source>%1, and a character file cannot tell the two apart</source>
        <translation>%1, et un fichier de personnage ne peut pas les distinguer</translation>
    </message>
    <message>
        <source>%1; %2 follows the last one in the file</source>
        <translation>%1&#xa0;; %2 suit la dernière du fichier</translation>
    </message>
    <message>
        <source>%1 differs from %2 (line %3) only in capitals, which a character file does not tell apart</source>
        <translation>%1 ne diffère de %2 (ligne %3) que par les majuscules, qu’un fichier de personnage ne distingue pas</translation>
    </message>
    <message>
        <source>an empty name beside &quot;%1&quot;</source>
        <translation>un nom vide à côté de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is looked up as one name: a prerequisite joins two names, by one &quot;|&quot; or one &quot;&amp;&quot;, and no more</source>
        <translation>%1 est cherché comme un seul nom&#xa0;: un prérequis relie deux noms, par un &quot;|&quot; ou un &quot;&amp;&quot;, et pas plus</translation>
    </message>
    <message>
        <source>%1 holds a tab, which becomes part of the name</source>
        <translation>%1 contient une tabulation, qui fait partie du nom</translation>
    </message>
    <message>
        <source>%1 has blanks around it, which belong to the name</source>
        <translation>%1 est entouré d’espaces, qui font partie du nom</translation>
    </message>
    <message>
        <source>%1 carries a star: prerequisites name a complex skill without it</source>
        <translation>%1 porte une étoile&#xa0;: les prérequis nomment une compétence complexe sans elle</translation>
    </message>
    <message>
        <source>%1 is the 27th skill of its category (line %2), which no prerequisite can name</source>
        <translation>%1 est la 27e compétence de sa catégorie (ligne %2), qu’aucun prérequis ne peut nommer</translation>
    </message>
    <message>
        <source>no skill is named %1 (did you mean %2? capitals matter)</source>
        <translation>aucune compétence ne s’appelle %1 (vouliez-vous dire %2&#xa0;? les majuscules comptent)</translation>
    </message>
    <message>
        <source>no skill is named %1 in the lines read before line %2</source>
        <translation>aucune compétence ne s’appelle %1 dans les lignes lues avant la ligne %2</translation>
    </message>
    <message>
        <source>no skill is named %1</source>
        <translation>aucune compétence ne s’appelle %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, et %2</translation>
    </message>
    <message>
        <source>prerequisite: %1, so %2 can never be raised</source>
        <translation>prérequis&#xa0;: %1, donc %2 ne peut jamais être augmentée</translation>
    </message>
    <message>
        <source>prerequisite: %1, so only %2 can meet it</source>
        <translation>prérequis&#xa0;: %1, donc seule %2 peut le remplir</translation>
    </message>
    <message>
        <source>needs %1 (line %2), which can never be raised, so it can never be raised either</source>
        <translation>a besoin de %1 (ligne %2), qui ne peut jamais être augmentée, donc elle ne peut jamais l’être non plus</translation>
    </message>
    <message>
        <source>%1 names itself as its prerequisite, so it can never be raised</source>
        <translation>%1 se nomme elle-même comme prérequis, donc elle ne peut jamais être augmentée</translation>
    </message>
    <message>
        <source>needs %1, which names itself as its prerequisite, so %2 can never be raised</source>
        <translation>a besoin de %1, qui se nomme elle-même comme prérequis, donc %2 ne peut jamais être augmentée</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 a besoin de %2</translation>
    </message>
    <message>
        <source>%1, … (%2 skills in all)</source>
        <translation>%1, … (%2 compétences en tout)</translation>
    </message>
    <message>
        <source>its prerequisites go round in a circle (%1), so none of them can ever be raised</source>
        <translation>ses prérequis tournent en rond (%1), donc aucune d’elles ne peut jamais être augmentée</translation>
    </message>
    <message>
        <source>needs %1, whose prerequisites go round in a circle (%2), so %3 can never be raised</source>
        <translation>a besoin de %1, dont les prérequis tournent en rond (%2), donc %3 ne peut jamais être augmentée</translation>
    </message>
    <message>
        <source>%1 stands inside the prerequisite %2 of %3 (line %4) as part of another name, so while %3 has a level, %1 cannot be lowered below 2</source>
        <translation>%1 figure dans le prérequis %2 de %3 (ligne %4) comme partie d’un autre nom, donc tant que %3 a un niveau, %1 ne peut pas descendre sous 2</translation>
    </message>
    <message>
        <source>%1: </source>
        <translation>%1&#xa0;: </translation>
    </message>
    <message>
        <source>%1 (%2): </source>
        <translation>%1 (%2)&#xa0;: </translation>
    </message>
    <message>
        <source>not found.</source>
        <translation>introuvable.</translation>
    </message>
    <message>
        <source>cannot be read: %1.</source>
        <translation>illisible&#xa0;: %1.</translation>
    </message>
    <message>
        <source>read up to line %1 of %2, where a category gets a 28th skill.</source>
        <translation>lu jusqu’à la ligne %1 sur %2, où une catégorie reçoit une 28e compétence.</translation>
    </message>
    <message>
        <source>read to the end, %1 line.</source>
        <translation>lu jusqu’au bout, %1 ligne.</translation>
    </message>
    <message>
        <source>read to the end, %1 lines.</source>
        <translation>lu jusqu’au bout, %1 lignes.</translation>
    </message>
    <message>
        <source>Skills per category (%1 in all):</source>
        <translation>Compétences par catégorie (%1 en tout)&#xa0;:</translation>
    </message>
    <message>
        <source>%1 blank line stores nothing.</source>
        <translation>%1 ligne vide n’enregistre rien.</translation>
    </message>
    <message>
        <source>%1 blank lines store nothing.</source>
        <translation>%1 lignes vides n’enregistrent rien.</translation>
    </message>
    <message>
        <source>No line needs a look.</source>
        <translation>Aucune ligne n’est à revoir.</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Aucun problème trouvé.</translation>
    </message>
    <message>
        <source>%1 line needs a look:</source>
        <translation>%1 ligne est à revoir&#xa0;:</translation>
    </message>
    <message>
        <source>%1 lines need a look:</source>
        <translation>%1 lignes sont à revoir&#xa0;:</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>… and %1 more, not listed.</source>
        <translation>… et %1 de plus, non listées.</translation>
    </message>
    <message>
        <source>No skill catalogue could be read: the program starts with no skills.</source>
        <translation>Aucun catalogue des compétences n’a pu être lu&#xa0;: le programme démarre sans compétences.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Le fichier n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Skill catalogue report</source>
        <translation>Rapport sur le catalogue des compétences</translation>
    </message>
    <message>
        <source>The skills come from %1.</source>
        <translation>Les compétences viennent de %1.</translation>
    </message>
    <message>
        <source>Start-up turned to this file because the one before could not serve.</source>
        <translation>Au démarrage, ce fichier a été pris parce que le précédent ne convenait pas.</translation>
    </message>
    <message>
        <source>%1 line needs a look</source>
        <translation>%1 ligne est à revoir</translation>
    </message>
    <message>
        <source>%1 lines need a look</source>
        <translation>%1 lignes sont à revoir</translation>
    </message>
    <message>
        <source>%1 file could not be read</source>
        <translation>%1 fichier n’a pas pu être lu</translation>
    </message>
    <message>
        <source>%1 files could not be read</source>
        <translation>%1 fichiers n’ont pas pu être lus</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>%1 skill from %2.</source>
        <translation>%1 compétence de %2.</translation>
    </message>
    <message>
        <source>%1 skills from %2.</source>
        <translation>%1 compétences de %2.</translation>
    </message>
</context>
<context>
    <name>CharacterSheet</name>
    <message>
        <source>Unnamed character</source>
        <translation>Personnage sans nom</translation>
    </message>
    <message>
        <source>Attribute points are overspent: %1 spent of a pool of %2.</source>
        <translation>Les points d’attribut sont dépassés&#xa0;: %1 dépensés sur une réserve de %2.</translation>
    </message>
    <message>
        <source>Skill points are overspent: %1 spent of a pool of %2.</source>
        <translation>Les points de compétence sont dépassés&#xa0;: %1 dépensés sur une réserve de %2.</translation>
    </message>
    <message>
        <source>%1 is at level %2, but its prerequisites are not met: %3.</source>
        <translation>%1 est au niveau %2, mais ses prérequis ne sont pas remplis&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 is at level %2, but %3.</source>
        <translation>%1 est au niveau %2, mais %3.</translation>
    </message>
    <message>
        <source>%1 is at level %2, but %3, which is %4.</source>
        <translation>%1 est au niveau %2, mais %3, soit %4.</translation>
    </message>
    <message>
        <source>%1 is at level %2, but it cannot pass level 2 without a specialization.</source>
        <translation>%1 est au niveau %2, mais ne peut pas dépasser le niveau 2 sans spécialisation.</translation>
    </message>
    <message>
        <source>%1 has %2 specialization but no level; it still costs %3 skill points.</source>
        <translation>%1 a %2 spécialisation mais aucun niveau&#xa0;; elle coûte quand même %3 points de compétence.</translation>
    </message>
    <message>
        <source>%1 has %2 specializations but no level; they still cost %3 skill points.</source>
        <translation>%1 a %2 spécialisations mais aucun niveau&#xa0;; elles coûtent quand même %3 points de compétence.</translation>
    </message>
    <message>
        <source>%1 spent, %2 left of %3</source>
        <translation>%1 dépensés, %2 restants sur %3</translation>
    </message>
    <message>
        <source>Problems: %1</source>
        <translation>Problèmes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>%1, value %2, cost %3</source>
        <translation>%1, valeur %2, coût %3</translation>
    </message>
    <message>
        <source>Derived values</source>
        <translation>Valeurs dérivées</translation>
    </message>
    <message>
        <source>%1, value %2</source>
        <translation>%1, valeur %2</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Compétences</translation>
    </message>
    <message>
        <source>No skills.</source>
        <translation>Aucune compétence.</translation>
    </message>
    <message>
        <source>%1 skills</source>
        <translation>Compétences&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, complex, level %2, %3 specialization, cost %4</source>
        <translation>%1, complexe, niveau %2, %3 spécialisation, coût %4</translation>
    </message>
    <message>
        <source>%1, complex, level %2, %3 specializations, cost %4</source>
        <translation>%1, complexe, niveau %2, %3 spécialisations, coût %4</translation>
    </message>
    <message>
        <source>%1, level %2, %3 specialization, cost %4</source>
        <translation>%1, niveau %2, %3 spécialisation, coût %4</translation>
    </message>
    <message>
        <source>%1, level %2, %3 specializations, cost %4</source>
        <translation>%1, niveau %2, %3 spécialisations, coût %4</translation>
    </message>
    <message>
        <source>%1, complex, level %2, cost %3</source>
        <translation>%1, complexe, niveau %2, coût %3</translation>
    </message>
    <message>
        <source>%1, level %2, cost %3</source>
        <translation>%1, niveau %2, coût %3</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Campaign level: %1</source>
        <translation>Niveau de campagne&#xa0;: %1</translation>
    </message>
    <message>
        <source>New Player Limits: on</source>
        <translation>Limites pour débutants&#xa0;: activées</translation>
    </message>
    <message>
        <source>New Player Limits: off</source>
        <translation>Limites pour débutants&#xa0;: désactivées</translation>
    </message>
    <message>
        <source>Attribute points</source>
        <translation>Points d’attribut</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>Points de compétence</translation>
    </message>
</context>
<context>
    <name>DataFileReport</name>
    <message>
        <source>No problems found.</source>
        <translation>Aucun problème trouvé.</translation>
    </message>
    <message>
        <source>%1 line needs a look.</source>
        <translation>%1 ligne est à revoir.</translation>
    </message>
    <message>
        <source>%1 lines need a look.</source>
        <translation>%1 lignes sont à revoir.</translation>
    </message>
    <message>
        <source>%1: </source>
        <translation>%1&#xa0;: </translation>
    </message>
    <message>
        <source>%1 (%2): </source>
        <translation>%1 (%2)&#xa0;: </translation>
    </message>
    <message>
        <source>not found.</source>
        <translation>introuvable.</translation>
    </message>
    <message>
        <source>cannot be read: %1.</source>
        <translation>illisible&#xa0;: %1.</translation>
    </message>
    <message>
        <source>read to the end, %1 line.</source>
        <translation>lu jusqu’au bout, %1 ligne.</translation>
    </message>
    <message>
        <source>read to the end, %1 lines.</source>
        <translation>lu jusqu’au bout, %1 lignes.</translation>
    </message>
    <message>
        <source>%1 line needs a look:</source>
        <translation>%1 ligne est à revoir&#xa0;:</translation>
    </message>
    <message>
        <source>%1 lines need a look:</source>
        <translation>%1 lignes sont à revoir&#xa0;:</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>… and %1 more, not listed.</source>
        <translation>… et %1 de plus, non listées.</translation>
    </message>
    <message>
        <source>%1 holds no names: random characters are named after their archetype and seed, such as &quot;%2&quot;.</source>
        <translation>%1 ne contient aucun nom&#xa0;: les personnages aléatoires sont nommés d’après leur archétype et leur graine, comme &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>No name list could be read: random characters are named after their archetype and seed, such as &quot;%1&quot;.</source>
        <translation>Aucune liste de noms n’a pu être lue&#xa0;: les personnages aléatoires sont nommés d’après leur archétype et leur graine, comme &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Archetype file report</source>
        <translation>Rapport sur le fichier d’archétypes</translation>
    </message>
    <message>
        <source>%1 (built in)</source>
        <translation>%1 (intégré)</translation>
    </message>
    <message>
        <source>Archetypes to choose from (%1):.</source>
        <translation>Archétypes au choix (%1)&#xa0;:.</translation>
    </message>
    <message>
        <source>Archetypes to choose from (%1): %2.</source>
        <translation>Archétypes au choix (%1)&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Name list report</source>
        <translation>Rapport sur la liste de noms</translation>
    </message>
    <message>
        <source>No archetype file could be read: only the built-in %1 archetype is available.</source>
        <translation>Aucun fichier d’archétypes n’a pu être lu&#xa0;: seul l’archétype intégré %1 est disponible.</translation>
    </message>
    <message>
        <source>%1 archetype from %2.</source>
        <translation>%1 archétype de %2.</translation>
    </message>
    <message>
        <source>%1 archetypes from %2.</source>
        <translation>%1 archétypes de %2.</translation>
    </message>
    <message>
        <source>%1 name from %2.</source>
        <translation>%1 nom de %2.</translation>
    </message>
    <message>
        <source>%1 names from %2.</source>
        <translation>%1 noms de %2.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1, so it is not replaced</source>
        <translation>%1, donc il n’est pas remplacé</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>reading it failed partway (%1)</source>
        <translation>la lecture a échoué en cours de route (%1)</translation>
    </message>
    <message>
        <source>the concept</source>
        <translation>le concept</translation>
    </message>
    <message>
        <source>the background</source>
        <translation>l’historique</translation>
    </message>
    <message>
        <source>the description</source>
        <translation>la description</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>les notes</translation>
    </message>
    <message>
        <source>the portrait</source>
        <translation>le portrait</translation>
    </message>
    <message>
        <source>its parts are numbered wrongly</source>
        <translation>ses parties sont mal numérotées</translation>
    </message>
    <message>
        <source>some of its parts are missing or out of order</source>
        <translation>certaines de ses parties manquent ou sont dans le désordre</translation>
    </message>
    <message>
        <source>it is longer than a character file may hold</source>
        <translation>c’est plus long que ce qu’un fichier de personnage peut contenir</translation>
    </message>
    <message>
        <source>a specialization&apos;s name on line %1: it is not written as a character file writes one</source>
        <translation>le nom d’une spécialisation à la ligne %1&#xa0;: il n’est pas écrit comme un fichier de personnage l’écrit</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is cut short, %1 of its %2 parts are missing</source>
        <translation>c’est tronqué, %1 de ses %2 parties manquent</translation>
    </message>
    <message>
        <source>it holds an &quot;&amp;&quot; that starts no character reference</source>
        <translation>il contient un &quot;&amp;&quot; qui ne commence aucune référence de caractère</translation>
    </message>
    <message>
        <source>it is not written in base64</source>
        <translation>il n’est pas écrit en base64</translation>
    </message>
    <message>
        <source>it is larger than a portrait may be</source>
        <translation>il est plus grand qu’un portrait ne peut l’être</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; of a specialization of %2: the skill list holds no such skill</source>
        <translation>le nom &quot;%1&quot; d’une spécialisation de %2&#xa0;: la liste des compétences ne contient pas cette compétence</translation>
    </message>
    <message>
        <source>%1 name of specializations %2 does not have</source>
        <translation>%1 nom de spécialisation que %2 n’a pas</translation>
    </message>
    <message>
        <source>%1 names of specializations %2 does not have</source>
        <translation>%1 noms de spécialisations que %2 n’a pas</translation>
    </message>
    <message>
        <source>Could not load %1: %2</source>
        <translation>Impossible de charger %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Loading %1 stopped at line %2, which could not be read; the lines from there on were not loaded.</source>
        <translation>Le chargement de %1 s’est arrêté à la ligne %2, qui n’a pas pu être lue&#xa0;; les lignes suivantes n’ont pas été chargées.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds text after its element, which was not loaded: a line holds one element.</source>
        <translation>La ligne %1 de %2 contient du texte après son élément, qui n’a pas été chargé&#xa0;: une ligne contient un seul élément.</translation>
    </message>
    <message>
        <source>The name in %1 is longer than the name box holds; only its first %2 characters were loaded.</source>
        <translation>Le nom dans %1 est plus long que ce que contient le champ du nom&#xa0;; seuls ses %2 premiers caractères ont été chargés.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>Parts of &quot;%1&quot; could not be read and were not loaded: %2.</source>
        <translation>Des parties de &quot;%1&quot; n’ont pas pu être lues et n’ont pas été chargées&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds parts that this version of the program does not show; some of them are too large to keep, and a save will not write those back.</source>
        <translation>&quot;%1&quot; contient des parties que cette version du programme n’affiche pas&#xa0;; certaines sont trop grandes pour être conservées, et un enregistrement ne les réécrira pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds parts that this version of the program does not show; they are kept, and saved with the character.</source>
        <translation>&quot;%1&quot; contient des parties que cette version du programme n’affiche pas&#xa0;; elles sont conservées et enregistrées avec le personnage.</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d’enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a character file cannot hold the characters %1.</source>
        <translation>un fichier de personnage ne peut pas contenir les caractères %1.</translation>
    </message>
    <message>
        <source>a character file cannot hold &quot;%1&quot; inside the name.</source>
        <translation>un fichier de personnage ne peut pas contenir &quot;%1&quot; dans le nom.</translation>
    </message>
    <message>
        <source>a character file cannot hold the skill names %1: a name with &quot;&gt;&quot; or a line break would stop the loading at its line.</source>
        <translation>un fichier de personnage ne peut pas contenir les noms de compétence %1&#xa0;: un nom avec &quot;&gt;&quot; ou un saut de ligne arrêterait le chargement à sa ligne.</translation>
    </message>
    <message>
        <source>the boxes of %1 hold a line break or their own closing tag, which a character file cannot hold; correct them first.</source>
        <translation>les champs de %1 contiennent un saut de ligne ou leur propre balise de fin, qu’un fichier de personnage ne peut pas contenir&#xa0;; corrigez-les d’abord.</translation>
    </message>
    <message>
        <source>Saved %1, but the disk did not confirm the folder: %2</source>
        <translation>%1 a été enregistré, mais le disque n’a pas confirmé le dossier&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>c’est un dossier.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist.</source>
        <translation>le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n’est pas un dossier.</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>the folder %1 is read-only.</source>
        <translation>le dossier %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>no file name was given.</source>
        <translation>aucun nom de fichier n’a été donné.</translation>
    </message>
    <message>
        <source>Wrote %1, but the disk did not confirm the folder: %2.</source>
        <translation>%1 a été écrit, mais le disque n’a pas confirmé le dossier&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>mémoire insuffisante.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>end its name in %1 to choose the sheet&apos;s format.</source>
        <translation>terminez son nom par %1 pour choisir le format de la fiche.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>c’est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c’est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c’est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il fait plus de %1 Mo</translation>
    </message>
    <message>
        <source>%1; the line gives no name</source>
        <translation>%1&#xa0;; la ligne ne donne aucun nom</translation>
    </message>
    <message>
        <source>a list holds at most %1 names, so the names from here on are not used</source>
        <translation>une liste contient au plus %1 noms, donc les noms à partir d’ici ne sont pas utilisés</translation>
    </message>
    <message>
        <source>the line is %1 bytes long, and a name holds at most %2 characters</source>
        <translation>la ligne fait %1 octets, et un nom contient au plus %2 caractères</translation>
    </message>
    <message>
        <source>the name is %1 characters long, and a name holds at most %2</source>
        <translation>le nom fait %1 caractères, et un nom en contient au plus %2</translation>
    </message>
    <message>
        <source>the name %1 holds control characters</source>
        <translation>le nom %1 contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>a character file cannot hold %1 of the name %2</source>
        <translation>un fichier de personnage ne peut pas contenir %1 du nom %2</translation>
    </message>
    <message>
        <source>a character file cannot hold &quot;%1&quot; inside a name</source>
        <translation>un fichier de personnage ne peut pas contenir &quot;%1&quot; dans un nom</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>aucun nom de fichier n’a été donné</translation>
    </message>
    <message>
        <source>it is a link that another user made in a folder that everyone may write to, so it is not followed</source>
        <translation>c’est un lien créé par un autre utilisateur dans un dossier où tout le monde peut écrire, donc il n’est pas suivi</translation>
    </message>
    <message>
        <source>in the working directory</source>
        <translation>dans le dossier de travail</translation>
    </message>
    <message>
        <source>beside the program</source>
        <translation>à côté du programme</translation>
    </message>
</context>
<context>
    <name>PartySheet</name>
    <message>
        <source>Party sheet</source>
        <translation>Fiche de groupe</translation>
    </message>
    <message>
        <source>%1 character</source>
        <translation>%1 personnage</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 personnages</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Concept</source>
        <translation>Concept</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Level: the campaign level.</source>
        <translation>Niveau&#xa0;: le niveau de campagne.</translation>
    </message>
    <message>
        <source>. Att. left, Skill left: attribute and skill points not spent, below 0 when overspent. Problems: the rules the character breaks, listed below.</source>
        <translation>. Att. rest., Comp. rest.&#xa0;: points d’attribut et de compétence non dépensés, sous 0 en cas de dépassement. Problèmes&#xa0;: les règles que le personnage enfreint, listées plus bas.</translation>
    </message>
    <message>
        <source>Att. left</source>
        <translation>Att. rest.</translation>
    </message>
    <message>
        <source>Skill left</source>
        <translation>Comp. rest.</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
</context>
<context>
    <name>PortraitImage</name>
    <message>
        <source>it is not a PNG or JPEG picture</source>
        <translation>ce n’est pas une image PNG ou JPEG</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>l’image est tronquée</translation>
    </message>
    <message>
        <source>the picture is %1 × %2 pixels, more than %3 on a side</source>
        <translation>l’image fait %1 × %2 pixels, plus de %3 sur un côté</translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation>l’image est endommagée</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short</source>
        <translation>l’image est endommagée ou tronquée</translation>
    </message>
</context>
<context>
    <name>QuickGuide</name>
    <message>
        <source>How points work</source>
        <translation>Fonctionnement des points</translation>
    </message>
    <message>
        <source>Campaign level</source>
        <translation>Niveau de campagne</translation>
    </message>
    <message>
        <source>The campaign level (Options menu) sets both pools:</source>
        <translation>Le niveau de campagne (menu Options) fixe les deux réserves&#xa0;:</translation>
    </message>
    <message>
        <source>Attribute points</source>
        <translation>Points d’attribut</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>Points de compétence</translation>
    </message>
    <message>
        <source>Changing the level moves the points left by the difference; they may drop below 0, shown in red.</source>
        <translation>Changer de niveau déplace les points restants de la différence&#xa0;; ils peuvent passer sous 0, affichés en rouge.</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>Each of the ten attributes runs from %1 to %2. Its price grows with the square of the value; below 0 an attribute gives points back. A fresh character, every attribute at 0, has already spent %3 points.</source>
        <translation>Chacun des dix attributs va de %1 à %2. Son prix croît avec le carré de la valeur&#xa0;; sous 0, un attribut rend des points. Un nouveau personnage, tous les attributs à 0, a déjà dépensé %3 points.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Coût total</translation>
    </message>
    <message>
        <source>One step up costs</source>
        <translation>Un cran de plus coûte</translation>
    </message>
    <message>
        <source>&quot;+&quot; needs the step&apos;s cost in points left; a typed value is always taken and may overspend.</source>
        <translation>« + » demande le coût du cran en points restants&#xa0;; une valeur tapée est toujours acceptée et peut dépasser la réserve.</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Compétences</translation>
    </message>
    <message>
        <source>A skill costs the square of its level in skill points; a complex skill (its name in bold) costs twice as much. Each specialization costs %1 skill points more; click a skill&apos;s name to add one once the skill has a level. &quot;-&quot; gives each step back.</source>
        <translation>Une compétence coûte le carré de son niveau en points de compétence&#xa0;; une compétence complexe (son nom en gras) coûte deux fois plus. Chaque spécialisation coûte %1 points de compétence de plus&#xa0;; cliquez sur le nom d’une compétence pour en ajouter une dès que la compétence a un niveau. « - » rend chaque cran.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Complex skill</source>
        <translation>Compétence complexe</translation>
    </message>
    <message>
        <source>New Player Limits</source>
        <translation>Limites pour débutants</translation>
    </message>
    <message>
        <source>On at start (Options menu). While on, &quot;+&quot; stops at the Skill Max shown above the grid, which follows the category&apos;s attribute, and a low attribute doubles what its skills cost:</source>
        <translation>Activées au démarrage (menu Options). Tant qu’elles sont activées, « + » s’arrête au Max. compétence affiché au-dessus de la grille, qui suit l’attribut de la catégorie, et un attribut faible double le coût de ses compétences&#xa0;:</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Skill Max</source>
        <translation>Max. compétence</translation>
    </message>
    <message>
        <source>Level 1 costs</source>
        <translation>Le niveau 1 coûte</translation>
    </message>
    <message>
        <source>With the limits off, &quot;+&quot; is held back only by points, prerequisites and specializations, but a typed level still may not pass the attribute&apos;s cap or %1, and the next change of the attribute lowers levels above its cap.</source>
        <translation>Limites désactivées, « + » n’est retenu que par les points, les prérequis et les spécialisations, mais un niveau tapé ne peut toujours pas dépasser le plafond de l’attribut ni %1, et le prochain changement de l’attribut abaisse les niveaux au-dessus de son plafond.</translation>
    </message>
    <message>
        <source>Prerequisites</source>
        <translation>Prérequis</translation>
    </message>
    <message>
        <source>The line under the grid names a skill&apos;s prerequisites. A skill can be raised only while they stand at level %1 or more: &lt;i&gt;A&lt;/i&gt; needs A, &lt;i&gt;A or B&lt;/i&gt; either one, &lt;i&gt;A and B&lt;/i&gt; both. While a skill with a level names another in its prerequisites, that one cannot go below %1. A skill marked &quot;Specialization required&quot; cannot pass level %2 without one.</source>
        <translation>La ligne sous la grille nomme les prérequis d’une compétence. Une compétence ne peut être augmentée que tant qu’ils sont au niveau %1 ou plus&#xa0;: &lt;i&gt;A&lt;/i&gt; demande A, &lt;i&gt;A ou B&lt;/i&gt; l’une des deux, &lt;i&gt;A et B&lt;/i&gt; les deux. Tant qu’une compétence ayant un niveau en nomme une autre dans ses prérequis, celle-ci ne peut pas descendre sous %1. Une compétence qui exige une spécialisation ne peut pas dépasser le niveau %2 sans en avoir une.</translation>
    </message>
    <message>
        <source>Hold the mouse over any &quot;+&quot; or &quot;-&quot; to see what it would cost, or why it cannot be clicked.</source>
        <translation>Laissez la souris sur un « + » ou un « - » pour voir ce qu’il coûterait, ou pourquoi on ne peut pas cliquer dessus.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 and %2 more: the Sheet tab and the text sheet list them all.</source>
        <translation>%1 et %2 de plus&#xa0;: l’onglet Fiche et la fiche texte les listent toutes.</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Derived value</source>
        <translation>Valeur dérivée</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Compétences</translation>
    </message>
    <message>
        <source>Bold: complex skill (double cost).   Sp.: specializations.</source>
        <translation>Gras&#xa0;: compétence complexe (coût double).   Sp.&#xa0;: spécialisations.</translation>
    </message>
    <message>
        <source>No skills.</source>
        <translation>Aucune compétence.</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Compétence</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Sp.</source>
        <translation>Sp.</translation>
    </message>
    <message>
        <source>%1 and %2 more skills: the text sheet lists them all.</source>
        <translation>%1 et %2 compétences de plus&#xa0;: la fiche texte les liste toutes.</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (suite)</translation>
    </message>
    <message>
        <source>%1 the rest is on the text sheet.</source>
        <translation>%1 la suite est sur la fiche texte.</translation>
    </message>
</context>
<context>
    <name>TextSheet</name>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Derived value</source>
        <translation>Valeur dérivée</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Spent</source>
        <translation>Dépensés</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Restants</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Compétences</translation>
    </message>
    <message>
        <source>No skills.</source>
        <translation>Aucune compétence.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Compétence</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Complexe</translation>
    </message>
    <message>
        <source>Specializations</source>
        <translation>Spécialisations</translation>
    </message>
</context>
</TS>
