"""One turn of the game played through AT-SPI, as a screen reader's user plays it.

Finds the game (process id in argv[1], main window id in argv[2], its title in MAIN_TITLE) on
the accessibility bus, reads the dice, the roll button, the categories and the totals by their names, holds a die,
rolls, scores "Chance" and reads the card again, each step by an accessible action. Then moves
the keyboard through the categories with the arrow keys, as that player would, and hears the
focus move; at last presses "Exit" by its action.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

FACES = ["one", "two", "three", "four", "five", "six"]


def names_from_the_game():
    """The names of the categories and the totals, in order, as the game gives them."""
    env = dict(os.environ)
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)  # pipquin-look stays off the bus
    out = subprocess.run([os.environ["PIPQUIN_LOOK"], "--names"], env=env, check=True,
                         capture_output=True, text=True).stdout
    names = dict(line.split(": ", 1) for line in out.splitlines())
    return ([names["category %d" % k] for k in range(13)],
            [names["total %d" % i] for i in range(5)])


CATEGORIES, TOTALS = names_from_the_game()
DIE = re.compile(r"Die ([1-5]): (%s)(, held|, free)?" % "|".join(FACES))


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def note(message):
    print(message, flush=True)


def name(accessible):
    # The game names its controls anew as it goes; never trust a cached name.
    accessible.clear_cache()
    return accessible.name


def states(accessible):
    accessible.clear_cache()
    return accessible.getState()


# What the game told assistive technology, as (event type, name of its source, detail1).
HEARD = []


def hear(event):
    HEARD.append((event.type, event.source.name if event.source else "", event.detail1))


def heard(kind, source_start, detail1=None):
    return any(t == kind and s.startswith(source_start) and detail1 in (None, d)
               for t, s, d in HEARD)


def pump():
    # Events arrive through the main loop.
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_until(what, test, timeout=60):
    deadline = time.monotonic() + timeout
    while True:
        pump()
        if test():
            return
        if time.monotonic() > deadline:
            fail("waited %d s for %s; heard %s" % (timeout, what, HEARD[-5:]))
        time.sleep(0.05)


def find_application(pid):
    found = []

    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                found.append(app)
                return True
        return False

    wait_until("the game on the accessibility bus", look, timeout=30)
    return found[0]


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


def actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do(accessible, wanted):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if wanted not in names:
        fail("%r offers %s, not %s" % (name(accessible), names, wanted))
    action.doAction(names.index(wanted))


class Card:
    """The main window's controls, found once by their names."""

    def __init__(self, app):
        # Its name says the title's "v1.0.0" in words.
        spoken = os.environ["MAIN_TITLE"].replace("  v", ", version ", 1)
        window = [w for w in app if w is not None and w.name == spoken]
        if not window:
            fail("no main window among %s" % [w.name for w in app if w is not None])
        self.window = window[0]
        self.dice = [None] * 5
        self.roll = None
        self.categories = [None] * 13
        self.totals = [None] * 5
        self.buttons = {}
        for control in descendants(window[0]):
            text = name(control)
            match = DIE.fullmatch(text)
            if match:
                self.dice[int(match.group(1)) - 1] = control
            elif text.startswith("Roll, "):
                self.roll = control
            elif text in ("New Game", "Hi Scores", "About", "Exit"):
                self.buttons[text] = control
            else:
                head = text.split(": ")[0]
                if head in CATEGORIES and control.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                    self.categories[CATEGORIES.index(head)] = control
                elif head in TOTALS:
                    self.totals[TOTALS.index(head)] = control
        for what, found in (("die", self.dice), ("category", self.categories),
                            ("total", self.totals)):
            missing = [i for i, control in enumerate(found) if control is None]
            if missing:
                fail("no %s named for %s" % (what, missing))
        if self.roll is None or "Exit" not in self.buttons:
            fail("no roll button or no Exit among the names")

    def die_faces(self):
        return [DIE.fullmatch(name(die)).group(2) for die in self.dice]

    def ready(self):
        """The start of a turn: its first roll over, every die free, the scorecard taking clicks."""
        return (name(self.roll) == "Roll, 1 of 3 rolls used" and
                all(name(die).endswith(", free") for die in self.dice) and
                all(states(c).contains(pyatspi.STATE_SENSITIVE) for c in self.categories))


def check_controls(card):
    for die in card.dice:
        if die.getRole() != pyatspi.ROLE_PUSH_BUTTON or actions(die) != ["Toggle"]:
            fail("%r is a %s with %s" % (name(die), die.getRoleName(), actions(die)))
    for control in [card.roll] + card.categories:
        if control.getRole() != pyatspi.ROLE_PUSH_BUTTON or actions(control) != ["Press"]:
            fail("%r is a %s with %s" % (name(control), control.getRoleName(),
                                          actions(control)))
    for k, category in enumerate(card.categories):
        if not re.fullmatch(re.escape(CATEGORIES[k]) + r": open, scores \d+ now(?: and stays open)?",
                            name(category)):
            fail("category %d reads %r" % (k, name(category)))
    for i, total in enumerate(card.totals):
        if name(total) != TOTALS[i] + ": 0":
            fail("total %d reads %r" % (i, name(total)))


def main():
    started = time.monotonic()
    pyatspi.Registry.registerEventListener(hear, "focus:", "object:state-changed:checked")
    card = Card(find_application(int(sys.argv[1])))
    wait_until("the opening roll to end", card.ready)
    check_controls(card)
    note("read %s" % ", ".join(name(c) for c in card.dice + [card.roll]))

    # The opening flash lit every lamp: what it told is no news of a hold.
    pump()
    HEARD.clear()
    face = card.die_faces()[0]
    do(card.dice[0], "Toggle")
    wait_until("the first die to be held",
               lambda: name(card.dice[0]) == "Die 1: %s, held" % face and
               states(card.dice[0]).contains(pyatspi.STATE_CHECKED) and
               heard("object:state-changed:checked", "Die 1: ", 1))
    do(card.roll, "Press")
    wait_until("the roll to end", lambda: name(card.roll) == "Roll, 2 of 3 rolls used")
    if name(card.dice[0]) != "Die 1: %s, held" % face:
        fail("the held die reads %r after the roll" % name(card.dice[0]))
    note("held die 1 (%s) and rolled: %s" % (face, ", ".join(card.die_faces())))

    chance = card.categories[CATEGORIES.index("Chance")]
    match = re.fullmatch(r"Chance: open, scores (\d+) now", name(chance))
    if not match:
        fail("Chance reads %r after the roll" % name(chance))
    points = match.group(1)
    do(chance, "Press")
    wait_until("the next turn", card.ready)
    for control, text in ((chance, "Chance: " + points),
                          (card.totals[3], "Lower total: " + points),
                          (card.totals[4], "Grand total: " + points)):
        if name(control) != text:
            fail("after scoring Chance: %r, not %r" % (name(control), text))
    if states(card.dice[0]).contains(pyatspi.STATE_CHECKED):
        fail("die 1 is still checked in the next turn")
    note("scored Chance for %s; the next turn reads %s" % (points, name(card.roll)))

    # The first arrow shows where the keyboard stands, the top of the card; the next moves on.
    subprocess.run(["xdotool", "windowactivate", "--sync", sys.argv[2], "key", "Down", "Down"],
                   check=True, timeout=10)
    wait_until("the keyboard's focus on Ones, then on Twos",
               lambda: heard("focus:", "Ones: open") and heard("focus:", "Twos: open"))
    focused = [CATEGORIES[k] for k, c in enumerate(card.categories)
               if states(c).contains(pyatspi.STATE_FOCUSED)]
    if focused != ["Twos"]:
        fail("after the arrow keys the focused categories are %s" % focused)
    note("the arrows moved the focus to %r" % name(card.categories[1]))
    note("%.1f s through AT-SPI" % (time.monotonic() - started))

    do(card.buttons["Exit"], "Press")


if __name__ == "__main__":
    main()
