/*
 * Turns changes of art, count and size into flags that commitProperties() works off in one pass.
 * Each step may raise the flag of a later one: new art forces a rebuild, and a rebuild or added
 * hearts force a layout. Hearts lost through a plain count change leave through playRemoval() and
 * are disposed of in removeHeartEffectCallback().
 */
#include "views/components/HeartStack.h"

#include "platform/UiScale.h"
#include "views/components/VectorPicture.h"

#include <algorithm>

HeartStack::HeartStack(QWidget *parent) : ValidatingWidget(parent)
{
    setObjectName(QStringLiteral("heartStack"));
    connect(&UiScale::instance(), &UiScale::factorChanged, this, &HeartStack::scaleChanged);
}

void HeartStack::setHeartClz(const QString &art)
{
    if (art == m_heartClz)
        return;
    m_heartClz = art;
    m_newHeartClz = true;
    invalidateProperties();
}

void HeartStack::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = std::max(0, count);
    m_updateHeartCount = true;
    invalidateSize();
    invalidateProperties();
}

void HeartStack::setHeartSize(int size)
{
    if (size == m_heartSize)
        return;
    m_heartSize = size;
    scaleChanged();
}

void HeartStack::scaleChanged()
{
    m_createAndSizeHearts = true;
    invalidateSize();
    invalidateProperties();
}

int HeartStack::side() const { return qRound(UiScale::px(m_heartSize)); }

void HeartStack::updateDisplayList(int, int)
{
    m_createAndSizeHearts = true;
    invalidateProperties();
}

// With a side of 64, three lives need 64 + 2 * 4 = 72 by 64 + 2 * 10 = 84, the steps being cut to
// whole pixels. Zero lives still reserve room for one heart.
QSize HeartStack::sizeForCount(int lives) const
{
    const int steps = std::max(lives - 1, 0);
    const int s = side();
    return {s + steps * int(s * HEART_SPACING_X), s + steps * int(s * HEART_SPACING_Y)};
}

void HeartStack::commitProperties()
{
    // The flags stay raised while no art is set, so the first pass with art catches up on all of
    // them.
    if (m_heartClz.isEmpty())
        return;
    if (std::exchange(m_newHeartClz, false)) {
        qDeleteAll(m_hearts);
        m_hearts.clear();
        m_createAndSizeHearts = true;
    }
    // Must come before the count step: when both are due, the rebuild already matches the count,
    // so surplus hearts go at once without a removal effect.
    if (std::exchange(m_createAndSizeHearts, false))
        createAndSizeHearts();
    if (std::exchange(m_updateHeartCount, false))
        updateHeartCount();
    if (std::exchange(m_layoutHearts, false))
        layoutHearts();
}

void HeartStack::appendHeart()
{
    auto *heart = new VectorPicture(m_heartClz, this);
    heart->setFrameSize(QSize(side(), side()));
    heart->show();
    m_hearts.append(heart);
}

void HeartStack::createAndSizeHearts()
{
    while (m_hearts.size() < m_count)
        appendHeart();
    while (m_hearts.size() > m_count)
        delete m_hearts.takeFirst();
    for (VectorPicture *heart : std::as_const(m_hearts))
        heart->setFrameSize(QSize(side(), side()));
    m_layoutHearts = true;
}

void HeartStack::updateHeartCount()
{
    if (m_count > m_hearts.size()) {
        while (m_hearts.size() < m_count)
            appendHeart();
        m_layoutHearts = true;
        return;
    }
    // Hearts leave from the end, so the others keep their places and need no layout.
    while (m_hearts.size() > m_count) {
        VectorPicture *leaving = m_hearts.takeLast();
        playRemoval(leaving);
    }
}

void HeartStack::layoutHearts()
{
    const int s = side();
    int x = 0;
    int y = 0;
    for (VectorPicture *heart : std::as_const(m_hearts)) {
        heart->moveFrame(QPoint(x, y));
        x = int(x + s * HEART_SPACING_X);
        y = int(y + s * HEART_SPACING_Y);
    }
}

void HeartStack::removeHeartEffectCallback(QObject *target)
{
    auto *heart = qobject_cast<VectorPicture *>(target);
    // The parent test rejects hearts of another stack; a failed cast, null included, ends here
    // too.
    if (!heart || heart->parent() != this)
        return;
    heart->setScale(1);
    heart->setAlpha(1);
    // Does nothing for a heart that updateHeartCount() has already taken off the list.
    m_hearts.removeOne(heart);
    heart->dispose();
}
