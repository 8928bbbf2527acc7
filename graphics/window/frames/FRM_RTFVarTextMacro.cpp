/*
 * Extends the simple text frame with a macro button, a translation list and three macro options,
 * all bound to the same TKClass_TextParams object. Construction lets the base frame build its
 * controls first, then places the new rows below them and connects their signals. FillEdits
 * carries values from the object into the controls, and the signal handlers carry them back
 * through Edit, reporting TextCode(). A click on one of the separate labels is turned into a
 * toggle of its check box, so it takes the same path as a click on the box. The macro dialog works
 * on a string copy, which goes back either through the formatted sub-frame or through the plain
 * memo.
 */
#include "graphics/window/frames/FRM_RTFVarTextMacro.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKFRM_BasicRTF.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtCore/QEvent>
#include <QtCore/QStringList>

namespace FRM_RTFVarTextMacro_impl {
namespace {

constexpr quint16 kMsgBuild = 3138;
constexpr quint16 kMsgTranslation = 1128;
constexpr quint16 kMsgInterpretBackSlash = 2653;
constexpr quint16 kMsgHideBackSlash = 3020;
constexpr quint16 kMsgIgnoreUnknown = 4061;
constexpr quint16 kMsgTextMacro = 1941;


} // namespace
} // namespace FRM_RTFVarTextMacro_impl

TKFRM_RTFVarTextMacro::TKFRM_RTFVarTextMacro(QWidget* owner)
    : TKFRM_RTFVarTextMacro(owner, true)
{
}

// The rows are built in the body, after the base constructor has finished, because BuildMacroRows
// reads the inherited CBWordBreak and ContentBottom().
TKFRM_RTFVarTextMacro::TKFRM_RTFVarTextMacro(QWidget* owner, bool WithRTF)
    : TKFRM_RTFSimpleText(owner, WithRTF)
{
    BuildMacroRows();
}

void TKFRM_RTFVarTextMacro::BuildMacroRows()
{
    using namespace FRM_RTFVarTextMacro_impl;
    QWidget* panel = FramePanel();
    // The word-wrap box carries its text in a label that toggles it.
    LBWordBreak = MakeFrameLabel(CBWordBreak->parentWidget(), "LBWordBreak", CBWordBreak->text(),
                                 CBWordBreak->x() + 22, CBWordBreak->y() + 2);
    CBWordBreak->setText(QString());
    CBWordBreak->resize(19, CBWordBreak->height());
    LBWordBreak->installEventFilter(this);
    // The rows stack downwards from the inherited content through the running value top. With a
    // content bottom of 100, the button sits at 108, the list at 141, the options at 171, 193 and
    // 215, and the design height becomes 245.
    qint32 top = ContentBottom() + 8;
    BTBuild = new TKolvexButton(panel);
    BTBuild->setObjectName(QStringLiteral("BTBuild"));
    BTBuild->setText(MessageText(kMsgBuild) + QStringLiteral("..."));
    BTBuild->setGeometry(8, top, 120, 25);
    top += 33;
    LBTranslation = MakeFrameLabel(panel, "LBTranslation", MessageText(kMsgTranslation) + u':', 8, top + 3);
    CBTranslation = new TKolvexCBDropDownList(panel);
    CBTranslation->setObjectName(QStringLiteral("CBTranslation"));
    CBTranslation->setGeometry(160, top, 152, 22);
    top += 30;
    // Builds one option row and moves top on by 22. The box and label parameters are references to
    // the member pointers, so the fields are set here, before the connects further down use them.
    const auto option = [&](const char* boxName, const char* labelName, quint16 caption, TKolvexCheckBox*& box,
                            TKolvexLabel*& label, quint8 ident) {
        box = new TKolvexCheckBox(panel);
        box->setObjectName(QString::fromLatin1(boxName));
        box->setGeometry(8, top, 19, 19);
        label = MakeFrameLabel(panel, labelName, MessageText(caption), 30, top + 2);
        label->installEventFilter(this);
        SetPropertyTag(box, ident);
        top += 22;
    };
    option("CBIgnoreDBBackSlash", "LBIgnoreDBBackSlash", kMsgInterpretBackSlash, CBIgnoreDBBackSlash,
           LBIgnoreDBBackSlash, TKClass_TextParams::PropIgnoreDBBackSlash);
    option("CBReplaceDBBackSlash", "LBReplaceDBBackSlash", kMsgHideBackSlash, CBReplaceDBBackSlash,
           LBReplaceDBBackSlash, TKClass_TextParams::PropReplaceDBBackSlash);
    option("CBIgnoreUnknownFields", "LBIgnoreUnknownFields", kMsgIgnoreUnknown, CBIgnoreUnknownFields,
           LBIgnoreUnknownFields, TKClass_TextParams::PropIgnoreUnknownFields);
    SetPropertyTag(CBTranslation, TKClass_TextParams::PropTranslation);
    SetDesignSize(320, top + 8);

    connect(BTBuild, &QAbstractButton::clicked, this, &TKFRM_RTFVarTextMacro::BuildClick);
    // The list reports index -1 when it is cleared, as FillEdits does before each refill; the test
    // keeps that from being stored as a translation type.
    connect(CBTranslation, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            Edit<TKClass_TextParams>(TextCode(), [&](TKClass_TextParams& p) { p.SetTranslation(quint8(index)); });
    });
    // The box shows the opposite of the stored flag: checking it stores IgnoreDBBackSlash as
    // false. FillEdits applies the same negation, and the two must change together. The other two
    // options are stored as shown.
    connect(CBIgnoreDBBackSlash, &QAbstractButton::toggled, this, [this](bool checked) {
        Edit<TKClass_TextParams>(TextCode(), [&](TKClass_TextParams& p) { p.SetIgnoreDBBackSlash(!checked); });
    });
    connect(CBReplaceDBBackSlash, &QAbstractButton::toggled, this, [this](bool checked) {
        Edit<TKClass_TextParams>(TextCode(), [&](TKClass_TextParams& p) { p.SetReplaceDBBackSlash(checked); });
    });
    connect(CBIgnoreUnknownFields, &QAbstractButton::toggled, this, [this](bool checked) {
        Edit<TKClass_TextParams>(TextCode(), [&](TKClass_TextParams& p) { p.SetIgnoreUnknownFields(checked); });
    });
}

// The translation list is rebuilt on each fill, even when no parameters object is bound; only the
// part after the null check needs one.
void TKFRM_RTFVarTextMacro::FillEdits()
{
    using namespace FRM_RTFVarTextMacro_impl;
    TKFRM_RTFSimpleText::FillEdits();
    const auto* params = PropertyObjectAs<TKClass_TextParams>();
    CBTranslation->clear();
    QStringList names;
    // Without a translation table the list gets a single entry in parentheses, so index 0 still
    // exists.
    if (const TKClass_TranslationTypes* types = TranslationTypes())
        types->GetTypeNamesAuto(names);
    else
        names << u'(' + MessageText(1038) + u')';
    CBTranslation->addItems(names);
    if (!params)
        return;
    // A stored type beyond the end of the list falls back to entry 0. With the one-entry list, for
    // example, a stored 3 is shown as entry 0.
    CBTranslation->setCurrentIndex(params->Translation() < CBTranslation->count() ? params->Translation() : 0);
    CBIgnoreDBBackSlash->setChecked(!params->IgnoreDBBackSlash());
    CBReplaceDBBackSlash->setChecked(params->ReplaceDBBackSlash());
    CBIgnoreUnknownFields->setChecked(params->IgnoreUnknownFields());
    // Inside a site plan the text does not wrap.
    const bool sitePlan = InsideClassNamed(FPropKolvex, "TKClass_SitePlan");
    // Both controls are set in either direction, so a frame that is later filled from an object
    // outside a site plan gets its word-wrap row enabled again.
    CBWordBreak->setEnabled(!sitePlan);
    LBWordBreak->setEnabled(!sitePlan);
}

bool TKFRM_RTFVarTextMacro::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const std::pair<QObject*, TKolvexCheckBox*> pairs[] = {{LBWordBreak, CBWordBreak},
                                                               {LBIgnoreDBBackSlash, CBIgnoreDBBackSlash},
                                                               {LBReplaceDBBackSlash, CBReplaceDBBackSlash},
                                                               {LBIgnoreUnknownFields, CBIgnoreUnknownFields}};
        for (const auto& [label, box] : pairs) {
            // toggle() emits the same toggled signal as a click on the box, so the edit handlers
            // run as usual. A disabled box is left alone, and its event goes on to the base class.
            if (watched == label && box->isEnabled()) {
                box->toggle();
                return true;
            }
        }
    }
    return TKFRM_RTFSimpleText::eventFilter(watched, event);
}

// Runs the macro dialog on the current text. Which text is read, and how the result is written
// back, depends on whether the frame was built with formatted text and the object is currently in
// that mode.
void TKFRM_RTFVarTextMacro::BuildClick()
{
    using namespace FRM_RTFVarTextMacro_impl;
    auto* params = PropertyObjectAs<TKClass_TextParams>();
    if (FInSetup || !params)
        return;
    const bool formatted = WithRTF() && params->AsRTF();
    QString macro = formatted ? SubFrameRTF->GetContentFromDialog() : MemoText(params->Text());
    // The dialog edits the local string; a false result returns before anything below writes it
    // back.
    if (!EditMakroDialogEx(params, TKClass_TextParams::PropText, MessageText(kMsgTextMacro), GetCenterPos(), macro,
                           formatted ? TEditMacroOptions(tedmo_rtf) : TEditMacroOptions(), tedmt_makro))
        return;
    if (formatted) {
        // The text has to be stored before SetupEdits reloads the sub-frame from the object. This
        // branch also reports the change itself, whereas the plain branch relies on the memo's own
        // change handling.
        params->SetText(macro);
        SubFrameRTF->SetupEdits();
        PropertyChange(TextCode());
    } else {
        // The memo writes the text back.
        TextMemo->setPlainText(MemoText(macro));
    }
}
