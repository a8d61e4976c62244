#pragma once

#include "platform/Event.h"

#include <QVariant>

// A navigation request for the root navigation mediator. The mediator counts
// popViewsNumberBeforeChange down as it pops, so one event serves one
// navigation.
class ChangeViewEvent : public EventOf<ChangeViewEvent>
{
public:
    static inline const QString CHANGE_VIEW = QStringLiteral("ChangeViewEvent.CHANGE_VIEW");
    static inline const QString POP_VIEW = QStringLiteral("ChangeViewEvent.POP_VIEW");
    static inline const QString CHANGE_MODEL = QStringLiteral("ChangeViewEvent.CHANGE_MODEL");

    explicit ChangeViewEvent(const QString &type, const QString &viewName = QString(), const QVariant &data = {},
                             int popViewsNumberBeforeChange = 0, bool popToFirstView = false,
                             bool bubbles = false, bool cancelable = false);

    // A name of the view table; POP_VIEW leaves it empty.
    QString viewName;
    // For the named view's presentation model, or pushed with a view that has none.
    QVariant data;
    qint32 popViewsNumberBeforeChange = 0;
    // Pops every view but the bottom two; the count above is then not used.
    bool popToFirstView = false;
};
