/*
 * Checks a filter that drops objects whose named property equals one of the excluded values.
 * Matching an object is loose, so a number equals its text, while the list of excluded values
 * tells types apart. The function from generateFilterFunction returns true for an object to keep,
 * and it follows later changes to the list.
 */
#include "utils/FilterSelector.h"

#include <QtTest>

namespace {
// The id becomes a dynamic property, which can be read by name without being declared in the
// class.
struct Item : QObject
{
    explicit Item(const QVariant &id) { setProperty("quizletID", id); }
};
} // namespace

class TestFilterSelector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A number against a text compares as numbers, so " 123 " equals 123. Two texts compare as
    // texts, so "123" and "123.0" differ.
    void looseEquality_data()
    {
        QTest::addColumn<QVariant>("field");
        QTest::addColumn<QVariant>("excluded");
        QTest::addColumn<bool>("equal");
        QTest::newRow("number and its text") << QVariant(123) << QVariant("123") << true;
        QTest::newRow("text and its number") << QVariant("123") << QVariant(123) << true;
        QTest::newRow("64-bit number and text") << QVariant(qint64(123)) << QVariant("123") << true;
        QTest::newRow("number and padded text") << QVariant(123) << QVariant(" 123 ") << true;
        QTest::newRow("whole and fraction") << QVariant(123) << QVariant(123.0) << true;
        QTest::newRow("other number text") << QVariant(123) << QVariant("124") << false;
        QTest::newRow("number and word") << QVariant(123) << QVariant("abc") << false;
        QTest::newRow("texts differ by case") << QVariant("abc") << QVariant("ABC") << false;
        QTest::newRow("texts compare as texts") << QVariant("123") << QVariant("123.0") << false;
        QTest::newRow("same text") << QVariant("abc") << QVariant("abc") << true;
        QTest::newRow("true and 1") << QVariant(true) << QVariant(1) << true;
        QTest::newRow("no value and 0") << QVariant() << QVariant(0) << false;
        QTest::newRow("no value twice") << QVariant() << QVariant() << true;
    }
    void looseEquality()
    {
        QFETCH(QVariant, field);
        QFETCH(QVariant, excluded);
        QFETCH(bool, equal);
        QCOMPARE(FilterSelector::looseEquals(field, excluded), equal);
        FilterSelector filter(QStringLiteral("quizletID"));
        filter.addFilterType(excluded);
        // The same pair goes through the whole filter. An equal value means that the item is
        // dropped, hence the negation.
        QCOMPARE(filter.generateFilterFunction()(Item(field)), !equal);
    }

    void valuesAreListedOnceAndAddedLaterCount()
    {
        FilterSelector filter(QStringLiteral("quizletID"));
        // The function is made while the list is empty and is never made again, so each later
        // answer shows that it reads the current list.
        const auto keep = filter.generateFilterFunction();
        QVERIFY(keep(Item(123)));
        filter.addFilterType(QStringLiteral("123"));
        filter.addFilterType(QStringLiteral("123"));
        filter.addFilterType(123); // another type: listed beside the text
        QCOMPARE(filter.filterTypes().size(), 2);
        QVERIFY(!keep(Item(123)));
        filter.removeFilterType(QStringLiteral("999"));
        QCOMPARE(filter.filterTypes().size(), 2);
        // Removal goes by type as well: the text leaves and the number 123 stays listed.
        filter.removeFilterType(QStringLiteral("123"));
        QCOMPARE(filter.filterTypes(), QVariantList{123});
        filter.removeAllFilters();
        QVERIFY(keep(Item(123)));
    }
};

QTEST_MAIN(TestFilterSelector)
#include "tst_filterselector.moc"
