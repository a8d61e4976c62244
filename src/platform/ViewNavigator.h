#pragma once

#include "platform/Clock.h"
#include "platform/View.h"

#include <QPointer>
#include <QStackedWidget>
#include <functional>
#include <optional>
#include <vector>

class QLabel;

// The runtime's view navigator on a QStackedWidget: a stack of screens of
// which the top one is active. Every change takes effect at once (the covered
// or popped screen is removed from the stage, the new one added), reports
// transitionStart at once and transitionEnd TRANSITION_MS later on the clock,
// while a short slide plays over the change.
class ViewNavigator : public QStackedWidget
{
    Q_OBJECT
public:
    using ViewFactory = std::function<View *()>;
    static constexpr int TRANSITION_MS = 200;

    explicit ViewNavigator(Clock &clock = Clock::ui(), QWidget *parent = nullptr);
    ~ViewNavigator() override;

    // Pops `popBefore` views first; the ones in between are never shown.
    void pushView(ViewFactory factory, const QVariantMap &data = {}, int popBefore = 0);
    void popView();
    // Takes the top view off without showing the one below: a run of these
    // ends with a push, which shows only the new screen, or with showTop().
    void dropTopView();
    // Shows the view that a run of drops left on top; nothing without one.
    void showTop();
    // Pops `count` views at once: only the one left on top is shown again.
    void popViews(int count);
    void popToFirstView();
    void replaceView(ViewFactory factory, const QVariantMap &data = {});

    int length() const { return int(m_stack.size()); }
    View *activeView() const;
    bool isTransitioning() const { return m_clock.isPending(m_transitionEnd); }

    // Offers the back key to the active view; pops unless the view cancelled it.
    // Returns true when the key was used (popped or cancelled by the view).
    bool handleBackKey();

    // Whether changes slide; tests turn the picture off, the timing stays.
    void setAnimated(bool animated) { m_animated = animated; }

Q_SIGNALS:
    void transitionStart();
    void transitionEnd();

private:
    struct Entry {
        ViewFactory factory;
        QVariantMap data;
        QPointer<View> view;
    };

    void cover(Entry &entry);
    void uncover(Entry &entry);
    void discard(Entry &entry);
    // The picture of the screen that leaves, for the slide; null for no slide.
    QPixmap outgoingPicture();
    void beginTransition(const QPixmap &before, bool forward);

    Clock &m_clock;
    std::vector<Entry> m_stack;
    Clock::CallId m_transitionEnd = 0;
    Clock::CallId m_slide = 0;
    QLabel *m_overlay = nullptr;
    bool m_animated = true;
    // The picture from before the first drop of a run still to be shown.
    std::optional<QPixmap> m_runBefore;
};
