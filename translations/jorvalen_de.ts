<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppText</name>
    <message>
        <source>&lt;p&gt;The program and the card pictures are released under the MIT License, copyright &amp;copy; The Jorvalen developers.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Programm und die Kartenbilder stehen unter der MIT-Lizenz, Copyright &amp;copy; The Jorvalen developers.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Jorvalen</source>
        <translation>Über Jorvalen</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Jorvalen&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;A score-keeping card game for two to four players at one computer.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Jorvalen&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Ein Kartenspiel zum Punktesammeln für zwei bis vier Spieler an einem Computer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Mostrel</source>
        <translation>Über Mostrel</translation>
    </message>
    <message>
        <source>Interface version %1</source>
        <translation>Schnittstellenversion %1</translation>
    </message>
    <message>
        <source>The library is not loaded: the cards stay empty.</source>
        <translation>Die Bibliothek ist nicht geladen: Die Karten bleiben leer.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Mostrel&lt;/h3&gt;&lt;p&gt;The card picture library &quot;Mostrel.dll&quot;.&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;It holds the 52 cards and the card backs, all drawn by our own code when the game is built.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Mostrel&lt;/h3&gt;&lt;p&gt;Die Bibliothek der Kartenbilder, „Mostrel.dll“.&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Sie enthält die 52 Karten und die Kartenrücken, alle beim Bauen des Spiels von unserem eigenen Code gezeichnet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Jorvalen games (*.%1)</source>
        <translation>Jorvalen-Spiele (*.%1)</translation>
    </message>
    <message>
        <source>Changes of score, in the order of the game</source>
        <translation>Punkteverlauf in der Reihenfolge des Spiels</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>The game&apos;s sounds cannot be played. %1</source>
        <translation>Die Klänge des Spiels können nicht abgespielt werden. %1</translation>
    </message>
    <message>
        <source>No chart: %1</source>
        <translation>Kein Diagramm: %1</translation>
    </message>
</context>
<context>
    <name>CommandLineText</name>
    <message>
        <source>Jorvalen, a score-keeping card game for two to four players at one computer.</source>
        <translation>Jorvalen, ein Kartenspiel zum Punktesammeln für zwei bis vier Spieler an einem Computer.</translation>
    </message>
    <message>
        <source>Shows these options and ends.</source>
        <translation>Zeigt diese Optionen und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Zeigt die Version des Programms und beendet sich.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>A game file (.jorvalen) to open, as File, Load opens it.</source>
        <translation>Eine Spieldatei (.jorvalen), die so geöffnet wird wie mit Datei, Laden.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1: %2
&apos;%1 --help&apos; zeigt die Optionen.
</translation>
    </message>
    <message>
        <source>one game file at a time, not %1</source>
        <translation>nur eine Spieldatei auf einmal, nicht %1</translation>
    </message>
    <message>
        <source>the game file&apos;s name is empty</source>
        <translation>der Name der Spieldatei ist leer</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>Starting gate</source>
        <translation>Starttor</translation>
    </message>
    <message>
        <source>Second gate</source>
        <translation>Zwischentor</translation>
    </message>
    <message>
        <source>Mid-way gate</source>
        <translation>Mitteltor</translation>
    </message>
    <message>
        <source>Final gate</source>
        <translation>Zieltor</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>%1 scored zero and got a minus</source>
        <translation>%1 hat einen Nullwurf und bekommt ein Minus</translation>
    </message>
    <message>
        <source>You scored zero. You got a minus</source>
        <translation>Nullwurf. Du bekommst ein Minus</translation>
    </message>
    <message>
        <source>%1 scored three minuses and loses %2 points</source>
        <translation>%1 hat drei Minus und verliert %2 Punkte</translation>
    </message>
    <message>
        <source>You scored three minuses. You lose %1 points</source>
        <translation>Du hast drei Minus. Du verlierst %1 Punkte</translation>
    </message>
    <message>
        <source>Player %1 is outscored and loses %2 points</source>
        <translation>Spieler %1 wird überholt und verliert %2 Punkte</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>You are in a gate. You need to score %1 more points to add them</source>
        <translation>Du stehst in einem Tor. Du brauchst noch %1 Punkte, um sichern zu dürfen</translation>
    </message>
    <message>
        <source>You must score at least %1 more points to pass the starting gate</source>
        <translation>Du brauchst noch mindestens %1 Punkte, um das Starttor zu passieren</translation>
    </message>
    <message>
        <source>You may not have more than %1 points in the final gate</source>
        <translation>Im Zieltor darfst du nicht mehr als %1 Punkte haben</translation>
    </message>
    <message>
        <source>CONGRATS !</source>
        <translation>GLÜCKWUNSCH!</translation>
    </message>
    <message>
        <source>%1 has passed the final gate and wins.</source>
        <translation>%1 hat das Zieltor passiert und gewinnt.</translation>
    </message>
    <message>
        <source>You have passed the final gate. You win!</source>
        <translation>Du hast das Zieltor passiert. Du gewinnst!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Free Scoring (%1)</source>
        <translation>Freie Wertung (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a gate and the total</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (Computer, %2)</source>
        <translation>%1 (Computer, %2)</translation>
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
        <translation>%1 gewinnt das Spiel.

Endstand:
%2</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Nochmal spielen</translation>
    </message>
    <message>
        <source>There is no game in progress to save.</source>
        <translation>Es läuft kein Spiel, das gespeichert werden könnte.</translation>
    </message>
    <message>
        <source>The game was not saved.

%1</source>
        <translation>Das Spiel wurde nicht gespeichert.

%1</translation>
    </message>
    <message>
        <source>The game in &quot;%1&quot; cannot be loaded.

%2</source>
        <translation>Das Spiel in „%1“ kann nicht geladen werden.

%2</translation>
    </message>
    <message>
        <source>The last game cannot be resumed.

%1

The file was set aside as &quot;%2&quot;.</source>
        <translation>Das letzte Spiel kann nicht fortgesetzt werden.

%1

Die Datei wurde als „%2“ beiseitegelegt.</translation>
    </message>
    <message>
        <source>The last game cannot be resumed.

%1

The file was removed.</source>
        <translation>Das letzte Spiel kann nicht fortgesetzt werden.

%1

Die Datei wurde entfernt.</translation>
    </message>
    <message>
        <source>The last game cannot be resumed.

%1</source>
        <translation>Das letzte Spiel kann nicht fortgesetzt werden.

%1</translation>
    </message>
    <message>
        <source>The game in progress could not be kept for Resume Last Game.

%1</source>
        <translation>Das laufende Spiel konnte nicht für „Letztes Spiel fortsetzen“ aufbewahrt werden.

%1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1

Start new records and replace the file?</source>
        <translation>%1

Neue Rekordliste anlegen und die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>HintText</name>
    <message>
        <source>1 card</source>
        <translation>1 Karte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and more to win</source>
        <translation>%1 und mehr zum Sieg</translation>
    </message>
    <message>
        <source>%1 and more</source>
        <translation>%1 und mehr</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>genau %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation>%1 oder %2</translation>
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
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Add Points now: refused by the Starting gate; it lets you add a pot of %1.</source>
        <translation>Jetzt Punkte sichern: vom Starttor abgelehnt; es nimmt einen Topf von %1 an.</translation>
    </message>
    <message>
        <source>Add Points now: refused: you are in the %1 and the new total would be in a gate again; the gate lets you add a pot of %2.</source>
        <translation>Jetzt Punkte sichern: abgelehnt: Du stehst im %1 und der neue Stand läge wieder in einem Tor; das Tor nimmt einen Topf von %2 an.</translation>
    </message>
    <message>
        <source>Add Points now: refused: from the %1 you may not end between %2 and %3; the gate lets you add a pot of %4.</source>
        <translation>Jetzt Punkte sichern: abgelehnt: Aus dem %1 darfst du nicht zwischen %2 und %3 landen; das Tor nimmt einen Topf von %4 an.</translation>
    </message>
    <message>
        <source>Add Points: nothing thrown yet; any points you throw can be added.</source>
        <translation>Punkte sichern: noch nichts geworfen; alle Punkte, die du wirfst, können gesichert werden.</translation>
    </message>
    <message>
        <source>Add Points: nothing thrown yet; the %1 lets you add a pot of %2.</source>
        <translation>Punkte sichern: noch nichts geworfen; das %1 nimmt einen Topf von %2 an.</translation>
    </message>
    <message>
        <source>Add Points now: accepted; your total would be %1.</source>
        <translation>Jetzt Punkte sichern: angenommen; dein Stand wäre dann %1.</translation>
    </message>
    <message>
        <source>Add Points now: accepted, and you win the game!</source>
        <translation>Jetzt Punkte sichern: angenommen, und du gewinnst das Spiel!</translation>
    </message>
    <message>
        <source>Add Points</source>
        <translation>Punkte sichern</translation>
    </message>
    <message>
        <source>Throw Cards</source>
        <translation>Karten werfen</translation>
    </message>
    <message>
        <source>Advice: %1</source>
        <translation>Empfehlung: %1</translation>
    </message>
    <message>
        <source>%1 chance to win</source>
        <translation>%1 Gewinnchance</translation>
    </message>
    <message>
        <source>%1 points expected this turn</source>
        <translation>%1 Punkte in diesem Zug erwartet</translation>
    </message>
    <message>
        <source>  - Add Points: %1</source>
        <translation>  - Punkte sichern: %1</translation>
    </message>
    <message>
        <source>not possible now</source>
        <translation>jetzt nicht möglich</translation>
    </message>
    <message>
        <source>  - Throw Cards: %1</source>
        <translation>  - Karten werfen: %1</translation>
    </message>
    <message>
        <source>(The Expert&apos;s chances against your opponent, both playing their best.)</source>
        <translation>(Chancen laut Experte gegen deinen Gegner, wenn beide bestmöglich spielen.)</translation>
    </message>
    <message>
        <source>(The Expert&apos;s table is not available, so the advice weighs points.)</source>
        <translation>(Die Expertentabelle fehlt, daher beruht die Empfehlung auf Punkten.)</translation>
    </message>
    <message>
        <source>(With more than two players the advice weighs the points you can expect to add in this turn.)</source>
        <translation>(Bei mehr als zwei Spielern beruht die Empfehlung auf den Punkten, die du in diesem Zug erwarten kannst.)</translation>
    </message>
    <message>
        <source>%1: your total is %2 and you have %3 points to add.</source>
        <translation>%1: Dein Stand ist %2 und du hast %3 Punkte im Topf.</translation>
    </message>
    <message>
        <source>Next throw, with %1:</source>
        <translation>Nächster Wurf, mit %1:</translation>
    </message>
    <message>
        <source>  - chance that it scores nothing and you lose your %1 points: %2</source>
        <translation>  - Risiko, dass er nichts bringt und du deine %1 Punkte verlierst: %2</translation>
    </message>
    <message>
        <source>  - chance that it scores nothing: %1</source>
        <translation>  - Risiko, dass er nichts bringt: %1</translation>
    </message>
    <message>
        <source>  - points it scores on average: %1</source>
        <translation>  - Punkte im Durchschnitt: %1</translation>
    </message>
    <message>
        <source>nothing to add yet</source>
        <translation>noch nichts zu sichern</translation>
    </message>
    <message>
        <source>Add Points accepted</source>
        <translation>Sichern möglich</translation>
    </message>
    <message>
        <source>Add Points wins</source>
        <translation>Sichern gewinnt</translation>
    </message>
    <message>
        <source>refused (%1): pot %2</source>
        <translation>abgelehnt (%1): Topf %2</translation>
    </message>
    <message>
        <source>Zero throw with %1: %2   |   %3</source>
        <translation>Nullwurf mit %1: %2   |   %3</translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 throws %2: %3, pot %4</source>
        <translation>%1 wirft %2: %3, Topf %4</translation>
    </message>
    <message>
        <source>%1 throws %2: nothing, the pot of %3 is lost</source>
        <translation>%1 wirft %2: nichts, der Topf von %3 ist verloren</translation>
    </message>
    <message>
        <source>%1 throws %2: nothing</source>
        <translation>%1 wirft %2: nichts</translation>
    </message>
    <message>
        <source>%1 gets a minus (%2 of %3)</source>
        <translation>%1 bekommt ein Minus (%2 von %3)</translation>
    </message>
    <message>
        <source>%1 loses %2 points for three minuses: %3</source>
        <translation>%1 verliert %2 Punkte für drei Minus: %3</translation>
    </message>
    <message>
        <source>%1 banks %2: %3</source>
        <translation>%1 sichert %2: %3</translation>
    </message>
    <message>
        <source>%1 offers %2: refused by the %3</source>
        <translation>%1 will %2 sichern: vom %3 abgelehnt</translation>
    </message>
    <message>
        <source>%1 is overtaken and loses %2 points: %3</source>
        <translation>%1 wird überholt und verliert %2 Punkte: %3</translation>
    </message>
    <message>
        <source>%1 banks %2 and wins: %3</source>
        <translation>%1 sichert %2 und gewinnt: %3</translation>
    </message>
    <message>
        <source>Move Log</source>
        <translation>Zugprotokoll</translation>
    </message>
</context>
<context>
    <name>StatsText</name>
    <message>
        <source>%1 turn</source>
        <translation>%1 Zug</translation>
    </message>
    <message>
        <source>%1 turns</source>
        <translation>%1 Züge</translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Würfe</translation>
    </message>
    <message>
        <source>Zero throws</source>
        <translation>Nullwürfe</translation>
    </message>
    <message>
        <source>Minuses</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Losses by three minuses</source>
        <translation>Verluste durch drei Minus</translation>
    </message>
    <message>
        <source>Losses by being overtaken</source>
        <translation>Verluste durch Überholtwerden</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Bester Zug</translation>
    </message>
    <message>
        <source>Mean points banked per turn</source>
        <translation>Gesicherte Punkte je Zug (Schnitt)</translation>
    </message>
    <message>
        <source>Chance to win now</source>
        <translation>Gewinnchance jetzt</translation>
    </message>
    <message>
        <source>No game yet.</source>
        <translation>Noch kein Spiel.</translation>
    </message>
    <message>
        <source>Game won by %1 in %2.</source>
        <translation>%1 hat das Spiel in %2 gewonnen.</translation>
    </message>
    <message>
        <source>Game in progress: %1 played.</source>
        <translation>Laufendes Spiel: %1 gespielt.</translation>
    </message>
    <message>
        <source>Fewest turns to win: none yet</source>
        <translation>Wenigste Züge bis zum Sieg: noch keine</translation>
    </message>
    <message>
        <source>Fewest turns to win: %1 (%2)</source>
        <translation>Wenigste Züge bis zum Sieg: %1 (%2)</translation>
    </message>
    <message>
        <source>Best turn: none yet</source>
        <translation>Bester Zug: noch keiner</translation>
    </message>
    <message>
        <source>Best turn: %1 (%2)</source>
        <translation>Bester Zug: %1 (%2)</translation>
    </message>
    <message>
        <source>Longest game: none yet</source>
        <translation>Längstes Spiel: noch keins</translation>
    </message>
    <message>
        <source>Longest game: %1 (won by %2)</source>
        <translation>Längstes Spiel: %1 (gewonnen von %2)</translation>
    </message>
    <message>
        <source>Clear all records? This cannot be undone.</source>
        <translation>Alle Rekorde löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>The records of this session are not saved: there is no application data folder to keep them in.</source>
        <translation>Die Rekorde dieser Sitzung werden nicht gespeichert: Es gibt keinen Datenordner der Anwendung, in dem sie liegen könnten.</translation>
    </message>
    <message>
        <source>The records of this session are not saved: the records file could not be read and was left as it is.</source>
        <translation>Die Rekorde dieser Sitzung werden nicht gespeichert: Die Rekorddatei war nicht lesbar und bleibt unverändert.</translation>
    </message>
    <message>
        <source>The records of this session are not saved: %1</source>
        <translation>Die Rekorde dieser Sitzung werden nicht gespeichert: %1</translation>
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
        <translation>Farbe wählen...</translation>
    </message>
    <message>
        <source>Choose Image...</source>
        <translation>Bild wählen...</translation>
    </message>
    <message>
        <source>Solid Background</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>VON</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Wählen...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Mostrel - Change Card Back</source>
        <translation>Mostrel - Kartenrücken wählen</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Kartenrücken</translation>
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
        <translation>Spieler: </translation>
    </message>
    <message>
        <source>color: #000080; font: bold italic 16px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #000080; font: bold italic 16px &quot;MS Sans Serif&quot;;</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>color: #808080; font: bold 16px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #808080; font: bold 16px &quot;MS Sans Serif&quot;;</translation>
    </message>
    <message>
        <source>Scoring Status :</source>
        <translation>Wertung:</translation>
    </message>
    <message>
        <source>Starting Gate (0)</source>
        <translation>Starttor (0)</translation>
    </message>
    <message>
        <source>Scoring Field</source>
        <translation>Punktetafel</translation>
    </message>
    <message>
        <source>color: #008000; font: bold italic 16px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #008000; font: bold italic 16px &quot;MS Sans Serif&quot;;</translation>
    </message>
    <message>
        <source>Scored</source>
        <translation>Gewertet</translation>
    </message>
    <message>
        <source>font: bold 16px &quot;MS Sans Serif&quot;;</source>
        <translation>font: bold 16px &quot;MS Sans Serif&quot;;</translation>
    </message>
    <message>
        <source>Current Score :</source>
        <translation>Punktestand:</translation>
    </message>
    <message>
        <source>Minuses (3 for -50) :</source>
        <translation>Minus (3 = -50):</translation>
    </message>
    <message>
        <source>Score to Add :</source>
        <translation>Punkte im Topf:</translation>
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
        <translation>Punkte sichern</translation>
    </message>
    <message>
        <source>Add Points (Ctrl+P)</source>
        <translation>Punkte sichern (Strg+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Throw Cards</source>
        <translation>Karten werfen</translation>
    </message>
    <message>
        <source>Throw Cards (Ctrl+T)</source>
        <translation>Karten werfen (Strg+T)</translation>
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
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Computer Speed</source>
        <translation>&amp;Computertempo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>&amp;Resume Last Game</source>
        <translation>Letztes Spiel &amp;fortsetzen</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Environment...</source>
        <translation>&amp;Umgebung...</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <translation>So&amp;fort</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Rules of the game...</source>
        <translation>&amp;Spielregeln...</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>Stat&amp;istik...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Move Log...</source>
        <translation>&amp;Zugprotokoll...</translation>
    </message>
    <message>
        <source>Odds &amp;Line</source>
        <translation>Chancen&amp;zeile</translation>
    </message>
    <message>
        <source>About Jorvalen...</source>
        <translation>Über Jorvalen...</translation>
    </message>
    <message>
        <source>About Mostrel...</source>
        <translation>Über Mostrel...</translation>
    </message>
</context>
<context>
    <name>TMessageFrm</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TOptionsFrm</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Spieloptionen</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>Standard Backgrounds</source>
        <translation>Standardhintergründe</translation>
    </message>
    <message>
        <source>Standard Cards</source>
        <translation>Standardkarten</translation>
    </message>
    <message>
        <source>Card Animations</source>
        <translation>Kartenanimationen</translation>
    </message>
    <message>
        <source>Card Back :</source>
        <translation>Kartenrücken:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <source>Custom Cards :</source>
        <translation>Eigene Karten:</translation>
    </message>
    <message>
        <source>Select Custom Cards...</source>
        <translation>Eigene Karten wählen...</translation>
    </message>
    <message>
        <source>Program Background :</source>
        <translation>Programmhintergrund:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Score Background :</source>
        <translation>Hintergrund Punktetafel:</translation>
    </message>
    <message>
        <source>Card Background :</source>
        <translation>Kartenhintergrund:</translation>
    </message>
    <message>
        <source>Player Score Background :</source>
        <translation>Hintergrund Spielerpunkte:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TRulesFrm</name>
    <message>
        <source>Rules of the game</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>QTextBrowser { font: 14px &quot;DejaVu Sans&quot;; background-color: #FFFFF0; color: #000000; }</source>
        <translation>QTextBrowser { font: 14px &quot;DejaVu Sans&quot;; background-color: #FFFFF0; color: #000000; }</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TStartGameFrm</name>
    <message>
        <source>Start A New Game</source>
        <translation>Neues Spiel beginnen</translation>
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
        <translation>NEUES SPIEL</translation>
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
        <translation>Anzahl der Spieler</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>Three Players</source>
        <translation>Drei Spieler</translation>
    </message>
    <message>
        <source>Four Players</source>
        <translation>Vier Spieler</translation>
    </message>
    <message>
        <source>color: #800000; font: bold 13px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #800000; font: bold 13px &quot;MS Sans Serif&quot;;</translation>
    </message>
    <message>
        <source>Player 1 Name :</source>
        <translation>Spieler 1:</translation>
    </message>
    <message>
        <source>Player 2 Name :</source>
        <translation>Spieler 2:</translation>
    </message>
    <message>
        <source>Player 3 Name :</source>
        <translation>Spieler 3:</translation>
    </message>
    <message>
        <source>Player 4 Name :</source>
        <translation>Spieler 4:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler2</translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation>Spieler3</translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation>Spieler4</translation>
    </message>
    <message>
        <source>Played by :</source>
        <translation>Gespielt von:</translation>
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
        <translation>Namen dürfen höchstens 8 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TStatsFrm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>font: bold 14px &quot;MS Sans Serif&quot;; color: #000080;</source>
        <translation>font: bold 14px &quot;MS Sans Serif&quot;; color: #000080;</translation>
    </message>
    <message>
        <source>No game yet</source>
        <translation>Noch kein Spiel</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnene Spiele</translation>
    </message>
    <message>
        <source>color: #A00000;</source>
        <translation>color: #A00000;</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Rekorde löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
