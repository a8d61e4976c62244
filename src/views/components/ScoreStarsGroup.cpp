/*
 * Lays out four stars with their counts in a row and fills the counts from a score set. setScore()
 * swaps the set, listens for its changes and refreshes; each change event then runs refresh()
 * again. Hiding the group drops the listener, and showing it listens and refreshes once more.
 * Sizes are set again whenever the window's scale changes.
 */
#include "views/components/ScoreStarsGroup.h"

#include "model/ScoreSet.h"
#include "model/Scores.h"
#include "platform/UiScale.h"
#include "views/components/ScaledTextLabel.h"
#include "views/components/ScoreStar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSpacerItem>

// m_initial is read from m_score, so m_score has to stay declared before it. It is only compared,
// never dereferenced.
ScoreStarsGroup::ScoreStarsGroup(QWidget *parent)
    : QWidget(parent), m_score(std::make_shared<ScoreSet>()), m_initial(m_score.get())
{
    setObjectName(QStringLiteral("scoreStars"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    static const char *names[] = {"lblRedCount", "lblOrangeCount", "lblYellowCount", "lblGreenCount"};
    for (int rating = Scores::RED; rating <= Scores::GREEN; ++rating) {
        auto *star = new ScoreStar(this);
        star->setScore(rating);
        auto *count = new ScaledTextLabel(this, 0);
        count->setText(QStringLiteral("0"));
        // Room for three digits, so the stars stay put as the counts grow.
        count->setReservedText(QStringLiteral("000"));
        count->setObjectName(QLatin1String(names[rating]));
        count->setProperty("rating", rating);
        m_stars[rating] = star;
        m_counts[rating] = count;
        row->addWidget(star);
        row->addWidget(count);
        // Gaps stand only between pairs, so the last rating gets none and m_gaps has one entry
        // fewer than m_stars.
        if (rating < Scores::GREEN) {
            m_gaps[rating] = new QSpacerItem(0, 0);
            row->addSpacerItem(m_gaps[rating]);
        }
    }
    applyScale();
    connect(&UiScale::instance(), &UiScale::factorChanged, this, &ScoreStarsGroup::applyScale);
}

void ScoreStarsGroup::applyScale()
{
    layout()->setSpacing(qRound(UiScale::px(6)));
    for (QWidget *star : m_stars)
        star->setFixedSize(UiScale::size(QSizeF(36, 36)));
    for (QSpacerItem *gap : m_gaps)
        gap->changeSize(qRound(UiScale::px(16)), 0);
    // A layout does not notice changeSize() on its spacers; without this the old gaps would stay
    // in use.
    layout()->invalidate();
}

ScoreStarsGroup::~ScoreStarsGroup() = default;

void ScoreStarsGroup::setScore(std::shared_ptr<ScoreSet> score)
{
    if (score == m_score)
        return;
    // The listener goes before the old set is released, since the assignment may drop the last
    // reference to it. With a null set the group is then left without a listener.
    m_listener.reset();
    m_score = std::move(score);
    if (!m_score)
        return;
    listen();
    refresh();
}

void ScoreStarsGroup::listen()
{
    m_listener = ScopedListener(*m_score, ScoreSet::CHANGE, [this](Event &) { refresh(); });
}

void ScoreStarsGroup::refresh()
{
    // In rating order, red first, because the index is also the one used for m_counts.
    const int counts[] = {m_score->red(), m_score->orange(), m_score->yellow(), m_score->green()};
    for (int rating = Scores::RED; rating <= Scores::GREEN; ++rating)
        m_counts[rating]->setNum(counts[rating]);
}

void ScoreStarsGroup::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The empty set of a new group is never followed.
    if (event->spontaneous() || !m_score || m_score.get() == m_initial || m_listener.isActive())
        return;
    // Changes made while nothing was listening were missed, so the counts are read afresh as well.
    // A listener already active, as after setScore() on a hidden group, is not set up twice.
    listen();
    refresh();
}

void ScoreStarsGroup::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, as when the window is minimised, and keeps
    // the listener; showEvent() skips the matching show.
    if (!event->spontaneous())
        m_listener.reset();
}
