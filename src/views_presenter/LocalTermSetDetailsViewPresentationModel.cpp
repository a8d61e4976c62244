/*
 * Shows one saved term set with its star totals and lets the player change the ratings. A star
 * change or Reset makes the set total its scores again, and the set's TOTALS_CHANGED event then
 * refreshes the star group. Both ways back, the key and the button, end in handleBack, which pops
 * the screen. Ratings are changed on the set's own entries, and the profile is saved when the
 * model becomes inactive.
 */
#include "views_presenter/LocalTermSetDetailsViewPresentationModel.h"

#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "events/PopViewEvent.h"
#include "model/Constants.h"
#include "model/QuizletTermSet.h"
#include "model/Scores.h"
#include "platform/skins/SkinnedButton.h"
#include "services/SoundManager.h"
#include "views/TermSetDetailsView.h"
#include "views/components/ScoreStarsGroup.h"
#include "views/components/buttons/BackButton.h"
#include "views/components/itemrenderers/TermEntryItem.h"
#include "views/components/nativetext/AutoScalingTextArea.h"

#include <algorithm>

namespace {
const QString NAVIGATION_SOUND = SoundManager::keyFor(QStringLiteral("clink"));
}

LocalTermSetDetailsViewPresentationModel::~LocalTermSetDetailsViewPresentationModel() = default;

// Returns a reference to the flag the term rows themselves use, so a write through it reaches the
// rows.
bool &LocalTermSetDetailsViewPresentationModel::rowsExpandingFlag() const { return TermEntryItem::imageExpandingInProgress; }

std::optional<QVariantMap> LocalTermSetDetailsViewPresentationModel::viewData()
{
    return QVariantMap{{QStringLiteral("isFixed_list_version"), GameController::isFixed_list_version}};
}

void LocalTermSetDetailsViewPresentationModel::setupEventBindings()
{
    startAnalyticsDurationEvent();
    TermSetDetailsPresentationModel::setupEventBindings();
    TermSetDetailsView *screen = view();
    if (!screen)
        return;
    // The key passes its event on so that handleBack can process it; the button further down has
    // none to pass.
    m_listeners.listen(screen->events(), View::BACK_KEY_PRESSED, [this](Event &e) { handleBack(&e); });
    m_listeners.listen(screen->events(), TermEntryItem::SCORE_CHANGED, [this](Event &) { handleScoreChanged(); });
    if (termSet())
        m_listeners.listen(*termSet(), TermSet::TOTALS_CHANGED, [this](Event &) { updateTotals(); });
    m_connections << connect(screen->btnBack(), &QAbstractButton::pressed, this,
                             EventDispatcher::guardedSlot("detailsBack", [this] { handleBack(); }));
    m_connections << connect(screen->btnReset(), &QAbstractButton::clicked, this,
                             EventDispatcher::guardedSlot("detailsReset", [this] { handleResetClick(); }));
}

void LocalTermSetDetailsViewPresentationModel::uiReady()
{
    TermSetDetailsView *screen = view();
    const std::shared_ptr<QuizletTermSet> &set = termSet();
    if (!screen || !set)
        return;
    // The totals must be brought up to date before scores() goes to the star group, or it would
    // start from old numbers.
    set->totalWordScores();
    screen->scoreStars()->setScore(set->scores());
    screen->titleLabel()->setText(set->name());
    updateResetButton();
    showEntries();
}

void LocalTermSetDetailsViewPresentationModel::removeEventBindings()
{
    m_listeners.clear();
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    TermSetDetailsPresentationModel::removeEventBindings();
    stopAnalyticsDurationEvent();
    if (TermSetDetailsView *screen = view())
        screen->scoreStars()->setScore(nullptr);
    // The set goes last: the listener on it and the star group's hold on its scores have to be
    // gone first.
    releaseTermSet();
}

// Writes every rating changed on the screen.
void LocalTermSetDetailsViewPresentationModel::BecomeInactive() { ProfileDataManager::instance().save(); }

void LocalTermSetDetailsViewPresentationModel::startAnalyticsDurationEvent()
{
    beginAnalyticsDuration(Constants::ANALYTICS_LIST_PREVIEW_VIEW_EVENT);
}

void LocalTermSetDetailsViewPresentationModel::stopAnalyticsDurationEvent() { endAnalyticsDuration(); }

void LocalTermSetDetailsViewPresentationModel::handleScoreChanged()
{
    if (termSet())
        termSet()->totalWordScores();
    updateResetButton();
}

void LocalTermSetDetailsViewPresentationModel::updateTotals()
{
    if (TermSetDetailsView *screen = view(); screen && termSet())
        screen->scoreStars()->setScore(termSet()->scores());
}

void LocalTermSetDetailsViewPresentationModel::updateResetButton()
{
    if (TermSetDetailsView *screen = view())
        screen->btnReset()->setVisible(true);
}

int LocalTermSetDetailsViewPresentationModel::getLowestRatedWordRating(const TermSet &set)
{
    // Starting from green makes a set without entries come out as green, and any lower entry pulls
    // the result down.
    int lowest = Constants::SCORE_GREEN;
    for (const auto &entry : set.entries().values())
        lowest = std::min(lowest, entry->score());
    return lowest;
}

int LocalTermSetDetailsViewPresentationModel::resetRating(int lowest)
{
    // If the lowest is red, one less falls below red and wraps to green. If it is green, the
    // result is the rating just under green, so repeated resets walk down through the ratings and
    // start over.
    return lowest - 1 < Scores::RED ? Scores::GREEN : lowest - 1;
}

void LocalTermSetDetailsViewPresentationModel::handleResetClick()
{
    if (!termSet())
        return;
    // The lowest rating is read before the first entry is written, so all entries get the same
    // value. Entries at green, green and red all become green, since red is the lowest.
    changeAllStars(resetRating(getLowestRatedWordRating(*termSet())));
    termSet()->totalWordScores();
    updateResetButton();
}

void LocalTermSetDetailsViewPresentationModel::changeAllStars(int rating)
{
    // Only the entries are written here; the caller totals the scores once afterwards.
    for (const auto &entry : termSet()->entries().values())
        entry->setScore(rating);
}

void LocalTermSetDetailsViewPresentationModel::handleBack(Event *event)
{
    if (event)
        backKeyHandling(*event);
    SoundManager::instance().playSound(NAVIGATION_SOUND);
    dispatch(PopViewEvent());
}
