#include "graphics/logs/frames/TKFRM_LogSubLayersSymbol.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_LogSubLayersSymbol_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;

} // namespace
} // namespace TKFRM_LogSubLayersSymbol_impl

TKFRM_LogSubLayersSymbol::TKFRM_LogSubLayersSymbol(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    CBDrawSymbols = MakeFrameCheckBox(FramePanel(), "CBDrawSymbols", MessageText(3199), 8, 8, 260);
    LBSize = MakeFrameLabel(FramePanel(), "LBSize", MessageText(2599) + QStringLiteral(" (mm):"), 8, 36);
    LBX = MakeFrameLabel(FramePanel(), "LBX", GetResMessageColon(1050), 16, 57);
    EDX = MakeSpin("EDX", 90, 54, 70, 0, 50, 1);
    LBY = MakeFrameLabel(FramePanel(), "LBY", GetResMessageColon(1051), 16, 82);
    EDY = MakeSpin("EDY", 90, 79, 70, 0, 50, 1);
    LBOffset = MakeFrameLabel(FramePanel(), "LBOffset", MessageText(3200) + QStringLiteral(" (mm):"), 8, 108);
    EDOffset = MakeSpin("EDOffset", 8, 126, 80, -100, 100, 1);
    SetPropertyTag(CBDrawSymbols, TKClass_SubLayersSymbolsBase::PropDrawSymbols);
    SetPropertyTag(EDX, TKClass_SubLayersSymbolsBase::PropXWide);
    SetPropertyTag(EDY, TKClass_SubLayersSymbolsBase::PropYWide);
    SetPropertyTag(EDOffset, TKClass_SubLayersSymbolsBase::PropXOffset);
    connect(CBDrawSymbols, &QAbstractButton::toggled, this, [this](bool on) {
        Write([&](TKClass_SubLayersSymbolsBase& symbols) { symbols.SetDrawSymbols(on); });
    });
    connect(EDX, &QLineEdit::textChanged, this, [this] { LengthChange(EDX, TKClass_SubLayersSymbolsBase::PropXWide); });
    connect(EDY, &QLineEdit::textChanged, this, [this] { LengthChange(EDY, TKClass_SubLayersSymbolsBase::PropYWide); });
    connect(EDOffset, &QLineEdit::textChanged, this,
            [this] { LengthChange(EDOffset, TKClass_SubLayersSymbolsBase::PropXOffset); });
    SetDesignSize(320, 155);
}

TKClass_SubLayersSymbolsBase* TKFRM_LogSubLayersSymbol::Variant() const
{
    const TK_Kolvex* object = GetPropertyClassObject();
    if (!object)
        return nullptr;
    for (const TKClass cls : {&TKClass_SubLayersVOSKSymbols::StaticClass(), &TKClass_SubLayersZ1Symbols::StaticClass()}) {
        if (object->ClassType() == cls)
            return PropertyObjectAs<TKClass_SubLayersSymbolsBase>();
    }
    return nullptr;
}

template <class F>
void TKFRM_LogSubLayersSymbol::Write(F&& write)
{
    using namespace TKFRM_LogSubLayersSymbol_impl;
    if (FInSetup || !GetPropertyClassObject())
        return;
    if (TKClass_SubLayersSymbolsBase* variant = Variant())
        write(*variant);
    PropertyChange(kChangeRedraw);
}

void TKFRM_LogSubLayersSymbol::FillEdits()
{
    const TKClass_SubLayersSymbolsBase* variant = Variant();
    if (!variant)
        return;
    CBDrawSymbols->setChecked(variant->DrawSymbols());
    EDX->SetValue(kFrameUnitTenthsMM.Shown(variant->XWide()));
    EDY->SetValue(kFrameUnitTenthsMM.Shown(variant->YWide()));
    EDOffset->SetValue(kFrameUnitTenthsMM.Shown(variant->XOffset()));
}

void TKFRM_LogSubLayersSymbol::FillHelpValues()
{
    CBDrawSymbols->setChecked(true);
    EDX->SetValue(4);
    EDY->SetValue(4);
    EDOffset->SetValue(16);
}

void TKFRM_LogSubLayersSymbol::LengthChange(TKolvexSpinEdit* edit, quint8 ident)
{
    const std::optional<double> value = TypedValue(edit);
    if (!value)
        return;
    Write([&](TKClass_SubLayersSymbolsBase& symbols) {
        symbols.SetPVInt16(ident, qint16(kFrameUnitTenthsMM.Stored(*value)));
    });
}
