#pragma once

#include "views/transitions/RemovalEffects.h"

#include "views/components/AuthoredSizeWidget.h"

class QLabel;
class VectorPicture;

// A single star with the number of terms still to find. Each time the
// number falls below `maxCount`, a copy of the star (`effectStar`) plays the
// owner's removal effects off the steady one. Authored 99 × 96; the star
// and the number scale with the widget.
class StartStripLandscape : public AuthoredSizeWidget, public RemovalEffects
{
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount)
    Q_PROPERTY(int maxCount READ maxCount WRITE setMaxCount)
public:
    static constexpr QSize AUTHORED_SIZE{99, 96};

    explicit StartStripLandscape(QWidget *parent = nullptr);

    int count() const { return m_count; }
    void setCount(int count);
    int maxCount() const { return m_maxCount; }
    void setMaxCount(int maxCount) { m_maxCount = maxCount; }

    VectorPicture *star() const { return m_star; }
    VectorPicture *effectStar() const { return m_effectStar; }
    QLabel *countLabel() const { return m_label; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_count = 6;
    int m_maxCount = 6;
    VectorPicture *m_star;
    VectorPicture *m_effectStar;
    QLabel *m_label;
};
