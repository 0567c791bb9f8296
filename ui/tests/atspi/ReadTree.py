"""Reads the running game through a real AT-SPI client, as a screen reader does: every object a
player can see that is not a pure container has a name, the cards' names match the hand of the
game file on screen, and a bank is announced on the news line and in the box that follows.

Usage: ReadTree.py <program> <game file>   (under a display and a private D-Bus session)
"""

import os
import subprocess
import sys
import time

import pyatspi

CONTAINERS = {
    pyatspi.ROLE_FILLER,
    pyatspi.ROLE_PANEL,
    pyatspi.ROLE_FRAME,
    pyatspi.ROLE_SCROLL_PANE,
    pyatspi.ROLE_LAYERED_PANE,
    pyatspi.ROLE_SEPARATOR,
    pyatspi.ROLE_VIEWPORT,
}
CELLS = {pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TABLE_COLUMN_HEADER, pyatspi.ROLE_TABLE_ROW_HEADER}
HAND = ["Card 1: Ace, scored", "Card 2: Five, scored", "Card 3: Two", "Card 4: Three",
        "Card 5: Five, scored"]


def wait_for(what, find, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: no {what} within {seconds} s")


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def walk(node, path=""):
    if node is None or not showing(node):
        return
    yield node, path
    # Only what is showing is walked: a table's rows out of sight are left out.
    for k in range(node.childCount):
        child = node.getChildAtIndex(k)
        if child is not None:
            yield from walk(child, f"{path}/{child.getRoleName()}")


def unnamed(window):
    missing = []
    for node, path in walk(window, window.getRoleName()):
        role = node.getRole()
        if role in CONTAINERS or node.name.strip():
            continue
        if role in CELLS:
            text = node.queryText() if "Text" in pyatspi.listInterfaces(node) else None
            if text is None or not text.getText(0, -1).strip():
                continue
        missing.append(f"{path} ({node.getRoleName()})")
    return missing


def of_role(window, role):
    return [node for node, _ in walk(window) if node.getRole() == role]


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for k in range(desktop.childCount):
        app = desktop.getChildAtIndex(k)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def window_named(app, role, name=None):
    for k in range(app.childCount):
        window = app.getChildAtIndex(k)
        if window is not None and window.getRole() == role and showing(window):
            if name is None or window.name == name:
                return window
    return None


def press(window, name):
    for node, _ in walk(window):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name:
            action = node.queryAction()
            for k in range(action.nActions):
                if action.getName(k) in ("Press", "press", "click"):
                    action.doAction(k)
                    return
    sys.exit(f"FAIL: no button \"{name}\" to press")


def news(frame):
    lines = [node.name for node in of_role(frame, pyatspi.ROLE_STATUS_BAR)]
    return lines[0] if lines else None


def start(program, game, environment, attempts=3):
    """Starts the program and waits for it on the accessibility bus. A fresh virtual display on a
    loaded machine can refuse the very first client, so a program that ends before it appears is
    started again, at most `attempts` times."""
    for attempt in range(attempts):
        process = subprocess.Popen([program, game], env=environment)
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            app = application(process.pid)
            if app:
                return process, app
            if process.poll() is not None:
                break
            time.sleep(0.1)
        if process.poll() is None:
            process.kill()
            sys.exit("FAIL: no program on the accessibility bus within 20 s")
        print(f"the program ended with status {process.returncode} before it was on the bus "
              f"(attempt {attempt + 1} of {attempts})", file=sys.stderr)
        time.sleep(1)
    sys.exit("FAIL: the program did not start")


def main():
    program, game = sys.argv[1], sys.argv[2]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process, app = start(program, game, environment)
    failures = []
    try:
        frame = wait_for("main window", lambda: window_named(app, pyatspi.ROLE_FRAME))
        wait_for("the game file's hand", lambda: [
            node.name for node in of_role(frame, pyatspi.ROLE_IMAGE) if node.name.startswith("Card ")
        ] == HAND or None)
        failures += [f"unnamed in the main window: {part}" for part in unnamed(frame)]
        table = of_role(frame, pyatspi.ROLE_TABLE)
        if [node.name for node in table] != ["Scores"]:
            failures.append(f"the score grid is {[node.name for node in table]}")

        press(frame, "Add Points")
        box = wait_for("box of the next turn",
                       lambda: window_named(app, pyatspi.ROLE_DIALOG))
        failures += [f"unnamed in the box: {part}" for part in unnamed(box)]
        heard = news(frame)
        if heard != "Bob's turn: score 300, minuses 0":
            failures.append(f"the news line says {heard!r} after the bank")
        press(box, "OK")
        wait_for("box closed", lambda: window_named(app, pyatspi.ROLE_DIALOG) is None)
        player = [node.name for node in of_role(frame, pyatspi.ROLE_LABEL)
                  if node.name.startswith("Player to move")]
        if player != ["Player to move: Bob"]:
            failures.append(f"the player to move reads {player}")
    finally:
        process.terminate()
        process.wait(timeout=20)
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print("Every part is named, the cards match the hand and the bank was announced.")


if __name__ == "__main__":
    main()
