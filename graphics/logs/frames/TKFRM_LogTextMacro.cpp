#include "graphics/logs/frames/TKFRM_LogTextMacro.h"

#include "core/messages/MessageText.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/frames/KolvexMacroMemo.h"
#include "projects/SV_GraphicPics.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtCore/QEvent>
#include <QtWidgets/QAbstractButton>

namespace TKFRM_LogTextMacro_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr quint16 kMsgTextMacro = 1941;

// The log element of the macro: its frame-info handler, else the nearest log above it.
TKClass_DrawLog* LogElementOf(TK_Kolvex* object)
{
    if (!object)
        return nullptr;
    if (auto* log = dynamic_cast<TKClass_DrawLog*>(object->GetFrameInfoHandler()))
        return log;
    for (TK_Kolvex* parent = object->ParentKolvex; parent; parent = parent->ParentKolvex) {
        if (auto* log = dynamic_cast<TKClass_DrawLog*>(parent))
            return log;
    }
    return nullptr;
}

} // namespace
} // namespace TKFRM_LogTextMacro_impl

TKFRM_LogTextMacro::TKFRM_LogTextMacro(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_LogTextMacro_impl;
    GBArt = new TKolvexGroupBox(FramePanel());
    GBArt->setObjectName(QStringLiteral("GBArt"));
    GBArt->setTitle(MessageText(1071));
    GBArt->setGeometry(8, 8, 300, 48);
    RBDIN = MakeFrameRadioButton(GBArt, "RBDIN", MessageText(1162), 8, 20, 70);
    RBCode = MakeFrameRadioButton(GBArt, "RBCode", MessageText(1161), 80, 20, 70);
    RBKlar = MakeFrameRadioButton(GBArt, "RBKlar", MessageText(1160), 152, 20, 70);
    RBUser = MakeFrameRadioButton(GBArt, "RBUser", MessageText(1163), 224, 20, 70);
    MakeFrameButtonGroup(this, {RBDIN, RBCode, RBKlar, RBUser});
    TextMemo = new TKolvexMemo(FramePanel());
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(8, 62, 300, 80);
    BTCreate = new TKolvexButton(FramePanel());
    BTCreate->setObjectName(QStringLiteral("BTCreate"));
    BTCreate->setText(MessageText(3138) + QStringLiteral("..."));
    BTCreate->setGeometry(208, 146, 100, 23);
    CBUseBS = MakeFrameCheckBox(FramePanel(), "CBUseBS", QString(), 8, 176, 20);
    LBUseBS = MakeFrameLabel(FramePanel(), "LBUseBS", MessageText(2653), 30, 178);
    CBIgnoreUnkown = MakeFrameCheckBox(FramePanel(), "CBIgnoreUnkown", QString(), 8, 199, 20);
    LBIgnoreUnkown = MakeFrameLabel(FramePanel(), "LBIgnoreUnkown", MessageText(4061), 30, 201);
    CBReduce = MakeFrameCheckBox(FramePanel(), "CBReduce", QString(), 8, 222, 20);
    LBReduce = MakeFrameLabel(FramePanel(), "LBReduce", MessageText(1080), 30, 224);
    for (QWidget* label : {static_cast<QWidget*>(LBUseBS), static_cast<QWidget*>(LBIgnoreUnkown),
                           static_cast<QWidget*>(LBReduce)})
        label->installEventFilter(this);
    for (TKolvexRadioButton* button : {RBDIN, RBCode, RBKlar, RBUser})
        SetPropertyTag(button, TKClass_LogTextMacro::PropTextType);
    SetPropertyTag(TextMemo, TKClass_LogTextMacro::PropTextMacro);
    SetPropertyTag(CBUseBS, TKClass_LogTextMacro::PropIgnoreBackSlashInDBFields);
    SetPropertyTag(CBIgnoreUnkown, TKClass_LogTextMacro::PropIgnoreUnknownFields);
    SetPropertyTag(CBReduce, TKClass_LogTextMacro::PropReduce);
    const auto kind = [this](TKolvexRadioButton* button, TTranslateTextKind value) {
        connect(button, &QAbstractButton::toggled, this, [this, value](bool on) {
            if (on)
                KindClick(value);
        });
    };
    kind(RBDIN, TTranslateTextKind::DIN);
    kind(RBCode, TTranslateTextKind::SEP);
    kind(RBKlar, TTranslateTextKind::Klartext);
    kind(RBUser, TTranslateTextKind::UserDef);
    connect(TextMemo, &QPlainTextEdit::textChanged, this, &TKFRM_LogTextMacro::MemoChange);
    connect(BTCreate, &QAbstractButton::clicked, this, &TKFRM_LogTextMacro::CreateClick);
    // The box shows the reverse slash interpreted, the model stores it ignored.
    connect(CBUseBS, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_LogTextMacro>(kChangePicture,
                                   [&](TKClass_LogTextMacro& macro) { macro.SetIgnoreBackSlashInDBFields(!on); });
    });
    connect(CBIgnoreUnkown, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_LogTextMacro>(kChangePicture,
                                   [&](TKClass_LogTextMacro& macro) { macro.SetIgnoreUnknownFields(on); });
    });
    connect(CBReduce, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_LogTextMacro>(kChangePicture, [&](TKClass_LogTextMacro& macro) { macro.SetReduce(on); });
    });
    SetDesignSize(320, 248);
}

bool TKFRM_LogTextMacro::eventFilter(QObject* watched, QEvent* event)
{
    // A click on a switch's caption toggles its box.
    if (event->type() == QEvent::MouseButtonRelease) {
        TKolvexCheckBox* box = watched == LBUseBS          ? CBUseBS
                               : watched == LBIgnoreUnkown ? CBIgnoreUnkown
                               : watched == LBReduce       ? CBReduce
                                                           : nullptr;
        if (box && box->isEnabled()) {
            box->toggle();
            return true;
        }
    }
    return TKLogPropertyFrame::eventFilter(watched, event);
}

void TKFRM_LogTextMacro::FillEdits()
{
    const auto* macro = PropertyObjectAs<TKClass_LogTextMacro>();
    if (!macro)
        return;
    const TTranslateTextKind kind = macro->TextType();
    (kind == TTranslateTextKind::DIN  ? RBDIN
     : kind == TTranslateTextKind::SEP ? RBCode
     : kind == TTranslateTextKind::UserDef ? RBUser
                                           : RBKlar)
        ->setChecked(true);
    TextMemo->setPlainText(KolvexMacroMemo::MemoText(macro->TextMacro()));
    CBUseBS->setChecked(!macro->IgnoreBackSlashInDBFields());
    CBIgnoreUnkown->setChecked(macro->IgnoreUnknownFields());
    CBReduce->setChecked(macro->Reduce());
    UpdateEnabled(kind == TTranslateTextKind::UserDef);
}

void TKFRM_LogTextMacro::FillHelpValues()
{
    RBKlar->setChecked(true);
    TextMemo->setPlainText(QStringLiteral("$DEPTH$ $STRAT$ $[,]PETRO$"));
    CBUseBS->setChecked(true);
    UpdateEnabled(false);
}

void TKFRM_LogTextMacro::UpdateEnabled(bool User)
{
    TextMemo->setEnabled(User);
    BTCreate->setEnabled(User);
}

void TKFRM_LogTextMacro::KindClick(TTranslateTextKind Kind)
{
    using namespace TKFRM_LogTextMacro_impl;
    auto* macro = PropertyObjectAs<TKClass_LogTextMacro>();
    if (FInSetup || !macro)
        return;
    macro->SetTextType(Kind);
    const bool user = Kind == TTranslateTextKind::UserDef;
    if (!user) {
        TKClass_DrawLog* log = LogElementOf(macro);
        macro->SetTextMacro(log ? log->GetDefaultTextMacro() : QString());
        TKFrameSetup setup(this);
        TextMemo->setPlainText(KolvexMacroMemo::MemoText(macro->TextMacro()));
    }
    UpdateEnabled(user);
    PropertyChange(kChangePicture);
}

void TKFRM_LogTextMacro::MemoChange()
{
    using namespace TKFRM_LogTextMacro_impl;
    Edit<TKClass_LogTextMacro>(kChangePicture, [&](TKClass_LogTextMacro& macro) {
        macro.SetTextMacro(KolvexMacroMemo::StoredText(TextMemo->toPlainText()));
    });
}

void TKFRM_LogTextMacro::CreateClick()
{
    using namespace TKFRM_LogTextMacro_impl;
    if (FInSetup || !PropertyObjectAs<TKClass_LogTextMacro>())
        return;
    QString macro = KolvexMacroMemo::StoredText(TextMemo->toPlainText());
    if (EditMakroDialog(FPropKolvex, TKClass_LogTextMacro::PropTextMacro, MessageText(kMsgTextMacro), GetCenterPos(),
                        macro, tedmt_makro))
        TextMemo->setPlainText(KolvexMacroMemo::MemoText(macro));
}
