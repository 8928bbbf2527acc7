/*
 * Lets the user choose whether the records build the categories of an x axis, on a panel of its
 * own added to those of the parameter frame. Values reach the controls through FillEdits and go
 * back through Edit, which gets a change code and a lambda that writes the parameter. The check
 * box decides which half of the frame can be used, so both filling and toggling run
 * UpdateEnabling. The two text fields are not written from here directly but by the shared
 * formula-field helper.
 */
#include "graphics/charts/frames/FRM_KDXYChartXAxisParameter.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_KDXYChartXAxisParameter_impl {
namespace {

constexpr quint16 kChangeRecalculate = 202;
constexpr quint16 kChangePicture = 203;

} // namespace
} // namespace FRM_KDXYChartXAxisParameter_impl

TKFRM_KDXYChartXAxisParameter::TKFRM_KDXYChartXAxisParameter(QWidget* owner)
    : TKFRM_KDChartParameter(owner)
{
    using namespace FRM_KDXYChartXAxisParameter_impl;
    using Parameter = TKClass_KDChartParameter;
    PNCategories = new TKolvexPanel(FramePanel());
    PNCategories->setObjectName(QStringLiteral("PNCategories"));
    PNCategories->setGeometry(0, 0, 330, 150);
    CBCategories = MakeFrameCheckBox(PNCategories, "CBCategories", MessageText(4665), 8, 4, 312);
    LBCategoriesLabel = MakeFrameLabel(PNCategories, "LBCategoriesLabel", GetResMessageColon(4666), 8, 28);
    EDCategoriesLabel = MakeChartFormulaField(PNCategories, "EDCategoriesLabel", 8, 46, 312,
                                              [this] { EditCategoriesLabel(); });
    LBDistance = MakeFrameLabel(PNCategories, "LBDistance", GetResMessageColon(4667), 8, 74);
    EDDistance = MakeChartFormulaField(PNCategories, "EDDistance", 8, 92, 312, [this] { EditDistanceFormula(); });
    LBAngle = MakeFrameLabel(PNCategories, "LBAngle", GetResMessageColon(1202), 8, 123);
    EDAngle = MakeChartFrameSpin(PNCategories, "EDAngle", 100, 120, 60, 0, 359);
    // Parameter is the local alias of the class here; it hides the member function Parameter()
    // that FillEdits calls.
    SetPropertyTag(CBCategories, Parameter::PropRecordsBuildXCategories);
    SetPropertyTag(EDCategoriesLabel, Parameter::PropCategoriesLabel);
    SetPropertyTag(EDDistance, Parameter::PropDistanceFormula);
    SetPropertyTag(EDAngle, Parameter::PropFontAngle);
    AddPanel(PNCategories);

    // The flag is stored before the axis refreshes its child nodes, so the tree is rebuilt from
    // the new state. The dynamic_cast yields null for a missing parent as well as for one of
    // another class, and the refresh is then skipped.
    connect(CBCategories, &QAbstractButton::toggled, this, [this](bool checked) {
        Edit<Parameter>(kChangePicture, [&](Parameter& parameter) {
            parameter.SetRecordsBuildXCategories(checked);
            UpdateEnabling();
            if (auto* axis = dynamic_cast<TKClass_KDChartAxis*>(parameter.ParentKolvex))
                axis->TreeViewUI_RefreshChildNodes(true);
        });
    });
    // Text that gives no value leaves the stored angle as it is. The edit shows whole numbers from
    // 0 to 359, and kFrameUnitAngle converts in both directions: Stored here, ShownWhole in
    // FillEdits.
    connect(EDAngle, &QLineEdit::textChanged, this, [this] {
        const std::optional<double> value = TypedValue(EDAngle);
        if (value)
            Edit<Parameter>(kChangeRecalculate, [&](Parameter& parameter) {
                parameter.SetFontAngle(quint16(kFrameUnitAngle.Stored(*value)));
            });
    });
}

void TKFRM_KDXYChartXAxisParameter::FillEdits()
{
    TKFRM_KDChartParameter::FillEdits();
    const TKClass_KDChartParameter* parameter = Parameter();
    if (!parameter)
        return;
    CBCategories->setChecked(parameter->RecordsBuildXCategories());
    EDCategoriesLabel->SetText(parameter->CategoriesLabel());
    EDDistance->SetText(parameter->DistanceFormula());
    EDAngle->SetIntValue(kFrameUnitAngle.ShownWhole(parameter->FontAngle()));
    // Needed although setChecked can fire the toggled handler: Qt emits toggled only when the
    // state changes, so a parameter with the same flag as the previous one would not reach it. It
    // comes last because it reads the check box set above.
    UpdateEnabling();
}

// The two halves exclude each other: with the box checked, the inherited formula label and edit
// are off and the six category controls on; unchecked, it is the reverse.
void TKFRM_KDXYChartXAxisParameter::UpdateEnabling()
{
    const bool categories = CBCategories->isChecked();
    LBFormula->setEnabled(!categories);
    EDFormula->setEnabled(!categories);
    for (QWidget* control : std::initializer_list<QWidget*>{LBCategoriesLabel, EDCategoriesLabel, LBDistance,
                                                            EDDistance, LBAngle, EDAngle})
        control->setEnabled(categories);
}

void TKFRM_KDXYChartXAxisParameter::EditCategoriesLabel()
{
    using namespace FRM_KDXYChartXAxisParameter_impl;
    EditChartFormulaField(this, EDCategoriesLabel, TKClass_KDChartParameter::PropCategoriesLabel, MessageText(1941),
                          tedmt_makro, kChangePicture);
}

void TKFRM_KDXYChartXAxisParameter::EditDistanceFormula()
{
    using namespace FRM_KDXYChartXAxisParameter_impl;
    EditChartFormulaField(this, EDDistance, TKClass_KDChartParameter::PropDistanceFormula, MessageText(6948),
                          tedmt_formel, kChangePicture);
}
