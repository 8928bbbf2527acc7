/*
 * Shows a statistics report's time grouping, merge method and parameter source as widgets and
 * writes the user's changes back to the TKClass_ReportStat object. FillEdits carries values from
 * the object to the widgets, and the signal handlers connected in the constructor carry them back
 * through Edit. UpdateMergeBox and UpdateSource read the radio buttons, so these must be set
 * first. FillPrograms reads the object instead, so the object must hold the new source type and
 * data type before the list is refilled. Handlers that go on to change other widgets hold a
 * TKFrameSetup while they do so.
 */
#include "reports/frames/FRM_ReportStat.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/kinds/TK_ReportStat.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>

using namespace Qt::StringLiterals;

namespace FRM_ReportStat_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr qint32 PR_Report = 71;

} // namespace
} // namespace FRM_ReportStat_impl

TKFRM_ReportStat::TKFRM_ReportStat(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_ReportStat_impl;
    // Kept as a member because the handler of Cbx_Messprogramm compares the chosen text with it.
    AllParamsPlaceHolder = AllParametersEntry();
    Group1 = MakeFrameGroupBox(FramePanel(), "Group1", MessageText(3720), QRect(8, 4, 304, 44));
    RB1 = MakeFrameRadioButton(Group1, "RB1", MessageText(3721), 10, 18, 90);
    RB2 = MakeFrameRadioButton(Group1, "RB2", MessageText(6344), 104, 18, 90);
    RB3 = MakeFrameRadioButton(Group1, "RB3", MessageText(6330), 198, 18, 90);
    Group2 = MakeFrameGroupBox(FramePanel(), "Group2", MessageText(3731), QRect(8, 52, 304, 86));
    RB4 = MakeFrameRadioButton(Group2, "RB4", MessageText(3732), 10, 18, 284);
    RB5 = MakeFrameRadioButton(Group2, "RB5", MessageText(3733), 10, 38, 284);
    CB1 = MakeFrameCheckBox(Group2, "CB1", QString(), 28, 60, 20);
    CB1->setToolTip(MessageText(3723));
    LB1 = MakeFrameLabel(Group2, "LB1", MessageText(3734), 50, 62);
    Group3 = MakeFrameGroupBox(FramePanel(), "Group3", MessageText(3858), QRect(8, 142, 304, 118));
    RB6 = MakeFrameRadioButton(Group3, "RB6", MessageText(7497), 10, 18, 284);
    RB7_Auto = MakeFrameRadioButton(Group3, "RB7_Auto", CaptionColon(3857), 10, 38, 284);
    LB3 = MakeFrameLabel(Group3, "LB3", CaptionColon(6420), 28, 63);
    Leg1 = new TKolvexImage(Group3);
    Leg1->setObjectName(u"Leg1"_s);
    Leg1->setGeometry(130, 62, 16, 16);
    Edit_DatType = new TKolvexBtnEdit(Group3);
    Edit_DatType->setObjectName(u"Edit_DatType"_s);
    Edit_DatType->SetBtnType(bt_3Dots);
    Edit_DatType->setGeometry(150, 60, 144, 21);
    LB2 = MakeFrameLabel(Group3, "LB2", CaptionColon(6569), 28, 90);
    Cbx_Messprogramm = MakeFrameDropDownList(Group3, "Cbx_Messprogramm", 150, 87, 144);
    FPeriod = MakeFrameChoiceGroup(this, {RB1, RB2, RB3});
    FMerge = MakeFrameChoiceGroup(this, {RB4, RB5});
    // The position in this list gives the button id, which is cast to TParameterSourceType.
    // RB7_Auto therefore comes first although it stands below RB6 on the page.
    FSource = MakeFrameChoiceGroup(this, {RB7_Auto, RB6});
    SetPropertyTag(RB1, TKClass_ReportStat::PropTimePeriod);
    SetPropertyTag(RB4, TKClass_ReportStat::PropMergeMethod);
    SetPropertyTag(CB1, TKClass_ReportStat::PropMergeAllMFrameObjects);
    SetPropertyTag(RB6, TKClass_ReportStat::PropParameterSourceType);
    SetPropertyTag(Cbx_Messprogramm, TKClass_ReportStat::PropParameterSource);
    SetPropertyTag(Edit_DatType, TKClass_ReportStat::PropDatType);
    SetDesignSize(320, 268);

    // A change of choice emits idToggled twice, once for the button going off and once for the one
    // going on. Reacting to the second alone gives one edit per choice.
    connect(FPeriod, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            Edit<TKClass_ReportStat>(kChangePicture, [&](TKClass_ReportStat& stat) {
                stat.SetTimePeriod(TMESTimePeriod(id));
            });
    });
    connect(FMerge, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on)
            return;
        Edit<TKClass_ReportStat>(kChangePicture, [&](TKClass_ReportStat& stat) {
            stat.SetMergeMethod(TMESMergeMethod(id));
            // UpdateMergeBox may uncheck CB1, which emits toggled and would enter the handler
            // below, so the setup guard has to exist before the call.
            const TKFrameSetup setup(this);
            UpdateMergeBox();
        });
    });
    connect(CB1, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ReportStat>(kChangePicture, [&](TKClass_ReportStat& stat) { stat.SetMergeAllMFrameObjects(on); });
    });
    connect(FSource, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on)
            return;
        // The edit runs with code 0 and the change is reported by hand afterwards, so the child
        // nodes are refreshed before kChangePicture goes out. Neither happens when Edit returns
        // false.
        if (Edit<TKClass_ReportStat>(0, [&](TKClass_ReportStat& stat) {
                stat.SetParameterSourceType(TParameterSourceType(id));
                const TKFrameSetup setup(this);
                // Must follow SetParameterSourceType, because FillPrograms asks the object and not
                // the radio button whether programs are to be listed.
                UpdateSource();
            })) {
            RefreshReportNode();
            PropertyChange(kChangePicture);
        }
    });
    // The signal also fires when the list is cleared or refilled by code, not just when the user
    // picks an entry. The handlers that lead to FillPrograms hold a TKFrameSetup for that reason.
    connect(Cbx_Messprogramm, &QComboBox::currentIndexChanged, this, [this] {
        Edit<TKClass_ReportStat>(kChangePicture, [&](TKClass_ReportStat& stat) {
            const QString text = Cbx_Messprogramm->currentText();
            // The entry for all parameters is stored as an empty source name, so the display text
            // does not get into the report.
            stat.SetParameterSource(text == AllParamsPlaceHolder ? QString() : text);
        });
    });
    Edit_DatType->OnBtnClick = [this](QObject*) { EditDatTypeBtnClick(); };
    connect(Edit_DatType, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (Edit<TKClass_ReportStat>(0, [&](TKClass_ReportStat& stat) {
                // The edit shows a caption with the key in brackets, and the part between the
                // brackets is what is stored: "Name [X]" gives "X".
                stat.SetDatType(ExtractBracketed(text, u'[', u']'));
                const TKFrameSetup setup(this);
                // The programs offered depend on the data type, so the list is rebuilt after the
                // new type is stored.
                FillPrograms();
            })) {
            RefreshReportNode();
            PropertyChange(kChangePicture);
        }
    });
}

// Looks at RB5 rather than at the stored merge method, so FMerge must already show the right
// choice when this is called.
void TKFRM_ReportStat::UpdateMergeBox()
{
    auto* stat = PropertyObjectAs<TKClass_ReportStat>();
    // The cast gives null for a parent of another class or for no parent at all; both count as not
    // being part of a multi-object frame.
    const auto* element =
        stat ? dynamic_cast<TKClass_GraphicElementar*>(stat->GetParentGraphicElementar()) : nullptr;
    const bool enabled = RB5->isChecked() && element && element->INFO_IsPartOfMFrame();
    CB1->setEnabled(enabled);
    LB1->setEnabled(enabled);
    if (!enabled) {
        CB1->setChecked(false);
        // Written straight to the object instead of through Edit, so the flag is also cleared when
        // FillEdits merely displays a report whose conditions are not met. No change is reported
        // from here.
        if (stat)
            stat->SetMergeAllMFrameObjects(false);
    }
}

void TKFRM_ReportStat::FillPrograms()
{
    const auto* stat = PropertyObjectAs<TKClass_ReportStat>();
    // Clearing comes before the checks, so a report without an automatic source, or no report at
    // all, leaves an empty list and no stale programs.
    Cbx_Messprogramm->clear();
    if (!stat || stat->ParameterSourceType() != pms_Auto)
        return;
    FillProgramItems(Cbx_Messprogramm, MeasurementDescriptionFor(GetPropertyClassObject()), stat->DatType());
    // The stored program can be selected only after the items are in the list.
    SelectProgramItem(Cbx_Messprogramm, stat->ParameterSource());
}

void TKFRM_ReportStat::UpdateSource()
{
    const bool automatic = RB7_Auto->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{LB2, Cbx_Messprogramm, LB3, Edit_DatType, Leg1})
        control->setEnabled(automatic);
    FillPrograms();
}

// Works on the general TK_Kolvex object and does nothing when the frame has none.
void TKFRM_ReportStat::RefreshReportNode()
{
    if (TK_Kolvex* stat = GetPropertyClassObject())
        stat->TreeViewUI_RefreshChildNodes(true);
}

void TKFRM_ReportStat::EditDatTypeBtnClick()
{
    using namespace FRM_ReportStat_impl;
    if (FInSetup || !PropertyObjectAs<TKClass_ReportStat>())
        return;
    // The dialog starts from the current text and returns its choice in the same variable. When it
    // is not confirmed, edit and symbol stay as they are.
    QString entry = Edit_DatType->Text();
    if (SelectTableDialog(FPropKolvex, TKClass_ReportStat::PropDatType, PR_Report, {}, MessageText(2380),
                          MessageText(3141), entry, GetCenterPos()))
        SetTableListEntry(entry, Edit_DatType, Leg1);
}

// The order matters: the FMerge choice and CB1 are set before UpdateMergeBox may disable and clear
// the box, and the FSource choice is set before UpdateSource reads RB7_Auto.
void TKFRM_ReportStat::FillEdits()
{
    using namespace FRM_ReportStat_impl;
    const auto* stat = PropertyObjectAs<TKClass_ReportStat>();
    if (!stat)
        return;
    SetFrameChoice(FPeriod, stat->TimePeriod());
    SetFrameChoice(FMerge, stat->MergeMethod());
    CB1->setChecked(stat->MergeAllMFrameObjects());
    UpdateMergeBox();
    SetFrameChoice(FSource, stat->ParameterSourceType());
    SetupTableListEntry(stat->DatType(), PR_Report, Edit_DatType, Leg1, TKClass_ReportStat::PropDatType, {});
    UpdateSource();
}

void TKFRM_ReportStat::FillHelpValues()
{
    RB3->setChecked(true);
    RB4->setChecked(true);
    RB6->setChecked(true);
}
