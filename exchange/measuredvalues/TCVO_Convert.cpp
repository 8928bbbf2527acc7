/*
 * Holds the working state for converting measured values: an ID object, the data type with a table
 * built from its fields, and at most one open database. It also translates between units and their
 * UBA codes. Each opening method first calls DBReset, so a new source replaces the old one, and
 * FDBObj is set only once the connection is open. Reset renews the objects and the table but does
 * not touch the database.
 */
#include "exchange/measuredvalues/TCVO_Convert.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "db/bas/KDO_BASE.h"
#include "db/connection/KDO_ConnectionString.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MesUnits.h"
#include "projects/TK_Invid.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"

using namespace Qt::StringLiterals;

namespace TCVO_Convert_impl {
namespace {

const QString kDefinitionName = u"KOLVEX_CONVERT"_s;
constexpr quint16 kMsgProviderMissing = 8193;   // "The OLE DB provider %s is not installed. ..."

// Searched in both directions, so each unit and each code may appear only once; with a duplicate,
// the first entry would win.
struct TUBAUnit {
    const char16_t* Unit;
    const char16_t* Code;
};
constexpr TUBAUnit kUBAUnits[] = {
    {u"qm/s", u"02"}, {u"°C", u"04"},     {u"mS/m", u"06"}, {u"mg/l", u"07"},
    {u"µg/l", u"10"}, {u"mmol/l", u"29"}, {u"m", u"33"},
};

} // namespace
} // namespace TCVO_Convert_impl

TCVO_Convert::TCVO_Convert()
{
    Reset();
}

TCVO_Convert::~TCVO_Convert()
{
    // Closing the database may throw, and an exception leaving a destructor would end the program.
    try {
        DBReset();
    } catch (...) {
    }
}

void TCVO_Convert::Reset()
{
    FInvIdObj = TK_Kolvex::CreateRoot<TKClass_Invid>();
    FDatTypObj = nullptr;
    FMesConvertTable = TK_Kolvex::CreateRoot<TKClass_Table>();
}

void TCVO_Convert::SetDatTypObj(const TKClass_MeasurementDataType* DataType)
{
    // Only the pointer is kept, so the data type must outlive its use here.
    FDatTypObj = DataType;
    // A new table keeps fields of the previous type from mixing with the new ones; a null type
    // leaves it empty.
    FMesConvertTable = TK_Kolvex::CreateRoot<TKClass_Table>();
    if (DataType)
        DataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*FMesConvertTable->GetFieldDefs(), dtfltp_CompleteTable);
}

void TCVO_Convert::DBCreateAccessAndOpen(const QString& FileName)
{
    using namespace TCVO_Convert_impl;
    DBReset();
    FDBFileName = FileName;
    if (FileName.isEmpty())
        return;
    auto database = std::make_unique<TKDOBASDatabase>(ADO_DataBase, kDefinitionName);
    database->KDO_OpenConnection(u"Provider=OLESQLite.SQLiteSource.1;Data Source="_s + KDO_QuoteConnectionValue(FileName),
                                 QString(), true, true);
    FDBObj = std::move(database);
}

void TCVO_Convert::DBCreateDbaseAndOpen(const QString& FileName)
{
    using namespace TCVO_Convert_impl;
    DBReset();
    FDBFileName = FileName;
    if (FileName.isEmpty())
        return;
    throw EKolvexError::CreateResFmt(kMsgProviderMissing, {u"dBASE"_s});
}

void TCVO_Convert::DBCreateADOAndOpen(const QString& Connection, const QString& ConfigFile)
{
    using namespace TCVO_Convert_impl;
    DBReset();
    if (Connection.isEmpty())
        return;
    auto database = std::make_unique<TKDOBASDatabase>(ADO_DataBase, kDefinitionName);
    database->KDO_OpenConnection(Connection, ConfigFile, true);
    FDBObj = std::move(database);
}

void TCVO_Convert::DBReset()
{
    // The database is moved out and the names are cleared before closing, so the converter is
    // already reset if closing throws.
    std::unique_ptr<TKDOBASDatabase> database = std::move(FDBObj);
    FDBFileName.clear();
    FDBTabName.clear();
    if (database)
        database->KDO_CloseDataBase();
}

bool TCVO_Convert::GetUBAFieldOptions(const TStringList& OptionList, const QString& FieldName, QString& Code1,
                                      QString& Code3, QString& UnitCode, QString& Limit)
{
    Code1.clear();
    Code3.clear();
    UnitCode.clear();
    Limit.clear();
    for (qsizetype i = 0; i < OptionList.Count(); ++i) {
        // An entry reads name, first code, unit code, third code, limit. "Cl,1331,07,2,0.5" yields
        // Code1 "1331", UnitCode "07", Code3 "2" and Limit "0,5". Missing trailing parts come back
        // empty.
        const QStringList entries = OptionList.Strings(i).split(u',');
        // Names must match exactly, including case and spaces, and the first matching entry wins.
        if (entries.value(0) != FieldName)
            continue;
        Code1 = entries.value(1);
        UnitCode = entries.value(2);
        Code3 = entries.value(3);
        Limit = entries.value(4);
        // Only the first dot is turned into a decimal comma; the limit stays text and is not
        // checked as a number.
        if (const qsizetype dot = Limit.indexOf(u'.'); dot >= 0)
            Limit[dot] = u',';
        return true;
    }
    return false;
}

QString TCVO_Convert::GetUBAUnit(const QString& Unit)
{
    for (const auto& entry : TCVO_Convert_impl::kUBAUnits)
        if (Unit == QString::fromUtf16(entry.Unit))
            return QString::fromUtf16(entry.Code);
    // An empty result means the unit has no code; the comparison is exact, so "MG/L" is not found.
    return {};
}

QString TCVO_Convert::GetUnitFromUBA(const QString& Code)
{
    for (const auto& entry : TCVO_Convert_impl::kUBAUnits)
        if (Code == QString::fromUtf16(entry.Code))
            return QString::fromUtf16(entry.Unit);
    return {};
}

double TCVO_Convert::GetToUBAUnitFactor(const QString& Code, const QString& Unit)
{
    const QString target = GetUnitFromUBA(Code);
    // Equal units need no lookup: code "07" with "mg/l" gives 1 at once, while "07" with "µg/l"
    // asks for the factor from µg/l to mg/l.
    if (target == Unit)
        return 1;
    const TKClass_MesUnits* units = KolvexMesUnits();
    // Without a unit table the factor is 1, so values pass through unconverted.
    return units ? units->GetFactor(Unit, target) : 1;
}
