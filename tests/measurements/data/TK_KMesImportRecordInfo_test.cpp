#include "measurements/data/TK_KMesImportRecordInfo.h"

#include "core/model/TK_ClassRegistry.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/measurements/Measurements_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace TK_KMesImportRecordInfo_test {
namespace {

using namespace Qt::StringLiterals;

class KMesImportRecordInfoTest : public MeasurementsFixture {
protected:
    void RegisterClasses() override
    {
        MeasurementsFixture::RegisterClasses();
        RegisterKMesImportRecordInfoClasses();
    }
};

TEST_F(KMesImportRecordInfoTest, ValueInfosKeepOnePerFieldAndFailedValidationWins)
{
    auto info = TK_Kolvex::CreateRoot<TKClass_KMesImportRecordInfo>();
    EXPECT_EQ(info->GetRecordState(), kmirs_NewIgnore);
    EXPECT_FALSE(info->IsImported());
    TKClass_KMesImportRecordValueInfos* values = info->GetValueInfos();

    values->AddUpdateInfo(2, u"was 7"_s);
    EXPECT_EQ(info->ImportValueState(2), kmivs_IsValid);   // an update is no failure
    info->AddValidInfo(2, kmivs_IsInValid, u"too large"_s);
    info->AddValidInfo(3, kmivs_IsInValidEmpty, u"required"_s);
    values->AddUpdateInfo(3, u"was 1"_s);                  // does not hide the failure
    info->AddValidInfo(3, kmivs_IsInValidEmpty, u"still required"_s);

    EXPECT_EQ(values->Count(), 2);
    EXPECT_EQ(info->ImportValueState(2), kmivs_IsInValid);
    EXPECT_EQ(info->ImportValueState(3), kmivs_IsInValidEmpty);
    EXPECT_EQ(info->ImportValueState(4), kmivs_IsValid);
    EXPECT_EQ(values->FindValueInfo(2)->GetCellHint(), u"too large"_s);
    EXPECT_EQ(values->FindValueInfo(3)->GetCellHint(), u"still required"_s);
    EXPECT_EQ(values->FindValueInfo(4), nullptr);
}

TEST_F(KMesImportRecordInfoTest, TheTableLayerReadsTheDecisionAndDropsInvalidValues)
{
    auto table = TK_Kolvex::CreateRoot<TKClass_Table>();
    table->GetFieldDefs()->AddField(u"A"_s, u"C"_s, 10, 0);
    table->GetFieldDefs()->AddField(u"B"_s, u"C"_s, 10, 0);
    table->GetFieldDefs()->AddField(u"C"_s, u"C"_s, 10, 0);
    TKClass_Record* record = table->AppendRecord();
    record->SetValue(0, u"a"_s);
    record->SetValue(1, u"b"_s);
    record->SetValue(2, u"c"_s);

    TKOwned<TKClass_KMesImportRecordInfo> owned = TK_Kolvex::CreateRoot<TKClass_KMesImportRecordInfo>();
    TKClass_KMesImportRecordInfo* info = owned.get();
    record->SetRecordClassData(owned.release());
    ASSERT_EQ(record->ImportRecordInfo(), static_cast<IKMesImportRecordInfo*>(info));

    struct TCase {
        TKMesImportRecordState State;
        bool Imported;
    };
    const TCase cases[] = {{kmirs_NewImport, true},       {kmirs_UpdateImport, true},  {kmirs_NewIgnore, false},
                           {kmirs_UpdateIgnore, false},   {kmirs_NotPlausible, false}, {kmirs_WithoutData, false},
                           {kmirs_WithoutMesPointLink, false}};
    for (const TCase& c : cases) {
        info->SetRecordState(c.State);
        EXPECT_EQ(record->KMesImportStateImport(), c.Imported) << int(c.State);
        EXPECT_EQ(info->IsImported(), c.Imported);
    }

    info->AddValidInfo(1, kmivs_IsInValid, u"bad"_s);
    info->AddValidInfo(2, kmivs_IsInValidEmpty, u"missing"_s);
    record->ClearInvalidValues();
    EXPECT_EQ(record->GetValue(0), u"a"_s);
    EXPECT_EQ(record->GetValue(1), QString());   // invalid: removed
    EXPECT_EQ(record->GetValue(2), u"c"_s);      // to be supplemented later: kept
}

TEST_F(KMesImportRecordInfoTest, StateAndValueInfosSurviveTheClassStream)
{
    auto info = TK_Kolvex::CreateRoot<TKClass_KMesImportRecordInfo>();
    info->SetRecordState(kmirs_UpdateImport);
    info->GetValueInfos()->AddUpdateInfo(5, u"was 3"_s);
    info->AddValidInfo(6, kmivs_IsInValidEmpty, u"required"_s);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    info->SaveKolvexClassToStream(&buffer);
    buffer.seek(0);
    auto loaded = TK_Kolvex::CreateRoot<TKClass_KMesImportRecordInfo>();
    loaded->LoadKolvexClassFromStream(&buffer);
    EXPECT_EQ(loaded->GetRecordState(), kmirs_UpdateImport);
    ASSERT_EQ(loaded->GetValueInfos()->Count(), 2);
    EXPECT_TRUE(loaded->GetValueInfos()->FindValueInfo(5)->IsUpdate());
    EXPECT_EQ(loaded->ImportValueState(6), kmivs_IsInValidEmpty);

    loaded->SetPVByte(TKClass_KMesImportRecordInfo::PropRecordState, 250);
    EXPECT_EQ(loaded->GetRecordState(), kmirs_NewIgnore);
}

} // namespace
} // namespace TK_KMesImportRecordInfo_test
