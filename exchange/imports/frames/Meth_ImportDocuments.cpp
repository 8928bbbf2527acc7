/*
 * Collects the settings for importing a folder of files as documents of the objects in a query,
 * and hands them to that query. The file extension drives the form: SetFileType stores it,
 * UpdateDocumentType derives the storage options and description types from it, and UpdateFileList
 * searches the chosen folder for it. These steps end in SetControls, which enables OK once a path,
 * a field, a description and at least one file are there. The core-photo option swaps the
 * permitted descriptions and adds a regular expression from a list of formats kept in a
 * configuration file. ButtonOKClick gathers all this through ImportParams, runs the import and
 * shows its protocol.
 */
#include "exchange/imports/frames/Meth_ImportDocuments.h"

#include "exchange/imports/frames/ImportFormParts.h"

#include "config/TK_HTTP.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeInstall.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "documents/TK_DocImportDepths.h"
#include "documents/TK_DocumentImportRegExStandards.h"
#include "documents/manager/TDlgAddADCReg.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "queries/object/TK_KQQuery.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexProtokoll.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/frames/TKolvexClassEditPanel.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace Meth_ImportDocuments_impl {
namespace {

constexpr quint16 kMsgCaption = 8324;
constexpr quint16 kMsgHint1 = 8320;
constexpr quint16 kMsgHint2 = 8321;
constexpr quint16 kMsgHint3 = 8322;
constexpr quint16 kMsgStep = 2845;
constexpr quint16 kMsgChosenFiles = 2189;
constexpr quint16 kMsgDocumentType = 3859;
constexpr quint16 kMsgNoFolder = 2491;
constexpr quint16 kMsgSubFolders = 8319;
constexpr quint16 kMsgFileTypeError = 8328;
constexpr quint16 kMsgGeneralData = 2142;
constexpr quint16 kMsgLongName = 6301;
constexpr quint16 kMsgFieldName = 6947;
constexpr quint16 kMsgChooseDescription = 2847;
constexpr quint16 kMsgDescription = 2877;
constexpr quint16 kMsgRegister = 2114;
constexpr quint16 kMsgOnlyDescriptions = 2918;
constexpr quint16 kMsgDocumentFile = 3847;
constexpr quint16 kMsgDocumentName = 3823;
constexpr quint16 kMsgDefaultName = 2891;
constexpr quint16 kMsgStructure = 3860;
constexpr quint16 kMsgLink = 5487;
constexpr quint16 kMsgZip = 2912;
constexpr quint16 kMsgOverwrite = 8325;
constexpr quint16 kMsgCorePhotos = 5554;
constexpr quint16 kMsgImportFormat = 8960;
constexpr quint16 kMsgShowResults = 5578;
constexpr quint16 kMsgEditFormats = 5587;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgHelp = 3005;
constexpr quint16 kMsgExtensions = 4400;
constexpr quint16 kMsgFolder = 1658;
constexpr quint16 kMsgFileCount = 8345;
constexpr quint16 kMsgNoObjects = 8327;
constexpr quint16 kMsgObjects = 2330;
constexpr quint16 kMsgConfigMissing = 5560;
constexpr quint16 kMsgConfigMissingCaption = 5559;
constexpr quint16 kMsgDownload = 5562;
constexpr quint16 kMsgNoFile = 5582;
constexpr quint16 kMsgInformation = 3876;
constexpr quint16 kMsgPreview = 7976;
constexpr quint16 kMsgFormats = 5586;
constexpr quint16 kMsgNoDescriptionType = 2849;
constexpr quint16 kMsgProtocol = 6634;
constexpr quint16 kMsgLogFilter = 2773;
constexpr quint16 kMsgBadExtension = 17800;
constexpr qint32 kHelpTopic = 8832;
// Glyphs of the icon theme table: folder, preview, edit as dialog.
constexpr int kGlyphFolder = 63;
constexpr int kGlyphPreview = 55;
constexpr int kGlyphEditFormats = 3;
const QString kRegKey = u"ImportDocuments"_s;
const QString kConfigFile = u"CoreRegEx.cfg"_s;
const QString kDownloadPath = u"downloads/CoreRegEx.cfg"_s;
// With the core-photo option on, these two descriptors take the place of the ones the file type
// permits.
const QString kDepthDescriptions = u"AD_DEPTH,ED_DEPTH"_s;
// Holds the descriptor on column 0 of a DescView item, since the visible text there is usually a
// name; SelectedDescription reads it back.
constexpr int kDescriptorRole = Qt::UserRole;

// Sorts by the text of the sorted column without regard to letter case.
class TSortItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override
    {
        // An item that is not in a tree has no sort column and is compared by column 0.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
    }
};

QString StepTitle(int Step, quint16 Title)
{
    // arg works on the short literal alone, so a percent sign in either message text is left as it
    // is.
    return MessageText(kMsgStep) + u" %1: "_s.arg(Step) + MessageText(Title);
}

// Splits at commas, trims and converts to upper case, and drops blank parts: " ad_depth,
// ,ED_DEPTH" gives AD_DEPTH and ED_DEPTH. Blank text gives an empty list.
QStringList DescriptorList(const QString& Text)
{
    QStringList list;
    for (const QString& part : Text.split(u',', Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty())
            list.append(part.trimmed().toUpper());
    return list;
}

// Accepts up to three ASCII letters or digits: "pdf" and "7z" pass, "jpeg" is too long and "a*"
// has a wrong character. This keeps wildcards and path separators out of the search mask in
// UpdateFileList. An empty text passes too and stands for no type chosen, so callers that need a
// type test for that themselves.
bool PlainExtension(const QString& Extension)
{
    if (Extension.size() > 3)
        return false;
    for (QChar c : Extension)
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            return false;
    return true;
}

// The program client's size cap for one transfer, restored afterwards.
class TTransferCap {
public:
    // The old cap is read in the initializer list, before the body overwrites it; the other way
    // round the destructor would restore the new value.
    explicit TTransferCap(qint64 Bytes)
        : FPrevious(KolvexHTTP().MaxTransferBytes())
    {
        KolvexHTTP().SetMaxTransferBytes(Bytes);
    }
    ~TTransferCap() { KolvexHTTP().SetMaxTransferBytes(FPrevious); }
    // A copy would restore the cap a second time, possibly over a value set in between.
    TTransferCap(const TTransferCap&) = delete;
    TTransferCap& operator=(const TTransferCap&) = delete;

private:
    qint64 FPrevious;
};

} // namespace
} // namespace Meth_ImportDocuments_impl

TMethImportDocuments::TMethImportDocuments(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    using namespace Meth_ImportDocuments_impl;
    setObjectName(u"Meth_ImportDocuments"_s);
    resize(640, 700);
    setMinimumSize(560, 600);
    const auto named = [](QWidget* widget, const QString& name) {
        widget->setObjectName(name);
        return widget;
    };
    auto* hint = new QLabel(this);
    hint->setObjectName(u"lbl_Hint"_s);
    hint->setWordWrap(true);

    // Step 1: the files.
    grp_Files = new QGroupBox(this);
    grp_Files->setObjectName(u"grp_Files"_s);
    lbl_ADCType = new QLabel(grp_Files);
    tbx_FileType = new TKolvexBtnEdit(grp_Files);
    named(tbx_FileType, u"tbx_FileType"_s);
    tbx_FileType->SetBtnType(bt_3Dots);
    // Same limit as in PlainExtension and in the input dialog of tbx_FileTypeButtonClick.
    tbx_FileType->setMaxLength(3);
    tbx_FileType->setMaximumWidth(90);
    SpeedSelDir = new TKolvexSpeedButton(grp_Files);
    named(SpeedSelDir, u"SpeedSelDir"_s);
    SpeedSelDir->KolvexSetup(0, 0, 0, 0, kMsgFolder, kGlyphFolder,
                             [this](QObject*) { CallGuarded(this, [this] { SpeedSelDirClick(); }); });
    lbl_Chose = new QLabel(grp_Files);
    named(lbl_Chose, u"lbl_Chose"_s);
    cbx_SubFolders = new QCheckBox(grp_Files);
    named(cbx_SubFolders, u"cbx_SubFolders"_s);
    cbx_SubFolders->setChecked(true);
    lbl_FileCount = new QLabel(grp_Files);
    named(lbl_FileCount, u"lbl_FileCount"_s);
    lbl_FileTypeError = new QLabel(grp_Files);
    named(lbl_FileTypeError, u"lbl_FileTypeError"_s);
    lbl_FileTypeError->setWordWrap(true);
    lbl_FileTypeError->setStyleSheet(u"color: red"_s);
    lbl_FileTypeError->hide();
    auto* files = new QGridLayout(grp_Files);
    files->addWidget(lbl_ADCType, 0, 0);
    files->addWidget(tbx_FileType, 0, 1);
    files->addWidget(SpeedSelDir, 0, 2);
    files->addWidget(lbl_Chose, 0, 3);
    files->setColumnStretch(3, 1);
    files->addWidget(cbx_SubFolders, 1, 0, 1, 2);
    files->addWidget(lbl_FileCount, 1, 3);
    files->addWidget(lbl_FileTypeError, 2, 0, 1, 4);

    // Step 2: the general-data field whose values name the files.
    grp_DestFields = new QGroupBox(this);
    grp_DestFields->setObjectName(u"grp_DestFields"_s);
    DestFields = new QTreeWidget(grp_DestFields);
    named(DestFields, u"DestFields"_s);
    DestFields->setColumnCount(2);
    DestFields->setRootIsDecorated(false);
    DestFields->setSortingEnabled(true);
    DestFields->sortByColumn(0, Qt::AscendingOrder);
    (new QVBoxLayout(grp_DestFields))->addWidget(DestFields);

    // Step 3: the document description.
    grp_DescView = new QGroupBox(this);
    grp_DescView->setObjectName(u"grp_DescView"_s);
    DescView = new QTreeWidget(grp_DescView);
    named(DescView, u"DescView"_s);
    DescView->setColumnCount(2);
    DescView->setRootIsDecorated(false);
    pan_RegisterDocDescr = new QWidget(grp_DescView);
    named(pan_RegisterDocDescr, u"pan_RegisterDocDescr"_s);
    lbl_RegisterDocDescr = new QLabel(pan_RegisterDocDescr);
    named(lbl_RegisterDocDescr, u"lbl_RegisterDocDescr"_s);
    lbl_RegisterDocDescr->setWordWrap(true);
    btn_RegisterDocDescr = new QPushButton(pan_RegisterDocDescr);
    named(btn_RegisterDocDescr, u"btn_RegisterDocDescr"_s);
    auto* registerRow = new QHBoxLayout(pan_RegisterDocDescr);
    registerRow->setContentsMargins(0, 0, 0, 0);
    registerRow->addWidget(lbl_RegisterDocDescr, 1);
    registerRow->addWidget(btn_RegisterDocDescr);
    // Stays hidden until UpdateDocumentType finds a storable type without a matching description
    // type; the panel then takes the place of DescView.
    pan_RegisterDocDescr->hide();
    auto* descriptions = new QVBoxLayout(grp_DescView);
    descriptions->addWidget(DescView);
    descriptions->addWidget(pan_RegisterDocDescr);

    // Step 4: the documents.
    grp_Docs = new QGroupBox(this);
    grp_Docs->setObjectName(u"grp_Docs"_s);
    lbl_DocName = new QLabel(grp_Docs);
    tbx_DocName = new QLineEdit(grp_Docs);
    named(tbx_DocName, u"tbx_DocName"_s);
    lbl_Path = new QLabel(grp_Docs);
    tbx_Path = new QLineEdit(grp_Docs);
    named(tbx_Path, u"tbx_Path"_s);
    rbt_SaveAsFile = new QRadioButton(grp_Docs);
    named(rbt_SaveAsFile, u"rbt_SaveAsFile"_s);
    // Checked before the toggled signals are connected further down, so this first choice does not
    // call SetControls.
    rbt_SaveAsFile->setChecked(true);
    rbt_SaveAsLink = new QRadioButton(grp_Docs);
    named(rbt_SaveAsLink, u"rbt_SaveAsLink"_s);
    cbx_Zip = new QCheckBox(grp_Docs);
    named(cbx_Zip, u"cbx_Zip"_s);
    cbx_Overwrite = new QCheckBox(grp_Docs);
    named(cbx_Overwrite, u"cbx_Overwrite"_s);
    auto* docs = new QGridLayout(grp_Docs);
    docs->addWidget(lbl_DocName, 0, 0);
    docs->addWidget(tbx_DocName, 0, 1, 1, 2);
    docs->addWidget(lbl_Path, 1, 0);
    docs->addWidget(tbx_Path, 1, 1, 1, 2);
    docs->addWidget(rbt_SaveAsFile, 2, 0);
    docs->addWidget(cbx_Zip, 2, 1, 1, 2);
    docs->addWidget(rbt_SaveAsLink, 3, 0);
    docs->addWidget(cbx_Overwrite, 4, 0, 1, 3);
    docs->setColumnStretch(2, 1);

    // The core-photo option.
    cbx_depth = new QCheckBox(this);
    named(cbx_depth, u"cbx_depth"_s);
    lbl_Ausdruck = new QLabel(this);
    ddl_RegExStandards = new QComboBox(this);
    named(ddl_RegExStandards, u"ddl_RegExStandards"_s);
    spd_Info = new TKolvexSpeedButton(this);
    named(spd_Info, u"spd_Info"_s);
    spd_Info->KolvexSetup(0, 0, 0, 0, kMsgShowResults, kGlyphPreview,
                          [this](QObject*) { CallGuarded(this, [this] { spd_InfoClick(); }); });
    spd_SetDefaultRegEx = new TKolvexSpeedButton(this);
    named(spd_SetDefaultRegEx, u"spd_SetDefaultRegEx"_s);
    spd_SetDefaultRegEx->KolvexSetup(0, 0, 0, 0, kMsgEditFormats, kGlyphEditFormats,
                                     [this](QObject*) { CallGuarded(this, [this] { spd_SetDefaultRegExClick(); }); });
    auto* depth = new QHBoxLayout;
    depth->addWidget(cbx_depth);
    depth->addSpacing(12);
    depth->addWidget(lbl_Ausdruck);
    depth->addWidget(ddl_RegExStandards, 1);
    depth->addWidget(spd_Info);
    depth->addWidget(spd_SetDefaultRegEx);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(grp_Files);
    layout->addWidget(grp_DestFields, 1);
    layout->addWidget(grp_DescView, 1);
    layout->addWidget(grp_Docs);
    layout->addLayout(depth);
    // Sets the three button members. Until this point ButtonOK is null, which makes SetControls
    // return at once; the connects to the buttons need them to exist.
    layout->addLayout(ImportButtonRow(this, ButtonOK, ButtonCancel, ButtonHelp));

    tbx_FileType->OnBtnClick = [this](QObject*) { CallGuarded(this, [this] { tbx_FileTypeButtonClick(); }); };
    // A typed extension applies on Enter and on leaving the edit.
    tbx_FileType->OnKeyDown = [this](QObject*, int& Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
            CallGuarded(this, [this] { SetFileType(tbx_FileType->text()); });
    };
    // Losing the focus can also happen while the form is being destroyed. The destructor sets
    // ButtonOK to null, and the extension is then no longer applied.
    tbx_FileType->OnExit = [this](QObject*) {
        if (ButtonOK)
            CallGuarded(this, [this] { SetFileType(tbx_FileType->text()); });
    };
    connect(cbx_SubFolders, &QCheckBox::clicked, this, [this] { CallGuarded(this, [this] { UpdateFileList(); }); });
    connect(btn_RegisterDocDescr, &QPushButton::clicked, this,
            [this] { CallGuarded(this, [this] { btn_RegisterDocDescrClick(); }); });
    connect(cbx_depth, &QCheckBox::clicked, this, [this] { CallGuarded(this, [this] { cbx_depthClick(); }); });
    // A switch from one button to the other toggles both and so calls SetControls twice; it only
    // derives enabled states, so the second run changes nothing.
    for (QRadioButton* button : {rbt_SaveAsFile, rbt_SaveAsLink})
        connect(button, &QRadioButton::toggled, this, [this] { SetControls(); });
    connect(tbx_Path, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Kept trimmed, so a path of blanks counts as empty and leaves OK disabled.
        FPath = text.trimmed();
        SetControls();
    });
    connect(DestFields, &QTreeWidget::itemSelectionChanged, this, [this] { SetControls(); });
    connect(DescView, &QTreeWidget::itemSelectionChanged, this, [this] { SetControls(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { CallGuarded(this, [this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// The child widgets outlive this body, as the QWidget base deletes them later, when the members of
// this class are already gone. Signals they send on the way down must not reach the lambdas that
// use those members, hence the disconnects. OnExit of tbx_FileType is a callback and no signal, so
// disconnecting does not cover it; the null ButtonOK turns it away, and SetControls as well.
TMethImportDocuments::~TMethImportDocuments()
{
    for (QObject* sender : std::initializer_list<QObject*>{tbx_FileType, cbx_SubFolders, DestFields, DescView, tbx_Path,
                                                           rbt_SaveAsFile, rbt_SaveAsLink})
        QObject::disconnect(sender, nullptr, this, nullptr);
    ButtonOK = nullptr;
}

void TMethImportDocuments::SetControlResources()
{
    using namespace Meth_ImportDocuments_impl;
    setWindowTitle(MessageText(kMsgCaption));
    if (auto* hint = findChild<QLabel*>(u"lbl_Hint"_s))
        hint->setText(MessageText(kMsgHint1) + u' ' + MessageText(kMsgHint2) + u' ' + MessageText(kMsgHint3));
    grp_Files->setTitle(StepTitle(1, kMsgChosenFiles));
    grp_DestFields->setTitle(StepTitle(2, kMsgGeneralData));
    grp_DescView->setTitle(StepTitle(3, kMsgChooseDescription));
    grp_Docs->setTitle(StepTitle(4, kMsgDocumentFile));
    lbl_ADCType->setText(MessageText(kMsgDocumentType) + u':');
    tbx_FileType->Button()->setToolTip(MessageText(kMsgExtensions));
    tbx_FileType->setToolTip(MessageText(kMsgExtensions));
    // Folder label and file count get the text for the state before a choice. SetSourceDir and
    // UpdateFileList replace them later, so a repeated call of this method would show the initial
    // state again until the next update.
    lbl_Chose->setText(MessageText(kMsgNoFolder));
    cbx_SubFolders->setText(MessageText(kMsgSubFolders));
    lbl_FileCount->setText(GetResMessageFmt(kMsgFileCount, {u"0"_s}));
    lbl_FileTypeError->setText(MessageText(kMsgFileTypeError));
    DestFields->setHeaderLabels({MessageText(kMsgLongName), MessageText(kMsgFieldName)});
    DescView->setHeaderLabels({MessageText(kMsgDescription), MessageText(kMsgFieldName)});
    btn_RegisterDocDescr->setText(MessageText(kMsgRegister));
    btn_RegisterDocDescr->setToolTip(MessageText(kMsgRegister));
    lbl_DocName->setText(MessageText(kMsgDocumentName) + u':');
    // Also a default value and not just a caption: ImportParams reads this text as the document
    // name unless the user changes it.
    tbx_DocName->setText(MessageText(kMsgDefaultName));
    lbl_Path->setText(MessageText(kMsgStructure) + u':');
    rbt_SaveAsFile->setText(MessageText(kMsgDocumentFile));
    rbt_SaveAsLink->setText(MessageText(kMsgLink));
    cbx_Zip->setText(MessageText(kMsgZip));
    cbx_Overwrite->setText(MessageText(kMsgOverwrite));
    cbx_depth->setText(MessageText(kMsgCorePhotos));
    lbl_Ausdruck->setText(MessageText(kMsgImportFormat) + u':');
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
    ButtonHelp->setText(MessageText(kMsgHelp));
    // The tooltip repeats the caption without the ampersand that marks the shortcut key, so the
    // captions have to be set first.
    for (QPushButton* b : {ButtonOK, ButtonCancel, ButtonHelp})
        b->setToolTip(b->text().remove(u'&'));
}

void TMethImportDocuments::CreateMethodObjects()
{
    // Starts without formats; they are read from the configuration file only when the core-photo
    // option is ticked.
    FRegExStandards = TK_Kolvex::CreateRoot<TKClass_DocumentImportRegExStandards>();
}

void TMethImportDocuments::FreeMethodObjects()
{
    // The pointer is null from here on. ListRegExStandards and SelectedExpression test for that,
    // and spd_SetDefaultRegExClick creates a new list.
    FRegExStandards.reset();
    FFileList.clear();
}

bool TMethImportDocuments::LoadObjToMethod()
{
    return AssignNode(dynamic_cast<TKOM_Elementar*>(KOMClass()));
}

// Accepts only an object-query node that has a database with at least one general-data field,
// because the values of such a field are what the files are matched by. On false, database and
// query are both null, even if an earlier call had set them.
bool TMethImportDocuments::AssignNode(TKOM_Elementar* Node)
{
    using namespace Meth_ImportDocuments_impl;
    FCurrentDatabase = nullptr;
    FCurrentQuery = nullptr;
    if (!Node || !Node->IsKOMNodeKind(komnk_ObjectQuery) || !Node->GetDatabase())
        return false;
    FCurrentDatabase = Node->GetDatabase();
    FCurrentQuery = Node;
    // Reads the field names through FCurrentDatabase, which therefore has to be set before.
    FillDestFields();
    if (DestFields->topLevelItemCount() == 0) {
        KolvexInteraction().Inform(MessageText(kMsgNoObjects), MessageText(kMsgObjects), mtInformation);
        FCurrentDatabase = nullptr;
        FCurrentQuery = nullptr;
        return false;
    }
    UpdateDocumentType();
    return true;
}

void TMethImportDocuments::FillDestFields()
{
    // Keeps the selection signal from running SetControls during the refill; AssignNode gets there
    // afterwards through UpdateDocumentType.
    const QSignalBlocker block(DestFields);
    DestFields->clear();
    const auto* types = FCurrentDatabase
                            ? dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&FCurrentDatabase->DatabaseOTD())
                            : nullptr;
    if (!types)
        return;
    TTableTypeSet tables;
    tables.set(1);
    TStringList names;
    types->GetFieldNames(names, tables, QString(), 0, eflf_longshort);
    // With sorting on, the tree would place each new item at once. Switching it back on after the
    // loop sorts the whole list in one go by the column set in the constructor.
    DestFields->setSortingEnabled(false);
    for (qsizetype i = 0; i < names.Count(); ++i) {
        const QString entry = names.Strings(i);
        // Takes the last bracket pair as the short name, so a long name may hold brackets itself:
        // "Depth [m] [DEPTH]" gives "Depth [m]" and "DEPTH". Entries without a pair, or with
        // nothing between the brackets, are left out.
        const qsizetype close = entry.lastIndexOf(u']');
        const qsizetype open = close < 0 ? -1 : entry.lastIndexOf(u'[', close);
        if (open < 0)
            continue;
        const QString shortName = entry.mid(open + 1, close - open - 1).trimmed();
        if (shortName.isEmpty())
            continue;
        // Passing the tree to the constructor inserts the item and makes the tree its owner.
        // Column 1 holds the short name, which ImportParams later passes on as the mapping field.
        new Meth_ImportDocuments_impl::TSortItem(DestFields, {entry.left(open).trimmed(), shortName});
    }
    DestFields->setSortingEnabled(true);
}

void TMethImportDocuments::tbx_FileTypeButtonClick()
{
    using namespace Meth_ImportDocuments_impl;
    QString extension = tbx_FileType->text();
    // The dialog works on a local copy, so the edit and FFileType stay unchanged unless it returns
    // true.
    if (InputStringDialog(extension, MessageText(kMsgExtensions), false,
                          tbx_FileType->mapToGlobal(QPoint(0, tbx_FileType->height())), 3))
        SetFileType(extension);
}

// The button, Enter and leaving the edit all come through here, so FFileType changes in this
// method alone. Blanks around the text and leading dots are dropped, the letter case is kept: "
// .PDF" becomes "PDF".
void TMethImportDocuments::SetFileType(const QString& Extension)
{
    using namespace Meth_ImportDocuments_impl;
    QString extension = Extension.trimmed();
    while (extension.startsWith(u'.'))
        extension.remove(0, 1);
    // The type is cleared and the dependent lists are rebuilt before the throw, so that the form
    // shows no type at all and not the files of the previous one. The message quotes the text as
    // it was entered.
    if (!PlainExtension(extension)) {
        tbx_FileType->setText(QString());
        FFileType.clear();
        UpdateDocumentType();
        UpdateFileList();
        throw EKolvexError::CreateResFmt(kMsgBadExtension, {Extension});
    }
    tbx_FileType->setText(extension);
    // Pressing Enter and then leaving the edit applies the same text twice; this stops the second
    // search of the folder. The comparison heeds letter case, so "pdf" after "PDF" counts as a
    // change.
    if (extension == FFileType)
        return;
    FFileType = extension;
    UpdateDocumentType();
    UpdateFileList();
}

// Rebuilds what depends on the extension or on the core-photo option. It has to run again after a
// change of either, and after new description types were registered.
void TMethImportDocuments::UpdateDocumentType()
{
    using namespace Meth_ImportDocuments_impl;
    DescView->clear();
    // Reset first, because without a database or an extension the query below is skipped and the
    // flags of the previous type would stay in force.
    FAddInfo = TADCAddObjectInfo();
    const QString extension = FFileType;
    const bool depth = cbx_depth->isChecked();
    if (FCurrentDatabase && !extension.isEmpty())
        FCurrentDatabase->DOCUMENTS_GetTypeInfo(extension, FAddInfo);
    const QString allowed = depth ? kDepthDescriptions : FAddInfo.Descriptors;
    lbl_RegisterDocDescr->setText(GetResMessageFmt(kMsgOnlyDescriptions, {allowed}));
    // No extension yet is not an error: the red text stays hidden, but no descriptions are listed
    // either.
    const bool storable = extension.isEmpty() || FAddInfo.CanAdd;
    lbl_FileTypeError->setVisible(!storable);
    if (!extension.isEmpty() && storable) {
        // A value of 1 ticks the box and 2 clears it. Other values leave the user's choice alone,
        // and SetControls lets the box be changed only at 0.
        if (FAddInfo.ZipOption == 1)
            cbx_Zip->setChecked(true);
        else if (FAddInfo.ZipOption == 2)
            cbx_Zip->setChecked(false);
        // When just one way of storing is permitted, the selection moves there; with both
        // permitted it stays where the user put it.
        if (!FAddInfo.CanStoreInDB && FAddInfo.CanStoreLink)
            rbt_SaveAsLink->setChecked(true);
        else if (!FAddInfo.CanStoreLink && FAddInfo.CanStoreInDB)
            rbt_SaveAsFile->setChecked(true);
        if (!FAddInfo.EditDocument)
            cbx_Overwrite->setChecked(false);
        FillDescriptions();
    }
    const bool none = DescView->topLevelItemCount() == 0;
    DescView->setVisible(!none);
    // Registering is offered only for a type that can be stored; for others the red error text is
    // shown instead.
    pan_RegisterDocDescr->setVisible(none && !extension.isEmpty() && storable);
    // A single description type is selected right away, as there is nothing to choose and OK needs
    // a selection.
    if (DescView->topLevelItemCount() == 1)
        DescView->setCurrentItem(DescView->topLevelItem(0));
    SetControls();
}

void TMethImportDocuments::FillDescriptions()
{
    using namespace Meth_ImportDocuments_impl;
    const QSignalBlocker block(DescView);
    DescView->clear();
    if (!FCurrentDatabase)
        return;
    const QStringList only = DescriptorList(cbx_depth->isChecked() ? kDepthDescriptions : FAddInfo.Descriptors);
    QList<QTreeWidgetItem*> items;
    for (const TKolvexObjectTypeEntry& entry : DocumentDescriptionTypes(&FCurrentDatabase->DatabaseOTD(), only)) {
        // An entry without a name shows its descriptor in both columns. The item is created
        // without a tree, so until it is added below only the list refers to it.
        auto* item = new TSortItem(QStringList{entry.Name.isEmpty() ? entry.Descriptor : entry.Name, entry.Descriptor});
        item->setData(0, kDescriptorRole, entry.Descriptor);
        items.append(item);
    }
    // Sorted by hand, since this tree, unlike DestFields, has no sorting of its own switched on.
    std::sort(items.begin(), items.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return a->text(0).compare(b->text(0), Qt::CaseInsensitive) < 0;
    });
    // From here on the tree owns the items, and its clear deletes them.
    DescView->addTopLevelItems(items);
}

void TMethImportDocuments::SpeedSelDirClick()
{
    using namespace Meth_ImportDocuments_impl;
    // The dialog starts at the current folder; a false result leaves folder and file list as they
    // were.
    QString folder = FSourceDir;
    if (EFO_SelectFolderRecent(MessageText(kMsgFolder), folder, kRegKey, false))
        SetSourceDir(folder);
}

void TMethImportDocuments::SetSourceDir(const QString& Folder)
{
    using namespace Meth_ImportDocuments_impl;
    FSourceDir = Folder;
    // Only the label gets the separators of the platform; FSourceDir keeps the path as it was
    // passed in.
    lbl_Chose->setText(FSourceDir.isEmpty() ? MessageText(kMsgNoFolder) : QDir::toNativeSeparators(FSourceDir));
    UpdateFileList();
}

void TMethImportDocuments::UpdateFileList()
{
    using namespace Meth_ImportDocuments_impl;
    FFileList.clear();
    const QString extension = FFileType;
    // Without a valid extension or an existing folder the list stays empty, the count shows 0 and
    // OK is disabled. For "pdf" the mask becomes "*.pdf".
    if (!extension.isEmpty() && PlainExtension(extension) && !FSourceDir.isEmpty() && QFileInfo(FSourceDir).isDir()) {
        TStringList files;
        EFO_ListFilesInTree(FSourceDir, u"*."_s + extension, files, cbx_SubFolders->isChecked(), true);
        FFileList = files.ToQStringList();
    }
    lbl_FileCount->setText(GetResMessageFmt(kMsgFileCount, {QString::number(FFileList.size())}));
    SetControls();
}

// Derives the enabled states from the current fields and widgets and changes no settings, so it
// can be called at any time and as often as needed.
void TMethImportDocuments::SetControls()
{
    if (!ButtonOK)
        return;
    const bool field = !DestFields->selectedItems().isEmpty();
    // isVisibleTo asks whether the list would be visible if the form were shown. A plain isVisible
    // would be false for as long as the form itself is not on screen.
    const bool description = !DescView->selectedItems().isEmpty() && DescView->isVisibleTo(this);
    ButtonOK->setEnabled(!FPath.isEmpty() && field && !FFileList.isEmpty() && description);
    cbx_Overwrite->setEnabled(FAddInfo.EditDocument);
    // As long as no type that can be added is known, both buttons stay enabled; after that only
    // the permitted ways do.
    rbt_SaveAsFile->setEnabled(FAddInfo.CanStoreInDB || !FAddInfo.CanAdd);
    rbt_SaveAsLink->setEnabled(FAddInfo.CanStoreLink || !FAddInfo.CanAdd);
    cbx_Zip->setEnabled(FAddInfo.CanAdd && FAddInfo.ZipOption == 0 && rbt_SaveAsFile->isChecked());
    const bool depth = cbx_depth->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{spd_Info, spd_SetDefaultRegEx, ddl_RegExStandards})
        widget->setEnabled(depth);
}

// Returns an empty string if there is no configuration or it has no folder; callers then go
// without a file. The path returned need not exist, which cbx_depthClick checks for itself.
QString TMethImportDocuments::RegExConfigFile()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const QString folder = config && config->ConfigSystem() ? config->ConfigSystem()->ConfigFolder() : QString();
    if (folder.isEmpty())
        return {};
    return EFO_FindPathNoCase(QDir(folder).filePath(Meth_ImportDocuments_impl::kConfigFile));
}

QString TMethImportDocuments::RegExDownloadUrl()
{
    return MakerDownloadServerBaseUrl() + Meth_ImportDocuments_impl::kDownloadPath;
}

void TMethImportDocuments::cbx_depthClick()
{
    using namespace Meth_ImportDocuments_impl;
    // Runs before the early return, because the permitted descriptions change when the option is
    // switched off as well.
    UpdateDocumentType();
    if (!cbx_depth->isChecked())
        return;
    // Starts from an empty list, so that after a declined download or a failed load the box does
    // not offer formats from an earlier click.
    FRegExStandards = TK_Kolvex::CreateRoot<TKClass_DocumentImportRegExStandards>();
    ListRegExStandards();
    const QString file = RegExConfigFile();
    if (file.isEmpty())
        return;
    // Noted before the download, as the file exists afterwards in either case. The handler below
    // needs it to tell a fresh download from a file that was already there, which is kept even if
    // it cannot be loaded.
    const bool download = !QFileInfo::exists(file);
    if (download && !DownloadRegExStandards(file))
        return;
    try {
        LoadRegExStandards(file);
    } catch (...) {
        // A download that is no stream of import formats is not kept.
        if (download)
            QFile::remove(file);
        throw;
    }
}

// Fetches the file only after the user says yes. False means declined, failed or no file at the
// end, and the caller then leaves the list of formats empty.
bool TMethImportDocuments::DownloadRegExStandards(const QString& FileName)
{
    using namespace Meth_ImportDocuments_impl;
    if (KolvexInteraction().Ask(GetResMessageFmt(kMsgConfigMissing, {kConfigFile}), MessageText(kMsgConfigMissingCaption),
                                {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return false;
    // The configuration folder may not exist yet, and the download needs a place to write to.
    QDir().mkpath(QFileInfo(FileName).absolutePath());
    // Named, so that it lives until the method returns and covers the transfer below; a nameless
    // temporary would restore the old cap at once.
    const TTransferCap cap(kMaxRegExDownloadBytes);
    return KolvexHTTP().GetFile(kMsgDownload, RegExDownloadUrl(), FileName) && QFileInfo::exists(FileName);
}

void TMethImportDocuments::LoadRegExStandards(const QString& FileName)
{
    // Loaded into a new object that replaces the current one only on success. If loading throws,
    // FRegExStandards and the box keep their contents.
    TKOwned<TKClass_DocumentImportRegExStandards> formats =
        TK_Kolvex::CreateRoot<TKClass_DocumentImportRegExStandards>();
    formats->LoadKolvexClassFromFile(FileName, true);
    FRegExStandards = std::move(formats);
    ListRegExStandards();
}

void TMethImportDocuments::ListRegExStandards()
{
    const QSignalBlocker block(ddl_RegExStandards);
    ddl_RegExStandards->clear();
    if (!FRegExStandards)
        return;
    // By name; each entry keeps the format's position.
    QList<qsizetype> order;
    // Sorts positions and not the formats themselves, whose order stays as stored. With "b" at 0
    // and "A" at 1 the box shows A with data 1, then b with data 0. Equal names keep their stored
    // order.
    for (qsizetype i = 0; i < FRegExStandards->Count(); ++i)
        order.append(i);
    std::stable_sort(order.begin(), order.end(), [this](qsizetype a, qsizetype b) {
        return FRegExStandards->Format(a)->UserClassName().compare(FRegExStandards->Format(b)->UserClassName(),
                                                                   Qt::CaseInsensitive) < 0;
    });
    // The first format is selected unless one is marked as default; of several defaults the first
    // by name wins. An empty list gives -1, no selection.
    int selected = order.isEmpty() ? -1 : 0;
    bool hasDefault = false;
    for (qsizetype index : std::as_const(order)) {
        const TKClass_DocumentImportRegExStandard* format = FRegExStandards->Format(index);
        if (format->IsDefault() && !hasDefault) {
            hasDefault = true;
            // The count before the insertion is the index the new entry is about to get.
            selected = ddl_RegExStandards->count();
        }
        ddl_RegExStandards->addItem(format->UserClassName(), qlonglong(index));
    }
    ddl_RegExStandards->setCurrentIndex(selected);
}

QString TMethImportDocuments::SelectedExpression() const
{
    if (!cbx_depth->isChecked() || !FRegExStandards)
        return {};
    // The box is sorted by name, so its row is no position in the list; the position comes from
    // the entry's data.
    const qsizetype index = ddl_RegExStandards->currentIndex() < 0 ? -1 : ddl_RegExStandards->currentData().toLongLong();
    if (index < 0 || index >= FRegExStandards->Count())
        return {};
    return FRegExStandards->Format(index)->RegEx();
}

void TMethImportDocuments::spd_InfoClick()
{
    using namespace Meth_ImportDocuments_impl;
    // The preview applies the expression to the files found, so without files there is only a
    // message.
    if (FFileList.isEmpty()) {
        KolvexInteraction().Inform(MessageText(kMsgNoFile), MessageText(kMsgInformation), mtInformation);
        return;
    }
    TKOwned<TKClass_DocImportDepths> depths = TK_Kolvex::CreateRoot<TKClass_DocImportDepths>();
    depths->ProcessExpression(FFileList, SelectedExpression());
    EditPropertiesDialog(depths.get(), MessageText(kMsgPreview), nullptr, GetCenterPos(), ewpt_Center,
                         tprop_ShowDisabled, -1, -1, 0);
}

void TMethImportDocuments::spd_SetDefaultRegExClick()
{
    using namespace Meth_ImportDocuments_impl;
    if (!FRegExStandards)
        FRegExStandards = TK_Kolvex::CreateRoot<TKClass_DocumentImportRegExStandards>();
    // The dialog edits a copy, so leaving it without confirming keeps the current formats as they
    // are.
    TKOwned<TK_Kolvex> copy = FRegExStandards->CreateCopy();
    if (!EditPropertiesDialog(copy.get(), MessageText(kMsgFormats), nullptr, GetCenterPos(), ewpt_Center, {}, -1, -1, 0))
        return;
    FRegExStandards->AssignClass(copy.get());
    ListRegExStandards();
    const QString file = RegExConfigFile();
    // Without a configuration folder the edited formats live only in this form. Once saved, the
    // file is found the next time the option is ticked, and no download is offered.
    if (!file.isEmpty()) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        FRegExStandards->SaveKolvexClassToFile(file);
    }
}

void TMethImportDocuments::btn_RegisterDocDescrClick()
{
    using namespace Meth_ImportDocuments_impl;
    if (!FCurrentDatabase)
        return;
    ShowDocumentRegistrationDialog(FCurrentDatabase, cbx_depth->isChecked() ? DescriptorList(kDepthDescriptions)
                                                                            : QStringList());
    // A type registered in the dialog may now fill the list and make the panel disappear, so both
    // are worked out again.
    UpdateDocumentType();
}

// Returns the descriptor, not the displayed name, or an empty string without a selection;
// ButtonOKClick rejects the empty one.
QString TMethImportDocuments::SelectedDescription() const
{
    const QList<QTreeWidgetItem*> selected = DescView->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->data(0, Meth_ImportDocuments_impl::kDescriptorRole).toString();
}

// Takes a snapshot of the form, so the import works on values and does not read the widgets.
// Lacking selections become empty strings and are not reported here.
TDocumentImportParams TMethImportDocuments::ImportParams() const
{
    TDocumentImportParams params;
    params.DocumentName = tbx_DocName->text().trimmed();
    params.FileExtension = FFileType;
    const QList<QTreeWidgetItem*> fields = DestFields->selectedItems();
    params.MappingField = fields.isEmpty() ? QString() : fields.first()->text(1);
    params.TreePath = tbx_Path->text().trimmed();
    params.RegularExpression = SelectedExpression();
    params.Description = SelectedDescription();
    params.FileList = FFileList;
    // Widened before multiplying: a size of 4194304 gives 4294967296, which no longer fits into 32
    // bits.
    params.MaxSize = qint64(FAddInfo.MaxDBSize) * 1024;
    quint8 options = 0;
    // Zip counts only together with saving as a file; for links a ticked box is ignored. File, zip
    // and the core-photo option together set three flags in the one value.
    if (rbt_SaveAsFile->isChecked()) {
        options |= TKClass_KQQuery::tido_SaveAsFile;
        if (cbx_Zip->isChecked())
            options |= TKClass_KQQuery::tido_Zip;
    }
    // The box can be disabled because the type does not permit editing, so a tick alone is not
    // enough.
    if (cbx_Overwrite->isChecked() && cbx_Overwrite->isEnabled())
        options |= TKClass_KQQuery::tido_Overwrite;
    if (cbx_depth->isChecked())
        options |= TKClass_KQQuery::tido_Depth;
    params.Options = options;
    return params;
}

// Dereferences FCurrentDatabase, so the caller has to make sure that it is set, as ButtonOKClick
// does. Protocol is passed by reference and keeps its entries even if the import throws.
void TMethImportDocuments::ImportDocumentFiles(TKClass_KQQuery& Query, const TDocumentImportParams& Params,
                                               TStringList& Protocol)
{
    Query.OBJECTS_ImportDocumentFiles(Params.DocumentName, Params.FileExtension, Params.MappingField, Params.TreePath,
                                      Params.RegularExpression, Params.Description, Params.FileList, Protocol,
                                      *FCurrentDatabase, Params.MaxSize, Params.Options);
}

void TMethImportDocuments::ButtonOKClick()
{
    using namespace Meth_ImportDocuments_impl;
    if (!FCurrentDatabase || !FCurrentQuery || !ButtonOK->isEnabled())
        return;
    const TDocumentImportParams params = ImportParams();
    // Checked before the query is executed, so a missing description type is reported without that
    // wait and before any file is imported.
    if (params.Description.isEmpty() || !FCurrentDatabase->DatabaseOTD().HasObjectType(params.Description))
        throw EKolvexError::CreateRes(kMsgNoDescriptionType);
    // This call may have to execute the query first, during which the user can cancel; hence the
    // check for that before the import starts.
    auto* query = dynamic_cast<TKClass_KQQuery*>(FCurrentQuery->ExecutedObjectQueryNeeded());
    if (!query || !query->IsExecuted() || KolvexInteraction().ActionCancelled())
        return;
    TStringList protocol;
    // An error is held back so that the protocol of what was done up to then is still shown. It is
    // thrown on afterwards, which skips the closing of the form and the refresh.
    std::exception_ptr error;
    try {
        ImportDocumentFiles(*query, params, protocol);
    } catch (...) {
        error = std::current_exception();
    }
    ShowListAsProtocol(protocol, MessageText(kMsgProtocol), MessageText(kMsgProtocol), MessageText(kMsgLogFilter), 600,
                       800);
    if (error)
        std::rethrow_exception(error);
    // Copied to a local variable, so the refresh after the modal result does not depend on the
    // form's member any more.
    TKOM_Elementar* node = FCurrentQuery;
    SetModalResult(mrOk);
    node->Refresh(false, false);
}

void TMethImportDocuments::CallHelp()
{
    ShowHelpTopic(Meth_ImportDocuments_impl::kHelpTopic);
}
