#include "views/ScreenLayout.h"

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

    auto *outer = new QVBoxLayout(screen);
    outer->setContentsMargins(24, 16, 24, 24);
    auto *heading = new QLabel(title, screen);
    heading->setObjectName(QStringLiteral("title"));
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.8);
    font.setBold(true);
    heading->setFont(font);
    outer->addWidget(heading);
    auto *content = new QVBoxLayout;
    outer->addLayout(content, 1);
    return content;
}

QPushButton *addButton(QBoxLayout *content, const QString &objectName, const QString &text)
{
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setMinimumHeight(48);
    content->addWidget(button);
    return button;
}

} // namespace ScreenLayout
