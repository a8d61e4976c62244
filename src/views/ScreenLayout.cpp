/*
 * Builds the frame of a screen in steps: build() sets the colours, installs a root layout and
 * returns the column to fill; addButton() adds to that column, and addNavBar() appends the bar to
 * the root, below it.
 */
#include "views/ScreenLayout.h"

#include "views/components/ButtonNavBar.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ScreenLayout {

QVBoxLayout *build(QWidget *screen, const QString &title)
{
    screen->setAutoFillBackground(true);
    QPalette palette = screen->palette();
    palette.setColor(QPalette::Window, QColor(0x10, 0x20, 0x3f));
    palette.setColor(QPalette::WindowText, QColor(0xf2, 0xe6, 0xc8));
    screen->setPalette(palette);

    // The frame fills the screen above the navigation bar, when it has one.
    auto *root = new QVBoxLayout(screen);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto *outer = new QVBoxLayout;
    outer->setContentsMargins(24, 16, 24, 24);
    root->addLayout(outer, 1);
    auto *heading = new QLabel(title, screen);
    heading->setObjectName(QStringLiteral("title"));
    outer->addWidget(heading);
    auto *content = new QVBoxLayout;
    outer->addLayout(content, 1);
    return content;
}

ButtonNavBar *addNavBar(QWidget *screen, const QString &state)
{
    auto *bar = new ButtonNavBar(screen);
    bar->setCurrentState(state);
    // The screen needs a layout before this call, from build() or of its own.
    screen->layout()->addWidget(bar);
    return bar;
}

QPushButton *addButton(QBoxLayout *content, const QString &objectName, const QString &text)
{
    // The button has no parent yet; addWidget() hands it to the widget that owns the layout.
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setMinimumHeight(48);
    content->addWidget(button);
    return button;
}

} // namespace ScreenLayout
