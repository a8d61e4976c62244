#pragma once

#include "platform/Clock.h"
#include "support/TestSupport.h"

#include <QObject>
#include <memory>

// A test class each of whose tests runs on a profile of its own, with no UI
// timer left over from the test before.
class FreshProfileTest : public QObject
{
    Q_OBJECT

protected:
    QString profilePath() const { return m_profile->path(); }

private Q_SLOTS:
    void init()
    {
        m_profile = std::make_unique<TemporaryProfile>();
        Clock::ui().purge();
    }
    void cleanup() { m_profile.reset(); }

private:
    std::unique_ptr<TemporaryProfile> m_profile;
};
