<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessText</name>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the values of a throw</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 more points are needed in the gate</source>
        <translation>faltan %1 puntos más en la puerta</translation>
    </message>
    <message>
        <source>%1 more points are needed to pass the starting gate</source>
        <translation>faltan %1 puntos más para pasar la puerta de salida</translation>
    </message>
    <message>
        <source>no more than %1 points are allowed in the final gate</source>
        <translation>en la puerta final no se permiten más de %1 puntos</translation>
    </message>
    <message>
        <source>Card %1: face down</source>
        <translation>Carta %1: boca abajo</translation>
    </message>
    <message>
        <source>Card %1: %2, scored</source>
        <translation>Carta %1: %2, anotada</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carta %1: %2</translation>
    </message>
    <message>
        <source>Hand: five cards face down</source>
        <translation>Mano: cinco cartas boca abajo</translation>
    </message>
    <message>
        <source>%1 scored</source>
        <translation>%1 anotado</translation>
    </message>
    <message>
        <source>Hand: %1</source>
        <translation>Mano: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cards of a hand</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Player to move: %1</source>
        <translation>Turno de %1</translation>
    </message>
    <message>
        <source>Scoring status: %1</source>
        <translation>Situación: %1</translation>
    </message>
    <message>
        <source>Current score: %1</source>
        <translation>Puntuación: %1</translation>
    </message>
    <message>
        <source>Minuses: %1 of %2</source>
        <translation>Negativos: %1 de %2</translation>
    </message>
    <message>
        <source>Score to add: %1</source>
        <translation>Puntos en el bote: %1</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Each player&apos;s total after every change, the newest at the bottom</source>
        <translation>Total de cada jugador tras cada cambio, el más reciente abajo</translation>
    </message>
    <message>
        <source>Game news</source>
        <translation>Novedades de la partida</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Score area</source>
        <translation>Zona de puntuación</translation>
    </message>
    <message>
        <source>Scoring field</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a control named with its label</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Player %1 played by</source>
        <translation>Jugador %1 jugado por</translation>
    </message>
    <message>
        <source>Picture for %1</source>
        <translation>Imagen para %1</translation>
    </message>
    <message>
        <source>Choose the picture for %1</source>
        <translation>Elegir la imagen para %1</translation>
    </message>
    <message>
        <source>Picked card</source>
        <translation>Carta elegida</translation>
    </message>
    <message>
        <source>Card face</source>
        <translation>Valor de la carta</translation>
    </message>
    <message>
        <source>Card suit</source>
        <translation>Palo de la carta</translation>
    </message>
    <message>
        <source>Each player&apos;s statistics</source>
        <translation>Estadísticas de cada jugador</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>%1 adds %2 points: total %3</source>
        <translation>%1 anota %2 puntos: total %3</translation>
    </message>
    <message>
        <source>%1 throws: %2 — nothing scored, the pot is lost, minuses %3 of %4</source>
        <translation>%1 tira: %2 — nada anotado, se pierde el bote, negativos %3 de %4</translation>
    </message>
    <message>
        <source>%1 throws: %2 — %3 scored, pot %4</source>
        <translation>%1 tira: %2 — %3 anotados, bote %4</translation>
    </message>
    <message>
        <source>%1 passes the final gate and wins</source>
        <translation>%1 pasa la puerta final y gana</translation>
    </message>
    <message>
        <source>%1 cannot add the points: %2</source>
        <translation>%1 no puede anotar los puntos: %2</translation>
    </message>
    <message>
        <source>%1&apos;s turn: score %2, minuses %3</source>
        <translation>Le toca a %1: puntuación %2, negativos %3</translation>
    </message>
    <message>
        <source>%1 has three minuses and loses %2 points</source>
        <translation>%1 tiene tres negativos y pierde %2 puntos</translation>
    </message>
    <message>
        <source>%1 is outscored and loses %2 points</source>
        <translation>Adelantan a %1, que pierde %2 puntos</translation>
    </message>
    <message>
        <source>Chart of the totals</source>
        <translation>Gráfico de los totales</translation>
    </message>
    <message>
        <source>%1: no totals yet</source>
        <translation>%1: aún sin totales</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n totals, from %2 to %3, highest %4</source>
        <translation>
            <numerusform>%1: %n total, de %2 a %3, máximo %4</numerusform>
            <numerusform>%1: %n totales, de %2 a %3, máximo %4</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the lines of the chart</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 — pot %2</source>
        <comment>the hand, then the points it has scored so far</comment>
        <translation>%1 — bote %2</translation>
    </message>
    <message>
        <source>%1, entry %2: %3</source>
        <comment>a total in the score grid</comment>
        <translation>%1, entrada %2: %3</translation>
    </message>
    <message>
        <source>. </source>
        <comment>between two pieces of news read together</comment>
        <translation>. </translation>
    </message>
</context>
<context>
    <name>AppText</name>
    <message>
        <source>&lt;p&gt;The program and the card pictures are released under the MIT License, copyright &amp;copy; The Jorvalen developers.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El programa y las imágenes de las cartas se publican bajo la licencia MIT, copyright &amp;copy; The Jorvalen developers.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Jorvalen</source>
        <translation>Acerca de Jorvalen</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Jorvalen&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;A score-keeping card game for two to four players at one computer.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Jorvalen&lt;/h3&gt;&lt;p&gt;Versión %1&lt;/p&gt;&lt;p&gt;Un juego de cartas de puntuación para dos a cuatro jugadores en un mismo ordenador.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Mostrel</source>
        <translation>Acerca de Mostrel</translation>
    </message>
    <message>
        <source>Interface version %1</source>
        <translation>Versión de la interfaz: %1</translation>
    </message>
    <message>
        <source>The library is not loaded: the cards stay empty.</source>
        <translation>La biblioteca no está cargada: las cartas se quedan vacías.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Mostrel&lt;/h3&gt;&lt;p&gt;The card picture library &quot;Mostrel.dll&quot;.&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;It holds the 52 cards and the card backs, all drawn by our own code when the game is built.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Mostrel&lt;/h3&gt;&lt;p&gt;La biblioteca de imágenes de cartas «Mostrel.dll».&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Contiene las 52 cartas y los reversos, todos dibujados por nuestro propio código al compilar el juego.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Jorvalen games (*.%1)</source>
        <translation>Partidas de Jorvalen (*.%1)</translation>
    </message>
    <message>
        <source>Changes of score, in the order of the game</source>
        <translation>Cambios de puntuación, en el orden de la partida</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The game&apos;s sounds cannot be played. %1</source>
        <translation>No se pueden reproducir los sonidos del juego. %1</translation>
    </message>
    <message>
        <source>No chart: %1</source>
        <translation>Sin gráfico: %1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Se aplica en el próximo inicio</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>two folders</comment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>The module %1 is missing or cannot be loaded. It belongs in %2.</source>
        <translation>El módulo %1 falta o no se puede cargar. Debe estar en %2.</translation>
    </message>
    <message>
        <source>The module %1 is missing or cannot be loaded.</source>
        <translation>El módulo %1 falta o no se puede cargar.</translation>
    </message>
    <message>
        <source>The module %1 belongs to another version of the program.</source>
        <translation>El módulo %1 pertenece a otra versión del programa.</translation>
    </message>
    <message>
        <source>The module %1 lacks %2.</source>
        <translation>Al módulo %1 le falta %2.</translation>
    </message>
    <message>
        <source>game</source>
        <comment>the name Save offers for a game file, before its suffix</comment>
        <translation>partida</translation>
    </message>
</context>
<context>
    <name>AppTitle</name>
    <message>
        <source>Mostrel - Jorvalen</source>
        <translation>Mostrel - Jorvalen</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Mech</source>
        <translation>Mech</translation>
    </message>
    <message>
        <source>Biohazard</source>
        <translation>Biorriesgo</translation>
    </message>
    <message>
        <source>Firestorm</source>
        <translation>Tormenta ígnea</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perla</translation>
    </message>
    <message>
        <source>Iceberg</source>
        <translation>Iceberg</translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation>Infierno</translation>
    </message>
    <message>
        <source>Digital Bubble</source>
        <translation>Ciberburbuja</translation>
    </message>
    <message>
        <source>Diablo</source>
        <translation>Diablo</translation>
    </message>
    <message>
        <source>Da Vinci</source>
        <translation>Da Vinci</translation>
    </message>
    <message>
        <source>Green Phasis</source>
        <translation>Green Phasis</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Digital Kingdom</source>
        <translation>Reino digital</translation>
    </message>
    <message>
        <source>Hyperlight</source>
        <translation>Hiperluz</translation>
    </message>
    <message>
        <source>Waterland</source>
        <translation>Tierra de agua</translation>
    </message>
    <message>
        <source>The Evil Eye</source>
        <translation>El mal de ojo</translation>
    </message>
    <message>
        <source>Bionic Explosion</source>
        <translation>Bioexplosión</translation>
    </message>
    <message>
        <source>Tunnel of Death</source>
        <translation>Túnel mortal</translation>
    </message>
    <message>
        <source>Black Hole</source>
        <translation>Agujero negro</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Tréboles</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Diamantes</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Corazones</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Picas</translation>
    </message>
    <message>
        <source>The operation completed successfully</source>
        <translation>La operación se completó correctamente</translation>
    </message>
    <message>
        <source>The data is invalid</source>
        <translation>Los datos no son válidos</translation>
    </message>
    <message>
        <source>The parameter is incorrect</source>
        <translation>El parámetro no es correcto</translation>
    </message>
    <message>
        <source>The specified module could not be found</source>
        <translation>No se encontró el módulo especificado</translation>
    </message>
    <message>
        <source>The specified procedure could not be found</source>
        <translation>No se encontró el procedimiento especificado</translation>
    </message>
    <message>
        <source>The module is not a valid card picture library</source>
        <translation>El módulo no es una biblioteca de imágenes de cartas válida</translation>
    </message>
    <message>
        <source>The specified resource name cannot be found in the image file</source>
        <translation>No se encuentra el nombre de recurso especificado en el archivo de imagen</translation>
    </message>
    <message>
        <source>Mostrel RunTime</source>
        <translation>Mostrel RunTime</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>Resource Index: %2</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <comment>the card picker, top to bottom: %1 the list of faces (Ace...), %2 the list of suits (Clubs...), with the word shown between them; a language that names the suit first puts %2 first, and may leave the word out</comment>
        <translation>%1 DE %2</translation>
    </message>
</context>
<context>
    <name>CommandLineText</name>
    <message>
        <source>Jorvalen, a score-keeping card game for two to four players at one computer.</source>
        <translation>Jorvalen, un juego de cartas de puntuación para dos a cuatro jugadores en un mismo ordenador.</translation>
    </message>
    <message>
        <source>Shows these options and ends.</source>
        <translation>Muestra estas opciones y termina.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Muestra la versión del programa y termina.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>A game file (.jorvalen) to open, as File, Load opens it.</source>
        <translation>Un archivo de partida (.jorvalen) que abrir, como lo abre Archivo, Cargar.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[archivo]</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1: %2
Prueba &apos;%1 --help&apos; para ver las opciones.
</translation>
    </message>
    <message>
        <source>one game file at a time, not %1</source>
        <translation>un solo archivo de partida a la vez, no %1</translation>
    </message>
    <message>
        <source>the game file&apos;s name is empty</source>
        <translation>el nombre del archivo de partida está vacío</translation>
    </message>
    <message>
        <source>Keeps the settings file QEM.INI in the user&apos;s configuration folder, $XDG_CONFIG_HOME/jorvalen (normally ~/.config/jorvalen), instead of the current folder. The desktop menu starts the game this way.</source>
        <translation>Guarda el archivo de configuración QEM.INI en la carpeta de configuración del usuario, $XDG_CONFIG_HOME/jorvalen (normalmente ~/.config/jorvalen), en lugar de la carpeta actual. Así inicia el juego el menú del escritorio.</translation>
    </message>
    <message>
        <source>--user-config needs XDG_CONFIG_HOME or HOME to name an absolute folder</source>
        <translation>--user-config necesita que XDG_CONFIG_HOME o HOME indiquen una carpeta absoluta</translation>
    </message>
    <message>
        <source>%1: cannot keep the settings in %2: %3
</source>
        <translation>%1: no se puede guardar la configuración en %2: %3
</translation>
    </message>
</context>
<context>
    <name>ExpertTableText</name>
    <message>
        <source>The expert table %1 cannot be read: %2.</source>
        <translation>No se puede leer la tabla del Experto %1: %2.</translation>
    </message>
    <message>
        <source>The expert table %1 cannot be read.</source>
        <translation>No se puede leer la tabla del Experto %1.</translation>
    </message>
    <message>
        <source>%1 is not an expert table.</source>
        <translation>%1 no es una tabla del Experto.</translation>
    </message>
    <message>
        <source>The expert table %1 is damaged: it is cut short.</source>
        <translation>La tabla del Experto %1 está dañada: está truncada.</translation>
    </message>
    <message>
        <source>The expert table %1 has format version %2; this program reads version %3.</source>
        <translation>La tabla del Experto %1 tiene la versión de formato %2; este programa lee la versión %3.</translation>
    </message>
    <message>
        <source>The expert table %1 is damaged: it holds %2 bytes instead of %3.</source>
        <translation>La tabla del Experto %1 está dañada: contiene %2 bytes en lugar de %3.</translation>
    </message>
    <message>
        <source>The expert table %1 is damaged: its checksum does not match.</source>
        <translation>La tabla del Experto %1 está dañada: su suma de comprobación no coincide.</translation>
    </message>
    <message>
        <source>Time left: estimating</source>
        <translation>Tiempo restante: calculando</translation>
    </message>
    <message>
        <source>Time left: about %1 s</source>
        <translation>Tiempo restante: unos %1 s</translation>
    </message>
    <message>
        <source>Time left: about %1 min</source>
        <translation>Tiempo restante: unos %1 min</translation>
    </message>
    <message>
        <source>The expert table %1 was computed for other rules than the game&apos;s.</source>
        <translation>La tabla del Experto %1 se calculó para unas reglas distintas de las de la partida.</translation>
    </message>
</context>
<context>
    <name>FileWords</name>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>File too large: the settings would exceed 1 MiB, the most the program reads back</source>
        <translation>Archivo demasiado grande: la configuración superaría 1 MiB, lo máximo que el programa vuelve a leer</translation>
    </message>
    <message>
        <source>File too large: the records would exceed 1 MiB, the most the program reads back</source>
        <translation>Archivo demasiado grande: los récords superarían 1 MiB, lo máximo que el programa vuelve a leer</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Not a text file in UTF-8: it is left as it is</source>
        <translation>No es un archivo de texto en UTF-8: se deja como está</translation>
    </message>
</context>
<context>
    <name>GameFileText</name>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un número entero</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a name a field may hold</comment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>names a field may hold, not the last</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>names a field may hold, and the last</comment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>the statistics count %1 players, but the game has %2</source>
        <translation>las estadísticas cuentan %1 jugadores, pero la partida tiene %2</translation>
    </message>
    <message>
        <source>the statistics of player %1: more zero throws than throws</source>
        <translation>las estadísticas del jugador %1: más tiradas nulas que tiradas</translation>
    </message>
    <message>
        <source>the statistics of player %1: more minuses than zero throws</source>
        <translation>las estadísticas del jugador %1: más negativos que tiradas nulas</translation>
    </message>
    <message>
        <source>the statistics of player %1: a best turn above all the points banked</source>
        <translation>las estadísticas del jugador %1: un mejor turno superior a todos los puntos anotados</translation>
    </message>
    <message>
        <source>the statistics of player %1: fewer throws than turns</source>
        <translation>las estadísticas del jugador %1: menos tiradas que turnos</translation>
    </message>
    <message>
        <source>change %1 of the statistics does not follow the totals of player %2</source>
        <translation>el cambio %1 de las estadísticas no sigue los totales del jugador %2</translation>
    </message>
    <message>
        <source>change %1 of the statistics is a bank, but the total of player %2 went from %3 to %4</source>
        <translation>el cambio %1 de las estadísticas es una anotación, pero el total del jugador %2 pasó de %3 a %4</translation>
    </message>
    <message>
        <source>change %1 of the statistics is a loss, but the total of player %2 went from %3 to %4</source>
        <translation>el cambio %1 de las estadísticas es una pérdida, pero el total del jugador %2 pasó de %3 a %4</translation>
    </message>
    <message>
        <source>the statistics hold %1 of the %2 totals of player %3</source>
        <translation>las estadísticas contienen %1 de los %2 totales del jugador %3</translation>
    </message>
    <message>
        <source>%1 is %2, but its changes give %3</source>
        <translation>%1 es %2, pero sus cambios dan %3</translation>
    </message>
    <message>
        <source>%1 is %2, but its %3 banks and %4 zero throws ended %5 turns</source>
        <translation>%1 es %2, pero sus %3 anotaciones y %4 tiradas nulas terminaron %5 turnos</translation>
    </message>
    <message>
        <source>change %1 of the statistics is a loss for being overtaken, but no bank just before it passed player %2</source>
        <translation>el cambio %1 de las estadísticas es una pérdida por adelantamiento, pero ninguna anotación justo antes adelantó al jugador %2</translation>
    </message>
    <message>
        <source>change %1 of the statistics takes player %2 from %3 to %4, past player %5 at %6, but player %5 does not lose %7 points right after it</source>
        <translation>el cambio %1 de las estadísticas lleva al jugador %2 de %3 a %4, por delante del jugador %5 con %6, pero el jugador %5 no pierde %7 puntos justo después</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist</source>
        <translation>«%1» no existe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 bytes long, but a game file holds at most %3 MiB</source>
        <translation>«%1» ocupa %2 bytes, pero un archivo de partida admite como máximo %3 MiB</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>this is not readable JSON (%1)</source>
        <translation>esto no es JSON legible (%1)</translation>
    </message>
    <message>
        <source>this is not a Jorvalen game file: it holds no JSON object</source>
        <translation>esto no es un archivo de partida de Jorvalen: no contiene ningún objeto JSON</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is given twice</source>
        <translation>el campo &quot;%1&quot; aparece dos veces</translation>
    </message>
    <message>
        <source>this is not a Jorvalen game file: it names no &quot;format&quot;</source>
        <translation>esto no es un archivo de partida de Jorvalen: no indica ningún &quot;format&quot;</translation>
    </message>
    <message>
        <source>this is not a Jorvalen game file: its format is &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>esto no es un archivo de partida de Jorvalen: su formato es &quot;%1&quot;, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>version %1 of the game file is not known: this program reads version %2</source>
        <translation>la versión %1 del archivo de partida es desconocida: este programa lee la versión %2</translation>
    </message>
    <message>
        <source>%1 has no &quot;%2&quot;</source>
        <translation>%1 no tiene &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 has a field &quot;%2&quot; that a game file does not have</source>
        <translation>%1 tiene un campo &quot;%2&quot; que un archivo de partida no tiene</translation>
    </message>
    <message>
        <source>%1 is %2, not %3</source>
        <translation>%1 es %2, no %3</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation>%1 es %2, no un número entero</translation>
    </message>
    <message>
        <source>%1 is %2, far beyond any number of a game</source>
        <translation>%1 es %2, muy por encima de cualquier número de una partida</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, not %3</source>
        <translation>%1 es &quot;%2&quot;, no %3</translation>
    </message>
    <message>
        <source>%1 is %2, not %3 to %4</source>
        <translation>%1 es %2, no de %3 a %4</translation>
    </message>
    <message>
        <source>the hand holds %1 cards, not %2</source>
        <translation>la mano tiene %1 cartas, no %2</translation>
    </message>
    <message>
        <source>The game cannot be kept in a file: %1</source>
        <translation>La partida no se puede guardar en un archivo: %1</translation>
    </message>
    <message>
        <source>The game is %1 bytes long, but a game file holds at most %2 MiB</source>
        <translation>La partida ocupa %1 bytes, pero un archivo de partida admite como máximo %2 MiB</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a field of the game</comment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>la partida</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of player %2</source>
        <translation>&quot;%1&quot; del jugador %2</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>el jugador %1</translation>
    </message>
    <message>
        <source>total %1 of player %2</source>
        <translation>el total %1 del jugador %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of card %2</source>
        <translation>&quot;%1&quot; de la carta %2</translation>
    </message>
    <message>
        <source>card %1</source>
        <translation>la carta %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of the statistics</source>
        <translation>&quot;%1&quot; de las estadísticas</translation>
    </message>
    <message>
        <source>the &quot;statistics&quot;</source>
        <translation>las &quot;statistics&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of the statistics of player %2</source>
        <translation>&quot;%1&quot; de las estadísticas del jugador %2</translation>
    </message>
    <message>
        <source>the statistics of player %1</source>
        <translation>las estadísticas del jugador %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of change %2 of the statistics</source>
        <translation>&quot;%1&quot; del cambio %2 de las estadísticas</translation>
    </message>
    <message>
        <source>change %1 of the statistics</source>
        <translation>el cambio %1 de las estadísticas</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>the game has %1 players, but decisions are kept for two-player games only</source>
        <translation>la partida tiene %1 jugadores, pero las decisiones solo se guardan en partidas de dos</translation>
    </message>
    <message>
        <source>the &quot;decisions&quot; hold no turn, not even the one in play</source>
        <translation>las &quot;decisions&quot; no contienen ningún turno, ni siquiera el que está en juego</translation>
    </message>
    <message>
        <source>%1 is one more than the %2 turns a game file keeps</source>
        <translation>%1 es uno más que los %2 turnos que guarda un archivo de partida</translation>
    </message>
    <message>
        <source>%1 is one more than the %2 choices a game file keeps</source>
        <translation>%1 es una más que las %2 elecciones que guarda un archivo de partida</translation>
    </message>
    <message>
        <source>%1 is %2, not 1 or 2</source>
        <translation>%1 es %2, no 1 ni 2</translation>
    </message>
    <message>
        <source>%1 holds %2 numbers, not one for each of the 2 players</source>
        <translation>%1 contiene %2 números, no uno para cada uno de los 2 jugadores</translation>
    </message>
    <message>
        <source>%1 is %2, a pot that no turn leaves with %3 free cards</source>
        <translation>%1 es %2, un bote que ningún turno deja con %3 cartas libres</translation>
    </message>
    <message>
        <source>%1 begins with player %2 at %3, which the totals of player %2 do not lead on from</source>
        <translation>%1 empieza con el jugador %2 en %3, lo que no sigue a los totales del jugador %2</translation>
    </message>
    <message>
        <source>%1 leaves player %2 at %3, but the totals of player %2 give %4</source>
        <translation>%1 deja al jugador %2 en %3, pero los totales del jugador %2 dan %4</translation>
    </message>
    <message>
        <source>%1 is player %2&apos;s, but player %3 played the turn before it</source>
        <translation>%1 es del jugador %2, pero el jugador %3 jugó el turno anterior</translation>
    </message>
    <message>
        <source>%1 begins with %2 %3 and %4, but turn %5 left them at %6 and %7</source>
        <comment>%2 is the field, &quot;totals&quot; or &quot;minuses&quot;</comment>
        <translation>%1 empieza con %2 %3 y %4, pero el turno %5 los dejó en %6 y %7</translation>
    </message>
    <message>
        <source>%1 gives player %2 a minus count of %3, not 0 to %4</source>
        <translation>%1 da al jugador %2 %3 negativos, no de 0 a %4</translation>
    </message>
    <message>
        <source>%1 has a pot of %2, but the throw before it left %3</source>
        <translation>%1 tiene un bote de %2, pero la tirada anterior dejó %3</translation>
    </message>
    <message>
        <source>%1 follows a bank that ended the turn</source>
        <translation>%1 sigue a una anotación que terminó el turno</translation>
    </message>
    <message>
        <source>%1 adds %2 points to %3, which wins, but the game goes on</source>
        <translation>%1 anota %2 puntos sobre %3, lo que gana, pero la partida sigue</translation>
    </message>
    <message>
        <source>%1 adds %2 points to %3, but the turn goes on</source>
        <translation>%1 anota %2 puntos sobre %3, pero el turno sigue</translation>
    </message>
    <message>
        <source>%1 adds %2 points to %3, which the gates refuse</source>
        <translation>%1 anota %2 puntos sobre %3, lo que las puertas rechazan</translation>
    </message>
    <message>
        <source>%1, the last, is player %2&apos;s, but player %3 is to move</source>
        <translation>%1, el último, es del jugador %2, pero le toca al jugador %3</translation>
    </message>
    <message>
        <source>%1, the last, has player %2 at %3 with %4 minuses, but the game has %5 with %6</source>
        <translation>%1, el último, tiene al jugador %2 en %3 con %4 negativos, pero la partida tiene %5 con %6</translation>
    </message>
    <message>
        <source>%1 throws at a pot of %2, but the game&apos;s pot is %3</source>
        <translation>%1 tira con un bote de %2, pero el bote de la partida es %3</translation>
    </message>
    <message>
        <source>turn %1 of the decisions</source>
        <translation>el turno %1 de las decisiones</translation>
    </message>
    <message>
        <source>number %1 of &quot;%2&quot; of turn %3 of the decisions</source>
        <translation>el número %1 de &quot;%2&quot; del turno %3 de las decisiones</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of turn %2 of the decisions</source>
        <translation>&quot;%1&quot; del turno %2 de las decisiones</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of choice %2 of turn %3 of the decisions</source>
        <translation>&quot;%1&quot; de la elección %2 del turno %3 de las decisiones</translation>
    </message>
    <message>
        <source>choice %1 of turn %2 of the decisions</source>
        <translation>la elección %1 del turno %2 de las decisiones</translation>
    </message>
    <message>
        <source>%1 is %2, but the decisions record at least %3</source>
        <translation>%1 es %2, pero las decisiones registran al menos %3</translation>
    </message>
    <message>
        <source>%1 gives player %2 %3 minuses, but the totals before it never reached %4, where minuses begin</source>
        <translation>%1 da al jugador %2 %3 negativos, pero los totales anteriores nunca llegaron a %4, donde empiezan los negativos</translation>
    </message>
    <message>
        <source>%1 is %2, but the throw before it had %3: a throw that scores holds at least one more card, or frees all five</source>
        <translation>%1 es %2, pero la tirada anterior tenía %3: una tirada que puntúa retiene al menos una carta más, o libera las cinco</translation>
    </message>
    <message>
        <source>the file cannot be removed (%1), and a game left there would be resumed a second time</source>
        <translation>no se puede quitar el archivo (%1), y una partida dejada allí se reanudaría una segunda vez</translation>
    </message>
    <message>
        <source>%1 holds half of a character (a lone surrogate), not text</source>
        <translation>%1 contiene medio carácter (un sustituto suelto), no texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of the rules</source>
        <translation>&quot;%1&quot; de las reglas</translation>
    </message>
    <message>
        <source>the &quot;rules&quot;</source>
        <translation>las &quot;rules&quot;</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>Starting gate</source>
        <translation>Puerta de salida</translation>
    </message>
    <message>
        <source>Second gate</source>
        <translation>Segunda puerta</translation>
    </message>
    <message>
        <source>Mid-way gate</source>
        <translation>Puerta central</translation>
    </message>
    <message>
        <source>Final gate</source>
        <translation>Puerta final</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn</source>
        <translation>Le toca a %1</translation>
    </message>
    <message>
        <source>%1 scored zero and got a minus</source>
        <translation>%1 no ha anotado nada y se lleva un negativo</translation>
    </message>
    <message>
        <source>You scored zero. You got a minus</source>
        <translation>No has anotado nada. Te llevas un negativo</translation>
    </message>
    <message>
        <source>%1 scored three minuses and loses %2 points</source>
        <translation>%1 tiene tres negativos y pierde %2 puntos</translation>
    </message>
    <message>
        <source>You scored three minuses. You lose %1 points</source>
        <translation>Tienes tres negativos. Pierdes %1 puntos</translation>
    </message>
    <message>
        <source>Player %1 is outscored and loses %2 points</source>
        <translation>Han adelantado al jugador %1, que pierde %2 puntos</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>You are in a gate. You need to score %1 more points to add them</source>
        <translation>Estás en una puerta. Necesitas %1 puntos más para poder anotar</translation>
    </message>
    <message>
        <source>You must score at least %1 more points to pass the starting gate</source>
        <translation>Necesitas al menos %1 puntos más para pasar la puerta de salida</translation>
    </message>
    <message>
        <source>You may not have more than %1 points in the final gate</source>
        <translation>En la puerta final no puedes tener más de %1 puntos</translation>
    </message>
    <message>
        <source>CONGRATS !</source>
        <translation>¡ENHORABUENA!</translation>
    </message>
    <message>
        <source>%1 has passed the final gate and wins.</source>
        <translation>%1 ha pasado la puerta final y gana.</translation>
    </message>
    <message>
        <source>You have passed the final gate. You win!</source>
        <translation>Has pasado la puerta final. ¡Has ganado!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Free Scoring (%1)</source>
        <translation>Puntuación libre (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a gate and the total</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (Computer, %2)</source>
        <translation>%1 (ordenador, %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a player and the final total</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 wins the game.

Final totals:
%2</source>
        <translation>%1 gana la partida.

Puntuaciones finales:
%2</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Jugar otra vez</translation>
    </message>
    <message>
        <source>There is no game in progress to save.</source>
        <translation>No hay ninguna partida en curso que guardar.</translation>
    </message>
    <message>
        <source>The game was not saved.

%1</source>
        <translation>La partida no se ha guardado.

%1</translation>
    </message>
    <message>
        <source>The game in &quot;%1&quot; cannot be loaded.

%2</source>
        <translation>No se puede cargar la partida de «%1».

%2</translation>
    </message>
    <message>
        <source>The last game cannot be resumed.

%1

The file was set aside as &quot;%2&quot;.</source>
        <translation>No se puede reanudar la última partida.

%1

El archivo se ha apartado como «%2».</translation>
    </message>
    <message>
        <source>The last game cannot be resumed.

%1

The file was removed.</source>
        <translation>No se puede reanudar la última partida.

%1

El archivo se ha eliminado.</translation>
    </message>
    <message>
        <source>The last game cannot be resumed.

%1</source>
        <translation>No se puede reanudar la última partida.

%1</translation>
    </message>
    <message>
        <source>The game in progress could not be kept for Resume Last Game.

%1</source>
        <translation>No se ha podido guardar la partida en curso para «Reanudar la última partida».

%1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>%1

Start new records and replace the file?</source>
        <translation>%1

¿Empezar récords nuevos y sustituir el archivo?</translation>
    </message>
    <message>
        <source>Expert players play as Good: %1</source>
        <translation>Los jugadores de nivel Experto juegan como Bueno: %1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <comment>a seat&apos;s name until a player names it</comment>
        <translation>Jugador%1</translation>
    </message>
    <message>
        <source>%1 scored zero</source>
        <translation>%1 no ha anotado nada</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DE LA PARTIDA</translation>
    </message>
    <message>
        <source>Seat %1: no player</source>
        <comment>a score column no player of the game has</comment>
        <translation>Puesto %1: sin jugador</translation>
    </message>
    <message>
        <source>%1

Forget the oldest names when the next won game is recorded? With No, the file is left as it is.</source>
        <translation>%1

¿Olvidar los nombres más antiguos cuando se registre la próxima partida ganada? Con No, el archivo se deja como está.</translation>
    </message>
    <message>
        <source>Expert players play as Good until the Expert&apos;s table for these rules is computed. It is computed now while you play, and kept for later games under the same rules.</source>
        <translation>Los jugadores de nivel Experto juegan como Bueno hasta que se calcule la tabla del Experto para estas reglas. Se calcula ahora mientras juega y se guarda para las próximas partidas con las mismas reglas.</translation>
    </message>
</context>
<context>
    <name>GuideText</name>
    <message>
        <source>Player&apos;s Guide</source>
        <translation>Guía del jugador</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Not found.</source>
        <translation>No encontrado.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Player&apos;s Guide&lt;/h2&gt;&lt;p&gt;Jorvalen is a card game for two to four players who share one computer and take turns. The first player to reach %1 points wins.&lt;/p&gt;&lt;p&gt;How to throw, score and bank, and what the gates, minuses and overtaking do, is told in &lt;i&gt;Help, Rules of the game...&lt;/i&gt; (F1). This guide shows how to use the program.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Guía del jugador&lt;/h2&gt;&lt;p&gt;Jorvalen es un juego de cartas para dos a cuatro jugadores que comparten un mismo ordenador y juegan por turnos. Gana el primero en llegar a %1 puntos.&lt;/p&gt;&lt;p&gt;Cómo se tira, se puntúa y se anota, y qué hacen las puertas, los negativos y el adelantamiento, lo explica &lt;i&gt;Ayuda, Reglas del juego...&lt;/i&gt; (F1). Esta guía te enseña a usar el programa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Starting a game&lt;/h3&gt;&lt;p&gt;&lt;i&gt;File, New Game&lt;/i&gt; (Ctrl+N) opens the new-game dialog:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Number of Players&lt;/b&gt;: two, three or four.&lt;/li&gt;&lt;li&gt;Each seat&apos;s &lt;b&gt;name&lt;/b&gt;, and who plays it (&lt;b&gt;Played by&lt;/b&gt;): a person, or the computer as Easy, Good or Expert.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rules&lt;/b&gt;: the game as designed, a ready-made variant such as a quick game, or your own rules (&lt;i&gt;Custom…&lt;/i&gt;), checked as you type.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Enter starts the game and Escape cancels. The dialog remembers the players, seats and rules of your last game.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Empezar una partida&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Archivo, Nueva partida&lt;/i&gt; (Ctrl+N) abre el diálogo de nueva partida:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Número de jugadores&lt;/b&gt;: dos, tres o cuatro.&lt;/li&gt;&lt;li&gt;El &lt;b&gt;nombre&lt;/b&gt; de cada puesto y quién lo juega (&lt;b&gt;Jugado por&lt;/b&gt;): un humano o el ordenador en nivel Fácil, Bueno o Experto.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Reglas&lt;/b&gt;: las reglas originales, una variante ya preparada, como una partida rápida, o tus propias reglas (&lt;i&gt;Personalizadas…&lt;/i&gt;), que se comprueban mientras escribes.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Intro empieza la partida y Esc la cancela. El diálogo recuerda los jugadores, los puestos y las reglas de tu última partida.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your turn&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Throw Cards&lt;/b&gt; (Ctrl+T) throws the cards that have not scored yet, or all five again once every card has scored; what they score goes into the pot.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Add Points&lt;/b&gt; (Ctrl+P) banks the pot onto your total and passes the turn, if the gates let the pot in.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A throw that scores nothing loses the pot. A box tells you of each zero throw, minus and overtaking and whose turn is next; Enter or Escape closes it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tu turno&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tirar cartas&lt;/b&gt; (Ctrl+T) tira las cartas que aún no han puntuado, o de nuevo las cinco cuando todas han puntuado; lo que puntúan va al bote.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Anotar puntos&lt;/b&gt; (Ctrl+P) suma el bote a tu total y pasa el turno, si las puertas admiten el bote.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Una tirada que no puntúa nada hace perder el bote. Un aviso te informa de cada tirada nula, cada negativo y cada adelantamiento, y de a quién le toca; Intro o Esc lo cierra.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Saving and resuming&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;File, Save...&lt;/i&gt; (Ctrl+S) saves the game in progress to a game file.&lt;/li&gt;&lt;li&gt;&lt;i&gt;File, Load...&lt;/i&gt; (Ctrl+O) takes a saved game up again exactly where it stood. A damaged file is refused with what is wrong and on which line, and the game on screen stays as it was.&lt;/li&gt;&lt;li&gt;Close the window in the middle of a game and it is kept: &lt;i&gt;File, Resume Last Game&lt;/i&gt; takes it up again, once.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A game file also opens with a double-click in your file manager.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Guardar y reanudar&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Archivo, Guardar...&lt;/i&gt; (Ctrl+S) guarda la partida en curso en un archivo de partida.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Archivo, Cargar...&lt;/i&gt; (Ctrl+O) retoma una partida guardada justo donde se quedó. Un archivo dañado se rechaza indicando qué falla y en qué línea, y la partida en pantalla sigue igual.&lt;/li&gt;&lt;li&gt;Si cierras la ventana en mitad de una partida, se conserva: &lt;i&gt;Archivo, Reanudar la última partida&lt;/i&gt; la retoma, una sola vez.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Un archivo de partida también se abre con un doble clic en tu gestor de archivos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Playing against the computer&lt;/h3&gt;&lt;p&gt;Any seat can be played by the computer, at one of three strengths:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Easy&lt;/b&gt; banks once its pot reaches a mark it picks afresh each turn.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Good&lt;/b&gt; weighs what throwing and banking can be expected to add in this turn.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Expert&lt;/b&gt; plays a two-player game as well as it can be played.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;i&gt;Options, Computer Speed&lt;/i&gt; sets its pace: Slow, Normal, Fast or Instant. The computer&apos;s boxes close by themselves; the box that hands the turn to you waits for you. In a game with a computer seat, &lt;i&gt;Help, Move Log...&lt;/i&gt; (Ctrl+L) lists every move, turn by turn, with each player&apos;s total.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Jugar contra el ordenador&lt;/h3&gt;&lt;p&gt;Cualquier puesto puede jugarlo el ordenador, en uno de sus tres niveles:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fácil&lt;/b&gt; anota en cuanto su bote llega a una marca que elige de nuevo en cada turno.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bueno&lt;/b&gt; sopesa lo que tirar y anotar pueden aportar previsiblemente en este turno.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Experto&lt;/b&gt; juega una partida de dos jugadores lo mejor que se puede jugar.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;i&gt;Opciones, Velocidad del ordenador&lt;/i&gt; ajusta su ritmo: Lenta, Normal, Rápida o Instantánea. Los avisos del ordenador se cierran solos; el que te pasa el turno te espera. En una partida con el ordenador, &lt;i&gt;Ayuda, Historial de jugadas...&lt;/i&gt; (Ctrl+L) muestra cada jugada, turno a turno, con el total de cada jugador.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Hint and odds line&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Help, Hint&lt;/i&gt; (Ctrl+H) tells you, on your turn:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the chance that your next throw scores nothing and loses the pot;&lt;/li&gt;&lt;li&gt;the points the next throw brings on average;&lt;/li&gt;&lt;li&gt;whether &lt;b&gt;Add Points&lt;/b&gt; would be accepted now, and if not, which gate refuses the pot and which pots it would take;&lt;/li&gt;&lt;li&gt;the better choice, throw or bank, with what each is worth. In a two-player game this is the Expert&apos;s own choice, with your chance to win either way.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;i&gt;Options, Odds Line&lt;/i&gt; keeps a short line of these odds under the score area, for every player&apos;s turn.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Consejo y línea de probabilidades&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Ayuda, Consejo&lt;/i&gt; (Ctrl+H) te dice, en tu turno:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;la probabilidad de que tu próxima tirada no puntúe nada y pierdas el bote;&lt;/li&gt;&lt;li&gt;los puntos que la próxima tirada aporta de media;&lt;/li&gt;&lt;li&gt;si &lt;b&gt;Anotar puntos&lt;/b&gt; se aceptaría ahora y, si no, qué puerta rechaza el bote y qué botes aceptaría;&lt;/li&gt;&lt;li&gt;la mejor opción, tirar o anotar, con lo que vale cada una. En una partida de dos jugadores es la elección del propio Experto, con tu probabilidad de ganar en cada caso.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;i&gt;Opciones, Línea de probabilidades&lt;/i&gt; muestra estas probabilidades en una línea corta bajo el marcador, en cada turno.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Statistics&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Help, Statistics...&lt;/i&gt; (F9) opens a window that follows the game while you play:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;a chart of each player&apos;s total over the game, with the gates shaded behind it;&lt;/li&gt;&lt;li&gt;for each player: turns, throws, zero throws, minuses, losses by minuses and by being overtaken, the best turn and the mean points banked per turn;&lt;/li&gt;&lt;li&gt;the records across games: games played and won by each name, the fewest turns to win, the best turn and the longest game. &lt;b&gt;Clear Records&lt;/b&gt; asks before it clears them.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Estadísticas&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Ayuda, Estadísticas...&lt;/i&gt; (F9) abre una ventana que sigue la partida mientras juegas:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;un gráfico del total de cada jugador a lo largo de la partida, con las puertas sombreadas al fondo;&lt;/li&gt;&lt;li&gt;para cada jugador: turnos, tiradas, tiradas nulas, negativos, pérdidas por negativos y por adelantamiento, el mejor turno y la media de puntos anotados por turno;&lt;/li&gt;&lt;li&gt;los récords de todas las partidas: partidas jugadas y ganadas por cada nombre, la victoria más rápida, el mejor turno y la partida más larga. &lt;b&gt;Borrar récords&lt;/b&gt; pide confirmación antes de borrarlos.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Reviewing a game&lt;/h3&gt;&lt;p&gt;In a two-player game, &lt;b&gt;Review&lt;/b&gt; in the Statistics window weighs every choice to throw or bank against the Expert&apos;s:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;a chart of each player&apos;s chance to win over the game;&lt;/li&gt;&lt;li&gt;how much chance to win each player gave up, in all and per choice;&lt;/li&gt;&lt;li&gt;each player&apos;s costliest choices. Pick one, and the chart marks where in the game it was made.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;After a two-player game against the computer, &lt;b&gt;Review the Game&lt;/b&gt; in the final box opens it at once.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Analizar una partida&lt;/h3&gt;&lt;p&gt;En una partida de dos jugadores, &lt;b&gt;Análisis&lt;/b&gt; en la ventana de estadísticas compara cada elección entre tirar y anotar con la del Experto:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;un gráfico de la probabilidad de ganar de cada jugador a lo largo de la partida;&lt;/li&gt;&lt;li&gt;cuánta probabilidad de ganar ha dejado escapar cada jugador, en total y por elección;&lt;/li&gt;&lt;li&gt;las elecciones más costosas de cada jugador. Si eliges una, el gráfico marca en qué momento de la partida se tomó.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Tras una partida de dos jugadores contra el ordenador, &lt;b&gt;Analizar la partida&lt;/b&gt; en el aviso final abre el análisis directamente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Options and language&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Options, Environment...&lt;/i&gt; (Ctrl+E): sound effects, card animations, the card back, your own card pictures and the window&apos;s backgrounds.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Options, Computer Speed&lt;/i&gt;: the pace of the computer&apos;s moves.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Options, Odds Line&lt;/i&gt;: the line of odds under the score area.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Options, Language&lt;/i&gt;: English, German, French or Spanish, or the system&apos;s language, from the next start.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Opciones e idioma&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Opciones, Entorno...&lt;/i&gt; (Ctrl+E): efectos de sonido, animación de cartas, reverso de las cartas, tus propias imágenes de cartas y los fondos de la ventana.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Opciones, Velocidad del ordenador&lt;/i&gt;: el ritmo de las jugadas del ordenador.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Opciones, Línea de probabilidades&lt;/i&gt;: la línea de probabilidades bajo el marcador.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Opciones, Idioma&lt;/i&gt;: inglés, alemán, francés o español, o el idioma del sistema, a partir del próximo inicio.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;&lt;table cellspacing=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;Ctrl+N&lt;/td&gt;&lt;td&gt;New game&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+S&lt;/td&gt;&lt;td&gt;Save the game&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+O&lt;/td&gt;&lt;td&gt;Load a game&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+T&lt;/td&gt;&lt;td&gt;Throw Cards&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+P&lt;/td&gt;&lt;td&gt;Add Points&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+H&lt;/td&gt;&lt;td&gt;Hint&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+E&lt;/td&gt;&lt;td&gt;Options&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;Rules of the game&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F9&lt;/td&gt;&lt;td&gt;Statistics&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+L&lt;/td&gt;&lt;td&gt;Move Log&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Q&lt;/td&gt;&lt;td&gt;Exit&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Every menu item shows its key. Boxes close with Enter or Escape. A screen reader (Orca) hears every part of the windows by name, and every move as it happens.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Teclas&lt;/h3&gt;&lt;table cellspacing=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;Ctrl+N&lt;/td&gt;&lt;td&gt;Nueva partida&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+S&lt;/td&gt;&lt;td&gt;Guardar la partida&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+O&lt;/td&gt;&lt;td&gt;Cargar una partida&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+T&lt;/td&gt;&lt;td&gt;Tirar cartas&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+P&lt;/td&gt;&lt;td&gt;Anotar puntos&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+H&lt;/td&gt;&lt;td&gt;Consejo&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+E&lt;/td&gt;&lt;td&gt;Opciones&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;Reglas del juego&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F9&lt;/td&gt;&lt;td&gt;Estadísticas&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+L&lt;/td&gt;&lt;td&gt;Historial de jugadas&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Q&lt;/td&gt;&lt;td&gt;Salir&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Cada opción de menú muestra su tecla. Los avisos se cierran con Intro o Esc. Un lector de pantalla (Orca) nombra cada parte de las ventanas y anuncia cada jugada en el momento en que ocurre.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HintText</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and more to win</source>
        <translation>%1 o más para ganar</translation>
    </message>
    <message>
        <source>%1 and more</source>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>exactamente %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1+</source>
        <translation>%1+</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Add Points now: refused by the Starting gate; it lets you add a pot of %1.</source>
        <translation>Anotar puntos ahora: rechazado por la Puerta de salida; acepta un bote de %1.</translation>
    </message>
    <message>
        <source>Add Points now: refused: you are in the %1 and the new total would be in a gate again; the gate lets you add a pot of %2.</source>
        <translation>Anotar puntos ahora: rechazado: estás en la %1 y el nuevo total volvería a caer en una puerta; la puerta acepta un bote de %2.</translation>
    </message>
    <message>
        <source>Add Points now: refused: from the %1 you may not end between %2 and %3; the gate lets you add a pot of %4.</source>
        <translation>Anotar puntos ahora: rechazado: desde la %1 no puedes acabar entre %2 y %3; la puerta acepta un bote de %4.</translation>
    </message>
    <message>
        <source>Add Points: nothing thrown yet; any points you throw can be added.</source>
        <translation>Anotar puntos: aún no has tirado; podrás anotar cualquier punto que saques.</translation>
    </message>
    <message>
        <source>Add Points: nothing thrown yet; the %1 lets you add a pot of %2.</source>
        <translation>Anotar puntos: aún no has tirado; la %1 acepta un bote de %2.</translation>
    </message>
    <message>
        <source>Add Points now: accepted; your total would be %1.</source>
        <translation>Anotar puntos ahora: aceptado; tu total sería %1.</translation>
    </message>
    <message>
        <source>Add Points now: accepted, and you win the game!</source>
        <translation>Anotar puntos ahora: aceptado, ¡y ganas la partida!</translation>
    </message>
    <message>
        <source>Add Points</source>
        <translation>Anotar puntos</translation>
    </message>
    <message>
        <source>Throw Cards</source>
        <translation>Tirar cartas</translation>
    </message>
    <message>
        <source>Advice: %1</source>
        <translation>Consejo: %1</translation>
    </message>
    <message>
        <source>%1 chance to win</source>
        <translation>%1 de probabilidad de ganar</translation>
    </message>
    <message>
        <source>%1 points expected this turn</source>
        <translation>%1 puntos esperados en este turno</translation>
    </message>
    <message>
        <source>  - Add Points: %1</source>
        <translation>  - Anotar puntos: %1</translation>
    </message>
    <message>
        <source>not possible now</source>
        <translation>no es posible ahora</translation>
    </message>
    <message>
        <source>  - Throw Cards: %1</source>
        <translation>  - Tirar cartas: %1</translation>
    </message>
    <message>
        <source>(The Expert&apos;s chances against your opponent, both playing their best.)</source>
        <translation>(Probabilidades según el Experto contra tu rival, jugando ambos lo mejor posible.)</translation>
    </message>
    <message>
        <source>(The Expert&apos;s table is not available, so the advice weighs points.)</source>
        <translation>(La tabla del Experto no está disponible, así que el consejo se basa en los puntos.)</translation>
    </message>
    <message>
        <source>(With more than two players the advice weighs the points you can expect to add in this turn.)</source>
        <translation>(Con más de dos jugadores, el consejo se basa en los puntos que puedes esperar anotar en este turno.)</translation>
    </message>
    <message>
        <source>%1: your total is %2 and you have %3 points to add.</source>
        <translation>%1: tu total es %2 y tienes %3 puntos en el bote.</translation>
    </message>
    <message>
        <source>  - chance that it scores nothing and you lose your %1 points: %2</source>
        <translation>  - probabilidad de que no puntúe y pierdas tus %1 puntos: %2</translation>
    </message>
    <message>
        <source>  - chance that it scores nothing: %1</source>
        <translation>  - probabilidad de que no puntúe: %1</translation>
    </message>
    <message>
        <source>  - points it scores on average: %1</source>
        <translation>  - puntos de media: %1</translation>
    </message>
    <message>
        <source>nothing to add yet</source>
        <translation>nada que anotar aún</translation>
    </message>
    <message>
        <source>Add Points accepted</source>
        <translation>Se puede anotar</translation>
    </message>
    <message>
        <source>Add Points wins</source>
        <translation>Anotar da la victoria</translation>
    </message>
    <message>
        <source>refused (%1): pot %2</source>
        <translation>rechazado (%1): bote %2</translation>
    </message>
    <message numerus="yes">
        <source>Next throw, with %n card:</source>
        <translation>
            <numerusform>Próxima tirada, con %n carta:</numerusform>
            <numerusform>Próxima tirada, con %n cartas:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Next throw, with %n cards:</source>
        <translation>
            <numerusform>Próxima tirada, con %n carta:</numerusform>
            <numerusform>Próxima tirada, con %n cartas:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zero throw with %n card: %1   |   %2</source>
        <translation>
            <numerusform>Tirada nula con %n carta: %1   |   %2</numerusform>
            <numerusform>Tirada nula con %n cartas: %1   |   %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zero throw with %n cards: %1   |   %2</source>
        <translation>
            <numerusform>Tirada nula con %n carta: %1   |   %2</numerusform>
            <numerusform>Tirada nula con %n cartas: %1   |   %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HouseRulesText</name>
    <message>
        <source>winning total</source>
        <translation>total ganador</translation>
    </message>
    <message>
        <source>entry score</source>
        <translation>puntuación de entrada</translation>
    </message>
    <message>
        <source>start of the Second gate</source>
        <translation>comienzo de la segunda puerta</translation>
    </message>
    <message>
        <source>end of the Second gate</source>
        <translation>final de la segunda puerta</translation>
    </message>
    <message>
        <source>start of the Mid-way gate</source>
        <translation>comienzo de la puerta central</translation>
    </message>
    <message>
        <source>end of the Mid-way gate</source>
        <translation>final de la puerta central</translation>
    </message>
    <message>
        <source>start of the Final gate</source>
        <translation>comienzo de la puerta final</translation>
    </message>
    <message>
        <source>total allowed in the Final gate</source>
        <translation>total permitido en la puerta final</translation>
    </message>
    <message>
        <source>minus limit</source>
        <translation>límite de negativos</translation>
    </message>
    <message>
        <source>penalty for the minus limit</source>
        <translation>penalización en el límite de negativos</translation>
    </message>
    <message>
        <source>penalty for being overtaken</source>
        <translation>penalización por ser adelantado</translation>
    </message>
    <message>
        <source>the %1 is %2, not one less than a multiple of %3</source>
        <translation>%1: %2 no es un múltiplo de %3 menos uno</translation>
    </message>
    <message>
        <source>the %1 is %2, not a multiple of %3</source>
        <translation>%1: %2 no es un múltiplo de %3</translation>
    </message>
    <message>
        <source>the %1 is %2, not %3 to %4</source>
        <translation>%1: %2 no está entre %3 y %4</translation>
    </message>
    <message>
        <source>House rules</source>
        <translation>Reglas de la casa</translation>
    </message>
    <message>
        <source>These rules can be played.</source>
        <translation>Estas reglas se pueden jugar.</translation>
    </message>
    <message>
        <source>These rules cannot be played: %1.</source>
        <translation>Estas reglas no se pueden jugar: %1.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizadas…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the program&apos;s title, then the rules&apos; title</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Minuses (none count) :</source>
        <translation>Negativos (no cuentan):</translation>
    </message>
    <message>
        <source>Minuses (%1 for -%2) :</source>
        <translation>Negativos (%1 = -%2):</translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 throws %2: %3, pot %4</source>
        <translation>%1 tira %2: %3, bote %4</translation>
    </message>
    <message>
        <source>%1 throws %2: nothing, the pot of %3 is lost</source>
        <translation>%1 tira %2: nada, se pierde el bote de %3</translation>
    </message>
    <message>
        <source>%1 throws %2: nothing</source>
        <translation>%1 tira %2: nada</translation>
    </message>
    <message>
        <source>%1 gets a minus (%2 of %3)</source>
        <translation>%1 se lleva un negativo (%2 de %3)</translation>
    </message>
    <message>
        <source>%1 loses %2 points for three minuses: %3</source>
        <translation>%1 pierde %2 puntos por tres negativos: %3</translation>
    </message>
    <message>
        <source>%1 banks %2: %3</source>
        <translation>%1 anota %2: %3</translation>
    </message>
    <message>
        <source>%1 offers %2: refused by the %3</source>
        <translation>%1 quiere anotar %2: rechazado por la %3</translation>
    </message>
    <message>
        <source>%1 is overtaken and loses %2 points: %3</source>
        <translation>Adelantan a %1, que pierde %2 puntos: %3</translation>
    </message>
    <message>
        <source>%1 banks %2 and wins: %3</source>
        <translation>%1 anota %2 y gana: %3</translation>
    </message>
    <message>
        <source>Move Log</source>
        <translation>Historial de jugadas</translation>
    </message>
    <message>
        <source>Turn %1: %2</source>
        <comment>a turn&apos;s heading in the move log</comment>
        <translation>Turno %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a player&apos;s name and total</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals: %1</source>
        <translation>Totales: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 %</source>
        <comment>a percentage</comment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>OptionsWords</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close without reloading the settings file, which cannot be read</source>
        <translation>Cerrar sin volver a cargar el archivo de configuración, que no se puede leer</translation>
    </message>
    <message>
        <source>Choose Color 2...</source>
        <translation>Elegir color 2...</translation>
    </message>
    <message>
        <source>Choose Image...</source>
        <translation>Elegir imagen...</translation>
    </message>
    <message>
        <source>Bitmap or Jpeg Images (*.bmp *.jpg);;JPEG Image File (*.jpg);;Bitmaps (*.bmp)</source>
        <translation>Imágenes Bitmap o JPEG (*.bmp *.jpg);;Archivo de imagen JPEG (*.jpg);;Mapas de bits (*.bmp)</translation>
    </message>
</context>
<context>
    <name>RecordsText</name>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>no es texto JSON (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>not a records file of Jorvalen</source>
        <translation>no es un archivo de récords de Jorvalen</translation>
    </message>
    <message>
        <source>a version of the records file this program does not know</source>
        <translation>una versión del archivo de récords que este programa no conoce</translation>
    </message>
    <message>
        <source>&quot;players&quot; is not a list</source>
        <translation>&quot;players&quot; no es una lista</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>no es un objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from 0 up</source>
        <translation>&quot;%1&quot; no es un número entero desde 0</translation>
    </message>
    <message>
        <source>&quot;name&quot; is not a player&apos;s name of at most %1 characters and %2 bytes</source>
        <translation>&quot;name&quot; no es un nombre de jugador de como máximo %1 caracteres y %2 bytes</translation>
    </message>
    <message>
        <source>more games won than played</source>
        <translation>más partidas ganadas que jugadas</translation>
    </message>
    <message>
        <source>the name %1 is listed twice</source>
        <translation>el nombre %1 aparece dos veces</translation>
    </message>
    <message>
        <source>a record of 0</source>
        <translation>un récord de 0</translation>
    </message>
    <message>
        <source>player %1 of &quot;players&quot;: %2</source>
        <translation>jugador %1 de &quot;players&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <comment>a record and its fault</comment>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The records file &quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer el archivo de récords «%1»: %2.</translation>
    </message>
    <message>
        <source>%1 names, more than the %2 the records keep</source>
        <translation>%1 nombres, más que los %2 que guardan los récords</translation>
    </message>
    <message>
        <source>The records file &quot;%1&quot; lists %2 names, but the records keep the latest %3.</source>
        <translation>El archivo de récords «%1» lista %2 nombres, pero los récords guardan los %3 últimos.</translation>
    </message>
</context>
<context>
    <name>ReviewText</name>
    <message>
        <source>Add Points</source>
        <translation>Anotar puntos</translation>
    </message>
    <message>
        <source>Throw Cards</source>
        <translation>Tirar cartas</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Análisis</translation>
    </message>
    <message>
        <source>Review of the choices against the Expert</source>
        <translation>Análisis de las decisiones frente al Experto</translation>
    </message>
    <message>
        <source>No game yet.</source>
        <translation>Aún no hay partida.</translation>
    </message>
    <message>
        <source>The review is for two-player games.</source>
        <translation>El análisis es solo para partidas de dos.</translation>
    </message>
    <message>
        <source>The review needs the Expert&apos;s table, which cannot be read.</source>
        <translation>El análisis necesita la tabla del Experto, que no se puede leer.</translation>
    </message>
    <message>
        <source>This game holds a choice that the Expert&apos;s table does not reach.</source>
        <translation>Esta partida contiene una decisión que la tabla del Experto no cubre.</translation>
    </message>
    <message>
        <source>%1 against %2, minuses %3 and %4, pot %5</source>
        <comment>the chooser&apos;s total first</comment>
        <translation>%1 contra %2, negativos %3 y %4, bote %5</translation>
    </message>
    <message>
        <source>%1 gave up nothing: every choice was the Expert&apos;s.</source>
        <translation>%1 no perdió nada: cada decisión fue la del Experto.</translation>
    </message>
    <message>
        <source>Turn starts and choices</source>
        <translation>Inicios de turno y decisiones</translation>
    </message>
    <message>
        <source>Chance to win (%)</source>
        <translation>Probabilidad de ganar (%)</translation>
    </message>
    <message>
        <source>Turn %1, choice %2</source>
        <translation>Turno %1, decisión %2</translation>
    </message>
    <message>
        <source>&amp;Review the Game</source>
        <translation>&amp;Analizar la partida</translation>
    </message>
    <message numerus="yes">
        <source>%1 gave up %2 of the chance to win in %n choice, %3 per choice.</source>
        <comment>a player, the chance given up in all, per choice</comment>
        <translation>
            <numerusform>%1 perdió un %2 de probabilidad de ganar en %n decisión, %3 por decisión.</numerusform>
            <numerusform>%1 perdió un %2 de probabilidad de ganar en %n decisiones, %3 por decisión.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gave up %2 of the chance to win in %n choices, %3 per choice.</source>
        <comment>a player, the chance given up in all, per choice</comment>
        <translation>
            <numerusform>%1 perdió un %2 de probabilidad de ganar en %n decisión, %3 por decisión.</numerusform>
            <numerusform>%1 perdió un %2 de probabilidad de ganar en %n decisiones, %3 por decisión.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, turn %2: %3, %n free card. Chose %4, the Expert chooses %5: %6 given up.</source>
        <comment>name, turn, situation, free cards, choice, the Expert&apos;s, cost</comment>
        <translation>
            <numerusform>%1, turno %2: %3, %n carta libre. Eligió %4, el Experto elige %5: %6 perdido.</numerusform>
            <numerusform>%1, turno %2: %3, %n cartas libres. Eligió %4, el Experto elige %5: %6 perdido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, turn %2: %3, %n free cards. Chose %4, the Expert chooses %5: %6 given up.</source>
        <comment>name, turn, situation, free cards, choice, the Expert&apos;s, cost</comment>
        <translation>
            <numerusform>%1, turno %2: %3, %n carta libre. Eligió %4, el Experto elige %5: %6 perdido.</numerusform>
            <numerusform>%1, turno %2: %3, %n cartas libres. Eligió %4, el Experto elige %5: %6 perdido.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>As designed</source>
        <translation>Reglas originales</translation>
    </message>
    <message>
        <source>Quick game to 500</source>
        <translation>Partida rápida a 500</translation>
    </message>
    <message>
        <source>Long game to 2000</source>
        <translation>Partida larga a 2000</translation>
    </message>
    <message>
        <source>Family game: Starting gate only, no overtaking penalty</source>
        <translation>Partida familiar: solo la puerta de salida, sin penalización por adelantar</translation>
    </message>
</context>
<context>
    <name>RulesText</name>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Value&lt;/th&gt;&lt;th&gt;Three of a kind&lt;/th&gt;&lt;th&gt;Four of a kind&lt;/th&gt;&lt;th&gt;Five of a kind&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;Valor&lt;/th&gt;&lt;th&gt;Trío&lt;/th&gt;&lt;th&gt;Póquer&lt;/th&gt;&lt;th&gt;Repóker&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;%1: below %2&lt;/li&gt;</source>
        <translation>&lt;li&gt;%1: menos de %2&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;%1: %2 to %3&lt;/li&gt;</source>
        <translation>&lt;li&gt;%1: de %2 a %3&lt;/li&gt;</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rechazado</translation>
    </message>
    <message>
        <source>wins the game</source>
        <translation>gana la partida</translation>
    </message>
    <message>
        <source>banked</source>
        <translation>anotado</translation>
    </message>
    <message>
        <source>&lt;li&gt;At %1, a pot of %2 (new total %3): %4.&lt;/li&gt;</source>
        <translation>&lt;li&gt;Con %1, un bote de %2 (nuevo total %3): %4.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Jorvalen: the rules&lt;/h2&gt;&lt;p&gt;Two to four players share one computer and take turns. The first player whose total reaches %1 points wins.&lt;/p&gt;&lt;h3&gt;The throw&lt;/h3&gt;&lt;p&gt;On your turn press &lt;b&gt;Throw Cards&lt;/b&gt;. Five cards are dealt, each showing a value from Ace (1) to Six. Cards that score are marked &lt;i&gt;Scored&lt;/i&gt; and stay on the table for the rest of your turn: the next throw deals only the cards that have not scored. When all five cards have scored, the next throw deals all five afresh, and they can score again.&lt;/p&gt;&lt;h3&gt;Scoring&lt;/h3&gt;&lt;p&gt;A throw scores only the cards it has just dealt; cards that scored earlier in the turn never join a new set.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sets:&lt;/b&gt; three, four or five cards of one value. A set of n cards is worth the value&apos;s base times (n&amp;nbsp;&amp;minus;&amp;nbsp;2); the bases are Ace 100, Two 20, Three 30, Four 40, Five 50 and Six 60.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Singles:&lt;/b&gt; each Ace outside a set is worth 10 and each Five outside a set is worth 5. An Ace or a Five that belongs to a set counts only as part of the set.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h2&gt;Jorvalen: las reglas&lt;/h2&gt;&lt;p&gt;De dos a cuatro jugadores comparten un ordenador y juegan por turnos. Gana el primer jugador cuyo total llegue a %1 puntos.&lt;/p&gt;&lt;h3&gt;La tirada&lt;/h3&gt;&lt;p&gt;En tu turno, pulsa &lt;b&gt;Tirar cartas&lt;/b&gt;. Se reparten cinco cartas, cada una con un valor del As (1) al Seis. Las cartas que puntúan se marcan como &lt;i&gt;Anotada&lt;/i&gt; y se quedan en la mesa el resto de tu turno: la siguiente tirada reparte solo las cartas que no han puntuado. Cuando las cinco cartas han puntuado, la siguiente tirada vuelve a repartir las cinco, que pueden puntuar de nuevo.&lt;/p&gt;&lt;h3&gt;La puntuación&lt;/h3&gt;&lt;p&gt;Una tirada puntúa solo las cartas que acaba de repartir; las cartas que puntuaron antes en el turno nunca se unen a un grupo nuevo.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Grupos:&lt;/b&gt; tres, cuatro o cinco cartas del mismo valor. Un grupo de n cartas vale la base de su valor multiplicada por (n&amp;nbsp;&amp;minus;&amp;nbsp;2); las bases son As 100, Dos 20, Tres 30, Cuatro 40, Cinco 50 y Seis 60.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sueltas:&lt;/b&gt; cada As fuera de un grupo vale 10 y cada Cinco fuera de un grupo vale 5. Un As o un Cinco que forma parte de un grupo solo cuenta como parte del grupo.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every other total is &lt;i&gt;free scoring&lt;/i&gt;. While you stand in a gate, the gates decide which pots you may bank:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;In the Starting gate, the new total must lie outside every gate, so at least %1 and not in the Second, Mid-way or Final gate.&lt;/li&gt;&lt;li&gt;In the Second, Mid-way or Final gate, the new total must lie outside the gates, or be exactly %2.&lt;/li&gt;&lt;li&gt;From any gate, a new total from %3 to %4 is never allowed.&lt;/li&gt;&lt;li&gt;In free scoring you may bank any pot, even one that lands in a gate.&lt;/li&gt;&lt;li&gt;A new total of %5 or more is always allowed, and wins.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A refused pot changes nothing: you keep your turn and your pot, and may throw again to make it fit.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cualquier otro total es &lt;i&gt;puntuación libre&lt;/i&gt;. Mientras estés en una puerta, las puertas deciden qué botes puedes anotar:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;En la Puerta de salida, el nuevo total debe quedar fuera de todas las puertas: al menos %1 y ni en la Segunda puerta, ni en la Puerta central ni en la Puerta final.&lt;/li&gt;&lt;li&gt;En la Segunda puerta, la Puerta central o la Puerta final, el nuevo total debe quedar fuera de las puertas o ser exactamente %2.&lt;/li&gt;&lt;li&gt;Desde cualquier puerta, un nuevo total de %3 a %4 nunca está permitido.&lt;/li&gt;&lt;li&gt;En puntuación libre puedes anotar cualquier bote, aunque caiga en una puerta.&lt;/li&gt;&lt;li&gt;Un nuevo total de %5 o más siempre está permitido, y gana.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Un bote rechazado no cambia nada: conservas tu turno y tu bote, y puedes volver a tirar para que encaje.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primer</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <translation>tercer</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>cuarto</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Minuses&lt;/h3&gt;&lt;p&gt;A throw that scores nothing while your total is %1 or more earns you a minus. The %2 minus costs you %3 points and the count starts again from zero. Banking points clears your minuses. Below %1 you collect no minuses.&lt;/p&gt;&lt;h3&gt;Overtaking&lt;/h3&gt;&lt;p&gt;When you bank a pot that carries your total from below another player&apos;s total to above it, that player loses %3 points, provided both of you then have %1 or more. Drawing level does not count.&lt;/p&gt;&lt;h3&gt;Winning&lt;/h3&gt;&lt;p&gt;The first player to bank a total of %4 or more wins, and the game ends. Start a new one with &lt;i&gt;File, New Game&lt;/i&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Negativos&lt;/h3&gt;&lt;p&gt;Una tirada que no puntúa cuando tu total es de %1 o más te supone un negativo. El %2 negativo te cuesta %3 puntos y la cuenta vuelve a empezar desde cero. Anotar puntos borra tus negativos. Por debajo de %1 no acumulas negativos.&lt;/p&gt;&lt;h3&gt;Adelantar&lt;/h3&gt;&lt;p&gt;Si anotas un bote que lleva tu total de estar por debajo del total de otro jugador a estar por encima, ese jugador pierde %3 puntos, siempre que después ambos tengáis %1 o más. Empatar no cuenta.&lt;/p&gt;&lt;h3&gt;Ganar&lt;/h3&gt;&lt;p&gt;El primer jugador que anota un total de %4 o más gana, y la partida termina. Empieza otra con &lt;i&gt;Archivo, Nueva partida&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This game has no Second gate.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Esta partida no tiene Segunda puerta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This game has no Mid-way gate.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Esta partida no tiene Puerta central.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This game has no Final gate.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Esta partida no tiene Puerta final.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A refused pot changes nothing: you keep your turn and your pot, and may throw again to make it fit.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un bote rechazado no cambia nada: conservas tu turno y tu bote, y puedes volver a tirar para que encaje.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In the Starting gate, the new total must be at least %1.&lt;/li&gt;</source>
        <translation>&lt;li&gt;En la Puerta de salida, el nuevo total debe ser al menos %1.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In the Starting gate, the new total must lie outside every gate, so at least %1 and in no other gate.&lt;/li&gt;</source>
        <translation>&lt;li&gt;En la Puerta de salida, el nuevo total debe quedar fuera de todas las puertas: al menos %1 y en ninguna otra puerta.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In any other gate, the new total must lie outside the gates, or be exactly %1.&lt;/li&gt;&lt;li&gt;From any gate, a new total from %2 to %3 is never allowed.&lt;/li&gt;</source>
        <translation>&lt;li&gt;En cualquier otra puerta, el nuevo total debe quedar fuera de las puertas o ser exactamente %1.&lt;/li&gt;&lt;li&gt;Desde cualquier puerta, un nuevo total de %2 a %3 nunca está permitido.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In any other gate, the new total must lie outside the gates.&lt;/li&gt;</source>
        <translation>&lt;li&gt;En cualquier otra puerta, el nuevo total debe quedar fuera de las puertas.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In free scoring you may bank any pot, even one that lands in a gate.&lt;/li&gt;</source>
        <translation>&lt;li&gt;En puntuación libre puedes anotar cualquier bote, aunque caiga en una puerta.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;A new total of %1 or more is always allowed, and wins.&lt;/li&gt;</source>
        <translation>&lt;li&gt;Un nuevo total de %1 o más siempre está permitido, y gana.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every other total is &lt;i&gt;free scoring&lt;/i&gt;. While you stand in a gate, the gates decide which pots you may bank:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cualquier otro total es &lt;i&gt;puntuación libre&lt;/i&gt;. Mientras estés en una puerta, las puertas deciden qué botes puedes anotar:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>quinto</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Minuses&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Negativos&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A throw that scores nothing while your total is %1 or more earns you a minus. The %2 minus costs you %3 points and the count starts again from zero. Banking points clears your minuses. Below %1 you collect no minuses.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una tirada que no puntúa cuando tu total es de %1 o más te supone un negativo. El %2 negativo te cuesta %3 puntos y la cuenta vuelve a empezar desde cero. Anotar puntos borra tus negativos. Por debajo de %1 no acumulas negativos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this game minuses do not count: a throw that scores nothing costs you only your pot.&lt;/p&gt;</source>
        <translation>&lt;p&gt;En esta partida los negativos no cuentan: una tirada que no puntúa solo te cuesta el bote.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Overtaking&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Adelantar&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When you bank a pot that carries your total from below another player&apos;s total to above it, that player loses %1 points, provided both of you then have %2 or more. Drawing level does not count.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Si anotas un bote que lleva tu total de estar por debajo del total de otro jugador a estar por encima, ese jugador pierde %1 puntos, siempre que después ambos tengáis %2 o más. Empatar no cuenta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this game being overtaken costs nothing.&lt;/p&gt;</source>
        <translation>&lt;p&gt;En esta partida ser adelantado no cuesta nada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Winning&lt;/h3&gt;&lt;p&gt;The first player to bank a total of %1 or more wins, and the game ends. Start a new one with &lt;i&gt;File, New Game&lt;/i&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ganar&lt;/h3&gt;&lt;p&gt;El primer jugador que anota un total de %1 o más gana, y la partida termina. Empieza otra con &lt;i&gt;Archivo, Nueva partida&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;For example Ace, Ace, Ace, Ace, Five scores 205, and Three, Three, Five, Ace, Six scores 15.&lt;/p&gt;&lt;h3&gt;The pot&lt;/h3&gt;&lt;p&gt;The points of your turn collect in a pot, shown beside &lt;i&gt;Score to Add&lt;/i&gt;. After a scoring throw you choose: press &lt;b&gt;Add Points&lt;/b&gt; to bank the whole pot into your total, which ends your turn, or throw again and risk it. A throw that scores nothing loses the pot and ends your turn.&lt;/p&gt;&lt;h3&gt;The gates&lt;/h3&gt;</source>
        <translation>&lt;p&gt;Por ejemplo, As, As, As, As, Cinco puntúa 205, y Tres, Tres, Cinco, As, Seis puntúa 15.&lt;/p&gt;&lt;h3&gt;El bote&lt;/h3&gt;&lt;p&gt;Los puntos de tu turno se acumulan en un bote, que se muestra junto a &lt;i&gt;Puntos en el bote&lt;/i&gt;. Tras una tirada que puntúa, eliges: pulsa &lt;b&gt;Anotar puntos&lt;/b&gt; para sumar todo el bote a tu total, lo que termina tu turno, o vuelve a tirar y arriésgalo. Una tirada que no puntúa pierde el bote y termina tu turno.&lt;/p&gt;&lt;h3&gt;Las puertas&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Four bands of totals are gates. The status line under the cards names the band you are in:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cuatro franjas de totales son puertas. La línea «Situación» bajo las cartas indica la franja en la que estás:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Some bands of totals are gates. The status line under the cards names the band you are in:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Algunas franjas de totales son puertas. La línea «Situación» bajo las cartas indica la franja en la que estás:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SnapshotText</name>
    <message>
        <source>%1 or %2</source>
        <comment>the last of some scores</comment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>the number of players is %1, not %2 to %3</source>
        <translation>el número de jugadores es %1, no de %2 a %3</translation>
    </message>
    <message>
        <source>the name of player %1 is %2 bytes long, more than %3</source>
        <translation>el nombre del jugador %1 ocupa %2 bytes, más de %3</translation>
    </message>
    <message>
        <source>the name of player %1 is not valid UTF-8 text</source>
        <translation>el nombre del jugador %1 no es texto UTF-8 válido</translation>
    </message>
    <message>
        <source>the name of player %1 holds a control character</source>
        <translation>el nombre del jugador %1 contiene un carácter de control</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is longer than %2 characters</source>
        <translation>el nombre «%1» tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>player %1 has no known player</source>
        <translation>no se sabe quién juega por el jugador %1</translation>
    </message>
    <message>
        <source>total %1 of player %2 is %3, not 0 to %4 as in a game in progress</source>
        <translation>el total %1 del jugador %2 es %3, no de 0 a %4 como en una partida en curso</translation>
    </message>
    <message>
        <source>total %1 of player %2 goes from %3 to %4, neither a bank nor a loss of %5 points</source>
        <translation>el total %1 del jugador %2 pasa de %3 a %4, ni una anotación ni una pérdida de %5 puntos</translation>
    </message>
    <message>
        <source>total %1 of player %2 banks %3 points, not a multiple of 5</source>
        <translation>el total %1 del jugador %2 anota %3 puntos, que no son múltiplo de 5</translation>
    </message>
    <message>
        <source>total %1 of player %2 banks %3 points from %4, which the gates refuse</source>
        <translation>el total %1 del jugador %2 anota %3 puntos desde %4, lo que las puertas rechazan</translation>
    </message>
    <message>
        <source>total %1 of player %2 is one more than the %3 totals a game holds</source>
        <translation>el total %1 del jugador %2 es uno más de los %3 totales que admite una partida</translation>
    </message>
    <message>
        <source>player %1 has %2 minuses, not 0 to %3</source>
        <translation>el jugador %1 tiene %2 negativos, no de 0 a %3</translation>
    </message>
    <message>
        <source>player %1 has minuses but never had a total of %2 or more</source>
        <translation>el jugador %1 tiene negativos pero nunca tuvo un total de %2 o más</translation>
    </message>
    <message>
        <source>the current player is %1, not 1 to %2</source>
        <translation>el jugador al que le toca es %1, no de 1 a %2</translation>
    </message>
    <message>
        <source>the game is not in progress: only a turn that begins or a pending pot can be taken up</source>
        <translation>la partida no está en curso: solo se puede reanudar un turno que empieza o un bote pendiente</translation>
    </message>
    <message>
        <source>card %1 has the value %2, not 1 to 6</source>
        <translation>la carta %1 tiene el valor %2, no de 1 a 6</translation>
    </message>
    <message>
        <source>card %1 has the held mark %2, not 0 or 1</source>
        <translation>la carta %1 tiene la marca de anotada %2, no 0 o 1</translation>
    </message>
    <message>
        <source>a turn that begins has no held card</source>
        <translation>un turno que empieza no tiene cartas anotadas</translation>
    </message>
    <message>
        <source>a pending pot has at least one held card</source>
        <translation>un bote pendiente tiene al menos una carta anotada</translation>
    </message>
    <message>
        <source>the pot of %1 is not a multiple of 5 from 0 to %2</source>
        <translation>el bote de %1 no es un múltiplo de 5 entre 0 y %2</translation>
    </message>
    <message>
        <source>the pot is %1, but a turn that begins has a pot of 0</source>
        <translation>el bote es %1, pero un turno que empieza tiene un bote de 0</translation>
    </message>
    <message>
        <source>the pot is 0, but a pending pot holds points</source>
        <translation>el bote es 0, pero un bote pendiente contiene puntos</translation>
    </message>
    <message>
        <source>card %1 is held, but a %2 scores only in a set of three or more</source>
        <translation>la carta %1 está anotada, pero un %2 solo puntúa en un grupo de tres o más</translation>
    </message>
    <message>
        <source>card %1 is a free %2, but the last throw would have scored it</source>
        <translation>la carta %1 es un %2 libre, pero la última tirada la habría anotado</translation>
    </message>
    <message>
        <source>card %1 is the third free %2, but the last throw would have scored them as a set</source>
        <translation>la carta %1 es el tercer %2 libre, pero la última tirada los habría anotado como grupo</translation>
    </message>
    <message>
        <source>card %1 is a free %2, but the throw that scored the set of %2s would have held it too</source>
        <translation>la carta %1 es un %2 libre, pero la tirada que anotó el grupo de %2 la habría anotado también</translation>
    </message>
    <message>
        <source>the pot of %1 is less than the %2 points the held cards score</source>
        <translation>el bote de %1 es menor que los %2 puntos que suman las cartas anotadas</translation>
    </message>
    <message>
        <source>the pot of %1 cannot come from the held cards, which score %2, and earlier rounds of five held cards, which add %3 or more</source>
        <translation>el bote de %1 no puede salir de las cartas anotadas, que suman %2, y de rondas anteriores de cinco cartas anotadas, que añaden %3 o más</translation>
    </message>
    <message>
        <source>the rules cannot be played: %1</source>
        <translation>no se puede jugar con estas reglas: %1</translation>
    </message>
</context>
<context>
    <name>StatsText</name>
    <message>
        <source>Turns</source>
        <translation>Turnos</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Tiradas</translation>
    </message>
    <message>
        <source>Zero throws</source>
        <translation>Tiradas nulas</translation>
    </message>
    <message>
        <source>Minuses</source>
        <translation>Negativos</translation>
    </message>
    <message>
        <source>Losses by three minuses</source>
        <translation>Pérdidas por tres negativos</translation>
    </message>
    <message>
        <source>Losses by being overtaken</source>
        <translation>Pérdidas por adelantamiento</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Mejor turno</translation>
    </message>
    <message>
        <source>Mean points banked per turn</source>
        <translation>Media de puntos anotados por turno</translation>
    </message>
    <message>
        <source>Chance to win now</source>
        <translation>Probabilidad de ganar</translation>
    </message>
    <message>
        <source>No game yet.</source>
        <translation>Aún no hay partida.</translation>
    </message>
    <message>
        <source>Fewest turns to win: none yet</source>
        <translation>Menos turnos para ganar: ninguno aún</translation>
    </message>
    <message>
        <source>Best turn: none yet</source>
        <translation>Mejor turno: ninguno aún</translation>
    </message>
    <message>
        <source>Longest game: none yet</source>
        <translation>Partida más larga: ninguna aún</translation>
    </message>
    <message>
        <source>Clear all records? This cannot be undone.</source>
        <translation>¿Borrar todos los récords? No se puede deshacer.</translation>
    </message>
    <message>
        <source>The records of this session are not saved: there is no application data folder to keep them in.</source>
        <translation>Los récords de esta sesión no se guardan: no hay ninguna carpeta de datos de la aplicación donde conservarlos.</translation>
    </message>
    <message>
        <source>The records of this session are not saved: the records file could not be read and was left as it is.</source>
        <translation>Los récords de esta sesión no se guardan: no se pudo leer el archivo de récords y se ha dejado tal cual.</translation>
    </message>
    <message>
        <source>The records of this session are not saved: %1</source>
        <translation>Los récords de esta sesión no se guardan: %1</translation>
    </message>
    <message numerus="yes">
        <source>Game won by %1 after %n turn in all.</source>
        <translation>
            <numerusform>Partida ganada por %1 tras %n turno en total.</numerusform>
            <numerusform>Partida ganada por %1 tras %n turnos en total.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game won by %1 after %n turns in all.</source>
        <translation>
            <numerusform>Partida ganada por %1 tras %n turno en total.</numerusform>
            <numerusform>Partida ganada por %1 tras %n turnos en total.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game in progress: %n turn played in all.</source>
        <translation>
            <numerusform>Partida en curso: %n turno jugado en total.</numerusform>
            <numerusform>Partida en curso: %n turnos jugados en total.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game in progress: %n turns played in all.</source>
        <translation>
            <numerusform>Partida en curso: %n turno jugado en total.</numerusform>
            <numerusform>Partida en curso: %n turnos jugados en total.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fewest turns to win: %n turn of the winner&apos;s own (%1)</source>
        <translation>
            <numerusform>Menos turnos para ganar: %n turno del ganador (%1)</numerusform>
            <numerusform>Menos turnos para ganar: %n turnos del ganador (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fewest turns to win: %n turns of the winner&apos;s own (%1)</source>
        <translation>
            <numerusform>Menos turnos para ganar: %n turno del ganador (%1)</numerusform>
            <numerusform>Menos turnos para ganar: %n turnos del ganador (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best turn: %n point (%1)</source>
        <translation>
            <numerusform>Mejor turno: %n punto (%1)</numerusform>
            <numerusform>Mejor turno: %n puntos (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best turn: %n points (%1)</source>
        <translation>
            <numerusform>Mejor turno: %n punto (%1)</numerusform>
            <numerusform>Mejor turno: %n puntos (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest game: %n turn in all (won by %1)</source>
        <translation>
            <numerusform>Partida más larga: %n turno en total (ganada por %1)</numerusform>
            <numerusform>Partida más larga: %n turnos en total (ganada por %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest game: %n turns in all (won by %1)</source>
        <translation>
            <numerusform>Partida más larga: %n turno en total (ganada por %1)</numerusform>
            <numerusform>Partida más larga: %n turnos en total (ganada por %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Récords: %1</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>Card Game</source>
        <translation>Juego de cartas</translation>
    </message>
    <message>
        <source>Score-keeping card game for two to four players at one computer</source>
        <translation>Juego de cartas por puntos para dos a cuatro jugadores en un mismo ordenador</translation>
    </message>
    <message>
        <source>cards;score;gates;pass and play;</source>
        <translation>cartas;puntos;puertas;por turnos;</translation>
    </message>
    <message>
        <source>Jorvalen is a card game of luck and nerve for two to four players who share one computer and take turns. Five cards valued Ace to Six are thrown; sets of three or more and single Aces and Fives score into a pot that the player banks or risks on another throw.</source>
        <translation>Jorvalen es un juego de cartas de suerte y nervios para dos a cuatro jugadores que comparten un ordenador y juegan por turnos. Se tiran cinco cartas del As al Seis; los grupos de tres o más y los Ases y Cincos sueltos suman a un bote que el jugador anota o arriesga en otra tirada.</translation>
    </message>
    <message>
        <source>Four score bands, the gates, restrict banking, a throw that scores nothing costs the pot and a minus, and the first player to reach 1000 wins. Any seat can be played by the computer at one of three strengths.</source>
        <translation>Cuatro franjas de puntuación, las puertas, limitan cuándo se anota, una tirada que no puntúa cuesta el bote y un negativo, y gana el primer jugador que llega a 1000. El ordenador puede ocupar cualquier puesto con uno de tres niveles.</translation>
    </message>
    <message>
        <source>Easy, Good and Expert computer players; the Expert plays from a solved table of the two-player game</source>
        <translation>Jugadores del ordenador Fácil, Bueno y Experto; el Experto juega con una tabla resuelta de la partida a dos</translation>
    </message>
    <message>
        <source>A hint with the odds of the next throw and the advice of the Expert</source>
        <translation>Un consejo con las probabilidades de la próxima tirada y la recomendación del Experto</translation>
    </message>
    <message>
        <source>Statistics of the game with a chart, and records across games</source>
        <translation>Estadísticas de la partida con un gráfico, y récords de todas las partidas</translation>
    </message>
    <message>
        <source>Games saved to files that open with a double-click, and the last game kept on closing</source>
        <translation>Partidas guardadas en archivos que se abren con un doble clic, y la última partida conservada al cerrar</translation>
    </message>
    <message>
        <source>In English, German, French and Spanish</source>
        <translation>En inglés, alemán, francés y español</translation>
    </message>
    <message>
        <source>The first release: the game for two to four players at one computer, with Easy, Good and Expert computer players, hints with the odds of the next throw, statistics and records, game files that open with a double-click, and windows in English, German, French and Spanish.</source>
        <translation>La primera versión: el juego para dos a cuatro jugadores en un mismo ordenador, con los jugadores del ordenador Fácil, Bueno y Experto, consejos con las probabilidades de la próxima tirada, estadísticas y récords, archivos de partida que se abren con un doble clic, y ventanas en inglés, alemán, francés y español.</translation>
    </message>
</context>
<context>
    <name>Strengths</name>
    <message>
        <source>Person</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Computer (Easy)</source>
        <translation>Ordenador (Fácil)</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Computer (Good)</source>
        <translation>Ordenador (Bueno)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Computer (Expert)</source>
        <translation>Ordenador (Experto)</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
</context>
<context>
    <name>TBackSelectFrm</name>
    <message>
        <source>BackSelectFrm</source>
        <translation>BackSelectFrm</translation>
    </message>
    <message>
        <source>Choose Color...</source>
        <translation>Elegir color...</translation>
    </message>
    <message>
        <source>Choose Image...</source>
        <translation>Elegir imagen...</translation>
    </message>
    <message>
        <source>Solid Background</source>
        <translation>Fondo liso</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TCardSFrm</name>
    <message>
        <source>CardSFrm</source>
        <translation>Elegir carta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TCardSelectFrm</name>
    <message>
        <source>CardSelectFrm</source>
        <translation>CardSelectFrm</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Mostrel - Change Card Back</source>
        <translation>Mostrel - Cambiar el reverso</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Reversos</translation>
    </message>
</context>
<context>
    <name>THouseRulesFrm</name>
    <message>
        <source>House rules</source>
        <translation>Reglas de la casa</translation>
    </message>
    <message>
        <source>Winning total:</source>
        <translation>Total ganador:</translation>
    </message>
    <message>
        <source>Second gate, from:</source>
        <translation>Segunda puerta, de:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Mid-way gate, from:</source>
        <translation>Puerta central, de:</translation>
    </message>
    <message>
        <source>Final gate, from:</source>
        <translation>Puerta final, de:</translation>
    </message>
    <message>
        <source>Being overtaken costs:</source>
        <translation>Ser adelantado cuesta:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Entry score:</source>
        <translation>Puntuación de entrada:</translation>
    </message>
    <message>
        <source>total allowed:</source>
        <translation>total permitido:</translation>
    </message>
    <message>
        <source>Minuses count, penalty at:</source>
        <translation>Cuentan negativos, penalización al:</translation>
    </message>
    <message>
        <source>minuses, costing:</source>
        <translation>negativo, de:</translation>
    </message>
</context>
<context>
    <name>TMainFrm</name>
    <message>
        <source>Mostrel - Jorvalen</source>
        <translation>Mostrel - Jorvalen</translation>
    </message>
    <message>
        <source>Player: </source>
        <translation>Jugador: </translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador1</translation>
    </message>
    <message>
        <source>Scoring Status :</source>
        <translation>Situación:</translation>
    </message>
    <message>
        <source>Starting Gate (0)</source>
        <translation>Puerta de salida (0)</translation>
    </message>
    <message>
        <source>Scoring Field</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Scored</source>
        <translation>Anotada</translation>
    </message>
    <message>
        <source>Current Score :</source>
        <translation>Puntuación:</translation>
    </message>
    <message>
        <source>Minuses (3 for -50) :</source>
        <translation>Negativos (3 = -50):</translation>
    </message>
    <message>
        <source>Score to Add :</source>
        <translation>Puntos en el bote:</translation>
    </message>
    <message>
        <source>Add Points</source>
        <translation>Anotar puntos</translation>
    </message>
    <message>
        <source>Add Points (Ctrl+P)</source>
        <translation>Anotar puntos (Ctrl+P)</translation>
    </message>
    <message>
        <source>Throw Cards</source>
        <translation>Tirar cartas</translation>
    </message>
    <message>
        <source>Throw Cards (Ctrl+T)</source>
        <translation>Tirar cartas (Ctrl+T)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Computer Speed</source>
        <translation>&amp;Velocidad del ordenador</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Cargar...</translation>
    </message>
    <message>
        <source>&amp;Resume Last Game</source>
        <translation>&amp;Reanudar la última partida</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Environment...</source>
        <translation>&amp;Entorno...</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <translation>&amp;Instantánea</translation>
    </message>
    <message>
        <source>&amp;Rules of the game...</source>
        <translation>&amp;Reglas del juego...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Consejo</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>&amp;Move Log...</source>
        <translation>&amp;Historial de jugadas...</translation>
    </message>
    <message>
        <source>About Jorvalen...</source>
        <translation>Acerca de Jorvalen...</translation>
    </message>
    <message>
        <source>About Mostrel...</source>
        <translation>Acerca de Mostrel...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Odds Line</source>
        <translation>Línea de &amp;probabilidades</translation>
    </message>
    <message>
        <source>Player&apos;s &amp;Guide...</source>
        <translation>&amp;Guía del jugador...</translation>
    </message>
</context>
<context>
    <name>TMessageFrm</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>CaptionLbl</source>
        <translation>CaptionLbl</translation>
    </message>
    <message>
        <source>MsgLbl</source>
        <translation>MsgLbl</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TOptionsFrm</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Opciones de juego</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Standard Backgrounds</source>
        <translation>Fondos estándar</translation>
    </message>
    <message>
        <source>Standard Cards</source>
        <translation>Cartas estándar</translation>
    </message>
    <message>
        <source>Card Animations</source>
        <translation>Animación de cartas</translation>
    </message>
    <message>
        <source>Card Back :</source>
        <translation>Reverso de las cartas:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Custom Cards :</source>
        <translation>Cartas propias:</translation>
    </message>
    <message>
        <source>Select Custom Cards...</source>
        <translation>Elegir cartas...</translation>
    </message>
    <message>
        <source>Program Background :</source>
        <translation>Fondo del programa:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Score Background :</source>
        <translation>Fondo del marcador:</translation>
    </message>
    <message>
        <source>Card Background :</source>
        <translation>Fondo de las cartas:</translation>
    </message>
    <message>
        <source>Player Score Background :</source>
        <translation>Fondo de puntos del jugador:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TRulesFrm</name>
    <message>
        <source>Rules of the game</source>
        <translation>Reglas del juego</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TSolveProgressFrm</name>
    <message>
        <source>Expert&apos;s table</source>
        <translation>Tabla del Experto</translation>
    </message>
    <message>
        <source>Computing the Expert&apos;s table for these rules. Until it is ready, Expert players play as Good.</source>
        <translation>Calculando la tabla del Experto para estas reglas. Mientras tanto, los jugadores de nivel Experto juegan como Bueno.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TStartGameFrm</name>
    <message>
        <source>Start A New Game</source>
        <translation>Empezar una partida nueva</translation>
    </message>
    <message>
        <source>START A NEW GAME</source>
        <translation>NUEVA PARTIDA</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Número de jugadores</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>Three Players</source>
        <translation>Tres jugadores</translation>
    </message>
    <message>
        <source>Four Players</source>
        <translation>Cuatro jugadores</translation>
    </message>
    <message>
        <source>Player 1 Name :</source>
        <translation>Jugador 1:</translation>
    </message>
    <message>
        <source>Player 2 Name :</source>
        <translation>Jugador 2:</translation>
    </message>
    <message>
        <source>Player 3 Name :</source>
        <translation>Jugador 3:</translation>
    </message>
    <message>
        <source>Player 4 Name :</source>
        <translation>Jugador 4:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador2</translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation>Jugador3</translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation>Jugador4</translation>
    </message>
    <message>
        <source>Played by :</source>
        <translation>Jugado por:</translation>
    </message>
    <message>
        <source>Player Names may not be longer than 8 chars.</source>
        <translation>Los nombres no pueden superar los 8 caracteres.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rules :</source>
        <translation>Reglas:</translation>
    </message>
</context>
<context>
    <name>TStatsFrm</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>No game yet</source>
        <translation>Aún no hay partida</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partidas ganadas</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Borrar récords</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
</TS>
