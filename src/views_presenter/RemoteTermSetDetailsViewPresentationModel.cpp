#include "views_presenter/RemoteTermSetDetailsViewPresentationModel.h"

#include "controller/GameController.h"
#include "events/PopViewEvent.h"
#include "model/Constants.h"
#include "model/Quizlet.h"
#include "model/QuizletTermSet.h"
#include "model/TermEntry.h"
#include "views/TermSetDetailsView.h"
#include "views/components/buttons/BackButton.h"
#include "views/components/nativetext/AutoScalingTextArea.h"

#include <QListWidget>

RemoteTermSetDetailsViewPresentationModel::~RemoteTermSetDetailsViewPresentationModel() = default;

TermSetDetailsView *RemoteTermSetDetailsViewPresentationModel::view() const
{
    return qobject_cast<TermSetDetailsView *>(viewObject());
}

void RemoteTermSetDetailsViewPresentationModel::BecomeActive(const QVariant &data)
{
    m_leaving = false;
    if (TermSetDetailsView *screen = view())
        screen->setCurrentState(QStringLiteral("RemoteDetail"));
    m_words = data.value<std::shared_ptr<QuizletTermSet>>();
}

void RemoteTermSetDetailsViewPresentationModel::setupEventBindings()
{
    startAnalyticsDurationEvent();
    TermSetDetailsView *screen = view();
    if (!screen)
        return;
    m_screenListeners.listen(screen->events(), View::BACK_KEY_PRESSED, [this](Event &e) { handleBack(&e); });
    m_backButton = connect(screen->btnBack(), &QAbstractButton::pressed, this, [this] { handleBack(); });
}

void RemoteTermSetDetailsViewPresentationModel::removeEventBindings()
{
    m_screenListeners.clear();
    disconnect(m_backButton);
    stopAnalyticsDurationEvent();
}

void RemoteTermSetDetailsViewPresentationModel::startAnalyticsDurationEvent()
{
    beginAnalyticsDuration(Constants::ANALYTICS_LIST_PREVIEW_REMOTE_VIEW_EVENT);
}

void RemoteTermSetDetailsViewPresentationModel::stopAnalyticsDurationEvent() { endAnalyticsDuration(); }

void RemoteTermSetDetailsViewPresentationModel::uiReady()
{
    TermSetDetailsView *screen = view();
    if (!screen || !m_words)
        return;
    screen->titleLabel()->setText(m_words->name());
    QListWidget *list = screen->lstWords();
    list->clear();
    for (const auto &entry : m_words->entries().values())
        list->addItem(tr("%1 — %2").arg(entry->term(), entry->definition()));
    if (m_words->entries().length() < Quizlet::MIN_TERMS_COUNT) {
        if (controller)
            controller->addExcludedRemoteTermSet(m_words->quizletID());
        screen->showTermSetsDetailsErrorPopup([this] { handleBack(); });
    }
}

void RemoteTermSetDetailsViewPresentationModel::handleBack(Event *event)
{
    if (event)
        backKeyHandling(*event);
    if (std::exchange(m_leaving, true))
        return;
    dispatch(PopViewEvent());
}
