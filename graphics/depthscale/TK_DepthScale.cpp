// STORED FORMAT: the depth scale's parameters. A change needs a round-trip test.
#include "graphics/depthscale/TK_DepthScale.h"

#include "core/legacy/KL3_ColumnElements.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"

namespace TK_DepthScale_impl {
namespace {

constexpr quint16 kMsgProperties = 2494;
constexpr quint16 kMsgAxisRange = 1281;
constexpr quint16 kMsgText = 1118;
constexpr quint16 kMsgView = 1117;

constexpr qint32 kHelpParams = 2037;
constexpr qint32 kHelpAxis = 1925;
constexpr qint32 kHelpText = 1928;
constexpr qint32 kHelpView = 1931;
constexpr qint32 kHelpMainTick = 1934;
constexpr qint32 kHelpHelpTick = 1936;

constexpr quint8 kDefaultHelpTickLength = 15;
constexpr quint8 kDefaultRectangleWidth = 10;

// Accepts null, so InitHelpClassID can pass on the result of a getter without checking it first.
void setHelp(TK_Kolvex* object, qint32 help)
{
    if (object)
        object->SetHelpClassID(help);
}

} // namespace
} // namespace TK_DepthScale_impl

using namespace TK_DepthScale_impl;

// ---- TKClass_DepthScaleAxis ----

void TKClass_DepthScaleAxis::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropDirection);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUserRange);
    InitProperty(ClassOf<TK_PropertyReal>(), PropRangeFrom);
    InitProperty(ClassOf<TK_PropertyReal>(), PropRangeTo);
    // A default is set only when InitProperty returns true, as with the step of 1 here. The same
    // pattern holds for the other defaults in this file.
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropStep))
        SetStep(1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAnzahlTeil);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropFactor))
        SetFactor(1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseAnzahlHaupt);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAnzahlHaupt))
        SetAnzahlHaupt(2);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseObjectAngle);
    InitProperty(ClassOf<TK_PropertyByte>(), PropStartByNull);
    InitProperty(ClassOf<TK_PropertyByte>(), PropCrossSectionHeight);
}

// Replaces the range with the height limits of a section, whatever was set before. The scale runs
// from top to bottom: a minimum of 80 and a maximum of 120 give RangeFrom 120 and RangeTo 80. The
// user range has to be switched on with it, as the limits are stored in its two fields.
void TKClass_DepthScaleAxis::CheckCrossSectionHeight(double SectionMinNN, double SectionMaxNN)
{
    SetUserRange(true);
    SetRangeFrom(SectionMaxNN);
    SetRangeTo(SectionMinNN);
}

QString TKClass_DepthScaleAxis::UserClassName() const { return MessageText(kMsgAxisRange); }

// ---- TKClass_DepthScaleText ----

void TKClass_DepthScaleText::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropTickOrientation);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAnzKomma))
        SetAnzKomma(1);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjSchriftart, 1);
}

// Looks the font up among the sub-objects on each call. CONV3TO5 allows for a null result.
TKClass_Font* TKClass_DepthScaleText::Schriftart() const { return GetObjectAs<TKClass_Font>(ObjSchriftart); }
QString TKClass_DepthScaleText::UserClassName() const { return MessageText(kMsgText); }

void TKClass_DepthScaleText::GetClipboardInfo(TK_KolvexClass ClipboardClass, TTK_ClipboardInfo& Info)
{
    TK_Kolvex::GetClipboardInfo(ClipboardClass, Info);
    // The base class handles Info first, then the font helper works on the same Info, so that a
    // font can be offered for pasting into the text settings.
    FontPasteClipboardInfo(*this, ClipboardClass, Info);
}

void TKClass_DepthScaleText::ExecutePasteFromClipboard(TK_Kolvex* ClipClass, TClipInsertOption InsertOption)
{
    // The font helper gets the first try at the clipboard object. Only if it returns false does
    // the base class deal with it, so one paste is not carried out twice.
    if (!PasteFontFromClipboard(Schriftart(), ClipClass, InsertOption, true))
        TK_Kolvex::ExecutePasteFromClipboard(ClipClass, InsertOption);
}

// ---- TKClass_DepthScaleGraphic ----

void TKClass_DepthScaleGraphic::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawType);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropRectangleWidth))
        SetRectangleWidth(kDefaultRectangleWidth);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjAxisLine, 1);
    InitKolvexClass(ClassOf<TKClass_TickLine>(), ObjMainTick, 2);
    // The length can be set only once the sub-object is there, because HelpTick() looks it up.
    // Only the help tick gets a length here; the main tick keeps what its own class provides.
    if (InitKolvexClass(ClassOf<TKClass_TickLine>(), ObjHelpTick, 3))
        HelpTick()->SetTickLength(kDefaultHelpTickLength);
}

TKClass_Line* TKClass_DepthScaleGraphic::AxisLine() const { return GetObjectAs<TKClass_Line>(ObjAxisLine); }
TKClass_TickLine* TKClass_DepthScaleGraphic::MainTick() const { return GetObjectAs<TKClass_TickLine>(ObjMainTick); }
TKClass_TickLine* TKClass_DepthScaleGraphic::HelpTick() const { return GetObjectAs<TKClass_TickLine>(ObjHelpTick); }
QString TKClass_DepthScaleGraphic::UserClassName() const { return MessageText(kMsgView); }

// ---- TKClass_DepthScale ----

void TKClass_DepthScale::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_DepthScaleAxis>(), ObjAxis, 1);
    InitKolvexClass(ClassOf<TKClass_DepthScaleText>(), ObjText, 2);
    InitKolvexClass(ClassOf<TKClass_DepthScaleGraphic>(), ObjGraphic, 3);
}

// Gives the scale, its three parameter groups and the two ticks a help topic each. The axis line
// and the font get none here.
void TKClass_DepthScale::InitHelpClassID()
{
    FHelpClassID = kHelpParams;
    setHelp(Axis(), kHelpAxis);
    setHelp(Text(), kHelpText);
    // Checked here because the ticks are reached through the graphic; setHelp guards only the
    // object it is given.
    if (TKClass_DepthScaleGraphic* graphic = Graphic()) {
        setHelp(graphic, kHelpView);
        setHelp(graphic->MainTick(), kHelpMainTick);
        setHelp(graphic->HelpTick(), kHelpHelpTick);
    }
}

TKClass_DepthScaleAxis* TKClass_DepthScale::Axis() const { return GetObjectAs<TKClass_DepthScaleAxis>(ObjAxis); }
TKClass_DepthScaleText* TKClass_DepthScale::Text() const { return GetObjectAs<TKClass_DepthScaleText>(ObjText); }
TKClass_DepthScaleGraphic* TKClass_DepthScale::Graphic() const
{
    return GetObjectAs<TKClass_DepthScaleGraphic>(ObjGraphic);
}
QString TKClass_DepthScale::UserClassName() const { return MessageText(kMsgProperties); }

// Takes the old record over group by group and skips a group or sub-object that is missing.
// Properties without a value in the old record keep what they had, among them the rectangle width,
// the tick lengths and StartByNull.
void TKClass_DepthScale::CONV3TO5(const TKLPG_EMSkalaDP& V3Params)
{
    const TKLPG_EMSkalaDP& old = V3Params;
    if (TKClass_DepthScaleAxis* axis = Axis()) {
        // Type 1 becomes down and 2 becomes up; every other value, 0 included, becomes absolute.
        axis->SetDirection(old.MSTyp == 1 ? dsc_down : old.MSTyp == 2 ? dsc_up : dsc_absolute);
        axis->SetStep(old.MSStep);
        axis->SetUserRange(old.MSUseO);
        // Start and end are taken over in their stored order and also when the user range is off,
        // so the old limits are not lost.
        axis->SetRangeFrom(old.MSBeg);
        axis->SetRangeTo(old.MSEnd);
        axis->SetAnzahlTeil(old.MSTeil);
        axis->SetFactor(old.MSFact);
    }
    if (TKClass_DepthScaleText* text = Text()) {
        // Only 0 means right; any other stored value becomes left.
        text->SetTickOrientation(old.MSOrient == 0 ? dsto_right : dsto_left);
        if (TKClass_Font* font = text->Schriftart())
            font->CONV3TO5(old.TXFont, old.TXFontC);
        text->SetAnzKomma(old.TXKomma);
    }
    if (TKClass_DepthScaleGraphic* graphic = Graphic()) {
        // A set MSMess selects the rectangles, otherwise the scale is drawn in the simple form.
        graphic->SetDrawType(old.MSMess ? dsdt_rectangles : dsdt_simple);
        if (TKClass_Line* line = graphic->AxisLine())
            line->SetColor(qint32(old.MSColSk));
        // The old record has one colour for the ticks, so MSColAn goes to the main and the help
        // tick alike. The axis line has its own colour, MSColSk.
        for (TKClass_TickLine* tick : {graphic->MainTick(), graphic->HelpTick()}) {
            if (tick && tick->Line())
                tick->Line()->SetColor(qint32(old.MSColAn));
        }
    }
}
