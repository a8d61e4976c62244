/*
 * Opens the game's screens and pop-ups in a really started app and measures what was laid out and
 * drawn. The data-driven size test resizes the window, goes through open() to reach a screen, then
 * lets clippedControls() compare each visible control with its parent. The remaining tests sample
 * grabbed pictures or fonts to check contrast, text scaling, the focus ring and the smallest
 * window. Each test builds its own StartedApp on the fresh profile that init() puts in place, so
 * no test depends on another having run.
 */
#include "app/Vek_TQ.h"
#include "events/ChangeViewEvent.h"
#include "platform/PopUp.h"
#include "platform/UiScale.h"
#include "support/StartedApp.h"
#include "support/TestSupport.h"
#include "views/popups/RateBoxPromptPopup.h"
#include "views/paging/components/QuickstartContainer.h"
#include "views/popups/HelpPagePopup_TQ.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// Every screen and pop-up at the window sizes the game is played at: the
// window keeps the size asked for, and every visible control lies whole
// inside its parent (scrolled and paged content excepted), so nothing is
// clipped and no screen's minimum size pushes the window wider.
class TestScreenSizes : public QObject
{
    Q_OBJECT

private:
    // Content that scrolls or pages is meant to reach past its frame.
    static bool scrolls(const QWidget *parent)
    {
        // Two cases count: the parent is the viewport of a scroll area, or it is the
        // "contentGroup" whose grandparent is a QuickstartContainer. The null check on holder
        // covers a parent that is itself top-level.
        const QWidget *holder = parent->parentWidget();
        return (holder && qobject_cast<const QAbstractScrollArea *>(holder)
                && static_cast<const QAbstractScrollArea *>(holder)->viewport() == parent)
            || (holder && qobject_cast<const QuickstartContainer *>(holder->parentWidget())
                && parent->objectName() == QStringLiteral("contentGroup"));
    }

    static QStringList clippedControls(QWidget *window)
    {
        QStringList clipped;
        // The search is recursive but each control is compared with its direct parent only, so an
        // overflow is reported at the level where it happens. Separate windows are skipped because
        // their geometry is in screen coordinates, not the parent's.
        for (QWidget *child : window->findChildren<QWidget *>()) {
            QWidget *parent = child->parentWidget();
            if (!child->isVisibleTo(window) || child->isWindow() || scrolls(parent))
                continue;
            // Touching the parent's edge still counts as inside. QRect::contains() is false for a
            // null rectangle, so a visible control of size 0x0 is reported too.
            if (!parent->rect().contains(child->geometry()))
                clipped << QDebug::toString(child) + QStringLiteral(" at ") + QDebug::toString(child->geometry())
                               + QStringLiteral(" in ") + QDebug::toString(parent->size());
        }
        return clipped;
    }

    // WCAG's contrast ratio of two opaque colours.
    static qreal contrast(const QColor &a, const QColor &b)
    {
        // Each channel is made linear before weighting, and the weights add up to 1. White gives 1
        // and black 0, so their ratio is 1.05 / 0.05 = 21; equal colours give 1.
        const auto luminance = [](const QColor &c) {
            const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const qreal la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }
    // Blends a translucent colour onto an opaque one and returns an opaque result, which
    // contrast() needs because it ignores alpha. Black at alpha 0.5 over white gives 0.5 in each
    // channel.
    static QColor over(const QColor &top, const QColor &below)
    {
        const qreal a = top.alphaF();
        return QColor::fromRgbF(top.redF() * a + below.redF() * (1 - a), top.greenF() * a + below.greenF() * (1 - a),
                                top.blueF() * a + below.blueF() * (1 - a));
    }

    // Names "help" and "rate prompt" open pop-ups, any other non-empty name is sent as a view
    // change, and an empty name stays on the screen the app started with.
    static void open(StartedApp &started, const QString &screen)
    {
        if (screen == QStringLiteral("help")) {
            auto *help = new HelpPagePopup_TQ(started.app.get());
            started.app->currentHelpPopupInstance = help;
            help->open(started.app.get(), true);
        } else if (screen == QStringLiteral("rate prompt")) {
            started.app->checkRateBoxConditions();
        } else if (!screen.isEmpty()) {
            started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, screen));
        }
        // Two rounds are run so that work queued while the first round handles its events is also
        // done before anything is measured.
        StartedApp::settle();
        QCoreApplication::processEvents();
        StartedApp::settle();
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    // QtTest calls this before each test and each data row. The StartedApp is local to the test,
    // so it is gone before cleanup() removes the profile under it.
    void init() { m_profile = std::make_unique<TemporaryProfile>(); }
    void cleanup() { m_profile.reset(); }

    void screensStayWholeAtEachSize_data()
    {
        QTest::addColumn<bool>("tutorialTicked");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("size");
        // The first two rows both pass an empty screen name and differ only in the flag given to
        // StartedApp, which decides whether the tutorial or the home screen comes up. Eight
        // screens at three sizes make 24 rows.
        const struct {
            const char *name;
            bool ticked;
            const char *screen;
        } screens[] = {
            {"tutorial", false, ""},
            {"home", true, ""},
            {"search", true, "QuizletSearchView"},
            {"options", true, "OptionsState"},
            {"details", true, "TermSetDetailsView"},
            {"help", true, "help"},
            {"rate prompt", true, "rate prompt"},
            {"review", true, "ReviewView"},
        };
        for (const auto &screen : screens) {
            for (const QSize size : {QSize(1280, 800), QSize(1024, 768), QSize(800, 500)}) {
                QTest::addRow("%s %dx%d", screen.name, size.width(), size.height())
                    << screen.ticked << QString::fromLatin1(screen.screen) << size;
            }
        }
    }
    void screensStayWholeAtEachSize()
    {
        QFETCH(bool, tutorialTicked);
        QFETCH(QString, screen);
        QFETCH(QSize, size);
        StartedApp started(tutorialTicked);
        started.app->show();
        // The size is set before the screen opens and compared afterwards, so a screen whose
        // minimum is too large shows up as a changed window size.
        started.app->resize(size);
        open(started, screen);
        QCOMPARE(started.app->size(), size);
        const QStringList clipped = clippedControls(started.app.get());
        // The variable names a folder for pictures, one per data row. Saving comes before the
        // clipping check, so a row that fails that check still leaves its picture.
        if (!qEnvironmentVariableIsEmpty("TALLOW_SCREEN_GRABS"))
            started.app->grab().save(QStringLiteral("%1/%2.png").arg(qEnvironmentVariable("TALLOW_SCREEN_GRABS"),
                                                                     QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("\n"))));
    }

    void searchFieldTextsAreReadable()
    {
        StartedApp started(true);
        started.app->show();
        open(started, QStringLiteral("QuizletSearchView"));
        auto *field = started.app->findChild<QLineEdit *>(QStringLiteral("txtSearch"));
        QVERIFY(field);
        QTest::keyClicks(field, QStringLiteral("phrasal"));
        // The ground is read from the drawn field, 12 pixels in from the right edge at mid height.
        // The typed word has to stay short enough not to reach that spot.
        const QImage picture = field->grab().toImage();
        const QColor behind = picture.pixelColor(picture.width() - 12, picture.height() / 2);
        const QPalette &palette = field->palette();
        // 4.5 is the WCAG AA minimum for text of normal size.
        QVERIFY2(contrast(palette.color(QPalette::Text), behind) >= 4.5,
                 qPrintable(palette.color(QPalette::Text).name() + QStringLiteral(" on ") + behind.name()));
        const QColor placeholder = over(palette.color(QPalette::PlaceholderText), behind);
        QVERIFY2(contrast(placeholder, behind) >= 4.5, qPrintable(placeholder.name() + QStringLiteral(" on ") + behind.name()));
    }

    // The home screen's Play waits for a ticked set; its label must still read.
    void disabledPlayLabelReads()
    {
        StartedApp started(true);
        started.app->show();
        open(started, QString());
        auto *play = started.app->findChild<QAbstractButton *>(QStringLiteral("btnPlay"));
        QVERIFY(play);
        // The disabled palette colours are read below, so the check means something only while the
        // button is disabled.
        QVERIFY(!play->isEnabled());
        // From the window, so the bar shows through the faded art.
        const QRect area(play->mapTo(started.app.get(), QPoint()), play->size());
        const QImage picture = started.app->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        const QColor label = play->palette().color(QPalette::Disabled, QPalette::ButtonText);
        // The ground is taken as the commonest colour in the middle third of the button's rows.
        // RGB32 makes each pixel opaque, so the label's own colour matches its key and can be
        // removed before the vote.
        QHash<QRgb, int> counts;
        for (int y = picture.height() / 3; y < picture.height() * 2 / 3; ++y)
            for (int x = 0; x < picture.width(); ++x)
                ++counts[picture.pixel(x, y)];
        counts.remove(label.rgb());
        const QRgb behind = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                             [](auto a, auto b) { return a.second < b.second; })->first;
        QVERIFY2(contrast(label, QColor(behind)) >= 4.5,
                 qPrintable(label.name() + QStringLiteral(" on ") + QColor(behind).name()));
    }

    // Plain labels follow the window like the skins do.
    void optionLabelsScaleWithTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("pixels");
        // The 800 wide window is 800 / 1280 = 0.625 of the full one, and 22 * 0.625 = 13.75 rounds
        // to 14.
        QTest::newRow("1280x800") << QSize(1280, 800) << 22;
        QTest::newRow("800x500") << QSize(800, 500) << 14;
    }
    void optionLabelsScaleWithTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(int, pixels);
        StartedApp started(true);
        started.app->show();
        started.app->resize(size);
        open(started, QStringLiteral("OptionsState"));
        auto *label = started.app->findChild<QLabel *>(QStringLiteral("optionsLabel"));
        QVERIFY(label);
        // QFontInfo reports the font actually in use, so a size that was not applied cannot pass.
        QCOMPARE(QFontInfo(label->font()).pixelSize(), pixels);
    }

    // Tabbing onto the options' switches shows where the keyboard is.
    void focusedSwitchShowsItsRing()
    {
        StartedApp started(true);
        started.app->show();
        // hasFocus() holds only in the active window, so the test waits for activation first.
        QVERIFY(QTest::qWaitForWindowActive(started.app.get()));
        open(started, QStringLiteral("OptionsState"));
        auto *toggle = started.app->findChild<QAbstractButton *>(QStringLiteral("switchPlayMode"));
        QVERIFY(toggle);
        // Both pictures are taken of the same switch with only the focus changed between them, so
        // a difference comes from how focus is drawn.
        const QImage unfocused = toggle->grab().toImage();
        toggle->setFocus(Qt::TabFocusReason);
        QVERIFY(toggle->hasFocus());
        QVERIFY(toggle->grab().toImage() != unfocused);
    }

    void windowStopsShrinkingAtTheSmallestScale()
    {
        StartedApp started(true);
        started.app->show();
        // The request lies below the minimum, so Qt holds the window at 640x400, half of 1280x800
        // on both axes.
        started.app->resize(320, 200);
        QCoreApplication::processEvents();
        QCOMPARE(started.app->minimumSize(), QSize(640, 400));
        QCOMPARE(started.app->size(), QSize(640, 400));
        QCOMPARE(UiScale::instance().factor(), UiScale::MINIMUM_FACTOR);
    }

private:
    std::unique_ptr<TemporaryProfile> m_profile;
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(TestScreenSizes)
#include "tst_screensizes.moc"
