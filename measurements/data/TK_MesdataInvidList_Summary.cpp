/*
 * Fills one table with the joined samples of all requested identifiers. The target's fields are
 * rebuilt first, from INVID and the described data types, and grow when an identifier brings
 * further ones. Each identifier gets its own TMesdataJoinedRecords, whose values are copied
 * through an index map because joined and target fields differ in position. Selection and
 * interpretation run last, on the finished table.
 */
#include "measurements/data/TK_MesdataInvidList_Summary.h"
#include "measurements/data/TK_MesdataInvidList_Records.h"

#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesdataInvidList.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

#include <QtCore/QHash>

#include <vector>

using namespace Qt::StringLiterals;

namespace TK_MesdataInvidList_Summary_impl {
namespace {

constexpr quint8 kINVIDLength = 30;

// The target field of each joined field, added to the target when it is new.
std::vector<qint32> mapFields(const TKClass_FieldDefs& Joined, TKClass_FieldDefs& Target)
{
    // Indexed by joined field: if joined field 2 is found as target field 5, map[2] is 5. The loop
    // replaces every -1.
    std::vector<qint32> map(size_t(Joined.Count()), -1);
    for (qsizetype i = 0; i < Joined.Count(); ++i) {
        const TKClass_FieldDef* def = Joined.GetFieldDef(i);
        qint32 index = Target.FindFieldIndex(def->Field_Name());
        if (index < 0) {
            TKOwned<TK_Kolvex> copy = def->CreateCopy();
            // The target takes over ownership of the copy. The index set next relies on Insert
            // placing it last.
            Target.Insert(copy.release());
            index = qint32(Target.Count() - 1);
        }
        map[size_t(i)] = index;
    }
    return map;
}

// The complete field lists of the data types, named "CODE:FIELD" as the joined records name them,
// so that points without samples and texts of a data type without any sample find their fields.
void addDataTypeFields(const TKClass_MeasurementDescription& Description, const QStringList& DataTypes,
                       TKClass_FieldDefs& Target)
{
    for (const QString& code : DataTypes) {
        const QString upper = code.trimmed().toUpper();
        const TKClass_MeasurementDataType* type = Description.DATATYPE_COMPLEX_FindDataType(upper);
        if (!type)
            continue;
        TKOwned<TKClass_FieldDefs> defs = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
        type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*defs, dtfltp_CompleteTable);
        for (qsizetype i = 0; i < defs->Count(); ++i) {
            const TKClass_FieldDef* def = defs->GetFieldDef(i);
            const QString name = upper + u':' + def->Field_Name();
            // The name test keeps a field single when a data type is listed twice.
            if (Target.FindFieldIndex(name) < 0)
                Target.AddField(name, def->Field_Type(), def->Field_Len(), def->Field_Dec());
        }
    }
}

} // namespace
} // namespace TK_MesdataInvidList_Summary_impl

void MESDATA_BuildSummaryTable(const TKClass_MesdataInvidList& Data, const TKSummaryTableRequest& Request,
                               TKClass_Table& Target)
{
    using namespace TK_MesdataInvidList_Summary_impl;
    // The records go before the fields, since their values are stored by field index.
    Target.GetTableData()->ClearRecords();
    TKClass_FieldDefs& fields = *Target.GetFieldDefs();
    fields.FreeAll();
    // INVID has to be the first field, because the identifier is written to field 0 below.
    fields.AddField(u"INVID"_s, u"C"_s, kINVIDLength, 0);
    if (Request.Description)
        addDataTypeFields(*Request.Description, Request.DataTypes, fields);
    const bool extensions = Request.Options.testFlag(tsvo_AppendExtMesData);
    for (const QString& invid : Request.INVIDs) {
        TMesdataJoinedRecords records(Data, Request.Description, Request.Object);
        records.JoinMeasurements(invid, Request.DataTypes, Request.PreSelection);
        // True both when nothing is loaded and when the pre-selection keeps nothing. With
        // tsvo_AddEmptyMesDS the identifier still gets a record holding only its INVID.
        if (records.Count() == 0) {
            if (Request.Options.testFlag(tsvo_AddEmptyMesDS))
                Target.AppendRecord()->SetValue(0, invid);
            continue;
        }
        // Built per identifier, because the data types loaded for each can differ and so shift the
        // joined positions.
        const std::vector<qint32> map = mapFields(records.FieldDefs(), fields);
        for (qsizetype i = 0; i < records.Count(); ++i) {
            const TKClass_Record& joined = records.Record(i);
            TKClass_Record* record = Target.AppendRecord();
            record->SetValue(0, invid);
            const TMEMClass_RecordValues& values = joined.MEMValues();
            for (qsizetype v = 0; v < values.Count(); ++v) {
                // v counts the stored values and is not a field number; the field has to be asked
                // for before the map is used.
                const quint16 field = values.FieldIndexAt(v);
                if (field >= map.size())
                    continue;
                record->AddValue(map[field], values.ValueAt(v), extensions ? values.ExtensionAt(v) : nullptr);
            }
        }
    }
    // The selection runs before the interpretation, so it compares the values as loaded, and only
    // the records it keeps are interpreted and converted.
    if (!Request.TableSelection.isEmpty())
        Target.TryMakeSelection(Request.TableSelection, u'%', u'_');
    if (Request.Options.testFlag(tsvo_DoInterpret))
        Target.MakeInterpretationAndUnitConvert(Request.Options, 0);
}
