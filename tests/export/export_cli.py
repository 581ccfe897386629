#!/usr/bin/env python3
"""spektron --export without a display: the pictures it writes and every way it refuses.

Usage: export_cli.py <spektron binary> <work folder>
Each case runs the real program with DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM removed from the
environment. A success writes the file and says nothing; a failure prints exactly one line on stderr,
exits non-zero and leaves the target as it was (absent, or with its old contents).
"""
import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

programm, arbeit = sys.argv[1], sys.argv[2]
shutil.rmtree(arbeit, ignore_errors=True)
os.makedirs(arbeit)

umgebung = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
fehler = []

BEISPIEL = """SPEKTRON-Beispiel 1.0
impulsform1 = DREIECK
einfluss1 = abgeleitet
polung1 = positiv
U1abs = 2.5
T1 = 2
dT1 = -1
impulsform2 = 1 - cos²
einfluss2 = unverändert
polung2 = negativ
U2abs = 1
T2 = 1
dT2 = 2
zeitfunktion = u ges
darstellung = Realteil und Imaginärteil
wmin_faktor = 0
wmax_faktor = 5
weiss_hintergrund = ja
farbig = ja
"""


def pfad(name):
    return os.path.join(arbeit, name)


def schreiben(name, inhalt):
    with open(pfad(name), "wb") as f:
        f.write(inhalt.encode() if isinstance(inhalt, str) else inhalt)


def lauf(*argumente):
    return subprocess.run([programm, *argumente], env=umgebung, capture_output=True, timeout=120)


def kurz(pfad):
    """A path as the line names it: beyond 80 columns its middle is left out (ASCII paths here)."""
    return pfad if len(pfad) <= 80 else pfad[:40] + "\u2026" + pfad[-39:]


def pruefe(bedingung, was):
    if not bedingung:
        fehler.append(was)
        print("FAIL:", was)


schreiben("dreieck.spektron", BEISPIEL)

# --- Successes ---
for name, magie in (("bild.svg", b"<?xml"), ("bild.pdf", b"%PDF-"), ("bild.png", b"\x89PNG")):
    for beispiel in ([], [pfad("dreieck.spektron")]):
        if os.path.exists(pfad(name)):
            os.remove(pfad(name))
        r = lauf("--export", pfad(name), *beispiel)
        pruefe(r.returncode == 0, f"{name} {beispiel}: exit {r.returncode}, stderr {r.stderr!r}")
        pruefe(r.stderr == b"" and r.stdout == b"", f"{name} {beispiel}: output {r.stdout!r} {r.stderr!r}")
        with open(pfad(name), "rb") as f:
            pruefe(f.read(5).startswith(magie), f"{name}: not a {magie!r} file")
pruefe(set(os.listdir(arbeit)) == {"dreieck.spektron", "bild.svg", "bild.pdf", "bild.png"},
       f"other files in the folder (temporary ones left?): {sorted(os.listdir(arbeit))}")

# Each picture is the picture's part of the client area (769 x 667 window pixels from (245, 0)), not
# the place of the controls.
wurzel = ET.parse(pfad("bild.svg")).getroot()
pruefe([wurzel.get(a) for a in ("width", "height", "viewBox")] == ["769", "667", "245 0 769 667"],
       f"SVG size {[wurzel.get(a) for a in ('width', 'height', 'viewBox')]}")
with open(pfad("bild.png"), "rb") as f:
    kopf = f.read(24)
pruefe((int.from_bytes(kopf[16:20], "big"), int.from_bytes(kopf[20:24], "big")) == (769, 667),
       f"PNG size {kopf[16:24].hex()}")
with open(pfad("bild.pdf"), "rb") as f:
    pdf = f.read()
pruefe(b"/MediaBox [0 0 577.000000 500.000000]" in pdf, "PDF page is not 769 x 667 pixels at 96 per inch")

# The SVG of the example shows its formula lines (the state came from the file).
texte = [t.text for t in wurzel.iter("{http://www.w3.org/2000/svg}text")]
pruefe(any(t.startswith("Impuls 1 :  u1  ( t ) = ") and "2.500E+000" in t for t in texte),
       f"no u1 formula line with the file's peak value: {texte[:6]}")
pruefe(any(t.startswith("Impuls 2 :  u2  ( t ) = ") for t in texte), "no u2 formula line (u ges chosen)")
pruefe(any("Realteil" in t for t in texte), "no real-part diagram title")

# --- Failures: exit status, one line, the target as it was ---
schreiben("kaputt.spektron", BEISPIEL.replace("T1 = 2", "T1 = 20"))
schreiben("latin1.spektron", BEISPIEL.encode().replace("ä".encode(), b"\xe4"))
schreiben("alt.svg", "alter Inhalt")
os.makedirs(pfad("ordner.spektron"))
os.makedirs(pfad("ordner.svg"))
FAELLE = [
    ("unbekannte Endung", ["--export", pfad("bild.jpg")], "bild.jpg", "unbekannte Endung"),
    ("ohne Ziel", ["--export"], None, "Fehlender Wert nach „--export“"),
    ("Beispiel fehlt", ["--export", pfad("neu.svg"), pfad("fehlt.spektron")], "neu.svg",
     "Die Datei gibt es nicht."),
    ("Beispiel ist ein Ordner", ["--export", pfad("neu.pdf"), pfad("ordner.spektron")], "neu.pdf",
     "Das ist ein Ordner."),
    ("Wert ausserhalb", ["--export", pfad("alt.svg"), pfad("kaputt.spektron")], "alt.svg",
     "Zeile 6: T1 = „20“ liegt ausserhalb des zulässigen Wertebereiches"),
    ("kein UTF-8", ["--export", pfad("neu.png"), pfad("latin1.spektron")], "neu.png", "kein gültiges UTF-8"),
    ("Ordner fehlt", ["--export", pfad("weg/neu.svg")], None, "gibt es nicht"),
    ("Ziel ist ein Ordner", ["--export", pfad("ordner.svg")], None, "Unter diesem Namen steht schon ein Ordner."),
    ("zu viele Angaben", ["--export", pfad("neu.svg"), pfad("dreieck.spektron"), pfad("dreieck.spektron")],
     "neu.svg", "Unerwartetes Argument"),
]
for name, argumente, ziel, stueck in FAELLE:
    vorher = sorted(os.listdir(arbeit))
    r = lauf(*argumente)
    zeilen = r.stderr.decode(errors="replace").splitlines()
    pruefe(r.returncode != 0, f"{name}: exit 0")
    pruefe(len(zeilen) == 1 and zeilen[0].startswith("spektron: ") and stueck in zeilen[0],
           f"{name}: stderr {zeilen!r}")
    pruefe(sorted(os.listdir(arbeit)) == vorher, f"{name}: folder changed: {sorted(os.listdir(arbeit))}")
with open(pfad("alt.svg")) as f:
    pruefe(f.read() == "alter Inhalt", "a refused example overwrote the existing picture")

# --- In English: the picture's captions and the one line, by the environment or by --sprache ---
englisch = dict(umgebung, LANG="en_GB.UTF-8", LANGUAGE="en")
r = subprocess.run([programm, "--export", pfad("englisch.svg"), pfad("dreieck.spektron")], env=englisch,
                   capture_output=True, timeout=120)
pruefe(r.returncode == 0 and r.stderr == b"", f"English export: exit {r.returncode}, stderr {r.stderr!r}")
texte = [t.text for t in ET.parse(pfad("englisch.svg")).getroot().iter("{http://www.w3.org/2000/svg}text")]
pruefe(any(t.startswith("Pulse 1 :  u1  ( t ) = ") and "2.500E+000" in t for t in texte),
       f"no English u1 formula line: {texte[:6]}")
pruefe(not any("Impuls" in t or "Realteil" in t for t in texte), "German words in the English picture")
os.remove(pfad("englisch.svg"))
ENGLISCH = [
    ("unknown ending", ["--export", pfad("bild.jpg")],
     f"spektron: \u201c{kurz(pfad('bild.jpg'))}\u201d: unknown ending; a picture ends in .png, .svg or .pdf."),
    ("value out of range", ["--export", pfad("alt.svg"), pfad("kaputt.spektron")],
     f"spektron: The example \u201c{kurz(pfad('kaputt.spektron'))}\u201d cannot be opened. Line 6: T1 = \u201c20\u201d "
     "lies outside the permitted range 1.00E-010 <= number <= 10.00000."),
    ("missing example", ["--export", pfad("neu.svg"), pfad("fehlt.spektron")],
     f"spektron: The example \u201c{kurz(pfad('fehlt.spektron'))}\u201d cannot be opened. The file cannot be read: "
     "The file does not exist."),
]
for name, argumente, zeile in ENGLISCH:
    vorher = sorted(os.listdir(arbeit))
    r = lauf("--sprache", "en", *argumente)
    pruefe(r.returncode != 0, f"English {name}: exit 0")
    pruefe(r.stderr.decode(errors="replace") == zeile + "\n", f"English {name}: stderr {r.stderr.decode()!r}")
    pruefe(sorted(os.listdir(arbeit)) == vorher, f"English {name}: folder changed")

# --- Under a German comma locale: English numbers keep the point, German ones take the comma ---
if len(sys.argv) > 3:
    komma = dict(umgebung, LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8", LANGUAGE="")
    if os.path.isdir(os.path.join(sys.argv[3], "de_DE.UTF-8")):  # built by the test run; else the machine's own
        komma["LOCPATH"] = sys.argv[3]
    for sprache, zahl in (("en", "2.500E+000"), ("de", "2,500E+000")):
        ziel = pfad(f"komma_{sprache}.svg")
        r = subprocess.run([programm, "--sprache", sprache, "--export", ziel, pfad("dreieck.spektron")], env=komma,
                           capture_output=True, timeout=120)
        pruefe(r.returncode == 0 and r.stderr == b"", f"comma locale, {sprache}: exit {r.returncode}, {r.stderr!r}")
        texte = [t.text or "" for t in ET.parse(ziel).getroot().iter("{http://www.w3.org/2000/svg}text")]
        pruefe(any(t.startswith(("Pulse 1 :", "Impuls 1 :")) and zahl in t for t in texte),
               f"comma locale, {sprache}: no u1 line with {zahl}: {texte[:4]}")
        os.remove(ziel)

print("failures:", len(fehler))
sys.exit(1 if fehler else 0)
