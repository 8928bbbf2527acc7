#include "db/project/TK_KQResult.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "core/util/NumberParsing.h"
#include "db/project/PJ_Services.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"

namespace TK_KQResult_impl {
namespace {

// The first ten characters of a location: the project id and the number with four digits.
QString locationKey(const QString& PrjID, qint32 LocID)
{
    return PrjID + QString::number(LocID).rightJustified(4, u'0');
}

template <class T>
void registerUnlessTaken(quint16 id)
{
    if (!GetKolvexClass(id))
        RegisterModelClass<T>(id);
}

} // namespace
} // namespace TK_KQResult_impl

// ---------------------------------------------------------------------------------------------
// TKClass_KQResultObject

void TKClass_KQResultObject::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropObjectType))
        SetPVByte(PropObjectType, tmofot_location);
    InitProperty(ClassOf<TK_PropertyString>(), PropObjectIdent);
    InitProperty(ClassOf<TK_PropertyString>(), PropVisName);
}

void TKClass_KQResultObject::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    HasINV = false;
    HasADC = false;
    ExternalID.clear();
    KeepSequence = false;
    FGoogleX = 0;
    FGoogleY = 0;
    ParentSingleQuery = nullptr;
}

void TKClass_KQResultObject::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* hit = ObjectAs<TKClass_KQResultObject>(const_cast<TK_Kolvex*>(source))) {
        HasINV = hit->HasINV;
        HasADC = hit->HasADC;
        ExternalID = hit->ExternalID;
    }
}

QString TKClass_KQResultObject::GetPRJID() const
{
    return ObjectIdent().left(6);
}

qint32 TKClass_KQResultObject::GetLocationID() const
{
    return TextToInt32(ObjectIdent().mid(6, 4));
}

QString TKClass_KQResultObject::GetSVObjectID() const
{
    return ObjectIdent().left(10);
}

QString TKClass_KQResultObject::INVTYPE() const
{
    return ObjectIdent().mid(10, 3);
}

bool TKClass_KQResultObject::FullLocationIDCalulated() const
{
    return INVTYPE() != QStringLiteral("???");
}

qint32 TKClass_KQResultObject::GetKOMImageIndex() const
{
    // measurements and documents, documents only, measurements only, neither
    const qint32 base = IsMesPoint() ? 242 : 229;
    if (HasINV && HasADC)
        return base + 1;
    if (HasADC)
        return base + 2;
    if (HasINV)
        return base;
    return base + 3;
}

qint32 TKClass_KQResultObject::ClassImageIndex() const
{
    return IsMesPoint() ? 98 : 97;
}

// ---------------------------------------------------------------------------------------------
// TKClass_KQResultObjects

void TKClass_KQResultObjects::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KQResultObject>());
}

void TKClass_KQResultObjects::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_onlymovedeletebuttons;
    options.CollectionClass = TK_KolvexClass::Of<TKClass_KQResultObject>();
}

TKClass_KQResultObject* TKClass_KQResultObjects::FindObject(TKQResultObjectType Type, const QString& ID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KQResultObject* hit = Object(i);
        if (hit && hit->ObjectType() == Type && hit->ObjectIdent() == ID)
            return hit;
    }
    return nullptr;
}

TKClass_KQResultObject* TKClass_KQResultObjects::FindLocationObject(const QString& PrjID, qint32 LocID) const
{
    const QString key = TK_KQResult_impl::locationKey(PrjID, LocID);
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KQResultObject* hit = Object(i);
        if (hit && hit->IsLocation() && hit->GetSVObjectID() == key)
            return hit;
    }
    return nullptr;
}

TKClass_KQResultObject* TKClass_KQResultObjects::AddObject(TKQResultObjectType Type, const QString& ObjectIdent,
                                                           const QString& Name)
{
    auto* hit = static_cast<TKClass_KQResultObject*>(AddClassToCollection(ClassOf<TKClass_KQResultObject>()));
    hit->SetObjectType(Type);
    hit->SetObjectIdent(ObjectIdent);
    hit->SetVisName(Name);
    return hit;
}

TKClass_KQResultObject* TKClass_KQResultObjects::AddLocationObject(const QString& PrjID, qint32 LocID,
                                                                   const QString& Name)
{
    return AddObject(tmofot_location, TK_KQResult_impl::locationKey(PrjID, LocID) + QStringLiteral("???000"), Name);
}

TKClass_KQResultObject* TKClass_KQResultObjects::AddLocationObject(const QString& ObjectIdent, const QString& Name)
{
    return AddObject(tmofot_location, ObjectIdent, Name);
}

TKClass_KQResultObject* TKClass_KQResultObjects::AddMesPointObject(const QString& ObjectIdent, const QString& Name)
{
    return AddObject(tmofot_mespoint, ObjectIdent, Name);
}

bool TKClass_KQResultObjects::UseThisProject(const QString& PrjID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_KQResultObject* hit = Object(i);
        if (hit && hit->GetPRJID().compare(PrjID, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TKClass_KQResultObjects::OnlyLocations() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_KQResultObject* hit = Object(i);
        if (hit && !hit->IsLocation())
            return false;
    }
    return true;
}

bool TKClass_KQResultObjects::OnlyMesPoints() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_KQResultObject* hit = Object(i);
        if (hit && !hit->IsMesPoint())
            return false;
    }
    return true;
}

void TKClass_KQResultObjects::GetObjectIDs(TStringList& List) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_KQResultObject* hit = Object(i))
            List.Add(hit->ObjectIdent());
    }
}

void TKClass_KQResultObjects::RemoveUnkeepedSequenceObjects()
{
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const TKClass_KQResultObject* hit = Object(i);
        if (hit && !hit->KeepSequence)
            AtFree(i);
    }
    ResetKeepSequence();
}

void TKClass_KQResultObjects::ResetKeepSequence()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_KQResultObject* hit = Object(i))
            hit->KeepSequence = false;
    }
}

void TKClass_KQResultObjects::GetObjectIDs(TStringList& Items, TStringList& Names, const QString& InvType) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_KQResultObject* hit = Object(i);
        if (!hit || hit->INVTYPE().compare(InvType, Qt::CaseInsensitive) != 0)
            continue;
        Items.Add(hit->ObjectIdent());
        Names.Add(hit->ObjectIdent() + u'\t' + hit->VisName());
    }
}

// ---------------------------------------------------------------------------------------------
// TKClass_KQResult

void TKClass_KQResult::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KQResultObjects>(), ObjObjects);
    InitKolvexClass(ClassOf<TKClass_ProjectList>(), ObjProjects);
}

TKClass_ProjectList* TKClass_KQResult::GetProjects() const
{
    return GetObjectAs<TKClass_ProjectList>(ObjProjects);
}

qsizetype TKClass_KQResult::CheckAddProject(const TKClass_ProjectParams& ProjectParams)
{
    TKClass_ProjectList* projects = GetProjects();
    for (qsizetype i = 0; i < projects->Count(); ++i) {
        const TKClass_ProjectParams* params = projects->ProjectParams(i);
        if (params && params->PrjID().compare(ProjectParams.PrjID(), Qt::CaseInsensitive) == 0)
            return i;
    }
    projects->AddClassCopyToCollection(&ProjectParams);
    return projects->Count() - 1;
}

qsizetype TKClass_KQResult::CheckAddProjectIdf(const TPJO_PrjID& ProjectIdf)
{
    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    params->AssignFromPrjID(ProjectIdf);
    return CheckAddProject(*params);
}

TKClass_KQResultObject* TKClass_KQResult::AddKQResultObject(const IKolvexObjectQuery& SourceQuery,
                                                            const TKClass_KQResultObject& SourceObject)
{
    const TKClass_KQResult* source = SourceQuery.GetQueryResult();
    const TKClass_ProjectParams* params =
        source ? source->GetProjects()->FindProjectParams(SourceObject.GetPRJID()) : nullptr;
    if (!params)
        return nullptr;
    TKClass_KQResultObjects* objects = GetObjects();
    switch (SourceObject.ObjectType()) {
    case tmofot_location:
        if (objects->FindLocationObject(SourceObject.GetPRJID(), SourceObject.GetLocationID()))
            return nullptr;
        break;
    case tmofot_mespoint:
        if (objects->FindMesPointObject(SourceObject.ObjectIdent()))
            return nullptr;
        break;
    default:
        return nullptr;
    }
    if (CheckAddProject(*params) < 0)
        return nullptr;
    TKOwned<TK_Kolvex> copy = SourceObject.CreateCopy();
    auto* hit = static_cast<TKClass_KQResultObject*>(copy.get());
    objects->Insert(copy.release());
    return hit;
}

void TKClass_KQResult::Clear()
{
    GetObjects()->FreeAll();
    GetProjects()->FreeAll();
}

void TKClass_KQResult::DeleteUnUsedProjects()
{
    TKClass_ProjectList* projects = GetProjects();
    const TKClass_KQResultObjects* objects = GetObjects();
    for (qsizetype i = projects->Count() - 1; i >= 0; --i) {
        const TKClass_ProjectParams* params = projects->ProjectParams(i);
        if (!params || !objects->UseThisProject(params->PrjID()))
            projects->AtFree(i);
    }
}

TK_Kolvex* TKClass_KQResult::ProjektNeeded(const TKClass_KQResultObject& Hit) const
{
    TKClass_ProjectParams* params = GetProjects()->FindProjectParams(Hit.GetPRJID());
    TKClass_Databases* databases = GetDatabases();
    return params && databases ? databases->ProjectNeeded(*params) : nullptr;
}

void RegisterKQResultClasses()
{
    using TK_KQResult_impl::registerUnlessTaken;
    registerUnlessTaken<TKClass_KQResultObject>(KQResultObjectClassID);
    registerUnlessTaken<TKClass_KQResultObjects>(KQResultObjectsClassID);
    registerUnlessTaken<TKClass_KQResult>(KQResultClassID);
}
