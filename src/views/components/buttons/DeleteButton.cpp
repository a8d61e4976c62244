#include "views/components/buttons/DeleteButton.h"

#include "assets/vector/VectorArt.h"
#include "views/components/ComponentArt.h"

#include <QPainter>

DeleteButton::DeleteButton(QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("btnDelete"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Delete the ticked sets"));
    setAccessibleName(tr("Delete"));
}

void DeleteButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(width(), height());
    const QRectF art((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    if (!isEnabled())
        painter.setOpacity(0.45);
    ComponentArt::draw(painter, isDown() ? VectorArt::delete_button_down() : VectorArt::delete_button_up(), art);
    if (hasFocus()) {
        painter.setPen(QPen(QColor(0xf7, 0xd6, 0x75), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(art.adjusted(2, 2, -2, -2));
    }
}
