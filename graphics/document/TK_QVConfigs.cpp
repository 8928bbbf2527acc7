// STORED FORMAT: the offered quick-view settings and the selector setting. A change needs a
// round-trip test.
#include "graphics/document/TK_QVConfigs.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/NumberParsing.h"
#include "core/util/TextUtils.h"
#include "graphics/document/KolvexGraphicDocumentData.h"

namespace TK_QVConfigs_impl {
namespace {

constexpr quint16 kMsgSelectionParameter = 3663;
constexpr quint16 kMsgLayoutInterfaces = 3512;
constexpr quint16 kMsgUnknown = 2893;
constexpr qint32 kHelpSelectionSelElement = 4276;
constexpr qint32 kHelpGraphicQVClasses = 2896;

void noClipboard(TTK_ClipboardInfo& info)
{
    // Overwrites whatever the caller passed in with a default-constructed info, so no option set
    // earlier remains.
    info = TTK_ClipboardInfo();
}

} // namespace
} // namespace TK_QVConfigs_impl

// ---------------------------------------------------------------------------------------------
// TKClass_QVC_Elementar

TK_Kolvex* TKClass_QVC_Elementar::GetFrameInfoHandler()
{
    IKolvexGraphicDocumentData* document = GraphicDocumentDataOf(this);
    return document ? document->QView_GetQVClassHandler(this) : nullptr;
}

void TKClass_QVC_Elementar::AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars&) {}

qint32 TKClass_QVC_Elementar::GetPortalParameterInfo(TStringList*) const
{
    return -1;
}

QString TKClass_QVC_Elementar::GetPortalName() const
{
    return {};
}

void TKClass_QVC_Elementar::AssignPortalParams(const TStringList&) {}

// ---------------------------------------------------------------------------------------------
// TKClass_QVC_SelectionSelElement

void TKClass_QVC_SelectionSelElement::InitProperties()
{
    TKClass_QVC_Elementar::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSelectorName);
    InitProperty(ClassOf<TK_PropertyString>(), PropParam);
}

void TKClass_QVC_SelectionSelElement::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    StateIndex = 0;
    SelectorInstance = nullptr;
}

void TKClass_QVC_SelectionSelElement::InitHelpClassID()
{
    FHelpClassID = TK_QVConfigs_impl::kHelpSelectionSelElement;
}

QString TKClass_QVC_SelectionSelElement::UserClassName() const
{
    return GetResMessage(TK_QVConfigs_impl::kMsgSelectionParameter);
}

// ---------------------------------------------------------------------------------------------
// TKClass_GraphicQVClass

void TKClass_GraphicQVClass::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropQVClassID);
}

QString TKClass_GraphicQVClass::UserClassName() const
{
    QString name;
    qint32 image = -1;
    GetClassInfoByID(QVClassID(), name, image);
    return name;
}

qint32 TKClass_GraphicQVClass::ClassImageIndex() const
{
    QString name;
    qint32 image = -1;
    // One look-up yields both name and image; the name is needed only as an out argument and is
    // dropped.
    GetClassInfoByID(QVClassID(), name, image);
    return image;
}

// ---------------------------------------------------------------------------------------------
// TKClass_GraphicQVClasses

TKClass_GraphicQVClasses::TKClass_GraphicQVClasses() = default;
// The header has only forward-declared TKClass_QVConfigs where this class declares its owning
// member. The destructor is defined here, where the type is complete.
TKClass_GraphicQVClasses::~TKClass_GraphicQVClasses() = default;

void TKClass_GraphicQVClasses::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_GraphicQVClass>());
}

void TKClass_GraphicQVClasses::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // The live settings are a run-time child, separate from the stored entries that
    // LoadClassCollection sets up. The methods below test the pointer because it is empty before
    // this step and again after FreeRuntimeFields.
    FQVConfigs = CreateChild<TKClass_QVConfigs>(this);
}

void TKClass_GraphicQVClasses::FreeRuntimeFields()
{
    // The live settings have this list as their parent, so they go first, while the base part of
    // the parent is still intact.
    FQVConfigs.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_GraphicQVClasses::InitHelpClassID()
{
    FHelpClassID = TK_QVConfigs_impl::kHelpGraphicQVClasses;
}

TKClass_GraphicQVClass* TKClass_GraphicQVClasses::QVClass(qsizetype index) const
{
    return ObjectAs<TKClass_GraphicQVClass>(CollectionItemClass(index));
}

TKClass_GraphicQVClass* TKClass_GraphicQVClasses::FindQVClass(const QString& ClassName) const
{
    const TK_ClassRegistry* registry = KolvexClassRegistry();
    qsizetype position = 0;
    // The registry is asked first, so an unregistered name ends here and no id obtained for it is
    // ever compared with the stored ones. The position is only an out argument and stays unused.
    if (!registry || !registry->RegistryByName().Search(ClassName, position))
        return nullptr;
    const quint16 id = GetKolvexClassGUID(ClassName);
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_GraphicQVClass* entry = QVClass(i); entry && entry->QVClassID() == id)
            return entry;
    }
    return nullptr;
}

// Works on one text at a time: the first part selects the live setting, the others supply its
// values by position. "Coordinates+X=12.5+Y=7" passes "12.5" and "7". The names before "=" are not
// looked at, so "Coordinates+Y=7+X=12.5" would make 7 the X value.
void TKClass_GraphicQVClasses::SetPortalParams(const TStringList& Configurations)
{
    if (!FQVConfigs)
        return;
    for (qsizetype i = 0; i < Configurations.Count(); ++i) {
        // The parts between "+", trimmed, without empty ones.
        QStringList parts;
        // A plus sign is a separator wherever it stands, so a value cannot contain one. Empty
        // parts vanish, so "Coordinates++Y=7" passes "7" as the first value; a doubled plus does
        // not hold a place open.
        for (const QString& part : Configurations.Strings(i).split(u'+')) {
            const QString trimmed = TrimText(part);
            if (!trimmed.isEmpty())
                parts.append(trimmed);
        }
        // A name without parameters has nothing to apply, and its setting is left untouched.
        if (parts.size() < 2)
            continue;
        qint32 classID = 0;
        TKClass_QVC_Elementar* setting = nullptr;
        // A text that reads as a number is taken as a class id and is not tried as a portal name
        // afterwards. The range is checked before narrowing to 16 bits: 66616 would otherwise wrap
        // to 1080 and hit the coordinates setting.
        if (TryTextToInt32(parts.front(), classID))
            setting = classID >= 0 && classID <= 0xFFFF ? FQVConfigs->FindConfigByClassID(quint16(classID)) : nullptr;
        else
            setting = FQVConfigs->FindConfigByPortalName(parts.front());
        // A text that matches no live setting is passed over silently; the texts after it are
        // still applied.
        if (!setting)
            continue;
        TStringList values;
        for (qsizetype p = 1; p < parts.size(); ++p) {
            const QString& part = parts.at(p);
            const qsizetype equals = part.indexOf(u'=');
            // A part without "=" adds an empty value so that later values keep their position:
            // "Coordinates+X+Y=7" passes "" and "7", which leaves X as it was. Only the first "="
            // divides, so "a=b=c" gives "b=c".
            values.Add(equals < 0 ? QString() : part.mid(equals + 1));
        }
        setting->AssignPortalParams(values);
    }
}

void TKClass_GraphicQVClasses::AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& Variables)
{
    if (!FQVConfigs)
        return;
    for (qsizetype i = 0; i < FQVConfigs->Count(); ++i) {
        if (TKClass_QVC_Elementar* setting = FQVConfigs->Setting(i))
            setting->AddCalculatedLocTypeVars(Variables);
    }
}

QString TKClass_GraphicQVClasses::UserClassName() const
{
    return GetResMessage(TK_QVConfigs_impl::kMsgLayoutInterfaces);
}

void TKClass_GraphicQVClasses::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    TK_QVConfigs_impl::noClipboard(info);
}

void TKClass_GraphicQVClasses::TreeViewUI_CreateChildNodes()
{
    if (!FQVConfigs)
        return;
    for (qsizetype i = 0; i < FQVConfigs->Count(); ++i) {
        // Takes the item as a plain model object rather than through Setting(), so an item that is
        // no quick-view setting gets a node too.
        if (TK_Kolvex* setting = FQVConfigs->CollectionItemClass(i))
            TreeViewUI_AddChildClass(setting);
    }
}

// ---------------------------------------------------------------------------------------------
// TKClass_QVConfigs

void TKClass_QVConfigs::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TK_Kolvex>());
}

TKClass_QVC_Elementar* TKClass_QVConfigs::Setting(qsizetype index) const
{
    return ObjectAs<TKClass_QVC_Elementar>(CollectionItemClass(index));
}

TKClass_QVC_Elementar* TKClass_QVConfigs::FindConfigByPortalName(const QString& Name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_QVC_Elementar* setting = Setting(i);
        // A setting that keeps the base GetPortalName has an empty name and is passed over for a
        // non-empty one. SetPortalParams drops empty parts, so it does not search for an empty
        // name.
        if (setting && CompareTextAsciiCase(setting->GetPortalName(), Name, true) == 0)
            return setting;
    }
    return nullptr;
}

TKClass_QVC_Elementar* TKClass_QVConfigs::FindConfigByClassID(quint16 ClassID) const
{
    const TK_KolvexClass cls = GetKolvexClass(ClassID);
    if (!cls)
        return nullptr;
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_QVC_Elementar* setting = Setting(i);
        // Matches by inheritance, not by equal id. The id of a base class such as 481 therefore
        // finds the first quick-view setting of whatever kind, and the list order decides which
        // one that is.
        if (setting && setting->InheritsFrom(cls))
            return setting;
    }
    return nullptr;
}

void TKClass_QVConfigs::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    TK_QVConfigs_impl::noClipboard(info);
}

// ---------------------------------------------------------------------------------------------

qint32 GetQVCPortalParameterInfo(quint16 ClassID, QString& Name, qint32& ImageIndex, TStringList* Descriptions)
{
    // Both outputs get their fallback before the first return, so the caller finds defined values
    // on the failing paths as well. Descriptions is not touched on those paths.
    Name = GetResMessage(TK_QVConfigs_impl::kMsgUnknown);
    ImageIndex = -1;
    const TK_KolvexClass cls = GetKolvexClass(ClassID);
    if (!cls)
        return -1;
    // The sample is created as a root, outside a document, and is released on return. Overrides of
    // UserClassName, ClassImageIndex and GetPortalParameterInfo must therefore work without a
    // parent. For id 1080 the result is 2, with image 350.
    const TKOwned<TK_Kolvex> sample = TK_Kolvex::CreateRoot(cls);
    const auto* setting = ObjectAs<const TKClass_QVC_Elementar>(sample.get());
    if (!setting)
        return -1;
    Name = setting->UserClassName();
    ImageIndex = setting->ClassImageIndex();
    return setting->GetPortalParameterInfo(Descriptions);
}
