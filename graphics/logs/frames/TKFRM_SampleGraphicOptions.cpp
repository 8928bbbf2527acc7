#include "graphics/logs/frames/TKFRM_SampleGraphicOptions.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/logs/TK_DrawSamples.h"
#include "projects/TK_KolvexObject.h"
#include "tables/K3_TC.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

namespace TKFRM_SampleGraphicOptions_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalc = 202;
constexpr quint16 kChangePicture = 203;
constexpr quint16 kSampleTable = 9;

TKClass_SampleGraphic* GraphicOf(TK_Kolvex* object)
{
    const auto* options = ObjectAs<TKClass_SampleGraphicOptions>(object);
    return options ? options->SampleGraphic() : nullptr;
}

} // namespace
} // namespace TKFRM_SampleGraphicOptions_impl

TKFRM_SampleGraphicOptions::TKFRM_SampleGraphicOptions(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_SampleGraphicOptions_impl;
    LBNorm = MakeFrameLabel(FramePanel(), "LBNorm", GetResMessageColon(1127), 8, 8);
    CBL_TRC = new TKolvexCBDropDownList(FramePanel());
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    CBL_TRC->setGeometry(8, 26, 280, 21);
    LBSelNorm = MakeFrameLabel(FramePanel(), "LBSelNorm", QString(), 8, 51);
    CBDrawColors = MakeFrameCheckBox(FramePanel(), "CBDrawColors", MessageText(1125), 8, 72, 300);
    CBDrawTicks = MakeFrameCheckBox(FramePanel(), "CBDrawTicks", MessageText(1207), 8, 93, 300);
    CBDrawIntervall = MakeFrameCheckBox(FramePanel(), "CBDrawIntervall", MessageText(1211), 8, 114, 300);
    LBKast = MakeFrameLabel(FramePanel(), "LBKast", MessageText(1208), 8, 140);
    MakeFrameLabel(FramePanel(), "LBWidth", MessageText(1050), 24, 161);
    EdWidth = MakeSpin("EdWidth", 100, 158, 70, 0, 100, 1);
    MakeFrameLabel(FramePanel(), "LBHeight", MessageText(1051), 24, 186);
    EDHeight = MakeSpin("EDHeight", 100, 183, 70, 0, 100, 1);
    CBIntv = MakeFrameCheckBox(FramePanel(), "CBIntv", MessageText(1209), 180, 184, 120);
    LBFields = MakeFrameLabel(FramePanel(), "LBFields", GetResMessageColon(5873), 8, 212);
    CBFields = new TKolvexCBDropDownList(FramePanel());
    CBFields->setObjectName(QStringLiteral("CBFields"));
    CBFields->setGeometry(8, 230, 280, 21);
    // The symbol position is stored but not offered.
    LBPosition = MakeFrameLabel(FramePanel(), "LBPosition", GetResMessageColon(4707), 8, 258);
    RBTop = MakeFrameRadioButton(FramePanel(), "RBTop", MessageText(1020), 16, 276, 80);
    RBCenter = MakeFrameRadioButton(FramePanel(), "RBCenter", MessageText(1018), 100, 276, 80);
    RBBottom = MakeFrameRadioButton(FramePanel(), "RBBottom", MessageText(1021), 184, 276, 80);
    MakeFrameButtonGroup(this, {RBTop, RBCenter, RBBottom});
    for (QWidget* hidden : {static_cast<QWidget*>(LBPosition), static_cast<QWidget*>(RBTop),
                            static_cast<QWidget*>(RBCenter), static_cast<QWidget*>(RBBottom)})
        hidden->setVisible(false);
    SetPropertyTag(CBL_TRC, TKClass_SampleGraphic::PropSampleTRC);
    SetPropertyTag(CBDrawColors, TKClass_SampleGraphic::PropDrawColors);
    SetPropertyTag(CBDrawTicks, TKClass_SampleGraphic::PropDrawTicks);
    SetPropertyTag(CBDrawIntervall, TKClass_SampleGraphic::PropDrawIntervall);
    SetPropertyTag(EdWidth, TKClass_SampleGraphic::PropRectangleWidth);
    SetPropertyTag(EDHeight, TKClass_SampleGraphic::PropRectangleHeight);
    SetPropertyTag(CBIntv, TKClass_SampleGraphic::PropUseIntervallHeight);
    SetPropertyTag(CBFields, TKClass_SampleGraphic::PropSymbolField);
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, &TKFRM_SampleGraphicOptions::TRCChange);
    connect(CBFields, &QComboBox::currentIndexChanged, this, &TKFRM_SampleGraphicOptions::FieldChange);
    const auto check = [this](TKolvexCheckBox* box, quint16 code, void (TKClass_SampleGraphic::*set)(bool)) {
        connect(box, &QAbstractButton::toggled, this, [this, code, set](bool on) {
            TKClass_SampleGraphic* graphic = GraphicOf(FPropKolvex);
            if (FInSetup || !graphic)
                return;
            (graphic->*set)(on);
            EDHeight->setEnabled(!graphic->UseIntervallHeight());
            PropertyChange(code);
        });
    };
    check(CBDrawColors, kChangeRedraw, &TKClass_SampleGraphic::SetDrawColors);
    check(CBDrawTicks, kChangeRedraw, &TKClass_SampleGraphic::SetDrawTicks);
    check(CBDrawIntervall, kChangeRedraw, &TKClass_SampleGraphic::SetDrawIntervall);
    check(CBIntv, kChangeRecalc, &TKClass_SampleGraphic::SetUseIntervallHeight);
    const auto length = [this](TKolvexSpinEdit* edit, void (TKClass_SampleGraphic::*set)(quint16)) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit, set] {
            TKClass_SampleGraphic* graphic = GraphicOf(FPropKolvex);
            const std::optional<double> value = TypedValue(edit);
            if (FInSetup || !graphic || !value)
                return;
            (graphic->*set)(quint16(kFrameUnitTenthsMM.Stored(*value)));
            PropertyChange(kChangeRecalc);
        });
    };
    length(EdWidth, &TKClass_SampleGraphic::SetRectangleWidth);
    length(EDHeight, &TKClass_SampleGraphic::SetRectangleHeight);
    SetDesignSize(320, 258);
}

QString TKFRM_SampleGraphicOptions::StoredFieldName(const QString& Choice, const QString& DefaultField)
{
    return Choice.compare(DefaultField, Qt::CaseInsensitive) == 0 ? QString() : Choice;
}

void TKFRM_SampleGraphicOptions::FillEdits()
{
    using namespace TKFRM_SampleGraphicOptions_impl;
    const TKClass_SampleGraphic* graphic = GraphicOf(FPropKolvex);
    if (!graphic)
        return;
    KolvexTranslationTypeList::Fill(CBL_TRC, graphic->SampleTRC());
    UpdateSelNorm(graphic->SampleTRC());
    CBDrawColors->setChecked(graphic->DrawColors());
    CBDrawTicks->setChecked(graphic->DrawTicks());
    CBDrawIntervall->setChecked(graphic->DrawIntervall());
    EdWidth->SetValue(kFrameUnitTenthsMM.Shown(graphic->RectangleWidth()));
    EDHeight->SetValue(kFrameUnitTenthsMM.Shown(graphic->RectangleHeight()));
    CBIntv->setChecked(graphic->UseIntervallHeight());
    EDHeight->setEnabled(!graphic->UseIntervallHeight());
    // The sign fields of the loaded object's sample table; a stored empty name is its default.
    TStringList fields;
    FDefaultSignField.clear();
    if (LoadedObject() && LoadedObject()->LoadedObject())
        FDefaultSignField = LoadedObject()->LoadedObject()->TABLES_GetINVTabFieldNames(kSampleTable, fields, eflf_long, 0);
    CBFields->clear();
    CBFields->addItems(fields.ToQStringList());
    const QString stored = graphic->SymbolField().isEmpty() ? FDefaultSignField : graphic->SymbolField();
    int index = -1;
    for (int i = 0; i < CBFields->count() && index < 0; ++i) {
        if (CBFields->itemText(i).compare(stored, Qt::CaseInsensitive) == 0)
            index = i;
    }
    CBFields->setCurrentIndex(index);
}

void TKFRM_SampleGraphicOptions::FillHelpValues()
{
    KolvexTranslationTypeList::Fill(CBL_TRC, 0);
    CBL_TRC->setToolTip(MessageText(1038));
    CBDrawColors->setChecked(true);
    CBDrawTicks->setChecked(true);
    EdWidth->SetValue(2);
    EDHeight->SetValue(2);
    RBCenter->setChecked(true);
}

void TKFRM_SampleGraphicOptions::UpdateSelNorm(quint8 Stored)
{
    LBSelNorm->SetCaption(Stored == 0 && LoadedObject()
                              ? KolvexTranslationTypeList::CurrentInfo(CBL_TRC, ObjectLanguageID())
                              : QString());
}

void TKFRM_SampleGraphicOptions::TRCChange()
{
    using namespace TKFRM_SampleGraphicOptions_impl;
    TKClass_SampleGraphic* graphic = GraphicOf(FPropKolvex);
    if (FInSetup || !graphic)
        return;
    const quint8 number = KolvexTranslationTypeList::SelectedNumber(CBL_TRC);
    if (!KolvexTranslationTypeList::LoadLibraries(CBL_TRC, number, this))
        return;
    graphic->SetSampleTRC(number);
    UpdateSelNorm(number);
    PropertyChange(kChangePicture);
}

void TKFRM_SampleGraphicOptions::FieldChange()
{
    using namespace TKFRM_SampleGraphicOptions_impl;
    TKClass_SampleGraphic* graphic = GraphicOf(FPropKolvex);
    if (FInSetup || !graphic || CBFields->currentIndex() < 0)
        return;
    graphic->SetSymbolField(StoredFieldName(CBFields->currentText(), FDefaultSignField));
    PropertyChange(kChangePicture);
}
