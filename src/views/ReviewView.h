#pragma once

#include "views/ViewWithPresenter.h"

class HighScoreGroup;
class ButtonNavBar;
class QLabel;
class QVBoxLayout;
class TermEntryListView;
class TermPictureView;

// Round review: whether the round was passed, the high-score bar (the
// selection's ratings, today's best, the points and the run's score), the
// terms found, and the navigation bar with Play and Lists. Its behaviour lives
// in its presentation model.
class ReviewView : public ViewWithPresenter
{
    Q_OBJECT
    Q_PROPERTY(QString helpPageLinkName READ helpPageLinkName CONSTANT)
public:
    explicit ReviewView(QWidget *parent = nullptr);

    QString helpPageLinkName() const { return QStringLiteral("EOG"); }
    QVBoxLayout *content() const { return m_content; }
    QLabel *resultLabel() const { return m_result; }
    HighScoreGroup *highScoreBar() const { return m_highScoreBar; }
    TermEntryListView *termList() const { return m_terms; }
    TermPictureView *zoomedPicture() const { return m_zoomedPicture; }
    QWidget *pictureBackdrop() const { return m_pictureBackdrop; }
    ButtonNavBar *navBar() const { return m_navBar; }

private:
    QVBoxLayout *m_content;
    QLabel *m_result;
    HighScoreGroup *m_highScoreBar;
    TermEntryListView *m_terms;
    TermPictureView *m_zoomedPicture;
    QWidget *m_pictureBackdrop;
    ButtonNavBar *m_navBar;
};
