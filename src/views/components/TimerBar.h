#pragma once

#include <QWidget>

// The bar of the time left: the full part on the left takes `progress` % of
// the width, the empty part the rest, and a glow sits just behind the edge
// between them (hidden at 0 and at 100). The whole bar is clipped by a
// rounded mask with a thin rim. In the last seconds the owner switches on
// `warning`, which draws the full part in the warning colours.
class TimerBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(bool warning READ warning WRITE setWarning NOTIFY warningChanged)
public:
    // In authored pixels, shown at the window's scale.
    static constexpr QSize AUTHORED_SIZE{320, 19};
    // The glow's centre lies this far left of the edge of the full part.
    static constexpr int GLOW_OFFSET = 15;

    explicit TimerBar(QWidget *parent = nullptr);

    double progress() const { return m_progress; }
    // Percent of the time left, clamped to 0 … 100; a value equal to the
    // current one (before clamping) changes nothing.
    void setProgress(double progress);
    bool warning() const { return m_warning; }
    void setWarning(bool warning);

    // The parts' widths and the glow as the bar draws them.
    double fullWidth() const { return width() * m_progress / 100; }
    double emptyWidth() const { return width() * (100 - m_progress) / 100; }
    bool isGlowVisible() const { return m_progress > 0 && m_progress < 100; }
    // The glow's horizontal centre, measured from the bar's centre.
    double glowCentreOffset() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void progressChanged(double progress);
    void warningChanged(bool warning);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void scaleChanged();

    double m_progress = 0;
    bool m_warning = false;
};
