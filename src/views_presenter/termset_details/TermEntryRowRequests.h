#pragma once

#include "platform/Clock.h"
#include "platform/EventDispatcher.h"
#include "views/events/TermSetItemRendererEvent.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>

class TermEntry;
class TermPictureView;
class TermSet;
class TweenEffect;
class View;

// How a screen of term-entry rows answers their requests: a tap on a row
// speaks its term (or its definition), a tap on its picture grows an
// enlarged copy over the screen, and the next touch fades the copy out.
// A picture still loading is enlarged once it arrives; one that failed
// shows nothing.
class TermEntryRowRequests : public QObject
{
    Q_OBJECT
public:
    using Speak = std::function<void(const QString &text, const QString &language)>;
    // The set whose languages a row's entry is spoken in.
    using LanguagesOf = std::function<const TermSet *(const TermEntry &entry)>;

    // The screen's controls the handling uses; navBar raises the copy's lower
    // limit. A screen with a fadeOutEffect of its own fades the copy with it
    // and hides the copy and backdrop at its end; otherwise the handling does.
    struct Controls {
        View *screen = nullptr;
        QWidget *lstWords = nullptr;
        TermPictureView *termEntryImageZoommedUp = nullptr;
        QWidget *termEntryImageBackground = nullptr;
        QWidget *navBar = nullptr;
        TweenEffect *fadeOutEffect = nullptr;
    };

    // rowsExpandingFlag is the rows' class-level flag, cleared on hiding.
    TermEntryRowRequests(Speak speak, LanguagesOf languagesOf, bool &rowsExpandingFlag, QObject *parent = nullptr);
    ~TermEntryRowRequests() override;

    void setupEventBindings(const Controls &controls);
    void removeEventBindings();

    bool expandedImageDisplayed() const { return m_expandedImageDisplayed; }
    QPoint initialImagePosition() const { return m_initialImagePosition; }
    QSize initialImageMetrics() const { return m_initialImageMetrics; }
    qreal imageOriginalAspectRatio() const { return m_imageOriginalAspectRatio; }

    void onPlayTTSForTermEntryRequested(TermSetItemRendererEvent &event);
    void onExpandQuizletPictureRequested(TermSetItemRendererEvent &event);
    void hideExpandedQuizletImage();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showExpanded(const TermEntryPicture &picture, const QImage &image);
    void onScalingTweenUpdate(qreal scale);
    void pictureArrived(const QString &address, const QImage &image);
    void endFade();

    Speak m_speak;
    LanguagesOf m_languagesOf;
    bool &m_rowsExpandingFlag;
    Controls m_controls;
    ListenerGroup m_listeners;
    QList<QMetaObject::Connection> m_connections;
    CallGroup m_calls{Clock::ui()};
    Clock::CallId m_fade = 0;
    std::optional<TermEntryPicture> m_waitingFor;

    bool m_expandedImageDisplayed = false;
    QPoint m_initialImagePosition;
    QSize m_initialImageMetrics;
    qreal m_imageOriginalAspectRatio = 1;
};
