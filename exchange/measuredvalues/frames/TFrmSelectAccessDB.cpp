/*
 * Lets the user pick an existing SQLite file or create an empty one, optionally with a table name,
 * and hands the choice back as one string. The two labels hold the chosen paths, and the checked
 * radio button decides which of them counts. Button handlers fill the labels, FormCheck tests them
 * on OK, and BtnOKClick puts the result into ResultName before it closes the form. The two free
 * functions at the end run the form modally with or without the table group and copy ResultName
 * out before the form is freed.
 */
#include "exchange/measuredvalues/frames/TFrmSelectAccessDB.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_Database.h"
#include "queries/object/TK_KQQueryJobs.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TFrmSelectAccessDB_impl {
namespace {

constexpr quint16 kMsgDatabase = 7656;
constexpr quint16 kMsgUseExisting = 7651;
constexpr quint16 kMsgCreateNew = 7652;
constexpr quint16 kMsgTable = 6314;
constexpr quint16 kMsgName = 7657;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgNotSelected = 2454;
constexpr quint16 kMsgNoDatabase = 7659;
constexpr quint16 kMsgNoNewDatabase = 7660;
constexpr quint16 kMsgEntryRequired = 6053;
constexpr quint16 kMsgNoBlanks = 7658;
constexpr quint16 kMsgBadTableName = 10973;
constexpr quint16 kMsgFilter = 4193;          // "SQLite database (*.sqlite)|*.SQLITE"
const QString kRegKey = u"ExportDatabase"_s;

} // namespace
} // namespace TFrmSelectAccessDB_impl

// Built from the message text on each call. ChosenFile compares a label with this same text, so
// whatever marks a label as "nothing chosen" must come from here.
QString TFrmSelectAccessDB::Placeholder()
{
    return u'<' + MessageText(TFrmSelectAccessDB_impl::kMsgNotSelected) + u'>';
}

TFrmSelectAccessDB::TFrmSelectAccessDB(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace TFrmSelectAccessDB_impl;
    setObjectName(u"FrmSelectAccessDB"_s);
    GBDatabase = new QGroupBox(MessageText(kMsgDatabase), this);
    // Both radio buttons have GBDatabase as parent, which makes Qt treat them as exclusive:
    // checking one unchecks the other, so testing RdB_DBSelect alone tells the mode.
    RdB_DBSelect = new QRadioButton(MessageText(kMsgUseExisting), GBDatabase);
    RdB_DBSelect->setObjectName(u"RdB_DBSelect"_s);
    RdB_DBCreate = new QRadioButton(MessageText(kMsgCreateNew), GBDatabase);
    RdB_DBCreate->setObjectName(u"RdB_DBCreate"_s);
    Btn_DBSelect = new QPushButton(u"..."_s, GBDatabase);
    Btn_DBSelect->setObjectName(u"Btn_DBSelect"_s);
    Btn_DBSelect->setToolTip(MessageText(kMsgUseExisting));
    Btn_DBCreate = new QPushButton(u"..."_s, GBDatabase);
    Btn_DBCreate->setObjectName(u"Btn_DBCreate"_s);
    Btn_DBCreate->setToolTip(MessageText(kMsgCreateNew));
    Lab_DBSelect = new QLabel(GBDatabase);
    Lab_DBSelect->setObjectName(u"Lab_DBSelect"_s);
    Lab_DBCreate = new QLabel(GBDatabase);
    Lab_DBCreate->setObjectName(u"Lab_DBCreate"_s);
    auto* grid = new QGridLayout(GBDatabase);
    grid->addWidget(RdB_DBSelect, 0, 0);
    grid->addWidget(Btn_DBSelect, 0, 1);
    grid->addWidget(Lab_DBSelect, 1, 0, 1, 2);
    grid->addWidget(RdB_DBCreate, 2, 0);
    grid->addWidget(Btn_DBCreate, 2, 1);
    grid->addWidget(Lab_DBCreate, 3, 0, 1, 2);
    PNTable = new QGroupBox(MessageText(kMsgTable), this);
    PNTable->setObjectName(u"PNTable"_s);
    Edt_Table = new QLineEdit(PNTable);
    Edt_Table->setObjectName(u"Edt_Table"_s);
    auto* table = new QHBoxLayout(PNTable);
    table->addWidget(new QLabel(MessageText(kMsgName), PNTable));
    table->addWidget(Edt_Table, 1);
    BtnOK = new QPushButton(MessageText(kMsgOK), this);
    BtnOK->setObjectName(u"BtnOK"_s);
    BtnCancel = new QPushButton(MessageText(kMsgCancel), this);
    BtnCancel->setObjectName(u"BtnCancel"_s);
    for (QPushButton* b : {BtnOK, BtnCancel})
        b->setToolTip(b->text());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GBDatabase);
    layout->addWidget(PNTable);
    layout->addStretch();
    layout->addLayout(buttons);

    // Wraps a handler so that an exception ends here and is passed to HandleCurrentException
    // instead of leaving a slot, which Qt's event loop does not support. Handlers such as
    // Btn_DBCreateClick rely on this when they rethrow.
    const auto guarded = [this](void (TFrmSelectAccessDB::*handler)()) {
        return [this, handler] {
            try {
                (this->*handler)();
            } catch (...) {
                HandleCurrentException(this);
            }
        };
    };
    connect(RdB_DBSelect, &QRadioButton::clicked, this, guarded(&TFrmSelectAccessDB::RdB_DBSelectClick));
    connect(RdB_DBCreate, &QRadioButton::clicked, this, guarded(&TFrmSelectAccessDB::RdB_DBCreateClick));
    connect(Btn_DBSelect, &QPushButton::clicked, this, guarded(&TFrmSelectAccessDB::Btn_DBSelectClick));
    connect(Btn_DBCreate, &QPushButton::clicked, this, guarded(&TFrmSelectAccessDB::Btn_DBCreateClick));
    connect(BtnOK, &QPushButton::clicked, this, guarded(&TFrmSelectAccessDB::BtnOKClick));
    connect(BtnCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // Comes last because it writes to the widgets built above. ResCaption still has its default at
    // this point, so runDialog sets the window title again for its own caption.
    FormCreate();
}

void TFrmSelectAccessDB::FormCreate()
{
    setWindowTitle(MessageText(ResCaption));
    RdB_DBSelect->setChecked(true);
    Lab_DBSelect->setText(Placeholder());
    Lab_DBCreate->setText(Placeholder());
    Edt_Table->clear();
    // Needed here because setChecked from code does not emit clicked, so no handler has yet
    // matched the two "..." buttons to the mode.
    SetControls();
}

void TFrmSelectAccessDB::SetControls()
{
    const bool select = RdB_DBSelect->isChecked();
    Btn_DBSelect->setEnabled(select);
    Btn_DBCreate->setEnabled(!select);
}

void TFrmSelectAccessDB::RdB_DBSelectClick()
{
    SetControls();
}

void TFrmSelectAccessDB::RdB_DBCreateClick()
{
    SetControls();
}

// The hidden state of PNTable is also the form's record of whether a table name is wanted:
// FormCheck and BtnOKClick read it back.
void TFrmSelectAccessDB::SetTableShown(bool Shown)
{
    PNTable->setVisible(Shown);
    adjustSize();
}

// Cancelling the file dialog drops an earlier choice too. The label is then empty, which
// ChosenFile reports just like the placeholder: no file.
void TFrmSelectAccessDB::Btn_DBSelectClick()
{
    QString fileName;
    if (EFO_OpenFileDialog(MessageText(TFrmSelectAccessDB_impl::kMsgFilter), fileName, TFrmSelectAccessDB_impl::kRegKey))
        Lab_DBSelect->setText(fileName);
    else
        Lab_DBSelect->clear();
}

// The database is created as soon as a name is chosen, not on OK, so OK merely passes on the path
// of a file that has already been made.
void TFrmSelectAccessDB::Btn_DBCreateClick()
{
    QString fileName;
    if (!EFO_SaveFileDialog(MessageText(TFrmSelectAccessDB_impl::kMsgFilter), fileName,
                            TFrmSelectAccessDB_impl::kRegKey, false)) {
        Lab_DBCreate->setText(Placeholder());
        return;
    }
    Lab_DBCreate->setText(fileName);
    try {
        // An empty database through the connection layer's create path.
        TKDODatabase database(ADO_DataBase, u"ExportDatabase"_s);
        // The path is quoted as a connection string value because a semicolon in a folder or file
        // name would otherwise end the value early.
        database.KDO_OpenConnection(u"Provider=OLESQLite.SQLiteSource.1;Data Source="_s +
                                        KDO_QuoteConnectionValue(fileName),
                                    QString(), true, true);
        database.KDO_CloseDataBase();
    } catch (...) {
        // The label already shows the new path, so it is set back before the rethrow. Otherwise
        // FormCheck would accept a file whose creation failed.
        Lab_DBCreate->setText(Placeholder());
        throw;
    }
}

QString TFrmSelectAccessDB::ChosenFile() const
{
    const QString text = (RdB_DBSelect->isChecked() ? Lab_DBSelect : Lab_DBCreate)->text();
    return text == Placeholder() ? QString() : text;
}

void TFrmSelectAccessDB::Refuse(const QString& Message, bool FocusTable)
{
    KolvexInteraction().Inform(Message, MessageText(ResCaption), mtError);
    if (FocusTable)
        Edt_Table->setFocus();
}

// Checks the file first, then the table name, and stops at the first refusal, so the user sees one
// message at a time. An empty or blank name, a name with a space inside and one that is no plain
// identifier each get their own message.
bool TFrmSelectAccessDB::FormCheck()
{
    using namespace TFrmSelectAccessDB_impl;
    if (ChosenFile().isEmpty()) {
        Refuse(MessageText(RdB_DBSelect->isChecked() ? kMsgNoDatabase : kMsgNoNewDatabase), false);
        return false;
    }
    // Asks whether the group is hidden relative to the form, not whether it is on screen, so the
    // answer does not depend on the form itself being shown.
    if (PNTable->isVisibleTo(this)) {
        const QString name = Edt_Table->text();
        if (name.trimmed().isEmpty()) {
            Refuse(MessageText(kMsgEntryRequired), true);
            return false;
        }
        if (name.contains(u' ')) {
            Refuse(MessageText(kMsgNoBlanks), true);
            return false;
        }
        // The name becomes a table identifier of the target database.
        if (!KQIsPlainIdentifier(name)) {
            Refuse(GetResMessageFmt(kMsgBadTableName, {name}), true);
            return false;
        }
    }
    return true;
}

void TFrmSelectAccessDB::BtnOKClick()
{
    if (!FormCheck())
        return;
    ResultName = ChosenFile();
    // With the table group the file "D:/out.sqlite" and the table "Values" give
    // "D:/out.sqlite|Values"; without it the result is the file alone.
    if (PNTable->isVisibleTo(this))
        ResultName += u'|' + Edt_Table->text();
    SetModalResult(mrOk);
}

namespace {

// Result is written on OK alone; after a cancel the caller's string keeps its old value.
// ResultName has to be copied before Free, as it belongs to the form.
bool runDialog(quint16 Caption, bool WithTable, QString& Result)
{
    TFrmSelectAccessDB* dialog = TKolvexSubForm::Create<TFrmSelectAccessDB>(GetDialogParentForm());
    dialog->ResCaption = Caption;
    dialog->setWindowTitle(MessageText(Caption));
    dialog->SetTableShown(WithTable);
    dialog->MoveToParentCenter();
    const bool ok = dialog->ShowModal() == mrOk;
    if (ok)
        Result = dialog->ResultName;
    dialog->Free();
    return ok;
}

} // namespace

bool SelectAccessTableDialog(QString& Result)
{
    return runDialog(7648, true, Result);
}

bool SelectAccessDatabaseDialog(quint16 Caption, QString& Result)
{
    return runDialog(Caption, false, Result);
}
