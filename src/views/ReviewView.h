#pragma once

#include "views/ViewWithPresenter.h"
#include "views/popups/ProgressResetPopup.h"

#include <QList>
#include <QPointer>
#include <memory>

class ButtonNavBar;
class HighScoreEntry;
class HighScoreGroup;
class QLabel;
class ScoreSet;
class TermEntry;
class TermEntryListView;
class TermPictureView;
class TweenEffect;

// Round review: whether the round was passed, the high-score bar (the
// selection's ratings, today's best, the points and this round's total), the
// round's terms with their rating stars, and the navigation bar with Lists
// and Play. The screen keeps copies of its payload's values and shows them;
// its behaviour lives in its presentation model.
class ReviewView : public ViewWithPresenter
{
    Q_OBJECT
    Q_PROPERTY(QString helpPageLinkName READ helpPageLinkName CONSTANT)
    Q_PROPERTY(int totalCoins READ totalCoins NOTIFY payloadCopied)
    Q_PROPERTY(int winnings READ winnings NOTIFY payloadCopied)
public:
    using TermList = QList<std::shared_ptr<TermEntry>>;

    explicit ReviewView(QWidget *parent = nullptr);
    ~ReviewView() override;

    QString helpPageLinkName() const { return QStringLiteral("EOG"); }

    // Takes a new payload and shows it; an empty payload changes nothing.
    void setPayload(const QVariantMap &payload);

    const TermList &list() const { return m_list; }
    int totalCoins() const { return m_totalCoins; }
    const std::shared_ptr<ScoreSet> &scores() const { return m_scores; }
    const std::shared_ptr<HighScoreEntry> &highScore() const { return m_highScore; }
    int winnings() const { return m_winnings; }

    QLabel *lblResult() const { return m_lblResult; }
    QLabel *lblResultDetail() const { return m_lblResultDetail; }
    TermEntryListView *lstWords() const { return m_lstWords; }
    HighScoreGroup *highScoreBar() const { return m_highScoreBar; }
    ButtonNavBar *navBar() const { return m_navBar; }
    TermPictureView *termEntryImageZoommedUp() const { return m_termEntryImageZoommedUp; }
    QWidget *termEntryImageBackground() const { return m_termEntryImageBackground; }
    TweenEffect *fadeOutEffect() const { return m_fadeOutEffect; }

    // The notice that every rating starts again; made on first use.
    void showProgressResetPopup();
    ProgressResetPopup *progressResetPopup() const { return m_progressResetPopup; }

Q_SIGNALS:
    void payloadCopied();

protected:
    void initializeHandler() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void copyPayload(const QVariantMap &payload);
    void showCopies();
    void showHeadline(const QVariantMap &payload);
    void hideEnlargedPicture();

    TermList m_list;
    int m_totalCoins = 0;
    std::shared_ptr<ScoreSet> m_scores;
    std::shared_ptr<HighScoreEntry> m_highScore;
    int m_winnings = 0;

    QLabel *m_lblResult;
    QLabel *m_lblResultDetail;
    HighScoreGroup *m_highScoreBar;
    TermEntryListView *m_lstWords;
    ButtonNavBar *m_navBar;
    TermPictureView *m_termEntryImageZoommedUp;
    QWidget *m_termEntryImageBackground;
    TweenEffect *m_fadeOutEffect;
    QPointer<ProgressResetPopup> m_progressResetPopup;
};
