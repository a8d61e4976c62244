#pragma once

#include "views/ViewWithPresenter.h"

class QLabel;
class QVBoxLayout;
class TermEntryListView;
class TermPictureView;

// Term set: the screen's layout; its behaviour lives in its presentation model.
class TermSetDetailsView : public ViewWithPresenter
{
    Q_OBJECT
public:
    explicit TermSetDetailsView(QWidget *parent = nullptr);

    QVBoxLayout *content() const { return m_content; }
    TermEntryListView *lstWords() const { return m_words; }
    TermPictureView *zoomedPicture() const { return m_zoomedPicture; }
    QWidget *pictureBackdrop() const { return m_pictureBackdrop; }

private:
    QVBoxLayout *m_content;
    TermEntryListView *m_words;
    TermPictureView *m_zoomedPicture;
    QWidget *m_pictureBackdrop;
};
