/*
 * Common base of the forms that import files into a project: the user chooses files or a folder,
 * an object type, and how coordinates are converted and kept. AssignNode takes the project from a
 * tree node and fills the type list; choosing a type fills the two field boxes. SetControls
 * enables the import button once files, type and project are all there. For the import itself
 * TakeOptions moves the control states into members, and RunImport runs the given function under
 * an action and clears the file choice afterwards.
 */
#include "exchange/imports/frames/KolvexFileImportForm.h"

#include "exchange/imports/frames/ImportFormParts.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/K3_TC.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QHash>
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

namespace KolvexFileImportForm_impl {
namespace {

constexpr quint16 kMsgFiles = 2189;
constexpr quint16 kMsgFolderButton = 2190;
constexpr quint16 kMsgChoice = 2453;
constexpr quint16 kMsgNotSelected = 2454;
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

// The object type chosen last in each kind of window.
QHash<QString, QString>& lastDescriptors()
{
    // Lives as long as the program runs, so a form opened later finds the type again. TakeOptions
    // writes it and AssignNode reads it, both under LastTypeKey.
    static QHash<QString, QString> descriptors;
    return descriptors;
}

} // namespace
} // namespace KolvexFileImportForm_impl

TKolvexFileImportForm::TKolvexFileImportForm(QWidget* owner)
    : TKolvexMethodForm(owner)
{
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
    WhatLayout = new QGridLayout(GBWhat);
    BTFiles = new QPushButton(GBWhat);
    BTFiles->setObjectName(u"BTFiles"_s);
    BTDir = new QPushButton(GBWhat);
    BTDir->setObjectName(u"BTDir"_s);
    LBAuswahl = new QLabel(GBWhat);
    LBSelected = new QLabel(GBWhat);
    LBSelected->setObjectName(u"LBSelected"_s);
    WhatLayout->addWidget(BTFiles, 0, 0);
    WhatLayout->addWidget(BTDir, 0, 1);
    WhatLayout->addWidget(LBAuswahl, 1, 0);
    WhatLayout->addWidget(LBSelected, 1, 1, 1, 2);
    layout->addWidget(GBWhat);

    GBInTo = new QGroupBox(this);
    GBInTo->setObjectName(u"GBInTo"_s);
    auto* into = new QVBoxLayout(GBInTo);
    DescView = new QListWidget(GBInTo);
    DescView->setObjectName(u"DescView"_s);
    into->addWidget(DescView);
    // The only group with a stretch factor, so the type list takes the spare height when the
    // window grows.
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
    // One button is checked from the start; TakeOptions turns this one into 0, no conversion.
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

    layout->addLayout(ImportButtonRow(this, ButtonOK, ButtonCancel, ButtonHelp));

    // Only Cancel, Help and the type list get handlers here; ButtonOK, BTFiles and BTDir do not.
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    // Emitted for the mouse, the keyboard and setCurrentRow alike, which is why AssignNode blocks
    // the signals while it fills the list.
    connect(DescView, &QListWidget::currentRowChanged, this, [this] {
        try {
            DescViewClick();
        } catch (...) {
            HandleCurrentException(this);
        }
    });
}

TKolvexFileImportForm::~TKolvexFileImportForm()
{
    // The list is a child and is deleted by the QWidget base, after the members of this class are
    // gone. A row change signalled during that would run DescViewClick on destroyed members.
    QObject::disconnect(DescView, nullptr, this, nullptr);
}

void TKolvexFileImportForm::SetImportTexts(quint16 Heading, quint16 Hint, quint16 What, quint16 Into)
{
    using namespace KolvexFileImportForm_impl;
    // The heading and hint labels are not members and are found by the object names from the
    // constructor; if a name changes there, the label stays empty.
    if (auto* heading = findChild<QLabel*>(u"LBHeading"_s))
        heading->setText(MessageText(Heading));
    if (auto* hint = findChild<QLabel*>(u"LBHint"_s))
        hint->setText(MessageText(Hint));
    GBWhat->setTitle(MessageText(What));
    BTFiles->setText(MessageText(kMsgFiles));
    BTDir->setText(MessageText(kMsgFolderButton));
    LBAuswahl->setText(MessageText(kMsgChoice) + u':');
    GBInTo->setTitle(MessageText(Into));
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
    // Must follow the texts set above, since each tool tip is the button's text without its
    // mnemonic mark.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setToolTip(b->text().remove(u'&'));
    SetControls();
}

// A node of another class, or none, becomes null in the cast, and AssignNode answers that with
// false.
bool TKolvexFileImportForm::LoadObjToMethod()
{
    return AssignNode(dynamic_cast<TKOM_Elementar*>(KOMClass()));
}

// Takes over project and project node and fills the type list. It returns false for a null node,
// one that is not of the komnk_Objects kind, or one without a project or project node.
bool TKolvexFileImportForm::AssignNode(TKOM_Elementar* Node)
{
    // Cleared first, so that a refused node does not leave the previous project behind.
    PrjObj = nullptr;
    PrjKnoten = nullptr;
    if (!Node || !Node->IsKOMNodeKind(komnk_Objects) || !Node->GetProjekt() || !Node->GetProjektKnoten())
        return false;
    PrjObj = Node->GetProjekt();
    PrjKnoten = Node->GetProjektKnoten();
    // Clearing, filling and selecting would each be able to start DescViewClick. It is called once
    // at the end instead, when the list and its selection are final.
    DescView->blockSignals(true);
    DescView->clear();
    if (const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions()) {
        TStringList names;
        types->GetObjectTypeNames(names, SpecialType1, QString(), 2);
        QStringList entries = names.ToQStringList();
        entries.sort(Qt::CaseInsensitive);
        DescView->addItems(entries);
    }
    // No type is selected unless the remembered one is found below; the user then has to choose
    // before importing.
    DescView->setCurrentRow(-1);
    const QString last = KolvexFileImportForm_impl::lastDescriptors().value(LastTypeKey());
    for (int i = 0; !last.isEmpty() && i < DescView->count(); ++i) {
        if (BracketText(DescView->item(i)->text()).compare(last, Qt::CaseInsensitive) == 0)
            DescView->setCurrentRow(i);
    }
    DescView->blockSignals(false);
    DescViewClick();
    return true;
}

// Gives the trimmed text in the last pair of square brackets, or an empty string if there is none.
// For "Name [ABC]" open is 5 and close is 9, so the 3 characters from position 6 are taken: "ABC".
// Searching from the end lets the name itself contain brackets.
QString TKolvexFileImportForm::BracketText(const QString& Entry)
{
    const qsizetype open = Entry.lastIndexOf(u'[');
    const qsizetype close = open < 0 ? -1 : Entry.indexOf(u']', open);
    return close < 0 ? QString() : Entry.mid(open + 1, close - open - 1).trimmed();
}

// Files is written only when the user accepts, so a cancelled dialog leaves the caller's list as
// it was. FList and Choose are not touched here.
bool TKolvexFileImportForm::ChooseFiles(const QString& RegKey, const QString& Filter, bool Multi, QStringList& Files)
{
    // Files of several extensions at once: the file helpers' multiple choice refuses them.
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(Multi ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setNameFilter(EFO_DialogNameFilter(Filter));
    const QString recent = EFO_RecentFolder(RegKey);
    if (!recent.isEmpty())
        dialog.setDirectory(recent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    // Stored only after acceptance; browsing and then cancelling does not change the folder for
    // next time.
    EFO_StoreRecentFolder(RegKey, dialog.directory().absolutePath());
    Files = dialog.selectedFiles();
    return true;
}

void TKolvexFileImportForm::ChooseFolder(const QString& RegKey, const QString& Masks)
{
    using namespace KolvexFileImportForm_impl;
    QString folder;
    // Cancelling keeps the earlier choice of files or folder.
    if (!EFO_SelectFolder(MessageText(kMsgFolder) + u':', folder, RegKey))
        return;
    TStringList found;
    EFO_FindFiles(folder, Masks, found);
    FList = found.ToQStringList();
    AnDir = folder;
    // A folder without matching files counts as no choice: Choose becomes 0, SetControls shows the
    // "not selected" text although AnDir is set, and the import button stays disabled.
    Choose = FList.isEmpty() ? 0 : 2;
    SetControls();
}

// Takes the descriptor from the selected entry and offers the fields of that type's main table in
// both boxes. With no selection, no definitions or an unknown type the boxes end up empty.
void TKolvexFileImportForm::DescViewClick()
{
    QListWidgetItem* item = DescView->currentItem();
    ImpDesc = item ? BracketText(item->text()) : QString();
    VarList.clear();
    const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    const qsizetype index = types && !ImpDesc.isEmpty() ? types->ObjectTypeIndex(ImpDesc) : -1;
    if (index >= 0) {
        const TKClass_TableStructures* structures = types->GetTableStructures();
        for (const QString& table : types->ObjectTypeEntry(index).TableNames) {
            const TKClass_TableStructure* structure = structures->TableStructureByDescriptor(table);
            // Looks for a main table with table type 1 and passes over the others, including names
            // without a structure.
            if (!structure || structure->Description()->Tab_Type() != 1 || !structure->Description()->IsMainTab())
                continue;
            TStringList names;
            types->GetFieldNames(table, names, eflf_longshort);
            for (qsizetype i = 0; i < names.Count(); ++i) {
                // Keeps each entry once; the comparison is case-sensitive.
                if (!VarList.contains(names.Strings(i)))
                    VarList.append(names.Strings(i));
            }
            // Only the first matching table supplies fields.
            break;
        }
    }
    VarList.sort(Qt::CaseInsensitive);
    for (QComboBox* combo : {ComboX, ComboY}) {
        combo->clear();
        combo->addItems(VarList);
        // Adding entries to an empty box selects the first one. Without this reset, TakeOptions
        // would name a field for the original coordinates that the user never chose.
        combo->setCurrentIndex(-1);
    }
    SetControls();
}

void TKolvexFileImportForm::SetControls()
{
    using namespace KolvexFileImportForm_impl;
    // Choose decides the text: 1 shows the first file followed by dots, 3 the first file alone, 2
    // the folder, and anything else, or an empty list with 1 or 3, the "not selected" text.
    if ((Choose == 1 || Choose == 3) && !FList.isEmpty())
        LBSelected->setText(Choose == 1 ? FList.first() + u"  ..."_s : FList.first());
    else if (Choose == 2)
        LBSelected->setText(AnDir);
    else
        LBSelected->setText(MessageText(kMsgNotSelected));
    ButtonOK->setEnabled(Choose != 0 && !ImpDesc.isEmpty() && PrjObj);
}

// Drops only the files or folder; object type, conversion and field boxes stay for the next
// import.
void TKolvexFileImportForm::ResetChoice()
{
    FList.clear();
    AnDir.clear();
    Choose = 0;
    SetControls();
}

// Has to run before the import reads these members. The zones become 1 to 4, so a checked RB9
// gives 2, which the PlotGatherer import takes as the 9° zone. An empty field box gives an empty
// name, meaning that the original text is not kept.
void TKolvexFileImportForm::TakeOptions()
{
    ChMer = RB6->isChecked() ? 1 : RB9->isChecked() ? 2 : RB12->isChecked() ? 3 : RB15->isChecked() ? 4 : 0;
    TheSaveX = BracketText(ComboX->currentText());
    TheSaveY = BracketText(ComboY->currentText());
    KolvexFileImportForm_impl::lastDescriptors().insert(LastTypeKey(), ImpDesc);
}

// Runs Import with a cancellable action around it. On success it reports the end and clears the
// file choice; an exception goes on to the caller, with no message here and the choice kept.
void TKolvexFileImportForm::RunImport(quint16 ActionCaption, const std::function<void()>& Import,
                                      quint16 ConfirmCaption)
{
    using namespace KolvexFileImportForm_impl;
    const auto newTypeNodes = [this] {
        // A project node of another class is left without an update.
        if (auto* project = dynamic_cast<TKOMDB_Project*>(PrjKnoten)) {
            project->CheckForNewLTP(ImpDesc);
            project->RefreshOpenQuerys();
        }
    };
    {
        TKActionScope action(ActionCaption, 100, kdaOpt_AllowCancel);
        try {
            Import();
        } catch (...) {
            // Also needed after a failure: an import of several files can stop midway with the
            // objects of the earlier files already stored, and the tree has to show their type.
            newTypeNodes();
            throw;
        }
        newTypeNodes();
    }
    // The block above has ended the action scope, so the message comes after the action and not
    // within it.
    KolvexInteraction().Inform(MessageText(kMsgImported), MessageText(ConfirmCaption), mtInformation);
    ResetChoice();
}
