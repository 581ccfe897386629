#!/usr/bin/env python3
"""spektron --aufgabenblatt without a display: the worksheet, the answer key and the solutions'
example files it writes, and how it refuses.

Usage: aufgabenblatt.py <spektron binary> <blatt_texte binary> <work folder>

- The text of every page (pdftotext of the column beside the picture) holds its task: the heading,
  the text and the statements of the task; the answer key's the values asked for, the settings and
  the explanation; one page per task, in German and in English.
- The same start value gives the same sheets (their text and their rendered pages).
- Each solution's example file is the core's, and `--export` of it draws exactly the answer key's
  picture: the page rendered at 96 dpi, cut where the picture stands, equals the exported picture
  rendered alike, pixel for pixel.
- Refusals: one line on stderr, a failure status, no sheet written.
"""
import json
import os
import shutil
import subprocess
import sys

programm, texte_programm, arbeit = sys.argv[1], sys.argv[2], sys.argv[3]
shutil.rmtree(arbeit, ignore_errors=True)
os.makedirs(arbeit)
if not shutil.which("pdftotext") or not shutil.which("pdftoppm"):
    print("SKIP: pdftotext or pdftoppm (poppler-utils) missing")
    sys.exit(77)

umgebung = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
umgebung.update(LANG="C.UTF-8", LANGUAGE="", LC_ALL="")
fehler = []
BILD_X, BILD_Y = 32, 64  # where the key's picture stands, in pixels at 96 dpi (blatt_befehl.h)


def pfad(*teile):
    return os.path.join(arbeit, *teile)


def normal(text):
    return " ".join(text.split())


def ohne_trennung(text):
    """pdftotext joins a line ending in a dash to the next ("1 -" and "cos²" give "1 cos²"): texts are
    compared without blanks and dashes."""
    return "".join(c for c in text if not c.isspace() and c not in "-\u2013")


def aufruf(*argumente):
    return subprocess.run([programm, *argumente], env=umgebung, capture_output=True, text=True, timeout=120)


def spalte(pdf, seite):
    """The texts beside the picture of one page (from 620 points on), as one line."""
    return normal(subprocess.run(["pdftotext", "-f", str(seite), "-l", str(seite), "-x", "615", "-y", "0", "-W", "227",
                                  "-H", "595", pdf, "-"], capture_output=True, text=True, check=True).stdout)


def seiten(pdf):
    for zeile in subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout.splitlines():
        if zeile.startswith("Pages:"):
            return int(zeile.split()[1])
    return 0


def grau(pdf, seite=1):
    """The page rendered at 96 dpi in grey: (width, height, bytes)."""
    roh = subprocess.run(["pdftoppm", "-r", "96", "-gray", "-f", str(seite), "-l", str(seite), pdf],
                         capture_output=True, check=True).stdout
    kopf, rest = roh.split(b"\n", 1)
    masse, rest = rest.split(b"\n", 1)
    _, daten = rest.split(b"\n", 1)
    breite, hoehe = map(int, masse.split())
    return breite, hoehe, daten


def blatt(name, stufe, startwert, anzahl, sprache="de", beispiele=True):
    ordner = pfad(name)
    os.makedirs(ordner, exist_ok=True)
    argumente = ["--aufgabenblatt", os.path.join(ordner, "aufgaben.pdf"), os.path.join(ordner, "loesungen.pdf"),
                 "--stufe", str(stufe), "--anzahl", str(anzahl), "--startwert", str(startwert), "--sprache", sprache]
    if beispiele:
        argumente += ["--beispiele", os.path.join(ordner, "beispiele")]
    r = aufruf(*argumente)
    if r.returncode != 0 or r.stdout or r.stderr:
        fehler.append("%s: status %d, out %r, err %r" % (name, r.returncode, r.stdout, r.stderr))
    kern = json.loads(subprocess.run([texte_programm, str(stufe), str(startwert), str(anzahl), sprache],
                                     capture_output=True, text=True, check=True).stdout)
    return ordner, kern


def texte_pruefen(name, ordner, kern, anzahl):
    aufgaben, loesungen = os.path.join(ordner, "aufgaben.pdf"), os.path.join(ordner, "loesungen.pdf")
    for pdf in (aufgaben, loesungen):
        if seiten(pdf) != anzahl:
            fehler.append("%s: %s has %d pages, not %d" % (name, os.path.basename(pdf), seiten(pdf), anzahl))
    for i, a in enumerate(kern["aufgaben"], 1):
        blatt_text, schluessel = spalte(aufgaben, i), spalte(loesungen, i)
        for was, teil in [("heading", a["ueberschrift"]), ("text", a["text"])] + [("statement", w) for w in a["wahlen"]]:
            if ohne_trennung(teil) not in ohne_trennung(blatt_text):
                fehler.append("%s: task %d's %s %r is not on the sheet:\n%r" % (name, i, was, teil, blatt_text))
        for was in ("loesung_ueberschrift", "loesung_werte", "loesung_einstellungen", "loesung_erklaerung"):
            if ohne_trennung(a[was]) not in ohne_trennung(schluessel):
                fehler.append("%s: task %d's %s %r is not in the answer key:\n%r" % (name, i, was, a[was], schluessel))
    titel = normal(subprocess.run(["pdftotext", "-f", "1", "-l", "1", "-x", "0", "-y", "0", "-W", "842", "-H", "48", aufgaben, "-"],
                                  capture_output=True, text=True).stdout)
    if normal(kern["titel"]) not in titel:
        fehler.append("%s: the sheet's title %r not in %r" % (name, kern["titel"], titel))


def beispiele_pruefen(name, ordner, kern, sprache):
    loesungen = os.path.join(ordner, "loesungen.pdf")
    for i, a in enumerate(kern["aufgaben"], 1):
        datei = os.path.join(ordner, "beispiele", a["beispiel_name"])
        try:
            with open(datei, encoding="utf-8") as f:
                if f.read() != a["beispiel"]:
                    fehler.append("%s: %s is not the core's example" % (name, a["beispiel_name"]))
        except OSError as e:
            fehler.append("%s: %s" % (name, e))
            continue
        export = pfad(name + "-export-%d.pdf" % i)
        r = aufruf("--export", export, datei, "--sprache", sprache)
        if r.returncode != 0:
            fehler.append("%s: --export of %s: %r" % (name, a["beispiel_name"], r.stderr))
            continue
        w, h, bild = grau(export)
        gw, gh, seite = grau(loesungen, i)
        anders = [(x, y) for y in range(h) for x in range(w)
                  if bild[y * w + x] != seite[(y + BILD_Y) * gw + BILD_X + x]]
        if anders:
            fehler.append("%s: task %d: the exported solution differs from the answer key's picture in %d pixels, "
                          "first at %r" % (name, i, len(anders), anders[:5]))


# Each level once (the solutions checked against --export), English once.
for name, stufe, startwert, anzahl, sprache in [("stufe1", 1, 12, 4, "de"), ("stufe2", 2, 4711, 5, "de"),
                                                 ("stufe3", 3, 999999, 4, "de"), ("englisch", 3, 0, 3, "en")]:
    ordner, kern = blatt(name, stufe, startwert, anzahl, sprache)
    texte_pruefen(name, ordner, kern, anzahl)
    beispiele_pruefen(name, ordner, kern, sprache)

# The same start value: the same sheets.
zweites, _ = blatt("stufe2-nochmal", 2, 4711, 5)
for datei in ("aufgaben.pdf", "loesungen.pdf"):
    a, b = pfad("stufe2", datei), os.path.join(zweites, datei)
    for seite in range(1, 6):
        if spalte(a, seite) != spalte(b, seite) or grau(a, seite) != grau(b, seite):
            fehler.append("the same start value gave another %s, page %d" % (datei, seite))
anderes, _ = blatt("stufe2-anders", 2, 4712, 5, beispiele=False)
if all(spalte(pfad("stufe2", "aufgaben.pdf"), s) == spalte(os.path.join(anderes, "aufgaben.pdf"), s) for s in range(1, 6)):
    fehler.append("another start value gave the same worksheet")

# Without a start value: a new one, which the sheet names.
os.makedirs(pfad("zufall"))
r = aufruf("--aufgabenblatt", pfad("zufall", "a.pdf"), pfad("zufall", "l.pdf"))
if r.returncode != 0 or "Startwert" not in spalte(pfad("zufall", "a.pdf"), 1) + normal(
        subprocess.run(["pdftotext", "-l", "1", pfad("zufall", "a.pdf"), "-"], capture_output=True, text=True).stdout):
    fehler.append("without --startwert: %r %r" % (r.returncode, r.stderr))

# Refusals: one line, status 1, nothing written.
os.makedirs(pfad("verweigert"))
open(pfad("verweigert", "datei"), "w").close()
for name, argumente in [
        ("folder missing", ["--aufgabenblatt", pfad("fehlt", "a.pdf"), pfad("verweigert", "l.pdf")]),
        ("examples under a file", ["--aufgabenblatt", pfad("verweigert", "a.pdf"), pfad("verweigert", "l.pdf"),
                                   "--beispiele", pfad("verweigert", "datei", "b")])]:
    r = aufruf(*argumente)
    zeilen = r.stderr.splitlines()
    if r.returncode != 1 or len(zeilen) != 1 or not zeilen[0].startswith("spektron: ") or r.stdout:
        fehler.append("%s: status %d, stderr %r" % (name, r.returncode, r.stderr))
    if os.path.exists(pfad("verweigert", "a.pdf")) or os.path.exists(pfad("verweigert", "l.pdf")):
        fehler.append("%s: a sheet was written" % name)

for f in fehler:
    print("FAIL:", f)
print("ok" if not fehler else "%d failures" % len(fehler))
sys.exit(1 if fehler else 0)
