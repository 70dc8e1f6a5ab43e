"""A turn of the game on Wayland, played through AT-SPI, since no tool can click there.

Finds the game (process id in argv[1]) on the accessibility bus, checks that its main window
has the size of its layout (argv[2], "width height" in pixels), holds a die, rolls, scores
"Chance", opens the hall of fame with "Hi Scores" and closes it with its OK, plays the game to
its end and closes the message window with its OK, each step by an accessible action; at last
presses "Exit". A Wayland client cannot place its windows, so the
compositor places the hall of fame and the message window: their sizes are checked, not their
places.
"""

import os
import re
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen_reader import (CATEGORIES, Card, descendants, do, fail, find_application,  # noqa: E402
                           name, note, pump, wait_until)

HALL_OF_FAME = "Pipquin, Top Ten Hall of Fame"
MESSAGE = "Pipquin"


def size_named(variable):
    """A window's inner size as the game lays it out, "width height" in the environment."""
    width, height = os.environ[variable].split()
    return (int(width), int(height))


HALL_OF_FAME_SIZE = size_named("HALL_OF_FAME_SIZE")
MESSAGE_SIZE = size_named("MESSAGE_SIZE")


def windows_named(app, title):
    """The visible windows whose name is the title, or the title and news after it (the message
    window's name carries the news it follows)."""
    app.clear_cache()
    return [w for w in app if w is not None and
            (name(w) == title or name(w).startswith(title + ". ")) and
            w.getState().contains(pyatspi.STATE_VISIBLE)]


def size_of(window):
    extents = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (extents.width, extents.height)


def main():
    app = find_application(int(sys.argv[1]))
    card = Card(app)
    wait_until("the opening roll to end", card.ready)
    main_size = tuple(int(n) for n in sys.argv[2].split())
    if size_of(card.window) != main_size:
        fail("the main window is %dx%d, not %dx%d" % (size_of(card.window) + main_size))

    face = card.die_faces()[0]
    do(card.dice[0], "Toggle")
    wait_until("the first die to be held", lambda: name(card.dice[0]) == "Die 1: %s, held" % face)
    do(card.roll, "Press")
    wait_until("the roll to end", lambda: name(card.roll) == "Roll, 2 of 3 rolls used")
    chance = card.categories[CATEGORIES.index("Chance")]
    match = re.fullmatch(r"Chance: open, scores (\d+) now", name(chance))
    if not match:
        fail("Chance reads %r after the roll" % name(chance))
    do(chance, "Press")
    wait_until("the next turn", card.ready)
    if name(chance) != "Chance: " + match.group(1):
        fail("after scoring Chance it reads %r" % name(chance))
    note("held die 1, rolled and scored Chance for %s" % match.group(1))

    do(card.buttons["Hi Scores"], "Press")
    wait_until("the hall of fame window", lambda: windows_named(app, HALL_OF_FAME))
    window = windows_named(app, HALL_OF_FAME)[0]
    if size_of(window) != HALL_OF_FAME_SIZE:
        fail("the hall of fame window is %dx%d, not %dx%d" %
             (size_of(window) + HALL_OF_FAME_SIZE))
    ok = [c for c in descendants(window) if name(c) == "OK"]
    if not ok:
        fail("no OK in the hall of fame window")
    do(ok[0], "Press")
    wait_until("the hall of fame window to close", lambda: not windows_named(app, HALL_OF_FAME),
               timeout=20)
    note("the hall of fame opened at %dx%d and closed" % HALL_OF_FAME_SIZE)

    # The rest of the card, to the end of the game, which no total can rank in: the message
    # window, closed by its OK, and a new game. An open category is scored at each turn until
    # the game ends; five of a kind scored in its category leaves it open for another turn.
    presses = 0
    while True:
        wait_until("the next turn or the message window",
                   lambda: windows_named(app, MESSAGE) or card.ready())
        if windows_named(app, MESSAGE):
            break
        still_open = [c for c in card.categories
                      if re.fullmatch(r".*: (?:\d+ so far, )?open, .* now\b.*", name(c))]
        if not still_open or presses > 4 * len(card.categories):
            fail("no end of the game after %d presses; open: %s" %
                 (presses, [name(c) for c in still_open]))
        do(still_open[0], "Press")
        presses += 1
        # The press takes effect from the game's event queue: the turn moves on. A press that
        # the game did not take leaves the turn ready, and the category is pressed again.
        deadline = time.monotonic() + 10
        while (card.ready() and not windows_named(app, MESSAGE) and
               time.monotonic() < deadline):
            pump()
            time.sleep(0.05)
    window = windows_named(app, MESSAGE)[0]
    if size_of(window) != MESSAGE_SIZE:
        fail("the message window is %dx%d, not %dx%d" % (size_of(window) + MESSAGE_SIZE))
    do([c for c in descendants(window) if name(c) == "OK"][0], "Press")
    wait_until("the message window to close", lambda: not windows_named(app, MESSAGE),
               timeout=20)
    wait_until("the next game", lambda: card.ready() and
               all(re.fullmatch(r".*: open, scores \d+ now(?: and stays open)?", name(c))
                   for c in card.categories))
    note("the game ended with the message window at %dx%d; a new game opened" % MESSAGE_SIZE)

    do(card.buttons["Exit"], "Press")


if __name__ == "__main__":
    main()
