#include "ui/main_window/Programm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    return Programmablauf();
}
