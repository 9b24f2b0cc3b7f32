// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Zeichnen.h"
#include "ui/components/BFSMonitor.h"
#include "ui/components/bfsTAbout.h"
#include "ui_Unit1.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <chrono>
#include <random>

class TForm2;
class Vorleser;

// What the close handler decides for a close request.
enum class CloseAction { None, Close };

// The main window. It owns every control and the whole state of the program.
class TForm1 : public QMainWindow, public Ui::TForm1, private engine::Zeichenziel
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Start-up and shutdown
    void FormCreate(QObject *Sender);
    void Statuszuweisung();
    void FormClose(QObject *Sender, CloseAction &Action);
    void Beenden1Click(QObject *Sender);

    // Replaces the second paragraph of the status box, however it wraps.
    void StatustextZeigen(int n) override;

    // Engine
    void Umwandeln();
    void Maske();
    void Zeichnen();

    // Interaction sequence
    void SRColorButton1Click(QObject *Sender);
    void Button1Click(QObject *Sender);
    void Button2Click(QObject *Sender);
    void ComboBox1Change(QObject *Sender);
    void ComboBox2Change(QObject *Sender);
    void ComboBox3Change(QObject *Sender);
    void BitBtn1Click(QObject *Sender);
    void Pruefen();
    void FelderLoeschen();
    void BildungsvorschriftHin();
    void Zurueckumwandeln();

    // Menu commands
    void Hilfe1Click(QObject *Sender);
    void bersichtberdieTransformationen1Click(QObject *Sender);
    void Info1Click(QObject *Sender);

    // Resolution layouts
    void AufloesungAnwenden();
    void MittleresLayout();
    void GrossesLayout();
    void KleinesLayout();
    void GeringeAufloesungErfragen();

    bool ZeichnetGerade() const { return m_laufendeZeichnungen > 0; }

    // The program's state, shared by the handlers as the old units shared it.
    std::array<QString, 9> Statustexte;
    bool EingabeBereit = false;
    bool ComputerModus = false;
    bool VorschriftGezeigt = false;
    bool AufloesungAbgelehnt = false;
    engine::Maskentabelle Maskentabelle{};
    std::uint8_t Stufenzahl = 0;
    engine::Vorschrift Vorschrift{};
    std::array<engine::Symmetriecode, 3> ComputerVorschrift{};
    engine::Farbe Zeichenfarbe = engine::Schwarz;

    TBFSMonitor *BFSMonitor1 = nullptr;
    TBFSTAbout *BFSTAbout1 = nullptr;
    // The lists' context menu holds this one entry.
    QAction *Hilfe1 = nullptr;
    // The overview window, which the program entry creates after this one.
    QPointer<TForm2> Form2;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The tests' one way to the private state: the random generator and the drawing depth.
    friend struct TestZugang;

    void AbdeckungVerbergen() override;
    void PixelSetzen(int spalte, int zeile, engine::Farbe farbe) override;
    void EreignisseVerarbeiten() override;

    void MenuesEinrichten();
    void TitelAusrichten(int mitte);
    // The old platform's outer window sizes, turned into our client area.
    void setFensterBreite(int aussen);
    void setFensterHoehe(int aussen);
    void ListeGewaehlt(QComboBox *liste, QLabel *beschriftung);
    // Ends the program when an exit was confirmed during the drawing just done.
    void BestaetigtesEndeVollziehen();
    // No control has the focus: the window itself holds it.
    void KeinControlFokussieren();
    void ModusFokussieren();

    // The generator behind the computer's rules; seeded once by FormCreate.
    std::mt19937 m_zufall;
    // How many drawings are on the stack; never more than one.
    int m_laufendeZeichnungen = 0;
    // Yes was answered while a drawing ran: the window closes once it is done.
    bool m_endeBestaetigt = false;
    // Where the focus goes back to once the overview lets go of this window.
    QPointer<QWidget> m_fokusVorSperre;
    Vorleser *m_vorleser = nullptr;
    int m_schritteSeitDienst = 0;
    std::chrono::steady_clock::time_point m_letzterDienst;
};
