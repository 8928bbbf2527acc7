/*
 * Records what an import decided about a source record and what it noted about single values, and
 * turns both into explanations and cell colours. A record info holds one decision and a collection
 * of value infos looked up by field index. An info is either a validation result or a mark that an
 * existing value is overwritten, and the validation result takes precedence whichever is entered
 * first. Infos with a negative field index carry messages about the record as a whole. Decisions
 * and value states are stored as bytes and checked against their range when read.
 */
#include "measurements/data/TK_KMesImportRecordInfo.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_Property.h"

void TKClass_KMesImportRecordValueInfo::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyInt32>(), PropFieldIndex);
    InitProperty(ClassOf<TK_PropertyByte>(), PropValueState);
    InitProperty(ClassOf<TK_PropertyString>(), PropHint);
    InitProperty(ClassOf<TK_PropertyByte>(), PropIsUpdate);
}

TKMesImportValueState TKClass_KMesImportRecordValueInfo::ValueState() const
{
    const quint8 value = GetPVByte(PropValueState);
    // The bound takes kmivs_IsInValidEmpty as the highest state; one added behind it would read as
    // kmivs_IsInValid until the bound is moved. An unknown byte thus shows up as an error and does
    // not pass as valid.
    return value <= kmivs_IsInValidEmpty ? static_cast<TKMesImportValueState>(value) : kmivs_IsInValid;
}

void TKClass_KMesImportRecordValueInfos::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KMesImportRecordValueInfo>());
}

void TKClass_KMesImportRecordValueInfos::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    // Must stay the class that InitProperties loads and the Add methods create.
    options.CollectionClass = TK_KolvexClass::Of<TKClass_KMesImportRecordValueInfo>();
}

TKClass_KMesImportRecordValueInfo* TKClass_KMesImportRecordValueInfos::ValueInfo(qsizetype index) const
{
    return ObjectAs<TKClass_KMesImportRecordValueInfo>(CollectionItemClass(index));
}

// A linear search that returns the first match. Both Add methods search here before they create an
// info, which keeps the collection at one info per field index.
TKClass_KMesImportRecordValueInfo* TKClass_KMesImportRecordValueInfos::FindValueInfo(qint32 fieldIndex) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_KMesImportRecordValueInfo* info = ValueInfo(i); info && info->FieldIndex() == fieldIndex)
            return info;
    return nullptr;
}

TKClass_KMesImportRecordValueInfo* TKClass_KMesImportRecordValueInfos::AddUpdateInfo(qint32 fieldIndex,
                                                                                     const QString& hint)
{
    TKClass_KMesImportRecordValueInfo* info = FindValueInfo(fieldIndex);
    // A validation result is returned unchanged and the new hint is dropped, so the caller must
    // not expect the returned info to carry its hint. An existing update info is reused and gets
    // the new hint.
    if (info && !info->IsUpdate())
        return info;
    if (!info) {
        info = static_cast<TKClass_KMesImportRecordValueInfo*>(
            AddClassToCollection(TK_KolvexClass::Of<TKClass_KMesImportRecordValueInfo>()));
        info->SetFieldIndex(fieldIndex);
    }
    info->SetIsUpdate(true);
    info->SetValueState(kmivs_IsValid);
    info->SetCellHint(hint);
    return info;
}

// Reuses an info of either kind, so the latest result replaces the former state and hint.
TKClass_KMesImportRecordValueInfo* TKClass_KMesImportRecordValueInfos::AddValidInfo(qint32 fieldIndex,
                                                                                    TKMesImportValueState state,
                                                                                    const QString& errorMessage)
{
    TKClass_KMesImportRecordValueInfo* info = FindValueInfo(fieldIndex);
    if (!info) {
        info = static_cast<TKClass_KMesImportRecordValueInfo*>(
            AddClassToCollection(TK_KolvexClass::Of<TKClass_KMesImportRecordValueInfo>()));
        info->SetFieldIndex(fieldIndex);
    }
    // Clearing the flag turns an update mark into a validation result: GetCellDrawInfo then looks
    // at the state, and a later AddUpdateInfo leaves the info alone.
    info->SetIsUpdate(false);
    info->SetValueState(state);
    info->SetCellHint(errorMessage);
    return info;
}

void TKClass_KMesImportRecordInfo::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is written only when InitProperty returns true. It is an ignoring decision, so a
    // record nobody has decided on does not count as imported.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropRecordState))
        SetRecordState(kmirs_NewIgnore);
    InitKolvexClass(ClassOf<TKClass_KMesImportRecordValueInfos>(), ObjValueInfos);
}

TKMesImportRecordState TKClass_KMesImportRecordInfo::GetRecordState() const
{
    const quint8 value = GetPVByte(PropRecordState);
    // The fallback is again a decision that does not write the record, so an unknown byte cannot
    // cause an import. As with the value state, the bound has to follow the last enumerator.
    return value <= kmirs_ErrorInSampleData ? static_cast<TKMesImportRecordState>(value) : kmirs_NewIgnore;
}

bool TKClass_KMesImportRecordInfo::IsImported() const
{
    const TKMesImportRecordState state = GetRecordState();
    return state == kmirs_NewImport || state == kmirs_UpdateImport;
}

namespace {

constexpr quint32 Rgb(quint32 r, quint32 g, quint32 b)
{
    // Red lies in the lowest byte: Rgb(192, 80, 77) gives 0x004D50C0.
    return r | (g << 8) | (b << 16);
}

constexpr quint32 kColorNotImported = Rgb(255, 255, 255);
constexpr quint32 kColorKept = Rgb(215, 228, 188);
constexpr quint32 kColorNew = Rgb(166, 194, 107);
constexpr quint32 kColorOverwrite = Rgb(178, 161, 199);
constexpr quint32 kColorError = Rgb(192, 80, 77);
constexpr quint32 kColorRequired = Rgb(217, 151, 149);
constexpr quint32 kColorCalculated = Rgb(149, 179, 215);
constexpr quint32 kColorGrayText = Rgb(128, 128, 128);
constexpr quint32 kColorBlack = 0;

} // namespace

QString TKClass_KMesImportRecordInfo::GetRecordStateText(bool UpdateRecords) const
{
    switch (GetRecordState()) {
    case kmirs_NewImport:
        return GetResMessage(11260);
    case kmirs_UpdateImport:
        return GetResMessage(11261);
    case kmirs_NewIgnore:
        return GetResMessage(11262);
    case kmirs_UpdateIgnore:
        // One decision with two explanations, depending on whether updating existing records is
        // switched on.
        return GetResMessage(UpdateRecords ? 11263 : 11264);
    case kmirs_NotPlausible: {
        QString text = GetResMessage(11265);
        // Adds the messages that belong to no cell, each on a new line. With infos for the fields
        // -1 and 4, only the hint of -1 appears here.
        for (qsizetype i = 0; i < GetValueInfos()->Count(); ++i)
            if (const TKClass_KMesImportRecordValueInfo* info = GetValueInfos()->ValueInfo(i); info->FieldIndex() < 0)
                text += QLatin1Char(0x0a) + info->GetCellHint();
        return text;
    }
    case kmirs_WithoutData:
        return GetResMessage(11266);
    case kmirs_WithoutMesPointLink:
        return GetResMessage(11267);
    case kmirs_WithoutMesParamLink:
        return GetResMessage(11268);
    case kmirs_WithoutSampleData:
        return GetResMessage(11269);
    case kmirs_ErrorInSampleData:
        return GetResMessage(11270);
    case kmirs_ExistingSampleData:
        return GetResMessage(11271);
    }
    // Reached only by a decision that has no case above.
    return QString();
}

// The order of the tests is the order of precedence: a noted value first, then calculated, then
// linked. A linked field with an invalid value is therefore drawn in the error colour, and a field
// both calculated and linked in the calculated one.
TKClass_KMesImportRecordInfo::TCellDrawInfo TKClass_KMesImportRecordInfo::GetCellDrawInfo(qint32 FieldIndex,
                                                                                          bool LinkedField,
                                                                                          bool CalculatedField) const
{
    const TKMesImportRecordState state = GetRecordState();
    if (state != kmirs_NewImport && state != kmirs_UpdateImport)
        return {kColorGrayText, kColorNotImported};
    if (const TKClass_KMesImportRecordValueInfo* info = GetValueInfos()->FindValueInfo(FieldIndex)) {
        // Tested before the state because an update info carries kmivs_IsValid and would otherwise
        // fall through to the colours of ordinary cells.
        if (info->IsUpdate())
            return {kColorBlack, kColorOverwrite};
        if (info->ValueState() == kmivs_IsInValid)
            return {kColorBlack, kColorError};
        if (info->ValueState() == kmivs_IsInValidEmpty)
            return {kColorBlack, kColorRequired};
    }
    if (CalculatedField)
        return {kColorBlack, kColorCalculated};
    if (LinkedField)
        return {kColorBlack, kColorNew};
    // An unlinked field keeps its stored value in an updated record, whereas a new record receives
    // nothing for it and is drawn grey on white.
    if (state == kmirs_UpdateImport)
        return {kColorBlack, kColorKept};
    return {kColorGrayText, kColorNotImported};
}

TKMesImportValueState TKClass_KMesImportRecordInfo::ImportValueState(qint32 fieldIndex) const
{
    const TKClass_KMesImportRecordValueInfo* info = GetValueInfos()->FindValueInfo(fieldIndex);
    // An update mark is no validation result, so it counts as valid here even though an info
    // exists.
    return info && !info->IsUpdate() ? info->ValueState() : kmivs_IsValid;
}

// Gives callers that hold just the IKMesImportRecordInfo interface a way to enter results; the
// info the collection returns is not passed on.
void TKClass_KMesImportRecordInfo::AddValidInfo(qint32 fieldIndex, TKMesImportValueState state,
                                                const QString& errorMessage)
{
    GetValueInfos()->AddValidInfo(fieldIndex, state, errorMessage);
}

void RegisterKMesImportRecordInfoClasses()
{
    RegisterModelClass<TKClass_KMesImportRecordInfo>(KMesImportRecordInfoClassID);
    RegisterModelClass<TKClass_KMesImportRecordValueInfo>(KMesImportRecordValueInfoClassID);
    RegisterModelClass<TKClass_KMesImportRecordValueInfos>(KMesImportRecordValueInfosClassID);
}
