#pragma once

#include "views_presenter/PresentationModelBase.h"

#include <QUrl>

class OptionsView_TQ;
class Settings;


// The options screen's model: every option change goes into the profile's
// settings and is saved at once; the mail, rating and store links go out
// through the application object.
class OptionsViewPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;

    std::optional<QVariantMap> viewData() override;
    // The screen's payload for these settings.
    static QVariantMap viewDataOf(const Settings &settings);
    void setupEventBindings() override;
    void removeEventBindings() override;
    void startAnalyticsDurationEvent() override;
    void stopAnalyticsDurationEvent() override;

    OptionsView_TQ *ui() const;

    // The feedback mail: the contact link with the application's name as its subject.
    static QUrl feedbackMailUrl();

    void handlePlayModeChange();
    void tileTextGameModesValueChanged();
    void cueWithModesValueChanged();
    void handlegiveHintAtLowerRatingsChange();
    void handleBack(Event &event);
    void handleSendFeedBackButtonClick();

private:
    void save();

    ListenerGroup m_screenListeners;
    QList<QMetaObject::Connection> m_valueCommits;
};
