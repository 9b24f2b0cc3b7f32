# SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Takes the README's screenshots from the real program on an 800 x 600 screen
with a window manager: the start screen, an own rule drawn, a guess drawn over
the computer's figure with the computer's rule revealed, and the overview of
the transformations.

    dbus-run-session -- python3 bildschirmfotos.py --programm BIN --ziel DIR
"""

import argparse
import os
import subprocess

import sitzung
from sitzung import HAUPTTITEL, statusbox, warten


class Fotograf:
    def __init__(self, sitzung_, programm, ziel):
        self.sitzung = sitzung_
        self.programm = programm
        self.ziel = ziel

    def fenster(self, rolle, name):
        return self.programm.fenster(rolle, name)

    def foto(self, datei, rolle, titel):
        """The window with its frame, as it stands on the screen once it has
        stopped changing."""
        x, y, b, h = self.fenster(rolle, titel).rechteck
        self.sitzung.ruhiges_foto((x, y, b, h))
        fenster = self.sitzung.sichtbare_fenster(titel)
        if len(fenster) != 1:
            raise RuntimeError(f"{len(fenster)} windows titled {titel!r} on the screen")
        rahmen = subprocess.run(["xprop", "-id", fenster[0], "_NET_FRAME_EXTENTS"], env=self.sitzung.umgebung,
                                check=True, capture_output=True, text=True).stdout
        links, rechts, oben, unten = (int(z) for z in rahmen.split("=")[1].split(","))
        self.sitzung.foto_speichern(os.path.join(self.ziel, datei),
                                    (x - links, y - oben, b + links + rechts, h + oben + unten))
        print(f"{datei}: {titel}")

    def schwarze_pixel(self, fenster):
        x, y, b, h = fenster.eines("image", "Zeichenfläche").rechteck
        foto = self.sitzung.ruhiges_foto((x, y, b, h))
        return sum(foto.zeile(x, y + zeile, b).count((0, 0, 0)) for zeile in range(h))

    def vorschrift_eingeben(self, fenster, vorschrift):
        # The lists in the window's order: upper left, lower left, lower right.
        listen = fenster.alle("combo box")
        for liste, symmetrie in zip(listen, vorschrift):
            warten(lambda: liste.sichtbar, "the lists")
            self.sitzung.eintrag_waehlen(liste, symmetrie)
        knopf = fenster.eines("push button", "OK")
        warten(lambda: knopf.aktiv, "OK to be enabled")
        self.sitzung.klicken(knopf)

    def aufnehmen(self):
        fenster = self.fenster("frame", HAUPTTITEL)
        self.foto("startbildschirm.png", "frame", HAUPTTITEL)

        status = fenster.eines("text")
        self.sitzung.klicken(fenster.eines("push button", " Programm Starten"))
        selbst = fenster.eines("push button", "Selbst Vorgeben")
        warten(lambda: selbst.sichtbar and selbst.aktiv, "the mode buttons")
        self.sitzung.klicken(selbst)
        self.vorschrift_eingeben(fenster, ("R90", "I", "D-"))
        warten(lambda: status.text == statusbox(0), "the own rule drawn")
        self.foto("eigene_vorschrift.png", "frame", HAUPTTITEL)

        # The computer's rule is random; play until the guess is wrong
        # somewhere, so black pixels show where.
        for _ in range(20):
            self.sitzung.tasten("Return")
            lassen = fenster.eines("push button", "Vorgeben Lassen")
            warten(lambda: lassen.aktiv, "the mode buttons")
            self.sitzung.klicken(lassen)
            self.vorschrift_eingeben(fenster, ("I", "I", "I"))
            knopf = fenster.eines("push button", "OK")
            warten(lambda: knopf.aktiv and status.text == statusbox(7), "the guess drawn")
            self.sitzung.klicken(knopf)
            warten(lambda: status.text == statusbox(8), "the computer's rule revealed")
            if self.schwarze_pixel(fenster) > 0:
                break
        self.foto("vermutung.png", "frame", HAUPTTITEL)

        self.sitzung.klicken(fenster.eines("menu item", "Hilfe"))
        eintrag = fenster.eines("menu item", "Übersicht über die Transformationen")
        warten(lambda: eintrag.sichtbar, "the help menu")
        self.sitzung.klicken(eintrag)
        self.fenster("dialog", "Transformationen")
        self.foto("uebersicht.png", "dialog", "Transformationen")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--programm", required=True, help="the quadrelwerk binary")
    parser.add_argument("--ziel", required=True, help="the folder for the pictures")
    argumente = parser.parse_args()

    bildschirm = sitzung.Sitzung(800, 600)
    programm = None
    try:
        programm = bildschirm.programm_starten(argumente.programm)
        Fotograf(bildschirm, programm, argumente.ziel).aufnehmen()
    finally:
        if programm:
            programm.abbrechen()
        bildschirm.beenden()


if __name__ == "__main__":
    main()
