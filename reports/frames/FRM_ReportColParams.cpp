/*
 * Edits one report column: its name, width, visibility, treatment of empty or repeated content,
 * alignment and text format. Each control writes its own property and passes a change code that
 * depends on the kind of change; for the width, the code also depends on the report's footers. Two
 * check boxes depend on another box and are enabled or disabled with it. Filling reads the same
 * properties back, with a translation between stored formats and button positions.
 */
#include "reports/frames/FRM_ReportColParams.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_ReportColParams.h"
#include "reports/TK_Report.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/grid/TK_ReportFooter.h"
#include "reports/grid/TK_ReportFooterLines.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>

using namespace Qt::StringLiterals;

namespace FRM_ReportColParams_impl {
namespace {

constexpr quint16 kRedraw = 201;
constexpr quint16 kRecalculate = 202;
constexpr quint16 kChangePicture = 203;
constexpr quint16 kNameChanged = 293;

// A missing footer, a footer without a line collection and an empty collection all count as having
// no lines.
bool hasLines(const TKClass_ReportFooter* Footer)
{
    return Footer && Footer->FooterLines() && Footer->FooterLines()->Count() > 0;
}

// The format button of a stored cell text format: 0 alphanumeric, 4 date, any other numeric.
int formatButton(quint8 Format) { return Format == 0 ? 1 : Format == 4 ? 2 : 0; }
// Indexed by button position, the reverse of formatButton: numeric 2, alphanumeric 0, date 4. The
// way back is not exact: a stored 3 shows as numeric, but choosing numeric writes 2.
constexpr quint8 kFormats[] = {2, 0, 4};

} // namespace
} // namespace FRM_ReportColParams_impl

TKFRM_ReportColParams::TKFRM_ReportColParams(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_ReportColParams_impl;
    SetDesignSize(320, 330);
    GBName = MakeFrameGroupBox(FramePanel(), "GBName",
                               MessageText(2051) + u" ("_s + MessageText(3594) + u"):"_s, QRect(8, 4, 304, 50));
    EDName = MakeFrameEdit(GBName, "EDName", 10, 20, 284);
    LBWide = MakeFrameLabel(FramePanel(), "LBWide", CaptionColon(1578), 8, 63);
    EDWide = MakeMillimetreSpin(FramePanel(), "EDWide", 160, 60, 80, 1, 500);
    LBmm = MakeFrameLabel(FramePanel(), "LBmm", u"mm"_s, 246, 63);
    CBVisible = MakeFrameCheckBox(FramePanel(), "CBVisible", MessageText(5938), 8, 88, 300);
    cbx_RemoveEmpty = MakeFrameCheckBox(FramePanel(), "cbx_RemoveEmpty", MessageText(5318), 28, 108, 280);
    // The box has no caption of its own; its text is the separate label beside it, and
    // ToggleOnLabelClick further below lets a click on that label switch the box.
    CBRemove = MakeFrameCheckBox(FramePanel(), "CBRemove", QString(), 8, 130, 20);
    LBRemove = MakeFrameLabel(FramePanel(), "LBRemove", MessageText(2875), 30, 132);
    CBRemLine = MakeFrameCheckBox(FramePanel(), "CBRemLine", MessageText(1557), 28, 150, 280);
    CBUseInFooter = MakeFrameCheckBox(FramePanel(), "CBUseInFooter", MessageText(4165), 8, 172, 300);
    GBAlign = MakeFrameGroupBox(FramePanel(), "GBAlign", MessageText(1818), QRect(8, 196, 304, 66));
    RB1 = MakeFrameRadioButton(GBAlign, "RB1", MessageText(1017), 10, 18, 90);
    RB2 = MakeFrameRadioButton(GBAlign, "RB2", MessageText(1018), 105, 18, 90);
    RB3 = MakeFrameRadioButton(GBAlign, "RB3", MessageText(1019), 200, 18, 90);
    RB4 = MakeFrameRadioButton(GBAlign, "RB4", MessageText(1020), 10, 40, 90);
    RB5 = MakeFrameRadioButton(GBAlign, "RB5", MessageText(1018), 105, 40, 90);
    RB6 = MakeFrameRadioButton(GBAlign, "RB6", MessageText(1021), 200, 40, 90);
    LBFormat = MakeFrameLabel(FramePanel(), "LBFormat",
                              MessageText(3443) + u" ("_s + MessageText(3611) + u"):"_s, 8, 270);
    RBNum = MakeFrameRadioButton(FramePanel(), "RBNum", MessageText(3444), 18, 290, 95);
    RBAlpha = MakeFrameRadioButton(FramePanel(), "RBAlpha", MessageText(3445), 113, 290, 100);
    RBDate = MakeFrameRadioButton(FramePanel(), "RBDate", MessageText(3446), 218, 290, 90);
    // The six alignment buttons share one group box, so two groups are needed to choose horizontal
    // and vertical alignment independently.
    FHorAlign = MakeFrameChoiceGroup(this, {RB1, RB2, RB3});
    FVerAlign = MakeFrameChoiceGroup(this, {RB4, RB5, RB6});
    // The position in this list is the index into kFormats, so buttons, table and formatButton
    // must keep the same order.
    FFormat = MakeFrameChoiceGroup(this, {RBNum, RBAlpha, RBDate});
    ToggleOnLabelClick(LBRemove, CBRemove);

    SetPropertyTag(EDName, TKClass_ReportColParams::PropColumnName);
    SetPropertyTag(EDWide, TKClass_ReportColParams::PropColWide);
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (Edit<TKClass_ReportColParams>(kNameChanged, [&](TKClass_ReportColParams& params) {
                // Only the stored name loses its trailing blanks. The field keeps them, so a blank
                // typed between two words is not taken away while the user is still typing.
                params.SetColumnName(TrimRightText(text));
            }))
            RefreshClassNames();
    });
    connect(EDWide, &QLineEdit::textChanged, this, [this] {
        // The code is worked out anew for each change, because footer lines may have come or gone
        // since the frame was built.
        Edit<TKClass_ReportColParams>(WidthChangeCode(), [&](TKClass_ReportColParams& params) {
            params.SetColWide(quint16(StoredTenths(EDWide)));
        });
    });
    // Connects a check box to the setter given as a member pointer. The inner function copies that
    // pointer, since it outlives this constructor. Enabling is updated first and whether or not
    // the edit succeeds, so dependent boxes follow every toggle.
    const auto bindBox = [this](TKolvexCheckBox* Box, void (TKClass_ReportColParams::*Write)(bool)) {
        connect(Box, &QAbstractButton::toggled, this, [this, Write](bool on) {
            UpdateEnabling();
            Edit<TKClass_ReportColParams>(kChangePicture, [&](TKClass_ReportColParams& params) { (params.*Write)(on); });
        });
    };
    bindBox(CBVisible, &TKClass_ReportColParams::SetVisible);
    bindBox(cbx_RemoveEmpty, &TKClass_ReportColParams::SetRemoveEmptyColumn);
    bindBox(CBRemove, &TKClass_ReportColParams::SetRemoveDuplicateEntrys);
    bindBox(CBRemLine, &TKClass_ReportColParams::SetRemoveDuplicateHorLines);
    bindBox(CBUseInFooter, &TKClass_ReportColParams::SetUseInFooter);
    // The button that goes off reports as well; without the test on "on" its old id would be
    // written too.
    connect(FHorAlign, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            Edit<TKClass_ReportColParams>(kRedraw, [&](TKClass_ReportColParams& params) { params.SetHorAlign(quint8(id)); });
    });
    connect(FVerAlign, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            Edit<TKClass_ReportColParams>(kRedraw, [&](TKClass_ReportColParams& params) { params.SetVerAlign(quint8(id)); });
    });
    connect(FFormat, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            Edit<TKClass_ReportColParams>(kRedraw,
                                          [&](TKClass_ReportColParams& params) { params.SetCellTextFormat(kFormats[id]); });
    });
}

// Chooses the code for a new width: 203 when the top or bottom footer of the enclosing report has
// lines, otherwise 202. A column without a report also gets 202.
quint16 TKFRM_ReportColParams::WidthChangeCode() const
{
    using namespace FRM_ReportColParams_impl;
    const TK_Kolvex* object = GetPropertyClassObject();
    const auto* report = object ? dynamic_cast<TKClass_Report*>(object->GetParentClass(TK_KolvexClass::Of<TKClass_Report>()))
                                : nullptr;
    return report && (hasLines(report->ReportTopFooter()) || hasLines(report->ReportBottomFooter())) ? kChangePicture
                                                                                                      : kRecalculate;
}

// Only the enabled state changes. A dependent box keeps its check mark, so its setting is still
// there when the main box is checked again.
void TKFRM_ReportColParams::UpdateEnabling()
{
    cbx_RemoveEmpty->setEnabled(CBVisible->isChecked());
    CBRemLine->setEnabled(CBRemove->isChecked());
}

void TKFRM_ReportColParams::FillEdits()
{
    const auto* params = PropertyObjectAs<TKClass_ReportColParams>();
    if (!params)
        return;
    EDName->setText(params->ColumnName());
    ShowTenths(EDWide, params->ColWide());
    CBVisible->setChecked(params->Visible());
    cbx_RemoveEmpty->setChecked(params->RemoveEmptyColumn());
    CBRemove->setChecked(params->RemoveDuplicateEntrys());
    CBRemLine->setChecked(params->RemoveDuplicateHorLines());
    CBUseInFooter->setChecked(params->UseInFooter());
    SetFrameChoice(FHorAlign, params->HorAlign());
    SetFrameChoice(FVerAlign, params->VerAlign());
    // The alignments are stored as button positions and go straight to their groups, whereas the
    // format must first be mapped: 4 selects button 2, the date.
    SetFrameChoice(FFormat, FRM_ReportColParams_impl::formatButton(params->CellTextFormat()));
    // Needed although the toggle handlers do the same: a box that already has the right state
    // emits no signal, and the dependent boxes would then keep their former state.
    UpdateEnabling();
}

void TKFRM_ReportColParams::FillHelpValues()
{
    // Widths are kept in tenths of a millimetre, so 400 shows as 40 mm.
    ShowTenths(EDWide, 400);
    CBVisible->setChecked(true);
    RB1->setChecked(true);
    RB4->setChecked(true);
    EDName->setText(MessageText(1360));
    RBAlpha->setChecked(true);
}
