/*
 * Shows a rating by picking one of four star pictures from a table indexed by the rating.
 * setScore() changes the state name and the art together, and resizeEvent() keeps the picture as
 * large as the widget.
 */
#include "views/components/ScoreStar.h"

#include "model/Scores.h"
#include "views/components/VectorPicture.h"

#include <QResizeEvent>

namespace {

struct Rating {
    const QString &state;
    const char *art;
};

// The states and art of the ratings 0 (red) to 3 (green).
const Rating &rating(int score)
{
    static const Rating ratings[] = {
        {ScoreStar::RED_STATE, "red_star"},
        {ScoreStar::ORANGE_STATE, "orange_star"},
        {ScoreStar::YELLOW_STATE, "yellow_star"},
        {ScoreStar::GREEN_STATE, "green_star"},
    };
    static_assert(Scores::RED == 0 && Scores::GREEN == 3);
    // No range check here: callers test isRating() first.
    return ratings[score];
}

bool isRating(int score) { return score >= Scores::RED && score <= Scores::GREEN; }

} // namespace

// The first picture matches the initial green state, because setScore() returns early for a rating
// already shown and would not load its art.
ScoreStar::ScoreStar(QWidget *parent) : AuthoredSizeWidget(AUTHORED_SIZE, false, parent), m_picture(new VectorPicture(artFor(Scores::GREEN), this))
{
    setObjectName(QStringLiteral("scoreStar"));
}

QString ScoreStar::artFor(int score) { return isRating(score) ? QLatin1String(rating(score).art) : QString(); }

void ScoreStar::setScore(int score)
{
    if (!isRating(score) || rating(score).state == m_state)
        return;
    m_state = rating(score).state;
    m_picture->setArt(artFor(score));
}

void ScoreStar::resizeEvent(QResizeEvent *event)
{
    // The picture is in no layout, so its frame has to be set by hand at each new size.
    QWidget::resizeEvent(event);
    m_picture->setFrame(QRect(QPoint(0, 0), event->size()));
}
