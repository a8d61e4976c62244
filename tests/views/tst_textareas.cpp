/*
 * Checks the text widgets without mouse or keyboard input: the area that picks its own font size,
 * the read-only areas that grow with their content, and the plain field. The sizing tests set
 * text, box and limits, call validateNow to apply them, and then read the font size or field
 * geometry. fitsAt measures the same text in a separate QTextDocument, so the chosen size is
 * judged by a second measurement. The last test draws the widgets, looks for their ink in the
 * picture, and keeps that picture and one of the help popup.
 */
#include "support/TestSupport.h"
#include "views/components/nativetext/AutoScalingTextArea.h"
#include "views/components/nativetext/NativeTextArea.h"
#include "views/components/nativetext/NativeTextField.h"
#include "views/components/nativetext/RichTextArea.h"
#include "views/popups/HelpPagePopup_TQ.h"

#include <QPushButton>
#include <QScrollArea>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// The fit test of one size, measured straight from a QTextDocument.
bool fitsAt(const QString &text, int size, QSize box, int heightPadding, bool wrap = true)
{
    QTextDocument document;
    // A QTextDocument has a margin of its own by default, which would make the text measure larger
    // than it is.
    document.setDocumentMargin(0);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size);
    document.setDefaultFont(font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    document.setPlainText(text);
    // A width of -1 means no limit, so idealWidth is then the length of the whole line.
    document.setTextWidth(wrap ? box.width() : -1);
    // Both comparisons are strict: in a box 60 high, text and padding together may take 59 pixels
    // at most.
    return int(document.size().height() + heightPadding) < box.height() && document.idealWidth() < box.width();
}

const QString TERM = QStringLiteral("give up");
const QString LONG = QStringLiteral("to stop trying to do something before you have finished, usually because it "
                                    "is too difficult");
} // namespace

class TestTextAreas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The sizes expected below depend on the metrics of the font, so it is settled before the
    // first test runs.
    void initTestCase() { useLiberationSansForArial(); }
    void takesLargestSizeThatFits_data();
    void takesLargestSizeThatFits();
    void nullAndEmptyTexts();
    void placesFieldByBlockAlignment();
    void boxChangeRefits();
    void readOnlyAreaFollowsItsContent();
    void touchesReachWhatIsBeneath();
    void textAreasLookRight();
};

void TestTextAreas::takesLargestSizeThatFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("minSize");
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<bool>("multiline");
    QTest::addColumn<int>("size");

    // A maximum of 0 stands for no maximum: the size grows until the height or the width of the
    // box stops it.
    QTest::newRow("term in a wide box: the height limits") << TERM << QSize(600, 60) << 5 << 0 << true << 44;
    QTest::newRow("term in a narrow box: the width limits") << TERM << QSize(120, 200) << 5 << 0 << true << 65;
    // The maximum itself is not reached: with 20 and room to spare the size is 19.
    QTest::newRow("below the maximum") << TERM << QSize(600, 200) << 5 << 20 << true << 19;
    // The minimum wins when the two limits cross, and also in the next row, where the text does
    // not fit even at 5.
    QTest::newRow("maximum not above the minimum") << TERM << QSize(600, 200) << 12 << 10 << true << 12;
    QTest::newRow("too long even at the minimum") << LONG << QSize(60, 20) << 5 << 0 << true << 5;
    QTest::newRow("wrapped definition") << LONG << QSize(400, 200) << 5 << 0 << true << 37;
    // The same text and box as the row before: without wrapping the whole sentence must fit across
    // 400 pixels, so the size falls from 37 to 10.
    QTest::newRow("one line") << LONG << QSize(400, 200) << 5 << 0 << false << 10;
}

void TestTextAreas::takesLargestSizeThatFits()
{
    QFETCH(QString, text);
    QFETCH(QSize, box);
    QFETCH(int, minSize);
    QFETCH(int, maxSize);
    QFETCH(bool, multiline);
    QFETCH(int, size);

    AutoScalingTextArea area;
    area.setMinFontSize(unsigned(minSize));
    area.setMaxFontSize(maxSize);
    area.setMultiline(multiline);
    area.resize(box);
    area.setText(text);
    area.validateNow();

    const int applied = area.fontSize();
    const int pad = AutoScalingTextArea::DEFAULT_TEXT_HEIGHT_PADDING;
    // At the minimum the text may overflow, so fitting is required only above it.
    if (applied > minSize)
        QVERIFY(fitsAt(text, applied, box, pad, multiline));
    // One size larger must fail, unless the maximum rules it out anyway: with a maximum of 20 and
    // 19 applied, 20 < 20 is false and the check is skipped.
    if (maxSize == 0 || applied + 1 < maxSize)
        QVERIFY(!fitsAt(text, applied + 1, box, pad, multiline));
    QCOMPARE(applied, size);
}

void TestTextAreas::nullAndEmptyTexts()
{
    AutoScalingTextArea area;
    area.resize(300, 80);
    // No text has been set yet, so there is nothing to place and the field stays without geometry.
    area.validateNow();
    QCOMPARE(area.textFieldGeometry(), QRectF());

    area.setText(TERM);
    area.validateNow();
    const QRectF fitted = area.textFieldGeometry();
    // A null text does not clear the area: the field keeps the place of the last fit.
    area.setText(QString());
    area.validateNow();
    QCOMPARE(area.textFieldGeometry(), fitted);

    area.setText(QStringLiteral(""));
    area.validateNow();
    QCOMPARE(area.textFieldGeometry(), QRectF(0, 0, 300, 80));
}

void TestTextAreas::placesFieldByBlockAlignment()
{
    AutoScalingTextArea area;
    area.resize(500, 100);
    // The low maximum keeps the field smaller than the box, so that alignment has room to move it.
    // Before any alignment is set it lies at the left, centred vertically at 100 / 2 = 50.
    area.setMaxFontSize(30);
    area.setText(TERM);
    area.validateNow();
    QRectF field = area.textFieldGeometry();
    QCOMPARE(field.left(), 0.0);
    QCOMPARE(field.center().y(), 50.0);

    // New alignments alone do not move the field, even after validation. They take effect with the
    // next recalculation, requested through setDoRecalc further down.
    area.setHorizontalBlockAlign(AutoScalingTextArea::ALIGN_RIGHT);
    area.setVerticalBlockAlign(AutoScalingTextArea::ALIGN_BOTTOM);
    area.validateNow();
    QCOMPARE(area.textFieldGeometry(), field);

    QSignalSpy recalc(&area, &AutoScalingTextArea::doRecalcChanged);
    area.setDoRecalc(true);
    area.validateNow();
    // Validation takes the request back by itself. The flag goes up and down again, yet one signal
    // is sent for the two changes.
    QVERIFY(!area.doRecalc());
    QCOMPARE(recalc.count(), 1);
    field = area.textFieldGeometry();
    QCOMPARE(field.right(), 500.0);
    QCOMPARE(field.bottom(), 100.0);

    area.setHorizontalBlockAlign(AutoScalingTextArea::ALIGN_CENTER);
    area.setDoRecalc(true);
    area.validateNow();
    QCOMPARE(area.textFieldGeometry().center().x(), 250.0);
}

void TestTextAreas::boxChangeRefits()
{
    AutoScalingTextArea area;
    // A box without width cannot be fitted, and the field gets no geometry. The text is kept, so
    // the next resize fits it without setText or setDoRecalc.
    area.resize(0, 100);
    area.setText(TERM);
    area.validateNow();
    QCOMPARE(area.textFieldGeometry(), QRectF());
    area.resize(600, 100);
    area.validateNow();
    const int wide = area.fontSize();
    area.resize(150, 100);
    area.validateNow();
    QVERIFY(area.fontSize() < wide);
    // The field may be wider than the box by less than the width padding.
    QVERIFY(area.textFieldGeometry().width() < 150 + AutoScalingTextArea::DEFAULT_TEXT_WIDTH_PADDING);
}

void TestTextAreas::readOnlyAreaFollowsItsContent()
{
    QScrollArea scroller;
    scroller.setWidgetResizable(true);
    scroller.resize(400, 300);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    auto *area = new RichTextArea(page);
    column->addWidget(area);
    // The stretch takes the height left over on the page, so the area keeps the height of its own
    // content when that is short.
    column->addStretch();
    scroller.setWidget(page);
    scroller.show();

    area->setDescriptionTextFlow(QStringLiteral("<p><b>Play</b></p><p>%1</p>").arg(LONG));
    area->validateNow();
    // The layout answers a changed height through posted events, so they are delivered before any
    // height is read.
    QCoreApplication::processEvents();
    const int shortHeight = area->height();
    QCOMPARE(shortHeight, area->heightForWidth(area->width()));

    area->setDescriptionTextFlow(QStringLiteral("<p><b>Play</b></p><p>%1</p><p>%1</p><p>%1</p>").arg(LONG));
    area->validateNow();
    QCoreApplication::processEvents();
    QVERIFY(area->height() > shortHeight);
    QVERIFY(page->height() > scroller.viewport()->height());

    // The height must also shrink again, not just grow with longer texts.
    area->setDescriptionTextFlow(QStringLiteral("<p>Play</p>"));
    area->validateNow();
    QCoreApplication::processEvents();
    QVERIFY(area->height() < shortHeight);

    // Without automatic height the size hint stays at its last value, whatever text follows, and
    // the layout is no longer told that height depends on width.
    area->setAutoHeight(false);
    area->validateNow();
    const int kept = area->sizeHint().height();
    area->setDescriptionTextFlow(QStringLiteral("<p>%1</p><p>%1</p>").arg(LONG));
    area->validateNow();
    QCOMPARE(area->sizeHint().height(), kept);
    QVERIFY(!area->hasHeightForWidth());

    NativeTextArea plain;
    // The plain widgets must show tags as ordinary characters, unlike the rich area above.
    plain.setText(QStringLiteral("<b>not markup</b>"));
    QCOMPARE(plain.document()->toPlainText(), QStringLiteral("<b>not markup</b>"));
    NativeTextField label(QStringLiteral("<i>A & B</i>"));
    QCOMPARE(label.textFormat(), Qt::PlainText);
}

void TestTextAreas::touchesReachWhatIsBeneath()
{
    QWidget screen;
    screen.resize(300, 200);
    auto *button = new QPushButton(QStringLiteral("Back"), &screen);
    button->setGeometry(0, 0, 300, 200);
    // Made after the button, the area lies on top of it with the same geometry, yet a lookup in
    // the middle must find the button. It takes no keyboard focus either.
    auto *area = new RichTextArea(&screen);
    area->setGeometry(0, 0, 300, 200);
    area->setText(TERM);
    QCOMPARE(screen.childAt(150, 100), button);
    QCOMPARE(area->focusPolicy(), Qt::NoFocus);
}

void TestTextAreas::textAreasLookRight()
{
    QWidget screen;
    screen.resize(720, 520);
    // This background is the colour that inkBounds is given below to tell text from empty space,
    // so the two must change together. The help text gets no colour of its own and is expected in
    // the one set here.
    screen.setStyleSheet(QStringLiteral("QWidget { background: #1b3057; color: #f2e6c8; }"));
    auto *term = new AutoScalingTextArea(&screen);
    term->setGeometry(10, 10, 700, 90);
    term->setColor(QColor(0x9fd3ff));
    term->setFontBold(true);
    term->setHorizontalBlockAlign(AutoScalingTextArea::ALIGN_CENTER);
    term->setText(QStringLiteral("g___ u_"));
    auto *title = new AutoScalingTextArea(&screen);
    title->setGeometry(10, 110, 700, 110);
    title->setColor(QColor(0xffd45e));
    title->setMaxFontSize(48);
    title->setText(QStringLiteral("Phrasal verbs — everyday English 日本語"));
    auto *help = new RichTextArea(&screen);
    help->setGeometry(10, 230, 700, 280);
    help->setDescriptionTextFlow(QStringLiteral("<p><b>Find the term.</b> %1</p><p>%1</p>").arg(LONG));
    // The fits are applied before the picture is taken, or it could show the texts at an earlier
    // size.
    term->validateNow();
    title->validateNow();
    help->validateNow();
    const QImage picture = screen.grab().toImage();
    keepPicture(picture, QStringLiteral("text-areas.png"));

    // Each text is drawn whole in its colour: clear of the top, bottom and
    // right edges of its box, where a text too large for the box is cut. The
    // fitted ones keep their text field inside the box.
    const QColor navy(0x1b, 0x30, 0x57);
    const std::pair<QWidget *, QColor> drawn[] = {
        {term, QColor(0x9fd3ff)}, {title, QColor(0xffd45e)}, {help, QColor(0xf2e6c8)}};
    for (const auto &[area, colour] : drawn) {
        // The areas are direct children of the screen, so their geometry serves unchanged as a
        // region of the picture.
        const QRect box = area->geometry();
        const QRect ink = inkBounds(picture, box, navy);
        QVERIFY(ink.top() > box.top() && ink.bottom() < box.bottom() && ink.right() < box.right());
        QVERIFY(showsColour(picture, ink, colour));
    }
    for (const AutoScalingTextArea *fitted : {term, title})
        QVERIFY(QRectF(fitted->rect()).contains(fitted->textFieldGeometry()));
    // The masked term stands in the middle of its box, the title at the left.
    QVERIFY(qAbs(inkBounds(picture, term->geometry(), navy).center().x() - term->geometry().center().x()) <= 3);
    // A few pixels are allowed for the blank space a glyph can carry at its side.
    QVERIFY(inkBounds(picture, title->geometry(), navy).left() - title->geometry().left() <= 4);

    QWidget window;
    window.resize(800, 500);
    HelpPagePopup_TQ popup(&window);
    popup.open(&window);
    window.show();
    // The popup must hold its text area by the time open returns, since the result of findChild is
    // used at once. This second picture is kept without further checks.
    popup.findChild<RichTextArea *>()->validateNow();
    QCoreApplication::processEvents();
    keepPicture(window.grab().toImage(), QStringLiteral("help-page.png"));
}

QTEST_MAIN(TestTextAreas)
#include "tst_textareas.moc"
