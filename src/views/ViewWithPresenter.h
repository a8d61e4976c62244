#pragma once

#include "platform/View.h"

#include <QPointer>

class PresentationModelBase;

// The base of every screen but the loading screen: hands itself to the
// presentation model of its payload and drives the model's life from its own
// stage events. The payload is {"presenter": the model, "data": the view
// change's data (when given), ...the model's viewData fields}.
class ViewWithPresenter : public View
{
    Q_OBJECT
public:
    explicit ViewWithPresenter(QWidget *parent = nullptr);

    static QVariantMap payload(PresentationModelBase *presenter, const QVariant &data,
                               const QVariantMap &viewData = {});
    PresentationModelBase *presenter() const;

    // Swaps the model at once, without a transition.
    virtual void changeModel(const QVariantMap &payload);

protected:
    virtual void initializeHandler();
    virtual void creationCompleteHandler();
    virtual void addedToStageHandler();
    virtual void performActivation();
    virtual void removedFromStageHandler();

private:
    bool m_creationComplete = false;
    bool m_activationPending = false;
    // The model this screen took over; a screen that did not take it over
    // leaves the model's view alone when it goes.
    QPointer<PresentationModelBase> m_owned;
};
