#pragma once

#include <QLabel>

// A one-line label that draws its own text size, since the style sheet's
// font-size overrides setFont(). The style sheet still gives its colour,
// weight and family. With a height share the size is that share of the
// label's height, for texts inside art that scales with the window (the score
// box, the star's number, the overlay). With a share of 0 the style sheet's
// size is taken as authored pixels and drawn at the window's scale, for
// labels in layouts (the high-score bar); the label's size hints follow.
// Either way the text shrinks further when it would be wider than the label.
class ScaledTextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ScaledTextLabel(QWidget *parent = nullptr, qreal heightShare = 0.7);

    qreal heightShare() const { return m_heightShare; }
    void setHeightShare(qreal share);
    // The pixel size the text is drawn at for the current size.
    int textPixelSize() const;
    // A label that follows the window keeps room for this text even while
    // it shows a narrower one, so a row of changing numbers keeps its places.
    void setReservedText(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool followsWindow() const { return m_heightShare <= 0; }
    // The size before any shrinking to the label's width.
    int naturalPixelSize() const;
    QFont fittedFont() const;
    void scaleChanged();

    qreal m_heightShare;
    QString m_reservedText;
};
