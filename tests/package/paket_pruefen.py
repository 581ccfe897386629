#!/usr/bin/env python3
"""Builds the Debian package with cpack and checks it as a lab administrator's tools would:

- lintian: no error and no warning;
- the AppStream metadata (appstreamcli validate --no-net --pedantic, also over the installed tree) and
  the desktop entry (desktop-file-validate): not one remark; the metainfo's id names the desktop entry;
- the file type of examples: the MIME XML of *.spektron, the desktop entry's MimeType and Exec %f;
- the manual pages: `man -w spektron` finds the German page, `man -L en -w spektron` the English one;
- one version (control file, changelog, metainfo release, manual pages, the packaged program's
  --version), one release date (changelog, metainfo) and one contact (Maintainer, changelog, copyright);
- the web face: the built site under /usr/share/spektron/web (every file as built; its fonts as links to
  fonts-liberation2's files with the same bytes) and the page in one file, both named by both manual pages.

Usage: paket_pruefen.py <cpack> <build directory> <project version> <output directory> <site dir> <one file>
Exit status 77 (skipped) when lintian, appstreamcli, desktop-file-validate, man or dpkg-deb is missing, or
the web face is not built (scripts/build-web.sh).
"""

import email.utils
import glob
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

SKIP = 77
TOOLS = ("lintian", "appstreamcli", "desktop-file-validate", "man", "dpkg-deb", "dpkg-parsechangelog")


class Pruefung:
    def __init__(self):
        self.fehler = []

    def gleich(self, was, ist, soll):
        if ist != soll:
            self.fehler.append("%s: %r, expected %r" % (was, ist, soll))

    def wahr(self, was, bedingung):
        if not bedingung:
            self.fehler.append(was)


def run(argv, **kw):
    p = subprocess.run(argv, capture_output=True, text=True, **kw)
    return p.returncode, p.stdout, p.stderr


def gleicher_inhalt(a, b):
    try:
        with open(a, "rb") as x, open(b, "rb") as y:
            return x.read() == y.read()
    except OSError:
        return False


def man_env(root, **extra):
    env = dict(os.environ, MANPATH=os.path.join(root, "usr/share/man"), LC_ALL="C.UTF-8", MANPAGER="cat")
    env.pop("LANGUAGE", None)
    env.update(extra)
    return env


def main():
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    cpack, build, version, out, site, eine_datei = sys.argv[1:]
    missing = [t for t in TOOLS if not shutil.which(t)]
    if missing:
        print("not installed: %s (scripts/packages.sh lists them)" % " ".join(missing))
        return SKIP
    if not (os.path.isfile(os.path.join(site, "index.html")) and os.path.isfile(eine_datei)):
        print("the web face is not built (%s, %s): scripts/build-web.sh builds it" % (site, eine_datei))
        return SKIP

    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    code, so, se = run([cpack, "--config", os.path.join(build, "CPackConfig.cmake"), "-G", "DEB", "-B", out])
    if code != 0:
        print(so + se)
        print("FAIL: cpack")
        return 1
    debs = glob.glob(os.path.join(out, "*.deb"))
    if len(debs) != 1:
        print("FAIL: expected one .deb in %s, found %s" % (out, debs))
        return 1
    deb = debs[0]
    print("package:", deb)
    p = Pruefung()

    # lintian: the verdict and every E:/W: line shown (information tags are listed, not counted).
    code, so, se = run(["lintian", "--fail-on", "error,warning", "--display-info", deb])
    print("lintian:\n" + so + se)
    schlecht = [ln for ln in so.splitlines() if re.match(r"[EW]: ", ln)]
    p.gleich("lintian exit status", code, 0)
    p.gleich("lintian errors and warnings", schlecht, [])

    # Control fields.
    def feld(name):
        return run(["dpkg-deb", "-f", deb, name])[1].strip()
    p.gleich("Package", feld("Package"), "spektron")
    p.gleich("Version", feld("Version"), version)
    maintainer = feld("Maintainer")
    p.wahr("Maintainer %r is no 'Name <address>'" % maintainer,
           re.fullmatch(r"[^<>@]+ <[^<>@\s]+@[^<>@\s]+\.[a-z]+>", maintainer))
    # Loaded at run time, so no library dependency names them: the platform plugin, the font and the
    # toolkit's translations of its dialogs.
    for paket in ("qt6-qpa-plugins", "fonts-liberation2", "qt6-translations-l10n"):
        p.wahr("Depends lacks %s: %r" % (paket, feld("Depends")), paket in feld("Depends"))
    for zeile in feld("Description").splitlines():
        p.wahr("Description line longer than 80 characters: %r" % zeile, len(zeile) <= 80)

    root = os.path.join(out, "root")
    code, so, se = run(["dpkg-deb", "-x", deb, root])
    p.gleich("dpkg-deb -x", code, 0)
    share = os.path.join(root, "usr/share")

    # Desktop entry and AppStream metadata: silent validators, matching names.
    desktops = glob.glob(os.path.join(share, "applications/*.desktop"))
    metainfos = glob.glob(os.path.join(share, "metainfo/*.metainfo.xml"))
    p.gleich("desktop entries", len(desktops), 1)
    p.gleich("metainfo files", len(metainfos), 1)
    if desktops and metainfos:
        desktop, metainfo = desktops[0], metainfos[0]
        code, so, se = run(["desktop-file-validate", desktop])
        p.gleich("desktop-file-validate (exit status, output)", (code, (so + se).strip()), (0, ""))
        for argv in (["appstreamcli", "validate", "--no-net", "--pedantic", "--explain", metainfo],
                     ["appstreamcli", "validate-tree", "--no-net", "--pedantic", "--explain", root]):
            code, so, se = run(argv)
            print(" ".join(argv[:2]) + ":\n" + so + se)
            p.gleich(" ".join(argv[:2]) + " exit status", code, 0)
            p.gleich(" ".join(argv[:2]) + " remarks", [ln for ln in so.splitlines() if re.match(r"[EWIP]: ", ln)],
                     [])
        komponente = ET.parse(metainfo).getroot()
        app_id = komponente.findtext("id")
        p.gleich("metainfo file name", os.path.basename(metainfo), app_id + ".metainfo.xml")
        p.gleich("desktop entry file name", os.path.basename(desktop), app_id + ".desktop")
        p.gleich("launchable", komponente.findtext("launchable"), app_id + ".desktop")
        release = komponente.find("releases/release")
        p.gleich("metainfo release version", release.get("version"), version)
        release_datum = release.get("date")

    # The file type of examples: shared-mime-info's XML maps *.spektron to application/x-spektron, and the
    # desktop entry opens such files (the database itself is rebuilt by dpkg's trigger on installation).
    mime = os.path.join(share, "mime/packages/spektron.xml")
    p.wahr("no usr/share/mime/packages/spektron.xml in the package", os.path.isfile(mime))
    if os.path.isfile(mime):
        ns = "{http://www.freedesktop.org/standards/shared-mime-info}"
        typen = ET.parse(mime).getroot().findall(ns + "mime-type")
        p.gleich("MIME types", [t.get("type") for t in typen], ["application/x-spektron"])
        p.gleich("MIME globs", [g.get("pattern") for t in typen for g in t.findall(ns + "glob")], ["*.spektron"])
        if shutil.which("update-mime-database"):
            code, so, se = run(["update-mime-database", os.path.join(share, "mime")],
                               env=dict(os.environ, XDG_DATA_DIRS=share))
            p.gleich("update-mime-database", (code, se.strip()), (0, ""))
            with open(os.path.join(share, "mime/globs2")) as f:
                p.wahr("globs2 without *.spektron", "application/x-spektron:*.spektron" in f.read())
    if desktops:
        with open(desktops[0]) as f:
            eintrag = dict(z.split("=", 1) for z in f.read().splitlines() if "=" in z)
        p.gleich("desktop entry MimeType", eintrag.get("MimeType"), "application/x-spektron;")
        p.gleich("desktop entry Exec", eintrag.get("Exec"), "spektron %f")

    # Changelog and copyright.
    doc = os.path.join(share, "doc/spektron")
    code, so, se = run(["sh", "-c", 'zcat "$1" | dpkg-parsechangelog -l-', "sh", os.path.join(doc, "changelog.gz")])
    p.gleich("dpkg-parsechangelog", code, 0)
    changelog = dict(re.findall(r"^(\w+): (.*)$", so, re.M))
    p.gleich("changelog version", changelog.get("Version"), version)
    p.gleich("changelog maintainer", changelog.get("Maintainer"), maintainer)
    if metainfos and "Date" in changelog:
        tag = email.utils.parsedate_to_datetime(changelog["Date"]).date()  # the day as written there
        p.gleich("metainfo release date", release_datum, tag.isoformat())
    with open(os.path.join(doc, "copyright")) as f:
        copyright_text = f.read()
    p.wahr("copyright is not machine-readable (DEP-5)",
           copyright_text.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"))
    p.wahr("copyright names another contact than the Maintainer field",
           "Upstream-Contact: %s\n" % maintainer in copyright_text)

    # Manual pages: found by man, both with the package's version.
    man = os.path.join(share, "man")
    for was, argv, seite in (("man -w spektron", ["man", "-w", "spektron"], "man1/spektron.1.gz"),
                             ("man -L en -w spektron", ["man", "-L", "en", "-w", "spektron"],
                              "en/man1/spektron.1.gz")):
        code, so, se = run(argv, env=man_env(root))
        p.gleich(was, (code, so.strip()), (0, os.path.join(man, seite)))
    for seite, kopf in (("man1/spektron.1.gz", "BEZEICHNUNG"), ("en/man1/spektron.1.gz", "NAME")):
        code, so, se = run(["man", "-l", os.path.join(man, seite)], env=man_env(root, MANWIDTH="80"))
        p.gleich("man -l %s" % seite, code, 0)
        p.wahr("%s: no section %s" % (seite, kopf), re.search(r"^%s$" % kopf, so, re.M))
        p.wahr("%s does not name spektron %s" % (seite, version), "spektron %s" % version in so)

    # The web face: the site as built, file by file, and the one file; fonts linked to the system's.
    web = os.path.join(share, "spektron/web")
    gebaut = sorted(os.path.relpath(os.path.join(d, f), site) for d, _, fs in os.walk(site) for f in fs)
    installiert = sorted(os.path.relpath(os.path.join(d, f), web) for d, _, fs in os.walk(web) for f in fs)
    p.gleich("files under /usr/share/spektron/web", installiert, gebaut)
    for name in ("index.html", "spektron.wasm", "offline.js", "manifest.webmanifest", "icons/spektron-512.png"):
        p.wahr("no %s in /usr/share/spektron/web" % name, name in installiert)
    for name in installiert:
        pfad = os.path.join(web, name)
        if os.path.islink(pfad):
            ziel = os.readlink(pfad)
            p.wahr("%s links to %s, not relatively into /usr/share/fonts" % (name, ziel),
                   ziel.startswith("../../../fonts/truetype/liberation2/"))
            pfad = os.path.normpath(os.path.join("/usr/share/spektron/web", os.path.dirname(name), ziel))
        p.wahr("%s differs from the built %s" % (pfad, name), gleicher_inhalt(pfad, os.path.join(site, name)))
    p.wahr("/usr/share/spektron/spektron.html differs from %s" % eine_datei,
           gleicher_inhalt(os.path.join(share, "spektron/spektron.html"), eine_datei))
    for seite in ("man1/spektron.1.gz", "en/man1/spektron.1.gz"):
        code, so, se = run(["man", "-l", os.path.join(man, seite)], env=man_env(root, MANWIDTH="200"))
        for pfad in ("/usr/share/spektron/web/", "/usr/share/spektron/spektron.html"):
            p.wahr("%s does not name %s" % (seite, pfad), pfad in so)

    # The packaged program itself answers without a display.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    code, so, se = run([os.path.join(root, "usr/bin/spektron"), "--version"], env=env)
    p.gleich("packaged spektron --version", (code, so, se), (0, "spektron %s\n" % version, ""))

    for f in p.fehler:
        print("FAIL:", f)
    if not p.fehler:
        print("package checks passed")
    return 1 if p.fehler else 0


if __name__ == "__main__":
    sys.exit(main())
