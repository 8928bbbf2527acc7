// The measurement description in its files: INVDEF.SYS written and read whole, the previous
// layout with its option and comparison-list files, damaged files and failed saves.
#include "measurements/TK_MeasurementDescription.h"

#include "core/collections/TStringList.h"
#include "core/legacy/KL3_MeasurementDescription.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_Stream.h"
#include "measurements/TK_CalcFormula.h"
#include "measurements/TK_CompList.h"
#include "measurements/TK_MesProgram.h"
#include "measurements/TK_Plausibility.h"
#include "measurements/TK_ShortCut.h"
#include "tables/TK_FieldDef.h"
#include "tests/measurements/Measurements_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_MeasurementDescriptionFile_test {
namespace {

using namespace Qt::StringLiterals;

// Gives each test a temporary folder of its own, which QTemporaryDir deletes with its contents at
// the end. Folder ends with a slash because the tests append file names to it directly. A failed
// check in SetUp keeps the test body from running, so no test works with an invalid folder.
class MeasurementDescriptionFileTest : public MeasurementsFixture {
protected:
    void SetUp() override
    {
        MeasurementsFixture::SetUp();
        ASSERT_TRUE(Dir.isValid());
        Folder = Dir.path() + u'/';
    }
    // QFile::copy does not overwrite, so the target name must still be free in the folder. A
    // failed assertion here ends the helper but not the calling test, which goes on with the file
    // absent.
    void CopyLegacy(const QString& name, const QString& target)
    {
        ASSERT_TRUE(QFile::copy(TestDataPath(u"legacy/"_s + name), Folder + target)) << name.toStdString();
    }
    // Turns an exception into its message lines, so that a test can look at the text. A call that
    // returns normally gives an empty list, which is why the tests take a non-empty list as proof
    // of an error. Exceptions not derived from std::exception pass through.
    static QStringList Errors(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const std::exception& e) {
            QStringList lines;
            GetErrorLines(e, lines);
            return lines;
        }
        return {};
    }

    QTemporaryDir Dir;
    QString Folder;
};

// Writes the sample with the general class save, which keeps the system data types; K78 and K79
// are therefore expected back, unlike after DESCRIPTION_SaveToFolder. The checks then touch one
// value in each kind of content, from programs and comparison lists to formulas, plausibility
// rules and shortcuts.
TEST_F(MeasurementDescriptionFileTest, DescriptionRoundTripsWholeThroughItsFile)
{
    TKOwned<TKClass_MeasurementDescription> written = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    FillSampleDescription(*written);
    // The measurement editor's start-text program lives only while the program runs.
    TKClass_MeasurementDataType* l01 = written->DATATYPE_ROOT_FindDataType(u"L01"_s);
    // The run-time program goes in at place 0 and pushes the two sample programs to 1 and 2. If
    // saving lost its position or dropped a neighbour instead, the checks on place 0 and on the
    // names read back would show it.
    l01->GetMesPrograms()->InsertClassToCollection(0, TK_KolvexClass::Of<TKClass_MesProgram>());
    auto* adHoc = l01->GetMesPrograms()->Program(0);
    adHoc->SetName(u"ad hoc"_s);
    adHoc->SetFields({u"PH"_s});
    adHoc->RunTimeOnly = true;
    written->SaveKolvexClassToFile(Folder + u"INVDEF.SYS"_s);
    // The run-time program stays with the written description, at its place.
    ASSERT_EQ(l01->GetMesPrograms()->Count(), 3);
    EXPECT_EQ(l01->GetMesPrograms()->Program(0)->Name(), u"ad hoc"_s);

    TKOwned<TKClass_MeasurementDescription> read = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    read->DESCRIPTION_LoadFromFolder(Folder);
    EXPECT_FALSE(read->LoadedOldVersion);
    // The list of codes at the investigation type is stored apart from the data types themselves,
    // so it is compared on its own, order included.
    EXPECT_EQ(read->GetInvTypes()->InvType(0)->GetDataTypes(), (QStringList{u"L01"_s, u"K78"_s, u"K79"_s}));
    const TKClass_MeasurementDataType* type = read->DATATYPE_ROOT_FindDataType(u"L01"_s);
    ASSERT_NE(type, nullptr);
    QStringList programs;
    for (qsizetype i = 0; i < type->GetMesPrograms()->Count(); ++i)
        programs.append(type->GetMesPrograms()->Program(i)->Name());
    EXPECT_EQ(programs, (QStringList{u"Field"_s, u"Notes"_s}));
    ASSERT_NE(type->MESPROGRAM_GetStandard(), nullptr);
    EXPECT_EQ(type->MESPROGRAM_GetStandard()->Fields(), (QStringList{u"TEMP"_s, u"PH"_s}));
    // The codes and names are written in another case than in the sample, since the lookup must
    // ignore case at data type, group, list and field level.
    const TKClass_CompList* list = read->COMPLIST_FindList(u"l01"_s, u"drinking WATER"_s, u"limits"_s);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->FIELD_Get(u"ph"_s), nullptr);
    EXPECT_DOUBLE_EQ(list->FIELD_Get(u"PH"_s)->Value(), 9.5);
    // The comparison value leads to a field definition with the parameter's long name, and that
    // link must hold after reading too.
    EXPECT_EQ(list->FIELD_Get(u"PH"_s)->GetField()->Field_Long(), u"pH value"_s);
    EXPECT_EQ(type->GetCalcFormulas()->Formula(0)->Target(), u"TEMP"_s);
    EXPECT_TRUE(type->HasDestinationActive());
    EXPECT_EQ(type->GetPlausibilities()->Plausibility(0)->PlausiMode(), pm_UnPlausible);
    EXPECT_TRUE(type->GetShortCut()->Ctrl());
    EXPECT_EQ(type->GetShortCut()->Letter(), u"L"_s);
    // The degree sign is outside ASCII, so a wrong text encoding on the way through the file would
    // show here.
    EXPECT_EQ(type->MESPARAM_DATTYPE_FindFieldDef(u"TEMP"_s)->Field_Unit(), u"°C"_s);
    // K79 is a sub data type, so it is looked up through the whole tree and not just at the root.
    ASSERT_NE(read->DATATYPE_COMPLEX_FindDataType(u"K79"_s), nullptr);
    EXPECT_TRUE(read->DATATYPE_COMPLEX_FindDataType(u"K79"_s)->INFO_IsSubDatType());
}

// The rule that run-time programs are not stored has to hold for the XML form as well as for the
// file. The collection itself must come out of the save unchanged, with two programs and the flag
// still set.
TEST_F(MeasurementDescriptionFileTest, RunTimeProgramsStayOutOfClassXmlToo)
{
    TKOwned<TKClass_MesPrograms> programs = TK_Kolvex::CreateRoot<TKClass_MesPrograms>();
    programs->AddProgram(u"Kept"_s, {u"A"_s});
    programs->AddProgram(u"ad hoc"_s, {u"B"_s}, false, true);
    const QString xml = programs->SaveToClassXMLString();
    EXPECT_TRUE(xml.contains(u"Kept"_s));
    EXPECT_FALSE(xml.contains(u"ad hoc"_s));
    EXPECT_EQ(programs->Count(), 2);
    EXPECT_TRUE(programs->Program(1)->RunTimeOnly);
}

// The folder save leaves K78 and its sub type K79 out of the file, while the description in memory
// keeps them. The codes at the investigation type are trimmed in step: three in memory, L01 alone
// in the file. Otherwise the file would name data types it does not contain.
TEST_F(MeasurementDescriptionFileTest, SavingLeavesTheSystemDataTypesOutOfTheFileOnly)
{
    TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    FillSampleDescription(*description);
    description->DESCRIPTION_SaveToFolder(Folder);
    // The running description keeps the grain-size data type.
    EXPECT_NE(description->DATATYPE_ROOT_FindDataType(u"K78"_s), nullptr);
    EXPECT_EQ(description->GetInvTypes()->InvType(0)->GetDataTypes().size(), 3);

    TKOwned<TKClass_MeasurementDescription> read = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    read->DESCRIPTION_LoadFromFolder(Folder);
    EXPECT_EQ(read->DATATYPE_COMPLEX_FindDataType(u"K78"_s), nullptr);
    EXPECT_EQ(read->DATATYPE_COMPLEX_FindDataType(u"K79"_s), nullptr);
    EXPECT_NE(read->DATATYPE_ROOT_FindDataType(u"L01"_s), nullptr);
    EXPECT_EQ(read->GetInvTypes()->InvType(0)->GetDataTypes(), QStringList{u"L01"_s});
}

// Deleting in memory has the effect that the folder save has on the file. K79 goes together with
// K78, and both codes leave the investigation type, so one data type and one code remain.
TEST_F(MeasurementDescriptionFileTest, DeleteSystemDataTypesRemovesTheGrainSizeTypeWithItsSubTypes)
{
    TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    FillSampleDescription(*description);
    description->DESCRIPTION_DeleteSystemDataTypes();
    EXPECT_EQ(description->DATATYPE_COMPLEX_FindDataType(u"K78"_s), nullptr);
    EXPECT_EQ(description->DATATYPE_COMPLEX_FindDataType(u"K79"_s), nullptr);
    EXPECT_EQ(description->DataTypeCount(), 1);
    EXPECT_EQ(description->GetInvTypes()->InvType(0)->GetDataTypes(), QStringList{u"L01"_s});
}

// A save that breaks off halfway must leave the old file byte for byte as it was, and no partly
// written second file in the folder.
TEST_F(MeasurementDescriptionFileTest, SaveFailureKeepsThePreviousFile)
{
    TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    FillSampleDescription(*description);
    description->DESCRIPTION_SaveToFolder(Folder);
    const QByteArray before = ReadFileBytes(Folder + u"INVDEF.SYS"_s);
    ASSERT_FALSE(before.isEmpty());
    // The new names alone come to 2690 characters, against a margin of 64 bytes over the old size,
    // so the second save runs into the limit.
    for (int i = 0; i < 100; ++i)
        description->DATATYPE_ROOT_FindDataType(u"L01"_s)->GetMesPrograms()->AddProgram(
            u"Program with a long name %1"_s.arg(i), {u"TEMP"_s, u"PH"_s, u"NOTE"_s});
    {
        // The limit lives in this block and ends before the folder is examined. The check that it
        // is active comes first, because without a limit the save would succeed and the test would
        // prove nothing about failures.
        ScopedFileSizeLimit limit(before.size() + 64);
        ASSERT_TRUE(limit.Active());
        EXPECT_THROW(description->DESCRIPTION_SaveToFolder(Folder), std::exception);
    }
    EXPECT_EQ(ReadFileBytes(Folder + u"INVDEF.SYS"_s), before);
    EXPECT_EQ(QDir(Folder).entryList(QDir::Files), QStringList{u"INVDEF.SYS"_s});
}

// A folder without a file is a normal case and gives an empty description, but a damaged file must
// raise an error. The description is filled before the first load, so the zero counts show that
// loading clears old content.
TEST_F(MeasurementDescriptionFileTest, MissingFileGivesAnEmptyDescriptionAndDamagedOneAClearError)
{
    TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    FillSampleDescription(*description);
    description->DESCRIPTION_LoadFromFolder(Folder);
    EXPECT_EQ(description->DataTypeCount(), 0);
    EXPECT_EQ(description->GetInvTypes()->Count(), 0);

    // A file cut in the middle of its data types.
    FillSampleDescription(*description);
    description->DESCRIPTION_SaveToFolder(Folder);
    const QByteArray bytes = ReadFileBytes(Folder + u"INVDEF.SYS"_s);
    QFile file(Folder + u"INVDEF.SYS"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Half of the bytes leaves a valid beginning, so reading starts normally and fails on the way.
    file.write(bytes.left(bytes.size() / 2));
    file.close();
    TKOwned<TKClass_MeasurementDescription> read = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    const QStringList errors = Errors([&] { read->DESCRIPTION_LoadFromFolder(Folder); });
    ASSERT_FALSE(errors.isEmpty());
    // The message has to name the file, because the user sees the error without knowing which file
    // was being read.
    EXPECT_TRUE(errors.join(u' ').contains(u"INVDEF.SYS"_s)) << errors.join(u" / "_s).toStdString();
    // This pointer is reached through a free function and outlives the description, so a failed
    // load must not leave it set for the next one.
    EXPECT_EQ(CyrillicDataTypes(), nullptr);

    // Another file under the name.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a measurement description at all");
    file.close();
    // The same description is used again after its failed load, so an earlier error must not hide
    // the second one.
    EXPECT_FALSE(Errors([&] { read->DESCRIPTION_LoadFromFolder(Folder); }).isEmpty());
}

// The previous layout spreads the data over three files. The load must find them under their fixed
// names in the folder, merge programs, formulas, rules and lists into the data types they name,
// and report the old version through LoadedOldVersion.
TEST_F(MeasurementDescriptionFileTest, OldDescriptionTakesTheFirstOptionSetAndTheComparisonLists)
{
    CopyLegacy(u"invdef_1_3.sys"_s, u"INVDEF.SYS"_s);
    CopyLegacy(u"dtoption_1_3.kdo"_s, u"DTOPTION.KDO"_s);
    CopyLegacy(u"complist_1_2.sys"_s, u"COMPLIST.SYS"_s);
    TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    description->DESCRIPTION_LoadFromFolder(Folder);
    EXPECT_TRUE(description->LoadedOldVersion);
    EXPECT_EQ(CyrillicDataTypes(), nullptr);

    ASSERT_EQ(description->GetInvTypes()->Count(), 2);
    EXPECT_EQ(description->GetInvTypes()->InvType(0)->GetDataTypes(), (QStringList{u"GWS"_s, u"GWC"_s}));
    const TKClass_MeasurementDataType* gws = description->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    ASSERT_NE(gws, nullptr);
    EXPECT_EQ(gws->Name(), u"Stände"_s);
    ASSERT_NE(gws->MESPARAM_DATTYPE_FindFieldDef(u"PH"_s), nullptr);
    EXPECT_EQ(gws->MESPARAM_DATTYPE_FindFieldDef(u"PH"_s)->Param_ID(), 77u);
    EXPECT_EQ(gws->MESPARAM_DATTYPE_FindFieldDef(u"PH"_s)->Field_Grp(), u"G1"_s);
    EXPECT_TRUE(gws->GetShortCut()->Shift());
    EXPECT_TRUE(gws->GetShortCut()->Alt());
    EXPECT_EQ(gws->GetShortCut()->Letter(), u"S"_s);
    // The options and the lists name RWC.
    EXPECT_EQ(gws->GetMesPrograms()->Count(), 0);
    const TKClass_MeasurementDataType* rwc = description->DATATYPE_ROOT_FindDataType(u"RWC"_s);
    ASSERT_NE(rwc, nullptr);
    ASSERT_EQ(rwc->GetMesPrograms()->Count(), 1);
    const TKClass_MesProgram* program = rwc->GetMesPrograms()->Program(0);
    EXPECT_EQ(program->Fields(), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(program->Options(), 3u);
    EXPECT_TRUE(program->Standard());
    ASSERT_EQ(rwc->GetCalcFormulas()->Count(), 1);
    EXPECT_EQ(rwc->GetCalcFormulas()->Formula(0)->Formula(), u"a+b"_s);
    ASSERT_EQ(rwc->GetPlausibilities()->Count(), 1);
    const TKClass_Plausibility* rule = rwc->GetPlausibilities()->Plausibility(0);
    EXPECT_EQ(rule->Formula(), u"x<0"_s);
    EXPECT_EQ(rule->MessageMacro(), u"neg"_s);
    EXPECT_TRUE(rule->Enabled());                   // option 9: bit 0
    EXPECT_EQ(rule->PlausiType(), pt_Error);        // and bit 3
    // The collected names have the form "group: list", so the one list of the group Gruppe appears
    // as a single line.
    TStringList all;
    rwc->GetCompareLists()->LISTS_GetAll(all);
    EXPECT_EQ(all.ToQStringList(), QStringList{u"Gruppe: Liste"_s});
    const TKClass_CompList* list = description->COMPLIST_FindList(u"RWC"_s, u"Gruppe"_s, u"Liste"_s);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Short(), u"LS"_s);
    ASSERT_NE(list->FIELD_Get(u"AS"_s), nullptr);
    EXPECT_DOUBLE_EQ(list->FIELD_Get(u"AS"_s)->Value(), 1.5);
    EXPECT_EQ(list->FIELD_Get(u"AS"_s)->Formula(), u"x*2"_s);

    // Written again, the description is current and needs no side files.
    description->DESCRIPTION_SaveToFolder(Folder);
    // With the side files gone, programs and lists found by the second load can come from
    // INVDEF.SYS alone.
    QFile::remove(Folder + u"DTOPTION.KDO"_s);
    QFile::remove(Folder + u"COMPLIST.SYS"_s);
    TKOwned<TKClass_MeasurementDescription> again = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    again->DESCRIPTION_LoadFromFolder(Folder);
    EXPECT_FALSE(again->LoadedOldVersion);
    ASSERT_NE(again->COMPLIST_FindList(u"RWC"_s, u"Gruppe"_s, u"Liste"_s), nullptr);
    EXPECT_EQ(again->DATATYPE_ROOT_FindDataType(u"RWC"_s)->GetMesPrograms()->Count(), 1);
}

// The data type is called RWC because the side files hold a program and a comparison list for that
// code. With another code the zero counts would prove nothing. The description is saved first, so
// its file is in the current layout when the side files appear beside it.
TEST_F(MeasurementDescriptionFileTest, CurrentDescriptionIgnoresTheSideFilesOfThePreviousLayout)
{
    TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    description->GetDataTypes()->AddDataType(u"RWC"_s, u"Chemistry"_s, 0);
    description->DESCRIPTION_SaveToFolder(Folder);
    CopyLegacy(u"dtoption_1_3.kdo"_s, u"DTOPTION.KDO"_s);
    CopyLegacy(u"complist_1_2.sys"_s, u"COMPLIST.SYS"_s);
    TKOwned<TKClass_MeasurementDescription> read = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    read->DESCRIPTION_LoadFromFolder(Folder);
    EXPECT_EQ(read->DATATYPE_ROOT_FindDataType(u"RWC"_s)->GetMesPrograms()->Count(), 0);
    EXPECT_EQ(read->DATATYPE_ROOT_FindDataType(u"RWC"_s)->GetCompareLists()->Count(), 0);
}

// The old INVDEF.SYS is intact, so the load gets as far as the options file and fails there, in
// the middle of its work. Both pieces of global state must then be back in place: no Cyrillic data
// types left over, and the stream text mode at 3.
TEST_F(MeasurementDescriptionFileTest, CyrillicDataTypesAreFreedWhenTheOptionsFileIsDamaged)
{
    CopyLegacy(u"invdef_1_3.sys"_s, u"INVDEF.SYS"_s);
    QFile options(Folder + u"DTOPTION.KDO"_s);
    ASSERT_TRUE(options.open(QIODevice::WriteOnly));
    options.write("no option set");
    options.close();
    TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    EXPECT_FALSE(Errors([&] { description->DESCRIPTION_LoadFromFolder(Folder); }).isEmpty());
    EXPECT_EQ(CyrillicDataTypes(), nullptr);
    EXPECT_EQ(StreamTextMode(), 3);
}

// The comparison lists can also be stored as a file of their own. The old file is read, written in
// the current layout and read again, and values are checked at three levels: the data type entry
// with options 7, its group with options 6, and the list in that group.
TEST_F(MeasurementDescriptionFileTest, ComparisonListFileRoundTripsInTheCurrentLayout)
{
    TKOwned<TKClass_CompListCollection> old = TK_Kolvex::CreateRoot<TKClass_CompListCollection>();
    old->LoadKolvexClassFromFile(TestDataPath(u"legacy/complist_1_2.sys"_s), true);
    ASSERT_EQ(old->Count(), 1);
    EXPECT_EQ(old->Entry(0)->DataType(), u"RWC"_s);
    EXPECT_EQ(old->Entry(0)->Options(), 7u);
    old->SaveKolvexClassToFile(Folder + u"COMPLIST.SYS"_s);
    TKOwned<TKClass_CompListCollection> read = TK_Kolvex::CreateRoot<TKClass_CompListCollection>();
    read->LoadKolvexClassFromFile(Folder + u"COMPLIST.SYS"_s, true);
    ASSERT_NE(read->FindDataType(u"rwc"_s), nullptr);
    const TKClass_CompListGroup* group = read->FindDataType(u"RWC"_s)->GetGroups()->GROUP_Get(u"Gruppe"_s);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Short(), u"GS"_s);
    EXPECT_EQ(group->Formulas(), u"h"_s);
    EXPECT_EQ(group->Options(), 6u);
    ASSERT_NE(group->COMPLIST_Get(u"Liste"_s), nullptr);
    EXPECT_EQ(group->COMPLIST_Get(u"Liste"_s)->Stand(), u"2020"_s);
}

} // namespace
} // namespace TK_MeasurementDescriptionFile_test
