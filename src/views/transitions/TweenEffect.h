#pragma once

#include "platform/Clock.h"

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QVariant>

// An effect that tweens one numeric property of its targets from a start to
// an end value on the UI clock, as the runtime's fade and scale effects do.
// Each target's end is reported with effectEnd(target), which owners use to
// take the target away. Destroying the effect cancels what it still plays.
class TweenEffect : public QObject
{
    Q_OBJECT
public:
    TweenEffect(QByteArray property, qreal from, qreal to, QObject *parent = nullptr);
    ~TweenEffect() override;

    qint64 duration() const { return m_duration; }
    void setDuration(qint64 ms) { m_duration = ms; }
    const QEasingCurve &easing() const { return m_easing; }
    void setEasing(const QEasingCurve &easing) { m_easing = easing; }
    qreal from() const { return m_from; }
    qreal to() const { return m_to; }
    void setValues(qreal from, qreal to);
    const QByteArray &property() const { return m_property; }

    // Plays on every target at once; a target that goes away meanwhile is skipped.
    void play(const QList<QObject *> &targets);
    void play(QObject *target) { play(QList<QObject *>{target}); }
    bool isPlaying() const { return m_calls.hasPending(); }
    // Stops where it is, with no end reported.
    void stop() { m_calls.cancelAll(); }

Q_SIGNALS:
    void effectEnd(QObject *target);

private:
    QByteArray m_property;
    qreal m_from;
    qreal m_to;
    qint64 m_duration = 250;
    QEasingCurve m_easing;
    CallGroup m_calls;
};
