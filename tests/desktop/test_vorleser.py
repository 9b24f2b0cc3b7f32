# SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""A blind user's game with the keyboard alone: what the accessibility bus
tells a screen reader at each step, the roles and names of the window and
what it announces as it happens; and once through Orca itself, which writes
what it would say to its debug log.

    dbus-run-session -- python3 test_vorleser.py --programm BIN --figur TOOL
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import sitzung
from sitzung import HAUPTTITEL, STATUSTEXTE, statusbox, warten

# The quadrants as the window shows them, the upper left one first, and the
# order the figure tool takes them in.
FENSTERREIHE = ("(0;1)", "(0;0)", "(1;0)")
WERKZEUGREIHE = ("(0;0)", "(0;1)", "(1;0)")

EINSTELLUNGEN = argparse.Namespace()


def vorschrift(regel):
    """A rule given by quadrant, as the program reads it out."""
    return ", ".join(f"Quadrant {q}: {regel[q]}" for q in FENSTERREIHE)


def gezeigte_vorschrift(fenster):
    """The rule the squares' labels show, by quadrant."""
    return {q: fenster.eines("panel", f"Quadrant {q}").eines("label").name for q in FENSTERREIHE}


class Ansagen:
    """The notifications the program shows, as a screen reader gets them:
    each event read at once, before the next can change the tree."""

    def __init__(self):
        self.gehoert = []
        self._gelesen = 0
        sitzung.pyatspi.Registry.registerEventListener(self._ereignis, "object:state-changed:showing")
        from gi.repository import GLib
        self._kontext = GLib.MainContext.default()

    def _ereignis(self, ereignis):
        if ereignis.detail1 and ereignis.source.getRoleName() == "notification":
            self.gehoert.append(ereignis.source.name)

    def pumpen(self):
        while self._kontext.pending():
            self._kontext.iteration(False)

    def neue(self, anzahl, was, zeit=30.0):
        """The next announcements, once there are that many."""
        def da():
            self.pumpen()
            return len(self.gehoert) >= self._gelesen + anzahl
        warten(da, f"{anzahl} announcements of {was} (heard {self.gehoert[self._gelesen:]})", zeit)
        # A moment more, to hear any that should not come.
        ende = time.monotonic() + 0.5
        while time.monotonic() < ende:
            self.pumpen()
            time.sleep(0.05)
        neu = self.gehoert[self._gelesen:]
        self._gelesen = len(self.gehoert)
        return neu


class Vorleser(unittest.TestCase):
    def setUp(self):
        self.sitzung = sitzung.Sitzung(1024, 768)
        self.addCleanup(self.sitzung.beenden)

    def starten(self):
        self.programm = self.sitzung.programm_starten(EINSTELLUNGEN.programm)
        self.addCleanup(self.programm.abbrechen)
        fenster = self.programm.fenster("frame", HAUPTTITEL)
        warten(lambda: "active" in fenster.zustaende(), "the main window to be active")
        return fenster

    def assertFokusBeimFenster(self, fenster, was):
        warten(lambda: "focused" in fenster.zustaende(), f"the window to hold the focus {was}")

    def test_beide_modi_mit_der_tastatur(self):
        fenster = self.starten()
        ansagen = Ansagen()
        self.sitzung.tasten("p")
        self.assertEqual(ansagen.neue(1, "the options"), [STATUSTEXTE[2]])
        # Read when the window gets the focus: the window's description.
        self.assertEqual(fenster.knoten.description, STATUSTEXTE[2])

        # What flat review walks: panes, the squares by quadrant, the status bar.
        self.assertEqual([e.name for e in fenster.alle("panel")],
                         ["Bedienfeld", "Quadrant (0;1)", "Quadrant (1;1), bleibt leer", "Quadrant (0;0)",
                          "Quadrant (1;0)"])
        statusleiste = fenster.eines("status bar", STATUSTEXTE[2])
        self.assertEqual(statusleiste.eines("text", "Status").text, statusbox(2))
        flaeche = fenster.eines("image", "Zeichenfläche")
        self.assertEqual(flaeche.knoten.description, "Keine Figur.")

        self.sitzung.tasten("alt+s")
        self.assertEqual(ansagen.neue(1, "the own mode"), [STATUSTEXTE[3]])
        listen = [fenster.eines("combo box", f"Quadrant {q}") for q in FENSTERREIHE]
        warten(lambda: "focused" in listen[0].zustaende(), "the first list to have the focus")
        # Each list chosen with the arrow keys, the last one twice.
        self.sitzung.tasten("Down", "Tab", "Down", "Down", "Tab", "Down")
        self.assertEqual(ansagen.neue(5, "the choices"),
                         ["Quadrant (0;1): I", "Quadrant (0;0): I", "Quadrant (0;0): R90", "Quadrant (1;0): I",
                          STATUSTEXTE[4]])
        self.assertEqual([liste.name for liste in listen], [f"Quadrant {q}" for q in FENSTERREIHE])

        # Shift+F10 opens the list's context menu, as the Menu key does.
        hilfe = self.programm.hilfe_aus_dem_kontextmenue(lambda: self.sitzung.tasten("shift+F10"))
        self.sitzung.tasten("Return")
        warten(lambda: not hilfe.sichtbar, "the help message to close")
        ansagen.pumpen()

        eigene = {"(0;1)": "I", "(0;0)": "R90", "(1;0)": "I"}
        beschreibung = f"Schwarz gezeichnet: die Figur der Bildungsvorschrift {vorschrift(eigene)}."
        self.sitzung.tasten("Return")
        self.assertEqual(ansagen.neue(3, "the own figure"), [STATUSTEXTE[6], beschreibung, STATUSTEXTE[0]])
        self.assertEqual(flaeche.knoten.description, beschreibung)
        # The drawing disabled the focused list; the window holds the focus.
        self.assertFokusBeimFenster(fenster, "after the own figure")
        self.sitzung.tasten("Return")
        self.assertEqual(ansagen.neue(1, "the start again"), [STATUSTEXTE[2]])
        self.assertEqual(flaeche.knoten.description, "Keine Figur.")

        self.sitzung.tasten("alt+l")
        gehoert = ansagen.neue(3, "the computer's figure")
        self.assertEqual((gehoert[0], gehoert[2]), (STATUSTEXTE[6], STATUSTEXTE[5]))
        figur_des_computers = gehoert[1]
        self.sitzung.tasten("Down", "Tab", "Down", "Tab", "Down")
        self.assertEqual(ansagen.neue(4, "the guess")[-1], STATUSTEXTE[4])
        self.sitzung.tasten("Return")
        gehoert = ansagen.neue(3, "the guess drawn")
        self.assertEqual((gehoert[0], gehoert[2]), (STATUSTEXTE[6], STATUSTEXTE[7]))
        vermutung_gezeichnet = gehoert[1]
        self.assertFokusBeimFenster(fenster, "after the guess")
        self.sitzung.tasten("Return")
        gehoert = ansagen.neue(2, "the reveal")
        warten(lambda: fenster.eines("text", "Status").text == statusbox(8), "the reveal's status text")
        computer = gezeigte_vorschrift(fenster)
        aufgedeckt = f"Bildungsvorschrift des Computers: {vorschrift(computer)}."
        self.assertEqual(gehoert, [STATUSTEXTE[8], aufgedeckt])
        self.assertEqual(flaeche.knoten.description, f"{vermutung_gezeichnet} {aufgedeckt}")

        # The numbers read out are the figures' pixels.
        _, schwarz = sitzung.figur(EINSTELLUNGEN.figur, 9, *(computer[q] for q in WERKZEUGREIHE))
        _, gelb = sitzung.figur(EINSTELLUNGEN.figur, 9, "I", "I", "I")
        self.assertEqual(figur_des_computers, f"Schwarz gezeichnet: die Figur des Computers, {len(schwarz)} Pixel. "
                                              "Ihre Bildungsvorschrift ist verborgen.")
        uebrig = len(schwarz - gelb)
        self.assertEqual(vermutung_gezeichnet,
                         "Ihre Vermutung gelb darüber gezeichnet: "
                         + (f"{uebrig} Pixel der Figur des Computers bleiben schwarz." if uebrig != 1
                            else "1 Pixel der Figur des Computers bleibt schwarz.")
                         + " Vermutete Bildungsvorschrift Quadrant (0;1): I, Quadrant (0;0): I, Quadrant (1;0): I.")
        self.sitzung.tasten("Return")
        self.assertEqual(ansagen.neue(1, "the end of the round"), [STATUSTEXTE[2]])

        # The secondary windows.
        self.sitzung.tasten("ctrl+t")
        uebersicht = self.programm.fenster("dialog", "Transformationen")
        self.assertEqual(uebersicht.knoten.description.splitlines(),
                         ["I: Identität", "R90: Drehung um 90°", "R180: Drehung um 180°", "R270: Drehung um 270°",
                          "H: Spiegelung an der Horizontalen", "V: Spiegelung an der Vertikalen",
                          "D+: Spiegelung an der positiven Diagonale", "D-: Spiegelung an der negativen Diagonale"])
        self.assertEqual(uebersicht.eines("image").name,
                         "Bild der acht Transformationen, je am Quadrat mit leerem rechten oberen Viertel gezeigt")
        self.sitzung.tasten("Return")
        warten(lambda: not uebersicht.sichtbar, "the overview to close")
        warten(lambda: "active" in fenster.zustaende(), "the main window to be active again")
        self.sitzung.tasten("ctrl+i")
        info = self.programm.fenster("dialog", "Infos")
        self.assertEqual(info.eines("image").name, "Logo von Modifiziertes Quadrelwerk")
        self.sitzung.tasten("Return")
        warten(lambda: not info.sichtbar, "the about box to close")


class MitOrca(unittest.TestCase):
    """One game of guessing, with Orca listening."""

    def setUp(self):
        self.sitzung = sitzung.Sitzung(1024, 768)
        self.addCleanup(self.sitzung.beenden)
        self.ordner = tempfile.mkdtemp(prefix="quadrelwerk-orca-")
        self.addCleanup(shutil.rmtree, self.ordner, ignore_errors=True)

    def test_ein_spiel_gehoert(self):
        protokoll = os.path.join(self.ordner, "orca.out")
        orca = subprocess.Popen(["orca", "-u", self.ordner, "--debug-file", protokoll], env=self.sitzung.umgebung,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: (orca.kill(), orca.wait()))
        warten(lambda: any(a.name == "orca" for a in sitzung.pyatspi.Registry.getDesktop(0)), "Orca on the bus")
        programm = self.sitzung.programm_starten(EINSTELLUNGEN.programm)
        self.addCleanup(programm.abbrechen)
        fenster = programm.fenster("frame", HAUPTTITEL)
        warten(lambda: "active" in fenster.zustaende(), "the main window to be active")
        status = fenster.eines("text", "Status")

        def schritt(tasten, n):
            # A person listens before each key; Orca sees every key before the program does.
            for taste in tasten:
                time.sleep(1.5)
                self.sitzung.tasten(taste)
            warten(lambda: status.text == statusbox(n), f"status text {n}", 30)

        schritt(["p"], 2)
        schritt(["alt+l"], 5)
        schritt(["Down", "Tab", "Down", "Tab", "Down"], 4)
        schritt(["Return"], 7)
        schritt(["Return"], 8)
        aufgedeckt = f"Bildungsvorschrift des Computers: {vorschrift(gezeigte_vorschrift(fenster))}."
        # Orca's command to read the status bar: its key, Insert, with keypad Enter twice.
        time.sleep(1.5)
        self.sitzung.xdotool("keydown", "Insert", "key", "KP_Enter", "KP_Enter", "keyup", "Insert")

        def gesagt():
            with open(protokoll, encoding="utf-8", errors="replace") as datei:
                # SPEECH OUTPUT: 'text' {voice} or 'text'{voice}
                return [treffer[1] for treffer in map(re.compile(r"SPEECH OUTPUT: '(.*)' ?\{").search, datei)
                        if treffer]

        def statusleiste_gelesen():
            # Orca writes its log in blocks: each key it hears adds to the block.
            self.sitzung.tasten("shift")
            time.sleep(0.5)
            return any(z == "Status:" for z in gesagt())

        try:
            warten(statusleiste_gelesen, "Orca to read the status bar", 30)
        finally:
            print("Orca said:", *gesagt(), sep="\n  ", file=sys.stderr)
        gehoert = gesagt()
        self.assertEqual(gehoert.count(aufgedeckt), 1, "the computer's rule, once")
        # What Orca must say, in this order, whatever else it says between.
        erwartet = [
            f"{HAUPTTITEL} frame.", STATUSTEXTE[1],
            STATUSTEXTE[2], STATUSTEXTE[6] + ".", "Schwarz gezeichnet: die Figur des Computers, ", STATUSTEXTE[5],
            "Quadrant (0;1) combo box.", "Quadrant (0;1): I.", "Quadrant (0;0) combo box.", "Quadrant (0;0): I.",
            "Quadrant (1;0) combo box.", "Quadrant (1;0): I.", STATUSTEXTE[4],
            STATUSTEXTE[6] + ".", "Ihre Vermutung gelb darüber gezeichnet: ", STATUSTEXTE[7],
            STATUSTEXTE[8], aufgedeckt, f"{STATUSTEXTE[8]} statusbar.", "Status read only text.", "Status:",
        ]
        rest = iter(gehoert)
        for text in erwartet:
            self.assertTrue(any(z.startswith(text) for z in rest), f"Orca to say {text!r} after what came before")


def main():
    sitzung.testprogramm(EINSTELLUNGEN, __doc__, ("--figur", dict(required=True, help="the quadrelwerk_figur tool")))

if __name__ == "__main__":
    main()
