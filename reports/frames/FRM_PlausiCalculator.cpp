/*
 * Lets the user choose which records a plausibility report presents, and places the frame of its
 * rules beneath that choice. The radio buttons write to the report object itself, while the
 * embedded frame works on the plausibilities that this object returns. Filling therefore concerns
 * only the buttons here.
 */
#include "reports/frames/FRM_PlausiCalculator.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/frames/FRM_Plausibilities.h"
#include "measurements/TK_Plausibility.h"
#include "reports/kinds/TK_PlausiCalculator.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>

TKFRM_PlausiCalculator::TKFRM_PlausiCalculator(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    constexpr quint16 kChangePicture = 203;
    GBPresentation = MakeFrameGroupBox(FramePanel(), "GBPresentation", MessageText(5769), QRect(8, 4, 304, 44));
    RBAll = MakeFrameRadioButton(GBPresentation, "RBAll", MessageText(1503), 10, 18, 70);
    RBPlausible = MakeFrameRadioButton(GBPresentation, "RBPlausible", MessageText(5770), 82, 18, 110);
    RBImplausible = MakeFrameRadioButton(GBPresentation, "RBImplausible", MessageText(5771), 194, 18, 108);
    // The button id is cast directly to TPlausiPresentation and the stored value selects the
    // button again, so the order of this list must match the values of the enum.
    FPresentation = MakeFrameChoiceGroup(this, {RBAll, RBPlausible, RBImplausible});
    SetPropertyTag(RBAll, TKClass_PlausiCalculator::PropPlausiPresentation);
    // A change of choice toggles two buttons, the old one off and the new one on. Only the second
    // report is stored.
    connect(FPresentation, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            Edit<TKClass_PlausiCalculator>(kChangePicture, [&](TKClass_PlausiCalculator& calculator) {
                calculator.SetPlausiPresentation(TPlausiPresentation(id));
            });
    });
    SetDesignSize(320, 56);
    RulesFrame = AddSubFrame(FrameClassOf<TKFRM_Plausibilities>(), QStringLiteral("RulesFrame"), 0, 56,
                             [](TK_Kolvex* object) -> TK_Kolvex* {
                                 // Leads from the report object to the object of the embedded
                                 // frame; an object of another class gives null.
                                 auto* calculator = dynamic_cast<TKClass_PlausiCalculator*>(object);
                                 return calculator ? calculator->GetPlausibilities() : nullptr;
                             });
    // The height is set again once the embedded frame exists: one of 200 gives 56 + 200 = 256, and
    // without one it stays 56.
    SetDesignSize(320, 56 + (RulesFrame ? RulesFrame->height() : 0));
}

void TKFRM_PlausiCalculator::FillEdits()
{
    if (const auto* calculator = PropertyObjectAs<TKClass_PlausiCalculator>())
        SetFrameChoice(FPresentation, calculator->PlausiPresentation());
}

void TKFRM_PlausiCalculator::FillHelpValues() { RBAll->setChecked(true); }
