/*
 * Routes the view's stage signals to virtual handlers, which look the model up in the current
 * payload when they need it. Activation waits for two events, entering the stage and the end of
 * creation, and whichever comes second runs it. Swapping models reuses the same leaving and
 * entering handlers around a change of payload.
 */
#include "views/ViewWithPresenter.h"

#include "platform/EventDispatcher.h"
#include "views_presenter/PresentationModelBase.h"

ViewWithPresenter::ViewWithPresenter(QWidget *parent) : View(parent)
{
    connect(this, &View::initialize, this, EventDispatcher::guardedSlot("initialize", [this] { initializeHandler(); }));
    connect(this, &View::creationComplete, this,
            EventDispatcher::guardedSlot("creationComplete", [this] { creationCompleteHandler(); }));
    connect(this, &View::addedToStage, this,
            EventDispatcher::guardedSlot("addedToStage", [this] { addedToStageHandler(); }));
    connect(this, &View::removedFromStage, this,
            EventDispatcher::guardedSlot("removedFromStage", [this] { removedFromStageHandler(); }));
}

QVariantMap ViewWithPresenter::payload(PresentationModelBase *presenter, const QVariant &data,
                                       const QVariantMap &viewData)
{
    // The extra fields go in first, so a "presenter" among them is overwritten, and so is a "data"
    // when the change carries a value.
    QVariantMap p = viewData;
    p.insert(QStringLiteral("presenter"), QVariant::fromValue(presenter));
    if (data.isValid() && !data.isNull())
        p.insert(QStringLiteral("data"), data);
    return p;
}

PresentationModelBase *ViewWithPresenter::presenter() const
{
    return data().value(QStringLiteral("presenter")).value<PresentationModelBase *>();
}

void ViewWithPresenter::initializeHandler()
{
    if (PresentationModelBase *model = presenter())
        model->preinitialize();
}

void ViewWithPresenter::addedToStageHandler()
{
    PresentationModelBase *model = presenter();
    if (!model)
        return;
    // A model that already has a view keeps it; this screen still activates it but does not become
    // its owner.
    if (!model->viewObject()) {
        model->setViewObject(this);
        m_owned = model;
    }
    if (m_creationComplete)
        performActivation();
    else
        m_activationPending = true;
}

void ViewWithPresenter::creationCompleteHandler()
{
    m_creationComplete = true;
    if (m_activationPending) {
        m_activationPending = false;
        performActivation();
    }
}

void ViewWithPresenter::performActivation()
{
    PresentationModelBase *model = presenter();
    if (!model)
        return;
    model->activated(data().value(QStringLiteral("data")));
    model->uiReady();
}

void ViewWithPresenter::removedFromStageHandler()
{
    PresentationModelBase *model = presenter();
    if (!model)
        return;
    model->deactivated();
    // The view is cleared only if this screen set it and the model still points here, so a later
    // screen's claim survives.
    if (m_owned == model && model->viewObject() == this)
        model->setViewObject(nullptr);
    m_owned = nullptr;
}

void ViewWithPresenter::changeModel(const QVariantMap &payload)
{
    // The old model has to be deactivated before setData, because the handler finds it through the
    // payload being replaced.
    removedFromStageHandler();
    setData(payload);
    // With this flag set, the entering handler activates the new model at once instead of leaving
    // it pending.
    m_creationComplete = true;
    addedToStageHandler();
}
