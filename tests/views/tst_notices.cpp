#include "platform/ScaledStyleSheet.h"
#include "platform/UiScale.h"
#include "support/TestSupport.h"
#include "views/popups/AllWordsCompletedPopup.h"
#include "views/popups/ProgressResetPopup.h"
#include "views/popups/TermSetErrorPopup.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
using NoticeMaker = std::function<NoticePopup *()>;

// The game's style sheet at the scale of a window of this size.
QString sheetFor(QSize size)
{
    UiScale::instance().setWindowSize(size);
    QFile style(QStringLiteral(":/resources/style/tallow.qss"));
    if (!style.open(QIODevice::ReadOnly))
        return {};
    return ScaledStyleSheet::scaled(QString::fromUtf8(style.readAll()), UiScale::instance().factor());
}

// A window in the game's look at the scale of its size.
struct NoticeHost
{
    explicit NoticeHost(QSize size)
    {
        window.setStyleSheet(sheetFor(size));
        window.resize(size);
        window.show();
    }
    QWidget window;
};

// Where a widget lies in the notice's panel.
QRect placeIn(const QWidget *panel, const QWidget *part) { return {part->mapTo(panel, QPoint(0, 0)), part->size()}; }
} // namespace

Q_DECLARE_METATYPE(NoticeMaker)

class TestNotices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { UiScale::instance().setFactor(1); }

    // Each notice reads as a finished dialog at every window size: its panel
    // holds just its text and button, with even room around them, and the
    // button sits centred under the text.
    void noticesFitTheirTextWithRoomAround_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<NoticeMaker>("make");
        const std::pair<const char *, NoticeMaker> notices[] = {
            {"too-few-terms", [] { return new TermSetErrorPopup; }},
            {"all-words", [] { return new AllWordsCompletedPopup; }},
            {"progress-reset", [] { return new ProgressResetPopup; }},
        };
        for (const QSize size : {QSize(1280, 800), QSize(1024, 768), QSize(800, 500)})
            for (const auto &[name, make] : notices)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3").arg(QLatin1String(name)).arg(size.width()).arg(size.height())))
                    << size << make;
    }
    void noticesFitTheirTextWithRoomAround()
    {
        QFETCH(QSize, size);
        QFETCH(NoticeMaker, make);
        NoticeHost host(size);
        const std::unique_ptr<NoticePopup> notice(make());
        notice->open(&host.window, true);
        QCoreApplication::processEvents();
        keepPicture(host.window.grab().toImage(),
                    QStringLiteral("notice-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));

        const QWidget *panel = notice->panel();
        const auto *message = notice->findChild<QLabel *>(QStringLiteral("message"));
        const auto *button = notice->findChild<QPushButton *>(QStringLiteral("okButton"));
        QVERIFY(QRect(QPoint(0, 0), size).contains(panel->geometry()));
        // No empty band: the message is as tall as its lines.
        QVERIFY2(message->height() <= message->heightForWidth(message->width()) + 2,
                 qPrintable(QStringLiteral("%1 high for %2").arg(message->height()).arg(message->heightForWidth(message->width()))));
        const QRect text = placeIn(panel, message);
        const QRect ok = placeIn(panel, button);
        const int room = qRound(UiScale::px(24));
        QVERIFY(text.left() >= room && panel->width() - text.right() - 1 >= room);
        QVERIFY(text.top() >= room);
        QVERIFY(ok.top() - text.bottom() - 1 >= room / 2);
        const int below = panel->height() - ok.bottom() - 1;
        QVERIFY2(qAbs(below - text.top()) <= 2, qPrintable(QStringLiteral("%1 above, %2 below").arg(text.top()).arg(below)));
        // The button is centred under the text, not stretched to the edges.
        QVERIFY(qAbs(ok.center().x() - text.center().x()) <= 1);
        QVERIFY(ok.width() < text.width());
        QVERIFY(ok.width() >= button->sizeHint().width());
    }

    // The game restyles its window after a resize: an open notice follows
    // its text's new size.
    void anOpenNoticeFollowsARestyle()
    {
        NoticeHost host(QSize(1280, 800));
        TermSetErrorPopup notice;
        notice.open(&host.window, true);
        QCoreApplication::processEvents();
        const QSize large = notice.panel()->size();
        host.window.resize(800, 500);
        QCoreApplication::processEvents();
        host.window.setStyleSheet(sheetFor(QSize(800, 500)));
        QCoreApplication::processEvents();
        const auto *message = notice.findChild<QLabel *>(QStringLiteral("message"));
        QVERIFY(notice.panel()->width() < large.width());
        QVERIFY(message->height() <= message->heightForWidth(message->width()) + 2);
    }
};

QTEST_MAIN(TestNotices)
#include "tst_notices.moc"
