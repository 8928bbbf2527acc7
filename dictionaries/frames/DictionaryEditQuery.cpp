#include "dictionaries/frames/DictionaryEditQuery.h"

#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/frames/DLG_SearchCode.h"
#include "tables/K3_TC.h"
#include "tables/KolvexTableServices.h"
#include "ui/controls/KVEdit.h"

namespace DictionaryEditQuery_impl {
namespace {

TSearchDictionaryCodeProc& searchProc()
{
    static TSearchDictionaryCodeProc proc;
    return proc;
}

bool runSearch(const TKClass_Dictionary* dictionary, const QString& codes, const QString& translation,
               const QString& group, const QString& classData, TSIDOptions options, QString& result)
{
    if (const TSearchDictionaryCodeProc& proc = searchProc())
        return proc(dictionary, codes, translation, group, classData, options, result);
    return SearchDictionaryCodeExt(const_cast<TKClass_Dictionary*>(dictionary), codes, translation, group, classData,
                                   options, result);
}

QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

QString translated(const TKClass_Dictionary* dictionary, const QString& codes, const TDictionaryQueryHelper& query)
{
    return dictionary->TRANSLATE_Content(codes, 0, TWB_WhatText::Klartext, tlo_AppendBlanks, query.IsSEPCombat,
                                         query.SEPDefWB);
}

// Codes typed into the control: the choice replaces a selection of the whole text, else it is
// inserted at the cursor with the definition delimiter between it and the codes around it.
void insertCodes(const TKClass_Dictionary* dictionary, const QString& choice, TDictionaryQueryHelper& query)
{
    QString text = query.EditText;
    const qsizetype start = qBound(qsizetype(0), qsizetype(query.EditSelStart), text.size());
    qsizetype cursor = 0;
    if (start == 0 && query.EditSelLength >= text.size()) {
        text = choice;
        cursor = choice.size();
    } else {
        const TKClass_DictionaryDescription* description = dictionary->Description();
        const QChar delimiter = description->Dic_CutDef;
        const bool delimited = !description->IsSEP3() && !delimiter.isNull() && !text.isEmpty();
        QString inserted = choice;
        if (delimited && start > 0 && text.at(start - 1) != delimiter)
            inserted.prepend(delimiter);
        else if (delimited && start == 0 && text.at(0) != delimiter)
            // At the very start the delimiter goes between the choice and the codes after it.
            inserted.append(delimiter);
        text.insert(start, inserted);
        cursor = qMin<qsizetype>(start + inserted.size(), text.size());
    }
    query.EditText = text;
    query.EditSelStart = qint32(cursor);
    query.EditSelLength = 0;
    query.FieldData = text;
}

class TDictionaryEditQueryService final : public IKolvexDictionaryEditQuery {
public:
    bool EDIT_QueryDict(const QString& descriptor, TKolvexDictEditQuery& query) override
    {
        const auto* dictionary = dynamic_cast<const TKClass_Dictionary*>(GetDictionaryByDescriptor(descriptor));
        return dictionary && ::EDIT_QueryDict(dictionary, query);
    }
};

TDictionaryEditQueryService& service()
{
    static TDictionaryEditQueryService instance;
    return instance;
}

} // namespace
} // namespace DictionaryEditQuery_impl

void SetSearchDictionaryCodeProc(TSearchDictionaryCodeProc Proc)
{
    DictionaryEditQuery_impl::searchProc() = std::move(Proc);
}

bool EDIT_QueryDict(const TKClass_Dictionary* Dictionary, TDictionaryQueryHelper& QueryHelper)
{
    using namespace DictionaryEditQuery_impl;
    if (!Dictionary)
        return false;
    const auto type = TVAL_InpFldType(QueryHelper.InpFldType);
    TSIDOptions options = QueryHelper.SIDOptions;
    if (type == TVQK_Single || type == TVQK_SingleNorm || type == TVQK_Multi)
        options |= sido_GetLong;
    if (type == TVQK_Multi)
        options |= sido_EditMultiLong;

    QString codes;
    QString shown;
    if (options.testFlag(sido_GetLong)) {
        codes = QueryHelper.FieldData;
        shown = withoutTrailingBlanks(QueryHelper.EditText);
    } else {
        codes = withoutTrailingBlanks(QueryHelper.EditText);
        shown = translated(Dictionary, codes, QueryHelper);
    }

    QString choice;
    if (!runSearch(Dictionary, codes, shown, QueryHelper.IGrp, QueryHelper.IClass, options, choice))
        return false;

    QueryHelper.QK_MultiChanged = false;
    if (type == TVQC_Single || type == TVQK_Single || type == TVQK_SingleNorm) {
        QueryHelper.EditText = choice;
        if (type == TVQC_Single) {
            QueryHelper.FieldData = choice;
        } else {
            QString code;
            QueryHelper.FieldData = Dictionary->SEARCH_CodeStringByDefaultLong(choice, code) ? code : QString();
        }
        QueryHelper.EditSelStart = qint32(choice.size());
        QueryHelper.EditSelLength = 0;
    } else if (options.testFlag(sido_GetLong)) {
        QueryHelper.FieldData = choice;
        QueryHelper.QK_MultiChanged = true;
        QueryHelper.EditText =
            options.testFlag(sido_TranslateResultToLong) ? translated(Dictionary, choice, QueryHelper) : choice;
    } else {
        insertCodes(Dictionary, choice, QueryHelper);
    }
    return true;
}

bool EDIT_QueryDict(const TKClass_Dictionary* Dictionary, TKolvexDictEdit* DictEdit, quint8 InpFldType,
                    bool IsSEPCombat, qint32 SEPDefWB, const QString& IGrp, const QString& IClass,
                    TSIDOptions SIDOptions, QString& FieldData, bool& QK_MultiChanged)
{
    if (!DictEdit)
        return false;
    TDictionaryQueryHelper query;
    query.EditText = DictEdit->Text();
    query.EditSelStart = DictEdit->SelStart();
    query.EditSelLength = DictEdit->SelLength();
    query.InpFldType = InpFldType;
    query.IsSEPCombat = IsSEPCombat;
    query.SEPDefWB = SEPDefWB;
    query.IGrp = IGrp;
    query.IClass = IClass;
    query.SIDOptions = SIDOptions;
    query.FieldData = FieldData;
    if (!EDIT_QueryDict(Dictionary, query))
        return false;
    FieldData = query.FieldData;
    QK_MultiChanged = query.QK_MultiChanged;
    DictEdit->SetText(query.EditText);
    DictEdit->SetSelStart(query.EditSelStart);
    DictEdit->SetSelLength(query.EditSelLength);
    return true;
}

void InstallDictionaryEditQuery()
{
    InstallKolvexDictionaryEditQuery(&DictionaryEditQuery_impl::service());
}

void UninstallDictionaryEditQuery()
{
    IKolvexDictionaryEditQuery* installed = InstallKolvexDictionaryEditQuery(nullptr);
    if (installed != &DictionaryEditQuery_impl::service())
        InstallKolvexDictionaryEditQuery(installed);
}
