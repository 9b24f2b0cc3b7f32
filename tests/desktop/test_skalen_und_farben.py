# SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program at fractional scale factors and under a dark desktop
colour scheme, on X screens with a window manager: the design stays as drawn.

    dbus-run-session -- python3 test_skalen_und_farben.py --programm BIN --faktor 1.25 [TEST]

One screen per run, as the accessibility bus of a D-Bus session serves one.
"""

import argparse
import collections
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import sitzung
from sitzung import HAUPTTITEL, statusbox, warten

EINSTELLUNGEN = argparse.Namespace()

# KDE's Breeze Dark as its kdeglobals gives it, read by Qt's KDE platform theme.
BREEZE_DARK = {
    "Colors:Button": ("49,54,59", "239,240,241"),
    "Colors:Selection": ("61,174,233", "252,252,252"),
    "Colors:Tooltip": ("49,54,59", "239,240,241"),
    "Colors:View": ("35,38,41", "239,240,241"),
    "Colors:Window": ("49,54,59", "239,240,241"),
}


def breeze_dark(konfiguration):
    """The environment of a KDE desktop in Breeze Dark, its kdeglobals in konfiguration."""
    with open(os.path.join(konfiguration, "kdeglobals"), "w", encoding="utf-8") as datei:
        datei.write("[General]\nColorScheme=BreezeDark\n")
        for gruppe, (grund, schrift) in BREEZE_DARK.items():
            datei.write(f"\n[{gruppe}]\nBackgroundNormal={grund}\nForegroundNormal={schrift}\n")
    return dict(XDG_CURRENT_DESKTOP="KDE", KDE_SESSION_VERSION="5")


def leuchtdichte(farbe):
    """The relative luminance of an sRGB colour, as the WCAG define it."""
    def kanal(wert):
        wert /= 255
        return wert / 12.92 if wert <= 0.04045 else ((wert + 0.055) / 1.055) ** 2.4
    r, g, b = (kanal(w) for w in farbe)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def kontrast(a, b):
    hell, dunkel = sorted((leuchtdichte(a), leuchtdichte(b)), reverse=True)
    return (hell + 0.05) / (dunkel + 0.05)


class SkalenUndFarben(unittest.TestCase):
    def setUp(self):
        self.sitzung = None
        self.programm = None

    def tearDown(self):
        if self.programm:
            self.programm.abbrechen()
        if self.sitzung:
            self.sitzung.beenden()

    def starten(self, breite, hoehe, **umgebung):
        self.sitzung = sitzung.Sitzung(breite, hoehe)
        self.programm = self.sitzung.programm_starten(EINSTELLUNGEN.programm, umgebung=umgebung)
        self.fenster = self.programm.fenster("frame", HAUPTTITEL)
        return self.fenster

    def test_titelrahmen_geschlossen(self):
        # A screen whose logical size is 800 x 600, so the medium layout.
        faktor = EINSTELLUNGEN.faktor
        breite, hoehe = round(800 * faktor), round(600 * faktor)
        fenster = self.starten(breite, hoehe, QT_SCALE_FACTOR=str(faktor))
        titel = warten(lambda: fenster.alle("label", "Modifiziertes Quadrelwerk", nur_sichtbare=True),
                       "the first title")[0]
        foto = self.sitzung.ruhiges_foto()
        # Qt reports the extents in logical pixels.
        x, y, b, h = (round(w * faktor) for w in titel.rechteck)
        rand = 6
        bereich = [(i, j) for j in range(y - rand, y + h + rand) for i in range(x - rand, x + b + rand)]
        rot = [p for p in bereich if foto.pixel(*p) == (255, 0, 0)]
        self.assertTrue(rot, "red pixels of the frame")
        links, rechts = min(p[0] for p in rot), max(p[0] for p in rot)
        oben, unten = min(p[1] for p in rot), max(p[1] for p in rot)
        # Red, or red under the white caption's edge.
        rahmen = lambda p: foto.pixel(*p)[0] == 255 and foto.pixel(*p)[1] == foto.pixel(*p)[2]
        kanten = {"top": [(i, oben) for i in range(links, rechts + 1)],
                  "bottom": [(i, unten) for i in range(links, rechts + 1)],
                  "left": [(links, j) for j in range(oben, unten + 1)],
                  "right": [(rechts, j) for j in range(oben, unten + 1)]}
        offen = {kante: len([p for p in punkte if not rahmen(p)]) for kante, punkte in kanten.items()}
        self.assertEqual(offen, dict.fromkeys(kanten, 0), f"pixels missing from the frame at {faktor}")
        # The label's face runs from blue to black: no red and no green.
        draussen = [p for p in bereich if not (links <= p[0] <= rechts and oben <= p[1] <= unten)
                    and foto.pixel(*p)[:2] == (0, 0)]
        self.assertEqual(draussen[:5], [], f"pixels of the label's face outside its frame at {faktor}")
        print(f"scale {faktor}: frame {rechts - links + 1} x {unten - oben + 1}, {len(rot)} red pixels",
              file=sys.stderr)

    def test_dunkles_farbschema(self):
        konfiguration = tempfile.mkdtemp(prefix="quadrelwerk-kde-")
        self.addCleanup(shutil.rmtree, konfiguration, ignore_errors=True)
        dunkel = dict(breeze_dark(konfiguration), XDG_CONFIG_HOME=konfiguration)
        fenster = self.starten(800, 600, **dunkel)
        # A plain Qt program on the same desktop does get the dark colours.
        if EINSTELLUNGEN.probe:
            probe = subprocess.run([EINSTELLUNGEN.probe], env=dict(self.sitzung.umgebung, **dunkel),
                                   check=True, capture_output=True, text=True).stdout.strip()
            self.assertEqual(probe, BREEZE_DARK["Colors:Window"][0], "the window colour Qt takes from the fixture")
        status = fenster.eines("text")
        warten(lambda: status.text == statusbox(1), "the start screen")
        # The computer draws its figure in black.
        self.sitzung.tasten("p")
        warten(lambda: status.text == statusbox(2), "the mode buttons")
        warten(lambda: fenster.eines("push button", "Vorgeben Lassen").aktiv, "the mode buttons enabled")
        self.sitzung.tasten("alt+l")
        warten(lambda: status.text == statusbox(5), "the computer's figure", 30)
        foto = self.sitzung.ruhiges_foto()

        def farben(element):
            x, y, b, h = element.rechteck
            return collections.Counter(foto.pixel(i, j) for j in range(y + 2, y + h - 2) for i in range(x + 2, x + b - 2))

        flaeche = farben(fenster.eines("image", "Zeichenfläche"))
        self.assertGreater(flaeche[(0, 0, 0)], 1000, "black pixels of the figure")
        grund = max((f for f in flaeche if f != (0, 0, 0)), key=flaeche.get)
        text = farben(status)
        textgrund = text.most_common(1)[0][0]
        schrift = min(text, key=leuchtdichte)
        werte = {"figure": kontrast((0, 0, 0), grund), "status text": kontrast(schrift, textgrund)}
        print(f"dark scheme: figure on {grund} {werte['figure']:.2f}:1, status text {schrift} on {textgrund} "
              f"{werte['status text']:.2f}:1", file=sys.stderr)
        for was, wert in werte.items():
            self.assertGreaterEqual(wert, 4.5, f"contrast of the {was}")


def main():
    sitzung.testprogramm(EINSTELLUNGEN, __doc__,
                         ("--faktor", dict(type=float, default=1.25, help="the scale factor of the frame test")),
                         ("--probe", dict(help="a plain Qt program that prints the window colour it gets")))

if __name__ == "__main__":
    main()
