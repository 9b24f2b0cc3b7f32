# SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""A desktop session for the real program: an X server (Xvfb) of a given size,
a window manager (openbox unless told otherwise), the accessibility bus switched on as a screen
reader switches it on, and the program driven with xdotool.

Run inside a D-Bus session of its own (dbus-run-session), which starts the
accessibility bus and registry on demand.
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

# The accessibility library is loaded once the session's X display is known.
pyatspi = None

HAUPTTITEL = "Modifiziertes Quadrelwerk - Darstellung des Sierpinski - Dreiecks und seinen Varianten"

# The desktop lists the running program under the name of its menu entry; the
# program must go by the same name, and is looked for under it on the bus.
MENUEEINTRAG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "desktop",
                            "de.quadrelwerk.Quadrelwerk.desktop")
with open(MENUEEINTRAG, encoding="utf-8") as eintrag:
    ANWENDUNGSNAME = next(zeile.split("=", 1)[1].strip() for zeile in eintrag if zeile.startswith("Name="))

STATUSTEXTE = [
    'Klicken Sie auf "OK" um zum Programm-Anfang zu gelangen.',
    'Klicken Sie auf "Programm starten" um das Programm auszuführen.',
    "Wählen Sie eine Programm-Option.",
    "Geben Sie mit Hilfe der Listenelemente rechts eine Bildungsvorschrift ein.",
    'Bestätigen Sie die gewählte Bildungsvorschrift mit "OK".',
    "Geben Sie mit Hilfe der Listenelemente rechts die vermutete Bildungsvorschrift ein.",
    "Bitte warten - der Computer berechnet das Fraktal",
    'Bestätigen Sie mit "OK" die Anzeige der Bildungsvoroschrift des Computers.',
    "In den schwarzen Quadraten wird nun die Bildungsvorschrift des gegebenen Fraktals angegeben.",
]


def statusbox(n):
    """What the status box reads while it shows status text n."""
    return "Status:\n" + STATUSTEXTE[n]


def enthaelt(rechteck, punkt):
    """Whether a point lies in a rectangle (x, y, width, height)."""
    x, y, b, h = rechteck
    return x <= punkt[0] < x + b and y <= punkt[1] < y + h


class Zeitueberschreitung(AssertionError):
    pass


# The sanitized build runs the program some times slower; its waits are as
# much longer (the build sets the factor).
ZEITFAKTOR = float(os.environ.get("QUADRELWERK_ZEITFAKTOR", "1"))


def warten(bedingung, was, zeit=15.0):
    """Polls bedingung until it returns a true value, and returns that value."""
    zeit *= ZEITFAKTOR
    ende = time.monotonic() + zeit
    letzter = None
    while True:
        try:
            wert = bedingung()
            if wert:
                return wert
            letzter = wert
        except Exception as fehler:  # the tree changes under our feet
            letzter = fehler
        if time.monotonic() > ende:
            raise Zeitueberschreitung(f"waited {zeit:.0f} s for {was}; last seen: {letzter!r}")
        time.sleep(0.05)


class Bild:
    """A screenshot: rows of RGB triples."""

    def __init__(self, breite, hoehe, daten):
        self.breite = breite
        self.hoehe = hoehe
        self.daten = daten

    def pixel(self, x, y):
        i = 3 * (y * self.breite + x)
        return tuple(self.daten[i:i + 3])

    def zeile(self, x, y, breite):
        """The pixels of a row from (x, y), as a list of triples."""
        i = 3 * (y * self.breite + x)
        roh = self.daten[i:i + 3 * breite]
        return [tuple(roh[k:k + 3]) for k in range(0, len(roh), 3)]

    def bereich(self, x, y, breite, hoehe):
        """The raw samples of a rectangle, to compare two screenshots."""
        return b"".join(self.daten[3 * ((y + j) * self.breite + x):3 * ((y + j) * self.breite + x + breite)]
                        for j in range(hoehe))

    @staticmethod
    def aus_ppm(roh):
        # P6, width, height, maximum, one whitespace, then the samples.
        felder = []
        pos = 0
        while len(felder) < 4:
            while roh[pos:pos + 1].isspace():
                pos += 1
            if roh[pos:pos + 1] == b"#":
                pos = roh.index(b"\n", pos)
                continue
            anfang = pos
            while not roh[pos:pos + 1].isspace():
                pos += 1
            felder.append(roh[anfang:pos])
        if felder[0] != b"P6" or felder[3] != b"255":
            raise ValueError("not an 8-bit PPM picture")
        breite, hoehe = int(felder[1]), int(felder[2])
        return Bild(breite, hoehe, roh[pos + 1:pos + 1 + 3 * breite * hoehe])


def figur(werkzeug, stufenzahl, unten_links, oben_links, unten_rechts):
    """The engine's figure of a rule as a set of (column, row) pixels."""
    ausgabe = subprocess.run([werkzeug, str(stufenzahl), unten_links, oben_links, unten_rechts],
                             check=True, capture_output=True, text=True).stdout.split()
    if ausgabe[0] != "P1":
        raise ValueError("the figure tool wrote no PBM picture")
    seite = int(ausgabe[1])
    punkte = "".join(ausgabe[3:])
    return seite, {(i % seite, i // seite) for i, p in enumerate(punkte) if p == "1"}


def rollenkonstante(rolle):
    """The role constant a role is named by here: its constant's name in lower
    case, with spaces, "push button" for ROLE_PUSH_BUTTON. The accessibility
    library's own name of a role is wording that changes between versions
    ("push button" became "button"); the constant stays."""
    return getattr(pyatspi, "ROLE_" + rolle.upper().replace(" ", "_"))


def rollenname(konstante):
    """The name of a role constant, as rollenkonstante takes it."""
    for name in dir(pyatspi):
        if name.startswith("ROLE_") and name != "ROLE_LAST_DEFINED" and isinstance(getattr(pyatspi, name), int) \
                and getattr(pyatspi, name) == konstante:
            return name[len("ROLE_"):].lower().replace("_", " ")
    return f"role {int(konstante)}"


class Element:
    """A node of the program's accessibility tree, as a screen reader sees it."""

    def __init__(self, knoten):
        self.knoten = knoten

    def __repr__(self):
        return f"<{self.rolle} {self.name!r}>"

    @property
    def rolle(self):
        """The node's role, named by its constant (see rollenkonstante)."""
        return rollenname(self.knoten.getRole())

    def hat_rolle(self, rolle):
        return self.knoten.getRole() == rollenkonstante(rolle)

    @property
    def name(self):
        return self.knoten.name

    def zustaende(self):
        return {pyatspi.stateToString(s) for s in self.knoten.getState().getStates()}

    @property
    def sichtbar(self):
        return "showing" in self.zustaende()

    @property
    def aktiv(self):
        return "enabled" in self.zustaende()

    @property
    def text(self):
        inhalt = self.knoten.queryText()
        return inhalt.getText(0, inhalt.characterCount)

    @property
    def rechteck(self):
        r = self.knoten.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return r.x, r.y, r.width, r.height

    def kinder(self):
        return [Element(self.knoten.getChildAtIndex(i)) for i in range(self.knoten.childCount)]

    def alle(self, rolle=None, name=None, nur_sichtbare=False):
        """Every descendant with the role and name, in tree order."""
        gefunden = []
        stapel = [self]
        while stapel:
            element = stapel.pop()
            kinder = element.kinder()
            stapel.extend(reversed(kinder))
            if element is self:
                continue
            if rolle is not None and not element.hat_rolle(rolle):
                continue
            if name is not None and element.name != name:
                continue
            if nur_sichtbare and not element.sichtbar:
                continue
            gefunden.append(element)
        return gefunden

    def eines(self, rolle=None, name=None, nur_sichtbare=False):
        treffer = self.alle(rolle, name, nur_sichtbare)
        if len(treffer) != 1:
            raise LookupError(f"{len(treffer)} elements with role {rolle!r} and name {name!r}: {treffer}")
        return treffer[0]


# How each window manager tried is started: as a person's session starts it,
# taking over from whatever manages the screen; tools/pakete installs them.
FENSTERMANAGER = {
    "openbox": ["openbox", "--sm-disable"],
    "icewm": ["icewm", "--replace"],
    "fluxbox": ["fluxbox"],
    "metacity": ["metacity", "--replace"],
    "xfwm4": ["xfwm4", "--replace"],
    # GNOME's window manager on X11, without GNOME Shell around it.
    "mutter": ["mutter", "--x11", "--replace"],
    # KDE's window manager on X11. It asks the session bus for KDE's global
    # shortcuts service, which needs the screen in the bus's environment.
    "kwin_x11": ["kwin_x11", "--replace"],
}

# The window managers that draw a bar of their own at the screen's edge.
MIT_LEISTE = {"icewm", "fluxbox"}

# What a window manager is given besides the session's environment.
FENSTERMANAGER_UMGEBUNG = {
    # No compositing: drawn by llvmpipe on Xvfb it costs the machine more than
    # the rest of the test; the frames, the places and the placement are the
    # same either way.
    "kwin_x11": {"KWIN_COMPOSE": "N"},
}


_splash_vertreter = None


def splash_vertreten():
    """Takes the splash screen's name on the session bus for as long as this
    process runs. kwin tells a Plasma session's splash screen that it has
    started; with none there, the bus starts a helper that waits half a
    minute for one, keeping the test's output open the while."""
    global _splash_vertreter
    if _splash_vertreter is None:
        from gi.repository import Gio, GLib
        _splash_vertreter = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        _splash_vertreter.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                    "RequestName", GLib.Variant("(su)", ("org.kde.KSplash", 0)), None,
                                    Gio.DBusCallFlags.NONE, -1, None)


class Sitzung:
    """Xvfb, a window manager and the accessibility bus, for one screen size."""

    def __init__(self, breite, hoehe, fenstermanager="openbox"):
        global pyatspi
        self.breite = breite
        self.hoehe = hoehe
        self.fenstermanager = fenstermanager
        self.prozesse = []
        self._letzter_klick = None
        self.laufzeit = tempfile.mkdtemp(prefix="quadrelwerk-sitzung-")
        os.chmod(self.laufzeit, 0o700)
        try:
            self._xserver_starten()
            self.umgebung = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=self.laufzeit)
            self.umgebung.pop("QT_QPA_PLATFORM", None)
            self.umgebung.pop("WAYLAND_DISPLAY", None)
            os.environ.update(DISPLAY=self.display, XDG_RUNTIME_DIR=self.laufzeit)
            # What the session bus starts, the accessibility bus among them,
            # belongs to this screen; parallel sessions would share its socket.
            # Told before the window manager starts: metacity and xfwm4 start
            # the accessibility bus themselves.
            subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
                            "/org/freedesktop/DBus", "org.freedesktop.DBus.UpdateActivationEnvironment",
                            f"dict:string:string:DISPLAY,{self.display},XDG_RUNTIME_DIR,{self.laufzeit}"],
                           check=True, stdout=subprocess.DEVNULL)
            self._fenstermanager_starten()
            # As a screen reader does: tell every program that someone listens.
            subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                            "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                            "string:IsEnabled", "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL)
            if pyatspi is None:
                import pyatspi as geladen
                pyatspi = geladen
        except BaseException:
            self.beenden()
            raise

    def _xserver_starten(self):
        lesen, schreiben = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(schreiben), "-screen", "0",
                                 f"{self.breite}x{self.hoehe}x24", "-nolisten", "tcp", "-noreset"],
                                pass_fds=[schreiben], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.prozesse.append(xvfb)
        os.close(schreiben)
        with os.fdopen(lesen) as nummer:
            zeile = nummer.readline().strip()
        if not zeile:
            raise RuntimeError("Xvfb did not start")
        self.display = f":{zeile}"

    def _fenstermanager_starten(self):
        befehl = FENSTERMANAGER[self.fenstermanager]
        if self.fenstermanager == "fluxbox":
            # Its style's background goes through fbsetbg, which, finding no
            # tool it knows to set it, says so in an xmessage window; mapped
            # after the program's, that window takes the focus.
            overlay = os.path.join(self.laufzeit, "fluxbox-overlay")
            with open(overlay, "w", encoding="utf-8") as datei:
                datei.write("background: none\n")
            init = os.path.join(self.laufzeit, "fluxbox-init")
            with open(init, "w", encoding="utf-8") as datei:
                datei.write(f"session.styleOverlay: {overlay}\n")
            befehl = befehl + ["-rc", init]
        umgebung = dict(self.umgebung, **FENSTERMANAGER_UMGEBUNG.get(self.fenstermanager, {}))
        if self.fenstermanager == "kwin_x11":
            splash_vertreten()
            # KDE's programs write their settings and caches as they start:
            # into this session's folder, not the user's, for them and for
            # the shortcuts service the session bus starts for kwin.
            ablage = {"XDG_CONFIG_HOME": os.path.join(self.laufzeit, "konfiguration"),
                      "XDG_CACHE_HOME": os.path.join(self.laufzeit, "zwischenspeicher")}
            umgebung.update(ablage)
            subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
                            "/org/freedesktop/DBus", "org.freedesktop.DBus.UpdateActivationEnvironment",
                            "dict:string:string:" + ",".join(f"{k},{v}" for k, v in ablage.items())],
                           check=True, stdout=subprocess.DEVNULL)
        # A window manager that does not come up in time is started once
        # more, and what it said is shown.
        for versuch in (1, 2):
            protokoll = os.path.join(self.laufzeit, f"{self.fenstermanager}-{versuch}.log")
            with open(protokoll, "wb") as ausgabe:
                verwalter = subprocess.Popen(befehl, env=umgebung, stdout=ausgabe, stderr=subprocess.STDOUT)
            self.prozesse.append(verwalter)
            self.verwalter = verwalter
            try:
                warten(lambda: verwalter.poll() is not None or b"window id" in subprocess.run(
                    ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.umgebung, capture_output=True).stdout,
                    f"{self.fenstermanager} to manage the screen")
                if verwalter.poll() is None:
                    break
                was = f"ended with exit code {verwalter.returncode}"
            except Zeitueberschreitung:
                was = "did not manage the screen within 15 s"
                verwalter.kill()
                verwalter.wait()
            with open(protokoll, "rb") as ausgabe:
                gesagt = ausgabe.read()[-2000:].decode(errors="replace").strip()
            meldung = f"{self.fenstermanager} {was}; it said: {gesagt or '(nothing)'}"
            if versuch == 2:
                raise RuntimeError(meldung)
            print(meldung + "; started once more", file=sys.stderr, flush=True)
        # A program is started once the bar's work area is told, as on a
        # desktop: icewm tells it some 30 ms after it manages the screen.
        if self.fenstermanager in MIT_LEISTE:
            warten(lambda: b"CARDINAL" in subprocess.run(
                ["xprop", "-root", "_NET_WORKAREA"], env=self.umgebung, capture_output=True).stdout,
                f"{self.fenstermanager} to tell the work area its bar leaves")

    def fenstermanager_anhalten(self, sekunden):
        """Holds the window manager up for a while, as a busy desktop does."""
        self.verwalter.send_signal(signal.SIGSTOP)
        try:
            time.sleep(sekunden)
        finally:
            self.verwalter.send_signal(signal.SIGCONT)

    def beenden(self):
        for prozess in reversed(self.prozesse):
            if prozess.poll() is None:
                prozess.terminate()
                try:
                    prozess.wait(5)
                except subprocess.TimeoutExpired:
                    prozess.kill()
                    prozess.wait()
        shutil.rmtree(self.laufzeit, ignore_errors=True)

    # ---- what a person does and sees -------------------------------------

    def xdotool(self, *argumente):
        subprocess.run(["xdotool", *argumente], env=self.umgebung, check=True, stdout=subprocess.DEVNULL)

    def klicken(self, element, taste=1):
        """Clicks the middle of an element; taste 3 is the right mouse button."""
        x, y, b, h = element.rechteck
        self.klicken_bei(x + b // 2, y + h // 2, taste)

    def klicken_bei(self, x, y, taste=1, **art):
        """art is handed on to the session's way of pressing the button."""
        # Two clicks on one place are a person's two clicks, not a double
        # click: the second comes after the double-click time (400 ms).
        if self._letzter_klick:
            stelle, zeit = self._letzter_klick
            if abs(stelle[0] - x) <= 5 and abs(stelle[1] - y) <= 5:
                time.sleep(max(0.0, zeit + 0.5 - time.monotonic()))
        self._druecken(x, y, taste, **art)
        self._letzter_klick = ((x, y), time.monotonic())

    def _druecken(self, x, y, taste):
        self.xdotool("mousemove", str(x), str(y), "click", str(taste))

    def eintrag_waehlen(self, liste, text):
        """Opens a list with the mouse and clicks one of its items in the popup."""
        self.klicken(liste)
        eintrag = liste.eines("list item", text)
        # Shown once the popup is open, over the list itself or below it.
        warten(lambda: eintrag.sichtbar and eintrag.rechteck[1] > 0, f"the open list, to choose {text}")
        x, y, _, h = eintrag.rechteck
        self.klicken_bei(x + 10, y + h // 2)

    def tasten(self, *tasten):
        self.xdotool("key", "--clearmodifiers", *tasten)

    def bildschirmfoto(self):
        roh = subprocess.run(["import", "-display", self.display, "-window", "root", "-depth", "8", "ppm:-"],
                             env=self.umgebung, check=True, capture_output=True).stdout
        return Bild.aus_ppm(roh)

    def ruhiges_foto(self, rechteck=None, zeit=10.0):
        """A screenshot once two in a row agree, within rechteck (x, y, width,
        height) if given: a window's last repaint reaches the screen a little
        after the handler that caused it. Each screenshot takes its own time,
        so they come one after the other; after zeit seconds the last one."""
        ausschnitt = (lambda foto: foto.bereich(*rechteck)) if rechteck else (lambda foto: foto.daten)
        vorher = self.bildschirmfoto()
        ende = time.monotonic() + zeit
        while True:
            foto = self.bildschirmfoto()
            if ausschnitt(foto) == ausschnitt(vorher) or time.monotonic() > ende:
                return foto
            vorher = foto

    def foto_speichern(self, datei, rechteck=None):
        befehl = ["import", "-display", self.display, "-window", "root"]
        if rechteck:
            x, y, b, h = rechteck
            befehl += ["-crop", f"{b}x{h}+{x}+{y}", "+repage"]
        subprocess.run(befehl + [datei], env=self.umgebung, check=True)

    def sichtbare_fenster(self, name, pid=None):
        """The X windows of that title shown on the screen; with pid, only
        that process's: mutter 48 draws its frames in a process of its own,
        and each frame window carries its client's title."""
        von = ["--all", "--pid", str(pid)] if pid else []
        ergebnis = subprocess.run(["xdotool", "search", "--onlyvisible", *von, "--name", f"^{name}$"],
                                  env=self.umgebung, capture_output=True, text=True)
        return ergebnis.stdout.split()

    def fenster_von(self, pid):
        """The X windows of a process shown on the screen, menus included."""
        ergebnis = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                                  env=self.umgebung, capture_output=True, text=True)
        return ergebnis.stdout.split()

    def gerahmt(self, fenster):
        """Where an X window stands as the user sees it, the window manager's
        frame included: x, y, width, height."""
        info = subprocess.run(["xwininfo", "-id", fenster], env=self.umgebung, check=True, capture_output=True,
                              text=True).stdout
        werte = {}
        for zeile in info.splitlines():
            schluessel, _, wert = zeile.strip().partition(":")
            if schluessel in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
                werte[schluessel] = int(wert)
        rahmen = subprocess.run(["xprop", "-id", fenster, "_NET_FRAME_EXTENTS"], env=self.umgebung, check=True,
                                capture_output=True, text=True).stdout
        links, rechts, oben, unten = (int(z) for z in rahmen.partition("=")[2].split(",")) if "=" in rahmen \
            else (0, 0, 0, 0)
        return (werte["Absolute upper-left X"] - links, werte["Absolute upper-left Y"] - oben,
                werte["Width"] + links + rechts, werte["Height"] + oben + unten)

    def stapel(self):
        """The managed windows from the bottom to the top, as the window manager stacks them."""
        ausgabe = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], env=self.umgebung, check=True,
                                 capture_output=True, text=True).stdout
        return [int(z, 16) for z in ausgabe.partition("#")[2].replace(",", " ").split()]

    def programm_starten(self, programm, *argumente, umgebung=None):
        """Starts the program; umgebung adds to the session's environment, a
        variable given as None is left out."""
        return Programm(self, programm, argumente, umgebung or {})


class Sitzungsreihe(unittest.TestCase):
    """Tests that start a session each, one after the other, and the program
    in it. The sessions last as long as the accessibility bus that the first
    one started, which this process keeps talking to."""

    @classmethod
    def setUpClass(cls):
        cls.sitzungen = []

    @classmethod
    def tearDownClass(cls):
        for eine in reversed(cls.sitzungen):
            eine.beenden()

    def setUp(self):
        self.programm = None

    def tearDown(self):
        if self.programm:
            self.programm.abbrechen()
        self.programm = None

    def nach_klick_aufs_gesperrte_hauptfenster(self, sitzung, hauptlage, lage_von):
        """Opens the exit question, the overview and the question again by
        their shortcuts, clicks the main window beside each, at hauptlage
        (x, y, width, height), and closes each by its key. lage_von(titel,
        rolle) tells where a window of the program stands, as the user sees it."""
        x, y, b, h = hauptlage
        for taste, rolle, titel, schliessen in (("ctrl+b", "alert", "Ende ?", "Escape"),
                                                ("ctrl+t", "dialog", "Transformationen", "Return"),
                                                ("ctrl+b", "alert", "Ende ?", "Escape")):
            sitzung.tasten(taste)
            try:
                vorn = self.programm.fenster(rolle, titel, zeit=5)
            except Zeitueberschreitung:
                self.fail(f"{taste} after the click on the blocked main window opened no {titel}")
            lage = lage_von(titel, rolle)
            # A place in the main window's client area that the window in front leaves free.
            sitzung.klicken_bei(*next(p for p in ((x + 40, y + h - 40), (x + b - 40, y + h - 40))
                                      if not enthaelt(lage, p)))
            time.sleep(0.5)
            self.assertTrue(vorn.sichtbar, f"{titel} closed by the click on the main window")
            sitzung.tasten(schliessen)
            warten(lambda: not vorn.sichtbar, f"{schliessen} to close {titel}", 5)


class Programm:
    """The program as one process on the session's screen."""

    def __init__(self, sitzung, programm, argumente, umgebung):
        self.sitzung = sitzung
        umgebung = {k: v for k, v in dict(sitzung.umgebung, **umgebung).items() if v is not None}
        self.prozess = subprocess.Popen([programm, *argumente], env=umgebung)
        self.name = ANWENDUNGSNAME

    def anwendung(self):
        """The program's node in the accessibility tree, once it is there."""
        def suchen():
            if self.prozess.poll() is not None:
                raise AssertionError(f"the program ended with exit code {self.prozess.returncode}")
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                # Once the GTK theme loads, GTK adds an empty application of
                # the same name and process: ours is the one with windows.
                if app is not None and app.name == self.name and app.get_process_id() == self.prozess.pid \
                        and app.childCount > 0:
                    return Element(app)
            return None
        return warten(suchen, "the program on the accessibility bus")

    def fenster(self, rolle, name=None, zeit=15.0):
        """A top-level window of the program shown on the screen."""
        return warten(lambda: next(iter(self.anwendung().alle(rolle, name, nur_sichtbare=True)), None),
                      f"a {rolle} {name or ''} of the program", zeit)

    def hilfe_aus_dem_kontextmenue(self, oeffnen):
        """Opens a list's context menu with oeffnen() and chooses its one
        command by its underlined letter; returns the help message. A context
        menu is no window of its own to a screen reader, but it is one to the
        X server: a person presses the letter once it is shown, and tries
        again if the menu did not take it yet."""
        for versuch in range(3):
            vorher = set(self.sitzung.fenster_von(self.prozess.pid))
            oeffnen()
            warten(lambda: set(self.sitzung.fenster_von(self.prozess.pid)) - vorher, "the context menu on the screen")
            self.sitzung.tasten("h")
            try:
                return self.fenster("alert", "Hilfe", zeit=5)
            except Zeitueberschreitung:
                if versuch == 2:
                    raise

    def ende_abwarten(self, zeit=15.0):
        try:
            return self.prozess.wait(zeit)
        except subprocess.TimeoutExpired:
            raise Zeitueberschreitung(f"the program still runs {zeit:.0f} s later")

    def abbrechen(self):
        if self.prozess.poll() is None:
            self.prozess.kill()
            self.prozess.wait()


def testprogramm(einstellungen, beschreibung, *optionen):
    """Runs the test cases of the calling script: reads --programm and the
    options given as (flag, argparse keywords) pairs into einstellungen, and
    hands the rest of the command line (test names) to unittest."""
    parser = argparse.ArgumentParser(description=beschreibung, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--programm", required=True, help="the quadrelwerk binary")
    for flagge, angaben in optionen:
        parser.add_argument(flagge, **angaben)
    argumente, rest = parser.parse_known_args()
    vars(einstellungen).update(vars(argumente))
    unittest.main(module="__main__", argv=[sys.argv[0], *rest], verbosity=2)
