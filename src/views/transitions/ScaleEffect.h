#pragma once

#include "views/transitions/TweenEffect.h"

// Scales its targets about their centres (`scale`), from 1 to 0 unless told otherwise.
class ScaleEffect : public TweenEffect
{
    Q_OBJECT
public:
    explicit ScaleEffect(QObject *parent = nullptr, qreal from = 1, qreal to = 0)
        : TweenEffect("scale", from, to, parent) {}
};
