/*
 * Edits the name, the kind and two heading options of a report line. Handlers write changes
 * through Edit, and FillEdits loads the stored state. The kind decides which options can be used,
 * so UpdateEnabling follows a click on a kind, a load and the help values alike.
 */
#include "reports/frames/FRM_ReportLaborLine.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/kinds/TK_ReportLaborLine.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>

TKFRM_ReportLaborLine::TKFRM_ReportLaborLine(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    constexpr quint16 kChangePicture = 203;
    constexpr quint16 kNameChanged = 293;
    LBName = MakeFrameLabel(FramePanel(), "LBName", CaptionColon(2051), 8, 11);
    EDName = MakeFrameEdit(FramePanel(), "EDName", 80, 8, 232);
    GBType = MakeFrameGroupBox(FramePanel(), "GBType", MessageText(3682), QRect(8, 34, 304, 120));
    RBMesParam = MakeFrameRadioButton(GBType, "RBMesParam", MessageText(3683), 10, 18, 284);
    RBText = MakeFrameRadioButton(GBType, "RBText", MessageText(1008), 10, 38, 284);
    RBNewPage = MakeFrameRadioButton(GBType, "RBNewPage", MessageText(3685), 10, 58, 284);
    RBMesProg = MakeFrameRadioButton(GBType, "RBMesProg", MessageText(3331), 10, 78, 284);
    RBDynCaptions = MakeFrameRadioButton(GBType, "RBDynCaptions", MessageText(4067), 10, 98, 284);
    CBEmptyHeaders = MakeFrameCheckBox(FramePanel(), "CBEmptyHeaders", QString(), 8, 162, 20);
    LBRH = MakeFrameLabel(FramePanel(), "LBRH", MessageText(3347), 30, 164);
    // The check box has no text of its own; this wrapping label of fixed size serves as its
    // caption, and ToggleOnLabelClick ties a click on it to the box.
    LBRH->SetAutoSize(false);
    LBRH->setWordWrap(true);
    LBRH->resize(282, 30);
    ToggleOnLabelClick(LBRH, CBEmptyHeaders);
    CBRDyn = MakeFrameCheckBox(FramePanel(), "CBRDyn", MessageText(3592), 8, 198, 304);
    // The button id is later cast straight to TKReportLaborLine, and FillEdits selects by the
    // stored line type, so the ids of this group have to match the enumerator values.
    FType = MakeFrameChoiceGroup(this, {RBMesParam, RBText, RBNewPage, RBMesProg, RBDynCaptions});
    SetPropertyTag(EDName, TKClass_ReportLaborLine::PropLineName);
    SetPropertyTag(RBMesParam, TKClass_ReportLaborLine::PropLineType);
    SetPropertyTag(CBEmptyHeaders, TKClass_ReportLaborLine::PropRemoveHeaders);
    SetPropertyTag(CBRDyn, TKClass_ReportLaborLine::PropRepeatDynamicCaptions);
    SetDesignSize(320, 224);

    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (Edit<TKClass_ReportLaborLine>(kNameChanged, [&](TKClass_ReportLaborLine& line) {
                // The object gets the text after TrimRightText while the field keeps what was
                // typed, so a blank typed before the next word stays in the field.
                line.SetLineName(TrimRightText(text));
            }))
            RefreshClassName();
    });
    connect(FType, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // Changing the choice emits idToggled twice, for the button going off and for the one
        // coming on; only the second is stored.
        if (!on)
            return;
        UpdateEnabling();
        Edit<TKClass_ReportLaborLine>(kChangePicture, [&](TKClass_ReportLaborLine& line) {
            // The type is set first, so that the class name and the child nodes are refreshed from
            // the new kind.
            line.SetLineType(TKReportLaborLine(id));
            RefreshClassName();
            line.TreeViewUI_RefreshChildNodes(true);
        });
    });
    connect(CBEmptyHeaders, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ReportLaborLine>(kChangePicture, [&](TKClass_ReportLaborLine& line) { line.SetRemoveHeaders(on); });
    });
    connect(CBRDyn, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ReportLaborLine>(kChangePicture,
                                      [&](TKClass_ReportLaborLine& line) { line.SetRepeatDynamicCaptions(on); });
    });
}

void TKFRM_ReportLaborLine::UpdateEnabling()
{
    // Text and page break unlock the heading option alone, dynamic captions unlock both options,
    // and the other two kinds unlock neither. Disabling leaves the check marks as they are.
    const bool heading = RBText->isChecked() || RBNewPage->isChecked() || RBDynCaptions->isChecked();
    CBEmptyHeaders->setEnabled(heading);
    LBRH->setEnabled(heading);
    CBRDyn->setEnabled(RBDynCaptions->isChecked());
}

void TKFRM_ReportLaborLine::FillEdits()
{
    const auto* line = PropertyObjectAs<TKClass_ReportLaborLine>();
    if (!line)
        return;
    EDName->setText(line->LineName());
    SetFrameChoice(FType, line->LineType());
    CBEmptyHeaders->setChecked(line->RemoveHeaders());
    CBRDyn->setChecked(line->RepeatDynamicCaptions());
    UpdateEnabling();
}

void TKFRM_ReportLaborLine::FillHelpValues()
{
    RBMesParam->setChecked(true);
    UpdateEnabling();
}
