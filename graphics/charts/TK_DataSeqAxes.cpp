// STORED FORMAT: the value and depth axes of a data sequence. A change needs a round-trip test.
#include "graphics/charts/TK_DataSeqAxes.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "graphics/charts/KolvexChartTexts.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Font.h"

namespace TK_DataSeqAxes_impl {
namespace {

// Both label classes use this number for UserClassName, so changing it renames the value labels
// and the depth labels together.
constexpr quint16 kMsgText = 1118;
constexpr quint16 kMsgAxisRange = 1281;
constexpr quint16 kMsgDepthAxis = 3043;

// A new drawing: the ticks of the bottom-right axis have length 0.
void prepareNewAxisGraphic(TKClass_AxisGraphic* graphic)
{
    // Without a drawing or a bottom-right axis there is nothing to shorten. The top-left axis is
    // not touched, so its ticks keep the length they already have.
    TKClass_Axis* bottomRight = graphic ? graphic->GetBottomRight() : nullptr;
    if (!bottomRight)
        return;
    // The two ticks are tested separately, so a missing main tick does not stop the help tick from
    // being set to 0.
    if (TKClass_TickLine* tick = bottomRight->GetMainTick())
        tick->SetTickLength(0);
    if (TKClass_TickLine* tick = bottomRight->GetHelpTick())
        tick->SetTickLength(0);
}

// The default lengths the editor offers: 10 for the main ticks of the top-left axis, 0 for the
// others.
void setDefaultTickLengths(TKClass_AxisGraphic* graphic)
{
    // The AfterInitProperties methods pass Darstellung() on unchecked, so null has to be caught
    // here, before the table below calls the drawing.
    if (!graphic)
        return;
    // Each row pairs an axis with the default for its main ticks. An axis pointer may be null
    // here; the loop sorts that out.
    const struct {
        TKClass_Axis* Axis;
        qint32 MainLength;
    } axes[] = {{graphic->GetTopLeft(), 10}, {graphic->GetBottomRight(), 0}};
    for (const auto& entry : axes) {
        // Skips just this row: without a top-left axis the bottom-right one still gets its
        // defaults.
        if (!entry.Axis)
            continue;
        // Writes DefaultLength, not the tick length in use. A bottom-right tick set to 0 by
        // prepareNewAxisGraphic and one with another stored length both get default 0, and neither
        // current length is changed by this assignment.
        if (TKClass_TickLine* tick = entry.Axis->GetMainTick())
            tick->DefaultLength = entry.MainLength;
        if (TKClass_TickLine* tick = entry.Axis->GetHelpTick())
            tick->DefaultLength = 0;
    }
}

// The labels and the two axes of an axis drawing as tree children.
void addAxisNodes(TK_Kolvex& owner, TK_Kolvex* labels, TKClass_AxisGraphic* graphic)
{
    // The labels come as a base pointer so that both label classes fit. They are added before the
    // drawing is tested, so they appear even when the drawing is missing.
    if (labels)
        owner.TreeViewUI_AddChildClass(labels);
    if (!graphic)
        return;
    if (graphic->GetTopLeft())
        owner.TreeViewUI_AddChildClass(graphic->GetTopLeft());
    if (graphic->GetBottomRight())
        owner.TreeViewUI_AddChildClass(graphic->GetBottomRight());
}

} // namespace
} // namespace TK_DataSeqAxes_impl

// ---------------------------------------------------------------------------------------------
// TKClass_ValueAxisText

void TKClass_ValueAxisText::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is written only when InitProperty returns true; on false the property keeps the
    // value it has. The other InitProperties methods below guard their defaults in the same way,
    // so moving a setter out of its condition would overwrite stored values.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawText))
        SetDrawText(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAnzKomma))
        SetAnzKomma(1);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjSchriftart);
    // No default is set here for these two flags; the return values are not used.
    InitProperty(ClassOf<TK_PropertyByte>(), PropCutDec);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseExponent);
}

TKClass_Font* TKClass_ValueAxisText::Schriftart() const
{
    return GetObjectAs<TKClass_Font>(ObjSchriftart);
}

QString TKClass_ValueAxisText::UserClassName() const
{
    return MessageText(TK_DataSeqAxes_impl::kMsgText);
}

bool TKClass_ValueAxisText::SeparateAxisOnSeries() const
{
    // The answer depends on the enclosing data sequence and its current options, so it is worked
    // out on each call and not stored.
    const TKClass_DataSeq* dataSeq = DataSeqOf(this);
    if (!dataSeq)
        return false;
    const TKClass_DataSeqSeriesOptions* options = dataSeq->SeriesOptions();
    // Side by side, ParameterAxisEachSerie is not consulted. With UseMasterSkala off the result is
    // true even if ParameterAxisEachSerie is off. A missing value axis counts as not sharing and
    // also gives true.
    if (options && options->ArangeHorizontal()) {
        const TKClass_ValueAxis* valueAxis = dataSeq->ParameterAchse();
        return !valueAxis || !valueAxis->UseMasterSkala();
    }
    // Overlaid series, or no options object at all; the latter gives false.
    return options && options->ParameterAxisEachSerie();
}

// ---------------------------------------------------------------------------------------------
// TKClass_ValueAxis

void TKClass_ValueAxis::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseMasterSkala))
        SetUseMasterSkala(true);
    InitKolvexClass(ClassOf<TKClass_ValueAxisParams>(), ObjSkala);
    InitKolvexClass(ClassOf<TKClass_ValueAxisText>(), ObjBeschriftung);
    // Darstellung() looks the child up again, so this call has to follow InitKolvexClass. On a
    // false return the tick lengths of the existing drawing stay as they are.
    if (InitKolvexClass(ClassOf<TKClass_AxisGraphic>(), ObjDarstellung))
        TK_DataSeqAxes_impl::prepareNewAxisGraphic(Darstellung());
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAllowQuickConfig))
        SetAllowQuickConfig(true);
}

void TKClass_ValueAxis::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // Runs without asking whether the drawing is new, unlike the zero lengths in InitProperties,
    // so a loaded axis gets the defaults too.
    TK_DataSeqAxes_impl::setDefaultTickLengths(Darstellung());
}

TKClass_ValueAxisParams* TKClass_ValueAxis::Skala() const
{
    // Can be null; TreeViewUI_CreateChildNodes tests the result before adding it.
    return GetObjectAs<TKClass_ValueAxisParams>(ObjSkala);
}

TKClass_ValueAxisText* TKClass_ValueAxis::Beschriftung() const
{
    return GetObjectAs<TKClass_ValueAxisText>(ObjBeschriftung);
}

TKClass_AxisGraphic* TKClass_ValueAxis::Darstellung() const
{
    return GetObjectAs<TKClass_AxisGraphic>(ObjDarstellung);
}

QString TKClass_ValueAxis::UserClassName() const
{
    return KolvexChartText(kct_ParameterAxis);
}

void TKClass_ValueAxis::TreeViewUI_CreateChildNodes()
{
    // Outside a data sequence, or without series options, both flags below are false. That counts
    // as overlaid without an axis each, so the scale is shown.
    const TKClass_DataSeq* dataSeq = DataSeqOf(this);
    const TKClass_DataSeqSeriesOptions* options = dataSeq ? dataSeq->SeriesOptions() : nullptr;
    const bool horizontal = options && options->ArangeHorizontal();
    const bool axisEachSerie = options && options->ParameterAxisEachSerie();
    // For the value axis of a data sequence with options this is the opposite of
    // SeparateAxisOnSeries, so the two conditions must change together. Example: side by side with
    // UseMasterSkala off hides the scale here, while SeparateAxisOnSeries returns true.
    if (Skala() && ((!horizontal && !axisEachSerie) || (horizontal && UseMasterSkala())))
        TreeViewUI_AddChildClass(Skala());
    TK_DataSeqAxes_impl::addAxisNodes(*this, Beschriftung(), Darstellung());
}

// ---------------------------------------------------------------------------------------------
// TKClass_DepthAxisParams

void TKClass_DepthAxisParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropStep))
        SetStep(1);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAnzahlTeil))
        SetAnzahlTeil(1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseAnzahlHaupt);
    // The count gets its 2 whatever the flag UseAnzahlHaupt says, so a usable number is there when
    // the flag is switched on.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAnzahlHaupt))
        SetAnzahlHaupt(2);
}

QString TKClass_DepthAxisParams::UserClassName() const
{
    return MessageText(TK_DataSeqAxes_impl::kMsgAxisRange);
}

// ---------------------------------------------------------------------------------------------
// TKClass_DepthAxisText

void TKClass_DepthAxisText::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawText))
        SetDrawText(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAbsTiefe);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAnzKomma))
        SetAnzKomma(1);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjSchriftart);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseObjectAngle);
}

TKClass_Font* TKClass_DepthAxisText::Schriftart() const
{
    return GetObjectAs<TKClass_Font>(ObjSchriftart);
}

QString TKClass_DepthAxisText::UserClassName() const
{
    return MessageText(TK_DataSeqAxes_impl::kMsgText);
}

void TKClass_DepthAxisText::GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info)
{
    // The inherited answer is filled in first and the font entry is handled after it.
    // ExecutePasteFromClipboard must accept what is offered here, so change both together.
    TK_Kolvex::GetClipboardInfo(clipboardClass, info);
    FontPasteClipboardInfo(*this, clipboardClass, info);
}

void TKClass_DepthAxisText::ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option)
{
    // A true result means the font paste was carried out and ends the work. The inherited paste
    // runs only on false, so one object is not pasted twice.
    if (!PasteFontFromClipboard(Schriftart(), clipboardObject, option, true))
        TK_Kolvex::ExecutePasteFromClipboard(clipboardObject, option);
}

// ---------------------------------------------------------------------------------------------
// TKClass_DepthAxis

void TKClass_DepthAxis::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_DepthAxisParams>(), ObjSkala);
    InitKolvexClass(ClassOf<TKClass_DepthAxisText>(), ObjBeschriftung);
    if (InitKolvexClass(ClassOf<TKClass_AxisGraphic>(), ObjDarstellung))
        TK_DataSeqAxes_impl::prepareNewAxisGraphic(Darstellung());
    // The three elevation properties get no default value in this method.
    InitProperty(ClassOf<TK_PropertyByte>(), PropAlignElevation);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUserStartElevation);
    InitProperty(ClassOf<TK_PropertyReal>(), PropStartElevation);
}

void TKClass_DepthAxis::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    TK_DataSeqAxes_impl::setDefaultTickLengths(Darstellung());
}

TKClass_DepthAxisParams* TKClass_DepthAxis::Skala() const
{
    return GetObjectAs<TKClass_DepthAxisParams>(ObjSkala);
}

TKClass_DepthAxisText* TKClass_DepthAxis::Beschriftung() const
{
    return GetObjectAs<TKClass_DepthAxisText>(ObjBeschriftung);
}

TKClass_AxisGraphic* TKClass_DepthAxis::Darstellung() const
{
    return GetObjectAs<TKClass_AxisGraphic>(ObjDarstellung);
}

QString TKClass_DepthAxis::UserClassName() const
{
    return MessageText(TK_DataSeqAxes_impl::kMsgDepthAxis);
}

void TKClass_DepthAxis::TreeViewUI_CreateChildNodes()
{
    // Unlike the value axis, the depth scale is shown whenever it exists; the arrangement of the
    // series plays no part.
    if (Skala())
        TreeViewUI_AddChildClass(Skala());
    TK_DataSeqAxes_impl::addAxisNodes(*this, Beschriftung(), Darstellung());
}
