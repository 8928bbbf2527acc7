/*
 * Replaces a text or a dictionary code in one field of a table and returns how many changes were
 * made. Checks come first: a missing table or field ends with 0, while a locked table or field
 * also sets WasReadOnly, so that a caller can tell the two apart. A table with its own UGL
 * description hands the whole job to it. Otherwise TABLES_ReplaceCodes works out the new content
 * of each record, which is written back with the record marked as updated.
 */
#include "projects/TK_KolvexObject.h"

#include "projects/KolvexObjectClassData.h"

#include "core/util/TextWildcards.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

using namespace Qt::StringLiterals;

qint32 TKClass_KolvexObject::TABLES_SearchAndReplace(const QString& ATab, const QString& FieldName,
                                                    const QString& ToSearch, const QString& ToReplace,
                                                    bool& WasReadOnly, bool WithWildCard, bool OnlyEmptyFields)
{
    WasReadOnly = false;
    TKClass_Table* table = TABLES_FindTable(ATab);
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    if (!structure || !structure->Description() || !structure->FieldDefs())
        return 0;
    if (!structure->Description()->AllowEdit()) {
        WasReadOnly = true;
        return 0;
    }
    const qint32 field = structure->FieldDefs()->FindFieldIndex(FieldName);
    if (field < 0)
        return 0;
    if (const TKClass_FieldDef* definition = structure->FieldDefs()->GetFieldDef(field);
        definition && definition->IsReadOnly()) {
        WasReadOnly = true;
        return 0;
    }
    if (IKolvexUGLDescription* description = TABLES_FindUGLDescription(ATab)) {
        const qint32 replaced = description->SearchAndReplace(FieldName, ToSearch, ToReplace);
        if (replaced > 0)
            table->GetTableData()->WasUpdateC = true;
        return replaced;
    }
    const bool generalData = table->GetTableType() == 1;
    const QString tableDesc = structure->Description()->Tab_Desc();
    TKClass_TableData* data = table->GetTableData();
    qint32 changed = 0;
    for (qsizetype i = 0; i < data->Count(); ++i) {
        TKClass_Record* record = data->Record(i);
        QString text = record->GetValue(field);
        // ToSearch plays no part here: only records with an empty field are filled, and an empty
        // ToReplace changes nothing.
        if (OnlyEmptyFields) {
            if (!text.isEmpty() || ToReplace.isEmpty())
                continue;
            record->SetValue(field, ToReplace);
            record->SetRecordState(trst_update);
            ++changed;
            if (generalData)
                TABLES_CheckSetLocRegUpdate(FieldName);
            continue;
        }
        // An empty field has nothing to match, so the patterns * and * * put their own text in its
        // place and the field can then be filled. Other patterns leave empty fields alone.
        if (WithWildCard && text.isEmpty()) {
            if (ToSearch == u"*"_s)
                text = u"*"_s;
            else if (ToSearch == u"* *"_s)
                text = u"* *"_s;
        }
        if (text.isEmpty())
            continue;
        // On a wildcard match the whole content becomes the search text, so a field without a
        // dictionary is replaced in full, not just where the pattern's fixed letters stand.
        const QString& searched = WithWildCard && WildcardMatch(text, ToSearch, true) ? text : ToSearch;
        QString replaced;
        if (TABLES_ReplaceCodes(tableDesc, field, text, searched, ToReplace, replaced)) {
            record->SetValue(field, replaced);
            record->SetRecordState(trst_update);
            ++changed;
        }
        if (generalData)
            TABLES_CheckSetLocRegUpdate(FieldName);
    }
    return changed;
}
