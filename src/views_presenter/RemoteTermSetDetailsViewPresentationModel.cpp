/*
 * Previews a downloaded term set and lets the user leave again. Activation puts the shared details
 * screen into its remote state before the base class takes over; once the screen is ready, the
 * set's name and entries are filled in. A set that is too short is also excluded through the
 * controller, and a notice covers the preview. The back button, the back key and closing that
 * notice all end in one handler, which pops the view.
 */
#include "views_presenter/RemoteTermSetDetailsViewPresentationModel.h"

#include "controller/GameController.h"
#include "events/PopViewEvent.h"
#include "model/Constants.h"
#include "model/Quizlet.h"
#include "model/QuizletTermSet.h"
#include "platform/EventDispatcher.h"
#include "views/TermSetDetailsView.h"
#include "views/components/buttons/BackButton.h"
#include "views/components/itemrenderers/RemoteTermEntryItem.h"
#include "views/components/nativetext/AutoScalingTextArea.h"

RemoteTermSetDetailsViewPresentationModel::~RemoteTermSetDetailsViewPresentationModel() = default;

bool &RemoteTermSetDetailsViewPresentationModel::rowsExpandingFlag() const
{
    return RemoteTermEntryItem::imageExpandingInProgress;
}

void RemoteTermSetDetailsViewPresentationModel::BecomeActive(const QVariant &data)
{
    // Cleared on each activation; otherwise a model shown again after a back would ignore every
    // later request to leave.
    m_leaving = false;
    if (TermSetDetailsView *screen = view())
        screen->setCurrentState(TermSetDetailsView::REMOTE_DETAIL);
    TermSetDetailsPresentationModel::BecomeActive(data);
}

void RemoteTermSetDetailsViewPresentationModel::setupEventBindings()
{
    startAnalyticsDurationEvent();
    TermSetDetailsPresentationModel::setupEventBindings();
    TermSetDetailsView *screen = view();
    if (!screen)
        return;
    m_screenListeners.listen(screen->events(), View::BACK_KEY_PRESSED, [this](Event &e) { handleBack(&e); });
    m_backButton = connect(screen->btnBack(), &QAbstractButton::pressed, this,
                           EventDispatcher::guardedSlot("previewBack", [this] { handleBack(); }));
}

void RemoteTermSetDetailsViewPresentationModel::removeEventBindings()
{
    m_screenListeners.clear();
    disconnect(m_backButton);
    TermSetDetailsPresentationModel::removeEventBindings();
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
    const std::shared_ptr<QuizletTermSet> &set = termSet();
    if (!screen || !set)
        return;
    screen->titleLabel()->setText(set->name());
    showEntries();
    // The entries are already shown when this check runs. A set with exactly MIN_TERMS_COUNT terms
    // passes; one term fewer brings the notice.
    if (set->entries().length() < Quizlet::MIN_TERMS_COUNT) {
        if (controller)
            controller->addExcludedRemoteTermSet(set->quizletID());
        screen->showTermSetsDetailsErrorPopup([this] { handleBack(); });
    }
}

void RemoteTermSetDetailsViewPresentationModel::handleBack(Event *event)
{
    // Only the back key brings an event. It is handled before the guard below, so a repeated key
    // press still gets its key handling though it pops nothing.
    if (event)
        backKeyHandling(*event);
    // The exchange returns the old flag: false on the first call, which goes on to pop, and true
    // on later ones, which stop here.
    if (std::exchange(m_leaving, true))
        return;
    dispatch(PopViewEvent());
}
