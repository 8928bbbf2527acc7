/*
 * Connects a dictionary edit to an implementation kept behind one shared pointer, which is swapped
 * but not owned here and starts out null. A query works on a copy of the edit's state, and the
 * copy goes back into the edit only after the implementation reports success.
 */
#include "ui/controls/KolvexDictionaryQuery.h"

#include "ui/controls/KVEdit.h"

namespace KolvexDictionaryQuery_impl {
namespace {
IKolvexDictionaryEditQuery* gQuery = nullptr;
} // namespace
} // namespace KolvexDictionaryQuery_impl

IKolvexDictionaryEditQuery* KolvexDictionaryEditQuery()
{
    return KolvexDictionaryQuery_impl::gQuery;
}

IKolvexDictionaryEditQuery* InstallKolvexDictionaryEditQuery(IKolvexDictionaryEditQuery* query)
{
    IKolvexDictionaryEditQuery* previous = KolvexDictionaryQuery_impl::gQuery;
    KolvexDictionaryQuery_impl::gQuery = query;
    return previous;
}

bool QueryDictionaryForEdit(const QString& Dict, TKolvexDictEdit* Edit, quint8 InpFldType)
{
    // Both results are dropped here, so callers of the short form see the outcome in the edit
    // alone.
    QString fieldData;
    bool multiChanged = false;
    return QueryDictionaryForEdit(Dict, Edit, InpFldType, QString(), QString(), {}, fieldData, multiChanged);
}

bool QueryDictionaryForEdit(const QString& Dict, TKolvexDictEdit* Edit, quint8 InpFldType, const QString& IGrp,
                            const QString& IClass, TSIDOptions SIDOptions, QString& FieldData,
                            bool& QK_MultiChanged)
{
    IKolvexDictionaryEditQuery* query = KolvexDictionaryEditQuery();
    // A null edit or an empty descriptor gives the same false as a missing query.
    if (!query || !Edit || Dict.isEmpty())
        return false;
    TKolvexDictEditQuery q;
    q.EditText = Edit->Text();
    q.EditSelStart = Edit->SelStart();
    q.EditSelLength = Edit->SelLength();
    q.InpFldType = InpFldType;
    q.IsSEPCombat = Edit->IsSEPCombat();
    q.SEPDefWB = Edit->SEPDefWB();
    q.IGrp = IGrp;
    q.IClass = IClass;
    q.SIDOptions = SIDOptions;
    q.FieldData = FieldData;
    if (!query->EDIT_QueryDict(Dict, q))
        return false;
    FieldData = q.FieldData;
    QK_MultiChanged = q.QK_MultiChanged;
    // The selection counts positions in the new text, so the text has to go in first.
    Edit->SetText(q.EditText);
    Edit->SetSelStart(q.EditSelStart);
    Edit->SetSelLength(q.EditSelLength);
    return true;
}
