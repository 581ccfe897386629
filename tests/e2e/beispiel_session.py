#!/usr/bin/env python3
"""Examples and pictures on a private X server: the program started with an example file, Ctrl+S into
the real save dialog, the picture's context menu (right mouse button, keys) to save an SVG picture,
Ctrl+O back to another example (the title names it), Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y between the two;
checked on the files written and on the screen's pixels. Then 100 kB pasted into an edit (its box must
fit on the screen) and a named pipe given at start (refused at once, not waited on).

Usage: beispiel_session.py <spektron binary> <directory for logs, files and failing screenshots>
"""

import os
import sys
import time
import xml.etree.ElementTree as ET

import window_layout as L
from xsession import BLACK, BLUE, GREY, RED, SILVER, SKIP, WHITE, Checker, Failure, Px, Session, stop, tools_missing

# Colour on black, u ges, pulse 2 a 1 - cos² pulse: the background and curve colours show which file is open.
SCHWARZ = """SPEKTRON-Beispiel 1.0
impulsform1 = RECHTECK
einfluss1 = unverändert
polung1 = positiv
U1abs = 1
T1 = 1
dT1 = 0
impulsform2 = 1 - cos²
einfluss2 = unverändert
polung2 = negativ
U2abs = 1
T2 = 1
dT2 = 2
zeitfunktion = u ges
darstellung = Betrag und Winkel
wmin_faktor = -3
wmax_faktor = 3
weiss_hintergrund = nein
farbig = ja
"""
STANDARD = SCHWARZ.replace("1 - cos²", "RECHTECK").replace("u ges", "u1").replace("= nein", "= ja")

LEER = (950, 100)  # a place of the picture with no control on it


def warte_datei(pfad, timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if os.path.exists(pfad) and os.path.getsize(pfad) > 0:
            time.sleep(0.2)  # renamed into place whole; give the dialog time to close
            return True
        time.sleep(0.05)
    return False


def dialog_ausfuellen(s, titel, pfad):
    """In the toolkit's file dialog: the whole name field replaced by pfad, then Return."""
    dialog = s.wait_box(titel)
    if dialog is None:
        raise Failure("no dialog %r came up" % titel)
    s.xdotool("windowfocus", "--sync", dialog, check=False)
    time.sleep(0.3)
    s.key("ctrl+a")
    s.type_text(pfad)
    s.key("Return")
    if not s.wait_box_gone(dialog):
        raise Failure("the dialog %r stayed open" % titel)


def fenster_fokus(s):
    s.xdotool("windowfocus", "--sync", s.window, check=False)
    time.sleep(0.2)


def lange_eingabe(s, c):
    """100 kB pasted into an edit (the edit's own copy and paste, doubled eleven times) and left with
    Tab: the error box fits on the smallest screen the program is made for, its OK button on the screen."""
    fenster_fokus(s)
    s.click(*L.E_Breite[1].centre())
    s.type_text("1234567890" * 5)
    for _ in range(11):  # 50 characters -> 102 400
        s.key("ctrl+a", "ctrl+c", "End", "ctrl+v")
    s.key("Tab")
    box = s.wait_box("Fehler", timeout=20)
    c.note("the long entry is refused with a box", box is not None, "no box")
    if box is None:
        return
    x, y, w, h = s.geometry(box)
    c.note("the long entry's box fits on a screen 1024 pixels wide (%d x %d at %d, %d)" % (w, h, x, y),
           w <= 1024 and x >= 0 and x + w <= 1280 and y + h <= 1024, "it does not")
    s.answer_box(box)
    c.note("the long entry's box answered", s.wait_box_gone(box), "still open")
    # Back to the default width.
    s.key("ctrl+a")
    s.type_text("1")
    s.key("Return")


def pipe_beim_start(s, c, out):
    """spektron pipe.spektron: a named pipe without a writer is refused at once with its box; the
    program does not wait for a writer."""
    pipe = os.path.join(out, "pipe.spektron")
    if os.path.exists(pipe):
        os.remove(pipe)
    os.mkfifo(pipe)
    stop(s.app)
    # The box comes right after the window; the start may see it first and answers it then.
    s.start_program(args=[pipe], boxes_to_answer=("Fehler",))
    box = None if s.answered_at_start else s.wait_box("Fehler", timeout=10)
    c.note("a named pipe at start gives its box at once", s.answered_at_start or box is not None,
           "no box: the program waits")
    if box is not None:
        s.answer_box(box)
        s.wait_box_gone(box)
    c.note("the pipe's box answered, the program runs on", s.alive() and not s.find_windows("^Fehler$"), "no")
    os.remove(pipe)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    missing = tools_missing()
    if missing:
        print("SKIP: missing %s" % ", ".join(missing))
        return SKIP
    out = sys.argv[2]
    s = Session(sys.argv[1], out, name="beispiel_session")
    try:
        return run(s, out)
    except Failure as e:
        print("FAIL %s" % e)
        return 1
    finally:
        s.close()


def run(s, out):
    schwarz = os.path.join(out, "schwarz.spektron")
    standard = os.path.join(out, "standard.spektron")
    for pfad, text in ((schwarz, SCHWARZ), (standard, STANDARD)):
        with open(pfad, "w", encoding="utf-8") as f:
            f.write(text)
    gespeichert = os.path.join(out, "gespeichert.spektron")
    bild = os.path.join(out, "bild.svg")
    for pfad in (gespeichert, bild):
        if os.path.exists(pfad):
            os.remove(pfad)

    # spektron datei.spektron
    s.start_program(args=[schwarz])
    c = Checker(s)
    c.expect("started with an example on black", [
        Px(300, 100, BLACK, "black window"), Px(900, 100, GREY, "grey frame of colour on black"),
        Px(480, 70, RED, "u ges in red")], timeout=20)

    # Ctrl+S into the real dialog
    fenster_fokus(s)
    s.key("ctrl+s")
    dialog_ausfuellen(s, "Beispiel speichern", gespeichert)
    c.note("Ctrl+S wrote the example", warte_datei(gespeichert), "no file %s" % gespeichert)
    if os.path.exists(gespeichert):
        with open(gespeichert, encoding="utf-8") as f:
            c.note("the saved example is the opened one", f.read() == SCHWARZ, "other text")

    # Context menu: the fourth entry, "Bild speichern …"
    fenster_fokus(s)
    s.open_menu(*LEER)
    s.key("Down", "Down", "Down", "Down", "Return")
    dialog_ausfuellen(s, "Bild speichern", bild)
    c.note("the context menu saved an SVG picture", warte_datei(bild), "no file %s" % bild)
    if os.path.exists(bild):
        texte = [t.text or "" for t in ET.parse(bild).getroot().iter("{http://www.w3.org/2000/svg}text")]
        c.note("the SVG holds the u2 formula of the 1 - cos² pulse",
               any(t.startswith("Impuls 2 :  u2  ( t ) = ") for t in texte), "texts: %r" % texte[:5])

    # Ctrl+O: back to the default example, the picture follows
    fenster_fokus(s)
    s.key("ctrl+o")
    dialog_ausfuellen(s, "Beispiel öffnen", standard)
    c.expect("Ctrl+O opened the default example", [
        Px(300, 100, WHITE, "white window again"), Px(900, 100, SILVER, "silver frame"),
        Px(480, 70, BLUE, "u1 in blue")])
    titel = s.xdotool("getwindowname", s.window, check=False).strip()
    c.note("the title names the example opened", titel == "SPEKTRON – standard.spektron", "title %r" % titel)

    # Real keys: Ctrl+Z back to the example on black, Ctrl+Shift+Z and Ctrl+Y forth again
    fenster_fokus(s)
    schwarz_px = [Px(300, 100, BLACK, "black window"), Px(480, 70, RED, "u ges in red")]
    weiss_px = [Px(300, 100, WHITE, "white window"), Px(480, 70, BLUE, "u1 in blue")]
    s.key("ctrl+z")
    c.expect("Ctrl+Z went back to the example on black", schwarz_px)
    s.key("ctrl+shift+z")
    c.expect("Ctrl+Shift+Z brought the default example back", weiss_px)
    s.key("ctrl+z")
    c.expect("Ctrl+Z once more", schwarz_px)
    s.key("ctrl+y")
    c.expect("Ctrl+Y brought it back", weiss_px)
    c.note("the program is still running", s.alive(), "it ended")

    lange_eingabe(s, c)
    pipe_beim_start(s, c, out)
    print("%d steps, %d failures" % (c.steps, len(c.failures)))
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
