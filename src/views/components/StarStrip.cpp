/*
 * Shows a row of equal stars spread over the strip's width. The setters only mark what has changed
 * and ask for validation; commitProperties() then does the marked work in a fixed order: rebuild
 * for new art, create and size, adjust the count, lay out. The later steps rely on the list the
 * earlier ones leave, and may be marked by them in the same pass.
 */
#include "views/components/StarStrip.h"

#include "views/components/VectorPicture.h"

#include <algorithm>

StarStrip::StarStrip(QWidget *parent) : ValidatingWidget(parent)
{
    setObjectName(QStringLiteral("starStrip"));
}

void StarStrip::setStarClz(const QString &art)
{
    if (art == m_starClz)
        return;
    m_starClz = art;
    m_newStarClass = true;
    invalidateProperties();
}

void StarStrip::setMaxCount(int maxCount)
{
    if (maxCount == m_maxCount)
        return;
    m_maxCount = maxCount;
    m_createAndSizeStars = true;
    invalidateProperties();
}

void StarStrip::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    m_updateStarCount = true;
    invalidateProperties();
}

void StarStrip::updateDisplayList(int, int)
{
    // A resize takes the same path as a new maximum, but createAndSizeStars() then only sizes the
    // stars and asks for a layout.
    m_createAndSizeStars = true;
    invalidateProperties();
}

void StarStrip::commitProperties()
{
    // Without art nothing can be built. The marks stay set, so a count given earlier is applied
    // once the art arrives.
    if (m_starClz.isEmpty())
        return;
    if (std::exchange(m_newStarClass, false)) {
        qDeleteAll(m_stars);
        m_stars.clear();
        // Forces the places to be built again although the maximum is unchanged.
        m_builtFor = -1;
        m_createAndSizeStars = true;
    }
    if (std::exchange(m_createAndSizeStars, false))
        createAndSizeStars();
    if (std::exchange(m_updateStarCount, false))
        updateStarCount();
    if (std::exchange(m_layoutStars, false) && !m_stars.isEmpty())
        layoutStars();
}

VectorPicture *StarStrip::appendStar()
{
    auto *star = new VectorPicture(m_starClz, this);
    star->show();
    m_stars.append(star);
    return star;
}

void StarStrip::createAndSizeStars()
{
    // Compared with the maximum last built for, not with the stars present: otherwise a resize
    // would bring back stars that updateStarCount() had removed.
    if (m_builtFor != m_maxCount) {
        const int places = std::max(m_maxCount, 0);
        while (m_stars.size() < places)
            appendStar();
        while (m_stars.size() > places)
            delete m_stars.takeFirst();
        m_builtFor = m_maxCount;
    }
    const int s = side();
    for (VectorPicture *star : std::as_const(m_stars))
        star->setFrameSize(QSize(s, s));
    m_layoutStars = true;
}

void StarStrip::updateStarCount()
{
    if (m_count > m_stars.size()) {
        while (m_stars.size() < m_count)
            appendStar();
        m_layoutStars = true;
        return;
    }
    while (m_stars.size() > std::max(m_count, 0)) {
        // Taken off the list before its removal plays, so a layout in the meantime leaves it where
        // it is.
        VectorPicture *leaving = m_stars.takeLast();
        playRemoval(leaving);
    }
}

int StarStrip::side() const
{
    // Also keeps the division below from meeting a zero count. A strip 340 wide and 60 high with a
    // count of 5 gives 68 per star, cut to the height of 60.
    if (m_count <= 0)
        return height();
    return int(std::min<double>(height(), double(width()) / m_count));
}

void StarStrip::layoutStars()
{
    const int s = side();
    // A strip of one place has no gaps to spread.
    const double step = m_maxCount > 1 ? double(width() - s) / (m_maxCount - 1) : 0;
    const int y = int(height() / 2.0 - s / 2.0);
    // The last place, not the last star, takes the right edge: after stars
    // have left, a new layout keeps the others in their places.
    const int lastPlace = std::max(m_maxCount, 1) - 1;
    double x = 0;
    for (int i = 0; i < m_stars.size(); ++i) {
        m_stars.at(i)->moveFrame(QPoint(i == lastPlace ? width() - s : int(x), y));
        x += step;
    }
}

void StarStrip::removeStarEffectCallback(QObject *target)
{
    // Ignores anything that is not a star of this strip. A star already off the list is still
    // disposed of, as removeOne() then does nothing.
    auto *star = qobject_cast<VectorPicture *>(target);
    if (!star || star->parent() != this)
        return;
    m_stars.removeOne(star);
    star->dispose();
}
