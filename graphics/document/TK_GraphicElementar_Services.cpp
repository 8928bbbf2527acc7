// The services of the element base: the archive documents an element shows and the selector
// placeholders of quick layouts.
#include "graphics/document/TK_GraphicElementar.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/NumberParsing.h"
#include "core/util/TextUtils.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCGraphicADCs.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/primitives/KolvexRTF.h"
#include "queries/object/TK_Selector.h"
#include "tables/KolvexTableServices.h"

namespace TK_GraphicElementar_Services_impl {
namespace {

constexpr quint16 kMsgNoDatabase = 2954;
constexpr quint16 kMsgNoDocumentTables = 2955;
constexpr quint16 kMsgSelector = 3321;

const QString kPlaceholder = QStringLiteral("$%SELECTORCONTENT:");
const QString kADCIDSource = QStringLiteral("%ADC_ID");

// A text whose placeholders name each other would never end: at most this many replacements.
constexpr int kMaxSelectorReplacements = 64;

// The selection setting among the live quick-view settings of the document; none.
TKClass_QVC_SelectionSelElement* selectionSetting(const TKClass_Graphic& graphic)
{
    if (TKClass_QVConfigs* configs = graphic.QView_Configs()) {
        for (qsizetype i = 0; i < configs->Count(); ++i) {
            if (auto* selection = ObjectAs<TKClass_QVC_SelectionSelElement>(configs->CollectionItemClass(i)))
                return selection;
        }
    }
    return nullptr;
}

// The content that replaces a placeholder of the selector with the option.
QString selectorContent(const TKClass_Selector& selector, const QString& option)
{
    if (!selector.HasParam())
        return selector.ExpressionMacro();
    const QString text = selector.GetParamFrameText();
    const QString dictionary = selector.SelectorDictionary();
    if (dictionary.isEmpty() || option.startsWith(u'C', Qt::CaseInsensitive))
        return text;
    IKolvexDictionary* loaded = GetDictionaryByDescriptor(dictionary);
    if (!loaded)
        return text;
    const TTranslateTextKind mode =
        option.startsWith(u'R', Qt::CaseInsensitive) ? TTranslateTextKind(0) : TTranslateTextKind(2);
    return loaded->TRANSLATE_Content(text, 0, 0, false, tlo_AppendBlanks, mode);
}

// The name and option of the text between the placeholder's start and its closing "$": split at
// the first "@", each without trailing blanks; without "@" both the whole text.
void splitNameOption(const QString& inner, QString& name, QString& option)
{
    const qsizetype at = inner.indexOf(u'@');
    if (at < 0) {
        name = option = TrimRightText(inner);
        return;
    }
    name = TrimRightText(inner.left(at));
    option = TrimRightText(inner.mid(at + 1));
}

TKClass_Selector* listedSelector(const TStringList& selectors, const QString& name)
{
    qsizetype index = 0;
    if (!selectors.Find(name, index))
        return nullptr;
    return ObjectAs<TKClass_Selector>(static_cast<TK_Kolvex*>(selectors.Objects(index)));
}

} // namespace
} // namespace TK_GraphicElementar_Services_impl

using namespace TK_GraphicElementar_Services_impl;

// ---------------------------------------------------------------------------------------------
// Archive documents

TADCObjectsCache* TKClass_GraphicElementar::DOCUMENTS_GetADCObjectsCache() const
{
    const TKClass_Graphic* graphic = GetParentGraphic();
    return graphic ? graphic->ADCObjectsCache() : nullptr;
}

bool TKClass_GraphicElementar::DOCUMENTS_PrepareADCObjects(qint32 LinkType, const QString& BaseObjectID,
                                                           TADCGraphicADCs& Documents)
{
    TADCObjectsCache* cache = DOCUMENTS_GetADCObjectsCache();
    if (!cache)
        return false;
    Documents.ActProblemMsgID = kMsgNoDatabase;
    Documents.ActProblem = GetResMessage(kMsgNoDatabase);
    TPJO_Database* database = INFO_GetDatabase();
    if (!database)
        return false;
    Documents.ActProblemMsgID = kMsgNoDocumentTables;
    Documents.ActProblem = GetResMessage(kMsgNoDocumentTables);
    if (!database->INFO_DataBaseHasADC())
        return false;
    QString projectID;
    QString linkKey;
    TPJO_Database::DOCUMENTS_GetADCLinkInfo(LinkType, BaseObjectID, GetINVIDFromGroup(), projectID, linkKey);
    Documents.ADCObjectsPRJID = projectID;
    Documents.ADCObjectsINVID = linkKey;
    if (TADCObjects* added = cache->AddDistinctADCObjects(projectID, linkKey))
        database->DOCUMENTS_GetADCObjects(*added);
    return true;
}

void TKClass_GraphicElementar::DOCUMENTS_PrepareADCList(const QString& SourceName, TADCGraphicADCs& Documents)
{
    const TADCObjectsCache* cache = DOCUMENTS_GetADCObjectsCache();
    const TADCObjects* list = cache ? cache->FindADCObjects(Documents.ADCObjectsPRJID, Documents.ADCObjectsINVID)
                                    : nullptr;
    if (!list)
        return;
    if (SourceName.startsWith(QStringLiteral("\\\\"))) {
        std::vector<const TADCObject*> found;
        list->GetSearchPathADCList(SourceName, found);
        for (const TADCObject* document : found)
            Documents.ADCList.push_back(document->GetCopy());
        return;
    }
    if (SourceName.toUpper().startsWith(kADCIDSource)) {
        const qsizetype equals = SourceName.indexOf(u'=');
        const QString value = equals < 0 ? QString() : TrimText(SourceName.mid(equals + 1));
        qint32 id = 0;
        if (!TryTextToInt32(value, id) || id == 0)
            return;
        if (const TADCObject* document = list->FindADCObjectByID(id))
            Documents.ADCList.push_back(document->GetCopy());
        else
            Documents.ForeignADCIDs.Add(QString::number(id));
        return;
    }
    if (const TADCObject* document = list->FindFirstDokumentByName(SourceName))
        Documents.ADCList.push_back(document->GetCopy());
}

void TKClass_GraphicElementar::DOCUMENTS_CacheADCDATA(const TADCObject& Document)
{
    if (TADCObjectsCache* cache = DOCUMENTS_GetADCObjectsCache())
        cache->CacheADCData(Document);
}

bool TKClass_GraphicElementar::DOCUMENTS_FindCachedADCDATA(TADCObject& Document)
{
    const TADCObjectsCache* cache = DOCUMENTS_GetADCObjectsCache();
    return cache && cache->FindCachedADCDATA(Document);
}

// ---------------------------------------------------------------------------------------------
// Selector placeholders

bool TKClass_GraphicElementar::QView_ParseQVSelectors(const QString& Text, bool IsRichText, QString& Result)
{
    Result = Text;
    HasSelectorContent = false;
    TKClass_Graphic* graphic = GetParentGraphic();
    TKClass_QVC_SelectionSelElement* setting = graphic ? selectionSetting(*graphic) : nullptr;
    if (!setting)
        return false;
    TStringList selectors;
    graphic->QView_GetQVSelectorNames(setting, selectors);

    std::unique_ptr<TKolvexRTF> rich;
    if (IsRichText) {
        rich = std::make_unique<TKolvexRTF>();
        rich->SetRTFString(Text);
    }
    // The position of the next placeholder's start and of its closing "$"; false without one.
    const auto find = [&](qint32& start, qint32& close, QString& inner) {
        if (rich) {
            start = rich->FindText(kPlaceholder, 0, {});
            close = start < 0 ? -1 : rich->FindText(QStringLiteral("$"), start + kPlaceholder.size(), {});
            if (close < 0)
                return false;
            inner = rich->GetTextRange(start + kPlaceholder.size(), close);
            return true;
        }
        start = qint32(Result.indexOf(kPlaceholder, 0, Qt::CaseInsensitive));
        close = start < 0 ? -1 : qint32(Result.indexOf(u'$', start + kPlaceholder.size()));
        if (close < 0)
            return false;
        inner = Result.mid(start + kPlaceholder.size(), close - start - kPlaceholder.size());
        return true;
    };

    int replacements = 0;
    qint32 start = -1;
    qint32 close = -1;
    QString inner;
    while (find(start, close, inner)) {
        QString name;
        QString option;
        splitNameOption(inner, name, option);
        const TKClass_Selector* selector = listedSelector(selectors, name);
        if (!selector)
            break;
        if (replacements == kMaxSelectorReplacements) {
            graphic->ExceptionStack.append(GetObjName() + QStringLiteral(": ") + GetResMessage(kMsgSelector) + u' ' +
                                           kPlaceholder + name + QStringLiteral("$ (") +
                                           QString::number(kMaxSelectorReplacements) + u')');
            break;
        }
        ++replacements;
        const QString content = selectorContent(*selector, option);
        HasSelectorContent = true;
        if (rich) {
            const QString placeholder = rich->GetTextRange(start, close + 1);
            rich->ReplaceText(placeholder, content, start, close + 1 - start, kst_MatchCase);
        } else {
            Result.replace(start, close + 1 - start, content);
        }
    }
    if (rich)
        Result = rich->RTFString();
    return HasSelectorContent;
}

TKClass_Selector* TKClass_GraphicElementar::QView_FindSelectorInstance(const QString& Name)
{
    TKClass_Graphic* graphic = GetParentGraphic();
    TKClass_QVC_SelectionSelElement* setting = graphic ? selectionSetting(*graphic) : nullptr;
    if (!setting)
        return nullptr;
    TStringList selectors;
    graphic->QView_GetQVSelectorNames(setting, selectors);
    return listedSelector(selectors, Name);
}
