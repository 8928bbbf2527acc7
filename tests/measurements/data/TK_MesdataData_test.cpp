/*
 * Tests loading measurement samples into memory, walking through complex data types and copying
 * their records. The fixture writes seven linked samples to a database; a TKClass_MesdataDataType
 * then loads the table of one data type, and a TKClass_MesdataData keeps such holders together so
 * that its COMPLEX_ methods can follow sample id (field 2) and parent id (field 6) between them.
 * Copies go to another point, another project or a second database, and are checked with plain
 * SQL. Copying whole objects and loading by point list need an installed loader, which is shared
 * by the process, so tests that install it also remove it.
 */
#include "measurements/data/TK_MesdataData.h"

#include "db/project/PJ_MeasurementDataLoader.h"
#include "core/collections/TStringList.h"
#include "db/project/PJ_Services.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesdataInvidList.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_Tables.h"
#include "tests/db/project/PJ_TC_Measurements_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TK_MesdataData_test {
namespace {

using namespace Qt::StringLiterals;

// Keeps every second record of the data type it filters (the first, the third, ...).
class THalfPreSelection : public IKolvexPreSelection {
public:
    explicit THalfPreSelection(QString DataType)
        : FDataType(std::move(DataType))
    {
    }
    // There are no selectors to add to a query; this pre-selection works solely on the table after
    // it was loaded.
    qsizetype SelectorCount() const override { return 0; }
    const IKolvexQuerySelector* SelectorAt(qsizetype) const override { return nullptr; }
    bool FilterDataTypeTable(TKClass_Table* Table, const QString& DataType) const override
    {
        // Noted before the type is compared, so Calls shows the order in which data types are
        // handed over, including those left unfiltered.
        Calls.append(DataType);
        if (DataType.compare(FDataType, Qt::CaseInsensitive) != 0)
            return true;
        // Runs backwards so that a deletion does not shift the records still to be visited. Of
        // three records, with indexes 2, 1 and 0, just index 1 goes and two stay.
        for (qsizetype i = Table->GetRecordCount() - 1; i >= 0; --i) {
            if (i % 2 == 1)
                Table->DeleteRecord(i);
        }
        return true;
    }
    // Mutable because the filter method that records the calls is const.
    mutable QStringList Calls;

private:
    QString FDataType;
};

// A complex data type CPX (parameters CVAL1..3 and the class field CLASSXML) with the sub data
// types SB1 (below it SB3, a second level) and SB2, added to the project database; samples of
// two measuring points of object 1:
//   point 1: root R1 with SB1 a (SB3 below it) and SB1 b, SB2 c; point 2: root R2 with SB1 d.
// The first SB1 parameter of a, b and d (30, 11, 5) runs against the order of writing.
class MesdataDataTest : public MeasurementFixture {
protected:
    void SetUp() override
    {
        MeasurementFixture::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function only, so it has
        // to be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        PrepareLoaded();
        // The same holds for an assertion that fails inside PrepareLoaded.
        if (HasFatalFailure())
            return;
        Db().DatabaseOTD().AddObjectType(*MakeDefinitions(), u"BOHRUNG"_s, false);
        TKOwned<TKClass_MeasurementDescription> source = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        // The investigation type lists the sub data types as well as the root, because samples of
        // all four are stored at its points.
        source->GetInvTypes()->AddInvType(u"BRG"_s, u"Borehole points"_s, 0)->SetDataTypes(
            {u"CPX"_s, u"SB1"_s, u"SB2"_s, u"SB3"_s});
        TKClass_MeasurementDataType* root = AddType(*source->GetDataTypes(), u"CPX"_s, u"C"_s);
        // OptKolvexGUID is a bit number, not a mask, hence the shift.
        root->SetOptions(1u << TKClass_MeasurementDataType::OptKolvexGUID);
        // The class field follows the three values of the same group. With eight leading fields
        // the values take the indexes 8 to 10, so CLASSXML gets index 11.
        root->GetMeasurementParameterGroups()->Group(0)->GetParamDefs()->AddField(u"CLASSXML"_s, u"M"_s, 0, 0, 4, 0,
                                                                                 u"Class"_s)->SetField_Grp(u"P01"_s);
        TKClass_MeasurementDataTypes* subs =
            root->GetMeasurementDataTypeGroups()->AddGroup(u"{GROUP-1}"_s, u"Layers"_s)->GetMeasurementDataTypes();
        TKClass_MeasurementDataType* sb1 = AddType(*subs, u"SB1"_s, u"S"_s);
        AddType(*subs, u"SB2"_s, u"T"_s);
        // SB3 goes into a group of SB1, not of the root, which makes the second level.
        AddType(*sb1->GetMeasurementDataTypeGroups()->AddGroup(u"{GROUP-2}"_s, u"Parts"_s)->GetMeasurementDataTypes(),
                u"SB3"_s, u"U"_s);
        ASSERT_TRUE(Db().MEASUREMENTS_ROOT_AddDataType(*root, {}, nullptr));

        // Parents are written before their children because Insert returns the id that the
        // children need as their parent. Only the ids that tests refer to are kept.
        R1 = Insert(u"CPX"_s, Point(1), QString(), {u"1"_s, u"2"_s, u"3"_s, ClassText()});
        A = Insert(u"SB1"_s, Point(1), R1, {u"30"_s});
        Insert(u"SB3"_s, Point(1), A, {u"100"_s});
        // This sign is the one value extension among the seven samples; the copy tests count it to
        // see that extensions travel along.
        Insert(u"SB1"_s, Point(1), R1, {u"11"_s}, u"<"_s);
        Insert(u"SB2"_s, Point(1), R1, {u"20"_s});
        R2 = Insert(u"CPX"_s, Point(2), QString(), {u"4"_s});
        Insert(u"SB1"_s, Point(2), R2, {u"5"_s});
    }

    // Adds a data type with one group P01 and three numeric parameters named after the prefix: "S"
    // gives SVAL1, SVAL2 and SVAL3. The list keeps ownership of the returned type.
    static TKClass_MeasurementDataType* AddType(TKClass_MeasurementDataTypes& list, const QString& code,
                                                const QString& prefix)
    {
        TKClass_MeasurementDataType* type = list.AddDataType(code, code + u" name"_s, 0);
        TKClass_FieldDefs* defs =
            type->GetMeasurementParameterGroups()->AddGroup(u"P01"_s, u"Values"_s, 0)->GetParamDefs();
        for (int i = 1; i <= 3; ++i)
            defs->AddField(prefix + u"VAL"_s + QString::number(i), u"N"_s, 8, 2, quint16(i), 0, prefix + u" value"_s)
                ->SetField_Grp(u"P01"_s);
        return type;
    }
    // Builds project, four-digit object, point type and three-digit number: Point(5, 3) is
    // PRJ0010003BRG005. The first ten characters identify the object, which the tests use as a
    // search pattern.
    static QString Point(int n, int object = 1)
    {
        return u"PRJ001"_s + QString::number(object).rightJustified(4, u'0') + u"BRG"_s +
               QString::number(n).rightJustified(3, u'0');
    }
    // A data type stored as class XML: what a class field of a measurement record holds.
    static QString ClassText()
    {
        TKOwned<TKClass_MeasurementDataType> stored = TK_Kolvex::CreateRoot<TKClass_MeasurementDataType>();
        // This code is what the class field test looks for after reading the field back.
        stored->SetCode(u"KEPT"_s);
        return stored->SaveToClassXMLString();
    }
    // Writes a sample (its first value with the value extension's sign when given); returns its
    // new sample id.
    QString Insert(const QString& code, const QString& invid, const QString& parent, const QStringList& values,
                   const QString& sign = QString())
    {
        TKClass_MeasurementDataType& type = DataType(code);
        TKOwned<TKClass_Table> table = SampleTable(type);
        // The sample id is passed empty; the insert assigns it.
        TKClass_Record* record = AddSample(*table, invid, QString(), values);
        record->SetValue(6, parent);
        // The extension belongs to field 8, the first parameter of the data type.
        if (!sign.isEmpty())
            record->GetValueExtWrite(8)->SetMesChar(sign);
        Db().MEASUREMENTS_RecordAction(type, *record, tecmd_insert, {});
        // Read after the insert, since RecordAction puts the new id into the record.
        return record->GetValue(2);
    }
    static QStringList Column(const TKClass_Table& table, qint32 field)
    {
        QStringList result;
        for (qsizetype i = 0; i < table.GetRecordCount(); ++i)
            result.append(table.GetRecord(i)->GetValue(field));
        return result;
    }

    QString R1, R2, A;
};

// One holder is loaded again and again with different keys. The counts after each load show that a
// new load replaces the earlier records instead of adding to them.
TEST_P(MesdataDataTest, LoadsByPointsAndBySamplesWithAndWithoutDepthOrder)
{
    TKClass_MeasurementDataType& sb1 = DataType(u"SB1"_s);
    TKOwned<TKClass_MesdataDataType> holder = TK_Kolvex::CreateRoot<TKClass_MesdataDataType>();
    ASSERT_TRUE(holder->LoadDataType(Db(), sb1, {Point(2), Point(1)}, mlopt_LoadExtMesVal, nullptr, 0));
    EXPECT_TRUE(holder->StateLoaded());
    EXPECT_EQ(holder->DatTypTable()->GetRecordCount(), 3);
    // The list counts points, not records: three samples lie at two points.
    EXPECT_EQ(holder->GetLoadedInvidList().size(), 2);

    // Sample ids instead of measuring-point ids: the sub record d of point 2 only.
    const QString d =
        Scalar(u"SELECT SMPID FROM %1 WHERE DAT_TYPE = 'SB1' AND INVID = '%2'"_s.arg(T(u"MES_MESREG"_s), Point(2)));
    ASSERT_TRUE(holder->LoadDataType(Db(), sb1, {d}, mlopt_LoadSMPIds, nullptr, 0));
    EXPECT_EQ(Column(*holder->DatTypTable(), 2), QStringList{d});
    // A measuring-point id read as a sample id finds nothing.
    ASSERT_TRUE(holder->LoadDataType(Db(), sb1, {A}, {}, nullptr, 0));
    // A is a sample id, but without mlopt_LoadSMPIds the list is compared with point ids, so
    // nothing matches. An empty result is still a successful load.
    EXPECT_EQ(holder->DatTypTable()->GetRecordCount(), 0);

    // The records come grouped by point in the order of the ids; with depth order they run by the
    // offset parameter across the points.
    sb1.Parameters().at(0)->SetIsMesParamOffset(true);
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted);
        ASSERT_TRUE(holder->LoadDataType(Db(), sb1, {Point(1), Point(2)},
                                         sorted ? TMESLoadOptions(mlopt_SortByDepth) : TMESLoadOptions(), nullptr, 0));
        // Field 8 is the offset parameter. Its texts are passed through a double, so that a value
        // such as 30.00 compares as 30 whatever number format the database returns.
        QStringList depths = Column(*holder->DatTypTable(), 8);
        std::transform(depths.begin(), depths.end(), depths.begin(),
                       [](const QString& v) { return QString::number(v.toDouble()); });
        // Depth order ignores the points, so the 5 of point 2 comes first. Without it both records
        // of point 1 stay ahead of point 2.
        if (sorted)
            EXPECT_EQ(depths, (QStringList{u"5"_s, u"11"_s, u"30"_s}));
        else
            EXPECT_EQ(depths, (QStringList{u"11"_s, u"30"_s, u"5"_s}));
    }

    // By object: the pattern of the object's ten-character identifier.
    ASSERT_TRUE(holder->LoadDataType(Db(), sb1, 0, nullptr, {}, Point(1).left(10)));
    // The ten-character object identifier finds the samples of both points. For object 2, which
    // has none, the load below succeeds with an empty table.
    EXPECT_EQ(holder->DatTypTable()->GetRecordCount(), 3);
    ASSERT_TRUE(holder->LoadDataType(Db(), sb1, 0, nullptr, {}, u"PRJ0010002"_s));
    EXPECT_EQ(holder->DatTypTable()->GetRecordCount(), 0);
}

// The filter is called once for each load that gets one, with the code of the loaded type; a load
// without it adds no call.
TEST_P(MesdataDataTest, PreSelectionFiltersEachDataTypeOnly)
{
    const THalfPreSelection half(u"SB1"_s);
    TKOwned<TKClass_MesdataDataType> holder = TK_Kolvex::CreateRoot<TKClass_MesdataDataType>();
    ASSERT_TRUE(holder->LoadDataType(Db(), DataType(u"SB1"_s), {Point(1), Point(2)}, {}, &half, 0));
    EXPECT_EQ(holder->DatTypTable()->GetRecordCount(), 2);   // 3 records, every second dropped
    ASSERT_TRUE(holder->LoadDataType(Db(), DataType(u"CPX"_s), {Point(1), Point(2)}, {}, &half, 0));
    // CPX reaches the filter too, but its code does not match, so both root records stay.
    EXPECT_EQ(holder->DatTypTable()->GetRecordCount(), 2);
    EXPECT_EQ(half.Calls, (QStringList{u"SB1"_s, u"CPX"_s}));
    // Without a pre-selection nothing is filtered.
    ASSERT_TRUE(holder->LoadDataType(Db(), DataType(u"SB1"_s), {Point(1), Point(2)}, {}, nullptr, 0));
    EXPECT_EQ(holder->DatTypTable()->GetRecordCount(), 3);
}

TEST_P(MesdataDataTest, SubDataTypesPassThePreSelectionAsTheyLoad)
{
    TKClass_MeasurementDataType& root = DataType(u"CPX"_s);
    // Six underscores stand for one character each in an SQL pattern: BRG plus three digits.
    // Together with the ten characters of the object this matches all its points.
    const QString pattern = Point(1).left(10) + u"______"_s;
    const auto sub1Count = [](const TKClass_MesdataData& data) {
        return data.FindMesdataDataType(u"SB1"_s)->DatTypTable()->GetRecordCount();
    };
    const THalfPreSelection half(u"SB1"_s);
    TKOwned<TKClass_MesdataData> data = TK_Kolvex::CreateRoot<TKClass_MesdataData>();
    // The result is false although the sub data types are loaded, as the checks below show, so it
    // must not be read like the result of LoadDataType. The types are loaded depth first: SB1,
    // then SB3 below it, then SB2.
    ASSERT_FALSE(data->COMPLEX_LoadSubDataTypes(Db(), root, {}, pattern, &half));
    // Each sub data type is handed over once, the root not at all; SB1 keeps two of its three.
    EXPECT_EQ(half.Calls, (QStringList{u"SB1"_s, u"SB3"_s, u"SB2"_s}));
    EXPECT_EQ(sub1Count(*data), 2);
    EXPECT_EQ(data->FindMesdataDataType(u"SB2"_s)->DatTypTable()->GetRecordCount(), 1);
    EXPECT_EQ(data->FindMesdataDataType(u"CPX"_s), nullptr);
    // Without one every record stays.
    ASSERT_FALSE(data->COMPLEX_LoadSubDataTypes(Db(), root, {}, pattern));
    // Three, not five: loading again into the same object replaces the two records kept before.
    EXPECT_EQ(sub1Count(*data), 3);
}

TEST_P(MesdataDataTest, SubRecordsAreCollectedRecursivelyAndTheirMasterFound)
{
    TKOwned<TKClass_MesdataData> data = TK_Kolvex::CreateRoot<TKClass_MesdataData>();
    TKClass_MeasurementDataType& root = DataType(u"CPX"_s);
    const QString pattern = Point(1).left(10) + u"______"_s;
    // A root counts as loaded only after its own table and those of its sub data types were read,
    // as the second check below shows.
    EXPECT_FALSE(data->COMPLEX_DataTypeLoaded(root));
    // With true the holder is created if it is missing. The pattern is accepted in place of a
    // point id in the list.
    ASSERT_TRUE(data->NeedMesdataDataType(root, true)->LoadDataType(Db(), root, {pattern}, {}, nullptr, 0));
    // With false the call returns the holder that exists already. Codes are found without regard
    // to case.
    EXPECT_EQ(data->NeedMesdataDataType(root, false), data->FindMesdataDataType(u"cpx"_s));
    EXPECT_EQ(data->FindMesdataDataType(u"SB1"_s), nullptr);
    EXPECT_FALSE(data->COMPLEX_LoadSubDataTypes(Db(), root, {}, pattern));
    EXPECT_TRUE(data->COMPLEX_DataTypeLoaded(root));

    const TKClass_Table& roots = *data->FindMesdataDataType(u"CPX"_s)->DatTypTable();
    ASSERT_EQ(roots.GetRecordCount(), 2);
    // The order of the two roots is not relied on; R1 is picked by its sample id.
    TKClass_Record* r1 = roots.GetRecord(0)->GetValue(2) == R1 ? roots.GetRecord(0) : roots.GetRecord(1);
    TKMesdataReferences refs;
    QString info;
    // Four records hang below R1: a, the SB3 record below a, b and c. The SB1 record d belongs to
    // R2 and must not be collected.
    EXPECT_EQ(data->COMPLEX_CollectSubDataTypeRecords(root, *r1, refs, &info), 4);
    QStringList found;
    for (const TKMesdataReference& ref : refs) {
        found.append(ref.Holder->DataType()->Code() + u":"_s + QString::number(ref.Record->GetValue(8).toDouble()));
        // Each parent comes before its children.
        EXPECT_TRUE(ref.Parent == r1 || std::any_of(refs.begin(), refs.end(), [&](const TKMesdataReference& other) {
                        // Both addresses point into the same list, so comparing them compares
                        // positions. InsertComplexDataTypeRecords is given this list and has to
                        // know a parent before its children.
                        return other.Record == ref.Parent && &other < &ref;
                    }));
    }
    // The walk is depth first: the SB3 record follows its parent a before b has its turn.
    EXPECT_EQ(found, (QStringList{u"SB1:30"_s, u"SB3:100"_s, u"SB1:11"_s, u"SB2:20"_s}));
    // The text sums up the records by data type name, in the order in which the types are first
    // met, with no line break at the end.
    EXPECT_EQ(info, u"SB1 name: 2\r\nSB3 name: 1\r\nSB2 name: 1"_s);

    // The master of the second-level record is R1.
    TKClass_Record* deep = refs.at(1).Record;
    // The search climbs from SB3 over SB1 to the root by the parent ids, so each level on the way
    // has to be loaded.
    EXPECT_EQ(data->COMPLEX_GetMasterRecord(DataType(u"SB3"_s), deep), r1);
    EXPECT_EQ(data->COMPLEX_GetMasterRecordINVID(DataType(u"SB3"_s), deep), Point(1));
    // Takes the middle level away. The record of SB3 is still there, but its parent can no longer
    // be found, so the result is null and not some nearer record.
    data->FindMesdataDataType(u"SB1"_s)->UnloadDataType();
    EXPECT_EQ(data->COMPLEX_GetMasterRecord(DataType(u"SB3"_s), deep), nullptr);

    // Removes the holders of the root and of the sub data types, even though SB1 was unloaded
    // before.
    data->COMPLEX_UnloadComplexDataType(root);
    EXPECT_EQ(data->GetMesdataDataTypes()->Count(), 0);
}

TEST_P(MesdataDataTest, ClassFieldOfTheFirstRecordIsReadAsItsClass)
{
    TKClass_MeasurementDataType& root = DataType(u"CPX"_s);
    const qint32 field = root.FIELDDEFS_DATTYPE_FindFieldIndex(u"CLASSXML"_s);
    // Eight leading fields and the three values come before it: 8 + 3 = 11.
    ASSERT_EQ(field, 11);
    TKOwned<TKClass_MesdataDataType> holder = TK_Kolvex::CreateRoot<TKClass_MesdataDataType>();
    EXPECT_EQ(holder->KolvexClassNeeded(field).get(), nullptr);   // empty table
    // Point 1 alone, because the first record is the one read and only R1 was written with a class
    // text; R2 has just its first value.
    ASSERT_TRUE(holder->LoadDataType(Db(), root, {Point(1)}, {}, nullptr, 0));
    TKOwned<TK_Kolvex> read = holder->KolvexClassNeeded(field);
    // The class is decided by the stored text, not by the caller, hence the checked cast.
    auto* type = dynamic_cast<TKClass_MeasurementDataType*>(read.get());
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->Code(), u"KEPT");
    EXPECT_EQ(holder->KolvexClassNeeded(8).get(), nullptr);     // a number, no class
    // An index beyond the last field gives null as well, not an error.
    EXPECT_EQ(holder->KolvexClassNeeded(99).get(), nullptr);
}

TEST_P(MesdataDataTest, InsertWritesRootAndSubRecordsWithNewIdsAndLinks)
{
    TKOwned<TKClass_MesdataData> data = TK_Kolvex::CreateRoot<TKClass_MesdataData>();
    TKClass_MeasurementDataType& root = DataType(u"CPX"_s);
    ASSERT_TRUE(data->NeedMesdataDataType(root, true)->LoadDataType(Db(), root, {Point(1)}, {}, nullptr, 0));
    ASSERT_FALSE(data->COMPLEX_LoadSubDataTypes(Db(), root, {}, Point(1)));
    TKClass_Record& r1 = *data->FindMesdataDataType(u"CPX"_s)->DatTypTable()->GetRecord(0);
    // Kept for the comparison at the end: the copy must get a global id of its own.
    const QString oldGuid = r1.GetValue(7);
    ASSERT_FALSE(oldGuid.isEmpty());
    TKMesdataReferences refs;
    data->COMPLEX_CollectSubDataTypeRecords(root, r1, refs);
    ASSERT_EQ(refs.size(), 4);
    // Object 3 has no samples in the fixture, so whatever is found at this point was written by
    // the copy.
    const QString target = Point(5, 3);
    const int before = Rows(u"MES_MESREG"_s);
    data->COMPLEX_InsertComplexDataTypeRecords(Db(), root, true, target, refs, r1);
    // The root and its four sub records.
    EXPECT_EQ(Rows(u"MES_MESREG"_s), before + 5);

    const QString mesreg = T(u"MES_MESREG"_s);
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"INVID = '"_s + target + u"' AND DAT_TYPE = 'CPX'"_s), 1);
    const QString rootID = Scalar(u"SELECT SMPID FROM %1 WHERE INVID = '%2' AND DAT_TYPE = 'CPX'"_s.arg(mesreg, target));
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"INVID = '"_s + target + u"' AND DAT_TYPE <> 'CPX'"_s), 4);
    // The sub records get lower ids than their root, so ids do not show who is the parent. They
    // are compared as numbers because as text "10" would come before "9".
    EXPECT_LT(Scalar(u"SELECT MAX(SMPID) FROM %1 WHERE INVID = '%2' AND DAT_TYPE <> 'CPX'"_s.arg(mesreg, target)).toInt(),
              rootID.toInt());
    // The new ids continue behind the existing ones and do not reuse them.
    EXPECT_GT(Scalar(u"SELECT MIN(SMPID) FROM %1 WHERE INVID = '%2'"_s.arg(mesreg, target)).toInt(), R2.toInt());
    // The links follow the new parents: SB1 and SB2 below the new root, SB3 below the new SB1 a.
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"INVID = '"_s + target + u"' AND PARSMPID = "_s + rootID), 3);
    // The id of the new a cannot be known in advance, so it is found by its value 30. That value
    // is in the data type's own table, the point in MES_MESREG, hence the join.
    const QString newA = Scalar(u"SELECT S.SMPID FROM %1 S JOIN %2 T ON T.SMPID = S.SMPID WHERE S.INVID = '%3' "
                                "AND S.DAT_TYPE = 'SB1' AND T.SVAL1 = 30"_s.arg(mesreg, T(u"MES_SB1TAB01"_s), target));
    ASSERT_FALSE(newA.isEmpty());
    EXPECT_EQ(Scalar(u"SELECT PARSMPID FROM %1 WHERE INVID = '%2' AND DAT_TYPE = 'SB3'"_s.arg(mesreg, target)), newA);
    // The copy's global id is not the original's; the originals stay.
    const QString guid = Scalar(u"SELECT KOLVEXGUID FROM %1 WHERE INVID = '%2' AND DAT_TYPE = 'CPX'"_s.arg(mesreg, target));
    EXPECT_NE(guid, oldGuid);
    // R1, a, the SB3 record, b and c are untouched at their old point.
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"INVID = '"_s + Point(1) + u"'"_s), 5);
}

// A complex sample is written completely or not at all. One bad record in the middle must also
// take back the records stored before it.
TEST_P(MesdataDataTest, FailingSubRecordLeavesNothingOfItsRoot)
{
    TKOwned<TKClass_MesdataData> data = TK_Kolvex::CreateRoot<TKClass_MesdataData>();
    TKClass_MeasurementDataType& root = DataType(u"CPX"_s);
    ASSERT_TRUE(data->NeedMesdataDataType(root, true)->LoadDataType(Db(), root, {Point(1)}, {}, nullptr, 0));
    ASSERT_FALSE(data->COMPLEX_LoadSubDataTypes(Db(), root, {}, Point(1)));
    TKClass_Record& r1 = *data->FindMesdataDataType(u"CPX"_s)->DatTypTable()->GetRecord(0);
    TKMesdataReferences refs;
    data->COMPLEX_CollectSubDataTypeRecords(root, r1, refs);
    // In this order refs[1] is the SB3 record, the child of a, so there are good records both
    // before and after the one that fails.
    ASSERT_EQ(refs.size(), 4);
    // The second sub record cannot be stored: a text in a number field.
    refs[1].Record->SetValue(8, u"not a number"_s);
    const int before = Rows(u"MES_MESREG"_s);
    const QString target = Point(5, 3);
    // The failure has to be reported as well; a copy that quietly wrote nothing would not pass.
    EXPECT_FALSE(ErrorLines([&] { data->COMPLEX_InsertComplexDataTypeRecords(Db(), root, false, target, refs, r1); })
                     .isEmpty());
    EXPECT_EQ(Rows(u"MES_MESREG"_s), before);
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"INVID = '"_s + target + u"'"_s), 0);
    // Looks at the value table too, since a row left there would not show in the counts of
    // MES_MESREG.
    EXPECT_EQ(Rows(u"MES_CPXTAB01"_s, u"SMPID NOT IN ("_s + R1 + u", "_s + R2 + u")"_s), 0);
}

// Changes loaded tables to the field list of another data type, in memory only. A field with the
// same name keeps its value, a new one is empty, and what the destination lacks is dropped.
TEST_P(MesdataDataTest, TableStructuresChangeToTheDestinationByFieldName)
{
    TKOwned<TKClass_MesdataData> data = TK_Kolvex::CreateRoot<TKClass_MesdataData>();
    TKClass_MeasurementDataType& root = DataType(u"CPX"_s);
    ASSERT_TRUE(data->NeedMesdataDataType(root, true)->LoadDataType(Db(), root, {Point(1)}, {}, nullptr, 0));
    ASSERT_FALSE(data->COMPLEX_LoadSubDataTypes(Db(), root, {}, Point(1)));
    // The destination: CPX without CVAL2, with a new NEWVAL; SB1 as it is; no SB2 and no SB3.
    TKOwned<TKClass_MeasurementDataType> destination = TK_Kolvex::CreateRoot<TKClass_MeasurementDataType>();
    destination->SetCode(u"CPX"_s);
    TKClass_FieldDefs* defs = destination->GetMeasurementParameterGroups()->AddGroup(u"P01"_s, u"Values"_s, 0)->GetParamDefs();
    // The fields stand in another order than in the source: CVAL1 moves from index 8 to 10.
    // Copying by position would put the 1 of CVAL1 into NEWVAL.
    defs->AddField(u"NEWVAL"_s, u"N"_s, 8, 2, 1, 0, u"New"_s)->SetField_Grp(u"P01"_s);
    defs->AddField(u"CVAL3"_s, u"N"_s, 8, 2, 2, 0, u"C3"_s)->SetField_Grp(u"P01"_s);
    defs->AddField(u"CVAL1"_s, u"N"_s, 8, 2, 3, 0, u"C1"_s)->SetField_Grp(u"P01"_s);
    TKClass_MeasurementDataType* sb1 = destination->GetMeasurementDataTypeGroups()
                                           ->AddGroup(u"{GROUP-1}"_s, u"Layers"_s)
                                           ->GetMeasurementDataTypes()
                                           ->AddDataType(u"SB1"_s, u"SB1"_s, 0);
    sb1->GetMeasurementParameterGroups()->AddGroup(u"P01"_s, u"Values"_s, 0)->GetParamDefs()->AddField(
        u"SVAL1"_s, u"N"_s, 8, 2, 1, 0, u"S1"_s);
    const int writtenBefore = Rows(u"MES_MESREG"_s);

    data->COMPLEX_ChangeTableStructures(root, *destination);
    TKClass_MesdataDataType* cpx = data->FindMesdataDataType(u"CPX"_s);
    // The holder now refers to the destination object itself, not to a copy, so that object has to
    // exist for as long as the holder's data type is used.
    EXPECT_EQ(cpx->DataType(), destination.get());
    const TKClass_Table& table = *cpx->DatTypTable();
    // Eight leading fields plus NEWVAL, CVAL3 and CVAL1; CVAL2 and CLASSXML are gone.
    ASSERT_EQ(table.GetFieldDefs()->Count(), 11);
    EXPECT_EQ(table.GetFieldDefs()->FindFieldIndex(u"CVAL2"_s), -1);
    const TKClass_Record& record = *table.GetRecord(0);
    EXPECT_EQ(record.GetValue(0), Point(1));
    // The leading fields keep their contents, so sample ids and the links built on them still hold
    // after the change.
    EXPECT_EQ(record.GetValue(2), R1);
    EXPECT_TRUE(record.GetValue(8).isEmpty());                 // NEWVAL
    EXPECT_EQ(record.GetValue(9).toDouble(), 3.0);             // CVAL3
    EXPECT_EQ(record.GetValue(10).toDouble(), 1.0);            // CVAL1
    EXPECT_EQ(data->FindMesdataDataType(u"SB1"_s)->DatTypTable()->GetRecordCount(), 2);
    EXPECT_EQ(data->FindMesdataDataType(u"SB1"_s)->DatTypTable()->GetRecord(0)->GetValue(6), R1);
    // A sub data type that the destination lacks loses its whole holder. That applies to SB3 too,
    // since the new SB1 has no group.
    EXPECT_EQ(data->FindMesdataDataType(u"SB2"_s), nullptr);
    EXPECT_EQ(data->FindMesdataDataType(u"SB3"_s), nullptr);
    // Nothing reached the database; writing the changed records is a separate step.
    EXPECT_EQ(Rows(u"MES_MESREG"_s), writtenBefore);
}

TEST_P(MesdataDataTest, CopyObjectCopiesTheComplexDataTypeThroughTheInstalledLoader)
{
    InstallMesdataLoader();
    // A destructor does the removal because a failing ASSERT leaves the test early. A loader left
    // installed would break the test that requires none.
    struct TUninstall {
        ~TUninstall() { UninstallMesdataLoader(); }
    } uninstall;
    // Copies object 1 of PRJ001 to object 7 of PRJ002. The point part stays, so PRJ0010001BRG002
    // becomes PRJ0020007BRG002.
    Db().MEASUREMENTS_CopyObject(Db(), u"BOHRUNG"_s, u"PRJ001"_s, u"PRJ002"_s, 1, 7);
    const QString mesreg = T(u"MES_MESREG"_s);
    // Five samples of point 1 and two of point 2.
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"INVID LIKE 'PRJ0020007BRG%'"_s), 7);
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"INVID = 'PRJ0020007BRG002' AND DAT_TYPE = 'SB1'"_s), 1);
    const QString newR2 = Scalar(u"SELECT SMPID FROM %1 WHERE INVID = 'PRJ0020007BRG002' AND DAT_TYPE = 'CPX'"_s.arg(mesreg));
    ASSERT_FALSE(newR2.isEmpty());
    // The copied SB1 record d must hang below the copy of R2, not below R2 itself.
    EXPECT_EQ(Scalar(u"SELECT PARSMPID FROM %1 WHERE INVID = 'PRJ0020007BRG002' AND DAT_TYPE = 'SB1'"_s.arg(mesreg)),
              newR2);
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"INVID LIKE 'PRJ0010001BRG%'"_s), 7);
    // The value extension of SB1 b came along.
    EXPECT_EQ(Rows(u"MES_SB1TAB02"_s, u"MESCHAR = '<'"_s), 2);
}

TEST_P(MesdataDataTest, CopyObjectIntoASecondDatabaseConvertsToItsStructures)
{
    // A second project database on the same connection (its own table set): CPX there lacks
    // CVAL2 and has NEWVAL; SB1 and SB3 as here; no SB2.
    QStringList lines = {u"[OtherDB]"_s, u"ADOConnection="_s + ConnectionString(), u"OneTableSetPrefix=KOTHER"_s};
    // With a schema in use the second database needs the same owner, as its tables are addressed
    // through FOwner below.
    if (!FSchema.isEmpty())
        lines.append(u"Owner="_s + FSchema);
    const QString user = Db().UserName();
    // The connection is closed while the definitions are rewritten and opened again with both
    // databases defined. The user name is read beforehand and set again before opening.
    Db().KDO_CloseDataBase();
    Define(lines);
    Db().SetUserName(user);
    Open();
    // The data types and the object type added in SetUp have to be in memory again after the
    // reopening.
    Db().MEASUREMENTS_LoadSystemData();
    Db().DatabaseOTD().AddObjectType(*MakeDefinitions(), u"BOHRUNG"_s, false);
    TPJO_Database other(ADO_DataBase, u"OtherDB"_s);
    other.SetUserName(user);
    other.SetPassword(FPassword);
    other.KolvexOpen(true);
    ASSERT_TRUE(other.IsOpen());
    // The second table set starts empty, so its system tables have to exist before system data is
    // loaded from them.
    other.TABLES_CheckSystemTables(true);
    other.MEASUREMENTS_LoadSystemData();
    Run(u"INSERT INTO %1 (INV_TYPE, INV_NAME, INV_OPT) VALUES ('BRG', 'Borehole points', 0)"_s.arg(
        FOwner + u"KOTHER_SYS_INVTYPES"_s));
    // The row above was written by SQL after the system data was loaded, so the list in memory
    // does not know BRG yet and gets it by hand.
    if (!other.DatabaseINV().GetInvTypes()->FindInvType(u"BRG"_s))
        other.DatabaseINV().GetInvTypes()->AddInvType(u"BRG"_s, u"Borehole points"_s, 0);
    TKOwned<TKClass_MeasurementDescription> source = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    source->GetInvTypes()->AddInvType(u"BRG"_s, u"Borehole points"_s, 0)->SetDataTypes({u"CPX"_s, u"SB1"_s, u"SB3"_s});
    TKClass_MeasurementDataType* root = source->GetDataTypes()->AddDataType(u"CPX"_s, u"CPX name"_s, 0);
    TKClass_FieldDefs* defs = root->GetMeasurementParameterGroups()->AddGroup(u"P01"_s, u"Values"_s, 0)->GetParamDefs();
    defs->AddField(u"NEWVAL"_s, u"N"_s, 8, 2, 1, 0, u"New"_s)->SetField_Grp(u"P01"_s);
    defs->AddField(u"CVAL3"_s, u"N"_s, 8, 2, 2, 0, u"C3"_s)->SetField_Grp(u"P01"_s);
    defs->AddField(u"CVAL1"_s, u"N"_s, 8, 2, 3, 0, u"C1"_s)->SetField_Grp(u"P01"_s);
    TKClass_MeasurementDataType* sb1 =
        AddType(*root->GetMeasurementDataTypeGroups()->AddGroup(u"{GROUP-1}"_s, u"Layers"_s)->GetMeasurementDataTypes(),
                u"SB1"_s, u"S"_s);
    AddType(*sb1->GetMeasurementDataTypeGroups()->AddGroup(u"{GROUP-2}"_s, u"Parts"_s)->GetMeasurementDataTypes(),
            u"SB3"_s, u"U"_s);
    ASSERT_TRUE(other.MEASUREMENTS_ROOT_AddDataType(*root, {}, nullptr));
    // A simple data type beside it, one sample with a value extension.
    ASSERT_TRUE(other.MEASUREMENTS_ROOT_AddDataType(DataType(u"GWS"_s), {}, nullptr));
    // Insert writes to the first database, the source of the copy; the data type was added to the
    // other one just before.
    Insert(u"GWS"_s, Point(1), QString(), {u"1.5"_s}, u"<"_s);

    InstallMesdataLoader();
    struct TUninstall {
        ~TUninstall() { UninstallMesdataLoader(); }
    } uninstall;
    // Project and object number stay the same, which is possible because the target is another
    // table set. Point(1) therefore names the point on both sides.
    Db().MEASUREMENTS_CopyObject(other, u"BOHRUNG"_s, u"PRJ001"_s, u"PRJ001"_s, 1, 1);

    const QString mesreg = FOwner + u"KOTHER_MES_MESREG"_s;
    // Counts in the second table set; Rows would look at the tables of the first.
    const auto count = [&](const QString& where) {
        return Scalar(u"SELECT COUNT(*) FROM %1 WHERE %2"_s.arg(mesreg, where)).toInt();
    };
    // Both roots, then a, b and d for SB1 and the one SB3 record. The SB2 record c is left out
    // because its data type does not exist there.
    EXPECT_EQ(count(u"DAT_TYPE = 'CPX'"_s), 2);
    EXPECT_EQ(count(u"DAT_TYPE = 'SB1'"_s), 3);
    EXPECT_EQ(count(u"DAT_TYPE = 'SB3'"_s), 1);
    EXPECT_EQ(count(u"DAT_TYPE = 'SB2'"_s), 0);
    // Values by field name: CVAL1 and CVAL3 arrive, NEWVAL stays empty.
    const QString tab = FOwner + u"KOTHER_MES_CPXTAB01"_s;
    const QString r1 = Scalar(u"SELECT SMPID FROM %1 WHERE DAT_TYPE = 'CPX' AND INVID = '%2'"_s.arg(mesreg, Point(1)));
    EXPECT_EQ(Scalar(u"SELECT CVAL1 FROM %1 WHERE SMPID = %2"_s.arg(tab, r1)).toDouble(), 1.0);
    EXPECT_EQ(Scalar(u"SELECT CVAL3 FROM %1 WHERE SMPID = %2"_s.arg(tab, r1)).toDouble(), 3.0);
    // NEWVAL must be null, not zero: a field without a counterpart in the source has no value.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1 WHERE SMPID = %2 AND NEWVAL IS NULL"_s.arg(tab, r1)).toInt(), 1);
    // The links: SB1 of point 1 below the new R1, SB3 below an SB1 of the copy.
    EXPECT_EQ(count(u"DAT_TYPE = 'SB1' AND INVID = '"_s + Point(1) + u"' AND PARSMPID = "_s + r1), 2);
    const QString sb3Parent = Scalar(u"SELECT PARSMPID FROM %1 WHERE DAT_TYPE = 'SB3'"_s.arg(mesreg));
    // The parent has to be an SB1 record of the second database, so the old sample id was
    // translated and not just carried over.
    EXPECT_EQ(count(u"DAT_TYPE = 'SB1' AND SMPID = "_s + sb3Parent), 1);
    // The value extension of SB1 b came along.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1 WHERE MESCHAR = '<'"_s.arg(FOwner + u"KOTHER_MES_SB1TAB02"_s)).toInt(), 1);
    EXPECT_EQ(count(u"DAT_TYPE = 'GWS'"_s), 1);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM %1 WHERE MESCHAR = '<'"_s.arg(FOwner + u"KOTHER_MES_GWSTAB02"_s)).toInt(), 1);
    // Another database keeps the global ids.
    const QString guid = Scalar(u"SELECT KOLVEXGUID FROM %1 WHERE DAT_TYPE = 'CPX' AND INVID = '%2'"_s.arg(
        T(u"MES_MESREG"_s), Point(1)));
    // The rows are matched by point, since sample ids may differ between the databases. Within one
    // database the copy gets a new global id instead, as the insert test checks.
    EXPECT_EQ(Scalar(u"SELECT KOLVEXGUID FROM %1 WHERE SMPID = %2"_s.arg(mesreg, r1)), guid);
}

TEST_P(MesdataDataTest, CopyObjectWithoutTheLoaderRefusesComplexDataTypes)
{
    // Relies on earlier tests having removed the loader they installed.
    ASSERT_EQ(KolvexMeasurementDataLoaderFactory(), nullptr);
    EXPECT_FALSE(ErrorLines([&] { Db().MEASUREMENTS_CopyObject(Db(), u"BOHRUNG"_s, u"PRJ001"_s, u"PRJ002"_s, 1, 7); })
                     .isEmpty());
    // The refusal comes before anything is written, so no part of the object appears in the new
    // project.
    EXPECT_EQ(Rows(u"MES_MESREG"_s, u"INVID LIKE 'PRJ002%'"_s), 0);
}

TEST_P(MesdataDataTest, InvidListLoadsThroughTheInstalledLoaderWithSubDataTypesAndGrainMain)
{
    InstallMesdataLoader();
    struct TUninstall {
        ~TUninstall() { UninstallMesdataLoader(); }
    } uninstall;
    TKOwned<TKClass_MesdataInvidList> list = TK_Kolvex::CreateRoot<TKClass_MesdataInvidList>();
    TPJO_MeasurementDataLoader loader(Db());
    const THalfPreSelection half(u"SB1"_s);
    TStringList points;
    points.Add(Point(1));
    points.Add(Point(2));
    TStringList types;
    types.Add(u"CPX"_s);
    // CPX is the one type asked for; the option brings in its sub data types.
    ASSERT_TRUE(list->LoadDataGraphic(loader, points, types, ivllo_LoadComplexSubDatTypes, &half));
    // The root passes the filter here as well, unlike in COMPLEX_LoadSubDataTypes, which loads the
    // sub data types only.
    EXPECT_EQ(half.Calls, (QStringList{u"CPX"_s, u"SB1"_s, u"SB3"_s, u"SB2"_s}));
    ASSERT_NE(list->GetInvid(Point(1)), nullptr);
    EXPECT_NE(list->GetInvid(Point(1))->FindTableByDescriptor(u"SB3"_s), nullptr);
    // SB1 lost one of its three records to the pre-selection.
    const TKClass_Table* sb1p1 = list->GetInvid(Point(1))->FindTableByDescriptor(u"SB1"_s);
    const TKClass_Table* sb1p2 = list->GetInvid(Point(2))->FindTableByDescriptor(u"SB1"_s);
    // Which record is dropped depends on the order of loading, so just the sum is checked. A point
    // left without SB1 records may have no table at all, hence the null checks.
    EXPECT_EQ((sb1p1 ? sb1p1->GetRecordCount() : 0) + (sb1p2 ? sb1p2->GetRecordCount() : 0), 2);
    EXPECT_EQ(list->GetInvid(Point(9)), nullptr);
    EXPECT_EQ(list->GetGrainMain(Point(1)).get(), nullptr);   // no K78 data
    // After unloading, a point that was found before is unknown again and the list is empty.
    list->UnloadData();
    EXPECT_EQ(list->GetInvid(Point(1)), nullptr);
    EXPECT_TRUE(list->Invids().isEmpty());
}

// Runs each test of the suite once per backend, with the backend in the test name. The checks
// therefore have to hold for the SQL and number formats of both.
INSTANTIATE_TEST_SUITE_P(Backends, MesdataDataTest, ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL),
                         KDOTestBackendName);

} // namespace
} // namespace TK_MesdataData_test
