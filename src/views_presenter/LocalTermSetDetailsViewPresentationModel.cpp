#include "views_presenter/LocalTermSetDetailsViewPresentationModel.h"

#include "model/QuizletTermSet.h"
#include "views/TermSetDetailsView.h"
#include "views/components/itemrenderers/TermEntryItem.h"

bool &LocalTermSetDetailsViewPresentationModel::rowsExpandingFlag() const { return TermEntryItem::imageExpandingInProgress; }

void LocalTermSetDetailsViewPresentationModel::setupEventBindings()
{
    TermSetDetailsPresentationModel::setupEventBindings();
    if (TermSetDetailsView *screen = view())
        m_listeners.listen(screen->events(), TermEntryItem::SCORE_CHANGED, [this](Event &) {
            if (termSet())
                termSet()->totalWordScores();
        });
}

void LocalTermSetDetailsViewPresentationModel::removeEventBindings()
{
    m_listeners.clear();
    TermSetDetailsPresentationModel::removeEventBindings();
}
