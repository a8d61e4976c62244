/*
 * Checks that a widget gathers invalidations and works them off together, either on the next turn
 * of the event loop or at once in validateNow(). The test widget counts commits and measures and
 * records the size of each layout. Where earlier passes would disturb the counts, a test first
 * calls validateNow() on the new widget and clears the recorded layouts.
 */
#include "platform/ValidatingWidget.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Counts its passes; a commit may ask for another layout, as a text area
// does when its text changes its size.
class CountingWidget : public ValidatingWidget
{
public:
    int commits = 0;
    int measures = 0;
    QList<QSize> layouts;
    bool relayoutOnCommit = false;

    // Marks the properties invalid even if the value is the same, and leaves the work to
    // commitProperties().
    void setValue(int value)
    {
        m_value = value;
        invalidateProperties();
    }

protected:
    void commitProperties() override
    {
        ++commits;
        if (relayoutOnCommit)
            invalidateDisplayList();
    }
    void measure() override { ++measures; }
    void updateDisplayList(int width, int height) override { layouts << QSize(width, height); }

private:
    int m_value = 0;
};
} // namespace

class TestValidation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void settersCommitOncePerTurn();
    void validateNowRunsPendingPasses();
    void passesFollowOneAnother();
    void newSizeIsLaidOutEvenWhileHidden();
};

void TestValidation::settersCommitOncePerTurn()
{
    CountingWidget widget;
    widget.validateNow();
    widget.layouts.clear();
    QSignalSpy complete(&widget, &ValidatingWidget::updateComplete);
    // Two property changes and one size change must merge into a single commit, a single measure
    // and one updateComplete, none of it before the event loop turns. The second turn must then
    // find nothing to do.
    widget.setValue(1);
    widget.setValue(2);
    widget.invalidateSize();
    QCOMPARE(widget.commits, 0);
    QVERIFY(widget.isInvalid());
    QCoreApplication::processEvents();
    QCOMPARE(widget.commits, 1);
    QCOMPARE(widget.measures, 1);
    QCOMPARE(complete.count(), 1);
    QVERIFY(!widget.isInvalid());
    QCoreApplication::processEvents();
    QCOMPARE(widget.commits, 1);
    QCOMPARE(complete.count(), 1);
}

void TestValidation::validateNowRunsPendingPasses()
{
    CountingWidget widget;
    // The size is set before the first pass, so the single layout must already use it.
    widget.resize(40, 30);
    widget.setValue(3);
    widget.validateNow();
    QCOMPARE(widget.commits, 1);
    QCOMPARE(widget.layouts, QList<QSize>{QSize(40, 30)});
    // The queued pass finds nothing left to do.
    QCoreApplication::processEvents();
    QCOMPARE(widget.commits, 1);
    QCOMPARE(widget.layouts.size(), 1);
}

void TestValidation::passesFollowOneAnother()
{
    CountingWidget widget;
    widget.validateNow();
    widget.layouts.clear();
    // The commit asks for a layout while validation is running. That request has to be met in the
    // same validateNow() call and merge into one layout, leaving nothing pending.
    widget.relayoutOnCommit = true;
    widget.setValue(4);
    widget.validateNow();
    QCOMPARE(widget.commits, 1);
    QCOMPARE(widget.layouts.size(), 1);
    QVERIFY(!widget.isInvalid());
}

void TestValidation::newSizeIsLaidOutEvenWhileHidden()
{
    CountingWidget widget;
    widget.validateNow();
    widget.layouts.clear();
    // Qt holds back the resize event of a hidden widget until it is shown, so waiting for that
    // event would leave the new size unnoticed here. A size change alone must not cause a commit
    // either.
    widget.resize(120, 60);
    QVERIFY(widget.isInvalid());
    widget.validateNow();
    QCOMPARE(widget.layouts, QList<QSize>{QSize(120, 60)});
    QCOMPARE(widget.commits, 0);
}

QTEST_MAIN(TestValidation)
#include "tst_validation.moc"
