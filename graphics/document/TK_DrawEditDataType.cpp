/*
 * Ties a symbol to a borehole log and converts between its Y position on the page and an offset in
 * centimetres. The descriptor and the offset have to be set before InitialCalculate, which finds
 * the column and the log and fills the scale, the log top and FCanShow. Drawing and moving then
 * derive the shown offset from the current position, and CheckByXByY limits a drag to the length
 * of the log. FParentLog is a plain pointer, so ElementDeleted has to be told before the log or
 * one of its holders goes away.
 */
#include "graphics/document/TK_DrawEditDataType.h"

#include "core/legacy/KL3_ElementKinds.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_TextOut.h"

#include <cmath>

namespace TK_DrawEditDataType_impl {
namespace {

const QString kPositionPrefix = QStringLiteral("X-Position");
// The label: room to the right and above and below, its anchor and colours.
constexpr qint32 kLabelRoomRight = 225;
constexpr qint32 kLabelRoomVertical = 50;
constexpr qint32 kLabelOffsetX = 125;
constexpr quint16 kLabelAlign = 6;   // centred, top
constexpr qint32 kDragBackColor = 0xBEBEFF;
constexpr qint32 kBackColor = 0x8CFCFC;

qint32 RoundToInt(double value)
{
    return qint32(std::lround(value));
}

} // namespace
} // namespace TK_DrawEditDataType_impl

void TKClass_DrawEdit_DataType::InitRuntimeFields()
{
    TKClass_DrawSymbol::InitRuntimeFields();
    FDataTypeDescriptor.clear();
    FCanShow = false;
    FOffset = 0;
    FDisplayOffset = 0;
    FOutscale = 1.0;
    FBoreholeTop = 0;
    FMESRecord = nullptr;
    FMESDatRecord = nullptr;
    FMESDatTyp = nullptr;
    FParentLog = nullptr;
}

void TKClass_DrawEdit_DataType::InitialCalculate()
{
    using namespace TK_DrawEditDataType_impl;
    // The old binding is dropped first, so that each early return below leaves the element unbound
    // and without a label.
    FCanShow = false;
    FParentLog = nullptr;
    const auto* collection = ObjectAs<TKClass_GraphicObjects>(ParentKolvex);
    TKClass_GraphicBasic* basic = Basic();
    if (!collection || !basic)
        return;
    const TKClass_GraphicElementar* position = GetLinkToElementar(kPositionPrefix + FDataTypeDescriptor);
    if (!position || !position->Basic())
        return;
    // The column is taken over before the log is searched; the element therefore stands at the
    // right X even when no log is found.
    basic->SetXPos(position->Basic()->XPos());

    TKClass_GraphicElementar* log = nullptr;
    // Elements that are not a single-object frame are skipped with continue, so the break at the
    // end of the body is reached only by the first frame, whether or not it holds a log.
    for (qsizetype i = 0; i < collection->Count() && !log; ++i) {
        const auto* frame = ObjectAs<TKClass_GraphicGroup>(collection->Element(i));
        if (!frame || !frame->Basic() || frame->Basic()->Ident() != KLOT_SObjectFrame)
            continue;
        const TKClass_GraphicObjects* objects = frame->GroupObjects();
        for (qsizetype k = 0; objects && k < objects->Count(); ++k) {
            TKClass_GraphicElementar* element = objects->Element(k);
            if (element && element->Basic() && element->Basic()->Ident() == KLOT_EDinCol) {
                log = element;
                break;
            }
        }
        break;   // the first frame only
    }
    // The scale is a divisor further down and in CheckByXByY, so zero or a negative value counts
    // as no log.
    const TKClass_ScaleParams* scale = log ? log->GetGroupScaleProperties() : nullptr;
    if (!scale || scale->GraphicOutScale() <= 0)
        return;
    FOutscale = scale->GraphicOutScale();
    FParentLog = log;
    FBoreholeTop = log->Basic()->YPos();
    // Centimetres become metres and then page units: an offset of 250 at a scale of 0.01 gives 2.5
    // / 0.01 = 250 units below the log top.
    basic->SetYPos(FBoreholeTop + RoundToInt(FOffset / 100.0 / FOutscale));
    SetExtention();
    FCanShow = true;
}

void TKClass_DrawEdit_DataType::ElementDeleted(const TK_Kolvex* Element)
{
    if (!Element || !FParentLog)
        return;
    // Climbs from the log through its parents, because freeing an enclosing group frees the log
    // too. Only addresses are compared with Element, but the parent chain of the log must still be
    // intact at the time of the call.
    for (const TK_Kolvex* holder = FParentLog; holder; holder = holder->ParentKolvex) {
        if (holder == Element) {
            FParentLog = nullptr;
            FCanShow = false;
            return;
        }
    }
}

TKRect TKClass_DrawEdit_DataType::CalculateScreenRefreshRectangle()
{
    using namespace TK_DrawEditDataType_impl;
    // The label is drawn outside the symbol's extent. Without this margin, parts of it would stay
    // on the screen after a move or a deselection.
    ScreenRefreshRectangle = TKRect{ExtR.Left, ExtR.Top - kLabelRoomVertical, ExtR.Right + kLabelRoomRight,
                                    ExtR.Bottom + kLabelRoomVertical};
    return ScreenRefreshRectangle;
}

double TKClass_DrawEdit_DataType::CurrentOffset() const
{
    const TKClass_GraphicBasic* basic = Basic();
    // The reverse of the conversion in InitialCalculate, but starting from the whole-unit Y
    // position. At a scale of 0.01, 250 units below the top give 250 again. FOffset is not changed
    // by it.
    return basic ? double(basic->YPos() - FBoreholeTop) * FOutscale * 100.0 : 0.0;
}

void TKClass_DrawEdit_DataType::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                             const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    using namespace TK_DrawEditDataType_impl;
    TKClass_DrawSymbol::DrawToDevice(DC, ExportGroup, DrawOptions, World);
    const TKClass_GraphicBasic* basic = Basic();
    if (!FCanShow || !basic || !basic->Selected())
        return;
    // Updated before the test for a device, so the value is also current after a pass that only
    // exports.
    FDisplayOffset = CurrentOffset();
    if (!DC)
        return;
    TKOwned<TKClass_DrawText> label = TK_Kolvex::Create<TKClass_DrawText>();
    label->PrepareSimpleText(this, basic->Layer(), nullptr);
    if (TKClass_Font* font = label->Font()) {
        font->SetTransparent(false);
        font->SetBackColor(DrawOptions.DrawAsFaks ? kDragBackColor : kBackColor);
    }
    if (TKClass_TextOut* textOut = label->TextO()) {
        TKClass_TextFrame* frame = textOut->TextFrame();
        frame->TextBorder()->SetStyle(1);
        frame->TextBorder()->SetWidthHMM(50);
        frame->SetMargins(20, 10, 20, 10);
    }
    label->AlignedTextOut(DC, nullptr, World, DrawOptions, kLabelAlign, false, basic->XPos() + kLabelOffsetX,
                          basic->YPos(), QString::number(RoundToInt(FDisplayOffset)), false);
}

void TKClass_DrawEdit_DataType::DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32,
                                         const TWO_System& World)
{
    DrawFaksXYBuffered(DC, Mode != 0, ByY, ByX, World);
}

void TKClass_DrawEdit_DataType::MoveBy(qint32 ByX, qint32 ByY)
{
    // The move has to come first, since CurrentOffset reads the position from the placement.
    TKClass_DrawSymbol::MoveBy(ByX, ByY);
    if (FCanShow)
        FDisplayOffset = CurrentOffset();
}

void TKClass_DrawEdit_DataType::CheckByXByY(qint32, bool, qint32& ByX, qint32& ByY, qint32, bool)
{
    using namespace TK_DrawEditDataType_impl;
    ByX = 0;
    const TKClass_GraphicBasic* basic = Basic();
    if (!FParentLog || !basic || !FParentLog->Basic() || FOutscale <= 0) {
        ByY = 0;
        return;
    }
    const qint32 top = FParentLog->Basic()->YPos();
    // The page end divided by the scale gives the log length in page units: 10 at 0.01 is 1000
    // units. The top is read from the log itself here, not from FBoreholeTop.
    const qint32 bottom = top + RoundToInt(FParentLog->GetPageEnd(1) / FOutscale);
    const qint32 newY = basic->YPos() + ByY;
    // A step that would leave the log is dropped whole, not shortened. With a bottom of 1500 and
    // the element at 1480, a step of 30 becomes 0 and the element stays at 1480.
    if (newY < top || newY > bottom)
        ByY = 0;
}
