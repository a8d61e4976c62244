/*
 * Declares the widget behind the options screen. Values arrive as a payload map, are kept in plain
 * members, and go out again through getters and four read-only Qt properties that share one notify
 * signal. The controls are separate child widgets reached through pointer getters, so a member
 * holds the copied value while its control holds what the user sees. The click handlers are public
 * and take no arguments, and the string constants name the events the screen can send.
 */
#pragma once

#include "model/TileTextGameModes.h"
#include "views/ViewWithPresenter.h"

// Forward declarations are enough for types the header handles only through pointers; a source
// file that calls their members needs the real headers. OptionItem is different: lists of it are
// held and returned by value, which needs the complete type.
class QBoxLayout;
class QLabel;
class QGridLayout;
class QVBoxLayout;
class RichTextArea;
class SkinnedButton;
class SpinnerList;
class ToggleSwitch;

// The options screen: the game-mode and extra-hint switches, the tile-text
// and cue lists, and the links out (feedback mail, store rating page, store
// badges, the social page and the web site). The controls start from the
// copies of the payload; the model hears their value commits and the screen's
// events. The social page and the web site open from the screen itself.
class OptionsView_TQ : public ViewWithPresenter
{
    Q_OBJECT
    Q_PROPERTY(QString currentGameMode READ currentGameMode NOTIFY payloadCopied)
    Q_PROPERTY(bool giveHintAtLowerRatingsValue READ giveHintAtLowerRatingsValue NOTIFY payloadCopied)
    Q_PROPERTY(int selectedTileTextGameModeIndex READ selectedTileTextGameModeIndex NOTIFY payloadCopied)
    Q_PROPERTY(int selectedCueWithModeIndex READ selectedCueWithModeIndex NOTIFY payloadCopied)
public:
    // Event types are matched by their text, so listeners should use these constants and not
    // retype the strings. The prefix in the text differs from the class name, and it is the text
    // that counts.
    static inline const QString BACK_BUTTON_CLICKED = QStringLiteral("SettingsView.BACK_BUTTON_CLICKED");
    static inline const QString SEND_FEEDBACK_CLICKED = QStringLiteral("SettingsView.SEND_FEEDBACK_CLICKED");
    static inline const QString RATE_ON_APPSTORE_CLICKED = QStringLiteral("SettingsView.RATE_ON_APPSTORE_CLICKED");
    static inline const QString GOOGLE_PLAY_APP_LINK_CLICKED =
        QStringLiteral("SettingsView.GOOGLE_PLAY_APP_LINK_CLICKED");

    static inline const QString LOCALE_BUNDLE = QStringLiteral("VekLocale");
    // The number carries no alpha byte. QColor(QRgb) ignores alpha and gives an opaque grey of 54,
    // 54, 54, whereas QColor::fromRgba would read the same value as fully transparent. The black
    // font colour below, 0, behaves the same way.
    static constexpr QRgb BACKGROUND_COLOR = 0x363636;
    static constexpr int LABELS_FONT_SIZE = 36;
    static constexpr int BOTTOM_BUTTONS_WIDTH = 280;
    static constexpr int BOTTOM_BUTTONS_HEIGHT = 130;
    // Of the 280 by 130 button size, 0.96 gives 268.8 by 124.8 and 0.9 gives 252 by 117, so the
    // first needs rounding before it can be a whole-pixel widget size.
    static constexpr qreal IPHONE_5_BOTTOM_BUTTONS_SCALING = 0.96;
    static constexpr qreal NON_5_IPHONE_BOTTOM_BUTTONS_SCALING = 0.9;
    static constexpr int BOTTOM_BUTTONS_FONT_SIZE = 26;
    static inline const QString BOTTOM_BUTTONS_FONT_FAMILY = QStringLiteral("Arial");
    static constexpr QRgb BOTTOM_BUTTONS_FONT_COLOR = 0;

    explicit OptionsView_TQ(QWidget *parent = nullptr);

    // The screen's heading; the help names the screen by it.
    static QString title();

    // These getters return the bare member pointers, which start as null, so they are usable only
    // once the controls have been built.
    ToggleSwitch *switchPlayMode() const { return m_switchPlayMode; }
    ToggleSwitch *giveHintAtLowerRatings() const { return m_giveHintAtLowerRatings; }
    SpinnerList *tileTextGameModesList() const { return m_tileTextGameModesList; }
    SpinnerList *cueWithModesList() const { return m_cueWithModesList; }
    SkinnedButton *backButton() const { return m_backButton; }
    SkinnedButton *sendFeedback() const { return m_sendFeedback; }
    SkinnedButton *rateOnAppStore() const { return m_rateOnAppStore; }
    SkinnedButton *appStoreBadge() const { return m_appStoreBadge; }
    SkinnedButton *googlePlayBadge() const { return m_googlePlayBadge; }
    SkinnedButton *socialPicture() const { return m_socialPicture; }
    SkinnedButton *socialPictureFit() const { return m_socialPictureFit; }
    SkinnedButton *fullscreenButton() const { return m_fullscreenButton; }
    QLabel *webSiteLinkLabel() const { return m_webSiteLinkLabel; }
    RichTextArea *fullListWebWidgetVersionNotification() const { return m_fullListWebWidgetVersion_Notification; }

    // The getters return the stored copies, not the live state of the controls. Strings and lists
    // are implicitly shared by Qt, so returning them by value is cheap. Only the values that are
    // also Qt properties are tied to a change signal.
    QString currentGameMode() const { return m_currentGameMode; }
    bool useLandscapeFirstLetterOnlyGameMode() const { return m_useLandscapeFirstLetterOnlyGameMode; }
    bool autoPlayInGameTTS() const { return m_autoPlayInGameTTS; }
    QString hintsMode() const { return m_hintsMode; }
    bool giveHintAtLowerRatingsValue() const { return m_giveHintAtLowerRatingsValue; }
    bool hideFullscreenMode() const { return m_hideFullscreenMode; }
    QList<OptionItem> tileTextGameModes() const { return m_tileTextGameModes; }
    int selectedTileTextGameModeIndex() const { return m_selectedTileTextGameModeIndex; }
    QList<OptionItem> cueWithModes() const { return m_cueWithModes; }
    int selectedCueWithModeIndex() const { return m_selectedCueWithModeIndex; }

    // The payload's option lists, as the model hands them over.
    static QVariantList toPayloadList(const QList<OptionItem> &items);
    // Takes a plain QVariant, so the result of looking up a key in a payload map can be passed
    // straight in, even the invalid variant that a missing key yields.
    static QList<OptionItem> fromPayloadList(const QVariant &list);

    void webSiteLinkLabel_clickHandler();
    void facebookLikeClick();
    void sendFeedback_clickHandler();
    void rateOnAppStore_clickHandler();
    void appStoreImageClickHandler();
    void googlePlayImageClickHandler();
    void btnBack_clickHandler();

Q_SIGNALS:
    // Stands for a change of all four properties at once. Their getters read the members directly,
    // so it must be emitted after the members are written, or a listener would read a mix of old
    // and new values.
    void payloadCopied();

protected:
    void initializeHandler() override;
    void creationCompleteHandler() override;
    // Qt calls this just for objects on which the view was installed as a filter; returning true
    // keeps the event from the watched object.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildActionBar();
    QWidget *buildOptionsColumn();
    QWidget *buildBottomGroup();
    QLabel *addLabel(QGridLayout *grid, const QString &name, const QString &text, int row, int column);
    void copyPayload(const QVariantMap &payload);
    void showCopies();
    void initHtmlTextStyles();
    void scaleBottomButtons();
    void dispatchPlain(const QString &type);

    SkinnedButton *m_backButton = nullptr;
    ToggleSwitch *m_switchPlayMode = nullptr;
    ToggleSwitch *m_giveHintAtLowerRatings = nullptr;
    SpinnerList *m_tileTextGameModesList = nullptr;
    SpinnerList *m_cueWithModesList = nullptr;
    SkinnedButton *m_sendFeedback = nullptr;
    SkinnedButton *m_rateOnAppStore = nullptr;
    SkinnedButton *m_appStoreBadge = nullptr;
    SkinnedButton *m_googlePlayBadge = nullptr;
    SkinnedButton *m_socialPicture = nullptr;
    SkinnedButton *m_socialPictureFit = nullptr;
    SkinnedButton *m_fullscreenButton = nullptr;
    QLabel *m_webSiteLinkLabel = nullptr;
    QBoxLayout *m_badges = nullptr;
    QBoxLayout *m_links = nullptr;
    RichTextArea *m_fullListWebWidgetVersion_Notification = nullptr;

    // These initial values are what the getters report before a payload has been copied. The
    // selected indexes start at 0 while the lists start empty, so check a list's size before using
    // its index.
    QString m_currentGameMode = QStringLiteral("Mixed");
    bool m_useLandscapeFirstLetterOnlyGameMode = false;
    bool m_autoPlayInGameTTS = false;
    QString m_hintsMode = QStringLiteral("just_text");
    bool m_giveHintAtLowerRatingsValue = false;
    bool m_hideFullscreenMode = false;
    QList<OptionItem> m_tileTextGameModes;
    int m_selectedTileTextGameModeIndex = 0;
    QList<OptionItem> m_cueWithModes;
    int m_selectedCueWithModeIndex = 0;
};
