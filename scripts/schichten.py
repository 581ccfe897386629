#!/usr/bin/env python3
"""Checks the folder table of ARCHITECTURE.md against the tree.

Each row of the table names a folder (`core/time/`), its role and the folders it may use (`core/platform/`,
or `core/*` for every folder of the core; the word Qt where it may use Qt). For every folder in the table:
  - its sources include headers only from itself and from the folders it may use (a Qt header only
    where the row says Qt);
  - its CMakeLists.txt links only the libraries of those folders (and Qt where allowed);
  - the "may use" relation has no cycle, and no two headers include each other around a cycle.
Run by the configure step (a wrong tree does not build) and as a test.
Usage: schichten.py [project root]
"""

import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
QUELLEN = (".h", ".cpp")


def tabelle():
    """{folder: (allowed folders, Qt allowed)} from the table under the heading "Folders"."""
    zeilen = open(os.path.join(ROOT, "ARCHITECTURE.md"), encoding="utf-8").read().split("\n")
    ordner = {}
    for z in zeilen:
        zellen = [c.strip() for c in z.strip().strip("|").split("|")] if z.startswith("|") else []
        if len(zellen) < 3:
            continue
        m = re.fullmatch(r"`([\w/]+/)`", zellen[0])
        if not m:
            continue
        darf = re.findall(r"`([\w/*]+/?)`", zellen[-1])
        ordner[m.group(1)] = (darf, re.search(r"\bQt\b", zellen[-1]) is not None)
    kern = [o for o in ordner if o.startswith("core/")]
    aufgeloest = {}
    for o, (darf, qt) in ordner.items():
        erlaubt = set()
        for d in darf:
            if d == "core/*":
                erlaubt.update(kern)
            else:
                erlaubt.add(d if d.endswith("/") else d + "/")
        erlaubt.discard(o)
        aufgeloest[o] = (erlaubt, qt)
    return aufgeloest


def dateien(ordner):
    pfad = os.path.join(ROOT, ordner)
    return sorted(os.path.join(pfad, f) for f in os.listdir(pfad) if f.endswith(QUELLEN))


def main():
    ordner = tabelle()
    fehler = []
    for o in ordner:
        if not os.path.isdir(os.path.join(ROOT, o)):
            fehler.append(f"{o}: in the table but not in the tree")
    for d in sorted(os.listdir(os.path.join(ROOT, "core"))):
        if os.path.isdir(os.path.join(ROOT, "core", d)) and f"core/{d}/" not in ordner:
            fehler.append(f"core/{d}/: in the tree but not in the table")
    ordner = {o: v for o, v in ordner.items() if os.path.isdir(os.path.join(ROOT, o))}

    # Where each of our headers lives (the include paths are flat: a header's name is unique).
    heimat = {}
    for o in ordner:
        for f in dateien(o):
            if f.endswith(".h"):
                name = os.path.basename(f)
                if name in heimat:
                    fehler.append(f"{name}: in {heimat[name]} and in {o}")
                heimat[name] = o

    kanten = {}  # header -> headers it includes
    for o, (erlaubt, qt) in ordner.items():
        for f in dateien(o):
            rel = os.path.relpath(f, ROOT)
            for nr, zeile in enumerate(open(f, encoding="utf-8"), 1):
                m = re.match(r'\s*#\s*include\s*([<"])([^>"]+)[>"]', zeile)
                if not m:
                    continue
                name = m.group(2)
                if m.group(1) == "<":
                    if re.match(r"Q[A-Za-z]", name) and not qt:
                        fehler.append(f"{rel}:{nr}: includes <{name}>, but {o} may not use Qt")
                    continue
                ziel = heimat.get(os.path.basename(name))
                if ziel is None:
                    continue
                if ziel != o and ziel not in erlaubt:
                    fehler.append(f"{rel}:{nr}: includes {name} of {ziel}, which {o} may not use")
                if f.endswith(".h"):
                    kanten.setdefault(os.path.basename(f), set()).add(os.path.basename(name))

    # The libraries each folder builds, and what its CMakeLists.txt links.
    bibliothek = {}
    cmake = {}
    for o in ordner:
        pfad = os.path.join(ROOT, o, "CMakeLists.txt")
        if os.path.exists(pfad):
            text = re.sub(r"#[^\n]*", "", open(pfad, encoding="utf-8").read())
            cmake[o] = text
            for m in re.finditer(r"add_(?:library|executable)\(\s*(\w+)", text):
                bibliothek[m.group(1)] = o
    for o, text in cmake.items():
        erlaubt, qt = ordner[o]
        # a subfolder's sources built by its parent's CMakeLists.txt count as the parent's
        eigene = {u for u in ordner if u.startswith(o)}
        for m in re.finditer(r"target_link_libraries\(\s*(\w+)([^)]*)\)", text):
            for ziel in m.group(2).split():
                if ziel in ("PUBLIC", "PRIVATE", "INTERFACE") or ziel.startswith("$") or ziel.startswith("-"):
                    continue
                if ziel.startswith("Qt6::"):
                    if not qt:
                        fehler.append(f"{o}CMakeLists.txt: {m.group(1)} links {ziel}, but {o} may not use Qt")
                    continue
                von = bibliothek.get(ziel)
                if von is not None and von not in eigene and von not in erlaubt and not any(
                        von in ordner[u][0] for u in eigene):
                    fehler.append(f"{o}CMakeLists.txt: {m.group(1)} links {ziel} of {von}, which {o} may not use")

    # No cycle, neither between folders nor between headers.
    def zyklus(graph):
        farbe, weg = {}, []

        def besuch(k):
            farbe[k] = 1
            weg.append(k)
            for n in sorted(graph.get(k, ())):
                if farbe.get(n) == 1:
                    return weg[weg.index(n):] + [n]
                if farbe.get(n) is None:
                    r = besuch(n)
                    if r:
                        return r
            farbe[k] = 2
            weg.pop()
            return None

        for k in sorted(graph):
            if farbe.get(k) is None:
                r = besuch(k)
                if r:
                    return r
        return None

    r = zyklus({o: v[0] for o, v in ordner.items()})
    if r:
        fehler.append("the table's folders use each other in a circle: " + " -> ".join(r))
    r = zyklus(kanten)
    if r:
        fehler.append("headers include each other in a circle: " + " -> ".join(r))

    for f in fehler:
        print(f)
    if fehler:
        print(f"{len(fehler)} deviation(s) from the folder table of ARCHITECTURE.md")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
