/*
 * Lays out a header over a list of terms and switches both between two states. A state change
 * reaches showState(), which shows or hides the rating row, picks the kind of list rows and ends
 * in applyScale(); a change of the UI factor goes to applyScale() directly. The scaled sizes are
 * set there from authored ones, so it can run again whenever either changes. The enlarged picture
 * and its backdrop lie outside the layouts, and the notice is opened on request with a callback
 * for its close.
 */
#include "views/TermSetDetailsView.h"

#include "model/Constants.h"
#include "platform/EventDispatcher.h"
#include "platform/UiScale.h"
#include "platform/skins/SkinnedButton.h"
#include "views/components/ScoreStarsGroup.h"
#include "views/components/TermPictureView.h"
#include "views/components/buttons/BackButton.h"
#include "views/components/itemrenderers/TermEntryListView.h"
#include "views/components/nativetext/AutoScalingTextArea.h"
#include "views/popups/TermSetErrorPopup.h"
#include "views/skins/buttons/ResetButtonSkin.h"
#include "views/transitions/TweenEffect.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
// Rounds to whole pixels: a scaled 126.75 becomes 127.
int px(qreal authored) { return qRound(UiScale::px(authored)); }

// Authored sizes of the header.
constexpr qreal TITLE_MIN_HEIGHT = 80;
constexpr qreal TITLE_MAX_FONT = 46;
constexpr qreal RESET_SIDE = 60;
} // namespace

TermSetDetailsView::TermSetDetailsView(QWidget *parent)
    : ViewWithPresenter(parent), m_header(new QFrame(this)), m_titleLabel(new AutoScalingTextArea),
      m_btnBack(new BackButton), m_titleBalance(new QWidget), m_scoreStars(new ScoreStarsGroup),
      m_resetCaption(new QLabel(tr("Reset"))),
      m_btnReset(SkinnedButton::make<ResetButtonSkin>(QStringLiteral("btnReset"))),
      m_words(new TermEntryListView(TermEntryListView::Rows::Saved, this)),
      m_zoomedPicture(TermPictureView::makeZoomedCopy(this)), m_pictureBackdrop(TermPictureView::makeBackdrop(this)),
      m_fadeOutEffect(new TweenEffect("opacity", 1, 0, this))
{
    setAttribute(Qt::WA_StyledBackground);
    m_header->setObjectName(QStringLiteral("detailsHeader"));
    m_headerColumn = new QVBoxLayout(m_header);
    m_headerColumn->setSpacing(0);
    // The title band takes the height that the rating row leaves, all of it when that row is
    // hidden.
    m_headerColumn->addWidget(buildTitleBand(), 1);
    m_headerColumn->addWidget(buildHeaderGroup());

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(m_words, 1);

    m_fadeOutEffect->setObjectName(QStringLiteral("fadeOutEffect"));
    m_fadeOutEffect->setDuration(Constants::QUIZLET_EXPANDED_IMAGES_FADE_OUT_EFFECT_DURATION);
    connect(m_fadeOutEffect, &TweenEffect::effectEnd, this, &TermSetDetailsView::hideZoomControls);

    connect(&UiScale::instance(), &UiScale::factorChanged, this, &TermSetDetailsView::applyScale);
    // Connected before the first state is set, so that showState() hears of it; the widgets it
    // touches must be built by then.
    connect(this, &View::currentStateChanged, this, &TermSetDetailsView::showState);
    setCurrentState(LOCAL_DETAIL);
}

QWidget *TermSetDetailsView::buildTitleBand()
{
    auto *band = new QWidget;
    band->setObjectName(QStringLiteral("titleBand"));
    m_titleRow = new QHBoxLayout(band);
    m_titleRow->setContentsMargins(0, 0, 0, 0);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFontName(QStringLiteral("Liberation Sans"));
    m_titleLabel->setFontBold(true);
    m_titleLabel->setHorizontalAlign(QStringLiteral("center"));
    m_titleLabel->setHorizontalBlockAlign(AutoScalingTextArea::ALIGN_CENTER);
    m_btnBack->setObjectName(QStringLiteral("btnBack"));
    m_titleRow->addWidget(m_btnBack, 0, Qt::AlignVCenter);
    m_titleRow->addWidget(m_titleLabel, 1);
    m_titleRow->addWidget(m_titleBalance);
    return band;
}

QWidget *TermSetDetailsView::buildHeaderGroup()
{
    m_headerGroup = new QWidget;
    m_headerGroup->setObjectName(QStringLiteral("headerGroup"));
    m_groupRow = new QHBoxLayout(m_headerGroup);
    m_groupRow->setContentsMargins(0, 0, 0, 0);
    m_scoreStars->setAttribute(Qt::WA_StyledBackground);
    m_resetCaption->setObjectName(QStringLiteral("resetCaption"));
    m_resetCaption->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so the filter turns a mouse release on it into a click.
    m_resetCaption->installEventFilter(this);
    m_btnReset->setToolTip(tr("Reset the ratings: every term one colour below the lowest, green again after red"));
    m_btnReset->setAccessibleName(tr("Reset the ratings"));
    m_btnReset->setCursor(Qt::PointingHandCursor);
    // The two stretches centre the stars in the space left of the caption and keep the caption and
    // the button at the right edge.
    m_groupRow->addStretch(1);
    m_groupRow->addWidget(m_scoreStars, 0, Qt::AlignVCenter);
    m_groupRow->addStretch(1);
    m_groupRow->addWidget(m_resetCaption, 0, Qt::AlignVCenter);
    m_groupRow->addWidget(m_btnReset, 0, Qt::AlignVCenter);
    return m_headerGroup;
}

TermSetDetailsView::~TermSetDetailsView()
{
    // The notice is made without this screen as its parent, so the screen must arrange for its
    // release; the pointer is null once the notice is deleted.
    if (m_notice)
        m_notice->releaseWhenDone();
}

void TermSetDetailsView::showState(const QString &state)
{
    // Any state other than REMOTE_DETAIL is laid out as local.
    const bool local = state != REMOTE_DETAIL;
    m_headerGroup->setVisible(local);
    m_btnReset->setVisible(local);
    m_words->setRows(local ? TermEntryListView::Rows::Saved : TermEntryListView::Rows::Remote);
    // The header's height and bottom margin depend on the state, so they are computed again.
    applyScale();
}

void TermSetDetailsView::applyScale()
{
    const bool local = currentState() != REMOTE_DETAIL;
    m_header->setFixedHeight(px(local ? LOCAL_LIST_TOP : REMOTE_LIST_TOP));
    m_headerColumn->setContentsMargins(px(14), 0, px(14), px(local ? 12 : 0));
    m_titleRow->setSpacing(px(16));
    // With a back button 60 wide and a spacing of 16, a row of 600 puts the title between 76 and
    // 524, centred on 300.
    m_titleBalance->setFixedWidth(m_btnBack->sizeHint().width());
    m_titleLabel->setMinimumHeight(px(TITLE_MIN_HEIGHT));
    m_titleLabel->setMaxFontSize(px(TITLE_MAX_FONT));
    m_groupRow->setSpacing(px(12));
    m_btnReset->setFixedSize(UiScale::size({RESET_SIDE, RESET_SIDE}));
    m_scoreStars->setContentsMargins(px(16), px(6), px(16), px(6));
    // Applies the new sizes now instead of at the next layout request.
    layout()->activate();
}

// The list follows at once, so what reads its geometry after a resize (the
// picture zoom's limits) sees the new one.
void TermSetDetailsView::resizeEvent(QResizeEvent *event)
{
    ViewWithPresenter::resizeEvent(event);
    layout()->activate();
}

// The caption is part of Reset: a click on it is a click on the button.
bool TermSetDetailsView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_resetCaption && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && m_btnReset->isEnabled())
        m_btnReset->click();
    return ViewWithPresenter::eventFilter(watched, event);
}

void TermSetDetailsView::hideZoomControls()
{
    // The cast gives both entries one type, which the braced list needs.
    for (QWidget *control : {static_cast<QWidget *>(m_zoomedPicture), m_pictureBackdrop}) {
        control->hide();
        control->setGeometry(QRect());
    }
}

void TermSetDetailsView::showTermSetsDetailsErrorPopup(std::function<void()> onClose)
{
    // While a notice exists, a second call is ignored and its onClose is dropped.
    if (m_notice)
        return;
    m_notice = new TermSetErrorPopup;
    // The screen is the context: once it is gone, closing calls nothing.
    m_onNoticeClosed = std::move(onClose);
    connect(m_notice, &PopUp::closedWithData, this, EventDispatcher::guardedSlot("termSetErrorClosed", [this](const QVariantMap &) {
        // Disconnecting first keeps a further close signal from coming back here.
        disconnect(m_notice, &PopUp::closedWithData, this, nullptr);
        // The callback is moved out of the member before it runs: it cannot run twice, and the
        // local keeps it alive even if the call deletes this screen. An empty onClose is skipped.
        if (const std::function<void()> callback = std::exchange(m_onNoticeClosed, {}))
            callback();
    }));
    m_notice->open(window(), true);
}
