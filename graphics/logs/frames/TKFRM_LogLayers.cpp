/*
 * Moves the settings of a log's layer column between the controls of a property page and a
 * TKClass_LogLayers object. FillEdits loads the controls, and the handlers write changes back and
 * report them by number. Type and width are linked: in automatic mode UpdateWidth derives the
 * width from the type, so a new type, a new mode and a fresh fill all pass through it. TRCChange
 * and WidthModeClick do nothing while FInSetup is set.
 */
#include "graphics/logs/frames/TKFRM_LogLayers.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_LogLayers_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangePicture = 203;
constexpr quint16 kChangeWidth = 210;
// Without translation types the narrow standard width.
constexpr qint32 kDefaultWidth = 100;

} // namespace
} // namespace TKFRM_LogLayers_impl

TKFRM_LogLayers::TKFRM_LogLayers(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    CBDrawLayers = MakeFrameCheckBox(FramePanel(), "CBDrawLayers", MessageText(3132), 8, 8, 240);
    LBTRC = MakeFrameLabel(FramePanel(), "LBTRC", GetResMessageColon(1127), 8, 36);
    CBL_TRC = new TKolvexCBDropDownList(FramePanel());
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    CBL_TRC->setGeometry(8, 54, 280, 21);
    LBSelNorm = MakeFrameLabel(FramePanel(), "LBSelNorm", QString(), 8, 79);
    LBWidth = MakeFrameLabel(FramePanel(), "LBWidth", GetResMessageColon(3135), 8, 104);
    RBAutoWidth = MakeFrameRadioButton(FramePanel(), "RBAutoWidth", MessageText(1954), 16, 124, 120);
    RBUserWidth = MakeFrameRadioButton(FramePanel(), "RBUserWidth", MessageText(3136), 16, 147, 120);
    MakeFrameButtonGroup(this, {RBAutoWidth, RBUserWidth});
    EdWidth = MakeSpin("EdWidth", 140, 146, 70, 0, 200);
    MakeFrameLabel(FramePanel(), "LBMM", QStringLiteral("mm"), 216, 149);
    SetPropertyTag(CBDrawLayers, TKClass_LogLayers::PropDrawLayers);
    SetPropertyTag(CBL_TRC, TKClass_LogLayers::PropLogTRC);
    SetPropertyTag(RBAutoWidth, TKClass_LogLayers::PropLogWidthAuto);
    SetPropertyTag(RBUserWidth, TKClass_LogLayers::PropLogWidthAuto);
    SetPropertyTag(EdWidth, TKClass_LogLayers::PropLogWidth);
    connect(CBDrawLayers, &QAbstractButton::toggled, this, &TKFRM_LogLayers::DrawLayersClick);
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, &TKFRM_LogLayers::TRCChange);
    // Checking one button of the group unchecks the other, so both emit toggled; the test lets
    // just the newly checked one call WidthModeClick.
    connect(RBAutoWidth, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            WidthModeClick(true);
    });
    connect(RBUserWidth, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            WidthModeClick(false);
    });
    connect(EdWidth, &QLineEdit::textChanged, this, &TKFRM_LogLayers::WidthChange);
    SetDesignSize(320, 176);
}

void TKFRM_LogLayers::FillEdits()
{
    auto* layers = PropertyObjectAs<TKClass_LogLayers>();
    if (!layers)
        return;
    CBDrawLayers->setChecked(layers->DrawLayers());
    KolvexTranslationTypeList::Fill(CBL_TRC, layers->LogTRC());
    UpdateSelNorm(*layers);
    (layers->LogWidthAuto() ? RBAutoWidth : RBUserWidth)->setChecked(true);
    EdWidth->SetValue(double(kFrameUnitTenthsMM.ShownWhole(layers->LogWidth())));
    UpdateWidth(*layers, false);
}

void TKFRM_LogLayers::FillHelpValues()
{
    CBDrawLayers->setChecked(true);
    KolvexTranslationTypeList::Fill(CBL_TRC, 0);
    LBSelNorm->SetCaption(QString());
    LBSelNorm->setVisible(false);
    RBAutoWidth->setChecked(true);
    EdWidth->SetValue(10);
    EdWidth->setEnabled(false);
}

void TKFRM_LogLayers::UpdateSelNorm(const TKClass_LogLayers& layers)
{
    // The label describes the type in effect while the automatic type 0 is set and an object is
    // loaded; a type chosen by number gives an empty text, which hides the label.
    const QString info = layers.LogTRC() == 0 && LoadedObject()
                             ? KolvexTranslationTypeList::CurrentInfo(CBL_TRC, ObjectLanguageID())
                             : QString();
    LBSelNorm->SetCaption(info);
    LBSelNorm->setVisible(!info.isEmpty());
}

void TKFRM_LogLayers::UpdateWidth(TKClass_LogLayers& layers, bool report)
{
    using namespace TKFRM_LogLayers_impl;
    EdWidth->setEnabled(!layers.LogWidthAuto());
    if (!layers.LogWidthAuto())
        return;
    // Type 0 gives way to the object's language ID: with LogTRC 0 and ID 3 the width of type 3 is
    // looked up, with LogTRC 5 that of type 5.
    const quint16 type = layers.LogTRC() != 0 ? layers.LogTRC() : ObjectLanguageID();
    const TKClass_TranslationTypes* types = TranslationTypes();
    const qint16 width = qint16(types ? types->GetBoreholeLogWide(type) : kDefaultWidth);
    // Compared before SetLogWidth, because afterwards the old width is gone. A stored 250 against
    // a standard 100 counts as changed, 100 against 100 does not.
    const bool changed = layers.LogWidth() != width;
    layers.SetLogWidth(width);
    {
        // SetValue can emit textChanged into WidthChange; the inner block ends the setup scope
        // before PropertyChange runs below.
        TKFrameSetup setup(this);
        EdWidth->SetValue(double(kFrameUnitTenthsMM.ShownWhole(width)));
    }
    if (report && changed)
        PropertyChange(kChangeWidth);
}

void TKFRM_LogLayers::DrawLayersClick()
{
    using namespace TKFRM_LogLayers_impl;
    EditTree<TKClass_LogLayers>(kChangeRedraw,
                                [&](TKClass_LogLayers& layers) { layers.SetDrawLayers(CBDrawLayers->isChecked()); });
}

void TKFRM_LogLayers::TRCChange()
{
    using namespace TKFRM_LogLayers_impl;
    auto* layers = PropertyObjectAs<TKClass_LogLayers>();
    if (FInSetup || !layers)
        return;
    const quint8 number = KolvexTranslationTypeList::SelectedNumber(CBL_TRC);
    // If LoadLibraries returns false, the object keeps its former type, and no width is derived or
    // reported.
    if (!KolvexTranslationTypeList::LoadLibraries(CBL_TRC, number, this))
        return;
    // Stored first, because UpdateSelNorm and UpdateWidth read LogTRC from the object, not from
    // the list. If the automatic width changes as well, 210 is reported before 203.
    layers->SetLogTRC(number);
    UpdateSelNorm(*layers);
    UpdateWidth(*layers, true);
    PropertyChange(kChangePicture);
}

void TKFRM_LogLayers::WidthModeClick(bool automatic)
{
    auto* layers = PropertyObjectAs<TKClass_LogLayers>();
    if (FInSetup || !layers)
        return;
    layers->SetLogWidthAuto(automatic);
    // Switching to the user width keeps the last stored width as the starting value and enables
    // the edit without a report.
    UpdateWidth(*layers, true);
}

void TKFRM_LogLayers::WidthChange()
{
    using namespace TKFRM_LogLayers_impl;
    const std::optional<double> value = TypedValue(EdWidth);
    if (!value)
        return;
    // The inner cast drops decimals toward zero before the conversion to tenths: 12.7 typed is
    // stored as 120, not 127.
    Edit<TKClass_LogLayers>(kChangeWidth, [&](TKClass_LogLayers& layers) {
        layers.SetLogWidth(qint16(kFrameUnitTenthsMM.Stored(double(qint64(*value)))));
    });
}
