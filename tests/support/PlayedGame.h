#pragma once

#include "app/Vek_TQ.h"
#include "conf/VekContext.h"
#include "events/ChangeViewEvent.h"
#include "support/GameDriver.h"
#include "support/RowTaps.h"
#include "support/TestSupport.h"
#include "views/MainListsView.h"
#include "platform/skins/SkinnedButton.h"
#include "views/components/ButtonNavBar.h"
#include "views/components/itemrenderers/TermSetListView.h"

#include <QPushButton>
#include <QtTest>
#include <functional>

// The game driver with the checks a test makes on the way: sets chosen on
// the home screen, wrong taps answered, pictures kept.
struct PlayedGame : GameDriver
{
    using GameDriver::GameDriver;

    // The view changes requested on the bus, as "CHANGE_MODEL GameView_FadeIn".
    void recordViewRequests()
    {
        EventDispatcher &bus = app().contextInstance->eventDispatcher();
        for (const QString &type : {ChangeViewEvent::CHANGE_VIEW, ChangeViewEvent::CHANGE_MODEL}) {
            requestListeners.listen<ChangeViewEvent>(bus, type, std::function([this](ChangeViewEvent &e) {
                                                         viewRequests << e.type().section(u'.', 1) + u' ' + e.viewName;
                                                     }));
        }
    }
    QStringList viewRequests;
    ListenerGroup requestListeners;

    void selectSetsAndPlay(int count)
    {
        auto *home = screen<MainListsView>();
        QVERIFY(home);
        TermSetListView *list = home->termSetList();
        QVERIFY(list->count() >= count);
        for (int i = 0; i < count; ++i)
            clickTermSetTick(list, i);
        QTest::mouseClick(home->navBar()->btnPlay(), Qt::LeftButton);
    }

    // A wrong tap: the error flash, then input comes back.
    void missTap()
    {
        const QPoint cell = wrongCell();
        QVERIFY(cell.x() >= 0);
        click(cell);
        QVERIFY(board()->ignoreInput());
        QVERIFY(runUntil([this] { return !board()->ignoreInput(); }, 5000));
    }

    void shoot(const QString &name)
    {
        keepPicture(app().grab().toImage(), name + QStringLiteral(".png"));
    }
};

