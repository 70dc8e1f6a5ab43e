<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Dé %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <extracomment>A die and its face: &quot;Die 3: five&quot;.</extracomment>
        <translation>Dé %1 : %2</translation>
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
        <translation>Lancer, lancers joués : %1 sur 3</translation>
    </message>
    <message>
        <source>Scored %1</source>
        <translation>Marqué : %1</translation>
    </message>
    <message>
        <source>open, scores %1 now</source>
        <translation>ouverte, rapporte %1 maintenant</translation>
    </message>
    <message>
        <source>Scores %1 now</source>
        <translation>Rapporte %1 maintenant</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ouverte</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A category and where it stands: &quot;Full House: open, scores 25 now&quot;, &quot;Full House: 25&quot;.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 score: %2</source>
        <translation>%1, points : %2</translation>
    </message>
    <message>
        <source>Sub total: %1</source>
        <translation>Sous-total : %1</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Prime : %1</translation>
    </message>
    <message>
        <source>Upper total: %1</source>
        <translation>Total du haut : %1</translation>
    </message>
    <message>
        <source>Lower total: %1</source>
        <translation>Total du bas : %1</translation>
    </message>
    <message>
        <source>Grand total: %1</source>
        <translation>Total général : %1</translation>
    </message>
    <message>
        <source>Grand total %1.</source>
        <translation>Total général %1.</translation>
    </message>
    <message>
        <source>Rolled %1.</source>
        <extracomment>The faces of the five dice, as &quot;2, 5, 6, 5, 2&quot;.</extracomment>
        <translation>Dés : %1.</translation>
    </message>
    <message numerus="yes">
        <source>Dice %1 held.</source>
        <extracomment>The dice held, by their places: &quot;Dice 1, 5 held.&quot; (one: &quot;Die 1 held.&quot;). Spoken: no colon, a voice would say it.</extracomment>
        <translation>
            <numerusform>Dé %1 gardé.</numerusform>
            <numerusform>Dés %1 gardés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Roll %1 of 3, no rolls left.</source>
        <translation>Lancer %1 sur 3, plus aucun lancer.</translation>
    </message>
    <message>
        <source>Roll %1 of 3.</source>
        <translation>Lancer %1 sur 3.</translation>
    </message>
    <message>
        <source>Die %1 held</source>
        <translation>Dé %1 gardé</translation>
    </message>
    <message>
        <source>Die %1 free</source>
        <translation>Dé %1 libre</translation>
    </message>
    <message>
        <source>Bonus %1 earned.</source>
        <translation>Prime de %1 gagnée.</translation>
    </message>
    <message>
        <source>Game over. Final total %1.</source>
        <translation>Partie terminée. Total final %1.</translation>
    </message>
    <message>
        <source>Your score of %1 is worthy of the Pipquin hall of fame.  Please enter your name.</source>
        <translation>Avec %1 points, vous entrez au panthéon de Pipquin.  Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <source>%1 - New Hi Score!!!</source>
        <translation>%1 - Nouveau record !!!</translation>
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
        <translation>As</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Sous-total</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Prime</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Bottom Scorecard</source>
        <translation>Partie basse</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source>High Straight</source>
        <translation>Grande suite</translation>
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
        <translation>Partie haute + Partie basse</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Rejouer</translation>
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
            <numerusform>%1 : %n point marqué.</numerusform>
            <numerusform>%1 : %n points marqués.</numerusform>
        </translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Cinq identiques</translation>
    </message>
    <message>
        <source>Sub total %1, %2 short of the bonus.</source>
        <translation>Sous-total %1, il manque %2 pour la prime.</translation>
    </message>
    <message>
        <source>Sub total %1.</source>
        <translation>Sous-total %1.</translation>
    </message>
    <message>
        <source>Bonus %1. Upper total %2. Lower total %3. Grand total %4.</source>
        <translation>Prime %1. Total du haut %2. Total du bas %3. Total général %4.</translation>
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
        <translation>Effacer les records</translation>
    </message>
    <message>
        <source>Look out for more free games from the makers of Pipquin.</source>
        <translation>Guettez les prochains jeux gratuits des créateurs de Pipquin.</translation>
    </message>
    <message>
        <source>%1 - Top Ten Hall of Fame</source>
        <translation>%1 - Panthéon des dix meilleurs</translation>
    </message>
    <message>
        <source>Rank %1: %2, %3</source>
        <extracomment>A row of the hall of fame: its rank, the name (never translated), the score.</extracomment>
        <translation>Rang %1 : %2, %3</translation>
    </message>
    <message>
        <source>%1, your new entry</source>
        <extracomment>The row of the entry just made: &quot;Rank 8: Orca, 103, your new entry&quot;.</extracomment>
        <translation>%1, votre nouvelle entrée</translation>
    </message>
    <message>
        <source>Your new entry</source>
        <translation>Votre nouvelle entrée</translation>
    </message>
    <message>
        <source>Hall of fame entry</source>
        <translation>Entrée du panthéon</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the top ten Pipquin hall of fame?</source>
        <translation>Voulez-vous vraiment effacer le top 10 du panthéon de Pipquin ?</translation>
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
        <source>Pipquin © 2026 the Pipquin band</source>
        <translation>Pipquin © 2026 le groupe Pipquin</translation>
    </message>
    <message>
        <source>Pipquin © 2026 the Pipquin team</source>
        <translation>Pipquin © 2026 l&apos;équipe Pipquin</translation>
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
        <translation>D</translation>
    </message>
    <message>
        <source>tell the turn: the dice, which are held, the rolls left</source>
        <translation>annoncer le tour&#xa0;: les dés, ceux qui sont gardés, les lancers restants</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>tell the totals, and how far the sub total is from the bonus</source>
        <translation>annoncer les totaux et ce qui manque au sous-total pour la prime</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>reach &quot;New Game&quot;, &quot;Hi Scores&quot;, &quot;About&quot; and &quot;Exit&quot;; Space or Enter presses the one in focus</source>
        <translation>atteindre «&#xa0;Rejouer&#xa0;», «&#xa0;Records&#xa0;», «&#xa0;À propos&#xa0;» et «&#xa0;Quitter&#xa0;»&#xa0;; Espace ou Entrée active celui qui a le focus</translation>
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
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>%1 - Keys</source>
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
</TS>
