#pragma once

#include <QCheckBox>
#include <QPointer>
#include <memory>

class QLabel;
class ToggleSwitchSkinWithoutLabels;

// The on/off switch of the options screen: a check box drawn as a line with a
// round thumb. Its `selected` state is the check box's; toggled() commits every
// new value and change() follows every tap or drag of the thumb, also one that
// leaves the state as it was. Only the skin's tap and drag rules change the
// state by pointer: the check box's own press-and-release toggling is off.
class ToggleSwitch : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(QString selectedLabel READ selectedLabel WRITE setSelectedLabel NOTIFY selectedLabelChanged)
    Q_PROPERTY(QString deselectedLabel READ deselectedLabel WRITE setDeselectedLabel NOTIFY deselectedLabelChanged)
    Q_PROPERTY(QString labelsAlign READ labelsAlign WRITE setLabelsAlign NOTIFY labelsAlignChanged)
public:
    explicit ToggleSwitch(QWidget *parent = nullptr);
    ~ToggleSwitch() override;

    // The switch state is the check box's checked property.
    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected) { setChecked(selected); }

    QString selectedLabel() const { return m_selectedLabel; }
    void setSelectedLabel(const QString &label);
    QString deselectedLabel() const { return m_deselectedLabel; }
    void setDeselectedLabel(const QString &label);
    QString labelsAlign() const { return m_labelsAlign; }
    void setLabelsAlign(const QString &align);

    // Optional parts that show the two texts; an attached part gets its text at once.
    void setSelectedLabelField(QLabel *field);
    void setDeselectedLabelField(QLabel *field);

    ToggleSwitchSkinWithoutLabels &skin() const { return *m_skin; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void change();
    void selectedLabelChanged(const QString &oldValue, const QString &newValue);
    void deselectedLabelChanged(const QString &oldValue, const QString &newValue);
    void labelsAlignChanged(const QString &align);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QString m_selectedLabel = QStringLiteral("Yes");
    QString m_deselectedLabel = QStringLiteral("No");
    QString m_labelsAlign = QStringLiteral("normal");
    QPointer<QLabel> m_selectedLabelField;
    QPointer<QLabel> m_deselectedLabelField;
    std::unique_ptr<ToggleSwitchSkinWithoutLabels> m_skin;
};
