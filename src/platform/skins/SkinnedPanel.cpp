/*
 * Hosts a content widget inside a frame that the skin measures and paints. Sizes go to the skin
 * divided by the scale factor and its answers are scaled back. Content is placed again on each
 * resize and scale change, and a change of enabling sets the fade.
 */
#include "platform/skins/SkinnedPanel.h"

#include "platform/UiScale.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>

SkinnedPanel::SkinnedPanel(std::unique_ptr<PanelSkin> skin, QWidget *parent)
    : QWidget(parent), m_skin(std::move(skin)), m_content(new QWidget(this))
{
    m_content->setObjectName(QStringLiteral("contentGroup"));
    connect(&UiScale::instance(), &UiScale::factorChanged, this, [this] {
        updateGeometry();
        // Called directly because a new factor need not change the panel's size, and then no
        // resize event would come.
        layoutContent();
        update();
    });
}

SkinnedPanel::~SkinnedPanel() = default;

QSize SkinnedPanel::measureFor(QSize contentSize) const
{
    const qreal f = UiScale::instance().factor();
    return UiScale::size(m_skin->measure(QSizeF(contentSize) / f));
}

// A content widget without a layout has the invalid hint (-1, -1), which expandedTo raises to zero
// before measuring.
QSize SkinnedPanel::sizeHint() const { return measureFor(m_content->sizeHint().expandedTo(QSize(0, 0))); }

QSize SkinnedPanel::minimumSizeHint() const
{
    return measureFor(m_content->minimumSizeHint().expandedTo(QSize(0, 0)));
}

void SkinnedPanel::layoutContent()
{
    const qreal f = UiScale::instance().factor();
    const QRectF inside = m_skin->contentRect(QSizeF(size()) / f);
    m_content->setGeometry(QRectF(inside.topLeft() * f, inside.size() * f).toRect());
}

void SkinnedPanel::paintEvent(QPaintEvent *)
{
    const qreal f = UiScale::instance().factor();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(f, f);
    m_skin->paint(painter, QSizeF(size()) / f);
}

void SkinnedPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutContent();
}

void SkinnedPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    const qreal alpha = m_skin->alphaFor(isEnabled());
    if (alpha >= 1) {
        setGraphicsEffect(nullptr);
        // setGraphicsEffect(nullptr) deletes the installed effect, so the pointer must be cleared;
        // the next fade then creates a new one.
        m_fade = nullptr;
        return;
    }
    if (!m_fade) {
        m_fade = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(m_fade);
    }
    m_fade->setOpacity(alpha);
}
