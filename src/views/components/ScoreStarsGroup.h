#pragma once

#include "platform/EventDispatcher.h"

#include <QWidget>
#include <memory>

class QLabel;
class QSpacerItem;
class ScoreSet;

// The four rating counts of a score set, each beside its coloured star, kept
// up to date while the set changes. A null set leaves the counts as they
// are. While the group is off screen (its screen covered) it does not
// listen; when it comes back it listens again and shows the current counts.
class ScoreStarsGroup : public QWidget
{
    Q_OBJECT
public:
    explicit ScoreStarsGroup(QWidget *parent = nullptr);
    ~ScoreStarsGroup() override;

    const std::shared_ptr<ScoreSet> &score() const { return m_score; }
    void setScore(std::shared_ptr<ScoreSet> score);

    QLabel *lblRedCount() const { return m_counts[0]; }
    QLabel *lblOrangeCount() const { return m_counts[1]; }
    QLabel *lblYellowCount() const { return m_counts[2]; }
    QLabel *lblGreenCount() const { return m_counts[3]; }
    bool isListening() const { return m_listener.isActive(); }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Sizes the stars and gaps, authored in pixels, at the window's scale.
    void applyScale();
    void listen();
    void refresh();

    std::shared_ptr<ScoreSet> m_score;
    const ScoreSet *m_initial;
    ScopedListener m_listener;
    QLabel *m_counts[4];
    QWidget *m_stars[4];
    // The gaps between one star and count and the next.
    QSpacerItem *m_gaps[3];
};
