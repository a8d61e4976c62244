#include "views/GameView.h"

#include "app/VekAppMobile.h"
#include "views/ScreenLayout.h"

#include <QVBoxLayout>

GameView::GameView(QWidget *parent) : ViewWithPresenter(parent), m_content(ScreenLayout::build(this, tr("Game")))
{
    setDestructionPolicy(DestructionPolicy::Never);
    events().addEventListener(BACK_KEY_PRESSED, [](Event &e) { e.preventDefault(); });
}

GameView::~GameView()
{
    // The board component belongs to the application for the whole process.
    if (m_board) {
        m_board->hide();
        m_board->setParent(nullptr);
    }
}

void GameView::placeBoard(QWidget *board)
{
    if (m_board == board)
        return;
    m_board = board;
    if (board) {
        m_content->addWidget(board, 1);
        board->show();
    }
}
