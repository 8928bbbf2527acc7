/*
 * Implements a table record as a packed list of texts keyed by field index. TMEMClass_RecordValues
 * owns one growing buffer; extensions sit beside it, keyed by position, and a small cache keeps
 * parsed numbers by field index. Record methods find a field's position and then read or change it
 * there, so a position holds only until a removal shifts later entries. Persistent child objects
 * serve loading and storing: their values move into the buffer after a load and are rebuilt from
 * it before a store. Field names resolve through the parent table, so a record outside a table
 * finds none.
 */
#include "tables/TK_Record.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_Property.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/FloatText.h"
#include "core/util/FormatSettings.h"
#include "core/util/NumberParsing.h"
#include "core/util/ValueFormats.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace TK_Record_impl {
namespace {

// While this is null, RecordLoggedOnUserName returns an empty name.
TKRecordUserNameSource gUserNameSource = nullptr;
// The record value writes of this thread (RecordValueWrites).
thread_local quint64 gRecordValueWrites = 0;
// Being per thread, the flag lets one thread load class data without changing what other threads
// load. It starts as false, and a record then skips its stored class data.
thread_local bool gRecordClassDataRead = false;

// Reads a number with "," or "." as decimal separator; blanks around it are allowed.
bool ReadNumber(QStringView text, double& value)
{
    // On failure the value is reset, so callers get exactly 0.0 together with false, whatever the
    // parser wrote. Blank text fails before the parser is reached.
    const QStringView trimmed = text.trimmed();
    value = 0.0;
    if (!trimmed.isEmpty() && TryTextToFloatDotOrComma(trimmed, value))
        return true;
    value = 0.0;
    return false;
}

// Follows the same contract as ReadNumber: false comes with 0. GetValueInt and MES_ValueCondition
// ignore the result and depend on that zero.
bool ReadInteger(QStringView text, qint32& value)
{
    value = 0;
    if (!TryTextToInt32(text.trimmed().toString(), value)) {
        value = 0;
        return false;
    }
    return true;
}

// Exponent form with 15 digits and trailing zeros of the mantissa cut.
QString ExponentText(double value, QChar separator)
{
    // Only the part before the E is trimmed, so zeros in the exponent stay. A mantissa of
    // 1.50000000000000 becomes 1.5, and 2.00000000000000 becomes 2, since a bare separator goes
    // too. Without a separator nothing is cut, because those zeros would be significant.
    QString text = FloatToTextExponent(value, 15, 0, separator);
    const qsizetype e = text.indexOf(u'E');
    if (e < 0)
        return text;
    QString mantissa = text.left(e);
    const QString exponent = text.mid(e);
    if (mantissa.contains(separator)) {
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(separator))
            mantissa.chop(1);
    }
    return mantissa + exponent;
}

// Both marks are needed: a type text that starts with N and a colon as the fourth character of the
// name. "ABC:X" passes and "AB:X" does not. The size test protects the access to index 3.
bool IsMeasurementParameterField(const TKClass_FieldDef* def)
{
    if (!def || !def->Field_Type().startsWith(u'N'))
        return false;
    const QString name = def->Field_Name();
    return name.size() >= 4 && name.at(3) == u':';
}

// Builds the stamp for the change comments in the user's locale format, so it must not be confused
// with the fixed form of DateTimeStorageText.
QString LocaleDateTimeStamp()
{
    const TFormatSettings& settings = FormatSettings();
    return FormatDateTimeText(settings.ShortDateFormat + u' ' + settings.LongTimeFormat, CurrentDateTimeValue(),
                              settings);
}

}  // namespace
}  // namespace TK_Record_impl

namespace RecImpl = TK_Record_impl;

bool RecordClassDataReadAllowed()
{
    return RecImpl::gRecordClassDataRead;
}

// The earlier flag is kept and restored by the destructor, so scopes can be nested: when an inner
// one ends, reading stays allowed for the outer one. A scope has to end on the thread that opened
// it, because the flag is per thread.
TKRecordClassDataReadScope::TKRecordClassDataReadScope()
    : FPrevious(RecImpl::gRecordClassDataRead)
{
    RecImpl::gRecordClassDataRead = true;
}

TKRecordClassDataReadScope::~TKRecordClassDataReadScope()
{
    RecImpl::gRecordClassDataRead = FPrevious;
}

void InstallRecordUserNameSource(TKRecordUserNameSource source)
{
    RecImpl::gUserNameSource = source;
}

// The value-changing methods of TMEMClass_RecordValues raise the count on entry, even when they
// end up changing nothing. An unchanged count therefore means no such call on this thread, while a
// higher one does not prove a difference. Edits to extensions are not counted.
quint64 RecordValueWrites()
{
    return RecImpl::gRecordValueWrites;
}

QString RecordLoggedOnUserName()
{
    return RecImpl::gUserNameSource ? RecImpl::gUserNameSource().trimmed() : QString();
}

// For 1.005 and 2 decimals the product is 100.49999999999999; the added share of about 1e-11 lifts
// it over 100.5, so round gives 101 and the result is 1.01. copysign moves negative values away
// from zero in the same way. Negative decimals round before the point: 1250 with -2 gives 1300.
double RoundHalfAwayFromZero(double value, qint32 decimals)
{
    const double factor = std::pow(10.0, decimals);
    double scaled = value * factor;
    // Absorb the representation error of decimal halves such as 1.005.
    scaled += std::copysign(std::fabs(scaled) * 1e-13, scaled);
    return std::round(scaled) / factor;
}

// The storage form has 19 characters, 10 for the date, a blank and 8 for the time; the cut drops
// anything after the seconds.
QString DateTimeStorageText(double dateTime)
{
    return DateTimeToStrDMYHMS(dateTime).left(19);
}

QString RecordGeneralFloatText(double value)
{
    return FloatToTextGeneral(value, 12, 0, u'.');
}

// =============================================================================================
// TMEMClass_RecordValues

TMEMClass_RecordValues::~TMEMClass_RecordValues()
{
    // The buffer comes from realloc, so it must be given back with free. For an object without
    // values the pointer is null, which free accepts.
    std::free(FData);
}

// Each entry is a field index, a length and the text. A length below 0x8000 fits in one unit and
// makes a header of 2. Otherwise the top bit is set, the low 15 bits hold the high part and a
// third unit holds the low 16 bits: 0x8001 followed by 0x0005 means 0x10005, or 65541.
qsizetype TMEMClass_RecordValues::LengthAt(qsizetype offset, qsizetype* headerUnits) const
{
    const char16_t first = FData[offset + 1];
    if (first & 0x8000) {
        *headerUnits = 3;
        return (qsizetype(first & 0x7FFF) << 16) | qsizetype(FData[offset + 2]);
    }
    *headerUnits = 2;
    return first;
}

// There is no offset table, so each access by position walks all headers before it. The position
// is not checked here; callers must pass one within the stored count, or the walk reads past the
// used part of the buffer.
qsizetype TMEMClass_RecordValues::OffsetOf(qsizetype position) const
{
    qsizetype offset = 0;
    for (qsizetype i = 0; i < position; ++i) {
        qsizetype header = 0;
        const qsizetype length = LengthAt(offset, &header);
        offset += header + length;
    }
    return offset;
}

// Capacity is rounded up to a multiple of 8, so 9 becomes 16 and 16 stays 16, and it never shrinks
// here. realloc may move the block, which invalidates every view into it. The result goes to a
// local first, so the old block is still owned if the allocation fails.
void TMEMClass_RecordValues::EnsureCapacity(qsizetype units)
{
    if (units <= qsizetype(FCapacity))
        return;
    const qsizetype capacity = (units + 7) & ~qsizetype(7);
    void* data = std::realloc(FData, size_t(capacity) * sizeof(char16_t));
    if (!data)
        throw std::bad_alloc();
    FData = static_cast<char16_t*>(data);
    FCapacity = quint32(capacity);
}

// Space must have been reserved before. The return value is the header size, which is also the
// distance from the entry's start to its text. A length of 40000, or 0x9C40, is written as 0x8000
// and 0x9C40 and returns 3.
qsizetype TMEMClass_RecordValues::WriteHeader(qsizetype offset, quint16 fieldIndex, qsizetype length)
{
    FData[offset] = fieldIndex;
    if (length < 0x8000) {
        FData[offset + 1] = char16_t(length);
        return 2;
    }
    FData[offset + 1] = char16_t(0x8000 | ((length >> 16) & 0x7FFF));
    FData[offset + 2] = char16_t(length & 0xFFFF);
    return 3;
}

quint16 TMEMClass_RecordValues::FieldIndexAt(qsizetype position) const
{
    return FData[OffsetOf(position)];
}

// The view points into the buffer and has no terminating null. Any later write can move or
// overwrite the text, so it must not be kept across a change.
QStringView TMEMClass_RecordValues::ValueViewAt(qsizetype position) const
{
    const qsizetype offset = OffsetOf(position);
    qsizetype header = 0;
    const qsizetype length = LengthAt(offset, &header);
    return QStringView(FData + offset + header, length);
}

// Returns the first entry for the field; a later duplicate would stay hidden behind it. The range
// test must come before the cast, because 65541 cast to 16 bits would match field 5.
qsizetype TMEMClass_RecordValues::Find(qint32 fieldIndex) const
{
    if (fieldIndex < 0 || fieldIndex > 0xFFFF)
        return -1;
    qsizetype offset = 0;
    for (qsizetype i = 0; i < qsizetype(FCount); ++i) {
        if (FData[offset] == char16_t(fieldIndex))
            return i;
        qsizetype header = 0;
        const qsizetype length = LengthAt(offset, &header);
        offset += header + length;
    }
    return -1;
}

qsizetype TMEMClass_RecordValues::Append(quint16 fieldIndex, QStringView text)
{
    ++RecImpl::gRecordValueWrites;
    // The cached number must go whenever a field's text changes, or GetValueReal would keep
    // returning the old one.
    ForgetNumber(fieldIndex);
    // A text taken from this buffer moves when the buffer grows.
    QString copy;
    if (FData && text.utf16() >= reinterpret_cast<const char16_t*>(FData)
        && text.utf16() < reinterpret_cast<const char16_t*>(FData + FCapacity)) {
        copy = text.toString();
        text = copy;
    }
    const qsizetype length = text.size();
    const qsizetype offset = FSize;
    EnsureCapacity(offset + HeaderUnits(length) + length);
    const qsizetype header = WriteHeader(offset, fieldIndex, length);
    if (length)
        std::memcpy(FData + offset + header, text.utf16(), size_t(length) * sizeof(char16_t));
    FSize = quint32(offset + header + length);
    // The old count is the new entry's position, which callers use to attach an extension.
    return qsizetype(FCount++);
}

void TMEMClass_RecordValues::SetValueAt(qsizetype position, QStringView text)
{
    ++RecImpl::gRecordValueWrites;
    QString copy;
    // A text viewing this buffer could be moved by the growth and also overwritten by the memmove
    // below, so it is copied out before either happens.
    if (FData && text.utf16() >= reinterpret_cast<const char16_t*>(FData)
        && text.utf16() < reinterpret_cast<const char16_t*>(FData + FCapacity)) {
        copy = text.toString();
        text = copy;
    }
    const qsizetype offset = OffsetOf(position);
    qsizetype oldHeader = 0;
    const qsizetype oldLength = LengthAt(offset, &oldHeader);
    const qsizetype newLength = text.size();
    const qsizetype newHeader = HeaderUnits(newLength);
    // The difference covers the header as well as the text. Replacing "ab" by "abcde" gives 7 - 4
    // = 3, while going from 32767 to 32768 characters gives 2, because the header grows by one
    // unit too.
    const qsizetype delta = (newHeader + newLength) - (oldHeader + oldLength);
    const quint16 fieldIndex = FData[offset];
    ForgetNumber(fieldIndex);
    if (delta > 0)
        EnsureCapacity(FSize + delta);
    const qsizetype tail = offset + oldHeader + oldLength;
    // The following entries move before the new header and text are written, since a longer text
    // would otherwise run over them. FSize is corrected last because the size of the moved part is
    // taken from the old value.
    if (delta != 0 && tail < qsizetype(FSize))
        std::memmove(FData + tail + delta, FData + tail, size_t(FSize - tail) * sizeof(char16_t));
    WriteHeader(offset, fieldIndex, newLength);
    if (newLength)
        std::memcpy(FData + offset + newHeader, text.utf16(), size_t(newLength) * sizeof(char16_t));
    FSize = quint32(qsizetype(FSize) + delta);
}

// Both fields lose their cached numbers: the old one no longer owns this text, and the new one may
// have a number from another text. The extension stays with the entry, since it is keyed by
// position.
void TMEMClass_RecordValues::SetFieldIndexAt(qsizetype position, quint16 fieldIndex)
{
    ++RecImpl::gRecordValueWrites;
    const qsizetype offset = OffsetOf(position);
    ForgetNumber(FData[offset]);
    ForgetNumber(fieldIndex);
    FData[offset] = fieldIndex;
}

void TMEMClass_RecordValues::RemoveAt(qsizetype position)
{
    ++RecImpl::gRecordValueWrites;
    if (position < 0 || position >= qsizetype(FCount))
        return;
    const qsizetype offset = OffsetOf(position);
    ForgetNumber(FData[offset]);
    qsizetype header = 0;
    const qsizetype length = LengthAt(offset, &header);
    const qsizetype tail = offset + header + length;
    if (tail < qsizetype(FSize))
        std::memmove(FData + offset, FData + tail, size_t(FSize - tail) * sizeof(char16_t));
    FSize = quint32(qsizetype(FSize) - header - length);
    --FCount;
    if (FExtensions) {
        // Extensions follow their values: the one at the removed position goes, and later ones
        // move down by one. Removing position 2 with extensions at 1, 2 and 5 leaves them at 1 and
        // 4. After an erase the iterator already points to the next entry, so it advances only in
        // the other branch.
        for (auto it = FExtensions->begin(); it != FExtensions->end();) {
            if (it->first == position) {
                it = FExtensions->erase(it);
            } else {
                if (it->first > position)
                    --it->first;
                ++it;
            }
        }
    }
}

// Releases the memory too, not just the values. Pointer and capacity must be reset together,
// because EnsureCapacity decides by the capacity alone whether the block is large enough.
void TMEMClass_RecordValues::Clear()
{
    ++RecImpl::gRecordValueWrites;
    std::free(FData);
    FData = nullptr;
    FSize = 0;
    FCapacity = 0;
    FCount = 0;
    FExtensions.reset();
    ForgetNumbers();
}

// Avoids repeated reallocation while many values are appended. Two header units per value are
// counted; a text of 0x8000 or more characters needs a third, which Append obtains when it gets
// there.
void TMEMClass_RecordValues::Reserve(qsizetype valueCount, qsizetype characters)
{
    EnsureCapacity(FSize + 2 * valueCount + characters);
}

// The returned object belongs to this container. It stays at its address when other extensions are
// added, because the vector moves only the owning pointers, and it ends with ExtensionClear,
// RemoveAt or Clear.
TMEMClass_MesValueExtension* TMEMClass_RecordValues::ExtensionAt(qsizetype position) const
{
    if (!FExtensions)
        return nullptr;
    for (const TExtensionEntry& entry : *FExtensions) {
        if (entry.first == position)
            return entry.second.get();
    }
    return nullptr;
}

TMEMClass_MesValueExtension* TMEMClass_RecordValues::ExtensionNeed(qsizetype position)
{
    if (TMEMClass_MesValueExtension* extension = ExtensionAt(position))
        return extension;
    if (!FExtensions)
        FExtensions = std::make_unique<std::vector<TExtensionEntry>>();
    FExtensions->emplace_back(quint16(position), std::make_unique<TMEMClass_MesValueExtension>());
    return FExtensions->back().second.get();
}

// The loop can stop at the first hit, since ExtensionNeed creates an entry only when ExtensionAt
// finds none. It also has to, because erase invalidates the iterator.
void TMEMClass_RecordValues::ExtensionClear(qsizetype position)
{
    if (!FExtensions)
        return;
    for (auto it = FExtensions->begin(); it != FExtensions->end(); ++it) {
        if (it->first == position) {
            FExtensions->erase(it);
            break;
        }
    }
    if (FExtensions->empty())
        FExtensions.reset();
}

void TMEMClass_RecordValues::AssignClass(const TMEMClass_RecordValues& source)
{
    ++RecImpl::gRecordValueWrites;
    // Must come before Clear, which would free the very texts that are to be copied.
    if (&source == this)
        return;
    Clear();
    if (source.FSize) {
        EnsureCapacity(source.FSize);
        std::memcpy(FData, source.FData, size_t(source.FSize) * sizeof(char16_t));
    }
    FSize = source.FSize;
    FCount = source.FCount;
    // The texts are the same, and so are their numbers.
    for (int slot = 0; slot < kNumberSlots; ++slot) {
        FNumberField[slot] = source.FNumberField[slot];
        FNumber[slot] = source.FNumber[slot];
    }
    FNextNumberSlot = source.FNextNumberSlot;
    if (source.HasExtensions()) {
        FExtensions = std::make_unique<std::vector<TExtensionEntry>>();
        // Each container owns its extensions, so they are copied as new objects under the same
        // positions; a later edit in one record does not reach the other.
        for (const TExtensionEntry& entry : *source.FExtensions) {
            auto copy = std::make_unique<TMEMClass_MesValueExtension>();
            copy->AssignClass(*entry.second);
            FExtensions->emplace_back(entry.first, std::move(copy));
        }
    }
}

// A field that already has a slot reuses it, so it never occupies two. Otherwise the slots are
// overwritten in turn, going back to 0 after the last. It is called from const getters, so reading
// a number changes the cache although the texts stay the same.
void TMEMClass_RecordValues::KeepNumber(qint32 fieldIndex, double value) const
{
    if (fieldIndex < 0 || fieldIndex >= kNoNumberField)
        return;
    int slot = 0;
    while (slot < kNumberSlots && FNumberField[slot] != fieldIndex)
        ++slot;
    if (slot == kNumberSlots) {
        slot = FNextNumberSlot;
        FNextNumberSlot = quint8((slot + 1) % kNumberSlots);
    }
    FNumberField[slot] = quint16(fieldIndex);
    FNumber[slot] = value;
}

// Covers the text buffer and the extension entry array, not the extension objects or their texts.
qsizetype TMEMClass_RecordValues::AllocatedBytes() const
{
    qsizetype bytes = qsizetype(FCapacity) * qsizetype(sizeof(char16_t));
    if (FExtensions)
        bytes += qsizetype(FExtensions->capacity() * sizeof(TExtensionEntry));
    return bytes;
}

void TMEMClass_RecordValue::AssignClass(const TMEMClass_RecordValue& source)
{
    // Index and text are taken out before anything is written, because both handles may refer to
    // the same container, where a write can move the source text.
    const quint16 fieldIndex = source.FieldIndex();
    const QString text = source.Value();
    SetFieldIndex(fieldIndex);
    SetValue(text);
    if (const TMEMClass_MesValueExtension* extension = source.MesValExt())
        MesValueExtensionNeed()->AssignClass(*extension);
    else
        MesValueExtensionClear();
}

// =============================================================================================
// Persistent values

void TKClass_RecordValue::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropFieldIndex);
    InitProperty(ClassOf<TK_PropertyString>(), PropValue);
    // The extension child is set up only when the stored object has one, so plain values carry
    // none; MesValueExtensionNeed adds it on demand.
    if (LoaderHasClass(ObjMesValExt))
        InitKolvexClass(ClassOf<TKClass_MesValueExtension>(), ObjMesValExt);
}

TKClass_MesValueExtension* TKClass_RecordValue::MesValueExtensionNeed()
{
    if (TKClass_MesValueExtension* extension = MesValExt())
        return extension;
    TKOwned<TKClass_MesValueExtension> extension = TK_Kolvex::CreateChild<TKClass_MesValueExtension>(this);
    // The raw pointer is read before release hands the object over, since the owner is empty
    // afterwards.
    TKClass_MesValueExtension* result = extension.get();
    SetObject(ObjMesValExt, extension.release());
    return result;
}

void TKClass_RecordValues::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_RecordValue>());
}

void TKClass_RecordValues::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_RecordValue>();
}

TKClass_RecordValue* TKClass_RecordValues::AppendRecordValue()
{
    return static_cast<TKClass_RecordValue*>(AddClassToCollection(TK_KolvexClass::Of<TKClass_RecordValue>()));
}

TKClass_RecordValue* TKClass_RecordValues::GetRecordValue(quint16 fieldIndex) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_RecordValue* value = Value(i);
        if (value && value->FieldIndex() == fieldIndex)
            return value;
    }
    return nullptr;
}

// The new entry gets its index at once, so a second call with the same index finds it and does not
// append another.
TKClass_RecordValue* TKClass_RecordValues::RecordValueNeeded(quint16 fieldIndex)
{
    if (TKClass_RecordValue* value = GetRecordValue(fieldIndex))
        return value;
    TKClass_RecordValue* value = AppendRecordValue();
    value->SetFieldIndex(fieldIndex);
    return value;
}

void TKClass_RecordValues::RemoveRecordValue(quint16 fieldIndex)
{
    if (TKClass_RecordValue* value = GetRecordValue(fieldIndex))
        FreeI(value);
}

// =============================================================================================
// Enumerator

bool TRecordValueEnumerator::MoveNext()
{
    // The test looks one step ahead: with three values the index stops at 2, and further calls
    // keep returning false. The count is read again on each step.
    if (!FRecord || FValueIndex + 1 >= FRecord->ValueCount())
        return false;
    ++FValueIndex;
    return true;
}

// May be called only after MoveNext has returned true, because neither the record nor the index is
// checked. ValueExt points to the record's own extension and is null when the value has none.
TReadGRecValue TRecordValueEnumerator::Current() const
{
    TReadGRecValue result;
    const TMEMClass_RecordValues& values = FRecord->MEMValues();
    result.FieldIndex = values.FieldIndexAt(FValueIndex);
    result.Value = values.ValueAt(FValueIndex);
    result.ValueExt = values.ExtensionAt(FValueIndex);
    return result;
}

// =============================================================================================
// TKClass_Record: schema, runtime and class stream

void TKClass_Record::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The state lives in a member; the stored property is read here and written only while
    // the record is stored.
    if (LoadedKolvex) {
        const QVariant state = LoadedKolvex->GetPropertyValueVariant(PropRecordState);
        // A stored number above trst_delete is limited to trst_delete, so the cast cannot produce
        // a state outside the range. Without the property the member keeps its value.
        if (state.isValid())
            FRecordState = TRecordState(qBound(0u, state.toUInt(), uint(trst_delete)));
        if (LoaderHasClass(ObjRecordValues))
            InitKolvexClass(ClassOf<TKClass_RecordValues>(), ObjRecordValues);
        if (LoaderHasClass(ObjRecordClassData) && RecordClassDataReadAllowed())
            InitVariantKolvexClass(ObjRecordClassData);
    }
}

void TKClass_Record::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FMEMValues.Clear();
    RecordID = 0;
    RecordSelected = false;
    UsedINV = uit_NotUsed;
    KolvexTag = nullptr;
}

// The values can be taken over only now, because they come from the child object that
// InitProperties sets up.
void TKClass_Record::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    TakeOverStoredValues();
}

void TKClass_Record::TakeOverStoredValues()
{
    auto* stored = GetObjectAs<TKClass_RecordValues>(ObjRecordValues);
    if (!stored)
        return;
    for (qsizetype i = 0; i < stored->Count(); ++i) {
        const TKClass_RecordValue* value = stored->Value(i);
        if (!value)
            continue;
        const QString text = value->Value();
        // Empty texts are dropped, in line with StoreValue, where a field without text has no
        // entry.
        if (text.isEmpty())
            continue;
        const qsizetype position = FMEMValues.Append(value->FieldIndex(), text);
        if (const TKClass_MesValueExtension* extension = value->MesValExt()) {
            TMEMClass_MesValueExtension* target = FMEMValues.ExtensionNeed(position);
            extension->AssignSetClass2MEMItems(*target);
            // An extension into which nothing was copied is removed again, so ExtensionAt returns
            // null and not an object without lines.
            if (target->LineCount() == 0)
                FMEMValues.ExtensionClear(position);
        }
    }
    // From here on the buffer is the only copy of the values; keeping the child would hold every
    // text twice.
    FreeObject(ObjRecordValues);
}

// A source that is not a record contributes only the base part. Values and extensions are copied,
// while KolvexTag is copied as a pointer, so both records then refer to the same object.
void TKClass_Record::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    const auto* record = dynamic_cast<const TKClass_Record*>(source);
    if (!record)
        return;
    FMEMValues.AssignClass(record->FMEMValues);
    FRecordState = record->FRecordState;
    RecordID = record->RecordID;
    RecordSelected = record->RecordSelected;
    UsedINV = record->UsedINV;
    KolvexTag = record->KolvexTag;
}

// Builds the stored form from the buffer. Children left from an earlier store are freed first, so
// two with the same ident cannot exist. The extensions are converted as well, and AfterTKStore
// removes everything that is added here.
void TKClass_Record::BeforeTKStore()
{
    TK_Kolvex::BeforeTKStore();
    FreeObject(ObjRecordValues);
    FreeObject(PropRecordState);
    TKOwned<TKClass_RecordValues> stored = TK_Kolvex::CreateChild<TKClass_RecordValues>(this);
    stored->Ident = ObjRecordValues;
    for (qsizetype i = 0; i < FMEMValues.Count(); ++i) {
        TKClass_RecordValue* value = stored->AppendRecordValue();
        value->SetFieldIndex(FMEMValues.FieldIndexAt(i));
        value->SetValue(FMEMValues.ValueAt(i));
        if (const TMEMClass_MesValueExtension* extension = FMEMValues.ExtensionAt(i))
            value->MesValueExtensionNeed()->AssignMEM2ClassItems(*extension);
    }
    TKOwned<TK_PropertyByte> state = TK_Property::Create<TK_PropertyByte>(PropRecordState);
    // The values are placed first and the state second. SetPVByte addresses the state property by
    // its ident in this object, so the property has to be inserted before it is set.
    AtInsert(0, stored.release());
    AtInsert(1, state.release());
    SetPVByte(PropRecordState, quint8(FRecordState));
}

void TKClass_Record::AfterTKStore()
{
    FreeObject(ObjRecordValues);
    FreeObject(PropRecordState);
    TK_Kolvex::AfterTKStore();
}

qint32 TKClass_Record::ClassImageIndex() const
{
    return TK_Kolvex::ClassImageIndex();
}

void TKClass_Record::SetRecordClassData(TK_Kolvex* value)
{
    SetObject(ObjRecordClassData, value);
}

// Gives null both when there is no class data and when it does not implement the interface;
// callers must test for it.
IKMesImportRecordInfo* TKClass_Record::ImportRecordInfo() const
{
    return dynamic_cast<IKMesImportRecordInfo*>(RecordClassData());
}

// =============================================================================================
// Values

QStringView TKClass_Record::GetValueView(qint32 fieldIndex) const
{
    // A missing field, including the index -1, gives a null view, which compares equal to an empty
    // text. The view is valid only until the values change.
    const qsizetype position = FMEMValues.Find(fieldIndex);
    return position < 0 ? QStringView() : FMEMValues.ValueViewAt(position);
}

QString TKClass_Record::GetValue(qint32 fieldIndex) const
{
    return GetValueView(fieldIndex).toString();
}

// An unknown name or a record without a table yields index -1, which Find rejects, so the result
// is empty.
QString TKClass_Record::GetValue(const QString& fieldName) const
{
    return GetValue(FindFieldIndex(fieldName));
}

// The flag is cleared first, so it is also defined for a missing field and for a value without an
// extension.
QString TKClass_Record::GetValue(qint32 fieldIndex, bool& belowDetectionLimit) const
{
    belowDetectionLimit = false;
    const qsizetype position = FMEMValues.Find(fieldIndex);
    if (position < 0)
        return QString();
    if (const TMEMClass_MesValueExtension* extension = FMEMValues.ExtensionAt(position))
        belowDetectionLimit = extension->HasBelowChar();
    return FMEMValues.ValueAt(position);
}

void TKClass_Record::SetValue(qint32 fieldIndex, const QString& text)
{
    StoreValue(fieldIndex, text);
}

// Keeps the rule that a field without text has no entry. An empty text removes the value together
// with its extension, a new text over an old one keeps the extension, and an empty text for a
// missing field changes nothing.
void TKClass_Record::StoreValue(qint32 fieldIndex, QStringView text)
{
    if (fieldIndex < 0 || fieldIndex > 0xFFFF)
        return;
    const qsizetype position = FMEMValues.Find(fieldIndex);
    if (position >= 0) {
        if (text.isEmpty())
            FMEMValues.RemoveAt(position);
        else
            FMEMValues.SetValueAt(position, text);
    } else if (!text.isEmpty()) {
        FMEMValues.Append(quint16(fieldIndex), text);
    }
}

// The state changes only when the text differs, so writing back unchanged input does not mark the
// record for an update. An empty text for a missing field counts as unchanged.
void TKClass_Record::SetValueCheckUpdate(qint32 fieldIndex, const QString& text)
{
    if (GetValueView(fieldIndex) != QStringView(text)) {
        SetValue(fieldIndex, text);
        FRecordState = trst_update;
    }
}

void TKClass_Record::SetValueByFieldName(const QString& fieldName, const QString& text)
{
    const qint32 index = FindFieldIndex(fieldName);
    if (index >= 0)
        SetValue(index, text);
}

// False means that the field already had a text and overwriting was off. True is also returned
// when the new text equals the old one.
bool TKClass_Record::ChangeValue(qint32 fieldIndex, const QString& text, bool overwrite)
{
    if (!overwrite && !GetValueEmpty(fieldIndex))
        return false;
    SetValue(fieldIndex, text);
    return true;
}

// Appends without looking for an existing entry. The caller must know that the field is free, as
// CombineRecord checks with Find, because a second entry would be hidden behind the first.
void TKClass_Record::AddValue(qint32 fieldIndex, const QString& text, const TMEMClass_MesValueExtension* extension)
{
    if (text.isEmpty() || fieldIndex < 0 || fieldIndex > 0xFFFF)
        return;
    const qsizetype position = FMEMValues.Append(quint16(fieldIndex), text);
    if (extension)
        FMEMValues.ExtensionNeed(position)->AssignClass(*extension);
}

TMEMClass_RecordValue TKClass_Record::ValueNeeded(qint32 fieldIndex)
{
    if (fieldIndex < 0 || fieldIndex > 0xFFFF)
        return {};
    qsizetype position = FMEMValues.Find(fieldIndex);
    // Goes straight to Append, since StoreValue would ignore an empty text. The caller is expected
    // to set a text through the handle, which refers to a position and is therefore outdated once
    // an earlier entry is removed.
    if (position < 0)
        position = FMEMValues.Append(quint16(fieldIndex), QStringView());
    return {&FMEMValues, position};
}

void TKClass_Record::ClearValues(qint32 startField)
{
    // Runs backwards so that a removal shifts only entries already visited. With startField 3, the
    // fields 1, 3 and 7 are reduced to 1.
    for (qsizetype i = FMEMValues.Count() - 1; i >= 0; --i) {
        if (FMEMValues.FieldIndexAt(i) >= startField)
            FMEMValues.RemoveAt(i);
    }
}

TMEMClass_RecordValue TKClass_Record::GetRecordValueAt(qsizetype position)
{
    if (position < 0 || position >= FMEMValues.Count())
        return {};
    return {&FMEMValues, position};
}

TMEMClass_RecordValue TKClass_Record::GetRecordValue(qint32 fieldIndex)
{
    const qsizetype position = FMEMValues.Find(fieldIndex);
    return position < 0 ? TMEMClass_RecordValue() : TMEMClass_RecordValue(&FMEMValues, position);
}

// =============================================================================================
// Typed getters and setters

qint32 TKClass_Record::GetValueInt(qint32 fieldIndex) const
{
    qint32 value = 0;
    RecImpl::ReadInteger(GetValueView(fieldIndex), value);
    return value;
}

double TKClass_Record::GetValueReal(qint32 fieldIndex) const
{
    bool ok = false;
    return GetValueReal(fieldIndex, ok);
}

// Only successful readings are cached, so an unreadable text is parsed again on each call. The
// cache cannot go stale because the buffer drops a field's number whenever its text or index
// changes.
double TKClass_Record::GetValueReal(qint32 fieldIndex, bool& ok) const
{
    double value = 0.0;
    if (FMEMValues.KeptNumber(fieldIndex, value)) {
        ok = true;
        return value;
    }
    ok = RecImpl::ReadNumber(GetValueView(fieldIndex), value);
    if (ok)
        FMEMValues.KeepNumber(fieldIndex, value);
    return value;
}

double TKClass_Record::GetValueReal(qint32 fieldIndex, qint32 significantDigits, bool& ok) const
{
    ok = false;
    if (GetValueEmpty(fieldIndex))
        return 0.0;
    bool read = false;
    double value = GetValueReal(fieldIndex, read);
    // Rounds by formatting and reading back: 123.456 with 4 significant digits becomes "123.5" and
    // then 123.5.
    ok = RecImpl::ReadNumber(FloatCharsGeneral(value, significantDigits, 0, u'.').View(), value);
    return value;
}

// Here the number counts decimals, whereas in the overload with the ok flag it counts significant
// digits: 123.456 with 2 gives 123.46 here and 120 there.
double TKClass_Record::GetValueReal(qint32 fieldIndex, qint32 decimals) const
{
    return RoundHalfAwayFromZero(GetValueReal(fieldIndex), decimals);
}

// Only the separator is exchanged; the digits stay as stored, so this also works for text that is
// not a number.
QString TKClass_Record::GetValueRealDisplay(qint32 fieldIndex) const
{
    QString text = GetValue(fieldIndex);
    text.replace(u'.', LocaleDecimalSeparator());
    return text;
}

QString TKClass_Record::GetValueRealDisplayFormat(qint32 fieldIndex, const TKClass_FieldDef* fieldDef) const
{
    const QString text = GetValue(fieldIndex);
    if (!fieldDef || text.isEmpty())
        return text;
    // The exponent form takes precedence over the definition's decimals. A text that is not a
    // number is shown as stored.
    if (fieldDef->EditExponent()) {
        double value = 0.0;
        if (!RecImpl::ReadNumber(text, value))
            return text;
        return RecImpl::ExponentText(value, LocaleDecimalSeparator());
    }
    qint32 vor = 0;
    qint32 nach = 0;
    TFormatNumberOptions options = 0;
    fieldDef->GetDisplayUnits(vor, nach, options);
    return FormatValueText(text, nach, options & nfo_PlusSign, 1.0, 0.0);
}

double TKClass_Record::GetValueDate(qint32 fieldIndex) const
{
    const QString text = GetValue(fieldIndex);
    return text.isEmpty() ? 0.0 : StrDMYToDate(text);
}

double TKClass_Record::GetValueTimeStamp(qint32 fieldIndex) const
{
    const QString text = GetValue(fieldIndex);
    if (text.isEmpty())
        return 0.0;
    try {
        return StrDMYToDateTime(text);
    } catch (const EConvertError&) {
        return 0.0;
    }
}

double TKClass_Record::GetValueTime(qint32 fieldIndex) const
{
    const QString text = GetValue(fieldIndex).trimmed();
    // The form is checked before parsing, and the catch covers a text that has the right form but
    // is still rejected. All these cases give 0.0, the same number as midnight.
    if (text.isEmpty() || !IsHMSTimeText(text))
        return 0.0;
    try {
        return StrHMSToTime(text);
    } catch (const EConvertError&) {
        return 0.0;
    }
}

// The day is read as a number and the time is passed on as text. An empty date field makes the day
// 0.0.
double TKClass_Record::GetValueDateTime(qint32 dateField, qint32 timeField) const
{
    return KDO_AddTimeText(GetValue(timeField), GetValueDate(dateField));
}

QString TKClass_Record::GetValueDateDisplay(qint32 fieldIndex) const
{
    QString text = GetValue(fieldIndex);
    text.replace(u'/', FormatSettings().DateSeparator);
    return text;
}

// Needs a parent table with a structure, a dictionary for the field and a non-empty code; if one
// is missing the answer is false.
bool TKClass_Record::GetValueHasCodeType(const QString& fieldName, qint32 codeType) const
{
    const TKClass_TableStructure* structure = TableStructure();
    if (!structure)
        return false;
    IKolvexDictionary* dictionary = structure->GetFieldDictionary(fieldName);
    if (!dictionary)
        return false;
    const QString code = GetValue(fieldName);
    if (code.isEmpty())
        return false;
    return dictionary->GetCodeTypes(code).contains(codeType);
}

void TKClass_Record::SetValueReal(qint32 fieldIndex, qint32 decimals, QChar decimalSeparator, double value)
{
    SetValueNumber(fieldIndex, FloatCharsFixed(value, decimals, decimalSeparator));
}

void TKClass_Record::SetValueReal(qint32 fieldIndex, qint32 decimals, double value)
{
    SetValueReal(fieldIndex, decimals, u'.', value);
}

// Keeps at most 12 significant digits, so the sum of 0.1 and 0.2 is stored as "0.3" without its
// binary remainder.
void TKClass_Record::SetValueReal(qint32 fieldIndex, double value)
{
    SetValueNumber(fieldIndex, FloatCharsGeneral(value, 12, 0, u'.'));
}

// The text is stored first because storing drops the field's cached number; in the other order the
// new number would be lost. The range test repeats the one in StoreValue, so that no number is
// cached for an index whose text was refused.
void TKClass_Record::SetValueNumber(qint32 fieldIndex, const TNumberChars& text)
{
    if (fieldIndex < 0 || fieldIndex > 0xFFFF)
        return;
    StoreValue(fieldIndex, text.View());
    double value = 0.0;
    if (text.Number(value) || RecImpl::ReadNumber(text.View(), value))
        FMEMValues.KeepNumber(fieldIndex, value);
}

void TKClass_Record::SetValueInt(qint32 fieldIndex, qint64 value)
{
    SetValue(fieldIndex, QString::number(value));
}

void TKClass_Record::SetValueDate(qint32 fieldIndex, double date)
{
    SetValue(fieldIndex, DateToStrDMY(date));
}

void TKClass_Record::SetValueTime(qint32 fieldIndex, double time)
{
    SetValue(fieldIndex, KDO_TimeToText(time));
}

void TKClass_Record::SetValueTimeStamp(qint32 fieldIndex, double timeStamp)
{
    SetValue(fieldIndex, DateTimeStorageText(timeStamp));
}

// =============================================================================================
// Joined fields

QString TKClass_Record::GetValueJoinedByFieldNameToControl(const QString& fieldName) const
{
    // A name ending in 1 stands for a group of up to nine fields with the same stem. If TEXT1
    // holds "ab", TEXT2 does not exist and TEXT3 holds "cd", the result is "abcd". The rule looks
    // at the last character only, so "A11" joins "A11" to "A19".
    if (!fieldName.endsWith(u'1'))
        return GetValue(fieldName);
    const QString stem = fieldName.left(fieldName.size() - 1);
    QString text;
    for (int i = 1; i <= 9; ++i) {
        const qint32 index = FindFieldIndex(stem + QString::number(i));
        if (index >= 0)
            text += GetValueView(index);
    }
    return text;
}

bool TKClass_Record::SetValueJoinedByFieldNameFromControl(const QString& fieldName, const QString& text,
                                                          TKClass_IDList* updatedFields)
{
    bool changed = false;
    // All writes go through this step, so the state, the list of updated fields and the result
    // change only for fields whose text really differs. An index of -1 is ignored.
    auto store = [&](qint32 index, const QString& piece) {
        if (index < 0 || GetValueView(index) == QStringView(piece))
            return;
        SetValue(index, piece);
        FRecordState = trst_update;
        if (updatedFields)
            updatedFields->AddID(quint32(index));
        changed = true;
    };
    if (!fieldName.endsWith(u'1')) {
        store(FindFieldIndex(fieldName), text);
        return changed;
    }
    const QString stem = fieldName.left(fieldName.size() - 1);
    qsizetype start = 0;
    for (int i = 1; i <= 9; ++i) {
        qint32 index = -1;
        const TKClass_FieldDef* def = nullptr;
        if (const TKClass_FieldDefs* defs = TableFieldDefs())
            def = defs->FindFieldDef(stem + QString::number(i), index);
        // A missing field is skipped without advancing start, so its share of the text goes to the
        // next field that exists.
        if (!def || index < 0)
            continue;
        const qsizetype length = def->Field_Len();
        // With two fields of length 10, a text of 14 characters is split into 10 and 4. Fields
        // past the end of the text get an empty piece, which removes what a longer earlier text
        // left there.
        const QString piece = start < text.size() ? text.mid(start, length) : QString();
        start += length;
        store(index, piece);
    }
    return changed;
}

// =============================================================================================
// Structure access

TKClass_Table* TKClass_Record::ParentTable() const
{
    // The table need not be the direct parent; the nearest one up the chain is used. Without one
    // the result is null, and all lookups by field name then find nothing.
    for (TK_Kolvex* parent = ParentKolvex; parent; parent = parent->ParentKolvex) {
        if (auto* table = dynamic_cast<TKClass_Table*>(parent))
            return table;
    }
    return nullptr;
}

TKClass_TableStructure* TKClass_Record::TableStructure() const
{
    TKClass_Table* table = ParentTable();
    return table ? table->GetTableStructure() : nullptr;
}

TKClass_FieldDefs* TKClass_Record::TableFieldDefs() const
{
    TKClass_TableStructure* structure = TableStructure();
    return structure ? structure->FieldDefs() : nullptr;
}

qint32 TKClass_Record::RecordIndex() const
{
    TKClass_Table* table = ParentTable();
    if (!table || !table->GetTableData())
        return -1;
    return qint32(table->GetTableData()->IndexOf(this));
}

qint32 TKClass_Record::FindFieldIndex(const QString& fieldName) const
{
    const TKClass_FieldDefs* defs = TableFieldDefs();
    return defs ? defs->FindFieldIndex(fieldName) : -1;
}

TKClass_FieldDef* TKClass_Record::FindFieldDef(const QString& fieldName) const
{
    const TKClass_FieldDefs* defs = TableFieldDefs();
    return defs ? defs->FindFieldDef(fieldName) : nullptr;
}

// The index is checked against the definitions before use, so a value whose field the structure
// does not know gives null.
TKClass_FieldDef* TKClass_Record::HasFieldDef(qint32 fieldIndex) const
{
    const TKClass_FieldDefs* defs = TableFieldDefs();
    if (!defs || fieldIndex < 0 || fieldIndex >= defs->Count())
        return nullptr;
    return defs->GetFieldDef(fieldIndex);
}

// =============================================================================================
// Copying and mapping

void TKClass_Record::AssignValues(const TKClass_Record* source)
{
    if (source)
        FMEMValues.AssignClass(source->FMEMValues);
    else
        FMEMValues.Clear();
}

void TKClass_Record::AddValues(const TKClass_Record* source, qint32 count, bool copyExtensions,
                               qint32 destinationOffset)
{
    if (!source)
        return;
    // The count is a number of field indexes, not of stored values: count 3 with offset 10 copies
    // fields 0 to 2 to 10 to 12. A field missing in the source clears its destination, since its
    // text is empty.
    for (qint32 i = 0; i < count; ++i) {
        const qint32 destination = i + destinationOffset;
        SetValue(destination, source->GetValue(i));
        if (!copyExtensions)
            continue;
        const qsizetype from = source->FMEMValues.Find(i);
        // The destination is looked up after SetValue, which may have added or removed the entry.
        // When the source value has no extension, the old one at the destination is cleared, so it
        // cannot describe the new text.
        const qsizetype to = FMEMValues.Find(destination);
        if (from >= 0 && to >= 0) {
            if (const TMEMClass_MesValueExtension* extension = source->FMEMValues.ExtensionAt(from))
                FMEMValues.ExtensionNeed(to)->AssignClass(*extension);
            else
                FMEMValues.ExtensionClear(to);
        }
    }
}

// Transfers between two layouts by name. An own field without a counterpart keeps its value, while
// a counterpart that is empty in the source clears it.
void TKClass_Record::AddValuesByName(const TKClass_Record* source, const TKClass_FieldDefs* sourceFieldDefs)
{
    const TKClass_FieldDefs* own = TableFieldDefs();
    if (!source || !sourceFieldDefs || !own)
        return;
    for (qsizetype i = 0; i < own->Count(); ++i) {
        const TKClass_FieldDef* def = own->GetFieldDef(i);
        if (!def)
            continue;
        const qint32 sourceIndex = sourceFieldDefs->FindFieldIndex(def->Field_Name());
        if (sourceIndex >= 0)
            SetValue(qint32(i), source->GetValue(sourceIndex));
    }
}

void TKClass_Record::CopyValue(const TKClass_Record* source, qint32 sourceIndex, qint32 destinationIndex)
{
    const qsizetype from = source ? source->FMEMValues.Find(sourceIndex) : -1;
    // A missing source value removes the destination, so afterwards both agree in being absent.
    if (from < 0) {
        const qsizetype to = FMEMValues.Find(destinationIndex);
        if (to >= 0)
            FMEMValues.RemoveAt(to);
        return;
    }
    // The text is copied before ValueNeeded runs, because source may be this record and a new
    // entry can move the buffer.
    const QString text = source->FMEMValues.ValueAt(from);
    TMEMClass_RecordValue value = ValueNeeded(destinationIndex);
    if (!value)
        return;
    value.SetValue(text);
    if (const TMEMClass_MesValueExtension* extension = source->FMEMValues.ExtensionAt(from))
        value.MesValueExtensionNeed()->AssignClass(*extension);
    else
        value.MesValueExtensionClear();
}

// Both bounds belong to the range. A missing field equals an empty one, and extensions, state and
// RecordID play no part.
bool TKClass_Record::CompareRecord(const TKClass_Record* other, qint32 fromIndex, qint32 toIndex) const
{
    if (!other)
        return false;
    for (qint32 i = fromIndex; i <= toIndex; ++i) {
        if (GetValueView(i) != other->GetValueView(i))
            return false;
    }
    return true;
}

// Only a field that has an entry in both records with different texts is a conflict: field 5 "a"
// and field 6 "b" can be combined, field 5 "a" and field 5 "c" cannot. Walking the own entries is
// enough, since a conflict needs one on each side.
bool TKClass_Record::CanCombineRecord(const TKClass_Record* other, qint32 startField) const
{
    if (!other)
        return true;
    for (qsizetype i = 0; i < FMEMValues.Count(); ++i) {
        const quint16 index = FMEMValues.FieldIndexAt(i);
        if (index < startField)
            continue;
        const qsizetype j = other->FMEMValues.Find(index);
        if (j >= 0 && other->FMEMValues.ValueViewAt(j) != FMEMValues.ValueViewAt(i))
            return false;
    }
    return true;
}

// Own values win; only fields missing here are added. Callers that must not lose differing texts
// ask CanCombineRecord first.
void TKClass_Record::CombineRecord(const TKClass_Record* other, qint32 startField)
{
    if (!other || other == this)
        return;
    for (qsizetype i = 0; i < other->FMEMValues.Count(); ++i) {
        const quint16 index = other->FMEMValues.FieldIndexAt(i);
        if (index >= startField && FMEMValues.Find(index) < 0)
            AddValue(index, other->FMEMValues.ValueAt(i));
    }
}

// The entries keep their positions, so extensions stay with their texts. The caller must choose an
// offset that keeps every index between 0 and 65535, because the sum is cut to 16 bits.
void TKClass_Record::ValuesOffsetFieldIndex(qint32 offset)
{
    for (qsizetype i = 0; i < FMEMValues.Count(); ++i)
        FMEMValues.SetFieldIndexAt(i, quint16(FMEMValues.FieldIndexAt(i) + offset));
}

// The list is read by old field index. With the entries 2, -1 and 0, field 0 becomes 2, field 1 is
// dropped and field 2 becomes 0. Renaming in place lets fields swap without overwriting each
// other. Two fields should not share a target, since Find would then see only the first.
void TKClass_Record::MapValues(const QList<qint32>& destinationIndexes)
{
    for (qsizetype i = FMEMValues.Count() - 1; i >= 0; --i) {
        const quint16 index = FMEMValues.FieldIndexAt(i);
        const qint32 mapped = index < destinationIndexes.size() ? destinationIndexes.at(index) : -1;
        if (mapped < 0 || mapped > 0xFFFF)
            FMEMValues.RemoveAt(i);
        else
            FMEMValues.SetFieldIndexAt(i, quint16(mapped));
    }
}

bool TKClass_Record::HasValueForFieldList(const QStringList& fieldNames) const
{
    for (const QString& name : fieldNames) {
        const qint32 index = FindFieldIndex(name);
        if (index >= 0 && !GetValueEmpty(index))
            return true;
    }
    return false;
}

// =============================================================================================
// Data records

void TKClass_Record::AssignToDFRecord(TKDO_DF_DataRecord& dataRecord) const
{
    // Emptying the target first makes a repeated call replace the columns instead of adding to
    // them. Only stored fields are written, and extensions are not carried over.
    dataRecord.Data->FreeAll();
    for (qsizetype i = 0; i < FMEMValues.Count(); ++i)
        dataRecord.Data->Insert(new TKDO_DF_ColEntry(qint16(FMEMValues.FieldIndexAt(i)), FMEMValues.ValueAt(i)));
}

void TKClass_Record::AddDFRecord(TKDO_DF_ExecuteCommand& command) const
{
    AssignToDFRecord(*command.AppendRecord());
}

void TKClass_Record::AssignFromDFRecord(const TKDO_DF_DataRecord& dataRecord)
{
    AssignFromDFRecordOffset(dataRecord, 0, 0);
}

void TKClass_Record::AssignFromDFRecordOffset(const TKDO_DF_DataRecord& dataRecord, qint32 sourceStart,
                                              qint32 destinationOffset)
{
    FMEMValues.Clear();
    RecordID = dataRecord.RecID;
    const qsizetype count = dataRecord.Count();
    qsizetype characters = 0;
    // Adding up the lengths first lets Reserve make room for all texts at once. Entries skipped
    // later only make the reserve larger than needed.
    for (qsizetype i = 0; i < count; ++i)
        characters += dataRecord.Entry(i)->HDat.size();
    FMEMValues.Reserve(count, characters);
    for (qsizetype i = 0; i < count; ++i) {
        const TKDO_DF_ColEntry* entry = dataRecord.Entry(i);
        // The start applies to the source column, before the offset is added: with start 5 and
        // offset -5, column 7 goes to field 2 and column 3 is skipped.
        if (entry->Idx < sourceStart || entry->HDat.isEmpty())
            continue;
        const qint32 index = entry->Idx + destinationOffset;
        if (index >= 0 && index <= 0xFFFF)
            FMEMValues.Append(quint16(index), entry->HDat);
    }
}

// The values are cleared before the type test, so a null source or one of another class leaves the
// record empty. RecordID is kept, unlike in AssignFromDFRecord.
void TKClass_Record::ConvertFromObject(TKBaseObject* source)
{
    FMEMValues.Clear();
    if (auto* dataRecord = dynamic_cast<TKDO_DF_DataRecord*>(source)) {
        for (qsizetype i = 0; i < dataRecord->Count(); ++i) {
            const TKDO_DF_ColEntry* entry = dataRecord->Entry(i);
            AddValue(entry->Idx, entry->HDat);
        }
    }
}

// =============================================================================================
// Measurement operations

void TKClass_Record::MakeInterpretationAndUnitConvert(const TKClass_FieldDefs* fieldDefs,
                                                      TSVO_InterpretationTypes options, qint32 conversionType)
{
    if (!fieldDefs)
        return;
    for (qsizetype i = 0; i < FMEMValues.Count(); ++i) {
        // Both steps below read numbers from this original text, because the interpreted one may
        // hold a "<" or a message and no longer be a number.
        const QString stored = FMEMValues.ValueAt(i);
        if (stored.isEmpty())
            continue;
        const qint32 fieldIndex = FMEMValues.FieldIndexAt(i);
        const TKClass_FieldDef* def = fieldIndex < fieldDefs->Count() ? fieldDefs->GetFieldDef(fieldIndex) : nullptr;
        if (!RecImpl::IsMeasurementParameterField(def))
            continue;
        QString result = stored;
        if (options.testFlag(tsvo_DoInterpret)) {
            QString work = stored;
            if (options.testFlag(tsvo_ReformatDecimals)) {
                double number = 0.0;
                // Brings the number to the field's decimals: with 2 decimals, "-0.5" becomes
                // "-0.50". Text that is not a number passes unchanged.
                if (RecImpl::ReadNumber(work, number))
                    work = FloatToTextFixed(number, def->Field_Dec(), u'.');
            }
            if (options.testFlag(tsvo_ReplaceDecimalDelimiter))
                work.replace(u'.', LocaleDecimalSeparator());
            double number = 0.0;
            // In a field that allows no negative numbers, a negative one is a marker. The codes
            // are matched after rounding, so -76.6 counts as -77. Other negatives mean a limit:
            // "-0.5" becomes "0.5" with tsvo_NWGToNull, stays as it is with tsvo_KeepNWG and
            // otherwise becomes "<0.5".
            if (!def->MesParamNegativeAllowed() && RecImpl::ReadNumber(stored, number) && number < 0) {
                const double rounded = std::round(number);
                const bool toNull = options.testFlag(tsvo_Make8899ToNull);
                if (rounded == -77)
                    work = toNull ? QStringLiteral("0") : MessageText(5497);
                else if (rounded == -88)
                    work = toNull ? QStringLiteral("0") : MessageText(6771);
                else if (rounded == -99)
                    work = toNull ? QStringLiteral("0") : MessageText(6773);
                else if (rounded == -66)
                    work = toNull ? QStringLiteral("0") : QString();
                else if (options.testFlag(tsvo_NWGToNull))
                    work = work.mid(work.indexOf(u'-') + 1);
                else if (!options.testFlag(tsvo_KeepNWG))
                    work.replace(u'-', u'<');
            }
            result = work;
            if (const TMEMClass_MesValueExtension* extension = FMEMValues.ExtensionAt(i)) {
                const QString limit = extension->MesChar();
                // With the limit text ">", a value of "12" becomes ">12". A "<" is not added here.
                if (limit.startsWith(u'+') || limit.startsWith(u'>'))
                    result = limit + result;
            }
        }
        if (options.testFlag(tsvo_DoUnitConvert) && conversionType != 0 && def->UnitConversion()) {
            double number = 0.0;
            if (RecImpl::ReadNumber(stored, number)
                && ConvertUnitValue(number, def->Field_Unit(), def->Field_Dec(), def->Field_Dec(), conversionType))
                result = RecordGeneralFloatText(number);
        }
        if (result != stored) {
            if (result.isEmpty()) {
                FMEMValues.RemoveAt(i);
                // The removal moves the next entry to position i, so i steps back for the loop to
                // visit it. An entry becomes empty here for -66 without tsvo_Make8899ToNull, for
                // example.
                --i;
            } else {
                FMEMValues.SetValueAt(i, result);
            }
        }
    }
}

void TKClass_Record::MakeMesLoadInterpretationAndUnitConvert(const TKClass_FieldDefs* fieldDefs,
                                                             TMESLoadOptions options, qint32 conversionType)
{
    if (!fieldDefs)
        return;
    // The order of the steps matters: unit conversion and exponent form need a readable number, so
    // they come before a sign is turned into "<" or a code into its message.
    for (qsizetype i = 0; i < FMEMValues.Count(); ++i) {
        const qint32 fieldIndex = FMEMValues.FieldIndexAt(i);
        const TKClass_FieldDef* def = fieldIndex < fieldDefs->Count() ? fieldDefs->GetFieldDef(fieldIndex) : nullptr;
        if (!def || !def->Field_Type().startsWith(u'N'))
            continue;
        QString text = FMEMValues.ValueAt(i);
        double number = 0.0;
        if (conversionType != 0 && def->UnitConversion() && RecImpl::ReadNumber(text, number)
            && ConvertUnitValue(number, def->Field_Unit(), def->Field_Dec(), def->Field_Dec(), conversionType))
            text = RecordGeneralFloatText(number);
        if (def->EditExponent() && RecImpl::ReadNumber(text, number))
            text = RecImpl::ExponentText(number, u'.');
        if (!def->MesParamNegativeAllowed()
            && (options.testFlag(mlopt_InterpreteNumeric) || options.testFlag(mlopt_InterpreteText))) {
            const TMEMClass_MesValueExtension* extension = FMEMValues.ExtensionAt(i);
            // The limit is first expressed as a sign: "0.5" with "<" becomes "-0.5", and with
            // mlopt_InterpreteText then "<0.5". The startsWith test prevents a second minus.
            if (extension && extension->HasBelowChar() && !text.startsWith(u'-'))
                text.prepend(u'-');
            if (options.testFlag(mlopt_InterpreteText)) {
                if (MES_IsFieldSymbol(text)) {
                    // The number is read again, since the readings above depend on unit conversion
                    // and exponent form and may not have taken place.
                    RecImpl::ReadNumber(text, number);
                    text = MES_GetSymbolString(number);
                } else if (text.startsWith(u'-')) {
                    text[0] = u'<';
                }
            }
        }
        if (text.isEmpty()) {
            FMEMValues.RemoveAt(i);
            --i;
        } else if (FMEMValues.ValueViewAt(i) != QStringView(text)) {
            // Skipping equal texts avoids a needless write, which would also drop the cached
            // number of the field.
            FMEMValues.SetValueAt(i, text);
        }
    }
}

void TKClass_Record::RecodeInputCodes(const TKClass_TableStructure* structure)
{
    if (!structure)
        return;
    for (qsizetype i = 0; i < FMEMValues.Count(); ++i) {
        const qint32 fieldIndex = FMEMValues.FieldIndexAt(i);
        // Fields 0 and 1 are never recoded, whatever dictionary they have.
        if (fieldIndex < 2 || FMEMValues.ValueViewAt(i).isEmpty())
            continue;
        IKolvexDictionary* dictionary = structure->GetFieldDictionary(fieldIndex);
        if (!dictionary || !dictionary->UseRecode())
            continue;
        const QString recoded = dictionary->RecodeInputCodes(FMEMValues.ValueAt(i), structure->IsSEPCombat(fieldIndex),
                                                             structure->GetSEPDefWB(fieldIndex));
        // An empty answer leaves the input as it is, so recoding cannot remove a value.
        if (!recoded.isEmpty())
            FMEMValues.SetValueAt(i, recoded);
    }
}

// Decided by a non-empty creating user in the extension; a missing value or extension gives false.
bool TKClass_Record::MES_IsLabCreated(qint32 fieldIndex) const
{
    const TMEMClass_MesValueExtension* extension = GetValueExtRead(fieldIndex);
    return extension && !extension->CreateUser().isEmpty();
}

QString TKClass_Record::MES_GetMasterRecordKey() const
{
    return GetValue(QStringLiteral("PARSMPID"));
}

// Rounding lets "-88.2" count as -88. Only -88 and -99 are accepted here, while MES_IsSymbolValue
// also takes -66, -77 and -999.
bool TKClass_Record::MES_IsFieldSymbol(const QString& text)
{
    double value = 0.0;
    if (!RecImpl::ReadNumber(text, value))
        return false;
    const double rounded = std::round(value);
    return rounded == -88 || rounded == -99;
}

bool TKClass_Record::MES_IsFieldSymbol(qint32 fieldIndex) const
{
    return MES_IsFieldSymbol(GetValue(fieldIndex));
}

bool TKClass_Record::MES_IsSymbolValue(double value)
{
    const double rounded = std::round(value);
    return rounded == -99 || rounded == -88 || rounded == -66 || rounded == -77 || rounded == -999;
}

// Anything that rounds to 0, such as 0.4, gives message 6774. Codes without a message here, -77
// among them, give an empty text.
QString TKClass_Record::MES_GetSymbolString(double value)
{
    const double rounded = std::round(value);
    if (rounded == -99)
        return MessageText(6773);
    if (rounded == -88)
        return MessageText(6771);
    if (rounded == 0)
        return MessageText(6774);
    return QString();
}

// 0 stands for a missing value, a missing extension and an unreadable code alike.
qint32 TKClass_Record::MES_ValueCondition(qint32 fieldIndex) const
{
    const TMEMClass_MesValueExtension* extension = GetValueExtRead(fieldIndex);
    if (!extension)
        return 0;
    qint32 code = 0;
    RecImpl::ReadInteger(extension->MesCond(), code);
    return code;
}

qint32 TKClass_Record::MES_LowestValueCondition() const
{
    // 99 serves as the mark for nothing found, which is returned as 1. Codes 3 and 2 give 2.
    // Values without an extension or with an unreadable code are ignored, and a code of 99 or more
    // never replaces the mark.
    qint32 lowest = 99;
    for (qsizetype i = 0; i < FMEMValues.Count(); ++i) {
        const TMEMClass_MesValueExtension* extension = FMEMValues.ExtensionAt(i);
        qint32 code = 0;
        if (extension && RecImpl::ReadInteger(extension->MesCond(), code) && code < lowest)
            lowest = code;
    }
    return lowest == 99 ? 1 : lowest;
}

bool TKClass_Record::MES_SetValueCondition(const TKClass_IDList* fieldIds, qint32 parameterStart, qint32 code)
{
    if (!fieldIds)
        return false;
    bool changed = false;
    const QString codeText = QString::number(code);
    for (qsizetype k = 0; k < fieldIds->Count(); ++k) {
        const qint32 fieldIndex = qint32(fieldIds->GetID(k));
        if (fieldIndex < parameterStart)
            continue;
        const qsizetype position = FMEMValues.Find(fieldIndex);
        if (position < 0)
            continue;
        double number = 0.0;
        // A value of exactly -77 is passed over for codes 2, 3, 4 and above 5; code 5 and codes
        // below 2 are set on it as well.
        if (code >= 2 && code != 5 && RecImpl::ReadNumber(FMEMValues.ValueViewAt(position), number)
            && number == -77)
            continue;
        TMEMClass_MesValueExtension* extension = FMEMValues.ExtensionNeed(position);
        // Comparing first keeps the result false when all fields already have the code.
        if (extension->MesCond().compare(codeText, Qt::CaseInsensitive) != 0) {
            extension->SetMesCond(codeText);
            changed = true;
        }
    }
    return changed;
}

// The extension is created when the value has none, but a field without a value is left alone, so
// no edit information exists without a text. Code 2 is the one MesCondText shows as message 6068.
void TKClass_Record::MES_ValueSetEditInfo(qint32 fieldIndex)
{
    TMEMClass_MesValueExtension* extension = GetValueExtWrite(fieldIndex);
    if (!extension)
        return;
    extension->SetEditDate(CurrentDateTimeValue());
    extension->SetEditUser(RecordLoggedOnUserName());
    extension->SetMesCond(QStringLiteral("2"));
}

// The sign of the number is judged before the limit text, and text that is not a number gets no
// color at all. Without a field definition the sign test is skipped and only the limit text
// decides. The color is written only when the result is true.
bool TKClass_Record::MES_EditFrameColor(const TKClass_FieldDef* fieldDef, qint32 fieldIndex, quint32& color) const
{
    const qsizetype position = FMEMValues.Find(fieldIndex);
    if (position < 0)
        return false;
    double number = 0.0;
    if (!RecImpl::ReadNumber(FMEMValues.ValueViewAt(position), number))
        return false;
    if (number < 0 && number != -77 && fieldDef && !fieldDef->MesParamNegativeAllowed()) {
        color = 0xFF0000;
        return true;
    }
    if (const TMEMClass_MesValueExtension* extension = FMEMValues.ExtensionAt(position)) {
        const QString limit = extension->MesChar();
        if (limit == QLatin1String("<")) {
            color = 0xFF0000;
            return true;
        }
        if (limit == QLatin1String(">")) {
            color = 0xFF00FF;
            return true;
        }
    }
    return false;
}

void TKClass_Record::MES_ChangeProtocol(const TKClass_Record* uneditedRecord, const QString& userName)
{
    const TKClass_FieldDefs* defs = TableFieldDefs();
    if (!defs)
        return;
    // Taken once before the loop, so all comments of one edit carry the same time.
    const QString stamp = RecImpl::LocaleDateTimeStamp();
    for (qsizetype i = 0; i < FMEMValues.Count(); ++i) {
        const qint32 fieldIndex = FMEMValues.FieldIndexAt(i);
        const TKClass_FieldDef* def = fieldIndex < defs->Count() ? defs->GetFieldDef(fieldIndex) : nullptr;
        if (!def || def->WithoutChangeProtocol())
            continue;
        const QString text = FMEMValues.ValueAt(i);
        const qsizetype old = uneditedRecord ? uneditedRecord->FMEMValues.Find(fieldIndex) : -1;
        // A field that had no value before gets a fresh comment that replaces any existing one; a
        // changed field, handled below, has its line added to the earlier comments.
        if (old < 0) {
            const QString comment = FormatMessagePattern(MessageText(6179), {text, userName, stamp});
            FMEMValues.ExtensionNeed(i)->SetMesComment(comment);
            continue;
        }
        const QString oldText = uneditedRecord->FMEMValues.ValueAt(old);
        // A change in letter case alone does not count as an edit and leaves no comment.
        if (oldText.compare(text, Qt::CaseInsensitive) == 0)
            continue;
        const QString line = FormatMessagePattern(MessageText(6178), {oldText, text, userName, stamp});
        TMEMClass_MesValueExtension* extension = FMEMValues.ExtensionNeed(i);
        const QString comment = extension->MesComment();
        extension->SetMesComment(comment.isEmpty() ? line : comment + QLatin1String("\r\n") + line);
    }
}

bool TKClass_Record::MES_HasData(qint32 parameterStart) const
{
    for (qsizetype i = 0; i < FMEMValues.Count(); ++i) {
        if (FMEMValues.FieldIndexAt(i) >= parameterStart)
            return true;
    }
    return false;
}

void TKClass_Record::MES_MapMemoryToDatabaseRecord(const TKClass_Record* source)
{
    if (!source)
        return;
    // When the source is this record the copy is left out and the shift below works in place.
    if (source != this)
        AssignClass(source);
    for (qsizetype i = FMEMValues.Count() - 1; i >= 0; --i) {
        // Fields 6 and 7 are dropped and higher ones move down by two: 5 stays 5, 8 becomes 6 and
        // 9 becomes 7. A second run on the same record would drop and shift again, so it must
        // happen once per record.
        const quint16 index = FMEMValues.FieldIndexAt(i);
        if (index == 6 || index == 7)
            FMEMValues.RemoveAt(i);
        else if (index > 5)
            FMEMValues.SetFieldIndexAt(i, quint16(index - 2));
    }
}

// Never creates anything; null means no value or no extension. GetValueExtWrite creates the
// extension, but only for a field that has a value.
TMEMClass_MesValueExtension* TKClass_Record::GetValueExtRead(qint32 fieldIndex) const
{
    const qsizetype position = FMEMValues.Find(fieldIndex);
    return position < 0 ? nullptr : FMEMValues.ExtensionAt(position);
}

TMEMClass_MesValueExtension* TKClass_Record::GetValueExtWrite(qint32 fieldIndex)
{
    const qsizetype position = FMEMValues.Find(fieldIndex);
    return position < 0 ? nullptr : FMEMValues.ExtensionNeed(position);
}

void TKClass_Record::ValueExtClear(qint32 fieldIndex)
{
    const qsizetype position = FMEMValues.Find(fieldIndex);
    if (position >= 0)
        FMEMValues.ExtensionClear(position);
}

bool TKClass_Record::KMesImportStateImport() const
{
    const IKMesImportRecordInfo* info = ImportRecordInfo();
    if (!info)
        return false;
    const TKMesImportRecordState state = info->ImportRecordState();
    return state == kmirs_NewImport || state == kmirs_UpdateImport;
}

void TKClass_Record::ClearInvalidValues()
{
    const IKMesImportRecordInfo* info = ImportRecordInfo();
    if (!info)
        return;
    // The state is asked by field index, not by position, so removals do not disturb it; going
    // backwards keeps the remaining positions valid.
    for (qsizetype i = FMEMValues.Count() - 1; i >= 0; --i) {
        if (info->ImportValueState(FMEMValues.FieldIndexAt(i)) == kmivs_IsInValid)
            FMEMValues.RemoveAt(i);
    }
}
