#!/usr/bin/env python3
"""Kill soak: the game plays a scripted run of levels (right and wrong
answers, retries, a joker bought with coins, a joker used) and is killed with SIGKILL at random moments, the very
first start included; after each kill it starts again on the same data
folder. Every change the game had committed before the kill must be there,
and the store must open without complaint.

How the check knows what was committed: the script prints the tracked keys
of the store before every frame. A run is deterministic (seeded, fixed
clock, the remote document from a file), so a reference run gives the
value of each key at each frame. A run killed after printing frame F had
committed everything of frame F and was inside frame F + 1: after the
restart each key holds its value of frame F or of frame F + 1.

Usage: kill_soak.py SINO [--kills N] [--seed S]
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
import time

LEVELS = 12
WRONG_FIRST = {3, 7}  # levels answered wrong once, then retried
BUY_FIRST = {5, 9}  # levels where a time joker is bought with coins first
SEE_JOKER = {10}  # levels answered by the see joker
KEYS = ["MONEDAS", "LEVEL_TARLO", "VIDAS", "PremioCount", "COMTIEMPO", "COMQUITAUNO", "COMVER",
        "POLITICA"] + [f"LevelStars_{n}" for n in range(1, LEVELS + 1)]
FPS = 60


def document():
    people = []
    for n in range(1, LEVELS + 1):
        dead = n % 2 == 0
        people.append(f"{n},Person {n},{'TRUE' if dead else 'FALSE'},{'01/01/2001' if dead else ''},"
                      f"wikipedia.org/wiki/P{n},Cine,R1,{30 + n}")
    return {
        "version": "1.0.0",
        "urlUpdate": "https://sino.example/store",
        "preguntasTxtTarlo": "\n".join(people),
        "order": " ".join(f"{n:03d}" for n in range(1, LEVELS + 1)),
        "monedasRecompensaNivel": 100,
        "frecuenciaNivelesPremio": 1000,
        "frecuenciaAnuncios": 1000,
        "precioCompodinTiempo": 50,
    }


def play_steps():
    """The player's moves: ('frames', N) or ('do', driver line)."""
    answers = "/Canvas/Game/Question/Slot/PreguntaTarlo/Answers/"
    steps = [("do", "set-store POLITICA int 1"), ("frames", int(5.1 * FPS) + 1),
             ("do", "press /Canvas/Menu/Buttons/Play"), ("frames", 12),
             ("do", "press /Canvas/BeforePopup/Card/Go")]
    for level in range(1, LEVELS + 1):
        dead = level % 2 == 0
        right = answers + ("BotonMuerto_002" if dead else "BotonTarlo_001")
        wrong = answers + ("BotonTarlo_001" if dead else "BotonMuerto_002")
        if level in BUY_FIRST:
            steps += [("do", "press /Canvas/Game/Jokers/Exchange"), ("frames", 1),
                      ("do", "press /Canvas/ExchangePopup/Card/Time/Buy"), ("frames", 1),
                      ("do", "press /Canvas/ExchangePopup/Card/Close"), ("frames", 1)]
        if level in SEE_JOKER:
            right = "/Canvas/Game/Jokers/See"
        if level in WRONG_FIRST:
            steps += [("do", "press " + wrong), ("frames", 66), ("do", "press /Canvas/Wrong/Retry"),
                      ("frames", 12), ("do", "press /Canvas/BeforePopup/Card/Go")]
        steps += [("do", "press " + right), ("frames", 66)]
        if level < LEVELS:
            steps += [("do", "press /Canvas/LevelUp/PassedFrame/Continue"), ("frames", 12)]
    steps.append(("frames", 30))
    return steps


def script():
    prints = "".join(f"print store {k}\n" for k in KEYS)
    out = [prints]
    for kind, value in play_steps():
        if kind == "do":
            out.append(value + "\n")
        else:
            out.append(("frames 1\n" + prints) * value)
    return "".join(out)


def blocks(text):
    """The complete blocks of printed values, one per frame."""
    lines = text.splitlines()
    count = len(lines) // len(KEYS)
    return [lines[i * len(KEYS):(i + 1) * len(KEYS)] for i in range(count)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sino")
    parser.add_argument("--kills", type=int, default=100)
    parser.add_argument("--seed", type=int, default=14)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    root = tempfile.mkdtemp(prefix="sino_soak_")
    try:
        remote = os.path.join(root, "remote.json")
        with open(remote, "w") as f:
            json.dump(document(), f)
        play = os.path.join(root, "play.sino")
        with open(play, "w") as f:
            f.write(script())
        check = os.path.join(root, "check.sino")
        with open(check, "w") as f:
            f.write("".join(f"print store {k}\n" for k in KEYS))

        def run(data, script_file, fresh, out_path, kill_after=None):
            command = [args.sino, "--headless", "--script", script_file, "--data-dir", data, "--seed", "1",
                       "--online", "--remote", remote] + (["--fresh"] if fresh else [])
            with open(out_path, "w") as out, open(out_path + ".err", "w") as err:
                process = subprocess.Popen(command, stdout=out, stderr=err)
                try:
                    status = process.wait(timeout=kill_after)
                except subprocess.TimeoutExpired:
                    process.send_signal(signal.SIGKILL)
                    process.wait()
                    status = None
            with open(out_path) as f, open(out_path + ".err") as e:
                return status, f.read(), e.read()

        # The reference run, never killed.
        start = time.monotonic()
        status, text, errors = run(os.path.join(root, "reference"), play, True, os.path.join(root, "reference.out"))
        length = time.monotonic() - start
        reference = blocks(text)
        if status != 0:
            print(f"the reference run failed (status {status}):\n{errors}")
            return 1
        print(f"reference run: {len(reference)} frames in {length:.2f} s")

        failures = 0
        data = os.path.join(root, "data")
        for kill in range(args.kills):
            # Each kill replays the run from an empty folder, so that what it
            # printed can be held against the reference.
            shutil.rmtree(data, ignore_errors=True)
            moment = rng.uniform(0, length * 1.1)
            status, text, _ = run(data, play, True, os.path.join(root, "killed.out"), kill_after=moment)
            seen = blocks(text)
            status, after, errors = run(data, check, False, os.path.join(root, "check.out"))
            values = after.splitlines()
            faults = []
            if status != 0:
                faults.append(f"the restart ended with status {status}")
            for word in ("damaged", "cannot", "unreadable"):
                if word in errors:
                    faults.append("the restart reported: " + errors.strip())
                    break
            if seen and len(values) == len(KEYS):
                f = len(seen) - 1
                for i, key in enumerate(KEYS):
                    allowed = {reference[f][i]} | ({reference[f + 1][i]} if f + 1 < len(reference) else set())
                    if values[i] not in allowed and not (values[i] != "absent" and "absent" in allowed):
                        faults.append(f"{key} is {values[i]} after a kill at frame {f}, expected one of "
                                      f"{sorted(allowed)}")
            leftovers = [n for n in os.listdir(data) if ".tmp-" in n]
            if leftovers:
                faults.append("temporary files left: " + ", ".join(leftovers))
            if faults:
                failures += 1
                print(f"kill {kill} at {moment:.3f} s (frame {len(seen) - 1}): " + "; ".join(faults))
        print(f"{args.kills} kills, {failures} with faults")
        return 1 if failures else 0
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
