#include "layers/editor/Dlg_BaseEdit_ImportFilter.h"

#include "core/messages/MessageText.h"
#include "measurements/TK_DataSeqImportFilter.h"
#include "ui/controls/KVEdit.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace Dlg_BaseEdit_ImportFilter_impl {
namespace {

constexpr qint32 kHelpTopic = 2142;
constexpr qint32 kMaxColumns = 128;

TRangeEdit* rangeEdit(QWidget* parent, const QString& name, qint32 min, qint32 max, const QRect& geometry)
{
    auto* edit = new TRangeEdit(parent);
    edit->setObjectName(name);
    edit->SetMin(min);
    edit->SetMax(max);
    edit->SetRequired(true);
    edit->setGeometry(geometry);
    return edit;
}

QLabel* label(QWidget* parent, const QRect& geometry)
{
    auto* result = new QLabel(parent);
    result->setGeometry(geometry);
    return result;
}

} // namespace
} // namespace Dlg_BaseEdit_ImportFilter_impl

TDlgImpFilt::TDlgImpFilt(QWidget* owner) : TKolvexDlgForm(owner)
{
    using namespace Dlg_BaseEdit_ImportFilter_impl;
    setObjectName(u"DlgImpFilt"_s);
    LBName = label(this, {8, 10, 180, 21});
    EdName = new TRequEdit(this);
    EdName->setObjectName(u"EdName"_s);
    EdName->SetRequired(true);
    EdName->setGeometry(190, 8, 250, 24);
    LBTiefe = label(this, {8, 42, 180, 21});
    RETiefe = rangeEdit(this, u"RETiefe"_s, 1, kMaxColumns, {190, 40, 60, 24});
    LBBegData = label(this, {8, 72, 180, 21});
    REBegData = rangeEdit(this, u"REBegData"_s, 1, kMaxColumns, {190, 70, 60, 24});
    LBColNums = label(this, {8, 102, 180, 21});
    REColNums = rangeEdit(this, u"REColNums"_s, 1, kMaxColumns, {190, 100, 60, 24});
    LBChar = label(this, {8, 132, 180, 21});
    EdChar = new TRequEdit(this);
    EdChar->setObjectName(u"EdChar"_s);
    EdChar->SetRequired(true);
    EdChar->SetMaxLength(1);
    EdChar->setGeometry(190, 130, 30, 24);
    LBReduk = label(this, {8, 162, 180, 21});
    REReduk = rangeEdit(this, u"REReduk"_s, 1, 500, {190, 160, 60, 24});
    LBNames = label(this, {8, 200, 430, 21});
    LBWhat = label(this, {8, 230, 100, 21});
    MNo = new TKolvexSpinEdit(this);
    MNo->setObjectName(u"MNo"_s);
    MNo->setGeometry(110, 228, 60, 24);
    LBMName = label(this, {180, 230, 60, 21});
    EDMName = new TRequEdit(this);
    EDMName->setObjectName(u"EDMName"_s);
    EDMName->SetRequired(true);
    EDMName->SetMaxLength(80);
    EDMName->setGeometry(240, 228, 200, 24);
    LBDecV = label(this, {8, 262, 180, 21});
    REDecV = rangeEdit(this, u"REDecV"_s, 0, 5, {190, 260, 60, 24});
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setDefault(true);
    ButtonOK->setGeometry(200, 300, 75, 25);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonCancel->setGeometry(283, 300, 75, 25);
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(u"ButtonHelp"_s);
    ButtonHelp->setGeometry(366, 300, 75, 25);
    resize(452, 336);

    // The inputs check themselves only when OK asks them to.
    for (TRequEdit* edit : {static_cast<TRequEdit*>(RETiefe), static_cast<TRequEdit*>(REBegData),
                            static_cast<TRequEdit*>(REColNums), EdChar, static_cast<TRequEdit*>(REReduk),
                            static_cast<TRequEdit*>(REDecV), EdName, EDMName})
        edit->SetAutoCheckValid(false);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    MNo->OnChange = [this](QObject*) { MNoChange(); };
}

void TDlgImpFilt::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    FormCreate();
}

void TDlgImpFilt::SetControlResources()
{
    setWindowTitle(MessageText(2581));
    LBName->setText(MessageText(1087) + u':');
    LBTiefe->setText(MessageText(2240) + u':');
    LBBegData->setText(MessageText(2241));
    LBColNums->setText(MessageText(2242));
    LBChar->setText(MessageText(2244));
    LBReduk->setText(MessageText(2245));
    LBNames->setText(MessageText(2582));
    LBWhat->setText(MessageText(2583));
    LBMName->setText(MessageText(1087) + u':');
    LBDecV->setText(MessageText(2243));
    ButtonOK->setText(MessageText(1651));
    ButtonCancel->setText(MessageText(1652));
    ButtonHelp->setText(MessageText(2684));
}

void TDlgImpFilt::FormCreate()
{
    SetControlResources();
    ActNo = 1;
    InActivate = true;
    REColNums->SetMax(Dlg_BaseEdit_ImportFilter_impl::kMaxColumns);
    MNo->SetMinValue(1);
    MNo->SetMaxValue(Dlg_BaseEdit_ImportFilter_impl::kMaxColumns);
}

void TDlgImpFilt::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    if (!std::exchange(FShown, true))
        FormShow();
}

void TDlgImpFilt::FormShow()
{
    if (!DlgImpFilter)
        return;
    InActivate = true;
    EdName->SetText(DlgImpFilter->Description());
    RETiefe->SetValue(DlgImpFilter->DepthField());
    REColNums->SetValue(qint32(DlgImpFilter->GetSeriesCount()));
    EdChar->SetText(DlgImpFilter->DecimalDelimiter().left(1));
    REBegData->SetValue(DlgImpFilter->FirstSeriesField());
    REReduk->SetValue(DlgImpFilter->Reduction());
    MNo->SetIntValue(ActNo);
    ShowSeries();
    InActivate = false;
}

void TDlgImpFilt::ShowSeries()
{
    const bool wasActivating = std::exchange(InActivate, true);
    EDMName->SetText(DlgImpFilter->GetSeriesName(ActNo - 1));
    REDecV->SetValue(DlgImpFilter->GetSeriesDecimals(ActNo - 1));
    InActivate = wasActivating;
}

void TDlgImpFilt::StoreSeries()
{
    ChangeSeriesName(ActNo - 1);
    DlgImpFilter->SetSeriesDecimals(ActNo - 1, quint8(REDecV->Value()));
}

void TDlgImpFilt::MNoChange()
{
    if (InActivate || !DlgImpFilter)
        return;
    const qint64 number = MNo->IntValue();
    if (number < 1 || number > Dlg_BaseEdit_ImportFilter_impl::kMaxColumns)
        return;
    StoreSeries();
    ActNo = qint32(number);
    if (DlgImpFilter->GetSeriesCount() < ActNo)
        DlgImpFilter->SetSeriesCount(ActNo);
    ShowSeries();
}

void TDlgImpFilt::ChangeSeriesName(qint32 Index)
{
    QString name = EDMName->Text().trimmed();
    if (name.isEmpty())
        name = MessageText(1746) + u' ' + QString::number(Index);
    DlgImpFilter->SetSeriesName(Index, name);
}

void TDlgImpFilt::ButtonOKClick()
{
    if (!DlgImpFilter)
        return;
    const QList<TRequEdit*> inputs = {EdName, static_cast<TRequEdit*>(RETiefe), static_cast<TRequEdit*>(REBegData),
                                      static_cast<TRequEdit*>(REColNums), EdChar, static_cast<TRequEdit*>(REReduk),
                                      EDMName, static_cast<TRequEdit*>(REDecV)};
    bool valid = true;
    for (TRequEdit* input : inputs) {
        input->SetAutoCheckValid(true);
        if (valid && !input->IsValid()) {
            valid = false;
            input->setFocus();
        }
        input->SetAutoCheckValid(false);
    }
    if (!valid)
        return;
    DlgImpFilter->SetDescription(EdName->Text().trimmed());
    DlgImpFilter->SetDepthField(qint16(RETiefe->Value()));
    DlgImpFilter->SetFirstSeriesField(qint16(REBegData->Value()));
    DlgImpFilter->SetDecimalDelimiter(EdChar->Text().left(1));
    DlgImpFilter->SetReduction(qint16(REReduk->Value()));
    if (DlgImpFilter->GetSeriesCount() < ActNo)
        DlgImpFilter->SetSeriesCount(ActNo);
    StoreSeries();
    DlgImpFilter->SetSeriesCount(REColNums->Value());
    SetModalResult(mrOk);
}

void TDlgImpFilt::CallHelp()
{
    ShowHelpTopic(Dlg_BaseEdit_ImportFilter_impl::kHelpTopic);
}

bool EditImportFilter(TKClass_DataSeqImportFilter* Filter)
{
    if (!Filter)
        return false;
    auto* dialog = TKolvexSubForm::Create<TDlgImpFilt>(QApplication::activeWindow());
    dialog->DlgImpFilter = Filter;
    dialog->MoveToParentCenter();
    const bool ok = dialog->ShowModal() == mrOk;
    dialog->Free();
    return ok;
}
