#pragma once

#include "views/ViewWithPresenter.h"

#include <QPointer>

class QVBoxLayout;

// The game screen. It stays the active screen for a whole round while the
// models of the round's phases are swapped on it. The navigator's back key
// never pops it: the play phase's model decides what the key does.
class GameView : public ViewWithPresenter
{
    Q_OBJECT
public:
    explicit GameView(QWidget *parent = nullptr);
    ~GameView() override;

    QVBoxLayout *content() const { return m_content; }

    // Shows the shared board component on this screen; it goes back to the
    // application object when the screen goes.
    void placeBoard(QWidget *board);
    QWidget *board() const { return m_board; }

private:
    QVBoxLayout *m_content;
    QPointer<QWidget> m_board;
};
