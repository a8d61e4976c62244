#pragma once

#include <QString>
#include <QWidget>

// One piece of vector art, by its key in the art cache, as a display object:
// placed by its frame, faded by
// `alpha` and scaled about its centre by `scale`, which the removal and
// entrance effects animate. A scale above 1 grows the widget over its frame,
// so the enlarged art is not cut off at the frame's edge.
class VectorPicture : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha)
    Q_PROPERTY(qreal scale READ scale WRITE setScale)
public:
    explicit VectorPicture(const QString &art, QWidget *parent = nullptr);

    const QString &art() const { return m_art; }
    void setArt(const QString &art);

    // Where the picture lies at scale 1, in its parent's coordinates. A new
    // picture's frame is the art's own size at the window's scale, at the
    // origin.
    QRect frame() const { return m_frame; }
    void setFrame(const QRect &frame);
    void setFrameSize(QSize size) { setFrame(QRect(m_frame.topLeft(), size)); }
    void moveFrame(QPoint topLeft) { setFrame(QRect(topLeft, m_frame.size())); }

    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha);
    qreal scale() const { return m_scale; }
    void setScale(qreal scale);

    // Leaves the parent at once and is deleted on the next turn of the event
    // loop, so other handlers of the same effect end may still look at it.
    void dispose();

    QSize sizeHint() const override { return m_frame.size(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    QString m_art;
    QRect m_frame;
    qreal m_alpha = 1;
    qreal m_scale = 1;
};
