#pragma once

#include "views/components/AuthoredSizeWidget.h"

class VectorPicture;

// One term's rating as a star: red, orange, yellow or green for the ratings
// 0 to 3. A new star is green; a value outside 0 … 3 keeps the colour shown.
// Authored 64 × 64; the star fills whatever size it is given.
class ScoreStar : public AuthoredSizeWidget
{
    Q_OBJECT
public:
    inline static const QString GREEN_STATE = QStringLiteral("Green");
    inline static const QString YELLOW_STATE = QStringLiteral("Yellow");
    inline static const QString ORANGE_STATE = QStringLiteral("Orange");
    inline static const QString RED_STATE = QStringLiteral("Red");
    static constexpr QSize AUTHORED_SIZE{64, 64};

    explicit ScoreStar(QWidget *parent = nullptr);

    void setScore(int score);
    QString currentState() const { return m_state; }
    VectorPicture *picture() const { return m_picture; }

    // The key of a rating's star art, or an empty one for a value outside 0 … 3.
    static QString artFor(int score);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_state = GREEN_STATE;
    VectorPicture *m_picture;
};
