# SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program as a Wayland client. The compositor runs in a window of an X
server (Xvfb), as a nested session does: what xdotool clicks and types there
reaches the compositor as a person's input through its seat, and the
compositor hands it on to the program, which knows of no X server. weston
leaves the frame to the program, where Qt draws it; kwin_wayland draws it
itself and hands the keys on through xdg-activation, as a KDE Plasma session
does. kwin_xwayland is the same KWin with its rootless Xwayland, and the
program as an X client there, as it runs in a Plasma session by default.

    dbus-run-session -- python3 test_wayland.py --programm BIN --compositor weston
"""

import argparse
import os
import re
import shutil
import subprocess
import time

import sitzung
from sitzung import HAUPTTITEL, enthaelt, warten

EINSTELLUNGEN = argparse.Namespace()

# The layout each screen gets and the outer size its table gives the window.
AUSSENGROESSE = {(1280, 1024): (1024, 768), (1366, 768): (1024, 768), (1024, 768): (1024, 768)}

WESTON_EINSTELLUNGEN = """\
[core]
idle-time=0
[shell]
background-color=0xff204060
panel-position=none
locking=false
"""

SZENE = re.compile(r"top-level window '(?P<titel>[^']*)'.*\n\s*position: \((?P<x>-?\d+), (?P<y>-?\d+)\) -> "
                   r"\((?P<x2>-?\d+), (?P<y2>-?\d+)\)\n\s*\[opaque: \((?P<ox>-?\d+), (?P<oy>-?\d+)\) -> "
                   r"\((?P<ox2>-?\d+), (?P<oy2>-?\d+)\)\]")


class Waylandsitzung(sitzung.Sitzung):
    """An X screen with a Wayland compositor in a window that fills it."""

    def __init__(self, breite, hoehe, compositor):
        self.compositor = compositor
        self._skripte = 0
        super().__init__(breite, hoehe, compositor)

    def _fenstermanager_starten(self):
        self.socket = f"wayland-{os.getpid()}"
        self.protokoll = os.path.join(self.laufzeit, f"{self.compositor}.log")
        if self.compositor == "weston":
            einstellungen = os.path.join(self.laufzeit, "weston.ini")
            with open(einstellungen, "w", encoding="utf-8") as datei:
                datei.write(WESTON_EINSTELLUNGEN)
            # --debug offers the scene graph, with each window's place and size.
            befehl = ["weston", "--debug", f"--config={einstellungen}", "--backend=x11-backend.so", "--use-pixman",
                      f"--width={self.breite}", f"--height={self.hoehe}", f"--socket={self.socket}"]
        else:
            # The file capabilities Debian gives kwin_wayland make exec fail
            # in a container without them; a copy has none.
            kopie = os.path.join(self.laufzeit, "kwin", "kwin_wayland")
            os.makedirs(os.path.dirname(kopie))
            shutil.copy(shutil.which("kwin_wayland"), kopie)
            befehl = [kopie, "--x11-display", self.display, "--width", str(self.breite), "--height",
                      str(self.hoehe), "--socket", self.socket]
            if self.compositor == "kwin_xwayland":
                # KWin tells the programs it starts the display of its Xwayland.
                self.xwayland_datei = os.path.join(self.laufzeit, "xwayland-display")
                befehl += ["--xwayland", f"sh -c 'echo $DISPLAY > {self.xwayland_datei}'"]
        # KWin's settings of this session alone, none of the user's.
        umgebung = dict(self.umgebung, XDG_CONFIG_HOME=os.path.join(self.laufzeit, "einstellungen"),
                        QT_QPA_PLATFORM="xcb")
        with open(self.protokoll, "w", encoding="utf-8") as protokoll:
            self._compositor = subprocess.Popen(befehl, env=umgebung, stdout=protokoll, stderr=subprocess.STDOUT)
        self.prozesse.append(self._compositor)
        warten(lambda: os.path.exists(os.path.join(self.laufzeit, self.socket)), f"{self.compositor} to listen")
        if self.compositor == "kwin_xwayland":
            def xwayland():
                with open(self.xwayland_datei, encoding="utf-8") as datei:
                    return datei.read().strip()
            self.xwayland = warten(lambda: os.path.exists(self.xwayland_datei) and xwayland(), "KWin's Xwayland", 30)
        # Its window, named by weston and KWin alike, takes the keys as a
        # window manager would give them to it.
        fenster = warten(lambda: re.search(r"(0x[0-9a-f]+) \"[^\"]*Compositor", subprocess.run(
            ["xwininfo", "-root", "-children"], env=self.umgebung, capture_output=True, text=True).stdout),
            f"{self.compositor}'s window")[1]
        self.xdotool("windowfocus", "--sync", fenster)
        # weston 14 drops the first click into its window; spent on the empty
        # desktop, it is not one meant for the program.
        self.klicken_bei(self.breite - 5, self.hoehe - 5)

    def _druecken(self, x, y, taste, angekommen=None):
        # The pointer rests on the place before the click, as a hand's does:
        # a click sent with the motion in one go reaches neither weston 14
        # nor KWin 6 as one on the surface the pointer moved to. Where the
        # program shows that the pointer has come, the click waits for that:
        # on a busy machine the compositor hands the motion on late.
        self.xdotool("mousemove", str(x), str(y))
        if angekommen:
            warten(angekommen, "the program to see the pointer")
        else:
            time.sleep(0.5)
        self.xdotool("click", str(taste))

    def compositor_beenden(self):
        # KWin holds its name on the session bus, where the next one's
        # scripts would reach this one.
        self._compositor.terminate()
        self._compositor.wait(10)

    def klicken_in(self, titel, element, angekommen=None):
        """Clicks the middle of an element of a window: a Wayland client
        knows its controls' places within its window alone. angekommen, if
        given, tells when the program has seen the pointer there."""
        _, (x, y, breite, hoehe) = self.fenster()[titel]
        if self.compositor != "weston" and self.fenster()[titel][0] == (x, y, breite, hoehe):
            # KWin with no decoration of its own knows only the surface, with
            # the frame Qt draws round the window: as wide at the sides as
            # below, and the title bar above.
            oben = element.knoten
            while oben.parent and oben.parent.getRole() != sitzung.pyatspi.ROLE_APPLICATION:
                oben = oben.parent
            innen = oben.queryComponent().getExtents(sitzung.pyatspi.WINDOW_COORDS)
            rand = (breite - innen.width) // 2
            x, y = x + rand, y + hoehe - innen.height - rand
        ex, ey, b, h = element.rechteck
        self.klicken_bei(x + ex + b // 2, y + ey + h // 2, **({"angekommen": angekommen} if angekommen else {}))

    def programm_starten(self, programm, *argumente, umgebung=None):
        if self.compositor == "kwin_xwayland":
            # An X client of the compositor's Xwayland, not of the X server it runs in.
            return super().programm_starten(programm, *argumente, umgebung=dict(
                umgebung or {}, DISPLAY=self.xwayland, WAYLAND_DISPLAY=None, QT_QPA_PLATFORM="xcb"))
        # A Wayland client alone: no X server to fall back on.
        return super().programm_starten(programm, *argumente, umgebung=dict(
            umgebung or {}, DISPLAY=None, WAYLAND_DISPLAY=self.socket, QT_QPA_PLATFORM="wayland"))

    def fenster(self):
        """The top-level windows as the compositor shows them, by title: the
        framed place (x, y, width, height) and the client's own."""
        return self._weston_fenster() if self.compositor == "weston" else self._kwin_fenster()

    def _weston_fenster(self):
        szene = subprocess.run(["weston-debug", "scene-graph"], env=dict(self.umgebung, WAYLAND_DISPLAY=self.socket),
                               check=True, capture_output=True, text=True, timeout=10).stdout
        fenster = {}
        for treffer in SZENE.finditer(szene):
            x, y, x2, y2, ox, oy, ox2, oy2 = (int(treffer[n]) for n in ("x", "y", "x2", "y2", "ox", "oy", "ox2", "oy2"))
            # The surface holds the frame Qt draws round the opaque client.
            fenster[treffer["titel"]] = ((x, y, x2 - x, y2 - y), (ox, oy, ox2 - ox, oy2 - oy))
        return fenster

    def _kwin_fenster(self):
        # A script of KWin's own prints them to its log, marked as its own.
        self._skripte += 1
        marke = f"FENSTER-{self._skripte}"
        skript = os.path.join(self.laufzeit, f"{marke}.js")
        with open(skript, "w", encoding="utf-8") as datei:
            # KWin 6 calls the list windowList.
            datei.write("for (const w of (workspace.windowList ? workspace.windowList() : workspace.clientList())) {\n"
                        "    const f = w.frameGeometry, b = w.bufferGeometry;\n"
                        f"    print('{marke}|' + [f.x, f.y, f.width, f.height, b.x, b.y, b.width, b.height]"
                        ".join(',') + '|' + w.caption);\n"
                        "}\n"
                        f"print('{marke}|ENDE');\n")
        def dbus(pfad, methode, *argumente):
            subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin", pfad, methode,
                            *argumente], check=True, stdout=subprocess.DEVNULL)
        dbus("/Scripting", "org.kde.kwin.Scripting.loadScript", f"string:{skript}", f"string:{marke}")
        dbus("/Scripting", "org.kde.kwin.Scripting.start")
        def gedruckt():
            with open(self.protokoll, encoding="utf-8", errors="replace") as protokoll:
                zeilen = [z.split(f"{marke}|", 1)[1].rstrip("\n") for z in protokoll if f"{marke}|" in z]
            return zeilen if "ENDE" in zeilen else None
        zeilen = warten(gedruckt, "KWin's list of windows", 5)
        dbus("/Scripting", "org.kde.kwin.Scripting.unloadScript", f"string:{marke}")
        fenster = {}
        for zeile in zeilen[:-1]:
            zahlen, titel = zeile.split("|", 1)
            werte = [int(float(z)) for z in zahlen.split(",")]
            fenster[titel] = (tuple(werte[:4]), tuple(werte[4:]))
        return fenster


class Wayland(sitzung.Sitzungsreihe):
    def starten(self, breite, hoehe):
        self.tearDown()
        if self.sitzungen:
            self.sitzungen[-1].compositor_beenden()
        self.sitzung = Waylandsitzung(breite, hoehe, EINSTELLUNGEN.compositor)
        self.sitzungen.append(self.sitzung)
        self.programm = self.sitzung.programm_starten(EINSTELLUNGEN.programm)
        hauptfenster = self.programm.fenster("frame", HAUPTTITEL)
        lage = warten(lambda: self.sitzung.fenster().get(HAUPTTITEL), "the main window on the screen")
        return hauptfenster, lage

    def test_groesse_mit_dem_rahmen(self):
        for bildschirm, aussen in AUSSENGROESSE.items():
            with self.subTest(bildschirm=bildschirm):
                _, (rahmen, puffer) = self.starten(*bildschirm)
                if EINSTELLUNGEN.compositor != "weston" and rahmen != puffer:
                    # KWin 5 draws the frame itself, with a decoration of its
                    # own, and tells no Wayland client its size; KWin 6 with
                    # none installed leaves it to Qt, as weston does.
                    self.skipTest("the compositor draws the frame and tells the program nothing of it")
                # The outer size of the layout table with the frame Qt draws,
                # as far as the screen holds it: one that would fill it both
                # ways is a pixel narrower, as on X.
                soll = (aussen[0] - 1, aussen[1]) if aussen == bildschirm else aussen
                try:
                    warten(lambda: self.sitzung.fenster()[HAUPTTITEL][0][2:] == soll,
                           f"the main window framed {soll[0]}x{soll[1]}", 5)
                except sitzung.Zeitueberschreitung:
                    self.assertEqual(self.sitzung.fenster()[HAUPTTITEL][0][2:], soll)

    def test_tasten_der_uebersicht_nach_klick_aufs_hauptfenster(self):
        hauptfenster, _ = self.starten(1024, 768)
        warten(lambda: "active" in hauptfenster.zustaende(), "the main window to be active")
        # From the menu: opened with the mouse, the item chosen by its letter.
        # The menu bar marks the item under the pointer as the current one.
        hilfe = hauptfenster.eines("menu item", "Hilfe")
        self.sitzung.klicken_in(HAUPTTITEL, hilfe, lambda: "focused" in hilfe.zustaende())
        eintrag = hauptfenster.eines("menu item", "Übersicht über die Transformationen")
        warten(lambda: eintrag.sichtbar, "the help menu open")
        self.sitzung.tasten("t")
        uebersicht = self.programm.fenster("dialog", "Transformationen")
        warten(lambda: "active" in uebersicht.zustaende(), "the overview to be active")
        fenster = warten(lambda: (f := self.sitzung.fenster()).get("Transformationen") and f, "the overview shown")
        haupt, vorn = fenster[HAUPTTITEL][0], fenster["Transformationen"][0]
        # A place in the main window's client area that the overview leaves free.
        x, y, b, h = haupt
        punkt = next(p for p in ((x + 40, y + h - 40), (x + b - 40, y + h - 40), (x + 40, y + 80))
                     if enthaelt(haupt, p) and not enthaelt(vorn, p))
        self.sitzung.klicken_bei(*punkt)
        time.sleep(0.5)
        self.assertTrue(uebersicht.sichtbar)
        # The overview still takes the keys: Enter presses its OK.
        self.sitzung.tasten("Return")
        warten(lambda: not uebersicht.sichtbar, "Enter to close the overview", 5)
        warten(lambda: hauptfenster.aktiv, "the main window enabled again")
        self.assertIsNone(self.programm.prozess.poll())

    def test_tasten_nach_klick_aufs_gesperrte_hauptfenster(self):
        # A click on the main window while a question or the overview blocks
        # it leaves the keys with that window, and they come back to the main
        # window once it is closed: its shortcuts work on.
        if EINSTELLUNGEN.compositor == "weston":
            # weston 10 gives the keyboard to no window once the question
            # closes, until a key comes, which it drops; it offers no
            # xdg-activation by which the program could ask for it.
            self.skipTest("weston hands the keyboard on only with the next key, and drops that key")
        hauptfenster, _ = self.starten(1366, 768)
        warten(lambda: "active" in hauptfenster.zustaende(), "the main window to be active")
        self.nach_klick_aufs_gesperrte_hauptfenster(
            self.sitzung, self.sitzung.fenster()[HAUPTTITEL][0],
            lambda titel, rolle: warten(lambda: self.sitzung.fenster().get(titel), f"{titel} on the screen")[0])


def main():
    sitzung.testprogramm(EINSTELLUNGEN, __doc__,
                         ("--compositor", dict(default="weston", choices=["weston", "kwin_wayland", "kwin_xwayland"])))

if __name__ == "__main__":
    main()
