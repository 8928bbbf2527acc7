#include "graphics/primitives/frames/FRM_ReportLineOptions.h"

#include "config/ClassIDRegistry.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QVariant>

#include <algorithm>

namespace FRM_ReportLineOptions_impl {
namespace {

TKolvexCheckBox* makeCheck(QWidget* parent, const QString& name, quint16 message, int top)
{
    auto* box = new TKolvexCheckBox(parent);
    box->setObjectName(name);
    box->setText(MessageText(message));
    box->setGeometry(8, top, 300, 19);
    return box;
}

} // namespace
} // namespace FRM_ReportLineOptions_impl

TKFRM_ReportLineOptions::TKFRM_ReportLineOptions(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_ReportLineOptions_impl;
    CBCheckEmpty = makeCheck(FramePanel(), QStringLiteral("CBCheckEmpty"), 2725, 8);
    LBEmpty = new TKolvexLabel(FramePanel());
    LBEmpty->setObjectName(QStringLiteral("LBEmpty"));
    LBEmpty->SetCaption(MessageText(2726));
    LBEmpty->move(24, 32);
    EDCheckCol = new TKolvexSpinEdit(FramePanel());
    EDCheckCol->setObjectName(QStringLiteral("EDCheckCol"));
    EDCheckCol->SetSpinValueType(vtInteger);
    EDCheckCol->SetMinValue(1);
    EDCheckCol->SetMaxValue(255);
    EDCheckCol->setMaxLength(3);
    EDCheckCol->setGeometry(24, 50, 60, 21);
    CBRemIL = makeCheck(FramePanel(), QStringLiteral("CBRemIL"), 1033, 80);
    CBRemWMes = makeCheck(FramePanel(), QStringLiteral("CBRemWMes"), 1910, 104);
    GBSampleGD = new TKolvexGroupBox(FramePanel());
    GBSampleGD->setObjectName(QStringLiteral("GBSampleGD"));
    GBSampleGD->setTitle(MessageText(4603));
    GBSampleGD->setGeometry(8, 130, 300, 70);
    RBTop = new TKolvexRadioButton(GBSampleGD);
    RBTop->setObjectName(QStringLiteral("RBTop"));
    RBTop->setText(MessageText(4604));
    RBTop->setGeometry(8, 20, 280, 19);
    RBAll = new TKolvexRadioButton(GBSampleGD);
    RBAll->setObjectName(QStringLiteral("RBAll"));
    RBAll->setText(MessageText(4605));
    RBAll->setGeometry(8, 42, 280, 19);
    SetDesignSize(320, 208);

    connect(CBCheckEmpty, &QCheckBox::clicked, this, [this] {
        CheckChanged(CBCheckEmpty, PropRemoveEmptyLines);
        RefreshColumnEnabled();
    });
    connect(CBRemIL, &QCheckBox::clicked, this, [this] { CheckChanged(CBRemIL, PropRemoveDuplicateLines); });
    connect(CBRemWMes, &QCheckBox::clicked, this, [this] { CheckChanged(CBRemWMes, PropRemoveEmptyMeasurementLines); });
    connect(EDCheckCol, &QLineEdit::textChanged, this, &TKFRM_ReportLineOptions::ColumnChanged);
    connect(RBTop, &QRadioButton::clicked, this, &TKFRM_ReportLineOptions::SampleGDClick);
    connect(RBAll, &QRadioButton::clicked, this, &TKFRM_ReportLineOptions::SampleGDClick);
}

void TKFRM_ReportLineOptions::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FDataSource = nullptr;
    const quint16 id = KolvexClassIDOf(QStringLiteral("TKClass_ReportDataSource"));
    if (AProperty && id != 0)
        FDataSource = KolvexClassIDOf(AProperty->ClassName()) == id ? AProperty : AProperty->GetParentClass(id);
}

void TKFRM_ReportLineOptions::SetupEdits()
{
    TKFrameSetup setup(this);
    if (FDataSource) {
        CBCheckEmpty->setChecked(FDataSource->GetPVBoolean(PropRemoveEmptyLines));
        EDCheckCol->SetValue(FDataSource->GetPVByte(PropEmptyCheckCol) + 1);
        CBRemIL->setChecked(FDataSource->GetPVBoolean(PropRemoveDuplicateLines));
        CBRemWMes->setChecked(FDataSource->GetPVBoolean(PropRemoveEmptyMeasurementLines));
        const bool top = FDataSource->GetPropertyValueEnum(PropSampleGDConnect).toUInt() == 1;
        RBTop->setChecked(top);
        RBAll->setChecked(!top);
    }
    RefreshColumnEnabled();
}

void TKFRM_ReportLineOptions::RefreshColumnEnabled()
{
    EDCheckCol->setEnabled(CBCheckEmpty->isChecked());
    LBEmpty->setEnabled(CBCheckEmpty->isChecked());
}

void TKFRM_ReportLineOptions::CheckChanged(TKolvexCheckBox* box, quint8 ident)
{
    if (FInSetup || !FDataSource)
        return;
    FDataSource->SetPVBoolean(ident, box->isChecked());
    PropertyChange(203);
}

void TKFRM_ReportLineOptions::ColumnChanged()
{
    if (FInSetup || !FDataSource || EDCheckCol->text().isEmpty())
        return;
    const qint64 column = RoundHalfEven(EDCheckCol->CheckedValue()) - 1;
    FDataSource->SetPVByte(PropEmptyCheckCol, quint8(std::clamp<qint64>(column, 0, 254)));
    PropertyChange(203);
}

void TKFRM_ReportLineOptions::SampleGDClick()
{
    if (FInSetup || !FDataSource)
        return;
    FDataSource->SetPropertyValueEnum(PropSampleGDConnect, QVariant::fromValue(quint8(RBTop->isChecked() ? 1 : 0)));
    PropertyChange(203);
}
