#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QPointF>
#include <QSize>
#include <QSvgRenderer>

class QPainter;
class ToggleSwitch;

// Draws a ToggleSwitch as a line with a thumb and carries its pointer rules:
// a tap on the thumb (at most 2 px of horizontal travel) flips the switch; a
// drag moves the thumb between its two rests, and on release the switch ends
// on when the thumb is past the middle. While the thumb is dragged the skin
// listens to every pointer move and release of the application, so the drag
// goes on outside the switch. Every change of the state slides the thumb to
// the new state's rest.
class ToggleSwitchSkinWithoutLabels : public QObject
{
    Q_OBJECT
public:
    // Sizes are authored for 320 dpi; UI_SCALE takes them to the window. It
    // follows the interface's scale, and the switches re-lay out with it.
    static inline qreal UI_SCALE = 1;
    static constexpr qreal DISABLED_ALPHA = 0.7;
    static constexpr int LABELS_FONT_SIZE = 28;
    static constexpr int THUMB_POSITION_X_OFFSET_LEFT_FACTOR = 16;
    static constexpr int SLIDE_MS = 160;

    explicit ToggleSwitchSkinWithoutLabels(ToggleSwitch &host);
    ~ToggleSwitchSkinWithoutLabels() override;

    // "up", "over", "down" or "disabled", with "AndSelected" while the switch is on.
    QString currentState() const;

    qreal lineBarWidth() const;
    qreal thumbWidth() const;
    qreal thumbXPositionOffsetLeft() const;
    qreal thumbXPositionOffsetRight() const;
    qreal allowedThumbWidth() const;
    qreal offRestX() const { return thumbXPositionOffsetLeft(); }
    qreal onRestX() const { return lineBarWidth() - allowedThumbWidth(); }
    qreal releaseThreshold() const { return lineBarWidth() / 2 - thumbWidth() / 2 - thumbXPositionOffsetLeft(); }
    // The thumb's x along the line (0 is the line's left end).
    qreal thumbX() const { return m_thumbX; }
    bool isDragging() const { return m_dragging; }

    void animate();
    void thumb_mouseDownHandler(qreal stageX);
    void stageMouseMoveHandler(qreal stageX);
    void stageMouseUpHandler(qreal stageX);

    bool thumbContains(const QPointF &hostPos) const;
    // The thumb's place in the host.
    QRectF thumbRect() const;
    void paint(QPainter &painter);
    QSize preferredSize() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    qreal lineHeight() const;
    void followUiScale();
    void paintPieces(QPainter &painter);
    // Ends a drag whose release was lost, with no gesture: the thumb goes back.
    void endDrag();
    // Where the line's left end sits in the host, so the thumb's left rest is inside it.
    QPointF groupOrigin() const;
    void setThumbX(qreal x);
    void stopListeningToStage();

    ToggleSwitch &m_host;
    QSvgRenderer m_line;
    QSvgRenderer m_thumbNormal;
    QSvgRenderer m_thumbDown;
    CallGroup m_slide{Clock::ui()};
    Clock::CallId m_moveEffect = 0;
    qreal m_thumbX = 0;
    qreal contentPosition = 0;
    qreal mouseDownX = 0;
    bool m_dragging = false;
};
