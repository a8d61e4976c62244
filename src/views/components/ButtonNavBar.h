#pragma once

#include "platform/EventDispatcher.h"
#include "views/popups/HelpPagePopup_TQ.h"

#include <QPointer>
#include <QWidget>

class SkinnedButton;

// The bar along the bottom of the home, search and review screens: the
// screen's two navigation buttons, Settings, Help and the two store badges.
// Each press becomes a plain event on events(), which the screen's model
// hears there; Help opens the one help pop-up that the whole application
// shares. Its view states are "Search" (Lists, Save), "LocalLists" (Search,
// Play) and "Review" (Lists, Play). Presses act on pointer-down; a disabled
// button takes none.
class ButtonNavBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString currentState READ currentState WRITE setCurrentState NOTIFY currentStateChanged)
    Q_PROPERTY(bool playEnabled READ playEnabled WRITE setPlayEnabled NOTIFY enabledFlagsChanged)
    Q_PROPERTY(bool saveEnabled READ saveEnabled WRITE setSaveEnabled NOTIFY enabledFlagsChanged)
    Q_PROPERTY(bool settingsEnabled READ settingsEnabled WRITE setSettingsEnabled NOTIFY enabledFlagsChanged)
    Q_PROPERTY(bool searchEnabled READ searchEnabled WRITE setSearchEnabled NOTIFY enabledFlagsChanged)
    Q_PROPERTY(bool gameOver READ gameOver WRITE setGameOver NOTIFY gameOverChanged)
    Q_PROPERTY(bool isPhone5 READ isPhone5 CONSTANT)
public:
    using HELP_PAGE_CLASS = HelpPagePopup_TQ;

    static inline const QString SEARCH_STATE = QStringLiteral("Search");
    static inline const QString LOCAL_LISTS_STATE = QStringLiteral("LocalLists");
    static inline const QString REVIEW_STATE = QStringLiteral("Review");

    static inline const QString SEARCH_CLICKED = QStringLiteral("searchClicked");
    static inline const QString LISTS_CLICKED = QStringLiteral("listsClicked");
    static inline const QString SETTINGS_CLICKED = QStringLiteral("settingsClicked");
    static inline const QString PLAY_CLICKED = QStringLiteral("playClicked");
    static inline const QString SAVE_CLICKED = QStringLiteral("saveClicked");
    static inline const QString APPSTORE_LINK_CLICKED = QStringLiteral("APPSTORE_LINK_CLICKED");
    static inline const QString GPLAY_LINK_CLICKED = QStringLiteral("GPLAY_LINK_CLICKED");
    static inline const QString CLICK_SOUND = QStringLiteral("sounds/clink");

    // Authored sizes (320 dpi).
    static constexpr qreal BAR_HEIGHT = 126;
    static constexpr qreal BUTTONS_CUMULATIVE_PADDING = 16;
    static constexpr qreal MIDDLE_BUTTONS_OFFSET = -1;
    static constexpr qreal PORTRAIT_MODE_BUTTONS_WIDTH = 200;
    static constexpr qreal PORTRAIT_MODE_SETTINGS_BUTTON_WIDTH = 96;
    static constexpr qreal BUTTON_HEIGHT = 96;
    static constexpr qreal ICON_BUTTON_SIDE = 96;

    // The one help pop-up of the application, made by the first opening and
    // owned by the main window, so it outlives every bar.
    static inline QPointer<HELP_PAGE_CLASS> helpPagePopup;

    explicit ButtonNavBar(QWidget *parent = nullptr);
    ~ButtonNavBar() override;

    EventDispatcher &events() { return m_events; }

    QString currentState() const { return m_state; }
    void setCurrentState(const QString &state);

    bool playEnabled() const { return m_playEnabled; }
    void setPlayEnabled(bool on);
    bool saveEnabled() const { return m_saveEnabled; }
    void setSaveEnabled(bool on);
    bool settingsEnabled() const { return m_settingsEnabled; }
    void setSettingsEnabled(bool on);
    bool searchEnabled() const { return m_searchEnabled; }
    void setSearchEnabled(bool on);
    bool gameOver() const { return m_gameOver; }
    void setGameOver(bool over);
    bool isPhone5() const { return m_isPhone5; }
    // Width of the bar's buttons, in authored pixels.
    qreal buttonWidth() const { return m_buttonWidth; }

    SkinnedButton *btnSearch() const { return m_search; }
    SkinnedButton *btnLists() const { return m_lists; }
    SkinnedButton *btnSettings() const { return m_settings; }
    SkinnedButton *appStoreBadge() const { return m_appStore; }
    SkinnedButton *googlePlayBadge() const { return m_googlePlay; }
    SkinnedButton *btnHelp() const { return m_help; }
    SkinnedButton *btnPlay() const { return m_play; }
    SkinnedButton *btnSave() const { return m_save; }

    // Opens the shared help pop-up over the main window, at the section of
    // the active screen unless ignoreViewPage is set.
    void showHelpPagePopup(bool ignoreViewPage = false);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void currentStateChanged(const QString &state);
    void enabledFlagsChanged();
    void gameOverChanged(bool over);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    SkinnedButton *badge(const QString &objectName, const QString &picture);
    SkinnedButton *addButton(SkinnedButton *button, const QString &eventType, bool clinks);
    void send(const QString &eventType);
    void setEnabledFlag(bool &flag, bool on);
    void applyState();
    void layoutButtons();

    EventDispatcher m_events;
    QString m_state = SEARCH_STATE;
    bool m_playEnabled = false;
    bool m_saveEnabled = false;
    bool m_settingsEnabled = true;
    bool m_searchEnabled = true;
    bool m_gameOver = true;
    bool m_isPhone5 = false;
    qreal m_buttonWidth = 50;
    SkinnedButton *m_search;
    SkinnedButton *m_lists;
    SkinnedButton *m_settings;
    SkinnedButton *m_appStore;
    SkinnedButton *m_googlePlay;
    SkinnedButton *m_help;
    SkinnedButton *m_play;
    SkinnedButton *m_save;
};
