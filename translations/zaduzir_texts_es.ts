<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CatalogueReport</name>
    <message>
        <source>Unarmed Damage</source>
        <translation>Daño sin armas</translation>
    </message>
    <message>
        <source>Armed Damage</source>
        <translation>Daño armado</translation>
    </message>
    <message>
        <source>%1; the line stores nothing</source>
        <translation>%1; la línea no guarda nada</translation>
    </message>
    <message>
        <source>no skill is named %1 (did you mean %2?)</source>
        <translation>ninguna habilidad se llama %1 (¿quería decir %2?)</translation>
    </message>
    <message>
        <source>%1…&quot; (%2 characters)</source>
        <translation>%1…&quot; (%2 caracteres)</translation>
    </message>
    <message>
        <source>no tab: the fields are separated by blanks, but only a tab separates them</source>
        <translation>no hay tabulador: los campos están separados por espacios, pero solo un tabulador los separa</translation>
    </message>
    <message>
        <source>no tab, so no category</source>
        <translation>no hay tabulador, así que no hay categoría</translation>
    </message>
    <message>
        <source>nothing after the tab, so no category</source>
        <translation>nada después del tabulador, así que no hay categoría</translation>
    </message>
    <message>
        <source>the line begins with a tab, so the name is empty and %1 is read as the category</source>
        <translation>la línea empieza con un tabulador, así que el nombre está vacío y %1 se lee como categoría</translation>
    </message>
    <message>
        <source>the category %1 is not written exactly %2 (capitals matter)</source>
        <translation>la categoría %1 no está escrita exactamente %2 (las mayúsculas cuentan)</translation>
    </message>
    <message>
        <source>the category %1 has blanks around it, which belong to it</source>
        <translation>la categoría %1 tiene espacios alrededor, que forman parte de ella</translation>
    </message>
    <message>
        <source>the category %1 is not one of the nine (did you mean %2?)</source>
        <translation>la categoría %1 no es una de las nueve (¿quería decir %2?)</translation>
    </message>
    <message>
        <source>%1 is not one of the nine categories</source>
        <translation>%1 no es una de las nueve categorías</translation>
    </message>
    <message>
        <source>a 28th %1 skill, but a category holds 27: reading stops here, so this line stores nothing</source>
        <translation>una 28.ª habilidad de %1, pero una categoría admite 27: la lectura se detiene aquí, así que esta línea no guarda nada</translation>
    </message>
    <message>
        <source>a 28th %1 skill, but a category holds 27: reading stops here, so this line stores nothing and the %2 line after it is never read</source>
        <translation>una 28.ª habilidad de %1, pero una categoría admite 27: la lectura se detiene aquí, así que esta línea no guarda nada y la línea siguiente nunca se lee</translation>
    </message>
    <message>
        <source>a 28th %1 skill, but a category holds 27: reading stops here, so this line stores nothing and the %2 lines after it are never read</source>
        <translation>una 28.ª habilidad de %1, pero una categoría admite 27: la lectura se detiene aquí, así que esta línea no guarda nada y las %2 líneas siguientes nunca se leen</translation>
    </message>
    <message>
        <source>the 27th %1 skill: stored, but the grid has 26 rows, so it is never shown and no prerequisite can name it</source>
        <translation>la 27.ª habilidad de %1: se guarda, pero la cuadrícula tiene 26 filas, así que nunca se muestra y ningún requisito previo puede nombrarla</translation>
    </message>
    <message>
        <source>the skill has no name, so its row stays empty</source>
        <translation>la habilidad no tiene nombre, así que su fila queda vacía</translation>
    </message>
    <message>
        <source>the name %1 has blanks at its ends, which belong to the name</source>
        <translation>el nombre %1 tiene espacios en los extremos, que forman parte del nombre</translation>
    </message>
    <message>
        <source>the name %1 keeps a second star: only one star marks a complex skill</source>
        <translation>el nombre %1 conserva un segundo asterisco: solo un asterisco marca una habilidad compleja</translation>
    </message>
    <message>
        <source>the name %1 holds control characters</source>
        <translation>el nombre %1 contiene caracteres de control</translation>
    </message>
    <message>
        <source>the name is %1 characters long</source>
        <translation>el nombre tiene %1 caracteres</translation>
    </message>
    <message>
        <source>%1 is not written exactly %2, so %3 does not follow its level</source>
        <translation>%1 no está escrito exactamente %2, así que %3 no sigue su nivel</translation>
    </message>
    <message>
        <source>the requirement %1 has blanks around the star, so it is read as the name of a prerequisite, not as the mark that a specialization is needed, and the skill can never be raised</source>
        <translation>el requisito %1 tiene espacios alrededor del asterisco, así que se lee como el nombre de un requisito previo y no como la marca de que hace falta una especialización, y la habilidad nunca puede subir</translation>
    </message>
    <message>
        <source>a prerequisite text of %1 characters: no name that long is checked, and the skill is taken to be out of reach</source>
        <translation>un texto de requisito previo de %1 caracteres: no se comprueba ningún nombre tan largo, y la habilidad se da por inalcanzable</translation>
    </message>
    <message>
        <source>%1 is already the name of the skill on line %2</source>
        <translation>%1 ya es el nombre de la habilidad de la línea %2</translation>
    </message>
    <message>
        <source>%1; prerequisites look only at the one on line %2</source>
        <translation>%1; los requisitos previos solo miran la de la línea %2</translation>
    </message>
    <message>
        <source>%1, and a character file cannot tell the two apart</source>
        <translation>%1, y un archivo de personaje no puede distinguirlas</translation>
    </message>
    <message>
        <source>%1; %2 follows the last one in the file</source>
        <translation>%1; %2 sigue a la última del archivo</translation>
    </message>
    <message>
        <source>%1 differs from %2 (line %3) only in capitals, which a character file does not tell apart</source>
        <translation>%1 solo se diferencia de %2 (línea %3) en las mayúsculas, que un archivo de personaje no distingue</translation>
    </message>
    <message>
        <source>an empty name beside &quot;%1&quot;</source>
        <translation>un nombre vacío junto a &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is looked up as one name: a prerequisite joins two names, by one &quot;|&quot; or one &quot;&amp;&quot;, and no more</source>
        <translation>%1 se busca como un solo nombre: un requisito previo une dos nombres, con un &quot;|&quot; o un &quot;&amp;&quot;, y no más</translation>
    </message>
    <message>
        <source>%1 holds a tab, which becomes part of the name</source>
        <translation>%1 contiene un tabulador, que pasa a formar parte del nombre</translation>
    </message>
    <message>
        <source>%1 has blanks around it, which belong to the name</source>
        <translation>%1 tiene espacios alrededor, que forman parte del nombre</translation>
    </message>
    <message>
        <source>%1 carries a star: prerequisites name a complex skill without it</source>
        <translation>%1 lleva un asterisco: los requisitos previos nombran una habilidad compleja sin él</translation>
    </message>
    <message>
        <source>%1 is the 27th skill of its category (line %2), which no prerequisite can name</source>
        <translation>%1 es la 27.ª habilidad de su categoría (línea %2), que ningún requisito previo puede nombrar</translation>
    </message>
    <message>
        <source>no skill is named %1 (did you mean %2? capitals matter)</source>
        <translation>ninguna habilidad se llama %1 (¿quería decir %2? las mayúsculas cuentan)</translation>
    </message>
    <message>
        <source>no skill is named %1 in the lines read before line %2</source>
        <translation>ninguna habilidad se llama %1 en las líneas leídas antes de la línea %2</translation>
    </message>
    <message>
        <source>no skill is named %1</source>
        <translation>ninguna habilidad se llama %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, y %2</translation>
    </message>
    <message>
        <source>prerequisite: %1, so %2 can never be raised</source>
        <translation>requisito previo: %1, así que %2 nunca puede subir</translation>
    </message>
    <message>
        <source>prerequisite: %1, so only %2 can meet it</source>
        <translation>requisito previo: %1, así que solo %2 puede cumplirlo</translation>
    </message>
    <message>
        <source>needs %1 (line %2), which can never be raised, so it can never be raised either</source>
        <translation>necesita %1 (línea %2), que nunca puede subir, así que tampoco ella puede subir nunca</translation>
    </message>
    <message>
        <source>%1 names itself as its prerequisite, so it can never be raised</source>
        <translation>%1 se nombra a sí misma como requisito previo, así que nunca puede subir</translation>
    </message>
    <message>
        <source>needs %1, which names itself as its prerequisite, so %2 can never be raised</source>
        <translation>necesita %1, que se nombra a sí misma como requisito previo, así que %2 nunca puede subir</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 necesita %2</translation>
    </message>
    <message>
        <source>%1, … (%2 skills in all)</source>
        <translation>%1, … (%2 habilidades en total)</translation>
    </message>
    <message>
        <source>its prerequisites go round in a circle (%1), so none of them can ever be raised</source>
        <translation>sus requisitos previos dan vueltas en círculo (%1), así que ninguna de ellas puede subir nunca</translation>
    </message>
    <message>
        <source>needs %1, whose prerequisites go round in a circle (%2), so %3 can never be raised</source>
        <translation>necesita %1, cuyos requisitos previos dan vueltas en círculo (%2), así que %3 nunca puede subir</translation>
    </message>
    <message>
        <source>%1 stands inside the prerequisite %2 of %3 (line %4) as part of another name, so while %3 has a level, %1 cannot be lowered below 2</source>
        <translation>%1 aparece dentro del requisito previo %2 de %3 (línea %4) como parte de otro nombre, así que mientras %3 tenga nivel, %1 no puede bajar de 2</translation>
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
        <translation>no encontrado.</translation>
    </message>
    <message>
        <source>cannot be read: %1.</source>
        <translation>no se puede leer: %1.</translation>
    </message>
    <message>
        <source>read up to line %1 of %2, where a category gets a 28th skill.</source>
        <translation>leído hasta la línea %1 de %2, donde una categoría recibe una 28.ª habilidad.</translation>
    </message>
    <message>
        <source>read to the end, %1 line.</source>
        <translation>leído hasta el final, %1 línea.</translation>
    </message>
    <message>
        <source>read to the end, %1 lines.</source>
        <translation>leído hasta el final, %1 líneas.</translation>
    </message>
    <message>
        <source>Skills per category (%1 in all):</source>
        <translation>Habilidades por categoría (%1 en total):</translation>
    </message>
    <message>
        <source>%1 blank line stores nothing.</source>
        <translation>%1 línea en blanco no guarda nada.</translation>
    </message>
    <message>
        <source>%1 blank lines store nothing.</source>
        <translation>%1 líneas en blanco no guardan nada.</translation>
    </message>
    <message>
        <source>No line needs a look.</source>
        <translation>Ninguna línea necesita revisión.</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>No se encontraron problemas.</translation>
    </message>
    <message>
        <source>%1 line needs a look:</source>
        <translation>%1 línea necesita revisión:</translation>
    </message>
    <message>
        <source>%1 lines need a look:</source>
        <translation>%1 líneas necesitan revisión:</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Línea %1: %2.</translation>
    </message>
    <message>
        <source>… and %1 more, not listed.</source>
        <translation>… y %1 más, sin listar.</translation>
    </message>
    <message>
        <source>No skill catalogue could be read: the program starts with no skills.</source>
        <translation>No se pudo leer ningún catálogo de habilidades: el programa arranca sin habilidades.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>Skill catalogue report</source>
        <translation>Informe del catálogo de habilidades</translation>
    </message>
    <message>
        <source>The skills come from %1.</source>
        <translation>Las habilidades vienen de %1.</translation>
    </message>
    <message>
        <source>Start-up turned to this file because the one before could not serve.</source>
        <translation>Al arrancar se recurrió a este archivo porque el anterior no servía.</translation>
    </message>
    <message>
        <source>%1 line needs a look</source>
        <translation>%1 línea necesita revisión</translation>
    </message>
    <message>
        <source>%1 lines need a look</source>
        <translation>%1 líneas necesitan revisión</translation>
    </message>
    <message>
        <source>%1 file could not be read</source>
        <translation>no se pudo leer %1 archivo</translation>
    </message>
    <message>
        <source>%1 files could not be read</source>
        <translation>no se pudieron leer %1 archivos</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 skill from %2.</source>
        <translation>%1 habilidad de %2.</translation>
    </message>
    <message>
        <source>%1 skills from %2.</source>
        <translation>%1 habilidades de %2.</translation>
    </message>
</context>
<context>
    <name>CharacterSheet</name>
    <message>
        <source>Unnamed character</source>
        <translation>Personaje sin nombre</translation>
    </message>
    <message>
        <source>Attribute points are overspent: %1 spent of a pool of %2.</source>
        <translation>Los puntos de atributo están sobregastados: %1 gastados de una reserva de %2.</translation>
    </message>
    <message>
        <source>Skill points are overspent: %1 spent of a pool of %2.</source>
        <translation>Los puntos de habilidad están sobregastados: %1 gastados de una reserva de %2.</translation>
    </message>
    <message>
        <source>%1 is at level %2, but its prerequisites are not met: %3.</source>
        <translation>%1 está en el nivel %2, pero no cumple sus requisitos previos: %3.</translation>
    </message>
    <message>
        <source>%1 is at level %2, but %3.</source>
        <translation>%1 está en el nivel %2, pero %3.</translation>
    </message>
    <message>
        <source>%1 is at level %2, but %3, which is %4.</source>
        <translation>%1 está en el nivel %2, pero %3, que es %4.</translation>
    </message>
    <message>
        <source>%1 is at level %2, but it cannot pass level 2 without a specialization.</source>
        <translation>%1 está en el nivel %2, pero no puede pasar del nivel 2 sin una especialización.</translation>
    </message>
    <message>
        <source>%1 has %2 specialization but no level; it still costs %3 skill points.</source>
        <translation>%1 tiene %2 especialización pero ningún nivel; aun así cuesta %3 puntos de habilidad.</translation>
    </message>
    <message>
        <source>%1 has %2 specializations but no level; they still cost %3 skill points.</source>
        <translation>%1 tiene %2 especializaciones pero ningún nivel; aun así cuestan %3 puntos de habilidad.</translation>
    </message>
    <message>
        <source>%1 spent, %2 left of %3</source>
        <translation>%1 gastados, quedan %2 de %3</translation>
    </message>
    <message>
        <source>Problems: %1</source>
        <translation>Problemas: %1</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>%1, value %2, cost %3</source>
        <translation>%1, valor %2, coste %3</translation>
    </message>
    <message>
        <source>Derived values</source>
        <translation>Valores derivados</translation>
    </message>
    <message>
        <source>%1, value %2</source>
        <translation>%1, valor %2</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Habilidades</translation>
    </message>
    <message>
        <source>No skills.</source>
        <translation>Sin habilidades.</translation>
    </message>
    <message>
        <source>%1 skills</source>
        <translation>Habilidades de %1</translation>
    </message>
    <message>
        <source>%1, complex, level %2, %3 specialization, cost %4</source>
        <translation>%1, compleja, nivel %2, %3 especialización, coste %4</translation>
    </message>
    <message>
        <source>%1, complex, level %2, %3 specializations, cost %4</source>
        <translation>%1, compleja, nivel %2, %3 especializaciones, coste %4</translation>
    </message>
    <message>
        <source>%1, level %2, %3 specialization, cost %4</source>
        <translation>%1, nivel %2, %3 especialización, coste %4</translation>
    </message>
    <message>
        <source>%1, level %2, %3 specializations, cost %4</source>
        <translation>%1, nivel %2, %3 especializaciones, coste %4</translation>
    </message>
    <message>
        <source>%1, complex, level %2, cost %3</source>
        <translation>%1, compleja, nivel %2, coste %3</translation>
    </message>
    <message>
        <source>%1, level %2, cost %3</source>
        <translation>%1, nivel %2, coste %3</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Trasfondo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Campaign level: %1</source>
        <translation>Nivel de campaña: %1</translation>
    </message>
    <message>
        <source>New Player Limits: on</source>
        <translation>Límites para principiantes: activados</translation>
    </message>
    <message>
        <source>New Player Limits: off</source>
        <translation>Límites para principiantes: desactivados</translation>
    </message>
    <message>
        <source>Attribute points</source>
        <translation>Puntos de atributo</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>Puntos de habilidad</translation>
    </message>
</context>
<context>
    <name>DataFileReport</name>
    <message>
        <source>No problems found.</source>
        <translation>No se encontraron problemas.</translation>
    </message>
    <message>
        <source>%1 line needs a look.</source>
        <translation>%1 línea necesita revisión.</translation>
    </message>
    <message>
        <source>%1 lines need a look.</source>
        <translation>%1 líneas necesitan revisión.</translation>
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
        <translation>no encontrado.</translation>
    </message>
    <message>
        <source>cannot be read: %1.</source>
        <translation>no se puede leer: %1.</translation>
    </message>
    <message>
        <source>read to the end, %1 line.</source>
        <translation>leído hasta el final, %1 línea.</translation>
    </message>
    <message>
        <source>read to the end, %1 lines.</source>
        <translation>leído hasta el final, %1 líneas.</translation>
    </message>
    <message>
        <source>%1 line needs a look:</source>
        <translation>%1 línea necesita revisión:</translation>
    </message>
    <message>
        <source>%1 lines need a look:</source>
        <translation>%1 líneas necesitan revisión:</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Línea %1: %2.</translation>
    </message>
    <message>
        <source>… and %1 more, not listed.</source>
        <translation>… y %1 más, sin listar.</translation>
    </message>
    <message>
        <source>%1 holds no names: random characters are named after their archetype and seed, such as &quot;%2&quot;.</source>
        <translation>%1 no contiene nombres: los personajes aleatorios se llaman según su arquetipo y su semilla, como &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>No name list could be read: random characters are named after their archetype and seed, such as &quot;%1&quot;.</source>
        <translation>No se pudo leer ninguna lista de nombres: los personajes aleatorios se llaman según su arquetipo y su semilla, como &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Archetype file report</source>
        <translation>Informe del archivo de arquetipos</translation>
    </message>
    <message>
        <source>%1 (built in)</source>
        <translation>%1 (integrado)</translation>
    </message>
    <message>
        <source>Archetypes to choose from (%1):.</source>
        <translation>Arquetipos para elegir (%1):.</translation>
    </message>
    <message>
        <source>Archetypes to choose from (%1): %2.</source>
        <translation>Arquetipos para elegir (%1): %2.</translation>
    </message>
    <message>
        <source>Name list report</source>
        <translation>Informe de la lista de nombres</translation>
    </message>
    <message>
        <source>No archetype file could be read: only the built-in %1 archetype is available.</source>
        <translation>No se pudo leer ningún archivo de arquetipos: solo está disponible el arquetipo integrado %1.</translation>
    </message>
    <message>
        <source>%1 archetype from %2.</source>
        <translation>%1 arquetipo de %2.</translation>
    </message>
    <message>
        <source>%1 archetypes from %2.</source>
        <translation>%1 arquetipos de %2.</translation>
    </message>
    <message>
        <source>%1 name from %2.</source>
        <translation>%1 nombre de %2.</translation>
    </message>
    <message>
        <source>%1 names from %2.</source>
        <translation>%1 nombres de %2.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1, so it is not replaced</source>
        <translation>%1, así que no se reemplaza</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>reading it failed partway (%1)</source>
        <translation>la lectura falló a medio camino (%1)</translation>
    </message>
    <message>
        <source>the concept</source>
        <translation>el concepto</translation>
    </message>
    <message>
        <source>the background</source>
        <translation>el trasfondo</translation>
    </message>
    <message>
        <source>the description</source>
        <translation>la descripción</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>las notas</translation>
    </message>
    <message>
        <source>the portrait</source>
        <translation>el retrato</translation>
    </message>
    <message>
        <source>its parts are numbered wrongly</source>
        <translation>sus partes están mal numeradas</translation>
    </message>
    <message>
        <source>some of its parts are missing or out of order</source>
        <translation>faltan algunas de sus partes o están desordenadas</translation>
    </message>
    <message>
        <source>it is longer than a character file may hold</source>
        <translation>es más largo de lo que puede contener un archivo de personaje</translation>
    </message>
    <message>
        <source>a specialization&apos;s name on line %1: it is not written as a character file writes one</source>
        <translation>el nombre de una especialización en la línea %1: no está escrito como lo escribe un archivo de personaje</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>it is cut short, %1 of its %2 parts are missing</source>
        <translation>está cortado, faltan %1 de sus %2 partes</translation>
    </message>
    <message>
        <source>it holds an &quot;&amp;&quot; that starts no character reference</source>
        <translation>contiene un &quot;&amp;&quot; que no inicia ninguna referencia de carácter</translation>
    </message>
    <message>
        <source>it is not written in base64</source>
        <translation>no está escrito en base64</translation>
    </message>
    <message>
        <source>it is larger than a portrait may be</source>
        <translation>es más grande de lo que puede ser un retrato</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; of a specialization of %2: the skill list holds no such skill</source>
        <translation>el nombre &quot;%1&quot; de una especialización de %2: la lista de habilidades no contiene esa habilidad</translation>
    </message>
    <message>
        <source>%1 name of specializations %2 does not have</source>
        <translation>%1 nombre de especialización que %2 no tiene</translation>
    </message>
    <message>
        <source>%1 names of specializations %2 does not have</source>
        <translation>%1 nombres de especializaciones que %2 no tiene</translation>
    </message>
    <message>
        <source>Could not load %1: %2</source>
        <translation>No se pudo cargar %1: %2</translation>
    </message>
    <message>
        <source>Loading %1 stopped at line %2, which could not be read; the lines from there on were not loaded.</source>
        <translation>La carga de %1 se detuvo en la línea %2, que no se pudo leer; las líneas a partir de ahí no se cargaron.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds text after its element, which was not loaded: a line holds one element.</source>
        <translation>La línea %1 de %2 contiene texto después de su elemento, que no se cargó: una línea contiene un solo elemento.</translation>
    </message>
    <message>
        <source>The name in %1 is longer than the name box holds; only its first %2 characters were loaded.</source>
        <translation>El nombre de %1 es más largo de lo que admite la casilla del nombre; solo se cargaron sus primeros %2 caracteres.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Parts of &quot;%1&quot; could not be read and were not loaded: %2.</source>
        <translation>Algunas partes de &quot;%1&quot; no se pudieron leer y no se cargaron: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds parts that this version of the program does not show; some of them are too large to keep, and a save will not write those back.</source>
        <translation>&quot;%1&quot; contiene partes que esta versión del programa no muestra; algunas son demasiado grandes para conservarlas, y al guardar no se volverán a escribir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds parts that this version of the program does not show; they are kept, and saved with the character.</source>
        <translation>&quot;%1&quot; contiene partes que esta versión del programa no muestra; se conservan y se guardan con el personaje.</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>a character file cannot hold the characters %1.</source>
        <translation>un archivo de personaje no puede contener los caracteres %1.</translation>
    </message>
    <message>
        <source>a character file cannot hold &quot;%1&quot; inside the name.</source>
        <translation>un archivo de personaje no puede contener &quot;%1&quot; dentro del nombre.</translation>
    </message>
    <message>
        <source>a character file cannot hold the skill names %1: a name with &quot;&gt;&quot; or a line break would stop the loading at its line.</source>
        <translation>un archivo de personaje no puede contener los nombres de habilidad %1: un nombre con &quot;&gt;&quot; o un salto de línea detendría la carga en su línea.</translation>
    </message>
    <message>
        <source>the boxes of %1 hold a line break or their own closing tag, which a character file cannot hold; correct them first.</source>
        <translation>las casillas de %1 contienen un salto de línea o su propia etiqueta de cierre, que un archivo de personaje no puede contener; corríjalas primero.</translation>
    </message>
    <message>
        <source>Saved %1, but the disk did not confirm the folder: %2</source>
        <translation>Se guardó %1, pero el disco no confirmó la carpeta: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>es una carpeta.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist.</source>
        <translation>la carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>el archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>the folder %1 is read-only.</source>
        <translation>la carpeta %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>no file name was given.</source>
        <translation>no se indicó ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>Wrote %1, but the disk did not confirm the folder: %2.</source>
        <translation>Se escribió %1, pero el disco no confirmó la carpeta: %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>memoria insuficiente.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>end its name in %1 to choose the sheet&apos;s format.</source>
        <translation>termine su nombre en %1 para elegir el formato de la hoja.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>%1; the line gives no name</source>
        <translation>%1; la línea no da ningún nombre</translation>
    </message>
    <message>
        <source>a list holds at most %1 names, so the names from here on are not used</source>
        <translation>una lista admite como mucho %1 nombres, así que los nombres a partir de aquí no se usan</translation>
    </message>
    <message>
        <source>the line is %1 bytes long, and a name holds at most %2 characters</source>
        <translation>la línea ocupa %1 bytes, y un nombre admite como mucho %2 caracteres</translation>
    </message>
    <message>
        <source>the name is %1 characters long, and a name holds at most %2</source>
        <translation>el nombre tiene %1 caracteres, y un nombre admite como mucho %2</translation>
    </message>
    <message>
        <source>the name %1 holds control characters</source>
        <translation>el nombre %1 contiene caracteres de control</translation>
    </message>
    <message>
        <source>a character file cannot hold %1 of the name %2</source>
        <translation>un archivo de personaje no puede contener %1 del nombre %2</translation>
    </message>
    <message>
        <source>a character file cannot hold &quot;%1&quot; inside a name</source>
        <translation>un archivo de personaje no puede contener &quot;%1&quot; dentro de un nombre</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>no se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>it is a link that another user made in a folder that everyone may write to, so it is not followed</source>
        <translation>es un enlace que otro usuario creó en una carpeta en la que todos pueden escribir, así que no se sigue</translation>
    </message>
    <message>
        <source>in the working directory</source>
        <translation>en el directorio de trabajo</translation>
    </message>
    <message>
        <source>beside the program</source>
        <translation>junto al programa</translation>
    </message>
</context>
<context>
    <name>PartySheet</name>
    <message>
        <source>Party sheet</source>
        <translation>Hoja de grupo</translation>
    </message>
    <message>
        <source>%1 character</source>
        <translation>%1 personaje</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 personajes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Concept</source>
        <translation>Concepto</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Level: the campaign level.</source>
        <translation>Nivel: el nivel de campaña.</translation>
    </message>
    <message>
        <source>. Att. left, Skill left: attribute and skill points not spent, below 0 when overspent. Problems: the rules the character breaks, listed below.</source>
        <translation>. Quedan atr., Quedan hab.: puntos de atributo y de habilidad sin gastar, bajo 0 si se han sobregastado. Problemas: las reglas que el personaje incumple, listadas abajo.</translation>
    </message>
    <message>
        <source>Att. left</source>
        <translation>Quedan atr.</translation>
    </message>
    <message>
        <source>Skill left</source>
        <translation>Quedan hab.</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
</context>
<context>
    <name>PortraitImage</name>
    <message>
        <source>it is not a PNG or JPEG picture</source>
        <translation>no es una imagen PNG ni JPEG</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>la imagen está cortada</translation>
    </message>
    <message>
        <source>the picture is %1 × %2 pixels, more than %3 on a side</source>
        <translation>la imagen mide %1 × %2 píxeles, más de %3 en un lado</translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation>la imagen está dañada</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short</source>
        <translation>la imagen está dañada o cortada</translation>
    </message>
</context>
<context>
    <name>QuickGuide</name>
    <message>
        <source>How points work</source>
        <translation>Cómo funcionan los puntos</translation>
    </message>
    <message>
        <source>Campaign level</source>
        <translation>Nivel de campaña</translation>
    </message>
    <message>
        <source>The campaign level (Options menu) sets both pools:</source>
        <translation>El nivel de campaña (menú Opciones) fija las dos reservas:</translation>
    </message>
    <message>
        <source>Attribute points</source>
        <translation>Puntos de atributo</translation>
    </message>
    <message>
        <source>Skill points</source>
        <translation>Puntos de habilidad</translation>
    </message>
    <message>
        <source>Changing the level moves the points left by the difference; they may drop below 0, shown in red.</source>
        <translation>Cambiar el nivel mueve los puntos restantes en la diferencia; pueden bajar de 0, y se muestran en rojo.</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Each of the ten attributes runs from %1 to %2. Its price grows with the square of the value; below 0 an attribute gives points back. A fresh character, every attribute at 0, has already spent %3 points.</source>
        <translation>Cada uno de los diez atributos va de %1 a %2. Su precio crece con el cuadrado del valor; por debajo de 0 un atributo devuelve puntos. Un personaje nuevo, con todos los atributos a 0, ya ha gastado %3 puntos.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Coste total</translation>
    </message>
    <message>
        <source>One step up costs</source>
        <translation>Subir un paso cuesta</translation>
    </message>
    <message>
        <source>&quot;+&quot; needs the step&apos;s cost in points left; a typed value is always taken and may overspend.</source>
        <translation>«+» necesita el coste del paso en puntos restantes; un valor escrito siempre se acepta y puede sobregastar.</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Habilidades</translation>
    </message>
    <message>
        <source>A skill costs the square of its level in skill points; a complex skill (its name in bold) costs twice as much. Each specialization costs %1 skill points more; click a skill&apos;s name to add one once the skill has a level. &quot;-&quot; gives each step back.</source>
        <translation>Una habilidad cuesta el cuadrado de su nivel en puntos de habilidad; una habilidad compleja (su nombre en negrita) cuesta el doble. Cada especialización cuesta %1 puntos de habilidad más; haga clic en el nombre de una habilidad para añadir una en cuanto la habilidad tenga nivel. «-» devuelve cada paso.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Complex skill</source>
        <translation>Habilidad compleja</translation>
    </message>
    <message>
        <source>New Player Limits</source>
        <translation>Límites para principiantes</translation>
    </message>
    <message>
        <source>On at start (Options menu). While on, &quot;+&quot; stops at the Skill Max shown above the grid, which follows the category&apos;s attribute, and a low attribute doubles what its skills cost:</source>
        <translation>Activados al empezar (menú Opciones). Mientras están activados, «+» se detiene en el Máx. habilidad que se muestra sobre la cuadrícula, que sigue al atributo de la categoría, y un atributo bajo duplica lo que cuestan sus habilidades:</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Skill Max</source>
        <translation>Máx. habilidad</translation>
    </message>
    <message>
        <source>Level 1 costs</source>
        <translation>El nivel 1 cuesta</translation>
    </message>
    <message>
        <source>With the limits off, &quot;+&quot; is held back only by points, prerequisites and specializations, but a typed level still may not pass the attribute&apos;s cap or %1, and the next change of the attribute lowers levels above its cap.</source>
        <translation>Con los límites desactivados, a «+» solo lo frenan los puntos, los requisitos previos y las especializaciones, pero un nivel escrito sigue sin poder pasar del tope del atributo ni de %1, y el siguiente cambio del atributo baja los niveles que superen su tope.</translation>
    </message>
    <message>
        <source>Prerequisites</source>
        <translation>Requisitos previos</translation>
    </message>
    <message>
        <source>The line under the grid names a skill&apos;s prerequisites. A skill can be raised only while they stand at level %1 or more: &lt;i&gt;A&lt;/i&gt; needs A, &lt;i&gt;A or B&lt;/i&gt; either one, &lt;i&gt;A and B&lt;/i&gt; both. While a skill with a level names another in its prerequisites, that one cannot go below %1. A skill marked &quot;Specialization required&quot; cannot pass level %2 without one.</source>
        <translation>La línea bajo la cuadrícula nombra los requisitos previos de una habilidad. Una habilidad solo puede subir mientras estén en el nivel %1 o más: &lt;i&gt;A&lt;/i&gt; necesita A, &lt;i&gt;A o B&lt;/i&gt; cualquiera de las dos, &lt;i&gt;A y B&lt;/i&gt; ambas. Mientras una habilidad con nivel nombre a otra en sus requisitos previos, esa otra no puede bajar de %1. Una habilidad que exige una especialización no puede pasar del nivel %2 sin tenerla.</translation>
    </message>
    <message>
        <source>Hold the mouse over any &quot;+&quot; or &quot;-&quot; to see what it would cost, or why it cannot be clicked.</source>
        <translation>Deje el ratón sobre cualquier «+» o «-» para ver lo que costaría, o por qué no se puede pulsar.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 and %2 more: the Sheet tab and the text sheet list them all.</source>
        <translation>%1 y %2 más: la pestaña Hoja y la hoja de texto los listan todos.</translation>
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
        <source>Bold: complex skill (double cost).   Sp.: specializations.</source>
        <translation>Negrita: habilidad compleja (coste doble).   Esp.: especializaciones.</translation>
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
        <source>%1 and %2 more skills: the text sheet lists them all.</source>
        <translation>%1 y %2 habilidades más: la hoja de texto las lista todas.</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continuación)</translation>
    </message>
    <message>
        <source>%1 the rest is on the text sheet.</source>
        <translation>%1 el resto está en la hoja de texto.</translation>
    </message>
</context>
<context>
    <name>TextSheet</name>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Atributos</translation>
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
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Spent</source>
        <translation>Gastados</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Quedan</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Habilidades</translation>
    </message>
    <message>
        <source>No skills.</source>
        <translation>Sin habilidades.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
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
        <source>Complex</source>
        <translation>Compleja</translation>
    </message>
    <message>
        <source>Specializations</source>
        <translation>Especializaciones</translation>
    </message>
</context>
</TS>
