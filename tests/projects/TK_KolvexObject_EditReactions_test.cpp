// What a changed field fills in: the map sheet from the coordinates, the FESK coordinates in
// three systems, the SEP3 version title, FUMI layer defaults and the TQBORLOG cascade.
#include "projects/TK_KolvexObject.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigDatabase.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/collections/TExtIniFile.h"
#include "core/model/TK_KolvexCollection.h"
#include "db/project/PJ_MapServices.h"
#include "dictionaries/TK_Dictionary.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/coordinates/GaussKrueger.h"

#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/Layers_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_EditReactions_test {
namespace {

// Conversions recorded; each destination shifts the point by its code so the fields show
// which result went where.
class TRecordingConverter : public IKolvexGISPointValues {
public:
    QString GetFieldValueFromGISFile(const QString& FileName, const QString&, qint32, double, double) override
    {
        Files.append(FileName);
        return Values.value(FileName);
    }
    void ConvertCoordinate2D(qint32 SourceEPSG, qint32 DestEPSG, double& X, double& Y) override
    {
        Calls.append(u"%1>%2"_s.arg(SourceEPSG).arg(DestEPSG));
        X += DestEPSG;
        Y -= DestEPSG;
    }
    QStringList Calls;
    QStringList Files;
    QHash<QString, QString> Values;
};

class EditReactionsTest : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        ASSERT_TRUE(FTemp.isValid());
        CreateProgramConfig(FTemp.path());
    }
    void TearDown() override
    {
        Object.reset();
        FreeProgramConfig();
        LayersFixture::TearDown();
    }
    void Configure(const QString& text)
    {
        TExtMemIniFile ini;
        ini.SetStringsFromString(text);
        ProgramConfig()->ConfigDatabase()->ReadFromKolvexIni(ini);
        ProgramConfig()->ConfigSpecialFunctions()->ReadFromKolvexIni(ini);
    }
    // Changes the field of the record and reports the reaction: the calculated field names,
    // the refreshed field names and the message.
    struct TReaction {
        QStringList Calculated;
        QStringList Refresh;
        QString Message;
    };
    TReaction Change(TKClass_Record* record, const QString& field, const QString& value)
    {
        const qint32 index = record->FindFieldIndex(field);
        EXPECT_GE(index, 0) << field.toStdString();
        record->SetValue(index, value);
        TKOwned<TKClass_IDList> calculated = TK_Kolvex::CreateRoot<TKClass_IDList>();
        TKOwned<TKClass_IDList> refresh = TK_Kolvex::CreateRoot<TKClass_IDList>();
        TReaction reaction;
        Object->Edit_FieldContentChanged(record, index, calculated.get(), refresh.get(), reaction.Message);
        const TKClass_FieldDefs* defs = record->TableFieldDefs();
        for (qsizetype i = 0; i < calculated->Count(); ++i)
            reaction.Calculated.append(defs->GetFieldDef(qint32(calculated->GetID(i)))->Field_Name());
        for (qsizetype i = 0; i < refresh->Count(); ++i)
            reaction.Refresh.append(defs->GetFieldDef(qint32(refresh->GetID(i)))->Field_Name());
        return reaction;
    }

    QTemporaryDir FTemp;
    TKOwned<TKClass_KolvexObject> Object;
};

// Gauss-Krueger coordinates (zone 3) of a point in the TK25 sheet with that row and column.
TGKCoordinates SheetPoint(int Row, int Column)
{
    const double latitude = 55.9 - (Row - 1) * 0.1 - 0.05;
    const double longitude = 5 + 50.0 / 60 + (Column - 1) / 6.0 + 1.0 / 12;
    return GK_FromGeographic(latitude, longitude, 9);
}

// The sheet follows the coordinates; a SEP3 head reports the correction from the sheet of the
// general data, or that no sheet lies at a point outside the area (TK25 kept); without the
// configuration's rule, or with the FESK variant, nothing is calculated.
TEST_F(EditReactionsTest, MapSheetFromCoordinates)
{
    Configure(u"[Database]\r\nAutoCalcTK25=1\r\n"_s);
    Object = NewCustomerObject(u"ABDBSEP3"_s, {}, {{u"ABDBSEP3"_s, 1, {u"XCOORD:N"_s, u"YCOORD:N"_s, u"TK25"_s}}});
    TKClass_Record* head = Object->TABLES_FindTableByType(1)->GetRecord(0);
    const TGKCoordinates from = SheetPoint(39, 27);
    const TGKCoordinates to = SheetPoint(39, 28);
    ASSERT_EQ(GK_TK25SheetText(from.Easting, from.Northing), u"3927"_s);
    ASSERT_EQ(GK_TK25SheetText(to.Easting, to.Northing), u"3928"_s);
    head->SetValue(head->FindFieldIndex(u"TK25"_s), u"3927"_s);
    head->SetValue(head->FindFieldIndex(u"YCOORD"_s), QString::number(to.Northing, 'f', 2));
    // The editor works on the stored record here: its general data are the record itself, so
    // the old sheet must be read before the new one is written.
    TReaction moved = Change(head, u"XCOORD"_s, QString::number(to.Easting, 'f', 2));
    EXPECT_EQ(head->GetValue(u"TK25"_s), u"3928"_s);
    EXPECT_EQ(moved.Calculated, QStringList{u"TK25"_s});
    EXPECT_EQ(moved.Message, u"The TK25-Sheet Number was corrected using co-ordinates from 3927 to 3928."_s);

    TReaction outside = Change(head, u"XCOORD"_s, u"1000"_s);
    EXPECT_EQ(head->GetValue(u"TK25"_s), u"3928"_s);
    EXPECT_TRUE(outside.Calculated.isEmpty());
    EXPECT_EQ(outside.Message, u"For the given co-ordinates no TK25 Sheet could be calculated."_s);
    EXPECT_EQ(Change(head, u"XCOORD"_s, u"0"_s).Message, QString());

    Configure(u"[SpecialFunctions]\r\nNetworkFESK=1\r\n"_s);
    TReaction fesk = Change(head, u"XCOORD"_s, QString::number(from.Easting, 'f', 2));
    EXPECT_EQ(head->GetValue(u"TK25"_s), u"3928"_s);
    EXPECT_TRUE(fesk.Calculated.isEmpty());
}

// With the FESK variant a changed KSYS transforms the original point into the three systems.
TEST_F(EditReactionsTest, FESKCoordinatesInThreeSystems)
{
    Configure(u"[SpecialFunctions]\r\nNetworkFESK=1\r\n"_s);
    TRecordingConverter converter;
    IKolvexGISPointValues* previous = InstallKolvexGISPointValues(&converter);
    Object = NewCustomerObject(
        u"ABDBSEP3"_s, {},
        {{u"ABDBSEP3"_s,
          1,
          {u"XCOORD_ORI:N"_s, u"YCOORD_ORI:N"_s, u"KSYS"_s, u"LAENGE"_s, u"BREITE"_s, u"OST"_s, u"NORD"_s, u"XCOORD"_s,
           u"YCOORD"_s}}});
    TKClass_Record* head = Object->TABLES_FindTableByType(1)->GetRecord(0);
    head->SetValue(head->FindFieldIndex(u"XCOORD_ORI"_s), u"100"_s);
    head->SetValue(head->FindFieldIndex(u"YCOORD_ORI"_s), u"200000"_s);
    TReaction reaction = Change(head, u"KSYS"_s, u"25832"_s);
    EXPECT_EQ(converter.Calls, (QStringList{u"25832>4326"_s, u"25832>4647"_s, u"25832>31467"_s}));
    EXPECT_EQ(head->GetValue(u"LAENGE"_s), u"4426"_s);
    EXPECT_EQ(head->GetValue(u"BREITE"_s), u"195674"_s);
    EXPECT_EQ(head->GetValue(u"OST"_s), u"4747"_s);
    EXPECT_EQ(head->GetValue(u"NORD"_s), u"195353"_s);
    EXPECT_EQ(head->GetValue(u"XCOORD"_s), u"31567"_s);
    EXPECT_EQ(head->GetValue(u"YCOORD"_s), u"168533"_s);
    QStringList sorted = reaction.Calculated;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (QStringList{u"BREITE"_s, u"LAENGE"_s, u"NORD"_s, u"OST"_s, u"XCOORD"_s, u"YCOORD"_s}));

    converter.Calls.clear();
    Change(head, u"KSYS"_s, u"0"_s);
    EXPECT_TRUE(converter.Calls.isEmpty());
    InstallKolvexGISPointValues(previous);
}

// The group of a SEP3 version title reaches its kind field: another group turns an empty kind
// or one beginning with 0 into 2; ERST leaves it.
TEST_F(EditReactionsTest, SEP3VersionTitle)
{
    Object = NewCustomerObject(u"ABDBSEP3"_s, {u"ZCOORDE:N"_s},
                               {{u"S3SCHTIT"_s, 18, {u"NAME@3"_s, u"INTGRUPPE@11"_s, u"STATE"_s, u"KIND"_s}}});
    struct Case {
        const char* Group;
        const char* Kind;
        const char* Expected;
    };
    const Case cases[] = {{"G2", "", "2"}, {"G2", "07", "2"}, {"G2", "3", "3"}, {"ERST", "", ""}, {"ERST", "0", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Group + std::string(" ") + c.Kind);
        TKClass_Record* title = Object->TABLES_TableNeeded(u"S3SCHTIT"_s)->AppendRecord();
        title->SetValue(2, u"4"_s);
        title->SetValue(13, QString::fromLatin1(c.Kind));
        const TReaction reaction = Change(title, u"INTGRUPPE"_s, QString::fromLatin1(c.Group));
        EXPECT_EQ(title->GetValue(13), QString::fromLatin1(c.Expected));
        EXPECT_EQ(reaction.Calculated.contains(u"KIND"_s), QByteArray(c.Kind) != QByteArray(c.Expected));
    }
}

// FUMI defaults: the chronostratigraphy of a type-9 code, the depths of a sequence from its
// main layer; the TQBORLOG fields below a changed one are refreshed when present.
TEST_F(EditReactionsTest, FUMIDefaultsAndTheDictionaryCascade)
{
    Object = NewCustomerObject(
        u"FUMIGEOA"_s, {u"ZCOORDE:N"_s},
        {{u"FUMISCHV"_s, 2, {u"HBS1"_s, u"CHRSTRAT"_s, u"ABFOLGE"_s}, 1u << TKClass_TableDescription::OptDepthNumb},
         {u"TQBORLOG"_s, 12, {u"PROVINCE"_s, u"DISTRICT"_s, u"CONSTITNCY"_s, u"DRAINAREA"_s, u"SUBDRAIN"_s}}});
    TKClass_TableStructure* fumi = Object->TABLES_FindStructure(u"FUMISCHV"_s);
    fumi->FieldDefs()->GetFieldDef(fumi->FieldDefs()->FindFieldIndex(u"HBS1"_s))->SetField_Dic(u"FUBS"_s);
    AddDictionary(u"FUBS"_s, {u"H\tHumus"_s, u"S\tSand"_s})->TYPES_GetCodeTypes(u"H"_s)->AddID(9);
    TKClass_Table* layers = Object->TABLES_TableNeeded(u"FUMISCHV"_s);
    AddNumbered(*layers, u"1"_s, u"0"_s, QString(), u"2.5"_s);
    AddNumbered(*layers, u"2"_s, u"0"_s, QString(), u"6.25"_s);
    TKClass_Record* sub = AddNumbered(*layers, u"2"_s, u"1"_s, u"3"_s, u"4"_s);

    EXPECT_TRUE(Change(sub, u"HBS1"_s, u"S"_s).Calculated.isEmpty());
    EXPECT_EQ(Change(sub, u"HBS1"_s, u"H"_s).Calculated, QStringList{u"CHRSTRAT"_s});
    EXPECT_EQ(sub->GetValue(u"CHRSTRAT"_s), u"QHO"_s);
    sub->SetValue(sub->FindFieldIndex(u"CHRSTRAT"_s), u"t"_s);
    EXPECT_TRUE(Change(sub, u"HBS1"_s, u"H"_s).Calculated.isEmpty());
    EXPECT_EQ(sub->GetValue(u"CHRSTRAT"_s), u"t"_s);

    EXPECT_EQ(Change(sub, u"ABFOLGE"_s, u"x"_s).Calculated, (QStringList{u"DEPTHFROM"_s, u"DEPTHTO"_s}));
    EXPECT_EQ(sub->GetValue(u"DEPTHFROM"_s), u"6.25"_s);
    EXPECT_EQ(sub->GetValue(u"DEPTHTO"_s), u"6.25"_s);

    TKClass_Record* log = Object->TABLES_TableNeeded(u"TQBORLOG"_s)->AppendRecord();
    struct Case {
        const char* Changed;
        QStringList Refresh;
    };
    const Case cases[] = {
        {"PROVINCE", {u"DISTRICT"_s, u"CONSTITNCY"_s}},   // WARD is not in the structure
        {"DISTRICT", {u"CONSTITNCY"_s}},
        {"DRAINAREA", {u"SUBDRAIN"_s}},
        {"SUBDRAIN", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Changed);
        EXPECT_EQ(Change(log, QString::fromLatin1(c.Changed), u"v"_s).Refresh, c.Refresh);
    }
}

} // namespace
} // namespace TK_KolvexObject_EditReactions_test
