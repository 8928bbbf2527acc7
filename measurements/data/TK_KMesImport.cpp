/*
 * Sets up an import definition with its four child objects and one text property, hands the
 * children out by type, and manages the state that a build or run leaves behind. That state lives
 * beside the stored properties and is put back to its start values in one place. The import table
 * is owned here, while the database and data type are plain pointers that are merely forgotten.
 */
#include "measurements/data/TK_KMesImport.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "measurements/data/TK_KMesImportMesPointLink.h"
#include "measurements/data/TK_KMesImportOptions.h"
#include "measurements/data/TK_KMesImportParameterLink.h"
#include "tables/TK_Table.h"

void TKClass_KMesImport::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KMesImportDataSource>(), ObjDataSource);
    InitKolvexClass(ClassOf<TKClass_KMesImportMesPointLink>(), ObjMesPointLink);
    InitKolvexClass(ClassOf<TKClass_KMesImportParameterLink>(), ObjParameterLink);
    InitKolvexClass(ClassOf<TKClass_KMesImportOptions>(), ObjOptions);
    InitProperty(ClassOf<TK_PropertyString>(), PropMesPointINVID);
}

void TKClass_KMesImport::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // All four part flags are set, 1 + 2 + 4 + 8 = 15, so a load takes over the whole definition
    // unless a caller narrows it.
    LoadConfig = kmilc_DataSource | kmilc_MesPointLink | kmilc_ParameterLink | kmilc_Options;
    FImportTable.reset();
    CountNew = CountUpdate = CountKeep = CountNotImported = 0;
    ParentSampleID.clear();
    FParamsImpRepFile.clear();
    FParamsImportFile.clear();
    FParamsImportTable.clear();
    FParamsFirstLineHeader = true;
    FProtocol.clear();
    FDatabase = nullptr;
    FDataType = nullptr;
    FValueCounts.clear();
    FWritten.clear();
}

void TKClass_KMesImport::FreeRuntimeFields()
{
    // The owned table goes before the base class tears down its own run-time state.
    FImportTable.reset();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_KMesImportDataSource* TKClass_KMesImport::GetDataSource() const
{
    return GetObjectAs<TKClass_KMesImportDataSource>(ObjDataSource);
}

TKClass_KMesImportMesPointLink* TKClass_KMesImport::GetMesPointLink() const
{
    return GetObjectAs<TKClass_KMesImportMesPointLink>(ObjMesPointLink);
}

TKClass_KMesImportParameterLink* TKClass_KMesImport::GetParameterLink() const
{
    return GetObjectAs<TKClass_KMesImportParameterLink>(ObjParameterLink);
}

TKClass_KMesImportOptions* TKClass_KMesImport::GetOptions() const
{
    return GetObjectAs<TKClass_KMesImportOptions>(ObjOptions);
}

// The value counts and written flags are kept per import record, so they must go together with the
// table. The protocol, database and data type stay as they are.
void TKClass_KMesImport::ResetImportData()
{
    FImportTable.reset();
    FValueCounts.clear();
    FWritten.clear();
    CountNew = CountUpdate = CountKeep = CountNotImported = 0;
}

void RegisterKMesImportClasses()
{
    RegisterModelClass<TKClass_KMesImport>(KMesImportClassID);
}
