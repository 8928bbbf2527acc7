// STORED FORMAT: portal links, their actions, parameters and conditional links. A change needs a
// round-trip test.
#include "graphics/document/TK_KLLink.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_QVConfigs.h"

namespace TK_KLLink_impl {
namespace {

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
    return ObjectAs<T>(collection.AddClassToCollection(ClassOf<T>()));
}

// The object ids replaced by one per line.
void replaceObjectIDs(TKClass_KLObjectIDs& ids, const TStringList& list)
{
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

QString TKClass_KLQLSetting::UserClassName() const
{
    const TK_KolvexClass cls = GetKolvexClass(QVClassID());
    if (!cls)
        return GetResMessage(kMsgNotDefined);
    const TKOwned<TK_Kolvex> sample = CreateRoot(cls);
    QString name = sample->UserClassName();
    if (const auto* setting = ObjectAs<const TKClass_QVC_Elementar>(sample.get()))
        name += QStringLiteral(" (") + GetResMessageFmt(kMsgParametersRequired, {setting->GetPortalParameterInfo(nullptr)}) +
                u')';
    return name;
}

qint32 TKClass_KLQLSetting::ClassImageIndex() const
{
    QString name;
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

QString TKClass_KLQLSettingParam::UserClassName() const
{
    const auto* setting = ObjectAs<const TKClass_KLQLSetting>(GetParentClass(ClassOf<TKClass_KLQLSetting>()));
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
    return Type != klinkt_GoToPage || HasAsParent(DrawVarTextClassID);
}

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
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropCellTextFormat))
        SetCellTextFormat(2);
    InitKolvexClass(ClassOf<TKClass_KLLink>(), ObjKLLink, 1);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropFontColor);
}

TKClass_KLLink* TKClass_KLConditionLink::KLLink() const
{
    return GetObjectAs<TKClass_KLLink>(ObjKLLink);
}

QString TKClass_KLConditionLink::UserClassName() const
{
    const QString number = QString::number(SortID);
    QString caption = ConditionLinkName();
    if (caption.isEmpty()) {
        const QString condition = Condition();
        caption = condition.left(kConditionCaptionLength);
        if (condition.size() > kConditionCaptionLength)
            caption += QStringLiteral("...");
    }
    return caption.isEmpty() ? number : number + QStringLiteral(".) ") + caption;
}

TK_KolvexClass TKClass_KLConditionLink::GetFrameClass(TK_Kolvex* referenceObject) const
{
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
    return addItem<TKClass_KLConditionLink>(*this);
}

QString TKClass_KLConditionLinks::UserClassName() const
{
    return GetResMessage(kMsgPortalLinks);
}

void TKClass_KLConditionLinks::GetCollectionClassInfo(TCollectionOptions& options) const
{
    linkCollectionInfo(*this, ClassOf<TKClass_KLConditionLink>(), options);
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

void TKClass_KLLinkParams::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ClientJumpPageNumber = 0;
}
