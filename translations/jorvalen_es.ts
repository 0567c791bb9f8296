<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
</context>
<context>
    <name>HintText</name>
    <message>
        <source>1 card</source>
        <translation>1 carta</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 cartas</translation>
    </message>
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
        <source>Next throw, with %1:</source>
        <translation>Próxima tirada, con %1:</translation>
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
    <message>
        <source>Zero throw with %1: %2   |   %3</source>
        <translation>Tirada nula con %1: %2   |   %3</translation>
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
</context>
<context>
    <name>StatsText</name>
    <message>
        <source>%1 turn</source>
        <translation>%1 turno</translation>
    </message>
    <message>
        <source>%1 turns</source>
        <translation>%1 turnos</translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 punto</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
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
        <source>Game won by %1 in %2.</source>
        <translation>Partida ganada por %1 en %2.</translation>
    </message>
    <message>
        <source>Game in progress: %1 played.</source>
        <translation>Partida en curso: %1 de juego.</translation>
    </message>
    <message>
        <source>Fewest turns to win: none yet</source>
        <translation>Menos turnos para ganar: ninguno aún</translation>
    </message>
    <message>
        <source>Fewest turns to win: %1 (%2)</source>
        <translation>Menos turnos para ganar: %1 (%2)</translation>
    </message>
    <message>
        <source>Best turn: none yet</source>
        <translation>Mejor turno: ninguno aún</translation>
    </message>
    <message>
        <source>Best turn: %1 (%2)</source>
        <translation>Mejor turno: %1 (%2)</translation>
    </message>
    <message>
        <source>Longest game: none yet</source>
        <translation>Partida más larga: ninguna aún</translation>
    </message>
    <message>
        <source>Longest game: %1 (won by %2)</source>
        <translation>Partida más larga: %1 (ganada por %2)</translation>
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
        <translation>CardSFrm</translation>
    </message>
    <message>
        <source>OF</source>
        <translation>DE</translation>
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
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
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
    <name>TMainFrm</name>
    <message>
        <source>Mostrel - Jorvalen</source>
        <translation>Mostrel - Jorvalen</translation>
    </message>
    <message>
        <source>QMainWindow { background-color: #FFFF00; }
QPushButton { font: 11px &quot;MS Sans Serif&quot;; }</source>
        <translation>QMainWindow { background-color: #FFFF00; }
QPushButton { font: 11px &quot;MS Sans Serif&quot;; }</translation>
    </message>
    <message>
        <source>color: #800080; font: bold 16px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #800080; font: bold 16px &quot;MS Sans Serif&quot;;</translation>
    </message>
    <message>
        <source>Player: </source>
        <translation>Jugador: </translation>
    </message>
    <message>
        <source>color: #000080; font: bold italic 16px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #000080; font: bold italic 16px &quot;MS Sans Serif&quot;;</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>color: #808080; font: bold 16px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #808080; font: bold 16px &quot;MS Sans Serif&quot;;</translation>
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
        <source>color: #008000; font: bold italic 16px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #008000; font: bold italic 16px &quot;MS Sans Serif&quot;;</translation>
    </message>
    <message>
        <source>Scored</source>
        <translation>Anotada</translation>
    </message>
    <message>
        <source>font: bold 16px &quot;MS Sans Serif&quot;;</source>
        <translation>font: bold 16px &quot;MS Sans Serif&quot;;</translation>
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
        <source>color: #0000FF; font: bold italic 16px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #0000FF; font: bold italic 16px &quot;MS Sans Serif&quot;;</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>color: #FF0000; font: bold italic 16px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #FF0000; font: bold italic 16px &quot;MS Sans Serif&quot;;</translation>
    </message>
    <message>
        <source>color: #00FF00; font: bold italic 16px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #00FF00; font: bold italic 16px &quot;MS Sans Serif&quot;;</translation>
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
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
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
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>color: #000080; font: bold 11px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #000080; font: bold 11px &quot;MS Sans Serif&quot;;</translation>
    </message>
    <message>
        <source>QTableWidget { background-color: #808000; border: none; font: bold 13px &quot;Lucida Handwriting&quot;; }
QTableWidget::item { border-right: 1px solid #404000; padding-left: 2px; }
QHeaderView::section { background-color: #808000; border: none; border-right: 1px solid #404000; border-bottom: 1px solid #404000; font: bold 13px &quot;Lucida Handwriting&quot;; padding-left: 2px; }</source>
        <translation>QTableWidget { background-color: #808000; border: none; font: bold 13px &quot;Lucida Handwriting&quot;; }
QTableWidget::item { border-right: 1px solid #404000; padding-left: 2px; }
QHeaderView::section { background-color: #808000; border: none; border-right: 1px solid #404000; border-bottom: 1px solid #404000; font: bold 13px &quot;Lucida Handwriting&quot;; padding-left: 2px; }</translation>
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
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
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
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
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
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Rules of the game...</source>
        <translation>&amp;Reglas del juego...</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Consejo</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Move Log...</source>
        <translation>&amp;Historial de jugadas...</translation>
    </message>
    <message>
        <source>Odds &amp;Line</source>
        <translation>Línea de &amp;probabilidades</translation>
    </message>
    <message>
        <source>About Jorvalen...</source>
        <translation>Acerca de Jorvalen...</translation>
    </message>
    <message>
        <source>About Mostrel...</source>
        <translation>Acerca de Mostrel...</translation>
    </message>
</context>
<context>
    <name>TMessageFrm</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>QPushButton { font: 11px &quot;MS Sans Serif&quot;; }</source>
        <translation>QPushButton { font: 11px &quot;MS Sans Serif&quot;; }</translation>
    </message>
    <message>
        <source>font: bold italic 16px &quot;MS Sans Serif&quot;; color: #0000FF;</source>
        <translation>font: bold italic 16px &quot;MS Sans Serif&quot;; color: #0000FF;</translation>
    </message>
    <message>
        <source>CaptionLbl</source>
        <translation>CaptionLbl</translation>
    </message>
    <message>
        <source>font: bold 13px &quot;MS Sans Serif&quot;; color: #008000;</source>
        <translation>font: bold 13px &quot;MS Sans Serif&quot;; color: #008000;</translation>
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
        <source>QTextBrowser { font: 14px &quot;DejaVu Sans&quot;; background-color: #FFFFF0; color: #000000; }</source>
        <translation>QTextBrowser { font: 14px &quot;DejaVu Sans&quot;; background-color: #FFFFF0; color: #000000; }</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TStartGameFrm</name>
    <message>
        <source>Start A New Game</source>
        <translation>Empezar una partida nueva</translation>
    </message>
    <message>
        <source>QPushButton { font: 11px &quot;MS Sans Serif&quot;; }
QLineEdit { color: #000080; font: bold italic 13px &quot;MS Sans Serif&quot;; }</source>
        <translation>QPushButton { font: 11px &quot;MS Sans Serif&quot;; }
QLineEdit { color: #000080; font: bold italic 13px &quot;MS Sans Serif&quot;; }</translation>
    </message>
    <message>
        <source>color: #FF0000; font: bold 16px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #FF0000; font: bold 16px &quot;MS Sans Serif&quot;;</translation>
    </message>
    <message>
        <source>START A NEW GAME</source>
        <translation>NUEVA PARTIDA</translation>
    </message>
    <message>
        <source>QGroupBox { background-color: #C0C0C0; font: bold 13px &quot;MS Sans Serif&quot;; border: 1px solid #808080; margin-top: 7px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; background-color: #C0C0C0; }
QRadioButton { font: bold 13px &quot;MS Sans Serif&quot;; }</source>
        <translation>QGroupBox { background-color: #C0C0C0; font: bold 13px &quot;MS Sans Serif&quot;; border: 1px solid #808080; margin-top: 7px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; background-color: #C0C0C0; }
QRadioButton { font: bold 13px &quot;MS Sans Serif&quot;; }</translation>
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
        <source>color: #800000; font: bold 13px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #800000; font: bold 13px &quot;MS Sans Serif&quot;;</translation>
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
        <source>font: bold 11px &quot;MS Sans Serif&quot;;</source>
        <translation>font: bold 11px &quot;MS Sans Serif&quot;;</translation>
    </message>
    <message>
        <source>color: #C0C0C0; font: bold 11px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #C0C0C0; font: bold 11px &quot;MS Sans Serif&quot;;</translation>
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
</context>
<context>
    <name>TStatsFrm</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>font: bold 14px &quot;MS Sans Serif&quot;; color: #000080;</source>
        <translation>font: bold 14px &quot;MS Sans Serif&quot;; color: #000080;</translation>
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
        <source>color: #A00000;</source>
        <translation>color: #A00000;</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Borrar récords</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
