#pragma once

#include "views/ViewWithPresenter.h"

#include "views/popups/TermSetErrorPopup.h"

#include <QPointer>
#include <functional>

class AutoScalingTextArea;
class BackButton;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class ScoreStarsGroup;
class SkinnedButton;
class TermEntryListView;
class TermPictureView;
class TweenEffect;

// Term set: the screen's layout; its behaviour lives in its presentation model.
// It serves both a saved set ("LocalDetail": a header with the rating counts
// and Reset, rows with stars) and a downloaded preview ("RemoteDetail": the
// name over rows without stars).
class TermSetDetailsView : public ViewWithPresenter
{
    Q_OBJECT
    Q_PROPERTY(QString helpPageLinkName READ helpPageLinkName CONSTANT)
public:
    static inline const QString LOCAL_DETAIL = QStringLiteral("LocalDetail");
    static inline const QString REMOTE_DETAIL = QStringLiteral("RemoteDetail");
    // The list's top edge in each state, in authored pixels: the header's height.
    static constexpr qreal LOCAL_LIST_TOP = 169;
    static constexpr qreal REMOTE_LIST_TOP = 104;

    explicit TermSetDetailsView(QWidget *parent = nullptr);
    ~TermSetDetailsView() override;

    QString helpPageLinkName() const { return QStringLiteral("List_Preview"); }
    AutoScalingTextArea *titleLabel() const { return m_titleLabel; }
    BackButton *btnBack() const { return m_btnBack; }
    SkinnedButton *btnReset() const { return m_btnReset; }
    ScoreStarsGroup *scoreStars() const { return m_scoreStars; }
    TermEntryListView *lstWords() const { return m_words; }
    TermPictureView *termEntryImageZoommedUp() const { return m_zoomedPicture; }
    QWidget *termEntryImageBackground() const { return m_pictureBackdrop; }
    TweenEffect *fadeOutEffect() const { return m_fadeOutEffect; }
    TermSetErrorPopup *termSetsDetailsErrorPopup() const { return m_notice; }

    // Opens the too-few-terms notice over the main window, at most once for
    // this screen; closing it calls `onClose`, unless this screen is gone.
    void showTermSetsDetailsErrorPopup(std::function<void()> onClose);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildTitleBand();
    QWidget *buildHeaderGroup();
    void showState(const QString &state);
    void applyScale();
    // The enlarged picture has faded: it and its backdrop neither show nor take space.
    void hideZoomControls();

    QFrame *m_header;
    QVBoxLayout *m_headerColumn;
    QHBoxLayout *m_titleRow;
    QHBoxLayout *m_groupRow;
    AutoScalingTextArea *m_titleLabel;
    BackButton *m_btnBack;
    // Keeps the title centred on the screen: as wide as the back button.
    QWidget *m_titleBalance;
    QWidget *m_headerGroup;
    ScoreStarsGroup *m_scoreStars;
    QLabel *m_resetCaption;
    SkinnedButton *m_btnReset;
    TermEntryListView *m_words;
    TermPictureView *m_zoomedPicture;
    QWidget *m_pictureBackdrop;
    TweenEffect *m_fadeOutEffect;
    QPointer<TermSetErrorPopup> m_notice;
    std::function<void()> m_onNoticeClosed;
};
