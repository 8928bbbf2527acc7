// STORED FORMAT: portal links, their actions, parameters and conditional links. A change needs a
// round-trip test.
#include "graphics/document/TK_KLLink.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/DateUtils.h"
#include "core/util/MacroTexts.h"
#include "core/util/TextUtils.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LinkMap.h"
#include "graphics/document/TK_QVConfigs.h"
#include "projects/TK_KolvexObject.h"
#include "tables/KolvexSelections.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QStringList>

#include <algorithm>

namespace TK_KLLink_impl {
namespace {

// Models the links a graphic element can carry and turns them into portal requests. A conditional
// link holds a condition and a link; the link holds one object per kind of action, and LinkType
// decides which of them counts. FindTrueCondition picks the first conditional link that applies,
// and GetLinkParams then writes its action, parameters and HREF text, filling macros from the
// record, the project and the element's calculated values. AddQueryFieldNames walks the same texts
// beforehand to collect the field names they mention. Object ids, queries and quick-view settings
// are collections shared by several actions and are written by common helpers, so a change there
// reaches more than one kind of request.
constexpr quint16 kMsgPortalLink = 5820;
constexpr quint16 kMsgGetPortalPage = 5917;
constexpr quint16 kMsgGoToPage = 5918;
constexpr quint16 kMsgGoToURL = 5919;
constexpr quint16 kMsgGetPortalReport = 5929;
constexpr quint16 kMsgShowDocument = 2890;
constexpr quint16 kMsgGetPortalData = 4613;
constexpr quint16 kMsgObjectID = 5899;
constexpr quint16 kMsgObjectIDs = 5886;
constexpr quint16 kMsgQuery = 2384;
constexpr quint16 kMsgQueries = 2991;
constexpr quint16 kMsgNotDefined = 3469;
constexpr quint16 kMsgQueryParameter = 5911;
constexpr quint16 kMsgLayoutInterfaces = 3512;
constexpr quint16 kMsgParameterPreferences = 5924;
constexpr quint16 kMsgParametersRequired = 5941;
constexpr quint16 kMsgNotUsed = 5942;
constexpr quint16 kMsgPortalLinks = 5818;
constexpr quint16 kMsgDoubleClickHint = 3256;
constexpr quint16 kChangePicture = 203;
// The characters of a condition that name a conditional link without a name.
constexpr qsizetype kConditionCaptionLength = 15;

// The collection editor's options every collection of the portal links shares.
void linkCollectionInfo(const TK_Kolvex& collection, TK_KolvexClass itemClass, TCollectionOptions& options)
{
    // The qualified call bypasses virtual dispatch. The overrides of GetCollectionClassInfo call
    // this helper, so a plain call would come straight back here and never end. It also runs
    // first, so that the values set below have the last word.
    collection.TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = itemClass;
    options.CollectionFrameOption = tcfb_allbuttons;
    options.HintRes = kMsgDoubleClickHint;
    options.PropsMsg = kChangePicture;
    options.MinItemCount = 0;
}

template <class T>
T* addItem(TK_Kolvex& collection)
{
    // The callers write to the result without testing it for null, so T has to be the item class
    // that the collection was loaded with in its InitProperties.
    return ObjectAs<T>(collection.AddClassToCollection(ClassOf<T>()));
}

// The object ids replaced by one per line.
void replaceObjectIDs(TKClass_KLObjectIDs& ids, const TStringList& list)
{
    // The old ids go first, so an empty list leaves the collection empty. Entries are taken over
    // as they are: repeated or blank lines become ids of their own and keep their place, which
    // matters because the request numbers ids by position.
    ids.FreeAll();
    for (qsizetype i = 0; i < list.Count(); ++i)
        ids.AddObjectID(list.Strings(i));
}

} // namespace
} // namespace TK_KLLink_impl

using namespace TK_KLLink_impl;

// ---------------------------------------------------------------------------------------------
// Object ids

void TKClass_KLObjectID::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropObjectID);
}

QString TKClass_KLObjectID::UserClassName() const
{
    return GetResMessage(kMsgObjectID);
}

// The parent graphic element answers for the frame of this object. The other parts of a link that
// override this method do the same, so an editor opened deep inside a link still works against the
// element that carries it.
TK_Kolvex* TKClass_KLObjectID::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

void TKClass_KLObjectIDs::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KLObjectID>());
}

TKClass_KLObjectID* TKClass_KLObjectIDs::ObjectID(qsizetype index) const
{
    return ObjectAs<TKClass_KLObjectID>(CollectionItemClass(index));
}

TKClass_KLObjectID* TKClass_KLObjectIDs::AddObjectID(const QString& value)
{
    TKClass_KLObjectID* id = addItem<TKClass_KLObjectID>(*this);
    id->SetObjectID(value);
    return id;
}

QString TKClass_KLObjectIDs::UserClassName() const
{
    return GetResMessage(kMsgObjectIDs);
}

void TKClass_KLObjectIDs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    linkCollectionInfo(*this, ClassOf<TKClass_KLObjectID>(), options);
}

// ---------------------------------------------------------------------------------------------
// Queries

void TKClass_KLQueryParam::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropParam);
}

QString TKClass_KLQueryParam::UserClassName() const
{
    // An undefined parameter still gets a readable caption, so that its entry can be told apart
    // and selected in a list.
    return Defined() ? Param() : GetResMessage(kMsgNotDefined);
}

TK_Kolvex* TKClass_KLQueryParam::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

void TKClass_KLQueryParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KLQueryParam>());
}

TKClass_KLQueryParam* TKClass_KLQueryParams::QueryParam(qsizetype index) const
{
    return ObjectAs<TKClass_KLQueryParam>(CollectionItemClass(index));
}

TKClass_KLQueryParam* TKClass_KLQueryParams::AddQueryParam(const QString& value)
{
    TKClass_KLQueryParam* param = addItem<TKClass_KLQueryParam>(*this);
    param->SetParam(value);
    return param;
}

QString TKClass_KLQueryParams::UserClassName() const
{
    return GetResMessage(kMsgQueryParameter);
}

void TKClass_KLQueryParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    linkCollectionInfo(*this, ClassOf<TKClass_KLQueryParam>(), options);
}

void TKClass_KLQuery::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropQueryName);
    // The parameters belong to the query itself, so two queries with the same name can carry
    // different values. They are written right behind the query's name in the request.
    InitKolvexClass(ClassOf<TKClass_KLQueryParams>(), ObjQueryParams, 1);
}

TKClass_KLQueryParams* TKClass_KLQuery::QueryParams() const
{
    return GetObjectAs<TKClass_KLQueryParams>(ObjQueryParams);
}

QString TKClass_KLQuery::UserClassName() const
{
    const QString name = QueryName();
    return name.isEmpty() ? GetResMessage(kMsgQuery) : name;
}

TK_Kolvex* TKClass_KLQuery::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

void TKClass_KLQueries::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KLQuery>());
}

TKClass_KLQuery* TKClass_KLQueries::Query(qsizetype index) const
{
    return ObjectAs<TKClass_KLQuery>(CollectionItemClass(index));
}

TKClass_KLQuery* TKClass_KLQueries::AddQuery(const QString& queryName)
{
    TKClass_KLQuery* query = addItem<TKClass_KLQuery>(*this);
    query->SetQueryName(queryName);
    return query;
}

QString TKClass_KLQueries::UserClassName() const
{
    return GetResMessage(kMsgQueries);
}

void TKClass_KLQueries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    linkCollectionInfo(*this, ClassOf<TKClass_KLQuery>(), options);
}

// ---------------------------------------------------------------------------------------------
// Quick-view settings

void TKClass_KLQLSetting::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropQVClassID);
    InitKolvexClass(ClassOf<TKClass_KLQLSettingParams>(), ObjQVCParams, 1);
}

TKClass_KLQLSettingParams* TKClass_KLQLSetting::QVCParams() const
{
    return GetObjectAs<TKClass_KLQLSettingParams>(ObjQVCParams);
}

// The caption comes from a short-lived object of the class that the stored id names, since only an
// instance can tell its user name and its parameters. The object is owned locally and goes away on
// return. An id with no registered class gives the "not defined" text instead.
QString TKClass_KLQLSetting::UserClassName() const
{
    const TK_KolvexClass cls = GetKolvexClass(QVClassID());
    if (!cls)
        return GetResMessage(kMsgNotDefined);
    const TKOwned<TK_Kolvex> sample = CreateRoot(cls);
    QString name = sample->UserClassName();
    // Only quick-view classes can describe the parameters they take, so the bracketed addition is
    // left out for an object of another class.
    if (const auto* setting = ObjectAs<const TKClass_QVC_Elementar>(sample.get()))
        name += QStringLiteral(" (") + GetResMessageFmt(kMsgParametersRequired, {setting->GetPortalParameterInfo(nullptr)}) +
                u')';
    return name;
}

qint32 TKClass_KLQLSetting::ClassImageIndex() const
{
    QString name;
    // The image index starts at -1, so that value is returned if the lookup by class id leaves it
    // alone.
    qint32 image = -1;
    GetClassInfoByID(QVClassID(), name, image);
    return image;
}

TK_Kolvex* TKClass_KLQLSetting::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

void TKClass_KLQLSettings::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KLQLSetting>());
}

TKClass_KLQLSetting* TKClass_KLQLSettings::QLSetting(qsizetype index) const
{
    return ObjectAs<TKClass_KLQLSetting>(CollectionItemClass(index));
}

TKClass_KLQLSetting* TKClass_KLQLSettings::AddQLSetting(quint16 classID)
{
    // The new setting carries only its class id; its parameter values are added separately through
    // QVCParams, in the order in which the quick-view class describes them.
    TKClass_KLQLSetting* setting = addItem<TKClass_KLQLSetting>(*this);
    setting->SetQVClassID(classID);
    return setting;
}

QString TKClass_KLQLSettings::UserClassName() const
{
    return GetResMessage(kMsgLayoutInterfaces);
}

void TKClass_KLQLSettings::GetCollectionClassInfo(TCollectionOptions& options) const
{
    linkCollectionInfo(*this, ClassOf<TKClass_KLQLSetting>(), options);
}

void TKClass_KLQLSettingParam::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropParam);
}

// A parameter stores only its value; its caption is looked up by position in the descriptions of
// the class that the enclosing setting names. Changing the setting's class id therefore renames
// the parameters without touching their values.
QString TKClass_KLQLSettingParam::UserClassName() const
{
    const auto* setting = ObjectAs<const TKClass_KLQLSetting>(GetParentClass(ClassOf<TKClass_KLQLSetting>()));
    // SortID counts from 1 and the list from 0, so SortID 3 reads entry 2. With two descriptions
    // SortID 3 is beyond the end, and the parameter is shown as not used. The same text appears
    // when there is no enclosing setting.
    if (setting && SortID >= 1) {
        QString name;
        qint32 image = -1;
        TStringList descriptions;
        GetQVCPortalParameterInfo(setting->QVClassID(), name, image, &descriptions);
        if (SortID <= descriptions.Count())
            return descriptions.Strings(SortID - 1);
    }
    return GetResMessage(kMsgNotUsed);
}

TK_Kolvex* TKClass_KLQLSettingParam::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

void TKClass_KLQLSettingParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KLQLSettingParam>());
}

TKClass_KLQLSettingParam* TKClass_KLQLSettingParams::QLSettingParam(qsizetype index) const
{
    return ObjectAs<TKClass_KLQLSettingParam>(CollectionItemClass(index));
}

TKClass_KLQLSettingParam* TKClass_KLQLSettingParams::AddQLSettingParam(const QString& value)
{
    TKClass_KLQLSettingParam* param = addItem<TKClass_KLQLSettingParam>(*this);
    param->SetParam(value);
    return param;
}

QString TKClass_KLQLSettingParams::UserClassName() const
{
    return GetResMessage(kMsgParameterPreferences);
}

void TKClass_KLQLSettingParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    linkCollectionInfo(*this, ClassOf<TKClass_KLQLSettingParam>(), options);
}

// ---------------------------------------------------------------------------------------------
// Actions

void TKClass_KLGetPortalPage::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropLayoutName);
    InitKolvexClass(ClassOf<TKClass_KLObjectIDs>(), ObjObjectIDs, 1);
    InitKolvexClass(ClassOf<TKClass_KLQueries>(), ObjQueries, 2);
    InitKolvexClass(ClassOf<TKClass_KLQLSettings>(), ObjQLSettings, 3);
    // The default is written only when InitProperty reports true; setting it unconditionally would
    // overwrite a value on the calls where it reports false. The other defaults in the
    // InitProperties methods follow the same pattern.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropCreateImageOnly))
        SetCreateImageOnly(false);
}

TKClass_KLObjectIDs* TKClass_KLGetPortalPage::ObjectIDs() const
{
    return GetObjectAs<TKClass_KLObjectIDs>(ObjObjectIDs);
}

TKClass_KLQueries* TKClass_KLGetPortalPage::Queries() const
{
    return GetObjectAs<TKClass_KLQueries>(ObjQueries);
}

TKClass_KLQLSettings* TKClass_KLGetPortalPage::QLSettings() const
{
    return GetObjectAs<TKClass_KLQLSettings>(ObjQLSettings);
}

// Replaces the whole set of ids and does not add to it. The caller keeps its list, which is only
// read here.
void TKClass_KLGetPortalPage::SetObjectIDsFromList(const TStringList& List)
{
    replaceObjectIDs(*ObjectIDs(), List);
}

QString TKClass_KLGetPortalPage::UserClassName() const
{
    return GetResMessage(kMsgGetPortalPage);
}

void TKClass_KLGetPortalPage::TreeViewUI_CreateChildNodes()
{
    // Below a time line axis the object ids get no node in the tree. This concerns the display
    // alone: GetLinkParams still writes ids that are stored there.
    if (!HasAsParent(TimeLineAxisClassID))
        TreeViewUI_AddChildClass(ObjectIDs());
    TreeViewUI_AddChildClass(Queries());
    TreeViewUI_AddChildClass(QLSettings());
}

TK_Kolvex* TKClass_KLGetPortalPage::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

void TKClass_KLGoToPage::InitProperties()
{
    TK_Kolvex::InitProperties();
    // A new page move starts with the first page, a target that exists whatever the page count is,
    // because targetPage never goes below 1.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropGoToPageAction))
        SetGoToPageAction(gotopa_first);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropCreateImageOnly))
        SetCreateImageOnly(false);
}

QString TKClass_KLGoToPage::UserClassName() const
{
    return GetResMessage(kMsgGoToPage);
}

void TKClass_KLGoToURL::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropURLMacro);
}

QString TKClass_KLGoToURL::UserClassName() const
{
    return GetResMessage(kMsgGoToURL);
}

TK_Kolvex* TKClass_KLGoToURL::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

void TKClass_KLGetPortalReport::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Both names are required for a report: GetLinkParams gives up if either of them is empty.
    InitProperty(ClassOf<TK_PropertyString>(), PropLayoutListName);
    InitProperty(ClassOf<TK_PropertyString>(), PropReportName);
    InitKolvexClass(ClassOf<TKClass_KLObjectIDs>(), ObjObjectIDs, 1);
    InitKolvexClass(ClassOf<TKClass_KLQueries>(), ObjQueries, 2);
}

TKClass_KLObjectIDs* TKClass_KLGetPortalReport::ObjectIDs() const
{
    return GetObjectAs<TKClass_KLObjectIDs>(ObjObjectIDs);
}

TKClass_KLQueries* TKClass_KLGetPortalReport::Queries() const
{
    return GetObjectAs<TKClass_KLQueries>(ObjQueries);
}

QString TKClass_KLGetPortalReport::UserClassName() const
{
    return GetResMessage(kMsgGetPortalReport);
}

void TKClass_KLGetPortalReport::TreeViewUI_CreateChildNodes()
{
    // As with the portal page, ids below a time line axis are hidden in the tree but remain part
    // of the request.
    if (!HasAsParent(TimeLineAxisClassID))
        TreeViewUI_AddChildClass(ObjectIDs());
    TreeViewUI_AddChildClass(Queries());
}

TK_Kolvex* TKClass_KLGetPortalReport::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

void TKClass_KLShowDocument::InitProperties()
{
    TK_Kolvex::InitProperties();
    // This text names the document. GetLinkParams fills its macros and sends it as DOCUMENT, and
    // an empty text means that there is no request.
    InitProperty(ClassOf<TK_PropertyString>(), PropParams);
    InitKolvexClass(ClassOf<TKClass_KLObjectIDs>(), ObjObjectIDs, 1);
}

TKClass_KLObjectIDs* TKClass_KLShowDocument::ObjectIDs() const
{
    return GetObjectAs<TKClass_KLObjectIDs>(ObjObjectIDs);
}

QString TKClass_KLShowDocument::UserClassName() const
{
    return GetResMessage(kMsgShowDocument);
}

TK_Kolvex* TKClass_KLShowDocument::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

void TKClass_KLGetPortalData::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropLayoutName);
    // CSV is the default format and the one that GetLinkParams announces with a parameter of its
    // own; for other formats the request carries no format parameter.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPortalDataFormat))
        SetPortalDataFormat(kpdftm_csv);
    InitKolvexClass(ClassOf<TKClass_KLObjectIDs>(), ObjObjectIDs, 1);
    InitKolvexClass(ClassOf<TKClass_KLQueries>(), ObjQueries, 2);
    InitKolvexClass(ClassOf<TKClass_KLQLSettings>(), ObjQLSettings, 3);
}

TKClass_KLObjectIDs* TKClass_KLGetPortalData::ObjectIDs() const
{
    return GetObjectAs<TKClass_KLObjectIDs>(ObjObjectIDs);
}

TKClass_KLQueries* TKClass_KLGetPortalData::Queries() const
{
    return GetObjectAs<TKClass_KLQueries>(ObjQueries);
}

TKClass_KLQLSettings* TKClass_KLGetPortalData::QLSettings() const
{
    return GetObjectAs<TKClass_KLQLSettings>(ObjQLSettings);
}

void TKClass_KLGetPortalData::SetObjectIDsFromList(const TStringList& List)
{
    replaceObjectIDs(*ObjectIDs(), List);
}

QString TKClass_KLGetPortalData::UserClassName() const
{
    return GetResMessage(kMsgGetPortalData);
}

TK_Kolvex* TKClass_KLGetPortalData::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

// ---------------------------------------------------------------------------------------------
// TKClass_KLLink

void TKClass_KLLink::InitProperties()
{
    TK_Kolvex::InitProperties();
    // A new link does nothing until a type is chosen. The action objects below are set up whatever
    // the type is, so code may reach them through their accessors, but only the one that matches
    // LinkType has an effect.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropLinkType))
        SetLinkType(klinkt_None);
    InitKolvexClass(ClassOf<TKClass_KLGetPortalPage>(), ObjLinkGetPortalPage);
    InitKolvexClass(ClassOf<TKClass_KLGoToPage>(), ObjLinkGoToPage);
    InitKolvexClass(ClassOf<TKClass_KLGoToURL>(), ObjLinkGoToURL);
    InitKolvexClass(ClassOf<TKClass_KLGetPortalReport>(), ObjLinkGetPortalReport);
    InitKolvexClass(ClassOf<TKClass_KLShowDocument>(), ObjLinkShowDocument);
    InitProperty(ClassOf<TK_PropertyString>(), PropHREFMacro);
    InitKolvexClass(ClassOf<TKClass_KLGetPortalData>(), ObjLinkGetPortalData);
}

TKClass_KLGetPortalPage* TKClass_KLLink::LinkGetPortalPage() const
{
    return GetObjectAs<TKClass_KLGetPortalPage>(ObjLinkGetPortalPage);
}

TKClass_KLGoToPage* TKClass_KLLink::LinkGoToPage() const
{
    return GetObjectAs<TKClass_KLGoToPage>(ObjLinkGoToPage);
}

TKClass_KLGoToURL* TKClass_KLLink::LinkGoToURL() const
{
    return GetObjectAs<TKClass_KLGoToURL>(ObjLinkGoToURL);
}

TKClass_KLGetPortalReport* TKClass_KLLink::LinkGetPortalReport() const
{
    return GetObjectAs<TKClass_KLGetPortalReport>(ObjLinkGetPortalReport);
}

TKClass_KLShowDocument* TKClass_KLLink::LinkShowDocument() const
{
    return GetObjectAs<TKClass_KLShowDocument>(ObjLinkShowDocument);
}

TKClass_KLGetPortalData* TKClass_KLLink::LinkGetPortalData() const
{
    return GetObjectAs<TKClass_KLGetPortalData>(ObjLinkGetPortalData);
}

// Maps the link type to the action object that is in force; null means that the link has no
// action. The switch has no default branch, so a compiler can warn when a new link type is added
// without a case here. GetLinkParams and AddQueryFieldNames need a matching case as well.
TK_Kolvex* TKClass_KLLink::CurrentAction() const
{
    switch (LinkType()) {
    case klinkt_GetPortalPage: return LinkGetPortalPage();
    case klinkt_GoToPage: return LinkGoToPage();
    case klinkt_GoToURL: return LinkGoToURL();
    case klinkt_GetPortalReport: return LinkGetPortalReport();
    case klinkt_ShowDocument: return LinkShowDocument();
    case klinkt_GetPortalData: return LinkGetPortalData();
    case klinkt_None: break;
    }
    return nullptr;
}

bool TKClass_KLLink::LinkTypeAvailable(TKLinkType Type) const
{
    // A page move makes sense only where there are pages to turn, so it is offered below an
    // element of the DrawVarText class; other link types are offered everywhere.
    return Type != klinkt_GoToPage || HasAsParent(DrawVarTextClassID);
}

// Tells which layout the link leads to, for the two types that name a single one. The name is
// returned as stored, with its macros unfilled, and may be empty although the result is true. For
// other types the caller's string is cleared, so no earlier name survives in it.
bool TKClass_KLLink::GetDestinationLayout(QString& LayoutName) const
{
    switch (LinkType()) {
    case klinkt_GetPortalPage: LayoutName = LinkGetPortalPage()->LayoutName(); return true;
    case klinkt_GetPortalData: LayoutName = LinkGetPortalData()->LayoutName(); return true;
    default: break;
    }
    LayoutName.clear();
    return false;
}

QString TKClass_KLLink::UserClassName() const
{
    return GetResMessage(kMsgPortalLink);
}

void TKClass_KLLink::TreeViewUI_CreateChildNodes()
{
    // Only the action in force gets a node; settings of the other actions stay out of sight while
    // another type is chosen.
    if (TK_Kolvex* action = CurrentAction())
        TreeViewUI_AddChildClass(action);
}

TK_Kolvex* TKClass_KLLink::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

// ---------------------------------------------------------------------------------------------
// Conditional links

void TKClass_KLConditionLink::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropConditionLinkName);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropConditionLinkType))
        SetConditionLinkType(tcl_withoutcondition);
    InitProperty(ClassOf<TK_PropertyString>(), PropCondition);
    // Format 2 is the one for which FindTrueCondition turns decimal commas into points before it
    // compares, so a new condition treats the cell text that way unless told otherwise.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropCellTextFormat))
        SetCellTextFormat(2);
    InitKolvexClass(ClassOf<TKClass_KLLink>(), ObjKLLink, 1);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropFontColor);
}

TKClass_KLLink* TKClass_KLConditionLink::KLLink() const
{
    return GetObjectAs<TKClass_KLLink>(ObjKLLink);
}

// Builds the caption of a list entry from its number and its name, or from the start of the
// condition if it has no name. SortID 2 with the condition "Status = 'open' and Year > 3" gives
// "2.) Status = 'open'...", since the first 15 characters are kept. With neither name nor
// condition the caption is just "2".
QString ConditionItemCaption(qint32 SortID, const QString& Name, const QString& Condition)
{
    const QString number = QString::number(SortID);
    QString caption = Name;
    if (caption.isEmpty()) {
        caption = Condition.left(kConditionCaptionLength);
        // Dots appear only when something was cut off; a condition of exactly 15 characters is
        // shown whole and without them.
        if (Condition.size() > kConditionCaptionLength)
            caption += QStringLiteral("...");
    }
    return caption.isEmpty() ? number : number + QStringLiteral(".) ") + caption;
}

QString TKClass_KLConditionLink::UserClassName() const
{
    return ConditionItemCaption(SortID, ConditionLinkName(), Condition());
}

TK_KolvexClass TKClass_KLConditionLink::GetFrameClass(TK_Kolvex* referenceObject) const
{
    // Below a time line axis or a picture a different, reduced frame edits the link; elsewhere the
    // general choice of the base class applies.
    if (HasAsParent(TimeLineAxisClassID) || HasAsParent(DrawPictureClassID))
        return ClassOf<TKFrame_KLConditionLink_NameOnly>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}

TK_Kolvex* TKClass_KLConditionLink::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

void TKClass_KLConditionLinks::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KLConditionLink>());
}

TKClass_KLConditionLink* TKClass_KLConditionLinks::ConditionLink(qsizetype index) const
{
    return ObjectAs<TKClass_KLConditionLink>(CollectionItemClass(index));
}

TKClass_KLConditionLink* TKClass_KLConditionLinks::AddConditionLink()
{
    // The new link goes to the end, and the order counts: FindTrueCondition takes the first match,
    // so a link added behind one without a condition is reached only if that one is skipped as an
    // impossible page move.
    return addItem<TKClass_KLConditionLink>(*this);
}

QString TKClass_KLConditionLinks::UserClassName() const
{
    return GetResMessage(kMsgPortalLinks);
}

void TKClass_KLConditionLinks::GetCollectionClassInfo(TCollectionOptions& options) const
{
    linkCollectionInfo(*this, ClassOf<TKClass_KLConditionLink>(), options);
    // A time line axis takes a single conditional link. The limit has to be set after the shared
    // options, which are filled in from the base class.
    if (HasAsParent(TimeLineAxisClassID))
        options.MaxItemCount = 1;
}

// ---------------------------------------------------------------------------------------------
// TKClass_KLPortalLink, TKClass_KLLinkParams

void TKClass_KLPortalLink::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropMFrameObjIndex))
        SetMFrameObjIndex(1);
    InitKolvexClass(ClassOf<TKClass_KLConditionLinks>(), ObjKLConditionLinks, 1);
}

TKClass_KLConditionLinks* TKClass_KLPortalLink::KLConditionLinks() const
{
    return GetObjectAs<TKClass_KLConditionLinks>(ObjKLConditionLinks);
}

QString TKClass_KLPortalLink::UserClassName() const
{
    return GetResMessage(kMsgPortalLink);
}

void TKClass_KLLinkParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropKolvexServiceAction);
    InitProperty(ClassOf<TK_PropertyString>(), PropURLParams);
    InitProperty(ClassOf<TK_PropertyString>(), PropHREFMacro);
}

// The page number belongs to one request and is not among the properties set up above. Zero stands
// for "no page move", which cannot be confused with a target, since targetPage returns 1 or more.
void TKClass_KLLinkParams::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ClientJumpPageNumber = 0;
}

// ---------------------------------------------------------------------------------------------
// Requests

namespace TK_KLLink_impl {
namespace {

constexpr quint16 kMsgCalculatedParameters = 3308;
constexpr quint16 kMsgCellContents = 3439;
constexpr quint16 kMsgObjectCount = 4133;
const QString kLinkPageAction = QStringLiteral("/getportalpage?");

// How a value filled from data enters a text.
enum class TFillMode { Request, Html };

// A value filled from data, with every character that would change a request's structure
// percent-encoded (as UTF-8), and those beyond U+00FF as well, which the request scrambler of
// the image map cannot take.
QString encodeRequestValue(const QString& value)
{
    // These characters separate or mark parts of a request: "&" and "=" parameters, "+" the
    // sub-parameters of a query, "#" the fragment, "%" an escape that is already there. The dollar
    // sign is not among them, so a macro that could not be filled keeps its delimiters;
    // PortalRequestLiteral encodes it separately.
    static const QString structural = QStringLiteral("&=+%#?\"'");
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        const char16_t u = c.unicode();
        // Printable ASCII and the printable part of Latin-1 pass unchanged; spaces, control
        // characters and the range 0x80 to 0x9F do not. "A&B ü" becomes "A%26B%20ü". The no-break
        // space U+00A0 lies in the permitted range but is encoded too, because isSpace holds for
        // it.
        if (!structural.contains(c) && !c.isSpace() && u >= 0x20 && u != 0x7F && (u < 0x80 || u >= 0xA0) &&
            u <= 0xFF) {
            result += c;
            continue;
        }
        // A character beyond U+FFFF takes two UTF-16 units, which have to be converted together to
        // give its four UTF-8 bytes. Converted one by one, the halves would not yield the
        // character. The extra step of the index then skips the second half.
        const bool pair = c.isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate();
        const QByteArray bytes = value.mid(i, pair ? 2 : 1).toUtf8();
        if (pair)
            ++i;
        // The cast to an unsigned byte matters where char is signed: 0xC4 would otherwise be
        // formatted as a negative number. Padding to two digits keeps a tab as "%09", since an
        // escape needs exactly two hex digits.
        for (const char b : bytes)
            result += u'%' + QString::number(quint8(b), 16).toUpper().rightJustified(2, u'0');
    }
    return result;
}

// Fills the macros of the link's texts one by one, so that only what comes from data is
// encoded.
class TLinkFiller {
public:
    // The value list is kept by reference, so it has to outlive the filler; a temporary must not
    // be passed here. The structure, record and project are borrowed as well and may be null.
    TLinkFiller(const QString& FrameObjectID, const TKClass_TableStructure* Structure, const TKClass_Record* Record,
                TKClass_KolvexObject* Project, const TKClass_KolvexObject::TTranslateValueList& Values)
        : FFrameObjectID(FrameObjectID), FStructure(Structure), FRecord(Record), FProject(Project), FValues(Values)
    {
    }

    // Copies the text between macros unchanged and encodes just the filled values. That way a
    // link's author can write "a=1&b=$NAME$" with a working "&", while an "&" inside the value of
    // NAME arrives as "%26". Encoding the finished text would destroy the author's own separators.
    QString Fill(const QString& text, TFillMode mode = TFillMode::Request)
    {
        QString result;
        qsizetype pos = 0;
        while (pos < text.size()) {
            const qsizetype open = text.indexOf(u'$', pos);
            const qsizetype close = open < 0 ? -1 : text.indexOf(u'$', open + 1);
            // A dollar sign without a partner starts no macro; the rest of the text, including
            // that sign, is taken over literally.
            if (close < 0) {
                result += text.mid(pos);
                break;
            }
            result += text.mid(pos, open - pos);
            // The macro is passed on with both of its dollar signs: in "a$X$b" it is "$X$", and
            // reading resumes at "b". Filled values are not scanned again by this loop.
            const QString macro = text.mid(open, close - open + 1);
            const QString value = FillMacro(macro);
            result += mode == TFillMode::Html ? EscapeLinkMapAttribute(value) : encodeRequestValue(value);
            pos = close + 1;
        }
        return result;
    }

private:
    // Chooses the source of the value. With a project, the general data is translated first and
    // the record's data second; without one, a record and its structure are enough. With neither,
    // the macro itself comes back and remains visible in the result.
    QString FillMacro(const QString& macro)
    {
        if (FProject) {
            QString value = FProject->Translate_GeneralDataINVID(macro, FFrameObjectID, &FValues, {}, 0);
            if (FRecord && FStructure)
                value = FProject->TRANSLATE_RecordData(value, FRecord, FStructure, {}, 0);
            return value;
        }
        if (FRecord && FStructure) {
            // The helper object is made on first use and kept, so a link with many macros prepares
            // the basic macros once. Links that have a project or no record never need it.
            if (!FBasic) {
                FBasic = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
                FBasic->RUNTIME_PrepareBasicMacros();
            }
            return FBasic->TRANSLATE_RecordDataExtended(macro, FRecord, FStructure, &FValues, {}, 0);
        }
        return macro;
    }

    QString FFrameObjectID;
    const TKClass_TableStructure* FStructure;
    const TKClass_Record* FRecord;
    TKClass_KolvexObject* FProject;
    const TKClass_KolvexObject::TTranslateValueList& FValues;
    TKOwned<TKClass_KolvexObject> FBasic;
};

void appendObjectIDs(QString& params, const TKClass_KLObjectIDs* ids, TLinkFiller& filler)
{
    // Ids are numbered from 1 in collection order, as in "&ObjectID1=17&ObjectID2=18". The leading
    // "&" presumes that the caller has already written a first parameter. A missing collection
    // adds nothing.
    for (qsizetype i = 0; ids && i < ids->Count(); ++i)
        params += QStringLiteral("&ObjectID") + QString::number(i + 1) + u'=' + filler.Fill(ids->ObjectID(i)->ObjectID());
}

// Writes a query and its parameters as one group, as in "&Query1=Sales+Param1=2024+Param2=EU".
// Parameter numbers start again at 1 for the next query. The "+" that joins them stays unambiguous
// because a "+" inside a filled value is encoded as "%2B".
void appendQueries(QString& params, const TKClass_KLQueries* queries, TLinkFiller& filler)
{
    for (qsizetype i = 0; queries && i < queries->Count(); ++i) {
        const TKClass_KLQuery* query = queries->Query(i);
        params += QStringLiteral("&Query") + QString::number(i + 1) + u'=' + filler.Fill(query->QueryName());
        const TKClass_KLQueryParams* values = query->QueryParams();
        for (qsizetype m = 0; values && m < values->Count(); ++m)
            params += QStringLiteral("+Param") + QString::number(m + 1) + u'=' + filler.Fill(values->QueryParam(m)->Param());
    }
}

// Follows the same grouping as the queries, as in "&QLConfig1=512+Param1=A" for class id 512. The
// id is a plain number and needs no filling; the position of a parameter links it to its
// description, so empty values are written too and do not shift the later ones.
void appendQLSettings(QString& params, const TKClass_KLQLSettings* settings, TLinkFiller& filler)
{
    for (qsizetype i = 0; settings && i < settings->Count(); ++i) {
        const TKClass_KLQLSetting* setting = settings->QLSetting(i);
        params += QStringLiteral("&QLConfig") + QString::number(i + 1) + u'=' + QString::number(setting->QVClassID());
        const TKClass_KLQLSettingParams* values = setting->QVCParams();
        for (qsizetype m = 0; values && m < values->Count(); ++m)
            params += QStringLiteral("+Param") + QString::number(m + 1) + u'=' +
                      filler.Fill(values->QLSettingParam(m)->Param());
    }
}

// The current request's query without PORTAL and with PageNumber set to the page.
QString pageRequest(const QString& serviceQuery, qint32 page)
{
    QStringList parts;
    bool pageSet = false;
    for (const QString& part : serviceQuery.split(u'&')) {
        const QString trimmed = TrimText(part);
        if (trimmed.isEmpty())
            continue;
        const QString name = TrimText(trimmed.section(u'=', 0, 0));
        if (name.compare(QStringLiteral("PORTAL"), Qt::CaseInsensitive) == 0)
            continue;
        if (name.compare(QStringLiteral("PageNumber"), Qt::CaseInsensitive) == 0) {
            parts.append(QStringLiteral("PageNumber=") + QString::number(page));
            pageSet = true;
            continue;
        }
        parts.append(trimmed);
    }
    // A request that did not mention a page yet gets the parameter at its end; otherwise the new
    // number has already taken the place of the old one.
    if (!pageSet)
        parts.append(QStringLiteral("PageNumber=") + QString::number(page));
    return parts.join(u'&');
}

// The target of a page move from the page facts.
qint32 targetPage(TGoToPageAction action, const TPageInformation& info)
{
    // A tiled quick layout counts its pages separately from the document, so the current and the
    // last page have to come from the same pair of fields. Mixing them would limit the move by the
    // wrong count.
    const bool tiled = info.IsTiledQuickLayout;
    const qint32 current = tiled ? info.Tiled_CurrentPage : qint32(info.LinkMapItemsPageNumber);
    const qint32 last = tiled ? info.Tiled_MaxPageCount : info.PageCount;
    qint32 page = 1;
    switch (action) {
    case gotopa_first: page = 1; break;
    case gotopa_prev: page = current - 1; break;
    case gotopa_next: page = current + 1; break;
    case gotopa_last: page = last; break;
    }
    // Keeps the target between 1 and the last page: back from page 1 gives 0 and ends at 1, and
    // forward from page 5 of 5 gives 6 and ends at 5. The inner maximum covers a page count of 0,
    // for which the result is still 1.
    return std::max(1, std::min(page, std::max(1, last)));
}

TKClass_GraphicElementar* elementOf(const TK_Kolvex& object)
{
    // Null if the object does not sit below a graphic element, for instance a link that stands
    // alone; the callers then go without page facts and calculated values.
    return ObjectAs<TKClass_GraphicElementar>(object.GetParentGraphicElementar());
}

// A text taken whole as a field name: one "$" off each end, ":" as ".", upper case, once.
void addWholeName(const QString& text, TStringList& list)
{
    // "$Orders:Id$" is listed as "ORDERS.ID". Because the whole text counts as a name, plain text
    // without dollar signs is listed too: "Sales" gives "SALES". Normalizing before the lookup
    // makes different spellings of one field count as the same entry.
    QString name = StripEnclosingChar(text, u'$').toUpper();
    name.replace(u':', u'.');
    if (!name.isEmpty() && list.IndexOf(name) < 0)
        list.Add(name);
}

void addObjectIDNames(const TKClass_KLObjectIDs* ids, TStringList& list)
{
    for (qsizetype i = 0; ids && i < ids->Count(); ++i)
        addWholeName(ids->ObjectID(i)->ObjectID(), list);
}

void addQueryNames(const TKClass_KLQueries* queries, TStringList& list)
{
    for (qsizetype i = 0; queries && i < queries->Count(); ++i) {
        const TKClass_KLQuery* query = queries->Query(i);
        addWholeName(query->QueryName(), list);
        // Parameters may mix fixed text with several macros, so they are searched for macro names,
        // whereas the query's name above is taken whole.
        for (qsizetype m = 0; m < query->QueryParams()->Count(); ++m)
            GetMacroNamesDistinct(query->QueryParams()->QueryParam(m)->Param(), list);
    }
}

// The class id of a setting is a number and mentions no field, so only the parameter values are
// searched.
void addQLSettingNames(const TKClass_KLQLSettings* settings, TStringList& list)
{
    for (qsizetype i = 0; settings && i < settings->Count(); ++i) {
        const TKClass_KLQLSettingParams* values = settings->QLSetting(i)->QVCParams();
        for (qsizetype m = 0; m < values->Count(); ++m)
            GetMacroNamesDistinct(values->QLSettingParam(m)->Param(), list);
    }
}

} // namespace
} // namespace TK_KLLink_impl

// Turns the link into a service action and its parameters, and returns false if there is nothing
// to request. Type by type, a missing mandatory name ends the call early. The results are written
// to LinkParams only at the end, apart from the page number of a page move.
bool TKClass_KLLink::GetLinkParams(TKClass_KLLinkParams& LinkParams, const QString& FrameObjectID,
                                   const TKClass_TableStructure* TableStructure, const TKClass_Record* Record,
                                   TKClass_KolvexObject* ProjectObject) const
{
    // Cleared first, so that an early return leaves no action or parameters of a previous call
    // behind in a reused object.
    LinkParams.SetKolvexServiceAction(QString());
    LinkParams.SetURLParams(QString());
    TLTO_CalculatedLocTypeVars variables;
    TKClass_GraphicElementar* element = elementOf(*this);
    // The element contributes calculated values such as its object count. Without an element the
    // link can still be filled from the record and the project.
    if (element)
        element->CALCVARS_AddGraphicInfo(variables, element->ObjectCountFromGroup());
    // Needs a name of its own: the filler keeps a reference to the list, so the list has to live
    // until the last text is filled.
    const TKClass_KolvexObject::TTranslateValueList values = variables.ValueList();
    TLinkFiller filler(FrameObjectID, TableStructure, Record, ProjectObject, values);

    QString action;
    QString params;
    switch (LinkType()) {
    case klinkt_GetPortalPage: {
        const TKClass_KLGetPortalPage* page = LinkGetPortalPage();
        if (page->LayoutName().isEmpty())
            return false;
        action = kLinkPageAction;
        // The first parameter has no "&", because the action already ends in "?"; the helpers
        // called below put one in front of what they add.
        params = QStringLiteral("LAYOUT=") + filler.Fill(page->LayoutName());
        if (page->CreateImageOnly())
            params += QStringLiteral("&IMAGEONLY=1");
        appendObjectIDs(params, page->ObjectIDs(), filler);
        appendQueries(params, page->Queries(), filler);
        appendQLSettings(params, page->QLSettings(), filler);
        break;
    }
    case klinkt_GoToPage: {
        TPageInformation info;
        // A page move repeats the current request for another page. Without the page facts there
        // is no request to repeat, and the link yields nothing.
        if (!element || !element->PORTAL_GetGraphicPageInfo(info))
            return false;
        const qint32 page = targetPage(LinkGoToPage()->GoToPageAction(), info);
        // The client can use the number to move directly, while the request below describes the
        // same move for the service. Both use the same limited page, so they cannot disagree.
        LinkParams.ClientJumpPageNumber = page;
        action = kLinkPageAction;
        // The query is an existing request whose values were put together earlier, so it does not
        // go through the filler.
        params = pageRequest(info.PortalServiceQuery, page);
        if (LinkGoToPage()->CreateImageOnly())
            params += QStringLiteral("&IMAGEONLY=1");
        break;
    }
    case klinkt_GoToURL:
        params = filler.Fill(LinkGoToURL()->URLMacro());
        // Tested after filling, because a macro can supply the beginning of the address, and the
        // unfilled text would not show what it turns into. The action stays empty for this type;
        // the address is complete in the parameters.
        if (IsScriptCapableAddress(params))
            return false;
        break;
    case klinkt_GetPortalReport: {
        const TKClass_KLGetPortalReport* report = LinkGetPortalReport();
        if (report->LayoutListName().isEmpty() || report->ReportName().isEmpty())
            return false;
        action = QStringLiteral("/getportalreport?");
        params = QStringLiteral("LAYOUTLIST=") + filler.Fill(report->LayoutListName()) + QStringLiteral("&REPORTNAME=") +
                 filler.Fill(report->ReportName());
        // Ids come before queries here as in the other requests; there are no quick-view settings,
        // since a report has none.
        appendObjectIDs(params, report->ObjectIDs(), filler);
        appendQueries(params, report->Queries(), filler);
        break;
    }
    case klinkt_ShowDocument: {
        const TKClass_KLShowDocument* document = LinkShowDocument();
        if (document->Params().isEmpty())
            return false;
        action = QStringLiteral("/showdocument?");
        params = QStringLiteral("DOCUMENT=") + filler.Fill(document->Params());
        appendObjectIDs(params, document->ObjectIDs(), filler);
        break;
    }
    case klinkt_GetPortalData: {
        const TKClass_KLGetPortalData* data = LinkGetPortalData();
        if (data->LayoutName().isEmpty())
            return false;
        action = QStringLiteral("/getportaldata?");
        params = QStringLiteral("LAYOUT=") + filler.Fill(data->LayoutName());
        if (data->PortalDataFormat() == kpdftm_csv)
            params += QStringLiteral("&Dataformat=1");
        appendObjectIDs(params, data->ObjectIDs(), filler);
        appendQueries(params, data->Queries(), filler);
        appendQLSettings(params, data->QLSettings(), filler);
        break;
    }
    case klinkt_None: break;
    }
    LinkParams.SetKolvexServiceAction(action);
    LinkParams.SetURLParams(params);
    // This text ends up in an HTML attribute and not in a query, so its values are escaped for
    // HTML. It is filled for a link without an action as well, although the call then returns
    // false because the parameters are empty.
    LinkParams.SetHREFMacro(filler.Fill(HREFMacro(), TFillMode::Html));
    return !params.isEmpty();
}

// Collects the fields whose values GetLinkParams will need, so that they can be read along with
// the data. The two methods have to stay in step: a text that is filled there but not searched
// here leaves its fields out of the list. Names are added to what the list already holds.
void TKClass_KLLink::AddQueryFieldNames(TStringList& List) const
{
    switch (LinkType()) {
    case klinkt_GetPortalPage: {
        const TKClass_KLGetPortalPage* page = LinkGetPortalPage();
        addWholeName(page->LayoutName(), List);
        addObjectIDNames(page->ObjectIDs(), List);
        addQueryNames(page->Queries(), List);
        addQLSettingNames(page->QLSettings(), List);
        break;
    }
    case klinkt_GetPortalData: {
        const TKClass_KLGetPortalData* data = LinkGetPortalData();
        addWholeName(data->LayoutName(), List);
        addObjectIDNames(data->ObjectIDs(), List);
        addQueryNames(data->Queries(), List);
        addQLSettingNames(data->QLSettings(), List);
        break;
    }
    // An address mixes fixed text and macros, so only the macro names count; taken whole, the
    // address itself would be listed as a field.
    case klinkt_GoToURL: GetMacroNamesDistinct(LinkGoToURL()->URLMacro(), List); break;
    case klinkt_GetPortalReport: {
        const TKClass_KLGetPortalReport* report = LinkGetPortalReport();
        addWholeName(report->LayoutListName(), List);
        addWholeName(report->ReportName(), List);
        addObjectIDNames(report->ObjectIDs(), List);
        addQueryNames(report->Queries(), List);
        break;
    }
    case klinkt_ShowDocument:
        GetMacroNamesDistinct(LinkShowDocument()->Params(), List);
        addObjectIDNames(LinkShowDocument()->ObjectIDs(), List);
        break;
    // A page move takes its request from the page facts and reads no field of its own.
    case klinkt_GoToPage:
    case klinkt_None: break;
    }
    // Runs for all types, because the HREF text is filled whatever the link's action is.
    GetMacroNamesDistinct(HREFMacro(), List);
}

// Tells whether a page move would lead anywhere, so that FindTrueCondition can pass over a "next"
// link on the last page. Links of other types are always possible, and so is a page move whose
// page facts are unknown.
bool TKClass_KLConditionLink::CheckCanGoToPage() const
{
    const TKClass_KLLink* link = KLLink();
    if (!link || link->LinkType() != klinkt_GoToPage)
        return true;
    TKClass_GraphicElementar* element = elementOf(*this);
    TPageInformation info;
    if (!element || !element->PORTAL_GetGraphicPageInfo(info))
        return true;
    const bool backwards = link->LinkGoToPage()->GoToPageAction() == gotopa_first ||
                           link->LinkGoToPage()->GoToPageAction() == gotopa_prev;
    // Tiled layouts are judged by objects, not by pages. With 4 objects to a frame and 12 in
    // total, start index 4 allows a move forward because 8 is below 12; start index 8 does not,
    // because 12 is not below 12. Going back needs a start index other than 0.
    if (info.IsTiledQuickLayout)
        return backwards ? info.Tiled_ObjectStartIndex != 0
                         : info.Tiled_ObjectStartIndex + info.Tiled_SingleFrameCount < info.Tiled_KOMObjectCount;
    const TKClass_Graphic* graphic = element->GetParentGraphic();
    // The page active in the graphic takes precedence; the page number of the link map is used
    // only when the element has no parent graphic.
    const qint32 active = graphic ? graphic->GetActiveGraphPage() : qint32(info.LinkMapItemsPageNumber);
    return backwards ? active != 1 : active < info.PageCount;
}

// Offers the names that can be inserted into a condition. Set between dollar signs, "%ObjectCount"
// gives exactly the macro that FindTrueCondition replaces, so a name changed here has to change
// there too. Callers that have no object count leave that node out.
void AddCellTextParameterNodes(TKClass_KolvexTree& Tree, bool WithObjectCount)
{
    TKClass_KolvexTreeNode* node =
        Tree.AddNameDescriptorNode(nullptr, kMsgCalculatedParameters, QStringLiteral("CALCPARS"), -1, nullptr);
    Tree.AddNameDescriptorNode(node, kMsgCellContents, QStringLiteral("%CELLTEXT"), -1, nullptr);
    if (WithObjectCount)
        Tree.AddNameDescriptorNode(node, kMsgObjectCount, QStringLiteral("%ObjectCount"), -1, nullptr);
}

void TKClass_KLConditionLink::BuildCellTextParameters(TKClass_KolvexTree& Tree) const
{
    AddCellTextParameterNodes(Tree, true);
}

// Returns the first link whose condition holds, so the order of the collection is the order of
// precedence. Null means that none applies. A link without a condition matches at once and hides
// those behind it, which is why it belongs at the end as a fallback.
TKClass_KLConditionLink* TKClass_KLConditionLinks::FindTrueCondition(const QString& CellText,
                                                                     const TKClass_Record* Record, qint32 ObjectCount,
                                                                     const TKClass_TableStructure* TableStructure) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KLConditionLink* link = ConditionLink(i);
        if (!link || !link->CheckCanGoToPage())
            continue;
        switch (link->ConditionLinkType()) {
        case tcl_withoutcondition: return link;
        case tcl_recordcondition: {
            // Leaving the switch moves on to the next link. An empty condition therefore never
            // matches; a link that should always apply has to be of the type without a condition.
            if (!TableStructure || link->Condition().isEmpty())
                break;
            bool missing = false;
            if (EvaluateRecordCondition(link->Condition(), Record, TableStructure->FieldDefs(), u'_', u'%', missing,
                                        false))
                return link;
            break;
        }
        case tcl_resultcondition: {
            if (link->Condition().isEmpty())
                break;
            // The object count is put in as a number before the condition is evaluated: with 5
            // objects "$%ObjectCount$ > 3" becomes "5 > 3". The case of the macro's letters does
            // not matter.
            const QString condition =
                ReplaceAllNoCase(link->Condition(), QStringLiteral("$%ObjectCount$"), QString::number(ObjectCount));
            QString value = CellText;
            // The text is a displayed value in local notation and is brought into a uniform form
            // first. For format 2 "3,5" becomes "3.5"; for format 4 a local date is rewritten in
            // day, month, year order. Other formats are compared as they stand.
            if (link->CellTextFormat() == 2)
                value.replace(u',', u'.');
            else if (link->CellTextFormat() == 4)
                value = LocalDateToDMY(value);
            if (EvaluateValueCondition(value, condition, link->CellTextFormat(), u'_', u'%', false))
                return link;
            break;
        }
        }
    }
    return nullptr;
}

void TKClass_KLConditionLinks::AddQueryFieldNames(TStringList& List) const
{
    // Goes through all links, not just a matching one, because which condition holds is known only
    // once the record has been read, and its fields have to be requested before that.
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_KLConditionLink* link = ConditionLink(i);
        if (!link)
            continue;
        // Only record conditions refer to fields. A result condition is compared with the cell
        // text and the object count, which are passed in directly.
        if (link->ConditionLinkType() == tcl_recordcondition)
            GetMacroNamesDistinct(link->Condition(), List);
        if (const TKClass_KLLink* target = link->KLLink())
            target->AddQueryFieldNames(List);
    }
}

// Encodes a text that is to be taken literally, with no macros in it. The dollar sign is replaced
// after the general encoding: done before it, the "%" of "%24" would be encoded again and give
// "%2524". "A$B&C" becomes "A%24B%26C".
QString PortalRequestLiteral(const QString& Value)
{
    QString encoded = TK_KLLink_impl::encodeRequestValue(Value);
    encoded.replace(u'$', QStringLiteral("%24"));
    return encoded;
}
