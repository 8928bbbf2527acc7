/*
 * Defines the options of an import in two child objects, one for validating values and one for
 * deciding what happens to records. Each InitProperties calls its base class first and then
 * creates its own properties or children. A default is written only where InitProperty returns
 * true, so a value already present survives. The two choices stored as bytes are checked when
 * read, not when written.
 */
#include "measurements/data/TK_KMesImportOptions.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "core/util/DateTimeText.h"

void TKClass_KMesImportOptionsValidation::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropRoundNumbers);
    InitProperty(ClassOf<TK_PropertyByte>(), PropCutTexts);
    InitProperty(ClassOf<TK_PropertyByte>(), PropIgnorePlausibility);
    InitProperty(ClassOf<TK_PropertyByte>(), PropEnterMissingDate);
    // The default is the moment this option is first set up; it is stored then and does not move
    // on with the clock.
    if (InitProperty(ClassOf<TK_PropertyDateTime>(), PropMissingDate))
        SetMissingDate(CurrentDateTimeValue());
    InitProperty(ClassOf<TK_PropertyByte>(), PropEnterMissingSampleName);
    InitProperty(ClassOf<TK_PropertyString>(), PropMissingSampleName);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDetailedProtocol);
    InitProperty(ClassOf<TK_PropertyByte>(), PropRecordChangeProtocol);
}

void TKClass_KMesImportOptionsRecords::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Adding records is switched on by default, while the update option below gets no explicit
    // default.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAddRecords))
        SetAddRecords(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUpdateRecords);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSearchBy))
        SetSearchBy(kmirsb_SmpDate);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUpdateType))
        SetUpdateType(kmirup_Replace);
}

// A byte above kmirsb_SmpID falls back to the default kmirsb_SmpDate, so callers never get a value
// past the last accepted one. The byte is unsigned, so no lower check is needed.
TKMesImportRecordSearchBy TKClass_KMesImportOptionsRecords::GetSearchBy() const
{
    const quint8 value = GetPVByte(PropSearchBy);
    return value <= kmirsb_SmpID ? static_cast<TKMesImportRecordSearchBy>(value) : kmirsb_SmpDate;
}

void TKClass_KMesImportOptionsRecords::SetSearchBy(TKMesImportRecordSearchBy value)
{
    SetPVByte(PropSearchBy, static_cast<quint8>(value));
}

// Works like GetSearchBy: values up to kmirup_Ignore pass, anything higher reads as
// kmirup_Replace. The stored byte itself is not corrected.
TKMesImportRecordUpdateType TKClass_KMesImportOptionsRecords::GetUpdateType() const
{
    const quint8 value = GetPVByte(PropUpdateType);
    return value <= kmirup_Ignore ? static_cast<TKMesImportRecordUpdateType>(value) : kmirup_Replace;
}

void TKClass_KMesImportOptionsRecords::SetUpdateType(TKMesImportRecordUpdateType value)
{
    SetPVByte(PropUpdateType, static_cast<quint8>(value));
}

void TKClass_KMesImportOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KMesImportOptionsValidation>(), ObjValidation);
    InitKolvexClass(ClassOf<TKClass_KMesImportOptionsRecords>(), ObjRecords);
}

// The container and both of its child classes are registered together, each under its own class
// id.
void RegisterKMesImportOptionsClasses()
{
    RegisterModelClass<TKClass_KMesImportOptions>(KMesImportOptionsClassID);
    RegisterModelClass<TKClass_KMesImportOptionsValidation>(KMesImportOptionsValidationClassID);
    RegisterModelClass<TKClass_KMesImportOptionsRecords>(KMesImportOptionsRecordsClassID);
}
