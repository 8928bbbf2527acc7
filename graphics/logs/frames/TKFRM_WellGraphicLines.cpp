/*
 * Stacks two line editors, one for the borehole and one for the casing, each under its own label
 * and divided by a bevel. The frame has no fill or change handlers of its own; it only gives each
 * sub-frame a function that picks the right line object out of the loaded one.
 */
#include "graphics/logs/frames/TKFRM_WellGraphicLines.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/logs/TK_Well.h"
#include "graphics/primitives/TK_Line.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_WellGraphicLines::TKFRM_WellGraphicLines(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    LBBLine = MakeFrameLabel(FramePanel(), "LBBLine", GetResMessageColon(3244), 8, 8);
    qint32 bottom = LBBLine->BottomEnd() + 4;
    SubFrameBLine = AddSubFrameByName(QStringLiteral("TKFRM_BasicLineHorz"), QStringLiteral("SubFrameBLine"), 0,
                                      bottom, [](TK_Kolvex* object) -> TK_Kolvex* {
                                          // An object of another type gives null here instead of a
                                          // wrong cast.
                                          const auto* lines = ObjectAs<TKClass_WellGraphicLines>(object);
                                          return lines ? lines->BoreholeLineOptions() : nullptr;
                                      });
    // Without a sub-frame, bottom stays just below the label and everything further down moves up.
    if (SubFrameBLine)
        bottom = SubFrameBLine->BottomEnd();
    Separator = new TKolvexBevel(FramePanel());
    Separator->setObjectName(QStringLiteral("Separator"));
    Separator->setGeometry(8, bottom + 4, 300, 2);
    // With bottom at 100 the bevel lies at 104, is 2 high, and this label starts at 116.
    LBRLine = MakeFrameLabel(FramePanel(), "LBRLine", GetResMessageColon(1196), 8, Separator->y() + 2 + 10);
    bottom = LBRLine->BottomEnd() + 4;
    SubFrameRLine = AddSubFrameByName(QStringLiteral("TKFRM_BasicLineWide"), QStringLiteral("SubFrameRLine"), 0,
                                      bottom, [](TK_Kolvex* object) -> TK_Kolvex* {
                                          const auto* lines = ObjectAs<TKClass_WellGraphicLines>(object);
                                          return lines ? lines->CasingLineOptions() : nullptr;
                                      });
    if (SubFrameRLine)
        bottom = SubFrameRLine->BottomEnd();
    SetDesignSize(320, bottom);
}
