// The measurement data a graphic loads for its measuring points: each point and data type read
// once, complex data types with their sub data types, unknown codes passed over, a cancelled
// load keeping what it read, the unloading and the grain-size analysis of a point.
#include "measurements/TK_MesdataInvidList.h"

#include "core/collections/TStringList.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"
#include "tests/measurements/Measurements_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_MesdataInvidList_test {
namespace {

// A source over the sample description that answers one record per point, "<code> of
// <point>", notes every read as "<code>: <points>" and answers "cancelled" at the read CancelAt.
class TRecordingLoader : public IKolvexMeasurementDataLoader {
public:
    TKClass_MeasurementDescription& MeasurementDescription() override { return *Description; }
    bool LoadMeasurementDataType(const QStringList& INVIDs, TKClass_MeasurementDataType& DataType,
                                 TKClass_Table& Table, const IKolvexPreSelection* PreSelection) override
    {
        EXPECT_EQ(PreSelection, nullptr);
        Reads << DataType.Code() + u": "_s + INVIDs.join(u',');
        Table.GetTableStructure()->Description()->SetTab_Desc(DataType.Code());
        Table.GetFieldDefs()->AddField(u"INVID"_s, u"C"_s, 16, 0, 1, 0, u"Point"_s);
        Table.GetFieldDefs()->AddField(u"TEXT"_s, u"C"_s, 40, 0, 2, 0, u"Text"_s);
        const bool cancelled = Reads.size() == CancelAt;
        // A cancelled read hands over what it read before the user stopped it: the first point.
        for (const QString& invid : cancelled ? INVIDs.mid(0, 1) : INVIDs) {
            TKClass_Record* record = Table.AppendRecord();
            record->SetValue(0, invid);
            record->SetValue(1, DataType.Code() + u" of "_s + invid);
        }
        return !cancelled;
    }
    bool CopyComplexDataType(TKClass_MeasurementDataType&, TPJO_Database&, TKClass_MeasurementDataType&,
                             const QString&, const QString&) override
    {
        ADD_FAILURE() << "no copy expected";
        return false;
    }
    void InsertComplexDataType(TKClass_MeasurementDataType&, const TKClass_Tables&, TKClass_MeasurementDataType&,
                               const QString&) override
    {
        ADD_FAILURE() << "no insert expected";
    }

    TKOwned<TKClass_MeasurementDescription> Description = [] {
        TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        FillSampleDescription(*description);
        return description;
    }();
    QStringList Reads;
    qsizetype CancelAt = 0;
};

class MesdataInvidListTest : public MeasurementsFixture {
protected:
    static TStringList List(const QStringList& Items)
    {
        TStringList list;
        for (const QString& item : Items)
            list.Add(item);
        return list;
    }
    // The texts of the point's table of the data type; "-" without one.
    QStringList Texts(const QString& INVID, const QString& Code) const
    {
        const TKClass_Tables* tables = Data->FindInvid(INVID);
        const TKClass_Table* table = tables ? tables->FindTableByDescriptor(Code) : nullptr;
        if (!table)
            return {u"-"_s};
        QStringList texts;
        for (qsizetype i = 0; i < table->GetRecordCount(); ++i)
            texts << table->GetRecord(i)->GetValue(1);
        return texts;
    }

    TRecordingLoader Loader;
    TKOwned<TKClass_MesdataInvidList> Data = TK_Kolvex::CreateRoot<TKClass_MesdataInvidList>();
};

TEST_F(MesdataInvidListTest, EachPointAndDataTypeIsReadOnce)
{
    const QString p1 = u"PRJ0010007BRG001"_s;
    const QString p2 = u"PRJ0010007BRG002"_s;
    ASSERT_TRUE(Data->LoadDataGraphic(Loader, List({p1}), List({u"L01"_s}), ivllo_WithoutTableStructures));
    EXPECT_EQ(Loader.Reads, QStringList{u"L01: "_s + p1});
    // A second element asks for both points: only the new one is read; the known one, asked for
    // in another case, is not.
    ASSERT_TRUE(Data->LoadDataGraphic(Loader, List({p1.toLower(), p2, p2, QString()}), List({u" l01 "_s}), 0));
    EXPECT_EQ(Loader.Reads, (QStringList{u"L01: "_s + p1, u"L01: "_s + p2}));
    EXPECT_EQ(Texts(p1, u"L01"_s), QStringList{u"L01 of "_s + p1});
    EXPECT_EQ(Texts(p2, u"L01"_s), QStringList{u"L01 of "_s + p2});
    EXPECT_EQ(Data->Invids(), (QStringList{p1, p2}));

    // Unknown codes are passed over.
    ASSERT_TRUE(Data->LoadDataGraphic(Loader, List({p1}), List({u"XYZ"_s, QString()}), 0));
    EXPECT_EQ(Loader.Reads.size(), 2);

    // Unloaded, everything is read again.
    Data->UnloadData();
    EXPECT_TRUE(Data->Invids().isEmpty());
    ASSERT_TRUE(Data->LoadDataGraphic(Loader, List({p1}), List({u"L01"_s}), 0));
    EXPECT_EQ(Loader.Reads.size(), 3);
}

TEST_F(MesdataInvidListTest, ComplexDataTypesBringTheirSubDataTypesWhenAsked)
{
    const QString p1 = u"PRJ0010007BRG001"_s;
    const struct {
        const char* Name;
        TKInvidListLoadOptions Options;
        QStringList Codes;
        QStringList Reads;
    } rows[] = {
        {"with sub data types", ivllo_LoadComplexSubDatTypes | ivllo_WithoutTableStructures, {u"K78"_s},
         {u"K78: "_s + p1, u"K79: "_s + p1}},
        {"the complex type alone", ivllo_WithoutTableStructures, {u"K78"_s}, {u"K78: "_s + p1}},
        // A sub data type is found at its level of the description.
        {"a sub data type by its code", ivllo_LoadComplexSubDatTypes, {u"K79"_s}, {u"K79: "_s + p1}},
        // Asked once through its complex type and once on its own, it is read once.
        {"complex and sub type together", ivllo_LoadComplexSubDatTypes, {u"K78"_s, u"K79"_s},
         {u"K78: "_s + p1, u"K79: "_s + p1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Loader.Reads.clear();
        Data->UnloadData();
        ASSERT_TRUE(Data->LoadDataGraphic(Loader, List({p1}), List(row.Codes), row.Options));
        EXPECT_EQ(Loader.Reads, row.Reads);
    }
    EXPECT_EQ(Texts(p1, u"K79"_s), QStringList{u"K79 of "_s + p1});
}

TEST_F(MesdataInvidListTest, ACancelledReadIsDroppedAndReadAgainNextTime)
{
    const QString p1 = u"PRJ0010007BRG001"_s;
    const QString p2 = u"PRJ0010007BRG002"_s;
    ASSERT_TRUE(Data->LoadDataGraphic(Loader, List({p1}), List({u"L01"_s}), 0));
    Loader.CancelAt = 3;
    EXPECT_FALSE(Data->LoadDataGraphic(Loader, List({p1, p2}), List({u"K78"_s, u"L01"_s}),
                                       ivllo_LoadComplexSubDatTypes));
    // The load stopped at the cancelled read of K79: L01 of the second point was not asked for.
    EXPECT_EQ(Loader.Reads, (QStringList{u"L01: "_s + p1, u"K78: "_s + p1 + u',' + p2, u"K79: "_s + p1 + u',' + p2}));
    // The completed reads stay, the cancelled one left nothing.
    EXPECT_EQ(Texts(p1, u"L01"_s), QStringList{u"L01 of "_s + p1});
    EXPECT_EQ(Texts(p2, u"K78"_s), QStringList{u"K78 of "_s + p2});
    EXPECT_EQ(Texts(p1, u"K79"_s), QStringList{u"-"_s});

    // Asked again, only the cancelled and the missing reads run, and no point gets its records
    // twice.
    Loader.Reads.clear();
    EXPECT_TRUE(Data->LoadDataGraphic(Loader, List({p1, p2}), List({u"K78"_s, u"L01"_s}),
                                      ivllo_LoadComplexSubDatTypes));
    EXPECT_EQ(Loader.Reads, (QStringList{u"K79: "_s + p1 + u',' + p2, u"L01: "_s + p2}));
    EXPECT_EQ(Texts(p1, u"K79"_s), QStringList{u"K79 of "_s + p1});
    EXPECT_EQ(Texts(p1, u"K78"_s), QStringList{u"K78 of "_s + p1});
}

TEST_F(MesdataInvidListTest, GrainMainIsTheClassOfTheFirstGrainSizeRecord)
{
    const QString p1 = u"PRJ0010007BRG001"_s;
    TKOwned<TKClass_MeasurementDataType> stored = TK_Kolvex::CreateRoot<TKClass_MeasurementDataType>();
    stored->SetCode(u"GRAIN"_s);
    const struct {
        const char* Case;
        QString Text;
        bool Found;
    } rows[] = {
        {"registered class", stored->SaveToClassXMLString(), true},
        {"class not registered", u"<KolvexClass Version=\"1.0\"><GrainSizeAnalysis P01ST=\"x\"/></KolvexClass>"_s, false},
        {"no text", QString(), false},
        {"entity declared", u"<!DOCTYPE r [<!ENTITY a \"x\">]><KolvexClass><MeasurementDataType/></KolvexClass>"_s, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Case);
        TKOwned<TKClass_MesdataInvidList> list = TK_Kolvex::CreateRoot<TKClass_MesdataInvidList>();
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        table->GetTableStructure()->Description()->SetTab_Desc(u"K78"_s);
        table->GetFieldDefs()->AddField(u"INVID"_s, u"C"_s, 16, 0, 1, 0, u"Point"_s);
        table->GetFieldDefs()->AddField(u"GRZRESULT"_s, u"M"_s, 0, 0, 2, 0, u"Result"_s);
        for (const QString& text : {row.Text, stored->SaveToClassXMLString()}) {
            TKClass_Record* record = table->AppendRecord();
            record->SetValue(0, p1);
            record->SetValue(1, text);
        }
        list->AddDataTable(*table);
        TKOwned<TK_Kolvex> grain = list->GetGrainMain(p1);
        auto* type = dynamic_cast<TKClass_MeasurementDataType*>(grain.get());
        EXPECT_EQ(type != nullptr, row.Found);
        if (type)
            EXPECT_EQ(type->Code(), u"GRAIN");
        EXPECT_EQ(list->GetGrainMain(u"PRJ0010007BRG009"_s).get(), nullptr);
    }
}

// Measurement macros "$CODE:FIELD$" of a text take the first record of the point's data; the
// caller's data table stands before the loaded data of its data type.
TEST_F(MesdataInvidListTest, TextMacrosTakeTheFirstRecordOfTheirDataType)
{
    const QString p1 = u"PRJ0010007BRG001"_s;
    const QString p2 = u"PRJ0010007BRG002"_s;
    const auto makeTable = [&](const QString& Code, const QList<QStringList>& Rows) {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        table->GetTableStructure()->Description()->SetTab_Desc(Code);
        table->GetFieldDefs()->AddField(u"INVID"_s, u"C"_s, 16, 0, 1, 0, u"Point"_s);
        table->GetFieldDefs()->AddField(u"NOTE"_s, u"C"_s, 40, 0, 2, 0, u"Note"_s);
        for (const QStringList& row : Rows) {
            TKClass_Record* record = table->AppendRecord();
            record->SetValue(0, row[0]);
            record->SetValue(1, row[1]);
        }
        return table;
    };
    Data->AddDataTable(*makeTable(u"L01"_s, {{p1, u"first {a}"_s}, {p1, u"second"_s}, {p2, u"other"_s}}));
    const TKOwned<TKClass_Table> result = makeTable(u"L01"_s, {{p2, u"result of p2"_s}, {p1, u"result of p1"_s}});
    const TKOwned<TKClass_Table> empty = makeTable(u"K78"_s, {});

    const struct {
        const char* Case;
        QString Text;
        bool AsRTF;
        QString Point;
        const TKClass_Table* Table;
        QString Expected;
    } rows[] = {
        {"loaded record", u"Note: $L01:NOTE$."_s, false, p1, nullptr, u"Note: first {a}."_s},
        {"any case", u"$l01:note$"_s, false, p1, nullptr, u"first {a}"_s},
        {"another point", u"$L01:NOTE$"_s, false, p2, nullptr, u"other"_s},
        {"escaped for rich text", u"{\\rtf1 $L01:NOTE$}"_s, true, p1, nullptr, u"{\\rtf1 first \\{a\\}}"_s},
        {"caller's table, the point's row", u"$L01:NOTE$"_s, false, p1, result.get(), u"result of p1"_s},
        {"caller's table of another type", u"$L01:NOTE$"_s, false, p1, empty.get(), u"first {a}"_s},
        {"known data type without data", u"[$K78:GRZRESULT$]"_s, false, p1, nullptr, u"[]"_s},
        {"point without data", u"[$L01:NOTE$]"_s, false, u"PRJ0010007BRG009"_s, nullptr, u"[]"_s},
        {"unknown field stays", u"$L01:MISSING$ $L01:NOTE$"_s, false, p1, nullptr, u"$L01:MISSING$ first {a}"_s},
        {"other macros stay", u"$NAME$ $XYZ:NOTE$ $L01:NOTE$"_s, false, p1, nullptr, u"$NAME$ $XYZ:NOTE$ first {a}"_s},
        {"no macro", u"plain"_s, false, p1, nullptr, u"plain"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Case);
        QString text = row.Text;
        Data->MakeGrfText(Loader.Description.get(), nullptr, text, row.AsRTF, row.Point, row.Table);
        EXPECT_EQ(text, row.Expected);
    }
}

} // namespace
} // namespace TK_MesdataInvidList_test
