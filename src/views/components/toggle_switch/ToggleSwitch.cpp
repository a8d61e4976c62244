#include "views/components/toggle_switch/ToggleSwitch.h"

#include "views/components/toggle_switch/ToggleSwitchSkinWithoutLabels.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

ToggleSwitch::ToggleSwitch(QWidget *parent)
    : QCheckBox(parent), m_skin(std::make_unique<ToggleSwitchSkinWithoutLabels>(*this))
{
    setAttribute(Qt::WA_Hover);
    // A keyboard toggle is a gesture as well.
    connect(this, &QAbstractButton::clicked, this, &ToggleSwitch::change);
}

ToggleSwitch::~ToggleSwitch() = default;

void ToggleSwitch::setSelectedLabel(const QString &label)
{
    if (label == m_selectedLabel)
        return;
    const QString old = std::exchange(m_selectedLabel, label);
    if (m_selectedLabelField)
        m_selectedLabelField->setText(label);
    Q_EMIT selectedLabelChanged(old, label);
}

void ToggleSwitch::setDeselectedLabel(const QString &label)
{
    if (label == m_deselectedLabel)
        return;
    const QString old = std::exchange(m_deselectedLabel, label);
    if (m_deselectedLabelField)
        m_deselectedLabelField->setText(label);
    Q_EMIT deselectedLabelChanged(old, label);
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
}

void ToggleSwitch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QCheckBox::mousePressEvent(event);
    event->accept();
    setDown(true);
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

void ToggleSwitch::mouseMoveEvent(QMouseEvent *event) { event->accept(); }

bool ToggleSwitch::hitButton(const QPoint &pos) const { return rect().contains(pos); }
