#pragma once

#include "views/transitions/TweenEffect.h"

#include <QPointer>

// The pair of effects that a display component plays together on a picture
// it takes away: a fade and a scale-down, given (and owned) by the owner.
class RemovalEffects
{
public:
    TweenEffect *fadeOutEffectInstance() const { return m_fadeOut; }
    void setFadeOutEffectInstance(TweenEffect *effect) { m_fadeOut = effect; }
    TweenEffect *scaleDownEffectInstance() const { return m_scaleDown; }
    void setScaleDownEffectInstance(TweenEffect *effect) { m_scaleDown = effect; }

protected:
    ~RemovalEffects() = default;

    // Plays whichever of the two effects are set.
    void playRemoval(QObject *target)
    {
        if (m_fadeOut)
            m_fadeOut->play(target);
        if (m_scaleDown)
            m_scaleDown->play(target);
    }

private:
    QPointer<TweenEffect> m_fadeOut;
    QPointer<TweenEffect> m_scaleDown;
};
