// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Zeichnen.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <chrono>
#include <memory>
#include <random>

class QComboBox;
class QLabel;
class TBFSMonitor;
class TBFSTAbout;
class TForm2;
class Vorleser;

namespace Ui {
class TForm1;
}

// What the close handler decides for a close request.
enum class CloseAction { None, Close };

// The main window. It owns every control and the whole state of the program.
class TForm1 : public QMainWindow, private engine::Zeichenziel
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The user declined the low resolution: the window is never to be shown.
    bool AufloesungWurdeAbgelehnt() const { return AufloesungAbgelehnt; }
    bool ZeichnetGerade() const { return m_laufendeZeichnungen > 0; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void changeEvent(QEvent *event) override;

private:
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
    std::mt19937 m_zufall;
    // How many drawings are on the stack; never more than one.
    int m_laufendeZeichnungen = 0;
    // Level steps from one service of the events to the next while drawing;
    // 0 serves them by the clock, about once a millisecond.
    int m_dienstrhythmus = 0;

    // Replaces the second paragraph of the status box, however it wraps.
    void StatustextZeigen(int n) override;
    void Zeichnen();

    // Start-up and shutdown
    void FormCreate(QObject *Sender);
    void Statuszuweisung();
    void FormClose(QObject *Sender, CloseAction &Action);
    void Beenden1Click(QObject *Sender);

    // Engine
    void Umwandeln();
    void Maske();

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

    // A quadrant of the rule: its list, its label, the label's text while
    // nothing is chosen, and the rule's entry it stands for.
    struct Quadrant
    {
        QComboBox *liste;
        QLabel *beschriftung;
        QString neutral;
        std::size_t eintrag;
    };
    // Entries 0, 1 and 2: the quadrants (0;0), (0;1) and (1;0).
    std::array<Quadrant, 3> Quadranten() const;

    void AbdeckungVerbergen() override;
    void PixelSetzen(int spalte, int zeile, engine::Farbe farbe) override;
    void EreignisseVerarbeiten() override;
    void EreignisseBedienen();

    void MenuesEinrichten();
    void TitelAusrichten(int mitte);
    // The layout tables' outer window sizes, and our client area fitted to
    // them by the frame the window manager draws.
    void setFensterBreite(int aussen);
    void setFensterHoehe(int aussen);
    void Einpassen(const QMargins &rahmen, const QRect &frei);
    void ListeGewaehlt(const Quadrant &quadrant);
    // No control has the focus: the window itself holds it.
    void KeinControlFokussieren();
    // While a drawing is prepared, runs and ends, the focus rests with no
    // control and then goes to the one the user needs next.
    void FokusRuhenLassen();
    void FokusGeben(QWidget *control);

    std::unique_ptr<Ui::TForm1> ui;
    TBFSMonitor *BFSMonitor1 = nullptr;
    TBFSTAbout *BFSTAbout1 = nullptr;
    // The lists' context menu holds this one entry.
    QAction *Hilfe1 = nullptr;
    QPointer<TForm2> Form2;

    // Yes was answered while a drawing ran: the window closes once it is done.
    bool m_endeBestaetigt = false;
    bool m_fokusRuht = false;
    QSize m_aussengroesse;
    Vorleser *m_vorleser = nullptr;
    int m_schritteSeitDienst = 0;
    std::chrono::steady_clock::time_point m_letzterDienst;
};
