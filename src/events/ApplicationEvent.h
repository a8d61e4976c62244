#pragma once

#include "platform/Event.h"

// The application's request events: start-up, loading, the first screens and
// the board component's creation.
class ApplicationEvent : public EventOf<ApplicationEvent>
{
public:
    static inline const QString APPLICATION_VIEW_INITIALIZED =
        QStringLiteral("ApplicationEvent.APPLICATION_VIEW_INITIALIZED");
    static inline const QString LOAD_DATA_REQUEST = QStringLiteral("ApplicationEvent.LOAD_DATA_REQUEST");
    static inline const QString LOAD_DATA_SUCCESS = QStringLiteral("ApplicationEvent.LOAD_DATA_SUCCESS");
    static inline const QString SHOW_MAIN_VIEW = QStringLiteral("ApplicationEvent.SHOW_MAIN_VIEW");
    static inline const QString SHOW_QUICKSTART_VIEW = QStringLiteral("ApplicationEvent.SHOW_QUICKSTART_VIEW");
    static inline const QString SHOW_TERM_SET_DETAILS_ERROR_POPUP =
        QStringLiteral("ApplicationEvent.SHOW_TERM_SET_DETAILS_ERROR_POPUP");
    static inline const QString CREATE_DEVEDA_GRID_3D = QStringLiteral("ApplicationEvent.CREATE_DEVEDA_GRID_3D");
    static inline const QString TOGGLE_FULLSCREEN_MODE_REQUEST =
        QStringLiteral("ApplicationEvent.TOGGLE_FULLSCREEN_MODE_REQUEST");

    explicit ApplicationEvent(const QString &type, bool bubbles = false, bool cancelable = false);

    // Set on SHOW_MAIN_VIEW when the player leaves the tutorial that start-up
    // opened, so the tutorial is replaced rather than covered.
    bool launchedFromQuickstart = false;
};
