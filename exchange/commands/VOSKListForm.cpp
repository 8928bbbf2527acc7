/*
 * Lets the user choose a database on the first page and edit a list from it on the second, with
 * the list itself supplied by derived classes. A database click opens it and checks the required
 * tables; OK switches the page and calls OpenEditing, after which grid events go on to RowPosted
 * and RowDeleting of the derived class. FinishEditing posts the open row and reloads the dependent
 * dictionary, called from CloseClick or, when the window ends otherwise, from BeforeDestruction.
 * The grid and the database must outlive that step, so they are released after it.
 */
#include "exchange/commands/VOSKListForm.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "exchange/commands/CustomerLists.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/grid/TKolvexCxGrid.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace VOSKListForm_impl {
namespace {

constexpr quint16 kMsgDatabase = 2054;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgClose = 1659;
constexpr quint16 kMsgNoTables = 2958;

} // namespace
} // namespace VOSKListForm_impl

TVOSKListForm::TVOSKListForm(QWidget* owner)
    : TKolvexCustomerMethod(owner)
{
    MethodIcon = NewMethodIcon(*this);
    Pages = new QStackedWidget(this);
    Pages->setObjectName(u"Pages"_s);

    PageDatabase = new QWidget(Pages);
    PageDatabase->setObjectName(u"PageDatabase"_s);
    LBHelpDatabase = new QLabel(PageDatabase);
    LBHelpDatabase->setWordWrap(true);
    LBDatabase = new QLabel(PageDatabase);
    DBList = new QListWidget(PageDatabase);
    DBList->setObjectName(u"DBList"_s);
    LBDatabase->setBuddy(DBList);
    ButtonOK = NewFormButton(*PageDatabase, "ButtonOK", true);
    ButtonCancel = NewFormButton(*PageDatabase, "ButtonCancel");
    auto* databaseLayout = new QVBoxLayout(PageDatabase);
    databaseLayout->addWidget(LBHelpDatabase);
    databaseLayout->addWidget(LBDatabase);
    databaseLayout->addWidget(DBList, 1);
    auto* databaseButtons = new QHBoxLayout;
    databaseButtons->addStretch(1);
    databaseButtons->addWidget(ButtonOK);
    databaseButtons->addWidget(ButtonCancel);
    databaseLayout->addLayout(databaseButtons);
    Pages->addWidget(PageDatabase);

    PageEdit = new QWidget(Pages);
    PageEdit->setObjectName(u"PageEdit"_s);
    LBHelpEdit = new QLabel(PageEdit);
    LBHelpEdit->setWordWrap(true);
    PNGrid = new QWidget(PageEdit);
    PNGrid->setObjectName(u"PNGrid"_s);
    auto* gridLayout = new QVBoxLayout(PNGrid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    ButtonClose = NewFormButton(*PageEdit, "ButtonClose");
    auto* editLayout = new QVBoxLayout(PageEdit);
    editLayout->addWidget(LBHelpEdit);
    // The tool bar gets a function instead of the grid, because EditGrid is still null here and is
    // created later by CreateEditGrid.
    editLayout->addLayout(CustomerListToolBar(PageEdit, [this] { return EditGrid; }, true));
    editLayout->addWidget(PNGrid, 1);
    auto* editButtons = new QHBoxLayout;
    editButtons->addStretch(1);
    editButtons->addWidget(ButtonClose);
    editLayout->addLayout(editButtons);
    Pages->addWidget(PageEdit);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(MethodIcon, 0, Qt::AlignTop);
    layout->addWidget(Pages, 1);
    // The database page: the window shrinks to the list.
    resize(420, 360);

    connect(DBList, &QListWidget::itemClicked, this, [this] { DBListClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonClose, &QPushButton::clicked, this, [this] { CloseClick(); });
}

void TVOSKListForm::AfterConstruction()
{
    TKolvexCustomerMethod::AfterConstruction();
    SetMethodIcon(*MethodIcon, MethodImage());
    TStringList names;
    if (TKClass_Databases* databases = GetDatabases())
        databases->GetDBNames(KDOAllDatabaseKinds, false, names);
    for (qsizetype i = 0; i < names.Count(); ++i)
        DBList->addItem(names.Strings(i));
    SetControlStatus();
}

void TVOSKListForm::BeforeDestruction()
{
    // Covers a window that ends without CloseClick; after CloseClick, FClosed makes the call
    // return at once. An error is shown and goes no further, so that the grid and the database
    // below are still released.
    if (FEditing) {
        try {
            FinishEditing();
        } catch (...) {
            HandleCurrentException(this);
        }
    }
    if (EditGrid)
        EditGrid->ReleaseViews();
    delete EditGrid;
    EditGrid = nullptr;
    CloseSourceDatabase();
    TKolvexCustomerMethod::BeforeDestruction();
}

void TVOSKListForm::SetControlResources()
{
    using namespace VOSKListForm_impl;
    setWindowTitle(GetResMessage(CaptionMessage()));
    LBHelpDatabase->setText(GetResMessage(DatabaseHelpMessage()));
    LBDatabase->setText(GetResMessage(kMsgDatabase));
    ButtonOK->setText(GetResMessage(kMsgOK));
    ButtonCancel->setText(GetResMessage(kMsgCancel));
    LBHelpEdit->setText(GetResMessage(EditHelpMessage()));
    ButtonClose->setText(GetResMessage(kMsgClose));
}

void TVOSKListForm::SetControlStatus()
{
    // Can only turn OK off: a chosen database is not enough, and DBListClick enables the button
    // after its table check.
    if (!QuellDB)
        ButtonOK->setEnabled(false);
}

bool TVOSKListForm::TakeCustomerNode()
{
    return IsDictionaryListNode(KOMClass());
}

void TVOSKListForm::CloseSourceDatabase()
{
    if (QuellDB && FOpenedHere) {
        try {
            QuellDB->KDO_CloseDataBase();
        } catch (...) {
            // A database that does not close cleanly is left to the tree.
        }
    }
    QuellDB = nullptr;
    FOpenedHere = false;
}

void TVOSKListForm::DBListClick()
{
    using namespace VOSKListForm_impl;
    const QListWidgetItem* item = DBList->currentItem();
    // While a list is edited the database must not change, since the grid's rows are written to
    // it.
    if (!item || FEditing)
        return;
    CloseSourceDatabase();
    ButtonOK->setEnabled(false);
    try {
        TKClass_Databases* databases = GetDatabases();
        TPJO_Database* database = databases ? databases->FindDataBase(item->text()) : nullptr;
        // Taken before DataBaseNeed, which opens the database; FOpenedHere then decides whether
        // CloseSourceDatabase may close it again.
        const bool wasOpen = database && database->IsOpen();
        if (databases)
            database = databases->DataBaseNeed(item->text());
        QuellDB = database;
        FOpenedHere = database && !wasOpen;
        if (!QuellDB)
            return;
        const QStringList tables = RequiredTables();
        bool present = true;
        // After the first missing table the others are not looked up, yet the message below names
        // all required ones. With A missing from A and B, B is not queried and the text reads A,B.
        for (const QString& table : tables)
            present = present && QuellDB->TableInDBExists(table);
        if (!present) {
            MsgBoxFmtOK(GetResMessage(kMsgNoTables), {tables.join(u',')}, GetResMessage(CaptionMessage()),
                        mtWarning);
            // QuellDB stays set and the database open until the next click or the end of the
            // dialog, while OK stays disabled.
            return;
        }
        ButtonOK->setEnabled(true);
    } catch (...) {
        HandleCurrentException(this);
    }
}

TKolvexCxGrid* TVOSKListForm::CreateEditGrid()
{
    // The lambdas pass row events to the virtual methods, so a derived class writes the row. This
    // class keeps the grid in EditGrid and deletes it in BeforeDestruction; callers of
    // CreateEditGrid must not.
    EditGrid = CreateCustomerListGrid(
        PNGrid, this, [this](TKolvexCxTableView* View, TKClass_Record* Record, bool Insert) { RowPosted(View, Record, Insert); },
        [this](TKolvexCxTableView* View, TKClass_Record* Record) { return RowDeleting(View, Record); });
    return EditGrid;
}

void TVOSKListForm::ButtonOKClick()
{
    if (!QuellDB || !ButtonOK->isEnabled())
        return;
    try {
        Pages->setCurrentWidget(PageEdit);
        resize(LargeWidth, LargeHeight);
        // Set before OpenEditing, so the database choice is locked and BeforeDestruction runs
        // FinishEditing even if OpenEditing raises halfway.
        FEditing = true;
        OpenEditing();
        if (EditGrid) {
            EditGrid->BeginDataEdit();
            EditGrid->SetFocusedKolvexRecordIndex(0);
            EditGrid->setFocus();
        }
    } catch (...) {
        HandleCurrentException(this);
    }
}

void TVOSKListForm::FinishEditing()
{
    if (FClosed)
        return;
    // Set before the work: when PostDataEdit raises in CloseClick, the error is shown there and
    // BeforeDestruction does not try again.
    FClosed = true;
    // Posting comes before the test of DataChanged, because the posted row reaches RowPosted,
    // where a derived class can still set the flag; this class itself just reads it.
    if (EditGrid && EditGrid->DataEditMode())
        EditGrid->PostDataEdit();
    if (DataChanged)
        ReloadCustomerDictionary(DependentDictionary(), QuellDB);
}

void TVOSKListForm::CloseClick()
{
    try {
        if (FEditing)
            FinishEditing();
    } catch (...) {
        HandleCurrentException(this);
    }
    // Outside the try block, so the dialog closes even after an error was shown.
    SetModalResult(mrOk);
}
