#pragma once

#include <QLabel>

// A one-line label whose text size follows its height, for texts inside art
// that scales with the window (the score box, the star's number, the
// overlay). The style sheet still gives its colour, weight and family; the
// size is a share of the label's height, shrunk further when the text would
// be wider than the label.
class ScaledTextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ScaledTextLabel(QWidget *parent = nullptr, qreal heightShare = 0.7);

    qreal heightShare() const { return m_heightShare; }
    void setHeightShare(qreal share);
    // The pixel size the text is drawn at for the current size.
    int textPixelSize() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont fittedFont() const;

    qreal m_heightShare;
};
