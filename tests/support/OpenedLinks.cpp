/*
 * Hooks the app's URL opener with a lambda that holds this, so the destructor must unhook it.
 */
#include "support/OpenedLinks.h"

#include "app/VekAppMobile.h"

OpenedLinks::OpenedLinks(std::function<bool(const QUrl &)> opens)
{
    VekAppMobile::setUrlOpener([this, opens = std::move(opens)](const QUrl &url) {
        urls << url;
        return !opens || opens(url);
    });
}

OpenedLinks::~OpenedLinks() { VekAppMobile::setUrlOpener({}); }
