<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Form1</name>
    <message>
        <source>Guest</source>
        <extracomment>The name offered for the hall of fame; once entered it is kept as it is.</extracomment>
        <translation>Gast</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <extracomment>A die and its face: &quot;Die 3: five&quot;.</extracomment>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>A die held by its lamp: &quot;Die 3: five, held&quot;.</extracomment>
        <translation>%1, gehalten</translation>
    </message>
    <message>
        <source>%1, free</source>
        <extracomment>A die free to roll: &quot;Die 3: five, free&quot;.</extracomment>
        <translation>%1, frei</translation>
    </message>
    <message>
        <source>Roll, %1 of 3 rolls used</source>
        <translation>Würfeln, %1 von 3 Würfen gemacht</translation>
    </message>
    <message>
        <source>Scored %1</source>
        <translation>Gewertet: %1</translation>
    </message>
    <message>
        <source>open, scores %1 now</source>
        <translation>offen, bringt jetzt %1</translation>
    </message>
    <message>
        <source>Scores %1 now</source>
        <translation>Bringt jetzt %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A category and where it stands: &quot;Full House: open, scores 25 now&quot;, &quot;Full House: 25&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 score: %2</source>
        <translation>%1, Punkte: %2</translation>
    </message>
    <message>
        <source>Sub total: %1</source>
        <translation>Zwischensumme: %1</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus: %1</translation>
    </message>
    <message>
        <source>Upper total: %1</source>
        <translation>Summe oben: %1</translation>
    </message>
    <message>
        <source>Lower total: %1</source>
        <translation>Summe unten: %1</translation>
    </message>
    <message>
        <source>Grand total: %1</source>
        <translation>Endsumme: %1</translation>
    </message>
    <message>
        <source>Grand total %1.</source>
        <translation>Endsumme %1.</translation>
    </message>
    <message>
        <source>Rolled %1.</source>
        <extracomment>The faces of the five dice, as &quot;2, 5, 6, 5, 2&quot;.</extracomment>
        <translation>Gewürfelt: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Dice %1 held.</source>
        <extracomment>The dice held, by their places: &quot;Dice 1, 5 held.&quot; (one: &quot;Die 1 held.&quot;). Spoken: no colon, a voice would say it.</extracomment>
        <translation>
            <numerusform>Würfel %1 gehalten.</numerusform>
            <numerusform>Würfel %1 gehalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Roll %1 of 3, no rolls left.</source>
        <translation>Wurf %1 von 3, kein Wurf mehr.</translation>
    </message>
    <message>
        <source>Roll %1 of 3.</source>
        <translation>Wurf %1 von 3.</translation>
    </message>
    <message>
        <source>Die %1 held</source>
        <translation>Würfel %1 gehalten</translation>
    </message>
    <message>
        <source>Die %1 free</source>
        <translation>Würfel %1 frei</translation>
    </message>
    <message>
        <source>Bonus %1 earned.</source>
        <translation>Bonus von %1 erreicht.</translation>
    </message>
    <message>
        <source>Game over. Final total %1.</source>
        <translation>Spiel vorbei. Endsumme %1.</translation>
    </message>
    <message>
        <source>Your score of %1 is worthy of the Pipquin hall of fame.  Please enter your name.</source>
        <translation>Mit %1 Punkten gehörst du in die Pipquin-Ruhmeshalle.  Bitte gib deinen Namen ein.</translation>
    </message>
    <message>
        <source>%1 - New Hi Score!!!</source>
        <translation>%1 - Neuer Rekord!!!</translation>
    </message>
    <message>
        <source>Your score was not high enough to rank in the top 10 Pipquin hall of fame<byte value="xd"/>
<byte value="xd"/>
Better luck next time</source>
        <translation>Deine Punkte reichen nicht für die besten 10 der Pipquin-Ruhmeshalle<byte value="xd"/>
<byte value="xd"/>
Viel Glück beim nächsten Mal</translation>
    </message>
    <message>
        <source>Click to roll the dice</source>
        <translation>Klicken zum Würfeln</translation>
    </message>
    <message>
        <source>Top Scorecard</source>
        <translation>Oberer Block</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Bottom Scorecard</source>
        <translation>Unterer Block</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>High Straight</source>
        <translation>Große Straße</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Pipquin !!</source>
        <extracomment>Five of a kind, under the game&apos;s name: keep &quot;Pipquin !!&quot;.</extracomment>
        <translation>Pipquin !!</translation>
    </message>
    <message>
        <source>Top Scorecard + Bottom Scorecard</source>
        <translation>Oberer Block + Unterer Block</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Hi Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>%1  v%2.%3.%4</source>
        <extracomment>The window title: the game&apos;s name and its version.</extracomment>
        <translation>%1  v%2.%3.%4</translation>
    </message>
    <message numerus="yes">
        <source>%1 scored %n.</source>
        <extracomment>A category and the points it scored: &quot;Twos scored 6.&quot;</extracomment>
        <translation>
            <numerusform>%1: %n Punkt gewertet.</numerusform>
            <numerusform>%1: %n Punkte gewertet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Fünferpasch</translation>
    </message>
    <message>
        <source>Sub total %1, %2 short of the bonus.</source>
        <translation>Zwischensumme %1, noch %2 bis zum Bonus.</translation>
    </message>
    <message>
        <source>Sub total %1.</source>
        <translation>Zwischensumme %1.</translation>
    </message>
    <message>
        <source>Bonus %1. Upper total %2. Lower total %3. Grand total %4.</source>
        <translation>Bonus %1. Summe oben %2. Summe unten %3. Endsumme %4.</translation>
    </message>
    <message>
        <source>%1, New Hi Score</source>
        <extracomment>The name prompt&apos;s title as a screen reader says it: no dash and no &quot;!!!&quot;, a voice would say them.</extracomment>
        <translation>%1, neuer Rekord</translation>
    </message>
    <message>
        <source>%1, version %2.%3.%4</source>
        <extracomment>The window&apos;s name as a screen reader says it: &quot;v1.0.0&quot; is read &quot;v1 .0 .0&quot;.</extracomment>
        <translation>%1, Version %2.%3.%4</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset Hi Scores</source>
        <translation>Bestenliste löschen</translation>
    </message>
    <message>
        <source>Look out for more free games from the makers of Pipquin.</source>
        <translation>Halte Ausschau nach weiteren kostenlosen Spielen der Macher von Pipquin.</translation>
    </message>
    <message>
        <source>%1 - Top Ten Hall of Fame</source>
        <translation>%1 - Ruhmeshalle der besten Zehn</translation>
    </message>
    <message>
        <source>Rank %1: %2, %3</source>
        <extracomment>A row of the hall of fame: its rank, the name (never translated), the score.</extracomment>
        <translation>Platz %1: %2, %3</translation>
    </message>
    <message>
        <source>%1, your new entry</source>
        <extracomment>The row of the entry just made: &quot;Rank 8: Orca, 103, your new entry&quot;.</extracomment>
        <translation>%1, dein neuer Eintrag</translation>
    </message>
    <message>
        <source>Your new entry</source>
        <translation>Dein neuer Eintrag</translation>
    </message>
    <message>
        <source>Hall of fame entry</source>
        <translation>Eintrag der Ruhmeshalle</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the top ten Pipquin hall of fame?</source>
        <translation>Willst du die besten Zehn der Pipquin-Ruhmeshalle wirklich löschen?</translation>
    </message>
    <message>
        <source>%1, Top Ten Hall of Fame</source>
        <extracomment>The window&apos;s name as a screen reader says it: no dash, a voice would say it.</extracomment>
        <translation>%1, Ruhmeshalle der besten Zehn</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>About Pipquin</source>
        <translation>Über Pipquin</translation>
    </message>
    <message>
        <source>Pipquin © 2026 the Pipquin band</source>
        <translation>Pipquin © 2026 die Pipquin-Band</translation>
    </message>
    <message>
        <source>Pipquin © 2026 the Pipquin team</source>
        <translation>Pipquin © 2026 das Pipquin-Team</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>1 – 5</source>
        <translation>1 – 5</translation>
    </message>
    <message>
        <source>hold or release that die</source>
        <translation>diesen Würfel halten oder freigeben</translation>
    </message>
    <message>
        <source>R or Space</source>
        <translation>R oder Leertaste</translation>
    </message>
    <message>
        <source>roll</source>
        <translation>würfeln</translation>
    </message>
    <message>
        <source>↑ / ← and ↓ / →</source>
        <translation>↑ / ← und ↓ / →</translation>
    </message>
    <message>
        <source>move the dotted focus to the previous / next open category, round the card</source>
        <translation>den gepunkteten Fokus zur vorigen / nächsten offenen Kategorie bewegen, reihum über den Block</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Pos1 / Ende</translation>
    </message>
    <message>
        <source>the first / last open category</source>
        <translation>die erste / letzte offene Kategorie</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>score the category in focus (after a scoring, a new game or another window, the first Enter or arrow only shows where the focus is)</source>
        <translation>die Kategorie im Fokus werten (nach einer Wertung, einem neuen Spiel oder einem anderen Fenster zeigt die erste Eingabe oder Pfeiltaste nur, wo der Fokus steht)</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>tell the turn: the dice, which are held, the rolls left</source>
        <translation>den Zug ansagen: die Würfel, welche gehalten sind, die übrigen Würfe</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>tell the totals, and how far the sub total is from the bonus</source>
        <translation>die Summen ansagen und wie weit die Zwischensumme noch vom Bonus entfernt ist</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>reach &quot;New Game&quot;, &quot;Hi Scores&quot;, &quot;About&quot; and &quot;Exit&quot;; Space or Enter presses the one in focus</source>
        <translation>„Neues Spiel“, „Bestenliste“, „Info“ und „Beenden“ erreichen; Leertaste oder Eingabe drückt den Knopf im Fokus</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this list of keys, in the game</source>
        <translation>diese Tastenliste, im Spiel</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 bis 5</translation>
    </message>
    <message>
        <source>Up or Left arrow, and Down or Right arrow</source>
        <translation>Pfeil nach oben oder links, und Pfeil nach unten oder rechts</translation>
    </message>
    <message>
        <source>move the dotted focus to the previous or next open category, round the card</source>
        <translation>den gepunkteten Fokus zur vorigen oder nächsten offenen Kategorie bewegen, reihum über den Block</translation>
    </message>
    <message>
        <source>Home or End</source>
        <translation>Pos1 oder Ende</translation>
    </message>
    <message>
        <source>the first or last open category</source>
        <translation>die erste oder letzte offene Kategorie</translation>
    </message>
    <message>
        <source>score the category in focus. After a scoring, a new game or another window, the first Enter or arrow only shows where the focus is</source>
        <translation>die Kategorie im Fokus werten. Nach einer Wertung, einem neuen Spiel oder einem anderen Fenster zeigt die erste Eingabe oder Pfeiltaste nur, wo der Fokus steht</translation>
    </message>
    <message>
        <source>tell the turn, the dice, which are held, the rolls left</source>
        <translation>den Zug ansagen, die Würfel, welche gehalten sind, die übrigen Würfe</translation>
    </message>
    <message>
        <source>reach New Game, Hi Scores, About and Exit, Space or Enter presses the one in focus</source>
        <translation>Neues Spiel, Bestenliste, Info und Beenden erreichen, Leertaste oder Eingabe drückt den Knopf im Fokus</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>One row of the keys window as a screen reader reads it: the keys, what they do. No colon: a voice would say it.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>%1 - Keys</source>
        <translation>%1 - Tasten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1, Keys</source>
        <extracomment>The window&apos;s name as a screen reader says it: no dash, a voice would say it.</extracomment>
        <translation>%1, Tasten</translation>
    </message>
</context>
</TS>
