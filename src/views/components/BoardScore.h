#pragma once

#include "views/components/AuthoredSizeWidget.h"

class QLabel;
class VectorPicture;

// The score box: the run's score in a gold circle on a deep blue plate and,
// in Train (`isMixedMode`), the round's target below it. Authored 204 × 100;
// the art and the texts scale with the widget.
class BoardScore : public AuthoredSizeWidget
{
    Q_OBJECT
    Q_PROPERTY(int score READ score WRITE setScore NOTIFY scoreChanged)
    Q_PROPERTY(int targetScore READ targetScore WRITE setTargetScore NOTIFY targetScoreChanged)
    Q_PROPERTY(bool isMixedMode READ isMixedMode WRITE setIsMixedMode NOTIFY isMixedModeChanged)
public:
    static constexpr QSize AUTHORED_SIZE{204, 100};
    // The texts' inset from the plate's sides, in authored pixels.
    static constexpr int landscapePhraseModePaddingLeft = 24;

    explicit BoardScore(QWidget *parent = nullptr);

    int score() const { return m_score; }
    void setScore(int score);
    int targetScore() const { return m_targetScore; }
    void setTargetScore(int target);
    bool isMixedMode() const { return m_isMixedMode; }
    void setIsMixedMode(bool mixed);

    QLabel *scoreLabel() const { return m_scoreLabel; }
    QLabel *targetScoreLabel() const { return m_targetScoreLabel; }

Q_SIGNALS:
    void scoreChanged(int score);
    void targetScoreChanged(int target);
    void isMixedModeChanged(bool mixed);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    int m_score = 0;
    int m_targetScore = 0;
    bool m_isMixedMode = false;
    VectorPicture *m_scoresBar;
    VectorPicture *m_circle;
    QLabel *m_scoreLabel;
    QLabel *m_targetScoreLabel;
};
