#include "exchange/imports/frames/Meth_DBImportPDA.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "exchange/imports/Obj_IJ_PDA.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/K3_TC.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Meth_DBImportPDA_impl {
namespace {

constexpr quint16 kMsgCaption = 7701;
constexpr quint16 kMsgHeading = 7705;
constexpr quint16 kMsgHint = 2457;
constexpr quint16 kMsgWhat = 2452;
constexpr quint16 kMsgFiles = 2189;
constexpr quint16 kMsgFolderButton = 2190;
constexpr quint16 kMsgChoice = 2453;
constexpr quint16 kMsgNotSelected = 2454;
constexpr quint16 kMsgInto = 7710;
constexpr quint16 kMsgTransform = 2215;
constexpr quint16 kMsgSaveOriginal = 2216;
constexpr quint16 kMsgX = 2217;
constexpr quint16 kMsgY = 2218;
constexpr quint16 kMsgNone = 2214;
constexpr quint16 kMsgImport = 1688;
constexpr quint16 kMsgClose = 1659;
constexpr quint16 kMsgHelp = 2684;
constexpr quint16 kMsgFolder = 1658;
constexpr quint16 kMsgImported = 2456;
constexpr quint16 kMsgSEPImport = 2450;
constexpr quint16 kMsgFileFilter = 17305;
constexpr qint32 kHelpTopic = 2012;
const QString kRegKey = u"ImportPDA"_s;

// The object type chosen last, selected again when the window opens.
QString& lastDescriptor()
{
    static QString descriptor;
    return descriptor;
}

template <class F>
void Guarded(QObject* Sender, F&& Handler)
{
    try {
        Handler();
    } catch (...) {
        HandleCurrentException(Sender);
    }
}

} // namespace
} // namespace Meth_DBImportPDA_impl

TImportPDADlg::TImportPDADlg(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"ImportPDADlg"_s);
    resize(560, 620);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(this);
    heading->setObjectName(u"LBHeading"_s);
    auto* hint = new QLabel(this);
    hint->setObjectName(u"LBHint"_s);
    hint->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(hint);

    GBWhat = new QGroupBox(this);
    GBWhat->setObjectName(u"GBWhat"_s);
    auto* what = new QGridLayout(GBWhat);
    BTFiles = new QPushButton(GBWhat);
    BTFiles->setObjectName(u"BTFiles"_s);
    BTDir = new QPushButton(GBWhat);
    BTDir->setObjectName(u"BTDir"_s);
    LBAuswahl = new QLabel(GBWhat);
    LBSelected = new QLabel(GBWhat);
    LBSelected->setObjectName(u"LBSelected"_s);
    what->addWidget(BTFiles, 0, 0);
    what->addWidget(BTDir, 0, 1);
    what->addWidget(LBAuswahl, 1, 0);
    what->addWidget(LBSelected, 1, 1);
    layout->addWidget(GBWhat);

    GBInTo = new QGroupBox(this);
    GBInTo->setObjectName(u"GBInTo"_s);
    auto* into = new QVBoxLayout(GBInTo);
    DescView = new QListWidget(GBInTo);
    DescView->setObjectName(u"DescView"_s);
    into->addWidget(DescView);
    layout->addWidget(GBInTo, 1);

    GBTrans = new QGroupBox(this);
    GBTrans->setObjectName(u"GBTrans"_s);
    auto* trans = new QGridLayout(GBTrans);
    auto* radios = new QHBoxLayout;
    const auto radio = [this](const QString& name) {
        auto* r = new QRadioButton(GBTrans);
        r->setObjectName(name);
        return r;
    };
    RBNo = radio(u"RBNo"_s);
    RB6 = radio(u"RB6"_s);
    RB9 = radio(u"RB9"_s);
    RB12 = radio(u"RB12"_s);
    RB15 = radio(u"RB15"_s);
    for (QRadioButton* r : {RBNo, RB6, RB9, RB12, RB15})
        radios->addWidget(r);
    RBNo->setChecked(true);
    LBSave = new QLabel(GBTrans);
    LBX = new QLabel(GBTrans);
    LBY = new QLabel(GBTrans);
    ComboX = new QComboBox(GBTrans);
    ComboX->setObjectName(u"ComboX"_s);
    ComboY = new QComboBox(GBTrans);
    ComboY->setObjectName(u"ComboY"_s);
    trans->addLayout(radios, 0, 0, 1, 2);
    trans->addWidget(LBSave, 1, 0, 1, 2);
    trans->addWidget(LBX, 2, 0);
    trans->addWidget(ComboX, 2, 1);
    trans->addWidget(LBY, 3, 0);
    trans->addWidget(ComboY, 3, 1);
    layout->addWidget(GBTrans);

    auto* buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(u"ButtonHelp"_s);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    using Meth_DBImportPDA_impl::Guarded;
    connect(BTFiles, &QPushButton::clicked, this, [this] { Guarded(this, [this] { BTFilesClick(); }); });
    connect(BTDir, &QPushButton::clicked, this, [this] { Guarded(this, [this] { BTDirClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { Guarded(this, [this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(DescView, &QListWidget::currentRowChanged, this, [this] { Guarded(this, [this] { DescViewClick(); }); });
}

TImportPDADlg::~TImportPDADlg()
{
    QObject::disconnect(DescView, nullptr, this, nullptr);
}

void TImportPDADlg::SetControlResources()
{
    using namespace Meth_DBImportPDA_impl;
    setWindowTitle(MessageText(kMsgCaption));
    if (auto* heading = findChild<QLabel*>(u"LBHeading"_s))
        heading->setText(MessageText(kMsgHeading));
    if (auto* hint = findChild<QLabel*>(u"LBHint"_s))
        hint->setText(MessageText(kMsgHint));
    GBWhat->setTitle(MessageText(kMsgWhat));
    BTFiles->setText(MessageText(kMsgFiles));
    BTDir->setText(MessageText(kMsgFolderButton));
    LBAuswahl->setText(MessageText(kMsgChoice) + u':');
    GBInTo->setTitle(MessageText(kMsgInto));
    GBTrans->setTitle(MessageText(kMsgTransform));
    RBNo->setText(MessageText(kMsgNone));
    RB6->setText(u"6°"_s);
    RB9->setText(u"9°"_s);
    RB12->setText(u"12°"_s);
    RB15->setText(u"15°"_s);
    LBSave->setText(MessageText(kMsgSaveOriginal));
    LBX->setText(MessageText(kMsgX));
    LBY->setText(MessageText(kMsgY));
    ButtonOK->setText(MessageText(kMsgImport));
    ButtonCancel->setText(MessageText(kMsgClose));
    ButtonHelp->setText(MessageText(kMsgHelp));
    for (QPushButton* b : {BTFiles, BTDir, ButtonOK, ButtonCancel, ButtonHelp})
        b->setToolTip(b->text().remove(u'&'));
    SetControls();
}

bool TImportPDADlg::LoadObjToMethod()
{
    return AssignNode(dynamic_cast<TKOM_Elementar*>(KOMClass()));
}

bool TImportPDADlg::AssignNode(TKOM_Elementar* Node)
{
    PrjObj = nullptr;
    PrjKnoten = nullptr;
    if (!Node || !Node->IsKOMNodeKind(komnk_Objects) || !Node->GetProjekt() || !Node->GetProjektKnoten())
        return false;
    PrjObj = Node->GetProjekt();
    PrjKnoten = Node->GetProjektKnoten();
    DescView->blockSignals(true);
    DescView->clear();
    if (const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions()) {
        TStringList names;
        types->GetObjectTypeNames(names, 1, QString(), 2);
        QStringList entries = names.ToQStringList();
        entries.sort(Qt::CaseInsensitive);
        DescView->addItems(entries);
    }
    DescView->setCurrentRow(-1);
    const QString& last = Meth_DBImportPDA_impl::lastDescriptor();
    for (int i = 0; !last.isEmpty() && i < DescView->count(); ++i) {
        if (BracketText(DescView->item(i)->text()).compare(last, Qt::CaseInsensitive) == 0)
            DescView->setCurrentRow(i);
    }
    DescView->blockSignals(false);
    DescViewClick();
    return true;
}

QString TImportPDADlg::BracketText(const QString& Entry)
{
    const qsizetype open = Entry.lastIndexOf(u'[');
    const qsizetype close = open < 0 ? -1 : Entry.indexOf(u']', open);
    return close < 0 ? QString() : Entry.mid(open + 1, close - open - 1).trimmed();
}

void TImportPDADlg::BTFilesClick()
{
    using namespace Meth_DBImportPDA_impl;
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilter(EFO_DialogNameFilter(MessageText(kMsgFileFilter)));
    const QString recent = EFO_RecentFolder(kRegKey);
    if (!recent.isEmpty())
        dialog.setDirectory(recent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return;
    EFO_StoreRecentFolder(kRegKey, dialog.directory().absolutePath());
    FList = files;
    Choose = 1;
    SetControls();
}

void TImportPDADlg::BTDirClick()
{
    using namespace Meth_DBImportPDA_impl;
    QString folder;
    if (!EFO_SelectFolder(MessageText(kMsgFolder) + u':', folder, kRegKey))
        return;
    TStringList found;
    EFO_FindFiles(folder, u"*.kpg"_s, found);
    FList = found.ToQStringList();
    AnDir = folder;
    Choose = FList.isEmpty() ? 0 : 2;
    SetControls();
}

void TImportPDADlg::DescViewClick()
{
    QListWidgetItem* item = DescView->currentItem();
    ImpDesc = item ? BracketText(item->text()) : QString();
    VarList.clear();
    const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    if (types && !ImpDesc.isEmpty()) {
        const qsizetype index = types->ObjectTypeIndex(ImpDesc);
        const TKClass_TableStructures* structures = types->GetTableStructures();
        if (index >= 0) {
            for (const QString& table : types->ObjectTypeEntry(index).TableNames) {
                const TKClass_TableStructure* structure = structures->TableStructureByDescriptor(table);
                if (!structure || structure->Description()->Tab_Type() != 1 || !structure->Description()->IsMainTab())
                    continue;
                TStringList names;
                types->GetFieldNames(table, names, eflf_longshort);
                for (qsizetype i = 0; i < names.Count(); ++i) {
                    if (!VarList.contains(names.Strings(i)))
                        VarList.append(names.Strings(i));
                }
                break;
            }
        }
    }
    VarList.sort(Qt::CaseInsensitive);
    for (QComboBox* combo : {ComboX, ComboY}) {
        combo->clear();
        combo->addItems(VarList);
        combo->setCurrentIndex(-1);
    }
    SetControls();
}

void TImportPDADlg::SetControls()
{
    using namespace Meth_DBImportPDA_impl;
    if (Choose == 1 && !FList.isEmpty())
        LBSelected->setText(FList.first() + u"  ..."_s);
    else if (Choose == 2)
        LBSelected->setText(AnDir);
    else
        LBSelected->setText(MessageText(kMsgNotSelected));
    ButtonOK->setEnabled(Choose != 0 && !ImpDesc.isEmpty() && PrjObj);
}

void TImportPDADlg::ResetChoice()
{
    FList.clear();
    AnDir.clear();
    Choose = 0;
    SetControls();
}

void TImportPDADlg::ButtonOKClick()
{
    using namespace Meth_DBImportPDA_impl;
    if (!PrjObj || Choose == 0 || ImpDesc.isEmpty())
        return;
    ChMer = RB6->isChecked() ? 1 : RB9->isChecked() ? 2 : RB12->isChecked() ? 3 : RB15->isChecked() ? 4 : 0;
    TheSaveX = BracketText(ComboX->currentText());
    TheSaveY = BracketText(ComboY->currentText());
    lastDescriptor() = ImpDesc;
    const auto newTypeNodes = [this] {
        if (auto* project = dynamic_cast<TKOMDB_Project*>(PrjKnoten)) {
            project->CheckForNewLTP(ImpDesc);
            project->RefreshOpenQuerys();
        }
    };
    {
        TKActionScope action(kMsgCaption, 100, kdaOpt_AllowCancel);
        PrjObj->PROJECT_RegisterLocType(ImpDesc, nullptr, false);
        if (TPJO_Database* database = PrjObj->GetDatabase())
            database->TABLES_CheckObjectTypeLOCTables(ImpDesc);
        try {
            TKClass_DatabaseProject_PDA(*PrjObj).ImportPDA(FList, ImpDesc, mapToGlobal(rect().center()), TheSaveY,
                                                           TheSaveX, ChMer);
        } catch (...) {
            newTypeNodes();
            throw;
        }
        newTypeNodes();
    }
    KolvexInteraction().Inform(MessageText(kMsgImported), MessageText(kMsgSEPImport), mtInformation);
    ResetChoice();
}

void TImportPDADlg::CallHelp()
{
    ShowHelpTopic(Meth_DBImportPDA_impl::kHelpTopic);
}
