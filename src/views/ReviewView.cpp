/*
 * Shows a finished round from a payload map. Both entry points, setPayload() for a new map and
 * initializeHandler() for the one already in data(), lead to copyPayload(), which fills the
 * members, passes them to the list and the score bar, writes the headline and sets up the
 * navigation bar. payloadCopied() goes out last, so a listener reads members and widgets that
 * agree. The enlarged picture and the reset notice stand apart from this path: the end of a fade
 * hides the first, and a call opens the second.
 */
#include "views/ReviewView.h"

#include "app/VekAppMobile.h"
#include "model/Constants.h"
#include "model/HighScoreEntry.h"
#include "model/ScoreSet.h"
#include "model/TermEntry.h"
#include "model/data/RoundResult.h"
#include "views/ScreenLayout.h"
#include "views/components/ButtonNavBar.h"
#include "views/components/HighScoreGroup.h"
#include "views/components/TermPictureView.h"
#include "views/components/itemrenderers/TermEntryListModel.h"
#include "views/components/itemrenderers/TermEntryListView.h"
#include "views/transitions/TweenEffect.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

ReviewView::ReviewView(QWidget *parent)
    : ViewWithPresenter(parent), m_lblResult(new QLabel(this)), m_lblResultDetail(new QLabel(this)),
      m_highScoreBar(new HighScoreGroup(this)), m_lstWords(new TermEntryListView(TermEntryListView::Rows::Saved, this)),
      m_termEntryImageZoommedUp(TermPictureView::makeZoomedCopy(this)),
      m_termEntryImageBackground(TermPictureView::makeBackdrop(this)),
      m_fadeOutEffect(new TweenEffect("opacity", 1, 0, this))
{
    // A QWidget subclass needs this attribute to paint a background set by a style sheet.
    setAttribute(Qt::WA_StyledBackground);
    m_lblResult->setObjectName(QStringLiteral("lblResult"));
    m_lblResultDetail->setObjectName(QStringLiteral("lblResultDetail"));
    m_highScoreBar->setCurrentState(HighScoreGroup::POST_GAME_STATE);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto *content = new QVBoxLayout;
    content->setContentsMargins(24, 16, 24, 16);
    content->setSpacing(14);
    root->addLayout(content, 1);

    // The headline beside the bar keeps the height for the list of terms.
    auto *top = new QHBoxLayout;
    top->setSpacing(24);
    auto *headline = new QVBoxLayout;
    headline->setSpacing(4);
    headline->addStretch(1);
    headline->addWidget(m_lblResult);
    headline->addWidget(m_lblResultDetail);
    headline->addStretch(1);
    top->addLayout(headline, 1);
    top->addWidget(m_highScoreBar, 0, Qt::AlignVCenter);
    content->addLayout(top);
    content->addWidget(m_lstWords, 1);
    // addNavBar() appends to this screen's layout, so root must exist by now; the bar lands under
    // the stretching content.
    m_navBar = ScreenLayout::addNavBar(this, ButtonNavBar::REVIEW_STATE);

    // The enlarged picture and its backdrop float over the screen, outside
    // every layout: hidden, they take no room.
    m_fadeOutEffect->setDuration(Constants::QUIZLET_EXPANDED_IMAGES_FADE_OUT_EFFECT_DURATION);
    connect(m_fadeOutEffect, &TweenEffect::effectEnd, this, &ReviewView::hideEnlargedPicture);
}

// The pointer is null if the window has already deleted the notice. deleteLater() leaves the
// deletion to the event loop, so a handler of the notice that is still running can finish.
ReviewView::~ReviewView()
{
    // The notice covers the application window, so it is the window's child.
    if (m_progressResetPopup)
        m_progressResetPopup->deleteLater();
}

void ReviewView::setPayload(const QVariantMap &payload)
{
    if (payload.isEmpty())
        return;
    setData(payload);
    copyPayload(payload);
}

void ReviewView::initializeHandler()
{
    ViewWithPresenter::initializeHandler();
    copyPayload(data());
}

void ReviewView::copyPayload(const QVariantMap &payload)
{
    if (payload.isEmpty())
        return;
    // A key that is absent gives an empty list, a null pointer or 0, so a payload replaces every
    // copy and keeps none of the old values.
    m_list = payload.value(QStringLiteral("list")).value<TermList>();
    m_totalCoins = payload.value(QStringLiteral("totalCoins")).toInt();
    m_scores = payload.value(QStringLiteral("scores")).value<std::shared_ptr<ScoreSet>>();
    m_highScore = payload.value(QStringLiteral("highScore")).value<std::shared_ptr<HighScoreEntry>>();
    m_winnings = payload.value(QStringLiteral("winnings")).toInt();
    showCopies();
    showHeadline(payload);
    // Settings and search stay enabled unless the payload says otherwise, while a missing gameOver
    // counts as false.
    m_navBar->setSettingsEnabled(payload.value(QStringLiteral("settingsEnabled"), true).toBool());
    m_navBar->setSearchEnabled(payload.value(QStringLiteral("searchEnabled"), true).toBool());
    m_navBar->setGameOver(payload.value(QStringLiteral("gameOver")).toBool());
    Q_EMIT payloadCopied();
}

void ReviewView::showCopies()
{
    m_lstWords->entries()->setEntries(m_list);
    m_highScoreBar->setScores(m_scores);
    m_highScoreBar->setHighScore(m_highScore);
    m_highScoreBar->setWinnings(m_winnings);
    m_highScoreBar->setCurrentGame(m_totalCoins);
}

void ReviewView::showHeadline(const QVariantMap &payload)
{
    const bool passed = !payload.value(QStringLiteral("gameOver")).toBool();
    const int level = payload.value(QStringLiteral("level")).toInt();
    // Without a round result the count falls back to the length of the list: five terms and no
    // "data" read as 5 found.
    const auto result = payload.value(QStringLiteral("data")).value<RoundResultPtr>();
    const int found = result ? result->scoredWordCount : int(m_list.size());
    m_lblResult->setText(passed ? tr("Round passed!") : tr("Round not passed"));
    m_lblResult->setProperty("passed", passed);
    // A style sheet rule that depends on a property is not applied again when the property
    // changes; unpolish and polish force it.
    m_lblResult->style()->unpolish(m_lblResult);
    m_lblResult->style()->polish(m_lblResult);
    const QString terms = found == 1 ? tr("1 term found") : tr("%1 terms found").arg(found);
    // A missing level reads as 0 and leaves the level out. Level 3 passed with one term gives
    // "Level 3 complete · 1 term found".
    if (level <= 0)
        m_lblResultDetail->setText(terms);
    else if (passed)
        m_lblResultDetail->setText(tr("Level %1 complete · %2").arg(level).arg(terms));
    else
        m_lblResultDetail->setText(tr("Level %1 · %2").arg(level).arg(terms));
}

// Rows take their heights from the list's width: they are measured again at
// once, not a moment later.
void ReviewView::resizeEvent(QResizeEvent *event)
{
    ViewWithPresenter::resizeEvent(event);
    m_lstWords->doItemsLayout();
}

void ReviewView::hideEnlargedPicture()
{
    m_termEntryImageZoommedUp->hide();
    m_termEntryImageBackground->hide();
}

void ReviewView::showProgressResetPopup()
{
    VekAppMobile *app = VekAppMobile::instance();
    if (!m_progressResetPopup)
        m_progressResetPopup = new ProgressResetPopup(app ? static_cast<QWidget *>(app) : window());
    // The notice is reused, and its parent may have changed size since it was last open.
    m_progressResetPopup->resize(m_progressResetPopup->parentWidget()->size());
    m_progressResetPopup->open(m_progressResetPopup->parentWidget(), true);
}
