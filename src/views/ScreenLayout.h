#pragma once

#include <QString>

class ButtonNavBar;
class QBoxLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The common frame of the screens: a title bar and a content column, and
// below them, on the screens that have it, the navigation bar.
namespace ScreenLayout {
QVBoxLayout *build(QWidget *screen, const QString &title);
ButtonNavBar *addNavBar(QWidget *screen, const QString &state);
QPushButton *addButton(QBoxLayout *content, const QString &objectName, const QString &text);
} // namespace ScreenLayout
