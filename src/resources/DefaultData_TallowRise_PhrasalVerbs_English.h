/*
 * Lists the resource paths of the English phrasal-verb sets as reflected properties of a plain
 * value type. The members hold paths, not the JSON itself, so a reader still has to open each
 * file.
 */
#pragma once

#include <QObject>
#include <QString>

// The ten default term sets of phrasal verbs with English definitions, one embedded
// file per member.
class DefaultData_TallowRise_PhrasalVerbs_English
{
    // Gives the class a static meta-object without making it a QObject. A further set needs a
    // Q_PROPERTY line beside its member, or lookups by property name will not find it.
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
    QString data1 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_English/data1.json");
    QString data2 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_English/data2.json");
    QString data3 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_English/data3.json");
    QString data4 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_English/data4.json");
    QString data5 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_English/data5.json");
    QString data6 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_English/data6.json");
    QString data7 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_English/data7.json");
    QString data8 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_English/data8.json");
    QString data9 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_English/data9.json");
    // Sorted as text, "data10" would come before "data2"; the declaration order keeps the numeric
    // sequence.
    QString data10 = QStringLiteral(":/resources/defaultdata/PhrasalVerbs_English/data10.json");
};
