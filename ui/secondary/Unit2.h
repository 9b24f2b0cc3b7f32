#pragma once

#include "ui_Unit2.h"

#include <QDialog>

// The overview of the eight transformations. One instance lives hidden from
// start-up to exit; opening and closing it only show and hide it.
class TForm2 : public QDialog, public Ui::TForm2
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
};
