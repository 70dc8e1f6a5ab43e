<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Coach</name>
    <message>
        <source>Scoring %1 now</source>
        <translation>Marquer %1 maintenant</translation>
    </message>
    <message>
        <source>Scoring %1</source>
        <translation>Marquer %1</translation>
    </message>
    <message>
        <source>Holding none</source>
        <translation>N’en garder aucun</translation>
    </message>
    <message>
        <source>Holding all five</source>
        <translation>Garder les cinq</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Garder %1</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <extracomment>An expected number of points to a tenth: &quot;241.3&quot;.</extracomment>
        <translation>%1,%2</translation>
    </message>
    <message>
        <source>Score %1 now</source>
        <extracomment>With rolls left: scoring now beats rolling again.</extracomment>
        <translation>Marquez %1 maintenant</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Marquez %1</translation>
    </message>
    <message>
        <source>Roll all five dice</source>
        <translation>Relancez les cinq dés</translation>
    </message>
    <message>
        <source>Hold all five dice and roll</source>
        <translation>Gardez les cinq dés et relancez</translation>
    </message>
    <message>
        <source>Hold %1 and roll</source>
        <extracomment>The faces of the dice to hold: &quot;Hold 5, 5, 5 and roll&quot;.</extracomment>
        <translation>Gardez %1 et relancez</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A choice and the expected final total it leads to: &quot;Hold 5, 5, 5 and roll: 241.3&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <extracomment>The best choice, then the next best when it is within a point: &quot;Hold 5, 5, 5 and roll: 241.3. Holding 5, 5: 240.9&quot;.</extracomment>
        <translation>%1. %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Final total: %1</source>
        <translation>Total final&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total so far: %1</source>
        <translation>Total jusqu’ici&#xa0;: %1</translation>
    </message>
    <message>
        <source>Perfect play from the first roll: %1</source>
        <translation>Jeu parfait dès le premier lancer&#xa0;: %1</translation>
    </message>
    <message>
        <source>cost %1.</source>
        <extracomment>What a choice cost in expected points: &quot;cost 0.0&quot;.</extracomment>
        <translation>coût %1.</translation>
    </message>
    <message>
        <source>cost %1; best: %2.</source>
        <extracomment>&quot;cost 1.4; best: Hold 6, 6 and roll.&quot;</extracomment>
        <translation>coût %1&#xa0;; le mieux&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Rolled %1.</source>
        <extracomment>The faces of the five dice as they fell: &quot;Rolled 2, 5, 6, 5, 2.&quot;</extracomment>
        <translation>Dés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Held none: %1</source>
        <extracomment>The faces held for the next roll and what that cost: &quot;Held 6, 6: cost 0.0.&quot;</extracomment>
        <translation>Aucun dé gardé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Held %1: %2</source>
        <translation>Gardés %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Scored %1: %2</source>
        <extracomment>The category scored and what that choice cost: &quot;Scored Chance: cost 0.0.&quot;</extracomment>
        <translation>Marqué en %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Tour %1</translation>
    </message>
    <message>
        <source>Cost of your choices: %1</source>
        <extracomment>The expected points the player&apos;s choices cost against perfect play.</extracomment>
        <translation>Coût de vos choix&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Guest</source>
        <extracomment>The name offered for the hall of fame; once entered it is kept as it is.</extracomment>
        <translation>Invité</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>Die %1</source>
        <extracomment>A die by its place, 1 to 5 from the left: &quot;Die 3&quot;.</extracomment>
        <translation>Dé %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <extracomment>A die and its face: &quot;Die 3: five&quot;.</extracomment>
        <translation>Dé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>A die held by its lamp: &quot;Die 3: five, held&quot;.</extracomment>
        <translation>%1, gardé</translation>
    </message>
    <message>
        <source>%1, free</source>
        <extracomment>A die free to roll: &quot;Die 3: five, free&quot;.</extracomment>
        <translation>%1, libre</translation>
    </message>
    <message>
        <source>Roll, %1 of 3 rolls used</source>
        <extracomment>The roll button, with the rolls of this turn used so far (1 to 3).</extracomment>
        <translation>Lancer, lancers joués&#xa0;: %1 sur 3</translation>
    </message>
    <message>
        <source>Scored %1</source>
        <extracomment>The tooltip of a category scored and closed; %1 is its score.</extracomment>
        <translation>Marqué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Scores %1 now</source>
        <extracomment>The tooltip of an open category; %1 is what scoring it would give now.</extracomment>
        <translation>Rapporte %1 maintenant</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A category scored and closed: &quot;Full House: 25&quot;. %1 is its name, %2 its score.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 score: %2</source>
        <extracomment>A category&apos;s score as a screen reader reads it: &quot;Full House score: 25&quot;.</extracomment>
        <translation>%1, points&#xa0;: %2</translation>
    </message>
    <message>
        <source>Sub total: %1</source>
        <extracomment>The totals beside the card, with their sums: &quot;Sub total: 63&quot;.</extracomment>
        <translation>Sous-total&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus&#xa0;: %1</translation>
    </message>
    <message>
        <source>Upper total: %1</source>
        <translation>Total du haut&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lower total: %1</source>
        <translation>Total du bas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Grand total: %1</source>
        <translation>Total général&#xa0;: %1</translation>
    </message>
    <message>
        <source>Grand total %1.</source>
        <extracomment>The sum of the whole card, told after a scoring.</extracomment>
        <translation>Total général %1.</translation>
    </message>
    <message>
        <source>Rolled %1.</source>
        <extracomment>The faces of the five dice, as &quot;2, 5, 6, 5 and 2&quot;.</extracomment>
        <translation>Dés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Roll %1 of 3, no rolls left.</source>
        <extracomment>The roll of this turn, 1 to 3, that put the dice on the table.</extracomment>
        <translation>Lancer %1 sur 3, plus aucun lancer.</translation>
    </message>
    <message>
        <source>Roll %1 of 3.</source>
        <translation>Lancer %1 sur 3.</translation>
    </message>
    <message>
        <source>Die %1 held</source>
        <extracomment>A die by its place, 1 to 5, held or let go while the dice tumble.</extracomment>
        <translation>Dé %1 gardé</translation>
    </message>
    <message>
        <source>Die %1 free</source>
        <translation>Dé %1 libre</translation>
    </message>
    <message>
        <source>Bonus %1 earned.</source>
        <extracomment>The bonus that the upper sub total has just earned: &quot;Bonus 35 earned.&quot;</extracomment>
        <translation>Bonus de %1 gagné.</translation>
    </message>
    <message>
        <source>Game over. Final total %1.</source>
        <extracomment>The final sum of the card.</extracomment>
        <translation>Partie terminée. Total final %1.</translation>
    </message>
    <message>
        <source>Your score of %1 is worthy of the Pipquin hall of fame.  Please enter your name.</source>
        <extracomment>The name prompt; %1 is the final total.</extracomment>
        <translation>Avec %1 points, vous entrez au panthéon de Pipquin.  Veuillez saisir votre&#xa0;nom.</translation>
    </message>
    <message>
        <source>%1 - New Hi Score!!!</source>
        <extracomment>The name prompt&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>%1 - Nouveau record&#xa0;!!!</translation>
    </message>
    <message>
        <source>Your score was not high enough to rank in the top 10 Pipquin hall of fame<byte value="xd"/>
<byte value="xd"/>
Better luck next time</source>
        <translation>Votre score ne suffit pas pour entrer dans le top 10 du panthéon de Pipquin<byte value="xd"/>
<byte value="xd"/>
Bonne chance pour la prochaine fois</translation>
    </message>
    <message>
        <source>Click to roll the dice</source>
        <translation>Cliquez pour lancer les dés</translation>
    </message>
    <message>
        <source>Top Scorecard</source>
        <translation>Partie haute</translation>
    </message>
    <message>
        <source>Ones</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>As</translation>
    </message>
    <message>
        <source>Twos</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sixes</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Six</translation>
    </message>
    <message>
        <source>Sub total</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi.</extracomment>
        <translation>Sous-total</translation>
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
        <translation>Partie basse</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <extracomment>A caption on the card, 77 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Full House</source>
        <extracomment>A caption on the card, 57 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <extracomment>A caption on the card, 73 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <extracomment>A caption on the card, 73 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source>High Straight</source>
        <extracomment>A caption on the card, 69 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Grande suite</translation>
    </message>
    <message>
        <source>Chance</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Pipquin !!</source>
        <extracomment>Five of a kind, under the game&apos;s name: keep &quot;Pipquin !!&quot; (53 pixels wide at 96 dpi).</extracomment>
        <translation>Pipquin&#xa0;!!</translation>
    </message>
    <message>
        <source>Top Scorecard + Bottom Scorecard</source>
        <extracomment>A caption under the card, 173 pixels wide at 96 dpi: the two frames&apos; captions added up.</extracomment>
        <translation>Partie haute + Partie basse</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Autre partie</translation>
    </message>
    <message>
        <source>Hi Scores</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
            <numerusform>%1&#xa0;: %n point marqué.</numerusform>
            <numerusform>%1&#xa0;: %n points marqués.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sub total %1, %2 short of the bonus.</source>
        <extracomment>The upper sub total, and the points it still needs for the bonus.</extracomment>
        <translation>Sous-total %1, il manque %2 pour le bonus.</translation>
    </message>
    <message>
        <source>Sub total %1.</source>
        <translation>Sous-total %1.</translation>
    </message>
    <message>
        <source>Bonus %1. Upper total %2. Lower total %3. Grand total %4.</source>
        <extracomment>The bonus (0 or 35), the upper total with it, the lower total and the sum of both.</extracomment>
        <translation>Bonus %1. Total du haut %2. Total du bas %3. Total général %4.</translation>
    </message>
    <message>
        <source>Ones</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>As</translation>
    </message>
    <message>
        <source>Twos</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sixes</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Six</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Full House</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source>High Straight</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Grande suite</translation>
    </message>
    <message>
        <source>Chance</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Cinq identiques</translation>
    </message>
    <message>
        <source>%1: %2 so far, open</source>
        <extracomment>Five of a kind, scored before and open again, while no dice are on the table: &quot;Five of a kind: 50 so far, open&quot;.</extracomment>
        <translation>%1&#xa0;: %2 jusqu’ici, à jouer</translation>
    </message>
    <message>
        <source>%1: open</source>
        <extracomment>An open category while no dice are on the table: &quot;Full House: open&quot;.</extracomment>
        <translation>%1&#xa0;: à jouer</translation>
    </message>
    <message>
        <source>%1: %2 so far, open, scores %3 more now and stays open</source>
        <extracomment>Five of a kind scored before, with five of a kind on the table: &quot;Five of a kind: 50 so far, open, scores 150 more now and stays open&quot;.</extracomment>
        <translation>%1&#xa0;: %2 jusqu’ici, à jouer, rapporte %3 de plus maintenant et reste à jouer</translation>
    </message>
    <message>
        <source>Scores %1 more now and stays open</source>
        <extracomment>The tooltip of five of a kind, as above; %1 is what scoring it would add.</extracomment>
        <translation>Rapporte %1 de plus maintenant et reste à jouer</translation>
    </message>
    <message>
        <source>%1: open, scores %2 now and stays open</source>
        <extracomment>Five of a kind, never scored, with five of a kind on the table: &quot;Five of a kind: open, scores 50 now and stays open&quot;.</extracomment>
        <translation>%1&#xa0;: à jouer, rapporte %2 maintenant et reste à jouer</translation>
    </message>
    <message>
        <source>Scores %1 now and stays open</source>
        <extracomment>The tooltip of five of a kind, as above; %1 is what scoring it would give.</extracomment>
        <translation>Rapporte %1 maintenant et reste à jouer</translation>
    </message>
    <message>
        <source>%1: %2 so far, open, adds nothing now and closes</source>
        <extracomment>Five of a kind scored before, without five of a kind on the table: &quot;Five of a kind: 50 so far, open, adds nothing now and closes&quot;.</extracomment>
        <translation>%1&#xa0;: %2 jusqu’ici, à jouer, ne rapporte plus rien maintenant et se ferme</translation>
    </message>
    <message>
        <source>Adds nothing now and closes</source>
        <extracomment>The tooltip of five of a kind, as above.</extracomment>
        <translation>Ne rapporte plus rien maintenant et se ferme</translation>
    </message>
    <message>
        <source>%1: open, scores %2 now</source>
        <extracomment>An open category and what scoring it would give with the dice on the table: &quot;Full House: open, scores 25 now&quot;.</extracomment>
        <translation>%1&#xa0;: à jouer, rapporte %2 maintenant</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>A category scored and closed, as the card is read out: &quot;Full House, 25.&quot;</extracomment>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>%1, %2 so far, open.</source>
        <extracomment>Five of a kind, scored before and open again, as the card is read out: &quot;Five of a kind, 50 so far, open.&quot;</extracomment>
        <translation>%1, %2 jusqu’ici, à jouer.</translation>
    </message>
    <message>
        <source>%1, open.</source>
        <extracomment>An open category as the card is read out: &quot;Full House, open.&quot;</extracomment>
        <translation>%1, à jouer.</translation>
    </message>
    <message>
        <source>No rolls left</source>
        <translation>Plus aucun lancer</translation>
    </message>
    <message numerus="yes">
        <source>Dice %1 held.</source>
        <extracomment>The dice held, by their places: &quot;Dice 1 and 5 held.&quot; (one: &quot;Die 1 held.&quot;). Spoken: no colon, a voice would say it.</extracomment>
        <translation>
            <numerusform>Dé %1 gardé.</numerusform>
            <numerusform>Dés %1 gardés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, New Hi Score</source>
        <extracomment>The name prompt&apos;s title as a screen reader says it: no dash and no &quot;!!!&quot;, a voice would say them.</extracomment>
        <translation>%1, nouveau record</translation>
    </message>
    <message>
        <source>%1, version %2.%3.%4</source>
        <extracomment>The window&apos;s name as a screen reader says it: &quot;v1.0.0&quot; is read &quot;v1 .0 .0&quot;.</extracomment>
        <translation>%1, version %2.%3.%4</translation>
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
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Look out for more free games from the makers of Pipquin.</source>
        <translation>Guettez les prochains jeux gratuits des créateurs de&#xa0;Pipquin.</translation>
    </message>
    <message>
        <source>%1 - Top Ten Hall of Fame</source>
        <extracomment>The window&apos;s title; %1 is the game&apos;s name. It must fit the window&apos;s title bar.</extracomment>
        <translation>%1 - Panthéon des dix meilleurs</translation>
    </message>
    <message>
        <source>Rank %1: %2, %3</source>
        <extracomment>A row of the hall of fame: its rank, the name (never translated), the score.</extracomment>
        <translation>Rang %1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>%1, your new entry</source>
        <extracomment>The row of the entry just made: &quot;Rank 8: Orca, 103, your new entry&quot;.</extracomment>
        <translation>%1, votre nouvelle place</translation>
    </message>
    <message>
        <source>Your new entry</source>
        <translation>Votre nouvelle place</translation>
    </message>
    <message>
        <source>Hall of fame entry</source>
        <translation>Place au panthéon</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the top ten Pipquin hall of fame?</source>
        <translation>Voulez-vous vraiment réinitialiser le top&#xa0;10 du panthéon de Pipquin&#xa0;?</translation>
    </message>
    <message>
        <source>%1, Top Ten Hall of Fame</source>
        <extracomment>The window&apos;s name as a screen reader says it: no dash, a voice would say it.</extracomment>
        <translation>%1, Panthéon des dix meilleurs</translation>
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
        <translation>À propos de Pipquin</translation>
    </message>
    <message>
        <source>Pipquin © 2026 the Pipquin team</source>
        <translation>Pipquin © 2026 l’équipe Pipquin</translation>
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
        <translation>garder ou libérer ce dé</translation>
    </message>
    <message>
        <source>R or Space</source>
        <extracomment>The game reads the letter R whatever the language: keep &quot;R&quot;.</extracomment>
        <translation>R ou Espace</translation>
    </message>
    <message>
        <source>roll</source>
        <translation>lancer les dés</translation>
    </message>
    <message>
        <source>↑ / ← and ↓ / →</source>
        <translation>↑ / ← et ↓ / →</translation>
    </message>
    <message>
        <source>move the dotted focus to the previous / next open category, round the card</source>
        <translation>déplacer le focus pointillé vers la catégorie ouverte précédente / suivante, en faisant le tour de la feuille</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Début / Fin</translation>
    </message>
    <message>
        <source>the first / last open category</source>
        <translation>la première / dernière catégorie ouverte</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>score the category in focus (after a scoring, a new game or another window, the first Enter or arrow only shows where the focus is)</source>
        <translation>marquer la catégorie qui a le focus (après un score, une nouvelle partie ou une autre fenêtre, la première Entrée ou flèche montre seulement où est le focus)</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>The game reads the letter D whatever the language: keep it.</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>tell the turn: the dice, which are held, the rolls left</source>
        <translation>annoncer le tour&#xa0;: les dés, ceux qui sont gardés, les lancers&#xa0;restants</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>The game reads the letter T whatever the language: keep it.</extracomment>
        <translation>T</translation>
    </message>
    <message>
        <source>tell the totals, and how far the sub total is from the bonus</source>
        <translation>annoncer les totaux et ce qui manque au sous-total pour le&#xa0;bonus</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>reach &quot;New Game&quot;, &quot;Hi Scores&quot;, &quot;About&quot; and &quot;Exit&quot;; Space or Enter presses the one in focus</source>
        <translation>atteindre «&#xa0;Autre partie&#xa0;», «&#xa0;Records&#xa0;», «&#xa0;À propos&#xa0;» et «&#xa0;Quitter&#xa0;»&#xa0;; Espace ou Entrée active celui qui a le focus</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this list of keys, in the game</source>
        <translation>cette liste de touches, en jeu</translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>The game reads the letter C whatever the language: keep it.</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>tell the card: each category with its score, or that it is open</source>
        <translation>annoncer la feuille&#xa0;: chaque catégorie avec ses points, ou si elle est encore à jouer</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>hint: what perfect play would do now, and the final total it expects</source>
        <translation>conseil&#xa0;: ce que ferait le jeu parfait maintenant, et le total final qu’il attend</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>review the game: each turn&apos;s choices and what they cost</source>
        <translation>bilan de la partie&#xa0;: les choix de chaque tour et ce qu’ils ont coûté</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 à 5</translation>
    </message>
    <message>
        <source>Up or Left arrow, and Down or Right arrow</source>
        <translation>flèche haut ou gauche, et flèche bas ou droite</translation>
    </message>
    <message>
        <source>move the dotted focus to the previous or next open category, round the card</source>
        <translation>déplacer le focus pointillé vers la catégorie ouverte précédente ou suivante, en faisant le tour de la feuille</translation>
    </message>
    <message>
        <source>Home or End</source>
        <translation>Début ou Fin</translation>
    </message>
    <message>
        <source>the first or last open category</source>
        <translation>la première ou la dernière catégorie ouverte</translation>
    </message>
    <message>
        <source>score the category in focus. After a scoring, a new game or another window, the first Enter or arrow only shows where the focus is</source>
        <translation>marquer la catégorie qui a le focus. Après un score, une nouvelle partie ou une autre fenêtre, la première Entrée ou flèche montre seulement où est le focus</translation>
    </message>
    <message>
        <source>tell the turn, the dice, which are held, the rolls left</source>
        <translation>annoncer le tour, les dés, ceux qui sont gardés, les lancers restants</translation>
    </message>
    <message>
        <source>reach New Game, Hi Scores, About and Exit, Space or Enter presses the one in focus</source>
        <translation>atteindre Rejouer, Records, À propos et Quitter, Espace ou Entrée active celui qui a le focus</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>One row of the keys window as a screen reader reads it: the keys, what they do. No colon: a voice would say it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>tell the card, each category with its score, or that it is open</source>
        <translation>annoncer la feuille, chaque catégorie avec ses points, ou si elle est encore à jouer</translation>
    </message>
    <message>
        <source>hint, what perfect play would do now, and the final total it expects</source>
        <translation>conseil, ce que ferait le jeu parfait maintenant, et le total final qu’il attend</translation>
    </message>
    <message>
        <source>review the game, each turn&apos;s choices and what they cost</source>
        <translation>bilan de la partie, les choix de chaque tour et ce qu’ils ont coûté</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>%1 - Keys</source>
        <extracomment>The window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>%1 - Touches</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1, Keys</source>
        <extracomment>The window&apos;s name as a screen reader says it: no dash, a voice would say it.</extracomment>
        <translation>%1, Touches</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>%1 - Review</source>
        <translation>%1 - Bilan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One row of the review as a screen reader reads it: the turn, what happened in it.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
</TS>
