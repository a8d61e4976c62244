/*
 * Builds a score panel from a caption, a row with the star counts and the delete button, and two
 * value boxes. The caption and both values exist as pairs of labels that always get the same text,
 * with the first of each pair hidden and the TQ one in the layout. The constructor builds the tree
 * once; afterwards applyScale() redoes the pixel sizes, setCurrentState() switches the delete
 * button, style and caption, and the score setters fill in numbers.
 */
#include "views/components/HighScoreGroup.h"

#include "model/HighScoreEntry.h"
#include "platform/ResourceBundle.h"
#include "platform/UiScale.h"
#include "views/components/ScaledTextLabel.h"
#include "views/components/ScoreStarsGroup.h"
#include "views/components/buttons/DeleteButton.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QString text(const char *key) { return ResourceBundle::getString(QStringLiteral("VekLocale"), QLatin1String(key)); }

QLabel *label(QWidget *parent, const QString &objectName)
{
    auto *l = new ScaledTextLabel(parent, 0);
    l->setObjectName(objectName);
    return l;
}

} // namespace

// The labels are made first because valueGroup() takes them as arguments and moves them into their
// boxes.
HighScoreGroup::HighScoreGroup(QWidget *parent)
    : QWidget(parent), m_lblMyBest(label(this, QStringLiteral("lblMyBest"))),
      m_lblMyBestTQ(label(this, QStringLiteral("lblMyBestTQ"))), m_lblMyCoins(label(this, QStringLiteral("lblMyCoins"))),
      m_lblMyCoinsTQ(label(this, QStringLiteral("lblMyCoinsTQ"))),
      m_lblEOGList(label(this, QStringLiteral("lblEOGList"))), m_lblEOGListTQ(label(this, QStringLiteral("lblEOGListTQ")))
{
    setObjectName(QStringLiteral("highScoreBar"));
    setAttribute(Qt::WA_StyledBackground);
    m_column = new QVBoxLayout(this);
    m_lblEOGList->hide();
    m_column->addWidget(m_lblEOGListTQ);

    m_starsGroup = new QWidget(this);
    m_starsGroup->setObjectName(QStringLiteral("starsGroup"));
    m_starsRow = new QHBoxLayout(m_starsGroup);
    m_starsRow->setContentsMargins(0, 0, 0, 0);
    m_scoreStars = new ScoreStarsGroup(m_starsGroup);
    m_btnDelete = new DeleteButton(m_starsGroup);
    // The layout owns the spacer once it is added; the pointer is kept so that sizeStarsStretch()
    // can change it later.
    m_starsStretch = new QSpacerItem(0, 0, QSizePolicy::Expanding);
    m_starsRow->addWidget(m_scoreStars);
    m_starsRow->addSpacerItem(m_starsStretch);
    m_starsRow->addWidget(m_btnDelete);
    m_column->addWidget(m_starsGroup);

    m_values = new QHBoxLayout;
    // Equal stretch factors of 1 let the two boxes share the extra width evenly.
    m_values->addWidget(valueGroup(QStringLiteral("bestGroup"), text("high_score_todays_best"), m_lblMyBest, m_lblMyBestTQ), 1);
    m_values->addWidget(valueGroup(QStringLiteral("coinsGroup"), text("high_score_points"), m_lblMyCoins, m_lblMyCoinsTQ), 1);
    m_column->addLayout(m_values);
    // Needs the column, the value rows and the delete button, so it can only run once they all
    // exist.
    applyScale();
    connect(&UiScale::instance(), &UiScale::factorChanged, this, &HighScoreGroup::applyScale);

    for (QLabel *value : {m_lblMyBest, m_lblMyBestTQ, m_lblMyCoins, m_lblMyCoinsTQ})
        value->setNum(0);
    connect(m_btnDelete, &DeleteButton::clicked, this, &HighScoreGroup::deleteClicked);
    // Sets the delete button, the style property and the caption for the first time.
    setCurrentState(DEFAULT_STATE);
}

// Moves both labels into a new box, with the caption on the left and the edition label at the
// right. The plain one stays out of the layout and is hidden explicitly, so it does not appear
// when the box is shown.
QWidget *HighScoreGroup::valueGroup(const QString &objectName, const QString &caption, QLabel *plain, QLabel *edition)
{
    auto *group = new QWidget(this);
    group->setObjectName(objectName);
    group->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(group);
    // Remembered so that applyScale() can reset the margins of each row when the factor changes.
    m_valueRows << row;
    QLabel *title = label(group, QStringLiteral("highScoreCaption"));
    title->setText(caption);
    row->addWidget(title);
    row->addStretch(1);
    plain->setParent(group);
    plain->hide();
    edition->setParent(group);
    edition->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(edition, 0, Qt::AlignVCenter);
    return group;
}

// Works out every size again from authored pixels rather than scaling the current ones, so
// rounding errors do not add up over several changes.
void HighScoreGroup::applyScale()
{
    const auto px = [](qreal authored) { return qRound(UiScale::px(authored)); };
    m_column->setContentsMargins(px(16), px(10), px(16), px(10));
    m_column->setSpacing(px(6));
    m_values->setSpacing(px(12));
    // The value keeps 5 from the group's right edge, centred down it.
    for (QBoxLayout *row : std::as_const(m_valueRows))
        row->setContentsMargins(px(10), px(4), px(5), px(4));
    m_btnDelete->setFixedSize(UiScale::size(QSizeF(44, 44)));
    sizeStarsStretch();
    m_column->invalidate();
    updateGeometry();
}

// An expanding spacer pushes the delete button to the far right; a fixed one of 12 authored pixels
// keeps it next to the counts.
void HighScoreGroup::sizeStarsStretch()
{
    // Centred, the counts and the button sit together in the middle of the bar.
    m_starsStretch->changeSize(m_centered ? qRound(UiScale::px(12)) : 0, 0,
                               m_centered ? QSizePolicy::Fixed : QSizePolicy::Expanding);
}

// The width is fixed by design size, while the height still comes from the layout's content.
QSize HighScoreGroup::sizeHint() const
{
    return {qRound(UiScale::px(AUTHORED_WIDTH)), QWidget::sizeHint().height()};
}

// The score set is held by the stars group alone; this class keeps no copy.
const std::shared_ptr<ScoreSet> &HighScoreGroup::scores() const { return m_scoreStars->score(); }

void HighScoreGroup::setScores(std::shared_ptr<ScoreSet> scores) { m_scoreStars->setScore(std::move(scores)); }

void HighScoreGroup::setHighScore(const std::shared_ptr<HighScoreEntry> &entry)
{
    // Without an entry the last best value stays on screen.
    if (!entry)
        return;
    const int best = entry->todaysBest();
    m_lblMyBest->setNum(best);
    m_lblMyBestTQ->setNum(best);
}

void HighScoreGroup::setWinnings(int winnings)
{
    m_lblMyCoins->setNum(winnings);
    m_lblMyCoinsTQ->setNum(winnings);
}

// The score is kept in every state, so a later switch to the post-game state shows it without
// another call.
void HighScoreGroup::setCurrentGame(int score)
{
    m_currentGame = score;
    showCaption();
}

void HighScoreGroup::setCenteredHorizontally(bool centered)
{
    if (centered == m_centered)
        return;
    m_centered = centered;
    sizeStarsStretch();
    m_starsRow->setAlignment(centered ? Qt::AlignHCenter : Qt::Alignment());
    // Qt does not notice a changed spacer by itself, so the row has to be invalidated for the new
    // size to count.
    m_starsRow->invalidate();
    Q_EMIT centeredHorizontallyChanged(centered);
}

// There is no early return for an equal state, so each call refreshes the style and caption.
void HighScoreGroup::setCurrentState(const QString &state)
{
    m_state = state;
    m_btnDelete->setVisible(state == DEFAULT_STATE);
    setProperty("state", state);
    // Style sheet rules that select on a property are not evaluated again when it changes;
    // removing and reapplying the style forces that, so it must follow setProperty().
    style()->unpolish(this);
    style()->polish(this);
    showCaption();
}

// Only the post-game text takes the current score, put in place of its marker by arg(); any other
// state shows the selection text.
void HighScoreGroup::showCaption()
{
    const QString caption = m_state == POST_GAME_STATE ? text("high_score_round").arg(m_currentGame)
                                                       : text("high_score_selection");
    m_lblEOGList->setText(caption);
    m_lblEOGListTQ->setText(caption);
}
