/*
 * Checks an import definition in three stages: creation by class id, the state of a new object,
 * and a save and load through a file. In every test a local TKStartupStepsScope registers the
 * measurement data steps and starts them at kstp_Classes before the first object is created, then
 * stops them at the end. The round trip fills one definition through its data source, link and
 * options parts, writes it to a temporary file and compares a second object, created by class id,
 * with the values that were set.
 */
#include "measurements/data/TK_KMesImport.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "measurements/data/TK_KMesImportMesPointLink.h"
#include "measurements/data/TK_KMesImportOptions.h"
#include "measurements/data/TK_KMesImportParameterLink.h"
#include "measurements/data/TK_SystemMeasurementDescription.h"
#include "measurements/data/TK_VapuICP.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/measurements/Measurements_fixture.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_KMesImport_test {
namespace {

using namespace Qt::StringLiterals;

// The import classes are registered by the library's start-up steps, not by the fixture.
class KMesImportTest : public MeasurementsFixture {};

TEST_F(KMesImportTest, StartUpRegistersTheImportAndICPClasses)
{
    TKStartupStepsScope scope;
    // The steps have to be registered before Start, which can run nothing that the scope does not
    // know yet.
    RegisterMeasurementsDataStartupSteps(scope.Steps());
    scope.Steps().Start(kstp_Classes);
    // Pairs a numeric class id with the name the created object must report. A class registered
    // under another's id would still be created, and only the name comparison would show it.
    const struct {
        quint16 Id;
        const char* Name;
    } rows[] = {{1150, "TKClass_KMesImport"},
                {1155, "TKClass_KMesImportDataSource"},
                {1156, "TKClass_KMesImportMesPointLink"},
                {1157, "TKClass_KMesImportParameterLink"},
                {1158, "TKClass_KMesImportOptions"},
                {1162, "TKClass_KMesImportOptionsValidation"},
                {1163, "TKClass_KMesImportOptionsRecords"},
                {1166, "TKClass_KMesImportDataSourceLDM"},
                {1041, "TKClass_VapuICPSample"},
                {1043, "TKClass_VapuICPFile"},
                {1050, "TKClass_VapuICPMatchParams"},
                {1159, "TKClass_KMesImportRecordInfo"},
                {1160, "TKClass_KMesImportRecordValueInfo"},
                {1161, "TKClass_KMesImportRecordValueInfos"},
                {511, "TKClass_MesImportParam"},
                {512, "TKClass_MesImportParams"},
                {513, "TKClass_MesImportInvid"},
                {514, "TKClass_MesImportInvids"},
                {515, "TKClass_MesImportOptions"},
                {516, "TKClass_MesImport"}};
    for (const auto& row : rows) {
        // The object comes back as its base class and is owned by this loop pass, so it is
        // destroyed before the next id is tried and before the steps stop.
        TKOwned<TK_Kolvex> object = CreateClassByID(row.Id);
        // A fatal assertion, because the next line dereferences the object; the id is printed to
        // show which row failed.
        ASSERT_NE(object, nullptr) << row.Id;
        EXPECT_EQ(object->ClassName(), QString::fromLatin1(row.Name));
    }
    scope.Steps().Stop();
}

TEST_F(KMesImportTest, NewDefinitionHasItsPartsAndEmptyRunState)
{
    TKStartupStepsScope scope;
    RegisterMeasurementsDataStartupSteps(scope.Steps());
    scope.Steps().Start(kstp_Classes);
    auto import = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
    ASSERT_NE(import->GetDataSource(), nullptr);
    ASSERT_NE(import->GetMesPointLink(), nullptr);
    ASSERT_NE(import->GetParameterLink(), nullptr);
    ASSERT_NE(import->GetOptions(), nullptr);
    // The parts to load are bit flags, and a new definition has the flags of all four parts set
    // and no others.
    EXPECT_EQ(import->LoadConfig,
              kmilc_DataSource | kmilc_MesPointLink | kmilc_ParameterLink | kmilc_Options);
    EXPECT_EQ(import->ImportTable(), nullptr);
    // One sum stands for the four counters of a run that has not taken place.
    EXPECT_EQ(import->CountNew + import->CountUpdate + import->CountKeep + import->CountNotImported, 0);
    EXPECT_TRUE(import->ImportProtocol().isEmpty());
    EXPECT_TRUE(import->GetOptions()->Records()->AddRecords());
    // The default format is kmipfo_sdm. The round trip below sets kmipfo_ldm instead, so a format
    // that was lost on saving cannot pass as the default.
    EXPECT_EQ(import->GetDataSource()->GetImportFormat(), kmipfo_sdm);
    scope.Steps().Stop();
}

TEST_F(KMesImportTest, SavedConfigurationReadsBackWithEveryPart)
{
    TKStartupStepsScope scope;
    RegisterMeasurementsDataStartupSteps(scope.Steps());
    scope.Steps().Start(kstp_Classes);
    // The directory is removed with its content when this object goes out of scope, so it must
    // outlive both the save and the load.
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"water.icf"_s);
    {
        // The writing object lives in its own block and is gone before the file is read, so what
        // is compared later belongs to a separate object.
        auto import = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
        import->SetMesPointINVID(u"AB12340007"_s);
        import->GetDataSource()->SetTableName(u"Sheet1"_s);
        import->GetDataSource()->SetImportFormat(kmipfo_ldm);
        import->GetDataSource()->GetOptionsLDM()->SetValueField(u"VALUE"_s);
        import->GetMesPointLink()->SetLinkField(u"POINT"_s);
        import->GetMesPointLink()->AddLink(u"P1"_s, u"B 1"_s);
        import->GetParameterLink()->SetDataType(u"L01"_s);
        import->GetParameterLink()->ImportLinks(nullptr, {u"PB=0,5*Blei"_s});
        import->GetOptions()->Records()->SetUpdateRecords(true);
        import->GetOptions()->Records()->SetSearchBy(kmirsb_SmpID);
        import->GetOptions()->Validation()->SetDetailedProtocol(true);
        import->SaveKolvexClassToFile(fileName);
    }
    // Creation by id yields a base pointer; the static_cast does no check of its own and relies on
    // the id belonging to TKClass_KMesImport. The cast pointer only borrows, ownership stays with
    // loadedObject.
    TKOwned<TK_Kolvex> loadedObject = CreateClassByID(KMesImportClassID);
    auto* loaded = static_cast<TKClass_KMesImport*>(loadedObject.get());
    loaded->LoadKolvexClassFromFile(fileName, false);
    EXPECT_EQ(loaded->MesPointINVID(), u"AB12340007"_s);
    EXPECT_EQ(loaded->GetDataSource()->TableName(), u"Sheet1"_s);
    EXPECT_EQ(loaded->GetDataSource()->GetImportFormat(), kmipfo_ldm);
    EXPECT_EQ(loaded->GetDataSource()->GetOptionsLDM()->ValueField(), u"VALUE"_s);
    EXPECT_EQ(loaded->GetMesPointLink()->LinkField(), u"POINT"_s);
    ASSERT_EQ(loaded->GetMesPointLink()->LinkTable()->GetRecordCount(), 1);
    // The lookup runs against the order of AddLink: the link was added as "P1", "B 1", and
    // searching for "B 1" gives "P1".
    EXPECT_EQ(loaded->GetMesPointLink()->FindMesPoint(u"B 1"_s), u"P1"_s);
    ASSERT_EQ(loaded->GetParameterLink()->GetLinkItems().size(), 1);
    // The link text "PB=0,5*Blei" was given with a decimal comma; the factor is held with a point,
    // as "0.5".
    EXPECT_EQ(loaded->GetParameterLink()->GetLinkItems().at(0).Factor, u"0.5"_s);
    EXPECT_EQ(loaded->GetParameterLink()->DataType(), u"L01"_s);
    EXPECT_TRUE(loaded->GetOptions()->Records()->UpdateRecords());
    EXPECT_EQ(loaded->GetOptions()->Records()->GetSearchBy(), kmirsb_SmpID);
    EXPECT_TRUE(loaded->GetOptions()->Validation()->DetailedProtocol());
    // The loaded object is released while its class is still registered; from here on the borrowed
    // pointer must not be used.
    loadedObject.reset();
    scope.Steps().Stop();
}

} // namespace
} // namespace TK_KMesImport_test
