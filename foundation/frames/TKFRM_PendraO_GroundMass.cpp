/*
 * Edits one ground mass: name, unit system, comment and the property values held by a nested
 * frame. Binding passes the values on to that frame, SetupEdits loads the editors, and
 * ArrangeInput fits the frame height to the nested frame. Edits are written straight into the
 * ground mass by the lambdas connected in the constructor, which do nothing while FInSetup is set.
 */
#include "foundation/frames/TKFRM_PendraO_GroundMass.h"

#include "config/TK_InputPropertiesValues.h"
#include "config/frames/TKFRM_InputPropertiesValues.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "foundation/TK_PendraO_GroundMass.h"
#include "foundation/frames/PendraFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QComboBox>

using namespace Qt::StringLiterals;

namespace TKFRM_PendraO_GroundMass_impl {
namespace {
constexpr quint16 kChange = 296;
constexpr qint32 kPurposeGroundModels = 1;
constexpr int kInputLeft = 130;
constexpr int kWidth = 420;
constexpr int kTopName = 6;
constexpr int kTopUnitSystem = 32;
constexpr int kTopComment = 58;
constexpr int kMemoHeight = 48;
} // namespace
} // namespace TKFRM_PendraO_GroundMass_impl

TKFRM_PendraO_GroundMass::TKFRM_PendraO_GroundMass(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_PendraO_GroundMass_impl;
    SetDesignSize(kWidth, 200);
    QWidget* panel = FramePanel();
    const TKPendraObjectHead head = BuildPendraObjectHead(panel, kInputLeft, kWidth, kTopName, kTopUnitSystem);
    LBName = head.LBName;
    Edit_Name = head.Edit_Name;
    LBUnitSystem = head.LBUnitSystem;
    CBUnitSystem = head.CBUnitSystem;
    LBComment = head.LBComment;
    Memo_Comment = head.Memo_Comment;
    SetPropertyTag(Edit_Name, TKClass_PendraO_GroundMass::PropName);
    SetPropertyTag(CBUnitSystem, TKClass_PendraO_GroundMass::PropUnitSystemGUID);
    SetPropertyTag(Memo_Comment, TKClass_PendraO_GroundMass::PropComment);
    LBVariationCount = new TKolvexLabel(panel);
    LBVariationCount->setObjectName(u"LBVariationCount"_s);
    PNInput = new TKolvexPanel(panel);
    PNInput->setObjectName(u"PNInput"_s);
    // The cast is unchecked, so FrameClassOf must name the same class as the cast.
    SubFrameProps = static_cast<TKFRM_InputPropertiesValues*>(
        MakeSubPropertyFrameOf(FrameClassOf<TKFRM_InputPropertiesValues>(), PNInput, this, u"SubFrameProps"_s, 0, 0));
    SubFrameProps->FValueChangeNotify = [this](TK3PropertyFrame*) { RefreshVariationCount(); };

    LBName->SetCaption(GetResMessageColon(2051));
    LBUnitSystem->SetCaption(GetResMessageColon(4586));
    LBComment->SetCaption(GetResMessageColon(2778));

    connect(Edit_Name, &QLineEdit::textEdited, this, [this](const QString& text) {
        TKClass_PendraO_GroundMass* groundMass = GroundMass();
        if (FInSetup || !groundMass)
            return;
        // Blanks at the end are not stored, though the editor keeps them while the user types:
        // "Slope " is stored as "Slope", and the blank inside "Slope n" is kept.
        groundMass->SetName(TrimRightText(text));
        RefreshClassName();
        PropertyChange(kChange);
        groundMass->RefreshFieldContentOnSVObject();
    });
    // Setting the text by code fires this signal too, so the FInSetup test is what keeps loading
    // from being taken for an edit.
    connect(Memo_Comment, &QPlainTextEdit::textChanged, this, [this] {
        TKClass_PendraO_GroundMass* groundMass = GroundMass();
        if (FInSetup || !groundMass)
            return;
        groundMass->SetComment(Memo_Comment->toPlainText());
        PropertyChange(kChange);
    });
    connect(CBUnitSystem, &QComboBox::activated, this, [this](int index) {
        TKClass_PendraO_GroundMass* groundMass = GroundMass();
        // The row of the box is also the index into FUnitSystemGUIDs. A row without a GUID is
        // ignored, such as the sample row of the help mode while the list is empty.
        if (FInSetup || !groundMass || index < 0 || index >= FUnitSystemGUIDs.size())
            return;
        groundMass->SetUnitSystemGUID(FUnitSystemGUIDs.at(index));
        groundMass->SetupUnitSystem();
        {
            // The values are loaded again after the unit system has changed, under a guard that
            // ends before the change is reported.
            TKFrameSetup setup(this);
            SubFrameProps->SetupEdits();
        }
        ArrangeInput();
        RefreshClassNames();
        PropertyChange(kChange);
    });
}

bool TKFRM_PendraO_GroundMass::FrameIsValid(bool ShowErrorMessage)
{
    // Only the nested values can make this frame invalid; the name, unit system and comment are
    // not checked here.
    return SubFrameProps->FrameIsValid(ShowErrorMessage);
}

TKClass_PendraO_GroundMass* TKFRM_PendraO_GroundMass::GroundMass() const
{
    return PropertyObjectAs<TKClass_PendraO_GroundMass>();
}

void TKFRM_PendraO_GroundMass::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TKClass_PendraO_GroundMass* groundMass = GroundMass();
    // Without a ground mass the nested frame is bound to null, so it does not keep the values of
    // the one before.
    SubFrameProps->SetPropertyClassObject(groundMass ? groundMass->GroundModelPropertiesValues() : nullptr,
                                       AParentFrameHandler);
}

void TKFRM_PendraO_GroundMass::SetupEdits()
{
    using namespace TKFRM_PendraO_GroundMass_impl;
    TKFrameSetup setup(this);
    TKClass_PendraO_GroundMass* groundMass = GroundMass();
    if (!groundMass)
        return;
    const bool generator = groundMass->IsGenerator();
    int commentTop = kTopComment;
    // Only a generator has an editable name and a unit system row. Otherwise the tree name is
    // shown read-only, and the comment takes the place of the missing row.
    if (generator) {
        Edit_Name->SetText(groundMass->Name());
        Edit_Name->SetReadOnly(false);
        FillPendraUnitSystems(CBUnitSystem, FUnitSystemGUIDs, *groundMass, groundMass->UnitSystemGUID(), kPurposeGroundModels);
    } else {
        Edit_Name->SetText(groundMass->TreeName());
        Edit_Name->SetReadOnly(true);
        commentTop = kTopUnitSystem;
    }
    LBUnitSystem->setVisible(generator);
    CBUnitSystem->setVisible(generator);
    LBComment->setGeometry(8, commentTop + 3, kInputLeft - 12, 16);
    Memo_Comment->setGeometry(kInputLeft, commentTop, kWidth - kInputLeft - 8, kMemoHeight);
    Memo_Comment->setPlainText(groundMass->Comment());
    // A generator gets 58 + 48 + 6 = 112, then 134 below the count line; otherwise the input
    // starts at 32 + 48 + 6 = 86.
    int top = commentTop + kMemoHeight + 6;
    LBVariationCount->setVisible(generator);
    if (generator) {
        LBVariationCount->setGeometry(8, top, kWidth - 16, 16);
        top += 22;
    }
    RefreshVariationCount();
    // The panel is moved before ArrangeInput runs, because that method takes the panel's top edge
    // to work out the total height.
    PNInput->move(0, top);
    SubFrameProps->SetupEdits();
    ArrangeInput();
}

// Needs the nested frame to be loaded already, since its height decides both sizes. With the panel
// at 134 and a nested frame 200 high, the frame becomes 334 high. It leaves the panel position
// alone, so a change of unit system can call it without a full SetupEdits.
void TKFRM_PendraO_GroundMass::ArrangeInput()
{
    PNInput->resize(TKFRM_PendraO_GroundMass_impl::kWidth, SubFrameProps->height());
    SetDesignSize(TKFRM_PendraO_GroundMass_impl::kWidth, PNInput->y() + SubFrameProps->height());
    AdjustFrameHandlerHeight();
}

void TKFRM_PendraO_GroundMass::RefreshVariationCount()
{
    const TKClass_PendraO_GroundMass* groundMass = GroundMass();
    // Shows 0 when no ground mass is bound.
    LBVariationCount->SetCaption(GetResMessageColon(4242) + u' ' + QString::number(groundMass ? groundMass->VariationCount() : 0));
}

void TKFRM_PendraO_GroundMass::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Under the guard the sample comment is not written into a bound ground mass. FUnitSystemGUIDs
    // is left as it was, so the sample row has no GUID of its own.
    TKFrameSetup setup(this);
    Edit_Name->SetText(u"Slope north"_s);
    CBUnitSystem->clear();
    CBUnitSystem->addItem(u"SI"_s);
    Memo_Comment->setPlainText(u"Borehole 7, clay over sand"_s);
    LBVariationCount->SetCaption(GetResMessageColon(4242) + u" 1"_s);
}
