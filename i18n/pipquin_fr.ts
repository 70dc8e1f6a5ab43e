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
        <extracomment>A die by its place, 1 to 5 from the left: "Die 3".</extracomment>
        <translation>Dé %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <extracomment>A die and its face: "Die 3: five".</extracomment>
        <translation>Dé %1 : %2</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>A die held by its lamp: "Die 3: five, held".</extracomment>
        <translation>%1, gardé</translation>
    </message>
    <message>
        <source>%1, free</source>
        <extracomment>A die free to roll: "Die 3: five, free".</extracomment>
        <translation>%1, libre</translation>
    </message>
    <message>
        <source>Roll, %1 of 3 rolls used</source>
        <translation>Lancer, lancers joués : %1 sur 3</translation>
    </message>
    <message>
        <source>Scored %1</source>
        <translation>Marqué : %1</translation>
    </message>
    <message>
        <source>Scores %1 now</source>
        <extracomment>The tooltip of an open category; %1 is what scoring it would give now.</extracomment>
        <translation>Rapporte %1 maintenant</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A category and where it stands: "Full House: open, scores 25 now", "Full House: 25".</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 score: %2</source>
        <translation>%1, points : %2</translation>
    </message>
    <message>
        <source>Sub total: %1</source>
        <translation>Sous-total : %1</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus : %1</translation>
    </message>
    <message>
        <source>Upper total: %1</source>
        <translation>Total du haut : %1</translation>
    </message>
    <message>
        <source>Lower total: %1</source>
        <translation>Total du bas : %1</translation>
    </message>
    <message>
        <source>Grand total: %1</source>
        <translation>Total général : %1</translation>
    </message>
    <message>
        <source>Grand total %1.</source>
        <extracomment>The sum of the whole card, told after a scoring.</extracomment>
        <translation>Total général %1.</translation>
    </message>
    <message>
        <source>Rolled %1.</source>
        <extracomment>The faces of the five dice, as "2, 5, 6, 5, 2".</extracomment>
        <translation>Dés : %1.</translation>
    </message>
    <message numerus="yes">
        <source>Held: dice %1.</source>
        <extracomment>The dice held, by their places: "Held: dice 1, 5." (one: "Held: die 1.").</extracomment>
        <translation>
            <numerusform>Gardé : dé %1.</numerusform>
            <numerusform>Gardés : dés %1.</numerusform>
        </translation>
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
        <translation>Bonus de %1 gagné.</translation>
    </message>
    <message>
        <source>Game over. Final total %1.</source>
        <extracomment>The final sum of the card.</extracomment>
        <translation>Partie terminée. Total final %1.</translation>
    </message>
    <message>
        <source>Your score of %1 is worthy of the Pipquin hall of fame.  Please enter your name.</source>
        <translation>Avec %1 points, vous entrez au panthéon de Pipquin.  Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <source>%1 - New Hi Score!!!</source>
        <translation>%1 - Nouveau record !!!</translation>
    </message>
    <message>
        <source>Your score was not high enough to rank in the top 10 Pipquin hall of fame<byte value="xd" />
<byte value="xd" />
Better luck next time</source>
        <translation>Votre score ne suffit pas pour entrer dans le top 10 du panthéon de Pipquin<byte value="xd" />
<byte value="xd" />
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
        <extracomment>Five of a kind, under the game's name: keep "Pipquin !!".</extracomment>
        <translation>Pipquin !!</translation>
    </message>
    <message>
        <source>Top Scorecard + Bottom Scorecard</source>
        <extracomment>A caption under the card, 173 pixels wide at 96 dpi: the two frames' captions added up.</extracomment>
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
        <extracomment>The window title: the game's name and its version.</extracomment>
        <translation>%1  v%2.%3.%4</translation>
    </message>
    <message numerus="yes">
        <source>%1 scored %n.</source>
        <extracomment>A category and the points it scored: "Twos scored 6."</extracomment>
        <translation>
            <numerusform>%1 : %n point marqué.</numerusform>
            <numerusform>%1 : %n points marqués.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sub total %1, %2 short of the bonus.</source>
        <translation>Sous-total %1, il manque %2 pour le bonus.</translation>
    </message>
    <message>
        <source>Sub total %1.</source>
        <translation>Sous-total %1.</translation>
    </message>
    <message>
        <source>Bonus %1. Upper total %2. Lower total %3. Grand total %4.</source>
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
        <extracomment>Five of a kind, scored before and open again, while no dice are on the table: "Five of a kind: 50 so far, open".</extracomment>
        <translation>%1 : %2 jusqu’ici, à jouer</translation>
    </message>
    <message>
        <source>%1: open</source>
        <extracomment>An open category while no dice are on the table: "Full House: open".</extracomment>
        <translation>%1 : à jouer</translation>
    </message>
    <message>
        <source>%1: %2 so far, open, scores %3 more now and stays open</source>
        <extracomment>Five of a kind scored before, with five of a kind on the table: "Five of a kind: 50 so far, open, scores 150 more now and stays open".</extracomment>
        <translation>%1 : %2 jusqu’ici, à jouer, rapporte %3 de plus maintenant et reste à jouer</translation>
    </message>
    <message>
        <source>Scores %1 more now and stays open</source>
        <extracomment>The tooltip of five of a kind, as above; %1 is what scoring it would add.</extracomment>
        <translation>Rapporte %1 de plus maintenant et reste à jouer</translation>
    </message>
    <message>
        <source>%1: open, scores %2 now and stays open</source>
        <extracomment>Five of a kind, never scored, with five of a kind on the table: "Five of a kind: open, scores 50 now and stays open".</extracomment>
        <translation>%1 : à jouer, rapporte %2 maintenant et reste à jouer</translation>
    </message>
    <message>
        <source>Scores %1 now and stays open</source>
        <extracomment>The tooltip of five of a kind, as above; %1 is what scoring it would give.</extracomment>
        <translation>Rapporte %1 maintenant et reste à jouer</translation>
    </message>
    <message>
        <source>%1: %2 so far, open, adds nothing now and closes</source>
        <extracomment>Five of a kind scored before, without five of a kind on the table: "Five of a kind: 50 so far, open, adds nothing now and closes".</extracomment>
        <translation>%1 : %2 jusqu’ici, à jouer, ne rapporte plus rien maintenant et se ferme</translation>
    </message>
    <message>
        <source>Adds nothing now and closes</source>
        <extracomment>The tooltip of five of a kind, as above.</extracomment>
        <translation>Ne rapporte plus rien maintenant et se ferme</translation>
    </message>
    <message>
        <source>%1: open, scores %2 now</source>
        <extracomment>An open category and what scoring it would give with the dice on the table: "Full House: open, scores 25 now".</extracomment>
        <translation>%1 : à jouer, rapporte %2 maintenant</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>A category scored and closed, as the card is read out: "Full House, 25."</extracomment>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>%1, %2 so far, open.</source>
        <extracomment>Five of a kind, scored before and open again, as the card is read out: "Five of a kind, 50 so far, open."</extracomment>
        <translation>%1, %2 jusqu’ici, à jouer.</translation>
    </message>
    <message>
        <source>%1, open.</source>
        <extracomment>An open category as the card is read out: "Full House, open."</extracomment>
        <translation>%1, à jouer.</translation>
    </message>
    <message>
        <source>No rolls left</source>
        <translation>Plus aucun lancer</translation>
    </message>
    <message>
        <source>open, scores %1 now</source>
        <translation>à jouer, rapporte %1 maintenant</translation>
    </message>
    <message>
        <source>open</source>
        <translation>à jouer</translation>
    </message>
    <message numerus="yes">
        <source>Dice %1 held.</source>
        <extracomment>The dice held, by their places: "Dice 1, 5 held." (one: "Die 1 held."). Spoken: no colon, a voice would say it.</extracomment>
        <translation>
            <numerusform>Dé %1 gardé.</numerusform>
            <numerusform>Dés %1 gardés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, New Hi Score</source>
        <extracomment>The name prompt's title as a screen reader says it: no dash and no "!!!", a voice would say them.</extracomment>
        <translation>%1, nouveau record</translation>
    </message>
    <message>
        <source>%1, version %2.%3.%4</source>
        <extracomment>The window's name as a screen reader says it: "v1.0.0" is read "v1 .0 .0".</extracomment>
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
        <translation>Guettez les prochains jeux gratuits des créateurs de Pipquin.</translation>
    </message>
    <message>
        <source>%1 - Top Ten Hall of Fame</source>
        <extracomment>The window's title; %1 is the game's name. It must fit the window's title bar.</extracomment>
        <translation>%1 - Panthéon des dix meilleurs</translation>
    </message>
    <message>
        <source>Rank %1: %2, %3</source>
        <extracomment>A row of the hall of fame: its rank, the name (never translated), the score.</extracomment>
        <translation>Rang %1 : %2, %3</translation>
    </message>
    <message>
        <source>%1, your new entry</source>
        <extracomment>The row of the entry just made: "Rank 8: Orca, 103, your new entry".</extracomment>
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
        <translation>Voulez-vous vraiment réinitialiser le top 10 du panthéon de Pipquin ?</translation>
    </message>
    <message>
        <source>%1, Top Ten Hall of Fame</source>
        <extracomment>The window's name as a screen reader says it: no dash, a voice would say it.</extracomment>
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
        <source>%1: %2</source>
        <extracomment>One row of the keys window as a screen reader reads it: the keys, what they do.</extracomment>
        <translation>%1 : %2</translation>
    </message>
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
        <extracomment>The game reads the letter R whatever the language: keep "R".</extracomment>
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
        <translation>annoncer le tour : les dés, ceux qui sont gardés, les lancers restants</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>The game reads the letter T whatever the language: keep it.</extracomment>
        <translation>T</translation>
    </message>
    <message>
        <source>tell the totals, and how far the sub total is from the bonus</source>
        <translation>annoncer les totaux et ce qui manque au sous-total pour le bonus</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>reach "New Game", "Hi Scores", "About" and "Exit"; Space or Enter presses the one in focus</source>
        <translation>atteindre « Autre partie », « Records », « À propos » et « Quitter » ; Espace ou Entrée active celui qui a le focus</translation>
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
        <translation>annoncer la feuille : chaque catégorie avec ses points, ou si elle est encore à jouer</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>hint: what perfect play would do now, and the final total it expects</source>
        <translation>conseil : ce que ferait le jeu parfait maintenant, et le total final qu’il attend</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>review the game: each turn's choices and what they cost</source>
        <translation>bilan de la partie : les choix de chaque tour et ce qu’ils ont coûté</translation>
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
        <extracomment>The window's title; %1 is the game's name.</extracomment>
        <translation>%1 - Touches</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1, Keys</source>
        <extracomment>The window's name as a screen reader says it: no dash, a voice would say it.</extracomment>
        <translation>%1, Touches</translation>
    </message>
</context>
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
        <extracomment>An expected number of points to a tenth: "241.3".</extracomment>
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
        <extracomment>The faces of the dice to hold: "Hold 5, 5, 5 and roll".</extracomment>
        <translation>Gardez %1 et relancez</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A choice and the expected final total it leads to: "Hold 5, 5, 5 and roll: 241.3".</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <extracomment>The best choice, then the next best when it is within a point: "Hold 5, 5, 5 and roll: 241.3. Holding 5, 5: 240.9".</extracomment>
        <translation>%1. %2 : %3</translation>
    </message>
    <message>
        <source>Final total: %1</source>
        <translation>Total final : %1</translation>
    </message>
    <message>
        <source>Total so far: %1</source>
        <translation>Total jusqu’ici : %1</translation>
    </message>
    <message>
        <source>Perfect play from the first roll: %1</source>
        <translation>Jeu parfait dès le premier lancer : %1</translation>
    </message>
    <message>
        <source>cost %1.</source>
        <extracomment>What a choice cost in expected points: "cost 0.0".</extracomment>
        <translation>coût %1.</translation>
    </message>
    <message>
        <source>cost %1; best: %2.</source>
        <extracomment>"cost 1.4; best: Hold 6, 6 and roll."</extracomment>
        <translation>coût %1 ; le mieux : %2.</translation>
    </message>
    <message>
        <source>Rolled %1.</source>
        <extracomment>The faces of the five dice as they fell: "Rolled 2, 5, 6, 5, 2."</extracomment>
        <translation>Dés : %1.</translation>
    </message>
    <message>
        <source>Held none: %1</source>
        <extracomment>The faces held for the next roll and what that cost: "Held 6, 6: cost 0.0."</extracomment>
        <translation>Aucun dé gardé : %1</translation>
    </message>
    <message>
        <source>Held %1: %2</source>
        <translation>Gardés %1 : %2</translation>
    </message>
    <message>
        <source>Scored %1: %2</source>
        <extracomment>The category scored and what that choice cost: "Scored Chance: cost 0.0."</extracomment>
        <translation>Marqué en %1 : %2</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Tour %1</translation>
    </message>
    <message>
        <source>Cost of your choices: %1</source>
        <extracomment>The expected points the player's choices cost against perfect play.</extracomment>
        <translation>Coût de vos choix : %1</translation>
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
        <translation>%1 : %2</translation>
    </message>
</context>
</TS>
