#include "queries/frames/TKFRM_SimpleText.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/primitives/TK_TextOut.h"
#include "queries/frames/QueriesFramesControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_SimpleText_impl {
namespace {

constexpr quint16 kChangeText = 202;
constexpr quint16 kChangeQuickConfig = 293;
constexpr quint16 kWordBreakStyle = 8;

// The edited text as stored: trailing blanks and line breaks dropped, each line break one
// carriage return.
QString storedText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(u'\n', u'\r');
    qsizetype end = text.size();
    while (end > 0 && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\r' || text.at(end - 1) == u'\t'))
        --end;
    return text.left(end);
}

// The stored text as the memo shows it (a line break per carriage return).
QString shownText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace
} // namespace TKFRM_SimpleText_impl

TKFRM_SimpleText::TKFRM_SimpleText(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_SimpleText_impl;
    SetDesignSize(360, 176);
    METext = new TKolvexMemo(FramePanel());
    METext->setObjectName(QStringLiteral("METext"));
    METext->setGeometry(8, 8, 344, 80);
    METext->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetPropertyTag(METext, TKClass_TextParams::PropText);
    connect(METext, &QPlainTextEdit::textChanged, this, [this] {
        auto* params = PropertyObjectAs<TKClass_TextParams>();
        if (FInSetup || !params)
            return;
        params->SetText(storedText(METext->toPlainText()));
        PropertyChange(kChangeText);
    });

    CBWordBreak = MakeFrameCheckBox(FramePanel(), "CBWordBreak", MessageText(3055), 8, 96, 344);
    SetPropertyTag(CBWordBreak, TKClass_TextParams::PropWordBreak);
    connect(CBWordBreak, &QAbstractButton::toggled, this, [this](bool checked) {
        auto* params = PropertyObjectAs<TKClass_TextParams>();
        if (FInSetup || !params)
            return;
        params->SetWordBreak(checked);
        if (auto* element = dynamic_cast<TKClass_GraphicElementar*>(params->GetParentGraphicElementar())) {
            if (checked)
                element->AddStyle(kWordBreakStyle);
            else
                element->RemoveStyle(kWordBreakStyle);
        }
        UpdateEnabled(checked);
        PropertyChange(kChangeText);
    });

    LBWordBreakBy = MakeFrameLabel(FramePanel(), "LBWordBreakBy", FrameCaptionWithColon(3126), 8, 125);
    EDWordBreakBy = new TKolvexSpin(FramePanel());
    EDWordBreakBy->setObjectName(QStringLiteral("EDWordBreakBy"));
    EDWordBreakBy->SetValueType(vtFloat);
    EDWordBreakBy->SetDecimal(2);
    EDWordBreakBy->SetMinValue(1);
    EDWordBreakBy->SetMaxValue(50);
    EDWordBreakBy->SetIncrement(0.5);
    EDWordBreakBy->setGeometry(230, 121, 80, 21);
    LBUnit = MakeFrameLabel(FramePanel(), "LBUnit", QStringLiteral("cm"), 316, 125);
    SetPropertyTag(EDWordBreakBy, TKClass_TextParams::PropWordBreakBy);
    connect(EDWordBreakBy, &QLineEdit::textChanged, this, [this] {
        auto* params = PropertyObjectAs<TKClass_TextParams>();
        if (FInSetup || !params)
            return;
        params->SetWordBreakBy(qint32(RoundHalfEven(EDWordBreakBy->Value() * 100)));
        PropertyChange(kChangeText);
    });

    CBQuickConfig = MakeFrameCheckBox(FramePanel(), "CBQuickConfig", MessageText(3623), 8, 150, 344);
    BindBoolean(CBQuickConfig, TKClass_TextParams::PropAllowQuickConfig, kChangeQuickConfig);
}

void TKFRM_SimpleText::UpdateEnabled(bool WordBreak)
{
    for (QWidget* control : {static_cast<QWidget*>(LBWordBreakBy), static_cast<QWidget*>(EDWordBreakBy),
                             static_cast<QWidget*>(LBUnit)})
        control->setEnabled(WordBreak);
}

void TKFRM_SimpleText::SetupEdits()
{
    using namespace TKFRM_SimpleText_impl;
    TKFrameSetup setup(this);
    const auto* params = PropertyObjectAs<TKClass_TextParams>();
    if (!params)
        return;
    METext->setPlainText(shownText(params->Text()));
    CBWordBreak->setChecked(params->WordBreak());
    EDWordBreakBy->SetValue(params->WordBreakBy() / 100.0);
    CBQuickConfig->setChecked(params->AllowQuickConfig());
    UpdateEnabled(params->WordBreak());
}

void TKFRM_SimpleText::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    METext->setPlainText(MessageText(1008));
    EDWordBreakBy->SetValue(5);
    UpdateEnabled(false);
}
