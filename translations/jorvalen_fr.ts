<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppText</name>
    <message>
        <source>&lt;p&gt;The program and the card pictures are released under the MIT License, copyright &amp;copy; The Jorvalen developers.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Jorvalen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Jorvalen&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;A score-keeping card game for two to four players at one computer.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Mostrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library is not loaded: the cards stay empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Mostrel&lt;/h3&gt;&lt;p&gt;The card picture library &quot;Mostrel.dll&quot;.&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;It holds the 52 cards and the card backs, all drawn by our own code when the game is built.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jorvalen games (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes of score, in the order of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s sounds cannot be played. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No chart: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppTitle</name>
    <message>
        <source>Mostrel - Jorvalen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Mech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biohazard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firestorm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iceberg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Bubble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diablo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da Vinci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Phasis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Kingdom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waterland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Evil Eye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bionic Explosion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tunnel of Death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Hole</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLineText</name>
    <message>
        <source>Jorvalen, a score-keeping card game for two to four players at one computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows these options and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A game file (.jorvalen) to open, as File, Load opens it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[file]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one game file at a time, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game file&apos;s name is empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>Starting gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid-way gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 scored zero and got a minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You scored zero. You got a minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 scored three minuses and loses %2 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You scored three minuses. You lose %1 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 is outscored and loses %2 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are in a gate. You need to score %1 more points to add them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must score at least %1 more points to pass the starting gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not have more than %1 points in the final gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONGRATS !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has passed the final gate and wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have passed the final gate. You win!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Scoring (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a gate and the total</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Computer, %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a player and the final total</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins the game.

Final totals:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no game in progress to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game was not saved.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game in &quot;%1&quot; cannot be loaded.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last game cannot be resumed.

%1

The file was set aside as &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last game cannot be resumed.

%1

The file was removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last game cannot be resumed.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game in progress could not be kept for Resume Last Game.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Start new records and replace the file?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HintText</name>
    <message numerus="yes">
        <source>%n card</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and more to win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Points now: refused by the Starting gate; it lets you add a pot of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Points now: refused: you are in the %1 and the new total would be in a gate again; the gate lets you add a pot of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Points now: refused: from the %1 you may not end between %2 and %3; the gate lets you add a pot of %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Points: nothing thrown yet; any points you throw can be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Points: nothing thrown yet; the %1 lets you add a pot of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Points now: accepted; your total would be %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Points now: accepted, and you win the game!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advice: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 chance to win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points expected this turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  - Add Points: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not possible now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  - Throw Cards: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(The Expert&apos;s chances against your opponent, both playing their best.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(The Expert&apos;s table is not available, so the advice weighs points.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(With more than two players the advice weighs the points you can expect to add in this turn.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: your total is %2 and you have %3 points to add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next throw, with %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  - chance that it scores nothing and you lose your %1 points: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  - chance that it scores nothing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  - points it scores on average: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to add yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Points accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Points wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused (%1): pot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero throw with %1: %2   |   %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 throws %2: %3, pot %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 throws %2: nothing, the pot of %3 is lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 throws %2: nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gets a minus (%2 of %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 loses %2 points for three minuses: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 banks %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 offers %2: refused by the %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is overtaken and loses %2 points: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 banks %2 and wins: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 %</source>
        <comment>a percentage</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RulesText</name>
    <message>
        <source>Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Value&lt;/th&gt;&lt;th&gt;Three of a kind&lt;/th&gt;&lt;th&gt;Four of a kind&lt;/th&gt;&lt;th&gt;Five of a kind&lt;/th&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;%1: below %2&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;%1: %2 to %3&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wins the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;li&gt;At %1, a pot of %2 (new total %3): %4.&lt;/li&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Jorvalen: the rules&lt;/h2&gt;&lt;p&gt;Two to four players share one computer and take turns. The first player whose total reaches %1 points wins.&lt;/p&gt;&lt;h3&gt;The throw&lt;/h3&gt;&lt;p&gt;On your turn press &lt;b&gt;Throw Cards&lt;/b&gt;. Five cards are dealt, each showing a value from Ace (1) to Six. Cards that score are marked &lt;i&gt;Scored&lt;/i&gt; and stay on the table for the rest of your turn: the next throw deals only the cards that have not scored. When all five cards have scored, the next throw deals all five afresh, and they can score again.&lt;/p&gt;&lt;h3&gt;Scoring&lt;/h3&gt;&lt;p&gt;A throw scores only the cards it has just dealt; cards that scored earlier in the turn never join a new set.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sets:&lt;/b&gt; three, four or five cards of one value. A set of n cards is worth the value&apos;s base times (n&amp;nbsp;&amp;minus;&amp;nbsp;2); the bases are Ace 100, Two 20, Three 30, Four 40, Five 50 and Six 60.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Singles:&lt;/b&gt; each Ace outside a set is worth 10 and each Five outside a set is worth 5. An Ace or a Five that belongs to a set counts only as part of the set.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;For example Ace, Ace, Ace, Ace, Five scores 205, and Three, Three, Five, Ace, Six scores 15.&lt;/p&gt;&lt;h3&gt;The pot&lt;/h3&gt;&lt;p&gt;The points of your turn collect in a pot, shown beside &lt;i&gt;Score to Add&lt;/i&gt;. After a scoring throw you choose: press &lt;b&gt;Add Points&lt;/b&gt; to bank the whole pot into your total, which ends your turn, or throw again and risk it. A throw that scores nothing loses the pot and ends your turn.&lt;/p&gt;&lt;h3&gt;The gates&lt;/h3&gt;&lt;p&gt;Four bands of totals are gates. The status line under the cards names the band you are in:&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Every other total is &lt;i&gt;free scoring&lt;/i&gt;. While you stand in a gate, the gates decide which pots you may bank:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;In the Starting gate, the new total must lie outside every gate, so at least %1 and not in the Second, Mid-way or Final gate.&lt;/li&gt;&lt;li&gt;In the Second, Mid-way or Final gate, the new total must lie outside the gates, or be exactly %2.&lt;/li&gt;&lt;li&gt;From any gate, a new total from %3 to %4 is never allowed.&lt;/li&gt;&lt;li&gt;In free scoring you may bank any pot, even one that lands in a gate.&lt;/li&gt;&lt;li&gt;A new total of %5 or more is always allowed, and wins.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A refused pot changes nothing: you keep your turn and your pot, and may throw again to make it fit.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Minuses&lt;/h3&gt;&lt;p&gt;A throw that scores nothing while your total is %1 or more earns you a minus. The %2 minus costs you %3 points and the count starts again from zero. Banking points clears your minuses. Below %1 you collect no minuses.&lt;/p&gt;&lt;h3&gt;Overtaking&lt;/h3&gt;&lt;p&gt;When you bank a pot that carries your total from below another player&apos;s total to above it, that player loses %3 points, provided both of you then have %1 or more. Drawing level does not count.&lt;/p&gt;&lt;h3&gt;Winning&lt;/h3&gt;&lt;p&gt;The first player to bank a total of %4 or more wins, and the game ends. Start a new one with &lt;i&gt;File, New Game&lt;/i&gt;.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatsText</name>
    <message numerus="yes">
        <source>%n turn</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n turns</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Turns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero throws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losses by three minuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losses by being overtaken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean points banked per turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance to win now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game won by %1 in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game in progress: %1 played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewest turns to win: none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewest turns to win: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best turn: none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best turn: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest game: none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest game: %1 (won by %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all records? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records of this session are not saved: there is no application data folder to keep them in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records of this session are not saved: the records file could not be read and was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records of this session are not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Strengths</name>
    <message>
        <source>Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer (Easy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer (Good)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer (Expert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBackSelectFrm</name>
    <message>
        <source>BackSelectFrm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap or Jpeg Images (*.bmp *.jpg);;JPEG Image File (*.jpg);;Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Color 2...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCardSFrm</name>
    <message>
        <source>CardSFrm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCardSelectFrm</name>
    <message>
        <source>CardSelectFrm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Mostrel - Change Card Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainFrm</name>
    <message>
        <source>Mostrel - Jorvalen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring Status :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Gate (0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Score :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuses (3 for -50) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score to Add :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Points (Ctrl+P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw Cards (Ctrl+T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Computer Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resume Last Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Environment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rules of the game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move Log...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odds &amp;Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Jorvalen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Mostrel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMessageFrm</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CaptionLbl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MsgLbl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptionsFrm</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Backgrounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Animations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Back :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Cards :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Custom Cards...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Background :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score Background :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Background :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Score Background :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close without reloading the settings file, which cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRulesFrm</name>
    <message>
        <source>Rules of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStartGameFrm</name>
    <message>
        <source>Start A New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START A NEW GAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1 Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2 Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 3 Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 4 Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played by :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Names may not be longer than 8 chars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStatsFrm</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
