/*
 * Computes a back ease-in by hand and builds Qt's curve with the same default overshoot.
 */
#include "views/transitions/easers/BackEaseIn.h"

double BackEaseIn::easeIn(double t, double b, double c, double d, double s)
{
    if (s == 0)
        s = DEFAULT_OVERSHOOT;
    const double f = d != 0 ? t / d : 1;
    // Halfway with the default: 0.25 × (5.2 × 0.5 − 4.2) = −0.4, so going from 1 to 0 shows 1.4.
    return c * f * f * ((s + 1) * f - s) + b;
}

QEasingCurve BackEaseIn::curve()
{
    QEasingCurve curve(QEasingCurve::InBack);
    curve.setOvershoot(DEFAULT_OVERSHOOT);
    return curve;
}
