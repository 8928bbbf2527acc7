/*
 * Builds a frameless form for one layer, fills it from that layer and writes the entry back once
 * the name has passed its checks. EditLayerProperties drives the order: create the form, Setup,
 * size and place it, then run it modally until TakeEntry closes it with mrOk or Cancel ends it.
 * Setup has to come before the form is shown, because TakeEntry does nothing without a layer and
 * compares the entry with the name Setup kept. The list and the layer are held as plain pointers
 * and must outlive the modal run.
 */
#include "graphics/window/frames/FRM_DLG_LayerProperties.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/window/frames/FRM_DLG_LayerSel.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace FRM_DLG_LayerProperties_impl {
namespace {
constexpr quint16 kMsgName = 1087;
constexpr quint16 kMsgDrawOn = 4135;
constexpr quint16 kMsgScreen = 4136;
constexpr quint16 kMsgPrinter = 2615;
constexpr quint16 kMsgQuickSetting = 3623;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgNameNeeded = 1643;
constexpr quint16 kMsgLayerCaption = 3114;
constexpr quint16 kMsgNameInUse = 1090;
constexpr int kGlyphOK = 5;
constexpr int kGlyphCancel = 1;
constexpr int kMaxNameLength = 1024;
} // namespace
} // namespace FRM_DLG_LayerProperties_impl

TGRF_LayerProperties::TGRF_LayerProperties(QWidget* owner)
    : TKGraphicsPopupDialog(owner)
{
    setObjectName(QStringLiteral("GRF_LayerProperties"));
    // A frameless dialog rather than a pop-up: a refusal message must not close it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    LBName = new TKolvexLabel(this);
    LBName->setObjectName(QStringLiteral("LBName"));
    EdName = new TKolvexEdit(this);
    EdName->setObjectName(QStringLiteral("EdName"));
    LBDrawOn = new TKolvexLabel(this);
    LBDrawOn->setObjectName(QStringLiteral("LBDrawOn"));
    CBScreen = new TKolvexCheckBox(this);
    CBScreen->setObjectName(QStringLiteral("CBScreen"));
    CBPrinter = new TKolvexCheckBox(this);
    CBPrinter->setObjectName(QStringLiteral("CBPrinter"));
    CBQuickSetting = new TKolvexCheckBox(this);
    CBQuickSetting->setObjectName(QStringLiteral("CBQuickSetting"));
    BTOK = new TKolvexSpeedButton(this);
    BTOK->setObjectName(QStringLiteral("BTOK"));
    BTCancel = new TKolvexSpeedButton(this);
    BTCancel->setObjectName(QStringLiteral("BTCancel"));
}

void TGRF_LayerProperties::AfterConstruction()
{
    using namespace FRM_DLG_LayerProperties_impl;
    TKolvexDlgForm::AfterConstruction();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    column->addWidget(LBName);
    EdName->setMaxLength(kMaxNameLength);
    EdName->setMinimumWidth(220);
    column->addWidget(EdName);
    column->addWidget(LBDrawOn);
    auto* outputs = new QHBoxLayout;
    outputs->addWidget(CBScreen);
    outputs->addWidget(CBPrinter);
    outputs->addStretch();
    column->addLayout(outputs);
    column->addWidget(CBQuickSetting);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BTOK);
    buttons->addWidget(BTCancel);
    column->addLayout(buttons);
    // The buttons show just their glyphs, so the tool tips set in SetControlResources are what
    // tells the user their meaning.
    for (TKolvexSpeedButton* button : {BTOK, BTCancel})
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    BTOK->SetGlyphs(kGlyphOK);
    BTCancel->SetGlyphs(kGlyphCancel);
    connect(BTOK, &QAbstractButton::clicked, this, &TGRF_LayerProperties::TakeEntry);
    connect(BTCancel, &QAbstractButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetControlResources();
}

void TGRF_LayerProperties::SetControlResources()
{
    using namespace FRM_DLG_LayerProperties_impl;
    LBName->SetCaption(MessageText(kMsgName) + u':');
    LBDrawOn->SetCaption(MessageText(kMsgDrawOn) + u':');
    CBScreen->SetCaption(MessageText(kMsgScreen));
    CBPrinter->SetCaption(MessageText(kMsgPrinter));
    CBQuickSetting->SetCaption(MessageText(kMsgQuickSetting));
    BTOK->setText(MessageText(kMsgOK));
    BTOK->setToolTip(MessageText(kMsgOK));
    BTCancel->setText(MessageText(kMsgCancel));
    BTCancel->setToolTip(MessageText(kMsgCancel));
}

void TGRF_LayerProperties::Setup(TKClass_Layers* List, TKClass_Layer* Layer)
{
    FList = List;
    FLayer = Layer;
    // A copy of the name as it was at opening; TakeEntry needs it to tell a rename from an entry
    // that left the name alone.
    FOpenedName = Layer ? Layer->Name() : QString();
    EdName->setText(FOpenedName);
    // The layer stores the opposite flags, so a layer with NoScreen set shows an unchecked box;
    // TakeEntry negates them again. Without a layer all three boxes are cleared.
    CBScreen->setChecked(Layer && !Layer->NoScreen());
    CBPrinter->setChecked(Layer && !Layer->NoPrinter());
    CBQuickSetting->setChecked(Layer && Layer->QuickSetting());
}

void TGRF_LayerProperties::TakeEntry()
{
    using namespace FRM_DLG_LayerProperties_impl;
    if (!FLayer)
        return;
    const QString name = EdName->text();
    // Trimming serves this test alone: a name of three blanks is refused, while blanks around
    // other text are stored as typed.
    if (name.trimmed().isEmpty()) {
        MsgBoxResOK(kMsgNameNeeded, kMsgLayerCaption, mtError);
        EdName->setFocus();
        return;
    }
    // An unchanged name skips the search, so the output flags of a layer that already shares its
    // name with another can still be edited. Without a list there is nothing to search.
    if (name != FOpenedName && FList) {
        // Another layer of that name in any letter case; the edited layer itself may change the
        // case of its own name.
        bool held = false;
        for (qsizetype i = 0; i < FList->Count() && !held; ++i) {
            const TKClass_Layer* other = FList->Layer(i);
            // With layers "Walls" and "Doors", renaming "Doors" to "walls" is refused, while
            // "Walls" may become "WALLS" because its own entry is passed over. Null entries are
            // skipped.
            held = other && other != FLayer && other->Name().compare(name, Qt::CaseInsensitive) == 0;
        }
        if (held) {
            MsgBoxResOK(kMsgNameInUse, kMsgLayerCaption, mtError);
            EdName->setFocus();
            return;
        }
    }
    // The setters come after both refusals, so a rejected or cancelled entry leaves the layer as
    // it was.
    FLayer->SetName(name);
    FLayer->SetNoScreen(!CBScreen->isChecked());
    FLayer->SetNoPrinter(!CBPrinter->isChecked());
    FLayer->SetQuickSetting(CBQuickSetting->isChecked());
    SetModalResult(mrOk);
}

bool EditLayerProperties(TKClass_Layers* List, TKClass_Layer* Layer, const QPoint& Pos)
{
    if (!Layer)
        return false;
    // The form is released through Free instead of delete, on each way out of the function.
    std::unique_ptr<TGRF_LayerProperties, void (*)(TGRF_LayerProperties*)> dialog(
        TKolvexSubForm::Create<TGRF_LayerProperties>(), [](TGRF_LayerProperties* form) { form->Free(); });
    dialog->Setup(List, Layer);
    // The size must be known before the form is placed, since clamping uses it to keep the right
    // and bottom edges on the screen.
    const QSize size = dialog->sizeHint();
    dialog->resize(size);
    dialog->move(ClampPopupToScreen(Pos, size));
    // True means confirmed, not changed: OK on an untouched form also writes the same values back
    // and returns true.
    return dialog->ShowModal() == mrOk;
}
