/*
 * Checks that a label takes its font size from its class's table by how many lines its text needs,
 * and that the adaptive mode learns new sizes. The expected line counts come from linesAt, which
 * measures the text apart from the label, so the two can disagree. Most tests follow one order:
 * resize, set the text, call validateNow, and only then read the size, line count or geometry. The
 * size tables belong to a label class and outlive a label, so a test that changes them uses
 * LearningLabel or puts them back.
 */
#include "support/TestSupport.h"
#include "ui/AutoFitTextField.h"
#include "views/components/TermSetDetailsDescriptionLabel.h"
#include "views/components/TermSetLabel.h"
#include "views/components/WordHintDescriptionLabel.h"

#include <QFontInfo>
#include <QPainter>
#include <QTextLayout>
#include <QtTest>
#include <memory>

namespace {
// Lines that a text needs at a size, counted with Qt's own line breaking
// straight from the font, not through the label.
int linesAt(const QString &text, qreal width, int size, bool bold = false)
{
    // The tables hold pixel sizes, so the font is set in pixels too; a point size would make the
    // counts depend on the screen's resolution.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size);
    font.setBold(bold);
    int lines = 0;
    // QTextLayout lays out one paragraph and does not break at a newline itself, so each part is
    // measured apart. An empty text splits into one empty part and so counts as one line.
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        // The width must be set before the next createLine, because it decides how much text this
        // line takes. An invalid line means that the text is used up.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        // A blank paragraph still takes up a line, so "a\n\nb" counts as at least three.
        lines += std::max(1, layout.lineCount());
    }
    return lines;
}

// A label class with tables of its own, so that what the adaptive mode
// learns stays inside one test.
class LearningLabel : public AutoFitTextField
{
public:
    using AutoFitTextField::AutoFitTextField;
    // Both tables are shared by all labels of this class. A test has to assign them before it fits
    // its first label, or it starts from what an earlier test left.
    static FontSizes sizes;
    static FontSizes lengths;

protected:
    // The tables are returned by reference, so what a label learns lands in the statics, where the
    // tests read it.
    FontSizes &sharedSizes() const override { return sizes; }
    FontSizes &sharedLearntLengths() const override { return lengths; }
};
AutoFitTextField::FontSizes LearningLabel::sizes{};
AutoFitTextField::FontSizes LearningLabel::lengths{};

// Any other kind, such as "Base" in the data rows, gives the plain base class.
std::unique_ptr<AutoFitTextField> makeLabel(const QString &kind)
{
    if (kind == QLatin1String("WordHint"))
        return std::make_unique<WordHintDescriptionLabel>();
    if (kind == QLatin1String("TermSet"))
        return std::make_unique<TermSetLabel>();
    if (kind == QLatin1String("Details"))
        return std::make_unique<TermSetDetailsDescriptionLabel>();
    return std::make_unique<AutoFitTextField>();
}

// The sizes expected below hold for exactly these texts. MEDIUM has 55 characters, the number that
// the adaptive tests expect to find as a learnt length.
const QString SHORT = QStringLiteral("to give up");
const QString MEDIUM = QStringLiteral("to stop trying to do something before you have finished");
const QString LONG = QStringLiteral("to stop doing something that you do regularly, to surrender to somebody, or to "
                                    "stop trying to guess the answer to a question because it is too hard");
} // namespace

// QtTest runs the private slots in the order of their declaration, with initTestCase first, and
// calls fontSizeFollowsLineCount once for each row of its _data slot.
class TestFittedLabels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fontSizeFollowsLineCount_data();
    void fontSizeFollowsLineCount();
    void sameTextDoesNotRefit();
    void zeroSizeWaitsForLayout();
    void widthChangeRefits();
    void displayScaleFitsAsAWiderLabelAtFullSize();
    void detailsLabelAlignsByLineCount();
    void findsTheCharacterAtAPoint();
    void adaptiveModeLearnsPerLineCount();
    void adaptiveModeStopsAtOnePoint();
    void adaptiveTablesAreSharedAcrossFlags();
    void labelsLookRight();
};

void TestFittedLabels::initTestCase()
{
    // All expected sizes depend on glyph widths, so the font has to be fixed before any label is
    // measured. QFontInfo tells which family was really chosen, not the one asked for.
    useLiberationSansForArial();
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
}

// The width is that of the whole label, padding included. The flag means larger fonts for
// "TermSet" and smaller fonts for the other kinds.
void TestFittedLabels::fontSizeFollowsLineCount_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<int>("size");

    QTest::newRow("empty text: first entry") << "Base" << QString() << 200 << false << 30;
    QTest::newRow("one line at 30") << "Base" << SHORT << 300 << false << 30;
    // At 30 the text needs two lines where the first entry allows one; at 18 it still needs two,
    // which the second entry allows.
    QTest::newRow("two lines at 30, two at 18") << "Base" << SHORT << 120 << false << 18;
    QTest::newRow("medium, narrow") << "Base" << MEDIUM << 200 << false << 14;
    // No entry allows enough lines at this width, so the last one, 5, is taken however many lines
    // it gives.
    QTest::newRow("long, narrow: past the table") << "Base" << LONG << 60 << false << 5;
    QTest::newRow("hint, one line") << "WordHint" << SHORT << 400 << false << 60;
    QTest::newRow("hint, medium") << "WordHint" << MEDIUM << 700 << false << 42;
    QTest::newRow("hint, medium, smaller fonts") << "WordHint" << MEDIUM << 700 << true << 38;
    QTest::newRow("hint, long") << "WordHint" << LONG << 700 << false << 29;
    // This row and the next differ only in the flag, 36 against 32, as the two medium hint rows do
    // with 42 and 38.
    QTest::newRow("set name, larger font") << "TermSet" << MEDIUM << 500 << true << 36;
    QTest::newRow("set name") << "TermSet" << MEDIUM << 500 << false << 32;
    QTest::newRow("definition") << "Details" << MEDIUM << 400 << false << 24;
}

// The size is checked twice: against the rule, worked out again from the label's own table, and
// against the fixed number of the row. The second check notices a change of the table, which the
// first would follow.
void TestFittedLabels::fontSizeFollowsLineCount()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, smaller);
    QFETCH(int, size);

    auto label = makeLabel(kind);
    // setProperty does not fail the test on a name the class lacks; it just adds a dynamic
    // property. Only the rows that differ by the flag show that it took effect.
    label->setProperty(kind == QLatin1String("TermSet") ? "useLargerFont" : "useSmallerFonts", smaller);
    label->resize(width, 300);
    label->setText(text);
    label->validateNow();

    // The rule itself: the first entry k at which the text needs at most k + 1
    // lines, the last entry once past the table.
    const auto table = label->sharedFontSizesArray();
    // The padding is taken off at both sides, so the text has the width less twice the padding.
    const qreal fieldWidth = width - 2 * label->textWidthPadding();
    int step = 0;
    // For "to give up" in 120 pixels, step 0 needs 2 lines, more than 1, so the step moves on;
    // step 1 needs 2, not more than 2, and stops. The bound keeps the step on the last entry.
    while (step < AutoFitTextField::TABLE_SIZE - 1 && linesAt(text, fieldWidth, int(table[step])) > step + 1)
        ++step;
    QCOMPARE(label->fontSize(), int(table[step]));
    QCOMPARE(label->lineCount(), linesAt(text, fieldWidth, label->fontSize()));
    QCOMPARE(label->fontSize(), size);
    // validateText answers whether a fit is still due, so it must be false once validateNow has
    // run.
    QVERIFY(!label->validateText());
}

// Setting an equal text must leave no fit due, even after a change of colour, while a different
// text must signal once and ask for a new fit.
void TestFittedLabels::sameTextDoesNotRefit()
{
    AutoFitTextField label;
    label.resize(300, 100);
    label.setText(SHORT);
    label.validateNow();
    label.setColor(Qt::red);
    label.setText(SHORT);
    QVERIFY(!label.validateText());
    label.validateNow();
    QImage picture = label.grab().toImage();
    QVERIFY(!picture.isNull());
    // The spy starts after the earlier setText calls, so it counts the change to MEDIUM alone.
    QSignalSpy changed(&label, &AutoFitTextField::textChanged);
    label.setText(MEDIUM);
    QCOMPARE(changed.count(), 1);
    QVERIFY(label.validateText());
    label.validateNow();
    QVERIFY(!label.validateText());
    QCOMPARE(label.color(), QColor(Qt::red));

    WordHintDescriptionLabel hint;
    QSignalSpy hintChanged(&hint, &AutoFitTextField::textChanged);
    hint.setText(SHORT);
    // The first text of this class gives no textChanged, yet a fit is due. Code that waits for the
    // signal would miss it.
    QCOMPARE(hintChanged.count(), 0);
    QVERIFY(hint.validateText());
}

// A label without width cannot be fitted, so validateNow leaves the fit due instead of settling on
// a size. Once the label has a width, the same call completes it with no new setText.
void TestFittedLabels::zeroSizeWaitsForLayout()
{
    AutoFitTextField label;
    label.resize(0, 100);
    label.setText(MEDIUM);
    label.validateNow();
    QVERIFY(label.validateText());
    label.resize(200, 100);
    label.validateNow();
    QVERIFY(!label.validateText());
    QCOMPARE(label.fontSize(), 14);
}

// The text stays the same here, so the new width alone has to bring about the fit: 18 at 600
// pixels, 14 at 200.
void TestFittedLabels::widthChangeRefits()
{
    AutoFitTextField label;
    label.resize(600, 100);
    label.setText(MEDIUM);
    label.validateNow();
    QCOMPARE(label.fontSize(), 18);
    label.resize(200, 100);
    label.validateNow();
    QCOMPARE(label.fontSize(), 14);
    QCOMPARE(label.textFieldGeometry().width(), 200.0);
}

// At half the window's scale a label fits its text as a label twice as wide
// would at full size: the same authored size and line count, drawn at half.
void TestFittedLabels::displayScaleFitsAsAWiderLabelAtFullSize()
{
    // A label of 200 pixels at half scale is compared with one of 400 at full scale. The height is
    // doubled as well, to keep the proportions equal.
    for (int width : {200, 300, 600}) {
        AutoFitTextField full;
        full.resize(2 * width, 200);
        full.setText(MEDIUM);
        full.validateNow();
        AutoFitTextField half;
        half.resize(width, 100);
        half.setDisplayScale(0.5);
        half.setText(MEDIUM);
        half.validateNow();
        QCOMPARE(half.fontSize(), full.fontSize());
        QCOMPARE(half.lineCount(), full.lineCount());
    }
}

void TestFittedLabels::detailsLabelAlignsByLineCount()
{
    TermSetDetailsDescriptionLabel label;
    label.resize(400, 120);
    label.setText(SHORT);
    label.validateNow();
    QCOMPARE(label.lineCount(), 1);
    QCOMPARE(label.appliedAlignment(), Qt::AlignRight);
    const QRectF field = label.textFieldGeometry();
    // The field ends 4 pixels above the label's bottom edge, at 116 of 120.
    QCOMPARE(field.bottom(), 120.0 - 4);

    // The same label is used again, so the alignment has to switch with the line count and not
    // just be right on a first fit.
    label.setText(MEDIUM);
    label.validateNow();
    QVERIFY(label.lineCount() > 1);
    QCOMPARE(label.appliedAlignment(), Qt::AlignLeft);
}

void TestFittedLabels::findsTheCharacterAtAPoint()
{
    AutoFitTextField label;
    // A label with no text answers 0, not a negative index.
    QCOMPARE(label.getCharIndexAtPoint(QPointF(5, 5)), 0);
    label.setTextAlign(QStringLiteral("left"));
    label.setTextWidthPadding(10);
    label.resize(400, 100);
    // The text is set only when the event loop runs, which is why it is still empty on the next
    // line and there after processEvents.
    label.callLaterTextValidate(SHORT);
    QCOMPARE(label.text(), QString());
    QCoreApplication::processEvents();
    QCOMPARE(label.text(), SHORT);
    label.validateNow();

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(label.fontSize());
    const QFontMetricsF metrics(font);
    const int up = int(SHORT.indexOf(QStringLiteral("up")));
    // The point lies past the padding of 10 and the width of "to give ", a quarter into the "u".
    // That is clear of both edges of the letter, so rounding cannot move the answer from index 8.
    const qreal x = 10 + metrics.horizontalAdvance(SHORT.left(up)) + metrics.horizontalAdvance(QLatin1Char('u')) / 4;
    QCOMPARE(label.getCharIndexAtPoint(QPointF(x, 50)), up);
}

void TestFittedLabels::adaptiveModeLearnsPerLineCount()
{
    LearningLabel::sizes = {30, 18, 14, 10, 8, 5};
    LearningLabel::lengths = {};
    LearningLabel first;
    first.setAutoAdjustFontSizesPerRow(true);
    first.resize(300, 200);
    first.setText(MEDIUM);
    first.validateNow();
    // Down one point a step from 30 until the text fits its step's lines.
    const int lines = first.lineCount();
    QVERIFY(lines > 1);
    const int size = first.fontSize();
    // The search starts at 30 and loses one point a step, so the points lost give the step. A size
    // of 28 would be step 2, where three lines are allowed.
    const int step = 30 - size;
    QVERIFY(lines <= step + 1);
    // One point larger must have failed, or the search went too far. At size 28 this says that the
    // text needs more than two lines at 29.
    QVERIFY(linesAt(MEDIUM, 300, size + 1) > step);
    QCOMPARE(linesAt(MEDIUM, 300, size), lines);
    QCOMPARE(LearningLabel::lengths[lines - 1], unsigned(MEDIUM.size()));
    QCOMPARE(LearningLabel::sizes[lines - 1], unsigned(first.fontSize()));
    QCOMPARE(LearningLabel::lengths[0], 30u);

    // A longer text takes the learnt size at that step, whatever it needs.
    LearningLabel::sizes[lines - 1] = 12;
    LearningLabel second;
    second.setAutoAdjustFontSizesPerRow(true);
    second.resize(300, 200);
    // Six more characters make 61, longer than the learnt 55, so the learnt size applies.
    second.setText(MEDIUM + QStringLiteral(" again"));
    second.validateNow();
    QVERIFY(second.fontSize() <= 12);
}

void TestFittedLabels::adaptiveModeStopsAtOnePoint()
{
    // The table starts at 3 so that the search reaches the bottom while the text still needs far
    // more lines than its step allows. It must end at 1, since Qt takes no pixel size of zero or
    // less.
    LearningLabel::sizes = {3, 2, 1, 1, 1, 1};
    LearningLabel::lengths = {};
    LearningLabel label;
    label.setAutoAdjustFontSizesPerRow(true);
    label.resize(40, 40);
    label.setText(LONG + LONG);
    label.validateNow();
    QCOMPARE(label.fontSize(), 1);
    QCOMPARE(label.lineCount(), linesAt(LONG + LONG, 40, 1));
}

// Learnt lengths are common to labels with and without smaller fonts, while each flag has a size
// table of its own. A fit with smaller fonts therefore shows in the normal label's lengths but not
// in its sizes.
void TestFittedLabels::adaptiveTablesAreSharedAcrossFlags()
{
    TermSetDetailsDescriptionLabel normal;
    TermSetDetailsDescriptionLabel smaller;
    smaller.setUseSmallerFonts(true);
    // These are copies, so they keep the values from before the fit and can be written back at the
    // end.
    const auto savedNormal = normal.sharedFontSizesArray();
    const auto savedSmaller = smaller.sharedFontSizesArray();
    QCOMPARE(savedSmaller, (AutoFitTextField::FontSizes{38, 27, 21, 16, 10, 5}));

    smaller.setAutoAdjustFontSizesPerRow(true);
    smaller.resize(200, 200);
    smaller.setText(MEDIUM);
    // This has to stand before the call that logs. It is also a check: QtTest fails the test if
    // the message does not come.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^_sharedFontSizesArray was updated: 38,")));
    smaller.validateNow();
    const int learnt = smaller.lineCount() - 1;
    QCOMPARE(normal.sharedFontAutoCalculatedArray()[learnt], unsigned(MEDIUM.size()));
    QCOMPARE(normal.sharedFontSizesArray(), savedNormal);

    // Replacing the table replaces the normal one, whatever the flag.
    smaller.setSharedFontSizesArray({50, 40, 30, 20, 10, 5});
    QCOMPARE(normal.sharedFontSizesArray(), (AutoFitTextField::FontSizes{50, 40, 30, 20, 10, 5}));
    normal.setSharedFontSizesArray(savedNormal);
    smaller.setUseSmallerFonts(false);
    smaller.setUseSmallerFonts(true);
    // The tables outlive this test and labelsLookRight uses the same class, so each size is
    // written back and each learnt length cleared.
    for (int i = 0; i < AutoFitTextField::TABLE_SIZE; ++i) {
        smaller.rewriteFontSizeByNumLines(i, savedSmaller[i]);
        smaller.updateFontAutoCalculatedArray(i, 0);
    }
}

void TestFittedLabels::labelsLookRight()
{
    QWidget board;
    board.resize(720, 420);
    board.setStyleSheet(QStringLiteral("background: #1b3057;"));
    // The labels are children of the board, which deletes them when it goes out of scope.
    auto *hint = new WordHintDescriptionLabel(&board);
    hint->setGeometry(10, 10, 700, 130);
    hint->setText(MEDIUM);
    auto *row = new QWidget(&board);
    row->setGeometry(10, 150, 700, 260);
    row->setStyleSheet(QStringLiteral("background: #f4ecd8;"));
    auto *name = new TermSetLabel(row);
    name->setGeometry(0, 0, 700, 90);
    name->setText(QStringLiteral("Phrasal verbs with up and down"));
    auto *definition = new TermSetDetailsDescriptionLabel(row);
    definition->setGeometry(0, 90, 700, 80);
    definition->setText(SHORT);
    auto *wrapped = new TermSetDetailsDescriptionLabel(row);
    wrapped->setGeometry(0, 170, 700, 90);
    wrapped->setText(LONG);
    // Every label is fitted before the picture is taken, so that none is drawn with a fit still
    // due.
    for (auto *label : board.findChildren<AutoFitTextField *>())
        label->validateNow();
    const QImage picture = board.grab().toImage();
    keepPicture(picture, QStringLiteral("fitted-labels.png"));

    // Each text is drawn in its own colour and whole: clear of the top and
    // bottom edges of its label, where a text too large for it is cut.
    const QColor navy(0x1b, 0x30, 0x57);
    const QColor paper(0xf4, 0xec, 0xd8);
    // The labels inside the row have positions relative to it, so they are mapped to the board,
    // whose coordinates the picture uses.
    const auto box = [&](const QWidget *label) { return QRect(label->mapTo(&board, QPoint()), label->size()); };
    // Ink is told apart from the background, which is navy behind the hint and paper behind the
    // labels in the row.
    const auto ink = [&](const AutoFitTextField *label) {
        return inkBounds(picture, box(label), label == hint ? navy : paper);
    };
    for (const AutoFitTextField *label : board.findChildren<AutoFitTextField *>()) {
        QVERIFY(ink(label).top() > box(label).top());
        QVERIFY(ink(label).bottom() < box(label).bottom());
        QVERIFY(showsColour(picture, ink(label), label->color()));
    }
    // The hint and the set's name stand in the middle of their labels.
    for (const AutoFitTextField *centred : std::initializer_list<const AutoFitTextField *>{hint, name})
        QVERIFY(qAbs(ink(centred).center().x() - box(centred).center().x()) <= 3);
    // A definition of one line stands at the bottom right of its label; one
    // of several lines starts at the left and fills most of its height.
    const QRect oneLine = ink(definition);
    QVERIFY(oneLine.left() > box(definition).center().x());
    QVERIFY(box(definition).right() - oneLine.right() <= 4);
    QVERIFY(oneLine.center().y() > box(definition).center().y());
    const QRect lines = ink(wrapped);
    QVERIFY(lines.left() - box(wrapped).left() <= 4);
    // The label is 90 high, so the wrapped text has to cover more than 60 pixels.
    QVERIFY(lines.height() > box(wrapped).height() * 2 / 3);
}

// Widgets need a full application object, which QTEST_MAIN creates. The moc file is included
// because the test class is declared in this source file.
QTEST_MAIN(TestFittedLabels)
#include "tst_fittedlabels.moc"
