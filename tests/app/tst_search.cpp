#include "controller/TermsetDataManager.h"
#include "events/ChangeViewEvent.h"
#include "model/Constants.h"
#include "model/Quizlet.h"
#include "platform/AppSettings.h"
#include "support/RowTaps.h"
#include "support/StartedApp.h"
#include "support/TestHttpServer.h"
#include "support/TestSupport.h"
#include "platform/skins/SkinnedButton.h"
#include "views/components/ButtonNavBar.h"
#include "views/QuizletSearchView.h"
#include "views/components/itemrenderers/TermSetListModel.h"
#include "views/components/itemrenderers/TermSetListView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
QJsonObject setObject(int id, int terms)
{
    QJsonArray list;
    for (int i = 0; i < terms; ++i)
        list.append(QJsonObject{{"id", i + 1}, {"term", QStringLiteral("term%1").arg(QChar('a' + i))},
                                {"definition", QStringLiteral("meaning %1").arg(i)}, {"image", QJsonValue::Null},
                                {"rank", i}});
    return {{"id", id}, {"url", "/x"}, {"title", QStringLiteral("Found set %1").arg(id)}, {"created_by", "someone"},
            {"term_count", terms}, {"lang_terms", "en"}, {"lang_definitions", "en"}, {"description", ""},
            {"terms", list}};
}
} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_profile = std::make_unique<TemporaryProfile>();
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->listen());
        AppSettings::setOverride(Quizlet::API_BASE_SETTING, m_server->url().toString());
        Clock::ui().purge();
    }
    void cleanup()
    {
        m_server.reset();
        AppSettings::clearOverrides();
        m_profile.reset();
    }

    void searchTickAndSaveBringsTheSetHome()
    {
        m_server->route("/2.0/search/universal", [](const TestHttpServer::Request &) {
            return TestHttpServer::Response::json(QJsonDocument(QJsonObject{
                {"total_results", 1}, {"page", 1}, {"total_pages", 1},
                {"items", QJsonArray{QJsonObject{{"type", "set"}, {"id", 901}, {"title", "Found set 901"},
                                                 {"term_count", 20}}}}}).toJson());
        });
        m_server->route("/2.0/sets", [](const TestHttpServer::Request &) {
            return TestHttpServer::Response::json(QJsonDocument(QJsonArray{setObject(901, 20)}).toJson());
        });
        StartedApp started(true);
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::QuizletSearchViewName));
        auto *search = qobject_cast<QuizletSearchView *>(started.nav().activeView());
        QVERIFY(search);
        QTest::keyClicks(search->searchField(), "phrasal verbs");
        QTest::mouseClick(search->searchButton(), Qt::LeftButton);
        QTRY_COMPARE(search->resultList()->count(), 1);
        QCOMPARE(search->currentState(), QStringLiteral("Results"));
        QVERIFY(!search->navBar()->btnSave()->isEnabled());
        clickTermSetTick(search->resultList(), 0);
        QVERIFY(search->navBar()->btnSave()->isEnabled());
        QTest::mouseClick(search->navBar()->btnSave(), Qt::LeftButton);
        QCOMPARE(search->currentState(), QStringLiteral("Saving"));
        QTRY_COMPARE(started.activeClass(), QStringLiteral("MainListsView"));
        QCOMPARE(TermsetDataManager::getInstance().cachedTermsetCount(), 11);
        auto *list = started.app->findChild<TermSetListView *>(QStringLiteral("termSetList"));
        const auto listed = [list] {
            const QModelIndexList found = list->sets()->match(list->sets()->index(0), TermSetListModel::NameRole,
                                                              QStringLiteral("Found set 901"), 1, Qt::MatchStartsWith);
            return !found.isEmpty();
        };
        QTRY_VERIFY(listed());
    }

    void aServiceThatFailsSaysSo()
    {
        m_server->route("/2.0/search/universal",
                        [](const TestHttpServer::Request &) { return TestHttpServer::Response::text("down", 500); });
        StartedApp started(true);
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::QuizletSearchViewName));
        auto *search = qobject_cast<QuizletSearchView *>(started.nav().activeView());
        QTest::keyClicks(search->searchField(), "verbs");
        QTest::keyClick(search->searchField(), Qt::Key_Return);
        QTRY_COMPARE(search->currentState(), QStringLiteral("Failed"));
        QVERIFY(!search->status()->text().isEmpty());
    }

private:
    std::unique_ptr<TemporaryProfile> m_profile;
    std::unique_ptr<TestHttpServer> m_server;
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
