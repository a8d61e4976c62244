#pragma once

#include <QWidget>
#include <memory>

class DeleteButton;
class HighScoreEntry;
class QBoxLayout;
class QLabel;
class QSpacerItem;
class ScoreSet;
class ScoreStarsGroup;

// The high-score bar of the home and review screens: the rating counts of
// the selection, today's best score for it and the player's points. In
// "Default" (home) it also has the delete button, whose click it reports as
// deleteClicked(); in "PostGame" (review) it shows the round's score instead.
// Each value goes to a pair of labels, the plain one and the edition's one
// (suffix TQ); this edition shows the TQ labels.
class HighScoreGroup : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool centeredHorizontally READ centeredHorizontally WRITE setCenteredHorizontally NOTIFY
                   centeredHorizontallyChanged)
public:
    inline static const QString DEFAULT_STATE = QStringLiteral("Default");
    inline static const QString POST_GAME_STATE = QStringLiteral("PostGame");
    // In authored pixels, shown at the window's scale.
    static constexpr int AUTHORED_WIDTH = 640;

    explicit HighScoreGroup(QWidget *parent = nullptr);

    const std::shared_ptr<ScoreSet> &scores() const;
    void setScores(std::shared_ptr<ScoreSet> scores);
    // Shows the entry's best of today; null leaves the best shown as it is.
    void setHighScore(const std::shared_ptr<HighScoreEntry> &entry);
    void setWinnings(int winnings);
    int currentGame() const { return m_currentGame; }
    void setCurrentGame(int score);
    bool centeredHorizontally() const { return m_centered; }
    void setCenteredHorizontally(bool centered);

    QString currentState() const { return m_state; }
    void setCurrentState(const QString &state);

    ScoreStarsGroup *scoreStars() const { return m_scoreStars; }
    QWidget *starsGroup() const { return m_starsGroup; }
    DeleteButton *btnDelete() const { return m_btnDelete; }
    QLabel *lblMyBest() const { return m_lblMyBest; }
    QLabel *lblMyBestTQ() const { return m_lblMyBestTQ; }
    QLabel *lblMyCoins() const { return m_lblMyCoins; }
    QLabel *lblMyCoinsTQ() const { return m_lblMyCoinsTQ; }
    QLabel *lblEOGList() const { return m_lblEOGList; }
    QLabel *lblEOGListTQ() const { return m_lblEOGListTQ; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void deleteClicked();
    void centeredHorizontallyChanged(bool centered);

private:
    // Sets the margins, gaps and the button's size, authored in pixels, at
    // the window's scale.
    void applyScale();
    void sizeStarsStretch();
    QWidget *valueGroup(const QString &objectName, const QString &caption, QLabel *plain, QLabel *edition);
    void showCaption();

    QString m_state = DEFAULT_STATE;
    int m_currentGame = 0;
    bool m_centered = false;
    QBoxLayout *m_column;
    QBoxLayout *m_values;
    QBoxLayout *m_starsRow;
    QSpacerItem *m_starsStretch;
    QList<QBoxLayout *> m_valueRows;
    ScoreStarsGroup *m_scoreStars;
    QWidget *m_starsGroup;
    DeleteButton *m_btnDelete;
    QLabel *m_lblMyBest;
    QLabel *m_lblMyBestTQ;
    QLabel *m_lblMyCoins;
    QLabel *m_lblMyCoinsTQ;
    QLabel *m_lblEOGList;
    QLabel *m_lblEOGListTQ;
};
