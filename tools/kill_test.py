#!/usr/bin/env python3
"""Kills the game at random moments of play and checks that it always comes back whole.

Each life starts freewheel-drive on the same files folder and database. The life first checks that the game reached
its main menu, logged in, kept the sound and graphics choices last shown in the options menu, and holds at least the
coins that the backend's database held when the previous life was killed. Then it changes those options, plays
races and menus at random, and is killed with SIGKILL after a random number of wall seconds, also while it boots;
one life in four is killed as soon as the options menu has shown the change.

    tools/kill_test.py --kills 200 [--drive build/release/freewheel-drive] [--seed N] [--folder DIR]

The last line of standard output is one JSON object; the status is 0 only when every life passed.
"""

import argparse
import datetime
import json
import os
import queue
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

QUALITIES = ["Low", "Medium", "High"]  # the options menu's buttons, by the level they choose
NEVER_TAPPED = {"Quit", "Settings", "Low", "Medium", "High", "On", "Off"}
FORWARD = {"PLAY", "CONTINUE", "GOT IT", "LET'S RIDE", "OK", "RACE", "COLLECT", "CLAIM", "LOSE", "SPIN"}
BOOT_SECONDS = 60  # of game time, for the main menu to show its buttons
KILLED_AFTER_OPTIONS = 0.25  # the share of lives killed as soon as the options menu has shown the change


class Killed(Exception):
    """The game's process ended while a line was waiting for its answer."""


class Game:
    """One life of freewheel-drive, spoken to line by line through a script read from standard input."""

    def __init__(self, drive, folder, now, seed, trace):
        self.trace = trace
        self.log = open(os.path.join(folder, "life.log"), "w")
        self.process = subprocess.Popen(
            [drive, "run", "-", "--data-dir", folder, "--backend-db", os.path.join(folder, "backend.sqlite"),
             "--now", now, "--seed", str(seed)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True, bufsize=1)
        self.answers = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.answers.put(line)
        self.answers.put(None)

    def ask(self, line):
        try:
            self.process.stdin.write(line + "\n")
            self.process.stdin.flush()
        except (BrokenPipeError, OSError):
            raise Killed()
        answer = self.answers.get()
        if answer is None:
            raise Killed()
        answer = json.loads(answer)
        print(f"> {line}: ok {answer['ok']} {answer.get('menu') or answer.get('error') or ''}", file=self.trace, flush=True)
        return answer

    def kill(self):
        if self.process.poll() is None:
            os.kill(self.process.pid, signal.SIGKILL)
        self.process.wait()
        for stream in (self.process.stdin, self.process.stdout, self.log):
            try:
                stream.close()
            except OSError:
                pass


def confirmed_coins(database):
    """The coins that the backend has committed, or None before it made the account."""
    if not os.path.exists(database):
        return None
    with sqlite3.connect(f"file:{database}?mode=ro", uri=True) as connection:
        rows = connection.execute("SELECT amount FROM balances WHERE currency = 'CN'").fetchall()
    return rows[0][0] if len(rows) == 1 else None


class Expected:
    """What the game must come back with. A change whose answer never arrived may or may not have happened."""

    def __init__(self):
        self.sound = None  # any, until the first boot has shown it
        self.quality = None
        self.coins = None

    def check(self, state):
        faults = []
        if not state.get("loggedIn"):
            faults.append("not logged in")
        if self.sound is not None and state.get("soundOn") not in self.sound:
            faults.append(f"sound on is {state.get('soundOn')}, expected one of {sorted(self.sound)}")
        if self.quality is not None and state.get("quality") not in self.quality:
            faults.append(f"quality is {state.get('quality')}, expected one of {sorted(self.quality)}")
        if self.coins is not None and (state.get("coins") is None or state["coins"] < self.coins):
            faults.append(f"{state.get('coins')} coins, but the backend had confirmed {self.coins}")
        return faults


def boot_and_check(game, expected):
    """Answers the faults found, or raises Killed."""
    answer = game.ask(f"wait-button Settings {BOOT_SECONDS}")
    if not answer["ok"]:
        return ["the main menu did not show: " + answer.get("error", "")]
    answer = game.ask(f"wait-until loggedIn == true {BOOT_SECONDS}")
    state = game.ask("state")
    faults = expected.check(state)
    expected.sound = {state.get("soundOn")}
    expected.quality = {state.get("quality")}
    return faults


def change_options(game, expected, rng):
    """Flips the sound and picks another quality, as a player does in the options menu."""
    if not game.ask("tap Settings")["ok"] or not game.ask("wait-menu MenuOptions 10")["ok"]:
        return
    (sound,) = expected.sound
    expected.sound = {sound, not sound}
    game.ask("tap Off" if sound else "tap On")
    expected.sound = {game.ask("state").get("soundOn")}

    (quality,) = expected.quality
    wanted = rng.choice([level for level in range(len(QUALITIES)) if level != quality])
    expected.quality = {quality, wanted}
    game.ask("tap " + QUALITIES[wanted])
    expected.quality = {game.ask("state").get("quality")}
    game.ask("tap Back")


def play(game, rng):
    """Plays until killed: rides every level it is offered and taps its way through the menus."""
    ridden = False  # the pilot has ridden this level to its summary, which waits for a tap
    while True:
        state = game.ask("state")
        if not state["ok"]:
            continue
        in_level = state.get("scene") != "Menu" or state.get("menu") in ("MenuMatch", "MenuPrepare")
        if in_level and not ridden:
            ridden = True
            game.ask("ride")
            continue
        ridden = ridden and in_level
        buttons = [b for b in state.get("buttons", []) if b["name"] not in NEVER_TAPPED]
        if not buttons:
            game.ask("wait 1")
            continue
        forward = [b for b in buttons if b["text"] in FORWARD]
        button = rng.choice(forward if forward and rng.random() < 0.7 else buttons)
        game.ask(f"tap {button['x']} {button['y']}")
        game.ask("wait 0.5")


def live(game, expected, rng):
    faults = boot_and_check(game, expected)
    if faults:
        return faults
    change_options(game, expected, rng)
    # The moment right after a choice has been shown is where an unsaved setting would be lost.
    if rng.random() < KILLED_AFTER_OPTIONS:
        game.kill()
        raise Killed()
    play(game, rng)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--drive", default="build/release/freewheel-drive")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--folder", help="the files folder; a fresh temporary one by default")
    parser.add_argument("--most-seconds", type=float, default=16, help="the longest a life lasts, in wall seconds")
    arguments = parser.parse_args()

    rng = random.Random(arguments.seed)
    folder = arguments.folder or tempfile.mkdtemp(prefix="freewheel-kills-")
    os.makedirs(folder, exist_ok=True)
    database = os.path.join(folder, "backend.sqlite")
    trace = open(os.path.join(folder, "trace.log"), "a")
    clock = datetime.datetime(2026, 5, 1, 8, tzinfo=datetime.timezone.utc)
    expected = Expected()
    failures, lives = [], []

    for life in range(arguments.kills + 1):
        clock += datetime.timedelta(minutes=10)
        start = time.monotonic()
        game = Game(arguments.drive, folder, clock.strftime("%Y-%m-%dT%H:%M:%SZ"), rng.randrange(1 << 30), trace)
        last = life == arguments.kills
        killer = None
        if not last:
            delay = rng.uniform(0, arguments.most_seconds)
            killer = threading.Timer(delay, game.kill)
            killer.start()
        faults = []
        try:
            faults = (boot_and_check(game, expected) if last else live(game, expected, rng)) or []
        except Killed:
            pass
        if killer:
            killer.cancel()
            killer.join()
        game.kill()
        print(f"life {life}", file=trace, flush=True)
        if faults:
            failures.append({"life": life, "faults": faults})
            os.replace(os.path.join(folder, "life.log"), os.path.join(folder, f"life-{life}.log"))
            print(f"life {life}: " + "; ".join(faults), file=sys.stderr)
        coins = confirmed_coins(database)
        if coins is not None:
            expected.coins = coins
        lives.append(time.monotonic() - start)
        print(f"life {life}: {lives[-1]:.1f} s, {coins} coins confirmed", file=sys.stderr)

    print(json.dumps({"kills": arguments.kills, "failures": failures, "folder": folder,
                      "meanLifeSeconds": round(sum(lives) / len(lives), 2), "lastCoins": expected.coins}))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
