/*
 * Paints a round button from two pieces of art, chosen by whether it is held down, and adds a
 * focus ring. The art is the largest centred square that fits.
 */
#include "views/components/buttons/DeleteButton.h"

#include "platform/SvgArtCache.h"
#include "platform/skins/SkinnedButton.h"
#include "platform/UiScale.h"

#include <QPainter>

DeleteButton::DeleteButton(QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("btnDelete"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Delete the ticked sets"));
    setAccessibleName(tr("Delete"));
    // The size hint depends on the window's scale, so layouts must ask for it again.
    connect(&UiScale::instance(), &UiScale::factorChanged, this, [this] { updateGeometry(); });
}

QSize DeleteButton::sizeHint() const { return UiScale::size(AUTHORED_SIZE); }

void DeleteButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A button of 80 × 64 gets a side of 64, with the art starting at x = 8.
    const int side = std::min(width(), height());
    const QRectF art((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    if (!isEnabled())
        painter.setOpacity(0.45);
    SvgArtCache::instance().paint(painter, isDown() ? QStringLiteral("delete_button_down") : QStringLiteral("delete_button_up"),
                                  art);
    // The game's focus ring, as the skinned buttons draw it: gold on a dark
    // edge, which keeps it apart from the art's light rim.
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        // Half the wider pen's 5, so the dark stroke ends at the art's edge. The gold 3 on the
        // same line leaves 1 of dark on either side.
        const qreal inset = UiScale::px(2.5);
        const QRectF ring = art.adjusted(inset, inset, -inset, -inset);
        painter.setPen(QPen(QColor(0x0B, 0x17, 0x30), UiScale::px(5)));
        painter.drawEllipse(ring);
        painter.setPen(QPen(SkinnedButton::FOCUS_COLOR, UiScale::px(3)));
        painter.drawEllipse(ring);
    }
}
