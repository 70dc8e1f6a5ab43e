<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Tirar, %1 de 3 tiradas usadas</translation>
    </message>
    <message>
        <source>Scored %1</source>
        <translation>Anotado: %1</translation>
    </message>
    <message>
        <source>open, scores %1 now</source>
        <translation>abierta, vale %1 ahora</translation>
    </message>
    <message>
        <source>Scores %1 now</source>
        <translation>Vale %1 ahora</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abierta</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A category and where it stands: &quot;Full House: open, scores 25 now&quot;, &quot;Full House: 25&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 score: %2</source>
        <translation>%1, puntos: %2</translation>
    </message>
    <message>
        <source>Sub total: %1</source>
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
        <translation>Total general %1.</translation>
    </message>
    <message>
        <source>Rolled %1.</source>
        <extracomment>The faces of the five dice, as &quot;2, 5, 6, 5, 2&quot;.</extracomment>
        <translation>Tirada: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Dice %1 held.</source>
        <extracomment>The dice held, by their places: &quot;Dice 1, 5 held.&quot; (one: &quot;Die 1 held.&quot;). Spoken: no colon, a voice would say it.</extracomment>
        <translation>
            <numerusform>Dado %1 retenido.</numerusform>
            <numerusform>Dados %1 retenidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Roll %1 of 3, no rolls left.</source>
        <translation>Tirada %1 de 3, no quedan tiradas.</translation>
    </message>
    <message>
        <source>Roll %1 of 3.</source>
        <translation>Tirada %1 de 3.</translation>
    </message>
    <message>
        <source>Die %1 held</source>
        <translation>Dado %1 retenido</translation>
    </message>
    <message>
        <source>Die %1 free</source>
        <translation>Dado %1 libre</translation>
    </message>
    <message>
        <source>Bonus %1 earned.</source>
        <translation>Bono de %1 conseguido.</translation>
    </message>
    <message>
        <source>Game over. Final total %1.</source>
        <translation>Fin de la partida. Total final %1.</translation>
    </message>
    <message>
        <source>Your score of %1 is worthy of the Pipquin hall of fame.  Please enter your name.</source>
        <translation>Con %1 puntos entras en el salón de la fama de Pipquin.  Escribe tu nombre.</translation>
    </message>
    <message>
        <source>%1 - New Hi Score!!!</source>
        <translation>%1 - ¡¡¡Nuevo récord!!!</translation>
    </message>
    <message>
        <source>Your score was not high enough to rank in the top 10 Pipquin hall of fame<byte value="xd"/>
<byte value="xd"/>
Better luck next time</source>
        <translation>Tu puntuación no basta para entrar en el top 10 del salón de la fama de Pipquin<byte value="xd"/>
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
        <translation>Unos</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Doses</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Treses</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Cuatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Seises</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bono</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Bottom Scorecard</source>
        <translation>Parte inferior</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Póker</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <translation>Esc. menor</translation>
    </message>
    <message>
        <source>High Straight</source>
        <translation>Esc. mayor</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Pipquin !!</source>
        <extracomment>Five of a kind, under the game&apos;s name: keep &quot;Pipquin !!&quot;.</extracomment>
        <translation>Pipquin !!</translation>
    </message>
    <message>
        <source>Top Scorecard + Bottom Scorecard</source>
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
        <source>Five of a kind</source>
        <translation>Repóker</translation>
    </message>
    <message>
        <source>Sub total %1, %2 short of the bonus.</source>
        <translation>Subtotal %1, a %2 del bono.</translation>
    </message>
    <message>
        <source>Sub total %1.</source>
        <translation>Subtotal %1.</translation>
    </message>
    <message>
        <source>Bonus %1. Upper total %2. Lower total %3. Grand total %4.</source>
        <translation>Bono %1. Total superior %2. Total inferior %3. Total general %4.</translation>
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
        <translation>Borrar récords</translation>
    </message>
    <message>
        <source>Look out for more free games from the makers of Pipquin.</source>
        <translation>Atento a más juegos gratis de los creadores de Pipquin.</translation>
    </message>
    <message>
        <source>%1 - Top Ten Hall of Fame</source>
        <translation>%1 - Salón de la fama de los diez mejores</translation>
    </message>
    <message>
        <source>Rank %1: %2, %3</source>
        <extracomment>A row of the hall of fame: its rank, the name (never translated), the score.</extracomment>
        <translation>Puesto %1: %2, %3</translation>
    </message>
    <message>
        <source>%1, your new entry</source>
        <extracomment>The row of the entry just made: &quot;Rank 8: Orca, 103, your new entry&quot;.</extracomment>
        <translation>%1, tu nueva entrada</translation>
    </message>
    <message>
        <source>Your new entry</source>
        <translation>Tu nueva entrada</translation>
    </message>
    <message>
        <source>Hall of fame entry</source>
        <translation>Entrada del salón de la fama</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the top ten Pipquin hall of fame?</source>
        <translation>¿Seguro que quieres borrar el top 10 del salón de la fama de Pipquin?</translation>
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
        <source>Pipquin © 2026 the Pipquin band</source>
        <translation>Pipquin © 2026 la banda Pipquin</translation>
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
        <translation>mover el foco punteado a la categoría abierta anterior / siguiente, de forma circular</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Inicio / Fin</translation>
    </message>
    <message>
        <source>the first / last open category</source>
        <translation>la primera / última categoría abierta</translation>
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
        <translation>D</translation>
    </message>
    <message>
        <source>tell the turn: the dice, which are held, the rolls left</source>
        <translation>decir el turno: los dados, los retenidos y las tiradas que quedan</translation>
    </message>
    <message>
        <source>T</source>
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
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>%1 - Keys</source>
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
</TS>
