#pragma once

#include "views/ViewWithPresenter.h"

#include "views/popups/TermSetErrorPopup.h"

#include <QPointer>

class ButtonNavBar;
class QLabel;
class QLineEdit;
class QStackedWidget;
class SkinnedButton;
class TermSetListView;

// The online search: the search bar, the results to tick, and the navigation
// bar with Save and Lists. Its view states ("Choosing", "Ready", "Loading",
// "Saving", "Failed", "NoResult", "LoadFailed") choose what shows below the
// search bar; the search bar is off while a search or a save runs.
class QuizletSearchView : public ViewWithPresenter
{
    Q_OBJECT
    Q_PROPERTY(QString helpPageLinkName READ helpPageLinkName CONSTANT)
public:
    explicit QuizletSearchView(QWidget *parent = nullptr);
    ~QuizletSearchView() override;

    QString helpPageLinkName() const { return QStringLiteral("Quizlet_Search"); }
    QWidget *searchBar() const { return m_searchBar; }
    QLineEdit *txtSearch() const { return m_txtSearch; }
    SkinnedButton *btnSearch() const { return m_btnSearch; }
    TermSetListView *lstWordLists() const { return m_lstWordLists; }
    ButtonNavBar *navBar() const { return m_navBar; }
    QWidget *groupOnFirstLoad() const { return m_groupOnFirstLoad; }
    QLabel *powerdByLink() const { return m_powerdByLink; }
    QWidget *grpFailed() const { return m_grpFailed; }
    QLabel *grpFailedTitle() const { return m_failedTitle; }
    QLabel *grpFailedMessage() const { return m_failedMessage; }
    // The notice, once it has been opened.
    TermSetErrorPopup *termSetsDetailsErrorPopup() const { return m_notice; }

    // 1 on a screen at most 320 pixels wide; else the 320-dpi fixed factor,
    // with its 2 (the 160- and 240-dpi classes) read as 4/3.
    static double getUIScaleFactor();

    // Opens the too-few-terms notice over the main window.
    void showTermSetsDetailsErrorPopup();

protected:
    void creationCompleteHandler() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildSearchBar();
    QWidget *buildExplanation();
    QWidget *buildBusyGroup(const QString &name, const QString &text);
    QWidget *buildMessageGroup(const QString &name, const QString &title, const QString &message);
    void buildFailedGroup();
    void placeFailedGroup();
    QLabel *buildPoweredByLink();
    void showState(const QString &state);

    QWidget *m_searchBar = nullptr;
    QLineEdit *m_txtSearch = nullptr;
    SkinnedButton *m_btnSearch = nullptr;
    QWidget *m_groupOnFirstLoad = nullptr;
    QStackedWidget *m_stateArea = nullptr;
    TermSetListView *m_lstWordLists = nullptr;
    QWidget *m_loadingGroup = nullptr;
    QWidget *m_savingGroup = nullptr;
    QWidget *m_failedPage = nullptr;
    QWidget *m_grpFailed = nullptr;
    QLabel *m_failedTitle = nullptr;
    QLabel *m_failedMessage = nullptr;
    QWidget *m_grpNoResult = nullptr;
    QLabel *m_powerdByLink = nullptr;
    ButtonNavBar *m_navBar = nullptr;
    QPointer<TermSetErrorPopup> m_notice;
};
