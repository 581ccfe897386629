#!/usr/bin/env python3
"""spektron --export with things that are not files, and the ways writing can fail.

Usage: dateien_cli.py <spektron binary> <work folder>
Every case runs twice where the test runs as root: as root, and as the ordinary user "nobody"
(setpriv). Reading a named pipe, a device, a folder or a socket is refused at once (a pipe would block
for ever if it were opened to wait for a writer); writing onto one, or through a symbolic link to one,
is refused before anything is written; a full disk (a tiny tmpfs in a mount namespace of its own), a
name too long, a folder without permission and a missing folder each give one sentence; a replaced
file keeps its permission bits, a symbolic link to a file stays a link, a read-only file is refused
(for root too). Nothing is left behind.
"""
import os
import pwd
import shutil
import socket
import stat
import subprocess
import sys
import tempfile

programm, arbeit = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
umgebung = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
umgebung.update(LANG="C.UTF-8", LANGUAGE="de")
fehler = []
ROOT = os.geteuid() == 0

BEISPIEL = open(os.path.join(os.path.dirname(__file__), "..", "..", "docs", "beispiele",
                             "dreieck_abgeleitet.spektron"), "rb").read()

KOPF_LESEN = "spektron: Das Beispiel „{}“ lässt sich nicht öffnen. "
KOPF_SCHREIBEN = "spektron: Die Datei „{}“ lässt sich nicht speichern. "
FUSS_SCHREIBEN = " Eine schon vorhandene Datei dieses Namens bleibt unverändert."


def kurz(pfad):
    """A path as a box names it: beyond 80 columns its middle is left out (ASCII paths here)."""
    return pfad if len(pfad) <= 80 else pfad[:40] + "…" + pfad[-39:]


def pruefe(bedingung, was):
    if not bedingung:
        fehler.append(was)
        print("FAIL:", was)


def lauf(vorsatz, argumente, zeit=20):
    try:
        return subprocess.run([*vorsatz, aufruf, *argumente], env=umgebung, capture_output=True, timeout=zeit)
    except subprocess.TimeoutExpired:
        return None


def als(wer):
    """The command prefix that runs the program as `wer`."""
    if wer == "nobody":
        return ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"]
    if wer == "ohne Sonderrechte":  # root without any capability: only permission bits count
        return ["setpriv", "--bounding-set=-all", "--inh-caps=-all", "--"]
    return []


def inhalt(pfad):
    with open(pfad, "rb") as f:
        return f.read()


def art(pfad):
    m = os.lstat(pfad).st_mode
    for name, test in (("link", stat.S_ISLNK), ("fifo", stat.S_ISFIFO), ("geraet", stat.S_ISCHR),
                       ("socket", stat.S_ISSOCK), ("ordner", stat.S_ISDIR), ("datei", stat.S_ISREG)):
        if test(m):
            return name
    return "?"


def stand(ordner):
    """What a folder holds: each name with its kind and, for a file, its bytes and permission bits."""
    aus = {}
    for n in os.listdir(ordner):
        p = os.path.join(ordner, n)
        a = art(p)
        aus[n] = (a, inhalt(p) if a == "datei" else None, stat.S_IMODE(os.lstat(p).st_mode))
    return aus


def fall(wer, name, argumente, zeile, ordner, vorsatz=None, nachher=None):
    """One refused call: one line on stderr exactly, a non-zero status, the folder as it was."""
    vorher = stand(ordner)
    r = lauf(vorsatz if vorsatz is not None else als(wer), argumente)
    if r is None:
        pruefe(False, f"{wer}, {name}: still running after 20 s")
        return
    text = r.stderr.decode(errors="replace")
    pruefe(r.returncode != 0, f"{wer}, {name}: exit 0")
    pruefe(text == zeile + "\n", f"{wer}, {name}:\n  stderr {text!r}\n  wanted {zeile!r}")
    pruefe(stand(ordner) == vorher, f"{wer}, {name}: the folder changed: {sorted(stand(ordner))}")
    if nachher:
        nachher()


def erfolg(wer, name, argumente, vorsatz=None):
    r = lauf(vorsatz if vorsatz is not None else als(wer), argumente)
    pruefe(r is not None and r.returncode == 0 and r.stderr == b"",
           f"{wer}, {name}: {r and (r.returncode, r.stderr.decode(errors='replace'))}")


def durchgang(wer, ordner):
    os.makedirs(ordner)
    if wer == "nobody":
        nobody = pwd.getpwnam("nobody")
        os.chown(ordner, nobody.pw_uid, nobody.pw_gid)
    p = lambda n: os.path.join(ordner, n)
    besitz = (lambda pf: os.chown(pf, nobody.pw_uid, nobody.pw_gid, follow_symlinks=False)) if wer == "nobody" \
        else (lambda pf: None)

    def datei(n, daten, modus=0o644):
        with open(p(n), "wb") as f:
            f.write(daten)
        os.chmod(p(n), modus)
        besitz(p(n))
        return p(n)

    datei("gut.spektron", BEISPIEL)
    datei("ä\udce4.spektron".encode("utf-8", "surrogateescape").decode("utf-8", "surrogateescape"), BEISPIEL)
    os.mkfifo(p("pipe.spektron"))
    os.mkfifo(p("pipe.svg"))
    if ROOT:
        os.mknod(p("geraet.spektron"), 0o666 | stat.S_IFCHR, os.makedev(1, 3))
        os.mknod(p("geraet.png"), 0o666 | stat.S_IFCHR, os.makedev(1, 3))
        geraet_lesen, geraet_schreiben = p("geraet.spektron"), p("geraet.png")
    else:  # without root no device node can be made; the system's own is safe to try (its folder is not ours)
        geraet_lesen = geraet_schreiben = "/dev/null"
    os.symlink(geraet_lesen, p("zum_geraet.spektron"))
    os.symlink(geraet_schreiben, p("zum_geraet.pdf"))
    os.symlink("pipe.svg", p("zur_pipe.svg"))
    os.symlink("nichts.svg", p("ins_leere.svg"))
    os.mkdir(p("ordner.spektron"))
    s1, s2 = socket.socket(socket.AF_UNIX), socket.socket(socket.AF_UNIX)
    s1.bind(p("sock.spektron"))
    s2.bind(p("sock.svg"))
    with open(p("gross.spektron"), "wb") as f:
        f.truncate(50 * 1024 * 1024)  # 50 MB, sparse
    datei("alt.svg", b"alter Inhalt", 0o640)
    datei("nur_lesen.svg", b"geschuetzt", 0o444)
    datei("ziel.svg", b"Ziel der Verknuepfung", 0o604)
    os.symlink("ziel.svg", p("verknuepft.svg"))
    besitz(p("verknuepft.svg"))
    for n in ("pipe.spektron", "pipe.svg", "zum_geraet.spektron", "zum_geraet.pdf", "zur_pipe.svg", "ins_leere.svg",
              "ordner.spektron", "sock.spektron", "sock.svg", "gross.spektron"):
        besitz(p(n))
    neu = p("neu.svg")

    # --- Reading: refused at once, the real size named ---
    for name, datei_, grund in (
            ("Pipe", p("pipe.spektron"), "Das ist keine Datei, sondern eine benannte Pipe (FIFO)."),
            ("Gerät", geraet_lesen, "Das ist keine Datei, sondern ein Gerät."),
            ("Verknüpfung auf ein Gerät", p("zum_geraet.spektron"), "Das ist keine Datei, sondern ein Gerät."),
            ("Ordner", p("ordner.spektron"), "Das ist ein Ordner."),
            ("Socket", p("sock.spektron"), "Das ist keine Datei, sondern ein Socket."),
    ):
        fall(wer, "lesen: " + name, ["--export", neu, datei_],
             KOPF_LESEN.format(kurz(datei_)) + "Die Datei lässt sich nicht lesen: " + grund, ordner)
    fall(wer, "lesen: 50 MB", ["--export", neu, p("gross.spektron")],
         KOPF_LESEN.format(kurz(p("gross.spektron"))) +
         "Die Datei ist mit 52428800 Bytes zu groß; ein Beispiel hat höchstens 65536 Bytes.", ordner)

    # A name that is not UTF-8, read and written by its very bytes.
    roh = os.fsencode(ordner) + b"/\xc3\xa4\xe4.spektron"
    bild = os.fsencode(ordner) + b"/bild\xe4.svg"
    for argumente in (["--export", bild, roh], [b"--export=" + bild, roh]):
        r = lauf(als(wer), argumente)
        pruefe(r is not None and r.returncode == 0 and r.stderr == b"",
               f"{wer}, name not UTF-8 {argumente[0]!r}: {r and (r.returncode, r.stderr)}")
        pruefe(os.path.exists(bild) and inhalt(bild).startswith(b"<?xml"), f"{wer}, name not UTF-8: no picture")
        if os.path.exists(bild):
            os.remove(bild)

    # --- Writing onto or through what is not a file: refused, nothing changed ---
    for name, ziel, grund in (
            ("Pipe", p("pipe.svg"), "Unter diesem Namen steht eine benannte Pipe (FIFO), keine Datei."),
            # (a device node of a picture's name only root can make; the link below covers the rest)
            *([("Gerät", geraet_schreiben, "Unter diesem Namen steht ein Gerät, keine Datei.")] if ROOT else []),
            ("Verknüpfung auf ein Gerät", p("zum_geraet.pdf"),
             "Der Name ist eine symbolische Verknüpfung auf ein Gerät, keine Datei."),
            ("Verknüpfung auf eine Pipe", p("zur_pipe.svg"),
             "Der Name ist eine symbolische Verknüpfung auf eine benannte Pipe (FIFO), keine Datei."),
            ("Verknüpfung ins Leere", p("ins_leere.svg"),
             "Der Name ist eine symbolische Verknüpfung auf eine Datei, die es nicht gibt."),
            ("Socket", p("sock.svg"), "Unter diesem Namen steht ein Socket, keine Datei."),
            ("schreibgeschützt", p("nur_lesen.svg"), "Die Datei ist schreibgeschützt."),
            ("Name zu lang", p("n" * 300 + ".svg"), "Der Name ist zu lang."),
            ("Ordner fehlt", p("weg/neu.svg"), f"Den Ordner „{kurz(p('weg'))}“ gibt es nicht."),
    ):
        fall(wer, "schreiben: " + name, ["--export", ziel],
             KOPF_SCHREIBEN.format(kurz(ziel)) + grund +
             FUSS_SCHREIBEN, ordner)
    if geraet_schreiben != "/dev/null":
        pruefe(art(geraet_schreiben) == "geraet", f"{wer}: the device node is gone")

    # No permission in the folder: as nobody, and as root without its capabilities.
    gesperrt = p("gesperrt")
    os.mkdir(gesperrt)
    datei("gesperrt/alt.svg", b"alt")
    os.chmod(gesperrt, 0o555)
    besitz(gesperrt)
    fall(wer, "schreiben: ohne Schreibrecht", ["--export", os.path.join(gesperrt, "alt.svg")],
         KOPF_SCHREIBEN.format(kurz(os.path.join(gesperrt, "alt.svg"))) +
         f"Im Ordner „{kurz(gesperrt)}“ fehlt die Berechtigung zum Schreiben." + FUSS_SCHREIBEN, gesperrt,
         vorsatz=als("ohne Sonderrechte") if wer == "root" else None)

    # The disk full: a tmpfs of one page in a mount namespace of its own, with an old file in it.
    if shutil.which("unshare"):
        voll = p("voll")
        os.mkdir(voll)
        besitz(voll)
        skript = ('mount -t tmpfs -o size=4k,mode=1777 tmpfs "$1" && printf "alt" > "$1/alt.svg" && '
                  'chown --reference="$1/.." "$1/alt.svg" && d="$1" && shift && "$@" 2>&1; '
                  'echo "status=$?"; cat "$d/alt.svg"; echo; ls -A "$d"')
        ns = ["unshare", "-m"] if ROOT else ["unshare", "-Urm"]
        r = lauf([*ns, "sh", "-c", skript, "sh", voll, *als(wer)], ["--export", os.path.join(voll, "alt.svg")])
        soll = (KOPF_SCHREIBEN.format(kurz(os.path.join(voll, "alt.svg"))) + "Auf dem Datenträger ist kein Platz mehr frei." +
                FUSS_SCHREIBEN + "\nstatus=1\nalt\nalt.svg\n")
        pruefe(r is not None and r.stdout.decode(errors="replace") == soll,
               f"{wer}, disk full (the old file kept, nothing else left):\n  {r and r.stdout.decode(errors='replace')!r}"
               f"\n  wanted {soll!r}")

    # --- Replacing: the permission bits stay, a link to a file stays a link ---
    erfolg(wer, "ersetzen", ["--export", p("alt.svg")])
    pruefe(inhalt(p("alt.svg")).startswith(b"<?xml"), f"{wer}: alt.svg not replaced")
    pruefe(stat.S_IMODE(os.stat(p("alt.svg")).st_mode) == 0o640,
           f"{wer}: alt.svg lost its permissions: {oct(os.stat(p('alt.svg')).st_mode)}")
    erfolg(wer, "durch die Verknüpfung", ["--export", p("verknuepft.svg")])
    pruefe(art(p("verknuepft.svg")) == "link" and os.readlink(p("verknuepft.svg")) == "ziel.svg",
           f"{wer}: the link is not kept")
    pruefe(inhalt(p("ziel.svg")).startswith(b"<?xml") and stat.S_IMODE(os.stat(p("ziel.svg")).st_mode) == 0o604,
           f"{wer}: the link's file not replaced with its permissions")
    pruefe(not [n for n in os.listdir(ordner) if n.startswith(".")], f"{wer}: temporary files left behind")
    s1.close()
    s2.close()


def wegraeumen(ordner):
    """Removes a folder of an earlier run, the ones closed to writing included."""
    for wurzel, ordner_, _ in os.walk(ordner):
        for o in ordner_:
            if not os.path.islink(os.path.join(wurzel, o)):
                os.chmod(os.path.join(wurzel, o), 0o755)
    shutil.rmtree(ordner, ignore_errors=True)


wegraeumen(arbeit)
os.makedirs(arbeit)
os.chmod(arbeit, 0o755)
aufruf = programm
durchgang("root" if ROOT else "benutzer", os.path.join(arbeit, "eigen"))
if ROOT:
    if shutil.which("setpriv"):
        # The build's folders may be closed to other users (a checkout under /root): nobody gets the
        # program and its files in a folder of the system's temporary ones.
        offen = tempfile.mkdtemp(prefix="spektron-nobody-")
        os.chmod(offen, 0o755)
        aufruf = os.path.join(offen, "spektron")
        shutil.copy(programm, aufruf)
        try:
            durchgang("nobody", os.path.join(offen, "nobody"))
        finally:
            wegraeumen(offen)
    else:
        pruefe(False, "setpriv (util-linux) is missing: the ordinary user's case cannot run")
print("failures:", len(fehler))
sys.exit(1 if fehler else 0)
