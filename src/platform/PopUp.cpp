/*
 * Lays a dimmed widget over an owner and centres an inner panel on it. open() reparents the
 * pop-up, lets the subclass prepare its content, then measures, places and shows it; close() hides
 * it and passes data to listeners. While it is open, filtered layout and resize events run place()
 * again.
 */
#include "platform/PopUp.h"

#include <QEvent>
#include <QPainter>

PopUp::PopUp(QWidget *parent) : QWidget(parent), m_panel(new QWidget(this))
{
    m_panel->setObjectName(QStringLiteral("popupPanel"));
    m_panel->setAutoFillBackground(true);
    QPalette palette = m_panel->palette();
    palette.setColor(QPalette::Window, QColor(0x1c, 0x2e, 0x52));
    palette.setColor(QPalette::WindowText, QColor(0xf2, 0xe6, 0xc8));
    m_panel->setPalette(palette);
    // A restyle or a new text changes what the panel needs: it is placed anew.
    m_panel->installEventFilter(this);
    hide();
}

void PopUp::open(QWidget *owner, bool modal)
{
    // Qt hides a widget whose parent changes, so this has to come before show().
    if (owner && parentWidget() != owner) {
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
        setParent(owner);
        owner->installEventFilter(this);
    }
    setAttribute(Qt::WA_TransparentForMouseEvents, !modal);
    m_open = true;
    aboutToOpen();
    place();
    show();
    raise();
    Q_EMIT opened();
}

void PopUp::close(const QVariantMap &data)
{
    if (!m_open)
        return;
    // Cleared before the signal, so a listener may open the pop-up again at once.
    m_open = false;
    hide();
    Q_EMIT closedWithData(data);
}

void PopUp::place()
{
    if (!parentWidget())
        return;
    setGeometry(parentWidget()->rect());
    m_panel->setGeometry(panelGeometry());
}

QRect PopUp::panelGeometry() const
{
    // The 90% bound is applied last and beats the minimum: a 300 × 200 pop-up with a small hint
    // gets a 270 × 160 panel at (15, 20).
    const QSize hint = m_panel->sizeHint().expandedTo(QSize(320, 160)).boundedTo(size() * 0.9);
    return {(width() - hint.width()) / 2, (height() - hint.height()) / 2, hint.width(), hint.height()};
}

bool PopUp::eventFilter(QObject *watched, QEvent *event)
{
    if (m_open && ((watched == parentWidget() && event->type() == QEvent::Resize)
                   || (watched == m_panel && event->type() == QEvent::LayoutRequest)))
        place();
    return QWidget::eventFilter(watched, event);
}

void PopUp::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 150));
}
