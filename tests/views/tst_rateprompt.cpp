/*
 * Checks the prompt that asks the player to rate the game: the texts it shows, the address each
 * button opens, and that it stays closed once answered. A test starts the app, calls
 * checkRateBoxConditions to open the prompt, acts on it, then reads the outcome from the prompt,
 * from the recorded addresses or from the flag in the profile's settings. The profile and the
 * settings overrides are made afresh for each test, before its app starts.
 */
#include "model/Constants.h"
#include "model/PlayerProfile.h"
#include "model/Settings.h"
#include "platform/AppSettings.h"
#include "platform/skins/SkinnedButton.h"
#include "support/StartedApp.h"
#include "support/TestSupport.h"
#include "support/UrlRecorder.h"
#include "views/popups/RateBoxPromptPopup.h"

#include <QLabel>
#include <QtTest>

class TestRatePrompt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_profile = std::make_unique<TemporaryProfile>();
        Clock::ui().purge();
        // Fixed values make the expected addresses in the button table predictable: the
        // application id 42, for instance, appears as "id42" in the rate link.
        AppSettings::setOverride(Constants::RATE_BOX_MAIL_TO_SETTING, "mailto:maker@example.org");
        AppSettings::setOverride(Constants::RATE_BOX_FACEBOOK_APP_LINK_SETTING, "https://social.example/tallow");
        AppSettings::setOverride(Constants::RATE_BOX_APPLICATION_ID_SETTING, "42");
    }
    void cleanup()
    {
        // By now the test has returned and its local StartedApp is gone, so the profile is removed
        // only after the app that ran with it.
        AppSettings::clearOverrides();
        m_profile.reset();
    }

    void opensWithTheTextsOfTheGame()
    {
        StartedApp started(true);
        started.app->show();
        started.app->checkRateBoxConditions();
        RateBoxPromptPopup *prompt = started.app->rateBoxPrompt();
        QVERIFY(prompt->isOpen());
        QCOMPARE(prompt->size(), started.app->size());
        QCOMPARE(prompt->titleLabel()->text(), Constants::RATE_BOX_TITLE);
        QCOMPARE(prompt->messageLabel()->text(), Constants::RATE_BOX_MESSAGE);
        QCOMPARE(prompt->sendLoveButton()->text(), Constants::RATE_BOX_RATE_NOW_BUTTON);
        QCOMPARE(prompt->contactDeveloperButton()->text(), Constants::RATE_BOX_MAIL_TO_LABEL);
        QCOMPARE(prompt->facebookLikeButton()->text(), Constants::RATE_BOX_FACEBOOK_APP_LINK_LABEL);
        QVERIFY(!prompt->notNowButton()->text().isEmpty());
    }

    void eachButtonClosesAndThePromptNeverReturns_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("rate") << "sendLoveButton" << QStringList{"https://itunes.apple.com/app/id42?at=11lMLF"};
        QTest::newRow("contact") << "contactDeveloperButton" << QStringList{"mailto:maker@example.org"};
        QTest::newRow("social page") << "facebookLikeButton" << QStringList{"https://social.example/tallow"};
        // The empty list still checks something: the comparison fails if this button opens any
        // address.
        QTest::newRow("not now") << "notNowButton" << QStringList{};
    }
    void eachButtonClosesAndThePromptNeverReturns()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, opened);
        UrlRecorder recorder;
        StartedApp started(true);
        started.app->show();
        QVERIFY(QTest::qWaitForWindowExposed(started.app.get()));
        started.app->checkRateBoxConditions();
        RateBoxPromptPopup *prompt = started.app->rateBoxPrompt();
        auto *target = prompt->findChild<SkinnedButton *>(button);
        // The data column holds object names, so a renamed button gives null here and ends the row
        // before the pointer is used.
        QVERIFY(target);
        QTest::mousePress(target, Qt::LeftButton);
        QVERIFY2(prompt->isOpen(), "the prompt's buttons act on a click, not on pointer-down");
        QTest::mouseRelease(target, Qt::LeftButton);
        QVERIFY(!prompt->isOpen());
        QCOMPARE(recorder.opened, opened);
        QVERIFY(started.app->profile().settings().wasRateBoxPromptShown());

        // The flag is set by now, so asking a second time must leave the prompt closed.
        started.app->checkRateBoxConditions();
        QVERIFY(!prompt->isOpen());
    }

    void closeMarksTheFlagEvenWhenItWasCleared()
    {
        StartedApp started(true);
        started.app->checkRateBoxConditions();
        // Clearing the flag while the prompt is open means that a true value afterwards can only
        // have come from closePopup.
        started.app->profile().settings().setWasRateBoxPromptShown(false);
        started.app->rateBoxPrompt()->closePopup();
        QVERIFY(started.app->profile().settings().wasRateBoxPromptShown());
    }

    void promptFitsTheWindow_data()
    {
        addWindowSizeRows();
    }
    void promptFitsTheWindow()
    {
        QFETCH(QSize, size);
        useLiberationSansForArial();
        StartedApp started(true);
        started.app->resize(size);
        started.app->show();
        QVERIFY(QTest::qWaitForWindowExposed(started.app.get()));
        started.app->checkRateBoxConditions();
        RateBoxPromptPopup *prompt = started.app->rateBoxPrompt();
        // Lets pending layout events run, so the picture and the geometry below belong to the new
        // size.
        QCoreApplication::processEvents();
        keepPicture(started.app->grab().toImage(),
                    QStringLiteral("rateprompt_%1x%2.png").arg(size.width()).arg(size.height()));
        // A child's own position is relative to its parent, so panel and buttons are both mapped
        // to the prompt before their rectangles are compared.
        const QRect panel(prompt->panel()->mapTo(prompt, QPoint(0, 0)), prompt->panel()->size());
        QVERIFY(prompt->rect().contains(panel));
        for (SkinnedButton *button : prompt->findChildren<SkinnedButton *>()) {
            QVERIFY2(button->height() >= button->minimumSizeHint().height(), qPrintable(button->objectName()));
            QVERIFY(panel.contains(QRect(button->mapTo(prompt, QPoint(0, 0)), button->size())));
        }
    }

private:
    std::unique_ptr<TemporaryProfile> m_profile;
};

QTEST_MAIN(TestRatePrompt)
#include "tst_rateprompt.moc"
