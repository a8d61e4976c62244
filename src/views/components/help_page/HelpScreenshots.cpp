#include "views/components/help_page/HelpScreenshots.h"

#include "app/Vek_TQ.h"
#include "platform/SvgArtCache.h"
#include "platform/UiScale.h"
#include "platform/ValidatingWidget.h"
#include "views/board/ZaviruDorIroz3O.h"
#include "views/GameView.h"
#include "views/MainListsView.h"
#include "views/OptionsView_TQ.h"
#include "views/QuizletSearchView.h"
#include "views/ReviewView.h"
#include "views/components/HighScoreGroup.h"
#include "views/components/ButtonNavBar.h"
#include "model/QuizletSetData.h"
#include "model/QuizletTermSet.h"
#include "views/components/itemrenderers/TermEntryListModel.h"
#include "views/components/itemrenderers/TermEntryListView.h"
#include "views/components/itemrenderers/TermSetListModel.h"
#include "views/components/itemrenderers/TermSetListView.h"

#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <memory>

namespace HelpScreenshots {
namespace {

enum class Tiles { WholeWord, FirstAndLast, Single };

const QStringList BOARD_WORDS{QStringLiteral("give"), QStringLiteral("up"),   QStringLiteral("look"),
                              QStringLiteral("after"), QStringLiteral("turn"), QStringLiteral("down"),
                              QStringLiteral("carry"), QStringLiteral("on"),   QStringLiteral("put"),
                              QStringLiteral("off"),  QStringLiteral("set"),  QStringLiteral("out"),
                              QStringLiteral("take"), QStringLiteral("over"), QStringLiteral("bring"),
                              QStringLiteral("back"), QStringLiteral("come"), QStringLiteral("across"),
                              QStringLiteral("run")};

QString tileText(const QString &word, Tiles tiles)
{
    switch (tiles) {
    case Tiles::FirstAndLast:
        return word.size() < 3 ? word : word.front() + QStringLiteral("…") + word.back();
    case Tiles::Single:
        return word.left(1);
    case Tiles::WholeWord:
        break;
    }
    return word;
}

// The board as the game shows it: the 19 coin stacks in rows of 3, 4, 5, 4
// and 3 over the level's background, with the first term's path lit.
class BoardPicture : public QWidget
{
public:
    explicit BoardPicture(Tiles tiles) : m_tiles(tiles) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SvgArtCache &art = SvgArtCache::instance();
        art.paint(painter, QStringLiteral("vector_bg_2"), rect());
        // The coins lie where the game screen puts the board's.
        const QRectF coins =
            ZaviruDorIroz3O::coinsRectFor(size(), GameView::DEFAULT_BOARD_Y, GameView::DEFAULT_BOARD_HEIGHT);
        const qreal side = std::min(coins.width() / 5, coins.height() / (1 + 4 * 0.87));
        const QPointF centre = coins.center();
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        font.setPixelSize(int(side * (m_tiles == Tiles::Single ? 0.42 : 0.24)));
        painter.setFont(font);
        int n = 0;
        for (int row = 0; row < 5; ++row) {
            const int count = 5 - std::abs(row - 2);
            for (int i = 0; i < count; ++i, ++n) {
                const QPointF at(centre.x() + (i - (count - 1) / 2.0) * side,
                                 centre.y() + (row - 2) * side * 0.87);
                const QRectF coin(at - QPointF(side * 0.46, side * 0.46), QSizeF(side * 0.92, side * 0.92));
                art.paint(painter, QStringLiteral("coin_shadow_128x128"), coin.translated(side * 0.04, side * 0.06));
                if (n == 7 || n == 8)
                    art.paint(painter, QStringLiteral("coin_glow_selected_128x128"), coin.adjusted(-6, -6, 6, 6));
                art.paint(painter, QStringLiteral("coin_gold_clean_64x64"), coin);
                painter.setPen(QColor(0x2b, 0x1d, 0x05));
                painter.drawText(coin, Qt::AlignCenter, tileText(BOARD_WORDS.at(n), m_tiles));
            }
        }
    }

private:
    Tiles m_tiles;
};

QPixmap render(QWidget &screen)
{
    screen.setStyleSheet(Vek_TQ::gameStyleSheet());
    screen.setAttribute(Qt::WA_DontShowOnScreen);
    screen.resize(UiScale::size(QSizeF(UiScale::REFERENCE_WINDOW)));
    screen.show();
    if (QLayout *layout = screen.layout())
        layout->activate();
    // Texts that fit themselves do so in a pass of their own: run it now.
    for (ValidatingWidget *text : screen.findChildren<ValidatingWidget *>())
        text->validateNow();
    QPixmap picture = screen.grab();
    screen.hide();
    return picture;
}

// Sample sets for the list pictures: a few named sets of a few terms.
QList<std::shared_ptr<QuizletTermSet>> sampleSets(const QList<std::pair<QString, bool>> &namesAndTicks)
{
    QList<std::shared_ptr<QuizletTermSet>> sets;
    for (const auto &[name, ticked] : namesAndTicks) {
        auto header = std::make_shared<QuizletSetData>();
        header->setId(int(sets.size()) + 1);
        header->setName(name);
        auto set = std::make_shared<QuizletTermSet>(header);
        for (const char *term : {"give up", "look after", "turn down", "set off", "carry on"})
            set->addWord(QString::fromLatin1(term), QString());
        set->setChecked(ticked);
        sets << set;
    }
    return sets;
}

QPixmap myLists()
{
    MainListsView screen;
    const auto sets = sampleSets({{QStringLiteral("Phrasal verbs 1"), true},
                                  {QStringLiteral("Phrasal verbs 2"), true},
                                  {QStringLiteral("Travel English"), false}});
    screen.termSetList()->sets()->setSets(sets);
    screen.navBar()->setPlayEnabled(true);
    return render(screen);
}

QPixmap search()
{
    QuizletSearchView screen;
    screen.txtSearch()->setText(QStringLiteral("phrasal verbs"));
    screen.groupOnFirstLoad()->hide();
    const auto sets = sampleSets({{QStringLiteral("Phrasal verbs with get"), false},
                                  {QStringLiteral("Everyday phrasal verbs"), true},
                                  {QStringLiteral("Phrasal verbs for work"), false}});
    screen.lstWordLists()->sets()->setSets(sets);
    screen.navBar()->setSaveEnabled(true);
    return render(screen);
}

QPixmap game(Tiles tiles, bool timed)
{
    BoardPicture board(tiles);
    GameView screen;
    screen.setCurrentState(timed ? GameView::TIMED_PLUS_LIVES_STATE : GameView::MIXED_STATE);
    screen.setHint(QStringLiteral("to stop trying; to admit defeat"), true);
    screen.setWordHint(QStringLiteral("g___ u_"));
    screen.setScore(120);
    screen.setLevel(3);
    if (timed) {
        screen.setLives(2);
        screen.setTimeLeft(42, 60);
    } else {
        screen.setTargetScore(300);
    }
    screen.placeBoard(&board);
    return render(screen);
}

QPixmap review()
{
    ReviewView screen;
    QuizletTermSet set(std::make_shared<QuizletSetData>());
    set.addWord(QStringLiteral("give up"), QStringLiteral("to stop trying"));
    set.addWord(QStringLiteral("look after"), QStringLiteral("to take care of"));
    set.addWord(QStringLiteral("turn down"), QStringLiteral("to refuse an offer"));
    screen.setPayload({{QStringLiteral("list"), QVariant::fromValue(set.entries().values())},
                       {QStringLiteral("totalCoins"), 420},
                       {QStringLiteral("winnings"), 38},
                       {QStringLiteral("level"), 3}});
    return render(screen);
}

QPixmap options()
{
    OptionsView_TQ screen;
    return render(screen);
}

QPixmap make(Shot shot)
{
    switch (shot) {
    case Shot::MyLists:
        return myLists();
    case Shot::Search:
        return search();
    case Shot::Game:
        return game(Tiles::WholeWord, false);
    case Shot::Review:
        return review();
    case Shot::Options:
        return options();
    case Shot::TrainAndTimed:
        return game(Tiles::WholeWord, true);
    case Shot::FirstAndLastLetters:
        return game(Tiles::FirstAndLast, false);
    case Shot::SingleLetter:
        return game(Tiles::Single, false);
    }
    return {};
}

} // namespace

QPixmap picture(Shot shot)
{
    // Kept as images: they may outlive the application's pixmap support.
    static QHash<Shot, QImage> made;
    auto it = made.find(shot);
    if (it == made.end())
        it = made.insert(shot, make(shot).toImage());
    return QPixmap::fromImage(*it);
}

} // namespace HelpScreenshots
