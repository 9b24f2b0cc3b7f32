// SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui_Unit2.h"

#include <QDialog>
#include <QPointer>

// The overview of the eight transformations. One instance lives hidden from
// start-up to exit; opening and closing it only show and hide it. While it is
// shown, the main window is disabled.
class TForm2 : public QDialog, public Ui::TForm2
{
    Q_OBJECT

public:
    // Form1 is the main window this one gives its input back to; it is not
    // the parent, or disabling it would disable this window too.
    explicit TForm2(QWidget *Form1);

    void BitBtn1Click(QObject *Sender);

    // However the window goes (OK, Enter, the close box, reject()), the main
    // window is enabled before it is hidden.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPointer<QWidget> m_form1;
};
