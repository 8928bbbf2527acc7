#include "dictionaries/frames/meth_editdict.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/KolvexTranslationTypes.h"
#include "core/util/TextUtils.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParamDef.h"
#include "dictionaries/TK_DictionaryParamDefs.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"

namespace {

bool ValidLanguage(int language)
{
    return language >= 1 && language <= TMyDic::kLanguageCount;
}

bool StartsWithText(const QString& text, const char* prefix)
{
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

}   // namespace

QString EditDictParamDisplayText(const QString& content)
{
    return content.endsWith(u' ') ? content + u'\'' : content;
}

QString EditDictParamStoredText(const QString& value)
{
    if (value.size() >= 2 && value.endsWith(u'\'') && value.at(value.size() - 2) == u' ')
        return value.left(value.size() - 1);
    return value;
}

TMyDic::TMyDic(TKClass_Dictionary* dictionary)
{
    DefTrc = dictionary ? dictionary->Description()->LanguageID() : 0;
    InpCodeList.append(QString());
    RowObjects.append(nullptr);
    DbCodeList.append(QString());
    for (QStringList& texts : KlarTexte)
        texts.append(QString());
    SetHeaders();
    if (!dictionary || !ValidLanguage(DefTrc))
        return;

    TKClass_DictionaryCodes* codes = dictionary->Codes();
    if (codes->Count() == 0) {
        auto* dummy = ObjectAs<TKClass_DictionaryCode>(codes->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
        dummy->SetCode(QStringLiteral("D"));
        dummy->GetCodeDefs()->LanguageCodeDefNeeded(quint16(DefTrc))->SetLong(QStringLiteral("Dummy"));
        dictionary->REFRESH_CodesRuntimes();
    }
    for (qsizetype i = 0; i < codes->Count(); ++i) {
        TKClass_DictionaryCode* code = codes->CodeItem(i);
        InpCodeList.append(code->Code());
        RowObjects.append(code);
        DbCodeList.append(code->CodeDB());
        const TKClass_DictionaryCodeDefs* defs = code->GetCodeDefs();
        for (int language = 1; language <= kLanguageCount; ++language) {
            const TKClass_DictionaryCodeDef* def = defs ? defs->FindCodeDef(quint16(language)) : nullptr;
            KlarTexte[language - 1].append(def ? def->Long() : QString());
        }
    }
    CodeRows = codes->Count();
    const TKClass_DictionaryParams* params = dictionary->Params();
    for (qsizetype i = 0; i < params->Count(); ++i) {
        TKClass_DictionaryParam* param = params->Param(i);
        InpCodeList.append(param->ParamName());
        RowObjects.append(param);
        DbCodeList.append(QString());
        const TKClass_DictionaryParamDefs* defs = param->GetParamDefs();
        for (int language = 1; language <= kLanguageCount; ++language) {
            const TKClass_DictionaryParamDef* def = defs ? defs->FindParamDef(quint16(language)) : nullptr;
            KlarTexte[language - 1].append(def ? EditDictParamDisplayText(def->Content()) : QString());
        }
    }
    ParamRows = params->Count();
    const TKClass_DictionaryTypeParams* types = dictionary->TypeParams();
    for (qsizetype i = 0; i < types->Count(); ++i) {
        TKClass_DictionaryTypeParam* type = types->TypeParam(i);
        InpCodeList.append(QStringLiteral("$TYP") + QString::number(type->TypeID()));
        RowObjects.append(type);
        DbCodeList.append(QString());
        for (int language = 1; language <= kLanguageCount; ++language)
            KlarTexte[language - 1].append(language == DefTrc ? type->TypeName() : QString());
    }
}

QStringList* TMyDic::TextList(int language)
{
    return ValidLanguage(language) ? &KlarTexte[language - 1] : nullptr;
}

const QStringList* TMyDic::TextList(int language) const
{
    return ValidLanguage(language) ? &KlarTexte[language - 1] : nullptr;
}

void TMyDic::InsertTrc(int language)
{
    // Every list exists from the start; a language outside 1 to 128 has none.
    (void)language;
}

void TMyDic::SetHeaders()
{
    InpCodeList[0] = GetResMessage(1778);
    DbCodeList[0] = GetResMessage(1779);
    const IKolvexTranslationTypes& types = KolvexTranslationTypes();
    for (int language = 1; language <= kLanguageCount; ++language)
        KlarTexte[language - 1][0] = GetResMessage(1780) + u' ' + types.GetTypeName(quint16(language));
}

TEditDictModel::TEditDictModel(QObject* parent) : QAbstractTableModel(parent) {}

void TEditDictModel::SetDictionary(TKClass_Dictionary* dictionary, int shownLanguage, bool canEdit)
{
    beginResetModel();
    FDictionary = dictionary;
    FShownLanguage = shownLanguage;
    FCanEdit = canEdit;
    FMyDic = dictionary ? std::make_unique<TMyDic>(dictionary) : nullptr;
    endResetModel();
}

void TEditDictModel::SetShownLanguage(int language)
{
    beginResetModel();
    FShownLanguage = language;
    endResetModel();
}

int TEditDictModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !FMyDic)
        return 0;
    return int(FMyDic->RowCount() - 1);
}

int TEditDictModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant TEditDictModel::data(const QModelIndex& index, int role) const
{
    if (!FMyDic || !index.isValid())
        return {};
    const qsizetype gridRow = index.row() + 1;
    if (gridRow >= FMyDic->RowCount())
        return {};
    if (role == Qt::ToolTipRole) {
        const QStringList* texts = FMyDic->TextList(FMyDic->DefTrc);
        return texts ? QVariant(texts->at(gridRow)) : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case 0:
        return FMyDic->InpCodeList.at(gridRow);
    case 1:
        return FMyDic->DbCodeList.at(gridRow);
    default:
        if (const QStringList* texts = FMyDic->TextList(FShownLanguage))
            return texts->at(gridRow);
        return QString();
    }
}

QVariant TEditDictModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0:
        return GetResMessage(1778);
    case 1:
        return GetResMessage(1779);
    default:
        if (FMyDic)
            if (const QStringList* texts = FMyDic->TextList(FShownLanguage))
                return texts->at(0);
        return GetResMessage(1780);
    }
}

bool TEditDictModel::CellEditable(int column, qsizetype gridRow) const
{
    if (!FDictionary || !FMyDic || !FCanEdit || gridRow < 1 || gridRow >= FMyDic->RowCount())
        return false;
    const bool allowCodeChange = FDictionary->Description()->AllowCodeChange();
    const bool defaultLanguage = FShownLanguage == FMyDic->DefTrc;
    if (gridRow <= FMyDic->CodeRows) {
        if (column == 1)
            return allowCodeChange;
        return column == 2 && !defaultLanguage;
    }
    if (column != 2)
        return false;
    const QString name = FMyDic->InpCodeList.at(gridRow);
    if (defaultLanguage)
        return !(StartsWithText(name, "$TYP") && !allowCodeChange);
    return !StartsWithText(name, "$TRNUMB") && !StartsWithText(name, "$TYP");
}

Qt::ItemFlags TEditDictModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (CellEditable(index.column(), index.row() + 1))
        result |= Qt::ItemIsEditable;
    return result;
}

bool TEditDictModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !CellEditable(index.column(), index.row() + 1))
        return false;
    QString text = TrimRightText(value.toString());
    if (index.column() == 1)
        text.remove(u' ');
    StoreCell(index.column(), index.row() + 1, text);
    Q_EMIT dataChanged(index, index);
    return true;
}

void TEditDictModel::StoreCell(int column, qsizetype gridRow, const QString& value)
{
    FChanged = true;
    TK_Kolvex* object = FMyDic->RowObjects.at(gridRow);
    const bool defaultLanguage = FShownLanguage == FMyDic->DefTrc;
    const quint16 language = quint16(FShownLanguage);
    if (auto* code = ObjectAs<TKClass_DictionaryCode>(object)) {
        if (column == 1) {
            code->SetCodeDB(value);
            FMyDic->DbCodeList[gridRow] = value;
            return;
        }
        TKClass_DictionaryCodeDefs* defs = code->GetCodeDefs();
        if (!value.isEmpty())
            defs->LanguageCodeDefNeeded(language)->SetLong(value);
        else if (TKClass_DictionaryCodeDef* def = defs->FindCodeDef(language))
            def->SetLong(QString());
    } else if (auto* param = ObjectAs<TKClass_DictionaryParam>(object)) {
        const QString stored = EditDictParamStoredText(value);
        if (param->IsTRNUMBVar()) {
            if (!defaultLanguage)
                return;
            param->SetDefaultContent(stored);
        } else {
            TKClass_DictionaryParamDefs* defs = param->GetParamDefs();
            if (!stored.isEmpty())
                defs->LanguageParamDefNeeded(language)->SetContent(stored);
            else if (TKClass_DictionaryParamDef* def = defs->FindParamDef(language))
                def->SetContent(QString());
        }
    } else if (auto* type = ObjectAs<TKClass_DictionaryTypeParam>(object)) {
        if (!defaultLanguage)
            return;
        type->SetTypeName(value);
    }
    if (QStringList* texts = FMyDic->TextList(FShownLanguage))
        (*texts)[gridRow] = value;
}
