/*
 * Answers what term rows ask of their screen. A speech request goes straight to the speak
 * callback. A picture request takes the image from the shared cache or waits for its arrival, and
 * both ways end in showExpanded, which grows a copy from the row picture's place step by step
 * through onScalingTweenUpdate. A touch seen by the event filter, or a scroll of the list, then
 * leads to hideExpandedQuizletImage. The controls come from setupEventBindings, so that call has
 * to precede any enlargement.
 */
#include "views_presenter/termset_details/TermEntryRowRequests.h"

#include "model/Constants.h"
#include "model/TermEntry.h"
#include "model/TermSet.h"
#include "platform/QueuedImageCache.h"
#include "platform/View.h"
#include "views/components/TermPictureView.h"
#include "views/components/itemrenderers/TermEntryItem.h"
#include "views/transitions/TweenEffect.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

// The flag is held by reference, so it must outlive this object.
TermEntryRowRequests::TermEntryRowRequests(Speak speak, LanguagesOf languagesOf, bool &rowsExpandingFlag,
                                           QObject *parent)
    : QObject(parent), m_speak(std::move(speak)), m_languagesOf(std::move(languagesOf)),
      m_rowsExpandingFlag(rowsExpandingFlag)
{
}

TermEntryRowRequests::~TermEntryRowRequests() { removeEventBindings(); }

void TermEntryRowRequests::setupEventBindings(const Controls &controls)
{
    // Without this a second call would add a second set of connections and keep waiting for a
    // picture tapped on the previous screen.
    removeEventBindings();
    m_controls = controls;
    if (!controls.screen)
        return;
    m_listeners.listen<TermSetItemRendererEvent>(
        controls.screen->events(), TermSetItemRendererEvent::PLAY_TTS_FOR_TERM_ENTRY,
        [this](TermSetItemRendererEvent &e) { onPlayTTSForTermEntryRequested(e); });
    m_listeners.listen<TermSetItemRendererEvent>(
        controls.screen->events(), TermSetItemRendererEvent::EXPAND_QUIZLET_PICTURE,
        [this](TermSetItemRendererEvent &e) { onExpandQuizletPictureRequested(e); });
    // A press is delivered to the child widget under the pointer, so a filter on the screen alone
    // would miss it. This one sees the whole application and eventFilter picks out the screen's
    // share.
    qApp->installEventFilter(this);
    if (auto *list = qobject_cast<QAbstractScrollArea *>(controls.lstWords))
        m_connections << connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
            if (m_expandedImageDisplayed)
                hideExpandedQuizletImage();
        });
    if (QueuedImageCache *loader = TermEntryItem::imagePreloader()) {
        m_connections << connect(loader, &QueuedImageCache::imageLoaded, this, &TermEntryRowRequests::pictureArrived);
        m_connections << connect(loader, &QueuedImageCache::imageFailed, this, [this](const QString &address) {
            if (m_waitingFor && m_waitingFor->source == address)
                m_waitingFor.reset();
        });
    }
}

void TermEntryRowRequests::removeEventBindings()
{
    m_listeners.clear();
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_waitingFor.reset();
    if (qApp)
        qApp->removeEventFilter(this);
}

void TermEntryRowRequests::onPlayTTSForTermEntryRequested(TermSetItemRendererEvent &event)
{
    if (!event.termEntry || !m_speak)
        return;
    const TermEntry &entry = *event.termEntry;
    // A given callback decides alone, even when it returns null; the entry's owner counts only
    // when there is no callback.
    const TermSet *set = m_languagesOf ? m_languagesOf(entry) : entry.owner();
    const QString language = !set ? QStringLiteral("empty")
                             : event.descriptionTapped ? set->lang_definitions() : set->lang_terms();
    m_speak(event.descriptionTapped ? entry.definition() : entry.term(), language);
}

void TermEntryRowRequests::onExpandQuizletPictureRequested(TermSetItemRendererEvent &event)
{
    QueuedImageCache *loader = TermEntryItem::imagePreloader();
    if (!event.pictureObject || event.pictureObject->globalRect.isEmpty() || !loader)
        return;
    const TermEntryPicture picture = *event.pictureObject;
    const QImage image = loader->getCacheEntry(picture.source);
    if (!image.isNull()) {
        // Drops an earlier wait, so that a slower picture cannot replace this one when it arrives.
        m_waitingFor.reset();
        showExpanded(picture, image);
        return;
    }
    // Only the latest tap is remembered: after taps on A and then B, both loading, the arrival of
    // A is ignored and B is enlarged.
    m_waitingFor = picture;
    if (!loader->isPending(picture.source))
        loader->loadImage(picture.source);
}

void TermEntryRowRequests::pictureArrived(const QString &address, const QImage &image)
{
    if (!m_waitingFor || m_waitingFor->source != address)
        return;
    // Copied before the reset, which destroys the stored value.
    const TermEntryPicture picture = *m_waitingFor;
    m_waitingFor.reset();
    showExpanded(picture, image);
}

void TermEntryRowRequests::showExpanded(const TermEntryPicture &picture, const QImage &image)
{
    TermPictureView *copy = m_controls.termEntryImageZoommedUp;
    if (!copy || !m_controls.screen || image.isNull())
        return;
    // Ends a growth or fade still running; otherwise an old fade's last step would hide the new
    // copy.
    m_calls.cancelAll();
    m_fade = 0;
    if (m_controls.fadeOutEffect)
        m_controls.fadeOutEffect->stop();
    copy->setImage(image);
    m_initialImagePosition = m_controls.screen->mapFromGlobal(picture.globalRect.topLeft());
    m_initialImageMetrics = picture.globalRect.size();
    m_imageOriginalAspectRatio = qreal(image.width()) / image.height();
    copy->setGeometry(QRect(m_initialImagePosition, m_initialImageMetrics));
    copy->setOpacity(1);
    if (QWidget *backdrop = m_controls.termEntryImageBackground) {
        backdrop->setGeometry(m_controls.screen->rect());
        backdrop->show();
        backdrop->raise();
    }
    copy->show();
    copy->raise();
    const qreal to = Constants::QUIZLET_EXPANDED_ZOOM_IN_EFFECT_SCALE_TO_VALUE;
    // The scale runs from 1, the size in the row, to the target: with a target of 3, half way
    // gives 1 + 2 * 0.5 = 2.
    m_calls.tween(qint64(Constants::QUIZLET_EXPANDED_IMAGES_SCALE_UP_EFFECT_DURATION * 1000),
                  [this, to](qreal p) { onScalingTweenUpdate(1 + (to - 1) * p); });
    m_expandedImageDisplayed = true;
}

// Grows the box about its centre and then shifts it inside the limits. A picture 100 wide at x 200
// with s = 2 becomes 200 wide at 200 + 50 - 100 = 150, still centred on 250.
void TermEntryRowRequests::onScalingTweenUpdate(qreal s)
{
    TermPictureView *copy = m_controls.termEntryImageZoommedUp;
    if (!copy || !m_controls.screen)
        return;
    const qreal w = m_initialImageMetrics.width(), h = m_initialImageMetrics.height();
    const QPointF p = m_initialImagePosition;
    qreal x = p.x() + w / 2 - w * s / 2;
    qreal y = p.y() + h / 2 - h * s / 2;
    // The mean of the width by the image's own ratio and the box's width: a 100 x 100 box, ratio
    // 1.5 and s = 2 give (300 + 200) / 2 = 250. It serves the right-hand limit only.
    const qreal estimatedWidth = (h * s * m_imageOriginalAspectRatio + w * s) / 2;
    const qreal screenWidth = m_controls.screen->width();
    if (x + estimatedWidth >= screenWidth)
        x = screenWidth - estimatedWidth;
    const qreal top = m_controls.lstWords ? m_controls.lstWords->mapTo(m_controls.screen, QPoint()).y() : 0;
    qreal bottom = m_controls.screen->height();
    if (m_controls.navBar && m_controls.navBar->isVisible())
        bottom -= m_controls.navBar->height();
    if (y <= top)
        y = top;
    else if (y + h * s >= bottom)
        y = bottom - h * s;
    copy->setGeometry(QRectF(x, y, w * s, h * s).toRect());
}

// Clears the displayed state before the fade begins, so further touches during the fade do not
// start it again.
void TermEntryRowRequests::hideExpandedQuizletImage()
{
    m_expandedImageDisplayed = false;
    m_rowsExpandingFlag = false;
    TermPictureView *copy = m_controls.termEntryImageZoommedUp;
    if (!copy)
        return;
    if (m_controls.fadeOutEffect) {
        m_controls.fadeOutEffect->play(copy);
        return;
    }
    m_calls.cancel(m_fade);
    m_fade = m_calls.tween(
        Constants::QUIZLET_EXPANDED_IMAGES_FADE_OUT_EFFECT_DURATION, [copy](qreal p) { copy->setOpacity(1 - p); },
        [this] { endFade(); });
}

void TermEntryRowRequests::endFade()
{
    m_fade = 0;
    if (m_controls.termEntryImageZoommedUp)
        m_controls.termEntryImageZoommedUp->hide();
    if (m_controls.termEntryImageBackground)
        m_controls.termEntryImageBackground->hide();
}

// Any touch down, or move with a button held, on the screen fades the copy out.
bool TermEntryRowRequests::eventFilter(QObject *watched, QEvent *event)
{
    const bool touch = event->type() == QEvent::MouseButtonPress ||
                       (event->type() == QEvent::MouseMove && static_cast<QMouseEvent *>(event)->buttons());
    // The application's filter also sees objects that are not widgets, so isWidgetType must come
    // before the cast.
    if (touch && m_expandedImageDisplayed && watched->isWidgetType() && m_controls.screen &&
        (watched == m_controls.screen || m_controls.screen->isAncestorOf(static_cast<QWidget *>(watched))))
        hideExpandedQuizletImage();
    // The touch is not consumed and still reaches the widget it was meant for.
    return false;
}
