/*
 * Joins a check box's state to a skin that draws it and judges pointer gestures. A left press on
 * the thumb is handed to the skin, which later sets the checked state and emits change() itself.
 * Keyboard toggles go through the check box, whose clicked() is forwarded to change();
 * setChecked() emits no clicked(), so a pointer gesture is not reported twice.
 */
#include "views/components/toggle_switch/ToggleSwitch.h"

#include "platform/skins/SkinnedButton.h"
#include "views/components/toggle_switch/ToggleSwitchSkinWithoutLabels.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <optional>

ToggleSwitch::ToggleSwitch(QWidget *parent)
    : QCheckBox(parent), m_skin(std::make_unique<ToggleSwitchSkinWithoutLabels>(*this))
{
    setAttribute(Qt::WA_Hover);
    // Like the skinned buttons: the focus ring follows the keyboard, not taps.
    setFocusPolicy(Qt::TabFocus);
    // A keyboard toggle is a gesture as well.
    connect(this, &QAbstractButton::clicked, this, &ToggleSwitch::change);
}

// Defined here because unique_ptr needs the skin's complete type, which the header only declares.
ToggleSwitch::~ToggleSwitch() = default;

namespace {
// Stores a different text and shows it in its part; returns the text it replaced.
std::optional<QString> replaceLabel(QString &label, QLabel *field, const QString &text)
{
    // An empty result tells the setters that nothing changed, so they emit no signal.
    if (text == label)
        return std::nullopt;
    if (field)
        field->setText(text);
    return std::exchange(label, text);
}
} // namespace

void ToggleSwitch::setSelectedLabel(const QString &label)
{
    if (const auto old = replaceLabel(m_selectedLabel, m_selectedLabelField, label))
        Q_EMIT selectedLabelChanged(*old, label);
}

void ToggleSwitch::setDeselectedLabel(const QString &label)
{
    if (const auto old = replaceLabel(m_deselectedLabel, m_deselectedLabelField, label))
        Q_EMIT deselectedLabelChanged(*old, label);
}

void ToggleSwitch::setLabelsAlign(const QString &align)
{
    if (align == m_labelsAlign)
        return;
    m_labelsAlign = align;
    Q_EMIT labelsAlignChanged(align);
}

void ToggleSwitch::setSelectedLabelField(QLabel *field)
{
    m_selectedLabelField = field;
    if (field)
        field->setText(m_selectedLabel);
}

void ToggleSwitch::setDeselectedLabelField(QLabel *field)
{
    m_deselectedLabelField = field;
    if (field)
        field->setText(m_deselectedLabel);
}

QSize ToggleSwitch::sizeHint() const { return m_skin->preferredSize(); }

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_skin->paint(painter);
    if (!hasFocus())
        return;
    // Keyboard focus rings the thumb, in the skinned buttons' colours.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The inset of 2 is half the 4-wide dark pen, so the stroke's outer edge meets the thumb's
    // box. The 2.5-wide coloured ring on top leaves 0.75 of dark on either side.
    const QRectF ring = m_skin->thumbRect().adjusted(2, 2, -2, -2);
    painter.setPen(QPen(QColor(0x0B, 0x17, 0x30), 4));
    painter.drawEllipse(ring);
    painter.setPen(QPen(SkinnedButton::FOCUS_COLOR, 2.5));
    painter.drawEllipse(ring);
}

void ToggleSwitch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QCheckBox::mousePressEvent(event);
    event->accept();
    setDown(true);
    // A press beside the thumb shows the down look but starts no gesture, so its release changes
    // nothing.
    if (m_skin->thumbContains(event->position()))
        m_skin->thumb_mouseDownHandler(event->globalPosition().x());
}

void ToggleSwitch::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QCheckBox::mouseReleaseEvent(event);
    event->accept();
    setDown(false);
}

// Accepted so that moves do not pass on to the parent; the skin reads drag moves through its
// application filter.
void ToggleSwitch::mouseMoveEvent(QMouseEvent *event) { event->accept(); }

// The whole widget counts, not just the area the style gives a check box.
bool ToggleSwitch::hitButton(const QPoint &pos) const { return rect().contains(pos); }
