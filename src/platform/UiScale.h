#pragma once

#include <QObject>
#include <QSize>

// The scale from the authored interface to the window. Skins and components
// are authored for 320 dpi; the game's window at its default 1280 × 800 shows
// them one to one, as a 320-dpi phone held in landscape would, and a smaller
// or larger window scales every authored pixel by the same factor.
class UiScale : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal factor READ factor NOTIFY factorChanged)
public:
    static constexpr int AUTHORED_DPI = 320;
    static constexpr QSize REFERENCE_WINDOW{1280, 800};
    // The window's minimum size; below it nothing shrinks further.
    static constexpr qreal MINIMUM_FACTOR = 0.5;

    static UiScale &instance();

    qreal factor() const { return m_factor; }
    // The factor that fits the reference window into a window of this size.
    static qreal factorFor(QSize window);
    void setWindowSize(QSize window) { setFactor(factorFor(window)); }
    void setFactor(qreal factor);

    // Authored pixels to window pixels: the one conversion every skin uses.
    static qreal px(qreal authored) { return authored * instance().factor(); }
    // A window size that holds the authored size whole.
    static QSize size(QSizeF authored);

Q_SIGNALS:
    void factorChanged(qreal factor);

private:
    UiScale() = default;
    qreal m_factor = 1;
};
