<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>&lt;h3&gt;Jorvalen&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Un jeu de cartes où l&apos;on marque des points, pour deux à quatre joueurs sur un même ordinateur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Mostrel</source>
        <translation>À propos de Mostrel</translation>
    </message>
    <message>
        <source>Interface version %1</source>
        <translation>Version de l&apos;interface&#xa0;: %1</translation>
    </message>
    <message>
        <source>The library is not loaded: the cards stay empty.</source>
        <translation>La bibliothèque n&apos;est pas chargée&#xa0;: les cartes restent vides.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Mostrel&lt;/h3&gt;&lt;p&gt;The card picture library &quot;Mostrel.dll&quot;.&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;It holds the 52 cards and the card backs, all drawn by our own code when the game is built.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Mostrel&lt;/h3&gt;&lt;p&gt;La bibliothèque d&apos;images de cartes «&#xa0;Mostrel.dll&#xa0;».&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Elle contient les 52 cartes et les dos de cartes, tous dessinés par notre propre code à la compilation du jeu.&lt;/p&gt;</translation>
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
        <translation>Évolution des scores, dans l&apos;ordre de la partie</translation>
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
</context>
<context>
    <name>CommandLineText</name>
    <message>
        <source>Jorvalen, a score-keeping card game for two to four players at one computer.</source>
        <translation>Jorvalen, un jeu de cartes où l&apos;on marque des points, pour deux à quatre joueurs sur un même ordinateur.</translation>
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
        <translation>C&apos;est au tour de %1</translation>
    </message>
    <message>
        <source>%1 scored zero and got a minus</source>
        <translation>%1 n&apos;a rien marqué et écope d&apos;un malus</translation>
    </message>
    <message>
        <source>You scored zero. You got a minus</source>
        <translation>Vous n&apos;avez rien marqué. Vous écopez d&apos;un malus</translation>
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
        <translation>Le joueur %1 s&apos;est fait dépasser et perd %2 points</translation>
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
        <translation>Il n&apos;y a aucune partie en cours à enregistrer.</translation>
    </message>
    <message>
        <source>The game was not saved.

%1</source>
        <translation>La partie n&apos;a pas été enregistrée.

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
        <translation>La partie en cours n&apos;a pas pu être conservée pour «&#xa0;Reprendre la dernière partie&#xa0;».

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
</context>
<context>
    <name>HintText</name>
    <message>
        <source>1 card</source>
        <translation>1 carte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 cartes</translation>
    </message>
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
        <translation>Encaisser&#xa0;: rien de lancé pour l&apos;instant&#xa0;; tous les points que vous marquerez pourront être encaissés.</translation>
    </message>
    <message>
        <source>Add Points: nothing thrown yet; the %1 lets you add a pot of %2.</source>
        <translation>Encaisser&#xa0;: rien de lancé pour l&apos;instant&#xa0;; la %1 accepte un pot&#xa0;: %2.</translation>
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
        <translation>impossible pour l&apos;instant</translation>
    </message>
    <message>
        <source>  - Throw Cards: %1</source>
        <translation>  - Lancer les cartes&#xa0;: %1</translation>
    </message>
    <message>
        <source>(The Expert&apos;s chances against your opponent, both playing their best.)</source>
        <translation>(Les chances selon l&apos;Expert contre votre adversaire, chacun jouant au mieux.)</translation>
    </message>
    <message>
        <source>(The Expert&apos;s table is not available, so the advice weighs points.)</source>
        <translation>(La table de l&apos;Expert n&apos;est pas disponible&#xa0;: le conseil se fonde sur les points.)</translation>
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
        <source>Next throw, with %1:</source>
        <translation>Prochain lancer, avec %1&#xa0;:</translation>
    </message>
    <message>
        <source>  - chance that it scores nothing and you lose your %1 points: %2</source>
        <translation>  - risque qu&apos;il ne marque rien et que vous perdiez vos %1 points&#xa0;: %2</translation>
    </message>
    <message>
        <source>  - chance that it scores nothing: %1</source>
        <translation>  - risque qu&apos;il ne marque rien&#xa0;: %1</translation>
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
    <message>
        <source>Zero throw with %1: %2   |   %3</source>
        <translation>Lancer nul avec %1&#xa0;: %2   |   %3</translation>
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
        <translation>%1 écope d&apos;un malus (%2 sur %3)</translation>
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
</context>
<context>
    <name>StatsText</name>
    <message>
        <source>%1 turn</source>
        <translation>%1 tour</translation>
    </message>
    <message>
        <source>%1 turns</source>
        <translation>%1 tours</translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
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
        <source>Game won by %1 in %2.</source>
        <translation>Partie gagnée par %1 en %2.</translation>
    </message>
    <message>
        <source>Game in progress: %1 played.</source>
        <translation>Partie en cours&#xa0;: %1 de jeu.</translation>
    </message>
    <message>
        <source>Fewest turns to win: none yet</source>
        <translation>Moins de tours pour gagner&#xa0;: aucun pour l&apos;instant</translation>
    </message>
    <message>
        <source>Fewest turns to win: %1 (%2)</source>
        <translation>Moins de tours pour gagner&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Best turn: none yet</source>
        <translation>Meilleur tour&#xa0;: aucun pour l&apos;instant</translation>
    </message>
    <message>
        <source>Best turn: %1 (%2)</source>
        <translation>Meilleur tour&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Longest game: none yet</source>
        <translation>Partie la plus longue&#xa0;: aucune pour l&apos;instant</translation>
    </message>
    <message>
        <source>Longest game: %1 (won by %2)</source>
        <translation>Partie la plus longue&#xa0;: %1 (gagnée par %2)</translation>
    </message>
    <message>
        <source>Clear all records? This cannot be undone.</source>
        <translation>Effacer tous les records&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>The records of this session are not saved: there is no application data folder to keep them in.</source>
        <translation>Les records de cette session ne sont pas enregistrés&#xa0;: il n&apos;existe aucun dossier de données de l&apos;application où les conserver.</translation>
    </message>
    <message>
        <source>The records of this session are not saved: the records file could not be read and was left as it is.</source>
        <translation>Les records de cette session ne sont pas enregistrés&#xa0;: le fichier des records n&apos;a pas pu être lu et a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The records of this session are not saved: %1</source>
        <translation>Les records de cette session ne sont pas enregistrés&#xa0;: %1</translation>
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
        <translation>CardSFrm</translation>
    </message>
    <message>
        <source>OF</source>
        <translation>DE</translation>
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
        <translation>Joueur&#xa0;: </translation>
    </message>
    <message>
        <source>color: #000080; font: bold italic 16px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #000080; font: bold italic 16px &quot;MS Sans Serif&quot;;</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>color: #808080; font: bold 16px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #808080; font: bold 16px &quot;MS Sans Serif&quot;;</translation>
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
        <source>color: #008000; font: bold italic 16px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #008000; font: bold italic 16px &quot;MS Sans Serif&quot;;</translation>
    </message>
    <message>
        <source>Scored</source>
        <translation>Marquée</translation>
    </message>
    <message>
        <source>font: bold 16px &quot;MS Sans Serif&quot;;</source>
        <translation>font: bold 16px &quot;MS Sans Serif&quot;;</translation>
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
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>Add Points (Ctrl+P)</source>
        <translation>Encaisser (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Computer Speed</source>
        <translation>&amp;Vitesse de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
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
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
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
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Rules of the game...</source>
        <translation>&amp;Règles du jeu...</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Conseil</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Move Log...</source>
        <translation>&amp;Journal des coups...</translation>
    </message>
    <message>
        <source>Odds &amp;Line</source>
        <translation>Ligne des &amp;chances</translation>
    </message>
    <message>
        <source>About Jorvalen...</source>
        <translation>À propos de Jorvalen...</translation>
    </message>
    <message>
        <source>About Mostrel...</source>
        <translation>À propos de Mostrel...</translation>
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
        <source>QTextBrowser { font: 14px &quot;DejaVu Sans&quot;; background-color: #FFFFF0; color: #000000; }</source>
        <translation>QTextBrowser { font: 14px &quot;DejaVu Sans&quot;; background-color: #FFFFF0; color: #000000; }</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TStartGameFrm</name>
    <message>
        <source>Start A New Game</source>
        <translation>Commencer une nouvelle partie</translation>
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
        <translation>NOUVELLE PARTIE</translation>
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
        <source>color: #800000; font: bold 13px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #800000; font: bold 13px &quot;MS Sans Serif&quot;;</translation>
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
        <source>font: bold 11px &quot;MS Sans Serif&quot;;</source>
        <translation>font: bold 11px &quot;MS Sans Serif&quot;;</translation>
    </message>
    <message>
        <source>color: #C0C0C0; font: bold 11px &quot;MS Sans Serif&quot;;</source>
        <translation>color: #C0C0C0; font: bold 11px &quot;MS Sans Serif&quot;;</translation>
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
</context>
<context>
    <name>TStatsFrm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>font: bold 14px &quot;MS Sans Serif&quot;; color: #000080;</source>
        <translation>font: bold 14px &quot;MS Sans Serif&quot;; color: #000080;</translation>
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
        <source>color: #A00000;</source>
        <translation>color: #A00000;</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Effacer les records</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
