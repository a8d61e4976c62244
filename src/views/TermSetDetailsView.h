#pragma once

#include "views/ViewWithPresenter.h"

#include "views/popups/TermSetErrorPopup.h"

#include <QPointer>
#include <functional>

class AutoScalingTextArea;
class BackButton;
class QVBoxLayout;
class TermEntryListView;
class TermPictureView;

// Term set: the screen's layout; its behaviour lives in its presentation model.
// It serves both a saved set ("LocalDetail") and a downloaded preview
// ("RemoteDetail").
class TermSetDetailsView : public ViewWithPresenter
{
    Q_OBJECT
    Q_PROPERTY(QString helpPageLinkName READ helpPageLinkName CONSTANT)
public:
    explicit TermSetDetailsView(QWidget *parent = nullptr);
    ~TermSetDetailsView() override;

    QString helpPageLinkName() const { return QStringLiteral("List_Preview"); }
    QVBoxLayout *content() const { return m_content; }
    AutoScalingTextArea *titleLabel() const { return m_titleLabel; }
    BackButton *btnBack() const { return m_btnBack; }
    TermEntryListView *lstWords() const { return m_words; }
    TermPictureView *zoomedPicture() const { return m_zoomedPicture; }
    QWidget *pictureBackdrop() const { return m_pictureBackdrop; }
    TermSetErrorPopup *termSetsDetailsErrorPopup() const { return m_notice; }

    // Opens the too-few-terms notice over the main window, at most once for
    // this screen; closing it calls `onClose`, unless this screen is gone.
    void showTermSetsDetailsErrorPopup(std::function<void()> onClose);

private:
    QVBoxLayout *m_content;
    AutoScalingTextArea *m_titleLabel;
    BackButton *m_btnBack;
    TermEntryListView *m_words;
    TermPictureView *m_zoomedPicture;
    QWidget *m_pictureBackdrop;
    QPointer<TermSetErrorPopup> m_notice;
    std::function<void()> m_onNoticeClosed;
};
