#pragma once

#include <QSize>

class QWidget;

// Opens the main window at the size its interface is drawn for where the
// screen has room for that and the window manager's frame, else maximized,
// so that the whole frame, title bar included, lies in the screen's
// available area.
namespace WindowPlacement {
void show(QWidget &window, QSize preferred);
}
