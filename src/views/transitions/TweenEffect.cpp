/*
 * Starts one clock tween for each target and lets its callbacks carry what they need. Property,
 * start and span are copied when play is called, so setValues changes later plays and not running
 * ones.
 */
#include "views/transitions/TweenEffect.h"

TweenEffect::TweenEffect(QByteArray property, qreal from, qreal to, QObject *parent)
    : QObject(parent), m_property(std::move(property)), m_from(from), m_to(to), m_calls(Clock::ui())
{
}

TweenEffect::~TweenEffect() = default;

void TweenEffect::setValues(qreal from, qreal to)
{
    m_from = from;
    m_to = to;
}

void TweenEffect::play(const QList<QObject *> &targets)
{
    for (QObject *object : targets) {
        if (!object)
            continue;
        QPointer<QObject> target(object);
        const QByteArray property = m_property;
        const qreal from = m_from;
        const qreal span = m_to - m_from;
        // Set at once, so the target doesn't keep its old value until the first step.
        target->setProperty(property, from);
        // Curves that overshoot, as the back ease does, take the value past its ends.
        m_calls.tween(
            m_duration,
            [target, property, from, span](qreal eased) {
                // The guarded pointer turns null if the target is deleted during the tween.
                if (target)
                    target->setProperty(property, from + span * eased);
            },
            [this, target] {
                if (target)
                    Q_EMIT effectEnd(target);
            },
            m_easing);
    }
}
