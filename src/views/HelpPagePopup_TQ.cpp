/*
 * Builds a panel with a short text above two buttons, one closing the pop-up and one closing it
 * and then asking the application's model for the quick start.
 */
#include "views/HelpPagePopup_TQ.h"

#include "app/VekAppMobile.h"
#include "events/ApplicationEvent.h"
#include "views/components/nativetext/RichTextArea.h"
#include "views_presenter/ApplicationViewPresentationModel.h"

#include <QPushButton>
#include <QVBoxLayout>

HelpPagePopup_TQ::HelpPagePopup_TQ(QWidget *parent) : PopUp(parent)
{
    auto *layout = new QVBoxLayout(panel());
    auto *text = new RichTextArea(panel());
    text->setObjectName(QStringLiteral("helpText"));
    text->setDescriptionTextFlow(tr("<p>Find each term's tiles on the board, <b>in order</b>, along neighbouring "
                                    "stacks.</p>"));
    layout->addWidget(text);
    auto *tutorial = new QPushButton(tr("Open the quick start"), panel());
    tutorial->setObjectName(QStringLiteral("quickstartLink"));
    layout->addWidget(tutorial);
    auto *done = new QPushButton(tr("Close"), panel());
    done->setObjectName(QStringLiteral("closeButton"));
    layout->addWidget(done);
    connect(tutorial, &QPushButton::clicked, this, &HelpPagePopup_TQ::openQuickstart);
    connect(done, &QPushButton::clicked, this, [this] { close(); });
}

void HelpPagePopup_TQ::openQuickstart()
{
    // The pop-up is told to close before the event goes out, so the quick start is requested after
    // the help has begun to leave. Without an application object or its model, the click does
    // nothing more than close.
    close();
    VekAppMobile *app = VekAppMobile::instance();
    if (app && app->model) {
        ApplicationEvent show(ApplicationEvent::SHOW_QUICKSTART_VIEW);
        app->model->publicDispatch(show);
    }
}
