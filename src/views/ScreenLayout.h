#pragma once

#include <QString>

class QPushButton;
class QBoxLayout;
class QVBoxLayout;
class QWidget;

// The common frame of the screens: a title bar and a content column.
namespace ScreenLayout {
QVBoxLayout *build(QWidget *screen, const QString &title);
QPushButton *addButton(QBoxLayout *content, const QString &objectName, const QString &text);
} // namespace ScreenLayout
