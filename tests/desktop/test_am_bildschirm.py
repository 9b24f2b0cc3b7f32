# SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program on a real X screen with a window manager, driven with the
mouse and the keyboard as a person drives it, and checked by what a person
sees on the screen and hears from a screen reader.

    dbus-run-session -- python3 test_am_bildschirm.py --programm BIN --figur TOOL --bildschirm 1024x768
"""

import argparse
import subprocess
import time
import unittest

import sitzung
from sitzung import HAUPTTITEL, statusbox, warten

SCHWARZ = (0, 0, 0)
GELB = (255, 255, 0)

# What each screen gets: the side of the drawing area, which is also the side
# of the figure's grid.
FLAECHE = {(1024, 768): 512, (800, 600): 512, (640, 480): 256}

# The three quadrants a rule fills, in the order the figure tool takes them.
QUADRANTEN = ("(0;0)", "(0;1)", "(1;0)")

EINSTELLUNGEN = argparse.Namespace()


class AmBildschirm(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.breite, cls.hoehe = EINSTELLUNGEN.bildschirm
        cls.seite = FLAECHE[EINSTELLUNGEN.bildschirm]
        cls.stufenzahl = cls.seite.bit_length() - 1
        cls.sitzung = sitzung.Sitzung(cls.breite, cls.hoehe)

    @classmethod
    def tearDownClass(cls):
        cls.sitzung.beenden()

    def tearDown(self):
        if getattr(self, "programm", None):
            self.programm.abbrechen()

    # ---- steps -----------------------------------------------------------

    def starten(self):
        """Starts the program and returns its main window once it is shown."""
        self.programm = self.sitzung.programm_starten(EINSTELLUNGEN.programm)
        # The first window of a run is moved into place once the window
        # manager has framed it; a person clicks a moment later.
        if self.hoehe == 480:
            frage = self.programm.fenster("alert", "Zu geringe Auflösung")
            self.gerahmt_abwarten("Zu geringe Auflösung", "alert")
            self.sitzung.klicken(frage.eines("push button", "Ja"))
        self.fenster = self.programm.fenster("frame", HAUPTTITEL)
        self.gerahmt_abwarten(HAUPTTITEL, "frame")
        # A person types once the window has the keys; on a busy machine the
        # window manager can give them a moment after the window appears.
        warten(lambda: "active" in self.fenster.zustaende(), "the main window to be active")
        return self.fenster

    def status_abwarten(self, n, zeit=30.0):
        erwartet = statusbox(n)
        warten(lambda: self.fenster.eines("text").text == erwartet, f"status text {n}", zeit)

    def knopf(self, name):
        return self.fenster.eines("push button", name)

    def quadrat(self, quadrant):
        """The square of a quadrant: the squares with a list, in the window's
        order, hold the upper left, the lower left and the lower right one."""
        quadrate = [q for q in self.fenster.alle("panel") if any(k.hat_rolle("combo box") for k in q.kinder())]
        self.assertEqual(len(quadrate), 3, "squares with a list")
        return quadrate[("(0;1)", "(0;0)", "(1;0)").index(quadrant)]

    def liste(self, quadrant):
        return self.quadrat(quadrant).eines("combo box")

    def beschriftung(self, quadrant):
        """The label in the square of a quadrant, whatever it reads."""
        return self.quadrat(quadrant).eines("label")

    def klicken_wenn_bereit(self, element):
        warten(lambda: element.sichtbar and element.aktiv, f"{element} to be shown and enabled")
        self.sitzung.klicken(element)

    def waehlen(self, quadrant, symmetrie):
        """Opens a quadrant's list with the mouse and clicks an item."""
        liste = self.liste(quadrant)
        warten(lambda: liste.sichtbar and liste.aktiv, f"the list of {quadrant}")
        self.sitzung.eintrag_waehlen(liste, symmetrie)
        warten(lambda: self.beschriftung(quadrant).name == symmetrie, f"label of {quadrant} to read {symmetrie}")

    def vorschrift_eingeben(self, vorschrift):
        for quadrant, symmetrie in zip(QUADRANTEN, vorschrift):
            self.waehlen(quadrant, symmetrie)
        self.status_abwarten(4)

    def zeichenflaeche(self):
        flaeche = self.fenster.eines("image", "Zeichenfläche")
        x, y, b, h = flaeche.rechteck
        self.assertEqual((b, h), (self.seite, self.seite), "size of the drawing area")
        return x, y

    def figur(self, vorschrift):
        seite, punkte = sitzung.figur(EINSTELLUNGEN.figur, self.stufenzahl, *vorschrift)
        self.assertEqual(seite, self.seite)
        return punkte

    def ruhiges_foto(self):
        """A screenshot once the drawing area has stopped changing."""
        x0, y0 = self.zeichenflaeche()
        return self.sitzung.ruhiges_foto((x0, y0, self.seite, self.seite))

    def flaeche_lesen(self, foto):
        """The black and the yellow pixels of the drawing area in a screenshot,
        and the colours of all the others."""
        x0, y0 = self.zeichenflaeche()
        schwarz, gelb, uebrige = set(), set(), set()
        for y in range(self.seite):
            for x, farbe in enumerate(foto.zeile(x0, y0 + y, self.seite)):
                if farbe == SCHWARZ:
                    schwarz.add((x, y))
                elif farbe == GELB:
                    gelb.add((x, y))
                else:
                    uebrige.add(farbe)
        return schwarz, gelb, uebrige

    def assertFlaecheZeigt(self, schwarz, gelb=frozenset(), was="the figure", foto=None):
        """The drawing area shows exactly these black and yellow pixels on a
        plain background."""
        if foto is None:
            foto = self.ruhiges_foto()
        gesehen_schwarz, gesehen_gelb, uebrige = self.flaeche_lesen(foto)
        self.assertEqual(len(uebrige), 1, f"{was}: the background is one colour, not {sorted(uebrige)[:5]}")
        for farbe, gesehen, erwartet in (("black", gesehen_schwarz, schwarz), ("yellow", gesehen_gelb, gelb)):
            zuviel, fehlt = sorted(gesehen - erwartet), sorted(erwartet - gesehen)
            self.assertEqual((len(zuviel), len(fehlt)), (0, 0),
                             f"{was}: {farbe} pixels (x, y) too many {zuviel[:5]}, missing {fehlt[:5]}")

    # ---- tests -----------------------------------------------------------

    def test_startbildschirm(self):
        fenster = self.starten()
        self.status_abwarten(1)
        titel = [e.name for e in fenster.alle("label", nur_sichtbare=True)]
        self.assertEqual(titel, ["Modifiziertes Quadrelwerk", "Quadrelwerk-Team", "Dezember 2000"])
        start = self.knopf(" Programm Starten")
        self.assertTrue(start.sichtbar and start.aktiv, start.zustaende())
        gezeigt = {e.name for e in fenster.alle("push button", nur_sichtbare=True)}
        self.assertEqual(gezeigt, {" Programm Starten"})
        self.assertEqual(fenster.alle("combo box", nur_sichtbare=True), [])

        foto = self.ruhiges_foto()
        # The cover: 256 bands from navy down to white, left of every title.
        x0, y0 = self.zeichenflaeche()
        baender = [foto.pixel(x0 + 2, y0 + y) for y in range(self.seite)]
        erwartet = [(i, i, 128 + i // 2) for i in (y * 256 // self.seite for y in range(self.seite))]
        self.assertEqual(baender, erwartet)
        # The start button: blue face, light blue edges at top and left, black
        # and dark blue at bottom and right, a white caption.
        x, y, b, h = start.rechteck
        mitte = y + h // 2
        self.assertEqual([foto.pixel(x + i, mitte) for i in range(4)],
                         [(127, 127, 255), (127, 127, 255), (0, 0, 255), (0, 0, 255)])
        self.assertEqual([foto.pixel(x + b - 1 - i, mitte) for i in range(3)],
                         [SCHWARZ, (0, 0, 102), (0, 0, 255)])
        self.assertEqual(foto.pixel(x + 3, y), (127, 127, 255))
        self.assertEqual(foto.pixel(x + 3, y + h - 1), SCHWARZ)
        weiss = sum(foto.pixel(x + i, y + j) == (255, 255, 255) for i in range(b) for j in range(h))
        self.assertGreater(weiss, 50, "the caption's white pixels")

    def test_eigene_vorschrift_pixelgenau(self):
        self.starten()
        self.klicken_wenn_bereit(self.knopf(" Programm Starten"))
        self.status_abwarten(2)
        vorschriften = [("I", "I", "I"), ("R90", "H", "D-"), ("D+", "R270", "V")]
        for nummer, vorschrift in enumerate(vorschriften):
            with self.subTest(vorschrift="/".join(vorschrift)):
                if nummer == 0:
                    self.klicken_wenn_bereit(self.knopf("Selbst Vorgeben"))
                else:
                    warten(lambda: self.knopf("Selbst Vorgeben").aktiv, "the mode buttons")
                    self.sitzung.tasten("alt+s")
                self.status_abwarten(3)
                self.assertFalse(self.knopf("OK").aktiv, "OK before a rule is entered")
                self.assertEqual([self.beschriftung(q).name for q in QUADRANTEN], list(QUADRANTEN))
                # Named for the ear: a reader spells brackets and semicolons out.
                self.assertEqual([self.liste(q).name for q in QUADRANTEN],
                                 ["Quadrant null null", "Quadrant null eins", "Quadrant eins null"])
                self.vorschrift_eingeben(vorschrift)
                if nummer == 0:
                    self.klicken_wenn_bereit(self.knopf("OK"))
                else:
                    self.sitzung.tasten("Return")
                self.status_abwarten(0)
                self.assertFlaecheZeigt(self.figur(vorschrift), was="/".join(vorschrift))
                self.sitzung.tasten("Return")
                self.status_abwarten(2)

    def test_vermutung_ueber_der_figur_des_computers(self):
        self.starten()
        self.sitzung.tasten("p")
        self.status_abwarten(2)
        warten(lambda: self.knopf("Vorgeben Lassen").aktiv, "the mode buttons")
        self.sitzung.tasten("alt+l")
        self.status_abwarten(5)
        foto_computer = self.ruhiges_foto()
        vermutung = ("V", "D+", "R180")
        self.vorschrift_eingeben(vermutung)
        self.sitzung.tasten("Return")
        self.status_abwarten(7)
        foto_vermutung = self.ruhiges_foto()
        self.assertEqual([self.beschriftung(q).name for q in QUADRANTEN], list(vermutung))

        self.klicken_wenn_bereit(self.knopf("OK"))
        self.status_abwarten(8)
        computer = tuple(self.beschriftung(q).name for q in QUADRANTEN)
        self.assertTrue(all(s in ("I", "R90", "R180", "R270", "H", "V", "D+", "D-") for s in computer), computer)

        schwarz = self.figur(computer)
        gelb = self.figur(vermutung)
        name = "/".join(computer)
        self.assertFlaecheZeigt(schwarz, foto=foto_computer, was=f"the computer's figure {name}")
        self.assertFlaecheZeigt(schwarz - gelb, gelb, f"the guess over {name}", foto_vermutung)
        # Revealing the rule leaves the picture as it was.
        self.assertFlaecheZeigt(schwarz - gelb, gelb, f"the guess over {name}, revealed")

    def test_uebersicht_info_und_hilfe(self):
        fenster = self.starten()
        self.sitzung.klicken(fenster.eines("menu item", "Hilfe"))
        self.klicken_wenn_bereit(fenster.eines("menu item", "Übersicht über die Transformationen"))
        uebersicht = self.programm.fenster("dialog", "Transformationen")
        zeilen = [z.split(":")[0].strip() for z in uebersicht.eines("text").text.splitlines()]
        self.assertEqual(zeilen, ["I", "R90", "R180", "R270", "H", "V", "D+", "D-"])
        warten(lambda: not fenster.aktiv, "the main window disabled under the overview")
        # Closed from the window manager's title bar, the overview gives the main window back.
        self.sitzung.tasten("alt+F4")
        warten(lambda: not uebersicht.sichtbar, "the overview to close")
        warten(lambda: fenster.aktiv, "the main window enabled again")

        self.sitzung.klicken(fenster.eines("menu item", "Hilfe"))
        self.klicken_wenn_bereit(fenster.eines("menu item", "Info"))
        info = self.programm.fenster("dialog", "Infos")
        zeilen = [e.name for e in info.alle("label", nur_sichtbare=True)]
        self.assertEqual(zeilen[:5], ["Modifiziertes Quadrelwerk", "V1.0", "Das Quadrelwerk-Team",
                                      "quadrelwerk@example.org", "Home Page"])
        self.assertTrue(zeilen[5].startswith("Das Modifizierte Quadrelwerk stellt das Sierpinski - Dreieck"))
        self.sitzung.klicken(info.eines("push button", "OK"))
        warten(lambda: not info.sichtbar, "the about box to close")

        # Help is the lists' context menu.
        self.klicken_wenn_bereit(self.knopf(" Programm Starten"))
        self.klicken_wenn_bereit(self.knopf("Selbst Vorgeben"))
        liste = self.liste("(0;0)")
        warten(lambda: liste.sichtbar, "the lists")
        hilfe = self.programm.hilfe_aus_dem_kontextmenue(lambda: self.sitzung.klicken(liste, taste=3))
        self.assertEqual([e.name for e in hilfe.alle("label", nur_sichtbare=True)],
                         ["Hier wählen Sie die Transformationen aus."])
        self.sitzung.klicken(hilfe.eines("push button", "OK"))
        warten(lambda: not hilfe.sichtbar, "the help message to close")

    def test_beenden(self):
        self.starten()
        # The window manager's close asks first; No keeps the program.
        self.sitzung.tasten("alt+F4")
        frage = self.programm.fenster("alert", "Ende ?")
        self.assertEqual([e.name for e in frage.alle("label", nur_sichtbare=True)],
                         ["Wollen Sie das Programm wirklich beenden ?"])
        self.sitzung.klicken(frage.eines("push button", "Nein"))
        warten(lambda: not frage.sichtbar, "the question to close")
        self.assertIsNone(self.programm.prozess.poll())
        self.assertTrue(self.fenster.sichtbar)

        # Ctrl+B and Yes end the program, once the window manager has given
        # the main window its keys back.
        warten(lambda: "active" in self.fenster.zustaende(), "the main window to be active again")
        self.sitzung.tasten("ctrl+b")
        frage = self.programm.fenster("alert", "Ende ?")
        self.sitzung.klicken(frage.eines("push button", "Ja"))
        self.assertEqual(self.programm.ende_abwarten(), 0)

    def test_schliessen_waehrend_der_frage(self):
        """The window manager's close (_NET_CLOSE_WINDOW, as its close box and
        system menu send it) while the exit question is open ends nothing;
        only Yes ends the program."""
        self.starten()
        hauptfenster, = self.sitzung.sichtbare_fenster(HAUPTTITEL, self.programm.prozess.pid)
        for antwort in ("Nein", "Ja"):
            warten(lambda: "active" in self.fenster.zustaende(), "the main window to be active")
            self.sitzung.tasten("ctrl+b")
            frage = self.programm.fenster("alert", "Ende ?")
            subprocess.run(["wmctrl", "-i", "-c", hauptfenster], env=self.sitzung.umgebung, check=True)
            # Nothing to wait for but time: the request must change nothing.
            ende = time.monotonic() + 1.5
            while time.monotonic() < ende:
                self.assertIsNone(self.programm.prozess.poll(), "the program ended without a Yes")
                time.sleep(0.1)
            self.assertTrue(frage.sichtbar and self.fenster.sichtbar, "the question and the window stay")
            self.sitzung.klicken(frage.eines("push button", antwort))
        self.assertEqual(self.programm.ende_abwarten(), 0)

    def test_tastatur_nach_fragen_und_moduswahl(self):
        self.starten()
        self.sitzung.tasten("p")
        self.status_abwarten(2)
        # "Nein" to the exit question gives the focus to no control: Enter
        # then does nothing on the option choice, so Alt+L still starts a game.
        self.sitzung.tasten("alt+F4")
        frage = self.programm.fenster("alert", "Ende ?")
        self.sitzung.klicken(frage.eines("push button", "Nein"))
        warten(lambda: not frage.sichtbar, "the question to close")
        warten(lambda: "active" in self.fenster.zustaende(), "the main window to be active again")
        self.sitzung.tasten("Return")
        self.sitzung.tasten("alt+l")
        self.status_abwarten(5)
        # A mode begins with the focus on the first list: typing picks an item.
        self.sitzung.tasten("r", "9")
        warten(lambda: self.beschriftung("(0;1)").name == "R90", "the list of (0;1) to read R90")
        self.waehlen("(0;0)", "I")
        self.waehlen("(1;0)", "I")
        for status in (7, 8, 2):
            self.sitzung.tasten("Return")
            self.status_abwarten(status)
        self.sitzung.tasten("alt+s")
        self.status_abwarten(3)
        self.sitzung.tasten("h")
        warten(lambda: self.beschriftung("(0;1)").name == "H", "the list of (0;1) to read H")

    def gerahmt_abwarten(self, titel, rolle="dialog"):
        """The framed place of a window of the program once it stands centred
        on the screen (within 2 pixels), as the window manager shows it."""
        self.programm.fenster(rolle, titel)
        def mittig():
            fenster = self.sitzung.sichtbare_fenster(titel)
            if len(fenster) != 1:
                return None
            x, y, b, h = lage = self.sitzung.gerahmt(fenster[0])
            soll_x, soll_y = max((self.breite - b) // 2, 0), max((self.hoehe - h) // 2, 0)
            return lage if abs(x - soll_x) <= 2 and abs(y - soll_y) <= 2 else None
        try:
            return warten(mittig, f"the window {titel} centred by its frame", 5)
        except sitzung.Zeitueberschreitung:
            fenster = self.sitzung.sichtbare_fenster(titel)
            self.fail(f"{titel} stands at {[self.sitzung.gerahmt(f) for f in fenster]} on {self.breite}x{self.hoehe}")

    def test_fenster_mittig_und_die_uebersicht_vorn(self):
        # Starting waits for the question (at 480 pixels) and the main window
        # to stand centred by their frames.
        fenster = self.starten()
        x, y, b, h = self.gerahmt_abwarten(HAUPTTITEL, "frame")
        self.assertTrue(x >= 0 and y >= 0 and x + b <= self.breite and y + h <= self.hoehe,
                        f"the framed main window {b}x{h} at {x},{y} lies wholly on the screen")

        self.sitzung.klicken(fenster.eines("menu item", "Hilfe"))
        self.klicken_wenn_bereit(fenster.eines("menu item", "Info"))
        info = self.programm.fenster("dialog", "Infos")
        self.gerahmt_abwarten("Infos")
        self.sitzung.klicken(info.eines("push button", "OK"))
        warten(lambda: not info.sichtbar, "the about box to close")

        self.sitzung.klicken(fenster.eines("menu item", "Hilfe"))
        self.klicken_wenn_bereit(fenster.eines("menu item", "Übersicht über die Transformationen"))
        uebersicht = self.programm.fenster("dialog", "Transformationen")
        ux, uy, ub, uh = self.gerahmt_abwarten("Transformationen")
        haupt = int(self.sitzung.sichtbare_fenster(HAUPTTITEL)[0])
        vorn = int(self.sitzung.sichtbare_fenster("Transformationen")[0])
        # The disabled main window's client area, its title bar and its close box.
        # The client area last: the window manager gives the keys to the window clicked.
        for was, punkt in (("title bar", (x + b // 4, y + 8)), ("close box", (x + b - 10, y + 8)),
                           ("client area", (x + 10, y + h - 10))):
            self.sitzung.klicken_bei(*punkt)
            time.sleep(0.3)
            stapel = self.sitzung.stapel()
            self.assertGreater(stapel.index(vorn), stapel.index(haupt), f"the overview in front after a click on the {was}")
        self.assertTrue(uebersicht.sichtbar)
        # It also keeps the keys: Enter presses its OK.
        warten(lambda: "active" in uebersicht.zustaende(), "the overview to be the active window")
        self.sitzung.tasten("Return")
        warten(lambda: not uebersicht.sichtbar, "the overview to close")
        warten(lambda: fenster.aktiv, "the main window enabled again")

    def test_geringe_aufloesung_abgelehnt(self):
        if self.hoehe != 480:
            self.skipTest("asked only on a screen 480 pixels high")
        self.programm = self.sitzung.programm_starten(EINSTELLUNGEN.programm)
        frage = self.programm.fenster("alert", "Zu geringe Auflösung")
        self.gerahmt_abwarten("Zu geringe Auflösung", "alert")
        self.assertEqual([e.name for e in frage.alle("label", nur_sichtbare=True)],
                         ["Das Programm wurde für Auflösungen ab 800x600 geschrieben. Trotzdem ausführen ?"])
        self.assertEqual(self.sitzung.sichtbare_fenster(HAUPTTITEL), [])
        self.sitzung.klicken(frage.eines("push button", "Nein"))
        # Until the process is gone, no main window comes up, not even briefly.
        while self.programm.prozess.poll() is None:
            self.assertEqual(self.sitzung.sichtbare_fenster(HAUPTTITEL), [])
        self.assertEqual(self.programm.ende_abwarten(), 0)


def main():
    sitzung.testprogramm(EINSTELLUNGEN, __doc__, ("--figur", dict(required=True, help="the quadrelwerk_figur tool")),
                         ("--bildschirm", dict(required=True, type=lambda text: tuple(int(z) for z in text.split("x")),
                                               help="the screen's size, 1024x768, 800x600 or 640x480")))

if __name__ == "__main__":
    main()
