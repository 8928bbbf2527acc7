// Description fields generated from the coded fields of a layer or soil-classification record.
#include "projects/TK_KolvexObject.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableStructure.h"

using namespace Qt::StringLiterals;

namespace KolvexObjectGenDescription_impl {
namespace {

// The first number gives the text of the question put before an existing description is replaced,
// the second the text passed beside it.
constexpr quint16 kMsgRecreateDescription = 3503;
constexpr quint16 kMsgConfirmation = 1732;
// Cap for a field that has no definition or no positive declared length, so a generated text is
// cut even then.
constexpr qsizetype kUnlimitedLength = 4096;

const char16_t* const kGeolDescTables[] = {u"FESRCLAS", u"K1SRCLAS", u"MESRCLAS", u"K2SRCLAS", u"R1SRCLAS",
                                           u"Z1SRCLAS", u"UXBOFLD",  u"UXBOLAB",  u"UXBSGRND"};
const char16_t* const kDescriptTables[] = {u"K1DISCSP", u"MESRDISC"};

const QString kSoilGroundMacro =
    u"$DEPTH$ $PARTTYPE[ ]$$DOMFRACT$$[, ]SECFRACT$$[, ]RDENSITY$$[, ]CONSIST$$[, ]CEMENT$$[, ]STRENGTH$"
    u"$[, ]STRUCPROP$$[, ]COLOUR$$[, ]ADDCOMP$"_s;

// Compares without regard to case. An empty result means the table is in neither list, and the
// caller then looks for a field named like the table itself.
QString listedDescriptionField(const QString& table)
{
    for (const char16_t* name : kGeolDescTables)
        if (table.compare(QString::fromUtf16(name), Qt::CaseInsensitive) == 0)
            return u"GEOLDESC"_s;
    for (const char16_t* name : kDescriptTables)
        if (table.compare(QString::fromUtf16(name), Qt::CaseInsensitive) == 0)
            return u"DESCRIPT"_s;
    return QString();
}

} // namespace
} // namespace KolvexObjectGenDescription_impl

// Returns the index of the description field, or -1 without a structure. GDescName stays empty for
// an unlisted table even when an index is found, so the index, not the name, tells whether there
// is a target.
qint32 TKClass_KolvexObject::TRANSLATE_GenerateDescriptionGetInfo(const QString& SVTabDesc, QString& GDescName) const
{
    GDescName = KolvexObjectGenDescription_impl::listedDescriptionField(SVTabDesc);
    const TKClass_TableStructure* structure = TABLES_FindStructure(SVTabDesc);
    if (!structure || !structure->FieldDefs())
        return -1;
    return structure->FieldDefs()->FindFieldIndex(GDescName.isEmpty() ? SVTabDesc : GDescName);
}

// Finds the target field, asks before replacing text, picks the macro, expands it and writes the
// result into the record. An empty return can mean a missing field, a refusal or an empty
// expansion; UserAbort is true just for the refusal.
QString TKClass_KolvexObject::TRANSLATE_GenerateDescription(TKClass_Record* TranslateRecord,
                                                            const TKClass_TableStructure* TableStructure,
                                                            const QString& SVTabDesc, qint32 ActLayerID,
                                                            bool& UserAbort) const
{
    using namespace KolvexObjectGenDescription_impl;
    UserAbort = false;
    QString descName;
    const qint32 field = TRANSLATE_GenerateDescriptionGetInfo(SVTabDesc, descName);
    // The index comes from the structure found under SVTabDesc but is used on TranslateRecord and
    // TableStructure, so both must have that same field layout.
    if (field < 0 || !TranslateRecord || !TableStructure)
        return QString();
    // An empty field is filled without a question. An answer other than yes leaves the record
    // untouched.
    if (!TranslateRecord->GetValueEmpty(field)) {
        const TModalResult answer =
            KolvexInteraction().Ask(MessageText(kMsgRecreateDescription), MessageText(kMsgConfirmation),
                                    TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation);
        if (answer != mrYes) {
            UserAbort = true;
            return QString();
        }
    }

    QString macro;
    if (SVTabDesc.compare(u"UXBSGRND"_s, Qt::CaseInsensitive) == 0) {
        macro = kSoilGroundMacro;
    } else {
        // The search runs from specific to general. For K1SRCLAS and ActLayerID -1 it tries
        // "K1SRCLAS_MainLayerDescription", then "MainLayerDescription", then the object type
        // definitions.
        const QString key = ActLayerID == -1 ? u"MainLayerDescription"_s : u"SubLayerDescription"_s;
        if (const TKClass_KolvexConfig* config = ProgramConfig()) {
            macro = config->TextMacros.Values(SVTabDesc + u'_' + key);
            if (macro.isEmpty())
                macro = config->TextMacros.Values(key);
        }
        if (macro.isEmpty())
            if (const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions())
                definitions->GetObjectTypeVarValueByType(GetObjectDescriptor(), 13, macro);
    }

    QString text = TRANSLATE_RecordData(macro, TranslateRecord, TableStructure, {}, TRC_GetDrvNumb(SVTabDesc));
    // Separators left at the front when the leading placeholders yield nothing are dropped: ", ,
    // clay" has lead 4 and becomes "clay".
    qsizetype lead = 0;
    while (lead < text.size() && (text.at(lead) == u' ' || text.at(lead) == u','))
        ++lead;
    text.remove(0, lead);
    const TKClass_FieldDef* def = TableStructure->FieldDefs()->GetFieldDef(field);
    const qsizetype length = def && def->Field_Len() > 0 ? qsizetype(def->Field_Len()) : kUnlimitedLength;
    text.truncate(length);
    // The test for empty text must come before the access to the first character.
    if (SVTabDesc.compare(u"Z1SRCLAS"_s, Qt::CaseInsensitive) == 0 && !text.isEmpty())
        text[0] = text.at(0).toUpper();
    TranslateRecord->SetValue(field, text);
    // A record not yet stored stays new, so that it is still inserted.
    if (TranslateRecord->RecordState() != trst_new)
        TranslateRecord->SetRecordState(trst_update);
    return text;
}
