#pragma once

#include "platform/EventDispatcher.h"

#include <QVariantMap>
#include <QWidget>

// A screen of the view navigator. The navigator creates it with its data (a
// payload map), reports its life through the signals below in the runtime's
// order — initialize, addedToStage, creationComplete (once), removedFromStage —
// and sends it the back key as a cancelable "backKeyPressed" event on
// events(). Named view states switch with setCurrentState(), which reports
// stateChangeComplete.
class View : public QWidget
{
    Q_OBJECT
public:
    enum class DestructionPolicy { Auto, Never };

    explicit View(QWidget *parent = nullptr);

    const QVariantMap &data() const { return m_data; }
    void setData(const QVariantMap &data) { m_data = data; }

    // Views with policy Never stay alive while covered; the others are
    // destroyed when covered and made again from their data when shown again.
    DestructionPolicy destructionPolicy() const { return m_destructionPolicy; }
    void setDestructionPolicy(DestructionPolicy policy) { m_destructionPolicy = policy; }

    // Whether the screen's picture slides out when another replaces or covers
    // it; a busy screen leaves at once, with no picture taken of it.
    bool slidesOut() const { return m_slidesOut; }
    void setSlidesOut(bool on) { m_slidesOut = on; }

    QString currentState() const { return m_currentState; }
    void setCurrentState(const QString &state);

    bool isCreationComplete() const { return m_creationComplete; }
    bool isOnStage() const { return m_onStage; }

    EventDispatcher &events() { return m_events; }

    static inline const QString BACK_KEY_PRESSED = QStringLiteral("backKeyPressed");

Q_SIGNALS:
    void initialize();
    void addedToStage();
    void creationComplete();
    void removedFromStage();
    void currentStateChanged(const QString &state);
    void stateChangeComplete();

private:
    friend class ViewNavigator;
    void markInitialized();
    void markAdded();
    void markRemoved();

    QVariantMap m_data;
    QString m_currentState;
    DestructionPolicy m_destructionPolicy = DestructionPolicy::Auto;
    bool m_slidesOut = true;
    bool m_initialized = false;
    bool m_creationComplete = false;
    bool m_onStage = false;
    EventDispatcher m_events;
};
