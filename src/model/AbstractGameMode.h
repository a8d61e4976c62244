#pragma once

#include "model/IUpdateable.h"
#include "platform/Clock.h"
#include "platform/EventDispatcher.h"
#include "platform/FollowingCallGroup.h"

#include <QObject>
#include <QVariant>

class IGameModeHost;

// The rules that differ between the ways of playing a run. Events go out on
// the mode itself. `level` is observable.
class AbstractGameMode : public QObject, public EventDispatcher, public IUpdateable
{
    Q_OBJECT
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)
public:
    inline static const QString GAME_OVER = QStringLiteral("gameOver");

    explicit AbstractGameMode(QObject *parent = nullptr);
    ~AbstractGameMode() override;

    virtual QString gameModeName() const;
    virtual bool gameOver() const;
    virtual void setGameOver(bool over);
    virtual int level() const;
    virtual void setLevel(int level);
    // Prepares the mode for the next round.
    virtual void reset();
    // The round controller that owns the mode.
    virtual IGameModeHost *controller() const;
    virtual void setController(IGameModeHost *controller);
    // The round's end bonus in coins.
    virtual int bonus() const;
    void Update(double elapsedMs) override;
    // Charges a mistake.
    virtual void handleUserMistake();

    // Drops the calls the mode has scheduled (its game-over delays): the run
    // they belonged to is left or the mode is replaced.
    void cancelPendingCalls();

signals:
    void levelChanged(int level);
    // Every change of an observable property: its name, old and new value.
    void propertyChanged(const QString &name, const QVariant &oldValue, const QVariant &newValue);

protected:
    // The calls of the mode on the board's 2D clock, so they wait while the
    // board is off screen; the application clock when no board is attached.
    CallGroup &boardCalls();

private:
    bool m_gameOver = false;
    int m_level = 0;
    IGameModeHost *m_controller = nullptr;
    FollowingCallGroup m_calls;
};
