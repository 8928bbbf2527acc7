// STORED FORMAT: the chart template and its text options. A change needs a round-trip test.
#include "graphics/charts/model/TK_KDChartTemplate.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"

namespace TK_KDChartTemplate_impl {
namespace {

// The chart inside the chart parameters and its type property.
constexpr quint8 kChartParamsChart = 2;
constexpr quint8 kChartType = 1;

// Chart types (TCTO_DiagrammTyp ordinals) the template and its options ask about.
constexpr qint32 kChartTypeXY = 2;
constexpr qint32 kChartTypeTimeLine = 3;
constexpr qint32 kChartTypeGrain = 8;
constexpr qint32 kChartTypeSchoeller = 9;
constexpr qint32 kChartTypeRose = 10;
constexpr qint32 kChartTypeCircle = 11;

// All three bytes of 12632256 (0xC0C0C0) are 192, so the value is the same grey whether red or
// blue is stored first.
constexpr qint32 kSilver = 12632256;
constexpr quint8 kDottedStyle = 3;

} // namespace
} // namespace TK_KDChartTemplate_impl

// Climbs from the object to the enclosing chart parameters, then goes down again to the chart they
// hold. A type is read from a byte, so it lies between 0 and 255 and -1 can't be mistaken for one.
// Callers that compare with == get false for -1, but those that compare with != get true.
qint32 KDChartTypeOfParams(const TK_Kolvex& object)
{
    using namespace TK_KDChartTemplate_impl;
    const TK_Kolvex* params = object.GetParentClass(KDChartParamsClassID);
    const TK_Kolvex* chart = params ? params->GetObjectAs<TK_Kolvex>(kChartParamsChart) : nullptr;
    // The class is checked before the type is read, because property 1 has a meaning of its own in
    // each class.
    if (!chart || !chart->IsClassType(KDChartClassID))
        return -1;
    return chart->GetPVByte(kChartType);
}

// ---- TKClass_TextDrawOption

void TKClass_TextDrawOption::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is set only when the property has just been created, so a switch that was stored
    // as off stays off.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDoDraw))
        SetDoDraw(true);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont);
}

TKClass_Font* TKClass_TextDrawOption::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

bool TKClass_TextDrawOption::ShowVertAlignFrame() const
{
    using namespace TK_KDChartTemplate_impl;
    // Parameter labels leave here, before the walk up to the chart parameters.
    if (SortID != 1)
        return false;
    const qint32 type = KDChartTypeOfParams(*this);
    return type == kChartTypeXY || type == kChartTypeTimeLine || type == kChartTypeGrain ||
           type == kChartTypeSchoeller;
}

bool TKClass_TextDrawOption::ShowHorAlignOpaqueFrame() const
{
    using namespace TK_KDChartTemplate_impl;
    return SortID == 1 && KDChartTypeOfParams(*this) == kChartTypeCircle;
}

QString TKClass_TextDrawOption::UserClassName() const
{
    return MessageText(Ident == 1 ? 3313 : 3314);
}

// ---- TKClass_KDChartTemplate

void TKClass_KDChartTemplate::InitProperties()
{
    using namespace TK_KDChartTemplate_impl;
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_TextDrawOption>(), ObjLabels, 1);
    // Bold and size 9 are applied only to newly created parameter labels. The font can be used at
    // once because TKClass_TextDrawOption creates it in its own InitProperties.
    if (InitKolvexClass(ClassOf<TKClass_TextDrawOption>(), ObjParameters, 2)) {
        TKClass_Font* font = Parameters()->Font();
        font->SetFontBold(true);
        font->SetFontSize(9);
    }
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjContour, 3);
    if (InitKolvexClass(ClassOf<TKClass_Line>(), ObjMainDivisions, 4))
        MainDivisions()->SetColor(kSilver);
    // The last argument is not the object id. Help divisions are object 5 with number 6, while the
    // main outer line is object 7 with number 5, so the two must not be swapped when a line is
    // added.
    if (InitKolvexClass(ClassOf<TKClass_Line>(), ObjHelpDivisions, 6)) {
        HelpDivisions()->SetStyle(kDottedStyle);
        HelpDivisions()->SetColor(kSilver);
    }
    InitProperty(ClassOf<TK_PropertyByte>(), PropBackGroundOpaque);
    // Both outer lines must follow the contour, since they copy it. The copy is made only on
    // creation, so a later change of the contour leaves them as they are.
    if (InitKolvexClass(ClassOf<TKClass_Line>(), ObjMainOuterLine, 5))
        MainOuterLine()->AssignClass(Contour());
    if (InitKolvexClass(ClassOf<TKClass_Line>(), ObjHelpOuterLine, 7))
        HelpOuterLine()->AssignClass(Contour());
}

TKClass_TextDrawOption* TKClass_KDChartTemplate::Labels() const
{
    return GetObjectAs<TKClass_TextDrawOption>(ObjLabels);
}

TKClass_TextDrawOption* TKClass_KDChartTemplate::Parameters() const
{
    return GetObjectAs<TKClass_TextDrawOption>(ObjParameters);
}

TKClass_Line* TKClass_KDChartTemplate::Contour() const
{
    return GetObjectAs<TKClass_Line>(ObjContour);
}

TKClass_Line* TKClass_KDChartTemplate::MainDivisions() const
{
    return GetObjectAs<TKClass_Line>(ObjMainDivisions);
}

TKClass_Line* TKClass_KDChartTemplate::HelpDivisions() const
{
    return GetObjectAs<TKClass_Line>(ObjHelpDivisions);
}

TKClass_Line* TKClass_KDChartTemplate::MainOuterLine() const
{
    return GetObjectAs<TKClass_Line>(ObjMainOuterLine);
}

TKClass_Line* TKClass_KDChartTemplate::HelpOuterLine() const
{
    return GetObjectAs<TKClass_Line>(ObjHelpOuterLine);
}

QString TKClass_KDChartTemplate::UserClassName() const
{
    return MessageText(3312);
}

void TKClass_KDChartTemplate::TreeViewUI_CreateChildNodes()
{
    using namespace TK_KDChartTemplate_impl;
    if (!GetParentClass(KDChartParamsClassID))
        return;
    // Parameters without a chart give -1, which passes each != test below, so the full set of
    // nodes appears. A rose chart (10) loses the labels and both outer lines, a circle chart (11)
    // the parameters and both outer lines.
    const qint32 type = KDChartTypeOfParams(*this);
    if (type != kChartTypeRose)
        TreeViewUI_AddChildClass(Labels());
    if (type != kChartTypeCircle)
        TreeViewUI_AddChildClass(Parameters());
    TreeViewUI_AddChildClass(Contour());
    TreeViewUI_AddChildClass(MainDivisions());
    TreeViewUI_AddChildClass(HelpDivisions());
    if (type != kChartTypeRose && type != kChartTypeCircle) {
        TreeViewUI_AddChildClass(MainOuterLine());
        TreeViewUI_AddChildClass(HelpOuterLine());
    }
}
