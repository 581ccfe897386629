#!/usr/bin/env python3
"""A practice series worked through by keyboard alone, as a screen reader user works it: the real
program on a private X server with the accessibility bus (AT-SPI), its keys sent by xdotool, what it
says read through pyatspi, as Orca would.

Usage: uebung_session.py <spektron binary> <directory for logs>

1. From the picture's menu (right-clicked): "Übung beginnen …", the level chosen by the arrow keys,
   "Beginnen"; the panel stands beside the main window; "Übung beenden" brings back the picture as it
   was.
2. `spektron --uebung 2:4711`: every task of the series, with the answer key of the worksheet of the
   same series (`--aufgabenblatt ... --stufe 2 --startwert 4711`) at hand: the panel's task is the
   sheet's; a hint, a right answer typed (Ablesen) or chosen (Vorhersagen), the solution shown
   (Zeitfunktion finden), each verdict and hint announced through the panel's notification; the
   progress counts the right answers; after the last task the summary and "Übung beenden".
Every control of the panel has a name. Runs itself inside a private D-Bus session (dbus-run-session).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import xsession
from xsession import BUS_LAUNCHER, SKIP, Failure, Session, in_eigener_sitzung, start_accessibility_bus, stop, \
    tools_missing

STUFE, STARTWERT = 2, 4711
BEDIENROLLEN = {"text", "push button", "radio button", "combo box"}


def normal(text):
    return " ".join(text.split())


# --- the worksheet of the same series ---------------------------------------------------------------

def blatt_spalten(binary, ordner):
    """Per task: the text column of the worksheet's page and of the answer key's (pdftotext of the
    column right of the picture)."""
    aufgaben, loesungen = os.path.join(ordner, "a.pdf"), os.path.join(ordner, "l.pdf")
    subprocess.run([binary, "--aufgabenblatt", aufgaben, loesungen, "--stufe", str(STUFE), "--startwert",
                    str(STARTWERT)], check=True, env=dict(os.environ, LANG="C.UTF-8"), timeout=60)

    def spalte(pdf, seite):
        # The picture ends at 32 + 770 pixels (96 dpi), the texts begin 24 pixels later: 620 points on.
        return subprocess.run(["pdftotext", "-f", str(seite), "-l", str(seite), "-x", "615", "-y", "30", "-W", "227",
                               "-H", "540", pdf, "-"], check=True, capture_output=True, text=True).stdout
    return [(spalte(aufgaben, i), spalte(loesungen, i)) for i in range(1, 6)]


def gesuchter_wert(loesung):
    """The answer key's value of a task "Ablesen": the last number of the first sentence after
    "Gesuchte Werte:"."""
    teil = normal(loesung.split("Gesuchte Werte:", 1)[1]).split("Einstellungen der Lösung:")[0]
    satz = re.split(r"\.(\s|$)", teil, 1)[0]
    zahlen = re.findall(r"-?\d+(?:\.\d+)?(?:E[+-]\d+)?", satz)
    if not zahlen:
        raise Failure("no value in the answer key: %r" % teil)
    return zahlen[-1]


def richtige_aussage(loesung):
    """The answer key's statement of a task "Vorhersagen", without its letter."""
    teil = normal(loesung.split("Gesuchte Werte:", 1)[1]).split("Einstellungen der Lösung:")[0]
    m = re.match(r"[a-d]\) (.*)", teil)
    if not m:
        raise Failure("no statement in the answer key: %r" % teil)
    return m.group(1)


# --- the accessibility tree ---------------------------------------------------------------------------

class Leser:
    """The program as a screen reader reads it, and the keys a user presses."""

    def __init__(self, pyatspi, GLib, session):
        self.pyatspi, self.GLib, self.s = pyatspi, GLib, session
        self.ansagen = []
        self.app = None
        pyatspi.Registry.registerEventListener(self._ereignis, "object:state-changed:showing")
        # Listened to, so that the names read are the new ones (the client keeps what it was told).
        pyatspi.Registry.registerEventListener(self._name, "object:property-change:accessible-name")

    def _ereignis(self, ev):
        try:
            if ev.detail1 and ev.source is not None and ev.source.getRoleName() == "notification":
                self.ansagen.append(ev.source)
        except Exception:  # a node gone meanwhile
            pass

    def gehoert(self, ab):
        """The names of the notifications shown since the `ab`-th, as a reader asks for them."""
        return [a.name for a in self.ansagen[ab:]]

    def _name(self, ev):
        pass

    def schluss(self):
        self.pyatspi.Registry.deregisterEventListener(self._ereignis, "object:state-changed:showing")
        self.pyatspi.Registry.deregisterEventListener(self._name, "object:property-change:accessible-name")

    def finden(self, timeout=20):
        ende = time.monotonic() + timeout
        while time.monotonic() < ende:
            desk = self.pyatspi.Registry.getDesktop(0)
            for i in range(desk.childCount):
                a = desk.getChildAtIndex(i)
                if a is not None and a.name == "spektron":
                    self.app = a
                    return
            time.sleep(0.2)
        raise Failure("spektron did not appear on the accessibility bus")

    def fenster(self, teil):
        for i in range(self.app.childCount):
            w = self.app.getChildAtIndex(i)
            if w is not None and teil in (w.name or ""):
                return w
        return None

    def panel(self):
        return self.fenster("Übung") or self.fenster("Practice")

    def knoten(self, wurzel):
        aus = []

        def gehen(a):
            st = a.getState()
            aus.append((a.getRoleName(), a.name, st.contains(self.pyatspi.STATE_SHOWING),
                        st.contains(self.pyatspi.STATE_FOCUSED), st.contains(self.pyatspi.STATE_SENSITIVE), a))
            for i in range(a.childCount):
                gehen(a.getChildAtIndex(i))
        if wurzel is not None:
            gehen(wurzel)
        return aus

    def gezeigt(self, rolle=None):
        return [(r, n) for r, n, zeigt, *_ in self.knoten(self.panel()) if zeigt and (rolle is None or r == rolle)]

    def fokus(self):
        for r, n, zeigt, f, *_ in self.knoten(self.panel()):
            if f:
                return r, n
        return None

    def bild(self):
        for r, n, _, _, _, a in self.knoten(self.fenster("SPEKTRON")):
            if r == "image":
                return a.description
        raise Failure("no picture in the main window")

    def laufen(self, tun, bis, timeout=8.0):
        """Carries out `tun` (keys) and lets the events arrive until `bis()` holds."""
        zustand = {"ok": False}
        ende = time.monotonic() + timeout

        def start():
            tun()
            return False

        def pruefen():
            try:
                zustand["ok"] = bis()
            except Exception:  # a node gone meanwhile: asked again at the next turn
                zustand["ok"] = False
            if zustand["ok"] or time.monotonic() > ende:
                self.pyatspi.Registry.stop()
                return False
            return True
        self.GLib.idle_add(start)
        self.GLib.timeout_add(60, pruefen)
        self.pyatspi.Registry.start()
        return zustand["ok"]

    def warten(self, bis, timeout=8.0):
        """Whether `bis()` holds within the timeout (what a reader is told may come a little later than
        the announcement). Asked between turns of the event loop, as after a step: asked inside a
        turn, the picture's description came back unchanged for seconds."""
        ende = time.monotonic() + timeout
        while not bis():
            if time.monotonic() > ende:
                return False
            self.laufen(lambda: None, lambda: False, 0.1)
        return True

    def taste(self, *tasten, bis=lambda: True, was=""):
        if not self.laufen(lambda: self.s.key(*tasten), bis):
            raise Failure("%s: nothing happened after %s (focus %r)" % (was or "key", " ".join(tasten), self.fokus()))

    def tab_zu(self, rolle, name_beginnt):
        """Tab through the panel until the control is focused (a reader user listens to each)."""
        for _ in range(25):
            f = self.fokus()
            if f and f[0] == rolle and (f[1] or "").startswith(name_beginnt):
                return
            self.laufen(lambda: self.s.key("Tab"), lambda: self.fokus() != f, 3)
        raise Failure("Tab never reached %s %r (focus %r)" % (rolle, name_beginnt, self.fokus()))

    def ansage_nach(self, tun, was, enthaelt=""):
        vorher = len(self.ansagen)
        ok = self.laufen(tun, lambda: len(self.ansagen) > vorher and self.ansagen[-1].name and
                         enthaelt in self.ansagen[-1].name)
        if not ok:
            raise Failure("%s: no announcement%s (heard %r)" % (was, " with %r" % enthaelt if enthaelt else "",
                                                                self.gehoert(vorher)))
        return self.ansagen[-1].name


def namen_pruefen(leser, wo):
    fehler = []
    for r, n in leser.gezeigt():
        if r in BEDIENROLLEN and not (n or "").strip():
            fehler.append("%s: a %s of the panel without a name" % (wo, r))
    return fehler


# --- the two runs ---------------------------------------------------------------------------------------

def aus_dem_menue(leser, s):
    """The menu, the level choice, the panel's place, leaving at once: the picture as before."""
    fehler = []
    vorher = leser.bild()
    # The menu opened on the picture, then keys: its last entry.
    s.open_menu(950, 100)
    leser.taste("Up", "Return", bis=lambda: leser.panel() is not None and leser.fokus() is not None,
                was="Übung beginnen …")
    if leser.fokus() != ("radio button", "Stufe 1: ein Impuls, unverändert"):
        fehler.append("the level choice opens on %r" % (leser.fokus(),))
    fehler += namen_pruefen(leser, "level choice")
    leser.taste("Down", bis=lambda: (leser.fokus() or ("", ""))[1].startswith("Stufe 2"), was="level 2")
    leser.tab_zu("push button", "Beginnen")
    ansage = leser.ansage_nach(lambda: s.key("space"), "Beginnen", "Aufgabe 1 von 5")
    if leser.panel().name != "Übung – Stufe 2":
        fehler.append("the panel's title: %r" % leser.panel().name)
    # Beside the main window, not over it.
    haupt = s.geometry(s.window)
    panele = s.find_windows("^Übung")
    if not panele:
        fehler.append("no panel window")
    else:
        x, y, w, h = s.geometry(panele[-1])
        if x < haupt[0] + haupt[2] or y != haupt[1]:
            fehler.append("the panel at %r is not beside the main window at %r" % ((x, y, w, h), haupt))
    if not leser.warten(lambda: leser.bild() != vorher):
        fehler.append("the first task did not change the picture")
    if not ansage.startswith("Aufgabe 1 von 5 · 0 richtig"):
        fehler.append("announced at the start: %r" % ansage)
    leser.tab_zu("push button", "Übung beenden")
    leser.taste("space", bis=lambda: leser.panel() is None or not leser.gezeigt(), was="Übung beenden")
    if not leser.warten(lambda: leser.bild() == vorher):
        fehler.append("leaving the series did not bring back the picture:\n%r\n%r" % (leser.bild(), vorher))
    return fehler


def die_reihe(leser, s, spalten):
    fehler = []
    richtig = 0
    for nummer, (aufgabenspalte, loesungsspalte) in enumerate(spalten, 1):
        leser.warten(lambda: any(n.startswith("Aufgabe %d von 5" % nummer) for r, n in leser.gezeigt("label")))
        labels = [n for r, n in leser.gezeigt("label")]
        fortschritt = "Aufgabe %d von 5 · %d richtig" % (nummer, richtig)
        if fortschritt not in labels:
            fehler.append("task %d: progress %r not in %r" % (nummer, fortschritt, labels[:3]))
        art = labels[2] if len(labels) > 2 else ""
        aufgabe = labels[3] if len(labels) > 3 else ""
        if normal(aufgabe) not in normal(aufgabenspalte):
            fehler.append("task %d: the panel's task is not the worksheet's:\n%r\n%r" % (nummer, aufgabe, aufgabenspalte))
        fehler += namen_pruefen(leser, "task %d" % nummer)

        leser.tab_zu("push button", "Tipp")
        tipp = leser.ansage_nach(lambda: s.key("space"), "task %d: Tipp" % nummer)
        if not leser.warten(lambda: any(tipp in n for r, n in leser.gezeigt("label"))):
            fehler.append("task %d: the hint %r is not shown" % (nummer, tipp))

        if art == "Ablesen":
            wert = gesuchter_wert(loesungsspalte)
            leser.tab_zu("text", "")
            s.xdotool("type", "--delay", "20", "--", wert)
            urteil = leser.ansage_nach(lambda: s.key("Return"), "task %d: Enter with %s" % (nummer, wert))
            richtig += 1
        elif art == "Vorhersagen":
            aussage = richtige_aussage(loesungsspalte)
            leser.tab_zu("radio button", "")
            for _ in range(4):
                if aussage.startswith(normal((leser.fokus() or ("", ""))[1])):
                    break
                leser.taste("Down", bis=lambda f=leser.fokus(): leser.fokus() != f, was="the next statement")
            else:
                fehler.append("task %d: no statement %r among the choices" % (nummer, aussage))
            leser.taste("space")
            leser.tab_zu("push button", "Prüfen")
            urteil = leser.ansage_nach(lambda: s.key("space"), "task %d: Prüfen" % nummer)
            richtig += 1
        else:
            bild = leser.bild()
            leser.tab_zu("push button", "Lösung zeigen")
            urteil = leser.ansage_nach(lambda: s.key("space"), "task %d: Lösung zeigen" % nummer)
            if not leser.warten(lambda: leser.bild() != bild):
                fehler.append("task %d: the solution did not change the picture" % nummer)
        if not leser.warten(lambda: any(normal(urteil) in normal(n) or normal(n) in normal(urteil)
                                        for r, n in leser.gezeigt("label") if n)):
            fehler.append("task %d: the announcement %r is not in the panel" % (nummer, urteil))
        leser.tab_zu("push button", "Weiter")
        erwartet = "Aufgabe %d von 5" % (nummer + 1) if nummer < 5 else ""
        leser.ansage_nach(lambda: s.key("space"), "task %d: Weiter" % nummer, erwartet)
    labels = [n for r, n in leser.gezeigt("label")]
    if not any("%d richtig" % richtig in n for n in labels):
        fehler.append("the summary does not count %d right answers: %r" % (richtig, labels))
    knoepfe = [n for r, n in leser.gezeigt("push button")]
    if knoepfe != ["Übung beenden"]:
        fehler.append("after the last task the panel offers %r" % knoepfe)
    leser.tab_zu("push button", "Übung beenden")
    leser.taste("space", bis=lambda: leser.panel() is None or not leser.gezeigt(), was="Übung beenden")
    return fehler


def lauf(binary, outdir, name, args, pruefen):
    import pyatspi
    from gi.repository import GLib
    s = Session(binary, outdir, name=name, width=1920, height=1080,
                extra_env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "LANG": "C.UTF-8", "LANGUAGE": "", "LC_ALL": ""})
    leser = Leser(pyatspi, GLib, s)
    try:
        s.start_program(args=list(args))
        leser.finden()
        return pruefen(leser, s)
    finally:
        leser.schluss()
        s.close()


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    binary, outdir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if os.environ.get("SPEKTRON_IM_BUS") != "1":
        if tools_missing() or not shutil.which("dbus-run-session") or not os.path.exists(BUS_LAUNCHER) \
                or not shutil.which("pdftotext"):
            print("SKIP: Xvfb, xdotool, dbus-run-session, at-spi-bus-launcher or pdftotext missing")
            return SKIP
        return in_eigener_sitzung(__file__, binary, outdir)
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        print("SKIP: python3-pyatspi missing")
        return SKIP
    os.makedirs(outdir, exist_ok=True)
    launcher = start_accessibility_bus(open(os.path.join(outdir, "uebung-bus.log"), "w"))
    try:
        with tempfile.TemporaryDirectory() as ordner:
            spalten = blatt_spalten(binary, ordner)
        fehler = lauf(binary, outdir, "uebung-menue", [], aus_dem_menue)
        fehler += lauf(binary, outdir, "uebung-reihe", ["--uebung", "%d:%d" % (STUFE, STARTWERT)],
                       lambda leser, s: die_reihe(leser, s, spalten))
    finally:
        stop(launcher)
    for f in fehler:
        print("FAIL:", f)
    print("ok" if not fehler else "%d failures" % len(fehler))
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
