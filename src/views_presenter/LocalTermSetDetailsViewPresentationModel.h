#pragma once

#include "platform/EventDispatcher.h"
#include "views_presenter/termset_details/TermSetDetailsPresentationModel.h"

#include <QList>
#include <QMetaObject>

class TermSet;

// The details screen of a saved set: its name, how many of its terms stand at
// each rating, and its terms with their stars. Reset lowers every rating to
// one below the lowest (all green after red). The ratings live in the
// profile's score set and are written with the profile when the screen is left.
class LocalTermSetDetailsViewPresentationModel : public TermSetDetailsPresentationModel
{
    Q_OBJECT
public:
    using TermSetDetailsPresentationModel::TermSetDetailsPresentationModel;
    ~LocalTermSetDetailsViewPresentationModel() override;

    std::optional<QVariantMap> viewData() override;
    void setupEventBindings() override;
    void uiReady() override;
    void removeEventBindings() override;
    void BecomeInactive() override;
    void startAnalyticsDurationEvent() override;
    void stopAnalyticsDurationEvent() override;

    void handleResetClick();
    // The lowest rating of the set's entries; green for a set without any.
    static int getLowestRatedWordRating(const TermSet &set);
    // What Reset gives every entry when the lowest rating is `lowest`.
    static int resetRating(int lowest);

protected:
    bool &rowsExpandingFlag() const override;

private:
    void handleBack(Event *event = nullptr);
    void handleScoreChanged();
    void updateTotals();
    void updateResetButton();
    void changeAllStars(int rating);

    ListenerGroup m_listeners;
    QList<QMetaObject::Connection> m_connections;
};
