#!/usr/bin/env python3
"""The window as a screen reader reads it: the program on a private X server with the accessibility
bus (AT-SPI), its tree read through pyatspi, as Orca would.

Usage: zugang_atspi.py <spektron binary> <directory for logs>

Checks every edit, list, button and radio group by its name, in German (no language set) and in
English (--sprache en, and LANG=en_GB.UTF-8); the picture as an image with its name and description,
before and after the display mode is changed through the accessibility interface itself, and the
description-changed event that tells the reader; the colour button's description. By the real keys:
Tab to the picture (focused), a pulse dragged by its keys and put back (the edit's text and what the
picture's description says), the marker's readout, the picture's menu and Esc back to the picture.
Runs itself inside a private D-Bus session (dbus-run-session).
"""

import os
import shutil
import sys
import time

import xsession
from xsession import BUS_LAUNCHER, SKIP, Failure, Session, in_eigener_sitzung, start_accessibility_bus, stop, \
    tools_missing

# The main window by its title in either language ("PROGRAMM", "PROGRAM"), or with an example.
xsession.MAIN_WINDOW_NAME = "PROGRAMM? +SPEKTRON|^SPEKTRON – "


# role, name: every control a user reaches, once each (radio groups read as panels).
NAMEN_DE = [
    ("text", "Scheitelwert 1 ="), ("text", "Max. Impulsbreite T1 ="), ("text", "Zeitverschiebung dT1 ="),
    ("text", "Scheitelwert 2 ="), ("text", "Max. Impulsbreite T2 ="), ("text", "Zeitverschiebung dT2 ="),
    ("combo box", "w min ="), ("combo box", "w max ="),
    ("push button", "Beenden"), ("push button", "Invertieren"), ("push button", "Infos"),
    ("push button", "Farbig oder schwarz-weiß zeichnen"),
    ("panel", "Impuls 1 : Polarität"), ("panel", "Impuls 2 : Polarität"),
    ("panel", "Impulsform wählen"), ("panel", "Impulsform wählen"),
    ("panel", "Impulsform beeinflussen"), ("panel", "Impulsform beeinflussen"),
    ("panel", "Darstellung der Spektraldichtefunktion zur oben ausgewählten Zeitfunktion nach"),
    ("panel", "Auswahl und Anzeige der Zeitfunktion"),
]
NAMEN_EN = [
    ("text", "Peak value 1 ="), ("text", "Max. pulse width T1 ="), ("text", "Time shift dT1 ="),
    ("text", "Peak value 2 ="), ("text", "Max. pulse width T2 ="), ("text", "Time shift dT2 ="),
    ("combo box", "w min ="), ("combo box", "w max ="),
    ("push button", "Quit"), ("push button", "Invert"), ("push button", "Info"),
    ("push button", "Draw in colour or black and white"),
    ("panel", "Pulse 1 : Polarity"), ("panel", "Pulse 2 : Polarity"),
    ("panel", "Choose pulse shape"), ("panel", "Choose pulse shape"),
    ("panel", "Modify pulse shape"), ("panel", "Modify pulse shape"),
    ("panel", "Spectral density of the time function chosen above, shown as"),
    ("panel", "Choice and display of the time function"),
]

# The picture of the default settings, as the core describes it.
BILD_DE = ("Bild: Zeitfunktion und Spektraldichte", "\n".join([
    "Betrachtet wird die Zeitfunktion u1 ( t )",
    "Impuls 1 :  u1  ( t ) = + 1.000E+000    für  -5.000E-001 < t - 0.000E+000 < +5.000E-001        sonst 0",
    "Impuls 1 :  U1   ( j w ) = + 1.000E+000 · si ( w · 5.000E-001 )",
    "t min = -5.000E-001, t max = 2.500E+000",
    "u min = -1.000E+000, u max = 1.000E+000",
    "1. Nullstelle im Spektrum bei wo = 6.283E+000",
    "Frequenzbereich: w min = -3 · wo, w max = 3 · wo",
    "Darstellung: Betrag ( linear ) und Winkel",
    "Betrag der gewählten Spektraldichtefunktion: Minimum = 9.999E-005, Maximum = 1.000E+000",
    "Winkel der gewählten Spektraldichtefunktion: Minimum = -1.800E+002, Maximum = 1.800E+002",
]))
# Lines that change when the display mode becomes "Betrag ( in dB ) und Winkel".
BILD_DB_ZEILEN = [
    "Darstellung: Betrag ( in dB ) und Winkel",
    "Auf des Maximum bezogener Betrag der gewählten Spektraldichte-Funktion: Minimum = ",
]
ENGLISCH_BILD = ("Picture: time function and spectral density", "Display: Magnitude ( lin. ) and angle")
ENGLISCHER_TITEL = "    PROGRAM    SPEKTRON     Teaching program Signals and Systems    Version 05.01    As of 6 September 2015"
ENGLISCHE_ZEILEN = ["Time function examined: u1 ( t )",
                    "Pulse 1 :  u1  ( t ) = + 1.000E+000    for  -5.000E-001 < t - 0.000E+000 < +5.000E-001        else 0",
                    "Pulse 1 :  U1   ( j w ) = + 1.000E+000 · si ( w · 5.000E-001 )"]

# Roles of controls that must never be nameless.
BEDIENROLLEN = {"text", "combo box", "push button", "radio button", "check box"}


def baum(app):
    """(role, name, description, accessible) of every node below app, depth first."""
    aus = []

    def gehen(a):
        aus.append((a.getRoleName(), a.name, a.description, a))
        for i in range(a.childCount):
            gehen(a.getChildAtIndex(i))
    gehen(app)
    return aus


def programm_finden(pyatspi, timeout=20):
    ende = time.monotonic() + timeout
    while time.monotonic() < ende:
        desk = pyatspi.Registry.getDesktop(0)
        for i in range(desk.childCount):
            a = desk.getChildAtIndex(i)
            if a is not None and a.name == "spektron":
                knoten = baum(a)
                if any(r == "image" for r, *_ in knoten):
                    return a
        time.sleep(0.2)
    raise Failure("spektron did not appear on the accessibility bus")


def namen_pruefen(knoten, soll, wo):
    fehler = []
    da = [(r, n) for r, n, _, _ in knoten]
    for eintrag in soll:
        if da.count(eintrag) != soll.count(eintrag):
            fehler.append("%s: %r found %d times, expected %d" % (wo, eintrag, da.count(eintrag), soll.count(eintrag)))
    for r, n, _, _ in knoten:
        if r in BEDIENROLLEN and not n.strip():
            fehler.append("%s: a %s without a name" % (wo, r))
    return fehler


def bild(knoten):
    bilder = [(n, d) for r, n, d, _ in knoten if r == "image"]
    if len(bilder) != 1:
        raise Failure("expected one image, found %d" % len(bilder))
    return bilder[0]


def warten_bis(bedingung, was, timeout=10):
    ende = time.monotonic() + timeout
    while time.monotonic() < ende:
        if bedingung():
            return []
        time.sleep(0.1)
    return ["timed out waiting for: " + was]


def lauf(binary, outdir, name, args=(), env=None, pruefen=None):
    import pyatspi
    from gi.repository import GLib
    s = Session(binary, outdir, name=name,
                extra_env=dict({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}, **(env or {})))
    try:
        s.start_program(args=list(args))
        app = programm_finden(pyatspi)
        return pruefen(pyatspi, GLib, app, s)
    finally:
        s.close()


def deutsch(pyatspi, GLib, app, _s):
    fehler = []
    knoten = baum(app)
    fehler += namen_pruefen(knoten, NAMEN_DE, "German")
    farbe = [d for r, n, d, _ in knoten if r == "push button" and n == "Farbig oder schwarz-weiß zeichnen"]
    if farbe != ["Farbig oder schwarz-weiß zeichnen"]:
        fehler.append("the colour button's description: %r" % farbe)
    if bild(knoten) != BILD_DE:
        fehler.append("picture before the change:\n%r\nexpected\n%r" % (bild(knoten), BILD_DE))

    # Change the display mode the way a screen reader user does (the radio button's action), and
    # listen for the picture's description-changed event meanwhile.
    ereignisse = []

    def horchen(ev):
        if ev.source is not None and ev.source.getRoleName() == "image":
            ereignisse.append(ev.source.description)
    pyatspi.Registry.registerEventListener(horchen, "object:property-change:accessible-description")
    knopf = [a for r, n, _, a in knoten if r == "radio button" and n == "Betrag ( in dB ) und Winkel"]
    if len(knopf) != 1:
        return fehler + ["no radio button 'Betrag ( in dB ) und Winkel'"]

    def druecken():
        aktion = knopf[0].queryAction()
        namen = [aktion.getName(i) for i in range(aktion.nActions)]
        aktion.doAction(namen.index("press") if "press" in namen else 0)
        return False

    def warten(ende=[time.monotonic() + 10]):
        if ereignisse or time.monotonic() > ende[0]:
            pyatspi.Registry.stop()
            return False
        return True
    GLib.idle_add(druecken)
    GLib.timeout_add(50, warten)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(horchen, "object:property-change:accessible-description")

    name, beschreibung = bild(baum(app))
    zeilen = beschreibung.split("\n")
    if name != BILD_DE[0]:
        fehler.append("picture's name after the change: %r" % name)
    if zeilen[:7] != BILD_DE[1].split("\n")[:7]:
        fehler.append("the time part of the description changed with the display mode:\n%r" % zeilen[:7])
    if zeilen[7] != BILD_DB_ZEILEN[0] or not zeilen[8].startswith(BILD_DB_ZEILEN[1]):
        fehler.append("description after the change:\n%r" % zeilen)
    if not ereignisse:
        fehler.append("no description-changed event of the picture")
    elif ereignisse[-1] != beschreibung:
        fehler.append("the event's description %r is not the picture's %r" % (ereignisse[-1], beschreibung))
    return fehler


def englisch(pyatspi, GLib, app, _s):
    knoten = baum(app)
    fehler = namen_pruefen(knoten, NAMEN_EN, "English")
    name, beschreibung = bild(knoten)
    if name != ENGLISCH_BILD[0] or ENGLISCH_BILD[1] not in beschreibung.split("\n") \
            or beschreibung.split("\n")[:3] != ENGLISCHE_ZEILEN \
            or "First zero of the spectrum at wo = 6.283E+000" not in beschreibung.split("\n"):
        fehler.append("English picture: %r %r" % (name, beschreibung))
    titel = [n for r, n, _, _ in knoten if r == "filler"]
    if not titel or titel[0] != ENGLISCHER_TITEL:
        fehler.append("English window title: %r" % titel[:1])
    gruppen = [n for r, n, _, _ in knoten if r == "radio button"]
    for item in ("positive", "negative", "Rectangle, unipolar", "Triangle, unipolar", "Take pulse shape unchanged",
                 "Differentiate by normalised time", "Real and imaginary part"):
        if item not in gruppen:
            fehler.append("English radio item %r missing" % item)
    return fehler


def tastatur(pyatspi, GLib, app, s):
    """The picture by keyboard, as a screen reader follows it."""
    fehler = []

    def bild():
        return [a for r, _, _, a in baum(app) if r == "image"][0]

    def beschreibung_endet(text):
        return lambda: bild().description.split("\n")[-1] == text

    def feld(name):
        a = [a for r, n, _, a in baum(app) if r == "text" and n == name][0]
        t = a.queryText()
        return t.getText(0, t.characterCount)

    def fokussiert():
        return bild().getState().contains(pyatspi.STATE_FOCUSED)

    s.key(*["Tab"] * 20)  # from the first stop past the controls
    fehler += warten_bis(fokussiert, "the picture focused after 20 Tabs")
    schritte = [
        ("g", beschreibung_endet("Impuls 1 verschieben: Zeitverschiebung dT1 = +0.000E+000"), "the grip said"),
        ("Right", lambda: beschreibung_endet("Zeitverschiebung dT1 = +6.000E-003")()
         and feld("Zeitverschiebung dT1 =") == "+6.000E-003", "one step right"),
        ("Escape", lambda: feld("Zeitverschiebung dT1 =") == "+0.000E+000", "Esc puts it back"),
        ("m", beschreibung_endet("Werte an der Marke: t = 1.000E+000; u1 ( t ) = 0.000E+000"), "the marker"),
        ("Right", beschreibung_endet("t = 1.006E+000; u1 ( t ) = 0.000E+000"), "the marker one column on"),
        ("Escape", beschreibung_endet("Marke aus."), "the marker off"),
    ]
    for taste, bedingung, was in schritte:
        s.key(taste)
        fehler += warten_bis(bedingung, was)

    # The menu, a popup, is no child of the program in the tree: a reader follows it by the focus
    # events of its items, as here.
    fokus = []

    def horchen(ev):
        if ev.detail1 == 1 and ev.source is not None:
            fokus.append((ev.source.getRoleName(), ev.source.name))

    def tasten(folge=["Menu", "Down", "Down", "Escape"]):
        if folge:
            s.key(folge.pop(0))
            return True
        GLib.timeout_add(1000, lambda: pyatspi.Registry.stop())
        return False
    pyatspi.Registry.registerEventListener(horchen, "object:state-changed:focused")
    GLib.timeout_add(400, tasten)
    GLib.timeout_add(15000, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(horchen, "object:state-changed:focused")
    punkte = [n for r, n in fokus if r == "menu item"]
    if punkte[:2] != ["Beispiel öffnen …", "Beispiel speichern …"]:
        fehler.append("the menu's entries the focus went to: %r" % fokus)
    if not fokus or fokus[-1][0] != "image" or not fokussiert():
        fehler.append("after Esc the focus is not on the picture again: %r" % fokus[-3:])
    return fehler


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    binary, outdir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if os.environ.get("SPEKTRON_IM_BUS") != "1":
        if tools_missing() or not shutil.which("dbus-run-session") or not os.path.exists(BUS_LAUNCHER):
            print("SKIP: Xvfb, xdotool, dbus-run-session or at-spi-bus-launcher missing")
            return SKIP
        return in_eigener_sitzung(__file__, binary, outdir)
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        print("SKIP: python3-pyatspi missing")
        return SKIP
    os.makedirs(outdir, exist_ok=True)
    # One accessibility bus for all runs (the reader's connection to it lasts the whole script).
    launcher = start_accessibility_bus(open(os.path.join(outdir, "zugang-bus.log"), "w"))
    try:
        return pruefungen(binary, outdir)
    finally:
        stop(launcher)


def pruefungen(binary, outdir):
    fehler = []
    ohne_sprache = {"LANG": "C.UTF-8", "LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": ""}
    fehler += lauf(binary, outdir, "zugang-de", env=ohne_sprache, pruefen=deutsch)
    fehler += lauf(binary, outdir, "zugang-tasten", env=ohne_sprache, pruefen=tastatur)
    fehler += lauf(binary, outdir, "zugang-en", args=["--sprache", "en"], env=ohne_sprache, pruefen=englisch)
    fehler += lauf(binary, outdir, "zugang-lang-en", env=dict(ohne_sprache, LANG="en_GB.UTF-8"), pruefen=englisch)
    for f in fehler:
        print("FAIL:", f)
    print("ok" if not fehler else "%d failures" % len(fehler))
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
