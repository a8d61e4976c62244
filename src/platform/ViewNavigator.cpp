/*
 * Keeps a stack of entries, each able to build its view again from its factory and data, and shows
 * the top one. A change takes the old picture, discards or covers the old view, uncovers the new
 * top and then starts the slide. The picture has to come first, since the old screen is gone
 * afterwards. Runs of drops share m_runBefore until a push or showTop() ends them.
 */
#include "platform/ViewNavigator.h"

#include <QLabel>

ViewNavigator::ViewNavigator(Clock &clock, QWidget *parent) : QStackedWidget(parent), m_clock(clock)
{
    m_overlay = new QLabel(this);
    m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_overlay->hide();
}

ViewNavigator::~ViewNavigator()
{
    // Both pending callbacks capture this, so they must not outlive the navigator.
    m_clock.cancel(m_transitionEnd);
    m_clock.cancel(m_slide);
}

View *ViewNavigator::activeView() const { return m_stack.empty() ? nullptr : m_stack.back().view.data(); }

void ViewNavigator::cover(Entry &entry)
{
    if (!entry.view)
        return;
    entry.view->markRemoved();
    if (entry.view->destructionPolicy() == View::DestructionPolicy::Auto)
        discard(entry);
}

void ViewNavigator::discard(Entry &entry)
{
    if (!entry.view)
        return;
    View *view = entry.view;
    // Does nothing when cover() has already reported the removal.
    view->markRemoved();
    removeWidget(view);
    // Deleted from the event loop, because the change may have been started by the view's own
    // code.
    view->deleteLater();
    entry.view = nullptr;
}

void ViewNavigator::uncover(Entry &entry)
{
    if (!entry.view) {
        entry.view = entry.factory();
        // The data is in place before initialize is emitted, so slots can already read it.
        entry.view->setData(entry.data);
        addWidget(entry.view);
        entry.view->markInitialized();
    }
    setCurrentWidget(entry.view);
    entry.view->markAdded();
}

void ViewNavigator::pushView(ViewFactory factory, const QVariantMap &data, int popBefore)
{
    for (; popBefore > 0; --popBefore)
        dropTopView();
    // With A, B, C and popBefore 2, C and B are dropped, A stays covered without being shown, and
    // the slide starts from the picture of C.
    const QPixmap before = m_runBefore.value_or(outgoingPicture());
    m_runBefore.reset();
    if (!m_stack.empty())
        cover(m_stack.back());
    m_stack.push_back(Entry{std::move(factory), data, nullptr});
    uncover(m_stack.back());
    beginTransition(before, true);
}

void ViewNavigator::popView() { popViews(1); }

void ViewNavigator::popViews(int count)
{
    for (; count > 0; --count)
        dropTopView();
    showTop();
}

void ViewNavigator::dropTopView()
{
    if (m_stack.empty())
        return;
    // Later drops keep the first picture. Even a null one marks the run, so showTop() still
    // uncovers the view below.
    if (!m_runBefore)
        m_runBefore = outgoingPicture();
    discard(m_stack.back());
    m_stack.pop_back();
}

void ViewNavigator::showTop()
{
    if (!m_runBefore)
        return;
    const QPixmap before = *m_runBefore;
    m_runBefore.reset();
    if (!m_stack.empty())
        uncover(m_stack.back());
    beginTransition(before, false);
}

void ViewNavigator::popToFirstView()
{
    if (m_stack.size() <= 1)
        return;
    const QPixmap before = outgoingPicture();
    while (m_stack.size() > 1) {
        discard(m_stack.back());
        m_stack.pop_back();
    }
    uncover(m_stack.back());
    beginTransition(before, false);
}

void ViewNavigator::replaceView(ViewFactory factory, const QVariantMap &data)
{
    if (m_stack.empty())
        return pushView(std::move(factory), data);
    const QPixmap before = outgoingPicture();
    discard(m_stack.back());
    m_stack.back() = Entry{std::move(factory), data, nullptr};
    uncover(m_stack.back());
    beginTransition(before, true);
}

bool ViewNavigator::handleBackKey()
{
    View *view = activeView();
    if (!view)
        return false;
    Event back(View::BACK_KEY_PRESSED, false, true);
    if (!view->events().dispatchEvent(back))
        return true;
    // The last view is not popped; false leaves the key to the caller.
    if (m_stack.size() <= 1)
        return false;
    popView();
    return true;
}

QPixmap ViewNavigator::outgoingPicture()
{
    const View *leaving = activeView();
    return m_animated && leaving && leaving->slidesOut() && isVisible() ? grab() : QPixmap();
}

void ViewNavigator::beginTransition(const QPixmap &before, bool forward)
{
    Q_EMIT transitionStart();
    // A change during a running transition replaces it: two starts within TRANSITION_MS are
    // followed by one transitionEnd.
    m_clock.cancel(m_transitionEnd);
    m_clock.cancel(m_slide);
    m_overlay->hide();
    if (!before.isNull()) {
        // Slide the old picture out over the new screen.
        m_overlay->setPixmap(before);
        m_overlay->setGeometry(rect());
        m_overlay->show();
        m_overlay->raise();
        const int w = width();
        // With a width of 800 and t at 0.5, the picture is at -400 going forward and at 400 going
        // back.
        m_slide = m_clock.tween(
            TRANSITION_MS,
            [this, w, forward](qreal t) { m_overlay->move(int((forward ? -t : t) * w), 0); },
            [this] { m_overlay->hide(); }, QEasingCurve::OutCubic);
    }
    m_transitionEnd = m_clock.delayedCall(TRANSITION_MS, [this] { Q_EMIT transitionEnd(); });
}
