/*
 * Chooses what kind of report is produced and, depending on the kind, which calculation or plug-in
 * it uses. Three radio buttons select the kind, and UpdateEnabling opens the drop-down list that
 * belongs to it. Changing the report kind or the calculation rebuilds the child nodes before the
 * change is reported, while a new plug-in name is just stored and reported. FillEdits fills both
 * lists anew for the current report, and list positions serve directly as stored values for the
 * calculation.
 */
#include "reports/frames/FRM_ReportType.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "reports/TK_Report.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/output/TK_ReportPlugins.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>

#include <iterator>

namespace FRM_ReportType_impl {
namespace {

constexpr quint16 kChangePicture = 203;
// The calculated kinds in the order of TGrfCalcReportType; the last four only outside a
// multi-object frame.
constexpr quint16 kCalculatedKinds[] = {3343, 6186, 6687, 3495, 3681, 5767, 5794, 5795, 5389, 5695};
// The first six entries of kCalculatedKinds, indexes 0 to 5, are offered inside a multi-object
// frame, and all ten elsewhere. A new kind placed among the first six shifts this limit as well as
// the stored values.
constexpr int kKindsInMultiObjectFrame = 6;

TKolvexLabel* explanation(QWidget* Parent, const char* Name, quint16 Message, int Top)
{
    TKolvexLabel* label = MakeFrameLabel(Parent, Name, MessageText(Message), 28, Top);
    // Automatic sizing is turned off so that the label keeps the fixed size below and longer text
    // wraps at 284 pixels.
    label->SetAutoSize(false);
    label->setWordWrap(true);
    label->resize(284, 30);
    return label;
}

} // namespace
} // namespace FRM_ReportType_impl

TKFRM_ReportType::TKFRM_ReportType(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_ReportType_impl;
    SetDesignSize(320, 240);
    RBDBLocation = MakeFrameRadioButton(FramePanel(), "RBDBLocation", MessageText(3221), 8, 8, 304);
    LB1 = explanation(FramePanel(), "LB1", 3223, 28);
    RBDBMesswerte = MakeFrameRadioButton(FramePanel(), "RBDBMesswerte", MessageText(3222), 8, 64, 304);
    LB2 = explanation(FramePanel(), "LB2", 3226, 84);
    CBCalcReport = MakeFrameDropDownList(FramePanel(), "CBCalcReport", 28, 118, 284);
    RBPlugin = MakeFrameRadioButton(FramePanel(), "RBPlugin", MessageText(3546), 8, 150, 304);
    LB3 = explanation(FramePanel(), "LB3", 3547, 170);
    CBPlugin = MakeFrameDropDownList(FramePanel(), "CBPlugin", 28, 206, 284);
    // The ids given by this order are cast to TGrfReportType, so the order of the buttons must
    // match that enumeration.
    FType = MakeFrameChoiceGroup(this, {RBDBLocation, RBDBMesswerte, RBPlugin});
    SetPropertyTag(CBCalcReport, TKClass_Report::PropCalcReportType);
    SetPropertyTag(CBPlugin, TKClass_Report::PropPluginName);

    connect(FType, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on)
            return;
        // Called outside Edit, so the lists follow the radio buttons even if no report is changed.
        UpdateEnabling();
        // Code 0 holds back the picture change until the child nodes match the new kind; it is
        // then reported explicitly.
        if (Edit<TKClass_Report>(0, [&](TKClass_Report& report) { report.SetReportType(TGrfReportType(id)); })) {
            RebuildChildNodes();
            PropertyChange(kChangePicture);
        }
    });
    connect(CBCalcReport, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Clearing the list emits index -1, which must not be cast to a calculation kind.
        if (index < 0)
            return;
        if (Edit<TKClass_Report>(0, [&](TKClass_Report& report) {
                report.SetCalcReportType(TGrfCalcReportType(index));
            })) {
            RebuildChildNodes();
            PropertyChange(kChangePicture);
        }
    });
    connect(CBPlugin, &QComboBox::currentIndexChanged, this, [this](int index) {
        Edit<TKClass_Report>(kChangePicture, [&](TKClass_Report& report) {
            // The first entry stands for no plug-in and is stored as an empty name; -1 from an
            // empty list is treated alike. From index 1 on, the entry's text is the name.
            report.SetPluginName(index <= 0 ? QString() : CBPlugin->itemText(index));
        });
    });
}

void TKFRM_ReportType::UpdateEnabling()
{
    CBCalcReport->setEnabled(RBDBMesswerte->isChecked());
    CBPlugin->setEnabled(RBPlugin->isChecked());
}

void TKFRM_ReportType::RebuildChildNodes()
{
    if (TK_Kolvex* report = GetPropertyClassObject())
        report->TreeViewUI_RefreshChildNodes(true);
}

void TKFRM_ReportType::FillEdits()
{
    using namespace FRM_ReportType_impl;
    const auto* report = PropertyObjectAs<TKClass_Report>();
    // Both lists are emptied before the null check, so a frame without a report shows no entries
    // of an earlier one.
    CBCalcReport->clear();
    CBPlugin->clear();
    if (!report)
        return;
    const auto* element = dynamic_cast<TKClass_GraphicElementar*>(report->GetParentGraphicElementar());
    const int kinds = element && element->INFO_IsPartOfMFrame() ? kKindsInMultiObjectFrame
                                                                : int(std::size(kCalculatedKinds));
    for (int i = 0; i < kinds; ++i)
        CBCalcReport->addItem(MessageText(kCalculatedKinds[i]));
    const int kind = int(report->CalcReportType());
    // A stored kind beyond the shortened list falls back to the first entry: kind 7 with six items
    // selects index 0, while kind 5 selects index 5.
    CBCalcReport->setCurrentIndex(kind < CBCalcReport->count() ? kind : 0);
    TStringList plugins;
    // Without a plug-in list the string list stays empty, and so does CBPlugin.
    if (const TKClass_ReportPlugins* list = ReportPluginList())
        list->GetItems(plugins);
    for (qsizetype i = 0; i < plugins.Count(); ++i)
        CBPlugin->addItem(plugins.Strings(i));
    int plugin = 0;
    // Starts at 1 because entry 0 is already the default. A stored name that is no longer listed
    // therefore shows entry 0, and if a name occurs twice the last one is selected.
    for (int i = 1; i < CBPlugin->count(); ++i) {
        if (CBPlugin->itemText(i) == report->PluginName())
            plugin = i;
    }
    CBPlugin->setCurrentIndex(CBPlugin->count() > 0 ? plugin : -1);
    SetFrameChoice(FType, report->ReportType());
    // Needed although the FType handler does the same: choosing a button that is already checked
    // emits no signal, yet the lists must still be enabled correctly.
    UpdateEnabling();
}

void TKFRM_ReportType::FillHelpValues()
{
    RBDBLocation->setChecked(true);
    UpdateEnabling();
}
