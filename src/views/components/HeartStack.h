#pragma once

#include "platform/ValidatingWidget.h"
#include "views/transitions/RemovalEffects.h"

#include <QString>

class VectorPicture;

// A stack of hearts, one per life, each a step right of and below the one
// before it. A heart that leaves fades and shrinks away with the owner's
// effects and stays a child until the owner hands the end of the scale-down
// to removeHeartEffectCallback(). Nothing is built while `heartClz` is unset.
class HeartStack : public ValidatingWidget, public RemovalEffects
{
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount)
    Q_PROPERTY(int heartSize READ heartSize WRITE setHeartSize)
public:
    // The step from one heart to the next, as shares of the heart's size.
    static constexpr double HEART_SPACING_X = 0.07;
    static constexpr double HEART_SPACING_Y = 0.16;

    explicit HeartStack(QWidget *parent = nullptr);

    // The key of the picture in the art cache.
    const QString &heartClz() const { return m_heartClz; }
    void setHeartClz(const QString &art);
    int count() const { return m_count; }
    // Never below 0.
    void setCount(int count);
    // In authored pixels; the hearts are drawn at the window's scale.
    int heartSize() const { return m_heartSize; }
    void setHeartSize(int size);

    // Puts a leaving heart's scale and alpha back to 1 and takes it away for
    // good; anything that is not one of this stack's hearts is ignored.
    void removeHeartEffectCallback(QObject *target);

    // The hearts shown, first to last (leaving hearts are no longer listed).
    const QList<VectorPicture *> &hearts() const { return m_hearts; }

    // Room for `lives` hearts of the current size, in window pixels.
    QSize sizeForCount(int lives) const;
    QSize sizeHint() const override { return sizeForCount(m_count); }

protected:
    void commitProperties() override;
    // A new size re-sizes the hearts in the next properties pass.
    void updateDisplayList(int width, int height) override;

private:
    void appendHeart();
    void createAndSizeHearts();
    void updateHeartCount();
    void layoutHearts();
    void scaleChanged();
    // The hearts' side in window pixels.
    int side() const;

    QString m_heartClz;
    int m_count = 0;
    int m_heartSize = 64;
    QList<VectorPicture *> m_hearts;
    bool m_newHeartClz = false;
    bool m_createAndSizeHearts = false;
    bool m_updateHeartCount = false;
    bool m_layoutHearts = false;
};
