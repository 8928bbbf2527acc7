// Conversions of the project object into another object type: the transformer slot, the
// dictionary-code transformation of a copied table pair, and the configured object conversion
// (head data, tables by descriptor, tables by type).

#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "layers/convert/TK_DictCodeTransformDictionaries.h"
#include "layers/convert/TK_DictCodeTransformDictionary.h"
#include "layers/convert/TK_DictCodeTransformItems.h"
#include "layers/convert/TK_DictCodeTransformer.h"
#include "layers/convert/TK_DictCodeTransformers.h"
#include "layers/convert/TK_ObjectConversion.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QList>
#include <QtCore/QString>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_Convert_impl {
namespace {

// The table types the by-type copy visits, in this order.
constexpr quint16 kCopyByTypeOrder[] = {4, 5, 6, 8, 7, 10, 11, 9, 2};

const QString kJoin = u", "_s;

// The value appended to the current one with ", ", or the value alone when nothing is there.
QString appended(const QString& current, const QString& value)
{
    return current.isEmpty() ? value : current + kJoin + value;
}

} // namespace
} // namespace TK_KolvexObject_Convert_impl

using namespace TK_KolvexObject_Convert_impl;

TKClass_DictCodeTransformer* TKClass_KolvexObject::CONVERT_GetTransformer() const
{
    return dynamic_cast<TKClass_DictCodeTransformer*>(m_DictTransformer.get());
}

void TKClass_KolvexObject::CONVERT_InitTransformer(const TKClass_DictCodeTransformer* ATransformer)
{
    m_DictTransformer.reset();
    if (!ATransformer)
        return;
    TKOwned<TKClass_DictCodeTransformer> copy = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformer>();
    copy->AssignClass(ATransformer);
    m_DictTransformer = std::move(copy);
}

void TKClass_KolvexObject::CONVERT_TransformTableCodes(const TKClass_Table* SourceTable, TKClass_Table* DestTable)
{
    const TKClass_DictCodeTransformer* transformer = CONVERT_GetTransformer();
    if (!transformer || !SourceTable || SourceTable->GetRecordCount() == 0 || !DestTable)
        return;
    const TKClass_DictCodeTransformDictionaries* rules = transformer->GetDictCodeTransformDictionaries();
    const QString sourceDesc = SourceTable->GetDescriptor();
    const QString destDesc = DestTable->GetDescriptor();
    const TKClass_FieldDefs* sourceFields = SourceTable->GetFieldDefs();
    const TKClass_FieldDefs* destFields = DestTable->GetFieldDefs();
    const bool soundingRegister = destDesc == u"S3SNDREG"_s;
    const bool transformerApplies = transformer->DstTabName() == destDesc;

    // The tables were filled by a copy by field name: each source record against the record
    // copied from it.
    for (const auto& [S, D] : TABLES_CopiedRecordPairs(SourceTable, DestTable)) {
        if (soundingRegister) {
            D->SetValue(2, u"1"_s);
            D->SetValue(3, u"Messung"_s);
        }
        for (qsizetype r = 0; rules && r < rules->Count(); ++r) {
            const TKClass_DictCodeTransformDictionary* T = rules->Rule(r);
            if (!T || (T->TableName() != destDesc && !transformerApplies))
                continue;
            // An output field the destination lacks: the rule writes nothing.
            const qint32 outIdx = destFields->FindFieldIndex(T->FieldNameOutput());
            if (outIdx < 0)
                continue;
            const QString inputText = T->FieldNameInput();
            QString inputField = inputText;
            if (const qsizetype point = inputText.indexOf(u'.'); point >= 0) {
                if (QStringView(inputText).left(point).compare(sourceDesc, Qt::CaseInsensitive) != 0)
                    continue;
                inputField = inputText.mid(point + 1);
            }
            const QString defaultContent = T->DefaultContent();
            const qint32 inIdx = sourceFields->FindFieldIndex(inputField);
            if (inIdx < 0) {
                if (!defaultContent.isEmpty())
                    D->SetValue(outIdx, defaultContent);
                continue;
            }
            QString V = S->GetValue(inIdx);
            const QString cur = D->GetValue(outIdx);
            if (T->TargetMustBeEmpty() && !cur.isEmpty())
                continue;
            if (V.isEmpty() && !defaultContent.isEmpty())
                V = defaultContent;
            const TKClass_DictCodeTransformItems* items = T->GetDictCodeTransformItems();
            if (!items || items->Count() == 0) {
                if (T->AppendToTarget() && !cur.isEmpty())
                    V = cur + kJoin + V;
                D->SetValue(outIdx, V);
            } else {
                QString output;
                QString alternative;
                bool useTags = false;
                transformer->TranformCode(inputText, V, output, alternative, useTags);
                if (!output.isEmpty()) {
                    if (alternative.isEmpty()) {
                        D->SetValue(outIdx, T->AppendToTarget() ? appended(cur, output) : output);
                    } else {
                        if (D->GetValue(outIdx).isEmpty() && !defaultContent.isEmpty())
                            D->SetValue(outIdx, defaultContent);
                        // An alternative field the destination lacks: nothing is filed.
                        const qint32 altIdx = destFields->FindFieldIndex(alternative);
                        if (altIdx >= 0) {
                            if (useTags)
                                output = inputText + u": "_s + output;
                            D->SetValue(altIdx, appended(D->GetValue(altIdx), output));
                        }
                    }
                }
            }
            const QString action = T->LinkedAction();
            if (const qsizetype equals = action.indexOf(u'='); equals >= 0) {
                QString field = action.left(equals);
                while (!field.isEmpty() && field.back().isSpace())
                    field.chop(1);
                const qint32 actionIdx = destFields->FindFieldIndex(field);
                if (actionIdx >= 0)
                    D->SetValue(actionIdx, action.mid(equals + 1));
            }
        }
    }
}

void TKClass_KolvexObject::CONVERT_CopyHeadData(const TKClass_KolvexObject* SourceObject)
{
    const TKClass_TableStructure* source = SourceObject ? SourceObject->TABLES_FindGenDataStructure() : nullptr;
    const TKClass_TableStructure* own = TABLES_FindGenDataStructure();
    if (!source || !own)
        return;
    const QString sourceDesc = source->Description()->Tab_Desc();
    const QString ownDesc = own->Description()->Tab_Desc();
    TABLES_AssignDataByFieldName(SourceObject, sourceDesc, ownDesc, nullptr);
    CONVERT_TransformTableCodes(SourceObject->TABLES_FindTable(sourceDesc), TABLES_FindTable(ownDesc));
}

void TKClass_KolvexObject::CONVERT_CopyByTabname(const TKClass_KolvexObject* SourceObject, TStringList& ACopied)
{
    if (!SourceObject)
        return;
    for (const TKClass_TableStructure* structure : ObjectTypeStructures()) {
        const quint16 type = structure->Description()->Tab_Type();
        if (type == 1 || type == 2 || type == 19)
            continue;
        const QString descriptor = structure->Description()->Tab_Desc();
        if (!SourceObject->TABLES_FindTable(descriptor))
            continue;
        TABLES_AssignDataByFieldName(SourceObject, descriptor, descriptor, nullptr);
        ACopied.Add(descriptor);
    }
}

void TKClass_KolvexObject::CONVERT_CopyByTabtyp(const TKClass_KolvexObject* SourceObject,
                                               const TKClass_DictCodeTransformers* ADictCodeTransformers,
                                               const TStringList& ACopied)
{
    if (!SourceObject)
        return;
    for (const quint16 type : kCopyByTypeOrder) {
        const TKClass_TableStructure* sourceStructure = SourceObject->TABLES_FindStructure(type);
        const TKClass_TableStructure* ownStructure = TABLES_FindStructure(type);
        if (!sourceStructure || !ownStructure)
            continue;
        const QString sourceDesc = sourceStructure->Description()->Tab_Desc();
        const QString destDesc = ownStructure->Description()->Tab_Desc();
        if (ACopied.IndexOf(destDesc) >= 0)
            continue;
        const TKClass_Table* sourceTable = SourceObject->TABLES_FindTable(sourceDesc);
        if (!sourceTable || sourceTable->GetRecordCount() == 0)
            continue;
        TKClass_Table* destTable = TABLES_TableNeeded(destDesc);
        if (!destTable)
            continue;
        TABLES_AssignDataByFieldName(SourceObject, sourceDesc, destDesc, nullptr);
        const TKClass_DictCodeTransformer* transformer =
            ADictCodeTransformers ? ADictCodeTransformers->GetDictTransformer(destDesc) : nullptr;
        if (transformer) {
            CONVERT_InitTransformer(transformer);
            CONVERT_TransformTableCodes(sourceTable, destTable);
        }
    }
}

void TKClass_KolvexObject::CONVERT_ObjectConvert(const TKClass_KolvexObject* SourceObject,
                                                const TKClass_ObjectConversion* AObjConversion)
{
    TStringList copied;
    CONVERT_InitTransformer(AObjConversion ? AObjConversion->GetGenCodeTransformer() : nullptr);
    CONVERT_CopyHeadData(SourceObject);
    CONVERT_CopyByTabname(SourceObject, copied);
    CONVERT_CopyByTabtyp(SourceObject, AObjConversion ? AObjConversion->GetDictTransformers() : nullptr, copied);
}
