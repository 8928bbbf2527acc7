/*
 * Opens a TK-Plot database, checks that it holds the two required tables and imports its contents
 * into a project as objects of one type. AssignNode supplies the project and the list of types,
 * OpenDatabase supplies the source, and SetControls enables the import button once both sides are
 * complete. Choose is 1 while a database is selected for import and 0 otherwise, independently of
 * whether ImpDB is still open. Every path that changes the database, the type or Choose must
 * therefore end in SetControls.
 */
#include "exchange/imports/frames/Meth_Import_TKPlot.h"

#include "exchange/imports/frames/ImportFormParts.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/bas/KDO_BASE.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/project/PJ_TC.h"
#include "exchange/imports/frames/Meth_DBImportPDA.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Meth_Import_TKPlot_impl {
namespace {

constexpr quint16 kMsgCaption = 2632;
constexpr quint16 kMsgHint = 2633;
constexpr quint16 kMsgChoice = 2453;
constexpr quint16 kMsgNotSelected = 2454;
constexpr quint16 kMsgObjectTypes = 1982;
constexpr quint16 kMsgDecimals = 4001;
constexpr quint16 kMsgImport = 1688;
constexpr quint16 kMsgClose = 1659;
constexpr quint16 kMsgHelp = 2684;
constexpr quint16 kMsgImported = 2456;
constexpr quint16 kMsgAccessFilter = 2630;
constexpr quint16 kMsgSQLiteFilter = 4193;
constexpr quint16 kMsgNoTKPlot = 2631;
constexpr qint32 kHelpTopic = 154;
const QString kRegKey = u"ImportTKPlot"_s;
const QString kGeneralData = u"STAMMDATEN"_s;
const QString kLayers = u"SCHICHTEN"_s;

// One value shared by all instances of the window for the life of the process, so a reopened
// window can preselect the type used last. It stays empty until an import is first started.
QString& lastDescriptor()
{
    static QString descriptor;
    return descriptor;
}

} // namespace
} // namespace Meth_Import_TKPlot_impl

TMethImport_TKPlot::TMethImport_TKPlot(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"Meth_Import_TKPlot"_s);
    resize(520, 520);
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(this);
    hint->setObjectName(u"LBHint"_s);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    GBWhat = new QGroupBox(this);
    auto* what = new QGridLayout(GBWhat);
    BtDB = new QPushButton(GBWhat);
    BtDB->setObjectName(u"BtDB"_s);
    BtDB->setText(u"..."_s);
    LBAuswahl = new QLabel(GBWhat);
    LBSelected = new QLabel(GBWhat);
    LBSelected->setObjectName(u"LBSelected"_s);
    what->addWidget(LBAuswahl, 0, 0);
    what->addWidget(LBSelected, 0, 1);
    what->addWidget(BtDB, 0, 2);
    layout->addWidget(GBWhat);
    GBInTo = new QGroupBox(this);
    auto* into = new QGridLayout(GBInTo);
    DescView = new QListWidget(GBInTo);
    DescView->setObjectName(u"DescView"_s);
    L1 = new QLabel(GBInTo);
    EDKomma = new QSpinBox(GBInTo);
    EDKomma->setObjectName(u"EDKomma"_s);
    // The value goes unchanged to OBJECT_ImportTKPlot, so this range is what limits the import to
    // 1, 2 or 3 decimals.
    EDKomma->setRange(1, 3);
    EDKomma->setValue(1);
    into->addWidget(DescView, 0, 0, 1, 2);
    into->addWidget(L1, 1, 0);
    into->addWidget(EDKomma, 1, 1);
    layout->addWidget(GBInTo, 1);
    layout->addLayout(ImportButtonRow(this, ButtonOK, ButtonCancel, ButtonHelp));
    connect(BtDB, &QPushButton::clicked, this, [this] { CallGuarded(this, [this] { BtDBClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { CallGuarded(this, [this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    // The signal also fires for keyboard moves and for row changes made by code, which is why
    // AssignNode blocks it while filling the list.
    connect(DescView, &QListWidget::currentRowChanged, this, [this] { DescViewClick(); });
}

TMethImport_TKPlot::~TMethImport_TKPlot()
{
    // The list is a child widget and is destroyed only in the base class destructor, after the
    // members of this class are gone. A row change signalled at that point would run DescViewClick
    // on a half-destroyed window.
    QObject::disconnect(DescView, nullptr, this, nullptr);
    CloseDatabase();
}

void TMethImport_TKPlot::SetControlResources()
{
    using namespace Meth_Import_TKPlot_impl;
    setWindowTitle(MessageText(kMsgCaption));
    if (auto* hint = findChild<QLabel*>(u"LBHint"_s))
        hint->setText(MessageText(kMsgHint));
    LBAuswahl->setText(MessageText(kMsgChoice) + u':');
    GBInTo->setTitle(MessageText(kMsgObjectTypes) + u':');
    L1->setText(MessageText(kMsgDecimals));
    ButtonOK->setText(MessageText(kMsgImport));
    ButtonCancel->setText(MessageText(kMsgClose));
    ButtonHelp->setText(MessageText(kMsgHelp));
    // A dialog filter has the form "name|mask"; the tooltip shows only the part before the first
    // bar.
    BtDB->setToolTip(MessageText(kMsgAccessFilter).section(u'|', 0, 0));
    // The ampersand marks the keyboard shortcut in a caption and is removed from a copy of the
    // text, so the buttons keep their shortcuts.
    for (QPushButton* b : {ButtonOK, ButtonCancel, ButtonHelp})
        b->setToolTip(b->text().remove(u'&'));
    SetControls();
}

bool TMethImport_TKPlot::LoadObjToMethod()
{
    return AssignNode(dynamic_cast<TKOM_Elementar*>(KOMClass()));
}

void TMethImport_TKPlot::FreeMethodObjects()
{
    CloseDatabase();
}

bool TMethImport_TKPlot::AssignNode(TKOM_Elementar* Node)
{
    // Both pointers are cleared first, so a rejected node cannot leave the window working on the
    // previous project.
    PrjObj = nullptr;
    PrjKnoten = nullptr;
    if (!Node || !Node->IsKOMNodeKind(komnk_Objects) || !Node->GetProjekt() || !Node->GetProjektKnoten())
        return false;
    PrjObj = Node->GetProjekt();
    PrjKnoten = Node->GetProjektKnoten();
    // Clearing, filling and preselecting would each signal row changes. They are silenced here,
    // and one explicit DescViewClick at the end brings ImpDesc and the import button in line with
    // the final row.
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
    const QString& last = Meth_Import_TKPlot_impl::lastDescriptor();
    // Entries are compared by the type text that BracketText extracts, not by the whole line, and
    // without regard to case. With nothing remembered the loop does not run and no row is
    // selected.
    for (int i = 0; !last.isEmpty() && i < DescView->count(); ++i) {
        if (TKolvexFileImportForm::BracketText(DescView->item(i)->text()).compare(last, Qt::CaseInsensitive) == 0)
            DescView->setCurrentRow(i);
    }
    DescView->blockSignals(false);
    DescViewClick();
    return true;
}

void TMethImport_TKPlot::CloseDatabase()
{
    if (!ImpDB)
        return;
    // Ownership moves to a local first, so ImpDB is already null if closing throws, and a second
    // call returns at the check above.
    std::unique_ptr<TKDOBASDatabase> database = std::move(ImpDB);
    database->KDO_CloseDataBase();
}

void TMethImport_TKPlot::OpenDatabase(const QString& FileName)
{
    using namespace Meth_Import_TKPlot_impl;
    // The old database and the selection are dropped before the new file is tried. If opening
    // fails, the window shows nothing selected and the import button is off.
    CloseDatabase();
    AnDB.clear();
    Choose = 0;
    SetControls();
    // The connection stays in a local until the table check has passed, so ImpDB never receives a
    // database that lacks the required tables.
    auto database = std::make_unique<TKDOBASDatabase>(ADO_DataBase, u"TKPLOTIMP"_s);
    database->KDO_OpenConnection(KDO_ConnectionStringForFile(FileName, QString()), QString(), true);
    TStringList tables;
    database->GetTableNames(tables, false);
    const QStringList names = tables.ToQStringList();
    // Both tables are needed: a file with STAMMDATEN but no SCHICHTEN is closed and refused. Case
    // is ignored in the names.
    if (!names.contains(kGeneralData, Qt::CaseInsensitive) || !names.contains(kLayers, Qt::CaseInsensitive)) {
        database->KDO_CloseDataBase();
        throw EKolvexError::CreateResFmt(kMsgNoTKPlot, {kGeneralData, kLayers});
    }
    ImpDB = std::move(database);
    AnDB = FileName;
    Choose = 1;
    SetControls();
}

void TMethImport_TKPlot::BtDBClick()
{
    using namespace Meth_Import_TKPlot_impl;
    TStringList filters;
    filters.Add(MessageText(kMsgAccessFilter));
    filters.Add(MessageText(kMsgSQLiteFilter));
    QString fileName;
    // Cancelling the dialog leaves a database that is already open and selected as it was.
    if (!EFO_OpenFileDialogList(filters, fileName, kRegKey))
        return;
    OpenDatabase(fileName);
}

void TMethImport_TKPlot::DescViewClick()
{
    QListWidgetItem* item = DescView->currentItem();
    ImpDesc = item ? TKolvexFileImportForm::BracketText(item->text()) : QString();
    SetControls();
}

void TMethImport_TKPlot::SetControls()
{
    using namespace Meth_Import_TKPlot_impl;
    LBSelected->setText(Choose == 1 ? AnDB : MessageText(kMsgNotSelected));
    // Choose and ImpDB are tested separately because after an import the database is still open
    // while Choose is back at 0, which keeps the button off until a file is chosen again.
    ButtonOK->setEnabled(Choose == 1 && ImpDB && !ImpDesc.isEmpty() && PrjObj);
}

void TMethImport_TKPlot::ButtonOKClick()
{
    using namespace Meth_Import_TKPlot_impl;
    if (!PrjObj || !ImpDB || ImpDesc.isEmpty())
        return;
    // Remembered before the import starts, so the type is preselected next time even if the import
    // fails.
    lastDescriptor() = ImpDesc;
    // Run after success and after failure alike, since the type may already have been registered
    // when a later step throws. A project node of another class is skipped.
    const auto newTypeNodes = [this] {
        if (auto* project = dynamic_cast<TKOMDB_Project*>(PrjKnoten)) {
            project->CheckForNewLTP(ImpDesc);
            project->RefreshOpenQuerys();
        }
    };
    try {
        PrjObj->PROJECT_RegisterLocType(ImpDesc, nullptr, false);
        if (TPJO_Database* database = PrjObj->GetDatabase())
            database->TABLES_CheckObjectTypeLOCTables(ImpDesc);
        PrjObj->OBJECT_ImportTKPlot(*ImpDB, ImpDesc, EDKomma->value());
    } catch (...) {
        newTypeNodes();
        // Rethrown to the guarded click handler, which also skips the success message and keeps
        // the database selected for another try.
        throw;
    }
    newTypeNodes();
    KolvexInteraction().Inform(MessageText(kMsgImported), MessageText(kMsgCaption), mtInformation);
    // The database stays open; a new choice is needed for the next import.
    Choose = 0;
    AnDB.clear();
    SetControls();
}

void TMethImport_TKPlot::CallHelp()
{
    ShowHelpTopic(Meth_Import_TKPlot_impl::kHelpTopic);
}
