#include "dictionaries/frames/Meth_ExportAllDictionaries.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
constexpr quint16 kMsgExportAllCaption = 1883;
constexpr quint16 kMsgExportAllHelp = 1902;
constexpr quint16 kMsgDatabaseLabel = 2054;
constexpr quint16 kMsgExecutedSuccessfully = 1043;
constexpr quint16 kMsgDatabaseMissing = 2354;
constexpr qint32 kExportAllImage = 30;
}   // namespace

TMeth_ExportAllDictionaries::TMeth_ExportAllDictionaries(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Meth_ExportAllDictionaries"));
    PanHeader = new QWidget(this);
    MethodIcon = new QLabel(PanHeader);
    LBHelp = new QLabel(PanHeader);
    LBHelp->setWordWrap(true);
    auto* header = new QHBoxLayout(PanHeader);
    header->addWidget(MethodIcon, 0, Qt::AlignTop);
    header->addWidget(LBHelp, 1);
    PanDBSelect = new QWidget(this);
    LBDB = new QLabel(PanDBSelect);
    DBListView = new TKolvexListView(PanDBSelect);
    DBListView->setObjectName(QStringLiteral("DBListView"));
    DBListView->setHeaderHidden(true);
    DBListView->setRootIsDecorated(false);
    DBListView->setSelectionMode(QAbstractItemView::SingleSelection);
    LBDB->setBuddy(DBListView);
    auto* select = new QVBoxLayout(PanDBSelect);
    select->addWidget(LBDB);
    select->addWidget(DBListView, 1);
    ButtonOk = new QPushButton(this);
    ButtonOk->setDefault(true);
    ButtonCancel = new QPushButton(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PanHeader);
    layout->addWidget(PanDBSelect, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    setMinimumSize(380, 340);

    connect(DBListView, &QTreeWidget::itemSelectionChanged, this, [this] { DBListViewClick(); });
    connect(DBListView, &QTreeWidget::itemClicked, this, [this] { DBListViewClick(); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TMeth_ExportAllDictionaries::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    if (const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked))
        MethodIcon->setPixmap(images->Pixmap(kExportAllImage));
    SetControlStatus();
}

void TMeth_ExportAllDictionaries::SetControlResources()
{
    setWindowTitle(GetResMessage(kMsgExportAllCaption));
    LBHelp->setText(GetResMessage(kMsgExportAllHelp));
    LBDB->setText(GetResMessage(kMsgDatabaseLabel));
    ButtonOk->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
}

void TMeth_ExportAllDictionaries::SetControlStatus()
{
    ButtonOk->setEnabled(DBListView->GetFirstSelected() != nullptr);
}

bool TMeth_ExportAllDictionaries::LoadObjToMethod()
{
    DBListView->ClearItems();
    if (TKClass_Databases* databases = GetDatabases())
        databases->GetDBListView(KDODatabaseKindBit(ADO_DataBase), false, *DBListView);
    SetControlStatus();
    return true;
}

void TMeth_ExportAllDictionaries::DBListViewClick()
{
    SetControlStatus();
}

void TMeth_ExportAllDictionaries::ButtonOkClick()
{
    if (DBListView->GetFirstSelected())
        SetModalResult(mrOk);
}

void TMeth_ExportAllDictionaries::ExportToDatabase(const QString& DatabaseName)
{
    TKClass_Databases* databases = GetDatabases();
    TPJO_Database* database = databases ? databases->FindDataBase(DatabaseName) : nullptr;
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    if (!database)
        throw EKolvexError::CreateResFmt(kMsgDatabaseMissing, {DatabaseName});
    if (!registration)
        return;
    const bool openedHere = !database->IsOpen();
    if (openedHere)
        database->KolvexOpen(false);
    try {
        registration->SaveDictionariesToDB(database);
    } catch (...) {
        if (openedHere)
            database->KDO_CloseDataBase();
        throw;
    }
    if (openedHere)
        database->KDO_CloseDataBase();
}

void TMeth_ExportAllDictionaries::ExecuteModalOK(bool& TreeFocus)
{
    TKolvexMethodForm::ExecuteModalOK(TreeFocus);
    const TKolvexListItem* item = DBListView->GetFirstSelected();
    if (!item)
        return;
    ExportToDatabase(item->Caption());
    // A cancelled export is not reported as done.
    if (!KolvexInteraction().ActionCancelled())
        MsgBoxResOK(kMsgExecutedSuccessfully, kMsgExportAllCaption, mtInformation);
}
