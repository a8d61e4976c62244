#pragma once

#include <QWidget>

// A widget that applies its properties late, as the runtime's components do:
// a setter stores the value and calls invalidateProperties(), and one pass on
// a later turn of the event loop runs commitProperties() for all the changes
// together. validateNow() runs a pending pass at once (tests, owners that
// need the result now). A size that differs from the last one seen calls
// sizeChanged() and asks for a pass, as the display-update pass does.
class DeferredPropertiesWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DeferredPropertiesWidget(QWidget *parent = nullptr);

    void invalidateProperties();
    bool isInvalid() const { return m_pending; }
    void validateNow();

protected:
    virtual void commitProperties() = 0;
    virtual void sizeChanged() {}
    void resizeEvent(QResizeEvent *event) override;

private:
    // A hidden widget gets its resize events only when shown: the pass looks too.
    bool noteSize();

    bool m_pending = false;
    QSize m_lastSize;
};
