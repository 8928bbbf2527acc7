// The object's checks of an edited record: the depth-to value of a layer against its
// neighbours, the end depth and its sub-layers, then the table and customer content rules.
#include "projects/TK_KolvexObject.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/NumberUtils.h"
#include "core/util/UserLocale.h"
#include "db/project/PJ_TC.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/coordinates/GaussKrueger.h"

#include <QtCore/QList>
#include <QtCore/QVariantList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_EditValidation_impl {
namespace {

// Equal within the smaller magnitude times 1E-12, at least 1E-12.
bool sameDepth(double a, double b)
{
    // The tolerance grows with the depth: at 100 it is 1E-10, while for values up to 1 the lower
    // limit of 1E-12 applies. Without that limit, a comparison with 0 would demand exact equality.
    const double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1E-12, 1E-12);
    return std::fabs(a - b) <= tolerance;
}

// Object types whose layers may not go below the end depth.
constexpr const char* kEndDepthTypes[] = {"ABDBSEP3", "ABDBVOSK", "AWTHXVN", "FUMIGEOA"};
// Edit_FieldContentChanged spells out the same three tables for its layer defaults, so a further
// layer table concerns both places.
constexpr const char* kFUMILayerTables[] = {"FUMISCHV", "FUMIHYDI", "FUMIINGI"};

// The list is taken by reference to the array itself, which keeps its length for the loop; a plain
// pointer would not compile here.
bool validationNameIn(const QString& text, const auto& list)
{
    for (const char* entry : list)
        if (text.compare(QLatin1StringView(entry), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Depths with 2 decimals and the user's decimal separator, as the messages show them.
QString shownDepth(double depth)
{
    // Text for messages only; the comparisons work on the unrounded numbers.
    QString text = FloatToStrFixedDot(depth, 2);
    text.replace(u'.', UserLocaleDecimalSeparator());
    return text;
}

// Only ever clears IsValid, so the caller must hand in a result that starts as valid. It does not
// end the check by itself: callers return right after it, which keeps the first failure from being
// overwritten by a later one.
void failRule(TTK_ValidInfo& info, qint32 field, const QString& message)
{
    info.IsValid = false;
    info.FieldIndex = field;
    info.ErrorMessage = message;
}

bool fieldListed(const TKClass_IDList* fields, qint32 field)
{
    // The test for a negative index has to come before the cast, because -1 would turn into
    // 4294967295 and be looked up as an ordinary ID.
    return fields && field >= 0 && fields->HasID(quint32(field));
}

QString descriptorOf(const TKClass_TableStructure* structure)
{
    return structure && structure->Description() ? structure->Description()->Tab_Desc() : QString();
}

} // namespace
} // namespace TK_KolvexObject_EditValidation_impl

using namespace TK_KolvexObject_EditValidation_impl;

// Sub-layers are checked only against their main layer. Other layers go through sign and zero, the
// neighbours and the end depth, and numbered ones finally against their own deepest sub-layer. The
// first broken rule ends the check.
void TKClass_KolvexObject::Edit_ValidateLayerDepths(const TKClass_TableStructure* ValidateStructure,
                                                    const TKClass_Record* ValidateRecord,
                                                    const TKClass_IDList* Fields, TTK_ValidInfo& ValidInfo) const
{
    if (!ValidateStructure || !ValidateRecord || !ValidateStructure->Description())
        return;
    const qint32 fromField = ValidateStructure->GetDepthFromFldNr();
    const qint32 toField = ValidateStructure->GetDepthToFldNr();
    // A change of either depth starts the check; edits of other fields leave the depths alone.
    if (!fieldListed(Fields, fromField) && !fieldListed(Fields, toField))
        return;
    // The record under edit can be a working copy whose KolvexTag points to the stored record. The
    // new depth is read from the copy, while the table and the position among the layers come from
    // the stored one. A tag that is null or of another type makes the record stand for itself.
    const TKClass_Record* stored = dynamic_cast<const TKClass_Record*>(ValidateRecord->KolvexTag);
    if (!stored)
        stored = ValidateRecord;
    const TKClass_Table* table = stored->ParentTable();
    if (!table)
        return;
    const TKClass_TableDescription* description = ValidateStructure->Description();
    const double depth = ValidateRecord->GetValueReal(toField);
    const TKClass_TableData* data = table->GetTableData();
    const TKClass_Record* previous = nullptr;
    const TKClass_Record* following = nullptr;
    const bool depthNumbered = description->IsDepthNumb();
    const qint32 layerField = ValidateStructure->GetDepthLayerIDFld();
    const qint32 counterField = ValidateStructure->GetDepthLayerCntFld();
    const qint32 layerID = ValidateRecord->GetValueInt(layerField);
    if (depthNumbered) {
        // A counter of 0 marks a main layer, any other value a sub-layer sharing the main layer's
        // ID.
        if (ValidateRecord->GetValueInt(counterField) != 0) {
            // A sub-layer stays within its main layer.
            double from = 0;
            double to = 0;
            LAYERS_GetMainFromTo(table, layerID, QString(), from, to);
            // Empty depths pass, and the limits themselves are allowed: in a main layer from 2.00
            // to 5.00, a value of 5.00 is accepted and 5.01 is not.
            auto outside = [&](qint32 field) {
                if (ValidateRecord->GetValueEmpty(field))
                    return false;
                const double value = ValidateRecord->GetValueReal(field);
                return (value < from && !sameDepth(value, from)) || (value > to && !sameDepth(value, to));
            };
            // The depth-to field comes first, so when both lie outside, it is the one reported.
            if (outside(toField))
                failRule(ValidInfo, toField, GetResMessage(1876));
            else if (outside(fromField))
                failRule(ValidInfo, fromField, GetResMessage(1876));
            return;
        }
        // Neighbours must be main layers too, so sub-layers are left out. With layer/counter 1/0,
        // 1/1, 2/0 and 3/0, the list holds layers 1, 2 and 3, and layer 2 is compared with 1 and
        // 3.
        QList<const TKClass_Record*> mains;
        qsizetype position = -1;
        for (qsizetype i = 0; i < data->Count(); ++i) {
            const TKClass_Record* record = data->Record(i);
            if (record->GetValueInt(counterField) != 0)
                continue;
            // Taken before the append, so the current size is exactly the index this record is
            // about to get.
            if (position < 0 && record->GetValueInt(layerField) == layerID)
                position = mains.size();
            mains.append(record);
        }
        // A layer not found in the table has no neighbours, and the two comparisons with them are
        // skipped.
        if (position >= 0) {
            previous = position > 0 ? mains.at(position - 1) : nullptr;
            following = position + 1 < mains.size() ? mains.at(position + 1) : nullptr;
        }
    } else {
        // Looks for the stored record, since a working copy need not be part of the table data.
        const qsizetype position = data->IndexOf(stored);
        if (position >= 0) {
            previous = position > 0 ? data->Record(position - 1) : nullptr;
            following = position + 1 < data->Count() ? data->Record(position + 1) : nullptr;
        }
    }
    // Rounding noise just below 0 does not count as negative; it falls to the zero check that
    // follows.
    if (depth < 0 && !sameDepth(depth, 0) && !description->IsNegAllowed())
        return failRule(ValidInfo, toField, GetResMessage(1865));
    if (sameDepth(depth, 0) && !description->IsNullBased())
        return failRule(ValidInfo, toField, GetResMessage(1845));
    if (previous) {
        // Equality fails as well, so a layer must end below the one before it: after 3.00, another
        // 3.00 is refused and 3.01 passes.
        const double before = previous->GetValueReal(toField);
        if (depth < before || sameDepth(depth, before))
            return failRule(ValidInfo, toField, GetResMessage(1845));
    }
    if (following) {
        // The same rule towards the next layer, which would otherwise be left without thickness.
        const double after = following->GetValueReal(toField);
        if (depth > after || sameDepth(depth, after))
            return failRule(ValidInfo, toField, GetResMessage(1863));
    }
    if (validationNameIn(GetObjectDescriptor(), kEndDepthTypes)) {
        // An empty or unreadable end depth counts as 0.
        const double endDepth = GENDATA_GetEndDepth();
        // With an end depth of 0 every positive depth beyond the tolerance is refused, so these
        // object types need their end depth first.
        if (depth > endDepth && !sameDepth(depth, endDepth))
            return failRule(ValidInfo, toField, GetResMessageFmt(2597, {shownDepth(endDepth)}));
    }
    if (depthNumbered) {
        double minDepth = 0;
        double maxDepth = 0;
        // Keeps a main layer from being shortened past its sub-layers: if the deepest ends at
        // 4.50, a new depth of 4.00 fails and 4.50 passes. A false result skips the comparison.
        if (LAYERS_GetSubMinMax(description->Tab_Desc(), layerID, minDepth, maxDepth) && maxDepth > depth
            && !sameDepth(maxDepth, depth)) {
            const QString shown = shownDepth(maxDepth);
            failRule(ValidInfo, toField, GetResMessageFmt(2605, {shown, shown}));
        }
    }
}

// The general depth rules come first, then the FUMI layer rules, then those tied to single fields.
// Apart from the layer rules, a check runs only when its field is listed in Fields, and the first
// failure ends the method.
void TKClass_KolvexObject::Edit_ValidateRecordContent(const TKClass_Record* ValidateRecord,
                                                      const TKClass_IDList* Fields, TTK_ValidInfo& ValidInfo) const
{
    // Set before the early return, so the caller gets a defined type even without a table
    // structure.
    ValidInfo.LayerValidType = rt_standard;
    const TKClass_TableStructure* structure = ValidateRecord ? ValidateRecord->TableStructure() : nullptr;
    if (!structure || !structure->Description())
        return;
    const quint16 tableType = structure->Description()->Tab_Type();
    if (tableType == 2 || tableType == 19) {
        Edit_ValidateLayerDepths(structure, ValidateRecord, Fields, ValidInfo);
        // Reads the result of the depth check, which reports failure only through ValidInfo.
        if (!ValidInfo.IsValid)
            return;
    }
    const QString descriptor = descriptorOf(structure);
    // The table name is tested first, so the FUMI rules are called for those three tables only.
    if (validationNameIn(descriptor, kFUMILayerTables) && !LAYERS_FUMIValidation(structure, ValidateRecord, Fields, ValidInfo))
        return;
    const TKClass_FieldDefs* fieldDefs = structure->FieldDefs();
    auto field = [&](const char* name) { return fieldDefs->FindFieldIndex(QString::fromLatin1(name)); };
    // A field the table lacks has a negative index, which fieldListed rejects. The rules below can
    // therefore name fields that exist only in some tables.
    auto triggered = [&](const char* name) { return fieldListed(Fields, field(name)); };
    auto text = [&](const char* name) { return ValidateRecord->GetValue(QString::fromLatin1(name)); };
    auto number = [&](const char* name) { return ValidateRecord->GetValueReal(field(name)); };
    const bool headTable = descriptor.compare(u"PRADSTV2"_s, Qt::CaseInsensitive) == 0;
    if (headTable && RUNTIME_LocCreatePRAD() && triggered("XCOORD")) {
        const QString sheet = TK25SheetText(number("XCOORD"), number("YCOORD"));
        // While a PRAD record is being created, its coordinates must stay on the loaded map sheet.
        // Here an empty sheet counts as a difference, unlike in the TK25 check below.
        if (sheet != REM_LoadTK25)
            return failRule(ValidInfo, field("XCOORD"), GetResMessageFmt(9011, {sheet}) + GetResMessage(9013));
    }
    TPJO_Database* database = ParentProject ? ParentProject->Database() : nullptr;
    if (database && RUNTIME_LocEditMEDRO()) {
        if (triggered("HFIND") && text("HFIND") == u"D")
            return failRule(ValidInfo, field("HFIND"), GetResMessage(1908));
        // The listed-field test stands before the query, so edits that leave ARNUM alone cause no
        // database access.
        if (triggered("ARNUM")
            && database->LOCATION_HasARNUM(GENDATA_MainTableDescriptor(), INVID_GetLocationINVID(), text("TK25"),
                                           text("ARFACH"), text("ARNUM")))
            return failRule(ValidInfo, field("ARNUM"), GetResMessage(9129));
        if (triggered("XCOORD")) {
            // Filled by the query and shown in the message, so the user learns which entry already
            // has these coordinates.
            QString longName;
            if (database->LOCATION_HasDuplicateCoordinates(INVID_GetLocationINVID(), number("XCOORD"),
                                                           number("YCOORD"), longName))
                return failRule(ValidInfo, field("XCOORD"), GetResMessageFmt(1625, {longName}));
        }
        if (triggered("TK25")) {
            const QString sheet = GK_TK25SheetText(number("XCOORD"), number("YCOORD"));
            // When no sheet can be derived from the coordinates, the entered TK25 is accepted as
            // it stands.
            if (!sheet.isEmpty() && sheet != text("TK25"))
                return failRule(ValidInfo, field("TK25"), GetResMessageFmt(9011, {sheet}));
        }
    }
    // Applies without the MEDRO setting too, but still needs a project database. Being the last
    // rule, it can record its failure without returning.
    if (database && descriptor.compare(u"EPRTXTBL"_s, Qt::CaseInsensitive) == 0 && triggered("LFDNR")
        && database->LOCATION_HasENWNR(GENDATA_MainTableDescriptor(), INVID_GetLocationINVID(), text("LFDNR"),
                                       text("EINWANDNR")))
        failRule(ValidInfo, field("LFDNR"), GetResMessage(6222));
}
