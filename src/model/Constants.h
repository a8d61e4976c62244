/*
 * Gathers the names, thresholds, texts and setting keys that the rest of the program shares, as
 * static members of a class that cannot be instantiated. Fixed values are defined in place, while
 * the installation settings are declared as functions that look up a key from the end of the
 * class. Several strings are stored or matched as identifiers, so changing their text has effects
 * beyond what is displayed.
 */
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The game's fixed values. Store ids, links and the analytics key are
// installation settings (AppSettings) whose built-in defaults are given here;
// they are read through functions so a changed setting is seen at once.
class Constants
{
public:
    // All members are static, so there is nothing an object could hold.
    Constants() = delete;

    // View names
    static inline const QString QuickStartViewName = QStringLiteral("QuickStartView");
    // The text does not follow the constant's name here, nor for OptionsViewName below, so compare
    // through the constants and do not retype the strings.
    static inline const QString MainListViewName = QStringLiteral("LocalTermSetsListState");
    static inline const QString TermSetDetailsViewName = QStringLiteral("TermSetDetailsView");
    static inline const QString RemoteTermSetDetailsViewName = QStringLiteral("RemoteTermSetDetailsView");
    static inline const QString QuizletSearchViewName = QStringLiteral("QuizletSearchView");
    static inline const QString OptionsViewName = QStringLiteral("OptionsState");
    static inline const QString GameIntroStateName = QStringLiteral("GameIntroState");
    static inline const QString GameMainViewName = QStringLiteral("GameView");
    // The three names that start with "GameView_" are separate states. An exact comparison with
    // GameMainViewName does not match them, whereas a prefix test for "GameView" would match all
    // four.
    static inline const QString GameView_FadeInName = QStringLiteral("GameView_FadeIn");
    static inline const QString GameView_BonusCountOutName = QStringLiteral("GameView_BonusCountOut");
    static inline const QString GameView_FadeOutName = QStringLiteral("GameView_FadeOut");
    static inline const QString ReviewViewName = QStringLiteral("ReviewView");

    // Game modes, the values of the stored gameplay mode
    static inline const QString TRAIN_GAMEPLAY_MODE = QStringLiteral("Mixed");
    // A mode saved under the old text would no longer be recognised if this string or the one
    // above were changed.
    static inline const QString TIMED_AND_LIVES_GAMEPLAY_MODE = QStringLiteral("Timed_plus_Lives");

    // Game thresholds and tiles
    static constexpr double TARGET_SCORE_PERC = 1;
    // Plain numbers are constexpr and can be used in constant expressions; the Qt strings and
    // lists have to be constructed at run time and are therefore inline const.
    static constexpr int TIMER_VALUE_BASE = 30;
    static constexpr int WORD_COUNT_LIMIT = 12;
    static constexpr int NORMAL_SCORE_FOR_A_WORD_IN_SENTENCE_TQ_VERSION = 3;
    static constexpr int MAX_NUMBER_OF_WORDS_IN_SENTENCE = 10;
    static constexpr int DISTRACTING_TILES_NUMBER = 5;
    static constexpr int DISTRACTING_TILES_NUMBER_FOR_SHORT_WORDS = 10;
    static constexpr int ALTERNATIVE_PATHS_RESTRICTION_SCORE_LIMIT = 300;
    // The multiplication sign U+00D7 and the digit 2, not the letter x.
    static inline const QStringList BONUS_TILES_LIST = {QString(QChar(0x00D7)) + QLatin1Char('2')};
    // Not an entry of BONUS_TILES_LIST, so DevedaHexGridStack::isBonusTile answers false for this
    // text.
    static inline const QString LUCKY_TILE_NAME = QStringLiteral("lucky");
    static constexpr int SCORE_GREEN = 3;

    // Hint and cue modes, the values of the stored hints mode
    static inline const QString JUST_TEXT_HINT_MODE = QStringLiteral("just_text");
    // This id and its two neighbours are the ones CueWithModes::getList pairs with labels; a new
    // mode needs an entry there to appear in that list.
    static inline const QString TARGET_WORD_AUDIO_CUE_HINT_MODE = QStringLiteral("target_word_audio_cue");
    static inline const QString DEFINITION_AUDIO_CUE_HINT_MODE = QStringLiteral("definition_audio_cue");

    // Rewrites applied in order to every text before it is spoken.
    struct TextRewrite {
        // The pattern is compiled once, when the list is built, and is then shared by every text.
        QRegularExpression pattern;
        QString replacement;
    };
    // Order matters once there is more than one entry, since a later rewrite sees the output of
    // the earlier ones. The pattern takes a whole run of two or more underscores, so "The ____
    // barks" becomes "The blank, barks", while the single underscore in "a_b" is left alone.
    static inline const QList<TextRewrite> TTS_REPLACE_REGEXPS = {
        // Fill-in gaps ("__") would be read out as underscores or skipped.
        {QRegularExpression(QStringLiteral("_{2,}")), QStringLiteral("blank,")},
    };

    // Term picture zoom
    static constexpr double QUIZLET_EXPANDED_ZOOM_IN_EFFECT_SCALE_TO_VALUE = 2;
    // This duration is a fractional double and the next one a whole int, so check the unit each
    // user expects before carrying a value from one to the other.
    static constexpr double QUIZLET_EXPANDED_IMAGES_SCALE_UP_EFFECT_DURATION = 0.3;
    static constexpr int QUIZLET_EXPANDED_IMAGES_FADE_OUT_EFFECT_DURATION = 250;

    // Rate prompt, links and store ids
    static constexpr int RATE_BOX_GAMES_PLAYED_NUMBER_TO_TRIGGER_RATE_PROMPT = 20;
    static constexpr int RATE_BOX_SCORES_EARNED_NUMBER_TO_TRIGGER_RATE_PROMPT = 500;
    // The prompt texts are literals, unlike the cue labels, which CueWithModes looks up in a
    // resource bundle.
    static inline const QString RATE_BOX_TITLE = QStringLiteral("Rate Tallow Rise Application");
    static inline const QString RATE_BOX_MESSAGE = QStringLiteral("If you like Tallow Rise app, please rate it!");
    static inline const QString RATE_BOX_RATE_NOW_BUTTON = QStringLiteral("Support by Rating!");
    static inline const QString RATE_BOX_MAIL_TO_LABEL = QStringLiteral("Contact Developer");
    static inline const QString RATE_BOX_FACEBOOK_APP_LINK_LABEL = QStringLiteral("Facebook Like");
    // A setting replaces the default as a whole, including its "mailto:" scheme. The result is a
    // copy, so code that keeps it has to call again to see a changed setting.
    static QString RATE_BOX_MAIL_TO();
    static QString RATE_BOX_FACEBOOK_APP_LINK();
    // The product's web site, from the options screen and the help pop-up.
    static QString PRODUCT_WEB_SITE_LINK();
    static QString RATE_BOX_APPLICATION_ID();
    static QString GOOGLE_PLAY_VEK_FLASHCARD_GAME_ID();
    static inline const QString currentApplicationName = QStringLiteral("Tallow Rise Game (Android version)");

    // Usage analytics
    static QString ANALYTICS_APPLICATION_ID();
    // Each view has a pair of names, the second being the first plus " - opened". Both are written
    // out in full, so a renamed view has to be changed in both places.
    static inline const QString ANALYTICS_HOME_VIEW_EVENT = QStringLiteral("Home view");
    static inline const QString ANALYTICS_HOME_VIEW_OPENED_EVENT = QStringLiteral("Home view - opened");
    static inline const QString ANALYTICS_GAME_VIEW_EVENT = QStringLiteral("Game view");
    static inline const QString ANALYTICS_GAME_VIEW_OPENED_EVENT = QStringLiteral("Game view - opened");
    static inline const QString ANALYTICS_OPTIONS_VIEW_EVENT = QStringLiteral("Options view");
    static inline const QString ANALYTICS_OPTIONS_VIEW_OPENED_EVENT = QStringLiteral("Options view - opened");
    static inline const QString ANALYTICS_QUIZLET_SEARCH_VIEW_EVENT = QStringLiteral("Quizlet Search view");
    static inline const QString ANALYTICS_QUIZLET_SEARCH_VIEW_OPENED_EVENT =
        QStringLiteral("Quizlet Search view - opened");
    static inline const QString ANALYTICS_END_OF_GAME_VIEW_EVENT = QStringLiteral("End-Of-Game view");
    static inline const QString ANALYTICS_END_OF_GAME_VIEW_OPENED_EVENT = QStringLiteral("End-Of-Game view - opened");
    static inline const QString ANALYTICS_LIST_PREVIEW_VIEW_EVENT = QStringLiteral("List preview view");
    static inline const QString ANALYTICS_LIST_PREVIEW_VIEW_OPENED_EVENT = QStringLiteral("List preview view - opened");
    static inline const QString ANALYTICS_LIST_PREVIEW_REMOTE_VIEW_EVENT = QStringLiteral("List preview remote view");
    static inline const QString ANALYTICS_LIST_PREVIEW_REMOTE_VIEW_OPENED_EVENT =
        QStringLiteral("List preview remote view - opened");
    static inline const QString ANALYTICS_QUICKSTART_VIEW_EVENT = QStringLiteral("Quickstart view");
    static inline const QString ANALYTICS_QUICKSTART_VIEW_OPENED_EVENT = QStringLiteral("Quickstart view - opened");
    // This name and the next describe actions and not views, so they have no "opened" partner.
    static inline const QString ANALYTICS_GENERATE_NEW_GRID_EVENT = QStringLiteral("New Game grid creation started");
    static inline const QString ANALYTICS_QUIZLET_SEARCH_REQUEST_EVENT = QStringLiteral("Quizlet search request");

    // The QSettings keys of the installation settings above.
    static inline const QString RATE_BOX_MAIL_TO_SETTING = QStringLiteral("links/contactMail");
    // QSettings treats the slash as a group separator, so this is the key "socialPage" in the
    // group "links". If a key is renamed, a value stored under the old one is no longer found and
    // the built-in default applies again.
    static inline const QString RATE_BOX_FACEBOOK_APP_LINK_SETTING = QStringLiteral("links/socialPage");
    static inline const QString PRODUCT_WEB_SITE_LINK_SETTING = QStringLiteral("links/webSite");
    static inline const QString RATE_BOX_APPLICATION_ID_SETTING = QStringLiteral("stores/iosAppId");
    static inline const QString GOOGLE_PLAY_VEK_FLASHCARD_GAME_ID_SETTING = QStringLiteral("stores/androidPackageId");
    static inline const QString ANALYTICS_APPLICATION_ID_SETTING = QStringLiteral("analytics/applicationKey");
};
