#pragma once

#include <QSize>
#include <QWidget>

// A widget with deferred validation. Setters only store their value and mark
// a pass invalid; one validation per event-loop turn then commits the stored
// properties, measures (updateGeometry(), so layouts ask sizeHint() again)
// and lays out and redraws, whatever number of setters ran before it. Tests
// call validateNow() to run the pending passes at once.
class ValidatingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ValidatingWidget(QWidget *parent = nullptr);

    void invalidateProperties();
    void invalidateSize();
    void invalidateDisplayList();

    // Runs the pending passes now, again while a pass asks for another (a
    // size change found in layout that needs a new commit), a few times at
    // most; what is still asked for after that waits for the next turn.
    void validateNow();
    bool isInvalid() const;

Q_SIGNALS:
    // After every validation that ran at least one pass.
    void updateComplete();

protected:
    // Applies the stored properties.
    virtual void commitProperties() {}
    // Called before layouts are told that the natural size changed.
    virtual void measure() {}
    // Places and sizes the parts inside the given laid-out size.
    virtual void updateDisplayList(int width, int height);

    void resizeEvent(QResizeEvent *event) override;

private:
    void schedule();
    void runPasses();

    bool m_propertiesInvalid = false;
    bool m_sizeInvalid = false;
    bool m_displayListInvalid = false;
    bool m_scheduled = false;
    QSize m_laidOutSize;
};
