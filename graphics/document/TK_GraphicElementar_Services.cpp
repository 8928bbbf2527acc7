// The services of the element base: the archive documents an element shows and the selector
// placeholders of quick layouts.
#include "graphics/document/TK_GraphicElementar.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexTree.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/NumberParsing.h"
#include "core/util/TextUtils.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "documents/TADCGraphicADCs.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_LinkMap.h"
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/World.h"
#include "graphics/primitives/KolvexRTF.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_Selector.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_Table.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFileInfo>

#include <algorithm>

namespace TK_GraphicElementar_Services_impl {
namespace {

// The first two numbers go into ActProblemMsgID together with their text from GetResMessage; the
// third opens the message written when a text reaches the replacement limit.
constexpr quint16 kMsgNoDatabase = 2954;
constexpr quint16 kMsgNoDocumentTables = 2955;
constexpr quint16 kMsgSelector = 3321;

// A placeholder reads like "$%SELECTORCONTENT:Region@R$": this start, the selector's name,
// optionally "@" with an option, and a closing "$".
const QString kPlaceholder = QStringLiteral("$%SELECTORCONTENT:");
const QString kADCIDSource = QStringLiteral("%ADC_ID");

// A text whose placeholders name each other would never end: at most this many replacements.
constexpr int kMaxSelectorReplacements = 64;

// The selection setting among the live quick-view settings of the document; none.
TKClass_QVC_SelectionSelElement* selectionSetting(const TKClass_Graphic& graphic)
{
    // The first match in collection order wins, so further selection settings in the same document
    // have no effect. A document without quick-view settings counts as one without a selection.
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
    // A selector without a parameter is represented by its expression macro; the option plays no
    // part then.
    if (!selector.HasParam())
        return selector.ExpressionMacro();
    const QString text = selector.GetParamFrameText();
    const QString dictionary = selector.SelectorDictionary();
    // An option starting with C, in either case, keeps the parameter text untranslated. Since a
    // placeholder without "@" uses its name as the option too, the first letter of the name
    // decides in that case.
    if (dictionary.isEmpty() || option.startsWith(u'C', Qt::CaseInsensitive))
        return text;
    // If the dictionary can't be had, the untranslated text still replaces the placeholder, so it
    // doesn't stay visible in the output.
    IKolvexDictionary* loaded = GetDictionaryByDescriptor(dictionary);
    if (!loaded)
        return text;
    // R selects text kind 0; any other option that gets this far, an empty one included, selects
    // kind 2.
    const TTranslateTextKind mode =
        option.startsWith(u'R', Qt::CaseInsensitive) ? TTranslateTextKind(0) : TTranslateTextKind(2);
    return loaded->TRANSLATE_Content(text, 0, 0, false, tlo_AppendBlanks, mode);
}

// The name and option of the text between the placeholder's start and its closing "$": split at
// the first "@", each without trailing blanks; without "@" both the whole text.
void splitNameOption(const QString& inner, QString& name, QString& option)
{
    // "Region@R" splits at 6 into "Region" and "R". A second "@" stays in the option: "A@B@C"
    // gives "A" and "B@C". Leading blanks are kept, so "Region@ R" has the option " R", which
    // doesn't count as starting with R.
    const qsizetype at = inner.indexOf(u'@');
    if (at < 0) {
        name = option = TrimRightText(inner);
        return;
    }
    name = TrimRightText(inner.left(at));
    option = TrimRightText(inner.mid(at + 1));
}

// Gives null both for an unknown name and for an entry that is not a selector. The cast relies on
// the list holding TK_Kolvex pointers. QView_FindSelectorInstance returns the result after its own
// list is gone, so the list must not own these objects.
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
    // An element outside a graphic has no cache; the document methods below treat that as nothing
    // to prepare, list, store or find.
    const TKClass_Graphic* graphic = GetParentGraphic();
    return graphic ? graphic->ADCObjectsCache() : nullptr;
}

// Must run before DOCUMENTS_PrepareADCList: it makes sure the cache knows the document list for
// this link and stores in Documents the key pair by which the list is found again.
bool TKClass_GraphicElementar::DOCUMENTS_PrepareADCObjects(qint32 LinkType, const QString& BaseObjectID,
                                                           TADCGraphicADCs& Documents)
{
    TADCObjectsCache* cache = DOCUMENTS_GetADCObjectsCache();
    if (!cache)
        return false;
    // The problem is entered before the check it belongs to, so after a false return the fields
    // name the check that failed. A true return leaves the second text in place, and a missing
    // cache leaves the fields as they were; callers have to go by the return value.
    Documents.ActProblemMsgID = kMsgNoDatabase;
    Documents.ActProblem = GetResMessage(kMsgNoDatabase);
    TPJO_Database* database = INFO_GetDatabase();
    if (!database)
        return false;
    Documents.ActProblemMsgID = kMsgNoDocumentTables;
    Documents.ActProblem = GetResMessage(kMsgNoDocumentTables);
    if (!database->HasADCTabs)
        return false;
    QString projectID;
    QString linkKey;
    // Link type, base object and the group's INVID are turned into the project ID and link key,
    // the pair that identifies a document list in the cache.
    TPJO_Database::DOCUMENTS_GetADCLinkInfo(LinkType, BaseObjectID, GetINVIDFromGroup(), projectID, linkKey);
    Documents.ADCObjectsPRJID = projectID;
    Documents.ADCObjectsINVID = linkKey;
    // The database is read only when the cache hands back a list to fill. Null skips the read and
    // still counts as success.
    if (TADCObjects* added = cache->AddDistinctADCObjects(projectID, linkKey))
        database->DOCUMENTS_GetADCObjects(*added);
    return true;
}

// The source name takes one of three forms, tested in this order: a search path starting with two
// backslashes, "%ADC_ID=number", or a plain document name. Matches are appended to ADCList;
// entries already there stay.
void TKClass_GraphicElementar::DOCUMENTS_PrepareADCList(const QString& SourceName, TADCGraphicADCs& Documents)
{
    const TADCObjectsCache* cache = DOCUMENTS_GetADCObjectsCache();
    const TADCObjects* list = cache ? cache->FindADCObjects(Documents.ADCObjectsPRJID, Documents.ADCObjectsINVID)
                                    : nullptr;
    if (!list)
        return;
    // The escaped literal stands for two backslashes. The branch returns even without a document
    // tree, so a path is not looked up as a document name.
    if (SourceName.startsWith(QStringLiteral("\\\\"))) {
        if (list->DocumentTree)
            list->DocumentTree->GetSearchPathADCList(SourceName, &Documents.ADCList, true);
        return;
    }
    // Only the prefix test ignores case; the value is cut from the original text. In "%adc_id =
    // 17" the "=" is at 8, the rest " 17" is trimmed, and the ID is 17.
    if (SourceName.toUpper().startsWith(kADCIDSource)) {
        const qsizetype equals = SourceName.indexOf(u'=');
        const QString value = equals < 0 ? QString() : TrimText(SourceName.mid(equals + 1));
        qint32 id = 0;
        // A missing "=", a value that is not a number and the ID 0 all end here without an entry.
        if (!TryTextToInt32(value, id) || id == 0)
            return;
        // The result list gets a copy, not the document held by the cache. An ID the list doesn't
        // contain is noted in ForeignADCIDs, so the caller can tell it from a malformed one.
        if (const TADCObject* document = list->FindADCObjectByID(id))
            Documents.ADCList.push_back(document->GetCopy());
        else
            Documents.ForeignADCIDs.Add(QString::number(id));
        return;
    }
    // Only the first document of that name is taken. An unknown name leaves no trace, unlike an
    // unknown ID.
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
    // Set before the early return, so a caller gets the text unchanged when there is no graphic or
    // no selection setting. The flag is cleared as well, so it describes this call and not an
    // earlier one.
    Result = Text;
    HasSelectorContent = false;
    TKClass_Graphic* graphic = GetParentGraphic();
    TKClass_QVC_SelectionSelElement* setting = graphic ? selectionSetting(*graphic) : nullptr;
    if (!setting)
        return false;
    TStringList selectors;
    graphic->QView_GetQVSelectorNames(setting, selectors);

    // Rich text is searched and edited through this object, so start and close are then positions
    // in its text, not in Result. Result receives the edited text only after the loop.
    std::unique_ptr<TKolvexRTF> rich;
    if (IsRichText) {
        rich = std::make_unique<TKolvexRTF>();
        rich->SetRTFString(Text);
    }
    // The position of the next placeholder's start and of its closing "$"; false without one.
    const auto find = [&](qint32& start, qint32& close, QString& inner) {
        // The search starts at 0 on each round because inserted content may itself contain a
        // placeholder, even one that begins before the end of the last replacement.
        if (rich) {
            start = rich->FindText(kPlaceholder, 0, {});
            close = start < 0 ? -1 : rich->FindText(QStringLiteral("$"), start + kPlaceholder.size(), {});
            if (close < 0)
                return false;
            // The end of the range is exclusive: close leaves the "$" out here, while close + 1
            // includes it when the whole placeholder is read for replacement.
            inner = rich->GetTextRange(start + kPlaceholder.size(), close);
            return true;
        }
        // With "A $%SELECTORCONTENT:N$ B" start is 2, the 18 characters of the start text end at
        // 20, close is 21 and inner is "N", 21 - 2 - 18 = 1 character. The replacement then covers
        // 21 + 1 - 2 = 20 characters.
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
        // An unknown name has to end the loop: the next search from 0 would find the same
        // placeholder again. It stays in the text, as do the placeholders behind it.
        if (!selector)
            break;
        // Checked only once a further replacement is due, so a text with exactly 64 replacements
        // ends without a message. At the limit the replacements made so far are kept and the
        // message names the selector that was next.
        if (replacements == kMaxSelectorReplacements) {
            graphic->ExceptionStack.append(GetObjName() + QStringLiteral(": ") + GetResMessage(kMsgSelector) + u' ' +
                                           kPlaceholder + name + QStringLiteral("$ (") +
                                           QString::number(kMaxSelectorReplacements) + u')');
            break;
        }
        ++replacements;
        const QString content = selectorContent(*selector, option);
        // The flag records that a placeholder was replaced, even if its content is empty.
        HasSelectorContent = true;
        if (rich) {
            // The placeholder is read back from the document in its own spelling, so the
            // case-sensitive replacement matches however it was written. The range limits the
            // replacement to this occurrence.
            const QString placeholder = rich->GetTextRange(start, close + 1);
            rich->ReplaceText(placeholder, content, start, close + 1 - start, kst_MatchCase);
        } else {
            Result.replace(start, close + 1 - start, content);
        }
    }
    // For rich text Result is taken from the RTF object even if nothing was replaced.
    if (rich)
        Result = rich->RTFString();
    return HasSelectorContent;
}

// Uses the same setting and name list as QView_ParseQVSelectors, so a name leads to the same
// selector in both. The caller gets a pointer it doesn't own.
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

// ---------------------------------------------------------------------------------------------
// Portal links

void TKClass_GraphicElementar::PORTAL_CalculateLink(const QString& SourceQueryName, qint32 FrameObjectIndex,
                                                    qint32& FontColor, TKOwned<TKClass_KLLinkParams>& LinkParams,
                                                    const QString& ConditionText,
                                                    const TKClass_KLConditionLinks* ConditionLinks)
{
    // With the portal disabled, FontColor and LinkParams keep the caller's values; past this point
    // LinkParams is rebuilt from nothing.
    if (!PortalEnabled())
        return;
    TKClass_LoadedKolvexObject* frameObject = nullptr;
    qint32 frameObjectType = 0;
    QString frameObjectID;
    const TKClass_Record* record = nullptr;
    const TKClass_TableStructure* structure = nullptr;
    // Without a database, object, record and structure stay null, and the conditions are still
    // tested against ConditionText.
    if (TPJO_Database* database = INFO_GetDatabase()) {
        if (INFO_IsPartOfMFrame()) {
            QString pointINVID;
            // FrameObjectIndex counts from 1 and the call from 0, so index 1 asks for object 0.
            frameObject = GetLoadedMFrameObject(FrameObjectIndex - 1, pointINVID, frameObjectType, frameObjectID);
        } else {
            frameObject = GetLoadedFrameObject();
            // Climbs to the nearest enclosing object frame. The break matters with nested frames:
            // an outer one would overwrite the type and ID of the inner one.
            for (TK_Kolvex* parent = ParentKolvex; parent; parent = parent->ParentKolvex) {
                auto* frame = ObjectAs<TKClass_GraphicElementar>(parent);
                if (frame && ElementKindOf(*frame) == KLOT_SObjectFrame) {
                    frame->SFrameGetFrameInfo(frameObjectType, frameObjectID);
                    break;
                }
            }
        }
        if (TKClass_KQSingleQuery* query = GetSourceQueryFromGroup(SourceQueryName)) {
            // A failing query must not stop the output: its message goes to the graphic's
            // ExceptionStack and the conditions are tested with whatever was read until then.
            try {
                // The link's condition reads the first row of the frame result.
                if (TLoadedSingleQueryResult* result = query->ActFrameResultNeeded(
                        *database, TKQResultObjectType(frameObjectType), frameObjectID, QString(), false)) {
                    structure = result->ResultTable->GetTableStructure();
                    // An empty result gives a structure but no record. Both belong to the result's
                    // table and are used until the link parameters are filled.
                    record = result->ResultTable->GetRecordCount() > 0 ? result->ResultTable->GetRecord(0) : nullptr;
                }
            } catch (const std::exception& error) {
                if (TKClass_Graphic* graphic = GetParentGraphic()) {
                    const auto* kolvexError = dynamic_cast<const EKolvexError*>(&error);
                    graphic->ExceptionStack << (kolvexError ? kolvexError->Message() : QString::fromLocal8Bit(error.what()));
                }
            }
        }
    }
    // Dropping the old parameters before the search ensures that no link of an earlier calculation
    // survives when no condition is true.
    LinkParams.reset();
    const TKClass_KLConditionLink* condition =
        ConditionLinks ? ConditionLinks->FindTrueCondition(ConditionText, record, ObjectCountFromGroup(), structure)
                       : nullptr;
    if (!condition)
        return;
    // The colour is set before the link is resolved, so a true condition colours the text even
    // when it leads to no usable link.
    FontColor = condition->FontColor();
    LinkParams = TK_Kolvex::CreateRoot<TKClass_KLLinkParams>();
    const TKClass_KLLink* link = condition->KLLink();
    TKClass_KolvexObject* projectObject = frameObject ? frameObject->LoadedObject() : nullptr;
    // The parameters are created first because GetLinkParams fills them in place; a missing link
    // or a false return discards them, so non-null parameters mean a resolved link.
    if (!link || !link->GetLinkParams(*LinkParams, frameObjectID, structure, record, projectObject))
        LinkParams.reset();
}

void TKClass_GraphicElementar::PORTAL_BasicLinkMap(const TKClass_KLConditionLinks* ConditionLinks,
                                                   const QString& HintText, qint32& FontColor,
                                                   TKOwned<TKClass_KLLinkParams>& LinkParams,
                                                   TKClass_LinkMapItems& LinkMap, const TWO_System& World)
{
    // LinkParams is not reset here: parameters the caller brings along stay valid unless a
    // condition below changes them, and they are enough for a map entry.
    if (!PortalEnabled() || !ConditionLinks)
        return;
    for (qsizetype i = 0; i < ConditionLinks->Count(); ++i) {
        const TKClass_KLConditionLink* condition = ConditionLinks->ConditionLink(i);
        const TKClass_KLLink* link = condition ? condition->KLLink() : nullptr;
        // Links of other types are passed over without touching colour or parameters.
        if (!link || link->LinkType() != klinkt_GoToPage)
            continue;
        // The loop doesn't stop at a hit, so the last go-to-page condition decides. If the first
        // can go to its page and the second can't, the parameters are dropped, the colour returns
        // to that of the font, and no map entry is made.
        if (condition->CheckCanGoToPage()) {
            if (!LinkParams)
                LinkParams = TK_Kolvex::CreateRoot<TKClass_KLLinkParams>();
            if (link->GetLinkParams(*LinkParams, QString(), nullptr, nullptr, nullptr))
                FontColor = condition->FontColor();
            else
                LinkParams.reset();
        } else {
            LinkParams.reset();
            if (const TKClass_Font* font = Font())
                FontColor = font->FontColor();
        }
    }
    if (!LinkParams)
        return;
    // The element's rectangle is converted to device coordinates, where its edges may come out
    // swapped. Left 200 and Right 50 become 50 to 200, so the map area has ordered edges.
    const TKRect device = World.ConWRect(ExtR);
    TKClass_LinkMapItem* item = LinkMap.AddItem();
    item->SetRectangle(std::min(device.Left, device.Right), std::min(device.Top, device.Bottom),
                       std::max(device.Left, device.Right), std::max(device.Top, device.Bottom));
    item->SetKolvexServiceAction(LinkParams->KolvexServiceAction());
    item->SetURLParams(LinkParams->URLParams());
    item->SetHintText(HintText);
    item->SetHREFMacro(LinkParams->HREFMacro());
    item->SetClientJumpPageNumber(quint16(LinkParams->ClientJumpPageNumber));
}

// ---------------------------------------------------------------------------------------------
// Entries of the portal-link editors

namespace TK_GraphicElementar_Services_impl {
namespace {

constexpr quint16 kMsgAvailableLayouts = 3511;
constexpr quint16 kMsgAvailableLayoutLists = 5930;
constexpr qint32 kImageLayout = 145;
constexpr qint32 kImageLayoutList = 144;
// The image of entries without one of their own (the tree line).
constexpr qint32 kImageTreeLine = 110;

// A layout name that becomes a file name inside the graphic's folder: no separators, drive
// letters, "..", control characters or surrounding blanks.
bool isPlainLayoutName(const QString& name)
{
    // The ".." test works on any position: "v1.2" passes, "v1..2" is refused. Comparing with the
    // trimmed text rejects blanks at the ends but allows them inside.
    if (name.isEmpty() || TrimText(name) != name || name.contains(u'/') || name.contains(u'\\') ||
        name.contains(u':') || name.contains(QStringLiteral("..")))
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20; });
}

// Cuts at the last "/" and the last dot: "/a/Sales.v2.KLO" gives "Sales.v2". Without a "/"
// lastIndexOf returns -1, and mid(0) keeps the whole text.
QString baseName(const QString& path)
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

} // namespace
} // namespace TK_GraphicElementar_Services_impl

// What is 1 for layouts and 2 for layout lists; other values add nothing. Without a source file
// name there is no folder to look in, and the tree stays as it is.
void TKClass_GraphicElementar::PORTAL_AddPortalInformation(TKClass_KolvexTree& Tree, qint32 What)
{
    const QString fileName = GetGraphSourceFileName();
    if (fileName.isEmpty())
        return;
    const QString folder = EFO_ExtractFilePath(fileName);
    if (What == 1) {
        // Inside a layout collection the layouts come from the collection itself, and the return
        // keeps the files of the folder from being listed as well. Otherwise What 1 goes on to the
        // file search below.
        if (const TK_Kolvex* collection = GetParentClass(LayoutCollectionClassID)) {
            TKClass_KolvexTreeNode* node =
                Tree.AddNameDescriptorNode(nullptr, kMsgAvailableLayouts, fileName, kImageLayout, nullptr);
            QStringList names;
            for (qsizetype i = 0; i < collection->Count(); ++i) {
                if (const TK_Kolvex* layout = collection->CollectionItemClass(i))
                    names.append(layout->UserClassName());
            }
            // The names are gathered first because the nodes are added in list order; sorting
            // without regard to case fixes the order shown.
            names.sort(Qt::CaseInsensitive);
            for (const QString& name : names)
                Tree.AddNameDescriptorNode(node, name, name, kImageLayout, nullptr);
            return;
        }
    }
    if (What != 1 && What != 2)
        return;
    TStringList files;
    EFO_FindFiles(folder, What == 1 ? QStringLiteral("*.KLO") : QStringLiteral("*.KLL"), files);
    // The heading is added even when no file was found. Its descriptor is the folder, while in a
    // collection it is the source file.
    TKClass_KolvexTreeNode* node =
        Tree.AddNameDescriptorNode(nullptr, What == 1 ? kMsgAvailableLayouts : kMsgAvailableLayoutLists, folder,
                                   What == 1 ? kImageLayout : kImageLayoutList, nullptr);
    QStringList names;
    for (qsizetype i = 0; i < files.Count(); ++i)
        names.append(baseName(files.Strings(i)));
    names.sort(Qt::CaseInsensitive);
    for (const QString& name : names)
        Tree.AddNameDescriptorNode(node, name, name, What == 1 ? kImageLayout : kImageLayoutList, nullptr);
}

void TKClass_GraphicElementar::PORTAL_AddLayoutQVCNames(const QString& LayoutName, TStringList& List)
{
    // The layout name becomes part of a path, so it is checked before any file access; a refused
    // name leaves List unchanged.
    const QString graphicFile = GetGraphFullFileName();
    if (graphicFile.isEmpty() || !isPlainLayoutName(LayoutName))
        return;
    const QString folder = EFO_ExtractFilePath(graphicFile);
    const QString file = EFO_FindPathNoCase(folder + LayoutName + QStringLiteral(".KLO"));
    // The path found must lie in exactly the graphic's folder and be an existing file; a directory
    // of that name is refused.
    if (EFO_ExtractFilePath(file) != folder || !QFileInfo(file).isFile())
        return;
    // The layout is loaded into a temporary graphic that is released on return. Only texts and
    // image numbers go into List, so nothing there may refer to it.
    TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    try {
        layout->LoadFromFileExt(file, nullptr);
    } catch (const std::exception&) {
        // A layout that can't be loaded simply offers no names; List keeps its earlier entries.
        return;
    }
    const TKClass_GraphicQVConfig* config = layout->GetQVConfig();
    const TKClass_GraphicQVClasses* classes = config ? config->GraphicQVClasses() : nullptr;
    // The null test is part of the loop condition, so a layout without a configuration or without
    // classes adds nothing.
    for (qsizetype i = 0; classes && i < classes->Count(); ++i) {
        const TKClass_GraphicQVClass* entry = classes->QVClass(i);
        QString name;
        // A value still below 0 after the lookup means that the class has no image of its own, and
        // the tree line is used instead.
        qint32 image = -1;
        if (!entry || !GetClassInfoByID(entry->QVClassID(), name, image))
            continue;
        // The class ID stands in brackets behind the name, as in "Name [12]", which keeps classes
        // of equal names apart.
        TabList_AddListItem(List, name + QStringLiteral(" [") + QString::number(entry->QVClassID()) + u']',
                            image < 0 ? kImageTreeLine : image);
    }
}

// Finds the layout by way of the link that encloses the setting, then hands its name to the
// overload above. Without such a link or a destination layout List is unchanged.
void TKClass_GraphicElementar::PORTAL_AddLayoutQVCNames(TK_Kolvex* QVSetting, TStringList& List)
{
    TK_Kolvex* owner = QVSetting ? QVSetting->GetParentClass(TK_KolvexClass::Of<TKClass_KLLink>()) : nullptr;
    QString layout;
    if (const auto* link = ObjectAs<TKClass_KLLink>(owner); link && link->GetDestinationLayout(layout))
        PORTAL_AddLayoutQVCNames(layout, List);
}

void TKClass_GraphicElementar::PORTAL_AddLayoutQueryNames(const QString&, TKClass_KolvexTree&) {}

void TKClass_GraphicElementar::PORTAL_AddLayoutQueryNames(TK_Kolvex* QueryLink, TKClass_KolvexTree& Tree)
{
    TK_Kolvex* owner = QueryLink ? QueryLink->GetParentClass(TK_KolvexClass::Of<TKClass_KLLink>()) : nullptr;
    QString layout;
    if (const auto* link = ObjectAs<TKClass_KLLink>(owner); link && link->GetDestinationLayout(layout))
        PORTAL_AddLayoutQueryNames(layout, Tree);
}

void TKClass_GraphicElementar::PORTAL_BuildLinkParameters(const TKClass_LoadedKolvexObject* CurrentObject,
                                                          const QString& SourceQueryName, TKClass_KolvexTree& Tree,
                                                          qint32 PropID, TK_Kolvex* Edited)
{
    // Without an object or its definitions, the steps that build object parameters are left out;
    // those for the query and the portal still run.
    const TKClass_ObjectTypeDefinitions* definitions = CurrentObject ? CurrentObject->ObjectTypeDefinitions() : nullptr;
    const QString objectType = definitions ? CurrentObject->ObjectDescriptor() : QString();
    // The check for definitions sits inside, so the branches can call this without testing. It is
    // a lambda because they need it at different places in their order.
    const auto addLocationVariables = [&] {
        if (definitions)
            definitions->BuildParameters(&Tree, nullptr, QString(), lbtvo_locvars, TKClass_ObjectTypeVar::TypePortalValue,
                                         TKClass_ObjectTypeVar::TypeRuntimeValue, QString(), objectType);
    };
    if (!Edited)
        return;
    // The first matching type decides. A type derived from another one in this chain has to be
    // tested before it, or the branch of the base would take it.
    if (const auto* condition = ObjectAs<TKClass_KLConditionLink>(Edited)) {
        // A record condition is tested against the data of the source query and so is offered its
        // parameters; other kinds are offered those of the cell text.
        if (condition->ConditionLinkType() == tcl_recordcondition)
            AddDataSourceQueryParams(SourceQueryName, Tree);
        else
            condition->BuildCellTextParameters(Tree);
    } else if (ObjectAs<TKClass_KLGetPortalPage>(Edited) || ObjectAs<TKClass_KLGetPortalData>(Edited)) {
        AddDataSourceQueryParams(SourceQueryName, Tree);
        PORTAL_AddPortalInformation(Tree, 1);
    } else if (const auto* report = ObjectAs<TKClass_KLGetPortalReport>(Edited)) {
        AddDataSourceQueryParams(SourceQueryName, Tree);
        // PropID matters only for reports: 1 offers the layout lists of the folder, any other
        // value the report names.
        if (PropID == 1)
            PORTAL_AddPortalInformation(Tree, 2);
        else
            report->AddReportNames(Tree);
    } else if (ObjectAs<TKClass_KLObjectID>(Edited)) {
        // Here the location variables go in ahead of the query parameters; in the next branch they
        // follow the head tables and the query parameters.
        addLocationVariables();
        AddDataSourceQueryParams(SourceQueryName, Tree);
    } else if (ObjectAs<TKClass_KLQueryParam>(Edited) || ObjectAs<TKClass_KLQLSettingParam>(Edited) ||
               ObjectAs<TKClass_KLGoToURL>(Edited) || ObjectAs<TKClass_KLShowDocument>(Edited) ||
               ObjectAs<TKClass_KLLink>(Edited)) {
        if (definitions)
            definitions->BuildParameters(&Tree, nullptr, QString(), lbtvo_addallheadtables, -1, -1, QString(), objectType);
        AddDataSourceQueryParams(SourceQueryName, Tree);
        addLocationVariables();
    } else if (ObjectAs<TKClass_KLQuery>(Edited)) {
        PORTAL_AddLayoutQueryNames(Edited, Tree);
    }
}
