"""Plays a game as a blind player does, with the screen reader Orca running, and checks what Orca
spoke from its debug log: the cards after each throw and which of them scored, the pot, the new
total after a bank, the player's name at each change of turn, a zero throw, Tab from the hand to
Throw Cards, Add Points and the Scores table, whose cells are said with the player's name.

The cards are dealt at random, so the game is played by a policy until it has shown every one of
these: two throws in one turn, a bank, a zero throw and a change of turn. What the game has on
screen is read through AT-SPI (the cards' names, the status labels) and compared with what Orca
said. Every wait is for a condition, with a bound.

Usage: PlayByEar.py <program> <work folder> [the game's locale, e.g. de_DE.UTF-8]
       (under a display and a private D-Bus session)
"""

import os
import re
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The words of the game as it speaks them, in the languages the test is run in.
WORDS = {
    "en": {
        "values": ["Ace", "Two", "Three", "Four", "Five", "Six"],
        "card": r"Card (\d): (\w+)(, scored)?$",
        "face down": r"Card \d: face down",
        "hand": "Hand: {cards}",
        "scored card": "{value} scored",
        "pot": "pot {pot}",
        "score to add": r"Score to add: (\d+)",
        "current score": r"Current score: (-?\d+)",
        "player to move": r"Player to move: (.+)",
        "bank": "adds {points} points: total {total}",
        "turn": "{name}'s turn",
        "cell": "{name}, entry {entry}: {total}",
        "zero": "nothing scored",
    },
    "de": {
        "values": ["Ass", "Zwei", "Drei", "Vier", "Fünf", "Sechs"],
        "card": r"Karte (\d): (\w+)(, gewertet)?$",
        "face down": r"Karte \d: verdeckt",
        "hand": "Hand: {cards}",
        "scored card": "{value} gewertet",
        "pot": "Topf {pot}",
        "score to add": r"Punkte im Topf: (\d+)",
        "current score": r"Punktestand: (-?\d+)",
        "player to move": r"Am Zug: (.+)",
        "bank": "sichert {points} Punkte: Stand {total}",
        "turn": "{name} ist am Zug",
        "cell": "{name}, Eintrag {entry}: {total}",
        "zero": "nichts gewertet",
    },
}
# The game's language, given as a locale name (the game's own environment only).
LOCALE = sys.argv[3] if len(sys.argv) > 3 else "C.UTF-8"
LANGUAGE = "de" if LOCALE.startswith("de") else "en"
W = WORDS[LANGUAGE]
SECONDS = 20


def fail(message):
    raise AssertionError(message)


class Ear:
    """What Orca said, read from its debug log as it is written."""

    LINE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?= voice=|\{|ACSS|$)")

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""
        self.heard = []

    def read(self):
        if not os.path.exists(self.path):
            return
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            text = log.read()
            self.offset = log.tell()
        text = self.partial + text
        lines = text.split("\n")
        self.partial = lines.pop()
        for line in lines:
            found = self.LINE.search(line)
            if found:
                self.heard.append(found.group(1))

    def mark(self):
        self.read()
        return len(self.heard)

    def since(self, mark):
        self.read()
        return self.heard[mark:]

    def wait_for(self, what, test, mark, seconds=SECONDS):
        """Waits until a line said since `mark` passes `test`; returns it."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for line in self.since(mark):
                if test(line):
                    return line
            time.sleep(0.05)
        said = "\n  ".join(self.since(mark)) or "(nothing)"
        fail(f"Orca did not say {what} within {seconds} s; it said:\n  {said}")

    def wait_for_text(self, text, mark, seconds=SECONDS):
        return self.wait_for(repr(text), lambda line: text in line, mark, seconds)


def wait_until(what, find, seconds=SECONDS):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    fail(f"no {what} within {seconds} s")


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def showing(node):
    # A window that has just closed is gone from the bus while it is being read.
    try:
        states = node.getState()
    except GLib.GError:
        return False
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def walk(node):
    if node is None or not showing(node):
        return
    yield node
    if node.getRole() == pyatspi.ROLE_TABLE:
        return
    for k in range(node.childCount):
        yield from walk(node.getChildAtIndex(k))


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for k in range(desktop.childCount):
        app = desktop.getChildAtIndex(k)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def windows(app, role):
    found = []
    try:
        for k in range(app.childCount):
            window = app.getChildAtIndex(k)
            if window is not None and window.getRole() == role and showing(window):
                found.append(window)
    except GLib.GError:
        return windows(app, role)
    return found


def names(frame, role):
    return [node.name for node in walk(frame) if node.getRole() == role]


def button(frame, name):
    for node in walk(frame):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name.replace("&", "") == name:
            return node
    fail(f"no button {name!r}")


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


class Game:
    """The running program as a blind player meets it: the keys, and what the screen holds."""

    def __init__(self, program, work):
        self.work = work
        self.ear = Ear(os.path.join(work, "orca-debug.log"))
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_QPA_PLATFORM="xcb", GTK_MODULES="")
        # A window manager gives the keyboard back to the game when a box closes.
        self.window_manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL)
        # With the run's own pgrep first on its path, which tells it no other Orca runs.
        orca_path = os.path.join(work, "orca-bin") + os.pathsep + os.environ["PATH"]
        self.orca = subprocess.Popen(
            ["orca", "--user-prefs", os.path.join(work, "orca-prefs"),
             "--debug-file", self.ear.path],
            env=dict(environment, PATH=orca_path), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        # Orca greets the player once it listens.
        self.ear.wait_for("its greeting", lambda line: True, 0, seconds=40)
        # The window manager may give the window the keyboard, and Orca read it, before the
        # window is found on the bus: what Orca says is heard from the program's start.
        mark = self.ear.mark()
        self.process, self.app = self.start(program, environment)
        self.frame = wait_until("main window", lambda: (windows(self.app, pyatspi.ROLE_FRAME)
                                                        or [None])[0])
        # The window is given the keyboard as soon as the window manager is up.
        wait_until("the window manager", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "",
             "windowactivate"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            timeout=SECONDS).returncode == 0)
        # Orca has the window once it reads it and the focused part in it, the hand.
        self.ear.wait_for("the window", lambda line: "Jorvalen" in line, mark)
        self.ear.wait_for("the hand", lambda line: line.startswith(W["hand"].format(cards="")),
                          mark)
        self.throw_button = self.add_button = None
        self.parts = {}
        # The players met so far, each when the turn comes to them.
        self.players = set()

    def start(self, program, environment, attempts=3):
        # A fresh virtual display on a loaded machine can refuse the very first client.
        for attempt in range(attempts):
            process = subprocess.Popen([program], env=dict(environment, LANG=LOCALE),
                                       cwd=self.work)
            deadline = time.monotonic() + SECONDS
            while time.monotonic() < deadline and process.poll() is None:
                app = application(process.pid)
                if app:
                    return process, app
                time.sleep(0.1)
            if process.poll() is None:
                process.kill()
                fail("no program on the accessibility bus")
            print(f"the program ended with status {process.returncode} before it was on the bus "
                  f"(attempt {attempt + 1} of {attempts})", file=sys.stderr)
            time.sleep(1)
        fail("the program did not start")

    def stop(self):
        for process in (getattr(self, "process", None), self.orca, self.window_manager):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()

    def dialog(self):
        found = windows(self.app, pyatspi.ROLE_DIALOG) + windows(self.app, pyatspi.ROLE_ALERT)
        return found[0] if found else None

    def close_boxes(self, mark):
        """Closes every box of the game with Enter, as they come, until the focus is back on the
        hand and Orca has read it (after `mark`); returns what the boxes said."""
        texts = []
        while True:
            box = self.settled(mark)
            if box is None:
                return texts
            said = [node.name.rstrip(".") for node in walk(box)
                    if node.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON)
                    and node.name.strip()]
            texts += said
            # Enter once Orca has read the box as the focused window, or at least its focused
            # button: the box has the keyboard then. The notice that may tell the same news
            # is no sign of it.
            self.ear.wait_for(f"the box {said}", lambda line: (
                not line.startswith("notification")
                and (" dialog" in line or "push button" in line)
                and any(part in line for part in said)), mark)
            mark = self.ear.mark()
            key("Return")
            wait_until("the box closed", lambda b=box: not showing(b) or self.dialog() is not b)

    def settled(self, mark):
        """Waits for the next box of the move, or for the window without one, the focus back on
        the hand, which Orca reads (after `mark`); returns the box, or None.

        The program shows the boxes of one move one after another without a pause in which it
        answers the accessibility bus; so once Orca has read the hand, a box still to come would
        be there already."""
        def hand_read():
            return any(line.startswith(W["hand"].format(cards=""))
                       for line in self.ear.since(mark))

        found = wait_until("a box, or the hand read again with no box up", lambda: (
            self.dialog() or (hand_read() and self.dialog() is None and "no box")))
        return None if found == "no box" else found

    def part(self, key, find):
        """A part of the main window, looked for once: the window keeps its parts while it lives,
        and each look through the whole window asks the program over the bus many times."""
        if key in self.parts:
            return self.parts[key]
        found = find()
        if found:
            self.parts[key] = found
        return found

    def label_value(self, pattern):
        label = self.part(pattern, lambda: next(
            (node for node in walk(self.frame) if node.getRole() == pyatspi.ROLE_LABEL
             and re.fullmatch(pattern, node.name)), None))
        found = re.fullmatch(pattern, label.name) if label is not None else None
        if found is None:
            fail(f"no label like {pattern!r} in {names(self.frame, pyatspi.ROLE_LABEL)}")
        return found.group(1)

    def button(self, name):
        return self.part(name, lambda: button(self.frame, name))

    def cards(self):
        """The hand as its cards are named: (value word, scored) each, or None face down."""
        pictures = self.part("cards", lambda: [
            node for node in walk(self.frame) if node.getRole() == pyatspi.ROLE_IMAGE
            and re.fullmatch(f"{W['card']}|{W['face down']}", node.name)])
        if len(pictures) != 5:
            # A card being turned over is not shown for a moment.
            self.parts.pop("cards", None)
            return None
        hand = []
        for name in (picture.name for picture in pictures):
            if re.fullmatch(W["face down"], name):
                return None
            found = re.fullmatch(W["card"], name)
            if found:
                hand.append((found.group(2), bool(found.group(3))))
        return hand if len(hand) == 5 else None

    def spoken_hand(self):
        cards = self.cards()
        if cards is None:
            return None
        words = [W["scored card"].format(value=value) if scored else value
                 for value, scored in cards]
        joined = ", ".join(words)
        return W["hand"].format(cards=joined)

    def score_row(self, entry):
        """The names of the Scores table's cells of one entry, as a screen reader gets them."""
        for node in walk(self.frame):
            if node.getRole() == pyatspi.ROLE_TABLE:
                table = node.queryTable()
                return [table.getAccessibleAt(entry - 1, column).name
                        for column in range(table.nColumns)]
        fail("no Scores table")

    def pot(self):
        return int(self.label_value(W["score to add"]))

    def total(self):
        return int(self.label_value(W["current score"]))

    def player(self):
        name = self.label_value(W["player to move"])
        self.players.add(name)
        return name


def play(game):
    ear = game.ear
    checked = []
    mark = ear.mark()
    key("ctrl+n")
    new_game = wait_until("new-game dialog", game.dialog)
    # Enter once Orca has read the dialog: it has the keyboard then.
    ear.wait_for_text(new_game.name, mark)
    mark = ear.mark()
    key("Return")
    wait_until("new-game dialog closed", lambda: game.dialog() is not new_game)
    game.close_boxes(mark)
    first = game.player()
    # Back in the main window, the focus is on the hand, which is read with the news.
    ear.wait_for_text(W["turn"].format(name=first), mark)
    checked.append(f"the first turn is told with its player's name, {first}")

    throws_this_turn = 0
    refused_pot = None
    banked = second_throw = zero_throw = tabbed = False
    turn_changes = 0
    for _ in range(80):
        if banked and second_throw and zero_throw and tabbed and turn_changes >= 2:
            break
        throw_button = game.button(game.throw_label)
        add_button = game.button(game.add_label)
        if (banked and not tabbed and enabled(throw_button) and enabled(add_button)
                and game.pot() > 0):
            tab_through(game, checked)
            tabbed = True
            continue
        player = game.player()
        if (not banked and throws_this_turn >= 2 and enabled(add_button)
                and game.pot() != refused_pot):
            pot, total = game.pot(), game.total()
            mark = ear.mark()
            key("ctrl+p")
            wait_until("a box after Add Points", game.dialog)
            game.close_boxes(ear.mark())
            if game.player() != player:
                heard = W["bank"].format(points=pot, total=total + pot)
                ear.wait_for_text(heard, mark)
                checked.append(f"a bank is told with the new total: {heard!r}")
                banked = True
                turn_changes += changed_turn(game, player, mark, checked)
                throws_this_turn = 0
            else:
                # The gates refused the pot: the turn goes on with a throw.
                refused_pot = pot
            continue
        if not enabled(throw_button):
            fail("neither Throw Cards nor a bank can go on")
        mark = ear.mark()
        key("ctrl+t")
        wait_until("word of the throw from Orca, nor a box after it", lambda: (
            game.dialog() or game.cards() is not None and any(
                W["pot"].format(pot=game.pot()) in line for line in ear.since(mark))))
        if game.dialog() is not None:
            # Nothing scored: a box says so, and the turn passes.
            texts = game.close_boxes(ear.mark())
            if game.player() == player:
                fail(f"a box came after a throw, yet the turn did not pass: {texts}")
            ear.wait_for_text(W["zero"], mark)
            zero_throw = True
            checked.append(f"a zero throw is told: {texts}")
            turn_changes += changed_turn(game, player, mark, checked)
            throws_this_turn = 0
            continue
        heard = f"{game.spoken_hand()} — {W['pot'].format(pot=game.pot())}"
        ear.wait_for_text(heard, mark)
        throws_this_turn += 1
        if throws_this_turn == 2:
            second_throw = True
        checked.append(f"throw {throws_this_turn} of {player}: {heard!r}")
    else:
        fail("the game did not show everything within 80 moves")
    return checked


def changed_turn(game, before, mark, checked):
    now = game.player()
    if now == before:
        return 0
    game.ear.wait_for_text(W["turn"].format(name=now), mark)
    checked.append(f"the turn passes from {before} to {now}, told by name")
    return 1


def tab_through(game, checked):
    ear = game.ear
    mark = ear.mark()
    key("Tab")
    ear.wait_for_text(game.throw_label, mark)
    mark = ear.mark()
    key("Tab")
    ear.wait_for_text(game.add_label, mark)
    checked.append("Tab from the hand reaches Throw Cards, then Add Points")
    mark = ear.mark()
    key("Tab")
    players = "|".join(re.escape(name) for name in game.players)
    pattern = W["cell"].format(name=f"({players})", entry=r"(\d+)", total=r"(-?\d+)")
    cell = ear.wait_for("a cell of the Scores table with its player's name",
                        lambda line: re.fullmatch(pattern, line.rstrip(".")), mark)
    entry = int(re.fullmatch(pattern, cell.rstrip(".")).group(2))
    row = game.score_row(entry)
    if cell.rstrip(".") not in row:
        fail(f"Orca said {cell!r}, which is no total of entry {entry}: {row}")
    checked.append(f"the Scores table's cell is said with its player: {cell!r}")
    # Back to the hand, where the game's news is read.
    mark = ear.mark()
    for _ in range(3):
        key("shift+Tab")
    ear.wait_for_text(game.spoken_hand(), mark)
    checked.append("Shift+Tab goes back to the hand")


def main():
    program, work = sys.argv[1], sys.argv[2]
    # Stopped from outside (the run's time is up): the game, Orca and the window manager are
    # ended all the same.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped from outside"))
    game = None
    try:
        game = Game(program, work)
        buttons = [node.name.replace("&", "") for node in walk(game.frame)
                   if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        game.throw_label, game.add_label = buttons[-1], buttons[-2]
        checked = play(game)
    except AssertionError as error:
        print("FAIL:", error)
        sys.exit(1)
    finally:
        if game is not None:
            game.stop()
    for line in checked:
        print("ok:", line)
    print(f"Orca spoke the game in {LANGUAGE}.")


if __name__ == "__main__":
    main()
