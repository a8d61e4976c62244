#pragma once

#include <QMetaObject>
#include <QString>
#include <QUrl>
#include <memory>

// A sound effect built into the application.
struct EmbeddedSound
{
    QUrl source;
};

// The embedded sound effects. Every entry is a writable property naming its
// WAV resource, so EmbeddedDataUtil::getPropertyNames<Sounds>() lists the
// entries like those of any other asset table.
class Sounds
{
    Q_GADGET
    Q_PROPERTY(QString a3 MEMBER a3)
    Q_PROPERTY(QString clink MEMBER clink)
    Q_PROPERTY(QString d5right MEMBER d5right)
    Q_PROPERTY(QString c2wrong MEMBER c2wrong)
    Q_PROPERTY(QString timertick MEMBER timertick)
    Q_PROPERTY(QString FoundWord1 MEMBER FoundWord1)
    Q_PROPERTY(QString distractingTileExplosion MEMBER distractingTileExplosion)
    Q_PROPERTY(QString bonusTileWon MEMBER bonusTileWon)
    Q_PROPERTY(QString stageStart MEMBER stageStart)
    Q_PROPERTY(QString stageNotPassed MEMBER stageNotPassed)
    Q_PROPERTY(QString stageEnd MEMBER stageEnd)
    Q_PROPERTY(QString wrongTileTapped MEMBER wrongTileTapped)

public:
    QString a3 = QStringLiteral(":/sounds/a3.wav");
    QString clink = QStringLiteral(":/sounds/clink.wav");
    QString d5right = QStringLiteral(":/sounds/d5right.wav");
    QString c2wrong = QStringLiteral(":/sounds/c2wrong.wav");
    QString timertick = QStringLiteral(":/sounds/timertick.wav");
    QString FoundWord1 = QStringLiteral(":/sounds/FoundWord1.wav");
    QString distractingTileExplosion = QStringLiteral(":/sounds/distractingTileExplosion.wav");
    QString bonusTileWon = QStringLiteral(":/sounds/bonusTileWon.wav");
    QString stageStart = QStringLiteral(":/sounds/stageStart.wav");
    QString stageNotPassed = QStringLiteral(":/sounds/stageNotPassed.wav");
    QString stageEnd = QStringLiteral(":/sounds/stageEnd.wav");
    QString wrongTileTapped = QStringLiteral(":/sounds/wrongTileTapped.wav");

    // The resource path of an entry, or an empty text for an unknown name.
    static QString resourcePath(const QString &name);
    // A new instance of an entry's sound, or null for an unknown name.
    static std::shared_ptr<EmbeddedSound> create(const QString &name);
};
