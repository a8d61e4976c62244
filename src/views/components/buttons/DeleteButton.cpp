#include "views/components/buttons/DeleteButton.h"

#include "platform/SvgArtCache.h"
#include "platform/UiScale.h"

#include <QPainter>

DeleteButton::DeleteButton(QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("btnDelete"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Delete the ticked sets"));
    setAccessibleName(tr("Delete"));
    connect(&UiScale::instance(), &UiScale::factorChanged, this, [this] { updateGeometry(); });
}

QSize DeleteButton::sizeHint() const { return UiScale::size(AUTHORED_SIZE); }

void DeleteButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(width(), height());
    const QRectF art((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    if (!isEnabled())
        painter.setOpacity(0.45);
    SvgArtCache::instance().paint(painter, isDown() ? QStringLiteral("delete_button_down") : QStringLiteral("delete_button_up"),
                                  art);
    if (hasFocus()) {
        painter.setPen(QPen(QColor(0xf7, 0xd6, 0x75), UiScale::px(3)));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = UiScale::px(2);
        painter.drawEllipse(art.adjusted(inset, inset, -inset, -inset));
    }
}
