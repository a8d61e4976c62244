/*
 * Builds the application's own screens, fills them with sample data and turns them into pictures
 * for the help page. screen() picks the builder for a shot and returns the filled widget;
 * picture() passes it to render(), which styles, sizes and lays it out before grabbing it. The
 * finished image stays in a static table, so a shot is rendered once and later calls copy from
 * there. The work uses widgets and an unguarded static, so it belongs on the GUI thread.
 */
#include "views/components/help_page/HelpScreenshots.h"

#include "app/Vek_TQ.h"
#include "controller/QuizletSearchManager.h"
#include "model/HighScoreEntry.h"
#include "model/ScoreSet.h"
#include "model/Settings.h"
#include "platform/SvgArtCache.h"
#include "platform/UiScale.h"
#include "platform/ValidatingWidget.h"
#include "views/board/CoinLetterCache.h"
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
#include "views_presenter/OptionsViewPresentationModel.h"

#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <memory>

namespace HelpScreenshots {
namespace {

// What a stack shows: its word, its word with letters hidden, or a single letter. The choice also
// sets the font size in BoardPicture.
enum class Tiles { WholeWord, FirstAndLast, Single };

// One word for each of the 19 stacks, counted row by row from the top left. tileText() indexes
// this list and BOARD_LETTERS without a check, so both must keep at least 19 entries.
const QStringList BOARD_WORDS{QStringLiteral("give"), QStringLiteral("up"),   QStringLiteral("look"),
                              QStringLiteral("after"), QStringLiteral("turn"), QStringLiteral("down"),
                              QStringLiteral("carry"), QStringLiteral("on"),   QStringLiteral("put"),
                              QStringLiteral("off"),  QStringLiteral("set"),  QStringLiteral("out"),
                              QStringLiteral("take"), QStringLiteral("over"), QStringLiteral("bring"),
                              QStringLiteral("back"), QStringLiteral("come"), QStringLiteral("across"),
                              QStringLiteral("run")};

// In single-letter play the stacks hold letters: "give up", the hint's term,
// runs along neighbouring stacks from the top left, among other terms' letters.
const QStringList BOARD_LETTERS = QStringLiteral("g i v l o k e a f t o u r n d p c a r").split(QLatin1Char(' '));

// The stack number runs from 0 to 18. The masked form comes from the game's CoinLetterCache, so
// the hiding rule is not repeated here.
QString tileText(int stack, Tiles tiles)
{
    switch (tiles) {
    case Tiles::FirstAndLast:
        return CoinLetterCache::getTextWithHiddenLetters(BOARD_WORDS.at(stack));
    case Tiles::Single:
        return BOARD_LETTERS.at(stack);
    case Tiles::WholeWord:
        break;
    }
    return BOARD_WORDS.at(stack);
}

// The board as the game shows it: the 19 coin stacks in rows of 3, 4, 5, 4
// and 3 over the level's background, with the first term's path lit.
class BoardPicture : public QWidget
{
public:
    explicit BoardPicture(Tiles tiles) : m_tiles(tiles) {}

protected:
    // Paints everything from the widget's current size, so the board needs no layout or child
    // widgets. The counter n runs on across the rows and links each coin to its text.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SvgArtCache &art = SvgArtCache::instance();
        art.paint(painter, QStringLiteral("vector_bg_2"), rect());
        // The coins lie where the game screen puts the board's.
        const QRectF coins =
            ZaviruDorIroz3O::coinsRectFor(size(), GameView::DEFAULT_BOARD_Y, GameView::DEFAULT_BOARD_HEIGHT);
        // The side is the distance between neighbouring coins in a row. Five fit across, and the
        // rows are 0.87 of a side apart, so five rows need 4.48 sides: an area of 500 × 448 gives
        // 100 by both measures.
        const qreal side = std::min(coins.width() / 5, coins.height() / (1 + 4 * 0.87));
        const QPointF centre = coins.center();
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        // A single letter has the coin to itself and can be larger: 42 pixels for a side of 100,
        // against 24 for a word.
        font.setPixelSize(int(side * (m_tiles == Tiles::Single ? 0.42 : 0.24)));
        painter.setFont(font);
        int n = 0;
        for (int row = 0; row < 5; ++row) {
            // Rows 0 to 4 give 3, 4, 5, 4 and 3 coins.
            const int count = 5 - std::abs(row - 2);
            for (int i = 0; i < count; ++i, ++n) {
                // With a side of 100, row 0 has its coins at -100, 0 and 100 from the centre and
                // row 1 at -150, -50, 50 and 150. Each row is thus shifted by half a coin against
                // the next, which makes the hexagon.
                const QPointF at(centre.x() + (i - (count - 1) / 2.0) * side,
                                 centre.y() + (row - 2) * side * 0.87);
                // The coin fills 0.92 of its place, which leaves a small gap to its neighbours.
                const QRectF coin(at - QPointF(side * 0.46, side * 0.46), QSizeF(side * 0.92, side * 0.92));
                // The order within a coin matters: shadow, glow, coin, then text, each over the
                // one before.
                art.paint(painter, QStringLiteral("coin_shadow_128x128"), coin.translated(side * 0.04, side * 0.06));
                if (n == 7 || n == 8)
                    art.paint(painter, QStringLiteral("coin_glow_selected_128x128"), coin.adjusted(-6, -6, 6, 6));
                art.paint(painter, QStringLiteral("coin_gold_clean_64x64"), coin);
                painter.setPen(QColor(0x2b, 0x1d, 0x05));
                painter.drawText(coin, Qt::AlignCenter, tileText(n, m_tiles));
            }
        }
    }

private:
    Tiles m_tiles;
};

// Twelve terms, matched by position with the ratings given to savedSet(). The order counts: the
// four ratings in review() belong to the first four terms.
const QList<std::pair<QString, QString>> SAMPLE_TERMS{
    {QStringLiteral("give up"), QStringLiteral("to stop trying")},
    {QStringLiteral("look after"), QStringLiteral("to take care of")},
    {QStringLiteral("turn down"), QStringLiteral("to refuse an offer")},
    {QStringLiteral("set off"), QStringLiteral("to start a journey")},
    {QStringLiteral("carry on"), QStringLiteral("to continue")},
    {QStringLiteral("put off"), QStringLiteral("to delay")},
    {QStringLiteral("take over"), QStringLiteral("to take control of")},
    {QStringLiteral("bring back"), QStringLiteral("to return something")},
    {QStringLiteral("come across"), QStringLiteral("to find by chance")},
    {QStringLiteral("run out"), QStringLiteral("to have none left")},
    {QStringLiteral("look up"), QStringLiteral("to search for information")},
    {QStringLiteral("get over"), QStringLiteral("to recover from")}};

// A saved set of the sample terms with the given ratings, one per term.
std::shared_ptr<QuizletTermSet> savedSet(int id, const QString &name, const QList<qint32> &ratings, bool ticked)
{
    auto header = std::make_shared<QuizletSetData>();
    header->setId(id);
    header->setName(name);
    auto set = std::make_shared<QuizletTermSet>(header);
    for (qsizetype i = 0; i < ratings.size(); ++i) {
        // The index wraps, so a thirteenth rating would take "give up" again instead of reading
        // past the list.
        const auto &[term, definition] = SAMPLE_TERMS.at(i % SAMPLE_TERMS.size());
        set->addWord(term, definition);
    }
    set->setScores(std::make_shared<ScoreSet>(ratings));
    set->setChecked(ticked);
    return set;
}

// A search result: a header that gives the set's term count, as the service sends it.
std::shared_ptr<QuizletTermSet> searchResult(int id, const QString &name, int termCount, bool ticked)
{
    auto header = std::make_shared<QuizletSetData>();
    header->setId(id);
    header->setName(name);
    // No words are added to a search result, so the count is given by the header alone.
    header->setTerm_count(termCount);
    auto set = std::make_shared<QuizletTermSet>(header);
    set->setChecked(ticked);
    return set;
}

// Today's best for the shown selection, stamped now so that it counts as today's.
std::shared_ptr<HighScoreEntry> todaysBest(int score)
{
    auto entry = std::make_shared<HighScoreEntry>();
    entry->setTodaysBest(score);
    return entry;
}

std::unique_ptr<QWidget> myLists()
{
    auto screen = std::make_unique<MainListsView>();
    const QList<std::shared_ptr<QuizletTermSet>> sets{
        savedSet(1, QStringLiteral("Phrasal verbs 1"), {3, 3, 3, 3, 3, 2, 2, 2, 1, 1, 0, 2}, true),
        savedSet(2, QStringLiteral("Phrasal verbs 2"), {3, 3, 2, 2, 2, 2, 1, 1, 0, 0, 2, 2}, true),
        savedSet(3, QStringLiteral("Travel English"), {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, false)};
    screen->termSetList()->sets()->setSets(sets);
    // The bar counts the ticked sets' ratings, as the home screen does.
    auto ticked = std::make_shared<ScoreSet>();
    for (const auto &set : sets) {
        // Two of the three sets are ticked, so 24 of the 36 sample ratings reach the bar.
        if (set->checked())
            ticked->addTotals(*set->scores());
    }
    screen->highScoreBar()->setScores(ticked);
    screen->highScoreBar()->setHighScore(todaysBest(96));
    screen->highScoreBar()->setWinnings(1240);
    // The button states are set by hand in these builders; here Play is on, in keeping with the
    // ticked sets.
    screen->navBar()->setPlayEnabled(true);
    return screen;
}

std::unique_ptr<QWidget> search()
{
    auto screen = std::make_unique<QuizletSearchView>();
    screen->txtSearch()->setText(QStringLiteral("phrasal verbs"));
    // The shot shows a search that already has its results, so the group for the first load is put
    // away.
    screen->groupOnFirstLoad()->hide();
    // The search lists no set shorter than this.
    const int shortest = QuizletSearchManager::MIN_RESULT_TERM_COUNT;
    // The counts are built on the limit, so the samples stay valid if it changes. With a limit of
    // 4 they would be 10, 32 and 4, the last one just long enough.
    screen->lstWordLists()->sets()->setSets({
        searchResult(11, QStringLiteral("Phrasal verbs with get"), shortest + 6, false),
        searchResult(12, QStringLiteral("Everyday phrasal verbs"), shortest + 28, true),
        searchResult(13, QStringLiteral("Phrasal verbs for work"), shortest, false)});
    screen->navBar()->setSaveEnabled(true);
    return screen;
}

// Builds the game screen for four of the shots. The tiles choose what the coins show; timed play
// gets lives and a clock at 42 of 60, and the other state gets a target score instead.
std::unique_ptr<QWidget> game(Tiles tiles, bool timed)
{
    auto screen = std::make_unique<GameView>();
    screen->setCurrentState(timed ? GameView::TIMED_PLUS_LIVES_STATE : GameView::MIXED_STATE);
    screen->setHint(QStringLiteral("to stop trying; to admit defeat"), true);
    // The mask fits "give up", the term that the definition above describes.
    screen->setWordHint(QStringLiteral("g___ u_"));
    screen->setScore(120);
    screen->setLevel(3);
    if (timed) {
        screen->setLives(2);
        screen->setTimeLeft(42, 60);
    } else {
        screen->setTargetScore(300);
    }
    // The screen takes the board as its child.
    screen->placeBoard(new BoardPicture(tiles));
    return screen;
}

// The round's found terms, their ratings after the round, and a bar whose
// figures are theirs: the round's points are what the terms paid.
std::unique_ptr<QWidget> review()
{
    auto screen = std::make_unique<ReviewView>();
    const auto found = savedSet(21, QStringLiteral("Phrasal verbs 1"), {3, 2, 1, 3}, true);
    // Declared with the view's own list type, because a QVariant keeps exactly the type it is
    // given.
    const ReviewView::TermList rows = found->entries().values();
    int points = 0;
    for (const auto &entry : rows)
        points += entry->getSentenceTotalScore();
    // The same points feed the coins, the best score and the winnings, so the figures agree. The
    // 1240 is the amount shown in myLists(): a round of 50 points would read 1290.
    screen->setPayload({{QStringLiteral("list"), QVariant::fromValue(rows)},
                        {QStringLiteral("scores"), QVariant::fromValue(found->scores())},
                        {QStringLiteral("totalCoins"), points},
                        {QStringLiteral("highScore"), QVariant::fromValue(todaysBest(points))},
                        {QStringLiteral("winnings"), 1240 + points},
                        {QStringLiteral("level"), 3}});
    // The rows read their ratings through their set: it stays with the screen.
    screen->setProperty("sampleSet", QVariant::fromValue(found));
    return screen;
}

// The options as a new player finds them.
std::unique_ptr<QWidget> options()
{
    auto screen = std::make_unique<OptionsView_TQ>();
    // The data goes in before initialize() is raised, so whatever answers the signal finds the
    // options filled.
    screen->setData(OptionsViewPresentationModel::viewDataOf(Settings()));
    Q_EMIT screen->initialize();
    return screen;
}

// Works in a fixed order: style, size, show, layout, text fitting, grab. The style sheet comes
// first because it can change fonts and margins, on which the later steps depend.
QPixmap render(QWidget &screen)
{
    screen.setStyleSheet(Vek_TQ::gameStyleSheet());
    // Must be set before show(): the screen then counts as shown and is laid out, but no window
    // appears.
    screen.setAttribute(Qt::WA_DontShowOnScreen);
    screen.resize(UiScale::size(QSizeF(UiScale::REFERENCE_WINDOW)));
    screen.show();
    // A layout normally waits for the event loop, which does not run between here and the grab.
    // Activating it now gives the children their final sizes before the texts are fitted to them.
    if (QLayout *layout = screen.layout())
        layout->activate();
    // Texts that fit themselves do so in a pass of their own: run it now.
    for (ValidatingWidget *text : screen.findChildren<ValidatingWidget *>())
        text->validateNow();
    QPixmap picture = screen.grab();
    screen.hide();
    return picture;
}

} // namespace

// The caller owns the screen, which is filled but not yet styled or sized. Every Shot needs a case
// here, because picture() dereferences the result and a value without a case gives an empty
// pointer.
std::unique_ptr<QWidget> screen(Shot shot)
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

QPixmap picture(Shot shot)
{
    // Kept as images: they may outlive the application's pixmap support.
    static QHash<Shot, QImage> made;
    auto it = made.find(shot);
    // The temporary screen lives until the end of the whole statement, so it is still there while
    // render() grabs it and is destroyed once the image is stored. The image keeps the window
    // scale of this first call.
    if (it == made.end())
        it = made.insert(shot, render(*screen(shot)).toImage());
    return QPixmap::fromImage(*it);
}

} // namespace HelpScreenshots
