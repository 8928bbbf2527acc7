/*
 * Provides the field list that describes how field definitions are themselves stored.
 * InitProperties sets up the TKClass_FieldDefs sub-object, and AfterInitProperties later fills it
 * from a constant array if it is still empty. FieldDefs reads the same sub-object through its key,
 * so it depends on InitProperties having run.
 */
#include "config/TK_StructureDefinition.h"

#include "tables/TK_FieldDefs.h"

namespace TK_StructureDefinition_impl {
namespace {

// One column of a structure table.
struct TStructureEntry {
    const char* FldName;
    char FldType;
    quint8 FldUnits1;   // length
    quint8 FldUnits2;   // decimals
    quint16 FldCnt;
    quint32 FldOpt;
    quint16 FldDisplayNameResID;   // message id of the long name
};

// The columns of the field-definition rows, positions 0 to 12.
constexpr TStructureEntry kStructureEntries[] = {
    {"TAB_DESC", 'C', 8, 0, 0, 1, 3669},   // indexed
    {"FIELD_NAME", 'C', 10, 0, 0, 0, 3470},
    {"FIELD_TYPE", 'C', 1, 0, 0, 0, 7785},
    {"FIELD_LEN", 'N', 4, 0, 0, 0, 7087},
    {"FIELD_DEC", 'N', 1, 0, 0, 0, 7086},
    {"FIELD_CNT", 'N', 4, 0, 0, 0, 3674},
    {"FIELD_OPT", 'N', 10, 0, 0, 0, 3675},
    {"FIELD_LONG", 'C', 140, 0, 0, 0, 2051},
    {"FIELD_DIC", 'C', 8, 0, 0, 0, 7787},
    {"FIELD_GRP", 'C', 3, 0, 0, 0, 1816},
    {"FIELD_UNIT", 'C', 40, 0, 0, 0, 6317},
    {"FIELD_FMT", 'C', 40, 0, 0, 0, 3676},
    {"FIELD_DEF", 'C', 120, 0, 0, 0, 7786},
};

} // namespace
} // namespace TK_StructureDefinition_impl

void TKClass_StructureDefinition::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_FieldDefs>(), ObjFieldDefs);
}

TKClass_FieldDefs* TKClass_StructureDefinition::FieldDefs() const
{
    return GetObjectAs<TKClass_FieldDefs>(ObjFieldDefs);
}

void TKClass_StructureDefinition::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    TKClass_FieldDefs* fields = FieldDefs();
    // Without the count test, a list that already has its columns would receive all 13 a second
    // time.
    if (!fields || fields->Count() > 0)
        return;
    // The array order becomes the column order, so an entry inserted in the middle shifts all
    // later positions. The second entry, for example, is added as "FIELD_NAME", "C", length 10,
    // decimals 0.
    for (const auto& entry : TK_StructureDefinition_impl::kStructureEntries) {
        fields->AddField(QString::fromLatin1(entry.FldName), QString(QLatin1Char(entry.FldType)), entry.FldUnits1,
                         entry.FldUnits2, entry.FldCnt, entry.FldOpt, entry.FldDisplayNameResID);
    }
}
