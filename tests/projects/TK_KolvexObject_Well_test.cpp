/*
 * Checks the well data of TKClass_KolvexObject: borehole queries, the pairing of pipe elements
 * with filter records, well versions, copies between objects and label macros. Tests build a well
 * through the fixtures, fill table records by field number, call a WELL_ or TTABS_ method and
 * compare the records afterwards. The central rule under test is that an element with a
 * measuring-point code and its filter record share one INVID and the same depths. Edits made in
 * the pipe strings (RTTabs) pass through the plain tables and, for versioned wells, on into the
 * versioned tables. Tests that depend on code meanings install a WellCodeRegistration before they
 * create a well.
 */
#include "projects/TK_KolvexObject.h"

#include "projects/KolvexWellText.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "dictionaries/DictionaryClasses.h"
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
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/Well_fixture.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace WellTest {

using namespace WellFixture;

// Adds the dictionary classes to what the base fixture registers, because WellCodeRegistration
// creates TKClass_Dictionary objects and adds TKClass_DictionaryCode items by class.
class WellTest : public KolvexObjectFixture {
protected:
    void RegisterClasses() override
    {
        KolvexObjectFixture::RegisterClasses();
        RegisterDictionaryClasses();
    }
};

// Well-design codes "ASBEL": "fir" (filter pipe, a measuring-point code), "vr" (plain pipe),
// "sum" (sump). SEP3 drilling methods "S3ASBBV" ("dr" drilling, "sp" flushing) and pipe
// materials "S3ASBRM" ("pvc" PVC pipe); "S3ASBBW" is not registered.
class WellCodeRegistration : public IKolvexDictionaryRegistration {
public:
    // The dictionaries are filled before the object installs itself, so a lookup that arrives
    // through the installed registration finds the complete set. The registration that was active
    // until then is kept for the destructor.
    WellCodeRegistration()
    {
        add(u"ASBEL"_s, {{u"fir"_s, u"fir pipe"_s}, {u"vr"_s, u"vr pipe"_s}, {u"sum"_s, u"sum pipe"_s}});
        add(u"S3ASBBV"_s, {{u"dr"_s, u"drilling"_s}, {u"sp"_s, u"flushing"_s}});
        add(u"S3ASBRM"_s, {{u"pvc"_s, u"PVC pipe"_s}});
        FPrevious = InstallKolvexDictionaryRegistration(this);
    }
    // Puts the earlier registration back, so the codes of one test don't reach the next. The tests
    // declare this object before their wells; locals are destroyed in reverse order, so the
    // dictionaries outlive the wells that may look them up.
    ~WellCodeRegistration() { InstallKolvexDictionaryRegistration(FPrevious); }
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        // Names and Dictionaries are parallel lists: the index of the matching name is the index
        // of its dictionary. Case is ignored, so "asbel" finds "ASBEL". The returned pointer stays
        // owned by this object, and an unregistered descriptor gives null.
        for (size_t i = 0; i < Names.size(); ++i) {
            if (Names[i].compare(descriptor, Qt::CaseInsensitive) == 0)
                return Dictionaries[i].get();
        }
        return nullptr;
    }

    std::vector<QString> Names;
    std::vector<TKOwned<TKClass_Dictionary>> Dictionaries;

private:
    void add(const QString& descriptor, const QList<std::pair<QString, QString>>& codes)
    {
        TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        dictionary->PrepareEmptyDictionary(descriptor, descriptor, u",;"_s, 0, 1);
        for (const auto& [code, longText] : codes) {
            // The collection hands back its general item type, so the new item is cast to the code
            // class before its code, text and flag can be set.
            auto* item = ObjectAs<TKClass_DictionaryCode>(
                dictionary->Codes()->AddClassToCollection(TK_KolvexClass::Of<TKClass_DictionaryCode>()));
            item->SetCode(code);
            item->SetDefaultLong(longText);
            // This flag is what makes an element a filter for WELL_CheckINVIDs. Only "fir" gets
            // it; changing an element from "fir" to "vr" or back therefore removes or creates its
            // INVID in the tests below.
            item->SetSyntaxOptionMeasurementPoint(code == u"fir"_s);
        }
        // Runs once after the loop, when the codes have their text and flag.
        dictionary->REFRESH_CodesRuntimes();
        // Both lists must grow together, otherwise GetDictionaryByDescriptor would pair a name
        // with the wrong dictionary. The move hands ownership of the dictionary to the list.
        Names.push_back(descriptor);
        Dictionaries.push_back(std::move(dictionary));
    }

    IKolvexDictionaryRegistration* FPrevious = nullptr;
};

// The values stay text, exactly as the record holds them: a row with "2" is not equal to one with
// "2.00". Expected rows therefore also pin the number format that the code under test writes.
struct FilterRow {
    QString InvID;
    QString Top;
    QString Bottom;
    bool operator==(const FilterRow&) const = default;
};

// Reads three neighbouring fields, starting with the INVID, in record order. The plain table FILT
// has them at 2, 3 and 4; the versioned table WVFI has the version in field 2, so callers pass 3
// and get fields 3, 4 and 5.
std::vector<FilterRow> filterRows(const TKClass_Table& filters, qint32 invField = 2)
{
    std::vector<FilterRow> rows;
    for (qsizetype i = 0; i < filters.GetRecordCount(); ++i) {
        const TKClass_Record* record = filters.GetRecord(i);
        rows.push_back({record->GetValue(invField), record->GetValue(invField + 1), record->GetValue(invField + 2)});
    }
    return rows;
}

// GoogleTest finds this function by its name and argument type and uses it in failure messages,
// where a row then reads like "AB12340005FIL001 2.00-4.00" instead of a dump of bytes.
void PrintTo(const FilterRow& row, std::ostream* os)
{
    *os << row.InvID.toStdString() << " " << row.Top.toStdString() << "-" << row.Bottom.toStdString();
}

// ---------------------------------------------------------------------------------------------
// Queries

TEST_F(WellTest, BoreholeDiameterAtDepthTakesTheFirstIntervalInRecordOrder)
{
    TKOwned<TKClass_KolvexObject> well = newWell(false);
    TKClass_Table& bore = table(*well, u"BORE"_s);
    addRecord(bore, {{2, u"0"_s}, {3, u"4"_s}, {4, u"400"_s}});
    addRecord(bore, {{2, u"4"_s}, {3, u"10"_s}, {4, u"300"_s}});
    // A gap between 10 and 12.
    addRecord(bore, {{2, u"12"_s}, {3, u"15.5"_s}, {4, u"200"_s}});
    struct Case {
        double Depth;
        bool Found;
        qint32 Diameter;
    };
    // Both ends of an interval belong to it. Depth 4.0 lies in 0-4 and in 4-10, and the earlier
    // record wins with 400; 4.01 lies only in the second and gives 300. 11.0 falls into the gap,
    // while 16.0 and -0.5 lie outside all the intervals.
    const Case cases[] = {{0.0, true, 400}, {2.0, true, 400}, {4.0, true, 400},  {4.01, true, 300},
                          {10.0, true, 300}, {11.0, false, -1}, {15.5, true, 200}, {16.0, false, -1},
                          {-0.5, false, -1}};
    for (const Case& c : cases) {
        // Set to -1 anew for each depth, so the comparison also shows that a failed search leaves
        // the caller's variable alone.
        qint32 diameter = -1;
        EXPECT_EQ(well->WELL_FindBoreholeDiameter(c.Depth, diameter), c.Found) << c.Depth;
        EXPECT_EQ(diameter, c.Diameter) << c.Depth;
    }
    // A well to which no borehole record was added must answer false as well.
    TKOwned<TKClass_KolvexObject> noBorehole = newWell(false);
    qint32 diameter = -1;
    EXPECT_FALSE(noBorehole->WELL_FindBoreholeDiameter(1.0, diameter));
}

TEST_F(WellTest, HasDataAndLockedElementINVIDs)
{
    TKOwned<TKClass_KolvexObject> well = newWell(false);
    // Starts as true so that the check after the call proves WELL_HasData writes the flag even
    // when it finds no data.
    bool locked = true;
    EXPECT_FALSE(well->WELL_HasData(locked));
    EXPECT_FALSE(locked);
    // An empty table is no data.
    table(*well, u"SPEC"_s);
    EXPECT_FALSE(well->WELL_HasData(locked));
    // Data alone doesn't lock the well. The lock appears further down, once an element with an
    // INVID is marked as used by measurements.
    addRecord(table(*well, u"SPEC"_s), {{2, u"pk"_s}, {3, u"1"_s}, {4, u"2"_s}});
    EXPECT_TRUE(well->WELL_HasData(locked));
    EXPECT_FALSE(locked);
    TKClass_Record* element = addElement(table(*well, u"PIPE"_s), u"AB12340005FIL001"_s, u"1"_s, u"fir"_s, u"2"_s,
                                         u"4"_s);
    element->UsedINV = uit_Mes;
    EXPECT_TRUE(well->WELL_HasData(locked));
    EXPECT_TRUE(locked);
    // Having versions depends on how the well was set up, not on its records: the second well
    // answers true although this test adds no version to it.
    EXPECT_FALSE(well->WELL_HasVersions());
    EXPECT_TRUE(newWell(false, true)->WELL_HasVersions());
}

TEST_F(WellTest, FindFilterByInvIDInPlainThenVersionedFilters)
{
    TKOwned<TKClass_KolvexObject> well = newWell(false, true);
    TKClass_Record* record = nullptr;
    TKClass_TableStructure* structure = nullptr;
    // With both filter tables still empty the search fails; the hits below show that the same call
    // reports the record together with the structure of the table it came from.
    EXPECT_FALSE(well->WELL_FindFilterByInvID(u"AB12340005FIL001"_s, record, structure));
    addRecord(table(*well, u"FILT"_s), {{2, u"AB12340005FIL001"_s}, {3, u"1"_s}, {4, u"2"_s}});
    TKClass_Record* versioned =
        addRecord(table(*well, u"WVFI"_s), {{2, u"1"_s}, {3, u"AB12340005FIL002"_s}, {4, u"3"_s}, {5, u"4"_s}});
    ASSERT_TRUE(well->WELL_FindFilterByInvID(u"AB12340005FIL001"_s, record, structure));
    EXPECT_EQ(record->GetValue(3), u"1"_s);
    EXPECT_EQ(structure->Description()->Tab_Desc(), u"FILT"_s);
    // FIL002 exists only in the versioned table, where the INVID is in field 3 and not 2, so the
    // search has to use the field position of the table it is looking through.
    ASSERT_TRUE(well->WELL_FindFilterByInvID(u"AB12340005FIL002"_s, record, structure));
    EXPECT_EQ(record, versioned);
    EXPECT_EQ(structure->Description()->Tab_Desc(), u"WVFI"_s);
    EXPECT_FALSE(well->WELL_FindFilterByInvID(u"AB12340005FIL009"_s, record, structure));
    // Both pointers still held the hit for FIL002 before this failed search. Null here proves that
    // a miss clears them, so a caller can't go on with an earlier result.
    EXPECT_EQ(record, nullptr);
    EXPECT_EQ(structure, nullptr);
}

TEST_F(WellTest, FindInvIDInPipeStringTablesTakesTheLastTable)
{
    TKOwned<TKClass_KolvexObject> well = newWell(false);
    // Zero would be a valid index, so the three results start at 0 to show that the call without
    // pipe strings really sets them to -1.
    qint32 tab = 0, row = 0, recID = 0;
    well->WELL_FindInvIDInRTTabs(u"X"_s, tab, row, recID);
    EXPECT_EQ(std::tuple(tab, row, recID), std::tuple(-1, -1, -1));
    TKClass_Table& pipes = table(*well, u"PIPE"_s);
    addElement(pipes, u"AB12340005FIL001"_s, u"1"_s, u"fir"_s, u"2"_s, u"4"_s);
    addElement(pipes, u"AB12340005FIL002"_s, u"1"_s, u"fir"_s, u"5"_s, u"6"_s);
    // The same INVID now stands in pipe string 1 and in pipe string 2, which makes the choice
    // between several hits visible.
    addElement(pipes, u"AB12340005FIL002"_s, u"2"_s, u"fir"_s, u"5"_s, u"6"_s);
    well->RUNTIME_PrepareTempTables();
    ASSERT_TRUE(well->RTTabs);
    // One table per pipe string 1 to 9.
    ASSERT_EQ(well->RTTabs->Count(), 9);
    struct Case {
        QString InvID;
        qint32 Tab, Row, RecID;
    };
    // Tables count from 0, so pipe string 2 is table 1. FIL002 is the second row of table 0 and
    // the first row of table 1; the later table wins with row 0. Record ID 3 belongs to the third
    // element added to PIPE, so the rows in the pipe strings keep the IDs of their source records.
    const Case cases[] = {{u"AB12340005FIL001"_s, 0, 0, 1}, {u"AB12340005FIL002"_s, 1, 0, 3}, {u"none"_s, -1, -1, -1}};
    for (const Case& c : cases) {
        well->WELL_FindInvIDInRTTabs(c.InvID, tab, row, recID);
        EXPECT_EQ(std::tuple(tab, row, recID), std::tuple(c.Tab, c.Row, c.RecID)) << c.InvID.toStdString();
    }
}

// ---------------------------------------------------------------------------------------------
// Filter consistency

TEST_F(WellTest, CheckINVIDsFollowsCodeChangesOfElements)
{
    WellCodeRegistration codes;
    TKOwned<TKClass_KolvexObject> well = newWell(false);
    TKClass_Table& pipes = table(*well, u"PIPE"_s);
    TKClass_Table& filters = table(*well, u"FILT"_s);
    // Fields of an element in PIPE: 2 INVID, 3 pipe string, 4 code, 5 top, 6 bottom, 7 diameter.
    // The filter record repeats the INVID and the two depths in its fields 2, 3 and 4.
    TKClass_Record* first = addElement(pipes, u"AB12340005FIL001"_s, u"1"_s, u"fir"_s, u"2.00"_s, u"4.00"_s);
    TKClass_Record* second = addElement(pipes, u"AB12340005FIL002"_s, u"1"_s, u"fir"_s, u"6.00"_s, u"8.00"_s);
    addElement(pipes, QString(), u"1"_s, u"vr"_s, u"0.00"_s, u"2.00"_s);
    addRecord(filters, {{2, u"AB12340005FIL001"_s}, {3, u"2.00"_s}, {4, u"4.00"_s}});
    addRecord(filters, {{2, u"AB12340005FIL002"_s}, {3, u"6.00"_s}, {4, u"8.00"_s}});
    // Consistent: nothing changes.
    EXPECT_FALSE(well->WELL_CheckINVIDs(u"PIPE"_s));
    EXPECT_EQ(filters.GetRecordCount(), 2);

    // The first element becomes a plain pipe.
    first->SetValue(4, u"vr"_s);
    // Without the measuring-point code the element loses its INVID and the filter record with that
    // INVID is deleted. Nothing uses the interval here; a used one would have stayed.
    EXPECT_TRUE(well->WELL_CheckINVIDs(u"PIPE"_s));
    EXPECT_EQ(first->GetValue(2), QString());
    EXPECT_EQ(first->RecordState(), trst_update);
    EXPECT_EQ(filterRows(filters), (std::vector<FilterRow>{{u"AB12340005FIL002"_s, u"6.00"_s, u"8.00"_s}}));

    // Back to a filter pipe: a new INVID and a new filter record of its depths.
    first->SetValue(4, u"fir"_s);
    EXPECT_TRUE(well->WELL_CheckINVIDs(u"PIPE"_s));
    // The number after the highest one present is taken: FIL002 is still there, so FIL003 follows.
    // FIL001 is free again but is not given out a second time while a higher number exists.
    EXPECT_EQ(first->GetValue(2), u"AB12340005FIL003"_s);
    EXPECT_EQ(first->RecordState(), trst_update);
    EXPECT_EQ(filterRows(filters), (std::vector<FilterRow>{{u"AB12340005FIL002"_s, u"6.00"_s, u"8.00"_s},
                                                            {u"AB12340005FIL003"_s, u"2.00"_s, u"4.00"_s}}));

    // Depths of an element move into its filter record.
    second->SetValue(6, u"9.00"_s);
    // The element leads and the filter follows: its bottom goes from 8.00 to 9.00 under an
    // unchanged INVID.
    EXPECT_TRUE(well->WELL_CheckINVIDs(u"PIPE"_s));
    EXPECT_EQ(filterRows(filters)[0], (FilterRow{u"AB12340005FIL002"_s, u"6.00"_s, u"9.00"_s}));
    EXPECT_EQ(filters.GetRecord(0)->RecordState(), trst_update);
    // A second run right after the first finds nothing left to do. The return value tells whether
    // anything changed, so false marks a settled state.
    EXPECT_FALSE(well->WELL_CheckINVIDs(u"PIPE"_s));
}

TEST_F(WellTest, CheckINVIDsRemovesFiltersWithoutElementAndCreatesTheFilterTable)
{
    WellCodeRegistration codes;
    TKOwned<TKClass_KolvexObject> well = newWell(false);
    TKClass_Table& pipes = table(*well, u"PIPE"_s);
    // A filter pipe without an INVID, for which both the number and the table of its filter record
    // have to be created.
    addElement(pipes, QString(), u"1"_s, u"fir"_s, u"2.00"_s, u"4.00"_s);
    // No filter table yet: it is created.
    ASSERT_EQ(well->TABLES_FindTable(u"FILT"_s), nullptr);
    EXPECT_TRUE(well->WELL_CheckINVIDs(u"PIPE"_s));
    TKClass_Table* filters = well->TABLES_FindTable(u"FILT"_s);
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(filterRows(*filters), (std::vector<FilterRow>{{u"AB12340005FIL001"_s, u"2.00"_s, u"4.00"_s}}));

    // No element carries FIL007 and nothing uses it, so the next check deletes it and leaves the
    // one filter that has an element.
    addRecord(*filters, {{2, u"AB12340005FIL007"_s}, {3, u"9"_s}, {4, u"10"_s}});
    EXPECT_TRUE(well->WELL_CheckINVIDs(u"PIPE"_s));
    EXPECT_EQ(filters->GetRecordCount(), 1);

    // Not an element table, or no such table: nothing happens.
    EXPECT_FALSE(well->WELL_CheckINVIDs(u"FILT"_s));
    EXPECT_FALSE(well->WELL_CheckINVIDs(u"NONE"_s));
}

TEST_F(WellTest, CheckINVIDsKeepsIntervalsThatMeasurementsOrDocumentsUse)
{
    WellCodeRegistration codes;
    struct Case {
        const char* Name;
        bool MarkElement;
        TSVO_UsedINVType Mark;
    };
    // The element is a plain pipe that still carries an INVID, which would normally cost it the
    // INVID and the filter. One mark on either side of the pair is enough to prevent both.
    const Case cases[] = {{"element used by measurements", true, uit_Mes},
                          {"filter used by measurements", false, uit_Mes},
                          {"filter used by documents", false, uit_Adc}};
    for (const Case& c : cases) {
        TKOwned<TKClass_KolvexObject> well = newWell(false);
        TKClass_Table& pipes = table(*well, u"PIPE"_s);
        TKClass_Table& filters = table(*well, u"FILT"_s);
        TKClass_Record* element =
            addElement(pipes, u"AB12340005FIL001"_s, u"1"_s, u"vr"_s, u"2.00"_s, u"4.00"_s);
        TKClass_Record* filter = addRecord(filters, {{2, u"AB12340005FIL001"_s}, {3, u"2.00"_s}, {4, u"4.00"_s}});
        (c.MarkElement ? element : filter)->UsedINV = c.Mark;
        QStringList kept;
        // False, because nothing was changed; the caller learns of the conflict from the list
        // alone. The element keeps its INVID although its code no longer asks for one, so that the
        // pair stays together.
        EXPECT_FALSE(well->WELL_CheckINVIDs(u"PIPE"_s, &kept)) << c.Name;
        EXPECT_EQ(element->GetValue(2), u"AB12340005FIL001"_s) << c.Name;
        EXPECT_EQ(filters.GetRecordCount(), 1) << c.Name;
        EXPECT_EQ(kept, QStringList{u"AB12340005FIL001"_s}) << c.Name;
    }
    // A used filter record without its element stays as well; an unused one goes.
    TKOwned<TKClass_KolvexObject> well = newWell(false);
    TKClass_Table& filters = table(*well, u"FILT"_s);
    // Creates an empty element table. The check needs one to work on, since a table name it can't
    // find makes it return without doing anything.
    table(*well, u"PIPE"_s);
    addRecord(filters, {{2, u"AB12340005FIL004"_s}, {3, u"1"_s}, {4, u"2"_s}})->UsedINV = uit_Adc;
    addRecord(filters, {{2, u"AB12340005FIL005"_s}, {3, u"3"_s}, {4, u"4"_s}});
    QStringList kept;
    // True because the unused FIL005 was deleted. The list names FIL004 only: it holds the
    // intervals that had to stay, not the ones that went.
    EXPECT_TRUE(well->WELL_CheckINVIDs(u"PIPE"_s, &kept));
    EXPECT_EQ(filterRows(filters), (std::vector<FilterRow>{{u"AB12340005FIL004"_s, u"1"_s, u"2"_s}}));
    EXPECT_EQ(kept, QStringList{u"AB12340005FIL004"_s});
}

TEST_F(WellTest, CheckINVIDsWithoutDictionaryChangesNothing)
{
    // No codes are registered in this test, so "fir" can't be recognised as a measuring-point
    // code. Treating it as a plain pipe would delete valid INVIDs and filters; the check must
    // leave both tables alone instead.
    TKOwned<TKClass_KolvexObject> well = newWell(false);
    TKClass_Table& pipes = table(*well, u"PIPE"_s);
    TKClass_Table& filters = table(*well, u"FILT"_s);
    TKClass_Record* element = addElement(pipes, u"AB12340005FIL001"_s, u"1"_s, u"fir"_s, u"2.00"_s, u"4.00"_s);
    addRecord(filters, {{2, u"AB12340005FIL001"_s}, {3, u"2.00"_s}, {4, u"4.00"_s}});
    EXPECT_FALSE(well->WELL_CheckINVIDs(u"PIPE"_s));
    EXPECT_EQ(element->GetValue(2), u"AB12340005FIL001"_s);
    EXPECT_EQ(filters.GetRecordCount(), 1);
}

TEST_F(WellTest, CheckINVIDsOfWellVersionsUsesTheShiftedFields)
{
    WellCodeRegistration codes;
    TKOwned<TKClass_KolvexObject> well = newWell(false, true);
    // The versioned element table has the version in field 2, which moves the element fields up by
    // one: 3 INVID, 4 pipe string, 5 code, 6 top, 7 bottom, 8 diameter.
    TKClass_Table& pipes = table(*well, u"WVRT"_s);
    // Version 2, no INVID, pipe string 1, filter code, 3 to 5 m.
    TKClass_Record* element =
        addRecord(pipes, {{2, u"2"_s}, {3, QString()}, {4, u"1"_s}, {5, u"fir"_s}, {6, u"3.00"_s}, {7, u"5.00"_s}});
    EXPECT_TRUE(well->WELL_CheckINVIDs(u"WVRT"_s));
    EXPECT_EQ(element->GetValue(3), u"AB12340005FIL001"_s);
    const TKClass_Table& filters = table(*well, u"WVFI"_s);
    ASSERT_EQ(filters.GetRecordCount(), 1);
    const TKClass_Record* filter = filters.GetRecord(0);
    // The new filter record takes over the version of its element. Without it the filter could not
    // be matched to that element at the next check.
    EXPECT_EQ(filter->GetValue(2), u"2"_s);
    EXPECT_EQ(filterRows(filters, 3)[0], (FilterRow{u"AB12340005FIL001"_s, u"3.00"_s, u"5.00"_s}));
    // The plain filter table is untouched.
    EXPECT_EQ(well->TABLES_GetRecordCount(u"FILT"_s), 0);
}

// A filter kept for its measurements after its element went keeps its number: new filters pass
// it. Depths compare as numbers.
TEST_F(WellTest, NewFiltersPassKeptNumbersAndDepthsCompareAsNumbers)
{
    WellCodeRegistration codes;
    TKOwned<TKClass_KolvexObject> well = newWell(false);
    TKClass_Table& pipes = table(*well, u"PIPE"_s);
    TKClass_Table& filters = table(*well, u"FILT"_s);
    addElement(pipes, u"AB12340005FIL001"_s, u"1"_s, u"fir"_s, u"2"_s, u"4.5"_s);
    addRecord(filters, {{2, u"AB12340005FIL001"_s}, {3, u"2.00"_s}, {4, u"4.50"_s}});
    // FIL002 has no element, but measurements use it, so its number remains taken.
    addRecord(filters, {{2, u"AB12340005FIL002"_s}, {3, u"6.00"_s}, {4, u"8.00"_s}})->UsedINV = uit_Mes;
    // Starts from records in the state trst_read, so the comparison below would reveal a needless
    // rewrite of "2.00" as "2".
    well->TABLES_ResetUpdateFlags();
    // "2" is the depth "2.00": nothing to change.
    QStringList kept;
    EXPECT_FALSE(well->WELL_CheckINVIDs(u"PIPE"_s, &kept));
    EXPECT_EQ(filters.GetRecord(0)->RecordState(), trst_read);
    EXPECT_EQ(kept, QStringList{u"AB12340005FIL002"_s});

    TKClass_Record* added = addElement(pipes, QString(), u"1"_s, u"fir"_s, u"9.00"_s, u"10.00"_s);
    EXPECT_TRUE(well->WELL_CheckINVIDs(u"PIPE"_s));
    // The highest number among the elements is 1, and counting from them alone would give FIL002,
    // which the kept filter still holds. The filter table has to be searched too, and so FIL003
    // follows.
    EXPECT_EQ(added->GetValue(2), u"AB12340005FIL003"_s);
    EXPECT_EQ(filterRows(filters), (std::vector<FilterRow>{{u"AB12340005FIL001"_s, u"2.00"_s, u"4.50"_s},
                                                            {u"AB12340005FIL002"_s, u"6.00"_s, u"8.00"_s},
                                                            {u"AB12340005FIL003"_s, u"9.00"_s, u"10.00"_s}}));
    // WELL_AddFilter assigns its number by the same rule: the highest number is now 3, so the
    // added element gets FIL004.
    well->WELL_AddFilter(1, 11, 12, 100, QString());
    EXPECT_EQ(pipes.GetRecord(pipes.GetRecordCount() - 1)->GetValue(2), u"AB12340005FIL004"_s);
}

TEST_F(WellTest, MergingPipeStringsChecksTheFilters)
{
    WellCodeRegistration codes;
    TKOwned<TKClass_KolvexObject> well = newWell(false);
    addElement(table(*well, u"PIPE"_s), QString(), u"1"_s, u"vr"_s, u"0.00"_s, u"2.00"_s);
    table(*well, u"FILT"_s);
    well->RUNTIME_PrepareTempTables();
    ASSERT_TRUE(well->RTTabs);
    // The new filter pipe goes into the table of pipe string 1, not into PIPE. It reaches PIPE
    // only through the merge below, which then has to give it an INVID.
    addElement(*well->RTTabs->Table(0), QString(), u"1"_s, u"fir"_s, u"2.00"_s, u"4.00"_s);
    qint32 recID = 0;
    // Kind 6 stands for the pipe elements. The merge writes the pipe strings back into PIPE, runs
    // the filter check and rebuilds the strings. The plain pipe from 0 to 2 m is row 0, so the
    // filter pipe appears as row 1 with its INVID.
    well->TTABS_UpdateTempTables(6, well->RTTabs, -1, -1, recID);
    EXPECT_EQ(filterRows(table(*well, u"FILT"_s)),
              (std::vector<FilterRow>{{u"AB12340005FIL001"_s, u"2.00"_s, u"4.00"_s}}));
    // The rebuilt pipe string carries the new INVID.
    EXPECT_EQ(well->RTTabs->Table(0)->GetRecord(1)->GetValue(2), u"AB12340005FIL001"_s);
}

TEST_F(WellTest, MergingPipeStringsReportsKeptIntervals)
{
    WellCodeRegistration codes;
    TKOwned<TKClass_KolvexObject> well = newWell(false);
    addElement(table(*well, u"PIPE"_s), u"AB12340005FIL001"_s, u"1"_s, u"fir"_s, u"2.00"_s, u"4.00"_s);
    addRecord(table(*well, u"FILT"_s), {{2, u"AB12340005FIL001"_s}, {3, u"2.00"_s}, {4, u"4.00"_s}})->UsedINV =
        uit_Mes;
    well->RUNTIME_PrepareTempTables();
    ASSERT_TRUE(well->RTTabs);
    // The filter pipe becomes a plain pipe, but measurements use its filter.
    well->RTTabs->Table(0)->GetRecord(0)->SetValue(4, u"vr"_s);
    qint32 recID = 0;
    QStringList kept;
    // The list passed here is handed through to the filter check, so a caller that merges pipe
    // strings can tell the user which intervals stayed although their element changed.
    well->TTABS_UpdateTempTables(6, well->RTTabs, -1, -1, recID, &kept);
    EXPECT_EQ(kept, QStringList{u"AB12340005FIL001"_s});
    EXPECT_EQ(filterRows(table(*well, u"FILT"_s)),
              (std::vector<FilterRow>{{u"AB12340005FIL001"_s, u"2.00"_s, u"4.00"_s}}));
    // The rebuilt row carries the INVID too. If it were lost here, the next merge would bring an
    // element without INVID back into PIPE and break the pair.
    EXPECT_EQ(well->RTTabs->Table(0)->GetRecord(0)->GetValue(2), u"AB12340005FIL001"_s);
}

// Versions 1 and 2 of a well; version 1 holds the filter pipe FIL001 (2-4 m) and its filter.
TKOwned<TKClass_KolvexObject> newVersionedWell()
{
    // Version 2 has an entry in the master table but neither elements nor filters, so tests can
    // add its first filter pipe and watch how it is numbered beside FIL001 of version 1.
    TKOwned<TKClass_KolvexObject> well = newWell(false, true);
    TKClass_Table& master = table(*well, u"WVTI"_s);
    addRecord(master, {{2, u"1"_s}, {3, u"first"_s}});
    addRecord(master, {{2, u"2"_s}, {3, u"second"_s}});
    addRecord(table(*well, u"WVRT"_s), {{2, u"1"_s}, {3, u"AB12340005FIL001"_s}, {4, u"1"_s}, {5, u"fir"_s},
                                        {6, u"2.00"_s}, {7, u"4.00"_s}, {8, u"100"_s}});
    addRecord(table(*well, u"WVFI"_s), {{2, u"1"_s}, {3, u"AB12340005FIL001"_s}, {4, u"2.00"_s}, {5, u"4.00"_s}});
    // The flags are cleared after filling, so that update marks found later come from the test's
    // own steps. The temporary version structures are prepared before a test loads a version with
    // TTABS_PrepareWELLVersion.
    well->TABLES_ResetUpdateFlags();
    well->TTABS_PrepareTempASBVersionsStructures();
    return well;
}

// The versioned filter rows of one version.
std::vector<FilterRow> versionFilterRows(const TKClass_Table& filters, const QString& version)
{
    std::vector<FilterRow> rows;
    for (qsizetype i = 0; i < filters.GetRecordCount(); ++i) {
        const TKClass_Record* record = filters.GetRecord(i);
        // The version is compared as text, so callers pass it exactly as the record stores it. The
        // INVID and depths follow it in fields 3 to 5.
        if (record->GetValue(2) == version)
            rows.push_back({record->GetValue(3), record->GetValue(4), record->GetValue(5)});
    }
    return rows;
}

// Two versions sharing a filter INVID keep a filter record each: a change of one version's
// element reaches that version's filter only.
TEST_F(WellTest, CheckINVIDsMatchesVersionedFiltersByINVIDAndVersion)
{
    WellCodeRegistration codes;
    TKOwned<TKClass_KolvexObject> well = newWell(false, true);
    TKClass_Table& pipes = table(*well, u"WVRT"_s);
    TKClass_Table& filters = table(*well, u"WVFI"_s);
    // Adds version 1 first and version 2 second in both tables, so record 0 belongs to version 1
    // and record 1 to version 2. The INVID is the same; only the bottoms differ, 4.00 and 5.00.
    for (const auto& [version, bottom] : {std::pair{u"1"_s, u"4.00"_s}, std::pair{u"2"_s, u"5.00"_s}}) {
        addRecord(pipes, {{2, version}, {3, u"AB12340005FIL001"_s}, {4, u"1"_s}, {5, u"fir"_s}, {6, u"2.00"_s},
                          {7, bottom}});
        addRecord(filters, {{2, version}, {3, u"AB12340005FIL001"_s}, {4, u"2.00"_s}, {5, bottom}});
    }
    well->TABLES_ResetUpdateFlags();
    // One INVID in two records is no conflict as long as the versions differ. A match by INVID
    // alone would compare an element of one version with the filter of the other and report a
    // change.
    EXPECT_FALSE(well->WELL_CheckINVIDs(u"WVRT"_s));
    pipes.GetRecord(1)->SetValue(7, u"5.50"_s);
    EXPECT_TRUE(well->WELL_CheckINVIDs(u"WVRT"_s));
    EXPECT_EQ(versionFilterRows(filters, u"1"_s), (std::vector<FilterRow>{{u"AB12340005FIL001"_s, u"2.00"_s, u"4.00"_s}}));
    EXPECT_EQ(versionFilterRows(filters, u"2"_s), (std::vector<FilterRow>{{u"AB12340005FIL001"_s, u"2.00"_s, u"5.50"_s}}));
    // The filter of version 1 was not even written with equal values; its state is still that of
    // an untouched record.
    EXPECT_EQ(filters.GetRecord(0)->RecordState(), trst_read);

    // Version 2's element becomes a plain pipe: only version 2's filter goes.
    pipes.GetRecord(1)->SetValue(5, u"vr"_s);
    EXPECT_TRUE(well->WELL_CheckINVIDs(u"WVRT"_s));
    EXPECT_EQ(versionFilterRows(filters, u"1"_s), (std::vector<FilterRow>{{u"AB12340005FIL001"_s, u"2.00"_s, u"4.00"_s}}));
    EXPECT_TRUE(versionFilterRows(filters, u"2"_s).empty());
}

TEST_F(WellTest, WellVersionWriteBackChecksFiltersOfAllVersions)
{
    WellCodeRegistration codes;
    TKOwned<TKClass_KolvexObject> well = newVersionedWell();
    // Loads version 2 into the plain tables and the pipe strings. It has no elements, so the
    // record added below becomes row 0 of pipe string 1.
    well->TTABS_PrepareWELLVersion(2);
    ASSERT_TRUE(well->RTTabs);
    addElement(*well->RTTabs->Table(0), QString(), u"1"_s, u"fir"_s, u"3.00"_s, u"5.00"_s)
        ->SetRecordState(trst_update);
    qint32 recID = 0;
    // Numbering at this point would go wrong: the plain tables don't contain FIL001 of version 1,
    // so the new pipe would be given that number a second time.
    well->TTABS_UpdateTempTables(6, well->RTTabs, -1, -1, recID);
    // The plain table holds version 2 only: the merge leaves INVIDs to the write-back.
    EXPECT_EQ(table(*well, u"PIPE"_s).GetRecord(0)->GetValue(2), QString());

    QStringList kept;
    // Writes the pipe elements of version 2 into the versioned tables and checks the filters
    // there. FIL001 of version 1 is visible in those tables, so the new filter pipe gets FIL002.
    well->TTABS_UpdateDataFromTempVersion(2, 6, &kept);
    EXPECT_TRUE(kept.isEmpty());
    const TKClass_Table& versionedFilters = table(*well, u"WVFI"_s);
    // The new filter pipe gets a number no version uses yet.
    EXPECT_EQ(versionFilterRows(versionedFilters, u"1"_s),
              (std::vector<FilterRow>{{u"AB12340005FIL001"_s, u"2.00"_s, u"4.00"_s}}));
    EXPECT_EQ(versionFilterRows(versionedFilters, u"2"_s),
              (std::vector<FilterRow>{{u"AB12340005FIL002"_s, u"3.00"_s, u"5.00"_s}}));
    EXPECT_TRUE(versionedFilters.GetTableData()->WasUpdateC);
    // Plain elements, pipe strings and filters show version 2 with the new INVID.
    EXPECT_EQ(table(*well, u"PIPE"_s).GetRecord(0)->GetValue(2), u"AB12340005FIL002"_s);
    // The INVID travels all the way back to the row the user edits, which the second round below
    // relies on.
    EXPECT_EQ(well->RTTabs->Table(0)->GetRecord(0)->GetValue(2), u"AB12340005FIL002"_s);
    EXPECT_EQ(filterRows(table(*well, u"FILT"_s)),
              (std::vector<FilterRow>{{u"AB12340005FIL002"_s, u"3.00"_s, u"5.00"_s}}));

    // A second round keeps the numbers: the pipe strings carried them back.
    well->RTTabs->Table(0)->GetRecord(0)->SetValueCheckUpdate(6, u"5.50"_s);
    // Only the bottom has changed, from 5.00 to 5.50. Had the pipe string not received FIL002,
    // this merge would deliver an element without INVID and the write-back would treat it as a new
    // filter.
    well->TTABS_UpdateTempTables(6, well->RTTabs, -1, -1, recID);
    well->TTABS_UpdateDataFromTempVersion(2, 6, &kept);
    EXPECT_EQ(versionFilterRows(versionedFilters, u"2"_s),
              (std::vector<FilterRow>{{u"AB12340005FIL002"_s, u"3.00"_s, u"5.50"_s}}));
    // One filter for each version: the second round updated the record of version 2 and added
    // none.
    EXPECT_EQ(versionedFilters.GetRecordCount(), 2);
}

TEST_F(WellTest, WellVersionWriteBackKeepsUsedFiltersAndTellsTheCaller)
{
    WellCodeRegistration codes;
    TKOwned<TKClass_KolvexObject> well = newVersionedWell();
    well->TTABS_PrepareWELLVersion(1);
    // The mark is set on the versioned filter record after the version was loaded, so it is the
    // versioned table that decides whether the interval may go.
    table(*well, u"WVFI"_s).GetRecord(0)->UsedINV = uit_Mes;
    ASSERT_TRUE(well->RTTabs);
    well->RTTabs->Table(0)->GetRecord(0)->SetValueCheckUpdate(4, u"vr"_s);
    qint32 recID = 0;
    well->TTABS_UpdateTempTables(6, well->RTTabs, -1, -1, recID);
    QStringList kept;
    well->TTABS_UpdateDataFromTempVersion(1, 6, &kept);
    // The element is now a plain pipe, but its filter is in use. The write-back therefore keeps
    // both INVID and filter and reports the interval through the list.
    EXPECT_EQ(kept, QStringList{u"AB12340005FIL001"_s});
    const TKClass_Table& versionedElements = table(*well, u"WVRT"_s);
    ASSERT_EQ(versionedElements.GetRecordCount(), 1);
    EXPECT_EQ(versionedElements.GetRecord(0)->GetValue(3), u"AB12340005FIL001"_s);
    EXPECT_EQ(versionFilterRows(table(*well, u"WVFI"_s), u"1"_s),
              (std::vector<FilterRow>{{u"AB12340005FIL001"_s, u"2.00"_s, u"4.00"_s}}));

    // Unused, the filter goes with the INVID, also from the plain filter table.
    table(*well, u"WVFI"_s).GetRecord(0)->UsedINV = uit_NotUsed;
    well->RTTabs->Table(0)->GetRecord(0)->SetValueCheckUpdate(7, u"4.50"_s);
    well->TTABS_UpdateTempTables(6, well->RTTabs, -1, -1, recID);
    // The list still holds FIL001 from the first round; emptying it makes the check below speak
    // for this write-back alone.
    kept.clear();
    well->TTABS_UpdateDataFromTempVersion(1, 6, &kept);
    EXPECT_TRUE(kept.isEmpty());
    // The code has been "vr" since the first round, so once the mark is gone the postponed removal
    // takes place. The INVID must vanish from the versioned element and from the pipe string
    // alike, and the filter from both filter tables.
    EXPECT_EQ(versionedElements.GetRecord(0)->GetValue(3), QString());
    EXPECT_EQ(table(*well, u"WVFI"_s).GetRecordCount(), 0);
    EXPECT_EQ(table(*well, u"FILT"_s).GetRecordCount(), 0);
    EXPECT_EQ(well->RTTabs->Table(0)->GetRecord(0)->GetValue(2), QString());
}

// ---------------------------------------------------------------------------------------------
// Added parts

TEST_F(WellTest, AddedBoreholeBackfillAndFilterParts)
{
    // Runs once for tables without the descriptive type and material fields and once with them,
    // because the methods must fill such fields only where the table has them.
    for (const bool withTexts : {false, true}) {
        SCOPED_TRACE(withTexts ? "with type fields" : "without type fields");
        TKOwned<TKClass_KolvexObject> well = newWell(withTexts);
        well->WELL_AddBohrloch(0, 12.345, 300);
        const TKClass_Record* bore = well->TABLES_FindTable(u"BORE"_s)->GetRecord(0);
        EXPECT_EQ(bore->GetValue(2), u"0.00"_s);
        // Depths are stored as text with two decimals, so 12.345 becomes "12.35" and 0 becomes
        // "0.00". The diameter is written without decimals.
        EXPECT_EQ(bore->GetValue(3), u"12.35"_s);
        EXPECT_EQ(bore->GetValue(4), u"300"_s);

        struct Case {
            qint32 What;
            QString Code, Type;
        };
        // The first value selects the kind of backfill, which fixes code and type text. 3 has
        // neither, and its record holds just the depths.
        const Case cases[] = {{1, u"ts"_s, u"Wassersperre"_s}, {2, u"fik"_s, u"Kiesschüttung"_s}, {3, {}, {}}};
        for (const Case& c : cases)
            well->WELL_AddVerfullung(c.What, 1.5, 2);
        const TKClass_Table* fill = well->TABLES_FindTable(u"FILL"_s);
        ASSERT_EQ(fill->GetRecordCount(), 3);
        const qint32 typeField = fill->GetFieldDefs()->FindFieldIndex(u"VFTYP"_s);
        for (qsizetype i = 0; i < 3; ++i) {
            const TKClass_Record* record = fill->GetRecord(i);
            EXPECT_EQ(record->GetValue(2), cases[i].Code) << i;
            EXPECT_EQ(record->GetValue(3), u"1.50"_s) << i;
            EXPECT_EQ(record->GetValue(4), u"2.00"_s) << i;
            // Without the type field the number of stored values is checked instead: code, top and
            // bottom make 3, and the kind without a code makes 2, so an empty code is not stored
            // as a value.
            if (typeField >= 0)
                EXPECT_EQ(record->GetValue(typeField), cases[i].Type) << i;
            else
                EXPECT_EQ(record->ValueCount(), cases[i].Code.isEmpty() ? 2 : 3) << i;
        }

        well->WELL_AddFilter(2, 4, 6.5, 115, u"PVC"_s);
        // Goes into pipe string 1 while the first filter is in string 2. INVIDs are numbered
        // across the whole well, not by pipe string, so this one becomes FIL002.
        well->WELL_AddFilter(1, 7, 8, 100, QString());
        const TKClass_Table* pipes = well->TABLES_FindTable(u"PIPE"_s);
        const TKClass_Table* filters = well->TABLES_FindTable(u"FILT"_s);
        ASSERT_EQ(pipes->GetRecordCount(), 2);
        const TKClass_Record* element = pipes->GetRecord(0);
        EXPECT_EQ(element->GetValue(2), u"AB12340005FIL001"_s);
        EXPECT_EQ(element->GetValue(3), u"2"_s);
        EXPECT_EQ(element->GetValue(4), u"fir"_s);
        EXPECT_EQ(element->GetValue(5), u"4.00"_s);
        EXPECT_EQ(element->GetValue(6), u"6.50"_s);
        EXPECT_EQ(element->GetValue(7), u"115"_s);
        // Where the table lacks the field, reading it by name gives an empty string, so one
        // expectation covers both runs.
        EXPECT_EQ(element->GetValue(u"ELTYP"_s), withTexts ? u"Filterrohr"_s : QString());
        EXPECT_EQ(element->GetValue(u"ELMAT"_s), withTexts ? u"PVC"_s : QString());
        EXPECT_EQ(pipes->GetRecord(1)->GetValue(2), u"AB12340005FIL002"_s);
        EXPECT_EQ(pipes->GetRecord(1)->GetValue(u"ELMAT"_s), QString());
        EXPECT_EQ(filterRows(*filters), (std::vector<FilterRow>{{u"AB12340005FIL001"_s, u"4.00"_s, u"6.50"_s},
                                                                 {u"AB12340005FIL002"_s, u"7.00"_s, u"8.00"_s}}));
    }
}

// ---------------------------------------------------------------------------------------------
// INVID exchange and filter comparison

TEST_F(WellTest, ChangeInvIdsExchangesEveryWellTableAndRestoresFilterRecordIDs)
{
    TKOwned<TKClass_KolvexObject> well = newWell(false, true);
    TKClass_Record* element = addElement(table(*well, u"PIPE"_s), u"OLD1"_s, u"1"_s, u"fir"_s, u"1"_s, u"2"_s);
    // OLD9 has no entry in the exchange list. An INVID that can't be exchanged is emptied rather
    // than left pointing to its old interval.
    TKClass_Record* unmapped = addElement(table(*well, u"PIPE"_s), u"OLD9"_s, u"1"_s, u"fir"_s, u"3"_s, u"4"_s);
    TKClass_Record* plainPipe = addElement(table(*well, u"PIPE"_s), QString(), u"1"_s, u"vr"_s, u"0"_s, u"1"_s);
    TKClass_Record* filter = addRecord(table(*well, u"FILT"_s), {{2, u"OLD1"_s}});
    TKClass_Record* vElement = addRecord(table(*well, u"WVRT"_s), {{2, u"1"_s}, {3, u"OLD2"_s}});
    TKClass_Record* vFilter = addRecord(table(*well, u"WVFI"_s), {{2, u"1"_s}, {3, u"OLD2"_s}});
    TStringList values;
    values.SetValues(u"OLD1"_s, u"NEW1"_s);
    values.SetValues(u"OLD2"_s, u"NEW2"_s);
    TStringList recids;
    // The keys are the new INVIDs, not the old ones, so the record ID of a filter is looked up by
    // the INVID it has after the exchange.
    recids.SetValues(u"NEW1"_s, u"41"_s);
    recids.SetValues(u"NEW2"_s, u"42"_s);
    const qint32 elementRecID = element->RecordID;
    well->WELL_ChangeInvIds(values, recids);
    EXPECT_EQ(element->GetValue(2), u"NEW1"_s);
    // Filters take their record ID from the list, 41 and 42 here; elements keep their own and have
    // only the INVID exchanged.
    EXPECT_EQ(element->RecordID, elementRecID);
    EXPECT_EQ(element->RecordState(), trst_update);
    EXPECT_EQ(unmapped->GetValue(2), QString());
    // A pipe without an INVID is not touched at all and so isn't marked as changed.
    EXPECT_EQ(plainPipe->RecordState(), trst_read);
    EXPECT_EQ(filter->GetValue(2), u"NEW1"_s);
    EXPECT_EQ(filter->RecordID, 41);
    EXPECT_EQ(vElement->GetValue(3), u"NEW2"_s);
    // Field 2 is the INVID in the plain tables but the version in the versioned ones, so the
    // exchange must choose the field by table. Here the version survives and field 3 gets the new
    // INVID.
    EXPECT_EQ(vElement->GetValue(2), u"1"_s);
    EXPECT_EQ(vFilter->GetValue(3), u"NEW2"_s);
    EXPECT_EQ(vFilter->RecordID, 42);
}

// Moving the object keeps each element and its filter record on one INVID, whatever interval
// types the two tables carry.
TEST_F(WellTest, RebasedWellTablesStayPaired)
{
    const struct {
        const char* Name;
        QString ElementType;
        QString Expected;
    } cases[] = {
        {"same interval type", u"FIL"_s, u"CD56780009FIL001"_s},
        {"element table of another type", u"ASB"_s, u"CD56780009ASB001"_s},
        {"element table without interval type", QString(), u"CD56780009001"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KolvexObject> well = newWell(false);
        // Changes the interval type of the element table alone, while the filter table keeps its
        // own. Moving each table by its own type could then give the two records different INVIDs.
        well->GetObjectTypeDefinitions()->GetTableStructures()->TableStructureByDescriptor(u"PIPE"_s)->Description()
            ->SetTab_InvestigationType(c.ElementType);
        well->WELL_AddFilter(1, 2, 4, 100, QString());
        const TKClass_Record* element = table(*well, u"PIPE"_s).GetRecord(0);
        const TKClass_Record* filter = table(*well, u"FILT"_s).GetRecord(0);
        // Element and filter must agree before the move; otherwise the comparison after it would
        // say nothing about the move itself.
        ASSERT_EQ(element->GetValue(2), filter->GetValue(2));
        // The new INVID is built from project, four-digit location number, interval type and
        // running number: "CD5678", 9, "ASB" and 001 give "CD56780009ASB001". With an empty type
        // the number follows the location directly. The filter takes the type of the element
        // table.
        well->INVID_ChangeINVID(u"CD5678"_s, 9);
        EXPECT_EQ(element->GetValue(2), c.Expected);
        EXPECT_EQ(filter->GetValue(2), c.Expected);
        EXPECT_EQ(filter->RecordState(), trst_update);
    }
}

TEST_F(WellTest, CheckFiltersComparesRebasedFilterINVIDs)
{
    TKOwned<TKClass_KolvexObject> well = newWell(false);
    TKOwned<TKClass_KolvexObject> import = newWell(false);
    import->GetParams()->SetProjectID(u"ZZ9999"_s);
    import->GetParams()->SetLOCID(8);
    // The import belongs to another project and location, so its INVIDs can't be compared as they
    // stand. Rebased onto the well, ZZ99990008FIL001 corresponds to AB12340005FIL001.
    addRecord(table(*import, u"FILT"_s), {{2, u"ZZ99990008FIL001"_s}});
    // Without own filters: true whatever the import holds.
    EXPECT_TRUE(well->WELL_CheckFilters(*import));
    addRecord(table(*well, u"FILT"_s), {{2, u"AB12340005FIL001"_s}});
    EXPECT_TRUE(well->WELL_CheckFilters(*import));
    addRecord(table(*well, u"FILT"_s), {{2, u"AB12340005FIL002"_s}});
    // The well's own filters must all exist in the import: FIL002 has no counterpart yet, and the
    // answer is false until the import gets ZZ99990008FIL002.
    EXPECT_FALSE(well->WELL_CheckFilters(*import));
    addRecord(table(*import, u"FILT"_s), {{2, u"ZZ99990008FIL002"_s}});
    EXPECT_TRUE(well->WELL_CheckFilters(*import));
}

// ---------------------------------------------------------------------------------------------
// Copies

TEST_F(WellTest, AssignDataCopiesWellTablesConvertsSEP3CodesAndRebasesINVIDs)
{
    WellCodeRegistration codes;
    TKOwned<TKClass_KolvexObject> sep3 = newWell(true, false, u"ABDBSEP3"_s);
    sep3->GetParams()->SetProjectID(u"ZZ9999"_s);
    sep3->GetParams()->SetLOCID(8);
    ASSERT_TRUE(sep3->GetIsSEP3());
    // "dr" is a registered drilling method and will be replaced by its long text. "xx" and, in the
    // next record, "unknown" have no conversion and must arrive as they are.
    addRecord(table(*sep3, u"BORE"_s), {{2, u"0"_s}, {3, u"5"_s}, {4, u"300"_s}, {5, u"dr"_s}, {6, u"xx"_s}});
    addRecord(table(*sep3, u"BORE"_s), {{2, u"5"_s}, {3, u"9"_s}, {4, u"250"_s}, {5, u"unknown"_s}});
    TKClass_Record* element =
        addElement(table(*sep3, u"PIPE"_s), u"ZZ99990008FIL001"_s, u"1"_s, u"fir"_s, u"2"_s, u"4"_s);
    element->SetValueByFieldName(u"ELMAT"_s, u"pvc"_s);
    addElement(table(*sep3, u"PIPE"_s), QString(), u"2"_s, u"vr"_s, u"0"_s, u"2"_s);
    addRecord(table(*sep3, u"FILT"_s), {{2, u"ZZ99990008FIL001"_s}, {3, u"2"_s}, {4, u"4"_s}});

    TKOwned<TKClass_KolvexObject> plain = newWell(true);
    ASSERT_FALSE(plain->GetIsSEP3());
    // Old well data of the target go, also where the source has none.
    addRecord(table(*plain, u"SPEC"_s), {{2, u"pk"_s}, {3, u"1"_s}, {4, u"2"_s}});
    // The source has no backfill, so a copy that went only through the tables filled in the source
    // would leave this old record behind.
    addRecord(table(*plain, u"FILL"_s), {{2, u"ts"_s}, {3, u"0"_s}, {4, u"1"_s}});
    plain->WELL_AssignData(*sep3);

    EXPECT_EQ(plain->TABLES_GetRecordCount(u"SPEC"_s), 0);
    EXPECT_EQ(plain->TABLES_GetRecordCount(u"FILL"_s), 0);
    const TKClass_Table& bore = table(*plain, u"BORE"_s);
    ASSERT_EQ(bore.GetRecordCount(), 2);
    struct Expected {
        qint32 Field;
        QString Value;
    };
    const Expected firstBore[] = {{2, u"0"_s}, {3, u"5"_s}, {4, u"300"_s}, {5, u"drilling"_s}, {6, u"xx"_s}};
    for (const Expected& e : firstBore)
        EXPECT_EQ(bore.GetRecord(0)->GetValue(e.Field), e.Value) << e.Field;
    EXPECT_EQ(bore.GetRecord(1)->GetValue(5), u"unknown"_s);
    const TKClass_Table& pipes = table(*plain, u"PIPE"_s);
    ASSERT_EQ(pipes.GetRecordCount(), 2);
    EXPECT_EQ(pipes.GetRecord(0)->GetValue(u"ELMAT"_s), u"PVC pipe"_s);
    // The number 001 stays, while project and location become those of the target. Element and
    // filter have to change together or the copied pair would fall apart.
    EXPECT_EQ(pipes.GetRecord(0)->GetValue(2), u"AB12340005FIL001"_s);
    EXPECT_EQ(table(*plain, u"FILT"_s).GetRecord(0)->GetValue(2), u"AB12340005FIL001"_s);
    // The source is unchanged.
    EXPECT_EQ(element->GetValue(u"ELMAT"_s), u"pvc"_s);
    // Pipe strings rebuilt from the copy.
    ASSERT_TRUE(plain->RTTabs);
    // This test never prepares the pipe strings of the target itself; WELL_AssignData does it. The
    // two copied elements belong to strings 1 and 2, hence one row in each of the first two
    // tables.
    EXPECT_EQ(plain->RTTabs->Table(0)->GetRecordCount(), 1);
    EXPECT_EQ(plain->RTTabs->Table(1)->GetRecordCount(), 1);

    // And back into a SEP3 object: long texts become codes again.
    TKOwned<TKClass_KolvexObject> back = newWell(true, false, u"ABDBSEP3"_s);
    // The conversion looks up the long text and returns its code, "drilling" back to "dr", so a
    // round trip through a plain object loses nothing that the dictionaries know.
    back->WELL_AssignData(*plain);
    EXPECT_EQ(table(*back, u"BORE"_s).GetRecord(0)->GetValue(5), u"dr"_s);
    EXPECT_EQ(table(*back, u"PIPE"_s).GetRecord(0)->GetValue(u"ELMAT"_s), u"pvc"_s);
    // Between two objects of the same code kind nothing is converted.
    TKOwned<TKClass_KolvexObject> other = newWell(true);
    other->WELL_AssignData(*plain);
    EXPECT_EQ(table(*other, u"BORE"_s).GetRecord(0)->GetValue(5), u"drilling"_s);
}

// ---------------------------------------------------------------------------------------------
// Label macros

TEST_F(WellTest, DefaultLabelMacrosByTableKindAndFields)
{
    struct Case {
        quint8 Kind;
        bool WithTexts;
        QString Macro;
    };
    // The default follows the table kind and, where the type fields exist, prefers their text to
    // the code: kind 5 uses VFCODE without them and VFTYP with them.
    const Case cases[] = {
        {4, false, u"Borehole diameter $BLWIDE$mm"_s},
        {5, false, u"$VFCODE$"_s},
        {5, true, u"$VFTYP$"_s},
        {6, false, u"$ELCODE$"_s},
        {6, true, u"$ELTYP$$[ ]ELMAT$"_s},
        {7, false, u"$ELCODE$"_s},
        {8, true, QString()},
    };
    for (const Case& c : cases) {
        TKOwned<TKClass_KolvexObject> well = newWell(c.WithTexts);
        TWellTableTextParams text;
        text.TabType = c.Kind;
        // The old text must be replaced even where no default exists; kind 8 expects an empty
        // macro, not "old".
        text.LabelMacro = u"old"_s;
        well->WELL_CreateDefaultTranslations(0, text);
        EXPECT_EQ(text.LabelMacro, c.Macro) << int(c.Kind) << " " << c.WithTexts;
    }
    // Grain sizes of the backfill.
    TKOwned<TKClass_KolvexObject> grains = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // The wells of the other cases have no grain size fields, so this object gets definitions of
    // its own. Both tables are added before the object type that names them, and the structures
    // are checked last, when everything is in place.
    TKClass_ObjectTypeDefinitions& definitions = *grains->GetObjectTypeDefinitions();
    addTable(definitions, u"WGD"_s, 1, u"BOR"_s, {});
    addTable(definitions, u"FILL"_s, 5, {}, {u"VFKGVON"_s, u"VFKGBIS"_s});
    definitions.AppendObjectType({u"TESTGRN"_s, u"Grains"_s, 0, {u"WGD"_s, u"FILL"_s}});
    definitions.CheckObjectTypeStructures();
    TWellTableTextParams text;
    text.TabType = 5;
    grains->WELL_CreateDefaultTranslations(0, text);
    // With the fields VFKGVON and VFKGBIS present, the default adds the grain size range to the
    // code.
    EXPECT_EQ(text.LabelMacro, u"$VFCODE$$[ ]VFKGVON$$[ - ]VFKGBIS[mm]$"_s);
}

TEST_F(WellTest, LabelMacroFromObjectTypeVariableOfTheLanguage)
{
    TKOwned<TKClass_KolvexObject> well = newWell(true);
    AddVariable(*well, 7, u"Borehole label"_s, u"D=$BLWIDE$"_s);
    // The variable number combines kind and language: kind plus 3, plus 256 times the language.
    // Kind 4 in language 0 gives 7, and kind 6 in language 2 gives 9 + 512 = 521.
    AddVariable(*well, 9 + 2 * 256, u"Pipe label, language 2"_s, u"$ELCODE$ (2)"_s);
    struct Case {
        quint8 Kind;
        quint16 Language;
        QString Macro;
    };
    // Kind 4 in language 2 would need variable 519 and kind 6 in language 0 variable 9. Neither is
    // defined, so both get the built-in default; a variable of another language is not used in its
    // place.
    const Case cases[] = {{4, 0, u"D=$BLWIDE$"_s},
                          {4, 2, u"Borehole diameter $BLWIDE$mm"_s},
                          {6, 2, u"$ELCODE$ (2)"_s},
                          {6, 0, u"$ELTYP$$[ ]ELMAT$"_s}};
    for (const Case& c : cases) {
        TWellTableTextParams text;
        text.TabType = c.Kind;
        well->WELL_CreateDefaultTranslations(c.Language, text);
        EXPECT_EQ(text.LabelMacro, c.Macro) << int(c.Kind) << " " << c.Language;
    }
}

} // namespace WellTest
