#pragma once

#include "views/transitions/TweenEffect.h"

// Fades its targets' `alpha`, from 1 to 0 unless told otherwise.
class FadeEffect : public TweenEffect
{
    Q_OBJECT
public:
    explicit FadeEffect(QObject *parent = nullptr, qreal from = 1, qreal to = 0)
        : TweenEffect("alpha", from, to, parent) {}
};
