/*
 * Checks the replacement of texts and codes in one column of a table, and the link records that an
 * object writes about itself. The helper searchObject builds an object with five known layer
 * records, a test runs TABLES_SearchAndReplace on it, and searchedSoils reads the column back. The
 * return value counts changed records, not occurrences, while readOnly tells whether a lock
 * stopped the run. The replacement also sets record states and, for a general data field kept in
 * the register, LocRegUpdate.
 */
#include "projects/TK_KolvexObject.h"

#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "tables/KolvexTableServices.h"

#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// TESTSR: general data LONGNAME (also in the register) and REMARK, the layer table PLAIN with
// SOIL 3 and NOTE 4; SOIL holds "", "a*b", "sand", "fine sand", "sand sand".
TKOwned<TKClass_KolvexObject> searchObject()
{
    TKOwned<TKClass_KolvexObject> object = NewCustomerObject(u"TESTSR"_s, {u"LONGNAME"_s, u"REMARK"_s},
                                                             {{u"PLAIN"_s, 2, {u"SOIL@3"_s, u"NOTE"_s}}});
    TKClass_Table& table = *object->TABLES_TableNeeded(u"PLAIN"_s);
    // The order matters, as the expected lists are compared by position: record 0 is the empty one
    // and record 4 holds the word twice.
    for (const QString& soil : {QString(), u"a*b"_s, u"sand"_s, u"fine sand"_s, u"sand sand"_s})
        AddValues(table, {{2, u"1"_s}, {3, soil}});
    return object;
}

QStringList searchedSoils(const TKClass_KolvexObject& object)
{
    QStringList result;
    const TKClass_Table* table = object.TABLES_FindTable(u"PLAIN"_s);
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i)
        result.append(table->GetRecord(i)->GetValue(3));
    return result;
}

class SearchReplaceTest : public KolvexObjectFixture {};

// Codes of a dictionary field are replaced as codes, each occurrence; a record counts once.
TEST_F(SearchReplaceTest, CodesOfADictionaryFieldAreReplacedAsCodes)
{
    // Held in a local so that the dictionary stays registered until the replacement has looked up
    // the field's codes.
    const SingleDictionaryRegistration registration(u"SRCODES"_s, {u"S"_s, u"G"_s, u"U"_s});
    TKOwned<TKClass_KolvexObject> object = searchObject();
    object->TABLES_FindStructure(u"PLAIN"_s)->FieldDefs()->FindFieldDef(u"NOTE"_s)->SetField_Dic(u"SRCODES"_s);
    TKClass_Table& table = *object->TABLES_TableNeeded(u"PLAIN"_s);
    // Searching for G changes "G,S,G" in two places but counts it once, and "SG,G" becomes "SG,U"
    // because SG is a different code. With the other three records untouched the count is 2.
    const QStringList notes{u"G,S,G"_s, u"S"_s, u"SG,G"_s, QString(), u"U"_s};
    for (qsizetype i = 0; i < notes.size(); ++i)
        table.GetRecord(i)->SetValue(4, notes.at(i));
    // Starts as true so that the check below shows that the call clears it.
    bool readOnly = true;
    EXPECT_EQ(object->TABLES_SearchAndReplace(u"PLAIN"_s, u"NOTE"_s, u"G"_s, u"U"_s, readOnly, false), 2);
    EXPECT_FALSE(readOnly);
    QStringList after;
    for (qsizetype i = 0; i < table.GetRecordCount(); ++i)
        after.append(table.GetRecord(i)->GetValue(4));
    EXPECT_EQ(after, (QStringList{u"U,S,U"_s, u"S"_s, u"SG,U"_s, QString(), u"U"_s}));
}

TEST_F(SearchReplaceTest, ReplacesTextsWithAndWithoutWildcards)
{
    struct Case {
        const char* Name;
        QString Search;
        QString Replace;
        bool WildCard;
        bool OnlyEmpty;
        QStringList Expected;
        qint32 Count;
    };
    // Some results need a closer look. The text "sand s" is no match for the whole of "sand sand",
    // so it is searched literally and its first six characters become X, which leaves "Xand". The
    // pattern "* *" reaches the empty record besides the two with a blank, which makes 3, and the
    // last case narrows that to the empty one.
    const QList<Case> cases{
        {"* with wildcards reaches every record, empty ones too", u"*"_s, u"X"_s, true, false,
         {u"X"_s, u"X"_s, u"X"_s, u"X"_s, u"X"_s}, 5},
        {"* without wildcards is a literal", u"*"_s, u"X"_s, false, false,
         {u""_s, u"aXb"_s, u"sand"_s, u"fine sand"_s, u"sand sand"_s}, 1},
        {"* * reaches empty fields and fields with a blank", u"* *"_s, u"X"_s, true, false,
         {u"X"_s, u"a*b"_s, u"sand"_s, u"X"_s, u"X"_s}, 3},
        {"a pattern matching the whole text replaces it whole", u"s?nd"_s, u"X"_s, true, false,
         {u""_s, u"a*b"_s, u"X"_s, u"fine sand"_s, u"sand sand"_s}, 1},
        {"a pattern not matching the whole text is searched as it stands", u"sand s"_s, u"X"_s, true, false,
         {u""_s, u"a*b"_s, u"sand"_s, u"fine sand"_s, u"Xand"_s}, 1},
        {"a plain text at its first occurrence; records count once", u"sand"_s, u"clay"_s, false, false,
         {u""_s, u"a*b"_s, u"clay"_s, u"fine clay"_s, u"clay sand"_s}, 3},
        {"case matters", u"SAND"_s, u"X"_s, true, false,
         {u""_s, u"a*b"_s, u"sand"_s, u"fine sand"_s, u"sand sand"_s}, 0},
        {"only empty fields", u"* *"_s, u"X"_s, true, true,
         {u"X"_s, u"a*b"_s, u"sand"_s, u"fine sand"_s, u"sand sand"_s}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A replacement changes the records, so every case starts from a new object.
        TKOwned<TKClass_KolvexObject> object = searchObject();
        bool readOnly = true;
        // The field is declared as SOIL and asked for as "soil", so its name is matched without
        // regard to case.
        EXPECT_EQ(object->TABLES_SearchAndReplace(u"PLAIN"_s, u"soil"_s, c.Search, c.Replace, readOnly, c.WildCard,
                                                  c.OnlyEmpty),
                  c.Count);
        EXPECT_FALSE(readOnly);
        EXPECT_EQ(searchedSoils(*object), c.Expected);
        const TKClass_Table* table = object->TABLES_FindTable(u"PLAIN"_s);
        // A record must be marked as updated exactly when its text differs from that of an
        // untouched object. A record that was searched without a hit must not be marked, nor may a
        // changed one be missed.
        for (qsizetype i = 0; i < table->GetRecordCount(); ++i)
            EXPECT_EQ(table->GetRecord(i)->RecordState() == trst_update, searchedSoils(*object).at(i) != searchedSoils(*searchObject()).at(i))
                << i;
        EXPECT_FALSE(object->LocRegUpdate);
    }
}

TEST_F(SearchReplaceTest, ReadOnlyAndMissingTablesAndFields)
{
    TKOwned<TKClass_KolvexObject> object = searchObject();
    bool readOnly = true;
    // An unknown table or field gives 0 like a search without a hit. It does not count as
    // read-only, so readOnly is cleared and the two reasons for 0 stay distinguishable.
    EXPECT_EQ(object->TABLES_SearchAndReplace(u"NOTABLE"_s, u"SOIL"_s, u"*"_s, u"X"_s, readOnly, true), 0);
    EXPECT_FALSE(readOnly);
    EXPECT_EQ(object->TABLES_SearchAndReplace(u"PLAIN"_s, u"NOFIELD"_s, u"*"_s, u"X"_s, readOnly, true), 0);
    EXPECT_FALSE(readOnly);

    TKClass_TableStructure* structure = object->TABLES_FindTable(u"PLAIN"_s)->GetTableStructure();
    // This locks a single field. NOTE in the same table can still be replaced, and "*" reaches all
    // five of its empty values.
    structure->FieldDefs()->FindFieldDef(u"SOIL"_s)->SetIsReadOnly(true);
    EXPECT_EQ(object->TABLES_SearchAndReplace(u"PLAIN"_s, u"SOIL"_s, u"*"_s, u"X"_s, readOnly, true), 0);
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(object->TABLES_SearchAndReplace(u"PLAIN"_s, u"NOTE"_s, u"*"_s, u"X"_s, readOnly, true), 5);
    EXPECT_FALSE(readOnly);

    // This locks the whole table. NOTE holds X in all five records since the last replacement, so
    // without the lock the search below would change every one of them.
    structure->Description()->SetOptionBit(TKClass_TableDescription::OptReadOnly, true);
    EXPECT_EQ(object->TABLES_SearchAndReplace(u"PLAIN"_s, u"NOTE"_s, u"X"_s, u"Y"_s, readOnly, false), 0);
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(searchedSoils(*object), searchedSoils(*searchObject()));
}

TEST_F(SearchReplaceTest, GeneralDataFieldOfTheRegisterMarksTheRegisterRow)
{
    TKOwned<TKClass_KolvexObject> object = searchObject();
    // The general data table is found by its type number 1; the cast selects the look-up by number
    // instead of by name.
    const QString general = object->TABLES_FindStructure(quint16(1))->Description()->Tab_Desc();
    object->TABLES_TableNeeded(general)->GetRecord(0)->SetValueByFieldName(u"LONGNAME"_s, u"Well one"_s);
    object->TABLES_TableNeeded(general)->GetRecord(0)->SetValueByFieldName(u"REMARK"_s, u"dry"_s);
    bool readOnly = false;

    // REMARK is changed but is not kept in the register, so the flag stays off.
    EXPECT_EQ(object->TABLES_SearchAndReplace(general, u"REMARK"_s, u"dry"_s, u"wet"_s, readOnly, false), 1);
    EXPECT_FALSE(object->LocRegUpdate);
    // The flag depends on the field and not on a hit: "two" does not occur in "Well one" and
    // nothing is replaced, yet the register row is marked.
    EXPECT_EQ(object->TABLES_SearchAndReplace(general, u"LONGNAME"_s, u"two"_s, u"three"_s, readOnly, false), 0);
    EXPECT_TRUE(object->LocRegUpdate);
    EXPECT_EQ(object->TABLES_FindTable(general)->GetRecord(0)->GetValue(u"LONGNAME"_s), u"Well one"_s);
}

TEST_F(SearchReplaceTest, LinkRecordCarriesTheObjectsOwnINVID)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    // The object has number 7 and the target number 12. Fields 2 and 4 of the new record take the
    // object's own INVID, field 3 the target's and field 5 the kind of link.
    object->TABLES_InsertLink(12, u"AB12340012BOR000"_s, u"BOR"_s);
    const TKClass_Table* links = object->TABLES_FindTable(u"LINKS"_s);
    ASSERT_NE(links, nullptr);
    ASSERT_EQ(links->GetRecordCount(), 1);
    const TKClass_Record* record = links->GetRecord(0);
    EXPECT_EQ(record->GetValue(2), u"AB12340007BOR000"_s);
    EXPECT_EQ(record->GetValue(3), u"AB12340012BOR000"_s);
    EXPECT_EQ(record->GetValue(4), u"AB12340007BOR000"_s);
    EXPECT_EQ(record->GetValue(5), u"BOR"_s);
    EXPECT_EQ(record->RecordID, 1);

    // The second link goes into the same table, so the pointer obtained above is still good, and
    // the record ID continues with 2.
    object->TABLES_InsertLink(12, u"AB12340013BOR000"_s, u"BOR"_s);
    ASSERT_EQ(links->GetRecordCount(), 2);
    EXPECT_EQ(links->GetRecord(1)->RecordID, 2);
    // A type without table: nothing.
    object->TABLES_InsertLink(77, u"AB12340013BOR000"_s, u"BOR"_s);
}

} // namespace
