// STORED FORMAT: the distance ruler. A change needs a round-trip test.
#include "graphics/sections/TK_SectionObjectInfo.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexTree.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/KolvexSignServices.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TKolvexDC.h"

namespace TK_SectionObjectInfo_impl {
namespace {

// Builds the distance ruler of a cross section, from its stored settings to the drawn band. The
// template holds the texts, options, font and frame style, and the element adds a placement to it.
// CreateRulerElements turns both into a rectangle, texts and lines in a collection supplied by the
// caller. DrawToDevice passes a temporary collection and the world system, which also records the
// text height; BreakOff passes the collection the ruler lies in and reuses the recorded height.
constexpr quint16 kMsgDistanceRuler = 8837;
constexpr quint16 kMsgDistance = 8838;
constexpr quint16 kMsgLabeling = 3463;
constexpr quint16 kMsgCalculatedParameters = 3308;
constexpr qint32 kImageCalculatedParameters = 46;
constexpr qint32 kImageDistance = 110;
constexpr qint32 kHelpRuler = 7406;
constexpr qint32 kMinWidth = 20;
// The caption stands this far right of the band's left edge.
constexpr qint32 kCaptionIndent = 10;
constexpr quint16 kAlignLeft = 0;
constexpr quint16 kAlignCentre = 6;

} // namespace
} // namespace TK_SectionObjectInfo_impl

// ---------------------------------------------------------------------------------------------
// Texts

void TKClass_SectionObjectText::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyInt32>(), PropObjectPosition);
    InitProperty(ClassOf<TK_PropertyString>(), PropObjectText);
}

// The class loaded here must be the one GetCollectionClassInfo reports, as Text and AddText cast
// the items to it.
void TKClass_SectionObjectTexts::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_SectionObjectText>());
}

// CreateRulerElements tests the result for null before use; new callers should do the same.
TKClass_SectionObjectText* TKClass_SectionObjectTexts::Text(qsizetype Index) const
{
    return ObjectAs<TKClass_SectionObjectText>(CollectionItemClass(Index));
}

// Both values are set at once, so an entry made here does not stay without its position. The
// position is a paper x, in the same units as the band's XPos.
TKClass_SectionObjectText* TKClass_SectionObjectTexts::AddText(qint32 ObjectPosition, const QString& ObjectText)
{
    auto* text = ObjectAs<TKClass_SectionObjectText>(AddClassToCollection(ClassOf<TKClass_SectionObjectText>()));
    text->SetObjectPosition(ObjectPosition);
    text->SetObjectText(ObjectText);
    return text;
}

void TKClass_SectionObjectTexts::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TKClass_SectionObjectText>();
}

// ---------------------------------------------------------------------------------------------
// Options

void TKClass_SectionObjectInfoOptions::InitProperties()
{
    using namespace TK_SectionObjectInfo_impl;
    TK_Kolvex::InitProperties();
    // Defaults are written only where InitProperty returns true; otherwise the value already
    // present stays. The same pattern guards the properties below.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropTextCaption))
        SetTextCaption(MessageText(kMsgDistance) + QLatin1Char(':'));
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropTextLineStartOffsetX))
        SetTextLineStartOffsetX(-200);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropTextLineEndOffsetX))
        SetTextLineEndOffsetX(200);
    // The macro names the same %Distance that BuildParameterTree offers in its tree.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropTextMacro))
        SetTextMacro(QStringLiteral("$%Distance@.2$"));
    InitProperty(ClassOf<TK_PropertyByte>(), PropTranslateTRC);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTextPositionType))
        SetTextPositionType(spoitp_BetweenObjects);
}

// Compares with the one value that differs from the default, so the cast of an unknown byte never
// arises: a stored 7 gives spoitp_BetweenObjects.
TSectionObjectInfoTextPosition TKClass_SectionObjectInfoOptions::TextPositionType() const
{
    return GetPVByte(PropTextPositionType) == spoitp_BelowObject ? spoitp_BelowObject : spoitp_BetweenObjects;
}

QString TKClass_SectionObjectInfoOptions::UserClassName() const
{
    return MessageText(TK_SectionObjectInfo_impl::kMsgLabeling);
}

TK_Kolvex* TKClass_SectionObjectInfoOptions::GetFrameInfoHandler()
{
    return GetParentClass(ClassOf<TKClass_GraphicElementar>());
}

// ---------------------------------------------------------------------------------------------
// The template

void TKClass_SectionObjectInfo::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_SectionObjectTexts>(), ObjSectionObjectTexts);
    InitKolvexClass(ClassOf<TKClass_SectionObjectInfoOptions>(), ObjSectionObjectInfoOptions);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjObjectsFont);
    InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjFrameStyle);
}

// Gives the nested setting objects the help page of the ruler. The lambda accepts null, but the
// frame style and its sign are tested here because their own parts are fetched through them.
void TKClass_SectionObjectInfo::InitHelpClassID()
{
    using namespace TK_SectionObjectInfo_impl;
    const auto help = [](TK_Kolvex* object) {
        if (object)
            object->SetHelpClassID(kHelpRuler);
    };
    help(SectionObjectInfoOptions());
    help(ObjectsFont());
    if (TKClass_SignOutLine* style = FrameStyle()) {
        help(style);
        help(style->OutLine());
        if (TKClass_GraphicSign* sign = style->Sign()) {
            help(sign);
            help(sign->SignDefs());
            help(sign->Colors());
        }
    }
}

TKClass_SectionObjectTexts* TKClass_SectionObjectInfo::SectionObjectTexts() const
{
    return GetObjectAs<TKClass_SectionObjectTexts>(ObjSectionObjectTexts);
}

TKClass_SectionObjectInfoOptions* TKClass_SectionObjectInfo::SectionObjectInfoOptions() const
{
    return GetObjectAs<TKClass_SectionObjectInfoOptions>(ObjSectionObjectInfoOptions);
}

TKClass_Font* TKClass_SectionObjectInfo::ObjectsFont() const
{
    return GetObjectAs<TKClass_Font>(ObjObjectsFont);
}

TKClass_SignOutLine* TKClass_SectionObjectInfo::FrameStyle() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjFrameStyle);
}

// Follows frame style, sign and sign definition in turn. A gap anywhere in the chain gives an
// empty library name, and then nothing is loaded.
void TKClass_SectionObjectInfo::LoadSgnSymTabs() const
{
    const TKClass_SignOutLine* style = FrameStyle();
    const TKClass_GraphicSign* sign = style ? style->Sign() : nullptr;
    const TKClass_MergedSign* definition = sign ? sign->SignDefs() : nullptr;
    const QString library = definition ? definition->GetPVString(TKClass_MergedSign::PropSignTab) : QString();
    if (!library.isEmpty())
        KolvexSignServices().LoadSignLibrary(library);
}

QString TKClass_SectionObjectInfo::UserClassName() const
{
    return MessageText(TK_SectionObjectInfo_impl::kMsgDistanceRuler);
}

// ---------------------------------------------------------------------------------------------
// The element

void TKClass_DrawSectionObjectInfo::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_SectionObjectInfo>(), ObjSectionObjectInfo, 2);
}

// The height is run-time data and is not stored, so it is 0 after loading until a drawing with a
// world system sets it.
void TKClass_DrawSectionObjectInfo::InitRuntimeFields()
{
    TKClass_GraphicElementar::InitRuntimeFields();
    FLastTextHeight = 0;
}

// Runs after the base class, so the Ident set here is the one that remains.
void TKClass_DrawSectionObjectInfo::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_SectionObjectInfo);
}

TKClass_SectionObjectInfo* TKClass_DrawSectionObjectInfo::SectionObjectInfo() const
{
    return GetObjectAs<TKClass_SectionObjectInfo>(ObjSectionObjectInfo);
}

// Coordinates are paper units taken from the placement. Without a placement or a template nothing
// is added; a missing font, options object, text list or frame style is tolerated. The elements
// are added in the order band, caption, then texts and ticks.
void TKClass_DrawSectionObjectInfo::CreateRulerElements(TKClass_GraphicObjects& Collection, const TWO_System* World)
{
    using namespace TK_SectionObjectInfo_impl;
    const TKClass_GraphicBasic* basic = Basic();
    const TKClass_SectionObjectInfo* info = SectionObjectInfo();
    if (!basic || !info)
        return;
    const quint8 layer = basic->Layer();
    const qint32 x = basic->XPos();
    const qint32 top = basic->YPos();
    const qint32 width = basic->XWide();
    const qint32 height = basic->YWide();
    // AddRect may give no band; the caption and the texts are still added then.
    if (TKClass_DrawRectangle* band = Collection.AddRect(x, top, width, height, layer, info->FrameStyle())) {
        band->CalcWorldCoord();
        band->SetExtention();
    }
    // Declared at function level because its DC is passed to each AddText call below.
    TKolvexReferenceDC reference;
    const TKClass_Font* font = info->ObjectsFont();
    // Measured only with a world system and a font; otherwise the height of the last measurement
    // is used.
    if (World && font)
        FLastTextHeight = font->GetLineHighWorld(*World);
    const qint32 textHeight = FLastTextHeight;
    // Centres the line in the band: with top 100, height 60 and text height 20, y is 100 + 40 / 2
    // = 120. A text height of 0 puts y at mid-band, 130.
    const qint32 y = top + (height - textHeight) / 2;
    const TKClass_SectionObjectInfoOptions* options = info->SectionObjectInfoOptions();
    Collection.AddText(x + kCaptionIndent, y, layer, options ? options->TextCaption() : QString(), font, kAlignLeft,
                       reference.DC());
    // Without options the texts stand between the objects, which matches the default of the
    // options class.
    const bool between = !options || options->TextPositionType() == spoitp_BetweenObjects;
    const TKClass_SectionObjectTexts* texts = info->SectionObjectTexts();
    const TKClass_SignOutLine* style = info->FrameStyle();
    for (qsizetype i = 0; texts && i < texts->Count(); ++i) {
        const TKClass_SectionObjectText* text = texts->Text(i);
        if (!text)
            continue;
        // An empty text is left out, but its tick below is still drawn, so the object stays
        // marked.
        if (!text->ObjectText().isEmpty()) {
            // Between objects, a text moves halfway to the next one. With objects at 100, 300 and
            // 500 the texts stand at 200, 400 and 500: the last has no successor and stays at its
            // own object. The integer division drops a half unit, so 100 and 305 give 202.
            qint32 position = text->ObjectPosition();
            if (between && i + 1 < texts->Count())
                if (const TKClass_SectionObjectText* next = texts->Text(i + 1))
                    position += (next->ObjectPosition() - text->ObjectPosition()) / 2;
            Collection.AddText(position, y, layer, text->ObjectText(), font, kAlignCentre, reference.DC());
        }
        // A tick has width 0 and the full band height, and stands at the object itself, not at the
        // shifted text. Below objects there are no ticks.
        if (between)
            Collection.AddLine(text->ObjectPosition(), top, 0, height, layer, style ? style->OutLine() : nullptr);
    }
}

// Passes no world system, so the plain elements take the text height of the last drawing. The
// ruler element itself is not removed here; that is left to the caller.
bool TKClass_DrawSectionObjectInfo::BreakOff()
{
    auto* collection = ObjectAs<TKClass_GraphicObjects>(ParentKolvex);
    if (!collection)
        return false;
    CreateRulerElements(*collection, nullptr);
    return true;
}

// Resets the info to its default state and adds nothing for this element.
void TKClass_DrawSectionObjectInfo::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

// Returns true in each case. Without a loaded object or a tree it leaves the tree untouched, so
// the calculated parameters are missing as well.
bool TKClass_DrawSectionObjectInfo::BuildParameterTree(TK_Kolvex*, qint32, TKClass_KolvexTree* Tree, QString&)
{
    using namespace TK_SectionObjectInfo_impl;
    TKClass_LoadedKolvexObject* current = INFO_GetElementOrDataBaseSV();
    if (!current || !Tree)
        return true;
    if (const TKClass_ObjectTypeDefinitions* definitions = current->ObjectTypeDefinitions())
        definitions->BuildParameters(Tree, nullptr, QString(), lbtvo_addallheadtables, -1, -1, QString(),
                                     current->ObjectDescriptor());
    TKClass_KolvexTreeNode* node = Tree->AddNameDescriptorNode(nullptr, kMsgCalculatedParameters,
                                                               QStringLiteral("CALCPARS"),
                                                               kImageCalculatedParameters, nullptr);
    // Hangs below the node created just before; its name is the one the default text macro uses.
    Tree->AddNameDescriptorNode(node, kMsgDistance, QStringLiteral("%Distance"), kImageDistance, nullptr);
    return true;
}

// The elements live only for this call: the owned collection is released on return, so each
// drawing rebuilds them from the current settings.
void TKClass_DrawSectionObjectInfo::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                                 const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    const TKOwned<TKClass_GraphicObjects> elements = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
    // A new root has no parent, so the graphic is set before the elements are created in it.
    elements->ParentKolvex = GetParentGraphic();
    CreateRulerElements(*elements, &World);
    // An export block is requested only when the caller exports; otherwise null is passed on.
    TKClass_GrfExpGroup* exportGroup = ExportGroup ? CheckExportBlock(ExportGroup, QString()) : nullptr;
    elements->DrawAdHocElements(DC, exportGroup, DrawOptions, World);
}

bool TKClass_DrawSectionObjectInfo::GetMinElWide(qint32, qint32& Width, double& TopDepth, double& BottomDepth)
{
    Width = TK_SectionObjectInfo_impl::kMinWidth;
    TopDepth = 0;
    BottomDepth = 0;
    return true;
}

QString TKClass_DrawSectionObjectInfo::GetObjName()
{
    return MessageText(TK_SectionObjectInfo_impl::kMsgDistanceRuler);
}

// A name given to the placed element takes precedence over the general ruler name.
QString TKClass_DrawSectionObjectInfo::UserClassName() const
{
    const TKClass_GraphicBasic* basic = Basic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? MessageText(TK_SectionObjectInfo_impl::kMsgDistanceRuler) : name;
}
