#pragma once

#include <QEasingCurve>

// The game screen's easing for its scale-downs: a back ease-in with a strong
// overshoot, so a shrinking picture first swells by about 41 % and then
// collapses. Qt's InBack is the same curve; curve() sets its overshoot.
class BackEaseIn
{
public:
    BackEaseIn() = delete;

    static constexpr double DEFAULT_OVERSHOOT = 4.2;

    // c × (t ÷ d)² × ((s + 1) × (t ÷ d) − s) + b; an overshoot of 0 means the
    // default. A duration of 0 counts as finished.
    static double easeIn(double t, double b, double c, double d, double s = 0);
    // The eased share of a fraction of the effect's duration.
    static double ease(double fraction) { return easeIn(fraction, 0, 1, 1); }
    static QEasingCurve curve();
};
