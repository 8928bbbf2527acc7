// STORED FORMAT: report columns and cell designs. A change needs a round-trip test.
#include "graphics/document/TK_ReportColParams.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/MacroTexts.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"

namespace TK_ReportColParams_impl {
namespace {

constexpr quint16 kMsgColumnProperties = 1579;
constexpr quint16 kMsgPresentationConditions = 3442;
constexpr quint16 kMsgLineOptions = 4602;
constexpr quint16 kMsgColumnHeading = 3593;
constexpr quint16 kMsgDoubleClickHint = 3256;
constexpr qint32 kHelpCellDesign = 771;
constexpr qint32 kHelpLineOptions = 758;
constexpr qint32 kHelpColumnHeading = 8725;

} // namespace
} // namespace TK_ReportColParams_impl

using namespace TK_ReportColParams_impl;

// ---------------------------------------------------------------------------------------------
// Editor nodes

QString TKClass_ReportColHeaderText::UserClassName() const
{
    return GetResMessage(kMsgColumnHeading);
}

qint32 TKClass_ReportColHeaderText::GetHelpClassID(TK_Kolvex*) const
{
    return kHelpColumnHeading;
}

QString TKClass_ReportLineOptions::UserClassName() const
{
    return GetResMessage(kMsgLineOptions);
}

qint32 TKClass_ReportLineOptions::GetHelpClassID(TK_Kolvex*) const
{
    return kHelpLineOptions;
}

void TKClass_ReportLineOptions::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

// ---------------------------------------------------------------------------------------------
// TKClass_ReportColParams

void TKClass_ReportColParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The width of 400, and the visible and footer flags below, are written only when InitProperty
    // returns true, so a call that returns false leaves the present value alone. The other
    // properties get no explicit default here.
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropColWide))
        SetColWide(400);
    InitProperty(ClassOf<TK_PropertyByte>(), PropHorAlign);
    InitProperty(ClassOf<TK_PropertyByte>(), PropVerAlign);
    InitProperty(ClassOf<TK_PropertyByte>(), PropRemoveDuplicateEntrys);
    InitProperty(ClassOf<TK_PropertyString>(), PropColumnName);
    InitProperty(ClassOf<TK_PropertyString>(), PropColumnTitle);
    InitProperty(ClassOf<TK_PropertyByte>(), PropCellTextFormat);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropVisible))
        SetVisible(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropRemoveDuplicateHorLines);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseInFooter))
        SetUseInFooter(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseRTFColumnTitle);
    InitProperty(ClassOf<TK_PropertyString>(), PropColumnTitleRTF);
    InitProperty(ClassOf<TK_PropertyByte>(), PropRemoveEmptyColumn);
}

void TKClass_ReportColParams::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // TitleTranslated tells whether TranslatedTitle counts; the two are set and cleared as a pair.
    // A column starts untranslated, so FinalTitle falls back to the stored titles.
    TitleTranslated = false;
    TranslatedTitle.clear();
    IsEmptyColumn = false;
    ColWideDynamic = 0;
    FReportColHeaderText = CreateChild<TKClass_ReportColHeaderText>(this);
}

void TKClass_ReportColParams::FreeRuntimeFields()
{
    // The heading node was created with this column as its parent, so it is released before the
    // base part is torn down.
    FReportColHeaderText.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_ReportColParams::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // A source of another class, or none, passes only through the base step. The heading node is
    // not copied: it belongs to its own column, and this column made one in InitRuntimeFields.
    if (const auto* column = dynamic_cast<const TKClass_ReportColParams*>(source)) {
        TitleTranslated = column->TitleTranslated;
        TranslatedTitle = column->TranslatedTitle;
        IsEmptyColumn = column->IsEmptyColumn;
        ColWideDynamic = column->ColWideDynamic;
    }
}

void TKClass_ReportColParams::SetColumnTitleRTF(const QString& value)
{
    SetPVString(PropColumnTitleRTF, value);
    // Drops the translation made from the former title. Without this, FinalTitle would go on
    // returning the old translated text after the RTF title has changed.
    ResetTitleTranslation();
}

QString TKClass_ReportColParams::FinalTitle() const
{
    // The flag decides, not the text: once it is set, even an empty translation is returned and
    // the stored titles are not consulted. Otherwise the RTF title is used when UseRTFColumnTitle
    // is on, and the plain title when it is off.
    if (TitleTranslated)
        return TranslatedTitle;
    return UseRTFColumnTitle() ? GetColumnTitleRTF() : ColumnTitle();
}

void TKClass_ReportColParams::ResetTitleTranslation()
{
    TitleTranslated = false;
    TranslatedTitle.clear();
}

QString TKClass_ReportColParams::UserClassName() const
{
    return GetResMessage(kMsgColumnProperties);
}

// ---------------------------------------------------------------------------------------------
// TKClass_KReportCellDesign

void TKClass_KReportCellDesign::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropCellDesignName);
    // As with the columns, the condition type and the text format get their start values only when
    // InitProperty returns true, so later calls do not undo a chosen value.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropCellConditionType))
        SetCellConditionType(tcd_recordcondition);
    InitProperty(ClassOf<TK_PropertyString>(), PropCondition);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropCellTextFormat))
        SetCellTextFormat(2);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont, 1);
    // The outline style is set to 0 only when InitKolvexClass returns true for the background.
    // Setting it unconditionally would overwrite an outline style chosen for the design.
    if (InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjBackGround, 2)) {
        if (TKClass_Line* outline = BackGround()->OutLine())
            outline->SetStyle(0);
    }
}

void TKClass_KReportCellDesign::InitHelpClassID()
{
    FHelpClassID = kHelpCellDesign;
}

TKClass_Font* TKClass_KReportCellDesign::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

TKClass_SignOutLine* TKClass_KReportCellDesign::BackGround() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjBackGround);
}

void TKClass_KReportCellDesign::BuildCellTextParameters(TKClass_KolvexTree& Tree) const
{
    AddCellTextParameterNodes(Tree, false);
}

QString TKClass_KReportCellDesign::UserClassName() const
{
    // The caption is put together on each call, so it follows changes of the sort id, name and
    // condition.
    return ConditionItemCaption(SortID, CellDesignName(), Condition());
}

// Picks the help topic of the part that is being edited. The reference is compared by identity
// with this design's own parts, not by type: its own outline gives 848, while the outline of
// another design falls through to 771, as does a null reference.
qint32 TKClass_KReportCellDesign::GetHelpClassID(TK_Kolvex* referenceObject) const
{
    const TKClass_SignOutLine* background = BackGround();
    const TKClass_GraphicSign* sign = background ? background->Sign() : nullptr;
    if (referenceObject) {
        if (referenceObject == Font())
            return 854;
        // The background and its sign may be absent. The sign test has to come first in these
        // conditions, since SignDefs() and Colors() are called through that pointer.
        if (sign && referenceObject == sign)
            return 842;
        if (sign && referenceObject == sign->SignDefs())
            return 844;
        if (sign && referenceObject == sign->Colors())
            return 846;
        if (background && referenceObject == background->OutLine())
            return 848;
    }
    return kHelpCellDesign;
}

void TKClass_KReportCellDesign::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(Font());
    // The background gets no node of its own; its sign and outline appear directly below the
    // design, next to the font.
    if (TKClass_SignOutLine* background = BackGround()) {
        TreeViewUI_AddChildClass(background->Sign());
        TreeViewUI_AddChildClass(background->OutLine());
    }
}

TK_Kolvex* TKClass_KReportCellDesign::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

// ---------------------------------------------------------------------------------------------
// TKClass_KReportCellDesigns

void TKClass_KReportCellDesigns::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KReportCellDesign>());
}

void TKClass_KReportCellDesigns::InitHelpClassID()
{
    // The list shares its help topic with the single design.
    FHelpClassID = kHelpCellDesign;
}

TKClass_KReportCellDesign* TKClass_KReportCellDesigns::CellDesign(qsizetype index) const
{
    return ObjectAs<TKClass_KReportCellDesign>(CollectionItemClass(index));
}

TKClass_KReportCellDesign* TKClass_KReportCellDesigns::AddCellDesign()
{
    return ObjectAs<TKClass_KReportCellDesign>(AddClassToCollection(ClassOf<TKClass_KReportCellDesign>()));
}

void TKClass_KReportCellDesigns::AddQueryFieldNames(TStringList& List) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_KReportCellDesign* design = CellDesign(i);
        // Only designs with a record condition contribute names. The condition text of a design of
        // another type is skipped even when it is filled in, so macros in it do not reach the
        // list.
        if (design && design->CellConditionType() == tcd_recordcondition)
            GetMacroNamesDistinct(design->Condition(), List);
    }
}

// Has two uses. With a library name, the designs that have a sign are switched to that library,
// and it is loaded. With an empty name they keep their own sign table, and that one is loaded. The
// method is const, yet it changes the sign definitions inside the designs.
void TKClass_KReportCellDesigns::LoadSgnSymTabs(const QString& LibraryName)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_KReportCellDesign* design = CellDesign(i);
        const TKClass_SignOutLine* background = design ? design->BackGround() : nullptr;
        // A design without a background or sign has no sign table to load; the loop goes on with
        // the next one.
        if (!background || !background->Sign())
            continue;
        TKClass_MergedSign* defs = background->Sign()->SignDefs();
        // The name is set before SignTab() is read below, so the load gets the new library and not
        // the former one.
        if (!LibraryName.isEmpty())
            defs->SetSignTab(LibraryName);
        // Without a sign registry nothing is loaded, but a given library name has already been
        // stored in the design.
        if (TSGN_SgnReg* registry = SignRegistry())
            registry->LoadSignLib(defs->SignTab(), true);
    }
}

QString TKClass_KReportCellDesigns::UserClassName() const
{
    return GetResMessage(kMsgPresentationConditions);
}

void TKClass_KReportCellDesigns::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base call comes first because it works on the same options; run last, it could replace
    // the values assigned below.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TKClass_KReportCellDesign>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.HintRes = TK_ReportColParams_impl::kMsgDoubleClickHint;
    options.PropsMsg = 203;
    options.MinItemCount = 0;
}
