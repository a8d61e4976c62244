#pragma once

#include <QString>
#include <QTemporaryDir>

// Points every store and the app's data folder at a fresh temporary folder
// for the life of the object.
class TemporaryProfile
{
public:
    TemporaryProfile();
    ~TemporaryProfile();
    QString path() const { return m_dir.path(); }
    QString databasePath() const;

private:
    QTemporaryDir m_dir;
};

// The source tree, for tests that read committed files.
QString sourceDir();
