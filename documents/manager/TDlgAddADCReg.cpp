#include "documents/manager/TDlgAddADCReg.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectType.h"
#include "config/frames/Meth_loctype_install_update.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_TC.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace TDlgAddADCReg_impl {
namespace {

constexpr qint32 kHelpTopic = 2023;
constexpr quint16 kCaption = 2850;

template <class T>
T* named(QWidget* Parent, const char* Name)
{
    auto* widget = new T(Parent);
    widget->setObjectName(QString::fromLatin1(Name));
    return widget;
}

QListWidget* reportList(QWidget* Parent, const char* Name)
{
    auto* list = named<QListWidget>(Parent, Name);
    list->setSortingEnabled(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

} // namespace
} // namespace TDlgAddADCReg_impl

QList<TKolvexObjectTypeEntry> DocumentDescriptionTypes(const IKolvexObjectTypeDefinitions* Definitions,
                                                       const QStringList& Only)
{
    QList<TKolvexObjectTypeEntry> types;
    for (qsizetype i = 0; Definitions && i < Definitions->ObjectTypeCount(); ++i) {
        const TKolvexObjectTypeEntry entry = Definitions->ObjectTypeEntry(i);
        if (!((entry.Options >> TKClass_ObjectType::OptDocumentDescription) & 1u))
            continue;
        if (!Only.isEmpty() && !Only.contains(entry.Descriptor.toUpper()))
            continue;
        types.append(entry);
    }
    return types;
}

void FillDocumentDescriptionTypes(QListWidget& List, const IKolvexObjectTypeDefinitions* Definitions,
                                  const QString& Only)
{
    List.clear();
    QStringList only;
    for (const QString& part : Only.split(u',', Qt::SkipEmptyParts))
        only.append(part.trimmed().toUpper());
    for (const TKolvexObjectTypeEntry& entry : DocumentDescriptionTypes(Definitions, only)) {
        auto* item = new QListWidgetItem(entry.Name.isEmpty() ? entry.Descriptor : entry.Name);
        item->setData(Qt::UserRole, entry.Descriptor);
        List.addItem(item);
    }
}

TDlgAddADCReg::TDlgAddADCReg(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace TDlgAddADCReg_impl;
    setObjectName(QStringLiteral("DlgAddADCReg"));
    resize(560, 360);
    LBAvailable = named<QLabel>(this, "LBAvailable");
    LVAvailable = reportList(this, "LVAvailable");
    LBRegistered = named<QLabel>(this, "LBRegistered");
    LVRegistered = reportList(this, "LVRegistered");
    BTRegister = named<QPushButton>(this, "BTRegister");
    BTInstall = named<QPushButton>(this, "BTInstall");
    ButtonClose = named<QPushButton>(this, "ButtonClose");
    ButtonClose->setDefault(true);
    ButtonHelp = named<QPushButton>(this, "ButtonHelp");

    auto* layout = new QVBoxLayout(this);
    auto* lists = new QGridLayout;
    lists->addWidget(LBAvailable, 0, 0);
    lists->addWidget(LBRegistered, 0, 2);
    lists->addWidget(LVAvailable, 1, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(BTRegister);
    middle->addStretch(1);
    lists->addLayout(middle, 1, 1);
    lists->addWidget(LVRegistered, 1, 2);
    layout->addLayout(lists, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BTInstall);
    buttons->addStretch(1);
    buttons->addWidget(ButtonClose);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    connect(BTRegister, &QPushButton::clicked, this, [this] { RegisterClick(); });
    connect(BTInstall, &QPushButton::clicked, this, [this] { InstallClick(); });
    connect(ButtonClose, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TDlgAddADCReg::SetControlResources()
{
    setWindowTitle(GetResMessage(2850));
    BTRegister->setText(GetResMessage(2114));
    ButtonClose->setText(GetResMessage(1659));
    ButtonHelp->setText(GetResMessage(2684));
    LBAvailable->setText(GetResMessage(2852) + u':');
    LBRegistered->setText(GetResMessage(2853) + u':');
    BTInstall->setText(GetResMessage(4611) + QStringLiteral("..."));
}

void TDlgAddADCReg::SetHelpCtrlClassMode(quint8)
{
    LVAvailable->clear();
    LVAvailable->addItem(GetResMessage(1169));
    LVAvailable->addItem(QStringLiteral("Foto"));
    LVRegistered->clear();
    LVRegistered->addItem(GetResMessage(1169));
}

void TDlgAddADCReg::CallHelp()
{
    ShowHelpTopic(TDlgAddADCReg_impl::kHelpTopic);
}

void TDlgAddADCReg::FillAvailable()
{
    FillDocumentDescriptionTypes(*LVAvailable, KolvexObjectTypeDefinitions(), VisibleTypes);
}

void TDlgAddADCReg::FillRegistered()
{
    FillDocumentDescriptionTypes(*LVRegistered, DB ? &DB->DatabaseOTD() : nullptr, QString());
}

void TDlgAddADCReg::RegisterClick()
{
    using namespace TDlgAddADCReg_impl;
    const QListWidgetItem* item = LVAvailable->currentItem();
    if (!DB || !item || !item->isSelected())
        return;
    const QString descriptor = item->data(Qt::UserRole).toString();
    if (DB->DatabaseOTD().HasObjectType(descriptor)) {
        MsgBoxResOK(2851, kCaption, mtInformation);
        return;
    }
    {
        TKActionScope action(kCaption, 2);
        KolvexInteraction().SetActionResInc(kCaption);
        DB->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        DB->LOCTYPE_Register(descriptor, nullptr, false);
        KolvexInteraction().SetActionResInc(kCaption);
        DB->TABLES_CheckObjectTypeADCTables(descriptor);
    }
    FillRegistered();
}

void TDlgAddADCReg::InstallClick()
{
    ShowObjectTypeManager(VisibleTypes);
    FillAvailable();
}

void ShowDocumentRegistrationDialog(TPJO_Database* DB, const QStringList& VisibleTypes)
{
    auto* dialog = TKolvexSubForm::Create<TDlgAddADCReg>(GetDialogParentForm());
    dialog->DB = DB;
    dialog->SetControlResources();
    dialog->VisibleTypes = VisibleTypes.join(u',');
    dialog->FillAvailable();
    dialog->FillRegistered();
    dialog->MoveToParentCenter();
    try {
        dialog->ShowModal();
    } catch (...) {
        dialog->Free();
        throw;
    }
    dialog->Free();
}
