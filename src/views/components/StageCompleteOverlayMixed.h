#pragma once

#include "views/components/IStageCompleteOverlay.h"

#include <QVariant>
#include "views/components/AuthoredSizeWidget.h"

class QLabel;

// The panel shown over the board after a passed round: the level passed,
// the share of the board's points won, the bonus still to count out and the
// terms found. Authored 575 × 575; the art and texts scale with the widget.
// Each change of a figure is announced with propertyChanged(name, old, new);
// `perc` follows `score` and `totalScore`.
class StageCompleteOverlayMixed : public AuthoredSizeWidget, public IStageCompleteOverlay
{
    Q_OBJECT
    Q_PROPERTY(int level READ level WRITE setLevel)
    Q_PROPERTY(int score READ score WRITE setScore)
    Q_PROPERTY(int totalScore READ totalScore WRITE setTotalScore)
    Q_PROPERTY(int bonus READ bonus WRITE setBonus)
    Q_PROPERTY(int livesBonus READ livesBonus WRITE setLivesBonus)
    Q_PROPERTY(int totalWords READ totalWords WRITE setTotalWords)
    Q_PROPERTY(int foundWords READ foundWords WRITE setFoundWords)
    Q_PROPERTY(int perc READ perc NOTIFY percChanged)
public:
    static constexpr QSize AUTHORED_SIZE{575, 575};
    // View states; neither changes the look.
    inline static const QString SUCCESS_STATE = QStringLiteral("Success");
    inline static const QString FAILURE_STATE = QStringLiteral("Failure");

    explicit StageCompleteOverlayMixed(QWidget *parent = nullptr);

    int level() const override { return m_level; }
    void setLevel(int level) override;
    int score() const override { return m_score; }
    void setScore(int score) override;
    int totalScore() const override { return m_totalScore; }
    void setTotalScore(int totalScore) override;
    int bonus() const override { return m_bonus; }
    void setBonus(int bonus) override;
    // This overlay counts no lives bonus: it reads 0 and ignores writes.
    int livesBonus() const override { return 0; }
    void setLivesBonus(int) override {}
    int totalWords() const override { return m_totalWords; }
    void setTotalWords(int totalWords) override;
    int foundWords() const override { return m_foundWords; }
    void setFoundWords(int foundWords) override;

    // `score` as a whole percentage of `totalScore`; 0 while either is 0, and
    // 50 until either has first changed.
    int perc() const { return m_perc; }
    static int percentOf(int score, int totalScore);

    QString currentState() const { return m_state; }
    void setCurrentState(const QString &state) { m_state = state; }

    QLabel *titleLabel() const { return m_title; }
    QLabel *detailsLabel() const { return m_details; }

Q_SIGNALS:
    void propertyChanged(const QString &name, const QVariant &oldValue, const QVariant &newValue);
    void percChanged(int perc);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool change(int &field, int value, const char *name);
    void recomputePerc();
    void refreshTexts();

    int m_level = 0;
    int m_score = 0;
    int m_totalScore = 0;
    int m_bonus = 0;
    int m_totalWords = 0;
    int m_foundWords = 0;
    int m_perc = 50;
    QString m_state = SUCCESS_STATE;
    QLabel *m_title;
    QLabel *m_details;
};
