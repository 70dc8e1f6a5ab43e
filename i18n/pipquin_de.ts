<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Coach</name>
    <message>
        <source>Scoring %1 now</source>
        <translation>%1 jetzt werten</translation>
    </message>
    <message>
        <source>Scoring %1</source>
        <translation>%1 werten</translation>
    </message>
    <message>
        <source>Holding none</source>
        <translation>Keinen halten</translation>
    </message>
    <message>
        <source>Holding all five</source>
        <translation>Alle fünf halten</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>%1 halten</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <extracomment>An expected number of points to a tenth: &quot;241.3&quot;.</extracomment>
        <translation>%1,%2</translation>
    </message>
    <message>
        <source>Score %1 now</source>
        <extracomment>With rolls left: scoring now beats rolling again.</extracomment>
        <translation>Jetzt %1 werten</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>%1 werten</translation>
    </message>
    <message>
        <source>Roll all five dice</source>
        <translation>Alle fünf Würfel würfeln</translation>
    </message>
    <message>
        <source>Hold all five dice and roll</source>
        <translation>Alle fünf Würfel halten und würfeln</translation>
    </message>
    <message>
        <source>Hold %1 and roll</source>
        <extracomment>The faces of the dice to hold: &quot;Hold 5, 5, 5 and roll&quot;.</extracomment>
        <translation>%1 halten und würfeln</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A choice and the expected final total it leads to: &quot;Hold 5, 5, 5 and roll: 241.3&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <extracomment>The best choice, then the next best when it is within a point: &quot;Hold 5, 5, 5 and roll: 241.3. Holding 5, 5: 240.9&quot;.</extracomment>
        <translation>%1. %2: %3</translation>
    </message>
    <message>
        <source>Final total: %1</source>
        <translation>Endsumme: %1</translation>
    </message>
    <message>
        <source>Total so far: %1</source>
        <translation>Bisherige Summe: %1</translation>
    </message>
    <message>
        <source>Perfect play from the first roll: %1</source>
        <translation>Perfektes Spiel ab dem ersten Wurf: %1</translation>
    </message>
    <message>
        <source>cost %1.</source>
        <extracomment>What a choice cost in expected points: &quot;cost 0.0&quot;.</extracomment>
        <translation>Kosten %1.</translation>
    </message>
    <message>
        <source>cost %1; best: %2.</source>
        <extracomment>&quot;cost 1.4; best: Hold 6, 6 and roll.&quot;</extracomment>
        <translation>Kosten %1; am besten: %2.</translation>
    </message>
    <message>
        <source>Rolled %1.</source>
        <extracomment>The faces of the five dice as they fell: &quot;Rolled 2, 5, 6, 5, 2.&quot;</extracomment>
        <translation>Gewürfelt: %1.</translation>
    </message>
    <message>
        <source>Held none: %1</source>
        <extracomment>The faces held for the next roll and what that cost: &quot;Held 6, 6: cost 0.0.&quot;</extracomment>
        <translation>Keinen gehalten: %1</translation>
    </message>
    <message>
        <source>Held %1: %2</source>
        <translation>Gehalten %1: %2</translation>
    </message>
    <message>
        <source>Scored %1: %2</source>
        <extracomment>The category scored and what that choice cost: &quot;Scored Chance: cost 0.0.&quot;</extracomment>
        <translation>%1 gewertet: %2</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Zug %1</translation>
    </message>
    <message>
        <source>Cost of your choices: %1</source>
        <extracomment>The expected points the player&apos;s choices cost against perfect play.</extracomment>
        <translation>Kosten deiner Entscheidungen: %1</translation>
    </message>
</context>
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
        <extracomment>A die by its place, 1 to 5 from the left: &quot;Die 3&quot;.</extracomment>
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
        <extracomment>The roll button, with the rolls of this turn used so far (1 to 3).</extracomment>
        <translation>Würfeln, %1 von 3 Würfen gemacht</translation>
    </message>
    <message>
        <source>Scored %1</source>
        <extracomment>The tooltip of a category scored and closed; %1 is its score.</extracomment>
        <translation>Gewertet: %1</translation>
    </message>
    <message>
        <source>Scores %1 now</source>
        <extracomment>The tooltip of an open category; %1 is what scoring it would give now.</extracomment>
        <translation>Bringt jetzt %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A category scored and closed: &quot;Full House: 25&quot;. %1 is its name, %2 its score.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 score: %2</source>
        <extracomment>A category&apos;s score as a screen reader reads it: &quot;Full House score: 25&quot;.</extracomment>
        <translation>%1, Punkte: %2</translation>
    </message>
    <message>
        <source>Sub total: %1</source>
        <extracomment>The totals beside the card, with their sums: &quot;Sub total: 63&quot;.</extracomment>
        <translation>Punkte oben: %1</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus: %1</translation>
    </message>
    <message>
        <source>Upper total: %1</source>
        <translation>Total oben: %1</translation>
    </message>
    <message>
        <source>Lower total: %1</source>
        <translation>Total unten: %1</translation>
    </message>
    <message>
        <source>Grand total: %1</source>
        <translation>Endsumme: %1</translation>
    </message>
    <message>
        <source>Grand total %1.</source>
        <extracomment>The sum of the whole card, told after a scoring.</extracomment>
        <translation>Endsumme %1.</translation>
    </message>
    <message>
        <source>Rolled %1.</source>
        <extracomment>The faces of the five dice, as &quot;2, 5, 6, 5 and 2&quot;.</extracomment>
        <translation>Gewürfelt: %1.</translation>
    </message>
    <message>
        <source>Roll %1 of 3, no rolls left.</source>
        <extracomment>The roll of this turn, 1 to 3, that put the dice on the table.</extracomment>
        <translation>Wurf %1 von 3, kein Wurf mehr.</translation>
    </message>
    <message>
        <source>Roll %1 of 3.</source>
        <translation>Wurf %1 von 3.</translation>
    </message>
    <message>
        <source>Die %1 held</source>
        <extracomment>A die by its place, 1 to 5, held or let go while the dice tumble.</extracomment>
        <translation>Würfel %1 gehalten</translation>
    </message>
    <message>
        <source>Die %1 free</source>
        <translation>Würfel %1 frei</translation>
    </message>
    <message>
        <source>Bonus %1 earned.</source>
        <extracomment>The bonus that the upper sub total has just earned: &quot;Bonus 35 earned.&quot;</extracomment>
        <translation>Bonus von %1 erreicht.</translation>
    </message>
    <message>
        <source>Game over. Final total %1.</source>
        <extracomment>The final sum of the card.</extracomment>
        <translation>Spiel vorbei. Endsumme %1.</translation>
    </message>
    <message>
        <source>Your score of %1 is worthy of the Pipquin hall of fame.  Please enter your name.</source>
        <extracomment>The name prompt; %1 is the final total.</extracomment>
        <translation>Mit %1 Punkten gehörst du in die Pipquin-Bestenliste.  Bitte gib deinen Namen&#xa0;ein.</translation>
    </message>
    <message>
        <source>%1 - New Hi Score!!!</source>
        <extracomment>The name prompt&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>%1 - Neuer Rekord!!!</translation>
    </message>
    <message>
        <source>Your score was not high enough to rank in the top 10 Pipquin hall of fame<byte value="xd"/>
<byte value="xd"/>
Better luck next time</source>
        <translation>Deine Punkte reichen nicht für die besten&#xa0;10 der Pipquin-Bestenliste<byte value="xd"/>
<byte value="xd"/>
Viel Glück beim nächsten Mal</translation>
    </message>
    <message>
        <source>Click to roll the dice</source>
        <translation>Klicken zum Würfeln</translation>
    </message>
    <message>
        <source>Top Scorecard</source>
        <translation>Oberer Teil</translation>
    </message>
    <message>
        <source>Ones</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Twos</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Threes</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Fours</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Fives</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Sixes</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>Sub total</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi.</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>A caption on the card, 33 pixels wide at 96 dpi.</extracomment>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>A caption on the card, 33 pixels wide at 96 dpi (29 in the lower part), in bold above.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Bottom Scorecard</source>
        <translation>Unterer Teil</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <extracomment>A caption on the card, 77 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>Full House</source>
        <extracomment>A caption on the card, 57 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <extracomment>A caption on the card, 73 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <extracomment>A caption on the card, 73 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>High Straight</source>
        <extracomment>A caption on the card, 69 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Große Straße</translation>
    </message>
    <message>
        <source>Chance</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Pipquin !!</source>
        <extracomment>Five of a kind, under the game&apos;s name: keep &quot;Pipquin !!&quot; (53 pixels wide at 96 dpi).</extracomment>
        <translation>Pipquin !!</translation>
    </message>
    <message>
        <source>Top Scorecard + Bottom Scorecard</source>
        <extracomment>A caption under the card, 173 pixels wide at 96 dpi: the two frames&apos; captions added up.</extracomment>
        <translation>Oberer Teil + Unterer Teil</translation>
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
        <source>Sub total %1, %2 short of the bonus.</source>
        <extracomment>The upper sub total, and the points it still needs for the bonus.</extracomment>
        <translation>Punkte oben %1, noch %2 bis zum Bonus.</translation>
    </message>
    <message>
        <source>Sub total %1.</source>
        <translation>Punkte oben %1.</translation>
    </message>
    <message>
        <source>Bonus %1. Upper total %2. Lower total %3. Grand total %4.</source>
        <extracomment>The bonus (0 or 35), the upper total with it, the lower total and the sum of both.</extracomment>
        <translation>Bonus %1. Total oben %2. Total unten %3. Endsumme %4.</translation>
    </message>
    <message>
        <source>Ones</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Twos</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Threes</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Fours</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Fives</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Sixes</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>Full House</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>High Straight</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Große Straße</translation>
    </message>
    <message>
        <source>Chance</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Fünferpasch</translation>
    </message>
    <message>
        <source>%1: %2 so far, open</source>
        <extracomment>Five of a kind, scored before and open again, while no dice are on the table: &quot;Five of a kind: 50 so far, open&quot;.</extracomment>
        <translation>%1: bisher %2, offen</translation>
    </message>
    <message>
        <source>%1: open</source>
        <extracomment>An open category while no dice are on the table: &quot;Full House: open&quot;.</extracomment>
        <translation>%1: offen</translation>
    </message>
    <message>
        <source>%1: %2 so far, open, scores %3 more now and stays open</source>
        <extracomment>Five of a kind scored before, with five of a kind on the table: &quot;Five of a kind: 50 so far, open, scores 150 more now and stays open&quot;.</extracomment>
        <translation>%1: bisher %2, offen, bringt jetzt %3 mehr und bleibt offen</translation>
    </message>
    <message>
        <source>Scores %1 more now and stays open</source>
        <extracomment>The tooltip of five of a kind, as above; %1 is what scoring it would add.</extracomment>
        <translation>Bringt jetzt %1 mehr und bleibt offen</translation>
    </message>
    <message>
        <source>%1: open, scores %2 now and stays open</source>
        <extracomment>Five of a kind, never scored, with five of a kind on the table: &quot;Five of a kind: open, scores 50 now and stays open&quot;.</extracomment>
        <translation>%1: offen, bringt jetzt %2 und bleibt offen</translation>
    </message>
    <message>
        <source>Scores %1 now and stays open</source>
        <extracomment>The tooltip of five of a kind, as above; %1 is what scoring it would give.</extracomment>
        <translation>Bringt jetzt %1 und bleibt offen</translation>
    </message>
    <message>
        <source>%1: %2 so far, open, adds nothing now and closes</source>
        <extracomment>Five of a kind scored before, without five of a kind on the table: &quot;Five of a kind: 50 so far, open, adds nothing now and closes&quot;.</extracomment>
        <translation>%1: bisher %2, offen, bringt jetzt nichts mehr und wird geschlossen</translation>
    </message>
    <message>
        <source>Adds nothing now and closes</source>
        <extracomment>The tooltip of five of a kind, as above.</extracomment>
        <translation>Bringt jetzt nichts mehr und wird geschlossen</translation>
    </message>
    <message>
        <source>%1: open, scores %2 now</source>
        <extracomment>An open category and what scoring it would give with the dice on the table: &quot;Full House: open, scores 25 now&quot;.</extracomment>
        <translation>%1: offen, bringt jetzt %2</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>A category scored and closed, as the card is read out: &quot;Full House, 25.&quot;</extracomment>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>%1, %2 so far, open.</source>
        <extracomment>Five of a kind, scored before and open again, as the card is read out: &quot;Five of a kind, 50 so far, open.&quot;</extracomment>
        <translation>%1, bisher %2, offen.</translation>
    </message>
    <message>
        <source>%1, open.</source>
        <extracomment>An open category as the card is read out: &quot;Full House, open.&quot;</extracomment>
        <translation>%1, offen.</translation>
    </message>
    <message>
        <source>No rolls left</source>
        <translation>Kein Wurf mehr</translation>
    </message>
    <message numerus="yes">
        <source>Dice %1 held.</source>
        <extracomment>The dice held, by their places: &quot;Dice 1 and 5 held.&quot; (one: &quot;Die 1 held.&quot;). Spoken: no colon, a voice would say it.</extracomment>
        <translation>
            <numerusform>Würfel %1 gehalten.</numerusform>
            <numerusform>Würfel %1 gehalten.</numerusform>
        </translation>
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
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Look out for more free games from the makers of Pipquin.</source>
        <translation>Halte Ausschau nach weiteren Gratisspielen der Macher von&#xa0;Pipquin.</translation>
    </message>
    <message>
        <source>%1 - Top Ten Hall of Fame</source>
        <extracomment>The window&apos;s title; %1 is the game&apos;s name. It must fit the window&apos;s title bar.</extracomment>
        <translation>%1 - Top-10-Bestenliste</translation>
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
        <translation>Eintrag der Bestenliste</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the top ten Pipquin hall of fame?</source>
        <translation>Willst du die zehn Besten der Pipquin-Bestenliste wirklich&#xa0;zurücksetzen?</translation>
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
        <extracomment>The game reads the letter R whatever the language: keep &quot;R&quot;.</extracomment>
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
        <extracomment>The game reads the letter D whatever the language: keep it.</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>tell the turn: the dice, which are held, the rolls left</source>
        <translation>den Zug ansagen: die Würfel, welche gehalten sind, die übrigen Würfe</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>The game reads the letter T whatever the language: keep it.</extracomment>
        <translation>T</translation>
    </message>
    <message>
        <source>tell the totals, and how far the sub total is from the bonus</source>
        <translation>die Summen ansagen und wie viele Punkte oben noch zum Bonus fehlen</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>reach &quot;New Game&quot;, &quot;Hi Scores&quot;, &quot;About&quot; and &quot;Exit&quot;; Space or Enter presses the one in focus</source>
        <translation>„Neues Spiel“, „Bestenliste“, „Info“ und „Beenden“ erreichen; Leertaste oder Eingabe drückt den Knopf im&#xa0;Fokus</translation>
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
        <source>C</source>
        <extracomment>The game reads the letter C whatever the language: keep it.</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>tell the card: each category with its score, or that it is open</source>
        <translation>den Block ansagen: jede Kategorie mit ihren Punkten oder dass sie offen ist</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>hint: what perfect play would do now, and the final total it expects</source>
        <translation>Tipp: was perfektes Spiel jetzt täte, und die Endsumme, die es erwartet</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>review the game: each turn&apos;s choices and what they cost</source>
        <translation>Rückblick auf das Spiel: die Entscheidungen jedes Zugs und was sie gekostet haben</translation>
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
    <message>
        <source>tell the card, each category with its score, or that it is open</source>
        <translation>den Block ansagen, jede Kategorie mit ihren Punkten oder dass sie offen ist</translation>
    </message>
    <message>
        <source>hint, what perfect play would do now, and the final total it expects</source>
        <translation>Tipp, was perfektes Spiel jetzt täte, und die Endsumme, die es erwartet</translation>
    </message>
    <message>
        <source>review the game, each turn&apos;s choices and what they cost</source>
        <translation>Rückblick auf das Spiel, die Entscheidungen jedes Zugs und was sie gekostet haben</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>%1 - Keys</source>
        <extracomment>The window&apos;s title; %1 is the game&apos;s name.</extracomment>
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
<context>
    <name>ReviewWindow</name>
    <message>
        <source>%1 - Review</source>
        <translation>%1 - Rückblick</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One row of the review as a screen reader reads it: the turn, what happened in it.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
