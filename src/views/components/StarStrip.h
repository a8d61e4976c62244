#pragma once

#include "platform/ValidatingWidget.h"
#include "views/transitions/RemovalEffects.h"

#include <QString>

class VectorPicture;

// A row of stars, one for each term still to find. The stars spread over
// the strip's width: the first at the left edge, the last at the right one,
// as if all `maxCount` places were filled. A star that leaves fades and
// shrinks away with the owner's effects and stays a child until the owner
// hands the end of the scale-down to removeStarEffectCallback(); the stars
// left keep their places. Nothing is built while `starClz` is unset.
class StarStrip : public ValidatingWidget, public RemovalEffects
{
    Q_OBJECT
    Q_PROPERTY(int maxCount READ maxCount WRITE setMaxCount)
    Q_PROPERTY(int count READ count WRITE setCount)
public:
    explicit StarStrip(QWidget *parent = nullptr);

    // The key of the picture in the art cache.
    const QString &starClz() const { return m_starClz; }
    void setStarClz(const QString &art);
    int maxCount() const { return m_maxCount; }
    void setMaxCount(int maxCount);
    int count() const { return m_count; }
    void setCount(int count);

    // Takes a star away for good once its removal has played; anything that
    // is not one of this strip's stars is ignored.
    void removeStarEffectCallback(QObject *target);

    // The stars shown, left to right (leaving stars are no longer listed).
    const QList<VectorPicture *> &stars() const { return m_stars; }

protected:
    void commitProperties() override;
    // A new size re-sizes the stars in the next properties pass.
    void updateDisplayList(int width, int height) override;

private:
    VectorPicture *appendStar();
    void createAndSizeStars();
    void updateStarCount();
    void layoutStars();
    int side() const;

    QString m_starClz;
    int m_maxCount = 6;
    int m_count = 6;
    QList<VectorPicture *> m_stars;
    // The place count the stars were last built for: a later pass that only
    // re-sizes them (a resize) never brings back stars already taken away.
    int m_builtFor = -1;
    bool m_newStarClass = false;
    bool m_createAndSizeStars = false;
    bool m_updateStarCount = false;
    bool m_layoutStars = false;
};
