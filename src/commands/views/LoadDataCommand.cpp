/*
 * Starts the loading controller and turns a standard exception from it into a log entry and a
 * notice.
 */
#include "commands/views/LoadDataCommand.h"

#include "conf/ParametersLoadingHelper.h"
#include "controller/LoadingController.h"
#include "views/NoticePopup.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStartup, "tallow.commands.startup")

void LoadDataCommand::inject(Injector &injector)
{
    m_loading = &injector.getInstance<LoadingController>();
    // The returned reference is dropped; the call is there to have the singleton made before
    // execute() runs.
    injector.getInstance<ParametersLoadingHelper>();
}

void LoadDataCommand::execute()
{
    try {
        m_loading->startLoading();
    } catch (const std::exception &e) {
        qCCritical(lcStartup) << "start-up loading failed:" << e.what();
        NoticePopup::showStartupFailure(QString::fromUtf8(e.what()));
    }
}
