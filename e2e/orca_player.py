"""A whole game played by ear: keys alone, and only what Orca says.

Usage: orca_player.py ORCA_DEBUG_FILE MAIN_WINDOW SETTINGS_FILE [LANGUAGE [SINCE]]

With a LANGUAGE ("de"), plays one turn of a game in that language instead: the keys window read
row by row, a hold, a roll and a scoring, heard from what Orca said from line SINCE of its
speech on.

Reads what Orca speaks from its debug output ("SPEECH OUTPUT: '...'" lines) as it is written,
presses keys with xdotool, and decides which dice to hold and which category to score only from
what it heard. Checks that every step was spoken: the dice of each roll and the rolls used, each
hold, each category stepped on with what it would score, each scoring with the new grand total
(and the bonus when earned), the focus that stays on the button Tab reached while the dice
tumble, the focus when Tab comes back into the window, the final total, the name prompt's
default name heard once and whole after the prompt, and the player's row in the hall of fame; at
last, that the hall of fame keeps the total Orca announced.
"""

import collections
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen_reader import CATEGORIES  # noqa: E402  (the names as the game gives them)

# The last category, five of a kind, stays open while it is scored.
FIVE_OF_A_KIND = CATEGORIES[-1]
UPPER = CATEGORIES[:6]
NAME = "Orca"
WAIT = 30  # seconds for any one thing to be said

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?\s*$")
CATEGORY_NAMES = "|".join(re.escape(c) for c in CATEGORIES)
# What the game says, in each language it is played in here: the dice of a roll (their faces,
# the dice held, the roll), a die held or free, a category stepped on (Orca adds its role; the
# one the keys already stood on, five of a kind open again, comes as news), a scoring. Orca says
# the news's role before it.
WORDS = {
    "en": {
        "faces": ["one", "two", "three", "four", "five", "six"],
        "rolled": r"Rolled ([1-6]), ([1-6]), ([1-6]), ([1-6]) and ([1-6])\."
                  r"(?: (?:Die|Dice) ([1-5](?:(?:,| and) [1-5])*) held\.)? Roll ([1-3]) of 3(, no rolls left)?\.",
        "held": r"^notification Die %d: %s, held\.$",
        "free": r"^notification Die %d: %s, free\.$",
        "category": r"(%s): (?:\d+ so far, )?open, (?:scores (\d+)(?: more)? now|adds nothing now)"
                    r"(?: and (?:stays open|closes))?(?: push button|\.$)",
        "stepped": r"\b%s: (?:\d+ so far, )?open",
        "scored": r"(%s) scored (\d+)\.( Bonus 35 earned\.)? Grand total (\d+)\.",
    },
    "de": {
        "faces": ["eins", "zwei", "drei", "vier", "fünf", "sechs"],
        "rolled": r"Gewürfelt: ([1-6]), ([1-6]), ([1-6]), ([1-6]) und ([1-6])\."
                  r"(?: Würfel ([1-5](?:(?:,| und) [1-5])*) gehalten\.)? Wurf ([1-3]) von 3(, kein Wurf mehr)?\.",
        "held": r"^notification Würfel %d: %s, gehalten\.$",
        "free": r"^notification Würfel %d: %s, frei\.$",
        "category": r"(%s): (?:bisher \d+, )?offen, bringt jetzt (?:(\d+)|nichts)\b",
        "stepped": r"\b%s: (?:bisher \d+, )?offen",
        # "1 Punkt", else "Punkte": the plural that the number asks for.
        "scored": r"(%s): (\d+) (?:(?<=\b1 )Punkt|(?<!\b1 )Punkte) gewertet\."
                  r"( Bonus von 35 erreicht\.)? Endsumme (\d+)\.",
    },
}


def speak(language):
    """Hears the game in `language` from now on."""
    global FACES, ROLLED, HELD, FREE, CATEGORY, STEPPED, SCORED
    words = WORDS[language]
    FACES = words["faces"]
    ROLLED = re.compile(words["rolled"])
    HELD, FREE, STEPPED = words["held"], words["free"], words["stepped"]
    CATEGORY = re.compile(words["category"] % CATEGORY_NAMES)
    SCORED = re.compile(words["scored"] % CATEGORY_NAMES)


speak("en")
FINAL = re.compile(r"Game over\. Final total (\d+)\.|Your score of (\d+) is worthy")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def note(message):
    print(message, flush=True)


class Ears:
    """What Orca has said, line by line as its debug output grows."""

    def __init__(self, path):
        self.file = open(path, "rb")
        self.partial = b""
        self.heard = []

    def listen(self):
        self.partial += self.file.read()
        *lines, self.partial = self.partial.split(b"\n")
        for line in lines:
            match = SPEECH.search(line.decode("utf-8", "replace"))
            if match:
                self.heard.append(match.group(1))

    def mark(self):
        self.listen()
        return len(self.heard)

    def wait(self, pattern, since, what):
        """The first thing said since `since` that matches `pattern`."""
        deadline = time.monotonic() + WAIT
        while True:
            self.listen()
            for text in self.heard[since:]:
                match = re.search(pattern, text)
                if match:
                    return match
            if time.monotonic() > deadline:
                fail("Orca never said %s; it said: %s" % (what, self.heard[since:][-8:]))
            time.sleep(0.02)


def press(key):
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True, timeout=10)


def said(ears, key, pattern, what):
    since = ears.mark()
    press(key)
    return ears.wait(pattern, since, what)


class Player:
    def __init__(self, ears):
        self.ears = ears
        self.dice = []
        self.scores = {}  # what each category scored, as Orca said
        self.closed = set()  # the categories scored and closed
        self.total = 0
        self.ended = 0  # what Orca had said when the last scoring ended the game

    def heard_roll(self, match, roll, held):
        self.dice = [int(match.group(i)) for i in range(1, 6)]
        if int(match.group(7)) != roll:
            fail("roll %d was told as %r" % (roll, match.group(0)))
        told = [int(d) - 1 for d in re.split(r",? (?:and |und )?", match.group(6))] if match.group(6) else []
        if roll < 3 and told != sorted(held):
            fail("dice %s were held, Orca said %r" % (sorted(held), match.group(0)))
        if (roll == 3) != bool(match.group(8)):
            fail("after roll %d: %r" % (roll, match.group(0)))

    def roll(self, roll):
        """Holds the dice of the most common face, the highest of a tie, and rolls the rest."""
        counts = collections.Counter(self.dice)
        face = max(counts, key=lambda f: (counts[f], f))
        held = [i for i, d in enumerate(self.dice) if d == face]
        for i in held:
            said(self.ears, str(i + 1), HELD % (i + 1, FACES[face - 1]),
                 "die %d held" % (i + 1))
        kept = [self.dice[i] for i in held]
        match = said(self.ears, "r", ROLLED, "the dice of roll %d" % roll)
        self.heard_roll(match, roll, held)
        if [self.dice[i] for i in held] != kept:
            fail("held dice changed: %s, then %s" % (kept, self.dice))
        # Rolls 2 and 3 free every held die: the third switches the lamps off, the next turn
        # frees them.
        if roll == 2:
            for i in held:
                said(self.ears, str(i + 1), FREE % (i + 1, FACES[self.dice[i] - 1]),
                     "die %d free" % (i + 1))

    def five_of_a_kind(self):
        return len(set(self.dice)) == 1

    def open_categories(self):
        # A category closes once scored, but five of a kind's stays open for as long as it is
        # scored with five of a kind.
        return [c for c in CATEGORIES if c not in self.closed]

    def walk(self):
        """Steps over every open category once; what scoring each would add, in the order stepped."""
        heard = []
        wanted = len(self.open_categories())
        while len(heard) < wanted:
            match = said(self.ears, "Down", CATEGORY, "a category")
            if match.group(1) in [c for c, _ in heard]:
                fail("stepped on %s twice in one round of %d" % (match.group(1), wanted))
            heard.append((match.group(1), int(match.group(2) or 0)))
        if sorted(c for c, _ in heard) != sorted(self.open_categories()):
            fail("stepped on %s, open are %s" % (heard, self.open_categories()))
        return heard

    def score(self):
        """Scores the category that scores most; true when that ended the game."""
        heard = self.walk()
        best = max(range(len(heard)), key=lambda i: (heard[i][1], -i))
        category, points = heard[best]
        stays_open = category == FIVE_OF_A_KIND and self.five_of_a_kind()
        last = len(heard) == 1 and not stays_open
        # From the last category stepped on, down round the card to the best.
        for step in range((best - (len(heard) - 1)) % len(heard)):
            want = heard[(len(heard) - 1 + step + 1) % len(heard)][0]
            said(self.ears, "Down", STEPPED % re.escape(want), want)
        since = self.ears.mark()
        press("Return")
        upper_before = sum(self.scores.get(c, 0) for c in UPPER)
        self.scores[category] = self.scores.get(category, 0) + points
        if not stays_open:
            self.closed.add(category)
        upper = sum(self.scores.get(c, 0) for c in UPPER)
        self.total = sum(self.scores.values()) + (35 if upper >= 63 else 0)
        if last:
            self.ended = since
            # The window at the end of the game takes the focus at once: Orca drops the news
            # of the last scoring for the window, whose prompt says the final total.
            final = self.ears.wait(FINAL, since, "the final total")
            if int(final.group(1) or final.group(2)) != self.total:
                fail("final total %d, Orca said %r" % (self.total, final.group(0)))
            return True
        match = self.ears.wait(SCORED, since, "the scoring of %s" % category)
        if match.group(1) != category or int(match.group(2)) != self.scores[category]:
            fail("scored %s for %d, Orca said %r" % (category, self.scores[category], match.group(0)))
        if (upper_before < 63 <= upper) != bool(match.group(3)):
            fail("upper total %d after %d: %r" % (upper, upper_before, match.group(0)))
        if int(match.group(4)) != self.total:
            fail("the grand total is %d, Orca said %r" % (self.total, match.group(0)))
        self.heard_roll(self.ears.wait(ROLLED, since, "the next turn's dice"), 1, [])
        note("%s for %d, total %d" % (category, points, self.total))
        return False


def hall_of_fame(ears, total, settings, ended):
    match = ears.wait(r"New Hi Score|not high enough", 0, "the end of the game")
    if "not high enough" in match.group(0):
        fail("a total of %d did not enter the default hall of fame" % total)
    # The prompt, then the name it offers, selected: once, whole, after the prompt.
    ears.wait(r"\bGues", ended, "the default name")
    heard = ears.heard[ended:ears.mark()]
    prompt = [i for i, text in enumerate(heard) if "Please enter your name." in text]
    names = [(i, text) for i, text in enumerate(heard) if "Gues" in text or text == "selected"]
    if [text for _, text in names] != ["Guest selected."] or not prompt or names[0][0] < prompt[0]:
        fail("the name prompt was heard as %r" % heard)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a"], check=True, timeout=10)
    subprocess.run(["xdotool", "type", "--delay", "30", NAME], check=True, timeout=10)
    since = ears.mark()
    press("Return")
    row = ears.wait(r"Rank (\d+): %s, (\d+), your new entry" % NAME, since,
                    "the player's row in the hall of fame")
    if int(row.group(2)) != total:
        fail("the hall of fame row reads %r, the total was %d" % (row.group(0), total))
    rank = int(row.group(1))
    since = ears.mark()
    press("Return")
    # The window closes, and the main window opens the next game.
    next_game = ears.wait(ROLLED, since, "the next game's dice")
    stored = {}
    section = None
    with open(settings, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("["):
                section = line
            elif section == "[HiScores]" and "=" in line:
                key, value = line.split("=", 1)
                stored[key] = value
    if stored.get("NAME%02d" % rank) != NAME or stored.get("SCORE%02d" % rank) != str(total):
        fail("rank %d is stored as %s, %s, not %s, %d" % (
            rank, stored.get("NAME%02d" % rank), stored.get("SCORE%02d" % rank), NAME, total))
    note("the hall of fame keeps %s, %d at rank %d" % (NAME, total, rank))
    return [int(next_game.group(i)) for i in range(1, 6)]


def heard_once_in_order(ears, since, patterns, what):
    """Each of `patterns` said once since `since`, in their order, and nothing of them twice."""
    for pattern in patterns:
        ears.wait(pattern, since, what)
    time.sleep(1.5)  # time for a second telling to come
    ears.listen()
    heard = ears.heard[since:]
    places = []
    for pattern in patterns:
        found = [i for i, text in enumerate(heard) if re.search(pattern, text)]
        if len(found) != 1:
            fail("%s: %r was heard %d times in %r" % (what, pattern, len(found), heard))
        places += found
    if places != sorted(places):
        fail("%s out of order: %r" % (what, heard))


def news_close_together(ears, dice):
    """News that come close together: each heard once, in order."""
    # Two dice held within 0.2 s: one xdotool call, its keys 12 ms apart.
    since = ears.mark()
    subprocess.run(["xdotool", "key", "--clearmodifiers", "4", "5"], check=True, timeout=10)
    heard_once_in_order(ears, since, [HELD % (4, FACES[dice[3] - 1]),
                                      HELD % (5, FACES[dice[4] - 1])], "dice 4 and 5 held")
    note("dice 4 and 5 held within 0.2 s, each heard once")
    # T pressed as the dice land: a roll timed first, then T a few times around its landing
    # (keys pressed fast and long would test Qt's keys under Orca, not the news).
    since = ears.mark()
    started = time.monotonic()
    press("r")
    ears.wait(ROLLED, since, "the dice of roll 2")
    landing = time.monotonic() - started
    since = ears.mark()
    press("r")
    time.sleep(max(landing - 0.3, 0))
    for _ in range(6):
        press("t")
        time.sleep(0.08)
    heard_once_in_order(ears, since, [ROLLED], "the roll, T pressed as it landed")
    rolled = [i for i, text in enumerate(ears.heard[since:]) if ROLLED.search(text)][0]
    if not any(re.search(r"^notification Sub total", text)
               for text in ears.heard[since + rolled + 1:]):
        fail("T after the roll was not heard: %r" % ears.heard[since:])
    note("T pressed as the dice land keeps the roll's news")


# The keys window's first rows as a screen reader reads them, each alone, in words.
KEY_ROWS = {
    "de": ["1 bis 5, diesen Würfel halten oder freigeben.", "R oder Leertaste, würfeln."],
}


def keys_window(ears, language):
    """F1 opens the keys window; ↓ steps to each row, which Orca reads alone; ↑ back; Enter
    closes it."""
    said(ears, "F1", r"^OK push button", "the keys window's OK")
    first, second = KEY_ROWS[language]
    said(ears, "Down", "^%s$" % re.escape(first), "the keys window's first row")
    said(ears, "Down", "^%s$" % re.escape(second), "the keys window's second row")
    said(ears, "Up", "^%s$" % re.escape(first), "the keys window's first row again")
    press("Return")
    note("the keys window read row by row: %r" % first)


def one_turn(ears, since, language):
    """A turn of a game in another language: a hold, a roll, a scoring, as Orca says them."""
    player = Player(ears)
    player.heard_roll(ears.wait(ROLLED, since, "the first dice"), 1, [])
    note("heard the first roll: %s" % player.dice)
    keys_window(ears, language)
    player.roll(2)
    if player.score():
        fail("the first turn ended the game")


def main():
    started = time.monotonic()
    ears = Ears(sys.argv[1])
    subprocess.run(["xdotool", "windowactivate", "--sync", sys.argv[2]], check=True, timeout=10)
    if len(sys.argv) > 4:
        # A game in another language, after what was said before it.
        since = ears.mark()
        speak(sys.argv[4])
        one_turn(ears, int(sys.argv[5]) if len(sys.argv) > 5 else since, sys.argv[4])
        note("%.1f s by ear in %s" % (time.monotonic() - started, sys.argv[4]))
        return
    player = Player(ears)
    player.heard_roll(ears.wait(ROLLED, 0, "the first dice"), 1, [])
    note("heard the first roll: %s" % player.dice)

    # Tab while the dice tumble leaves the game for the buttons; the dice are told as they land,
    # and the keys stay on the button. (Orca's "where am I", KP_Enter, would say the button, but
    # here the key reaches the game too and presses it.)
    since = ears.mark()
    press("r")
    press("Tab")
    ears.wait(r"^New Game push button", since, "the New Game button")
    player.heard_roll(ears.wait(ROLLED, since, "the dice of roll 2"), 2, [])
    # Back in the window, Orca says where the keys stand.
    said(ears, "shift+Tab", CATEGORY, "the category the keys stand on")

    # Every roll of the first turn, then the rolls that fit in the time: both in every third
    # turn, none in the others.
    turn = 0
    while True:
        rolls = 3 if turn == 0 else 2 if turn % 3 == 0 else 1
        for roll in range(3 if turn == 0 else 2, rolls + 1):
            player.roll(roll)
        if player.score():
            break
        turn += 1
    note("final total %d, as Orca said it" % player.total)
    dice = hall_of_fame(ears, player.total, sys.argv[3], player.ended)
    news_close_together(ears, dice)
    note("%.1f s by ear" % (time.monotonic() - started))


if __name__ == "__main__":
    main()
