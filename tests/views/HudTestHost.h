#pragma once

#include "platform/ScaledStyleSheet.h"
#include "platform/UiScale.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

// A window in the game's look (its style sheet at the current scale, a deep
// blue ground) to show a widget in, and to keep a picture of it for a person
// to look at.
struct HudTestHost
{
    explicit HudTestHost(QSize size = {700, 200})
    {
        QFile style(QStringLiteral(":/resources/style/tallow.qss"));
        if (style.open(QIODevice::ReadOnly))
            window.setStyleSheet(ScaledStyleSheet::scaled(QString::fromUtf8(style.readAll()), UiScale::instance().factor()));
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(0x10, 0x20, 0x3f));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.resize(size);
        window.show();
    }

    // Lays a screen over the whole window, as the game's window does.
    template <class Screen> Screen *fill(Screen *screen)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(screen);
        return screen;
    }

    void keep(const QString &name) { keepPicture(window.grab().toImage(), name + QStringLiteral(".png")); }

    QWidget window;
};
