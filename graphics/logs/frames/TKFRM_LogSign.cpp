/*
 * Offers six exclusive ways of choosing a layer's fill patterns and stores the pick as the
 * SignType of a TKClass_LayerSign object. A button's position in FButtons is also its stored
 * value, which ties the constructor, FillEdits and ChoiceText to one order. UpdateInfo runs after
 * each fill and each successful edit and names the choice that the automatic mode resolves to.
 */
#include "graphics/logs/frames/TKFRM_LogSign.h"

#include "core/messages/MessageText.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_LogSign_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr quint16 kMsgCurrent = 3134;
// Captions of the values 1 to 5, in the order of FButtons without RBAuto; the IDs match those
// given to the buttons in the constructor.
constexpr quint16 kChoiceTexts[] = {1156, 1157, 1586, 2989, 2990};

} // namespace
} // namespace TKFRM_LogSign_impl

TKFRM_LogSign::TKFRM_LogSign(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_LogSign_impl;
    RBAuto = MakeFrameRadioButton(FramePanel(), "RBAuto", MessageText(1038), 8, 8, 260);
    RBMerge = MakeFrameRadioButton(FramePanel(), "RBMerge", MessageText(1156), 8, 31, 260);
    RBProzent = MakeFrameRadioButton(FramePanel(), "RBProzent", MessageText(1157), 8, 54, 260);
    RBProzentMain = MakeFrameRadioButton(FramePanel(), "RBProzentMain", MessageText(1586), 8, 77, 260);
    RBKopf = MakeFrameRadioButton(FramePanel(), "RBKopf", MessageText(2989), 8, 100, 260);
    RBEcht = MakeFrameRadioButton(FramePanel(), "RBEcht", MessageText(2990), 8, 123, 260);
    LB1 = MakeFrameLabel(FramePanel(), "LB1", QString(), 8, 150);
    // The index is cast to TLayerSignType when a button is checked, so reordering this list would
    // change what gets stored.
    FButtons = {RBAuto, RBMerge, RBProzent, RBProzentMain, RBKopf, RBEcht};
    MakeFrameButtonGroup(this, {RBAuto, RBMerge, RBProzent, RBProzentMain, RBKopf, RBEcht});
    for (qsizetype i = 0; i < qsizetype(FButtons.size()); ++i) {
        SetPropertyTag(FButtons[i], TKClass_LayerSign::PropSignType);
        connect(FButtons[i], &QAbstractButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            // The edit passes 0 as its change number; 203 is sent separately below, after a
            // successful write and once the label is up to date.
            const bool written = Edit<TKClass_LayerSign>(
                0, [&](TKClass_LayerSign& sign) { sign.SetSignType(TLayerSignType(i)); });
            if (!written)
                return;
            UpdateInfo();
            PropertyChange(kChangePicture);
        });
    }
    SetDesignSize(320, 174);
}

QString TKFRM_LogSign::ChoiceText(qint32 value)
{
    using namespace TKFRM_LogSign_impl;
    // Value 1 reads entry 0 and value 5 entry 4; 0 and 6 give an empty text.
    return value >= 1 && value <= qint32(std::size(kChoiceTexts)) ? MessageText(kChoiceTexts[value - 1]) : QString();
}

void TKFRM_LogSign::FillEdits()
{
    const auto* sign = PropertyObjectAs<TKClass_LayerSign>();
    if (!sign)
        return;
    const quint8 type = sign->SignType();
    // A stored type of 6 or more checks RBAuto instead of indexing past the array.
    FButtons[type < FButtons.size() ? type : 0]->setChecked(true);
    UpdateInfo();
}

void TKFRM_LogSign::FillHelpValues()
{
    using namespace TKFRM_LogSign_impl;
    RBAuto->setChecked(true);
    LB1->SetCaption(MessageText(kMsgCurrent) + QStringLiteral(":  ") + MessageText(1156));
}

void TKFRM_LogSign::UpdateInfo()
{
    using namespace TKFRM_LogSign_impl;
    const auto* sign = PropertyObjectAs<TKClass_LayerSign>();
    const TKClass_TranslationTypes* types = TranslationTypes();
    QString info;
    if (sign && sign->SignType() == dlogst_auto && LoadedObject() && types) {
        // An empty ChoiceText, as for a merge type of 0, leaves the label blank rather than
        // showing a prefix with nothing after it.
        if (const QString choice = ChoiceText(types->GetSignMergeType(ObjectLanguageID())); !choice.isEmpty())
            info = MessageText(kMsgCurrent) + QStringLiteral(":  ") + choice;
    }
    LB1->SetCaption(info);
}
