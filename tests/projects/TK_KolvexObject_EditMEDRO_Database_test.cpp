// The MEDRO reactions of the object data editor against a SQLite project database: district and
// height looked up when the coordinates change, the height taken only when the user agrees.
#include "projects/TK_KolvexObject.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TExtIniFile.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/KolvexInteraction.h"
#include "projects/KolvexObjectStart.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_EditMEDRO_Database_test {
namespace {

// A new PMVNHA object in MEDRO mode; heights and districts come from the table MEDRO_H through
// the configured look-ups.
class EditMEDROTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
    }
    void SetUp() override
    {
        DatabaseProjectFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(FTemp.isValid());
        CreateProgramConfig(FTemp.path());
        const QString heights = T(u"MEDRO_H"_s);
        Run(u"CREATE TABLE %1 (X NUMERIC, Y NUMERIC, H NUMERIC, G VARCHAR(40))"_s.arg(heights));
        Run(u"INSERT INTO %1 VALUES (3500100, 5800200, 123.456, 'Nordfeld')"_s.arg(heights));
        TExtMemIniFile ini;
        ini.SetStringsFromString(u"[SpecialFunctions]\r\n"
                                 u"MEDROGetHoehe=SELECT H FROM %1 WHERE X = %s AND Y = %s\r\n"
                                 u"MEDROGetGemarkung=SELECT G FROM %1 WHERE X = %s AND Y = %s\r\n"_s.arg(heights));
        ProgramConfig()->GetConfigSpecialFunctions()->ReadFromKolvexIni(ini);
        Db().DatabaseDefs().FLocEditProc = u"MEDRO"_s;

        Source = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildCustomerType(*Source, u"PMVNHA"_s,
                          {u"XCOORD:N"_s, u"YCOORD:N"_s, u"ZCOORDB:N"_s, u"HFIND"_s, u"GEMARKUNG"_s});
        Object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Object->RUNTIME_InitialisationNewInProject(&Project(), 7, *Source, u"PMVNHA"_s);
        TKClass_Table* general = Object->TABLES_TableNeeded(quint16(1));
        ASSERT_NE(general, nullptr);
        if (general->GetRecordCount() == 0)
            general->AppendObjectRecord(true);
        Head = general->GetRecord(0);
        ASSERT_NE(Head, nullptr);
        ASSERT_TRUE(Object->RUNTIME_LocEditMEDRO());
        Head->SetValue(Head->FindFieldIndex(u"ZCOORDB"_s), u"100.00"_s);
        Head->SetValue(Head->FindFieldIndex(u"HFIND"_s), u"M"_s);
        Head->SetValue(Head->FindFieldIndex(u"YCOORD"_s), u"5800200"_s);
    }
    void TearDown() override
    {
        Object.reset();
        Source.reset();
        FreeProgramConfig();
        DatabaseProjectFixture::TearDown();
    }
    // Sets the field and lets the object react; the calculated field names and the message.
    QString Change(const QString& field, const QString& value, QStringList& calculated)
    {
        const qint32 index = Head->FindFieldIndex(field);
        Head->SetValue(index, value);
        TKOwned<TKClass_IDList> fields = TK_Kolvex::CreateRoot<TKClass_IDList>();
        QString message;
        Object->Edit_FieldContentChanged(Head, index, fields.get(), nullptr, message);
        calculated.clear();
        for (qsizetype i = 0; i < fields->Count(); ++i)
            calculated << Head->TableFieldDefs()->GetFieldDef(qint32(fields->GetID(i)))->Field_Name();
        return message;
    }
    QString Value(const QString& field) const { return Head->GetValue(Head->FindFieldIndex(field)); }

    QTemporaryDir FTemp;
    TKOwned<TKClass_ObjectTypeDefinitions> Source;
    TKOwned<TKClass_KolvexObject> Object;
    TKClass_Record* Head = nullptr;
};

TEST_P(EditMEDROTest, TheLookedUpHeightIsTakenOnlyWhenTheUserAgrees)
{
    TKRecordingInteraction interaction;
    TKInteractionGuard guard(interaction);
    QStringList calculated;

    interaction.QueueAnswer(mrNo);
    EXPECT_EQ(Change(u"XCOORD"_s, u"3500100"_s, calculated), QString());
    ASSERT_EQ(interaction.Questions.size(), 1);
    EXPECT_EQ(interaction.Questions[0].Caption, u"Neuberechnung der Höhe und Gemeinde"_s);
    EXPECT_TRUE(interaction.Questions[0].Msg.startsWith(u"Anhand der Koordinaten wurde die Ansatzhöhe"_s))
        << interaction.Questions[0].Msg.toStdString();
    EXPECT_TRUE(interaction.Questions[0].Msg.contains(u"123.46"_s) || interaction.Questions[0].Msg.contains(u"123,46"_s))
        << interaction.Questions[0].Msg.toStdString();
    // No: the district is filled, height, its kind and the remembered height stay.
    EXPECT_EQ(Value(u"GEMARKUNG"_s).trimmed(), u"Nordfeld"_s);
    EXPECT_EQ(calculated, QStringList({u"GEMARKUNG"_s}));
    EXPECT_EQ(Value(u"ZCOORDB"_s), u"100.00"_s);
    EXPECT_EQ(Value(u"HFIND"_s), u"M"_s);
    EXPECT_EQ(Object->REM_CurrentZCoordB, 0.0);
    EXPECT_EQ(Object->REM_CurrentXCoord, 3500100.0);

    // The same X again asks nothing.
    EXPECT_EQ(Change(u"XCOORD"_s, u"3500100"_s, calculated), QString());
    EXPECT_EQ(interaction.Questions.size(), 1);
    EXPECT_TRUE(calculated.isEmpty());

    // Another point asks again; Yes writes the height with 2 decimals and "D".
    Object->REM_CurrentXCoord = 0.0;
    interaction.QueueAnswer(mrYes);
    Change(u"XCOORD"_s, u"3500100"_s, calculated);
    EXPECT_EQ(interaction.Questions.size(), 2);
    EXPECT_EQ(Value(u"ZCOORDB"_s), u"123.46"_s);
    EXPECT_EQ(Value(u"HFIND"_s), u"D"_s);
    EXPECT_EQ(Object->REM_CurrentZCoordB, 123.46);
    EXPECT_TRUE(calculated.contains(u"ZCOORDB"_s));
    EXPECT_TRUE(calculated.contains(u"HFIND"_s));

    // A height the user types instead clears the kind "D".
    Change(u"ZCOORDB"_s, u"120"_s, calculated);
    EXPECT_EQ(Value(u"HFIND"_s), QString());
    EXPECT_EQ(calculated, QStringList({u"HFIND"_s}));
}

// A point the look-ups do not know: the district's error on one line, the height's error text,
// and no question.
TEST_P(EditMEDROTest, LookUpErrorsBecomeTheMessage)
{
    TKRecordingInteraction interaction;
    TKInteractionGuard guard(interaction);
    QStringList calculated;
    const QString message = Change(u"XCOORD"_s, u"1"_s, calculated);
    EXPECT_TRUE(interaction.Questions.isEmpty());
    EXPECT_FALSE(message.isEmpty());
    EXPECT_FALSE(message.contains(u'\n'));
    EXPECT_FALSE(message.contains(u'\r'));
    EXPECT_TRUE(Object->REM_MEDRO_CalcGemError);
    EXPECT_EQ(Value(u"ZCOORDB"_s), u"100.00"_s);
}

INSTANTIATE_TEST_SUITE_P(Backends, EditMEDROTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_KolvexObject_EditMEDRO_Database_test
