# SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Where the program's windows appear under one window manager, read from the
X server's own reports of what the window manager maps and moves: the main
window appears where it stays with its title bar on the screen, and the
questions stand centred by their frames.

    dbus-run-session -- python3 test_fensterverwalter.py --programm BIN --fenstermanager icewm
"""

import argparse
import re
import subprocess
import threading
import time

import sitzung
from sitzung import HAUPTTITEL, warten

EINSTELLUNGEN = argparse.Namespace()

# Screens on which the framed main window fits the free area beside a panel
# or not, under one window manager or another: 1280 x 720 takes the large
# layout, which is taller than the screen.
BILDSCHIRME = [(1366, 768), (1280, 720), (1024, 768), (800, 600)]


def aussengroesse(breite, hoehe):
    """The layout table's outer size of the main window on a screen."""
    return (800, 600) if (breite, hoehe) == (800, 600) else (1024, 768)

# Window managers that tell the frame they draw only for a window they have
# mapped: fluxbox and mutter from version 44 on (where a program of its own
# draws the frames), though they list _NET_REQUEST_FRAME_EXTENTS, and
# kwin_x11, which neither lists nor answers it.
NENNT_RAHMEN_ERST_GEZEIGT = {"fluxbox", "mutter", "kwin_x11"}
# metacity answers the run's first request for a frame some 100 ms after it
# comes: the question asked before the main window is shown is framed first.
NENNT_ERSTEN_RAHMEN_SPAET = NENNT_RAHMEN_ERST_GEZEIGT | {"metacity"}

GEOMETRIE = re.compile(r"window (0x[0-9a-f]+), \((-?\d+),(-?\d+)\), width (\d+), height (\d+)")
GEZEIGT = re.compile(r"^\s*event 0x[0-9a-f]+, window (0x[0-9a-f]+)")


class Aufzeichnung:
    """The places the window manager gives the frames on the screen, from the
    first one on: each event of the root window's children, as xev reports it."""

    def __init__(self, bildschirm):
        self.bildschirm = bildschirm
        self.ereignisse = []
        self.prozess = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure",
                                         "-event", "property"], env=bildschirm.umgebung,
                                        stdout=subprocess.PIPE, text=True)
        self.leser = threading.Thread(target=self._lesen, daemon=True)
        self.leser.start()
        # Listening once a change of the root window's own comes through.
        def gehoert():
            subprocess.run(["xprop", "-root", "-f", "_QUADRELWERK_PROBE", "8s", "-set", "_QUADRELWERK_PROBE", "1"],
                           env=bildschirm.umgebung, check=True)
            time.sleep(0.05)
            return any(art == "PropertyNotify" for art, *_ in self.ereignisse)
        warten(gehoert, "xev to listen")

    def _lesen(self):
        # An event is a line of its own, then indented lines with its values.
        art = None
        for zeile in self.prozess.stdout:
            if zeile.strip() and not zeile[0].isspace():
                art = None if "synthetic YES" in zeile else zeile.split(" ", 1)[0]
                if art == "PropertyNotify":
                    self.ereignisse.append((art,))
            elif art in ("CreateNotify", "ConfigureNotify") and (treffer := GEOMETRIE.search(zeile)):
                self.ereignisse.append((art, int(treffer[1], 16), *(int(treffer[i]) for i in range(2, 6))))
                art = None
            elif art == "MapNotify" and (treffer := GEZEIGT.search(zeile)):
                self.ereignisse.append((art, int(treffer[1], 16)))
                art = None

    def orte(self, fenster):
        """The framed places, x and y, a window stood at on the screen, from
        its first mapping on, once its frame holds it."""
        rahmen = self.bildschirm.rahmen_von(fenster)
        info = subprocess.run(["xwininfo", "-id", str(fenster)], env=self.bildschirm.umgebung, check=True,
                              capture_output=True, text=True).stdout
        breite, hoehe = (int(re.search(rf"{groesse}: (\d+)", info)[1]) for groesse in ("Width", "Height"))
        orte = []
        ort = None
        gezeigt = False
        for art, *werte in list(self.ereignisse):
            if not werte or werte[0] != rahmen:
                continue
            if art == "MapNotify":
                gezeigt = True
            elif werte[3] >= breite and werte[4] >= hoehe:
                ort = tuple(werte[1:3])
            else:
                # kwin and mutter map a frame before they fit it round its
                # window, at (0, 0) and smaller than the window itself, and
                # show it only once it holds the window.
                ort = None
            # mutter maps its frame and only then moves it by the pixel of
            # invisible border it draws round it, and the program's window
            # framed by fluxbox follows the pixel or two by which fluxbox
            # told its frame off what it draws: no move a person sees.
            if gezeigt and ort and (not orte or max(abs(orte[-1][0] - ort[0]), abs(orte[-1][1] - ort[1])) > 2):
                orte.append(ort)
        return orte

    def beenden(self):
        self.prozess.terminate()
        self.prozess.wait()
        self.prozess.stdout.close()


class Bildschirm(sitzung.Sitzung):
    def rahmen_von(self, fenster):
        """The window manager's frame of an X window: its ancestor just below the root."""
        fenster = int(fenster)
        while True:
            baum = subprocess.run(["xwininfo", "-tree", "-id", str(fenster)], env=self.umgebung, check=True,
                                  capture_output=True, text=True).stdout
            wurzel = int(re.search(r"Root window id: (0x[0-9a-f]+)", baum)[1], 16)
            eltern = int(re.search(r"Parent window id: (0x[0-9a-f]+)", baum)[1], 16)
            if eltern == wurzel:
                return fenster
            fenster = eltern

    def frei(self):
        """The area the window manager leaves free of its panels: x, y, width, height."""
        ausgabe = subprocess.run(["xprop", "-root", "_NET_WORKAREA"], env=self.umgebung, check=True,
                                 capture_output=True, text=True).stdout
        if "=" not in ausgabe:
            return 0, 0, self.breite, self.hoehe
        return tuple(int(z) for z in ausgabe.partition("=")[2].split(",")[:4])


class Fensterverwalter(sitzung.Sitzungsreihe):
    def setUp(self):
        super().setUp()
        self.aufzeichnung = None

    def tearDown(self):
        super().tearDown()
        if self.aufzeichnung:
            self.aufzeichnung.beenden()
        self.aufzeichnung = None

    def starten(self, breite, hoehe, angehalten=0.0):
        """A session and the program in it; angehalten holds the window
        manager up for as long right after the start."""
        self.tearDown()
        self.bildschirm = Bildschirm(breite, hoehe, EINSTELLUNGEN.fenstermanager)
        self.sitzungen.append(self.bildschirm)
        self.aufzeichnung = Aufzeichnung(self.bildschirm)
        self.programm = self.bildschirm.programm_starten(EINSTELLUNGEN.programm)
        if angehalten:
            self.bildschirm.fenstermanager_anhalten(angehalten)

    def x_fenster(self, titel):
        """The one X window of that title on the screen."""
        def einziges():
            fenster = self.bildschirm.sichtbare_fenster(re.escape(titel), self.programm.prozess.pid)
            return fenster[0] if len(fenster) == 1 else None
        return warten(einziges, f"the window {titel} on the screen")

    def ruhig(self, titel, rolle):
        """The framed place of a window once the window manager has done with
        it, and the places it stood at before."""
        self.programm.fenster(rolle, titel)
        fenster = self.x_fenster(titel)
        vorher = None
        for _ in range(40):
            time.sleep(0.1)
            lage = self.bildschirm.gerahmt(fenster)
            if lage == vorher:
                break
            vorher = lage
        # What reached the screen before it came to rest.
        time.sleep(0.2)
        return lage, self.aufzeichnung.orte(fenster)

    def assertErscheintWoEsBleibt(self, titel, orte):
        # The frame's own window: with the invisible borders some window
        # managers draw around the frame the user sees.
        self.assertEqual(len(orte), 1, f"{titel}: the places its frame stood at, from its first mapping on: {orte}")

    def assertMittig(self, titel, lage, bezug):
        x, y, b, h = lage
        bx, by, bb, bh = bezug
        frei_x, frei_y, frei_b, frei_h = self.bildschirm.frei()
        soll = (max(bx + (bb - b) // 2, frei_x), max(by + (bh - h) // 2, frei_y))
        self.assertLessEqual(max(abs(x - soll[0]), abs(y - soll[1])), 2,
                             f"{titel} framed {b}x{h} at {x},{y}, centred on {bezug} at {soll}")

    def frage_pruefen(self, titel, hauptlage, taste):
        """A question asked over the main window stands centred on its frame."""
        lage, orte = self.ruhig(titel, "alert")
        self.assertMittig(titel, lage, hauptlage)
        self.assertErscheintWoEsBleibt(titel, orte)
        frage = self.programm.fenster("alert", titel)
        # By its key: under icewm the program is told its box stands a frame's
        # height lower than it does, and a click by the reported place misses.
        self.bildschirm.tasten(taste)
        warten(lambda: not frage.sichtbar, f"{titel} to close")

    def assertHauptfensterlage(self, breite, hoehe, lage):
        """The framed main window centred on the free area as far as it
        fits, of the layout table's outer size as far as the area holds it."""
        x, y, b, h = lage
        frei_x, frei_y, frei_b, frei_h = self.bildschirm.frei()
        # Where the frame does not fit beside the panels, the title bar
        # still lies on the free area, at its top left: within the
        # pixel or two by which fluxbox tells its frame off what it
        # draws, as for a centred window.
        if b > frei_b or h > frei_h:
            self.assertLessEqual(max(abs(x - frei_x), abs(y - frei_y)), 2,
                                 f"the main window framed {b}x{h} at {x},{y}")
        else:
            self.assertMittig(HAUPTTITEL, lage, (frei_x, frei_y, frei_b, frei_h))
        # The table's outer size as far as the free area holds it; one
        # that would fill it both ways is a pixel narrower, as xfwm4
        # maximises such a window. Only a title bar too tall for the
        # status box to stay whole below it makes it taller.
        tabelle_b, tabelle_h = aussengroesse(breite, hoehe)
        soll_h = min(tabelle_h, frei_h)
        soll_b = tabelle_b - (tabelle_b >= frei_b and tabelle_h >= frei_h)
        self.assertLessEqual(abs(b - soll_b), 2, f"the main window framed {b}x{h}, not {soll_b} wide")
        if h > soll_h + 2:
            self.assertEqual(hoehe, 600, f"the main window framed {b}x{h}, higher than the free {frei_h}")
        else:
            self.assertLessEqual(abs(h - soll_h), 2, f"the main window framed {b}x{h}, not {soll_h} high")

    def test_hauptfenster_und_fragen(self):
        for breite, hoehe in BILDSCHIRME:
            with self.subTest(bildschirm=f"{breite}x{hoehe}"):
                self.starten(breite, hoehe)
                lage, orte = self.ruhig(HAUPTTITEL, "frame")
                self.assertHauptfensterlage(breite, hoehe, lage)
                self.assertErscheintWoEsBleibt(HAUPTTITEL, orte)
                zustand = subprocess.run(["xprop", "-id", self.x_fenster(HAUPTTITEL), "_NET_WM_STATE"],
                                         env=self.bildschirm.umgebung, check=True, capture_output=True,
                                         text=True).stdout
                self.assertNotIn("MAXIMIZED", zustand, "the main window maximised")
                # The application's title, for a taskbar that names the button by it (icewm's).
                symbolname = subprocess.run(["xprop", "-id", self.x_fenster(HAUPTTITEL), "_NET_WM_ICON_NAME"],
                                            env=self.bildschirm.umgebung, check=True, capture_output=True,
                                            text=True).stdout
                self.assertEqual(symbolname.partition("=")[2].strip(), '"Das Modifizierte Quadrelwerk"', symbolname)

                fenster = self.programm.fenster("frame", HAUPTTITEL)
                warten(lambda: "active" in fenster.zustaende(), "the main window to be active")
                self.bildschirm.tasten("ctrl+b")
                self.frage_pruefen("Ende ?", lage, "Escape")
                if (breite, hoehe) != BILDSCHIRME[0]:
                    continue
                # The help message is the lists' context menu.
                self.bildschirm.klicken(fenster.eines("push button", " Programm Starten"))
                knopf = warten(lambda: fenster.eines("push button", "Selbst Vorgeben", nur_sichtbare=True),
                               "the option buttons")
                self.bildschirm.klicken(knopf)
                liste = warten(lambda: fenster.alle("combo box", nur_sichtbare=True)[0], "the lists")
                # Nothing tells when the context menu is up; a person presses
                # the underlined letter once it shows, and tries again.
                for versuch in range(3):
                    self.bildschirm.klicken(liste, taste=3)
                    time.sleep(0.5)
                    self.bildschirm.tasten("h")
                    try:
                        self.programm.fenster("alert", "Hilfe", zeit=5)
                        break
                    except sitzung.Zeitueberschreitung:
                        if versuch == 2:
                            raise
                self.frage_pruefen("Hilfe", lage, "Return")

    def test_tasten_nach_klick_aufs_gesperrte_hauptfenster(self):
        # A click on the main window while a question or the overview blocks
        # it leaves the keys with that window, and they come back to the main
        # window once it is closed: its shortcuts and accelerators work on.
        self.starten(*BILDSCHIRME[0])
        hauptlage, _ = self.ruhig(HAUPTTITEL, "frame")
        fenster = self.programm.fenster("frame", HAUPTTITEL)
        warten(lambda: "active" in fenster.zustaende(), "the main window to be active")
        self.nach_klick_aufs_gesperrte_hauptfenster(self.bildschirm, hauptlage,
                                                    lambda titel, rolle: self.ruhig(titel, rolle)[0])
        self.bildschirm.tasten("alt+p")
        warten(lambda: fenster.alle("push button", "Selbst Vorgeben", nur_sichtbare=True), "Alt+P to start", 5)

    def test_spaet_genannter_rahmen(self):
        # A window manager held up while the program starts tells the frame
        # only after the program has stopped waiting for it: the window,
        # shown by no frame, is fitted and centred again once framed.
        # Centred, and where it fills the free area, by its corner.
        for breite, hoehe in [(1366, 768), (1024, 768)]:
            with self.subTest(bildschirm=f"{breite}x{hoehe}"):
                if EINSTELLUNGEN.fenstermanager == "xfwm4" and (breite, hoehe) == (1024, 768):
                    # Framed late, a window that filled the screen gets
                    # xfwm4's frame without borders, and keeps it when made
                    # smaller; xfwm4 then puts it a border's width off the
                    # place asked.
                    self.skipTest("xfwm4 keeps the borderless frame of a window framed late that filled the screen")
                self.starten(breite, hoehe, angehalten=0.4)
                lage, orte = self.ruhig(HAUPTTITEL, "frame")
                self.assertHauptfensterlage(breite, hoehe, lage)
                if EINSTELLUNGEN.fenstermanager == "openbox":
                    # Fitted again, its title bar is never above the free area.
                    oben = self.bildschirm.frei()[1]
                    self.assertTrue(all(y >= oben for _, y in orte), f"the main window stood at {orte}")

    def test_geringe_aufloesung(self):
        # Asked before any other window, by itself on the desktop.
        self.starten(640, 480)
        titel = "Zu geringe Auflösung"
        lage, orte = self.ruhig(titel, "alert")
        self.assertMittig(titel, lage, self.bildschirm.frei())
        if EINSTELLUNGEN.fenstermanager in NENNT_ERSTEN_RAHMEN_SPAET:
            # The first window of all: placed by no frame, it is centred
            # again once it is framed, within some tens of milliseconds.
            self.assertLessEqual(len(orte), 2, f"{titel}: the places its frame stood at: {orte}")
        else:
            self.assertErscheintWoEsBleibt(titel, orte)
        self.bildschirm.tasten("Escape")
        self.assertEqual(self.programm.ende_abwarten(), 0)


def main():
    sitzung.testprogramm(EINSTELLUNGEN, __doc__,
                         ("--fenstermanager", dict(default="openbox", choices=sorted(sitzung.FENSTERMANAGER))))

if __name__ == "__main__":
    main()
