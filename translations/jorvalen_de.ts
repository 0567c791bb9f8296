<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessText</name>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the values of a throw</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 more points are needed in the gate</source>
        <translation>Im Tor fehlen noch %1 Punkte</translation>
    </message>
    <message>
        <source>%1 more points are needed to pass the starting gate</source>
        <translation>Zum Passieren des Starttors fehlen noch %1 Punkte</translation>
    </message>
    <message>
        <source>no more than %1 points are allowed in the final gate</source>
        <translation>Im Zieltor sind höchstens %1 Punkte erlaubt</translation>
    </message>
    <message>
        <source>Card %1: face down</source>
        <translation>Karte %1: verdeckt</translation>
    </message>
    <message>
        <source>Card %1: %2, scored</source>
        <translation>Karte %1: %2, gewertet</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Karte %1: %2</translation>
    </message>
    <message>
        <source>Hand: five cards face down</source>
        <translation>Hand: fünf verdeckte Karten</translation>
    </message>
    <message>
        <source>%1 scored</source>
        <translation>%1 gewertet</translation>
    </message>
    <message>
        <source>Hand: %1</source>
        <translation>Hand: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cards of a hand</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Player to move: %1</source>
        <translation>Am Zug: %1</translation>
    </message>
    <message>
        <source>Scoring status: %1</source>
        <translation>Wertung: %1</translation>
    </message>
    <message>
        <source>Current score: %1</source>
        <translation>Punktestand: %1</translation>
    </message>
    <message>
        <source>Minuses: %1 of %2</source>
        <translation>Minus: %1 von %2</translation>
    </message>
    <message>
        <source>Score to add: %1</source>
        <translation>Punkte im Topf: %1</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Each player&apos;s total after every change, the newest at the bottom</source>
        <translation>Stand jedes Spielers nach jeder Änderung, die neueste unten</translation>
    </message>
    <message>
        <source>Game news</source>
        <translation>Spielgeschehen</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Score area</source>
        <translation>Punktebereich</translation>
    </message>
    <message>
        <source>Scoring field</source>
        <translation>Punktetafel</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a control named with its label</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Player %1 played by</source>
        <translation>Spieler %1 gespielt von</translation>
    </message>
    <message>
        <source>Picture for %1</source>
        <translation>Bild für %1</translation>
    </message>
    <message>
        <source>Choose the picture for %1</source>
        <translation>Bild für %1 wählen</translation>
    </message>
    <message>
        <source>Picked card</source>
        <translation>Gewählte Karte</translation>
    </message>
    <message>
        <source>Card face</source>
        <translation>Kartenwert</translation>
    </message>
    <message>
        <source>Card suit</source>
        <translation>Kartenfarbe</translation>
    </message>
    <message>
        <source>Each player&apos;s statistics</source>
        <translation>Statistik jedes Spielers</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>%1 adds %2 points: total %3</source>
        <translation>%1 sichert %2 Punkte: Stand %3</translation>
    </message>
    <message>
        <source>%1 throws: %2 — nothing scored, the pot is lost, minuses %3 of %4</source>
        <translation>%1 wirft: %2 — nichts gewertet, der Topf ist verloren, Minus %3 von %4</translation>
    </message>
    <message>
        <source>%1 throws: %2 — %3 scored, pot %4</source>
        <translation>%1 wirft: %2 — %3 gewertet, Topf %4</translation>
    </message>
    <message>
        <source>%1 passes the final gate and wins</source>
        <translation>%1 passiert das Zieltor und gewinnt</translation>
    </message>
    <message>
        <source>%1 cannot add the points: %2</source>
        <translation>%1 kann die Punkte nicht sichern: %2</translation>
    </message>
    <message>
        <source>%1&apos;s turn: score %2, minuses %3</source>
        <translation>%1 ist am Zug: Stand %2, Minus %3</translation>
    </message>
    <message>
        <source>%1 has three minuses and loses %2 points</source>
        <translation>%1 hat drei Minus und verliert %2 Punkte</translation>
    </message>
    <message>
        <source>%1 is outscored and loses %2 points</source>
        <translation>%1 wird überholt und verliert %2 Punkte</translation>
    </message>
    <message>
        <source>Chart of the totals</source>
        <translation>Diagramm der Stände</translation>
    </message>
    <message>
        <source>%1: no totals yet</source>
        <translation>%1: noch keine Stände</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n totals, from %2 to %3, highest %4</source>
        <translation>
            <numerusform>%1: %n Stand, von %2 bis %3, höchster %4</numerusform>
            <numerusform>%1: %n Stände, von %2 bis %3, höchster %4</numerusform>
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
        <translation>%1 — Topf %2</translation>
    </message>
    <message>
        <source>%1, entry %2: %3</source>
        <comment>a total in the score grid</comment>
        <translation>%1, Eintrag %2: %3</translation>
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
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Wirkt ab dem nächsten Start</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>two folders</comment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>The module %1 is missing or cannot be loaded. It belongs in %2.</source>
        <translation>Das Modul %1 fehlt oder kann nicht geladen werden. Es gehört nach %2.</translation>
    </message>
    <message>
        <source>The module %1 is missing or cannot be loaded.</source>
        <translation>Das Modul %1 fehlt oder kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>The module %1 belongs to another version of the program.</source>
        <translation>Das Modul %1 gehört zu einer anderen Version des Programms.</translation>
    </message>
    <message>
        <source>The module %1 lacks %2.</source>
        <translation>Dem Modul %1 fehlt %2.</translation>
    </message>
    <message>
        <source>game</source>
        <comment>the name Save offers for a game file, before its suffix</comment>
        <translation>Spiel</translation>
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
        <translation>Biogefahr</translation>
    </message>
    <message>
        <source>Firestorm</source>
        <translation>Feuersturm</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perle</translation>
    </message>
    <message>
        <source>Iceberg</source>
        <translation>Eisberg</translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation>Inferno</translation>
    </message>
    <message>
        <source>Digital Bubble</source>
        <translation>Digitale Blase</translation>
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
        <translation>Digitalreich</translation>
    </message>
    <message>
        <source>Hyperlight</source>
        <translation>Hyperlicht</translation>
    </message>
    <message>
        <source>Waterland</source>
        <translation>Wasserland</translation>
    </message>
    <message>
        <source>The Evil Eye</source>
        <translation>Der böse Blick</translation>
    </message>
    <message>
        <source>Bionic Explosion</source>
        <translation>Bio-Explosion</translation>
    </message>
    <message>
        <source>Tunnel of Death</source>
        <translation>Todestunnel</translation>
    </message>
    <message>
        <source>Black Hole</source>
        <translation>Schwarzes Loch</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>The operation completed successfully</source>
        <translation>Der Vorgang wurde erfolgreich beendet</translation>
    </message>
    <message>
        <source>The data is invalid</source>
        <translation>Die Daten sind ungültig</translation>
    </message>
    <message>
        <source>The parameter is incorrect</source>
        <translation>Der Parameter ist falsch</translation>
    </message>
    <message>
        <source>The specified module could not be found</source>
        <translation>Das angegebene Modul wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The specified procedure could not be found</source>
        <translation>Die angegebene Prozedur wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The module is not a valid card picture library</source>
        <translation>Das Modul ist keine gültige Bibliothek der Kartenbilder</translation>
    </message>
    <message>
        <source>The specified resource name cannot be found in the image file</source>
        <translation>Der angegebene Ressourcenname wurde in der Bilddatei nicht gefunden</translation>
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
        <translation>%2 %1</translation>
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
    <message>
        <source>Keeps the settings file QEM.INI in the user&apos;s configuration folder, $XDG_CONFIG_HOME/jorvalen (normally ~/.config/jorvalen), instead of the current folder. The desktop menu starts the game this way.</source>
        <translation>Legt die Einstellungsdatei QEM.INI im Konfigurationsordner des Benutzers ab, $XDG_CONFIG_HOME/jorvalen (normalerweise ~/.config/jorvalen), statt im aktuellen Ordner. So startet das Desktop-Menü das Spiel.</translation>
    </message>
    <message>
        <source>--user-config needs XDG_CONFIG_HOME or HOME to name an absolute folder</source>
        <translation>--user-config braucht XDG_CONFIG_HOME oder HOME mit einem absoluten Ordner</translation>
    </message>
    <message>
        <source>%1: cannot keep the settings in %2: %3
</source>
        <translation>%1: die Einstellungen können nicht in %2 abgelegt werden: %3
</translation>
    </message>
</context>
<context>
    <name>ExpertTableText</name>
    <message>
        <source>The expert table %1 cannot be read: %2.</source>
        <translation>Die Expertentabelle %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The expert table %1 cannot be read.</source>
        <translation>Die Expertentabelle %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is not an expert table.</source>
        <translation>%1 ist keine Expertentabelle.</translation>
    </message>
    <message>
        <source>The expert table %1 is damaged: it is cut short.</source>
        <translation>Die Expertentabelle %1 ist beschädigt: Sie ist abgeschnitten.</translation>
    </message>
    <message>
        <source>The expert table %1 has format version %2; this program reads version %3.</source>
        <translation>Die Expertentabelle %1 hat die Formatversion %2; dieses Programm liest Version %3.</translation>
    </message>
    <message>
        <source>The expert table %1 is damaged: it holds %2 bytes instead of %3.</source>
        <translation>Die Expertentabelle %1 ist beschädigt: Sie enthält %2 Bytes statt %3.</translation>
    </message>
    <message>
        <source>The expert table %1 is damaged: its checksum does not match.</source>
        <translation>Die Expertentabelle %1 ist beschädigt: Ihre Prüfsumme stimmt nicht.</translation>
    </message>
    <message>
        <source>Time left: estimating</source>
        <translation>Verbleibende Zeit: wird geschätzt</translation>
    </message>
    <message>
        <source>Time left: about %1 s</source>
        <translation>Verbleibende Zeit: etwa %1 s</translation>
    </message>
    <message>
        <source>Time left: about %1 min</source>
        <translation>Verbleibende Zeit: etwa %1 min</translation>
    </message>
    <message>
        <source>The expert table %1 was computed for other rules than the game&apos;s.</source>
        <translation>Die Expertentabelle %1 wurde für andere Regeln berechnet als die des Spiels.</translation>
    </message>
</context>
<context>
    <name>FileWords</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>File too large: the settings would exceed 1 MiB, the most the program reads back</source>
        <translation>Datei zu groß: Die Einstellungen wären größer als 1 MiB, das Höchste, was das Programm wieder einliest</translation>
    </message>
    <message>
        <source>File too large: the records would exceed 1 MiB, the most the program reads back</source>
        <translation>Datei zu groß: Die Rekorde wären größer als 1 MiB, das Höchste, was das Programm wieder einliest</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Not a text file in UTF-8: it is left as it is</source>
        <translation>Keine Textdatei in UTF-8: sie bleibt, wie sie ist</translation>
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
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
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
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>the statistics count %1 players, but the game has %2</source>
        <translation>die Statistik zählt %1 Spieler, das Spiel hat aber %2</translation>
    </message>
    <message>
        <source>the statistics of player %1: more zero throws than throws</source>
        <translation>die Statistik von Spieler %1: mehr Nullwürfe als Würfe</translation>
    </message>
    <message>
        <source>the statistics of player %1: more minuses than zero throws</source>
        <translation>die Statistik von Spieler %1: mehr Minus als Nullwürfe</translation>
    </message>
    <message>
        <source>the statistics of player %1: a best turn above all the points banked</source>
        <translation>die Statistik von Spieler %1: ein bester Zug über allen gesicherten Punkten</translation>
    </message>
    <message>
        <source>the statistics of player %1: fewer throws than turns</source>
        <translation>die Statistik von Spieler %1: weniger Würfe als Züge</translation>
    </message>
    <message>
        <source>change %1 of the statistics does not follow the totals of player %2</source>
        <translation>Änderung %1 der Statistik passt nicht zu den Ständen von Spieler %2</translation>
    </message>
    <message>
        <source>change %1 of the statistics is a bank, but the total of player %2 went from %3 to %4</source>
        <translation>Änderung %1 der Statistik ist ein Sichern, aber der Stand von Spieler %2 ging von %3 auf %4</translation>
    </message>
    <message>
        <source>change %1 of the statistics is a loss, but the total of player %2 went from %3 to %4</source>
        <translation>Änderung %1 der Statistik ist ein Verlust, aber der Stand von Spieler %2 ging von %3 auf %4</translation>
    </message>
    <message>
        <source>the statistics hold %1 of the %2 totals of player %3</source>
        <translation>die Statistik enthält %1 der %2 Stände von Spieler %3</translation>
    </message>
    <message>
        <source>%1 is %2, but its changes give %3</source>
        <translation>%1 ist %2, die Änderungen ergeben aber %3</translation>
    </message>
    <message>
        <source>%1 is %2, but its %3 banks and %4 zero throws ended %5 turns</source>
        <translation>%1 ist %2, aber die %3 Sicherungen und %4 Nullwürfe beendeten %5 Züge</translation>
    </message>
    <message>
        <source>change %1 of the statistics is a loss for being overtaken, but no bank just before it passed player %2</source>
        <translation>Änderung %1 der Statistik ist ein Verlust durch Überholtwerden, aber kein Sichern direkt davor hat Spieler %2 überholt</translation>
    </message>
    <message>
        <source>change %1 of the statistics takes player %2 from %3 to %4, past player %5 at %6, but player %5 does not lose %7 points right after it</source>
        <translation>Änderung %1 der Statistik bringt Spieler %2 von %3 auf %4, vorbei an Spieler %5 mit %6, aber Spieler %5 verliert direkt danach keine %7 Punkte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist</source>
        <translation>„%1“ existiert nicht</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 bytes long, but a game file holds at most %3 MiB</source>
        <translation>„%1“ ist %2 Bytes lang, eine Spieldatei fasst aber höchstens %3 MiB</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>this is not readable JSON (%1)</source>
        <translation>das ist kein lesbares JSON (%1)</translation>
    </message>
    <message>
        <source>this is not a Jorvalen game file: it holds no JSON object</source>
        <translation>das ist keine Jorvalen-Spieldatei: Sie enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is given twice</source>
        <translation>das Feld &quot;%1&quot; steht zweimal da</translation>
    </message>
    <message>
        <source>this is not a Jorvalen game file: it names no &quot;format&quot;</source>
        <translation>das ist keine Jorvalen-Spieldatei: Sie nennt kein &quot;format&quot;</translation>
    </message>
    <message>
        <source>this is not a Jorvalen game file: its format is &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>das ist keine Jorvalen-Spieldatei: Ihr Format ist &quot;%1&quot;, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>version %1 of the game file is not known: this program reads version %2</source>
        <translation>Version %1 der Spieldatei ist unbekannt: Dieses Programm liest Version %2</translation>
    </message>
    <message>
        <source>%1 has no &quot;%2&quot;</source>
        <translation>%1 hat kein &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 has a field &quot;%2&quot; that a game file does not have</source>
        <translation>%1 hat ein Feld &quot;%2&quot;, das es in einer Spieldatei nicht gibt</translation>
    </message>
    <message>
        <source>%1 is %2, not %3</source>
        <translation>%1 ist %2; erwartet wird %3</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation>%1 ist %2, keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is %2, far beyond any number of a game</source>
        <translation>%1 ist %2, weit jenseits jeder Zahl eines Spiels</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, not %3</source>
        <translation>%1 ist &quot;%2&quot;; erwartet wird %3</translation>
    </message>
    <message>
        <source>%1 is %2, not %3 to %4</source>
        <translation>%1 ist %2, nicht %3 bis %4</translation>
    </message>
    <message>
        <source>the hand holds %1 cards, not %2</source>
        <translation>die Hand enthält %1 Karten, nicht %2</translation>
    </message>
    <message>
        <source>The game cannot be kept in a file: %1</source>
        <translation>Das Spiel kann nicht in einer Datei abgelegt werden: %1</translation>
    </message>
    <message>
        <source>The game is %1 bytes long, but a game file holds at most %2 MiB</source>
        <translation>Das Spiel ist %1 Bytes lang, eine Spieldatei fasst aber höchstens %2 MiB</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a field of the game</comment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>das Spiel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of player %2</source>
        <translation>&quot;%1&quot; von Spieler %2</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>total %1 of player %2</source>
        <translation>Stand %1 von Spieler %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of card %2</source>
        <translation>&quot;%1&quot; von Karte %2</translation>
    </message>
    <message>
        <source>card %1</source>
        <translation>Karte %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of the statistics</source>
        <translation>&quot;%1&quot; der Statistik</translation>
    </message>
    <message>
        <source>the &quot;statistics&quot;</source>
        <translation>die &quot;statistics&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of the statistics of player %2</source>
        <translation>&quot;%1&quot; der Statistik von Spieler %2</translation>
    </message>
    <message>
        <source>the statistics of player %1</source>
        <translation>die Statistik von Spieler %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of change %2 of the statistics</source>
        <translation>&quot;%1&quot; von Änderung %2 der Statistik</translation>
    </message>
    <message>
        <source>change %1 of the statistics</source>
        <translation>Änderung %1 der Statistik</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the game has %1 players, but decisions are kept for two-player games only</source>
        <translation>das Spiel hat %1 Spieler, Entscheidungen werden aber nur bei Spielen zu zweit gespeichert</translation>
    </message>
    <message>
        <source>the &quot;decisions&quot; hold no turn, not even the one in play</source>
        <translation>die &quot;decisions&quot; enthalten keinen Zug, nicht einmal den laufenden</translation>
    </message>
    <message>
        <source>%1 is one more than the %2 turns a game file keeps</source>
        <translation>%1 ist einer mehr als die %2 Züge, die eine Spieldatei speichert</translation>
    </message>
    <message>
        <source>%1 is one more than the %2 choices a game file keeps</source>
        <translation>%1 ist eine mehr als die %2 Entscheidungen, die eine Spieldatei speichert</translation>
    </message>
    <message>
        <source>%1 is %2, not 1 or 2</source>
        <translation>%1 ist %2, nicht 1 oder 2</translation>
    </message>
    <message>
        <source>%1 holds %2 numbers, not one for each of the 2 players</source>
        <translation>%1 enthält %2 Zahlen statt einer für jeden der 2 Spieler</translation>
    </message>
    <message>
        <source>%1 is %2, a pot that no turn leaves with %3 free cards</source>
        <translation>%1 ist %2, ein Topf, den kein Zug mit %3 freien Karten hinterlässt</translation>
    </message>
    <message>
        <source>%1 begins with player %2 at %3, which the totals of player %2 do not lead on from</source>
        <translation>%1 beginnt mit Spieler %2 bei %3, was nicht an die Stände von Spieler %2 anschließt</translation>
    </message>
    <message>
        <source>%1 leaves player %2 at %3, but the totals of player %2 give %4</source>
        <translation>%1 lässt Spieler %2 bei %3, die Stände von Spieler %2 ergeben aber %4</translation>
    </message>
    <message>
        <source>%1 is player %2&apos;s, but player %3 played the turn before it</source>
        <translation>%1 gehört Spieler %2, aber Spieler %3 hat den Zug davor gespielt</translation>
    </message>
    <message>
        <source>%1 begins with %2 %3 and %4, but turn %5 left them at %6 and %7</source>
        <comment>%2 is the field, &quot;totals&quot; or &quot;minuses&quot;</comment>
        <translation>%1 beginnt mit %2 %3 und %4, aber Zug %5 hat sie bei %6 und %7 gelassen</translation>
    </message>
    <message>
        <source>%1 gives player %2 a minus count of %3, not 0 to %4</source>
        <translation>%1 gibt Spieler %2 %3 Minus statt 0 bis %4</translation>
    </message>
    <message>
        <source>%1 has a pot of %2, but the throw before it left %3</source>
        <translation>%1 hat einen Topf von %2, aber der Wurf davor hinterließ %3</translation>
    </message>
    <message>
        <source>%1 follows a bank that ended the turn</source>
        <translation>%1 folgt auf ein Sichern, das den Zug beendet hat</translation>
    </message>
    <message>
        <source>%1 adds %2 points to %3, which wins, but the game goes on</source>
        <translation>%1 sichert %2 Punkte zu %3, was gewinnt, aber das Spiel geht weiter</translation>
    </message>
    <message>
        <source>%1 adds %2 points to %3, but the turn goes on</source>
        <translation>%1 sichert %2 Punkte zu %3, aber der Zug geht weiter</translation>
    </message>
    <message>
        <source>%1 adds %2 points to %3, which the gates refuse</source>
        <translation>%1 sichert %2 Punkte zu %3, was die Tore ablehnen</translation>
    </message>
    <message>
        <source>%1, the last, is player %2&apos;s, but player %3 is to move</source>
        <translation>%1, der letzte, gehört Spieler %2, aber Spieler %3 ist am Zug</translation>
    </message>
    <message>
        <source>%1, the last, has player %2 at %3 with %4 minuses, but the game has %5 with %6</source>
        <translation>%1, der letzte, hat Spieler %2 bei %3 mit %4 Minus, das Spiel aber bei %5 mit %6</translation>
    </message>
    <message>
        <source>%1 throws at a pot of %2, but the game&apos;s pot is %3</source>
        <translation>%1 wirft bei einem Topf von %2, aber der Topf des Spiels ist %3</translation>
    </message>
    <message>
        <source>turn %1 of the decisions</source>
        <translation>Zug %1 der Entscheidungen</translation>
    </message>
    <message>
        <source>number %1 of &quot;%2&quot; of turn %3 of the decisions</source>
        <translation>Zahl %1 von &quot;%2&quot; in Zug %3 der Entscheidungen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of turn %2 of the decisions</source>
        <translation>&quot;%1&quot; von Zug %2 der Entscheidungen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of choice %2 of turn %3 of the decisions</source>
        <translation>&quot;%1&quot; von Entscheidung %2 in Zug %3 der Entscheidungen</translation>
    </message>
    <message>
        <source>choice %1 of turn %2 of the decisions</source>
        <translation>Entscheidung %1 in Zug %2 der Entscheidungen</translation>
    </message>
    <message>
        <source>%1 is %2, but the decisions record at least %3</source>
        <translation>%1 ist %2, aber die Entscheidungen verzeichnen mindestens %3</translation>
    </message>
    <message>
        <source>%1 gives player %2 %3 minuses, but the totals before it never reached %4, where minuses begin</source>
        <translation>%1 gibt Spieler %2 %3 Minus, aber die Stände davor erreichten nie %4, wo Minus zu zählen beginnen</translation>
    </message>
    <message>
        <source>%1 is %2, but the throw before it had %3: a throw that scores holds at least one more card, or frees all five</source>
        <translation>%1 ist %2, aber der Wurf davor hatte %3: ein Wurf, der punktet, hält mindestens eine Karte mehr oder gibt alle fünf frei</translation>
    </message>
    <message>
        <source>the file cannot be removed (%1), and a game left there would be resumed a second time</source>
        <translation>die Datei kann nicht entfernt werden (%1), und ein dort gelassenes Spiel würde ein zweites Mal fortgesetzt</translation>
    </message>
    <message>
        <source>%1 holds half of a character (a lone surrogate), not text</source>
        <translation>%1 enthält ein halbes Zeichen (ein einzelnes Surrogat), keinen Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of the rules</source>
        <translation>&quot;%1&quot; der Regeln</translation>
    </message>
    <message>
        <source>the &quot;rules&quot;</source>
        <translation>die &quot;rules&quot;</translation>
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
    <message>
        <source>Expert players play as Good: %1</source>
        <translation>Computerspieler der Stärke Experte spielen wie Gut: %1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <comment>a seat&apos;s name until a player names it</comment>
        <translation>Spieler%1</translation>
    </message>
    <message>
        <source>%1 scored zero</source>
        <translation>%1 hat einen Nullwurf</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPIEL VORBEI</translation>
    </message>
    <message>
        <source>Seat %1: no player</source>
        <comment>a score column no player of the game has</comment>
        <translation>Platz %1: kein Spieler</translation>
    </message>
    <message>
        <source>%1

Forget the oldest names when the next won game is recorded? With No, the file is left as it is.</source>
        <translation>%1

Die ältesten Namen vergessen, wenn das nächste gewonnene Spiel eingetragen wird? Mit Nein bleibt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>Expert players play as Good until the Expert&apos;s table for these rules is computed. It is computed now while you play, and kept for later games under the same rules.</source>
        <translation>Computerspieler der Stärke Experte spielen wie Gut, bis die Expertentabelle für diese Regeln berechnet ist. Sie wird jetzt berechnet, während Sie spielen, und für spätere Spiele mit denselben Regeln aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>GuideText</name>
    <message>
        <source>Player&apos;s Guide</source>
        <translation>Spielerhandbuch</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Not found.</source>
        <translation>Nicht gefunden.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Player&apos;s Guide&lt;/h2&gt;&lt;p&gt;Jorvalen is a card game for two to four players who share one computer and take turns. The first player to reach %1 points wins.&lt;/p&gt;&lt;p&gt;How to throw, score and bank, and what the gates, minuses and overtaking do, is told in &lt;i&gt;Help, Rules of the game...&lt;/i&gt; (F1). This guide shows how to use the program.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Spielerhandbuch&lt;/h2&gt;&lt;p&gt;Jorvalen ist ein Kartenspiel für zwei bis vier Spieler, die sich einen Computer teilen und reihum ziehen. Wer als Erster %1 Punkte erreicht, gewinnt.&lt;/p&gt;&lt;p&gt;Wie geworfen, gewertet und gesichert wird und was Tore, Minus und Überholen bewirken, steht unter &lt;i&gt;Hilfe, Spielregeln...&lt;/i&gt; (F1). Dieses Handbuch zeigt dir, wie du das Programm bedienst.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Starting a game&lt;/h3&gt;&lt;p&gt;&lt;i&gt;File, New Game&lt;/i&gt; (Ctrl+N) opens the new-game dialog:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Number of Players&lt;/b&gt;: two, three or four.&lt;/li&gt;&lt;li&gt;Each seat&apos;s &lt;b&gt;name&lt;/b&gt;, and who plays it (&lt;b&gt;Played by&lt;/b&gt;): a person, or the computer as Easy, Good or Expert.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rules&lt;/b&gt;: the game as designed, a ready-made variant such as a quick game, or your own rules (&lt;i&gt;Custom…&lt;/i&gt;), checked as you type.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Enter starts the game and Escape cancels. The dialog remembers the players, seats and rules of your last game.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ein neues Spiel&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Datei, Neues Spiel&lt;/i&gt; (Strg+N) öffnet den Dialog für ein neues Spiel:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Anzahl der Spieler&lt;/b&gt;: zwei, drei oder vier.&lt;/li&gt;&lt;li&gt;Für jeden Platz der &lt;b&gt;Name&lt;/b&gt; und wer ihn spielt (&lt;b&gt;Gespielt von&lt;/b&gt;): ein Mensch oder der Computer in der Stufe Leicht, Gut oder Experte.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regeln&lt;/b&gt;: das Spiel wie vorgesehen, eine fertige Variante wie ein kurzes Spiel oder deine eigenen Regeln (&lt;i&gt;Eigene…&lt;/i&gt;), die schon beim Tippen geprüft werden.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Die Eingabetaste startet das Spiel, Esc bricht ab. Der Dialog merkt sich Spieler, Plätze und Regeln deines letzten Spiels.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your turn&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Throw Cards&lt;/b&gt; (Ctrl+T) throws the cards that have not scored yet, or all five again once every card has scored; what they score goes into the pot.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Add Points&lt;/b&gt; (Ctrl+P) banks the pot onto your total and passes the turn, if the gates let the pot in.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A throw that scores nothing loses the pot. A box tells you of each zero throw, minus and overtaking and whose turn is next; Enter or Escape closes it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Dein Zug&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Karten werfen&lt;/b&gt; (Strg+T) wirft die Karten, die noch nicht gewertet sind, oder wieder alle fünf, sobald jede Karte gewertet ist; was sie bringen, kommt in den Topf.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Punkte sichern&lt;/b&gt; (Strg+P) schreibt den Topf deinem Stand gut und gibt den Zug weiter, sofern die Tore den Topf annehmen.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Ein Wurf ohne Punkte kostet den Topf. Eine Meldung nennt jeden Nullwurf, jedes Minus, jedes Überholen und sagt, wer als Nächstes dran ist; die Eingabetaste oder Esc schließt sie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Saving and resuming&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;File, Save...&lt;/i&gt; (Ctrl+S) saves the game in progress to a game file.&lt;/li&gt;&lt;li&gt;&lt;i&gt;File, Load...&lt;/i&gt; (Ctrl+O) takes a saved game up again exactly where it stood. A damaged file is refused with what is wrong and on which line, and the game on screen stays as it was.&lt;/li&gt;&lt;li&gt;Close the window in the middle of a game and it is kept: &lt;i&gt;File, Resume Last Game&lt;/i&gt; takes it up again, once.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A game file also opens with a double-click in your file manager.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Speichern und fortsetzen&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Datei, Speichern...&lt;/i&gt; (Strg+S) speichert das laufende Spiel in einer Spieldatei.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Datei, Laden...&lt;/i&gt; (Strg+O) setzt ein gespeichertes Spiel genau dort fort, wo es stand. Eine beschädigte Datei wird abgelehnt, mit dem Fehler und der Zeile, in der er steht; das Spiel auf dem Bildschirm bleibt unverändert.&lt;/li&gt;&lt;li&gt;Schließt du das Fenster mitten im Spiel, wird es aufbewahrt: &lt;i&gt;Datei, Letztes Spiel fortsetzen&lt;/i&gt; nimmt es einmal wieder auf.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Eine Spieldatei öffnet sich auch per Doppelklick in deinem Dateimanager.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Playing against the computer&lt;/h3&gt;&lt;p&gt;Any seat can be played by the computer, at one of three strengths:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Easy&lt;/b&gt; banks once its pot reaches a mark it picks afresh each turn.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Good&lt;/b&gt; weighs what throwing and banking can be expected to add in this turn.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Expert&lt;/b&gt; plays a two-player game as well as it can be played.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;i&gt;Options, Computer Speed&lt;/i&gt; sets its pace: Slow, Normal, Fast or Instant. The computer&apos;s boxes close by themselves; the box that hands the turn to you waits for you. In a game with a computer seat, &lt;i&gt;Help, Move Log...&lt;/i&gt; (Ctrl+L) lists every move, turn by turn, with each player&apos;s total.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Gegen den Computer spielen&lt;/h3&gt;&lt;p&gt;Jeden Platz kann der Computer übernehmen, in einer von drei Stufen:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Leicht&lt;/b&gt; sichert, sobald sein Topf eine Marke erreicht, die er in jedem Zug neu wählt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gut&lt;/b&gt; wägt ab, was Werfen und Sichern in diesem Zug voraussichtlich einbringen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Experte&lt;/b&gt; spielt ein Spiel zu zweit so gut, wie man es überhaupt spielen kann.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;i&gt;Optionen, Computertempo&lt;/i&gt; bestimmt sein Tempo: Langsam, Normal, Schnell oder Sofort. Die Meldungen des Computers schließen sich von selbst; die Meldung, die dir den Zug übergibt, wartet auf dich. In einem Spiel mit Computer führt &lt;i&gt;Hilfe, Zugprotokoll...&lt;/i&gt; (Strg+L) jeden Wurf und jedes Sichern auf, Zug für Zug, mit dem Stand jedes Spielers.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Hint and odds line&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Help, Hint&lt;/i&gt; (Ctrl+H) tells you, on your turn:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the chance that your next throw scores nothing and loses the pot;&lt;/li&gt;&lt;li&gt;the points the next throw brings on average;&lt;/li&gt;&lt;li&gt;whether &lt;b&gt;Add Points&lt;/b&gt; would be accepted now, and if not, which gate refuses the pot and which pots it would take;&lt;/li&gt;&lt;li&gt;the better choice, throw or bank, with what each is worth. In a two-player game this is the Expert&apos;s own choice, with your chance to win either way.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;i&gt;Options, Odds Line&lt;/i&gt; keeps a short line of these odds under the score area, for every player&apos;s turn.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tipp und Chancenzeile&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Hilfe, Tipp&lt;/i&gt; (Strg+H) verrät dir in deinem Zug:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;die Wahrscheinlichkeit, dass dein nächster Wurf nichts bringt und der Topf verloren ist;&lt;/li&gt;&lt;li&gt;wie viele Punkte der nächste Wurf im Schnitt bringt;&lt;/li&gt;&lt;li&gt;ob &lt;b&gt;Punkte sichern&lt;/b&gt; jetzt angenommen würde und, wenn nicht, welches Tor den Topf ablehnt und welche Töpfe es annähme;&lt;/li&gt;&lt;li&gt;die bessere Wahl, werfen oder sichern, mit dem Wert jeder Möglichkeit. Im Spiel zu zweit ist das die Wahl des Experten, mit deiner Siegchance für beide Fälle.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;i&gt;Optionen, Chancenzeile&lt;/i&gt; zeigt diese Chancen als kurze Zeile unter der Punktetafel, in jedem Zug.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Statistics&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Help, Statistics...&lt;/i&gt; (F9) opens a window that follows the game while you play:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;a chart of each player&apos;s total over the game, with the gates shaded behind it;&lt;/li&gt;&lt;li&gt;for each player: turns, throws, zero throws, minuses, losses by minuses and by being overtaken, the best turn and the mean points banked per turn;&lt;/li&gt;&lt;li&gt;the records across games: games played and won by each name, the fewest turns to win, the best turn and the longest game. &lt;b&gt;Clear Records&lt;/b&gt; asks before it clears them.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Statistik&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Hilfe, Statistik...&lt;/i&gt; (F9) öffnet ein Fenster, das dem Spiel folgt, während du spielst:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;ein Diagramm mit dem Stand jedes Spielers im Lauf des Spiels, die Tore dahinter schattiert;&lt;/li&gt;&lt;li&gt;für jeden Spieler: Züge, Würfe, Nullwürfe, Minus, Verluste durch Minus und durch Überholtwerden, der beste Zug und die im Schnitt pro Zug gesicherten Punkte;&lt;/li&gt;&lt;li&gt;die Rekorde über alle Spiele: gespielte und gewonnene Spiele je Name, die wenigsten Züge bis zum Sieg, der beste Zug und das längste Spiel. &lt;b&gt;Rekorde löschen&lt;/b&gt; fragt nach, bevor es sie löscht.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Reviewing a game&lt;/h3&gt;&lt;p&gt;In a two-player game, &lt;b&gt;Review&lt;/b&gt; in the Statistics window weighs every choice to throw or bank against the Expert&apos;s:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;a chart of each player&apos;s chance to win over the game;&lt;/li&gt;&lt;li&gt;how much chance to win each player gave up, in all and per choice;&lt;/li&gt;&lt;li&gt;each player&apos;s costliest choices. Pick one, and the chart marks where in the game it was made.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;After a two-player game against the computer, &lt;b&gt;Review the Game&lt;/b&gt; in the final box opens it at once.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ein Spiel analysieren&lt;/h3&gt;&lt;p&gt;Im Spiel zu zweit misst &lt;b&gt;Analyse&lt;/b&gt; im Statistikfenster jede Entscheidung zwischen Werfen und Sichern an der des Experten:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;ein Diagramm der Siegchance jedes Spielers im Lauf des Spiels;&lt;/li&gt;&lt;li&gt;wie viel Siegchance jeder Spieler verschenkt hat, insgesamt und pro Entscheidung;&lt;/li&gt;&lt;li&gt;die teuersten Entscheidungen jedes Spielers. Wählst du eine aus, markiert das Diagramm, wo im Spiel sie fiel.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Nach einem Spiel zu zweit gegen den Computer öffnet &lt;b&gt;Spiel analysieren&lt;/b&gt; in der Schlussmeldung die Analyse sofort.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Options and language&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Options, Environment...&lt;/i&gt; (Ctrl+E): sound effects, card animations, the card back, your own card pictures and the window&apos;s backgrounds.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Options, Computer Speed&lt;/i&gt;: the pace of the computer&apos;s moves.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Options, Odds Line&lt;/i&gt;: the line of odds under the score area.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Options, Language&lt;/i&gt;: English, German, French or Spanish, or the system&apos;s language, from the next start.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Optionen und Sprache&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optionen, Einstellungen...&lt;/i&gt; (Strg+E): Soundeffekte, Kartenanimationen, Kartenrücken, eigene Kartenbilder und die Hintergründe des Fensters.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optionen, Computertempo&lt;/i&gt;: wie schnell der Computer spielt.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optionen, Chancenzeile&lt;/i&gt;: die Zeile mit den Chancen unter der Punktetafel.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optionen, Sprache&lt;/i&gt;: Englisch, Deutsch, Französisch, Spanisch oder die Systemsprache, ab dem nächsten Start.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;&lt;table cellspacing=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;Ctrl+N&lt;/td&gt;&lt;td&gt;New game&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+S&lt;/td&gt;&lt;td&gt;Save the game&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+O&lt;/td&gt;&lt;td&gt;Load a game&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+T&lt;/td&gt;&lt;td&gt;Throw Cards&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+P&lt;/td&gt;&lt;td&gt;Add Points&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+H&lt;/td&gt;&lt;td&gt;Hint&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+E&lt;/td&gt;&lt;td&gt;Options&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;Rules of the game&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F9&lt;/td&gt;&lt;td&gt;Statistics&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+L&lt;/td&gt;&lt;td&gt;Move Log&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Q&lt;/td&gt;&lt;td&gt;Exit&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Every menu item shows its key. Boxes close with Enter or Escape. A screen reader (Orca) hears every part of the windows by name, and every move as it happens.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tasten&lt;/h3&gt;&lt;table cellspacing=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;Strg+N&lt;/td&gt;&lt;td&gt;Neues Spiel&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+S&lt;/td&gt;&lt;td&gt;Spiel speichern&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+O&lt;/td&gt;&lt;td&gt;Spiel laden&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+T&lt;/td&gt;&lt;td&gt;Karten werfen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+P&lt;/td&gt;&lt;td&gt;Punkte sichern&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+H&lt;/td&gt;&lt;td&gt;Tipp&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+E&lt;/td&gt;&lt;td&gt;Einstellungen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;Spielregeln&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F9&lt;/td&gt;&lt;td&gt;Statistik&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+L&lt;/td&gt;&lt;td&gt;Zugprotokoll&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+Q&lt;/td&gt;&lt;td&gt;Beenden&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Jeder Menüeintrag zeigt seine Taste. Meldungen schließen sich mit der Eingabetaste oder Esc. Ein Bildschirmleser (Orca) nennt jeden Teil der Fenster beim Namen und sagt jeden Wurf und jedes Sichern an, sobald es geschieht.&lt;/p&gt;</translation>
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
        <translation>(Chancen laut dem Experten gegen deinen Gegner, wenn beide bestmöglich spielen.)</translation>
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
    <message numerus="yes">
        <source>Next throw, with %n card:</source>
        <translation>
            <numerusform>Nächster Wurf, mit %n Karte:</numerusform>
            <numerusform>Nächster Wurf, mit %n Karten:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Next throw, with %n cards:</source>
        <translation>
            <numerusform>Nächster Wurf, mit %n Karte:</numerusform>
            <numerusform>Nächster Wurf, mit %n Karten:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zero throw with %n card: %1   |   %2</source>
        <translation>
            <numerusform>Nullwurf mit %n Karte: %1   |   %2</numerusform>
            <numerusform>Nullwurf mit %n Karten: %1   |   %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zero throw with %n cards: %1   |   %2</source>
        <translation>
            <numerusform>Nullwurf mit %n Karte: %1   |   %2</numerusform>
            <numerusform>Nullwurf mit %n Karten: %1   |   %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HouseRulesText</name>
    <message>
        <source>winning total</source>
        <translation>Siegpunktzahl</translation>
    </message>
    <message>
        <source>entry score</source>
        <translation>Einstiegspunktzahl</translation>
    </message>
    <message>
        <source>start of the Second gate</source>
        <translation>Beginn des Zwischentors</translation>
    </message>
    <message>
        <source>end of the Second gate</source>
        <translation>Ende des Zwischentors</translation>
    </message>
    <message>
        <source>start of the Mid-way gate</source>
        <translation>Beginn des Mitteltors</translation>
    </message>
    <message>
        <source>end of the Mid-way gate</source>
        <translation>Ende des Mitteltors</translation>
    </message>
    <message>
        <source>start of the Final gate</source>
        <translation>Beginn des Zieltors</translation>
    </message>
    <message>
        <source>total allowed in the Final gate</source>
        <translation>im Zieltor erlaubte Punktzahl</translation>
    </message>
    <message>
        <source>minus limit</source>
        <translation>Minusgrenze</translation>
    </message>
    <message>
        <source>penalty for the minus limit</source>
        <translation>Strafe an der Minusgrenze</translation>
    </message>
    <message>
        <source>penalty for being overtaken</source>
        <translation>Strafe fürs Überholtwerden</translation>
    </message>
    <message>
        <source>the %1 is %2, not one less than a multiple of %3</source>
        <translation>%1: %2 ist nicht eins weniger als ein Vielfaches von %3</translation>
    </message>
    <message>
        <source>the %1 is %2, not a multiple of %3</source>
        <translation>%1: %2 ist kein Vielfaches von %3</translation>
    </message>
    <message>
        <source>the %1 is %2, not %3 to %4</source>
        <translation>%1: %2 liegt nicht zwischen %3 und %4</translation>
    </message>
    <message>
        <source>House rules</source>
        <translation>Hausregeln</translation>
    </message>
    <message>
        <source>These rules can be played.</source>
        <translation>Diese Regeln sind spielbar.</translation>
    </message>
    <message>
        <source>These rules cannot be played: %1.</source>
        <translation>Diese Regeln sind nicht spielbar: %1.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Eigene…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the program&apos;s title, then the rules&apos; title</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Minuses (none count) :</source>
        <translation>Minus (zählen nicht):</translation>
    </message>
    <message>
        <source>Minuses (%1 for -%2) :</source>
        <translation>Minus (%1 = -%2):</translation>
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
    <message>
        <source>Turn %1: %2</source>
        <comment>a turn&apos;s heading in the move log</comment>
        <translation>Zug %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a player&apos;s name and total</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals: %1</source>
        <translation>Stand: %1</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close without reloading the settings file, which cannot be read</source>
        <translation>Schließen, ohne die Einstellungsdatei neu zu laden, die nicht lesbar ist</translation>
    </message>
    <message>
        <source>Choose Color 2...</source>
        <translation>Farbe 2 wählen...</translation>
    </message>
    <message>
        <source>Choose Image...</source>
        <translation>Bild wählen...</translation>
    </message>
    <message>
        <source>Bitmap or Jpeg Images (*.bmp *.jpg);;JPEG Image File (*.jpg);;Bitmaps (*.bmp)</source>
        <translation>Bitmap- oder JPEG-Bilder (*.bmp *.jpg);;JPEG-Bilddatei (*.jpg);;Bitmaps (*.bmp)</translation>
    </message>
</context>
<context>
    <name>RecordsText</name>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>kein JSON-Text (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>not a records file of Jorvalen</source>
        <translation>keine Rekorddatei von Jorvalen</translation>
    </message>
    <message>
        <source>a version of the records file this program does not know</source>
        <translation>eine Version der Rekorddatei, die dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>&quot;players&quot; is not a list</source>
        <translation>&quot;players&quot; ist keine Liste</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>kein Objekt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from 0 up</source>
        <translation>&quot;%1&quot; ist keine ganze Zahl ab 0</translation>
    </message>
    <message>
        <source>&quot;name&quot; is not a player&apos;s name of at most %1 characters and %2 bytes</source>
        <translation>&quot;name&quot; ist kein Spielername mit höchstens %1 Zeichen und %2 Bytes</translation>
    </message>
    <message>
        <source>more games won than played</source>
        <translation>mehr Spiele gewonnen als gespielt</translation>
    </message>
    <message>
        <source>the name %1 is listed twice</source>
        <translation>der Name %1 steht zweimal in der Liste</translation>
    </message>
    <message>
        <source>a record of 0</source>
        <translation>ein Rekord von 0</translation>
    </message>
    <message>
        <source>player %1 of &quot;players&quot;: %2</source>
        <translation>Spieler %1 von &quot;players&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <comment>a record and its fault</comment>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The records file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Rekorddatei „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 names, more than the %2 the records keep</source>
        <translation>%1 Namen, mehr als die %2, die die Rekorde behalten</translation>
    </message>
    <message>
        <source>The records file &quot;%1&quot; lists %2 names, but the records keep the latest %3.</source>
        <translation>Die Rekorddatei „%1“ führt %2 Namen, aber die Rekorde behalten die letzten %3.</translation>
    </message>
</context>
<context>
    <name>ReviewText</name>
    <message>
        <source>Add Points</source>
        <translation>Punkte sichern</translation>
    </message>
    <message>
        <source>Throw Cards</source>
        <translation>Karten werfen</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analyse</translation>
    </message>
    <message>
        <source>Review of the choices against the Expert</source>
        <translation>Analyse der Entscheidungen im Vergleich zum Experten</translation>
    </message>
    <message>
        <source>No game yet.</source>
        <translation>Noch kein Spiel.</translation>
    </message>
    <message>
        <source>The review is for two-player games.</source>
        <translation>Die Analyse gibt es nur für Spiele zu zweit.</translation>
    </message>
    <message>
        <source>The review needs the Expert&apos;s table, which cannot be read.</source>
        <translation>Die Analyse braucht die Tabelle des Experten, die nicht gelesen werden kann.</translation>
    </message>
    <message>
        <source>This game holds a choice that the Expert&apos;s table does not reach.</source>
        <translation>Dieses Spiel enthält eine Entscheidung, die die Tabelle des Experten nicht abdeckt.</translation>
    </message>
    <message>
        <source>%1 against %2, minuses %3 and %4, pot %5</source>
        <comment>the chooser&apos;s total first</comment>
        <translation>%1 gegen %2, Minus %3 und %4, Topf %5</translation>
    </message>
    <message>
        <source>%1 gave up nothing: every choice was the Expert&apos;s.</source>
        <translation>%1 hat nichts verschenkt: jede Entscheidung war die des Experten.</translation>
    </message>
    <message>
        <source>Turn starts and choices</source>
        <translation>Zugbeginne und Entscheidungen</translation>
    </message>
    <message>
        <source>Chance to win (%)</source>
        <translation>Gewinnchance (%)</translation>
    </message>
    <message>
        <source>Turn %1, choice %2</source>
        <translation>Zug %1, Entscheidung %2</translation>
    </message>
    <message>
        <source>&amp;Review the Game</source>
        <translation>Spiel &amp;analysieren</translation>
    </message>
    <message numerus="yes">
        <source>%1 gave up %2 of the chance to win in %n choice, %3 per choice.</source>
        <comment>a player, the chance given up in all, per choice</comment>
        <translation>
            <numerusform>%1 hat in %n Entscheidung %2 Gewinnchance verschenkt, %3 je Entscheidung.</numerusform>
            <numerusform>%1 hat in %n Entscheidungen %2 Gewinnchance verschenkt, %3 je Entscheidung.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gave up %2 of the chance to win in %n choices, %3 per choice.</source>
        <comment>a player, the chance given up in all, per choice</comment>
        <translation>
            <numerusform>%1 hat in %n Entscheidung %2 Gewinnchance verschenkt, %3 je Entscheidung.</numerusform>
            <numerusform>%1 hat in %n Entscheidungen %2 Gewinnchance verschenkt, %3 je Entscheidung.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, turn %2: %3, %n free card. Chose %4, the Expert chooses %5: %6 given up.</source>
        <comment>name, turn, situation, free cards, choice, the Expert&apos;s, cost</comment>
        <translation>
            <numerusform>%1, Zug %2: %3, %n freie Karte. Gewählt: %4, der Experte wählt %5: %6 verschenkt.</numerusform>
            <numerusform>%1, Zug %2: %3, %n freie Karten. Gewählt: %4, der Experte wählt %5: %6 verschenkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, turn %2: %3, %n free cards. Chose %4, the Expert chooses %5: %6 given up.</source>
        <comment>name, turn, situation, free cards, choice, the Expert&apos;s, cost</comment>
        <translation>
            <numerusform>%1, Zug %2: %3, %n freie Karte. Gewählt: %4, der Experte wählt %5: %6 verschenkt.</numerusform>
            <numerusform>%1, Zug %2: %3, %n freie Karten. Gewählt: %4, der Experte wählt %5: %6 verschenkt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>As designed</source>
        <translation>Wie vorgesehen</translation>
    </message>
    <message>
        <source>Quick game to 500</source>
        <translation>Kurzes Spiel bis 500</translation>
    </message>
    <message>
        <source>Long game to 2000</source>
        <translation>Langes Spiel bis 2000</translation>
    </message>
    <message>
        <source>Family game: Starting gate only, no overtaking penalty</source>
        <translation>Familienspiel: nur das Starttor, keine Strafe fürs Überholen</translation>
    </message>
</context>
<context>
    <name>RulesText</name>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Value&lt;/th&gt;&lt;th&gt;Three of a kind&lt;/th&gt;&lt;th&gt;Four of a kind&lt;/th&gt;&lt;th&gt;Five of a kind&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;Wert&lt;/th&gt;&lt;th&gt;Drei gleiche&lt;/th&gt;&lt;th&gt;Vier gleiche&lt;/th&gt;&lt;th&gt;Fünf gleiche&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;%1: below %2&lt;/li&gt;</source>
        <translation>&lt;li&gt;%1: unter %2&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;%1: %2 to %3&lt;/li&gt;</source>
        <translation>&lt;li&gt;%1: %2 bis %3&lt;/li&gt;</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>wins the game</source>
        <translation>gewinnt das Spiel</translation>
    </message>
    <message>
        <source>banked</source>
        <translation>gesichert</translation>
    </message>
    <message>
        <source>&lt;li&gt;At %1, a pot of %2 (new total %3): %4.&lt;/li&gt;</source>
        <translation>&lt;li&gt;Bei %1 ein Topf von %2 (neuer Stand %3): %4.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Jorvalen: the rules&lt;/h2&gt;&lt;p&gt;Two to four players share one computer and take turns. The first player whose total reaches %1 points wins.&lt;/p&gt;&lt;h3&gt;The throw&lt;/h3&gt;&lt;p&gt;On your turn press &lt;b&gt;Throw Cards&lt;/b&gt;. Five cards are dealt, each showing a value from Ace (1) to Six. Cards that score are marked &lt;i&gt;Scored&lt;/i&gt; and stay on the table for the rest of your turn: the next throw deals only the cards that have not scored. When all five cards have scored, the next throw deals all five afresh, and they can score again.&lt;/p&gt;&lt;h3&gt;Scoring&lt;/h3&gt;&lt;p&gt;A throw scores only the cards it has just dealt; cards that scored earlier in the turn never join a new set.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sets:&lt;/b&gt; three, four or five cards of one value. A set of n cards is worth the value&apos;s base times (n&amp;nbsp;&amp;minus;&amp;nbsp;2); the bases are Ace 100, Two 20, Three 30, Four 40, Five 50 and Six 60.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Singles:&lt;/b&gt; each Ace outside a set is worth 10 and each Five outside a set is worth 5. An Ace or a Five that belongs to a set counts only as part of the set.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h2&gt;Jorvalen: die Regeln&lt;/h2&gt;&lt;p&gt;Zwei bis vier Spieler teilen sich einen Computer und sind reihum am Zug. Wer als Erster einen Stand von %1 Punkten erreicht, gewinnt.&lt;/p&gt;&lt;h3&gt;Der Wurf&lt;/h3&gt;&lt;p&gt;Bist du am Zug, drücke &lt;b&gt;Karten werfen&lt;/b&gt;. Fünf Karten werden ausgeteilt, jede mit einem Wert von Ass (1) bis Sechs. Karten, die punkten, werden als &lt;i&gt;Gewertet&lt;/i&gt; markiert und bleiben für den Rest deines Zuges liegen: Der nächste Wurf teilt nur die Karten aus, die noch nicht gewertet sind. Sind alle fünf Karten gewertet, teilt der nächste Wurf alle fünf neu aus, und sie können wieder punkten.&lt;/p&gt;&lt;h3&gt;Die Wertung&lt;/h3&gt;&lt;p&gt;Ein Wurf wertet nur die Karten, die er gerade ausgeteilt hat; Karten, die früher im Zug gewertet wurden, gehören nie zu einem neuen Satz.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sätze:&lt;/b&gt; drei, vier oder fünf Karten mit demselben Wert. Ein Satz aus n Karten zählt den Grundwert seines Wertes mal (n&amp;nbsp;&amp;minus;&amp;nbsp;2); die Grundwerte sind Ass 100, Zwei 20, Drei 30, Vier 40, Fünf 50 und Sechs 60.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Einzelkarten:&lt;/b&gt; Jedes Ass außerhalb eines Satzes zählt 10 und jede Fünf außerhalb eines Satzes 5. Ein Ass oder eine Fünf, die zu einem Satz gehört, zählt nur als Teil des Satzes.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every other total is &lt;i&gt;free scoring&lt;/i&gt;. While you stand in a gate, the gates decide which pots you may bank:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;In the Starting gate, the new total must lie outside every gate, so at least %1 and not in the Second, Mid-way or Final gate.&lt;/li&gt;&lt;li&gt;In the Second, Mid-way or Final gate, the new total must lie outside the gates, or be exactly %2.&lt;/li&gt;&lt;li&gt;From any gate, a new total from %3 to %4 is never allowed.&lt;/li&gt;&lt;li&gt;In free scoring you may bank any pot, even one that lands in a gate.&lt;/li&gt;&lt;li&gt;A new total of %5 or more is always allowed, and wins.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A refused pot changes nothing: you keep your turn and your pot, and may throw again to make it fit.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Jeder andere Stand ist &lt;i&gt;freie Wertung&lt;/i&gt;. Solange du in einem Tor stehst, entscheiden die Tore, welche Töpfe du sichern darfst:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Im Starttor muss der neue Stand außerhalb aller Tore liegen, also mindestens %1 betragen und nicht im Zwischen-, Mittel- oder Zieltor liegen.&lt;/li&gt;&lt;li&gt;Im Zwischen-, Mittel- oder Zieltor muss der neue Stand außerhalb der Tore liegen oder genau %2 betragen.&lt;/li&gt;&lt;li&gt;Aus einem Tor heraus ist ein neuer Stand von %3 bis %4 nie erlaubt.&lt;/li&gt;&lt;li&gt;In der freien Wertung darfst du jeden Topf sichern, auch einen, der in einem Tor landet.&lt;/li&gt;&lt;li&gt;Ein neuer Stand von %5 oder mehr ist immer erlaubt und gewinnt.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Ein abgelehnter Topf ändert nichts: Du behältst deinen Zug und deinen Topf und darfst weiterwerfen, bis er passt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>first</source>
        <translation>erste</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweite</translation>
    </message>
    <message>
        <source>third</source>
        <translation>dritte</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierte</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Minuses&lt;/h3&gt;&lt;p&gt;A throw that scores nothing while your total is %1 or more earns you a minus. The %2 minus costs you %3 points and the count starts again from zero. Banking points clears your minuses. Below %1 you collect no minuses.&lt;/p&gt;&lt;h3&gt;Overtaking&lt;/h3&gt;&lt;p&gt;When you bank a pot that carries your total from below another player&apos;s total to above it, that player loses %3 points, provided both of you then have %1 or more. Drawing level does not count.&lt;/p&gt;&lt;h3&gt;Winning&lt;/h3&gt;&lt;p&gt;The first player to bank a total of %4 or more wins, and the game ends. Start a new one with &lt;i&gt;File, New Game&lt;/i&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Minus&lt;/h3&gt;&lt;p&gt;Ein Wurf, der nichts bringt, während dein Stand %1 oder mehr beträgt, bringt dir ein Minus ein. Das %2 Minus kostet dich %3 Punkte, und die Zählung beginnt wieder bei null. Sobald du Punkte sicherst, sind deine Minus gelöscht. Unter %1 sammelst du keine Minus.&lt;/p&gt;&lt;h3&gt;Überholen&lt;/h3&gt;&lt;p&gt;Sicherst du einen Topf, der deinen Stand von unterhalb des Stands eines anderen Spielers auf darüber hebt, verliert dieser Spieler %3 Punkte, sofern ihr danach beide %1 oder mehr habt. Gleichziehen zählt nicht.&lt;/p&gt;&lt;h3&gt;Gewinnen&lt;/h3&gt;&lt;p&gt;Wer als Erster einen Stand von %4 oder mehr sichert, gewinnt, und das Spiel endet. Ein neues beginnst du mit &lt;i&gt;Datei, Neues Spiel&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This game has no Second gate.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dieses Spiel hat kein Zwischentor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This game has no Mid-way gate.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dieses Spiel hat kein Mitteltor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This game has no Final gate.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dieses Spiel hat kein Zieltor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A refused pot changes nothing: you keep your turn and your pot, and may throw again to make it fit.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ein abgelehnter Topf ändert nichts: Du behältst deinen Zug und deinen Topf und darfst weiterwerfen, bis er passt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In the Starting gate, the new total must be at least %1.&lt;/li&gt;</source>
        <translation>&lt;li&gt;Im Starttor muss der neue Stand mindestens %1 betragen.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In the Starting gate, the new total must lie outside every gate, so at least %1 and in no other gate.&lt;/li&gt;</source>
        <translation>&lt;li&gt;Im Starttor muss der neue Stand außerhalb aller Tore liegen, also mindestens %1 betragen und in keinem anderen Tor liegen.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In any other gate, the new total must lie outside the gates, or be exactly %1.&lt;/li&gt;&lt;li&gt;From any gate, a new total from %2 to %3 is never allowed.&lt;/li&gt;</source>
        <translation>&lt;li&gt;In jedem anderen Tor muss der neue Stand außerhalb der Tore liegen oder genau %1 betragen.&lt;/li&gt;&lt;li&gt;Aus einem Tor heraus ist ein neuer Stand von %2 bis %3 nie erlaubt.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In any other gate, the new total must lie outside the gates.&lt;/li&gt;</source>
        <translation>&lt;li&gt;In jedem anderen Tor muss der neue Stand außerhalb der Tore liegen.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In free scoring you may bank any pot, even one that lands in a gate.&lt;/li&gt;</source>
        <translation>&lt;li&gt;In der freien Wertung darfst du jeden Topf sichern, auch einen, der in einem Tor landet.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;A new total of %1 or more is always allowed, and wins.&lt;/li&gt;</source>
        <translation>&lt;li&gt;Ein neuer Stand von %1 oder mehr ist immer erlaubt und gewinnt.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every other total is &lt;i&gt;free scoring&lt;/i&gt;. While you stand in a gate, the gates decide which pots you may bank:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Jeder andere Stand ist &lt;i&gt;freie Wertung&lt;/i&gt;. Solange du in einem Tor stehst, entscheiden die Tore, welche Töpfe du sichern darfst:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>fünfte</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Minuses&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Minus&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A throw that scores nothing while your total is %1 or more earns you a minus. The %2 minus costs you %3 points and the count starts again from zero. Banking points clears your minuses. Below %1 you collect no minuses.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ein Wurf, der nichts bringt, während dein Stand %1 oder mehr beträgt, bringt dir ein Minus ein. Das %2 Minus kostet dich %3 Punkte, und die Zählung beginnt wieder bei null. Sobald du Punkte sicherst, sind deine Minus gelöscht. Unter %1 sammelst du keine Minus.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this game minuses do not count: a throw that scores nothing costs you only your pot.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In diesem Spiel zählen keine Minus: Ein Wurf, der nichts bringt, kostet dich nur deinen Topf.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Overtaking&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Überholen&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When you bank a pot that carries your total from below another player&apos;s total to above it, that player loses %1 points, provided both of you then have %2 or more. Drawing level does not count.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sicherst du einen Topf, der deinen Stand von unterhalb des Stands eines anderen Spielers auf darüber hebt, verliert dieser Spieler %1 Punkte, sofern ihr danach beide %2 oder mehr habt. Gleichziehen zählt nicht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this game being overtaken costs nothing.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In diesem Spiel kostet das Überholtwerden nichts.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Winning&lt;/h3&gt;&lt;p&gt;The first player to bank a total of %1 or more wins, and the game ends. Start a new one with &lt;i&gt;File, New Game&lt;/i&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Gewinnen&lt;/h3&gt;&lt;p&gt;Wer als Erster einen Stand von %1 oder mehr sichert, gewinnt, und das Spiel endet. Ein neues beginnst du mit &lt;i&gt;Datei, Neues Spiel&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;For example Ace, Ace, Ace, Ace, Five scores 205, and Three, Three, Five, Ace, Six scores 15.&lt;/p&gt;&lt;h3&gt;The pot&lt;/h3&gt;&lt;p&gt;The points of your turn collect in a pot, shown beside &lt;i&gt;Score to Add&lt;/i&gt;. After a scoring throw you choose: press &lt;b&gt;Add Points&lt;/b&gt; to bank the whole pot into your total, which ends your turn, or throw again and risk it. A throw that scores nothing loses the pot and ends your turn.&lt;/p&gt;&lt;h3&gt;The gates&lt;/h3&gt;</source>
        <translation>&lt;p&gt;Zum Beispiel zählen Ass, Ass, Ass, Ass, Fünf 205 und Drei, Drei, Fünf, Ass, Sechs 15.&lt;/p&gt;&lt;h3&gt;Der Topf&lt;/h3&gt;&lt;p&gt;Die Punkte deines Zuges sammeln sich in einem Topf, angezeigt neben &lt;i&gt;Punkte im Topf&lt;/i&gt;. Nach einem Wurf, der punktet, hast du die Wahl: Drücke &lt;b&gt;Punkte sichern&lt;/b&gt;, um den ganzen Topf deinem Stand gutzuschreiben, was deinen Zug beendet, oder wirf noch einmal und riskiere ihn. Ein Wurf, der nichts bringt, verliert den Topf und beendet deinen Zug.&lt;/p&gt;&lt;h3&gt;Die Tore&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Four bands of totals are gates. The status line under the cards names the band you are in:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vier Bereiche von Punkteständen sind Tore. Die Zeile „Wertung“ unter den Karten nennt den Bereich, in dem du stehst:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Some bands of totals are gates. The status line under the cards names the band you are in:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Einige Bereiche von Punkteständen sind Tore. Die Zeile „Wertung“ unter den Karten nennt den Bereich, in dem du stehst:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SnapshotText</name>
    <message>
        <source>%1 or %2</source>
        <comment>the last of some scores</comment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>the number of players is %1, not %2 to %3</source>
        <translation>die Zahl der Spieler ist %1, nicht %2 bis %3</translation>
    </message>
    <message>
        <source>the name of player %1 is %2 bytes long, more than %3</source>
        <translation>der Name von Spieler %1 ist %2 Bytes lang, mehr als %3</translation>
    </message>
    <message>
        <source>the name of player %1 is not valid UTF-8 text</source>
        <translation>der Name von Spieler %1 ist kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>the name of player %1 holds a control character</source>
        <translation>der Name von Spieler %1 enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is longer than %2 characters</source>
        <translation>der Name „%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>player %1 has no known player</source>
        <translation>bei Spieler %1 ist unbekannt, wer spielt</translation>
    </message>
    <message>
        <source>total %1 of player %2 is %3, not 0 to %4 as in a game in progress</source>
        <translation>Stand %1 von Spieler %2 ist %3, nicht 0 bis %4 wie in einem laufenden Spiel</translation>
    </message>
    <message>
        <source>total %1 of player %2 goes from %3 to %4, neither a bank nor a loss of %5 points</source>
        <translation>Stand %1 von Spieler %2 geht von %3 auf %4, weder ein Sichern noch ein Verlust von %5 Punkten</translation>
    </message>
    <message>
        <source>total %1 of player %2 banks %3 points, not a multiple of 5</source>
        <translation>Stand %1 von Spieler %2 sichert %3 Punkte, kein Vielfaches von 5</translation>
    </message>
    <message>
        <source>total %1 of player %2 banks %3 points from %4, which the gates refuse</source>
        <translation>Stand %1 von Spieler %2 sichert %3 Punkte ab %4, was die Tore ablehnen</translation>
    </message>
    <message>
        <source>total %1 of player %2 is one more than the %3 totals a game holds</source>
        <translation>Stand %1 von Spieler %2 ist einer mehr als die %3 Stände, die ein Spiel fasst</translation>
    </message>
    <message>
        <source>player %1 has %2 minuses, not 0 to %3</source>
        <translation>Spieler %1 hat %2 Minus, nicht 0 bis %3</translation>
    </message>
    <message>
        <source>player %1 has minuses but never had a total of %2 or more</source>
        <translation>Spieler %1 hat Minus, hatte aber nie einen Stand von %2 oder mehr</translation>
    </message>
    <message>
        <source>the current player is %1, not 1 to %2</source>
        <translation>der Spieler am Zug ist %1, nicht 1 bis %2</translation>
    </message>
    <message>
        <source>the game is not in progress: only a turn that begins or a pending pot can be taken up</source>
        <translation>das Spiel läuft nicht: Nur ein beginnender Zug oder ein offener Topf kann aufgenommen werden</translation>
    </message>
    <message>
        <source>card %1 has the value %2, not 1 to 6</source>
        <translation>Karte %1 hat den Wert %2, nicht 1 bis 6</translation>
    </message>
    <message>
        <source>card %1 has the held mark %2, not 0 or 1</source>
        <translation>Karte %1 hat die Gewertet-Marke %2, nicht 0 oder 1</translation>
    </message>
    <message>
        <source>a turn that begins has no held card</source>
        <translation>ein beginnender Zug hat keine gewertete Karte</translation>
    </message>
    <message>
        <source>a pending pot has at least one held card</source>
        <translation>ein offener Topf hat mindestens eine gewertete Karte</translation>
    </message>
    <message>
        <source>the pot of %1 is not a multiple of 5 from 0 to %2</source>
        <translation>der Topf von %1 ist kein Vielfaches von 5 zwischen 0 und %2</translation>
    </message>
    <message>
        <source>the pot is %1, but a turn that begins has a pot of 0</source>
        <translation>der Topf ist %1, aber ein beginnender Zug hat einen Topf von 0</translation>
    </message>
    <message>
        <source>the pot is 0, but a pending pot holds points</source>
        <translation>der Topf ist 0, aber ein offener Topf enthält Punkte</translation>
    </message>
    <message>
        <source>card %1 is held, but a %2 scores only in a set of three or more</source>
        <translation>Karte %1 ist gewertet, aber eine %2 punktet nur in einem Satz von drei oder mehr</translation>
    </message>
    <message>
        <source>card %1 is a free %2, but the last throw would have scored it</source>
        <translation>Karte %1 ist eine freie %2, aber der letzte Wurf hätte sie gewertet</translation>
    </message>
    <message>
        <source>card %1 is the third free %2, but the last throw would have scored them as a set</source>
        <translation>Karte %1 ist die dritte freie %2, aber der letzte Wurf hätte die drei als Satz gewertet</translation>
    </message>
    <message>
        <source>card %1 is a free %2, but the throw that scored the set of %2s would have held it too</source>
        <translation>Karte %1 ist eine freie %2, aber der Wurf, der den %2er-Satz gewertet hat, hätte sie mitgewertet</translation>
    </message>
    <message>
        <source>the pot of %1 is less than the %2 points the held cards score</source>
        <translation>der Topf von %1 ist kleiner als die %2 Punkte der gewerteten Karten</translation>
    </message>
    <message>
        <source>the pot of %1 cannot come from the held cards, which score %2, and earlier rounds of five held cards, which add %3 or more</source>
        <translation>der Topf von %1 kann nicht aus den gewerteten Karten (%2 Punkte) und früheren Runden mit fünf gewerteten Karten (%3 oder mehr) stammen</translation>
    </message>
    <message>
        <source>the rules cannot be played: %1</source>
        <translation>nach diesen Regeln kann nicht gespielt werden: %1</translation>
    </message>
</context>
<context>
    <name>StatsText</name>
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
        <source>Fewest turns to win: none yet</source>
        <translation>Schnellster Sieg: noch keiner</translation>
    </message>
    <message>
        <source>Best turn: none yet</source>
        <translation>Bester Zug: noch keiner</translation>
    </message>
    <message>
        <source>Longest game: none yet</source>
        <translation>Längstes Spiel: noch keins</translation>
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
    <message numerus="yes">
        <source>Game won by %1 after %n turn in all.</source>
        <translation>
            <numerusform>%1 hat das Spiel nach insgesamt %n Zug gewonnen.</numerusform>
            <numerusform>%1 hat das Spiel nach insgesamt %n Zügen gewonnen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game won by %1 after %n turns in all.</source>
        <translation>
            <numerusform>%1 hat das Spiel nach insgesamt %n Zug gewonnen.</numerusform>
            <numerusform>%1 hat das Spiel nach insgesamt %n Zügen gewonnen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game in progress: %n turn played in all.</source>
        <translation>
            <numerusform>Laufendes Spiel: insgesamt %n Zug gespielt.</numerusform>
            <numerusform>Laufendes Spiel: insgesamt %n Züge gespielt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game in progress: %n turns played in all.</source>
        <translation>
            <numerusform>Laufendes Spiel: insgesamt %n Zug gespielt.</numerusform>
            <numerusform>Laufendes Spiel: insgesamt %n Züge gespielt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fewest turns to win: %n turn of the winner&apos;s own (%1)</source>
        <translation>
            <numerusform>Schnellster Sieg: %n eigener Zug des Siegers (%1)</numerusform>
            <numerusform>Schnellster Sieg: %n eigene Züge des Siegers (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fewest turns to win: %n turns of the winner&apos;s own (%1)</source>
        <translation>
            <numerusform>Schnellster Sieg: %n eigener Zug des Siegers (%1)</numerusform>
            <numerusform>Schnellster Sieg: %n eigene Züge des Siegers (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best turn: %n point (%1)</source>
        <translation>
            <numerusform>Bester Zug: %n Punkt (%1)</numerusform>
            <numerusform>Bester Zug: %n Punkte (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best turn: %n points (%1)</source>
        <translation>
            <numerusform>Bester Zug: %n Punkt (%1)</numerusform>
            <numerusform>Bester Zug: %n Punkte (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest game: %n turn in all (won by %1)</source>
        <translation>
            <numerusform>Längstes Spiel: insgesamt %n Zug (gewonnen von %1)</numerusform>
            <numerusform>Längstes Spiel: insgesamt %n Züge (gewonnen von %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest game: %n turns in all (won by %1)</source>
        <translation>
            <numerusform>Längstes Spiel: insgesamt %n Zug (gewonnen von %1)</numerusform>
            <numerusform>Längstes Spiel: insgesamt %n Züge (gewonnen von %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Rekorde: %1</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>Card Game</source>
        <translation>Kartenspiel</translation>
    </message>
    <message>
        <source>Score-keeping card game for two to four players at one computer</source>
        <translation>Kartenspiel zum Punktesammeln für zwei bis vier Spieler an einem Computer</translation>
    </message>
    <message>
        <source>cards;score;gates;pass and play;</source>
        <translation>Karten;Punkte;Tore;abwechselnd spielen;</translation>
    </message>
    <message>
        <source>Jorvalen is a card game of luck and nerve for two to four players who share one computer and take turns. Five cards valued Ace to Six are thrown; sets of three or more and single Aces and Fives score into a pot that the player banks or risks on another throw.</source>
        <translation>Jorvalen ist ein Kartenspiel um Glück und Nerven für zwei bis vier Spieler, die sich einen Computer teilen und abwechselnd ziehen. Fünf Karten von Ass bis Sechs werden geworfen; Sätze von drei oder mehr gleichen Karten sowie einzelne Asse und Fünfen kommen in einen Topf, den der Spieler sichert oder mit einem weiteren Wurf riskiert.</translation>
    </message>
    <message>
        <source>Four score bands, the gates, restrict banking, a throw that scores nothing costs the pot and a minus, and the first player to reach 1000 wins. Any seat can be played by the computer at one of three strengths.</source>
        <translation>Vier Punktebereiche, die Tore, schränken das Sichern ein, ein Wurf ohne Wertung kostet den Topf und bringt ein Minus, und wer zuerst 1000 Punkte erreicht, gewinnt. Jeden Platz kann der Computer in einer von drei Stärken spielen.</translation>
    </message>
    <message>
        <source>Easy, Good and Expert computer players; the Expert plays from a solved table of the two-player game</source>
        <translation>Computerspieler Leicht, Gut und Experte; der Experte spielt nach einer gelösten Tabelle des Spiels zu zweit</translation>
    </message>
    <message>
        <source>A hint with the odds of the next throw and the advice of the Expert</source>
        <translation>Ein Tipp mit den Chancen des nächsten Wurfs und der Empfehlung des Experten</translation>
    </message>
    <message>
        <source>Statistics of the game with a chart, and records across games</source>
        <translation>Statistik des Spiels mit einem Diagramm und Rekorde über alle Spiele</translation>
    </message>
    <message>
        <source>Games saved to files that open with a double-click, and the last game kept on closing</source>
        <translation>Spiele in Dateien gespeichert, die sich per Doppelklick öffnen, und das letzte Spiel beim Schließen aufbewahrt</translation>
    </message>
    <message>
        <source>In English, German, French and Spanish</source>
        <translation>Auf Englisch, Deutsch, Französisch und Spanisch</translation>
    </message>
    <message>
        <source>The first release: the game for two to four players at one computer, with Easy, Good and Expert computer players, hints with the odds of the next throw, statistics and records, game files that open with a double-click, and windows in English, German, French and Spanish.</source>
        <translation>Die erste Version: das Spiel für zwei bis vier Spieler an einem Computer, mit den Computerspielern Leicht, Gut und Experte, Tipps mit den Chancen des nächsten Wurfs, Statistik und Rekorden, Spieldateien, die sich per Doppelklick öffnen, und Fenstern auf Englisch, Deutsch, Französisch und Spanisch.</translation>
    </message>
</context>
<context>
    <name>Strengths</name>
    <message>
        <source>Person</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Computer (Easy)</source>
        <translation>Computer (Leicht)</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Computer (Good)</source>
        <translation>Computer (Gut)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Computer (Expert)</source>
        <translation>Computer (Experte)</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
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
        <translation>Karte wählen</translation>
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
    <name>THouseRulesFrm</name>
    <message>
        <source>House rules</source>
        <translation>Hausregeln</translation>
    </message>
    <message>
        <source>Winning total:</source>
        <translation>Siegpunktzahl:</translation>
    </message>
    <message>
        <source>Second gate, from:</source>
        <translation>Zwischentor, von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>Mid-way gate, from:</source>
        <translation>Mitteltor, von:</translation>
    </message>
    <message>
        <source>Final gate, from:</source>
        <translation>Zieltor, von:</translation>
    </message>
    <message>
        <source>Being overtaken costs:</source>
        <translation>Überholtwerden kostet:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Entry score:</source>
        <translation>Einstiegspunktzahl:</translation>
    </message>
    <message>
        <source>total allowed:</source>
        <translation>erlaubter Stand:</translation>
    </message>
    <message>
        <source>Minuses count, penalty at:</source>
        <translation>Minus zählen, Strafe beim:</translation>
    </message>
    <message>
        <source>minuses, costing:</source>
        <translation>Minus, in Höhe von:</translation>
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
        <translation>Spieler: </translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler1</translation>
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
        <source>Scored</source>
        <translation>Gewertet</translation>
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
        <source>Add Points</source>
        <translation>Punkte sichern</translation>
    </message>
    <message>
        <source>Add Points (Ctrl+P)</source>
        <translation>Punkte sichern (Strg+P)</translation>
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
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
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
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Environment...</source>
        <translation>&amp;Einstellungen...</translation>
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
        <source>&amp;Rules of the game...</source>
        <translation>&amp;Spielregeln...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>Stat&amp;istik...</translation>
    </message>
    <message>
        <source>&amp;Move Log...</source>
        <translation>&amp;Zugprotokoll...</translation>
    </message>
    <message>
        <source>About Jorvalen...</source>
        <translation>Über Jorvalen...</translation>
    </message>
    <message>
        <source>About Mostrel...</source>
        <translation>Über Mostrel...</translation>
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
        <translation>Chancen&amp;zeile</translation>
    </message>
    <message>
        <source>Player&apos;s &amp;Guide...</source>
        <translation>Spieler&amp;handbuch...</translation>
    </message>
</context>
<context>
    <name>TMessageFrm</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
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
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TSolveProgressFrm</name>
    <message>
        <source>Expert&apos;s table</source>
        <translation>Expertentabelle</translation>
    </message>
    <message>
        <source>Computing the Expert&apos;s table for these rules. Until it is ready, Expert players play as Good.</source>
        <translation>Die Expertentabelle für diese Regeln wird berechnet. Bis sie fertig ist, spielen Computerspieler der Stärke Experte wie Gut.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TStartGameFrm</name>
    <message>
        <source>Start A New Game</source>
        <translation>Neues Spiel beginnen</translation>
    </message>
    <message>
        <source>START A NEW GAME</source>
        <translation>NEUES SPIEL</translation>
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
    <message>
        <source>Rules :</source>
        <translation>Regeln:</translation>
    </message>
</context>
<context>
    <name>TStatsFrm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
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
        <source>Clear Records</source>
        <translation>Rekorde löschen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
</TS>
