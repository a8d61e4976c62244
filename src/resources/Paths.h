#pragma once

#include <QObject>
#include <QString>

// Holds the board path table, written at build time by tools/pathtable.
class Paths
{
    Q_GADGET
    Q_PROPERTY(QString paths MEMBER paths)
public:
    QString paths = QStringLiteral(":/resources/paths/paths.bin");
};
