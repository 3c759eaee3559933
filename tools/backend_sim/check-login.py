#!/usr/bin/env python3
"""backend_sim end to end: pushing local records fills the leaderboard; with a release game id the first login registers and the next one
connects with the same key; the leaderboard commands list the stored players best first; the
install's secret is neither the player key nor in the stored back end or the log; an answer that
never comes is a time-out with status 1."""
import json
import os
import subprocess
import sys
import tempfile

SIM = sys.argv[1]
GAME = "brumvale-checkgame0000000000"


def run(profile, *args, backend=None):
    cmd = [SIM, "--profile", profile] + (["--backend", backend] if backend else []) + list(args)
    done = subprocess.run(cmd, capture_output=True, text=True, timeout=120)
    lines = [json.loads(l) for l in done.stdout.splitlines() if l.strip()]
    return done.returncode, lines, done.stderr


def fail(why):
    print("backend_sim check: " + why)
    sys.exit(1)


with tempfile.TemporaryDirectory() as tmp:
    profile = os.path.join(tmp, "profile")
    backend = os.path.join(tmp, "backend")
    os.makedirs(profile)
    os.makedirs(backend)
    with open(os.path.join(profile, "settings.json"), "w") as f:
        json.dump({"backEnd": {"gameIds": {"release": GAME}}}, f)
    # Two players who already have scores on the back end.
    players = {
        "aaa": {"userData": {"nickname": "Ann", "country": "Ontario"},
                "gameStats": {"totalScore": 500, "zombieCount": 3, "playerLevel": 2}},
        "bbb": {"gameStats": {"totalScore": 9000, "zombieCount": 40, "playerLevel": 9}},
    }
    with open(os.path.join(backend, "localBackEnd.json"), "w") as f:
        json.dump({"games": {GAME: {"accounts": {}, "tables": {"PlayerObjects": players}}}}, f)

    code, first, log1 = run(profile, "login", backend=backend)
    if code != 0 or first[0].get("login") != "registered":
        fail("the first login did not register: %r (status %d)" % (first, code))
    code, second, log2 = run(profile, "login", "top", "position", backend=backend)
    if code != 0 or second[0].get("login") != "connected":
        fail("the second login did not connect: %r (status %d)" % (second, code))
    key = first[0]["playerKey"]
    if not key or second[0]["playerKey"] != key:
        fail("the player key changed between logins")

    top = second[1:4]
    if [r.get("playerKey") for r in top[:2]] != ["bbb", "aaa"] or top[2] != {"rows": 2}:
        fail("the top players are not the stored ones best first: %r" % top)
    if top[0]["rank"] != 1 or top[0]["nickname"] != "" or top[1]["country"] != "Ontario":
        fail("a top record is wrong: %r" % top)
    # The new player has no score, so the position query from its score finds nobody at or below 0.
    if second[4:] != [{"rows": 0}]:
        fail("the position query answered %r" % second[4:])

    with open(os.path.join(profile, "backEndAccount.json")) as f:
        secret = json.load(f)["secret"]
    with open(os.path.join(backend, "localBackEnd.json")) as f:
        stored = f.read()
    if len(secret) != 64 or secret == key:
        fail("the secret is not a separate 64-digit value")
    if secret in stored or secret in log1 or secret in log2:
        fail("the secret leaked into the stored back end or the log")
    if key not in stored or "$y$" not in stored:
        fail("the account is not stored with a yescrypt hash")

    # No game id: nothing is sent and the login fails at once.
    bare = os.path.join(tmp, "bare")
    code, lines, log = run(bare, "login")
    if code != 0 or lines[0].get("login") != "failed" or "PlayerIO: no game id set" not in log:
        fail("a login without a game id answered %r (status %d)" % (lines, code))
    # A query before any login is never answered: a time-out.
    code, lines, _ = run(bare, "top")
    if code != 1 or lines != [{"timeout": "top"}]:
        fail("an unanswered query gave %r (status %d)" % (lines, code))

    # Two profiles push their local records; the leaderboard lists both by score, and the public
    # tank records carry only the nickname and the country of the user data.
    shared = os.path.join(tmp, "shared")
    os.makedirs(shared)
    for name, score, nick in (("low", 300, "Ann"), ("high", 900, "Bob")):
        folder = os.path.join(tmp, name)
        os.makedirs(folder)
        with open(os.path.join(folder, "settings.json"), "w") as f:
            json.dump({"backEnd": {"gameIds": {"release": GAME}}}, f)
        with open(os.path.join(folder, "playerObject.json"), "w") as f:
            json.dump({"playerObject": {
                "gameStats": {"totalScore": score, "zombieCount": 1, "playerLevel": 2, "playerXP": 5},
                "userData": {"nickname": nick, "country": "Ontario", "email": nick + "@example.invalid"}}}, f)
        code, lines, _ = run(folder, "push", backend=shared)
        if code != 0 or lines[0] != {"save": "ok"} or "userTanks" not in lines[1]:
            fail("push answered %r (status %d)" % (lines, code))
        if lines[1]["userTanks"]["userData"] != {"nickname": nick, "country": "Ontario"}:
            fail("the public tank record holds more than the nickname and country: %r" % lines[1])
    code, lines, _ = run(os.path.join(tmp, "low"), "login", "top", backend=shared)
    lines = lines[1:]
    if code != 0 or [r.get("nickname") for r in lines[:2]] != ["Bob", "Ann"] or lines[2] != {"rows": 2}:
        fail("after two pushes the top players are %r" % lines)

print("backend_sim check: ok")
