<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessText</name>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the values of a throw</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 more points are needed in the gate</source>
        <translation>il manque encore %1 points dans la porte</translation>
    </message>
    <message>
        <source>%1 more points are needed to pass the starting gate</source>
        <translation>il manque encore %1 points pour franchir la porte de départ</translation>
    </message>
    <message>
        <source>no more than %1 points are allowed in the final gate</source>
        <translation>pas plus de %1 points ne sont permis dans la porte finale</translation>
    </message>
    <message>
        <source>Card %1: face down</source>
        <translation>Carte %1&#xa0;: face cachée</translation>
    </message>
    <message>
        <source>Card %1: %2, scored</source>
        <translation>Carte %1&#xa0;: %2, marquée</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carte %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Hand: five cards face down</source>
        <translation>Main&#xa0;: cinq cartes face cachée</translation>
    </message>
    <message>
        <source>%1 scored</source>
        <translation>%1 marqué</translation>
    </message>
    <message>
        <source>Hand: %1</source>
        <translation>Main&#xa0;: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cards of a hand</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Player to move: %1</source>
        <translation>Au tour de %1</translation>
    </message>
    <message>
        <source>Scoring status: %1</source>
        <translation>Situation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Current score: %1</source>
        <translation>Score actuel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Minuses: %1 of %2</source>
        <translation>Malus&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Score to add: %1</source>
        <translation>Points au pot&#xa0;: %1</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Each player&apos;s total after every change, the newest at the bottom</source>
        <translation>Total de chaque joueur après chaque changement, le plus récent en bas</translation>
    </message>
    <message>
        <source>Game news</source>
        <translation>Nouvelles de la partie</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Score area</source>
        <translation>Zone des scores</translation>
    </message>
    <message>
        <source>Scoring field</source>
        <translation>Tableau des scores</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a control named with its label</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Player %1 played by</source>
        <translation>Joueur %1 joué par</translation>
    </message>
    <message>
        <source>Picture for %1</source>
        <translation>Image pour %1</translation>
    </message>
    <message>
        <source>Choose the picture for %1</source>
        <translation>Choisir l’image pour %1</translation>
    </message>
    <message>
        <source>Picked card</source>
        <translation>Carte choisie</translation>
    </message>
    <message>
        <source>Card face</source>
        <translation>Valeur de la carte</translation>
    </message>
    <message>
        <source>Card suit</source>
        <translation>Couleur de la carte</translation>
    </message>
    <message>
        <source>Each player&apos;s statistics</source>
        <translation>Statistiques de chaque joueur</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>%1 adds %2 points: total %3</source>
        <translation>%1 encaisse %2 points&#xa0;: total %3</translation>
    </message>
    <message>
        <source>%1 throws: %2 — nothing scored, the pot is lost, minuses %3 of %4</source>
        <translation>%1 lance&#xa0;: %2 — rien de marqué, le pot est perdu, malus %3 sur %4</translation>
    </message>
    <message>
        <source>%1 throws: %2 — %3 scored, pot %4</source>
        <translation>%1 lance&#xa0;: %2 — %3 marqués, pot %4</translation>
    </message>
    <message>
        <source>%1 passes the final gate and wins</source>
        <translation>%1 franchit la porte finale et gagne</translation>
    </message>
    <message>
        <source>%1 cannot add the points: %2</source>
        <translation>%1 ne peut pas encaisser les points&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1&apos;s turn: score %2, minuses %3</source>
        <translation>Au tour de %1&#xa0;: score %2, malus %3</translation>
    </message>
    <message>
        <source>%1 has three minuses and loses %2 points</source>
        <translation>%1 a trois malus et perd %2 points</translation>
    </message>
    <message>
        <source>%1 is outscored and loses %2 points</source>
        <translation>%1 se fait dépasser et perd %2 points</translation>
    </message>
    <message>
        <source>Chart of the totals</source>
        <translation>Graphique des totaux</translation>
    </message>
    <message>
        <source>%1: no totals yet</source>
        <translation>%1&#xa0;: pas encore de total</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n totals, from %2 to %3, highest %4</source>
        <translation>
            <numerusform>%1&#xa0;: %n total, de %2 à %3, le plus haut %4</numerusform>
            <numerusform>%1&#xa0;: %n totaux, de %2 à %3, le plus haut %4</numerusform>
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
        <translation>%1 — pot %2</translation>
    </message>
    <message>
        <source>%1, entry %2: %3</source>
        <comment>a total in the score grid</comment>
        <translation>%1, entrée %2&#xa0;: %3</translation>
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
        <translation>&lt;p&gt;Le programme et les images des cartes sont publiés sous la licence MIT, copyright &amp;copy; The Jorvalen developers.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Jorvalen</source>
        <translation>À propos de Jorvalen</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Jorvalen&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;A score-keeping card game for two to four players at one computer.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Jorvalen&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Un jeu de cartes où l’on marque des points, pour deux à quatre joueurs sur un même ordinateur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Mostrel</source>
        <translation>À propos de Mostrel</translation>
    </message>
    <message>
        <source>Interface version %1</source>
        <translation>Version de l’interface&#xa0;: %1</translation>
    </message>
    <message>
        <source>The library is not loaded: the cards stay empty.</source>
        <translation>La bibliothèque n’est pas chargée&#xa0;: les cartes restent vides.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Mostrel&lt;/h3&gt;&lt;p&gt;The card picture library &quot;Mostrel.dll&quot;.&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;It holds the 52 cards and the card backs, all drawn by our own code when the game is built.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Mostrel&lt;/h3&gt;&lt;p&gt;La bibliothèque d’images de cartes «&#xa0;Mostrel.dll&#xa0;».&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Elle contient les 52 cartes et les dos de cartes, tous dessinés par notre propre code à la compilation du jeu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Jorvalen games (*.%1)</source>
        <translation>Parties Jorvalen (*.%1)</translation>
    </message>
    <message>
        <source>Changes of score, in the order of the game</source>
        <translation>Évolution des scores, dans l’ordre de la partie</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The game&apos;s sounds cannot be played. %1</source>
        <translation>Les sons du jeu ne peuvent pas être joués. %1</translation>
    </message>
    <message>
        <source>No chart: %1</source>
        <translation>Pas de graphique&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Prend effet au prochain démarrage</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>two folders</comment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>The module %1 is missing or cannot be loaded. It belongs in %2.</source>
        <translation>Le module %1 est absent ou ne peut pas être chargé. Il doit se trouver dans %2.</translation>
    </message>
    <message>
        <source>The module %1 is missing or cannot be loaded.</source>
        <translation>Le module %1 est absent ou ne peut pas être chargé.</translation>
    </message>
    <message>
        <source>The module %1 belongs to another version of the program.</source>
        <translation>Le module %1 appartient à une autre version du programme.</translation>
    </message>
    <message>
        <source>The module %1 lacks %2.</source>
        <translation>Il manque %2 au module %1.</translation>
    </message>
    <message>
        <source>game</source>
        <comment>the name Save offers for a game file, before its suffix</comment>
        <translation>partie</translation>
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
        <translation>Méca</translation>
    </message>
    <message>
        <source>Biohazard</source>
        <translation>Biorisque</translation>
    </message>
    <message>
        <source>Firestorm</source>
        <translation>Tempête de feu</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perle</translation>
    </message>
    <message>
        <source>Iceberg</source>
        <translation>Iceberg</translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation>Enfer</translation>
    </message>
    <message>
        <source>Digital Bubble</source>
        <translation>Cyberbulle</translation>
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
        <translation>Cyber-royaume</translation>
    </message>
    <message>
        <source>Hyperlight</source>
        <translation>Hyperlumière</translation>
    </message>
    <message>
        <source>Waterland</source>
        <translation>Pays de l’eau</translation>
    </message>
    <message>
        <source>The Evil Eye</source>
        <translation>Le Mauvais Œil</translation>
    </message>
    <message>
        <source>Bionic Explosion</source>
        <translation>Bio-explosion</translation>
    </message>
    <message>
        <source>Tunnel of Death</source>
        <translation>Tunnel mortel</translation>
    </message>
    <message>
        <source>Black Hole</source>
        <translation>Trou noir</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Trèfle</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Carreau</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pique</translation>
    </message>
    <message>
        <source>The operation completed successfully</source>
        <translation>L’opération a réussi</translation>
    </message>
    <message>
        <source>The data is invalid</source>
        <translation>Les données ne sont pas valides</translation>
    </message>
    <message>
        <source>The parameter is incorrect</source>
        <translation>Le paramètre est incorrect</translation>
    </message>
    <message>
        <source>The specified module could not be found</source>
        <translation>Le module spécifié est introuvable</translation>
    </message>
    <message>
        <source>The specified procedure could not be found</source>
        <translation>La procédure spécifiée est introuvable</translation>
    </message>
    <message>
        <source>The module is not a valid card picture library</source>
        <translation>Le module n’est pas une bibliothèque d’images de cartes valide</translation>
    </message>
    <message>
        <source>The specified resource name cannot be found in the image file</source>
        <translation>Le nom de ressource spécifié est introuvable dans le fichier image</translation>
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
        <translation>Jorvalen, un jeu de cartes où l’on marque des points, pour deux à quatre joueurs sur un même ordinateur.</translation>
    </message>
    <message>
        <source>Shows these options and ends.</source>
        <translation>Affiche ces options et quitte.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Affiche la version du programme et quitte.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>A game file (.jorvalen) to open, as File, Load opens it.</source>
        <translation>Un fichier de partie (.jorvalen) à ouvrir, comme le fait Fichier, Charger.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1&#xa0;: %2
Essayez &apos;%1 --help&apos; pour voir les options.
</translation>
    </message>
    <message>
        <source>one game file at a time, not %1</source>
        <translation>un seul fichier de partie à la fois, pas %1</translation>
    </message>
    <message>
        <source>the game file&apos;s name is empty</source>
        <translation>le nom du fichier de partie est vide</translation>
    </message>
    <message>
        <source>Keeps the settings file QEM.INI in the user&apos;s configuration folder, $XDG_CONFIG_HOME/jorvalen (normally ~/.config/jorvalen), instead of the current folder. The desktop menu starts the game this way.</source>
        <translation>Garde le fichier de paramètres QEM.INI dans le dossier de configuration de l&apos;utilisateur, $XDG_CONFIG_HOME/jorvalen (d&apos;ordinaire ~/.config/jorvalen), au lieu du dossier courant. C&apos;est ainsi que le menu du bureau lance le jeu.</translation>
    </message>
    <message>
        <source>--user-config needs XDG_CONFIG_HOME or HOME to name an absolute folder</source>
        <translation>--user-config a besoin que XDG_CONFIG_HOME ou HOME désigne un dossier absolu</translation>
    </message>
    <message>
        <source>%1: cannot keep the settings in %2: %3
</source>
        <translation>%1&#xa0;: impossible de garder les paramètres dans %2&#xa0;: %3
</translation>
    </message>
</context>
<context>
    <name>ExpertTableText</name>
    <message>
        <source>The expert table %1 cannot be read: %2.</source>
        <translation>La table de l’Expert %1 ne peut pas être lue&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The expert table %1 cannot be read.</source>
        <translation>La table de l’Expert %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>%1 is not an expert table.</source>
        <translation>%1 n’est pas une table de l’Expert.</translation>
    </message>
    <message>
        <source>The expert table %1 is damaged: it is cut short.</source>
        <translation>La table de l’Expert %1 est endommagée&#xa0;: elle est tronquée.</translation>
    </message>
    <message>
        <source>The expert table %1 has format version %2; this program reads version %3.</source>
        <translation>La table de l’Expert %1 est au format version %2&#xa0;; ce programme lit la version %3.</translation>
    </message>
    <message>
        <source>The expert table %1 is damaged: it holds %2 bytes instead of %3.</source>
        <translation>La table de l’Expert %1 est endommagée&#xa0;: elle contient %2 octets au lieu de %3.</translation>
    </message>
    <message>
        <source>The expert table %1 is damaged: its checksum does not match.</source>
        <translation>La table de l’Expert %1 est endommagée&#xa0;: sa somme de contrôle ne correspond pas.</translation>
    </message>
    <message>
        <source>Time left: estimating</source>
        <translation>Temps restant&#xa0;: estimation en cours</translation>
    </message>
    <message>
        <source>Time left: about %1 s</source>
        <translation>Temps restant&#xa0;: environ %1&#xa0;s</translation>
    </message>
    <message>
        <source>Time left: about %1 min</source>
        <translation>Temps restant&#xa0;: environ %1&#xa0;min</translation>
    </message>
    <message>
        <source>The expert table %1 was computed for other rules than the game&apos;s.</source>
        <translation>La table de l’Expert %1 a été calculée pour d’autres règles que celles de la partie.</translation>
    </message>
</context>
<context>
    <name>FileWords</name>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>File too large: the settings would exceed 1 MiB, the most the program reads back</source>
        <translation>Fichier trop volumineux&#xa0;: les paramètres dépasseraient 1 Mio, le maximum que le programme relit</translation>
    </message>
    <message>
        <source>File too large: the records would exceed 1 MiB, the most the program reads back</source>
        <translation>Fichier trop volumineux&#xa0;: les records dépasseraient 1 Mio, le maximum que le programme relit</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossible d’écrire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Not a text file in UTF-8: it is left as it is</source>
        <translation>Ce n&apos;est pas un fichier texte en UTF-8&#xa0;: il est laissé tel quel</translation>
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
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>text</source>
        <translation>du texte</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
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
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>the statistics count %1 players, but the game has %2</source>
        <translation>les statistiques comptent %1 joueurs, mais la partie en a %2</translation>
    </message>
    <message>
        <source>the statistics of player %1: more zero throws than throws</source>
        <translation>les statistiques du joueur %1&#xa0;: plus de lancers nuls que de lancers</translation>
    </message>
    <message>
        <source>the statistics of player %1: more minuses than zero throws</source>
        <translation>les statistiques du joueur %1&#xa0;: plus de malus que de lancers nuls</translation>
    </message>
    <message>
        <source>the statistics of player %1: a best turn above all the points banked</source>
        <translation>les statistiques du joueur %1&#xa0;: un meilleur tour supérieur à tous les points encaissés</translation>
    </message>
    <message>
        <source>the statistics of player %1: fewer throws than turns</source>
        <translation>les statistiques du joueur %1&#xa0;: moins de lancers que de tours</translation>
    </message>
    <message>
        <source>change %1 of the statistics does not follow the totals of player %2</source>
        <translation>le changement %1 des statistiques ne suit pas les totaux du joueur %2</translation>
    </message>
    <message>
        <source>change %1 of the statistics is a bank, but the total of player %2 went from %3 to %4</source>
        <translation>le changement %1 des statistiques est un encaissement, mais le total du joueur %2 est passé de %3 à %4</translation>
    </message>
    <message>
        <source>change %1 of the statistics is a loss, but the total of player %2 went from %3 to %4</source>
        <translation>le changement %1 des statistiques est une perte, mais le total du joueur %2 est passé de %3 à %4</translation>
    </message>
    <message>
        <source>the statistics hold %1 of the %2 totals of player %3</source>
        <translation>les statistiques contiennent %1 des %2 totaux du joueur %3</translation>
    </message>
    <message>
        <source>%1 is %2, but its changes give %3</source>
        <translation>%1 vaut %2, mais ses changements donnent %3</translation>
    </message>
    <message>
        <source>%1 is %2, but its %3 banks and %4 zero throws ended %5 turns</source>
        <translation>%1 vaut %2, mais ses %3 encaissements et %4 lancers nuls ont terminé %5 tours</translation>
    </message>
    <message>
        <source>change %1 of the statistics is a loss for being overtaken, but no bank just before it passed player %2</source>
        <translation>le changement %1 des statistiques est une perte par dépassement, mais aucun encaissement juste avant n’a dépassé le joueur %2</translation>
    </message>
    <message>
        <source>change %1 of the statistics takes player %2 from %3 to %4, past player %5 at %6, but player %5 does not lose %7 points right after it</source>
        <translation>le changement %1 des statistiques fait passer le joueur %2 de %3 à %4, devant le joueur %5 à %6, mais le joueur %5 ne perd pas %7 points juste après</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist</source>
        <translation>«&#xa0;%1&#xa0;» n’existe pas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 bytes long, but a game file holds at most %3 MiB</source>
        <translation>«&#xa0;%1&#xa0;» fait %2 octets, mais un fichier de partie contient au plus %3 Mio</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>this is not readable JSON (%1)</source>
        <translation>ce n’est pas du JSON lisible (%1)</translation>
    </message>
    <message>
        <source>this is not a Jorvalen game file: it holds no JSON object</source>
        <translation>ce n’est pas un fichier de partie Jorvalen&#xa0;: il ne contient aucun objet JSON</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is given twice</source>
        <translation>le champ &quot;%1&quot; figure deux fois</translation>
    </message>
    <message>
        <source>this is not a Jorvalen game file: it names no &quot;format&quot;</source>
        <translation>ce n’est pas un fichier de partie Jorvalen&#xa0;: il n’indique aucun &quot;format&quot;</translation>
    </message>
    <message>
        <source>this is not a Jorvalen game file: its format is &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>ce n’est pas un fichier de partie Jorvalen&#xa0;: son format est &quot;%1&quot;, et non &quot;%2&quot;</translation>
    </message>
    <message>
        <source>version %1 of the game file is not known: this program reads version %2</source>
        <translation>la version %1 du fichier de partie est inconnue&#xa0;: ce programme lit la version %2</translation>
    </message>
    <message>
        <source>%1 has no &quot;%2&quot;</source>
        <translation>%1 n’a pas de &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 has a field &quot;%2&quot; that a game file does not have</source>
        <translation>%1 a un champ &quot;%2&quot; qu’un fichier de partie n’a pas</translation>
    </message>
    <message>
        <source>%1 is %2, not %3</source>
        <translation>%1 est %2, et non %3</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation>%1 vaut %2, ce n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 is %2, far beyond any number of a game</source>
        <translation>%1 vaut %2, bien au-delà de tout nombre d’une partie</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, not %3</source>
        <translation>%1 vaut &quot;%2&quot;, et non %3</translation>
    </message>
    <message>
        <source>%1 is %2, not %3 to %4</source>
        <translation>%1 vaut %2, et non de %3 à %4</translation>
    </message>
    <message>
        <source>the hand holds %1 cards, not %2</source>
        <translation>la main contient %1 cartes, et non %2</translation>
    </message>
    <message>
        <source>The game cannot be kept in a file: %1</source>
        <translation>La partie ne peut pas être conservée dans un fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The game is %1 bytes long, but a game file holds at most %2 MiB</source>
        <translation>La partie fait %1 octets, mais un fichier de partie contient au plus %2 Mio</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a field of the game</comment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>la partie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of player %2</source>
        <translation>&quot;%1&quot; du joueur %2</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>le joueur %1</translation>
    </message>
    <message>
        <source>total %1 of player %2</source>
        <translation>le total %1 du joueur %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of card %2</source>
        <translation>&quot;%1&quot; de la carte %2</translation>
    </message>
    <message>
        <source>card %1</source>
        <translation>la carte %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of the statistics</source>
        <translation>&quot;%1&quot; des statistiques</translation>
    </message>
    <message>
        <source>the &quot;statistics&quot;</source>
        <translation>les &quot;statistics&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of the statistics of player %2</source>
        <translation>&quot;%1&quot; des statistiques du joueur %2</translation>
    </message>
    <message>
        <source>the statistics of player %1</source>
        <translation>les statistiques du joueur %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of change %2 of the statistics</source>
        <translation>&quot;%1&quot; du changement %2 des statistiques</translation>
    </message>
    <message>
        <source>change %1 of the statistics</source>
        <translation>le changement %1 des statistiques</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the game has %1 players, but decisions are kept for two-player games only</source>
        <translation>la partie a %1 joueurs, mais les décisions ne sont gardées que pour les parties à deux</translation>
    </message>
    <message>
        <source>the &quot;decisions&quot; hold no turn, not even the one in play</source>
        <translation>les &quot;decisions&quot; ne contiennent aucun tour, pas même celui en cours</translation>
    </message>
    <message>
        <source>%1 is one more than the %2 turns a game file keeps</source>
        <translation>%1 dépasse d’un les %2 tours qu’un fichier de partie garde</translation>
    </message>
    <message>
        <source>%1 is one more than the %2 choices a game file keeps</source>
        <translation>%1 dépasse d’un les %2 choix qu’un fichier de partie garde</translation>
    </message>
    <message>
        <source>%1 is %2, not 1 or 2</source>
        <translation>%1 est %2, et non 1 ou 2</translation>
    </message>
    <message>
        <source>%1 holds %2 numbers, not one for each of the 2 players</source>
        <translation>%1 contient %2 nombres, et non un pour chacun des 2 joueurs</translation>
    </message>
    <message>
        <source>%1 is %2, a pot that no turn leaves with %3 free cards</source>
        <translation>%1 est %2, un pot qu’aucun tour ne laisse avec %3 cartes libres</translation>
    </message>
    <message>
        <source>%1 begins with player %2 at %3, which the totals of player %2 do not lead on from</source>
        <translation>%1 commence avec le joueur %2 à %3, ce qui ne fait pas suite aux totaux du joueur %2</translation>
    </message>
    <message>
        <source>%1 leaves player %2 at %3, but the totals of player %2 give %4</source>
        <translation>le %1 laisse le joueur %2 à %3, mais les totaux du joueur %2 donnent %4</translation>
    </message>
    <message>
        <source>%1 is player %2&apos;s, but player %3 played the turn before it</source>
        <translation>%1 est au joueur %2, mais le joueur %3 a joué le tour précédent</translation>
    </message>
    <message>
        <source>%1 begins with %2 %3 and %4, but turn %5 left them at %6 and %7</source>
        <comment>%2 is the field, &quot;totals&quot; or &quot;minuses&quot;</comment>
        <translation>%1 commence avec %2 %3 et %4, mais le tour %5 les a laissés à %6 et %7</translation>
    </message>
    <message>
        <source>%1 gives player %2 a minus count of %3, not 0 to %4</source>
        <translation>%1 donne au joueur %2 %3 malus, et non 0 à %4</translation>
    </message>
    <message>
        <source>%1 has a pot of %2, but the throw before it left %3</source>
        <translation>%1 a un pot de %2, mais le lancer précédent a laissé %3</translation>
    </message>
    <message>
        <source>%1 follows a bank that ended the turn</source>
        <translation>%1 suit un encaissement qui a mis fin au tour</translation>
    </message>
    <message>
        <source>%1 adds %2 points to %3, which wins, but the game goes on</source>
        <translation>%1 encaisse %2 points sur %3, ce qui gagne, mais la partie continue</translation>
    </message>
    <message>
        <source>%1 adds %2 points to %3, but the turn goes on</source>
        <translation>%1 encaisse %2 points sur %3, mais le tour continue</translation>
    </message>
    <message>
        <source>%1 adds %2 points to %3, which the gates refuse</source>
        <translation>%1 encaisse %2 points sur %3, ce que les portes refusent</translation>
    </message>
    <message>
        <source>%1, the last, is player %2&apos;s, but player %3 is to move</source>
        <translation>%1, le dernier, est au joueur %2, mais c’est au joueur %3 de jouer</translation>
    </message>
    <message>
        <source>%1, the last, has player %2 at %3 with %4 minuses, but the game has %5 with %6</source>
        <translation>%1, le dernier, a le joueur %2 à %3 avec %4 malus, mais la partie a %5 avec %6</translation>
    </message>
    <message>
        <source>%1 throws at a pot of %2, but the game&apos;s pot is %3</source>
        <translation>%1 lance sur un pot de %2, mais le pot de la partie est de %3</translation>
    </message>
    <message>
        <source>turn %1 of the decisions</source>
        <translation>le tour %1 des décisions</translation>
    </message>
    <message>
        <source>number %1 of &quot;%2&quot; of turn %3 of the decisions</source>
        <translation>le nombre %1 de &quot;%2&quot; du tour %3 des décisions</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of turn %2 of the decisions</source>
        <translation>&quot;%1&quot; du tour %2 des décisions</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of choice %2 of turn %3 of the decisions</source>
        <translation>&quot;%1&quot; du choix %2 du tour %3 des décisions</translation>
    </message>
    <message>
        <source>choice %1 of turn %2 of the decisions</source>
        <translation>le choix %1 du tour %2 des décisions</translation>
    </message>
    <message>
        <source>%1 is %2, but the decisions record at least %3</source>
        <translation>%1 vaut %2, mais les décisions en consignent au moins %3</translation>
    </message>
    <message>
        <source>%1 gives player %2 %3 minuses, but the totals before it never reached %4, where minuses begin</source>
        <translation>%1 donne au joueur %2 %3 malus, mais les totaux d&apos;avant n&apos;ont jamais atteint %4, où les malus commencent</translation>
    </message>
    <message>
        <source>%1 is %2, but the throw before it had %3: a throw that scores holds at least one more card, or frees all five</source>
        <translation>%1 vaut %2, mais le lancer d&apos;avant en avait %3&#xa0;: un lancer qui marque garde au moins une carte de plus, ou libère les cinq</translation>
    </message>
    <message>
        <source>the file cannot be removed (%1), and a game left there would be resumed a second time</source>
        <translation>le fichier ne peut pas être supprimé (%1), et une partie laissée là serait reprise une seconde fois</translation>
    </message>
    <message>
        <source>%1 holds half of a character (a lone surrogate), not text</source>
        <translation>%1 contient une moitié de caractère (un substitut isolé), pas du texte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of the rules</source>
        <translation>&quot;%1&quot; des règles</translation>
    </message>
    <message>
        <source>the &quot;rules&quot;</source>
        <translation>les &quot;rules&quot;</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>Starting gate</source>
        <translation>Porte de départ</translation>
    </message>
    <message>
        <source>Second gate</source>
        <translation>Deuxième porte</translation>
    </message>
    <message>
        <source>Mid-way gate</source>
        <translation>Porte médiane</translation>
    </message>
    <message>
        <source>Final gate</source>
        <translation>Porte finale</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn</source>
        <translation>C’est au tour de %1</translation>
    </message>
    <message>
        <source>%1 scored zero and got a minus</source>
        <translation>%1 n’a rien marqué et écope d’un malus</translation>
    </message>
    <message>
        <source>You scored zero. You got a minus</source>
        <translation>Vous n’avez rien marqué. Vous écopez d’un malus</translation>
    </message>
    <message>
        <source>%1 scored three minuses and loses %2 points</source>
        <translation>%1 a trois malus et perd %2 points</translation>
    </message>
    <message>
        <source>You scored three minuses. You lose %1 points</source>
        <translation>Vous avez trois malus. Vous perdez %1 points</translation>
    </message>
    <message>
        <source>Player %1 is outscored and loses %2 points</source>
        <translation>Le joueur %1 s’est fait dépasser et perd %2 points</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>You are in a gate. You need to score %1 more points to add them</source>
        <translation>Vous êtes dans une porte. Il vous faut encore %1 points pour pouvoir encaisser</translation>
    </message>
    <message>
        <source>You must score at least %1 more points to pass the starting gate</source>
        <translation>Il vous faut encore au moins %1 points pour franchir la porte de départ</translation>
    </message>
    <message>
        <source>You may not have more than %1 points in the final gate</source>
        <translation>Dans la porte finale, vous ne pouvez pas avoir plus de %1 points</translation>
    </message>
    <message>
        <source>CONGRATS !</source>
        <translation>BRAVO&#xa0;!</translation>
    </message>
    <message>
        <source>%1 has passed the final gate and wins.</source>
        <translation>%1 a franchi la porte finale et gagne.</translation>
    </message>
    <message>
        <source>You have passed the final gate. You win!</source>
        <translation>Vous avez franchi la porte finale. Vous gagnez&#xa0;!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Free Scoring (%1)</source>
        <translation>Score libre (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a gate and the total</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (Computer, %2)</source>
        <translation>%1 (ordinateur, %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a player and the final total</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 wins the game.

Final totals:
%2</source>
        <translation>%1 gagne la partie.

Scores finaux&#xa0;:
%2</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>There is no game in progress to save.</source>
        <translation>Il n’y a aucune partie en cours à enregistrer.</translation>
    </message>
    <message>
        <source>The game was not saved.

%1</source>
        <translation>La partie n’a pas été enregistrée.

%1</translation>
    </message>
    <message>
        <source>The game in &quot;%1&quot; cannot be loaded.

%2</source>
        <translation>La partie «&#xa0;%1&#xa0;» ne peut pas être chargée.

%2</translation>
    </message>
    <message>
        <source>The last game cannot be resumed.

%1

The file was set aside as &quot;%2&quot;.</source>
        <translation>La dernière partie ne peut pas être reprise.

%1

Le fichier a été mis de côté sous le nom «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The last game cannot be resumed.

%1

The file was removed.</source>
        <translation>La dernière partie ne peut pas être reprise.

%1

Le fichier a été supprimé.</translation>
    </message>
    <message>
        <source>The last game cannot be resumed.

%1</source>
        <translation>La dernière partie ne peut pas être reprise.

%1</translation>
    </message>
    <message>
        <source>The game in progress could not be kept for Resume Last Game.

%1</source>
        <translation>La partie en cours n’a pas pu être conservée pour «&#xa0;Reprendre la dernière partie&#xa0;».

%1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne peut pas être créé.</translation>
    </message>
    <message>
        <source>%1

Start new records and replace the file?</source>
        <translation>%1

Repartir de records vierges et remplacer le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Expert players play as Good: %1</source>
        <translation>Les joueurs de niveau Expert jouent comme Bon&#xa0;: %1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <comment>a seat&apos;s name until a player names it</comment>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>%1 scored zero</source>
        <translation>%1 n’a rien marqué</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>PARTIE TERMINÉE</translation>
    </message>
    <message>
        <source>Seat %1: no player</source>
        <comment>a score column no player of the game has</comment>
        <translation>Place %1&#xa0;: aucun joueur</translation>
    </message>
    <message>
        <source>%1

Forget the oldest names when the next won game is recorded? With No, the file is left as it is.</source>
        <translation>%1

Oublier les noms les plus anciens quand la prochaine partie gagnée sera enregistrée&#xa0;? Avec Non, le fichier est laissé tel quel.</translation>
    </message>
    <message>
        <source>Expert players play as Good until the Expert&apos;s table for these rules is computed. It is computed now while you play, and kept for later games under the same rules.</source>
        <translation>Les joueurs de niveau Expert jouent comme Bon jusqu&apos;à ce que la table de l&apos;Expert pour ces règles soit calculée. Elle est calculée maintenant pendant que vous jouez, puis conservée pour les parties suivantes avec les mêmes règles.</translation>
    </message>
</context>
<context>
    <name>GuideText</name>
    <message>
        <source>Player&apos;s Guide</source>
        <translation>Guide du joueur</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Not found.</source>
        <translation>Introuvable.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Player&apos;s Guide&lt;/h2&gt;&lt;p&gt;Jorvalen is a card game for two to four players who share one computer and take turns. The first player to reach %1 points wins.&lt;/p&gt;&lt;p&gt;How to throw, score and bank, and what the gates, minuses and overtaking do, is told in &lt;i&gt;Help, Rules of the game...&lt;/i&gt; (F1). This guide shows how to use the program.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Guide du joueur&lt;/h2&gt;&lt;p&gt;Jorvalen est un jeu de cartes pour deux à quatre joueurs qui partagent un même ordinateur et jouent chacun à leur tour. Le premier à atteindre %1 points gagne.&lt;/p&gt;&lt;p&gt;La façon de lancer, de marquer et d’encaisser, ainsi que le rôle des portes, des malus et du dépassement, sont expliqués dans &lt;i&gt;Aide, Règles du jeu...&lt;/i&gt; (F1). Ce guide vous montre comment vous servir du programme.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Starting a game&lt;/h3&gt;&lt;p&gt;&lt;i&gt;File, New Game&lt;/i&gt; (Ctrl+N) opens the new-game dialog:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Number of Players&lt;/b&gt;: two, three or four.&lt;/li&gt;&lt;li&gt;Each seat&apos;s &lt;b&gt;name&lt;/b&gt;, and who plays it (&lt;b&gt;Played by&lt;/b&gt;): a person, or the computer as Easy, Good or Expert.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rules&lt;/b&gt;: the game as designed, a ready-made variant such as a quick game, or your own rules (&lt;i&gt;Custom…&lt;/i&gt;), checked as you type.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Enter starts the game and Escape cancels. The dialog remembers the players, seats and rules of your last game.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Commencer une partie&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Fichier, Nouvelle partie&lt;/i&gt; (Ctrl+N) ouvre la boîte de dialogue de nouvelle partie&#xa0;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Nombre de joueurs&lt;/b&gt;&#xa0;: deux, trois ou quatre.&lt;/li&gt;&lt;li&gt;Pour chaque place, le &lt;b&gt;nom&lt;/b&gt; et qui la joue (&lt;b&gt;Joué par&lt;/b&gt;)&#xa0;: un humain, ou l’ordinateur au niveau Facile, Bon ou Expert.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Règles&lt;/b&gt;&#xa0;: les règles d’origine, une variante toute prête comme une partie rapide, ou vos propres règles (&lt;i&gt;Personnalisées…&lt;/i&gt;), vérifiées au fil de la saisie.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Entrée lance la partie, Échap annule. La boîte de dialogue retient les joueurs, les places et les règles de votre dernière partie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your turn&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Throw Cards&lt;/b&gt; (Ctrl+T) throws the cards that have not scored yet, or all five again once every card has scored; what they score goes into the pot.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Add Points&lt;/b&gt; (Ctrl+P) banks the pot onto your total and passes the turn, if the gates let the pot in.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A throw that scores nothing loses the pot. A box tells you of each zero throw, minus and overtaking and whose turn is next; Enter or Escape closes it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Votre tour&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Lancer les cartes&lt;/b&gt; (Ctrl+T) lance les cartes qui n’ont pas encore marqué, ou de nouveau les cinq une fois que toutes ont marqué&#xa0;; ce qu’elles marquent va au pot.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Encaisser&lt;/b&gt; (Ctrl+P) ajoute le pot à votre total et passe la main, si les portes acceptent le pot.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Un lancer qui ne marque rien fait perdre le pot. Une boîte vous signale chaque lancer nul, chaque malus, chaque dépassement et à qui c’est le tour&#xa0;; Entrée ou Échap la ferme.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Saving and resuming&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;File, Save...&lt;/i&gt; (Ctrl+S) saves the game in progress to a game file.&lt;/li&gt;&lt;li&gt;&lt;i&gt;File, Load...&lt;/i&gt; (Ctrl+O) takes a saved game up again exactly where it stood. A damaged file is refused with what is wrong and on which line, and the game on screen stays as it was.&lt;/li&gt;&lt;li&gt;Close the window in the middle of a game and it is kept: &lt;i&gt;File, Resume Last Game&lt;/i&gt; takes it up again, once.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A game file also opens with a double-click in your file manager.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Enregistrer et reprendre&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Fichier, Enregistrer...&lt;/i&gt; (Ctrl+S) enregistre la partie en cours dans un fichier de partie.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Fichier, Charger...&lt;/i&gt; (Ctrl+O) reprend une partie enregistrée exactement où elle en était. Un fichier abîmé est refusé, avec l’erreur et la ligne où elle se trouve, et la partie à l’écran reste telle quelle.&lt;/li&gt;&lt;li&gt;Si vous fermez la fenêtre en pleine partie, celle-ci est conservée&#xa0;: &lt;i&gt;Fichier, Reprendre la dernière partie&lt;/i&gt; la reprend, une seule fois.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Un fichier de partie s’ouvre aussi d’un double-clic dans votre gestionnaire de fichiers.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Playing against the computer&lt;/h3&gt;&lt;p&gt;Any seat can be played by the computer, at one of three strengths:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Easy&lt;/b&gt; banks once its pot reaches a mark it picks afresh each turn.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Good&lt;/b&gt; weighs what throwing and banking can be expected to add in this turn.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Expert&lt;/b&gt; plays a two-player game as well as it can be played.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;i&gt;Options, Computer Speed&lt;/i&gt; sets its pace: Slow, Normal, Fast or Instant. The computer&apos;s boxes close by themselves; the box that hands the turn to you waits for you. In a game with a computer seat, &lt;i&gt;Help, Move Log...&lt;/i&gt; (Ctrl+L) lists every move, turn by turn, with each player&apos;s total.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Jouer contre l’ordinateur&lt;/h3&gt;&lt;p&gt;Chaque place peut être jouée par l’ordinateur, à l’un de ses trois niveaux&#xa0;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Facile&lt;/b&gt; encaisse dès que son pot atteint un seuil qu’il choisit à nouveau à chaque tour.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bon&lt;/b&gt; pèse ce que lancer et encaisser devraient rapporter pendant ce tour.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Expert&lt;/b&gt; joue une partie à deux aussi bien qu’on puisse la jouer.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;i&gt;Options, Vitesse de l’ordinateur&lt;/i&gt; règle son rythme&#xa0;: Lente, Normale, Rapide ou Instantanée. Les boîtes de l’ordinateur se ferment d’elles-mêmes&#xa0;; celle qui vous passe la main vous attend. Dans une partie avec l’ordinateur, &lt;i&gt;Aide, Journal des coups...&lt;/i&gt; (Ctrl+L) liste chaque coup, tour par tour, avec le total de chaque joueur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Hint and odds line&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Help, Hint&lt;/i&gt; (Ctrl+H) tells you, on your turn:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the chance that your next throw scores nothing and loses the pot;&lt;/li&gt;&lt;li&gt;the points the next throw brings on average;&lt;/li&gt;&lt;li&gt;whether &lt;b&gt;Add Points&lt;/b&gt; would be accepted now, and if not, which gate refuses the pot and which pots it would take;&lt;/li&gt;&lt;li&gt;the better choice, throw or bank, with what each is worth. In a two-player game this is the Expert&apos;s own choice, with your chance to win either way.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;i&gt;Options, Odds Line&lt;/i&gt; keeps a short line of these odds under the score area, for every player&apos;s turn.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Conseil et ligne des chances&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Aide, Conseil&lt;/i&gt; (Ctrl+H) vous indique, pendant votre tour&#xa0;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;la probabilité que votre prochain lancer ne marque rien et vous fasse perdre le pot&#xa0;;&lt;/li&gt;&lt;li&gt;les points que le prochain lancer rapporte en moyenne&#xa0;;&lt;/li&gt;&lt;li&gt;si &lt;b&gt;Encaisser&lt;/b&gt; serait accepté maintenant et, sinon, quelle porte refuse le pot et quels pots elle accepterait&#xa0;;&lt;/li&gt;&lt;li&gt;le meilleur choix, lancer ou encaisser, avec ce que vaut chacun. Dans une partie à deux, c’est le choix de l’Expert lui-même, avec vos chances de gagner dans chaque cas.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;i&gt;Options, Ligne des chances&lt;/i&gt; affiche ces chances sur une courte ligne sous la zone des scores, à chaque tour.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Statistics&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Help, Statistics...&lt;/i&gt; (F9) opens a window that follows the game while you play:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;a chart of each player&apos;s total over the game, with the gates shaded behind it;&lt;/li&gt;&lt;li&gt;for each player: turns, throws, zero throws, minuses, losses by minuses and by being overtaken, the best turn and the mean points banked per turn;&lt;/li&gt;&lt;li&gt;the records across games: games played and won by each name, the fewest turns to win, the best turn and the longest game. &lt;b&gt;Clear Records&lt;/b&gt; asks before it clears them.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Statistiques&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Aide, Statistiques...&lt;/i&gt; (F9) ouvre une fenêtre qui suit la partie pendant que vous jouez&#xa0;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;un graphique du total de chaque joueur au fil de la partie, avec les portes ombrées à l’arrière-plan&#xa0;;&lt;/li&gt;&lt;li&gt;pour chaque joueur&#xa0;: tours, lancers, lancers nuls, malus, pertes dues aux malus et aux dépassements, meilleur tour et moyenne des points encaissés par tour&#xa0;;&lt;/li&gt;&lt;li&gt;les records de toutes les parties&#xa0;: parties jouées et gagnées par nom, victoire la plus rapide, meilleur tour et partie la plus longue. &lt;b&gt;Effacer les records&lt;/b&gt; demande confirmation avant de les effacer.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Reviewing a game&lt;/h3&gt;&lt;p&gt;In a two-player game, &lt;b&gt;Review&lt;/b&gt; in the Statistics window weighs every choice to throw or bank against the Expert&apos;s:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;a chart of each player&apos;s chance to win over the game;&lt;/li&gt;&lt;li&gt;how much chance to win each player gave up, in all and per choice;&lt;/li&gt;&lt;li&gt;each player&apos;s costliest choices. Pick one, and the chart marks where in the game it was made.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;After a two-player game against the computer, &lt;b&gt;Review the Game&lt;/b&gt; in the final box opens it at once.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Analyser une partie&lt;/h3&gt;&lt;p&gt;Dans une partie à deux, &lt;b&gt;Analyse&lt;/b&gt; dans la fenêtre des statistiques compare chaque choix entre lancer et encaisser à celui de l’Expert&#xa0;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;un graphique des chances de gagner de chaque joueur au fil de la partie&#xa0;;&lt;/li&gt;&lt;li&gt;les chances de gagner que chaque joueur a laissées filer, au total et par choix&#xa0;;&lt;/li&gt;&lt;li&gt;les choix les plus coûteux de chaque joueur. Sélectionnez-en un&#xa0;: le graphique marque le moment de la partie où il a été fait.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Après une partie à deux contre l’ordinateur, &lt;b&gt;Analyser la partie&lt;/b&gt; dans la boîte finale ouvre directement l’analyse.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Options and language&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Options, Environment...&lt;/i&gt; (Ctrl+E): sound effects, card animations, the card back, your own card pictures and the window&apos;s backgrounds.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Options, Computer Speed&lt;/i&gt;: the pace of the computer&apos;s moves.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Options, Odds Line&lt;/i&gt;: the line of odds under the score area.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Options, Language&lt;/i&gt;: English, German, French or Spanish, or the system&apos;s language, from the next start.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Options et langue&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Options, Environnement...&lt;/i&gt; (Ctrl+E)&#xa0;: effets sonores, animation des cartes, dos des cartes, vos propres images de cartes et fonds de la fenêtre.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Options, Vitesse de l’ordinateur&lt;/i&gt;&#xa0;: le rythme des coups de l’ordinateur.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Options, Ligne des chances&lt;/i&gt;&#xa0;: la ligne des chances sous la zone des scores.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Options, Langue&lt;/i&gt;&#xa0;: anglais, allemand, français ou espagnol, ou la langue du système, au prochain démarrage.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;&lt;table cellspacing=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;Ctrl+N&lt;/td&gt;&lt;td&gt;New game&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+S&lt;/td&gt;&lt;td&gt;Save the game&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+O&lt;/td&gt;&lt;td&gt;Load a game&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+T&lt;/td&gt;&lt;td&gt;Throw Cards&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+P&lt;/td&gt;&lt;td&gt;Add Points&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+H&lt;/td&gt;&lt;td&gt;Hint&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+E&lt;/td&gt;&lt;td&gt;Options&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;Rules of the game&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F9&lt;/td&gt;&lt;td&gt;Statistics&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+L&lt;/td&gt;&lt;td&gt;Move Log&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Q&lt;/td&gt;&lt;td&gt;Exit&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Every menu item shows its key. Boxes close with Enter or Escape. A screen reader (Orca) hears every part of the windows by name, and every move as it happens.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Touches&lt;/h3&gt;&lt;table cellspacing=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;Ctrl+N&lt;/td&gt;&lt;td&gt;Nouvelle partie&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+S&lt;/td&gt;&lt;td&gt;Enregistrer la partie&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+O&lt;/td&gt;&lt;td&gt;Charger une partie&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+T&lt;/td&gt;&lt;td&gt;Lancer les cartes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+P&lt;/td&gt;&lt;td&gt;Encaisser&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+H&lt;/td&gt;&lt;td&gt;Conseil&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+E&lt;/td&gt;&lt;td&gt;Options&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;Règles du jeu&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F9&lt;/td&gt;&lt;td&gt;Statistiques&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+L&lt;/td&gt;&lt;td&gt;Journal des coups&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Q&lt;/td&gt;&lt;td&gt;Quitter&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Chaque élément de menu affiche sa touche. Les boîtes se ferment avec Entrée ou Échap. Un lecteur d’écran (Orca) annonce chaque élément des fenêtres par son nom, et chaque coup au moment où il est joué.&lt;/p&gt;</translation>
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
        <translation>%1 et plus pour gagner</translation>
    </message>
    <message>
        <source>%1 and more</source>
        <translation>%1 et plus</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>exactement %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation>%1 ou %2</translation>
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
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Add Points now: refused by the Starting gate; it lets you add a pot of %1.</source>
        <translation>Encaisser maintenant&#xa0;: refusé par la Porte de départ&#xa0;; elle accepte un pot&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Add Points now: refused: you are in the %1 and the new total would be in a gate again; the gate lets you add a pot of %2.</source>
        <translation>Encaisser maintenant&#xa0;: refusé&#xa0;: vous êtes dans la %1 et le nouveau total retomberait dans une porte&#xa0;; la porte accepte un pot&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Add Points now: refused: from the %1 you may not end between %2 and %3; the gate lets you add a pot of %4.</source>
        <translation>Encaisser maintenant&#xa0;: refusé&#xa0;: depuis la %1, vous ne pouvez pas finir entre %2 et %3&#xa0;; la porte accepte un pot&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Add Points: nothing thrown yet; any points you throw can be added.</source>
        <translation>Encaisser&#xa0;: rien de lancé pour l’instant&#xa0;; tous les points que vous marquerez pourront être encaissés.</translation>
    </message>
    <message>
        <source>Add Points: nothing thrown yet; the %1 lets you add a pot of %2.</source>
        <translation>Encaisser&#xa0;: rien de lancé pour l’instant&#xa0;; la %1 accepte un pot&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Add Points now: accepted; your total would be %1.</source>
        <translation>Encaisser maintenant&#xa0;: accepté&#xa0;; votre total serait de %1.</translation>
    </message>
    <message>
        <source>Add Points now: accepted, and you win the game!</source>
        <translation>Encaisser maintenant&#xa0;: accepté, et vous gagnez la partie&#xa0;!</translation>
    </message>
    <message>
        <source>Add Points</source>
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>Throw Cards</source>
        <translation>Lancer les cartes</translation>
    </message>
    <message>
        <source>Advice: %1</source>
        <translation>Conseil&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 chance to win</source>
        <translation>%1 de chances de gagner</translation>
    </message>
    <message>
        <source>%1 points expected this turn</source>
        <translation>%1 points espérés ce tour-ci</translation>
    </message>
    <message>
        <source>  - Add Points: %1</source>
        <translation>  - Encaisser&#xa0;: %1</translation>
    </message>
    <message>
        <source>not possible now</source>
        <translation>impossible pour l’instant</translation>
    </message>
    <message>
        <source>  - Throw Cards: %1</source>
        <translation>  - Lancer les cartes&#xa0;: %1</translation>
    </message>
    <message>
        <source>(The Expert&apos;s chances against your opponent, both playing their best.)</source>
        <translation>(Les chances selon l’Expert contre votre adversaire, chacun jouant au mieux.)</translation>
    </message>
    <message>
        <source>(The Expert&apos;s table is not available, so the advice weighs points.)</source>
        <translation>(La table de l’Expert n’est pas disponible&#xa0;: le conseil se fonde sur les points.)</translation>
    </message>
    <message>
        <source>(With more than two players the advice weighs the points you can expect to add in this turn.)</source>
        <translation>(À plus de deux joueurs, le conseil se fonde sur les points que vous pouvez espérer encaisser ce tour-ci.)</translation>
    </message>
    <message>
        <source>%1: your total is %2 and you have %3 points to add.</source>
        <translation>%1&#xa0;: votre total est de %2 et vous avez %3 points dans le pot.</translation>
    </message>
    <message>
        <source>  - chance that it scores nothing and you lose your %1 points: %2</source>
        <translation>  - risque qu’il ne marque rien et que vous perdiez vos %1 points&#xa0;: %2</translation>
    </message>
    <message>
        <source>  - chance that it scores nothing: %1</source>
        <translation>  - risque qu’il ne marque rien&#xa0;: %1</translation>
    </message>
    <message>
        <source>  - points it scores on average: %1</source>
        <translation>  - points marqués en moyenne&#xa0;: %1</translation>
    </message>
    <message>
        <source>nothing to add yet</source>
        <translation>rien à encaisser</translation>
    </message>
    <message>
        <source>Add Points accepted</source>
        <translation>Encaissement accepté</translation>
    </message>
    <message>
        <source>Add Points wins</source>
        <translation>Encaisser fait gagner</translation>
    </message>
    <message>
        <source>refused (%1): pot %2</source>
        <translation>refusé (%1)&#xa0;: pot %2</translation>
    </message>
    <message numerus="yes">
        <source>Next throw, with %n card:</source>
        <translation>
            <numerusform>Prochain lancer, avec %n carte :</numerusform>
            <numerusform>Prochain lancer, avec %n cartes :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Next throw, with %n cards:</source>
        <translation>
            <numerusform>Prochain lancer, avec %n carte :</numerusform>
            <numerusform>Prochain lancer, avec %n cartes :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zero throw with %n card: %1   |   %2</source>
        <translation>
            <numerusform>Lancer nul avec %n carte : %1   |   %2</numerusform>
            <numerusform>Lancer nul avec %n cartes : %1   |   %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zero throw with %n cards: %1   |   %2</source>
        <translation>
            <numerusform>Lancer nul avec %n carte : %1   |   %2</numerusform>
            <numerusform>Lancer nul avec %n cartes : %1   |   %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HouseRulesText</name>
    <message>
        <source>winning total</source>
        <translation>total gagnant</translation>
    </message>
    <message>
        <source>entry score</source>
        <translation>score d’entrée</translation>
    </message>
    <message>
        <source>start of the Second gate</source>
        <translation>début de la deuxième porte</translation>
    </message>
    <message>
        <source>end of the Second gate</source>
        <translation>fin de la deuxième porte</translation>
    </message>
    <message>
        <source>start of the Mid-way gate</source>
        <translation>début de la porte médiane</translation>
    </message>
    <message>
        <source>end of the Mid-way gate</source>
        <translation>fin de la porte médiane</translation>
    </message>
    <message>
        <source>start of the Final gate</source>
        <translation>début de la porte finale</translation>
    </message>
    <message>
        <source>total allowed in the Final gate</source>
        <translation>total permis dans la porte finale</translation>
    </message>
    <message>
        <source>minus limit</source>
        <translation>limite de malus</translation>
    </message>
    <message>
        <source>penalty for the minus limit</source>
        <translation>pénalité à la limite de malus</translation>
    </message>
    <message>
        <source>penalty for being overtaken</source>
        <translation>pénalité pour un dépassement subi</translation>
    </message>
    <message>
        <source>the %1 is %2, not one less than a multiple of %3</source>
        <translation>%1 : %2 n’est pas un multiple de %3 moins un</translation>
    </message>
    <message>
        <source>the %1 is %2, not a multiple of %3</source>
        <translation>%1 : %2 n’est pas un multiple de %3</translation>
    </message>
    <message>
        <source>the %1 is %2, not %3 to %4</source>
        <translation>%1 : %2 n’est pas compris entre %3 et %4</translation>
    </message>
    <message>
        <source>House rules</source>
        <translation>Règles maison</translation>
    </message>
    <message>
        <source>These rules can be played.</source>
        <translation>Ces règles sont jouables.</translation>
    </message>
    <message>
        <source>These rules cannot be played: %1.</source>
        <translation>Ces règles ne sont pas jouables&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personnalisées…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the program&apos;s title, then the rules&apos; title</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Minuses (none count) :</source>
        <translation>Malus (non comptés)&#xa0;:</translation>
    </message>
    <message>
        <source>Minuses (%1 for -%2) :</source>
        <translation>Malus (%1 = -%2)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 throws %2: %3, pot %4</source>
        <translation>%1 lance %2&#xa0;: %3, pot %4</translation>
    </message>
    <message>
        <source>%1 throws %2: nothing, the pot of %3 is lost</source>
        <translation>%1 lance %2&#xa0;: rien, le pot de %3 est perdu</translation>
    </message>
    <message>
        <source>%1 throws %2: nothing</source>
        <translation>%1 lance %2&#xa0;: rien</translation>
    </message>
    <message>
        <source>%1 gets a minus (%2 of %3)</source>
        <translation>%1 écope d’un malus (%2 sur %3)</translation>
    </message>
    <message>
        <source>%1 loses %2 points for three minuses: %3</source>
        <translation>%1 perd %2 points pour trois malus&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 banks %2: %3</source>
        <translation>%1 encaisse %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 offers %2: refused by the %3</source>
        <translation>%1 veut encaisser %2&#xa0;: refusé par la %3</translation>
    </message>
    <message>
        <source>%1 is overtaken and loses %2 points: %3</source>
        <translation>%1 se fait dépasser et perd %2 points&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 banks %2 and wins: %3</source>
        <translation>%1 encaisse %2 et gagne&#xa0;: %3</translation>
    </message>
    <message>
        <source>Move Log</source>
        <translation>Journal des coups</translation>
    </message>
    <message>
        <source>Turn %1: %2</source>
        <comment>a turn&apos;s heading in the move log</comment>
        <translation>Tour %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a player&apos;s name and total</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Totals: %1</source>
        <translation>Totaux&#xa0;: %1</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close without reloading the settings file, which cannot be read</source>
        <translation>Fermer sans recharger le fichier des paramètres, qui est illisible</translation>
    </message>
    <message>
        <source>Choose Color 2...</source>
        <translation>Couleur 2...</translation>
    </message>
    <message>
        <source>Choose Image...</source>
        <translation>Image...</translation>
    </message>
    <message>
        <source>Bitmap or Jpeg Images (*.bmp *.jpg);;JPEG Image File (*.jpg);;Bitmaps (*.bmp)</source>
        <translation>Images Bitmap ou JPEG (*.bmp *.jpg);;Fichier image JPEG (*.jpg);;Bitmaps (*.bmp)</translation>
    </message>
</context>
<context>
    <name>RecordsText</name>
    <message>
        <source>not JSON text (%1 at byte %2)</source>
        <translation>ce n’est pas du texte JSON (%1 à l’octet %2)</translation>
    </message>
    <message>
        <source>not a records file of Jorvalen</source>
        <translation>ce n’est pas un fichier de records de Jorvalen</translation>
    </message>
    <message>
        <source>a version of the records file this program does not know</source>
        <translation>une version du fichier des records que ce programme ne connaît pas</translation>
    </message>
    <message>
        <source>&quot;players&quot; is not a list</source>
        <translation>&quot;players&quot; n’est pas une liste</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>ce n’est pas un objet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from 0 up</source>
        <translation>&quot;%1&quot; n’est pas un nombre entier positif ou nul</translation>
    </message>
    <message>
        <source>&quot;name&quot; is not a player&apos;s name of at most %1 characters and %2 bytes</source>
        <translation>&quot;name&quot; n’est pas un nom de joueur d’au plus %1 caractères et %2 octets</translation>
    </message>
    <message>
        <source>more games won than played</source>
        <translation>plus de parties gagnées que jouées</translation>
    </message>
    <message>
        <source>the name %1 is listed twice</source>
        <translation>le nom %1 figure deux fois</translation>
    </message>
    <message>
        <source>a record of 0</source>
        <translation>un record de 0</translation>
    </message>
    <message>
        <source>player %1 of &quot;players&quot;: %2</source>
        <translation>joueur %1 de &quot;players&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <comment>a record and its fault</comment>
        <translation>&quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>The records file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Le fichier des records «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 names, more than the %2 the records keep</source>
        <translation>%1 noms, plus que les %2 que gardent les records</translation>
    </message>
    <message>
        <source>The records file &quot;%1&quot; lists %2 names, but the records keep the latest %3.</source>
        <translation>Le fichier des records «&#xa0;%1&#xa0;» compte %2 noms, mais les records gardent les %3 derniers.</translation>
    </message>
</context>
<context>
    <name>ReviewText</name>
    <message>
        <source>Add Points</source>
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>Throw Cards</source>
        <translation>Lancer les cartes</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>A&amp;nalyse</translation>
    </message>
    <message>
        <source>Review of the choices against the Expert</source>
        <translation>Analyse des choix face à l’Expert</translation>
    </message>
    <message>
        <source>No game yet.</source>
        <translation>Pas encore de partie.</translation>
    </message>
    <message>
        <source>The review is for two-player games.</source>
        <translation>L’analyse est réservée aux parties à deux.</translation>
    </message>
    <message>
        <source>The review needs the Expert&apos;s table, which cannot be read.</source>
        <translation>L’analyse a besoin de la table de l’Expert, qui ne peut pas être lue.</translation>
    </message>
    <message>
        <source>This game holds a choice that the Expert&apos;s table does not reach.</source>
        <translation>Cette partie contient un choix que la table de l’Expert ne couvre pas.</translation>
    </message>
    <message>
        <source>%1 against %2, minuses %3 and %4, pot %5</source>
        <comment>the chooser&apos;s total first</comment>
        <translation>%1 contre %2, malus %3 et %4, pot %5</translation>
    </message>
    <message>
        <source>%1 gave up nothing: every choice was the Expert&apos;s.</source>
        <translation>%1 n’a rien perdu&#xa0;: chaque choix était celui de l’Expert.</translation>
    </message>
    <message>
        <source>Turn starts and choices</source>
        <translation>Débuts de tour et choix</translation>
    </message>
    <message>
        <source>Chance to win (%)</source>
        <translation>Chances de gagner (%)</translation>
    </message>
    <message>
        <source>Turn %1, choice %2</source>
        <translation>Tour %1, choix %2</translation>
    </message>
    <message>
        <source>&amp;Review the Game</source>
        <translation>A&amp;nalyser la partie</translation>
    </message>
    <message numerus="yes">
        <source>%1 gave up %2 of the chance to win in %n choice, %3 per choice.</source>
        <comment>a player, the chance given up in all, per choice</comment>
        <translation>
            <numerusform>%1 a perdu %2 de chances de gagner en %n choix, %3 par choix.</numerusform>
            <numerusform>%1 a perdu %2 de chances de gagner en %n choix, %3 par choix.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gave up %2 of the chance to win in %n choices, %3 per choice.</source>
        <comment>a player, the chance given up in all, per choice</comment>
        <translation>
            <numerusform>%1 a perdu %2 de chances de gagner en %n choix, %3 par choix.</numerusform>
            <numerusform>%1 a perdu %2 de chances de gagner en %n choix, %3 par choix.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, turn %2: %3, %n free card. Chose %4, the Expert chooses %5: %6 given up.</source>
        <comment>name, turn, situation, free cards, choice, the Expert&apos;s, cost</comment>
        <translation>
            <numerusform>%1, tour %2 : %3, %n carte libre. Choix : %4, l’Expert choisit %5 : %6 perdus.</numerusform>
            <numerusform>%1, tour %2 : %3, %n cartes libres. Choix : %4, l’Expert choisit %5 : %6 perdus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, turn %2: %3, %n free cards. Chose %4, the Expert chooses %5: %6 given up.</source>
        <comment>name, turn, situation, free cards, choice, the Expert&apos;s, cost</comment>
        <translation>
            <numerusform>%1, tour %2 : %3, %n carte libre. Choix : %4, l’Expert choisit %5 : %6 perdus.</numerusform>
            <numerusform>%1, tour %2 : %3, %n cartes libres. Choix : %4, l’Expert choisit %5 : %6 perdus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>As designed</source>
        <translation>Règles d’origine</translation>
    </message>
    <message>
        <source>Quick game to 500</source>
        <translation>Partie rapide en 500</translation>
    </message>
    <message>
        <source>Long game to 2000</source>
        <translation>Partie longue en 2000</translation>
    </message>
    <message>
        <source>Family game: Starting gate only, no overtaking penalty</source>
        <translation>Partie en famille : seulement la porte de départ, pas de pénalité de dépassement</translation>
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
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Value&lt;/th&gt;&lt;th&gt;Three of a kind&lt;/th&gt;&lt;th&gt;Four of a kind&lt;/th&gt;&lt;th&gt;Five of a kind&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;Valeur&lt;/th&gt;&lt;th&gt;Trois identiques&lt;/th&gt;&lt;th&gt;Quatre identiques&lt;/th&gt;&lt;th&gt;Cinq identiques&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;%1: below %2&lt;/li&gt;</source>
        <translation>&lt;li&gt;%1&#xa0;: moins de %2&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;%1: %2 to %3&lt;/li&gt;</source>
        <translation>&lt;li&gt;%1&#xa0;: de %2 à %3&lt;/li&gt;</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>wins the game</source>
        <translation>gagne la partie</translation>
    </message>
    <message>
        <source>banked</source>
        <translation>encaissé</translation>
    </message>
    <message>
        <source>&lt;li&gt;At %1, a pot of %2 (new total %3): %4.&lt;/li&gt;</source>
        <translation>&lt;li&gt;À %1, un pot de %2 (nouveau total %3)&#xa0;: %4.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Jorvalen: the rules&lt;/h2&gt;&lt;p&gt;Two to four players share one computer and take turns. The first player whose total reaches %1 points wins.&lt;/p&gt;&lt;h3&gt;The throw&lt;/h3&gt;&lt;p&gt;On your turn press &lt;b&gt;Throw Cards&lt;/b&gt;. Five cards are dealt, each showing a value from Ace (1) to Six. Cards that score are marked &lt;i&gt;Scored&lt;/i&gt; and stay on the table for the rest of your turn: the next throw deals only the cards that have not scored. When all five cards have scored, the next throw deals all five afresh, and they can score again.&lt;/p&gt;&lt;h3&gt;Scoring&lt;/h3&gt;&lt;p&gt;A throw scores only the cards it has just dealt; cards that scored earlier in the turn never join a new set.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sets:&lt;/b&gt; three, four or five cards of one value. A set of n cards is worth the value&apos;s base times (n&amp;nbsp;&amp;minus;&amp;nbsp;2); the bases are Ace 100, Two 20, Three 30, Four 40, Five 50 and Six 60.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Singles:&lt;/b&gt; each Ace outside a set is worth 10 and each Five outside a set is worth 5. An Ace or a Five that belongs to a set counts only as part of the set.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h2&gt;Jorvalen&#xa0;: les règles&lt;/h2&gt;&lt;p&gt;Deux à quatre joueurs partagent un même ordinateur et jouent chacun à leur tour. Le premier joueur dont le total atteint %1 points gagne.&lt;/p&gt;&lt;h3&gt;Le lancer&lt;/h3&gt;&lt;p&gt;À votre tour, appuyez sur &lt;b&gt;Lancer les cartes&lt;/b&gt;. Cinq cartes sont distribuées, chacune d’une valeur de l’As (1) au Six. Les cartes qui marquent sont signalées &lt;i&gt;Marquée&lt;/i&gt; et restent sur la table jusqu’à la fin de votre tour&#xa0;: le lancer suivant ne distribue que les cartes qui n’ont pas marqué. Quand les cinq cartes ont marqué, le lancer suivant redistribue les cinq, qui peuvent marquer de nouveau.&lt;/p&gt;&lt;h3&gt;Le score&lt;/h3&gt;&lt;p&gt;Un lancer ne compte que les cartes qu’il vient de distribuer&#xa0;; les cartes qui ont marqué plus tôt dans le tour ne rejoignent jamais une nouvelle série.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Séries&#xa0;:&lt;/b&gt; trois, quatre ou cinq cartes de même valeur. Une série de n cartes vaut la base de sa valeur multipliée par (n&amp;nbsp;&amp;minus;&amp;nbsp;2)&#xa0;; les bases sont As 100, Deux 20, Trois 30, Quatre 40, Cinq 50 et Six 60.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cartes seules&#xa0;:&lt;/b&gt; chaque As hors série vaut 10 et chaque Cinq hors série vaut 5. Un As ou un Cinq qui fait partie d’une série ne compte qu’au sein de la série.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every other total is &lt;i&gt;free scoring&lt;/i&gt;. While you stand in a gate, the gates decide which pots you may bank:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;In the Starting gate, the new total must lie outside every gate, so at least %1 and not in the Second, Mid-way or Final gate.&lt;/li&gt;&lt;li&gt;In the Second, Mid-way or Final gate, the new total must lie outside the gates, or be exactly %2.&lt;/li&gt;&lt;li&gt;From any gate, a new total from %3 to %4 is never allowed.&lt;/li&gt;&lt;li&gt;In free scoring you may bank any pot, even one that lands in a gate.&lt;/li&gt;&lt;li&gt;A new total of %5 or more is always allowed, and wins.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A refused pot changes nothing: you keep your turn and your pot, and may throw again to make it fit.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tout autre total est en &lt;i&gt;score libre&lt;/i&gt;. Tant que vous êtes dans une porte, les portes décident quels pots vous pouvez encaisser&#xa0;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Dans la Porte de départ, le nouveau total doit se trouver hors de toute porte&#xa0;: au moins %1, et ni dans la Deuxième porte, ni dans la Porte médiane, ni dans la Porte finale.&lt;/li&gt;&lt;li&gt;Dans la Deuxième porte, la Porte médiane ou la Porte finale, le nouveau total doit se trouver hors des portes, ou valoir exactement %2.&lt;/li&gt;&lt;li&gt;Depuis n’importe quelle porte, un nouveau total de %3 à %4 n’est jamais permis.&lt;/li&gt;&lt;li&gt;En score libre, vous pouvez encaisser n’importe quel pot, même s’il vous amène dans une porte.&lt;/li&gt;&lt;li&gt;Un nouveau total de %5 ou plus est toujours permis, et gagne.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Un pot refusé ne change rien&#xa0;: vous gardez votre tour et votre pot, et pouvez relancer pour qu’il convienne.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>first</source>
        <translation>premier</translation>
    </message>
    <message>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Minuses&lt;/h3&gt;&lt;p&gt;A throw that scores nothing while your total is %1 or more earns you a minus. The %2 minus costs you %3 points and the count starts again from zero. Banking points clears your minuses. Below %1 you collect no minuses.&lt;/p&gt;&lt;h3&gt;Overtaking&lt;/h3&gt;&lt;p&gt;When you bank a pot that carries your total from below another player&apos;s total to above it, that player loses %3 points, provided both of you then have %1 or more. Drawing level does not count.&lt;/p&gt;&lt;h3&gt;Winning&lt;/h3&gt;&lt;p&gt;The first player to bank a total of %4 or more wins, and the game ends. Start a new one with &lt;i&gt;File, New Game&lt;/i&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Les malus&lt;/h3&gt;&lt;p&gt;Un lancer qui ne marque rien alors que votre total est de %1 ou plus vous vaut un malus. Le %2 malus vous coûte %3 points et le compte repart de zéro. Encaisser des points efface vos malus. En dessous de %1, vous ne prenez pas de malus.&lt;/p&gt;&lt;h3&gt;Le dépassement&lt;/h3&gt;&lt;p&gt;Si vous encaissez un pot qui fait passer votre total d’en dessous à au-dessus du total d’un autre joueur, ce joueur perd %3 points, à condition que vous ayez ensuite tous deux %1 ou plus. Une simple égalité ne compte pas.&lt;/p&gt;&lt;h3&gt;La victoire&lt;/h3&gt;&lt;p&gt;Le premier joueur qui encaisse un total de %4 ou plus gagne, et la partie s’arrête. Commencez-en une nouvelle avec &lt;i&gt;Fichier, Nouvelle partie&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This game has no Second gate.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cette partie n’a pas de Deuxième porte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This game has no Mid-way gate.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cette partie n’a pas de Porte médiane.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This game has no Final gate.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cette partie n’a pas de Porte finale.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A refused pot changes nothing: you keep your turn and your pot, and may throw again to make it fit.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un pot refusé ne change rien&#xa0;: vous gardez votre tour et votre pot, et pouvez relancer pour qu’il convienne.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In the Starting gate, the new total must be at least %1.&lt;/li&gt;</source>
        <translation>&lt;li&gt;Dans la Porte de départ, le nouveau total doit valoir au moins %1.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In the Starting gate, the new total must lie outside every gate, so at least %1 and in no other gate.&lt;/li&gt;</source>
        <translation>&lt;li&gt;Dans la Porte de départ, le nouveau total doit se trouver hors de toute porte&#xa0;: au moins %1, et dans aucune autre porte.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In any other gate, the new total must lie outside the gates, or be exactly %1.&lt;/li&gt;&lt;li&gt;From any gate, a new total from %2 to %3 is never allowed.&lt;/li&gt;</source>
        <translation>&lt;li&gt;Dans toute autre porte, le nouveau total doit se trouver hors des portes, ou valoir exactement %1.&lt;/li&gt;&lt;li&gt;Depuis n’importe quelle porte, un nouveau total de %2 à %3 n’est jamais permis.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In any other gate, the new total must lie outside the gates.&lt;/li&gt;</source>
        <translation>&lt;li&gt;Dans toute autre porte, le nouveau total doit se trouver hors des portes.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;In free scoring you may bank any pot, even one that lands in a gate.&lt;/li&gt;</source>
        <translation>&lt;li&gt;En score libre, vous pouvez encaisser n’importe quel pot, même s’il vous amène dans une porte.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;A new total of %1 or more is always allowed, and wins.&lt;/li&gt;</source>
        <translation>&lt;li&gt;Un nouveau total de %1 ou plus est toujours permis, et gagne.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Every other total is &lt;i&gt;free scoring&lt;/i&gt;. While you stand in a gate, the gates decide which pots you may bank:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tout autre total est en &lt;i&gt;score libre&lt;/i&gt;. Tant que vous êtes dans une porte, les portes décident quels pots vous pouvez encaisser&#xa0;:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Minuses&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Les malus&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A throw that scores nothing while your total is %1 or more earns you a minus. The %2 minus costs you %3 points and the count starts again from zero. Banking points clears your minuses. Below %1 you collect no minuses.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un lancer qui ne marque rien alors que votre total est de %1 ou plus vous vaut un malus. Le %2 malus vous coûte %3 points et le compte repart de zéro. Encaisser des points efface vos malus. En dessous de %1, vous ne prenez pas de malus.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this game minuses do not count: a throw that scores nothing costs you only your pot.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dans cette partie, les malus ne comptent pas&#xa0;: un lancer qui ne marque rien ne vous coûte que votre pot.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Overtaking&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Le dépassement&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When you bank a pot that carries your total from below another player&apos;s total to above it, that player loses %1 points, provided both of you then have %2 or more. Drawing level does not count.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Si vous encaissez un pot qui fait passer votre total d’en dessous à au-dessus du total d’un autre joueur, ce joueur perd %1 points, à condition que vous ayez ensuite tous deux %2 ou plus. Une simple égalité ne compte pas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this game being overtaken costs nothing.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dans cette partie, être dépassé ne coûte rien.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Winning&lt;/h3&gt;&lt;p&gt;The first player to bank a total of %1 or more wins, and the game ends. Start a new one with &lt;i&gt;File, New Game&lt;/i&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;La victoire&lt;/h3&gt;&lt;p&gt;Le premier joueur qui encaisse un total de %1 ou plus gagne, et la partie s’arrête. Commencez-en une nouvelle avec &lt;i&gt;Fichier, Nouvelle partie&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;For example Ace, Ace, Ace, Ace, Five scores 205, and Three, Three, Five, Ace, Six scores 15.&lt;/p&gt;&lt;h3&gt;The pot&lt;/h3&gt;&lt;p&gt;The points of your turn collect in a pot, shown beside &lt;i&gt;Score to Add&lt;/i&gt;. After a scoring throw you choose: press &lt;b&gt;Add Points&lt;/b&gt; to bank the whole pot into your total, which ends your turn, or throw again and risk it. A throw that scores nothing loses the pot and ends your turn.&lt;/p&gt;&lt;h3&gt;The gates&lt;/h3&gt;</source>
        <translation>&lt;p&gt;Par exemple, As, As, As, As, Cinq rapporte 205, et Trois, Trois, Cinq, As, Six rapporte 15.&lt;/p&gt;&lt;h3&gt;Le pot&lt;/h3&gt;&lt;p&gt;Les points de votre tour s’accumulent dans un pot, affiché à côté de &lt;i&gt;Points au pot&lt;/i&gt;. Après un lancer qui marque, vous choisissez&#xa0;: appuyez sur &lt;b&gt;Encaisser&lt;/b&gt; pour verser tout le pot dans votre total, ce qui termine votre tour, ou relancez au risque de le perdre. Un lancer qui ne marque rien fait perdre le pot et termine votre tour.&lt;/p&gt;&lt;h3&gt;Les portes&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Four bands of totals are gates. The status line under the cards names the band you are in:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Quatre tranches de totaux sont des portes. La ligne «&#xa0;Situation&#xa0;» sous les cartes indique la tranche où vous vous trouvez&#xa0;:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Some bands of totals are gates. The status line under the cards names the band you are in:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Certaines tranches de totaux sont des portes. La ligne «&#xa0;Situation&#xa0;» sous les cartes indique la tranche où vous vous trouvez&#xa0;:&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SnapshotText</name>
    <message>
        <source>%1 or %2</source>
        <comment>the last of some scores</comment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>the number of players is %1, not %2 to %3</source>
        <translation>le nombre de joueurs est %1, et non de %2 à %3</translation>
    </message>
    <message>
        <source>the name of player %1 is %2 bytes long, more than %3</source>
        <translation>le nom du joueur %1 fait %2 octets, plus que %3</translation>
    </message>
    <message>
        <source>the name of player %1 is not valid UTF-8 text</source>
        <translation>le nom du joueur %1 n’est pas un texte UTF-8 valide</translation>
    </message>
    <message>
        <source>the name of player %1 holds a control character</source>
        <translation>le nom du joueur %1 contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is longer than %2 characters</source>
        <translation>le nom «&#xa0;%1&#xa0;» dépasse %2 caractères</translation>
    </message>
    <message>
        <source>player %1 has no known player</source>
        <translation>on ne sait pas qui joue pour le joueur %1</translation>
    </message>
    <message>
        <source>total %1 of player %2 is %3, not 0 to %4 as in a game in progress</source>
        <translation>le total %1 du joueur %2 vaut %3, et non de 0 à %4 comme dans une partie en cours</translation>
    </message>
    <message>
        <source>total %1 of player %2 goes from %3 to %4, neither a bank nor a loss of %5 points</source>
        <translation>le total %1 du joueur %2 passe de %3 à %4, ni un encaissement ni une perte de %5 points</translation>
    </message>
    <message>
        <source>total %1 of player %2 banks %3 points, not a multiple of 5</source>
        <translation>le total %1 du joueur %2 encaisse %3 points, qui ne sont pas un multiple de 5</translation>
    </message>
    <message>
        <source>total %1 of player %2 banks %3 points from %4, which the gates refuse</source>
        <translation>le total %1 du joueur %2 encaisse %3 points depuis %4, ce que les portes refusent</translation>
    </message>
    <message>
        <source>total %1 of player %2 is one more than the %3 totals a game holds</source>
        <translation>le total %1 du joueur %2 est un de plus que les %3 totaux qu’une partie contient</translation>
    </message>
    <message>
        <source>player %1 has %2 minuses, not 0 to %3</source>
        <translation>le joueur %1 a %2 malus, et non de 0 à %3</translation>
    </message>
    <message>
        <source>player %1 has minuses but never had a total of %2 or more</source>
        <translation>le joueur %1 a des malus mais n’a jamais eu un total de %2 ou plus</translation>
    </message>
    <message>
        <source>the current player is %1, not 1 to %2</source>
        <translation>le joueur dont c’est le tour est %1, et non de 1 à %2</translation>
    </message>
    <message>
        <source>the game is not in progress: only a turn that begins or a pending pot can be taken up</source>
        <translation>la partie n’est pas en cours&#xa0;: seuls un tour qui commence ou un pot en attente peuvent être repris</translation>
    </message>
    <message>
        <source>card %1 has the value %2, not 1 to 6</source>
        <translation>la carte %1 a la valeur %2, et non de 1 à 6</translation>
    </message>
    <message>
        <source>card %1 has the held mark %2, not 0 or 1</source>
        <translation>la carte %1 a la marque «&#xa0;marquée&#xa0;» %2, et non 0 ou 1</translation>
    </message>
    <message>
        <source>a turn that begins has no held card</source>
        <translation>un tour qui commence n’a aucune carte marquée</translation>
    </message>
    <message>
        <source>a pending pot has at least one held card</source>
        <translation>un pot en attente a au moins une carte marquée</translation>
    </message>
    <message>
        <source>the pot of %1 is not a multiple of 5 from 0 to %2</source>
        <translation>le pot de %1 n’est pas un multiple de 5 entre 0 et %2</translation>
    </message>
    <message>
        <source>the pot is %1, but a turn that begins has a pot of 0</source>
        <translation>le pot vaut %1, mais un tour qui commence a un pot de 0</translation>
    </message>
    <message>
        <source>the pot is 0, but a pending pot holds points</source>
        <translation>le pot vaut 0, mais un pot en attente contient des points</translation>
    </message>
    <message>
        <source>card %1 is held, but a %2 scores only in a set of three or more</source>
        <translation>la carte %1 est marquée, mais un %2 ne marque que dans une série de trois ou plus</translation>
    </message>
    <message>
        <source>card %1 is a free %2, but the last throw would have scored it</source>
        <translation>la carte %1 est un %2 libre, mais le dernier lancer l’aurait marquée</translation>
    </message>
    <message>
        <source>card %1 is the third free %2, but the last throw would have scored them as a set</source>
        <translation>la carte %1 est le troisième %2 libre, mais le dernier lancer les aurait marqués en série</translation>
    </message>
    <message>
        <source>card %1 is a free %2, but the throw that scored the set of %2s would have held it too</source>
        <translation>la carte %1 est un %2 libre, mais le lancer qui a marqué la série de %2 l’aurait marquée aussi</translation>
    </message>
    <message>
        <source>the pot of %1 is less than the %2 points the held cards score</source>
        <translation>le pot de %1 est inférieur aux %2 points des cartes marquées</translation>
    </message>
    <message>
        <source>the pot of %1 cannot come from the held cards, which score %2, and earlier rounds of five held cards, which add %3 or more</source>
        <translation>le pot de %1 ne peut pas venir des cartes marquées, qui valent %2, et de tours précédents de cinq cartes marquées, qui ajoutent %3 ou plus</translation>
    </message>
    <message>
        <source>the rules cannot be played: %1</source>
        <translation>ces règles ne permettent pas de jouer : %1</translation>
    </message>
</context>
<context>
    <name>StatsText</name>
    <message>
        <source>Turns</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Lancers</translation>
    </message>
    <message>
        <source>Zero throws</source>
        <translation>Lancers nuls</translation>
    </message>
    <message>
        <source>Minuses</source>
        <translation>Malus</translation>
    </message>
    <message>
        <source>Losses by three minuses</source>
        <translation>Pertes par trois malus</translation>
    </message>
    <message>
        <source>Losses by being overtaken</source>
        <translation>Pertes par dépassement</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Meilleur tour</translation>
    </message>
    <message>
        <source>Mean points banked per turn</source>
        <translation>Points encaissés par tour (moyenne)</translation>
    </message>
    <message>
        <source>Chance to win now</source>
        <translation>Chances de gagner</translation>
    </message>
    <message>
        <source>No game yet.</source>
        <translation>Pas encore de partie.</translation>
    </message>
    <message>
        <source>Fewest turns to win: none yet</source>
        <translation>Victoire la plus rapide : aucune pour l’instant</translation>
    </message>
    <message>
        <source>Best turn: none yet</source>
        <translation>Meilleur tour&#xa0;: aucun pour l’instant</translation>
    </message>
    <message>
        <source>Longest game: none yet</source>
        <translation>Partie la plus longue&#xa0;: aucune pour l’instant</translation>
    </message>
    <message>
        <source>Clear all records? This cannot be undone.</source>
        <translation>Effacer tous les records&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>The records of this session are not saved: there is no application data folder to keep them in.</source>
        <translation>Les records de cette session ne sont pas enregistrés&#xa0;: il n’existe aucun dossier de données de l’application où les conserver.</translation>
    </message>
    <message>
        <source>The records of this session are not saved: the records file could not be read and was left as it is.</source>
        <translation>Les records de cette session ne sont pas enregistrés&#xa0;: le fichier des records n’a pas pu être lu et a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The records of this session are not saved: %1</source>
        <translation>Les records de cette session ne sont pas enregistrés&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Game won by %1 after %n turn in all.</source>
        <translation>
            <numerusform>Partie gagnée par %1 après %n tour en tout.</numerusform>
            <numerusform>Partie gagnée par %1 après %n tours en tout.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game won by %1 after %n turns in all.</source>
        <translation>
            <numerusform>Partie gagnée par %1 après %n tour en tout.</numerusform>
            <numerusform>Partie gagnée par %1 après %n tours en tout.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game in progress: %n turn played in all.</source>
        <translation>
            <numerusform>Partie en cours : %n tour joué en tout.</numerusform>
            <numerusform>Partie en cours : %n tours joués en tout.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game in progress: %n turns played in all.</source>
        <translation>
            <numerusform>Partie en cours : %n tour joué en tout.</numerusform>
            <numerusform>Partie en cours : %n tours joués en tout.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fewest turns to win: %n turn of the winner&apos;s own (%1)</source>
        <translation>
            <numerusform>Victoire la plus rapide : %n tour du gagnant (%1)</numerusform>
            <numerusform>Victoire la plus rapide : %n tours du gagnant (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fewest turns to win: %n turns of the winner&apos;s own (%1)</source>
        <translation>
            <numerusform>Victoire la plus rapide : %n tour du gagnant (%1)</numerusform>
            <numerusform>Victoire la plus rapide : %n tours du gagnant (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best turn: %n point (%1)</source>
        <translation>
            <numerusform>Meilleur tour : %n point (%1)</numerusform>
            <numerusform>Meilleur tour : %n points (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best turn: %n points (%1)</source>
        <translation>
            <numerusform>Meilleur tour : %n point (%1)</numerusform>
            <numerusform>Meilleur tour : %n points (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest game: %n turn in all (won by %1)</source>
        <translation>
            <numerusform>Partie la plus longue : %n tour en tout (gagnée par %1)</numerusform>
            <numerusform>Partie la plus longue : %n tours en tout (gagnée par %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest game: %n turns in all (won by %1)</source>
        <translation>
            <numerusform>Partie la plus longue : %n tour en tout (gagnée par %1)</numerusform>
            <numerusform>Partie la plus longue : %n tours en tout (gagnée par %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Records : %1</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>Card Game</source>
        <translation>Jeu de cartes</translation>
    </message>
    <message>
        <source>Score-keeping card game for two to four players at one computer</source>
        <translation>Jeu de cartes à points pour deux à quatre joueurs sur un même ordinateur</translation>
    </message>
    <message>
        <source>cards;score;gates;pass and play;</source>
        <translation>cartes;score;portes;chacun son tour;</translation>
    </message>
    <message>
        <source>Jorvalen is a card game of luck and nerve for two to four players who share one computer and take turns. Five cards valued Ace to Six are thrown; sets of three or more and single Aces and Fives score into a pot that the player banks or risks on another throw.</source>
        <translation>Jorvalen est un jeu de cartes de chance et de sang-froid pour deux à quatre joueurs qui partagent un ordinateur et jouent chacun son tour. On lance cinq cartes de l&apos;As au Six&#xa0;; les séries de trois cartes ou plus et les As et Cinq isolés remplissent un pot que le joueur encaisse ou risque sur un nouveau lancer.</translation>
    </message>
    <message>
        <source>Four score bands, the gates, restrict banking, a throw that scores nothing costs the pot and a minus, and the first player to reach 1000 wins. Any seat can be played by the computer at one of three strengths.</source>
        <translation>Quatre tranches de score, les portes, limitent l&apos;encaissement, un lancer qui ne marque rien coûte le pot et un malus, et le premier joueur à atteindre 1000 gagne. L&apos;ordinateur peut tenir chaque place à l&apos;un de trois niveaux.</translation>
    </message>
    <message>
        <source>Easy, Good and Expert computer players; the Expert plays from a solved table of the two-player game</source>
        <translation>Joueurs ordinateur Facile, Bon et Expert&#xa0;; l&apos;Expert joue d&apos;après une table résolue de la partie à deux</translation>
    </message>
    <message>
        <source>A hint with the odds of the next throw and the advice of the Expert</source>
        <translation>Un conseil avec les chances du prochain lancer et l&apos;avis de l&apos;Expert</translation>
    </message>
    <message>
        <source>Statistics of the game with a chart, and records across games</source>
        <translation>Les statistiques de la partie avec un graphique, et des records d&apos;une partie à l&apos;autre</translation>
    </message>
    <message>
        <source>Games saved to files that open with a double-click, and the last game kept on closing</source>
        <translation>Des parties enregistrées dans des fichiers qui s&apos;ouvrent d&apos;un double-clic, et la dernière partie gardée à la fermeture</translation>
    </message>
    <message>
        <source>In English, German, French and Spanish</source>
        <translation>En anglais, allemand, français et espagnol</translation>
    </message>
    <message>
        <source>The first release: the game for two to four players at one computer, with Easy, Good and Expert computer players, hints with the odds of the next throw, statistics and records, game files that open with a double-click, and windows in English, German, French and Spanish.</source>
        <translation>La première version&#xa0;: le jeu pour deux à quatre joueurs sur un même ordinateur, avec les joueurs ordinateur Facile, Bon et Expert, des conseils avec les chances du prochain lancer, des statistiques et des records, des fichiers de partie qui s&apos;ouvrent d&apos;un double-clic, et des fenêtres en anglais, allemand, français et espagnol.</translation>
    </message>
</context>
<context>
    <name>Strengths</name>
    <message>
        <source>Person</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Computer (Easy)</source>
        <translation>Ordinateur (Facile)</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Computer (Good)</source>
        <translation>Ordinateur (Bon)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Computer (Expert)</source>
        <translation>Ordinateur (Expert)</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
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
        <translation>Couleur...</translation>
    </message>
    <message>
        <source>Choose Image...</source>
        <translation>Image...</translation>
    </message>
    <message>
        <source>Solid Background</source>
        <translation>Fond uni</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TCardSFrm</name>
    <message>
        <source>CardSFrm</source>
        <translation>Choisir une carte</translation>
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
        <translation>Choisir...</translation>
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
        <translation>Mostrel - Changer le dos des cartes</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Dos des cartes</translation>
    </message>
</context>
<context>
    <name>THouseRulesFrm</name>
    <message>
        <source>House rules</source>
        <translation>Règles maison</translation>
    </message>
    <message>
        <source>Winning total:</source>
        <translation>Total gagnant&#xa0;:</translation>
    </message>
    <message>
        <source>Second gate, from:</source>
        <translation>Deuxième porte, de&#xa0;:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>à&#xa0;:</translation>
    </message>
    <message>
        <source>Mid-way gate, from:</source>
        <translation>Porte médiane, de&#xa0;:</translation>
    </message>
    <message>
        <source>Final gate, from:</source>
        <translation>Porte finale, de&#xa0;:</translation>
    </message>
    <message>
        <source>Being overtaken costs:</source>
        <translation>Être dépassé coûte&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Entry score:</source>
        <translation>Score d’entrée&#xa0;:</translation>
    </message>
    <message>
        <source>total allowed:</source>
        <translation>total permis&#xa0;:</translation>
    </message>
    <message>
        <source>Minuses count, penalty at:</source>
        <translation>Malus comptés, pénalité au&#xa0;:</translation>
    </message>
    <message>
        <source>minuses, costing:</source>
        <translation>malus, de&#xa0;:</translation>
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
        <translation>Joueur&#xa0;: </translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Scoring Status :</source>
        <translation>Situation&#xa0;:</translation>
    </message>
    <message>
        <source>Starting Gate (0)</source>
        <translation>Porte de départ (0)</translation>
    </message>
    <message>
        <source>Scoring Field</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Scored</source>
        <translation>Marquée</translation>
    </message>
    <message>
        <source>Current Score :</source>
        <translation>Score actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Minuses (3 for -50) :</source>
        <translation>Malus (3 = -50)&#xa0;:</translation>
    </message>
    <message>
        <source>Score to Add :</source>
        <translation>Points au pot&#xa0;:</translation>
    </message>
    <message>
        <source>Add Points</source>
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>Add Points (Ctrl+P)</source>
        <translation>Encaisser (Ctrl+P)</translation>
    </message>
    <message>
        <source>Throw Cards</source>
        <translation>Lancer les cartes</translation>
    </message>
    <message>
        <source>Throw Cards (Ctrl+T)</source>
        <translation>Lancer les cartes (Ctrl+T)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Computer Speed</source>
        <translation>&amp;Vitesse de l’ordinateur</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Charger...</translation>
    </message>
    <message>
        <source>&amp;Resume Last Game</source>
        <translation>&amp;Reprendre la dernière partie</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Environment...</source>
        <translation>&amp;Environnement...</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lente</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <translation>&amp;Instantanée</translation>
    </message>
    <message>
        <source>&amp;Rules of the game...</source>
        <translation>&amp;Règles du jeu...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Conseil</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>&amp;Move Log...</source>
        <translation>&amp;Journal des coups...</translation>
    </message>
    <message>
        <source>About Jorvalen...</source>
        <translation>À propos de Jorvalen...</translation>
    </message>
    <message>
        <source>About Mostrel...</source>
        <translation>À propos de Mostrel...</translation>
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
        <translation>Ligne des &amp;chances</translation>
    </message>
    <message>
        <source>Player&apos;s &amp;Guide...</source>
        <translation>&amp;Guide du joueur...</translation>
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
        <translation>Options</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Options de jeu</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Standard Backgrounds</source>
        <translation>Fonds standard</translation>
    </message>
    <message>
        <source>Standard Cards</source>
        <translation>Cartes standard</translation>
    </message>
    <message>
        <source>Card Animations</source>
        <translation>Animation des cartes</translation>
    </message>
    <message>
        <source>Card Back :</source>
        <translation>Dos des cartes&#xa0;:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Custom Cards :</source>
        <translation>Cartes personnalisées&#xa0;:</translation>
    </message>
    <message>
        <source>Select Custom Cards...</source>
        <translation>Choisir les cartes...</translation>
    </message>
    <message>
        <source>Program Background :</source>
        <translation>Fond du programme&#xa0;:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Score Background :</source>
        <translation>Fond des scores&#xa0;:</translation>
    </message>
    <message>
        <source>Card Background :</source>
        <translation>Fond des cartes&#xa0;:</translation>
    </message>
    <message>
        <source>Player Score Background :</source>
        <translation>Fond du score du joueur&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TRulesFrm</name>
    <message>
        <source>Rules of the game</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TSolveProgressFrm</name>
    <message>
        <source>Expert&apos;s table</source>
        <translation>Table de l&apos;Expert</translation>
    </message>
    <message>
        <source>Computing the Expert&apos;s table for these rules. Until it is ready, Expert players play as Good.</source>
        <translation>Calcul de la table de l&apos;Expert pour ces règles. En attendant, les joueurs de niveau Expert jouent comme Bon.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TStartGameFrm</name>
    <message>
        <source>Start A New Game</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>START A NEW GAME</source>
        <translation>NOUVELLE PARTIE</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Nombre de joueurs</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>Three Players</source>
        <translation>Trois joueurs</translation>
    </message>
    <message>
        <source>Four Players</source>
        <translation>Quatre joueurs</translation>
    </message>
    <message>
        <source>Player 1 Name :</source>
        <translation>Joueur 1&#xa0;:</translation>
    </message>
    <message>
        <source>Player 2 Name :</source>
        <translation>Joueur 2&#xa0;:</translation>
    </message>
    <message>
        <source>Player 3 Name :</source>
        <translation>Joueur 3&#xa0;:</translation>
    </message>
    <message>
        <source>Player 4 Name :</source>
        <translation>Joueur 4&#xa0;:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation>Joueur 3</translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation>Joueur 4</translation>
    </message>
    <message>
        <source>Played by :</source>
        <translation>Joué par&#xa0;:</translation>
    </message>
    <message>
        <source>Player Names may not be longer than 8 chars.</source>
        <translation>Les noms ne peuvent dépasser 8 caractères.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rules :</source>
        <translation>Règles&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TStatsFrm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>No game yet</source>
        <translation>Pas encore de partie</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Parties gagnées</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Effacer les records</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
</TS>
