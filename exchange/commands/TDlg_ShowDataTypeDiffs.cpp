#include "exchange/commands/TDlg_ShowDataTypeDiffs.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/FormatSettings.h"
#include "core/util/TextFiles.h"
#include "db/project/PJ_TC.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "measurements/TK_MeasurementDescription.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace TDlg_ShowDataTypeDiffs_impl {
namespace {

constexpr qint32 kHelpTopic = 8607;
constexpr quint16 kMsgCaption = 4681;
const QString kRegKey = QStringLiteral("DataTypeDiffs");

QString counted(quint16 Label, qsizetype Count)
{
    return GetResMessage(Label) + QStringLiteral(" (") + QString::number(Count) + u')';
}

} // namespace
} // namespace TDlg_ShowDataTypeDiffs_impl

namespace ddimpl = TDlg_ShowDataTypeDiffs_impl;

TDlg_ShowDataTypeDiffs::TDlg_ShowDataTypeDiffs(QWidget* owner) : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("Dlg_ShowDataTypeDiffs"));
    resize(640, 480);
    LabTitle = NamedChild<QLabel>(this, "LabTitle");
    LabTitle->setWordWrap(true);
    LVDiffs = NamedChild<QTreeWidget>(this, "LVDiffs");
    LVDiffs->setColumnCount(4);
    LVDiffs->setRootIsDecorated(false);
    LVDiffs->setSelectionMode(QAbstractItemView::SingleSelection);
    LBDataTypes = NamedChild<QLabel>(this, "LBDataTypes");
    LBParameters = NamedChild<QLabel>(this, "LBParameters");
    LBUnits = NamedChild<QLabel>(this, "LBUnits");
    LBUnitsHint = NamedChild<QLabel>(this, "LBUnitsHint");
    LBNames = NamedChild<QLabel>(this, "LBNames");
    LBNamesHint = NamedChild<QLabel>(this, "LBNamesHint");
    CBAddDataTypes = NamedChild<QCheckBox>(this, "CBAddDataTypes");
    CBAddParameters = NamedChild<QCheckBox>(this, "CBAddParameters");
    ButtonProceed = NamedButton(this, "ButtonProceed", true);
    ButtonCancel = NamedButton(this, "ButtonCancel");
    ButtonSave = NamedButton(this, "ButtonSave");
    ButtonHelp = NamedButton(this, "ButtonHelp");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabTitle);
    layout->addWidget(LVDiffs, 1);
    auto* counters = new QGridLayout;
    counters->addWidget(LBDataTypes, 0, 0);
    counters->addWidget(LBParameters, 1, 0);
    counters->addWidget(LBUnits, 2, 0);
    counters->addWidget(LBUnitsHint, 2, 1);
    counters->addWidget(LBNames, 3, 0);
    counters->addWidget(LBNamesHint, 3, 1);
    layout->addLayout(counters);
    layout->addWidget(CBAddDataTypes);
    layout->addWidget(CBAddParameters);
    layout->addLayout(ButtonRow({ButtonProceed, ButtonCancel, ButtonHelp}, {ButtonSave}));

    connect(ButtonProceed, &QPushButton::clicked, this, [this] { ButtonProceedClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonSave, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

qint32 TDlg_ShowDataTypeDiffs::KindImage(quint8 Kind)
{
    switch (Kind) {
    case measdtdt_DataTypeMissing:
        return 40;
    case measdtdt_ParameterMissing:
        return 110;
    case measdtdt_ParameterUnitDiff:
        return 111;
    default:
        return 112;
    }
}

void TDlg_ShowDataTypeDiffs::SetControlResources()
{
    setWindowTitle(GetResMessage(ddimpl::kMsgCaption));
    LVDiffs->setHeaderLabels({GetResMessage(2854), GetResMessage(6420), GetResMessage(6462), GetResMessage(4676)});
    LBUnitsHint->setText(GetResMessage(4686));
    LBNamesHint->setText(GetResMessage(4688));
    CBAddDataTypes->setText(GetResMessage(5173));
    CBAddParameters->setText(GetResMessage(5174));
    ButtonProceed->setText(GetResMessage(4680));
    ButtonCancel->setText(GetResMessage(1652));
    ButtonSave->setText(GetResMessage(6966));
    ButtonHelp->setText(GetResMessage(2684));
    SetCounterTexts();
}

void TDlg_ShowDataTypeDiffs::SetCounterTexts()
{
    LabTitle->setText(GetResMessage(4682) + QStringLiteral(" - ") + GetResMessageColon(2361) + u' ' + FDatabaseName);
    LBDataTypes->setText(ddimpl::counted(5171, CountDataTypes));
    LBParameters->setText(ddimpl::counted(4683, CountParameters));
    LBUnits->setText(ddimpl::counted(4685, CountUnits));
    LBNames->setText(ddimpl::counted(4687, CountNames));
}

void TDlg_ShowDataTypeDiffs::SetDiffs(const TKClass_MeasurementDataTypeDiffs& Diffs, const QString& DatabaseName)
{
    FDatabaseName = DatabaseName;
    FLines.clear();
    LVDiffs->clear();
    const TKolvexImageList* images = GlobalImageList(kil_PropertyImagesMasked);
    for (qsizetype i = 0; i < Diffs.Count(); ++i) {
        const TKClass_MeasurementDataTypeDiff* diff = Diffs.Diff(i);
        if (!diff)
            continue;
        auto* item = new QTreeWidgetItem(LVDiffs, {QString(), diff->DataType(), diff->Parameter(), diff->Text()});
        item->setData(0, Qt::UserRole, int(diff->DiffType()));
        if (images)
            item->setIcon(0, images->Icon(KindImage(diff->DiffType())));
        FLines.append({diff->Text(), diff->Parameter(), diff->DataType()});
    }
    CountDataTypes = Diffs.CountOf(measdtdt_DataTypeMissing);
    CountParameters = Diffs.CountOf(measdtdt_ParameterMissing);
    CountUnits = Diffs.CountOf(measdtdt_ParameterUnitDiff);
    CountNames = Diffs.CountOf(measdtdt_ParameterLongNameDiff);
    SetCounterTexts();
    LBDataTypes->setEnabled(CountDataTypes > 0);
    LBParameters->setEnabled(CountParameters > 0);
    LBUnits->setEnabled(CountUnits > 0);
    LBNames->setEnabled(CountNames > 0);
    CBAddDataTypes->setEnabled(CountDataTypes > 0);
    CBAddDataTypes->setChecked(CountDataTypes > 0);
    CBAddParameters->setEnabled(CountParameters > 0);
    CBAddParameters->setChecked(CountParameters > 0);
    ButtonProceed->setEnabled(CountUnits == 0);
}

QStringList TDlg_ShowDataTypeDiffs::SaveLines() const
{
    const QChar separator = FormatSettings().ListSeparator;
    QStringList lines;
    for (const QStringList& line : FLines)
        lines.append(line.join(separator));
    return lines;
}

void TDlg_ShowDataTypeDiffs::SaveToFile(const QString& FileName) const
{
    QString text;
    for (const QString& line : SaveLines())
        text += line + u'\n';
    SaveTextFileUTF8(FileName, text);
}

void TDlg_ShowDataTypeDiffs::ButtonProceedClick()
{
    if (CountUnits > 0)
        return;
    TCopyObjectOptions options = CopyOptions;
    const bool addDataTypes = CountDataTypes == 0 || CBAddDataTypes->isChecked();
    const bool addParameters = CountParameters == 0 || CBAddParameters->isChecked();
    options.setFlag(cpop_addDataTypes, addDataTypes);
    options.setFlag(cpop_addParameters, addParameters);
    if (!addDataTypes || !addParameters) {
        const QString question = GetResMessage(5169) + QStringLiteral("\n\n") + GetResMessage(5172);
        if (MsgBoxAsk(question, GetResMessage(ddimpl::kMsgCaption), {mbYes, mbNo}, mbNo, mtWarning) != mrYes)
            return;
    }
    CopyOptions = options;
    SetModalResult(mrOk);
}

void TDlg_ShowDataTypeDiffs::ButtonSaveClick()
{
    QString fileName;
    if (!EFO_SaveFileDialog(GetResMessage(4690), fileName, ddimpl::kRegKey, false))
        return;
    SaveToFile(fileName);
}

void TDlg_ShowDataTypeDiffs::CallHelp()
{
    ShowHelpTopic(ddimpl::kHelpTopic);
}

bool ShowDataTypeDiffs(const TKClass_MeasurementDataTypeDiffs& Diffs, const QString& DatabaseName,
                       TCopyObjectOptions& Options)
{
    auto* dialog = TKolvexSubForm::Create<TDlg_ShowDataTypeDiffs>(GetDialogParentForm());
    struct TFree {
        TDlg_ShowDataTypeDiffs* Dialog;
        ~TFree() { Dialog->Free(); }
    } release{dialog};
    dialog->LanguageChanged();
    dialog->CopyOptions = Options;
    dialog->SetDiffs(Diffs, DatabaseName);
    dialog->MoveToParentCenter();
    if (dialog->ShowModal() != mrOk)
        return false;
    Options = dialog->CopyOptions;
    return true;
}

bool CheckDataTypeDiffs(TPJO_Database& Source, TPJO_Database& Destination, const QStringList& ObjectTypes,
                        TCopyObjectOptions& Options)
{
    if (&Source == &Destination ||
        Source.DatabaseName().compare(Destination.DatabaseName(), Qt::CaseInsensitive) == 0 ||
        !Destination.HasDatTypes())
        return true;
    QStringList dataTypes;
    Source.DatabaseINV().DATATYPE_ROOT_ObjectTypesDataTypes(Source.DatabaseOTD(), ObjectTypes, dataTypes);
    const TKOwned<TKClass_MeasurementDataTypeDiffs> diffs =
        TKClass_MeasurementDescription::CalculateDataTypeDiffs(Destination.DatabaseINV(), Source.DatabaseINV(),
                                                               dataTypes);
    if (diffs->Count() == 0)
        return true;
    return ShowDataTypeDiffs(*diffs, Destination.DatabaseName(), Options);
}
