#include "views/components/HeartStack.h"

#include "views/components/VectorPicture.h"

#include <algorithm>

HeartStack::HeartStack(QWidget *parent) : DeferredPropertiesWidget(parent)
{
    setObjectName(QStringLiteral("heartStack"));
}

void HeartStack::setHeartClz(const VectorArt &art)
{
    if (art.name() == m_heartClz.name())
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
    updateGeometry();
    invalidateProperties();
}

void HeartStack::setHeartSize(int size)
{
    if (size == m_heartSize)
        return;
    m_heartSize = size;
    m_createAndSizeHearts = true;
    updateGeometry();
    invalidateProperties();
}

QSize HeartStack::sizeForCount(int lives) const
{
    const int steps = std::max(lives - 1, 0);
    return {m_heartSize + steps * int(m_heartSize * HEART_SPACING_X),
            m_heartSize + steps * int(m_heartSize * HEART_SPACING_Y)};
}

void HeartStack::commitProperties()
{
    if (m_heartClz.isNull())
        return;
    if (std::exchange(m_newHeartClz, false)) {
        qDeleteAll(m_hearts);
        m_hearts.clear();
        m_createAndSizeHearts = true;
    }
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
    heart->setFrameSize(QSize(m_heartSize, m_heartSize));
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
        heart->setFrameSize(QSize(m_heartSize, m_heartSize));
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
    while (m_hearts.size() > m_count) {
        VectorPicture *leaving = m_hearts.takeLast();
        playRemoval(leaving);
    }
}

void HeartStack::layoutHearts()
{
    int x = 0;
    int y = 0;
    for (VectorPicture *heart : std::as_const(m_hearts)) {
        heart->moveFrame(QPoint(x, y));
        x = int(x + m_heartSize * HEART_SPACING_X);
        y = int(y + m_heartSize * HEART_SPACING_Y);
    }
}

void HeartStack::removeHeartEffectCallback(QObject *target)
{
    auto *heart = qobject_cast<VectorPicture *>(target);
    if (!heart || heart->parent() != this)
        return;
    heart->setScale(1);
    heart->setAlpha(1);
    m_hearts.removeOne(heart);
    heart->dispose();
}
