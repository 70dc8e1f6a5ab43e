<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Coach</name>
    <message>
        <source>Scoring %1 now</source>
        <translation>Anotar %1 ahora</translation>
    </message>
    <message>
        <source>Scoring %1</source>
        <translation>Anotar %1</translation>
    </message>
    <message>
        <source>Holding none</source>
        <translation>No retener ninguno</translation>
    </message>
    <message>
        <source>Holding all five</source>
        <translation>Retener los cinco</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Retener %1</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <extracomment>An expected number of points to a tenth: &quot;241.3&quot;.</extracomment>
        <translation>%1,%2</translation>
    </message>
    <message>
        <source>Score %1 now</source>
        <extracomment>With rolls left: scoring now beats rolling again.</extracomment>
        <translation>Anota %1 ahora</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Anota %1</translation>
    </message>
    <message>
        <source>Roll all five dice</source>
        <translation>Tira los cinco dados</translation>
    </message>
    <message>
        <source>Hold all five dice and roll</source>
        <translation>Retén los cinco dados y tira</translation>
    </message>
    <message>
        <source>Hold %1 and roll</source>
        <extracomment>The faces of the dice to hold: &quot;Hold 5, 5, 5 and roll&quot;.</extracomment>
        <translation>Retén %1 y tira</translation>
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
        <translation>Total final: %1</translation>
    </message>
    <message>
        <source>Total so far: %1</source>
        <translation>Total hasta ahora: %1</translation>
    </message>
    <message>
        <source>Perfect play from the first roll: %1</source>
        <translation>Juego perfecto desde la primera tirada: %1</translation>
    </message>
    <message>
        <source>cost %1.</source>
        <extracomment>What a choice cost in expected points: &quot;cost 0.0&quot;.</extracomment>
        <translation>coste %1.</translation>
    </message>
    <message>
        <source>cost %1; best: %2.</source>
        <extracomment>&quot;cost 1.4; best: Hold 6, 6 and roll.&quot;</extracomment>
        <translation>coste %1; lo mejor: %2.</translation>
    </message>
    <message>
        <source>Rolled %1.</source>
        <extracomment>The faces of the five dice as they fell: &quot;Rolled 2, 5, 6, 5, 2.&quot;</extracomment>
        <translation>Tirada: %1.</translation>
    </message>
    <message>
        <source>Held none: %1</source>
        <extracomment>The faces held for the next roll and what that cost: &quot;Held 6, 6: cost 0.0.&quot;</extracomment>
        <translation>Ninguno retenido: %1</translation>
    </message>
    <message>
        <source>Held %1: %2</source>
        <translation>Retenidos %1: %2</translation>
    </message>
    <message>
        <source>Scored %1: %2</source>
        <extracomment>The category scored and what that choice cost: &quot;Scored Chance: cost 0.0.&quot;</extracomment>
        <translation>Anotado en %1: %2</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Turno %1</translation>
    </message>
    <message>
        <source>Cost of your choices: %1</source>
        <extracomment>The expected points the player&apos;s choices cost against perfect play.</extracomment>
        <translation>Coste de tus decisiones: %1</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Guest</source>
        <extracomment>The name offered for the hall of fame; once entered it is kept as it is.</extracomment>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>Die %1</source>
        <extracomment>A die by its place, 1 to 5 from the left: &quot;Die 3&quot;.</extracomment>
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <extracomment>A die and its face: &quot;Die 3: five&quot;.</extracomment>
        <translation>Dado %1: %2</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>A die held by its lamp: &quot;Die 3: five, held&quot;.</extracomment>
        <translation>%1, retenido</translation>
    </message>
    <message>
        <source>%1, free</source>
        <extracomment>A die free to roll: &quot;Die 3: five, free&quot;.</extracomment>
        <translation>%1, libre</translation>
    </message>
    <message>
        <source>Roll, %1 of 3 rolls used</source>
        <extracomment>The roll button, with the rolls of this turn used so far (1 to 3).</extracomment>
        <translation>Tirar, %1 de 3 tiradas usadas</translation>
    </message>
    <message>
        <source>Scored %1</source>
        <extracomment>The tooltip of a category scored and closed; %1 is its score.</extracomment>
        <translation>Anotado: %1</translation>
    </message>
    <message>
        <source>Scores %1 now</source>
        <extracomment>The tooltip of an open category; %1 is what scoring it would give now.</extracomment>
        <translation>Vale %1 ahora</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A category scored and closed: &quot;Full House: 25&quot;. %1 is its name, %2 its score.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 score: %2</source>
        <extracomment>A category&apos;s score as a screen reader reads it: &quot;Full House score: 25&quot;.</extracomment>
        <translation>%1, puntos: %2</translation>
    </message>
    <message>
        <source>Sub total: %1</source>
        <extracomment>The totals beside the card, with their sums: &quot;Sub total: 63&quot;.</extracomment>
        <translation>Subtotal: %1</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bono: %1</translation>
    </message>
    <message>
        <source>Upper total: %1</source>
        <translation>Total superior: %1</translation>
    </message>
    <message>
        <source>Lower total: %1</source>
        <translation>Total inferior: %1</translation>
    </message>
    <message>
        <source>Grand total: %1</source>
        <translation>Total general: %1</translation>
    </message>
    <message>
        <source>Grand total %1.</source>
        <extracomment>The sum of the whole card, told after a scoring.</extracomment>
        <translation>Total general %1.</translation>
    </message>
    <message>
        <source>Rolled %1.</source>
        <extracomment>The faces of the five dice, as &quot;2, 5, 6, 5 and 2&quot;.</extracomment>
        <translation>Dados: %1.</translation>
    </message>
    <message>
        <source>Roll %1 of 3, no rolls left.</source>
        <extracomment>The roll of this turn, 1 to 3, that put the dice on the table.</extracomment>
        <translation>Tirada %1 de 3, no quedan tiradas.</translation>
    </message>
    <message>
        <source>Roll %1 of 3.</source>
        <translation>Tirada %1 de 3.</translation>
    </message>
    <message>
        <source>Die %1 held</source>
        <extracomment>A die by its place, 1 to 5, held or let go while the dice tumble.</extracomment>
        <translation>Dado %1 retenido</translation>
    </message>
    <message>
        <source>Die %1 free</source>
        <translation>Dado %1 libre</translation>
    </message>
    <message>
        <source>Bonus %1 earned.</source>
        <extracomment>The bonus that the upper sub total has just earned: &quot;Bonus 35 earned.&quot;</extracomment>
        <translation>Bono de %1 conseguido.</translation>
    </message>
    <message>
        <source>Game over. Final total %1.</source>
        <extracomment>The final sum of the card.</extracomment>
        <translation>Fin de la partida. Total final %1.</translation>
    </message>
    <message>
        <source>Your score of %1 is worthy of the Pipquin hall of fame.  Please enter your name.</source>
        <extracomment>The name prompt; %1 is the final total.</extracomment>
        <translation>Con %1 puntos entras en el salón de la fama de Pipquin.  Escribe tu&#xa0;nombre.</translation>
    </message>
    <message>
        <source>%1 - New Hi Score!!!</source>
        <extracomment>The name prompt&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>%1 - ¡¡¡Nuevo récord!!!</translation>
    </message>
    <message>
        <source>Your score was not high enough to rank in the top 10 Pipquin hall of fame<byte value="xd"/>
<byte value="xd"/>
Better luck next time</source>
        <translation>Tu puntuación no basta para entrar en el top&#xa0;10 del salón de la fama de Pipquin<byte value="xd"/>
<byte value="xd"/>
Más suerte la próxima vez</translation>
    </message>
    <message>
        <source>Click to roll the dice</source>
        <translation>Haz clic para tirar los dados</translation>
    </message>
    <message>
        <source>Top Scorecard</source>
        <translation>Parte superior</translation>
    </message>
    <message>
        <source>Ones</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Unos</translation>
    </message>
    <message>
        <source>Twos</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Doses</translation>
    </message>
    <message>
        <source>Threes</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Treses</translation>
    </message>
    <message>
        <source>Fours</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Cuatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Seises</translation>
    </message>
    <message>
        <source>Sub total</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi.</extracomment>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>A caption on the card, 33 pixels wide at 96 dpi.</extracomment>
        <translation>Bono</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>A caption on the card, 33 pixels wide at 96 dpi (29 in the lower part), in bold above.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Bottom Scorecard</source>
        <translation>Parte inferior</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <extracomment>A caption on the card, 77 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Full House</source>
        <extracomment>A caption on the card, 57 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <extracomment>A caption on the card, 73 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Póker</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <extracomment>A caption on the card, 73 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Escalera de 4</translation>
    </message>
    <message>
        <source>High Straight</source>
        <extracomment>A caption on the card, 69 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Escalera de 5</translation>
    </message>
    <message>
        <source>Chance</source>
        <extracomment>A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.</extracomment>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Pipquin !!</source>
        <extracomment>Five of a kind, under the game&apos;s name: keep &quot;Pipquin !!&quot; (53 pixels wide at 96 dpi).</extracomment>
        <translation>Pipquin !!</translation>
    </message>
    <message>
        <source>Top Scorecard + Bottom Scorecard</source>
        <extracomment>A caption under the card, 173 pixels wide at 96 dpi: the two frames&apos; captions added up.</extracomment>
        <translation>Parte superior + Parte inferior</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Otra partida</translation>
    </message>
    <message>
        <source>Hi Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
            <numerusform>%1: %n punto anotado.</numerusform>
            <numerusform>%1: %n puntos anotados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sub total %1, %2 short of the bonus.</source>
        <extracomment>The upper sub total, and the points it still needs for the bonus.</extracomment>
        <translation>Subtotal %1, a %2 del bono.</translation>
    </message>
    <message>
        <source>Sub total %1.</source>
        <translation>Subtotal %1.</translation>
    </message>
    <message>
        <source>Bonus %1. Upper total %2. Lower total %3. Grand total %4.</source>
        <extracomment>The bonus (0 or 35), the upper total with it, the lower total and the sum of both.</extracomment>
        <translation>Bono %1. Total superior %2. Total inferior %3. Total general %4.</translation>
    </message>
    <message>
        <source>Ones</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Unos</translation>
    </message>
    <message>
        <source>Twos</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Doses</translation>
    </message>
    <message>
        <source>Threes</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Treses</translation>
    </message>
    <message>
        <source>Fours</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Cuatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Seises</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Full House</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Póker</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Escalera menor</translation>
    </message>
    <message>
        <source>High Straight</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Escalera mayor</translation>
    </message>
    <message>
        <source>Chance</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <comment>spoken by a screen reader; no width limit</comment>
        <translation>Repóker</translation>
    </message>
    <message>
        <source>%1: %2 so far, open</source>
        <extracomment>Five of a kind, scored before and open again, while no dice are on the table: &quot;Five of a kind: 50 so far, open&quot;.</extracomment>
        <translation>%1: %2 hasta ahora, disponible</translation>
    </message>
    <message>
        <source>%1: open</source>
        <extracomment>An open category while no dice are on the table: &quot;Full House: open&quot;.</extracomment>
        <translation>%1: disponible</translation>
    </message>
    <message>
        <source>%1: %2 so far, open, scores %3 more now and stays open</source>
        <extracomment>Five of a kind scored before, with five of a kind on the table: &quot;Five of a kind: 50 so far, open, scores 150 more now and stays open&quot;.</extracomment>
        <translation>%1: %2 hasta ahora, disponible, suma %3 más ahora y sigue disponible</translation>
    </message>
    <message>
        <source>Scores %1 more now and stays open</source>
        <extracomment>The tooltip of five of a kind, as above; %1 is what scoring it would add.</extracomment>
        <translation>Suma %1 más ahora y sigue disponible</translation>
    </message>
    <message>
        <source>%1: open, scores %2 now and stays open</source>
        <extracomment>Five of a kind, never scored, with five of a kind on the table: &quot;Five of a kind: open, scores 50 now and stays open&quot;.</extracomment>
        <translation>%1: disponible, vale %2 ahora y sigue disponible</translation>
    </message>
    <message>
        <source>Scores %1 now and stays open</source>
        <extracomment>The tooltip of five of a kind, as above; %1 is what scoring it would give.</extracomment>
        <translation>Vale %1 ahora y sigue disponible</translation>
    </message>
    <message>
        <source>%1: %2 so far, open, adds nothing now and closes</source>
        <extracomment>Five of a kind scored before, without five of a kind on the table: &quot;Five of a kind: 50 so far, open, adds nothing now and closes&quot;.</extracomment>
        <translation>%1: %2 hasta ahora, disponible, ahora no suma nada y se cierra</translation>
    </message>
    <message>
        <source>Adds nothing now and closes</source>
        <extracomment>The tooltip of five of a kind, as above.</extracomment>
        <translation>Ahora no suma nada y se cierra</translation>
    </message>
    <message>
        <source>%1: open, scores %2 now</source>
        <extracomment>An open category and what scoring it would give with the dice on the table: &quot;Full House: open, scores 25 now&quot;.</extracomment>
        <translation>%1: disponible, vale %2 ahora</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>A category scored and closed, as the card is read out: &quot;Full House, 25.&quot;</extracomment>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>%1, %2 so far, open.</source>
        <extracomment>Five of a kind, scored before and open again, as the card is read out: &quot;Five of a kind, 50 so far, open.&quot;</extracomment>
        <translation>%1, %2 hasta ahora, disponible.</translation>
    </message>
    <message>
        <source>%1, open.</source>
        <extracomment>An open category as the card is read out: &quot;Full House, open.&quot;</extracomment>
        <translation>%1, disponible.</translation>
    </message>
    <message>
        <source>No rolls left</source>
        <translation>No quedan tiradas</translation>
    </message>
    <message numerus="yes">
        <source>Dice %1 held.</source>
        <extracomment>The dice held, by their places: &quot;Dice 1 and 5 held.&quot; (one: &quot;Die 1 held.&quot;). Spoken: no colon, a voice would say it.</extracomment>
        <translation>
            <numerusform>Dado %1 retenido.</numerusform>
            <numerusform>Dados %1 retenidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, New Hi Score</source>
        <extracomment>The name prompt&apos;s title as a screen reader says it: no dash and no &quot;!!!&quot;, a voice would say them.</extracomment>
        <translation>%1, nuevo récord</translation>
    </message>
    <message>
        <source>%1, version %2.%3.%4</source>
        <extracomment>The window&apos;s name as a screen reader says it: &quot;v1.0.0&quot; is read &quot;v1 .0 .0&quot;.</extracomment>
        <translation>%1, versión %2.%3.%4</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset Hi Scores</source>
        <translation>Restablecer récords</translation>
    </message>
    <message>
        <source>Look out for more free games from the makers of Pipquin.</source>
        <translation>Estate atento a más juegos gratis de los creadores de&#xa0;Pipquin.</translation>
    </message>
    <message>
        <source>%1 - Top Ten Hall of Fame</source>
        <extracomment>The window&apos;s title; %1 is the game&apos;s name. It must fit the window&apos;s title bar.</extracomment>
        <translation>%1 - Salón de la fama</translation>
    </message>
    <message>
        <source>Rank %1: %2, %3</source>
        <extracomment>A row of the hall of fame: its rank, the name (never translated), the score.</extracomment>
        <translation>Puesto %1: %2, %3</translation>
    </message>
    <message>
        <source>%1, your new entry</source>
        <extracomment>The row of the entry just made: &quot;Rank 8: Orca, 103, your new entry&quot;.</extracomment>
        <translation>%1, tu nuevo puesto</translation>
    </message>
    <message>
        <source>Your new entry</source>
        <translation>Tu nuevo puesto</translation>
    </message>
    <message>
        <source>Hall of fame entry</source>
        <translation>Puesto en el salón de la fama</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the top ten Pipquin hall of fame?</source>
        <translation>¿Seguro que quieres restablecer el top&#xa0;10 del salón de la fama de&#xa0;Pipquin?</translation>
    </message>
    <message>
        <source>%1, Top Ten Hall of Fame</source>
        <extracomment>The window&apos;s name as a screen reader says it: no dash, a voice would say it.</extracomment>
        <translation>%1, Salón de la fama de los diez mejores</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>About Pipquin</source>
        <translation>Acerca de Pipquin</translation>
    </message>
    <message>
        <source>Pipquin © 2026 the Pipquin team</source>
        <translation>Pipquin © 2026 el equipo Pipquin</translation>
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
        <translation>retener o soltar ese dado</translation>
    </message>
    <message>
        <source>R or Space</source>
        <extracomment>The game reads the letter R whatever the language: keep &quot;R&quot;.</extracomment>
        <translation>R o Espacio</translation>
    </message>
    <message>
        <source>roll</source>
        <translation>tirar los dados</translation>
    </message>
    <message>
        <source>↑ / ← and ↓ / →</source>
        <translation>↑ / ← y ↓ / →</translation>
    </message>
    <message>
        <source>move the dotted focus to the previous / next open category, round the card</source>
        <translation>mover el foco punteado a la categoría disponible anterior / siguiente, de forma circular</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Inicio / Fin</translation>
    </message>
    <message>
        <source>the first / last open category</source>
        <translation>la primera / última categoría disponible</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>score the category in focus (after a scoring, a new game or another window, the first Enter or arrow only shows where the focus is)</source>
        <translation>anotar la categoría con el foco (tras anotar, empezar otra partida o volver de otra ventana, el primer Intro o flecha solo muestra dónde está el foco)</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>The game reads the letter D whatever the language: keep it.</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>tell the turn: the dice, which are held, the rolls left</source>
        <translation>decir el turno: los dados, los retenidos y las tiradas que&#xa0;quedan</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>The game reads the letter T whatever the language: keep it.</extracomment>
        <translation>T</translation>
    </message>
    <message>
        <source>tell the totals, and how far the sub total is from the bonus</source>
        <translation>decir los totales y cuánto le falta al subtotal para el bono</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>reach &quot;New Game&quot;, &quot;Hi Scores&quot;, &quot;About&quot; and &quot;Exit&quot;; Space or Enter presses the one in focus</source>
        <translation>llegar a «Otra partida», «Récords», «Acerca de» y «Salir»; Espacio o Intro pulsa el que tiene el foco</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this list of keys, in the game</source>
        <translation>esta lista de teclas, en el juego</translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>The game reads the letter C whatever the language: keep it.</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>tell the card: each category with its score, or that it is open</source>
        <translation>decir la hoja: cada categoría con su puntuación, o si sigue disponible</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>hint: what perfect play would do now, and the final total it expects</source>
        <translation>consejo: lo que haría el juego perfecto ahora y el total final que espera</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>review the game: each turn&apos;s choices and what they cost</source>
        <translation>repaso de la partida: las decisiones de cada turno y lo que costaron</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 a 5</translation>
    </message>
    <message>
        <source>Up or Left arrow, and Down or Right arrow</source>
        <translation>flecha arriba o izquierda, y flecha abajo o derecha</translation>
    </message>
    <message>
        <source>move the dotted focus to the previous or next open category, round the card</source>
        <translation>mover el foco punteado a la categoría abierta anterior o siguiente, de forma circular</translation>
    </message>
    <message>
        <source>Home or End</source>
        <translation>Inicio o Fin</translation>
    </message>
    <message>
        <source>the first or last open category</source>
        <translation>la primera o la última categoría abierta</translation>
    </message>
    <message>
        <source>score the category in focus. After a scoring, a new game or another window, the first Enter or arrow only shows where the focus is</source>
        <translation>anotar la categoría con el foco. Tras anotar, empezar otra partida o volver de otra ventana, el primer Intro o flecha solo muestra dónde está el foco</translation>
    </message>
    <message>
        <source>tell the turn, the dice, which are held, the rolls left</source>
        <translation>decir el turno, los dados, los retenidos y las tiradas que quedan</translation>
    </message>
    <message>
        <source>reach New Game, Hi Scores, About and Exit, Space or Enter presses the one in focus</source>
        <translation>llegar a Otra partida, Récords, Acerca de y Salir, Espacio o Intro pulsa el que tiene el foco</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>One row of the keys window as a screen reader reads it: the keys, what they do. No colon: a voice would say it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>tell the card, each category with its score, or that it is open</source>
        <translation>decir la hoja, cada categoría con su puntuación, o si sigue disponible</translation>
    </message>
    <message>
        <source>hint, what perfect play would do now, and the final total it expects</source>
        <translation>consejo, lo que haría el juego perfecto ahora y el total final que espera</translation>
    </message>
    <message>
        <source>review the game, each turn&apos;s choices and what they cost</source>
        <translation>repaso de la partida, las decisiones de cada turno y lo que costaron</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>%1 - Keys</source>
        <extracomment>The window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>%1 - Teclas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1, Keys</source>
        <extracomment>The window&apos;s name as a screen reader says it: no dash, a voice would say it.</extracomment>
        <translation>%1, Teclas</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>%1 - Review</source>
        <translation>%1 - Repaso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One row of the review as a screen reader reads it: the turn, what happened in it.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
