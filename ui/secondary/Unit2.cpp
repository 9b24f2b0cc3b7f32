#include "ui/secondary/Unit2.h"

#include "ui/components/Designschrift.h"

TForm2::TForm2(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    Designschrift::Anwenden(this);
}
