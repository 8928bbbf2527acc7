/*
 * Edits the alias rows of a project database in a grid bound to an in-memory table. PrepareGrid
 * creates that table, fills it from the database, then hangs the grid on it; from then on the
 * grid's callbacks carry each posted or deleted row to WriteRow or DeleteRow, which send a record
 * command and refresh the database's alias list. The grid works on AliasTab through a plain
 * pointer, so the table has to outlive it, and DB must be set before PrepareGrid runs.
 * ShowAliasNamesDialog keeps that order and frees the dialog on both the normal and the failing
 * way out.
 */
#include "documents/manager/TDLG_ADC_EditAliasNames.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_TC.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QDir>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace TDLG_ADC_EditAliasNames_impl {
namespace {

constexpr qint32 kHelpTopic = 2024;
constexpr int kGlyphDeleteRecord = 52;
const QString kKeyField = QStringLiteral("ALIAS_ID");

template <class T>
T* named(QWidget* Parent, const char* Name)
{
    auto* widget = new T(Parent);
    widget->setObjectName(QString::fromLatin1(Name));
    return widget;
}

TKolvexSpeedButton* speedButton(QWidget* Parent, const char* Name, int Glyph, quint16 Hint)
{
    auto* button = named<TKolvexSpeedButton>(Parent, Name);
    button->SetGlyphs(Glyph);
    button->setToolTip(GetResMessage(Hint));
    return button;
}

} // namespace
} // namespace TDLG_ADC_EditAliasNames_impl

TDLG_ADC_EditAliasNames::TDLG_ADC_EditAliasNames(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace TDLG_ADC_EditAliasNames_impl;
    setObjectName(QStringLiteral("DLG_ADC_EditAliasNames"));
    resize(560, 380);
    LBCaption = named<QLabel>(this, "LBCaption");
    LBCaption->setWordWrap(true);
    PNGrid = named<QWidget>(this, "PNGrid");
    SBInsert = speedButton(this, "SBInsert", GlyphI_Insert, 4198);
    SBDelete = speedButton(this, "SBDelete", kGlyphDeleteRecord, 5623);
    ButtonClose = named<QPushButton>(this, "ButtonClose");
    ButtonClose->setDefault(true);
    ButtonHelp = named<QPushButton>(this, "ButtonHelp");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBCaption);
    auto* tools = new QHBoxLayout;
    tools->addWidget(SBInsert);
    tools->addWidget(SBDelete);
    tools->addStretch(1);
    layout->addLayout(tools);
    auto* gridLayout = new QVBoxLayout(PNGrid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PNGrid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonClose);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    // EditGrid stays null until PrepareGrid has built it, and for good when there is no database
    // or no table, so the buttons test it on each click.
    connect(SBInsert, &QToolButton::clicked, this, [this] {
        if (EditGrid)
            EditGrid->InsertRecord();
    });
    connect(SBDelete, &QToolButton::clicked, this, [this] {
        if (EditGrid)
            EditGrid->DeleteRecord();
    });
    connect(ButtonClose, &QPushButton::clicked, this, [this] { CloseClick(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

TDLG_ADC_EditAliasNames::~TDLG_ADC_EditAliasNames() = default;

void TDLG_ADC_EditAliasNames::BeforeDestruction()
{
    // The view was initialised with the raw pointer from AliasTab, so the grid goes first and the
    // table after it. Left to Qt, the grid would be deleted with its parent PNGrid in the base
    // destructor, when the AliasTab member is already gone.
    if (EditGrid)
        EditGrid->ReleaseViews();
    delete EditGrid;
    EditGrid = nullptr;
    AliasTab.reset();
    TKolvexDlgForm::BeforeDestruction();
}

void TDLG_ADC_EditAliasNames::SetControlResources()
{
    setWindowTitle(GetResMessage(2871));
    ButtonClose->setText(GetResMessage(1659));
    ButtonHelp->setText(GetResMessage(2684));
    LBCaption->setText(GetResMessage(2922));
}

void TDLG_ADC_EditAliasNames::CallHelp()
{
    ShowHelpTopic(TDLG_ADC_EditAliasNames_impl::kHelpTopic);
}

void TDLG_ADC_EditAliasNames::PrepareGrid()
{
    if (!DB)
        return;
    // 1.
    TableName = DB->KDO_GetPrjTabName(QStringLiteral("ADC_ADCALIAS"));
    AliasTab = DB->CreateTableFromDatabaseStr(QStringLiteral("ADCALIAS"));
    if (!AliasTab)
        return;
    // 2.
    TKClass_FieldDefs* defs = AliasTab->GetFieldDefs();
    const qint32 nameField = defs->FindFieldIndex(QStringLiteral("ALIAS_NAME"));
    const qint32 textField = defs->FindFieldIndex(QStringLiteral("ALIAS_TEXT"));
    // A negative index means that the table has no such field; the caption is then skipped, and
    // the column loop further down leaves the field out too.
    if (nameField >= 0)
        defs->GetFieldDef(nameField)->SetField_Long(GetResMessage(2051));
    if (textField >= 0) {
        defs->GetFieldDef(textField)->SetField_Long(GetResMessage(2921));
        defs->GetFieldDef(textField)->SetField_Dic(QStringLiteral("@BTNFOLDER"));
    }
    // 3.
    DB->DOCUMENTS_ReadADCAliasNames(*AliasTab);
    // 4.
    EditGrid = TKolvexCxGrid::CreateKolvex(PNGrid);
    EditGrid->setObjectName(QStringLiteral("EditGrid"));
    PNGrid->layout()->addWidget(EditGrid);
    EditGrid->AlignClientMargins(15, 15, 15, 10);
    EditGrid->WithoutCustomization();
    // Set before Initialize and BeginDataEdit, so the handlers are in place when the first row can
    // be posted.
    EditGrid->FGGrid_OnRecordPost = [this](TKolvexCxTableView*, TKClass_Record* record, TKolvexCxGrid_PostType type) {
        WriteRow(record, type == KcxPost_Insert);
    };
    EditGrid->FGGrid_OnBeforeDeleteRecord = [this](TKolvexCxTableView*, TKClass_Record* record, bool& allow) {
        allow = true;
        DeleteRow(record);
    };
    EditGrid->FGGrid_OnUserBtnContent = [this](TKolvexCxTableView*, TKClass_Record*, qint32, QString& content) {
        return SelectFolder(content);
    };
    TKolvexCxTableView* view = EditGrid->KolvexRootLevelView();
    // Name first, text second, which is the order they are added in. The key field is not added,
    // yet WriteRow still finds it through the table's field definitions.
    for (const qint32 field : {nameField, textField})
        if (field >= 0)
            view->FieldList()->AddID(quint32(field));
    view->Initialize(AliasTab.get(), tuc_original, true);
    view->SetDefaultColumnWidths();
    EditGrid->BeginDataEdit();
    EditGrid->setFocus();
}

void TDLG_ADC_EditAliasNames::WriteRow(TKClass_Record* Record, bool Insert)
{
    if (!DB || !Record || !AliasTab)
        return;
    using namespace TDLG_ADC_EditAliasNames_impl;
    const TKClass_FieldDefs& defs = *AliasTab->GetFieldDefs();
    // The id has to be in the record before the command runs, since the command is given the same
    // key field. An update keeps the id it was read with.
    if (Insert)
        Record->SetValue(defs.FindFieldIndex(kKeyField), QString::number(DB->GetFreeID(TableName, kKeyField)));
    DB->IDCMD_RecordActionExecute(Insert ? tecmd_insert : tecmd_update, Record, TableName, kKeyField, defs, -1, false);
    DB->DOCUMENTS_GetADCAliasNames();
}

void TDLG_ADC_EditAliasNames::DeleteRow(TKClass_Record* Record)
{
    if (!DB || !Record || !AliasTab)
        return;
    using namespace TDLG_ADC_EditAliasNames_impl;
    DB->IDCMD_RecordActionExecute(tecmd_delete, Record, TableName, kKeyField, *AliasTab->GetFieldDefs(), -1, false);
    DB->DOCUMENTS_GetADCAliasNames();
}

bool TDLG_ADC_EditAliasNames::SelectFolder(QString& Content)
{
    // The dialog works on a copy, so a cancelled choice leaves the cell text as it was.
    QString folder = Content;
    if (!EFO_SelectFolder(GetResMessage(1658) + u':', folder, QString()))
        return false;
    // Strips every trailing slash or backslash, but keeps at least one character: "/srv/plans//"
    // becomes "/srv/plans", while "/" stays as it is.
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\')))
        folder.chop(1);
    Content = folder;
    return true;
}

void TDLG_ADC_EditAliasNames::CloseClick()
{
    // Ends the edit mode begun in PrepareGrid while grid, table and database pointer are still
    // there; the modal result follows.
    if (EditGrid)
        EditGrid->EndDataEdit();
    SetModalResult(mrOk);
}

void ShowAliasNamesDialog(TPJO_Database* DB)
{
    auto* dialog = TKolvexSubForm::Create<TDLG_ADC_EditAliasNames>(GetDialogParentForm());
    dialog->DB = DB;
    dialog->SetControlResources();
    try {
        dialog->PrepareGrid();
        dialog->MoveToParentCenter();
        dialog->ShowModal();
    } catch (...) {
        dialog->Free();
        throw;
    }
    dialog->Free();
}
