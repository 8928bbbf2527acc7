/*
 * Keeps numbered text entries that extend one record value and converts them to and from typed
 * properties for storage. One fixed table of name, number and read type drives the data check, the
 * text listing, the property setup and the three copy routines. The in-memory class holds text
 * only: its typed getters parse on each call, and its typed setters format back to text through
 * SetExtensionValue. The persistent class picks a property type by value number, not by the
 * table's read type. PrepareExtensionItems matches a structure's field names against the same
 * table.
 */
#include "tables/TK_MesValueExtension.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "core/util/DateUtils.h"
#include "core/util/NumberParsing.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableStructure.h"

namespace TK_MesValueExtension_impl {
namespace {

// This predicate and the two below choose the property class in InitProperties and the accessors
// in the copy routines, so a number moved from one to another changes all of them together. A
// number that none accepts is handled as text: MESSENSIB, number 4, has read type mvert_float but
// is kept in a string property.
bool IsIntegerValue(quint8 n)
{
    return n == MesExt::MesMethod || n == MesExt::QualiFlag;
}

bool IsDateValue(quint8 n)
{
    return n == MesExt::MesDate || n == MesExt::MesMature;
}

bool IsDateTimeValue(quint8 n)
{
    return n == MesExt::CreateDate || n == MesExt::EditDate || n == MesExt::QualiDate;
}

}  // namespace
}  // namespace TK_MesValueExtension_impl

namespace MesExtImpl = TK_MesValueExtension_impl;

// The array is built once, on the first call, and callers share a reference to it. The value
// numbers skip 3 and 6, so a number is no array index: MESCHAR is entry 0 and has number 2.
const std::array<TMesValueExtensionType, 27>& MesValueExtensionTypes()
{
    static const std::array<TMesValueExtensionType, 27> types = {{
        {"MESCHAR", 2, mvert_string},     {"MESSENSIB", 4, mvert_float},    {"METHODID", 5, mvert_integer},
        {"MESCOMMENT", 7, mvert_string},  {"MESLABORAT", 8, mvert_string},  {"MESLABNR", 9, mvert_string},
        {"MESEVIDENC", 10, mvert_float},  {"MESCONFIDE", 11, mvert_float},  {"MESMATRIX", 12, mvert_string},
        {"MESEXTRACT", 13, mvert_string}, {"MESLABDATE", 14, mvert_date},   {"MESLABTIME", 15, mvert_string},
        {"MESPLAUSI", 16, mvert_string},  {"MESPREPARA", 17, mvert_string}, {"MESRESRELA", 18, mvert_string},
        {"MESINTERPR", 19, mvert_string}, {"MESCOND", 20, mvert_string},    {"FIELD_LAB", 21, mvert_string},
        {"MESMATURE", 22, mvert_date},    {"MESCREADAT", 23, mvert_datetime}, {"MESCREAUSR", 24, mvert_string},
        {"MESEDITDAT", 25, mvert_datetime}, {"MESEDITUSR", 26, mvert_string}, {"QUALI_FLAG", 27, mvert_integer},
        {"QUALI_TEXT", 28, mvert_string}, {"QUALI_DATE", 29, mvert_datetime}, {"QUALI_USER", 30, mvert_string},
    }};
    return types;
}

// ---- TMEMClass_MesValueExtension ----

qsizetype TMEMClass_MesValueExtension::FindLine(quint8 n) const
{
    // SetExtensionValue appends only after this search has failed, so a number has at most one
    // line and the first match is the only one.
    for (qsizetype i = 0; i < FLines.size(); ++i) {
        if (FLines.at(i).first == n)
            return i;
    }
    return -1;
}

// Traced for number 20 on an empty list: "2" appends a line, "3" replaces its text in place, and
// an empty text then removes the line.
void TMEMClass_MesValueExtension::SetExtensionValue(quint8 n, const QString& text)
{
    const qsizetype i = FindLine(n);
    if (i < 0)
        FLines.append({n, text});
    else if (text.isEmpty())
        FLines.removeAt(i);
    else
        FLines[i].second = text;
}

// A missing line and a line with an empty text give the same empty result; HasExtensionLine tells
// them apart.
QString TMEMClass_MesValueExtension::GetExtensionValue(quint8 n) const
{
    const qsizetype i = FindLine(n);
    return i < 0 ? QString() : FLines.at(i).second;
}

// Missing, empty and unreadable texts give 0, the same as a stored "0". The explicit return keeps
// whatever a failed parse left in the variable from getting out.
qint32 TMEMClass_MesValueExtension::GetExtensionValueInt(quint8 n) const
{
    qint32 value = 0;
    if (!TryTextToInt32(GetExtensionValue(n).trimmed(), value))
        return 0;
    return value;
}

double TMEMClass_MesValueExtension::GetExtensionValueDate(quint8 n) const
{
    const QString text = GetExtensionValue(n);
    return text.isEmpty() ? 0.0 : StrDMYToDate(text);
}

// Unreadable text counts as no time stamp: an EConvertError becomes 0.0, the same result as for a
// missing line.
double TMEMClass_MesValueExtension::GetExtensionValueDateTime(quint8 n) const
{
    const QString text = GetExtensionValue(n);
    if (text.isEmpty())
        return 0.0;
    try {
        return StrDMYToDateTime(text);
    } catch (const EConvertError&) {
        return 0.0;
    }
}

void TMEMClass_MesValueExtension::SetExtensionDate(quint8 n, double date)
{
    SetExtensionValue(n, DateToStrDMY(date));
}

void TMEMClass_MesValueExtension::SetExtensionDateTime(quint8 n, double dateTime)
{
    SetExtensionValue(n, DateTimeStorageText(dateTime));
}

bool TMEMClass_MesValueExtension::HasData() const
{
    // The two integer values are tested here, which is why the loop skips them. The tests differ
    // for negative numbers: a method of -1 is no data, a flag of -1 is.
    if (MesMethod() > 0 || QualiFlag() != 0)
        return true;
    for (const TMesValueExtensionType& type : MesValueExtensionTypes()) {
        const quint8 n = type.MVExt_Value;
        if (MesExtImpl::IsIntegerValue(n))
            continue;
        // Dates are judged by their parsed number, not by their text, because AssignClass2MEMItems
        // also writes a text for a zero date. A line that parses to 0.0 must not count as data.
        if (MesExtImpl::IsDateValue(n)) {
            if (GetExtensionValueDate(n) != 0.0)
                return true;
        } else if (MesExtImpl::IsDateTimeValue(n)) {
            if (GetExtensionValueDateTime(n) != 0.0)
                return true;
        } else if (!GetExtensionValue(n).isEmpty()) {
            return true;
        }
    }
    return false;
}

// The condition is stored as text, so it is parsed first: " 3 " reads as 3 and gives message 6071.
// The message numbers do not follow the order of the codes.
QString TMEMClass_MesValueExtension::MesCondText() const
{
    qint32 code = 0;
    if (!TryTextToInt32(MesCond().trimmed(), code))
        return QString();
    switch (code) {
    case 1:
        return MessageText(6041);
    case 2:
        return MessageText(6068);
    case 3:
        return MessageText(6071);
    case 4:
        return MessageText(6069);
    case 5:
        return MessageText(6070);
    default:
        return QString();
    }
}

// Walking the fixed table makes the order independent of the order in which the values were set,
// unlike Lines. MESCHAR "<" and MESCOND "2" give "MESCHAR: <" and "MESCOND: 2" on two lines.
QString TMEMClass_MesValueExtension::GetExtMesValText() const
{
    QStringList lines;
    for (const TMesValueExtensionType& type : MesValueExtensionTypes()) {
        const QString text = GetExtensionValue(type.MVExt_Value);
        if (!text.isEmpty())
            lines.append(QLatin1String(type.MVExt_Type) % QLatin1String(": ") % text);
    }
    return lines.join(QLatin1String("\r\n"));
}

QStringList TMEMClass_MesValueExtension::Lines() const
{
    QStringList lines;
    lines.reserve(FLines.size());
    for (const TLine& line : FLines)
        lines.append(QString::number(line.first) % u'=' % line.second);
    return lines;
}

// ---- TKClass_MesValueExtension ----

void TKClass_MesValueExtension::InitProperties()
{
    // The value number serves as the property ident, and the class created here must fit the
    // accessor used by the copy routines. Both date kinds share one property class and differ only
    // in the text form they get in memory.
    TK_Kolvex::InitProperties();
    for (const TMesValueExtensionType& type : MesValueExtensionTypes()) {
        const quint8 n = type.MVExt_Value;
        if (MesExtImpl::IsIntegerValue(n))
            InitProperty(ClassOf<TK_PropertyInt32>(), n);
        else if (MesExtImpl::IsDateValue(n) || MesExtImpl::IsDateTimeValue(n))
            InitProperty(ClassOf<TK_PropertyDateTime>(), n);
        else
            InitProperty(ClassOf<TK_PropertyString>(), n);
    }
}

// Each table entry is written, and values missing in the source arrive as 0, 0.0 or an empty text,
// so nothing from an earlier use of this object stays behind.
void TKClass_MesValueExtension::AssignMEM2ClassItems(const TMEMClass_MesValueExtension& source)
{
    for (const TMesValueExtensionType& type : MesValueExtensionTypes()) {
        const quint8 n = type.MVExt_Value;
        if (MesExtImpl::IsIntegerValue(n))
            SetPVInt32(n, source.GetExtensionValueInt(n));
        else if (MesExtImpl::IsDateValue(n))
            SetPVTDateTime(n, source.GetExtensionValueDate(n));
        else if (MesExtImpl::IsDateTimeValue(n))
            SetPVTDateTime(n, source.GetExtensionValueDateTime(n));
        else
            SetPVString(n, source.GetExtensionValue(n));
    }
}

void TKClass_MesValueExtension::AssignClass2MEMItems(TMEMClass_MesValueExtension& destination) const
{
    for (const TMesValueExtensionType& type : MesValueExtensionTypes()) {
        const quint8 n = type.MVExt_Value;
        if (MesExtImpl::IsIntegerValue(n))
            destination.SetExtensionValue(n, QString::number(GetPVInt32(n)));
        else if (MesExtImpl::IsDateValue(n))
            destination.SetExtensionDate(n, GetPVTDateTime(n));
        else if (MesExtImpl::IsDateTimeValue(n))
            destination.SetExtensionDateTime(n, GetPVTDateTime(n));
        else
            destination.SetExtensionValue(n, GetPVString(n));
    }
}

// A property that is empty or 0 leaves the destination's line as it is, so a filled destination is
// merged, not replaced. On a fresh destination LineCount stays 0 when nothing was stored, which
// TakeOverStoredValues uses to drop the extension.
void TKClass_MesValueExtension::AssignSetClass2MEMItems(TMEMClass_MesValueExtension& destination) const
{
    for (const TMesValueExtensionType& type : MesValueExtensionTypes()) {
        const quint8 n = type.MVExt_Value;
        if (MesExtImpl::IsIntegerValue(n)) {
            if (const qint32 value = GetPVInt32(n))
                destination.SetExtensionValue(n, QString::number(value));
        } else if (MesExtImpl::IsDateValue(n)) {
            if (const double value = GetPVTDateTime(n); value != 0.0)
                destination.SetExtensionDate(n, value);
        } else if (MesExtImpl::IsDateTimeValue(n)) {
            if (const double value = GetPVTDateTime(n); value != 0.0)
                destination.SetExtensionDateTime(n, value);
        } else if (const QString text = GetPVString(n); !text.isEmpty()) {
            destination.SetExtensionValue(n, text);
        }
    }
}

// ---- TMesValueExtensionItems ----

void TMesValueExtensionItems::PrepareExtensionItems(const TKClass_TableStructure* structure)
{
    // Old items go first, so a null structure or one without field definitions leaves an empty
    // list. The key column positions are not touched.
    FItems.clear();
    const TKClass_FieldDefs* fieldDefs = structure ? structure->FieldDefs() : nullptr;
    if (!fieldDefs)
        return;
    for (qsizetype i = 0; i < fieldDefs->Count(); ++i) {
        // A null definition is skipped while i still advances, so the stored index remains the
        // true position in the structure.
        const TKClass_FieldDef* def = fieldDefs->GetFieldDef(i);
        if (!def)
            continue;
        const QString name = def->Field_Name();
        for (const TMesValueExtensionType& type : MesValueExtensionTypes()) {
            if (name.compare(QLatin1String(type.MVExt_Type), Qt::CaseInsensitive) == 0) {
                FItems.append({type.MVExt_Value, type.MVExt_Read, static_cast<qint32>(i)});
                break;
            }
        }
    }
}
