#pragma once

// The program from start to end, in a running QApplication: the main window,
// the hidden overview window, the event loop. Returns the exit code.
int Programmablauf();
