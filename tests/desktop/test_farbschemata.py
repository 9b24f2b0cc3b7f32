# SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program under a desktop colour scheme: every text and the figure
keep the design's light colours and read at 4.5:1 or more, the lists that are
off at the reveal included, and a double click on OK leaves the figure shown.

    dbus-run-session -- python3 test_farbschemata.py --programm BIN --probe PROBE --schema NAME

Schemes: kde (KDE's Breeze Dark), gtk-umgebung (a dark GTK theme asked for by
GTK_THEME), gtk-einstellungen (by its name in GTK's settings.ini),
gtk-bevorzugt (as the application's preference in settings.ini), ohne (none).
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
from test_skalen_und_farben import BREEZE_DARK, breeze_dark, kontrast

EINSTELLUNGEN = argparse.Namespace()

# What a plain Qt widget program takes as its window colour on each scheme.
FUSION_DUNKEL = "50,50,50"
FENSTERFARBE = {"kde": BREEZE_DARK["Colors:Window"][0], "gtk-umgebung": FUSION_DUNKEL,
                "gtk-einstellungen": FUSION_DUNKEL, "gtk-bevorzugt": FUSION_DUNKEL, "ohne": "239,239,239"}
# The two ways GTK's settings.ini asks for a dark theme.
GTK_EINSTELLUNG = {"gtk-einstellungen": "gtk-theme-name=Adwaita-dark",
                   "gtk-bevorzugt": "gtk-application-prefer-dark-theme=1"}


def schema_einrichten(schema, konfiguration):
    """The environment that asks Qt for the scheme, with its files in konfiguration."""
    if schema == "kde":
        return breeze_dark(konfiguration)
    if schema == "gtk-umgebung":
        return dict(QT_QPA_PLATFORMTHEME="gtk3", GTK_THEME="Adwaita:dark")
    if schema in GTK_EINSTELLUNG:
        os.makedirs(os.path.join(konfiguration, "gtk-3.0"))
        with open(os.path.join(konfiguration, "gtk-3.0", "settings.ini"), "w", encoding="utf-8") as datei:
            datei.write(f"[Settings]\n{GTK_EINSTELLUNG[schema]}\n")
        return dict(QT_QPA_PLATFORMTHEME="gtk3")
    return {}


class Farbschemata(unittest.TestCase):
    def setUp(self):
        self.sitzung = sitzung.Sitzung(800, 600)
        self.addCleanup(self.sitzung.beenden)
        konfiguration = tempfile.mkdtemp(prefix="quadrelwerk-schema-")
        self.addCleanup(shutil.rmtree, konfiguration, ignore_errors=True)
        # Nothing of the machine's own desktop: only the fixture asks.
        for name in ("QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "GTK_THEME", "XDG_CURRENT_DESKTOP",
                     "KDE_SESSION_VERSION", "DESKTOP_SESSION"):
            self.sitzung.umgebung.pop(name, None)
        self.sitzung.umgebung["XDG_CONFIG_HOME"] = konfiguration
        self.umgebung = schema_einrichten(EINSTELLUNGEN.schema, konfiguration)
        self.werte = {}

    def starten(self):
        self.programm = self.sitzung.programm_starten(EINSTELLUNGEN.programm, umgebung=self.umgebung)
        self.addCleanup(self.programm.abbrechen)
        self.fenster = self.programm.fenster("frame", HAUPTTITEL)
        self.status = self.fenster.eines("text")
        return self.fenster

    def status_abwarten(self, n, zeit=30.0):
        warten(lambda: self.status.text == statusbox(n), f"status text {n}", zeit)

    def knopf(self, name):
        knopf = self.fenster.eines("push button", name)
        warten(lambda: knopf.sichtbar and knopf.aktiv, f"{name} to be shown and enabled")
        return knopf

    def listen(self):
        return self.fenster.alle("combo box", nur_sichtbare=True)

    def eingeben(self, vorschrift):
        """Chooses a rule in the three lists with the mouse, until OK comes on."""
        for liste, symmetrie in zip(self.listen(), vorschrift):
            warten(lambda: liste.aktiv, "the lists enabled")
            self.sitzung.eintrag_waehlen(liste, symmetrie)
        self.status_abwarten(4)

    def messen(self, was, foto, rechteck, rand=(3, 3, 3, 3)):
        """The contrast of a text on its ground in a rectangle: the ground is
        its most frequent colour, the text the colour that stands out most."""
        x, y, b, h = rechteck
        links, oben, rechts, unten = rand
        farben = collections.Counter(foto.pixel(i, j) for j in range(y + oben, y + h - unten)
                                     for i in range(x + links, x + b - rechts))
        grund = farben.most_common(1)[0][0]
        schrift = max(farben, key=lambda f: kontrast(f, grund))
        self.werte[was] = (schrift, grund, kontrast(schrift, grund))
        return schrift

    def werte_zeigen(self):
        print(f"scheme {EINSTELLUNGEN.schema}:", file=sys.stderr)
        for was, (schrift, grund, wert) in self.werte.items():
            print(f"  {was}: {schrift} on {grund} {wert:.2f}:1", file=sys.stderr)

    def test_alles_lesbar(self):
        if EINSTELLUNGEN.probe:
            probe = subprocess.run([EINSTELLUNGEN.probe], env=dict(self.sitzung.umgebung, **self.umgebung),
                                   check=True, capture_output=True, text=True).stdout.strip()
            self.assertEqual(probe, FENSTERFARBE[EINSTELLUNGEN.schema], "the window colour Qt takes from the fixture")
        fenster = self.starten()
        self.addCleanup(self.werte_zeigen)
        self.status_abwarten(1)
        self.messen("status text", self.sitzung.ruhiges_foto(), self.status.rechteck)

        self.sitzung.tasten("ctrl+t")
        uebersicht = self.programm.fenster("dialog", "Transformationen")
        self.messen("overview's text", self.sitzung.ruhiges_foto(), uebersicht.eines("text").rechteck)
        self.sitzung.tasten("alt+F4")
        warten(lambda: not uebersicht.sichtbar, "the overview to close")
        warten(lambda: fenster.aktiv, "the main window enabled again")

        self.sitzung.tasten("ctrl+i")
        info = self.programm.fenster("dialog", "Infos")
        foto = self.sitzung.ruhiges_foto()
        for zeile in info.alle("label", nur_sichtbare=True):
            self.messen(f"about box: {zeile.name[:20]}", foto, zeile.rechteck, (0, 0, 0, 0))
        self.sitzung.klicken(info.eines("push button", "OK"))
        warten(lambda: not info.sichtbar, "the about box to close")

        # An own rule, confirmed by a double click: the figure stays shown.
        self.sitzung.tasten("p")
        self.sitzung.klicken(self.knopf("Selbst Vorgeben"))
        self.status_abwarten(3)
        self.eingeben(("R90", "I", "H"))
        foto = self.sitzung.ruhiges_foto()
        for liste in self.listen():
            self.messen(f"chosen item {liste.name or liste.text}", foto, liste.rechteck, (4, 4, 22, 4))
        x, y, b, h = self.knopf("OK").rechteck
        self.sitzung.xdotool("mousemove", str(x + b // 2), str(y + h // 2), "click", "--repeat", "2",
                             "--delay", "120", "1")
        warten(lambda: self.status.text in (statusbox(0), statusbox(2)), "the own figure drawn")
        # Tab takes the focus to OK, the one control on once the figure is
        # drawn. The key comes after the clicks, so when the focus is there,
        # the second click has been handled too.
        ok = self.fenster.eines("push button", "OK")
        self.sitzung.tasten("Tab")
        warten(lambda: "focused" in ok.zustaende() or self.status.text == statusbox(2), "the Tab after the clicks")
        self.assertEqual(self.status.text, statusbox(0), "the double click went on past the figure")
        flaeche = fenster.eines("image", "Zeichenfläche")
        foto = self.sitzung.ruhiges_foto()
        schrift = self.messen("figure", foto, flaeche.rechteck)
        self.assertEqual(schrift, (0, 0, 0), "the figure in black")
        self.sitzung.klicken(self.knopf("OK"))
        self.status_abwarten(2)

        # A guess at the computer's figure, revealed: the lists that are off
        # still show the guess, greyed yet readable.
        self.sitzung.klicken(self.knopf("Vorgeben Lassen"))
        self.status_abwarten(5)
        self.eingeben(("R90", "I", "H"))
        self.sitzung.klicken(self.knopf("OK"))
        self.status_abwarten(7)
        self.sitzung.klicken(self.knopf("OK"))
        self.status_abwarten(8)
        foto = self.sitzung.ruhiges_foto()
        for liste in self.listen():
            self.assertFalse(liste.aktiv, "a list on at the reveal")
            schrift = self.messen(f"list that is off {liste.name or liste.text}", foto, liste.rechteck, (4, 4, 22, 4))
            self.assertNotEqual(schrift, (0, 0, 0), "a list that is off looks as one that is on")

        schwach = {was: round(w[2], 2) for was, w in self.werte.items() if w[2] < 4.5}
        self.assertEqual(schwach, {}, "texts below 4.5:1")


def main():
    sitzung.testprogramm(EINSTELLUNGEN, __doc__,
                         ("--probe", dict(help="a plain Qt program that prints the window colour it gets")),
                         ("--schema", dict(required=True, choices=sorted(FENSTERFARBE), help="the desktop's scheme")))

if __name__ == "__main__":
    main()
