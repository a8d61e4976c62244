/*
 * Lists the resource paths of the Japanese-glossed phrasal-verb sets. Its property names equal
 * those of the English class and only the folder in the paths differs, so code that reads
 * properties by name can treat both alike.
 */
#pragma once

#include <QObject>
#include <QString>

// The ten default term sets of phrasal verbs with a Japanese gloss before an English example, one embedded
// file per member.
class DefaultData_TallowRise_PhrasalVerbs_Japanese
{
    // The meta-object reports properties in the order declared here, which keeps data10 last.
    // MEMBER makes each one readable and writable without accessor functions.
    Q_GADGET
    Q_PROPERTY(QString data1 MEMBER data1)
    Q_PROPERTY(QString data2 MEMBER data2)
    Q_PROPERTY(QString data3 MEMBER data3)
    Q_PROPERTY(QString data4 MEMBER data4)
    Q_PROPERTY(QString data5 MEMBER data5)
    Q_PROPERTY(QString data6 MEMBER data6)
    Q_PROPERTY(QString data7 MEMBER data7)
    Q_PROPERTY(QString data8 MEMBER data8)
    Q_PROPERTY(QString data9 MEMBER data9)
    Q_PROPERTY(QString data10 MEMBER data10)

public:
    // The ":/" prefix means Qt's resource system, so the file must be compiled into the program
    // under exactly this path.
    QString data1 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_Japanese/data1.json");
    QString data2 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_Japanese/data2.json");
    QString data3 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_Japanese/data3.json");
    QString data4 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_Japanese/data4.json");
    QString data5 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_Japanese/data5.json");
    QString data6 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_Japanese/data6.json");
    QString data7 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_Japanese/data7.json");
    QString data8 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_Japanese/data8.json");
    QString data9 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_Japanese/data9.json");
    QString data10 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_Japanese/data10.json");
};
