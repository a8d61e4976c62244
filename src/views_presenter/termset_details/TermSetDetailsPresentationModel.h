#pragma once

#include "platform/View.h"
#include "views_presenter/PresentationModelBase.h"

#include <memory>

class QuizletTermSet;
class TermEntryRowRequests;
class TermSetDetailsView;

// What the details screens of saved and downloaded sets share: the set's
// terms in rows, spoken in the set's languages, with their pictures to enlarge.
class TermSetDetailsPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    explicit TermSetDetailsPresentationModel(QObject *parent = nullptr);
    ~TermSetDetailsPresentationModel() override;

    const std::shared_ptr<QuizletTermSet> &termSet() const { return m_set; }
    TermEntryRowRequests &rowRequests() const { return *m_requests; }

    void BecomeActive(const QVariant &data = {}) override;
    void setupEventBindings() override;
    void removeEventBindings() override;

protected:
    TermSetDetailsView *view() const;
    virtual bool &rowsExpandingFlag() const = 0;
    // The set's entries in index order become the rows of the list.
    void showEntries();
    // The screen is left: the set is let go.
    void releaseTermSet();

private:
    std::shared_ptr<QuizletTermSet> m_set;
    std::unique_ptr<TermEntryRowRequests> m_requests;
};
