/*
 * Edits a TKClass_LegendOptions: lengths, alignment and the fixed width flag are written as soon
 * as their control changes, through Edit with change code 202. The linked element takes another
 * path, as ChooseLinkedElement opens a pop-up, stores the chosen name itself and then posts the
 * code. FillEdits shows the stored values again. Lengths are kept in 1/10 mm, with kLength for the
 * signed spacings and kFixedWidth for the unsigned width; reading and writing a value must use the
 * same one.
 */
#include "graphics/window/frames/FRM_LegendOptions.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicLegend.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "graphics/window/frames/FRM_DLG_GraphicObjectLink.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QRect>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>

#include <limits>
#include <optional>

namespace FRM_LegendOptions_impl {
namespace {

constexpr quint16 kChangeRecalc = 202;
constexpr quint16 kMsgLinkTo = 3863;
constexpr quint16 kMsgSpace = 3865;
constexpr quint16 kMsgHorizontal = 1015;
constexpr quint16 kMsgVertical = 1016;
constexpr quint16 kMsgAlign = 1048;
constexpr quint16 kMsgLeft = 1017;
constexpr quint16 kMsgCentre = 1018;
constexpr quint16 kMsgRight = 1019;
constexpr quint16 kMsgBorder = 3883;
constexpr quint16 kMsgWidth = 1050;
constexpr quint16 kMsgFixedWidth = 2739;
constexpr quint16 kMsgGraphicElement = 3096;
constexpr quint16 kMsgHelpElement = 1513;

// The spacings and edge distances (32-bit) and the fixed width (unsigned 16-bit), in 1/10 mm.
constexpr TKFrameUnit kLength{10, 0, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
constexpr TKFrameUnit kFixedWidth{10, 0, 0, 0xFFFF};

// The element kinds whose legends a legend element draws.
TKL_OTypeSet LegendSourceKinds()
{
    return OTypeSet({KLOT_ESondi, KLOT_EKGL, KLOT_SitePlan});
}

// The limits are in millimetres, as shown, not in stored tenths.
TKolvexSpinEdit* makeLength(QWidget* parent, const char* name, int left, int top, double minimum, double maximum)
{
    TKolvexSpinEdit* edit = MakeFrameFloatSpinEdit(parent, name, left, top, 80, 1);
    edit->SetMinValue(minimum);
    edit->SetMaxValue(maximum);
    edit->SetIncrement(1);
    return edit;
}

TKolvexGroupBox* makeGroup(QWidget* parent, const char* name, quint16 caption, int top, int height)
{
    return MakeFrameGroupBox(parent, name, MessageText(caption), QRect(8, top, 304, height));
}

} // namespace
} // namespace FRM_LegendOptions_impl

TKFRM_LegendOptions::TKFRM_LegendOptions(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_LegendOptions_impl;
    using O = TKClass_LegendOptions;
    QWidget* panel = FramePanel();
    LBLinkTo = MakeFrameLabel(panel, "LBLinkTo", GetResMessageColon(kMsgLinkTo), 8, 8);
    LBLinkTo->SetAutoSize(false);
    // The caption may wrap onto a second line; the label ends at 36, just above the edit at 38.
    LBLinkTo->setWordWrap(true);
    LBLinkTo->setGeometry(8, 6, 304, 30);
    EDLinkTo = new TKolvexBtnEdit(panel);
    EDLinkTo->setObjectName(QStringLiteral("EDLinkTo"));
    EDLinkTo->SetBtnType(bt_3Dots);
    EDLinkTo->setGeometry(8, 38, 304, 21);
    SetPropertyTag(EDLinkTo, O::PropSourceElementName);
    EDLinkTo->OnBtnClick = [this](QObject*) { ChooseLinkedElement(); };
    // The edit is not read-only, but typing in it opens the pop-up as well. textEdited comes only
    // from the user, so showing a stored name does not open it.
    connect(EDLinkTo, &QLineEdit::textEdited, this, [this] { ChooseLinkedElement(); });

    // Two spin edits in a group, "horizontal" and "vertical".
    const auto pair = [](TKolvexGroupBox* group, const char* xName, const char* yName, TKolvexSpinEdit*& x,
                         TKolvexSpinEdit*& y) {
        MakeFrameLabel(group, "LBHorizontal", GetResMessageColon(kMsgHorizontal), 12, 24);
        // x and y refer to the caller's member pointers, so EDWideX or EDRandX itself is set here.
        x = makeLength(group, xName, 150, 21, 0, 500);
        MakeFrameLabel(group, "LBVertical", GetResMessageColon(kMsgVertical), 12, 50);
        y = makeLength(group, yName, 150, 47, 0, 500);
    };
    GBSpace = makeGroup(panel, "GBSpace", kMsgSpace, 66, 76);
    pair(GBSpace, "EDWideX", "EDWideY", EDWideX, EDWideY);
    GBAlign = makeGroup(panel, "GBAlign", kMsgAlign, 148, 48);
    RB1 = MakeFrameRadioButton(GBAlign, "RB1", MessageText(kMsgLeft), 12, 21, 90);
    RB2 = MakeFrameRadioButton(GBAlign, "RB2", MessageText(kMsgCentre), 106, 21, 90);
    RB3 = MakeFrameRadioButton(GBAlign, "RB3", MessageText(kMsgRight), 200, 21, 90);
    QButtonGroup* align = MakeFrameChoiceGroup(this, {RB1, RB2, RB3});
    GBBorder = makeGroup(panel, "GBBorder", kMsgBorder, 202, 76);
    pair(GBBorder, "EDRandX", "EDRandY", EDRandX, EDRandY);
    GBWidth = makeGroup(panel, "GBWidth", kMsgWidth, 284, 76);
    CBFixedWidth = MakeFrameCheckBox(GBWidth, "CBFixedWidth", MessageText(kMsgFixedWidth), 12, 22, 280);
    MakeFrameLabel(GBWidth, "LBFWidth", GetResMessageColon(kMsgWidth), 12, 50);
    EDFWidth = makeLength(GBWidth, "EDFWidth", 150, 47, 10, 5000);
    SetDesignSize(320, 368);

    // Connects a length edit to its setter. The setters take different integer types, so write is
    // a plain function that does the narrowing. The handler copies edit, unit and write because it
    // outlives this lambda and its arguments.
    const auto length = [this](TKolvexSpinEdit* edit, quint8 ident, TKFrameUnit unit,
                               void (*write)(O&, qint64)) {
        SetPropertyTag(edit, ident);
        connect(edit, &QLineEdit::textChanged, this, [this, edit, unit, write] {
            // Only text that yields a value is stored: 2.5 becomes 25.
            if (const std::optional<double> value = TypedValue(edit))
                Edit<O>(kChangeRecalc, [&](O& options) { write(options, unit.Stored(*value)); });
        });
    };
    length(EDWideX, O::PropElementSpaceX, kLength, [](O& o, qint64 v) { o.SetElementSpaceX(qint32(v)); });
    length(EDWideY, O::PropElementSpaceY, kLength, [](O& o, qint64 v) { o.SetElementSpaceY(qint32(v)); });
    length(EDRandX, O::PropBorderSpaceX, kLength, [](O& o, qint64 v) { o.SetBorderSpaceX(qint32(v)); });
    length(EDRandY, O::PropBorderSpaceY, kLength, [](O& o, qint64 v) { o.SetBorderSpaceY(qint32(v)); });
    // The offered maximum of 5000 mm is 50000 in tenths, which still fits into 16 bits (65535).
    length(EDFWidth, O::PropFixedWidth, kFixedWidth, [](O& o, qint64 v) { o.SetFixedWidth(quint16(v)); });
    for (QAbstractButton* button : align->buttons())
        SetPropertyTag(button, O::PropAlign);
    // Of the two signals a new choice sends, only that of the newly checked button is stored, its
    // group id being the Align value.
    connect(align, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            Edit<O>(kChangeRecalc, [&](O& options) { options.SetAlign(quint8(id)); });
    });
    SetPropertyTag(CBFixedWidth, O::PropUseFixedWidth);
    // Only the flag is stored here, so the width itself survives switching it off and on again.
    connect(CBFixedWidth, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<O>(kChangeRecalc, [&](O& options) { options.SetUseFixedWidth(on); });
    });
}

void TKFRM_LegendOptions::FillEdits()
{
    using namespace FRM_LegendOptions_impl;
    const auto* options = PropertyObjectAs<TKClass_LegendOptions>();
    if (!options)
        return;
    EDLinkTo->SetText(options->SourceElementName());
    EDWideX->SetValue(kLength.Shown(options->ElementSpaceX()));
    EDWideY->SetValue(kLength.Shown(options->ElementSpaceY()));
    EDRandX->SetValue(kLength.Shown(options->BorderSpaceX()));
    EDRandY->SetValue(kLength.Shown(options->BorderSpaceY()));
    SetFrameChoice(RB1->group(), options->Align());
    CBFixedWidth->setChecked(options->UseFixedWidth());
    // The width goes through its own unit; a stored 1200 is shown as 120.
    EDFWidth->SetValue(kFixedWidth.Shown(options->FixedWidth()));
}

// Sample values in mm for display; the fixed width controls are left as they are.
void TKFRM_LegendOptions::FillHelpValues()
{
    using namespace FRM_LegendOptions_impl;
    EDLinkTo->SetText(MessageText(kMsgHelpElement) + u'1');
    EDWideX->SetValue(5);
    EDWideY->SetValue(2);
    EDRandX->SetValue(3);
    EDRandY->SetValue(2);
    RB3->setChecked(true);
}

// Runs the link pop-up on a copy of the name, which goes back to the options only if the pop-up
// reports a change. Whether or not it opened, the edit is then reset to the stored name. The
// change code and the move of the focus follow only when there is a parent element.
void TKFRM_LegendOptions::ChooseLinkedElement()
{
    using namespace FRM_LegendOptions_impl;
    auto* options = PropertyObjectAs<TKClass_LegendOptions>();
    if (FInSetup || FLinkOpen || !options)
        return;
    const auto* element = ObjectAs<TKClass_GraphicElementar>(options->GetParentGraphicElementar());
    QString name = options->SourceElementName();
    bool changed = false;
    if (element) {
        // Keeps typing or a button press during the pop-up from opening another one.
        FLinkOpen = true;
        // Placed at the top left corner of the edit, converted to screen coordinates.
        changed = SelectGraphicObjectLink(name, GetResMessageColon(kMsgGraphicElement), LegendSourceKinds(),
                                          width() - 20, EDLinkTo->mapToGlobal(QPoint(0, 0)), element);
        FLinkOpen = false;
        if (changed)
            options->SetSourceElementName(name);
    }
    // What was typed is not kept: the edit shows the stored name.
    {
        TKFrameSetup setup(this);
        EDLinkTo->SetText(options->SourceElementName());
    }
    if (!element)
        return;
    // Posted last, when the options hold the new name and the edit already shows it.
    if (changed)
        PropertyChange(kChangeRecalc);
    SetFocusToTreeView();
}
