#pragma once

#include <QWidget>

// The points a ×2 tile beside a found term adds, drawn over the tile. It
// fades and scales about its centre, so the screen's effects play on it.
class LuckyPointsLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha)
    Q_PROPERTY(qreal scale READ scale WRITE setScale)
public:
    explicit LuckyPointsLabel(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha);
    qreal scale() const { return m_scale; }
    void setScale(qreal scale);

    // Centres the label on a point of its parent.
    void centreOn(QPointF point);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    qreal m_alpha = 1;
    qreal m_scale = 1;
};
