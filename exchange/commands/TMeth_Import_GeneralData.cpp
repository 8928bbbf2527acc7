/*
 * Turns a text mapping of destination fields to source columns into an import that updates the
 * hits of a query or creates new objects. TakeNode fixes the mode for the form: a set
 * CurrentProject means create mode, and nearly every later branch asks for it through CreateMode.
 * The two lists serve to compose mapping lines; what is saved, loaded and imported is the text in
 * EDID and MemoImport. Import then hands this text and the preview's rows to ImportUpdate or
 * ImportCreate and shows the protocol. SetButtonStates derives the enabled buttons from the
 * controls' current contents, so it must run after each change to them.
 */
#include "exchange/commands/TMeth_Import_GeneralData.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/imports/KolvexImport.h"
#include "exchange/imports/frames/KolvexImportFilePreview.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/KolvexObjectExchangeServices.h"
#include "projects/TK_DatabaseProject.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/K3_TC.h"
#include "tables/TK_Table.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexProtokoll.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMeth_Import_GeneralData_impl {
namespace {

constexpr quint16 kMsgTitle = 4143;           // "Import general data"
constexpr quint16 kMsgLongName = 6301;
constexpr quint16 kMsgFieldName = 6947;
constexpr quint16 kMsgObjectLink = 4140;
constexpr quint16 kMsgImportColumns = 4141;
constexpr quint16 kMsgSource = 3564;
constexpr quint16 kMsgDestination = 4139;
constexpr quint16 kMsgAutomatic = 1038;
constexpr quint16 kMsgSave = 1374;
constexpr quint16 kMsgLoad = 1323;
constexpr quint16 kMsgPreview = 7976;
constexpr quint16 kMsgImport = 1688;
constexpr quint16 kMsgClose = 1659;
constexpr quint16 kMsgHelp = 2684;
constexpr quint16 kMsgWhichType = 4153;
constexpr quint16 kMsgDefaultUnit = 5876;
constexpr quint16 kMsgSI = 2822;
constexpr quint16 kMsgUS = 2823;
constexpr quint16 kMsgChooseType = 4162;
constexpr quint16 kMsgNewObjects = 1597;      // "New objects created / imported at"
constexpr quint16 kMsgProtocol = 6634;
constexpr quint16 kMsgLogFilter = 2773;
constexpr qint32 kHelpTopic = 7174;
const QString kRegKey = u"ImportGeneralData"_s;
const QString kIniFilter = u"*.ini|*.ini"_s;
const QString kSectionLink = u"Object link"_s;
const QString kSectionColumns = u"Import columns"_s;
// FillDestFields leaves these fields out of the destination list, so neither the link and import
// buttons nor the automatic assignment can offer them.
const QStringList kSystemFields{u"PRJ_ID"_s, u"LOCID"_s, u"RECID"_s};

// Item data role on column 0 of a destination row that holds the short field name. The mapping
// lines are built from it and not from the displayed long name.
constexpr int kShortRole = Qt::UserRole;

// Runs the body of a slot and stops any exception there, because Qt does not support exceptions
// that leave a slot and pass through its event loop. The handler has to be called inside the catch
// block, while the exception is still the current one.
template <class F>
void Guarded(QObject* Sender, F&& Handler)
{
    try {
        Handler();
    } catch (...) {
        HandleCurrentException(Sender);
    }
}

// Sorts by the text of the sorted column without regard to letter case.
class TDestItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override
    {
        // An item that belongs to no tree has no sort column and is compared by its first one.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
    }
};

QString WithColon(quint16 msg)
{
    return MessageText(msg) + u':';
}

} // namespace
} // namespace TMeth_Import_GeneralData_impl

TMeth_Import_GeneralData::TMeth_Import_GeneralData(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    using namespace TMeth_Import_GeneralData_impl;
    setObjectName(u"Meth_Import_GeneralData"_s);
    resize(935, 700);
    // Each button gets the form as parent, which deletes it, and an object name equal to its
    // member name.
    const auto button = [this](const QString& name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        return b;
    };
    LBHeader = new QLabel(this);
    LBHeader->setObjectName(u"LBHeader"_s);
    LBHeader->setWordWrap(true);
    auto* previewPanel = new QWidget(this);
    previewPanel->setObjectName(u"PNPreview"_s);
    auto* previewLayout = new QVBoxLayout(previewPanel);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    ImportFilePreview = new TKolvexImportFilePreview(previewPanel);
    previewLayout->addWidget(ImportFilePreview);

    LBoxSource = new QListWidget(this);
    LBoxSource->setObjectName(u"LBoxSource"_s);
    DestFields = new QTreeWidget(this);
    DestFields->setObjectName(u"DestFields"_s);
    DestFields->setColumnCount(2);
    DestFields->setRootIsDecorated(false);
    DestFields->setSortingEnabled(true);
    DestFields->sortByColumn(0, Qt::AscendingOrder);
    LBLink = new QLabel(this);
    EDID = new QLineEdit(this);
    EDID->setObjectName(u"EDID"_s);
    BTLink = button(u"BTLink"_s);
    LBImport = new QLabel(this);
    MemoImport = new QPlainTextEdit(this);
    MemoImport->setObjectName(u"MemoImport"_s);
    BTImport = button(u"BTImport"_s);
    BTAuto = button(u"BTAuto"_s);
    BTSave = button(u"BTSave"_s);
    BTLoad = button(u"BTLoad"_s);
    BTPreview = button(u"BTPreview"_s);
    ButtonOK = button(u"ButtonOK"_s);
    ButtonCancel = button(u"ButtonCancel"_s);
    ButtonHelp = button(u"ButtonHelp"_s);
    PNCreate = new QWidget(this);
    PNCreate->setObjectName(u"PNCreate"_s);
    DDObjectTypes = new QComboBox(PNCreate);
    DDObjectTypes->setObjectName(u"DDObjectTypes"_s);
    RBSI = new QRadioButton(PNCreate);
    RBSI->setObjectName(u"RBSI"_s);
    // Radio buttons with the same parent exclude each other, so one unit system is chosen from the
    // start. ImportCreate therefore needs to look at RBUS alone.
    RBSI->setChecked(true);
    RBUS = new QRadioButton(PNCreate);
    RBUS->setObjectName(u"RBUS"_s);
    auto* create = new QGridLayout(PNCreate);
    create->setContentsMargins(0, 0, 0, 0);
    create->addWidget(new QLabel(MessageText(kMsgWhichType), PNCreate), 0, 0);
    create->addWidget(DDObjectTypes, 0, 1);
    create->addWidget(new QLabel(WithColon(kMsgDefaultUnit), PNCreate), 1, 0);
    auto* units = new QHBoxLayout;
    units->addWidget(RBSI);
    units->addWidget(RBUS);
    create->addLayout(units, 1, 1);

    auto* mapping = new QGridLayout;
    mapping->addWidget(new QLabel(WithColon(kMsgSource), this), 0, 0);
    mapping->addWidget(new QLabel(WithColon(kMsgDestination), this), 0, 2);
    // The source list, the button column and the destination list each span grid rows 1 to 3,
    // which is why the link line continues in row 4.
    mapping->addWidget(LBoxSource, 1, 0, 3, 1);
    auto* links = new QVBoxLayout;
    links->addWidget(BTLink);
    links->addWidget(BTImport);
    links->addWidget(BTAuto);
    links->addStretch();
    mapping->addLayout(links, 1, 1, 3, 1);
    mapping->addWidget(DestFields, 1, 2, 3, 1);
    mapping->addWidget(LBLink, 4, 0);
    mapping->addWidget(EDID, 4, 1, 1, 2);
    mapping->addWidget(LBImport, 5, 0);
    mapping->addWidget(MemoImport, 6, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BTSave, BTLoad})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {BTPreview, ButtonOK, ButtonCancel, ButtonHelp})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBHeader);
    // The preview and the mapping area have the same stretch and share the spare height; the other
    // parts keep their natural height.
    layout->addWidget(previewPanel, 1);
    layout->addWidget(PNCreate);
    layout->addLayout(mapping, 1);
    layout->addLayout(buttons);

    // Connects a button to a member function through Guarded, so the click handlers themselves may
    // throw.
    const auto onClick = [this](QPushButton* b, void (TMeth_Import_GeneralData::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { Guarded(this, [&] { (this->*handler)(); }); });
    };
    onClick(BTLink, &TMeth_Import_GeneralData::BTLinkClick);
    onClick(BTImport, &TMeth_Import_GeneralData::BTImportClick);
    onClick(BTAuto, &TMeth_Import_GeneralData::BTAutoClick);
    onClick(BTSave, &TMeth_Import_GeneralData::BTSaveClick);
    onClick(BTLoad, &TMeth_Import_GeneralData::BTLoadClick);
    onClick(BTPreview, &TMeth_Import_GeneralData::BTPreviewClick);
    onClick(ButtonOK, &TMeth_Import_GeneralData::ButtonOKClick);
    onClick(ButtonCancel, &TMeth_Import_GeneralData::ButtonCancelClick);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // filling the box in CreateMethodObjects does not trigger the handler.
    connect(DDObjectTypes, &QComboBox::activated, this, [this] { Guarded(this, [this] { DDObjectTypesClick(); }); });
    connect(LBoxSource, &QListWidget::itemSelectionChanged, this, [this] { SetButtonStates(); });
    connect(DestFields, &QTreeWidget::itemSelectionChanged, this, [this] { SetButtonStates(); });
    connect(EDID, &QLineEdit::textChanged, this, [this] { SetButtonStates(); });
    connect(MemoImport, &QPlainTextEdit::textChanged, this, [this] { SetButtonStates(); });

    // Texts.
    setWindowTitle(MessageText(kMsgTitle));
    DestFields->setHeaderLabels({MessageText(kMsgLongName), MessageText(kMsgFieldName)});
    LBLink->setText(WithColon(kMsgObjectLink));
    LBImport->setText(WithColon(kMsgImportColumns));
    BTLink->setText(MessageText(kMsgObjectLink) + u" >"_s);
    BTImport->setText(MessageText(kMsgImportColumns) + u" >"_s);
    BTAuto->setText(MessageText(kMsgAutomatic));
    BTSave->setText(MessageText(kMsgSave));
    BTLoad->setText(MessageText(kMsgLoad));
    BTPreview->setText(MessageText(kMsgPreview));
    ButtonOK->setText(MessageText(kMsgImport));
    ButtonCancel->setText(MessageText(kMsgClose));
    ButtonHelp->setText(MessageText(kMsgHelp));
    RBSI->setText(MessageText(kMsgSI));
    RBUS->setText(MessageText(kMsgUS));
    for (QPushButton* b : {BTLink, BTImport, BTAuto, BTSave, BTLoad, BTPreview, ButtonOK, ButtonCancel, ButtonHelp})
        b->setToolTip(b->text());
    // The header joins three messages. TakeNode replaces the first one, 4150, by 4161 in create
    // mode and keeps the other two.
    LBHeader->setText(MessageText(4150) + u' ' + MessageText(4151) + u' ' + MessageText(4152));
    setMinimumSize(640, 480);
}

// The child widgets are deleted by the QWidget base destructor, after this body has run and the
// form's own part is gone. Callbacks that capture the form must be cut off before that.
TMeth_Import_GeneralData::~TMeth_Import_GeneralData()
{
    // The children report no changes to a form being destroyed.
    ImportFilePreview->OnChange = {};
    for (QObject* sender : std::initializer_list<QObject*>{LBoxSource, DestFields, EDID, MemoImport, DDObjectTypes})
        QObject::disconnect(sender, nullptr, this, nullptr);
    // SetButtonStates tests this pointer first and returns when it is null, so a late call does
    // not reach the other controls.
    ButtonOK = nullptr;
}

void TMeth_Import_GeneralData::CreateMethodObjects()
{
    ImportFilePreview->SetKolvexRegKey(TMeth_Import_GeneralData_impl::kRegKey);
    // The form itself adds nothing to LBoxSource. The preview is given the list to work on and
    // reports changes through OnChange, which brings the buttons up to date.
    ImportFilePreview->LBoxSourceFields = LBoxSource;
    ImportFilePreview->OnChange = [this](QObject*) { SetButtonStates(); };
    DDObjectTypes->clear();
    if (const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions()) {
        TStringList names;
        types->GetObjectTypeNames(names, -1, QString());
        QStringList entries;
        for (qsizetype i = 0; i < names.Count(); ++i)
            entries.append(names.Strings(i));
        // The names are copied into a QStringList so that they can be sorted without regard to
        // letter case.
        entries.sort(Qt::CaseInsensitive);
        DDObjectTypes->addItems(entries);
    }
    // Adding entries to an empty combo box selects the first one. Resetting the index leaves the
    // text empty, so Import asks for a type instead of using one nobody chose.
    DDObjectTypes->setCurrentIndex(-1);
    SetButtonStates();
}

bool TMeth_Import_GeneralData::LoadObjToMethod()
{
    // A node of another class, or none, becomes null in the cast, and TakeNode answers null with
    // false.
    return TakeNode(dynamic_cast<TKOM_Elementar*>(KOMClass()));
}

bool TMeth_Import_GeneralData::TakeNode(TKOM_Elementar* Node)
{
    // All node members are reset before the kind is examined. CreateMode looks only at
    // CurrentProject, so a value left from an earlier node would select the wrong mode.
    CurrentDatabase = Node ? Node->GetDatabase() : nullptr;
    CurrentQuery = nullptr;
    LocationsNode = nullptr;
    CurrentProject = nullptr;
    ProjectNode = nullptr;
    if (!Node || !CurrentDatabase)
        return false;
    if (Node->IsKOMNodeKind(komnk_ObjectQuery)) {
        CurrentQuery = Node;
        // The empty type restricts the fields to no particular object type. CurrentDatabase must
        // already be set, because without a type FillDestFields uses the definitions of the
        // database alone.
        FillDestFields(QString());
        PNCreate->setVisible(false);
    } else if (Node->IsKOMNodeKind(komnk_Objects)) {
        CurrentProject = Node->GetProjekt();
        ProjectNode = Node->GetProjektKnoten();
        if (!CurrentProject)
            return false;
        // ImportCreate later adds the node of the new group query below this one.
        LocationsNode = Node;
        // New objects have no existing counterpart to be matched with, so the link controls
        // disappear, and SetButtonStates does not demand a link in this mode.
        for (QWidget* widget : std::initializer_list<QWidget*>{LBLink, EDID, BTLink})
            widget->setVisible(false);
        LBHeader->setText(MessageText(4161) + u' ' + MessageText(4151) + u' ' + MessageText(4152));
        // The fields depend on the object type, so the list stays empty until DDObjectTypesClick
        // fills it.
        DestFields->clear();
    } else {
        return false;
    }
    SetButtonStates();
    return true;
}

// Serves object-type entries and field entries alike. For "Well [a] [ GEO ]" close is 15 and open
// is 9, so the 5 characters from position 10 are taken and trimmed to "GEO". Without a complete
// pair of brackets the result is empty, which the callers treat as no descriptor.
QString TMeth_Import_GeneralData::BracketDescriptor(const QString& Entry)
{
    const qsizetype close = Entry.lastIndexOf(u']');
    // lastIndexOf reads a start of -1 as the last character. Without the test for close, an
    // unclosed bracket as in "Well [GEO" would be found and taken for a pair.
    const qsizetype open = close < 0 ? -1 : Entry.lastIndexOf(u'[', close);
    return open < 0 ? QString() : Entry.mid(open + 1, close - open - 1).trimmed();
}

// Rebuilds the destination list for a type. The definitions of the database come first; the
// general ones step in for a named type when the database offers none, or when its definitions
// yield no field for that type.
void TMeth_Import_GeneralData::FillDestFields(const QString& ObjectType)
{
    DestFields->clear();
    // The cast works on the address, so definitions of another class give null here instead of an
    // exception.
    const auto* types = CurrentDatabase ? dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&CurrentDatabase->DatabaseOTD())
                                        : nullptr;
    if (!types && !ObjectType.isEmpty())
        types = ObjectTypeDefinitions();
    if (!types)
        return;
    TTableTypeSet tables;
    tables.set(1);
    TStringList names;
    types->GetFieldNames(names, tables, ObjectType, 0, eflf_longshort);
    if (names.Count() == 0 && !ObjectType.isEmpty() && ObjectTypeDefinitions())
        ObjectTypeDefinitions()->GetFieldNames(names, tables, ObjectType, 0, eflf_longshort);
    // With sorting on, every inserted row would be moved to its place at once. Switching it back
    // on after the loop sorts the list a single time.
    DestFields->setSortingEnabled(false);
    for (qsizetype i = 0; i < names.Count(); ++i) {
        const QString entry = names.Strings(i);
        const QString shortName = BracketDescriptor(entry);
        // An entry without a bracketed short name has nothing that could stand on the left of a
        // mapping line.
        if (shortName.isEmpty() || TMeth_Import_GeneralData_impl::kSystemFields.contains(shortName, Qt::CaseInsensitive))
            continue;
        // Cuts at the last opening bracket, so brackets inside the long name survive: "Depth [m]
        // [DEPTH]" gives the long name "Depth [m]" and the short name "DEPTH".
        QString longName = entry.left(entry.lastIndexOf(u'[')).trimmed();
        auto* item = new TMeth_Import_GeneralData_impl::TDestItem(DestFields, {longName, shortName});
        item->setData(0, TMeth_Import_GeneralData_impl::kShortRole, shortName);
    }
    DestFields->setSortingEnabled(true);
}

void TMeth_Import_GeneralData::DDObjectTypesClick()
{
    // Mapping lines already in MemoImport are kept when the type changes; just the list of fields
    // is replaced.
    FillDestFields(BracketDescriptor(DDObjectTypes->currentText()));
    SetButtonStates();
}

// Can be called at any time between construction and destruction, also from signals raised by the
// form's own changes to the controls.
void TMeth_Import_GeneralData::SetButtonStates()
{
    if (!ButtonOK)
        return;
    // An item can remain the current one after its selection has been removed, so both conditions
    // are tested. CurrentLine relies on this and asks for the current item alone.
    const bool sourceSelected = LBoxSource->count() > 0 && LBoxSource->currentItem() && LBoxSource->currentItem()->isSelected();
    const bool destSelected = DestFields->currentItem() && DestFields->currentItem()->isSelected();
    BTLink->setEnabled(sourceSelected && destSelected);
    BTImport->setEnabled(sourceSelected && destSelected);
    // Update mode needs an object link to find the hits; create mode is ready without one.
    const bool ready = CreateMode() || !EDID->text().trimmed().isEmpty();
    const bool memo = !MemoImport->toPlainText().trimmed().isEmpty();
    const bool data = ImportFilePreview->ImportHelper()->GetHasImportData();
    ButtonOK->setEnabled(ready && data && memo);
    BTPreview->setEnabled(ButtonOK->isEnabled());
    BTSave->setEnabled(ready && memo);
    // Automatic assignment is offered only while the memo is blank. It therefore switches itself
    // off after adding lines and returns when the memo is emptied.
    BTAuto->setEnabled(!memo && LBoxSource->count() > 0 && DestFields->topLevelItemCount() > 0);
}

QString TMeth_Import_GeneralData::CurrentLine() const
{
    const QTreeWidgetItem* dest = DestFields->currentItem();
    const QListWidgetItem* source = LBoxSource->currentItem();
    if (!dest || !source)
        return {};
    return dest->data(0, TMeth_Import_GeneralData_impl::kShortRole).toString() + u'=' + source->text();
}

void TMeth_Import_GeneralData::BTLinkClick()
{
    // There is a single object link, so a new one replaces the old text, whereas BTImportClick
    // appends its line to those already present.
    EDID->setText(CurrentLine());
}

void TMeth_Import_GeneralData::BTImportClick()
{
    const QString line = CurrentLine();
    if (!line.isEmpty())
        MemoImport->appendPlainText(line);
}

// Proposes a line for each source column that matches a field by short or long name, ignoring
// letter case; columns without a match are left out. The column "Depth" with a field DEPTH gives
// "DEPTH=DEPTH", and "Total depth" matching the long name of a field TD gives "TD=TOTAL DEPTH".
void TMeth_Import_GeneralData::BTAutoClick()
{
    QStringList lines;
    for (int s = 0; s < LBoxSource->count(); ++s) {
        const QString column = LBoxSource->item(s)->text().toUpper();
        QString shortMatch;
        QString longMatch;
        // All fields are scanned even after a long name has matched, because a later row may match
        // by short name, and that takes precedence. Within each kind the first match counts.
        for (int d = 0; d < DestFields->topLevelItemCount(); ++d) {
            const QTreeWidgetItem* item = DestFields->topLevelItem(d);
            const QString shortName = item->data(0, TMeth_Import_GeneralData_impl::kShortRole).toString();
            if (shortMatch.isEmpty() && shortName.compare(column, Qt::CaseInsensitive) == 0)
                shortMatch = shortName;
            if (longMatch.isEmpty() && item->text(0).compare(column, Qt::CaseInsensitive) == 0)
                longMatch = shortName;
        }
        if (!shortMatch.isEmpty())
            lines.append(column + u'=' + column);
        else if (!longMatch.isEmpty())
            lines.append(longMatch + u'=' + column);
    }
    for (const QString& line : std::as_const(lines))
        MemoImport->appendPlainText(line);
    SetButtonStates();
}

// Delivers the mapping in its order in the memo, trimmed and without blank lines. Saving and both
// kinds of import read it from here, so a saved file contains the same lines an import would use.
QStringList TMeth_Import_GeneralData::MappingLines() const
{
    QStringList lines;
    for (const QString& line : MemoImport->toPlainText().split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    return lines;
}

void TMeth_Import_GeneralData::SaveMapping(const QString& FileName) const
{
    using namespace TMeth_Import_GeneralData_impl;
    TExtMemIniFile ini(FileName);
    // Erased in both modes: when create mode saves over a file from update mode, the old link must
    // not stay behind.
    ini.EraseSection(kSectionLink);
    if (!CreateMode())
        ini.WriteSectionValues(kSectionLink, EDID->text().trimmed());
    TStringList lines;
    for (const QString& line : MappingLines())
        lines.Add(line);
    ini.WriteSectionValues(kSectionColumns, lines);
    ini.UpdateFile();
}

void TMeth_Import_GeneralData::LoadMapping(const QString& FileName)
{
    using namespace TMeth_Import_GeneralData_impl;
    TExtIniFile ini(FileName);
    // A link stored in the file is ignored in create mode, where its field is hidden.
    if (!CreateMode())
        EDID->setText(ini.ReadSectionFirstLine(kSectionLink));
    TStringList lines;
    ini.ReadSectionValues(kSectionColumns, lines);
    QStringList text;
    for (qsizetype i = 0; i < lines.Count(); ++i)
        text.append(lines.Strings(i));
    // The loaded columns replace the memo's contents and are not added to them.
    MemoImport->setPlainText(text.join(u'\n'));
    SetButtonStates();
}

void TMeth_Import_GeneralData::BTSaveClick()
{
    using namespace TMeth_Import_GeneralData_impl;
    QString fileName;
    // A cancelled dialog leaves everything as it was. Saving and loading pass the same registry
    // key to their dialogs.
    if (EFO_SaveFileDialog(kIniFilter, fileName, kRegKey, false))
        SaveMapping(fileName);
}

void TMeth_Import_GeneralData::BTLoadClick()
{
    using namespace TMeth_Import_GeneralData_impl;
    QString fileName;
    if (EFO_OpenFileDialog(kIniFilter, fileName, kRegKey))
        LoadMapping(fileName);
}

void TMeth_Import_GeneralData::ButtonOKClick()
{
    Import(false);
}

void TMeth_Import_GeneralData::BTPreviewClick()
{
    // Takes the same path as the real import, with the same checks and the same protocol; only the
    // flag passed down differs.
    Import(true);
}

void TMeth_Import_GeneralData::ButtonCancelClick()
{
    ImportFilePreview->ResetAll();
    SetModalResult(mrCancel);
}

void TMeth_Import_GeneralData::CallHelp()
{
    ShowHelpTopic(TMeth_Import_GeneralData_impl::kHelpTopic);
}

// Both early returns end without a protocol. An exception from either import also skips it and
// reaches Guarded in the click handler.
void TMeth_Import_GeneralData::Import(bool PreviewOnly)
{
    using namespace TMeth_Import_GeneralData_impl;
    // Marks the selected rows; without one it says so (4158).
    if (ImportFilePreview->EmptySelection())
        return;
    TStringList protocol;
    if (CreateMode()) {
        // The buttons do not check the chosen type in create mode, so it is checked here before
        // any work starts.
        if (BracketDescriptor(DDObjectTypes->currentText()).isEmpty()) {
            KolvexInteraction().Inform(MessageText(kMsgChooseType), MessageText(kMsgTitle), mtInformation);
            return;
        }
        ImportCreate(PreviewOnly, protocol);
    } else {
        ImportUpdate(PreviewOnly, protocol);
    }
    ShowListAsProtocol(protocol, MessageText(kMsgProtocol), WithColon(kMsgProtocol), MessageText(kMsgLogFilter), 800,
                       600);
}

void TMeth_Import_GeneralData::ImportUpdate(bool PreviewOnly, TStringList& Protocol)
{
    // CurrentQuery is set whenever TakeNode succeeded outside create mode. The cast gives null if
    // the node delivers no query of the expected class.
    auto* query = dynamic_cast<TKClass_KQQuery*>(CurrentQuery->ExecutedObjectQueryNeeded());
    // A query that was not executed, or an action the user cancelled, ends the update before any
    // object is touched.
    if (!query || !query->IsExecuted() || KolvexInteraction().ActionCancelled())
        return;
    TStringList columns;
    for (const QString& line : MappingLines())
        columns.Add(line);
    query->OBJECTS_ImportGeneralData(*ImportFilePreview->ImportHelper()->ImportData(), EDID->text().trimmed(),
                                     ImportFilePreview->GetDateFormat(), columns, Protocol, PreviewOnly);
}

// Imports the rows as new objects and collects them in a temporary group query. After a successful
// real import this query is entered in the project's definitions and shown as a node; after a
// preview it is simply dropped.
void TMeth_Import_GeneralData::ImportCreate(bool PreviewOnly, TStringList& Protocol)
{
    using namespace TMeth_Import_GeneralData_impl;
    const QString descriptor = BracketDescriptor(DDObjectTypes->currentText());
    const TUnitType units = RBUS->isChecked() ? tuc_imperial : tuc_metric;
    TKOwned<TKClass_KQQuery> group = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    group->SetQueryResultType(kqqrt_loc);
    group->SetQueryExecuteType(kqqet_group);
    // The time down to the second tells the groups of successive imports apart.
    group->SetQueryName(MessageText(kMsgNewObjects) + u' ' +
                        QDateTime::currentDateTime().toString(u"dd.MM.yyyy hh:mm:ss"_s));
    TStringList columns;
    for (const QString& line : MappingLines())
        columns.Add(line);
    TKolvexQueryImportResultGroup result(*group->GetQueryResult());
    bool succeeded = false;
    // Runs on both ways out and captures by reference, so it sees the value succeeded has by then.
    // If the objects were imported but adding the query raises, the tree still has to be checked
    // for a node of the new type.
    const auto newTypeNodes = [&] {
        if (succeeded && !PreviewOnly)
            if (auto* project = dynamic_cast<TKOMDB_Project*>(ProjectNode))
                project->CheckForNewLTP(descriptor);
    };
    try {
        succeeded = CurrentProject->OBJECT_ImportGeneralData(*ImportFilePreview->ImportHelper()->ImportData(), descriptor,
                                                             units, ImportFilePreview->GetDateFormat(), columns,
                                                             Protocol, result, PreviewOnly);
        if (succeeded && !PreviewOnly) {
            const QString pool = CurrentProject->ProjectParams()->PrjID();
            // A null result means that no definition was added, and then no node is created for
            // it.
            if (TPJO_PrjDefObj* added = CurrentDatabase->PRJDEF_AddQuery(*group, pool, CurrentProject->PrjDEF()))
                LocationsNode->AddNewQueryNode(added, kqqrt_loc);
        }
    } catch (...) {
        // Does the same closing work as the normal way out, then passes the exception on to
        // Guarded, which reports it.
        group.reset();
        newTypeNodes();
        throw;
    }
    group.reset();
    newTypeNodes();
}
