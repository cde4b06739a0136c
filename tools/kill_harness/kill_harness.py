#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while it saves, and checks the saves.

Each worker keeps its own data folder and, again and again, starts the game
headless on the House map with a script that saves in a loop: before save k it
sets the run's game timer and the player's experience, points and scrap to k,
after it prints "saved k". The game is killed at a random moment, mostly while
saving, some while it starts. After each kill:

  * every save file there parses and has the store's shape, and none was
    ever set aside as unreadable;
  * every key of the game's key table (printed by the game's "savekeys"
    command) that a file holds has the table's type;
  * each holds the old state or the new one: the last k printed or the one
    after it, and the run save's timer agrees with the player inside it
    (experience, points and scrap alike);
  * when the next game has started (it prints "ready" before its first
    save), no temporary file is left in the folder.

Usage: kill_harness.py --game build/src/game/grubbles [--kills N] [--jobs J] [--seed S]
Prints the figures and exits 1 after any fault.
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

SAVES_PER_RUN = 400
STEP = 1000  # each run's values start at a fresh multiple, so old and new never mix up


def script(base):
    lines = ["map House Normal", "echo ready"]
    for k in range(base + 1, base + SAVES_PER_RUN + 1):
        lines.append(f"set GameManager.GameManager.gameTimer {k}; set Player.PlayerScript.xp {k}; "
                     f"set Player.PlayerScript.points {k}; set Player.PlayerScript.scrap {k}; "
                     f"call GameManager.GameManager.save; echo saved {k}")
    return "\n".join(lines) + "\n"


def read_store(path):
    """The values of a store file, None when it is missing; raises on a bad one."""
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        doc = json.loads(f.read())
    if doc.get("version") != 1 or not isinstance(doc.get("values"), dict):
        raise ValueError("not a store file")
    return doc["values"]


def saved_number(values, key, tag):
    entry = values.get(key) if values else None
    return None if entry is None else entry[tag]


def player_in_autosave(values):
    """The saved player's experience, points and scrap, or None."""
    for entity in values["AutoSave"]["json"]["entities"]:
        for comp in entity.get("components", []):
            if comp["type"] == "PlayerScript":
                fields = dict(comp["fields"])
                return fields["xp"], fields["points"], fields["scrap"]
    return None


# The store's type tags for the table's type names.
TAGS = {"bool": "bool", "int": "int", "float": "float", "string": "string", "strings": "strings"}


def key_table(game):
    """{file: {key: type tag}} from the game's own key table."""
    out = subprocess.run([game, "--headless", "--scene", "", "--exec", "savekeys"], capture_output=True, text=True,
                         check=True).stdout
    table = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) >= 3 and parts[2] in TAGS:
            table.setdefault(parts[0], {})[parts[1]] = TAGS[parts[2]]
    if not table.get("SaveData.es3") or not table.get("PlayerData.es3"):
        raise SystemExit(f"the game printed no key table: {out!r}")
    return table


class Worker:
    def __init__(self, index, game, kills, rng, faults, figures, keys):
        self.index, self.game, self.kills, self.rng, self.keys = index, game, kills, rng, keys
        self.faults, self.figures = faults, figures
        self.dir = tempfile.mkdtemp(prefix=f"grubbles_kills_{index}_")
        self.script = os.path.join(self.dir, "..", os.path.basename(self.dir) + ".script")
        self.player_xp = None   # last committed experience in PlayerData.es3
        self.run_timer = None   # last committed timer in SaveData.es3

    def fault(self, text):
        self.faults.append(f"worker {self.index}: {text}")

    def one_kill(self, run):
        base = run * STEP
        with open(self.script, "w") as f:
            f.write(script(base))
        proc = subprocess.Popen([self.game, "--headless", "--data-dir", self.dir, "--script", self.script],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        state = {"ready": False, "done": None}
        ready = threading.Event()

        def reader():
            for line in proc.stdout:
                if line.startswith("ready"):
                    # The game saves on while this looks, so its own temporary may be there.
                    own = f".{proc.pid}."
                    leftovers = [n for n in os.listdir(self.dir) if n.endswith(".tmp") and own not in n]
                    if leftovers:
                        self.fault(f"temporaries left after a start: {leftovers}")
                    state["ready"] = True
                    ready.set()
                elif line.startswith("saved "):
                    state["done"] = int(line.split()[1])
            ready.set()

        t = threading.Thread(target=reader)
        t.start()
        if self.rng.random() < 0.1:
            time.sleep(self.rng.uniform(0, 0.15))  # while it starts and loads the map
        else:
            ready.wait(10)
            time.sleep(self.rng.uniform(0, 0.3))  # in the save loop
        exited = proc.poll() is not None
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        t.join()
        if exited:
            self.fault(f"the game ended before the kill (exit {proc.returncode})")
        self.figures["kills"] += 1
        self.check(state, base)

    def check(self, state, base):
        names = os.listdir(self.dir)
        self.figures["temporaries_after_kill"] += sum(n.endswith(".tmp") for n in names)
        if any(".corrupt" in n for n in names):
            self.fault(f"a save was set aside as unreadable: {names}")
        try:
            player = read_store(os.path.join(self.dir, "PlayerData.es3"))
            run = read_store(os.path.join(self.dir, "SaveData.es3"))
        except (ValueError, KeyError, TypeError) as e:
            self.figures["corrupt"] += 1
            self.fault(f"a save does not parse: {e}")
            return
        for name, values in (("PlayerData.es3", player), ("SaveData.es3", run)):
            for key, tag in self.keys.get(name, {}).items():
                if values and key in values:
                    self.figures["keys_checked"] += 1
                    if tag not in values[key]:
                        self.figures["wrong_types"] += 1
                        self.fault(f"{name} holds \"{key}\" as {list(values[key])}, not {tag}")
        done = state["done"]
        xp = saved_number(player, "playerXp", "int")
        timer = saved_number(run, "gameTimer", "float")
        if done is not None:
            allowed = {done, done + 1}
        else:
            # No save finished in this run: the player file keeps the last
            # run's state or has the first one; the run save may also be the
            # fresh one the map start wrote, which has no timer yet.
            allowed = {base + 1}
        if xp not in allowed | ({self.player_xp} if done is None else set()):
            self.figures["lost"] += 1
            self.fault(f"PlayerData.es3 holds experience {xp}; expected one of {sorted(allowed)} or the old state")
        if timer not in allowed | ({self.run_timer, None} if done is None else set()):
            self.figures["lost"] += 1
            self.fault(f"SaveData.es3 holds timer {timer}; expected one of {sorted(a for a in allowed if a)}")
        if timer is not None and player_in_autosave(run) != (timer, timer, timer):
            self.figures["lost"] += 1
            self.fault(f"SaveData.es3 mixes two saves: timer {timer}, player inside (xp, points, scrap) "
                       f"{player_in_autosave(run)}")
        self.player_xp, self.run_timer = xp, timer

    def run(self):
        try:
            for run in range(1, self.kills + 1):
                self.one_kill(run)
                if len(self.faults) > 20:
                    return
            # The next start clears what the last kill left.
            subprocess.run([self.game, "--headless", "--data-dir", self.dir, "--scene", "", "--exec", "echo ok"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
            leftovers = [n for n in os.listdir(self.dir) if n.endswith(".tmp")]
            if leftovers:
                self.fault(f"temporaries left after the last start: {leftovers}")
        finally:
            shutil.rmtree(self.dir, ignore_errors=True)
            if os.path.exists(self.script):
                os.remove(self.script)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--kills", type=int, default=100)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    args = parser.parse_args()
    jobs = max(1, min(args.jobs, args.kills))
    faults = []
    figures = {"kills": 0, "corrupt": 0, "lost": 0, "temporaries_after_kill": 0, "keys_checked": 0, "wrong_types": 0}
    keys = key_table(args.game)
    workers = [Worker(i, args.game, args.kills // jobs + (i < args.kills % jobs), random.Random(args.seed + i),
                      faults, figures, keys) for i in range(jobs)]
    started = time.time()
    threads = [threading.Thread(target=w.run) for w in workers]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    print(f"kills {figures['kills']} in {time.time() - started:.0f} s with {jobs} at a time (seed {args.seed}): "
          f"corrupt files {figures['corrupt']}, lost or mixed saves {figures['lost']}, "
          f"keys checked against the key table {figures['keys_checked']} (wrong types {figures['wrong_types']}), "
          f"temporaries found right after kills {figures['temporaries_after_kill']} (all cleared by the next start)")
    for f in faults[:20]:
        print("fault:", f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
