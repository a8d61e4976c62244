/*
 * Supplies a details screen with its term set and with the handling of its rows. BecomeActive
 * takes the set and showEntries puts it into the list, while setupEventBindings binds the row
 * handling to the current screen's controls. The languages callback reads the set at the moment of
 * a tap, so it follows a change of set.
 */
#include "views_presenter/termset_details/TermSetDetailsPresentationModel.h"

#include "controller/GameController.h"
#include "model/QuizletTermSet.h"
#include "views/TermSetDetailsView.h"
#include "views/components/itemrenderers/TermEntryListModel.h"
#include "views/components/itemrenderers/TermEntryListView.h"
#include "views_presenter/termset_details/TermEntryRowRequests.h"

TermSetDetailsPresentationModel::TermSetDetailsPresentationModel(QObject *parent) : PresentationModelBase(parent) {}

TermSetDetailsPresentationModel::~TermSetDetailsPresentationModel() = default;

TermSetDetailsView *TermSetDetailsPresentationModel::view() const
{
    return qobject_cast<TermSetDetailsView *>(viewObject());
}

void TermSetDetailsPresentationModel::BecomeActive(const QVariant &data)
{
    // Data without a set leaves the earlier one in place.
    if (auto set = data.value<std::shared_ptr<QuizletTermSet>>())
        m_set = std::move(set);
}

void TermSetDetailsPresentationModel::showEntries()
{
    if (TermSetDetailsView *screen = view())
        screen->lstWords()->entries()->setTermSet(m_set.get());
}

void TermSetDetailsPresentationModel::releaseTermSet() { m_set.reset(); }

void TermSetDetailsPresentationModel::setupEventBindings()
{
    TermSetDetailsView *screen = view();
    if (!screen)
        return;
    // Made on the first binding and then kept. The constructor could not do it, because
    // rowsExpandingFlag() is pure virtual in this class.
    if (!m_requests)
        m_requests = std::make_unique<TermEntryRowRequests>(
            [this](const QString &text, const QString &language) {
                if (controller)
                    controller->speakThroughTTS(text, language);
            },
            [this](const TermEntry &) -> const TermSet * { return m_set.get(); }, rowsExpandingFlag());
    m_requests->setupEventBindings({screen, screen->lstWords(), screen->termEntryImageZoommedUp(),
                                    screen->termEntryImageBackground(), nullptr, screen->fadeOutEffect()});
}

void TermSetDetailsPresentationModel::removeEventBindings()
{
    if (m_requests)
        m_requests->removeEventBindings();
}
