#pragma once

#include "views/ViewWithPresenter.h"

#include "views/popups/TermSetErrorPopup.h"

#include <QPointer>
#include <functional>

class AutoScalingTextArea;
class BackButton;
class QListWidget;
class QVBoxLayout;

// Term set: the screen's layout; its behaviour lives in its presentation model.
// It serves both a saved set ("LocalDetail") and a downloaded preview
// ("RemoteDetail").
class TermSetDetailsView : public ViewWithPresenter
{
    Q_OBJECT
    Q_PROPERTY(QString helpPageLinkName READ helpPageLinkName CONSTANT)
public:
    explicit TermSetDetailsView(QWidget *parent = nullptr);
    ~TermSetDetailsView() override;

    QString helpPageLinkName() const { return QStringLiteral("List_Preview"); }
    QVBoxLayout *content() const { return m_content; }
    AutoScalingTextArea *titleLabel() const { return m_titleLabel; }
    BackButton *btnBack() const { return m_btnBack; }
    QListWidget *lstWords() const { return m_lstWords; }
    TermSetErrorPopup *termSetsDetailsErrorPopup() const { return m_notice; }

    // Opens the too-few-terms notice over the main window, at most once for
    // this screen; closing it calls `onClose`, unless this screen is gone.
    void showTermSetsDetailsErrorPopup(std::function<void()> onClose);

private:
    QVBoxLayout *m_content;
    AutoScalingTextArea *m_titleLabel;
    BackButton *m_btnBack;
    QListWidget *m_lstWords;
    QPointer<TermSetErrorPopup> m_notice;
};
