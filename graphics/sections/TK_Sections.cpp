// STORED FORMAT: section layer infos and the sub-section collection. A change needs a round-trip
// test.
#include "graphics/sections/TK_Sections.h"

#include "core/collections/TK_Coll.h"
#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/siteplans/TK_GraphicSubDrawings.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionObjects.h"

namespace TK_Sections_impl {
namespace {

constexpr quint16 kMsgUntitled = 1042;
constexpr quint16 kMsgGridLayer = 3908;
constexpr quint16 kMsgSections = 4310;
constexpr quint16 kMsgDeleteWarning = 4311;
constexpr quint16 kMsgDeleteBreakUp = 4312;
// These three go to ConfirmSubDrawingDelete in this order: warning, break-up, question.
constexpr quint16 kMsgDeleteQuestion = 4313;
constexpr quint16 kMsgDoubleClickHint = 3256;
constexpr qint32 kHelpSections = 7393;

} // namespace
} // namespace TK_Sections_impl

using namespace TK_Sections_impl;

// ---------------------------------------------------------------------------------------------
// TKClass_SectionLayerInfo

void TKClass_SectionLayerInfo::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSectionLayername);
    // The outline is created along with the layer info under the id that SignOutLine() looks up,
    // so both places must use the same id.
    InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjSignOutLine);
}

TKClass_SignOutLine* TKClass_SectionLayerInfo::SignOutLine() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjSignOutLine);
}

QString TKClass_SectionLayerInfo::UserClassName() const
{
    return SectionLayername();
}

void TKClass_SectionLayerInfo::SetUserClassName(const QString& value)
{
    // The replacement text itself is stored, so UserClassName later returns it like a name the
    // user typed. SetSectionLayername, called directly, does not replace an empty name.
    SetSectionLayername(value.isEmpty() ? MessageText(kMsgUntitled) : value);
}

// ---------------------------------------------------------------------------------------------
// TKClass_SectionLayerInfos

void TKClass_SectionLayerInfos::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The item class here must match the one set in GetCollectionClassInfo and the cast in
    // LayerInfo.
    LoadClassCollection(ClassOf<TKClass_SectionLayerInfo>());
}

TKClass_SectionLayerInfo* TKClass_SectionLayerInfos::LayerInfo(qsizetype Index) const
{
    return ObjectAs<TKClass_SectionLayerInfo>(CollectionItemClass(Index));
}

QString TKClass_SectionLayerInfos::UserClassName() const
{
    return MessageText(kMsgGridLayer);
}

void TKClass_SectionLayerInfos::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base fills the options first, so that the settings below take precedence.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons);
    options.CollectionClass = ClassOf<TKClass_SectionLayerInfo>();
    options.HintRes = kMsgDoubleClickHint;
    // The list of layers may be emptied completely.
    options.MinItemCount = 0;
}

// ---------------------------------------------------------------------------------------------
// TKClass_Sections

void TKClass_Sections::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Section>());
}

void TKClass_Sections::InitHelpClassID()
{
    FHelpClassID = kHelpSections;
}

QString TKClass_Sections::UserClassName() const
{
    return MessageText(kMsgSections);
}

void TKClass_Sections::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    // Sections take their collection options from the helper for sub-drawings instead of setting
    // them one by one as the layer infos do.
    SetSubDrawingCollectionInfo(options, ClassOf<TKClass_Section>());
}

void TKClass_Sections::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    // Overwrites whatever the caller passed in with a default-constructed info, so no clipboard
    // format is offered from here.
    info = TTK_ClipboardInfo();
}

// Tree and list both take their entries from here, so they show the same sections in the same
// order. Without a graphic around the collection the list is empty.
QList<TK_Kolvex*> TKClass_Sections::ShownSections() const
{
    const TKClass_Graphic* graphic = SubDrawingGraphic(*this);
    return graphic ? ShownSubDrawings<TKClass_Section>(*this, graphic->GetMasterCross()) : QList<TK_Kolvex*>();
}

void TKClass_Sections::TreeViewUI_CreateChildNodes()
{
    AddShownSubDrawings(*this, ShownSections());
}

void TKClass_Sections::ListViewUI_AddClasses(TColl* listViewClasses)
{
    // A null target is skipped before the list of sections is even built.
    if (listViewClasses)
        AddShownSubDrawings(listViewClasses, ShownSections());
}

// Returning false keeps the item. An item that is no section, or a section with no placed objects,
// is let through without a question.
bool TKClass_Sections::BeforeUserDeleteCollectionItem(TK_Kolvex* item)
{
    auto* section = ObjectAs<TKClass_Section>(item);
    const TKClass_SectionObjects* objects = section ? section->SectionObjects() : nullptr;
    // A count of 0 skips BeforeDelete as well as the question; from 1 upwards the user has to
    // confirm.
    if (!objects || objects->SchnittBrgC() == 0)
        return true;
    if (!ConfirmSubDrawingDelete(kMsgDeleteWarning, kMsgDeleteBreakUp, kMsgDeleteQuestion))
        return false;
    // Runs only after the user has agreed, since a refused delete must leave the section's drawing
    // untouched.
    section->BeforeDelete();
    return true;
}
