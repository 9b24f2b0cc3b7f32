# SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""A blind user's game with the keyboard alone: what the accessibility bus
tells a screen reader at each step, the roles and names of the window and
what it announces as it happens; and once through Orca itself, which writes
what it would say to its debug log.

    dbus-run-session -- python3 test_vorleser.py --programm BIN --figur TOOL
"""

import argparse
import itertools
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import sitzung
from sitzung import HAUPTTITEL, STATUSTEXTE, statusbox, warten

# The quadrants as the window shows them, the upper left one first, with the
# names they are read by, and the order the figure tool takes them in.
FENSTERREIHE = ("(0;1)", "(0;0)", "(1;0)")
NAMEN = {"(0;1)": "Quadrant null eins", "(0;0)": "Quadrant null null", "(1;0)": "Quadrant eins null"}
WERKZEUGREIHE = ("(0;0)", "(0;1)", "(1;0)")
ITEMS = ("I", "R90", "R180", "R270", "H", "V", "D+", "D-")
# An item as it is said.
HOERWORT = {"D+": "D plus", "D-": "D minus"}
# Quarters by the words for where they lie: (column digit, row digit).
LAGE = {"links unten": (0, 0), "links oben": (0, 1), "rechts unten": (1, 0), "rechts oben": (1, 1)}
# Where the empty quarter of the figure lands under each symmetry, as the
# overview of the transformations shows: two symmetries each.
LEERE_ECKE = {(1, 1): ("I", "D+"), (0, 1): ("R90", "V"), (0, 0): ("R180", "D-"), (1, 0): ("R270", "H")}

# The keys a screen offers where no control holds the focus, told with its status text.
TASTEN_START = "Tasten: Alt+P, Programm Starten."
TASTEN_WAHL = "Tasten: Alt+S, Selbst Vorgeben; Alt+L, Vorgeben Lassen."
# The most words a piece of the figure may take.
WORTE_JE_TEIL = 25

EINSTELLUNGEN = argparse.Namespace()


def gesagt_als(item):
    return HOERWORT.get(item, item)


def vorschrift(regel):
    """A rule given by quadrant, as the program reads it out."""
    teile = [f"{NAMEN[q]} {gesagt_als(regel[q])}" for q in FENSTERREIHE]
    return ", ".join(teile[:-1]) + " und " + teile[-1]


def gezeigte_vorschrift(fenster):
    """The rule the squares' labels show, by quadrant."""
    return {q: fenster.eines("panel", NAMEN[q]).eines("label").name for q in FENSTERREIHE}


def leere_bloecke(beschreibung):
    """What a listener draws from the words: the blocks of an 8 x 8 sketch of
    the figure that stay empty, as (x, y, side) with y from the bottom."""
    def teil(block, lage):
        x, y, seite = block
        a, b = LAGE[lage]
        return x + a * seite // 2, y + b * seite // 2, seite // 2

    lage = r"(links oben|links unten|rechts oben|rechts unten)"
    ganz = re.match(rf"Das Viertel {lage} bleibt leer\.", beschreibung)
    bloecke = {(0, 0, 8): [teil((0, 0, 8), ganz[1])]} if ganz else {}
    for satz in re.finditer(rf" Im Viertel {lage} bleibt die Ecke {lage} leer([^.]*)\.", beschreibung):
        viertel = teil((0, 0, 8), satz[1])
        ecken = [teil(viertel, satz[2])]
        for ecke in re.finditer(rf"in (?:seiner Ecke|der) {lage} deren Ecke {lage}", satz[3]):
            ecken.append(teil(teil(viertel, ecke[1]), ecke[2]))
        bloecke[viertel] = ecken
    return bloecke


def figurteile(flaeche):
    """The drawing area's pieces, as a reader walks them: each figure, then
    its quarters, each followed by its corners."""
    return [e.name for e in flaeche.alle()]


def beschreibung_aus_teilen(teile, figur):
    """What the pieces of one figure say, put together as the one long text
    says it, for the sketch."""
    lage = r"(links oben|links unten|rechts oben|rechts unten)"
    ganz = next(re.fullmatch(rf"{figur}: das Viertel {lage} bleibt leer\.", t) for t in teile
                if re.fullmatch(rf"{figur}: das Viertel {lage} bleibt leer\.", t))
    text = f"Das Viertel {ganz[1]} bleibt leer."
    for t in teile:
        viertel = re.fullmatch(rf"{figur}, Viertel {lage}: die Ecke {lage} bleibt leer\.", t)
        if not viertel:
            continue
        text += f" Im Viertel {viertel[1]} bleibt die Ecke {viertel[2]} leer"
        for u in teile:
            ecke = re.fullmatch(rf"{figur}, Viertel {viertel[1]}, Ecke {lage}: deren Ecke {lage} bleibt leer\.", u)
            if ecke:
                text += f", in der {ecke[1]} deren Ecke {ecke[2]}"
        text += "."
    return text


def skizze(beschreibung):
    """The 8 x 8 sketch itself: the pixels left, (column, row from the top)."""
    leer = set()
    for bloecke in leere_bloecke(beschreibung).values():
        for x, y, seite in bloecke:
            leer |= {(x + i, 7 - (y + j)) for i in range(seite) for j in range(seite)}
    return {(x, y) for x in range(8) for y in range(8)} - leer


def vermutung_aus(beschreibung):
    """A guess as a person makes it from the words: each quarter's empty corner
    leaves two symmetries; the smaller corners, sketched, decide between them."""
    bloecke = leere_bloecke(beschreibung)
    kandidaten = []
    for q in WERKZEUGREIHE:
        a, b = (int(q[1]), int(q[3]))
        x, y, seite = bloecke[(a * 4, b * 4, 4)][0]
        kandidaten.append(LEERE_ECKE[((x - a * 4) // 2, (y - b * 4) // 2)])
    gesucht = skizze(beschreibung)
    for wahl in itertools.product(*kandidaten):
        if sitzung.figur(EINSTELLUNGEN.figur, 3, *wahl)[1] == gesucht:
            return dict(zip(WERKZEUGREIHE, wahl))
    raise AssertionError(f"no rule fits the words {beschreibung!r}")


class Ansagen:
    """What a screen reader is told to speak, as it gets it: each event read
    at once, before the next can change the tree. The notifications shown, Qt's
    own announcements where it has them, and a new description of the object
    that holds the focus, which a reader speaks too when the event brings it."""

    def __init__(self, fenster):
        self.gehoert = []
        self._gelesen = 0
        self._fokus = next((e.knoten for e in [fenster, *fenster.alle()] if "focused" in e.zustaende()), None)
        registry = sitzung.pyatspi.Registry
        registry.registerEventListener(self._gezeigt, "object:state-changed:showing")
        registry.registerEventListener(self._fokussiert, "object:state-changed:focused")
        registry.registerEventListener(self._beschrieben, "object:property-change:accessible-description")
        registry.registerEventListener(self._angesagt, "object:announcement")
        from gi.repository import GLib
        self._kontext = GLib.MainContext.default()

    def _gezeigt(self, ereignis):
        if ereignis.detail1 and ereignis.source.getRole() == sitzung.pyatspi.ROLE_NOTIFICATION:
            self.gehoert.append(ereignis.source.name)

    def _fokussiert(self, ereignis):
        if ereignis.detail1:
            self._fokus = ereignis.source
            # A window that takes the focus is read by its title and description.
            if ereignis.source.getRole() == sitzung.pyatspi.ROLE_FRAME and ereignis.source.description:
                self.gehoert.append(ereignis.source.description)
        elif ereignis.source == self._fokus:
            self._fokus = None

    def _beschrieben(self, ereignis):
        # Qt 6.4 sends no text with the change, and a reader has none to speak.
        if self._fokus is not None and ereignis.source == self._fokus and isinstance(ereignis.any_data, str) \
                and ereignis.any_data:
            self.gehoert.append(ereignis.any_data)

    def _angesagt(self, ereignis):
        if isinstance(ereignis.any_data, str) and ereignis.any_data:
            self.gehoert.append(ereignis.any_data)

    def pumpen(self):
        while self._kontext.pending():
            self._kontext.iteration(False)

    def neue(self, anzahl, was, zeit=30.0, bis=None):
        """The next announcements, once there are that many, or up to one."""
        def da():
            self.pumpen()
            if bis is not None:
                return any(t == bis or t.endswith(" " + bis) for t in self.gehoert[self._gelesen:])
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


def waehlen(vermutung):
    """The keys that choose a rule, list by list in the tab order, from lists
    with nothing chosen: each Down the next item."""
    tasten = []
    for nummer, q in enumerate(FENSTERREIHE):
        if nummer:
            tasten.append("Tab")
        tasten += ["Down"] * (ITEMS.index(vermutung[q]) + 1)
    return tasten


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

    def assertFokusBei(self, element, was):
        try:
            warten(lambda: "focused" in element.zustaende(), f"{element} to hold the focus {was}")
        except sitzung.Zeitueberschreitung as fehler:
            # Where the focus is instead, and whether the window has the keys.
            fenster = self.programm.fenster("frame", HAUPTTITEL)
            anderswo = [e for e in fenster.alle() if "focused" in e.zustaende()]
            raise AssertionError(f"{fehler}; focused: {anderswo}; the window: {sorted(fenster.zustaende())}") from None

    def assertMitTastenEinmal(self, gehoert):
        """The choice of mode, heard once, and its keys: from the window that
        takes the focus, or announced."""
        self.assertEqual(sum(t.startswith(STATUSTEXTE[2]) for t in gehoert), 1, gehoert)
        self.assertEqual(" ".join(gehoert), f"{STATUSTEXTE[2]} {TASTEN_WAHL}")

    def assertNichtsGewaehlt(self, listen):
        """The lists read as the screen shows them: nothing chosen."""
        self.assertEqual([liste.name for liste in listen], [NAMEN[q] for q in FENSTERREIHE])
        for liste in listen:
            self.assertEqual([k for k in liste.alle() if {"selected", "focused"} & k.zustaende()], [])

    def test_beide_modi_mit_der_tastatur(self):
        fenster = self.starten()
        ansagen = Ansagen(fenster)
        self.sitzung.tasten("p")
        # With the keys the screen offers: no control holds the focus to tell them.
        self.assertEqual(ansagen.neue(1, "the options"), [f"{STATUSTEXTE[2]} {TASTEN_WAHL}"])
        # Read when the window gets the focus: the window's description; where
        # Qt announces (6.8), a reader presents a window by its title alone,
        # and the window carries none.
        self.assertIn(fenster.knoten.description, (f"{STATUSTEXTE[2]} {TASTEN_WAHL}", ""))

        # What flat review walks: panes, the squares by quadrant, the status bar.
        self.assertEqual([e.name for e in fenster.alle("panel")],
                         ["Bedienfeld", NAMEN["(0;1)"], "Quadrant eins eins, bleibt leer", NAMEN["(0;0)"],
                          NAMEN["(1;0)"]])
        statusleiste = fenster.eines("status bar")
        self.assertEqual(statusleiste.name, STATUSTEXTE[2])
        self.assertEqual(statusleiste.eines("text", "Status").text, statusbox(2))
        flaeche = fenster.eines("image", "Zeichenfläche")
        self.assertEqual(flaeche.knoten.description, "Keine Figur.")
        self.assertEqual(figurteile(flaeche), [])
        # Each list says where its quadrant lies.
        for q, lage in zip(FENSTERREIHE, ("links oben", "links unten", "rechts unten")):
            self.assertEqual(fenster.eines("combo box", NAMEN[q]).knoten.description,
                             f"Hier geben Sie die Bildungsvorschrift ein, für das Viertel {lage}.")

        self.sitzung.tasten("alt+s")
        self.assertEqual(ansagen.neue(1, "the own mode"), [STATUSTEXTE[3]])
        listen = [fenster.eines("combo box", NAMEN[q]) for q in FENSTERREIHE]
        self.assertFokusBei(listen[0], "in the own mode")
        # Each list chosen with the arrow keys, the middle one twice, the last
        # one in its open popup.
        self.sitzung.tasten("Down", "Tab", "Down", "Down", "Tab", "alt+Down")
        warten(lambda: "expanded" in listen[2].zustaende(), "the last list's popup")
        # The popup opens on its first item. Chosen there, the list gets the
        # focus back and is read by its new name, not announced.
        self.sitzung.tasten("Return")
        self.assertEqual(ansagen.neue(4, "the choices"),
                         ["Quadrant null eins, I", "Quadrant null null, I", "Quadrant null null, R90", STATUSTEXTE[4]])
        self.assertFokusBei(listen[2], "after its popup")
        # Each list read back by its name, wherever the focus comes from.
        self.sitzung.tasten("shift+Tab")
        self.assertFokusBei(listen[1], "after Shift+Tab")
        self.assertEqual([liste.name for liste in listen],
                         ["Quadrant null eins, I", "Quadrant null null, R90", "Quadrant eins null, I"])

        # Shift+F10 opens the list's context menu, as the Menu key does.
        hilfe = self.programm.hilfe_aus_dem_kontextmenue(lambda: self.sitzung.tasten("shift+F10"))
        self.sitzung.tasten("Return")
        warten(lambda: not hilfe.sichtbar, "the help message to close")
        ansagen.pumpen()

        eigene = {"(0;1)": "I", "(0;0)": "R90", "(1;0)": "I"}
        self.sitzung.tasten("Return")
        gehoert = ansagen.neue(3, "the own figure")
        self.assertEqual((gehoert[0], gehoert[2]), (STATUSTEXTE[6], STATUSTEXTE[0]))
        beschreibung = gehoert[1]
        # The own figure is told as the computer's is, besides its rule.
        vorweg = f"Schwarz gezeichnet, die Figur der Bildungsvorschrift {vorschrift(eigene)}. "
        self.assertTrue(beschreibung.startswith(vorweg), beschreibung)
        sollfigur = sitzung.figur(EINSTELLUNGEN.figur, 3, *(eigene[q] for q in WERKZEUGREIHE))[1]
        self.assertEqual(skizze(beschreibung[len(vorweg):]), sollfigur)
        self.assertEqual(flaeche.knoten.description, beschreibung)
        teile = figurteile(flaeche)
        self.assertEqual(teile[0], "Ihre Figur: das Viertel rechts oben bleibt leer.")
        self.assertEqual(skizze(beschreibung_aus_teilen(teile, "Ihre Figur")), sollfigur)
        # OK, the next step, holds the focus; the status bar reads it all again.
        # By the role itself: its name changed between versions of the bus.
        ok = next(e for e in fenster.alle(name="OK") if e.knoten.getRole() == sitzung.pyatspi.ROLE_PUSH_BUTTON)
        self.assertFokusBei(ok, "after the own figure")
        self.assertEqual(statusleiste.name, f"{STATUSTEXTE[0]} {beschreibung}")
        self.sitzung.tasten("Return")
        self.assertMitTastenEinmal(ansagen.neue(None, "the start again", bis=TASTEN_WAHL))
        self.assertEqual(flaeche.knoten.description, "Keine Figur.")
        self.assertEqual(figurteile(flaeche), [])
        self.assertEqual(statusleiste.name, STATUSTEXTE[2])

        # A game won by what is heard alone, and one lost.
        for runde in ("won", "lost"):
            with self.subTest(runde=runde):
                self.sitzung.tasten("alt+l")
                gehoert = ansagen.neue(3, "the computer's figure")
                self.assertEqual((gehoert[0], gehoert[2]), (STATUSTEXTE[6], STATUSTEXTE[5]))
                einleitung = "Schwarz gezeichnet, die Figur des Computers. "
                self.assertTrue(gehoert[1].startswith(einleitung), gehoert[1])
                figur_des_computers = gehoert[1][len(einleitung):]
                self.assertNichtsGewaehlt(listen)
                self.assertFokusBei(listen[0], "after the computer's figure")
                # The figure in pieces, each short, that tell it as the long text does.
                teile_des_computers = figurteile(flaeche)
                self.assertEqual(len(teile_des_computers), 1 + 4 + 3 * 4, teile_des_computers)
                for teil in teile_des_computers:
                    self.assertLessEqual(len(teil.split()), WORTE_JE_TEIL, teil)
                aus_teilen = beschreibung_aus_teilen(teile_des_computers, "Figur des Computers")

                # Won from the pieces alone.
                vermutung = vermutung_aus(aus_teilen) if runde == "won" else dict.fromkeys(FENSTERREIHE, "I")
                # Heard as typed: a reader reads each choice before the next key.
                for taste in waehlen(vermutung):
                    vorher = len(ansagen.gehoert)
                    self.sitzung.tasten(taste)
                    if taste == "Down":
                        warten(lambda: ansagen.pumpen() or len(ansagen.gehoert) > vorher, f"the choice of {taste}")
                letzte_wahl = f"{NAMEN['(1;0)']}, {gesagt_als(vermutung['(1;0)'])}"
                gehoert = ansagen.neue(None, "the guess", bis=letzte_wahl)
                self.assertEqual(gehoert.count(STATUSTEXTE[4]), 1, gehoert)
                self.sitzung.tasten("Return")
                gehoert = ansagen.neue(3, "the guess drawn")
                self.assertEqual((gehoert[0], gehoert[2]), (STATUSTEXTE[6], STATUSTEXTE[7]))
                vermutung_gezeichnet = gehoert[1]
                self.assertFokusBei(ok, "after the guess")
                # The computer's figure is still there to walk, beside what is
                # left black and the guess.
                teile = figurteile(flaeche)
                self.assertEqual(teile[:len(teile_des_computers)], teile_des_computers)
                ganze = [e.name for e in flaeche.kinder()]
                self.assertEqual([g.split(":")[0] for g in ganze], ["Figur des Computers", "Schwarz bleibt",
                                                                    "Ihre Vermutung"])
                if runde == "won":
                    self.assertEqual(ganze[1], "Schwarz bleibt: kein Pixel.")
                for teil in teile:
                    self.assertLessEqual(len(teil.split()), WORTE_JE_TEIL, teil)
                self.sitzung.tasten("Return")
                gehoert = ansagen.neue(2, "the reveal")
                warten(lambda: fenster.eines("text", "Status").text == statusbox(8), "the reveal's status text")
                computer = gezeigte_vorschrift(fenster)
                aufgedeckt = f"Die Bildungsvorschrift des Computers ist {vorschrift(computer)}."
                self.assertEqual(gehoert, [STATUSTEXTE[8], aufgedeckt])
                self.assertEqual(flaeche.knoten.description, f"{vermutung_gezeichnet} {aufgedeckt}")
                self.assertEqual(statusleiste.name, f"{STATUSTEXTE[8]} {vermutung_gezeichnet} {aufgedeckt}")

                # What was said is what was drawn: the words sketch the
                # computer's figure, and the black left is counted by quarter.
                _, schwarz = sitzung.figur(EINSTELLUNGEN.figur, 9, *(computer[q] for q in WERKZEUGREIHE))
                _, gelb = sitzung.figur(EINSTELLUNGEN.figur, 9, *(vermutung[q] for q in WERKZEUGREIHE))
                self.assertEqual(skizze(figur_des_computers),
                                 sitzung.figur(EINSTELLUNGEN.figur, 3, *(computer[q] for q in WERKZEUGREIHE))[1])
                self.assertEqual(skizze(aus_teilen), skizze(figur_des_computers))
                uebrig = schwarz - gelb
                if runde == "won":
                    self.assertEqual(uebrig, set())
                if uebrig:
                    je_viertel = {lage: sum(1 for x, y in uebrig if (x >= 256, y < 256) == ab)
                                  for lage, ab in LAGE.items()}
                    schwarz_bleibt = "Schwarz bleibt " + ", ".join(
                        f"im Viertel {lage} {je_viertel[lage] or 'kein'} Pixel"
                        for lage in ("links oben", "links unten")) + f" und im Viertel rechts unten " \
                        f"{je_viertel['rechts unten'] or 'kein'} Pixel."
                else:
                    schwarz_bleibt = "Kein Pixel bleibt schwarz."
                vorweg = f"Ihre Vermutung gelb darüber gezeichnet. {schwarz_bleibt} Die Figur Ihrer Vermutung. "
                self.assertTrue(vermutung_gezeichnet.startswith(vorweg), vermutung_gezeichnet)
                figur_der_vermutung = vermutung_gezeichnet[len(vorweg):]
                self.assertEqual(skizze(figur_der_vermutung),
                                 sitzung.figur(EINSTELLUNGEN.figur, 3, *(vermutung[q] for q in WERKZEUGREIHE))[1])
                if runde == "won":
                    self.assertEqual(figur_der_vermutung, figur_des_computers)
                self.sitzung.tasten("Return")
                self.assertMitTastenEinmal(ansagen.neue(None, "the end of the round", bis=TASTEN_WAHL))

        # The secondary windows.
        self.sitzung.tasten("ctrl+t")
        uebersicht = self.programm.fenster("dialog", "Transformationen")
        # Each line with what its picture shows: the sense of a turn, and
        # where the white quarter goes.
        zeilen = uebersicht.knoten.description.splitlines()
        self.assertEqual([z.split(",")[0] for z in zeilen],
                         ["I: Identität", "R90: Drehung um 90°", "R180: Drehung um 180°", "R270: Drehung um 270°",
                          "H: Spiegelung an der Horizontalen", "V: Spiegelung an der Vertikalen",
                          "D+: Spiegelung an der positiven Diagonale", "D-: Spiegelung an der negativen Diagonale"])
        self.assertIn("gegen den Uhrzeigersinn", zeilen[1])
        for zeile, item in zip(zeilen, ITEMS):
            weiss = next(lage for lage, leer in LAGE.items() if item in LEERE_ECKE[leer])
            self.assertTrue(zeile.endswith(f"das weiße Viertel {'bleibt' if item in ('I', 'D+') else 'kommt nach'} "
                                           f"{weiss}."), zeile)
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


class MitLangsamemVorleser(Vorleser):
    """A screen reader slow to answer for the keys, as Orca is while it
    speaks: Qt holds each key press back until the accessibility registry
    has asked the readers, while a shortcut has its effect at once."""

    # Its own session, with the fixture and checks of the game above.
    test_beide_modi_mit_der_tastatur = None

    def registry_anhalten(self):
        """Stops the accessibility registry of this session for a moment,
        as a busy reader holds it up; the registry goes on when the test
        calls the function returned."""
        adresse = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                                  "/org/a11y/bus", "org.a11y.Bus.GetAddress"], check=True, capture_output=True,
                                 text=True).stdout.strip()
        antwort = subprocess.run(["dbus-send", f"--bus={adresse}", "--print-reply=literal",
                                  "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:org.a11y.atspi.Registry"],
                                 check=True, capture_output=True, text=True).stdout
        pid = int(antwort.split()[-1])
        os.kill(pid, signal.SIGSTOP)
        weiter = lambda: os.kill(pid, signal.SIGCONT)
        self.addCleanup(weiter)
        return weiter

    def test_kuerzel(self):
        fenster = self.starten()
        # Listening as a reader does.
        Ansagen(fenster)
        status = fenster.eines("text", "Status")
        self.sitzung.tasten("p")
        warten(lambda: status.text == statusbox(2), "status text 2")
        weiter = self.registry_anhalten()
        self.sitzung.tasten("alt+s")
        time.sleep(0.5)
        weiter()
        warten(lambda: status.text == statusbox(3), "status text 3")
        # The Alt press handed on after its shortcut leaves the focus where
        # the shortcut put it: the menu bar stays as it was.
        time.sleep(0.5)
        self.assertFokusBei(fenster.eines("combo box", NAMEN["(0;1)"]), "after Alt+S")
        self.assertEqual([e for e in fenster.alle("menu item") if "focused" in e.zustaende()], [])


class MitZwischenspeicher(unittest.TestCase):
    """A reader that keeps what it once read of a control, as libatspi keeps it
    for Orca, and learns of each change from the events alone."""

    maxDiff = None

    def setUp(self):
        self.sitzung = sitzung.Sitzung(1024, 768)
        self.addCleanup(self.sitzung.beenden)

    def test_gezeigtes_und_verborgenes_bleibt_wie_es_ist(self):
        # What flat review asks of each control, showing and visible, stays
        # true as the program shows and hides controls.
        from gi.repository import Atspi
        programm = self.sitzung.programm_starten(EINSTELLUNGEN.programm)
        self.addCleanup(programm.abbrechen)
        fenster = programm.fenster("frame", HAUPTTITEL)
        warten(lambda: "active" in fenster.zustaende(), "the main window to be active")
        # Listening for what is shown, as a reader does: Qt tells of it only then.
        ansagen = Ansagen(fenster)
        # libatspi keeps what it read in a reader's main loop, as Orca's, or
        # once a cache mask is set.
        programm.anwendung().knoten.set_cache_mask(Atspi.Cache.DEFAULT)
        # A notification is shown to be spoken, never drawn on the screen.
        elemente = [e for e in fenster.alle() if not e.hat_rolle("notification")]
        sicht = {"showing", "visible"}
        gemerkt = {e: sicht & e.zustaende() for e in elemente}
        status = fenster.eines("text", "Status")
        # The options shown for the start, then the lists for the own mode.
        for taste, n in (("p", 2), ("alt+s", 3)):
            with self.subTest(taste=taste):
                self.sitzung.tasten(taste)
                warten(lambda: status.text == statusbox(n), f"status text {n}")
                # The step's events came before the status text; handled here.
                ende = time.monotonic() + 0.5
                while time.monotonic() < ende:
                    ansagen.pumpen()
                    time.sleep(0.05)
                behalten = {e: sicht & e.zustaende() for e in elemente}
                for e in elemente:
                    e.knoten.clearCache()
                jetzt = {e: sicht & e.zustaende() for e in elemente}
                self.assertNotEqual(jetzt, gemerkt, "the step shows or hides no control")
                self.assertEqual({e: sorted(behalten[e]) for e in elemente if behalten[e] != jetzt[e]},
                                 {e: sorted(jetzt[e]) for e in elemente if behalten[e] != jetzt[e]},
                                 "what the reader keeps, against what the program says now")
                gemerkt = jetzt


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
        # Orca starts in a few seconds, on a busy machine in up to a minute.
        warten(lambda: any(a.name == "orca" for a in sitzung.pyatspi.Registry.getDesktop(0)), "Orca on the bus", 60)
        programm = self.sitzung.programm_starten(EINSTELLUNGEN.programm)
        self.addCleanup(programm.abbrechen)
        fenster = programm.fenster("frame", HAUPTTITEL)
        warten(lambda: "active" in fenster.zustaende(), "the main window to be active")
        status = fenster.eines("text", "Status")

        def gesagt(alles=False):
            with open(protokoll, encoding="utf-8", errors="replace") as datei:
                # SPEECH OUTPUT: 'text' {voice} or 'text'{voice}; and all of it,
                # what flat review says in a list of voices too: 'text'[{voice}]
                muster = re.compile(r"SPEECH OUTPUT: '(.*)' ?\[?\{" if alles else r"SPEECH OUTPUT: '(.*)' ?\{")
                return [glatt(treffer[1]) for treffer in map(muster.search, datei) if treffer]

        def bis_gesagt(bedingung, was):
            def da():
                # Orca writes its log in blocks: each key it hears adds to the block.
                self.sitzung.tasten("shift")
                time.sleep(0.5)
                return bedingung(gesagt())
            try:
                return warten(da, f"Orca to say {was}", 60)
            except AssertionError:
                print("Orca said:", *gesagt(), sep="\n  ", file=sys.stderr)
                raise

        def schritt(tasten, n):
            # A person listens before each key; Orca sees every key before the program does.
            for taste in tasten:
                time.sleep(1.5)
                self.sitzung.tasten(taste)
            warten(lambda: status.text == statusbox(n), f"status text {n}", 30)

        schritt(["p"], 2)
        # The mode by its shortcut, which Orca sees before the program does.
        schritt(["alt+l"], 5)
        # The guess from what Orca said of the computer's figure alone.
        einleitung = glatt("Schwarz gezeichnet, die Figur des Computers.")
        figur = bis_gesagt(lambda z: next((t for t in z if t.startswith(einleitung)), None), "the computer's figure")
        # The guess from the pieces alone, as Orca's flat review reads them:
        # Orca+KP_7 to the window's first line, then KP_9 line by line.
        # Orca writes its log in blocks: what it said before is counted apart.
        schon = len(bis_gesagt(lambda z: any(t.startswith(glatt(STATUSTEXTE[5])) for t in z) and z,
                               "the guess's status text"))
        time.sleep(1.5)
        self.sitzung.xdotool("keydown", "Insert", "key", "KP_Home", "keyup", "Insert")
        for _ in range(40):
            time.sleep(0.5)
            self.sitzung.tasten("KP_Page_Up")

        def teile_gehoert(_):
            teile = {t.rstrip(".") + "." for zeile in gesagt(alles=True)
                     for t in re.findall(r"Figur des Computers[,:][^.]*(?:\.|$)", zeile)}
            return sorted(teile) if len(teile) == 1 + 4 + 3 * 4 else None
        teile = bis_gesagt(teile_gehoert, "the pieces of the computer's figure")
        for teil in teile:
            self.assertLessEqual(len(teil.split()), WORTE_JE_TEIL, teil)
        aus_teilen = beschreibung_aus_teilen(teile, "Figur des Computers")
        self.assertEqual(skizze(aus_teilen), skizze(figur[len(einleitung):].lstrip(". ") + "."))
        vermutung = vermutung_aus(aus_teilen)
        # What flat review read of the whole window, the status box too, apart,
        # once Orca has read its last line.
        time.sleep(2)
        gelesen = range(schon, len(bis_gesagt(lambda z: z, "the end of flat review")))
        # Orca answers for a key it takes late on a busy machine, and Qt hands
        # the key on: a page or home key chose the first list's first item.
        vorbelegt = any(gesagt()[i].startswith(f"{NAMEN['(0;1)']}, I") for i in gelesen)
        # Shift+F10 opens the focused list's help menu, its item spoken.
        time.sleep(1.5)
        self.sitzung.tasten("shift+F10")
        bis_gesagt(lambda z: any(t.startswith("Hilfe") for t in z), "the help menu's item")
        self.sitzung.tasten("Escape")
        # The last list chosen in its open popup, which opens on its first
        # item, with Return.
        tasten = waehlen({**vermutung, "(1;0)": "I"})[:-1]
        if vorbelegt:
            tasten.remove("Down")
        tasten += ["alt+Down"] + ["Down"] * ITEMS.index(vermutung["(1;0)"]) + ["Return"]
        schritt(tasten, 4)
        schritt(["Return"], 7)
        schritt(["Return"], 8)
        aufgedeckt = glatt(f"Die Bildungsvorschrift des Computers ist {vorschrift(gezeigte_vorschrift(fenster))}.")
        bis_gesagt(lambda z: aufgedeckt in z, "the computer's rule")
        vorher = gesagt()
        # Orca's command to read the status bar: its key, Insert, with keypad Enter twice.
        time.sleep(1.5)
        self.sitzung.xdotool("keydown", "Insert", "key", "KP_Enter", "KP_Enter", "keyup", "Insert")
        gehoert = bis_gesagt(lambda z: len(z) > len(vorher) and any(aufgedeckt in t for t in z[len(vorher):]) and z,
                             "the status bar with the result")
        print("Orca said:", *gehoert, sep="\n  ", file=sys.stderr)

        gewonnen = glatt("Ihre Vermutung gelb darüber gezeichnet. Kein Pixel bleibt schwarz.")
        choices = [glatt(f"{NAMEN[q]}, {gesagt_als(vermutung[q])}") for q in FENSTERREIHE]
        # Each status text and each result once, until the status bar is read;
        # a reader's own reading of the window, as the menu gives it back, apart.
        vorher = [t for i, t in enumerate(vorher)
                  if i not in gelesen and (i == 0 or not vorher[i - 1].startswith(HAUPTTITEL))]
        for text, mal in [(STATUSTEXTE[2], 1), (STATUSTEXTE[6], 2), (einleitung, 1), (STATUSTEXTE[5], 1),
                          (STATUSTEXTE[4], 1), (gewonnen, 1), (STATUSTEXTE[7], 1), (STATUSTEXTE[8], 1),
                          (aufgedeckt, 1), *((wahl, 1) for wahl in choices[1:]),
                          (choices[0], 0 if vorbelegt and vermutung["(0;1)"] == "I" else 1)]:
            self.assertEqual(sum(t.startswith(glatt(text)) for t in vorher), mal, f"how often Orca says {text!r}")
        # What Orca must say, in this order, whatever else it says between.
        erwartet = [
            HAUPTTITEL, STATUSTEXTE[1], STATUSTEXTE[2], STATUSTEXTE[6], einleitung, STATUSTEXTE[5],
            choices[0], NAMEN["(0;0)"], choices[1], NAMEN["(1;0)"], choices[2], STATUSTEXTE[4],
            STATUSTEXTE[6], gewonnen, STATUSTEXTE[7], STATUSTEXTE[8], aufgedeckt, STATUSTEXTE[8],
        ]
        rest = iter(gehoert)
        for text in erwartet:
            self.assertTrue(any(z.startswith(glatt(text)) for z in rest), f"Orca to say {text!r} after what came before")
        # The focus on OK once the guess is drawn: Orca 48 tells it before
        # what came earlier, Orca 43 after.
        vermutet = max(i for i, t in enumerate(vorher) if t.startswith(glatt(STATUSTEXTE[4])))
        self.assertTrue(any(t.startswith("OK") for t in vorher[vermutet:]), "Orca to say where the focus is")
        # Stale speech: nothing of the drawing's wait after its result.
        letzte_wartezeit = max(i for i, t in enumerate(vorher) if t.startswith(glatt(STATUSTEXTE[6])))
        self.assertLess(letzte_wartezeit, next(i for i, t in enumerate(vorher) if t.startswith(gewonnen)))


def glatt(text):
    """What Orca says, without what one version adds and another leaves out:
    sentence ends, a role word after an announcement, runs of spaces."""
    text = re.sub(r"\s+", " ", text).strip()
    text = re.sub(r"\s*\b(notification|Benachrichtigung)$", "", text)
    return text.rstrip(". ")


def main():
    sitzung.testprogramm(EINSTELLUNGEN, __doc__, ("--figur", dict(required=True, help="the quadrelwerk_figur tool")))

if __name__ == "__main__":
    main()
