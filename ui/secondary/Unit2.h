// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TForm2;
}

// The overview of the eight transformations. The main window makes it the
// first time it is asked for and keeps it, hidden, until the main window
// goes; opening and closing it only show and hide it. It is modal for the
// main window: while it is shown, the main window takes no input, and its
// drawing goes on beneath.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *Form1);
    ~TForm2() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void BitBtn1Click(QObject *Sender);

    std::unique_ptr<Ui::TForm2> ui;
};
