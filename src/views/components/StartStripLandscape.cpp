/*
 * Shows one star with a number on it and plays the removal effect on a second star when the number
 * changes. The children are created as star, effect star, label, so the copy lies over the steady
 * star and the number over both. All three follow the widget's size in resizeEvent().
 */
#include "views/components/StartStripLandscape.h"

#include "views/components/ScaledTextLabel.h"
#include "views/components/VectorPicture.h"

#include <QResizeEvent>

StartStripLandscape::StartStripLandscape(QWidget *parent)
    : AuthoredSizeWidget(AUTHORED_SIZE, true, parent), m_star(new VectorPicture(QStringLiteral("star_landscape"), this)),
      m_effectStar(new VectorPicture(QStringLiteral("star_landscape"), this)), m_label(new ScaledTextLabel(this, 0.45))
{
    setObjectName(QStringLiteral("starsLandscape"));
    m_star->setObjectName(QStringLiteral("star"));
    m_effectStar->setObjectName(QStringLiteral("effectStar"));
    m_label->setObjectName(QStringLiteral("starsLandscapeCount"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setNum(m_count);
}

void StartStripLandscape::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    m_label->setNum(count);
    // With a maximum of 6, a change to 5 plays the effect, while a change back to 6 only updates
    // the number.
    if (count >= m_maxCount)
        return;
    // An earlier run may have left the copy faded and shrunk, so it starts again from the steady
    // star's look.
    m_effectStar->setFrame(m_star->frame());
    m_effectStar->setAlpha(1);
    m_effectStar->setScale(1);
    playRemoval(m_effectStar);
}

void StartStripLandscape::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect whole(QPoint(0, 0), event->size());
    m_star->setFrame(whole);
    m_effectStar->setFrame(whole);
    // The number sits in the star's body, a little below its middle.
    m_label->setGeometry(whole.adjusted(whole.width() / 4, whole.height() / 4, -whole.width() / 4, -whole.height() / 8));
}
