<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Attribute</name>
    <message>
        <source>Agility (AGI)</source>
        <translation>Agilidad (AGI)</translation>
    </message>
    <message>
        <source>Appearance (APP)</source>
        <translation>Apariencia (APA)</translation>
    </message>
    <message>
        <source>Build (BLD)</source>
        <translation>Complexión (COM)</translation>
    </message>
    <message>
        <source>Creativity (CRE)</source>
        <translation>Creatividad (CRE)</translation>
    </message>
    <message>
        <source>Fitness (FIT)</source>
        <translation>Forma (FOR)</translation>
    </message>
    <message>
        <source>Influence (INF)</source>
        <translation>Influencia (INF)</translation>
    </message>
    <message>
        <source>Knowledge (KNO)</source>
        <translation>Conocimiento (CON)</translation>
    </message>
    <message>
        <source>Perception (PER)</source>
        <translation>Percepción (PER)</translation>
    </message>
    <message>
        <source>Psyche (PSY)</source>
        <translation>Psique (PSI)</translation>
    </message>
    <message>
        <source>Willpower (WIL)</source>
        <translation>Voluntad (VOL)</translation>
    </message>
    <message>
        <source>Strength (STR)</source>
        <translation>Fuerza (FUE)</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Health (HEA)</source>
        <translation>Salud (SAL)</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>Stamina (STA)</source>
        <translation>Aguante (AGU)</translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation>Aguante</translation>
    </message>
    <message>
        <source>Unarmed Dam (UD)</source>
        <translation>Daño sin armas (DSA)</translation>
    </message>
    <message>
        <source>Unarmed Damage</source>
        <translation>Daño sin armas</translation>
    </message>
    <message>
        <source>Armed Damage (AD)</source>
        <translation>Daño armado (DA)</translation>
    </message>
    <message>
        <source>Armed Damage</source>
        <translation>Daño armado</translation>
    </message>
    <message>
        <source>Flesh Wound</source>
        <translation>Herida leve</translation>
    </message>
    <message>
        <source>Deep Wound</source>
        <translation>Herida grave</translation>
    </message>
    <message>
        <source>Instant Death</source>
        <translation>Muerte instantánea</translation>
    </message>
    <message>
        <source>System Shock</source>
        <translation>Choque sistémico</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>Agilidad</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Complexión</translation>
    </message>
    <message>
        <source>Creativity</source>
        <translation>Creatividad</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>Influencia</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Conocimiento</translation>
    </message>
    <message>
        <source>Perception</source>
        <translation>Percepción</translation>
    </message>
    <message>
        <source>Psyche</source>
        <translation>Psique</translation>
    </message>
    <message>
        <source>Willpower</source>
        <translation>Voluntad</translation>
    </message>
</context>
<context>
    <name>Campaign</name>
    <message>
        <source>Gritty</source>
        <translation>Crudo</translation>
    </message>
    <message>
        <source>Cinematic</source>
        <translation>Cinematográfico</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Aventura</translation>
    </message>
</context>
<context>
    <name>Explain</name>
    <message>
        <source>attribute points</source>
        <translation>puntos de atributo</translation>
    </message>
    <message>
        <source>skill points</source>
        <translation>puntos de habilidad</translation>
    </message>
    <message>
        <source>, rounded toward zero</source>
        <translation>, redondeado hacia cero</translation>
    </message>
    <message>
        <source>, at least 1</source>
        <translation>, como mínimo 1</translation>
    </message>
    <message>
        <source>Skill Max</source>
        <translation>Máx. habilidad</translation>
    </message>
    <message>
        <source>%1 %2: %3 spent, %4 left</source>
        <translation>%1 %2: %3 gastados, quedan %4</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>%1 attribute point</source>
        <translation>%1 punto de atributo</translation>
    </message>
    <message>
        <source>%1 attribute points</source>
        <translation>%1 puntos de atributo</translation>
    </message>
    <message>
        <source>%1 skill point</source>
        <translation>%1 punto de habilidad</translation>
    </message>
    <message>
        <source>%1 skill points</source>
        <translation>%1 puntos de habilidad</translation>
    </message>
    <message>
        <source>costs %1 (%2 left)</source>
        <translation>cuesta %1 (quedan %2)</translation>
    </message>
    <message>
        <source>refunds %1 (%2 left)</source>
        <translation>devuelve %1 (quedan %2)</translation>
    </message>
    <message>
        <source>costs no attribute points (%1 left)</source>
        <translation>no cuesta puntos de atributo (quedan %1)</translation>
    </message>
    <message>
        <source>costs no skill points (%1 left)</source>
        <translation>no cuesta puntos de habilidad (quedan %1)</translation>
    </message>
    <message>
        <source>Raise %1 to %2: %3</source>
        <translation>Subir %1 a %2: %3</translation>
    </message>
    <message>
        <source>Lower %1 to %2: %3</source>
        <translation>Bajar %1 a %2: %3</translation>
    </message>
    <message>
        <source>Cannot raise %1 to %2: %3</source>
        <translation>No se puede subir %1 a %2: %3</translation>
    </message>
    <message>
        <source>Cannot lower %1 to %2: %3</source>
        <translation>No se puede bajar %1 a %2: %3</translation>
    </message>
    <message>
        <source>Gives back %1 (%2 left)</source>
        <translation>Devuelve %1 (quedan %2)</translation>
    </message>
    <message>
        <source>Takes %1 more skill point (%2 left)</source>
        <translation>Gasta %1 punto de habilidad más (quedan %2)</translation>
    </message>
    <message>
        <source>Takes %1 more skill points (%2 left)</source>
        <translation>Gasta %1 puntos de habilidad más (quedan %2)</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 a %3</translation>
    </message>
    <message>
        <source>%1 loses its %2 specialization</source>
        <translation>%1 pierde %2 especialización</translation>
    </message>
    <message>
        <source>%1 loses its %2 specializations</source>
        <translation>%1 pierde %2 especializaciones</translation>
    </message>
    <message>
        <source>%1 %2 specialization to %3</source>
        <translation>%1 %2 especialización a %3</translation>
    </message>
    <message>
        <source>%1 %2 specializations to %3</source>
        <translation>%1 %2 especializaciones a %3</translation>
    </message>
    <message>
        <source>Skill levels: </source>
        <translation>Niveles de habilidad: </translation>
    </message>
    <message>
        <source>Derived values: </source>
        <translation>Valores derivados: </translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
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
        <translation>Personaje sin nombre</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>sin guardar</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Cannot raise %1 past %2: that is the highest an attribute may be</source>
        <translation>No se puede subir %1 por encima de %2: ningún atributo puede ser más alto</translation>
    </message>
    <message>
        <source>Cannot raise %1 to %2: needs %3 attribute points, %4 left</source>
        <translation>No se puede subir %1 a %2: necesita %3 puntos de atributo, quedan %4</translation>
    </message>
    <message>
        <source>Cannot lower %1 below %2: that is the lowest an attribute may be</source>
        <translation>No se puede bajar %1 por debajo de %2: ningún atributo puede ser más bajo</translation>
    </message>
    <message>
        <source>Cannot set %1 to %2: an attribute must be between %3 and %4</source>
        <translation>No se puede poner %1 a %2: un atributo debe estar entre %3 y %4</translation>
    </message>
    <message>
        <source>You have not met the prerequisites for this skill</source>
        <translation>No cumple los requisitos previos de esta habilidad</translation>
    </message>
    <message>
        <source>This skill is a prerequisite for %1</source>
        <translation>Esta habilidad es un requisito previo de %1</translation>
    </message>
    <message>
        <source>%1 is at level %2 and names %3 in its prerequisites; lower %1 to 0 first.</source>
        <translation>%1 está en el nivel %2 y tiene %3 entre sus requisitos; baje primero %1 a 0.</translation>
    </message>
    <message>
        <source>%1 at level 2 (no skill of that name is on the skill list)</source>
        <translation>%1 en el nivel 2 (ninguna habilidad con ese nombre está en la lista de habilidades)</translation>
    </message>
    <message>
        <source>%1 at level 2 (now %2)</source>
        <translation>%1 en el nivel 2 (ahora %2)</translation>
    </message>
    <message>
        <source>Needs %1 or %2</source>
        <translation>Necesita %1 o %2</translation>
    </message>
    <message>
        <source>Needs %1 and %2</source>
        <translation>Necesita %1 y %2</translation>
    </message>
    <message>
        <source>Needs %1</source>
        <translation>Necesita %1</translation>
    </message>
    <message>
        <source>Cannot raise %1 past %2: %3</source>
        <translation>No se puede subir %1 por encima de %2: %3</translation>
    </message>
    <message>
        <source>Cannot raise %1 past 2 without a specialization: click its name to add one</source>
        <translation>No se puede subir %1 por encima de 2 sin una especialización: haga clic en su nombre para añadir una</translation>
    </message>
    <message>
        <source>Cannot raise %1 to %2: needs %3 skill points, %4 left</source>
        <translation>No se puede subir %1 a %2: necesita %3 puntos de habilidad, quedan %4</translation>
    </message>
    <message>
        <source>Cannot raise %1 past %2: New Player Limits cap every skill there</source>
        <translation>No se puede subir %1 por encima de %2: los límites para principiantes topan ahí cada habilidad</translation>
    </message>
    <message>
        <source>Cannot lower %1 below 0</source>
        <translation>No se puede bajar %1 por debajo de 0</translation>
    </message>
    <message>
        <source>%1 cannot pass level 2 without a specialization: set to 2</source>
        <translation>%1 no puede pasar del nivel 2 sin una especialización: puesto a 2</translation>
    </message>
    <message>
        <source>no skill goes past level %1</source>
        <translation>ninguna habilidad pasa del nivel %1</translation>
    </message>
    <message>
        <source>%1, which is %2</source>
        <translation>%1, es decir %2</translation>
    </message>
    <message>
        <source>Cannot set %1 to %2: %3</source>
        <translation>No se puede poner %1 a %2: %3</translation>
    </message>
    <message>
        <source>New Player Limits cap it at 1 while %1 is below -1</source>
        <translation>los límites para principiantes la topan en 1 mientras %1 esté por debajo de -1</translation>
    </message>
    <message>
        <source>New Player Limits cap it at %1 + 2</source>
        <translation>los límites para principiantes la topan en %1 + 2</translation>
    </message>
    <message>
        <source>it may not pass %1 + 2</source>
        <translation>no puede pasar de %1 + 2</translation>
    </message>
    <message>
        <source>Each specialization costs %1 skill points</source>
        <translation>Cada especialización cuesta %1 puntos de habilidad</translation>
    </message>
    <message>
        <source>You can&apos;t specialize until you have at least 1 level in a skill</source>
        <translation>No puede especializarse hasta tener al menos 1 nivel en una habilidad</translation>
    </message>
    <message>
        <source>Raise %1 to level 1 first.</source>
        <translation>Suba primero %1 al nivel 1.</translation>
    </message>
</context>
<context>
    <name>Specialization</name>
    <message>
        <source>%1 skill point</source>
        <translation>%1 punto de habilidad</translation>
    </message>
    <message>
        <source>%1 skill points</source>
        <translation>%1 puntos de habilidad</translation>
    </message>
    <message>
        <source>Specializations for %1: %2</source>
        <translation>Especializaciones de %1: %2</translation>
    </message>
    <message>
        <source>%1, %2 specialization</source>
        <translation>%1, %2 especialización</translation>
    </message>
    <message>
        <source>%1, %2 specializations</source>
        <translation>%1, %2 especializaciones</translation>
    </message>
    <message>
        <source>%1 specialization</source>
        <translation>%1 especialización</translation>
    </message>
    <message>
        <source>%1 specializations</source>
        <translation>%1 especializaciones</translation>
    </message>
    <message>
        <source>%1, %2, %3 skill point left</source>
        <translation>%1, %2, queda %3 punto de habilidad</translation>
    </message>
    <message>
        <source>%1, %2, %3 skill points left</source>
        <translation>%1, %2, quedan %3 puntos de habilidad</translation>
    </message>
    <message>
        <source>%1 has no specializations to remove</source>
        <translation>%1 no tiene especializaciones que quitar</translation>
    </message>
    <message>
        <source>costs %1</source>
        <translation>cuesta %1</translation>
    </message>
    <message>
        <source>no specialization to remove</source>
        <translation>ninguna especialización que quitar</translation>
    </message>
    <message>
        <source>gives back %1</source>
        <translation>devuelve %1</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1 (%2 specializations)</source>
        <translation>%1 (%2 especializaciones)</translation>
    </message>
    <message>
        <source>%1 (%2 specialization)</source>
        <translation>%1 (%2 especialización)</translation>
    </message>
    <message>
        <source>%1: Click to specialize</source>
        <translation>%1: haga clic para especializar</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Prerequisites: %1 at level 2</source>
        <translation>Requisitos previos: %1 en el nivel 2</translation>
    </message>
    <message>
        <source>Specialization required to excel past level 2</source>
        <translation>Se necesita una especialización para pasar del nivel 2</translation>
    </message>
    <message>
        <source>No special requirements</source>
        <translation>Sin requisitos especiales</translation>
    </message>
</context>
<context>
    <name>vantorel::AttributesPage</name>
    <message>
        <source>Character name</source>
        <translation>Nombre del personaje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Attribute points left</source>
        <translation>Puntos de atributo restantes</translation>
    </message>
    <message>
        <source>Attribute Points</source>
        <translation>Puntos de atributo</translation>
    </message>
    <message>
        <source>Lower %1</source>
        <translation>Bajar %1</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>Valor de %1</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>Subir %1</translation>
    </message>
</context>
<context>
    <name>vantorel::CatalogueReportDialog</name>
    <message>
        <source>Skill Catalogue</source>
        <translation>Catálogo de habilidades</translation>
    </message>
    <message>
        <source>Skill catalogue report</source>
        <translation>Informe del catálogo de habilidades</translation>
    </message>
</context>
<context>
    <name>vantorel::CharacterDocument</name>
    <message>
        <source>Raise %1</source>
        <translation>Subir %1</translation>
    </message>
    <message>
        <source>Lower %1</source>
        <translation>Bajar %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Edit %1 Level</source>
        <translation>Editar el nivel de %1</translation>
    </message>
    <message>
        <source>%1 Specializations</source>
        <translation>Especializaciones de %1</translation>
    </message>
    <message>
        <source>Skill Type %1</source>
        <translation>Tipo de habilidad %1</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Editar el nombre</translation>
    </message>
    <message>
        <source>Edit Concept</source>
        <translation>Editar el concepto</translation>
    </message>
    <message>
        <source>Edit Background</source>
        <translation>Editar el trasfondo</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>Editar la descripción</translation>
    </message>
    <message>
        <source>Edit Notes</source>
        <translation>Editar las notas</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Campaign Level %1</source>
        <translation>Nivel de campaña %1</translation>
    </message>
    <message>
        <source>New Player Limits</source>
        <translation>Límites para principiantes</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Random Character</source>
        <translation>Personaje aleatorio</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>Cargar %1</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>%1 is not a character file; the character on screen stays as it was.</source>
        <translation>%1 no es un archivo de personaje; el personaje en pantalla se queda como estaba.</translation>
    </message>
</context>
<context>
    <name>vantorel::CharacterWindows</name>
    <message>
        <source>New Window</source>
        <translation>Nueva ventana</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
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
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Abrir recientes</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Character Files (*.chr)</source>
        <translation>Archivos de personaje (*.chr)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Save changes to the character before loading %1?</source>
        <translation>¿Guardar los cambios del personaje antes de cargar %1?</translation>
    </message>
    <message>
        <source>%1 is no longer there; it has been taken off Open Recent.</source>
        <translation>%1 ya no existe; se ha quitado de Abrir recientes.</translation>
    </message>
    <message>
        <source>Drop one character file at a time.</source>
        <translation>Suelte un solo archivo de personaje cada vez.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a character file.</source>
        <translation>%1 es una carpeta, no un archivo de personaje.</translation>
    </message>
    <message>
        <source>%1 (%2), last changed %3</source>
        <translation>%1 (%2), modificado el %3</translation>
    </message>
    <message>
        <source>a character without a name</source>
        <translation>un personaje sin nombre</translation>
    </message>
    <message>
        <source>never saved</source>
        <translation>nunca guardado</translation>
    </message>
    <message>
        <source>Restore brings back the first; the others are offered again at the next start.</source>
        <translation>«Restaurar» recupera el primero; los demás se ofrecerán de nuevo en el próximo inicio.</translation>
    </message>
    <message>
        <source>Restore the character you were editing when the program stopped?</source>
        <translation>¿Restaurar el personaje que estaba editando cuando se detuvo el programa?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Save changes to the character before closing?</source>
        <translation>¿Guardar los cambios del personaje antes de cerrar?</translation>
    </message>
    <message>
        <source>Save changes to the character before replacing it?</source>
        <translation>¿Guardar los cambios del personaje antes de reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>vantorel::FileChoiceDialog</name>
    <message>
        <source>%1 is read-only, so it cannot be replaced. Choose another name.</source>
        <translation>%1 es de solo lectura, así que no se puede reemplazar. Elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>vantorel::MainWindow</name>
    <message>
        <source>Character sheet</source>
        <translation>Hoja de personaje</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Habilidades</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>How Points Work</source>
        <translation>Cómo funcionan los puntos</translation>
    </message>
    <message>
        <source>Skill Catalogue...</source>
        <translation>Catálogo de habilidades…</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Campaign Level...</source>
        <translation>Nivel de campaña…</translation>
    </message>
    <message>
        <source>New Player Limits</source>
        <translation>Límites para principiantes</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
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
        <translation>Acerca de ZaduZir</translation>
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
        <translation>Concepto</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Trasfondo</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Choose Picture...</source>
        <translation>Elegir imagen…</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Looks, manner</source>
        <translation>Aspecto, modales</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>The picture cannot be shown</source>
        <translation>No se puede mostrar la imagen</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 cannot be the portrait: %2. The character stays as it was.</source>
        <translation>%1 no puede ser el retrato: %2. El personaje se queda como estaba.</translation>
    </message>
    <message>
        <source>The picture is too large to keep; the character stays as it was.</source>
        <translation>La imagen es demasiado grande para guardarla; el personaje se queda como estaba.</translation>
    </message>
</context>
<context>
    <name>vantorel::PartyExportCommand</name>
    <message>
        <source>Party Sheet...</source>
        <translation>Hoja de grupo…</translation>
    </message>
    <message>
        <source>Party Sheet</source>
        <translation>Hoja de grupo</translation>
    </message>
    <message>
        <source>Make the party sheet of the characters in the open windows, or of character files?</source>
        <translation>¿Crear la hoja de grupo con los personajes de las ventanas abiertas o con archivos de personaje?</translation>
    </message>
    <message>
        <source>Open Windows</source>
        <translation>Ventanas abiertas</translation>
    </message>
    <message>
        <source>Files...</source>
        <translation>Archivos…</translation>
    </message>
    <message>
        <source>Party Members</source>
        <translation>Miembros del grupo</translation>
    </message>
    <message>
        <source>Characters (*.chr)</source>
        <translation>Personajes (*.chr)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export Party Sheet</source>
        <translation>Exportar la hoja de grupo</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Text (Markdown) (*.md *.txt)</source>
        <translation>Texto (Markdown) (*.md *.txt)</translation>
    </message>
    <message>
        <source>party.pdf</source>
        <translation>grupo.pdf</translation>
    </message>
    <message>
        <source>The party sheet was written.</source>
        <translation>Se ha escrito la hoja de grupo.</translation>
    </message>
    <message>
        <source>No party sheet was written.</source>
        <translation>No se ha escrito ninguna hoja de grupo.</translation>
    </message>
</context>
<context>
    <name>vantorel::QuickGuideDialog</name>
    <message>
        <source>How Points Work</source>
        <translation>Cómo funcionan los puntos</translation>
    </message>
    <message>
        <source>How points work</source>
        <translation>Cómo funcionan los puntos</translation>
    </message>
</context>
<context>
    <name>vantorel::RandomCharacterCommand</name>
    <message>
        <source>Random Character...</source>
        <translation>Personaje aleatorio…</translation>
    </message>
    <message>
        <source>A whole character at the campaign level %1, within New Player Limits.</source>
        <translation>Un personaje completo en el nivel de campaña %1, dentro de los límites para principiantes.</translation>
    </message>
    <message>
        <source>A whole character at the campaign level %1.</source>
        <translation>Un personaje completo en el nivel de campaña %1.</translation>
    </message>
    <message>
        <source>The same seed and archetype give the same character again.</source>
        <translation>La misma semilla y el mismo arquetipo vuelven a dar el mismo personaje.</translation>
    </message>
</context>
<context>
    <name>vantorel::RandomCharacterDialog</name>
    <message>
        <source>Random Character</source>
        <translation>Personaje aleatorio</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>New Seed</source>
        <translation>Nueva semilla</translation>
    </message>
    <message>
        <source>Archetype:</source>
        <translation>Arquetipo:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Semilla:</translation>
    </message>
    <message>
        <source>A seed is a whole number from 0 to 18446744073709551615.</source>
        <translation>Una semilla es un número entero de 0 a 18446744073709551615.</translation>
    </message>
</context>
<context>
    <name>vantorel::SheetCommands</name>
    <message>
        <source>Print...</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Vista previa de impresión…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>PDF...</source>
        <translation>PDF…</translation>
    </message>
    <message>
        <source>Text (Markdown)...</source>
        <translation>Texto (Markdown)…</translation>
    </message>
    <message>
        <source>JSON...</source>
        <translation>JSON…</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>La impresión no está disponible: %1</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Markdown text (*.md *.txt)</source>
        <translation>Texto Markdown (*.md *.txt)</translation>
    </message>
    <message>
        <source>JSON documents (*.json)</source>
        <translation>Documentos JSON (*.json)</translation>
    </message>
    <message>
        <source>Export Sheet</source>
        <translation>Exportar la hoja</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 is the character&apos;s own file %2; an export there would replace the character. Choose another name.</source>
        <translation>%1 es el propio archivo %2 del personaje; exportar ahí reemplazaría al personaje. Elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>vantorel::SheetPage</name>
    <message>
        <source>Character sheet</source>
        <translation>Hoja de personaje</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Derived value</source>
        <translation>Valor derivado</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Habilidades</translation>
    </message>
    <message>
        <source>(bold: complex; Sp.: specializations)</source>
        <translation>(negrita: compleja; Esp.: especializaciones)</translation>
    </message>
    <message>
        <source>No skills.</source>
        <translation>Sin habilidades.</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Habilidad</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Sp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <source>… the Notes tab holds the whole text.</source>
        <translation>… la pestaña Notas contiene el texto completo.</translation>
    </message>
    <message>
        <source>Copy Sheet as Text</source>
        <translation>Copiar la hoja como texto</translation>
    </message>
</context>
<context>
    <name>vantorel::SheetPrinter</name>
    <message>
        <source>Could not print the sheet on &quot;%1&quot;.</source>
        <translation>No se pudo imprimir la hoja en «%1».</translation>
    </message>
</context>
<context>
    <name>vantorel::SkillsPage</name>
    <message>
        <source>Skill type</source>
        <translation>Tipo de habilidad</translation>
    </message>
    <message>
        <source>Skill types</source>
        <translation>Tipos de habilidad</translation>
    </message>
    <message>
        <source>Skill Type</source>
        <translation>Tipo de habilidad</translation>
    </message>
    <message>
        <source>Skill points left</source>
        <translation>Puntos de habilidad restantes</translation>
    </message>
    <message>
        <source>Skill Points</source>
        <translation>Puntos de habilidad</translation>
    </message>
    <message>
        <source>Skill Max:</source>
        <translation>Máx. habilidad:</translation>
    </message>
    <message>
        <source>skill %1</source>
        <translation>habilidad %1</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Habilidad</translation>
    </message>
    <message>
        <source>Specializations of %1</source>
        <translation>Especializaciones de %1</translation>
    </message>
    <message>
        <source>Lower %1 level</source>
        <translation>Bajar el nivel de %1</translation>
    </message>
    <message>
        <source>Skill %1 level</source>
        <translation>Nivel de la habilidad %1</translation>
    </message>
    <message>
        <source>Raise %1 level</source>
        <translation>Subir el nivel de %1</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Nivel de %1</translation>
    </message>
</context>
<context>
    <name>vantorel::SpecialForm</name>
    <message>
        <source>Specialization</source>
        <translation>Especialización</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Remove Specialization</source>
        <translation>Quitar especialización</translation>
    </message>
    <message>
        <source>Add Specialization</source>
        <translation>Añadir especialización</translation>
    </message>
    <message>
        <source>Specialization names</source>
        <translation>Nombres de las especializaciones</translation>
    </message>
    <message>
        <source>Name each specialization, if you like (for example Rapier)</source>
        <translation>Ponga nombre a cada especialización si lo desea (por ejemplo Estoque)</translation>
    </message>
    <message>
        <source>Remove the specialization “%1”?</source>
        <translation>¿Quitar la especialización «%1»?</translation>
    </message>
</context>
<context>
    <name>vantorel::ViewCommands</name>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Según el sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Language (applies at the next start)</source>
        <translation>Idioma (se aplica en el próximo inicio)</translation>
    </message>
</context>
</TS>
