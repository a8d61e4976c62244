/*
 * Fills the options screen from the profile's settings and writes the player's changes back to
 * them. A payload built from the settings goes out to the screen; while bindings are live, a
 * changed control calls its handler, which reads the new value back from the control, sets it in
 * the settings and saves the profile. The handlers take their values from the screen rather than
 * from the signal's arguments, so they need it on stage. Leaving, feedback and the store links
 * pass through the same bindings, and the timed analytics event runs from the setup of the
 * bindings to their removal.
 */
#include "views_presenter/OptionsViewPresentationModel.h"

#include "app/VekAppMobile.h"
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "events/PopViewEvent.h"
#include "model/Constants.h"
#include "model/PlayerProfile.h"
#include "model/Settings.h"
#include "model/TileTextGameModes.h"
#include "platform/skins/SkinnedButton.h"
#include "services/SoundManager.h"
#include "views/OptionsView_TQ.h"
#include "views/components/SpinnerList.h"
#include "views/components/toggle_switch/ToggleSwitch.h"

#include <QUrlQuery>

std::optional<QVariantMap> OptionsViewPresentationModel::viewData() { return viewDataOf(profile().settings()); }

QVariantMap OptionsViewPresentationModel::viewDataOf(const Settings &settings)
{
    // Most values come from the settings passed in, but the two flags from GameController are
    // static and are the same for whatever settings are given. Each list travels with its selected
    // index, and both must be read from the same settings for the index to fit the list.
    return {
        {QStringLiteral("gameplayMode"), settings.gameplayMode()},
        {QStringLiteral("isFullListWebWidgetVersion"), GameController::is_full_list_web_widget_version},
        {QStringLiteral("useLandscapeFirstLetterOnlyGameMode"), settings.useLandscapeFirstLetterOnlyGameMode()},
        {QStringLiteral("autoPlayInGameTTS"), settings.autoPlayInGameTTS()},
        {QStringLiteral("hintsMode"), settings.hintsMode()},
        {QStringLiteral("giveHintAtLowerRatings"), settings.giveHintAtLowerRatings()},
        {QStringLiteral("hideFullscreenMode"), GameController::hideFullscreenMode},
        {QStringLiteral("tileTextGameModes"), OptionsView_TQ::toPayloadList(settings.getTileTextGameModes())},
        {QStringLiteral("selectedTileTextGameModeIndex"), settings.getSelectedTileTextGameModeIndex()},
        {QStringLiteral("cueWithModes"), OptionsView_TQ::toPayloadList(settings.getCueWithModes())},
        {QStringLiteral("selectedCueWithModeIndex"), settings.getSelectedCueWithModeIndex()},
    };
}

// Null when no screen is on stage or when it is of another class. The change handlers use the
// result unchecked, so they may run only while the screen is set.
OptionsView_TQ *OptionsViewPresentationModel::ui() const { return qobject_cast<OptionsView_TQ *>(viewObject()); }

void OptionsViewPresentationModel::setupEventBindings()
{
    if (OptionsView_TQ *screen = ui()) {
        // One handler serves both the back key and the back button; handleBack receives the event
        // itself so that the two can be told apart there.
        const auto back = [this](Event &e) { handleBack(e); };
        m_screenListeners.listen(screen->events(), View::BACK_KEY_PRESSED, back);
        m_screenListeners.listen(screen->events(), OptionsView_TQ::BACK_BUTTON_CLICKED, back);
        m_screenListeners.listen(screen->events(), OptionsView_TQ::SEND_FEEDBACK_CLICKED,
                                 [this](Event &) { handleSendFeedBackButtonClick(); });
        m_screenListeners.listen(screen->events(), OptionsView_TQ::RATE_ON_APPSTORE_CLICKED,
                                 [this](Event &) { handleRateOnAppStoreButtonClick(); });
        m_screenListeners.listen(screen->events(), OptionsView_TQ::GOOGLE_PLAY_APP_LINK_CLICKED,
                                 [this](Event &) { handleGooglePlayAppLinkButtonClick(); });
        // The assignment replaces the earlier handles without disconnecting them. Bindings must
        // therefore be removed before they are set up again, or each old connection would stay
        // alive and its handler would run twice for one change.
        m_valueCommits = {
            connect(screen->switchPlayMode(), &QAbstractButton::toggled, this,
                    &OptionsViewPresentationModel::handlePlayModeChange),
            connect(screen->giveHintAtLowerRatings(), &QAbstractButton::toggled, this,
                    &OptionsViewPresentationModel::handlegiveHintAtLowerRatingsChange),
            connect(screen->tileTextGameModesList(), &SpinnerList::valueCommit, this,
                    &OptionsViewPresentationModel::tileTextGameModesValueChanged),
            connect(screen->cueWithModesList(), &SpinnerList::valueCommit, this,
                    &OptionsViewPresentationModel::cueWithModesValueChanged),
            // The desktop's window can go full screen; phones have no such button.
            connect(screen->fullscreenButton(), &QAbstractButton::pressed, this,
                    [] {
                        if (VekAppMobile *app = VekAppMobile::instance())
                            app->toggleFullscreenMode();
                    }),
        };
    }
    // Outside the screen check, so that the start is matched by the stop in removeEventBindings
    // even when no screen was found.
    startAnalyticsDurationEvent();
}

void OptionsViewPresentationModel::removeEventBindings()
{
    // Dropping a handle does not break its connection, so each one is disconnected before the list
    // is cleared.
    for (const QMetaObject::Connection &c : std::as_const(m_valueCommits))
        disconnect(c);
    m_valueCommits.clear();
    m_screenListeners.clear();
    stopAnalyticsDurationEvent();
}

void OptionsViewPresentationModel::startAnalyticsDurationEvent()
{
    beginAnalyticsDuration(Constants::ANALYTICS_OPTIONS_VIEW_EVENT);
}

void OptionsViewPresentationModel::stopAnalyticsDurationEvent() { endAnalyticsDuration(); }

void OptionsViewPresentationModel::save() { ProfileDataManager::instance().save(); }

void OptionsViewPresentationModel::handlePlayModeChange()
{
    // The switch has two positions: selected stands for timed play with lives, unselected for
    // Train.
    const QString mode = ui()->switchPlayMode()->isSelected() ? Constants::TIMED_AND_LIVES_GAMEPLAY_MODE
                                                              : Constants::TRAIN_GAMEPLAY_MODE;
    Settings &settings = profile().settings();
    // The toggled signal also fires when code sets the switch, so a value that equals the stored
    // one ends here without a save.
    if (mode == settings.gameplayMode())
        return;
    // A mode picked by hand ends the random choice of modes. Both settings change before the one
    // save, so they are stored together.
    settings.setRandomGameplayMode(false);
    settings.setGameplayMode(mode);
    save();
}

void OptionsViewPresentationModel::tileTextGameModesValueChanged()
{
    // Two flags hold three modes. In the order single letter, first letter only, the whole word is
    // false and false, first and last letters is false and true, and a single letter is true and
    // false. Each branch sets both flags, because leaving the other one alone could keep a true
    // from the previous mode and make both true at once. An id that matches none of the three
    // changes neither flag, though the profile is still saved.
    const QString id = ui()->tileTextGameModesList()->selectedId();
    Settings &settings = profile().settings();
    if (id == TileTextGameModes::WHOLE_WORD) {
        settings.setUseSingleLetterModeForLandscape(false);
        settings.setUseLandscapeFirstLetterOnlyGameMode(false);
    } else if (id == TileTextGameModes::FIRST_AND_LAST_LETTERS_ONLY) {
        settings.setUseSingleLetterModeForLandscape(false);
        settings.setUseLandscapeFirstLetterOnlyGameMode(true);
    } else if (id == TileTextGameModes::SINGLE_LETTER) {
        settings.setUseSingleLetterModeForLandscape(true);
        settings.setUseLandscapeFirstLetterOnlyGameMode(false);
    }
    save();
}

void OptionsViewPresentationModel::cueWithModesValueChanged()
{
    const QString id = ui()->cueWithModesList()->selectedId();
    Settings &settings = profile().settings();
    // Committing the row that is already stored changes nothing and saves nothing.
    if (id == settings.hintsMode())
        return;
    settings.setHintsMode(id);
    save();
}

void OptionsViewPresentationModel::handlegiveHintAtLowerRatingsChange()
{
    const bool give = !ui()->giveHintAtLowerRatings()->isSelected();
    Settings &settings = profile().settings();
    if (give == settings.giveHintAtLowerRatings())
        return;
    settings.setGiveHintAtLowerRatings(give);
    save();
}

void OptionsViewPresentationModel::handleBack(Event &event)
{
    // Only a back key event is cancelled here; a click on the back button passes through
    // unchanged, and both then play the sound and pop the screen.
    backKeyHandling(event);
    SoundManager::instance().playSound(SoundManager::keyFor(QStringLiteral("clink")));
    dispatch(PopViewEvent());
}

QUrl OptionsViewPresentationModel::feedbackMailUrl()
{
    QUrl mail(Constants::RATE_BOX_MAIL_TO());
    QUrlQuery query(mail);
    // A subject already in the contact link is removed first, so the mail has exactly one; the
    // link's other query items are kept.
    query.removeAllQueryItems(QStringLiteral("subject"));
    // The name is encoded before it joins the query, since a bare ampersand would otherwise read
    // as the start of another item: "A & B" goes in as A%20%26%20B.
    query.addQueryItem(QStringLiteral("subject"),
                       QString::fromLatin1(QUrl::toPercentEncoding(Constants::currentApplicationName)));
    mail.setQuery(query);
    return mail;
}

void OptionsViewPresentationModel::handleSendFeedBackButtonClick() { VekAppMobile::openUrl(feedbackMailUrl()); }

