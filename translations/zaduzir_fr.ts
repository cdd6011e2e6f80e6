<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Attribute</name>
    <message>
        <source>Agility (AGI)</source>
        <translation>Agilité (AGI)</translation>
    </message>
    <message>
        <source>Appearance (APP)</source>
        <translation>Apparence (APP)</translation>
    </message>
    <message>
        <source>Build (BLD)</source>
        <translation>Carrure (CAR)</translation>
    </message>
    <message>
        <source>Creativity (CRE)</source>
        <translation>Créativité (CRÉ)</translation>
    </message>
    <message>
        <source>Fitness (FIT)</source>
        <translation>Forme (FRM)</translation>
    </message>
    <message>
        <source>Influence (INF)</source>
        <translation>Influence (INF)</translation>
    </message>
    <message>
        <source>Knowledge (KNO)</source>
        <translation>Savoir (SAV)</translation>
    </message>
    <message>
        <source>Perception (PER)</source>
        <translation>Perception (PER)</translation>
    </message>
    <message>
        <source>Psyche (PSY)</source>
        <translation>Psyché (PSY)</translation>
    </message>
    <message>
        <source>Willpower (WIL)</source>
        <translation>Volonté (VOL)</translation>
    </message>
    <message>
        <source>Strength (STR)</source>
        <translation>Force (FOR)</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Health (HEA)</source>
        <translation>Santé (SAN)</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>Stamina (STA)</source>
        <translation>Endurance (END)</translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>Unarmed Dam (UD)</source>
        <translation>Dég. mains nues (DMN)</translation>
    </message>
    <message>
        <source>Unarmed Damage</source>
        <translation>Dégâts à mains nues</translation>
    </message>
    <message>
        <source>Armed Damage (AD)</source>
        <translation>Dégâts armés (DA)</translation>
    </message>
    <message>
        <source>Armed Damage</source>
        <translation>Dégâts armés</translation>
    </message>
    <message>
        <source>Flesh Wound</source>
        <translation>Blessure légère</translation>
    </message>
    <message>
        <source>Deep Wound</source>
        <translation>Blessure grave</translation>
    </message>
    <message>
        <source>Instant Death</source>
        <translation>Mort immédiate</translation>
    </message>
    <message>
        <source>System Shock</source>
        <translation>Choc systémique</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>Agilité</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Carrure</translation>
    </message>
    <message>
        <source>Creativity</source>
        <translation>Créativité</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>Influence</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Savoir</translation>
    </message>
    <message>
        <source>Perception</source>
        <translation>Perception</translation>
    </message>
    <message>
        <source>Psyche</source>
        <translation>Psyché</translation>
    </message>
    <message>
        <source>Willpower</source>
        <translation>Volonté</translation>
    </message>
</context>
<context>
    <name>Campaign</name>
    <message>
        <source>Gritty</source>
        <translation>Réaliste</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Cinématique</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Aventure</translation>
    </message>
</context>
<context>
    <name>Explain</name>
    <message>
        <source>attribute points</source>
        <translation>points d’attribut</translation>
    </message>
    <message>
        <source>skill points</source>
        <translation>points de compétence</translation>
    </message>
    <message>
        <source>, rounded toward zero</source>
        <translation>, arrondi vers zéro</translation>
    </message>
    <message>
        <source>, at least 1</source>
        <translation>, au moins 1</translation>
    </message>
    <message>
        <source>Skill Max</source>
        <translation>Max. compétence</translation>
    </message>
    <message>
        <source>%1 %2: %3 spent, %4 left</source>
        <translation>%1 %2 : %3 dépensés, %4 restants</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>%1 attribute point</source>
        <translation>%1 point d’attribut</translation>
    </message>
    <message>
        <source>%1 attribute points</source>
        <translation>%1 points d’attribut</translation>
    </message>
    <message>
        <source>%1 skill point</source>
        <translation>%1 point de compétence</translation>
    </message>
    <message>
        <source>%1 skill points</source>
        <translation>%1 points de compétence</translation>
    </message>
    <message>
        <source>costs %1 (%2 left)</source>
        <translation>coûte %1 (reste %2)</translation>
    </message>
    <message>
        <source>refunds %1 (%2 left)</source>
        <translation>rembourse %1 (reste %2)</translation>
    </message>
    <message>
        <source>costs no attribute points (%1 left)</source>
        <translation>ne coûte aucun point d’attribut (reste %1)</translation>
    </message>
    <message>
        <source>costs no skill points (%1 left)</source>
        <translation>ne coûte aucun point de compétence (reste %1)</translation>
    </message>
    <message>
        <source>Raise %1 to %2: %3</source>
        <translation>Augmenter %1 à %2 : %3</translation>
    </message>
    <message>
        <source>Lower %1 to %2: %3</source>
        <translation>Baisser %1 à %2 : %3</translation>
    </message>
    <message>
        <source>Cannot raise %1 to %2: %3</source>
        <translation>Impossible d’augmenter %1 à %2 : %3</translation>
    </message>
    <message>
        <source>Cannot lower %1 to %2: %3</source>
        <translation>Impossible de baisser %1 à %2 : %3</translation>
    </message>
    <message>
        <source>Gives back %1 (%2 left)</source>
        <translation>Rend %1 (reste %2)</translation>
    </message>
    <message>
        <source>Takes %1 more skill point (%2 left)</source>
        <translation>Prend %1 point de compétence de plus (reste %2)</translation>
    </message>
    <message>
        <source>Takes %1 more skill points (%2 left)</source>
        <translation>Prend %1 points de compétence de plus (reste %2)</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 à %3</translation>
    </message>
    <message>
        <source>%1 loses its %2 specialization</source>
        <translation>%1 perd %2 spécialisation</translation>
    </message>
    <message>
        <source>%1 loses its %2 specializations</source>
        <translation>%1 perd %2 spécialisations</translation>
    </message>
    <message>
        <source>%1 %2 specialization to %3</source>
        <translation>%1 %2 spécialisation à %3</translation>
    </message>
    <message>
        <source>%1 %2 specializations to %3</source>
        <translation>%1 %2 spécialisations à %3</translation>
    </message>
    <message>
        <source>Skill levels: </source>
        <translation>Niveaux de compétence : </translation>
    </message>
    <message>
        <source>Derived values: </source>
        <translation>Valeurs dérivées : </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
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
        <translation>Personnage sans nom</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>non enregistré</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Cannot raise %1 past %2: that is the highest an attribute may be</source>
        <translation>Impossible d’augmenter %1 au-delà de %2 : aucun attribut ne peut dépasser cette valeur</translation>
    </message>
    <message>
        <source>Cannot raise %1 to %2: needs %3 attribute points, %4 left</source>
        <translation>Impossible d’augmenter %1 à %2 : il faut %3 points d’attribut, il en reste %4</translation>
    </message>
    <message>
        <source>Cannot lower %1 below %2: that is the lowest an attribute may be</source>
        <translation>Impossible de baisser %1 en dessous de %2 : aucun attribut ne peut descendre plus bas</translation>
    </message>
    <message>
        <source>Cannot set %1 to %2: an attribute must be between %3 and %4</source>
        <translation>Impossible de mettre %1 à %2 : un attribut doit être compris entre %3 et %4</translation>
    </message>
    <message>
        <source>You have not met the prerequisites for this skill</source>
        <translation>Vous ne remplissez pas les prérequis de cette compétence</translation>
    </message>
    <message>
        <source>This skill is a prerequisite for %1</source>
        <translation>Cette compétence est un prérequis de %1</translation>
    </message>
    <message>
        <source>%1 is at level %2 and names %3 in its prerequisites; lower %1 to 0 first.</source>
        <translation>%1 est au niveau %2 et compte %3 parmi ses prérequis ; baissez d’abord %1 à 0.</translation>
    </message>
    <message>
        <source>%1 at level 2 (no skill of that name is on the skill list)</source>
        <translation>%1 au niveau 2 (aucune compétence de ce nom dans la liste des compétences)</translation>
    </message>
    <message>
        <source>%1 at level 2 (now %2)</source>
        <translation>%1 au niveau 2 (actuellement %2)</translation>
    </message>
    <message>
        <source>Needs %1 or %2</source>
        <translation>Nécessite %1 ou %2</translation>
    </message>
    <message>
        <source>Needs %1 and %2</source>
        <translation>Nécessite %1 et %2</translation>
    </message>
    <message>
        <source>Needs %1</source>
        <translation>Nécessite %1</translation>
    </message>
    <message>
        <source>Cannot raise %1 past %2: %3</source>
        <translation>Impossible d’augmenter %1 au-delà de %2 : %3</translation>
    </message>
    <message>
        <source>Cannot raise %1 past 2 without a specialization: click its name to add one</source>
        <translation>Impossible d’augmenter %1 au-delà de 2 sans spécialisation : cliquez sur son nom pour en ajouter une</translation>
    </message>
    <message>
        <source>Cannot raise %1 to %2: needs %3 skill points, %4 left</source>
        <translation>Impossible d’augmenter %1 à %2 : il faut %3 points de compétence, il en reste %4</translation>
    </message>
    <message>
        <source>Cannot raise %1 past %2: New Player Limits cap every skill there</source>
        <translation>Impossible d’augmenter %1 au-delà de %2 : les limites pour débutants plafonnent toute compétence à ce niveau</translation>
    </message>
    <message>
        <source>Cannot lower %1 below 0</source>
        <translation>Impossible de baisser %1 en dessous de 0</translation>
    </message>
    <message>
        <source>%1 cannot pass level 2 without a specialization: set to 2</source>
        <translation>%1 ne peut pas dépasser le niveau 2 sans spécialisation : mis à 2</translation>
    </message>
    <message>
        <source>no skill goes past level %1</source>
        <translation>aucune compétence ne dépasse le niveau %1</translation>
    </message>
    <message>
        <source>%1, which is %2</source>
        <translation>%1, soit %2</translation>
    </message>
    <message>
        <source>Cannot set %1 to %2: %3</source>
        <translation>Impossible de mettre %1 à %2 : %3</translation>
    </message>
    <message>
        <source>New Player Limits cap it at 1 while %1 is below -1</source>
        <translation>les limites pour débutants la plafonnent à 1 tant que %1 est inférieur à -1</translation>
    </message>
    <message>
        <source>New Player Limits cap it at %1 + 2</source>
        <translation>les limites pour débutants la plafonnent à %1 + 2</translation>
    </message>
    <message>
        <source>it may not pass %1 + 2</source>
        <translation>elle ne peut pas dépasser %1 + 2</translation>
    </message>
    <message>
        <source>Each specialization costs %1 skill points</source>
        <translation>Chaque spécialisation coûte %1 points de compétence</translation>
    </message>
    <message>
        <source>You can&apos;t specialize until you have at least 1 level in a skill</source>
        <translation>Vous ne pouvez pas vous spécialiser avant d’avoir au moins 1 niveau dans une compétence</translation>
    </message>
    <message>
        <source>Raise %1 to level 1 first.</source>
        <translation>Augmentez d’abord %1 au niveau 1.</translation>
    </message>
</context>
<context>
    <name>Specialization</name>
    <message>
        <source>%1 skill point</source>
        <translation>%1 point de compétence</translation>
    </message>
    <message>
        <source>%1 skill points</source>
        <translation>%1 points de compétence</translation>
    </message>
    <message>
        <source>Specializations for %1: %2</source>
        <translation>Spécialisations de %1 : %2</translation>
    </message>
    <message>
        <source>%1, %2 specialization</source>
        <translation>%1, %2 spécialisation</translation>
    </message>
    <message>
        <source>%1, %2 specializations</source>
        <translation>%1, %2 spécialisations</translation>
    </message>
    <message>
        <source>%1 specialization</source>
        <translation>%1 spécialisation</translation>
    </message>
    <message>
        <source>%1 specializations</source>
        <translation>%1 spécialisations</translation>
    </message>
    <message>
        <source>%1, %2, %3 skill point left</source>
        <translation>%1, %2, %3 point de compétence restant</translation>
    </message>
    <message>
        <source>%1, %2, %3 skill points left</source>
        <translation>%1, %2, %3 points de compétence restants</translation>
    </message>
    <message>
        <source>%1 has no specializations to remove</source>
        <translation>%1 n’a aucune spécialisation à retirer</translation>
    </message>
    <message>
        <source>costs %1</source>
        <translation>coûte %1</translation>
    </message>
    <message>
        <source>no specialization to remove</source>
        <translation>aucune spécialisation à retirer</translation>
    </message>
    <message>
        <source>gives back %1</source>
        <translation>rend %1</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1 (%2 specializations)</source>
        <translation>%1 (%2 spécialisations)</translation>
    </message>
    <message>
        <source>%1 (%2 specialization)</source>
        <translation>%1 (%2 spécialisation)</translation>
    </message>
    <message>
        <source>%1: Click to specialize</source>
        <translation>%1 : cliquez pour spécialiser</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Prerequisites: %1 at level 2</source>
        <translation>Prérequis : %1 au niveau 2</translation>
    </message>
    <message>
        <source>Specialization required to excel past level 2</source>
        <translation>Une spécialisation est nécessaire pour dépasser le niveau 2</translation>
    </message>
    <message>
        <source>No special requirements</source>
        <translation>Aucune exigence particulière</translation>
    </message>
</context>
<context>
    <name>vantorel::AttributesPage</name>
    <message>
        <source>Character name</source>
        <translation>Nom du personnage</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Attribute points left</source>
        <translation>Points d’attribut restants</translation>
    </message>
    <message>
        <source>Attribute Points</source>
        <translation>Points d’attribut</translation>
    </message>
    <message>
        <source>Lower %1</source>
        <translation>Baisser %1</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>Valeur de %1</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>Augmenter %1</translation>
    </message>
</context>
<context>
    <name>vantorel::CatalogueReportDialog</name>
    <message>
        <source>Skill Catalogue</source>
        <translation>Catalogue des compétences</translation>
    </message>
    <message>
        <source>Skill catalogue report</source>
        <translation>Rapport sur le catalogue des compétences</translation>
    </message>
</context>
<context>
    <name>vantorel::CharacterDocument</name>
    <message>
        <source>Raise %1</source>
        <translation>Augmenter %1</translation>
    </message>
    <message>
        <source>Lower %1</source>
        <translation>Baisser %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Edit %1 Level</source>
        <translation>Modifier le niveau de %1</translation>
    </message>
    <message>
        <source>%1 Specializations</source>
        <translation>Spécialisations de %1</translation>
    </message>
    <message>
        <source>Skill Type %1</source>
        <translation>Type de compétence %1</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Modifier le nom</translation>
    </message>
    <message>
        <source>Edit Concept</source>
        <translation>Modifier le concept</translation>
    </message>
    <message>
        <source>Edit Background</source>
        <translation>Modifier l’historique</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>Modifier la description</translation>
    </message>
    <message>
        <source>Edit Notes</source>
        <translation>Modifier les notes</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Retirer l’image</translation>
    </message>
    <message>
        <source>Campaign Level %1</source>
        <translation>Niveau de campagne %1</translation>
    </message>
    <message>
        <source>New Player Limits</source>
        <translation>Limites pour débutants</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Random Character</source>
        <translation>Personnage aléatoire</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>Charger %1</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>%1 is not a character file; the character on screen stays as it was.</source>
        <translation>%1 n’est pas un fichier de personnage ; le personnage affiché reste tel quel.</translation>
    </message>
</context>
<context>
    <name>vantorel::CharacterWindows</name>
    <message>
        <source>New Window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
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
        <translation>Charger</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Character Files (*.chr)</source>
        <translation>Fichiers de personnage (*.chr)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Save changes to the character before loading %1?</source>
        <translation>Enregistrer les modifications du personnage avant de charger %1 ?</translation>
    </message>
    <message>
        <source>%1 is no longer there; it has been taken off Open Recent.</source>
        <translation>%1 n’existe plus ; il a été retiré des fichiers récents.</translation>
    </message>
    <message>
        <source>Drop one character file at a time.</source>
        <translation>Déposez un seul fichier de personnage à la fois.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a character file.</source>
        <translation>%1 est un dossier, pas un fichier de personnage.</translation>
    </message>
    <message>
        <source>%1 (%2), last changed %3</source>
        <translation>%1 (%2), modifié le %3</translation>
    </message>
    <message>
        <source>a character without a name</source>
        <translation>un personnage sans nom</translation>
    </message>
    <message>
        <source>never saved</source>
        <translation>jamais enregistré</translation>
    </message>
    <message>
        <source>Restore brings back the first; the others are offered again at the next start.</source>
        <translation>« Restaurer » ramène le premier ; les autres seront proposés au prochain démarrage.</translation>
    </message>
    <message>
        <source>Restore the character you were editing when the program stopped?</source>
        <translation>Restaurer le personnage que vous modifiiez lorsque le programme s’est arrêté ?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Save changes to the character before closing?</source>
        <translation>Enregistrer les modifications du personnage avant de fermer ?</translation>
    </message>
    <message>
        <source>Save changes to the character before replacing it?</source>
        <translation>Enregistrer les modifications du personnage avant de le remplacer ?</translation>
    </message>
</context>
<context>
    <name>vantorel::FileChoiceDialog</name>
    <message>
        <source>%1 is read-only, so it cannot be replaced. Choose another name.</source>
        <translation>%1 est en lecture seule et ne peut donc pas être remplacé. Choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>vantorel::MainWindow</name>
    <message>
        <source>Character sheet</source>
        <translation>Fiche de personnage</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Compétences</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>How Points Work</source>
        <translation>Fonctionnement des points</translation>
    </message>
    <message>
        <source>Skill Catalogue...</source>
        <translation>Catalogue des compétences…</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Campaign Level...</source>
        <translation>Niveau de campagne…</translation>
    </message>
    <message>
        <source>New Player Limits</source>
        <translation>Limites pour débutants</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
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
        <translation>À propos de ZaduZir</translation>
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
        <translation>Concept</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Choose Picture...</source>
        <translation>Choisir une image…</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Retirer l’image</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Looks, manner</source>
        <translation>Apparence, manières</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>The picture cannot be shown</source>
        <translation>L’image ne peut pas être affichée</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)</source>
        <translation>Images (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 cannot be the portrait: %2. The character stays as it was.</source>
        <translation>%1 ne peut pas servir de portrait : %2. Le personnage reste tel quel.</translation>
    </message>
    <message>
        <source>The picture is too large to keep; the character stays as it was.</source>
        <translation>L’image est trop grande pour être conservée ; le personnage reste tel quel.</translation>
    </message>
</context>
<context>
    <name>vantorel::PartyExportCommand</name>
    <message>
        <source>Party Sheet...</source>
        <translation>Fiche de groupe…</translation>
    </message>
    <message>
        <source>Party Sheet</source>
        <translation>Fiche de groupe</translation>
    </message>
    <message>
        <source>Make the party sheet of the characters in the open windows, or of character files?</source>
        <translation>Créer la fiche de groupe avec les personnages des fenêtres ouvertes, ou à partir de fichiers de personnage ?</translation>
    </message>
    <message>
        <source>Open Windows</source>
        <translation>Fenêtres ouvertes</translation>
    </message>
    <message>
        <source>Files...</source>
        <translation>Fichiers…</translation>
    </message>
    <message>
        <source>Party Members</source>
        <translation>Membres du groupe</translation>
    </message>
    <message>
        <source>Characters (*.chr)</source>
        <translation>Personnages (*.chr)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export Party Sheet</source>
        <translation>Exporter la fiche de groupe</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Text (Markdown) (*.md *.txt)</source>
        <translation>Texte (Markdown) (*.md *.txt)</translation>
    </message>
    <message>
        <source>party.pdf</source>
        <translation>groupe.pdf</translation>
    </message>
    <message>
        <source>The party sheet was written.</source>
        <translation>La fiche de groupe a été écrite.</translation>
    </message>
    <message>
        <source>No party sheet was written.</source>
        <translation>Aucune fiche de groupe n’a été écrite.</translation>
    </message>
</context>
<context>
    <name>vantorel::QuickGuideDialog</name>
    <message>
        <source>How Points Work</source>
        <translation>Fonctionnement des points</translation>
    </message>
    <message>
        <source>How points work</source>
        <translation>Fonctionnement des points</translation>
    </message>
</context>
<context>
    <name>vantorel::RandomCharacterCommand</name>
    <message>
        <source>Random Character...</source>
        <translation>Personnage aléatoire…</translation>
    </message>
    <message>
        <source>A whole character at the campaign level %1, within New Player Limits.</source>
        <translation>Un personnage complet au niveau de campagne %1, dans les limites pour débutants.</translation>
    </message>
    <message>
        <source>A whole character at the campaign level %1.</source>
        <translation>Un personnage complet au niveau de campagne %1.</translation>
    </message>
    <message>
        <source>The same seed and archetype give the same character again.</source>
        <translation>La même graine et le même archétype redonnent le même personnage.</translation>
    </message>
</context>
<context>
    <name>vantorel::RandomCharacterDialog</name>
    <message>
        <source>Random Character</source>
        <translation>Personnage aléatoire</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>New Seed</source>
        <translation>Nouvelle graine</translation>
    </message>
    <message>
        <source>Archetype:</source>
        <translation>Archétype :</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Graine :</translation>
    </message>
    <message>
        <source>A seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>Une graine est un nombre entier de 0 à 18446744073709551615.</translation>
    </message>
</context>
<context>
    <name>vantorel::SheetCommands</name>
    <message>
        <source>Print...</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Aperçu avant impression…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>PDF...</source>
        <translation>PDF…</translation>
    </message>
    <message>
        <source>Text (Markdown)...</source>
        <translation>Texte (Markdown)…</translation>
    </message>
    <message>
        <source>JSON...</source>
        <translation>JSON…</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>L’impression n’est pas disponible : %1</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Markdown text (*.md *.txt)</source>
        <translation>Texte Markdown (*.md *.txt)</translation>
    </message>
    <message>
        <source>JSON documents (*.json)</source>
        <translation>Documents JSON (*.json)</translation>
    </message>
    <message>
        <source>Export Sheet</source>
        <translation>Exporter la fiche</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 is the character&apos;s own file %2; an export there would replace the character. Choose another name.</source>
        <translation>%1 est le fichier %2 du personnage lui-même ; y exporter remplacerait le personnage. Choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>vantorel::SheetPage</name>
    <message>
        <source>Character sheet</source>
        <translation>Fiche de personnage</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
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
        <source>(bold: complex; Sp.: specializations)</source>
        <translation>(gras : complexe ; Sp. : spécialisations)</translation>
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
        <source>… the Notes tab holds the whole text.</source>
        <translation>… l’onglet Notes contient le texte complet.</translation>
    </message>
    <message>
        <source>Copy Sheet as Text</source>
        <translation>Copier la fiche en texte</translation>
    </message>
</context>
<context>
    <name>vantorel::SheetPrinter</name>
    <message>
        <source>Could not print the sheet on &quot;%1&quot;.</source>
        <translation>Impossible d’imprimer la fiche sur « %1 ».</translation>
    </message>
</context>
<context>
    <name>vantorel::SkillsPage</name>
    <message>
        <source>Skill type</source>
        <translation>Type de compétence</translation>
    </message>
    <message>
        <source>Skill types</source>
        <translation>Types de compétence</translation>
    </message>
    <message>
        <source>Skill Type</source>
        <translation>Type de compétence</translation>
    </message>
    <message>
        <source>Skill points left</source>
        <translation>Points de compétence restants</translation>
    </message>
    <message>
        <source>Skill Points</source>
        <translation>Points de compétence</translation>
    </message>
    <message>
        <source>Skill Max:</source>
        <translation>Max. compétence :</translation>
    </message>
    <message>
        <source>skill %1</source>
        <translation>compétence %1</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Compétence</translation>
    </message>
    <message>
        <source>Specializations of %1</source>
        <translation>Spécialisations de %1</translation>
    </message>
    <message>
        <source>Lower %1 level</source>
        <translation>Baisser le niveau de %1</translation>
    </message>
    <message>
        <source>Skill %1 level</source>
        <translation>Niveau de la compétence %1</translation>
    </message>
    <message>
        <source>Raise %1 level</source>
        <translation>Augmenter le niveau de %1</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Niveau de %1</translation>
    </message>
</context>
<context>
    <name>vantorel::SpecialForm</name>
    <message>
        <source>Specialization</source>
        <translation>Spécialisation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Remove Specialization</source>
        <translation>Retirer une spécialisation</translation>
    </message>
    <message>
        <source>Add Specialization</source>
        <translation>Ajouter une spécialisation</translation>
    </message>
    <message>
        <source>Specialization names</source>
        <translation>Noms des spécialisations</translation>
    </message>
    <message>
        <source>Name each specialization, if you like (for example Rapier)</source>
        <translation>Nommez chaque spécialisation si vous le souhaitez (par exemple Rapière)</translation>
    </message>
    <message>
        <source>Remove the specialization “%1”?</source>
        <translation>Retirer la spécialisation « %1 » ?</translation>
    </message>
</context>
<context>
    <name>vantorel::ViewCommands</name>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Language (applies at the next start)</source>
        <translation>Langue (au prochain démarrage)</translation>
    </message>
</context>
</TS>
