/*
 * Edits the labelling options of a distance ruler. SetupEdits loads the options into the controls,
 * and later changes go through EditOptions, which writes one value and then reports it. The macro
 * dialog takes no path of its own: its result is put into the macro field, whose change handler
 * stores it. Filling the controls under TKFrameSetup keeps loaded or sample values from being
 * taken for user edits.
 */
#include "graphics/sections/frames/TKFRM_SectionObjectInfoOptions.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/logs/frames/TKLogPropertyFrame.h"
#include "graphics/sections/TK_SectionObjectInfo.h"
#include "graphics/sections/frames/TKFRM_SectionScene.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace TKFRM_SectionObjectInfoOptions_impl {
namespace {

constexpr quint16 kChangeRuler = 233;
constexpr quint16 kMsgTextMacro = 1941;

// One decimal is enough here because the offsets are stored as whole tenths of a millimetre. The
// range is symmetric, so an offset can point to either side.
TKolvexSpinEdit* MakeMM(QWidget* parent, const char* name, int left, int top)
{
    TKolvexSpinEdit* spin = MakeFrameFloatSpinEdit(parent, name, left, top, 90, 1);
    spin->SetMinValue(-SectionSceneMaxMM);
    spin->SetMaxValue(SectionSceneMaxMM);
    spin->SetIncrement(1);
    return spin;
}

} // namespace
} // namespace TKFRM_SectionObjectInfoOptions_impl

TKFRM_SectionObjectInfoOptions::TKFRM_SectionObjectInfoOptions(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    namespace impl = TKFRM_SectionObjectInfoOptions_impl;
    using O = TKClass_SectionObjectInfoOptions;
    QWidget* panel = FramePanel();
    MakeFrameLabel(panel, "LBCaption", GetResMessageColon(3171), 8, 11);
    EDCaption = MakeFrameEdit(panel, "EDCaption", 150, 8, 178);
    MakeFrameLabel(panel, "LBStart", GetResMessageColon(8839), 8, 39);
    EdStart = impl::MakeMM(panel, "EdStart", 200, 36);
    MakeFrameLabel(panel, "LBEnd", GetResMessageColon(8842), 8, 67);
    EdEnd = impl::MakeMM(panel, "EdEnd", 200, 64);
    MakeFrameLabel(panel, "LBMacro", GetResMessageColon(5935), 8, 95);
    EDMacro = MakeFrameEdit(panel, "EDMacro", 8, 112, 290);
    BTMacro = new TKolvexButton(panel);
    BTMacro->setObjectName(QStringLiteral("BTMacro"));
    BTMacro->setText(QStringLiteral("..."));
    BTMacro->setGeometry(302, 112, 26, 21);
    MakeFrameLabel(panel, "LBTRC", GetResMessageColon(1128), 8, 142);
    CBL_TRC = new TKolvexCBDropDownList(panel);
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    CBL_TRC->setGeometry(8, 159, 320, 21);
    MakeFrameLabel(panel, "LBPosition", GetResMessageColon(1256), 8, 190);
    RBBelow = MakeFrameRadioButton(panel, "RBBelow", MessageText(8840), 16, 208, 300);
    RBBetween = MakeFrameRadioButton(panel, "RBBetween", MessageText(8841), 16, 229, 300);
    MakeFrameButtonGroup(this, {RBBelow, RBBetween});

    SetPropertyTag(EDCaption, O::PropTextCaption);
    connect(EDCaption, &QLineEdit::textChanged, this,
            [this] { EditOptions([this](O& options) { options.SetTextCaption(EDCaption->Text()); }); });
    SetPropertyTag(EdStart, O::PropTextLineStartOffsetX);
    // The field shows millimetres and the options hold tenths, so the value is converted on the
    // way in; SetupEdits divides by 10.0 on the way back. An entry of 12.5 corresponds to 125
    // stored.
    connect(EdStart, &QLineEdit::textChanged, this, [this] {
        EditOptions([this](O& options) { options.SetTextLineStartOffsetX(SectionSceneTenthsOfMM(EdStart->CheckedValue())); });
    });
    SetPropertyTag(EdEnd, O::PropTextLineEndOffsetX);
    connect(EdEnd, &QLineEdit::textChanged, this, [this] {
        EditOptions([this](O& options) { options.SetTextLineEndOffsetX(SectionSceneTenthsOfMM(EdEnd->CheckedValue())); });
    });
    SetPropertyTag(EDMacro, O::PropTextMacro);
    // Blanks around the macro are cut off before storing, while the field keeps the text as typed.
    connect(EDMacro, &QLineEdit::textChanged, this,
            [this] { EditOptions([this](O& options) { options.SetTextMacro(EDMacro->Text().trimmed()); }); });
    connect(BTMacro, &QAbstractButton::clicked, this, &TKFRM_SectionObjectInfoOptions::EditMacro);
    SetPropertyTag(CBL_TRC, O::PropTranslateTRC);
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, [this] {
        // SelectedNumber turns the selection into the translation type's number. It belongs with
        // the Fill call in SetupEdits, which builds the list, so the row index must not be stored
        // in its place.
        EditOptions([this](O& options) { options.SetTranslateTRC(KolvexTranslationTypeList::SelectedNumber(CBL_TRC)); });
    });
    // Ties one radio button to the position it stands for. A switch toggles one button off and the
    // other on; acting on the "on" signal alone writes the new position once and reports one
    // change instead of two.
    const auto place = [this](TKolvexRadioButton* button, TSectionObjectInfoTextPosition position) {
        SetPropertyTag(button, O::PropTextPositionType);
        connect(button, &QAbstractButton::toggled, this, [this, position](bool on) {
            if (on)
                EditOptions([position](O& options) { options.SetTextPositionType(position); });
        });
    };
    place(RBBelow, spoitp_BelowObject);
    place(RBBetween, spoitp_BetweenObjects);
    SetDesignSize(336, 256);
}

// Null when the frame has no options object of this type, so callers test the result before use.
TKClass_SectionObjectInfoOptions* TKFRM_SectionObjectInfoOptions::Options() const
{
    return PropertyObjectAs<TKClass_SectionObjectInfoOptions>();
}

// Writes first and reports afterwards, so a listener reads the new value. The handlers need no
// checks of their own, since setup and a missing object are both caught here.
template <class F>
void TKFRM_SectionObjectInfoOptions::EditOptions(F&& Write)
{
    TKClass_SectionObjectInfoOptions* options = Options();
    if (FInSetup || !options)
        return;
    Write(*options);
    PropertyChange(TKFRM_SectionObjectInfoOptions_impl::kChangeRuler);
}

// The dialog works on a local copy of the macro. When it returns true, the text goes into EDMacro,
// and that field's textChanged handler stores it and reports the change; storing it here as well
// would report twice. When it returns false, this method changes nothing.
void TKFRM_SectionObjectInfoOptions::EditMacro()
{
    TKClass_SectionObjectInfoOptions* options = Options();
    if (FInSetup || !options)
        return;
    QString macro = options->TextMacro();
    if (EditMakroDialog(options, TKClass_SectionObjectInfoOptions::PropTextMacro,
                        MessageText(TKFRM_SectionObjectInfoOptions_impl::kMsgTextMacro), GetCenterPos(), macro,
                        tedmt_makro))
        EDMacro->SetText(macro.trimmed());
}

// Without options the controls keep what they showed before. For the position, any value other
// than spoitp_BetweenObjects selects RBBelow, so one of the two buttons is checked after loading.
void TKFRM_SectionObjectInfoOptions::SetupEdits()
{
    TKFrameSetup setup(this);
    const TKClass_SectionObjectInfoOptions* options = Options();
    if (!options)
        return;
    EDCaption->SetText(options->TextCaption());
    // Dividing by 10.0 and not by 10 keeps the tenths: 125 becomes 12.5, where integer division
    // would show 12.
    EdStart->SetValue(options->TextLineStartOffsetX() / 10.0);
    EdEnd->SetValue(options->TextLineEndOffsetX() / 10.0);
    EDMacro->SetText(options->TextMacro());
    KolvexTranslationTypeList::Fill(CBL_TRC, options->TranslateTRC());
    (options->TextPositionType() == spoitp_BetweenObjects ? RBBetween : RBBelow)->setChecked(true);
}

void TKFRM_SectionObjectInfoOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample texts below are for display. The guard keeps the change handlers from writing
    // them into an options object the frame may hold.
    TKFrameSetup setup(this);
    EDCaption->SetText(MessageText(1360));
    EDMacro->SetText(QStringLiteral("$SHORTNAME$"));
}
