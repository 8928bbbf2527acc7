/*
 * Lets the user edit a dictionary in a grid of codes, parameters and types, with a detail panel
 * for the selected row. TMyDic is a snapshot of the rows as text lists, TEditDictModel serves it
 * to the grid and writes cell edits through to the dictionary objects, and TEditDict adds the
 * panel, searches and dialogs. Edits change the loaded dictionary in memory at once; DoFileSave
 * stores it, ReloadDictionary loads it afresh. After rows are added, renamed or removed PrepareDic
 * must run, because the snapshot holds raw pointers and fixed row numbers.
 */
#include "dictionaries/frames/meth_editdict.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/KolvexTranslationTypes.h"
#include "core/util/TextUtils.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeGrammar.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParamDef.h"
#include "dictionaries/TK_DictionaryParamDefs.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "dictionaries/frames/Dlg_Dicedit_Codeinput.h"
#include "dictionaries/frames/Dlg_Dicedit_Codetypes.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/frames/DLG_ALLG_DictionarySign.h"
#include "dictionaries/frames/DLG_GRF_BMPBackground.h"
#include "dictionaries/frames/DictionarySignControls.h"
#include "dictionaries/frames/Dlg_Dicedit_Showtree.h"
#include "dictionaries/frames/Dlg_SelectDicLang.h"
#include "dictionaries/frames/Dlg_SelectDicSettings.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Languages count from 1, and the texts of language n sit at index n - 1 of KlarTexte. The test
// also catches -1, which stands for no language chosen yet.
bool ValidLanguage(int language)
{
    return language >= 1 && language <= TMyDic::kLanguageCount;
}

bool StartsWithText(const QString& text, const char* prefix)
{
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

}   // namespace

// A trailing blank could not be seen in the grid and would be lost when the edited cell is
// trimmed, so a quote is put behind it: "m " is shown as "m '". EditDictParamStoredText takes the
// quote off again.
QString EditDictParamDisplayText(const QString& content)
{
    return content.endsWith(u' ') ? content + u'\'' : content;
}

// Only a final quote directly after a blank counts as the marker: "m '" becomes "m ", while "5'"
// and a lone "'" stay as they are. The length test comes first because the character before the
// quote is read.
QString EditDictParamStoredText(const QString& value)
{
    if (value.size() >= 2 && value.endsWith(u'\'') && value.at(value.size() - 2) == u' ')
        return value.left(value.size() - 1);
    return value;
}

// Lays the rows out as header, codes, parameters, types. With 10 codes, 3 parameters and 2 types,
// row 0 is the header, rows 1 to 10 are codes, 11 to 13 parameters and 14 to 15 types.
// InpCodeList, RowObjects, DbCodeList and the 128 text lists must grow in step, since one row
// number is used for them together; an entry appended to only some of them would shift the rest.
TMyDic::TMyDic(TKClass_Dictionary* dictionary)
{
    DefTrc = dictionary ? dictionary->Description()->LanguageID() : 0;
    // Row 0 has to exist in the lists before SetHeaders runs, because that method assigns to index
    // 0. The header has no object behind it, hence the null pointer.
    InpCodeList.append(QString());
    RowObjects.append(nullptr);
    DbCodeList.append(QString());
    for (QStringList& texts : KlarTexte)
        texts.append(QString());
    SetHeaders();
    // Without a dictionary, or with a default language outside the valid range, the lists keep
    // just their header row.
    if (!dictionary || !ValidLanguage(DefTrc))
        return;

    TKClass_DictionaryCodes* codes = dictionary->Codes();
    // A dictionary without codes is given one here, "D" with the text "Dummy", so that the grid
    // has a code row to select. The entry goes into the dictionary itself and not just into the
    // row lists.
    if (codes->Count() == 0) {
        auto* dummy = ObjectAs<TKClass_DictionaryCode>(codes->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
        dummy->SetCode(QStringLiteral("D"));
        dummy->GetCodeDefs()->LanguageCodeDefNeeded(quint16(DefTrc))->SetLong(QStringLiteral("Dummy"));
        dictionary->REFRESH_CodesRuntimes();
    }
    for (qsizetype i = 0; i < codes->Count(); ++i) {
        TKClass_DictionaryCode* code = codes->CodeItem(i);
        InpCodeList.append(code->Code());
        RowObjects.append(code);
        DbCodeList.append(code->CodeDB());
        const TKClass_DictionaryCodeDefs* defs = code->GetCodeDefs();
        for (int language = 1; language <= kLanguageCount; ++language) {
            // A language without a definition still gets an empty string appended, or its list
            // would fall behind the others and show texts in the wrong rows.
            const TKClass_DictionaryCodeDef* def = defs ? defs->FindCodeDef(quint16(language)) : nullptr;
            KlarTexte[language - 1].append(def ? def->Long() : QString());
        }
    }
    // CodeRows is the number of the last code row as well as the count, because codes start at row
    // 1. Tests such as row <= CodeRows rely on that.
    CodeRows = codes->Count();
    const TKClass_DictionaryParams* params = dictionary->Params();
    for (qsizetype i = 0; i < params->Count(); ++i) {
        TKClass_DictionaryParam* param = params->Param(i);
        InpCodeList.append(param->ParamName());
        RowObjects.append(param);
        DbCodeList.append(QString());
        const TKClass_DictionaryParamDefs* defs = param->GetParamDefs();
        for (int language = 1; language <= kLanguageCount; ++language) {
            const TKClass_DictionaryParamDef* def = defs ? defs->FindParamDef(quint16(language)) : nullptr;
            KlarTexte[language - 1].append(def ? EditDictParamDisplayText(def->Content()) : QString());
        }
    }
    ParamRows = params->Count();
    const TKClass_DictionaryTypeParams* types = dictionary->TypeParams();
    for (qsizetype i = 0; i < types->Count(); ++i) {
        TKClass_DictionaryTypeParam* type = types->TypeParam(i);
        // The row name is made from the type number, so type 5 appears as "$TYP5". CellEditable
        // recognises type rows by this prefix, and BtnNewCodeClick builds the same string to find
        // a row it has just added.
        InpCodeList.append(QStringLiteral("$TYP") + QString::number(type->TypeID()));
        RowObjects.append(type);
        DbCodeList.append(QString());
        // A type has a single name, which is listed under the default language; the other
        // languages get an empty string to stay in step.
        for (int language = 1; language <= kLanguageCount; ++language)
            KlarTexte[language - 1].append(language == DefTrc ? type->TypeName() : QString());
    }
}

QStringList* TMyDic::TextList(int language)
{
    return ValidLanguage(language) ? &KlarTexte[language - 1] : nullptr;
}

const QStringList* TMyDic::TextList(int language) const
{
    return ValidLanguage(language) ? &KlarTexte[language - 1] : nullptr;
}

void TMyDic::InsertTrc(int language)
{
    // Every list exists from the start; a language outside 1 to 128 has none.
    (void)language;
}

// Touches only row 0, so the captions can be renewed after a change of the interface language
// without rebuilding the rows.
void TMyDic::SetHeaders()
{
    InpCodeList[0] = GetResMessage(1778);
    DbCodeList[0] = GetResMessage(1779);
    const IKolvexTranslationTypes& types = KolvexTranslationTypes();
    for (int language = 1; language <= kLanguageCount; ++language)
        KlarTexte[language - 1][0] = GetResMessage(1780) + u' ' + types.GetTypeName(quint16(language));
}

TEditDictModel::TEditDictModel(QObject* parent) : QAbstractTableModel(parent) {}

// Building a new TMyDic reads the dictionary again. The model reset makes the view lose its
// current cell, so PrepareDic selects a row afterwards. FChanged is left as it is, which lets
// PrepareDic see edits made before the rebuild.
void TEditDictModel::SetDictionary(TKClass_Dictionary* dictionary, int shownLanguage, bool canEdit)
{
    beginResetModel();
    FDictionary = dictionary;
    FShownLanguage = shownLanguage;
    FCanEdit = canEdit;
    FMyDic = dictionary ? std::make_unique<TMyDic>(dictionary) : nullptr;
    FEmptyRows = 0;
    endResetModel();
}

// Gives a grid without a dictionary some blank rows. A negative count becomes 0, and while a
// dictionary is shown the count stays 0 whatever is asked for.
void TEditDictModel::SetEmptyRows(int rows)
{
    beginResetModel();
    FEmptyRows = FMyDic ? 0 : std::max(0, rows);
    endResetModel();
}

void TEditDictModel::SetShownLanguage(int language)
{
    beginResetModel();
    FShownLanguage = language;
    endResetModel();
}

// Model rows leave out the header row of the lists, so model row r is list row r + 1. Lists with
// 16 entries make 15 rows here.
int TEditDictModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return FMyDic ? int(FMyDic->RowCount() - 1) : FEmptyRows;
}

int TEditDictModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

// Blank rows from SetEmptyRows have no FMyDic behind them and yield an empty value for any role.
QVariant TEditDictModel::data(const QModelIndex& index, int role) const
{
    if (!FMyDic || !index.isValid())
        return {};
    const qsizetype gridRow = index.row() + 1;
    if (gridRow >= FMyDic->RowCount())
        return {};
    // The tooltip shows the default language's text in whichever column the mouse is, so that text
    // can be read while a translation is displayed.
    if (role == Qt::ToolTipRole) {
        const QStringList* texts = FMyDic->TextList(FMyDic->DefTrc);
        return texts ? QVariant(texts->at(gridRow)) : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case 0:
        return FMyDic->InpCodeList.at(gridRow);
    case 1:
        return FMyDic->DbCodeList.at(gridRow);
    default:
        if (const QStringList* texts = FMyDic->TextList(FShownLanguage))
            return texts->at(gridRow);
        return QString();
    }
}

QVariant TEditDictModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0:
        return GetResMessage(1778);
    case 1:
        return GetResMessage(1779);
    default:
        // Entry 0 of the shown language's list is its caption with the language name. The general
        // caption below serves when there is no dictionary or no valid language.
        if (FMyDic)
            if (const QStringList* texts = FMyDic->TextList(FShownLanguage))
                return texts->at(0);
        return GetResMessage(1780);
    }
}

// Decides which cells take typing; flags and setData both ask it. The code column is closed in any
// row. In a code row the DB code needs AllowCodeChange, and the text is open only in a language
// other than the default, whose text is changed through BtnChangeCodeClick. Parameter and type
// rows open just the text column. Row 0, the header, is ruled out at the start.
bool TEditDictModel::CellEditable(int column, qsizetype gridRow) const
{
    if (!FDictionary || !FMyDic || !FCanEdit || gridRow < 1 || gridRow >= FMyDic->RowCount())
        return false;
    const bool allowCodeChange = FDictionary->Description()->AllowCodeChange();
    const bool defaultLanguage = FShownLanguage == FMyDic->DefTrc;
    if (gridRow <= FMyDic->CodeRows) {
        if (column == 1)
            return allowCodeChange;
        return column == 2 && !defaultLanguage;
    }
    if (column != 2)
        return false;
    const QString name = FMyDic->InpCodeList.at(gridRow);
    // In the default language a parameter is open and a type needs AllowCodeChange. In another
    // language $TRNUMB and $TYP rows are closed, because StoreCell keeps a single text for them
    // and would ignore the input.
    if (defaultLanguage)
        return !(StartsWithText(name, "$TYP") && !allowCodeChange);
    return !StartsWithText(name, "$TRNUMB") && !StartsWithText(name, "$TYP");
}

Qt::ItemFlags TEditDictModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (CellEditable(index.column(), index.row() + 1))
        result |= Qt::ItemIsEditable;
    return result;
}

// Checks CellEditable again, as setData can be called without going through an editor. For a DB
// code the blanks inside are removed too, so "A 1" is stored as "A1".
bool TEditDictModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !CellEditable(index.column(), index.row() + 1))
        return false;
    QString text = TrimRightText(value.toString());
    if (index.column() == 1)
        text.remove(u' ');
    StoreCell(index.column(), index.row() + 1, text);
    Q_EMIT dataChanged(index, index);
    return true;
}

// Writes a value to the object behind the row and then to the snapshot, so the grid shows it
// without a rebuild. The class of the object decides where the value goes. Callers must have
// passed CellEditable, which keeps out row 0 and rows past the end.
void TEditDictModel::StoreCell(int column, qsizetype gridRow, const QString& value)
{
    FChanged = true;
    TK_Kolvex* object = FMyDic->RowObjects.at(gridRow);
    const bool defaultLanguage = FShownLanguage == FMyDic->DefTrc;
    const quint16 language = quint16(FShownLanguage);
    if (auto* code = ObjectAs<TKClass_DictionaryCode>(object)) {
        if (column == 1) {
            code->SetCodeDB(value);
            FMyDic->DbCodeList[gridRow] = value;
            // Returns here because the text list at the end of the method belongs to column 2;
            // going on would overwrite the code's text with its DB code.
            return;
        }
        TKClass_DictionaryCodeDefs* defs = code->GetCodeDefs();
        // Only a text that is not empty asks for a definition in this language. Clearing a cell
        // empties a definition that is there and adds none where there is none.
        if (!value.isEmpty())
            defs->LanguageCodeDefNeeded(language)->SetLong(value);
        else if (TKClass_DictionaryCodeDef* def = defs->FindCodeDef(language))
            def->SetLong(QString());
    } else if (auto* param = ObjectAs<TKClass_DictionaryParam>(object)) {
        // The object gets the text without the marker quote, while the snapshot keeps it: "m '" is
        // stored as "m " and goes on being shown as "m '".
        const QString stored = EditDictParamStoredText(value);
        // Such a parameter has one content for the whole dictionary, so it is set through the
        // default content and in the default language only.
        if (param->IsTRNUMBVar()) {
            if (!defaultLanguage)
                return;
            param->SetDefaultContent(stored);
        } else {
            TKClass_DictionaryParamDefs* defs = param->GetParamDefs();
            if (!stored.isEmpty())
                defs->LanguageParamDefNeeded(language)->SetContent(stored);
            else if (TKClass_DictionaryParamDef* def = defs->FindParamDef(language))
                def->SetContent(QString());
        }
    } else if (auto* type = ObjectAs<TKClass_DictionaryTypeParam>(object)) {
        if (!defaultLanguage)
            return;
        type->SetTypeName(value);
    }
    if (QStringList* texts = FMyDic->TextList(FShownLanguage))
        (*texts)[gridRow] = value;
}

namespace {

constexpr qint32 kHelpTopicEditDict = 3058;
constexpr int kEditDictColumnWidth = 100;
constexpr quint16 kMsgEditorCaption = 1797;
constexpr quint16 kMsgLastEntry = 1796;
constexpr quint16 kMsgCodeInTree = 5852;
constexpr quint16 kMsgEditDictSaveQuestion = 1760;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgEditDictSaved = 1872;
constexpr quint16 kMsgEditDictSaveCaption = 2428;
constexpr quint16 kMsgDependencies = 4129;
constexpr quint16 kMsgNoDependencies = 4174;

// The code grid: a blank typed into the DB-code column (column 1) does nothing, so that it
// opens no editor holding " " that Return would store as an empty DB code. Blanks inside an
// open editor are dropped when the cell is stored.
class TEditDictCodeTable final : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (state() != EditingState && currentIndex().column() == 1 && event->text() == QStringLiteral(" ")) {
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }
};

QToolButton* NewToolButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QPushButton* NewButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

}   // namespace

TEditDict::TEditDict(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("EditDict"));
    CaptionPanel = new QLabel(this);
    BTSave = NewToolButton(this, "BTSave");
    BTShowTree = NewToolButton(this, "BTShowTree");
    TBtn_DicSettings = NewToolButton(this, "TBtn_DicSettings");
    TBtn_Trcs = NewToolButton(this, "TBtn_Trcs");
    BTDep = NewToolButton(this, "BTDep");
    ButtonHelp = NewToolButton(this, "ButtonHelp");
    EdSearchCode = new QLineEdit(this);
    EdSearchCode->setObjectName(QStringLiteral("EdSearchCode"));
    EdSearchText = new QLineEdit(this);
    EdSearchText->setObjectName(QStringLiteral("EdSearchText"));
    GBCodeList = new QGroupBox(this);
    GBCodeList->setObjectName(QStringLiteral("GBCodeList"));
    Tabelle = new TEditDictCodeTable(GBCodeList);
    Tabelle->setObjectName(QStringLiteral("Tabelle"));
    Model = new TEditDictModel(this);
    Tabelle->setModel(Model);
    Tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabelle->setSelectionBehavior(QAbstractItemView::SelectItems);
    Tabelle->verticalHeader()->hide();
    Tabelle->horizontalHeader()->setStretchLastSection(true);
    Tabelle->setColumnWidth(0, kEditDictColumnWidth);
    Tabelle->setColumnWidth(1, kEditDictColumnWidth);
    BtnNewCode = NewButton(this, "BtnNewCode");
    BtnChangeCode = NewButton(this, "BtnChangeCode");
    BtnDeleteCode = NewButton(this, "BtnDeleteCode");
    BTCodeTypes = NewButton(this, "BTCodeTypes");
    for (QLabel*& panel : StatusPanels)
        panel = new QLabel(this);

    // BTCodeTypes must have been created by now, because CreateDetailPanel puts it into the
    // panel's own layout. The panel in turn has to exist before the scroll area further down takes
    // it in.
    CreateDetailPanel();

    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    for (QToolButton* button : {BTSave, TBtn_DicSettings, TBtn_Trcs, BTShowTree, BTDep, ButtonHelp})
        tools->addWidget(button);
    tools->addWidget(CaptionPanel, 1);
    layout->addLayout(tools);
    // The search fields lie over the code column and the text column.
    auto* codeList = new QVBoxLayout(GBCodeList);
    auto* search = new QHBoxLayout;
    search->setSpacing(0);
    // An empty widget as wide as the DB-code column, which has no search field. It pushes
    // EdSearchText over the text column.
    auto* searchGap = new QWidget(GBCodeList);
    search->addWidget(EdSearchCode);
    search->addWidget(searchGap);
    search->addWidget(EdSearchText, 1);
    EdSearchCode->setFixedWidth(kEditDictColumnWidth);
    searchGap->setFixedWidth(kEditDictColumnWidth);
    // Keeps the search row aligned when columns are dragged. Widening column 0 from 100 to 150
    // makes EdSearchCode 150 wide and moves the gap and the text field 50 to the right. The text
    // column takes the remaining width, so it needs no case.
    connect(Tabelle->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this, searchGap](int section, int, int width) {
                if (section == 0)
                    EdSearchCode->setFixedWidth(width);
                else if (section == 1)
                    searchGap->setFixedWidth(width);
            });
    codeList->addLayout(search);
    codeList->addWidget(Tabelle, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {BtnNewCode, BtnChangeCode, BtnDeleteCode})
        buttons->addWidget(button);
    buttons->addStretch();
    codeList->addLayout(buttons);
    auto* body = new QHBoxLayout;
    body->addWidget(GBCodeList, 1);
    auto* detailScroll = new QScrollArea(this);
    detailScroll->setObjectName(QStringLiteral("DetailScroll"));
    detailScroll->setWidgetResizable(true);
    detailScroll->setFrameShape(QFrame::NoFrame);
    detailScroll->setWidget(DetailPanel);
    detailScroll->setMaximumWidth(380);
    body->addWidget(detailScroll);
    layout->addLayout(body, 1);
    auto* status = new QHBoxLayout;
    for (QLabel* panel : StatusPanels)
        status->addWidget(panel, 1);
    layout->addLayout(status);

    // textEdited reports typing only, not setText or clear, so ClearMethod can empty both search
    // fields without moving the selection.
    connect(EdSearchCode, &QLineEdit::textEdited, this, [this] { EdSearchCodeChange(); });
    connect(EdSearchText, &QLineEdit::textEdited, this, [this] { EdSearchTextChange(); });
    connect(BtnNewCode, &QPushButton::clicked, this, [this] { BtnNewCodeClick(); });
    connect(BtnChangeCode, &QPushButton::clicked, this, [this] { BtnChangeCodeClick(); });
    connect(BtnDeleteCode, &QPushButton::clicked, this, [this] { BtnDeleteCodeClick(); });
    connect(BTCodeTypes, &QPushButton::clicked, this, [this] { BTCodeTypesClick(); });
    connect(BTSave, &QToolButton::clicked, this, [this] { BTSaveClick(); });
    connect(BTShowTree, &QToolButton::clicked, this, [this] { BTShowTreeClick(); });
    connect(TBtn_DicSettings, &QToolButton::clicked, this, [this] { TBtn_DicSettingsClick(); });
    connect(TBtn_Trcs, &QToolButton::clicked, this, [this] { TBtn_TrcsClick(); });
    connect(BTDep, &QToolButton::clicked, this, [this] { BTDepClick(); });
    connect(ButtonHelp, &QToolButton::clicked, this, [this] { CallHelp(); });
    // Has to come after setModel, which gives the table a new selection model; a connection to the
    // earlier one would stay silent.
    connect(Tabelle->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { SetControlStatus(); });
}

TEditDict::~TEditDict() = default;

// -1 means that no language has been chosen. SetControlStatus then treats the editor as closed,
// and PrepareDic falls back to the dictionary's default language.
void TEditDict::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    FOneTrcNumb = -1;
    FLastTrcNumb = -1;
}

// The right to edit is asked for each dictionary by its descriptor. Without a registration entry
// or a program configuration the answer is no, so the form opens for reading only.
bool TEditDict::CanEdit() const
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return FDicRegItem && config && config->CanEditDictionary(FDicRegItem->Descriptor());
}

// Cell edits raise the model's own flag, while the buttons, dialogs and the detail panel raise
// FDicChanged. Both have to be asked here and both cleared after saving.
bool TEditDict::DicChanged() const
{
    return FDicChanged || Model->Changed();
}

void TEditDict::SetControlResources()
{
    setWindowTitle(GetResMessage(FDicRegItem && !CanEdit() ? 1874 : 1870));
    BtnNewCode->setText(GetResMessage(1719));
    BtnChangeCode->setText(GetResMessage(1720));
    BtnDeleteCode->setText(GetResMessage(1721));
    BTCodeTypes->setText(GetResMessage(2675));
    const std::pair<QToolButton*, quint16> hints[] = {
        {BTSave, 1374}, {TBtn_DicSettings, 1869}, {TBtn_Trcs, 10012}, {BTShowTree, 2802}, {BTDep, 4129},
        {ButtonHelp, 3005}};
    for (const auto& [button, id] : hints) {
        button->setText(GetResMessage(id));
        button->setToolTip(GetResMessage(id));
    }
    CaptionPanel->setText(FDicRegItem ? QStringLiteral("  ") + FDicRegItem->DisplayName() : QString());
    if (TMyDic* rows = Model->MyDic())
        rows->SetHeaders();
    Q_EMIT Model->headerDataChanged(Qt::Horizontal, 0, 2);
    SetDetailTexts();
    UpdateStatusBar();
}

void TEditDict::UpdateStatusBar()
{
    if (!FDicRegItem) {
        for (QLabel* panel : StatusPanels)
            panel->clear();
        return;
    }
    StatusPanels[0]->setText(GetResMessage(1834) + u' ' + FDicRegItem->Descriptor());
    StatusPanels[1]->setText(GetResMessageColon(1789) + u' ' +
                             (FOneTrcNumb > 0 ? KolvexTranslationTypes().GetTypeName(quint16(FOneTrcNumb)) : QString()));
    StatusPanels[2]->setText(GetResMessage(1778) + QStringLiteral(": ") +
                             QString::number(FCurrentDic ? FCurrentDic->Codes()->Count() : 0));
}

// Returns a row number that indexes the lists of TMyDic directly: the first grid line is 1, and 0
// means that there is no current cell.
int TEditDict::SelectedRow() const
{
    const QModelIndex current = Tabelle->currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

// Works out the enabled states afresh from the open dictionary, the edit right, the language and
// the row, then refreshes the detail panel. It runs on each change of the current cell, so it must
// not move the selection itself.
void TEditDict::SetControlStatus()
{
    const bool open = FDicRegItem && FCurrentDic && FOneTrcNumb > 0;
    // The three flags build on each other: codeChange implies edit, edit implies open, and open
    // implies a registration entry and a dictionary. That is why the later conditions may follow
    // both pointers once one of the flags has been tested first.
    const bool edit = open && CanEdit();
    const bool codeChange = edit && FCurrentDic->Description()->AllowCodeChange();
    const TMyDic* rows = Model->MyDic();
    const bool defaultLanguage = rows && FOneTrcNumb == FDicRegItem->LanguageID();
    const int row = SelectedRow();
    const bool codeRow = rows && row >= 1 && row <= rows->CodeRows;
    TBtn_Trcs->setEnabled(open);
    EdSearchCode->setEnabled(open);
    EdSearchText->setEnabled(open && rows && FOneTrcNumb == rows->DefTrc);
    Tabelle->setEnabled(open);
    BTDep->setEnabled(open);
    TBtn_DicSettings->setEnabled(codeChange && !FDicRegItem->Dic_UGLDict);
    BTSave->setEnabled(edit);
    // Adding and changing a code write the default language's text, so both buttons need that
    // language to be shown. Deleting removes the whole entry and works in any language.
    BtnNewCode->setEnabled(codeChange && defaultLanguage);
    BtnChangeCode->setEnabled(codeChange && defaultLanguage && codeRow);
    BtnDeleteCode->setEnabled(codeChange && row >= 1);
    // Types come after codes and parameters. With 10 codes and 3 parameters a row above 13 is a
    // type, up to the last row of the lists.
    const bool typeRow = rows && row > rows->CodeRows + rows->ParamRows && row < rows->RowCount();
    BTCodeTypes->setVisible(open && FCurrentDic->TypeParams()->Count() > 0 && (codeRow || typeRow));
    BTCodeTypes->setEnabled(edit);
    BTShowTree->setEnabled(open && (FCurrentDic->TREE_HasTree() || FDicRegItem->Dic_UGLDict));
    ShowDetail();
}

// Opens the dictionary of the current node. The result is false when the node has no dictionary
// entry, when the dictionary is kept in a database, or when there is no registration; the entry
// and the dictionary of the form are replaced only after these checks.
bool TEditDict::LoadObjToMethod()
{
    TKClass_DictionaryRegistrationItem* item = DictionaryNodeEntry(KOMClass());
    if (!item) {
        SetControlResources();
        return false;
    }
    if (item->IsDatabaseDictionary())
        return false;
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    if (!registration)
        return false;
    FDicRegItem = item;
    try {
        // An instance that is already loaded is taken before the file is read, so the editor works
        // on the dictionary the registration already holds instead of on a second copy.
        FCurrentDic = registration->FindLoadedDictionary(item->Descriptor());
        if (!FCurrentDic)
            FCurrentDic = registration->LoadStreamDictionary(item->Descriptor(), DictionarySystemFolder());
        PrepareDic();
    } catch (...) {
        // If loading or preparing throws, the entry, the dictionary and the rows are dropped
        // before the exception goes on, so that no button can act on a half-opened dictionary.
        FDicRegItem = nullptr;
        FCurrentDic = nullptr;
        Model->SetDictionary(nullptr, -1, false);
        throw;
    }
    FDicChanged = false;
    FDicRegChanged = false;
    Model->ClearChanged();
    // Must come after PrepareDic, which compares LastDic with the new descriptor to decide whether
    // LastCode belongs to this dictionary. Set earlier, the two would match each time and a code
    // from another dictionary would choose the row.
    LastDic = item->Descriptor();
    SetControlResources();
    SetControlStatus();
    return true;
}

// Rebuilds the rows from the dictionary and chooses the language and the row to show. It is the
// common last step after entries were added, renamed or removed; until it has run, the snapshot
// can still point to objects that are gone.
void TEditDict::PrepareDic()
{
    if (!FDicRegItem)
        return;
    if (!FCurrentDic) {
        TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
        FCurrentDic = registration ? registration->FindLoadedDictionary(FDicRegItem->Descriptor()) : nullptr;
        if (!FCurrentDic)
            return;
    }
    const int defaultLanguage = FCurrentDic->Description()->LanguageID();
    int language = defaultLanguage;
    // The language shown last is kept if this dictionary has it too. After working in language 3,
    // a dictionary without language 3 opens in its default language, and that one is remembered
    // from then on.
    if (ValidLanguage(FLastTrcNumb) && FCurrentDic->Codes()->Languages().HasID(quint32(FLastTrcNumb)))
        language = FLastTrcNumb;
    FOneTrcNumb = language;
    FLastTrcNumb = language;
    KolvexSignRegistry().LoadSignLib(KolvexTranslationTypes().GetSignTable(quint16(language)), true);
    // Cell edits made before the rebuild are carried over into FDicChanged, so they still count as
    // unsaved when a dialog or a button has led here.
    const bool changed = Model->Changed();
    Model->SetDictionary(FCurrentDic, FOneTrcNumb, CanEdit());
    if (changed)
        FDicChanged = true;
    int row = 1;
    // LastCode is used here, before Tabelle_SetSel replaces it with the code of the row it
    // selects. GetNearestIndex counts codes from 0 and the grid rows start at 1, hence the + 1.
    if (LastDic.compare(FDicRegItem->Descriptor(), Qt::CaseInsensitive) == 0 && !LastCode.isEmpty())
        row = int(FCurrentDic->Codes()->GetNearestIndex(LastCode, false)) + 1;
    Tabelle_SetSel(row, 0);
    UpdateStatusBar();
}

// ATop is a row counted from 1 and is brought into the existing range: with 15 rows, 0 becomes 1
// and 20 becomes 15. A negative ATop leaves the row alone and moves only the column; a negative
// ALeft keeps the current column, or takes column 0 if there is none.
void TEditDict::Tabelle_SetSel(int ATop, int ALeft)
{
    const int rows = Model->rowCount();
    if (ATop >= 0 && rows > 0) {
        int row = ATop > rows ? rows : ATop;
        if (row < 1)
            row = 1;
        const int column = ALeft >= 0 ? ALeft : std::max(0, Tabelle->currentIndex().column());
        const QModelIndex index = Model->index(row - 1, column);
        Tabelle->setCurrentIndex(index);
        Tabelle->scrollTo(index);
        // Only code rows are remembered. After a jump to a parameter or a type LastCode still
        // names the code selected before, and PrepareDic returns to that one.
        if (const TMyDic* dic = Model->MyDic(); dic && row <= dic->CodeRows)
            LastCode = dic->InpCodeList.at(row);
    } else if (ALeft >= 0 && Tabelle->currentIndex().isValid()) {
        Tabelle->setCurrentIndex(Model->index(Tabelle->currentIndex().row(), ALeft));
    }
    // The current-cell signal comes only when the cell really changes. The explicit call brings
    // the buttons and the panel up to date when the same cell is selected again after a rebuild.
    SetControlStatus();
}

// Looks for an exact match, upper and lower case included, over codes, parameters and types. A
// name that is not found gives row 1, so the result can go straight to Tabelle_SetSel.
int TEditDict::RowOfCode(const QString& code) const
{
    const TMyDic* rows = Model->MyDic();
    if (!rows)
        return 1;
    for (qsizetype r = 1; r < rows->RowCount(); ++r) {
        if (rows->InpCodeList.at(r) == code)
            return int(r);
    }
    return 1;
}

void TEditDict::EdSearchCodeChange()
{
    const TMyDic* rows = Model->MyDic();
    if (!FCurrentDic || !rows)
        return;
    const QString key = EdSearchCode->text();
    // Parameters and types have names starting with "$" and lie behind the codes, outside the
    // reach of the code search. With 10 codes "$" jumps to row 11, or to row 10 if nothing follows
    // the codes.
    if (key.startsWith(u'$')) {
        // The first row after the codes, or the last code without parameters.
        const bool hasParams = rows->RowCount() - 1 > rows->CodeRows;
        Tabelle_SetSel(int(rows->CodeRows) + (hasParams ? 1 : 0), 0);
        return;
    }
    Tabelle_SetSel(int(FCurrentDic->Codes()->GetNearestIndex(key, false)) + 1, 0);
}

void TEditDict::EdSearchTextChange()
{
    const TMyDic* rows = Model->MyDic();
    if (!FCurrentDic || !rows || FOneTrcNumb != rows->DefTrc)
        return;
    // Column 2 puts the cell on the text that was searched for, where the code search above stays
    // in column 0.
    Tabelle_SetSel(int(FCurrentDic->Codes()->GetNearestIndex(EdSearchText->text(), true)) + 1, 2);
}

// The typed code decides what is created: "$TYP" makes a type, another name with "$" a parameter,
// and the rest a code. The snapshot knows nothing of the new object until PrepareDic has run,
// which is why the row is looked up only at the end.
void TEditDict::BtnNewCodeClick()
{
    if (!BtnNewCode->isEnabled() || !FCurrentDic)
        return;
    QString code;
    QString dbCode;
    QString text;
    if (CodeInputDialog(1799, FCurrentDic, -1, code, dbCode, text, this) == 0)
        return;
    const quint16 language = quint16(FCurrentDic->Description()->LanguageID());
    if (code.startsWith(u'$')) {
        if (StartsWithText(code, "$TYP")) {
            auto* type = ObjectAs<TKClass_DictionaryTypeParam>(
                FCurrentDic->TypeParams()->AddClassToCollection(ClassOf<TKClass_DictionaryTypeParam>()));
            // The number starts behind the four characters of "$TYP", and blanks around it are
            // dropped: "$TYP 05" gives 5. Text that is not a number gives 0, the result of a
            // failed toInt.
            type->SetTypeID(code.mid(4).trimmed().toInt());
            type->SetTypeName(text);
        } else {
            auto* param = ObjectAs<TKClass_DictionaryParam>(
                FCurrentDic->Params()->AddClassToCollection(ClassOf<TKClass_DictionaryParam>()));
            param->SetParamName(code);
            param->SetDefaultContent(text);
        }
    } else {
        auto* item = ObjectAs<TKClass_DictionaryCode>(
            FCurrentDic->Codes()->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
        item->SetCode(code);
        item->SetCodeDB(dbCode);
        item->GetCodeDefs()->LanguageCodeDefNeeded(language)->SetLong(text);
        // The runtimes are refreshed after the code has its final values and before the rows are
        // rebuilt. Changing and deleting a code keep the same order.
        FCurrentDic->REFRESH_CodesRuntimes();
    }
    FDicChanged = true;
    PrepareDic();
    // A type row is named after its number and not after the typed text, so an entry typed as
    // "$TYP 05" has to be searched for as "$TYP5".
    if (code.startsWith(u'$') && StartsWithText(code, "$TYP"))
        Tabelle_SetSel(RowOfCode(QStringLiteral("$TYP") + QString::number(code.mid(4).trimmed().toInt())), 0);
    else
        Tabelle_SetSel(RowOfCode(code), 0);
}

void TEditDict::BtnChangeCodeClick()
{
    TMyDic* rows = Model->MyDic();
    const int row = SelectedRow();
    if (!BtnChangeCode->isEnabled() || !FCurrentDic || !rows || row < 1 || row > rows->CodeRows)
        return;
    // The range check above admits code rows only, and their entries in RowObjects are codes, so
    // the result of the cast is used without a further test.
    auto* item = ObjectAs<TKClass_DictionaryCode>(rows->RowObjects.at(row));
    QString code = item->Code();
    QString dbCode = item->CodeDB();
    QString text = item->DefaultLong();
    // row - 1 is the index of the code among the dictionary's codes; BtnNewCodeClick passes -1
    // there, having no code yet. The dialog works on the three local strings, so cancelling leaves
    // the code unchanged.
    if (CodeInputDialog(1800, FCurrentDic, row - 1, code, dbCode, text, this) == 0)
        return;
    item->SetCode(code);
    item->SetCodeDB(dbCode);
    item->GetCodeDefs()->LanguageCodeDefNeeded(quint16(FCurrentDic->Description()->LanguageID()))->SetLong(text);
    FCurrentDic->REFRESH_CodesRuntimes();
    FDicChanged = true;
    PrepareDic();
    // The code is looked up by its new name, since a rename may have moved it to another row.
    Tabelle_SetSel(RowOfCode(code), 0);
}

void TEditDict::BtnDeleteCodeClick()
{
    TMyDic* rows = Model->MyDic();
    const int row = SelectedRow();
    if (!BtnDeleteCode->isEnabled() || !FCurrentDic || !rows || row < 1 || row >= rows->RowCount())
        return;
    TK_Kolvex* object = rows->RowObjects.at(row);
    if (auto* item = ObjectAs<TKClass_DictionaryCode>(object)) {
        // At least one code must remain. With none left, the next rebuild of the rows would put
        // the dummy code into the dictionary.
        if (FCurrentDic->Codes()->Count() <= 1) {
            MsgBoxResOK(kMsgLastEntry, kMsgEditorCaption, mtWarning);
            return;
        }
        // The dictionary tree finds its nodes by code, so a code that still has a node there is
        // refused; it has to leave the tree first.
        if (FCurrentDic->TREE_GetTreeNodeByCode(item->Code())) {
            MsgBoxResOK(kMsgCodeInTree, kMsgEditorCaption, mtWarning);
            return;
        }
        FCurrentDic->Codes()->FreeCollectionItem(item);
        FCurrentDic->REFRESH_CodesRuntimes();
    } else if (object) {
        object->RemoveFromCollection();
    }
    FDicChanged = true;
    PrepareDic();
    // The rows behind the deleted one have moved up, so the same row number now selects the next
    // entry. After deleting the last of 15 rows, row 15 is brought back to 14 by Tabelle_SetSel.
    Tabelle_SetSel(row, -1);
}

void TEditDict::BTCodeTypesClick()
{
    TMyDic* rows = Model->MyDic();
    const int row = SelectedRow();
    if (!FCurrentDic || !rows || row < 1 || row >= rows->RowCount())
        return;
    TK_Kolvex* object = rows->RowObjects.at(row);
    TKClass_DictionaryCodeTypes* types = nullptr;
    if (auto* code = ObjectAs<TKClass_DictionaryCode>(object))
        types = code->GetCodeTypes();
    else if (auto* type = ObjectAs<TKClass_DictionaryTypeParam>(object))
        types = type->GetTypeTypes();
    // Only codes and types carry code types. On a parameter row both casts fail and the method
    // ends here.
    if (!types)
        return;
    // The dialog edits a copy, so cancelling leaves the dictionary as it was. The confirmed copy
    // is written back in one step by AssignClass, after the edit right has been checked.
    TKOwned<TK_Kolvex> copy = types->CreateCopy();
    auto* edited = ObjectAs<TKClass_DictionaryCodeTypes>(copy.get());
    if (!edited || !CodeTypesDialog(FCurrentDic, rows->InpCodeList.at(row), edited, this))
        return;
    if (!CanEdit())
        return;
    types->AssignClass(edited);
    FDicChanged = true;
}

void TEditDict::TBtn_DicSettingsClick()
{
    if (!TBtn_DicSettings->isEnabled() || !FDicRegItem || !FCurrentDic)
        return;
    if (!DictionarySettingsDialog(FDicRegItem, mapToGlobal(QPoint(0, 0)), this))
        return;
    FDicChanged = true;
    FDicRegChanged = true;
    TKClass_DictionaryDescription* description = FCurrentDic->Description();
    // The dialog changes the registration entry, but options, delimiters and display name are kept
    // in the dictionary's description as well. They are copied so that both agree, and
    // FDicRegChanged makes DoFileSave write the registration along with the dictionary.
    description->SetOptions(FDicRegItem->Options());
    description->SetDelimiters(FDicRegItem->Delimiters());
    description->SetDisplayName(FDicRegItem->DisplayName());
    SetControlResources();
}

// Switches the text column to another language without rebuilding the rows, so row numbers and
// object pointers stay valid. An invalid language is ignored.
void TEditDict::ShowLanguage(int language)
{
    if (!ValidLanguage(language))
        return;
    FOneTrcNumb = language;
    FLastTrcNumb = language;
    // The model reset in SetShownLanguage clears the current cell. This index is kept only for its
    // row and column numbers, from which a fresh index is made afterwards.
    const QModelIndex current = Tabelle->currentIndex();
    Model->SetShownLanguage(language);
    if (current.isValid())
        Tabelle->setCurrentIndex(Model->index(current.row(), current.column()));
    KolvexSignRegistry().LoadSignLib(KolvexTranslationTypes().GetSignTable(quint16(language)), true);
    UpdateStatusBar();
}

void TEditDict::TBtn_TrcsClick()
{
    if (!FDicRegItem || !FCurrentDic || FOneTrcNumb < 0)
        return;
    auto* dialog = TKolvexSubForm::Create<TDlgSelDicLang>(nullptr);
    dialog->SetupEdits(FCurrentDic, FOneTrcNumb, CanEdit(), mapToGlobal(QPoint(0, 0)));
    if (dialog->ShowModal() == mrOk) {
        // The added languages are entered in the dictionary first and the chosen one is shown
        // after that, so a language added in this dialog can be selected straight away. Both are
        // read before Free gives the dialog up.
        const TKClass_IDList& added = *dialog->FAddedIds;
        for (qsizetype i = 0; i < added.Count(); ++i) {
            FCurrentDic->Codes()->AddLanguage(quint16(added.GetID(i)));
            if (TMyDic* rows = Model->MyDic())
                rows->InsertTrc(int(added.GetID(i)));
            FDicChanged = true;
        }
        const int selected = dialog->SelectedLanguageId();
        if (selected > 0 && selected != FOneTrcNumb)
            ShowLanguage(selected);
    }
    dialog->Free();
    SetControlStatus();
    EdSearchCode->setFocus();
}

// Writes the dictionary, and the registration if the settings were changed, then clears the change
// flags and rebuilds the rows. Without an entry or a registration it returns early and leaves the
// flags set, which AskSave uses to notice that nothing was saved.
void TEditDict::DoFileSave()
{
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    if (!FDicRegItem || !registration)
        return;
    if (CanEdit())
        registration->SaveDictionary(FDicRegItem->Descriptor(), DictionarySystemFolder());
    if (FDicRegChanged) {
        registration->UpdateObjectRegistrationItem(FDicRegItem);
        registration->SaveDictionaryRegistration(true, false, DictionarySystemFolder());
        // The display name may be among the changed settings, so the name of the tree node is
        // refreshed too.
        if (KOMClass())
            KOMClass()->TreeViewUI_RefreshNodeName();
    }
    FDicChanged = false;
    FDicRegChanged = false;
    // Has to be cleared before PrepareDic, which would otherwise turn the model's flag into
    // FDicChanged and mark the saved dictionary as changed again.
    Model->ClearChanged();
    MsgBoxFmtResOK(kMsgEditDictSaved, {FDicRegItem->DisplayName()}, kMsgEditDictSaveCaption, mtInformation);
    PrepareDic();
    SetControlStatus();
    SetControlResources();
}

// Drops the edits by unloading the dictionary and reading it again from its folder. The model is
// emptied first, because its rows point into the dictionary that is being unloaded. FCurrentDic is
// null in the meantime, so it does not keep an old pointer if loading throws.
void TEditDict::ReloadDictionary()
{
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    const QString descriptor = FDicRegItem->Descriptor();
    Model->SetDictionary(nullptr, -1, false);
    FCurrentDic = nullptr;
    FDicChanged = false;
    FDicRegChanged = false;
    if (!registration)
        return;
    registration->UnLoadDictionary(descriptor);
    FCurrentDic = registration->LoadStreamDictionary(descriptor, DictionarySystemFolder());
}

// The result tells whether the node may be left: Yes saves first, No discards the edits by
// reloading, and Cancel or closing the question stays.
bool TEditDict::AskSave()
{
    switch (MsgBoxFmtResAsk(kMsgEditDictSaveQuestion, {FDicRegItem->DisplayName()}, kMsgConfirmation,
                            TMsgDlgButtons{mbYes, mbNo, mbCancel}, mbYes, mtConfirmation)) {
    case mrYes:
        DoFileSave();
        return !DicChanged();
    case mrNo:
        ReloadDictionary();
        return true;
    default:
        return false;
    }
}

// Edits are asked about only where the user could save them. With ShowMessage false a changed
// dictionary refuses the move without a question; otherwise the form comes to the front so that
// the question is seen with it.
bool TEditDict::CanChangeNode(bool ShowMessage)
{
    if (!FDicRegItem || !DicChanged() || !CanEdit())
        return true;
    if (!ShowMessage)
        return false;
    raise();
    activateWindow();
    return AskSave();
}

void TEditDict::ClearMethod()
{
    FDicRegItem = nullptr;
    FCurrentDic = nullptr;
    FDicChanged = false;
    FDicRegChanged = false;
    Model->SetDictionary(nullptr, -1, false);
    // Must follow the SetDictionary call, which sets the number of blank rows back to 0.
    Model->SetEmptyRows(5);
    EdSearchCode->clear();
    EdSearchText->clear();
    TKolvexMethodForm::ClearMethod();
}

void TEditDict::RemoveObjFromMethod()
{
    FDicRegItem = nullptr;
    FCurrentDic = nullptr;
    Model->SetDictionary(nullptr, -1, false);
    TKolvexMethodForm::RemoveObjFromMethod();
}

void TEditDict::BTDepClick()
{
    if (!FDicRegItem)
        return;
    QString text;
    TKClass_ObjectTypeDefinitions::GetDictionaryUsageText(FDicRegItem->Descriptor(), text);
    if (text.isEmpty())
        MsgBoxFmtResOK(kMsgNoDependencies, {FDicRegItem->DisplayName()}, kMsgDependencies, mtInformation);
    else
        MsgBoxOK(text, GetResMessage(kMsgDependencies), mtInformation);
}

void TEditDict::CallHelp()
{
    ShowHelpTopic(kHelpTopicEditDict);
}

// ---------------------------------------------------------------------------------------------
// The detail panel.

namespace meth_editdict_impl {

// One item of a choice list: its text and the value it stands for.
struct TChoice {
    quint16 Message;
    quint8 Value;
};

constexpr TChoice kQuantifierChoices[] = {
    {4187, dctnu_Empty},  {1754, dctnu_Anteil1},   {1755, dctnu_Anteil2}, {1753, dctnu_Menge1},
    {1877, dctnu_Menge2}, {1878, dctnu_Qualität}, {4637, dctnu_Menge3},
};
constexpr TChoice kGroupChoices[] = {
    {4187, 0}, {1820, 1}, {1821, 2}, {1822, 3}, {1823, 4}, {1824, 5}, {1825, 6},
};
constexpr TChoice kSpecialGraphicChoices[] = {
    {1810, 0},  {1826, 1},  {1812, 2},  {1827, 3},  {1828, 4},  {1829, 5},  {1830, 6},  {1831, 7},
    {1835, 8},  {1836, 9},  {1837, 10}, {1838, 11}, {1839, 12}, {1840, 13}, {1841, 14}, {1842, 15},
};
constexpr TChoice kGrammarChoices[] = {
    {4187, kcgrat_unknown}, {4188, kcgrat_man}, {4189, kcgrat_frau}, {4190, kcgrat_es}, {4191, kcgrat_mehrzahl},
};

// When an option box may be used: with code changes, or with code changes in a dictionary of
// type 1 only.
enum TOptionGate : quint8 { og_CodeChange, og_CodeChangeType1 };

// One row of the table that drives the option boxes: CreateDetailPanel creates and connects them
// from it, SetDetailTexts labels them, ShowDetail checks and enables them, and EditChange finds
// the bit to store. A further option needs a member in TEditDict and a row in kOptionBoxes, with
// no change to those methods.
struct TOptionBox {
    QCheckBox* TEditDict::*Box;
    const char* Name;
    quint16 Message;
    int Bit;   // bit of the code's base options
    TOptionGate Gate;
};

constexpr TOptionBox kOptionBoxes[] = {
    {&TEditDict::CBSyntaxOptionColon, "CBSyntaxOptionColon", 1756, CodeBaseOption::SyntaxColon, og_CodeChange},
    {&TEditDict::CBSyntaxOptionParenthesis, "CBSyntaxOptionParenthesis", 1757, CodeBaseOption::SyntaxParenthesis,
     og_CodeChange},
    {&TEditDict::CBGraphicOptionRemoveSign, "CBGraphicOptionRemoveSign", 1774, CodeBaseOption::RemoveSign,
     og_CodeChange},
    {&TEditDict::CBTranslateOptionRemoveSeparator, "CBTranslateOptionRemoveSeparator", 1752,
     CodeBaseOption::RemoveSeparator, og_CodeChange},
    {&TEditDict::CBTranslateOptionUseCommaSeparator, "CBTranslateOptionUseCommaSeparator", 1805,
     CodeBaseOption::UseCommaSeparator, og_CodeChange},
    {&TEditDict::CBSyntaxOptionMeasurementPoint, "CBSyntaxOptionMeasurementPoint", 1758,
     CodeBaseOption::MeasurementPoint, og_CodeChangeType1},
    {&TEditDict::CBSyntaxOptionWellDesignPoint, "CBSyntaxOptionWellDesignPoint", 1806,
     CodeBaseOption::WellDesignPoint, og_CodeChangeType1},
    {&TEditDict::CBTranslateOptionTopDepthOnly, "CBTranslateOptionTopDepthOnly", 1759, CodeBaseOption::TopDepthOnly,
     og_CodeChangeType1},
};

constexpr quint16 kGraphicTypeBrushFill = 7;
constexpr quint16 kFillCaption = 1561;

// Fills the list with texts in the current interface language and keeps the selected position, so
// it can run again after a language change. Signals are blocked because clear and addItem move the
// index and would reach EditChange as if the user had chosen something. A box without a selection
// keeps index -1.
template <std::size_t N>
void FillChoices(QComboBox* box, const TChoice (&choices)[N])
{
    const QSignalBlocker blocker(box);
    const int current = box->currentIndex();
    box->clear();
    for (const TChoice& choice : choices)
        box->addItem(GetResMessage(choice.Message), int(choice.Value));
    box->setCurrentIndex(current);
}

// The item of the value; the first item for a value the list does not hold.
void SelectChoice(QComboBox* box, int value)
{
    const int index = box->findData(value);
    box->setCurrentIndex(index >= 0 ? index : 0);
}

// Reads the value stored with the item and not its position, so the order of a choice table can
// change without changing what is stored. Without a selection the result is 0.
int ChoiceValue(const QComboBox* box)
{
    return box->currentData().toInt();
}

QSpinBox* NewSpin(QWidget* parent, const char* name, int maximum)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(0, maximum);
    return box;
}

QComboBox* NewCombo(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    // Long item texts must not widen the panel; the open list shows them whole.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(16);
    return box;
}

QLabel* NewLabel(QWidget* parent, const char* name, QWidget* buddy)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setBuddy(buddy);
    return label;
}

// Leaves the painting to the editor, which reads the selected code at that moment. Code that
// changes a fill therefore only has to call update on this widget.
class TFillPreview final : public QWidget {
public:
    TFillPreview(const TEditDict* editor, QWidget* parent) : QWidget(parent), FEditor(editor)
    {
        setMinimumSize(120, 48);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FEditor->MonBoxPaint(painter, rect());
    }

private:
    const TEditDict* FEditor;
};

// Raises a flag for the lifetime of a block and puts the former value back, also when an exception
// leaves the block. Restoring the old value instead of false keeps the flag raised for an outer
// scope when two are nested.
class TEditSetScope {
public:
    explicit TEditSetScope(bool& flag) : FFlag(flag), FOld(flag) { FFlag = true; }
    ~TEditSetScope() { FFlag = FOld; }

private:
    bool& FFlag;
    bool FOld;
};

}   // namespace meth_editdict_impl

void TEditDict::CreateDetailPanel()
{
    namespace impl = meth_editdict_impl;
    DetailPanel = new QWidget(this);
    DetailPanel->setObjectName(QStringLiteral("DetailPanel"));
    // The limits of the spin boxes fit the types EditChange casts to: 65535 for a quint16 and 255
    // for a quint8, with 15 and 100 as narrower limits of their own. A larger limit would let the
    // cast cut off high bits.
    EdInt = impl::NewSpin(DetailPanel, "EdInt", 15);
    EdNormText = new QLineEdit(DetailPanel);
    EdNormText->setObjectName(QStringLiteral("EdNormText"));
    REGrafikTyp = impl::NewSpin(DetailPanel, "REGrafikTyp", 65535);
    REGrfSymb = impl::NewSpin(DetailPanel, "REGrfSymb", 65535);
    RELineType = impl::NewSpin(DetailPanel, "RELineType", 255);
    REDrawOrder = impl::NewSpin(DetailPanel, "REDrawOrder", 255);
    RETextAlign = impl::NewSpin(DetailPanel, "RETextAlign", 255);
    REProzentWert = impl::NewSpin(DetailPanel, "REProzentWert", 100);
    EdFormel = new QLineEdit(DetailPanel);
    EdFormel->setObjectName(QStringLiteral("EdFormel"));
    DDGram = impl::NewCombo(DetailPanel, "DDGram");
    CBUseGram = new QCheckBox(DetailPanel);
    CBUseGram->setObjectName(QStringLiteral("CBUseGram"));
    CBBTrNType = impl::NewCombo(DetailPanel, "CBBTrNType");
    for (const impl::TOptionBox& option : impl::kOptionBoxes) {
        auto* box = new QCheckBox(DetailPanel);
        box->setObjectName(QLatin1String(option.Name));
        this->*option.Box = box;
    }
    CBGroup = impl::NewCombo(DetailPanel, "CBGroup");
    CBSpezGraphic = impl::NewCombo(DetailPanel, "CBSpezGraphic");
    MonBox = new impl::TFillPreview(this, DetailPanel);
    MonBox->setObjectName(QStringLiteral("MonBox"));
    BTSigDlg = NewButton(DetailPanel, "BTSigDlg");

    auto* grid = new QGridLayout(DetailPanel);
    int row = 0;
    // Adds a label and its field as one line and moves on to the next. SetDetailTexts finds the
    // labels again by the names given here; a name that differs between the two places leaves that
    // label without text.
    const auto addRow = [&](const char* labelName, QWidget* field) {
        grid->addWidget(impl::NewLabel(DetailPanel, labelName, field), row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    addRow("LbInt", EdInt);
    addRow("LbNorm", EdNormText);
    addRow("LbGrafikTyp", REGrafikTyp);
    addRow("LbGrfSymb", REGrfSymb);
    addRow("LbLineType", RELineType);
    addRow("LbDrawOrder", REDrawOrder);
    addRow("LbTextAlign", RETextAlign);
    addRow("LbProzentWert", REProzentWert);
    addRow("LbFormel", EdFormel);
    addRow("LbGram", DDGram);
    grid->addWidget(CBUseGram, row++, 1);
    addRow("LbTrNType", CBBTrNType);
    for (const impl::TOptionBox& option : impl::kOptionBoxes)
        grid->addWidget(this->*option.Box, row++, 0, 1, 2);
    addRow("LbGroup", CBGroup);
    addRow("LbSpezGraphic", CBSpezGraphic);
    grid->addWidget(MonBox, row, 0, 1, 2);
    ++row;
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BTSigDlg);
    // The button was created with the form as parent and moves into the panel through this layout.
    buttons->addWidget(BTCodeTypes);
    buttons->addStretch();
    grid->addLayout(buttons, row++, 0, 1, 2);
    // row is now the first line without widgets. Giving it the stretch keeps the fields together
    // at the top when the panel is taller than they are.
    grid->setRowStretch(row, 1);

    // These signals also fire when ShowDetail fills the fields. EditChange tells the two apart by
    // InEditSet, so the connections can stay in place while the row changes.
    for (QSpinBox* box : {EdInt, REGrafikTyp, REGrfSymb, RELineType, REDrawOrder, RETextAlign, REProzentWert})
        connect(box, &QSpinBox::valueChanged, this, [this, box] { EditChange(box); });
    for (QLineEdit* edit : {EdNormText, EdFormel})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { EditChange(edit); });
    for (QComboBox* box : {DDGram, CBBTrNType, CBGroup, CBSpezGraphic})
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] { EditChange(box); });
    connect(CBUseGram, &QCheckBox::toggled, this, [this] { EditChange(CBUseGram); });
    for (const impl::TOptionBox& option : impl::kOptionBoxes) {
        QCheckBox* box = this->*option.Box;
        connect(box, &QCheckBox::toggled, this, [this, box] { EditChange(box); });
    }
    connect(BTSigDlg, &QPushButton::clicked, this, [this] { BTSigDlgClick(); });
}

void TEditDict::SetDetailTexts()
{
    namespace impl = meth_editdict_impl;
    const auto label = [this](const char* name, const QString& text) {
        if (auto* found = DetailPanel->findChild<QLabel*>(QLatin1String(name)))
            found->setText(text);
    };
    label("LbInt", GetResMessage(1832));
    label("LbNorm", GetResMessage(1833));
    label("LbGrafikTyp", GetResMessage(1814));
    label("LbGrfSymb", GetResMessage(1867));
    label("LbLineType", GetResMessage(1819));
    label("LbDrawOrder", GetResMessage(1817));
    label("LbTextAlign", GetResMessage(1818));
    label("LbProzentWert", GetResMessage(2988) + QStringLiteral(" (0-100):"));
    label("LbFormel", GetResMessage(3207));
    label("LbGram", GetResMessage(4185));
    label("LbTrNType", GetResMessage(4708));
    label("LbGroup", GetResMessage(1816));
    label("LbSpezGraphic", GetResMessage(1809));
    CBUseGram->setText(GetResMessage(4186));
    for (const impl::TOptionBox& option : impl::kOptionBoxes)
        (this->*option.Box)->setText(GetResMessage(option.Message));
    impl::FillChoices(CBBTrNType, impl::kQuantifierChoices);
    impl::FillChoices(CBGroup, impl::kGroupChoices);
    impl::FillChoices(CBSpezGraphic, impl::kSpecialGraphicChoices);
    impl::FillChoices(DDGram, impl::kGrammarChoices);
    BTSigDlg->setText(GetResMessage(impl::kFillCaption));
    GBCodeList->setTitle(GetResMessage(1871));
}

TK_Kolvex* TEditDict::SelectedObject() const
{
    const TMyDic* rows = Model->MyDic();
    const int row = SelectedRow();
    return rows && row >= 1 && row < rows->RowCount() ? rows->RowObjects.at(row) : nullptr;
}

TKClass_DictionaryCode* TEditDict::SelectedCode() const
{
    return ObjectAs<TKClass_DictionaryCode>(SelectedObject());
}

// Meant for callers that are about to write, as it asks for a definition to be there in the shown
// language. ShowDetail and MonBoxPaint use FindCodeDef instead, so that looking at a code adds
// nothing to it.
TKClass_DictionaryCodeDef* TEditDict::ShownCodeDef(TKClass_DictionaryCode* code) const
{
    if (!code || !ValidLanguage(FOneTrcNumb))
        return nullptr;
    return code->GetCodeDefs()->LanguageCodeDefNeeded(quint16(FOneTrcNumb));
}

// The graphic type counts as a brush fill only in a dictionary of type 1. BTSigDlgClick and
// MonBoxPaint share this test because it decides how Sign1 is read, as a brush style or as a sign
// number; if they disagreed, the preview would not show what was chosen.
bool TEditDict::IsBrushFill(const TKClass_DictionaryCodeDef* def) const
{
    return FDicRegItem && FDicRegItem->DictionaryType() == 1 && def &&
           def->GetGraphic()->GraphicType() == meth_editdict_impl::kGraphicTypeBrushFill;
}

// Fills the panel from the selected row and sets which fields can be used. Parts the row does not
// have are shown as 0, unchecked or empty. InEditSet stays raised throughout; otherwise the first
// field set would come back through EditChange and write a half-filled panel into the newly
// selected entry.
void TEditDict::ShowDetail()
{
    namespace impl = meth_editdict_impl;
    const impl::TEditSetScope scope(InEditSet);
    TK_Kolvex* object = FCurrentDic ? SelectedObject() : nullptr;
    auto* code = ObjectAs<TKClass_DictionaryCode>(object);
    auto* param = ObjectAs<TKClass_DictionaryParam>(object);
    auto* type = ObjectAs<TKClass_DictionaryTypeParam>(object);
    // A language of -1 would become 65535 in the cast, so 0 is passed when no valid language is
    // set.
    const quint16 language = quint16(ValidLanguage(FOneTrcNumb) ? FOneTrcNumb : 0);

    const TKClass_DictionaryCodeDef* def = code ? code->GetCodeDefs()->FindCodeDef(language) : nullptr;
    const TKClass_DictionaryCodeSign* sign = def ? def->GetSign() : nullptr;
    const TKClass_DictionaryCodeGraphic* graphic = def ? def->GetGraphic() : nullptr;
    const TKClass_DictionaryCodeGrammar* grammar = def ? def->GetGrammar() : nullptr;
    EdInt->setValue(sign ? sign->Intensity() : 0);
    REGrafikTyp->setValue(graphic ? graphic->GraphicType() : 0);
    REGrfSymb->setValue(graphic ? graphic->SymbolNumber() : 0);
    RELineType->setValue(graphic ? graphic->LineStyle() : 0);
    REDrawOrder->setValue(graphic ? graphic->DrawOrder() : 0);
    RETextAlign->setValue(graphic ? graphic->TextAlign() : 0);
    // The field ends at 100, so a stored 150 is shown as 100. The stored value stays 150 until the
    // user changes the field, because filling the panel writes nothing back.
    REProzentWert->setValue(sign ? std::min<int>(sign->BarWide(), 100) : 0);
    EdFormel->setText(sign ? sign->PercentFormula() : QString());
    impl::SelectChoice(DDGram, grammar ? int(grammar->GetGrammarType()) : 0);
    CBUseGram->setChecked(grammar && grammar->UseGrammar());
    impl::SelectChoice(CBBTrNType, code ? int(code->GetTranslateNumberType()) : 0);
    // The shift binds tighter than the &, so one bit is tested. With options 5, binary 101, the
    // boxes of bits 0 and 2 are checked and that of bit 1 is not.
    for (const impl::TOptionBox& option : impl::kOptionBoxes)
        (this->*option.Box)->setChecked(code && (code->CodeBaseOptions() >> option.Bit & 1u));
    impl::SelectChoice(CBGroup, code ? code->CodeGroupOptionType() : 0);
    impl::SelectChoice(CBSpezGraphic, code ? code->SymbolLogGroup() : 0);
    // One field serves three kinds of row: the norm of a code, the norm of a parameter, and the
    // option number of a type. EditChange makes the same distinction when storing.
    QString norm;
    if (code && def)
        norm = def->Norm();
    else if (param) {
        if (const TKClass_DictionaryParamDef* paramDef = param->GetParamDefs()->FindParamDef(language))
            norm = paramDef->Norm();
    } else if (type)
        norm = QString::number(type->TypeOption());
    EdNormText->setText(norm);

    const bool edit = FCurrentDic && CanEdit();
    const bool codeChange = edit && FCurrentDic->Description()->AllowCodeChange();
    const bool type1 = FDicRegItem && FDicRegItem->DictionaryType() == 1;
    const bool codeRow = edit && code;
    for (QWidget* control : std::initializer_list<QWidget*>{EdInt, REGrafikTyp, REGrfSymb, RELineType, REDrawOrder,
                                                            RETextAlign, REProzentWert, EdFormel, CBGroup,
                                                            CBSpezGraphic, BTSigDlg})
        control->setEnabled(codeRow);
    // For a code the norm needs the right to change codes; for a parameter or a type the plain
    // edit right is enough.
    EdNormText->setEnabled(code ? codeChange : edit && (param || type));
    CBBTrNType->setEnabled(codeRow && codeChange);
    for (const impl::TOptionBox& option : impl::kOptionBoxes)
        (this->*option.Box)->setEnabled(codeRow && codeChange && (option.Gate == impl::og_CodeChange || type1));
    // The grammar fields are open only for a dictionary whose entry has Dic_UGLDict set, though
    // their values are shown for other dictionaries too.
    const bool grammarShown = codeRow && FDicRegItem && FDicRegItem->Dic_UGLDict;
    DDGram->setEnabled(grammarShown);
    CBUseGram->setEnabled(grammarShown);
    MonBox->update();
}

// Stores the one field that changed in the selected object right away, so no separate step is
// needed before the row changes. Paths that store nothing return before FDicChanged is set, so
// that they do not lead to a question about saving.
void TEditDict::EditChange(QObject* sender)
{
    namespace impl = meth_editdict_impl;
    if (InEditSet || !FDicRegItem || !FCurrentDic || !CanEdit())
        return;
    TK_Kolvex* object = SelectedObject();
    if (!object)
        return;
    const quint16 language = quint16(FOneTrcNumb);
    if (sender == EdNormText) {
        if (auto* code = ObjectAs<TKClass_DictionaryCode>(object)) {
            TKClass_DictionaryCodeDef* def = ShownCodeDef(code);
            if (!def)
                return;
            def->SetNorm(TrimRightText(EdNormText->text()));
        } else if (auto* param = ObjectAs<TKClass_DictionaryParam>(object)) {
            // Only a definition that is already there takes the norm of a parameter; for a code,
            // ShownCodeDef above asks for one if needed.
            TKClass_DictionaryParamDef* def = param->GetParamDefs()->FindParamDef(language);
            if (!def)
                return;
            def->SetNorm(EdNormText->text());
        } else if (auto* type = ObjectAs<TKClass_DictionaryTypeParam>(object)) {
            bool ok = false;
            const QString typed = EdNormText->text().trimmed();
            // An empty field stands for 0 and "12" stores 12. "12a" and "-3" fail the conversion,
            // and the former option stays until the text is a valid number again.
            const quint32 value = typed.isEmpty() ? 0u : typed.toUInt(&ok);
            if (!typed.isEmpty() && !ok)
                return;   // not a whole number (yet): nothing is stored
            type->SetTypeOption(value);
        }
        FDicChanged = true;
        return;
    }
    auto* code = ObjectAs<TKClass_DictionaryCode>(object);
    if (!code)
        return;
    if (sender == CBBTrNType) {
        code->SetTranslateNumberType(TDictCodeTranslateNumberType(impl::ChoiceValue(CBBTrNType)));
    } else if (sender == CBGroup) {
        code->SetCodeGroupOptionType(impl::ChoiceValue(CBGroup));
    } else if (sender == CBSpezGraphic) {
        code->SetSymbolLogGroup(quint8(impl::ChoiceValue(CBSpezGraphic)));
    } else if (auto* box = qobject_cast<QCheckBox*>(sender); box && box != CBUseGram) {
        for (const impl::TOptionBox& option : impl::kOptionBoxes) {
            if (this->*option.Box != box)
                continue;
            const quint32 bit = 1u << option.Bit;
            // Changes one bit and keeps the others: with options 5 and bit 1, checking gives 5 | 2
            // = 7, and unchecking gives 7 & ~2 = 5 again.
            code->SetCodeBaseOptions(box->isChecked() ? code->CodeBaseOptions() | bit : code->CodeBaseOptions() & ~bit);
        }
    } else {
        // The remaining fields belong to the definition of the shown language, so their values can
        // differ between languages. The choices and option boxes handled above belong to the code
        // itself and hold for all its languages.
        TKClass_DictionaryCodeDef* def = ShownCodeDef(code);
        if (!def)
            return;
        if (sender == EdInt)
            def->GetSign()->SetIntensity(quint8(EdInt->value()));
        else if (sender == REGrafikTyp)
            def->GetGraphic()->SetGraphicType(quint16(REGrafikTyp->value()));
        else if (sender == REGrfSymb)
            def->GetGraphic()->SetSymbolNumber(quint16(REGrfSymb->value()));
        else if (sender == RELineType)
            def->GetGraphic()->SetLineStyle(quint8(RELineType->value()));
        else if (sender == REDrawOrder)
            def->GetGraphic()->SetDrawOrder(quint8(REDrawOrder->value()));
        else if (sender == RETextAlign)
            def->GetGraphic()->SetTextAlign(quint8(RETextAlign->value()));
        else if (sender == REProzentWert)
            def->GetSign()->SetBarWide(quint8(REProzentWert->value()));
        else if (sender == EdFormel)
            def->GetSign()->SetPercentFormula(EdFormel->text().trimmed());
        else if (sender == DDGram)
            def->GetGrammar()->SetGrammarType(TCWB_GrammatikType(impl::ChoiceValue(DDGram)));
        else if (sender == CBUseGram)
            def->GetGrammar()->SetUseGrammar(CBUseGram->isChecked());
        else
            return;
    }
    FDicChanged = true;
    MonBox->update();
}

// Lets the user choose the fill of the selected code, with the brush dialog or the sign dialog
// depending on IsBrushFill. The values are copied into locals first and written back only after
// the dialog is confirmed.
void TEditDict::BTSigDlgClick()
{
    namespace impl = meth_editdict_impl;
    TKClass_DictionaryCode* code = FCurrentDic ? SelectedCode() : nullptr;
    if (!code || !CanEdit() || !ValidLanguage(FOneTrcNumb))
        return;
    const quint16 language = quint16(FOneTrcNumb);
    // Looks for the definition without asking for a new one, so a cancelled dialog leaves none
    // behind. ShownCodeDef is called only when there is something to write.
    const TKClass_DictionaryCodeDef* existing = code->GetCodeDefs()->FindCodeDef(language);
    const TKClass_DictionaryCodeSign* sign = existing ? existing->GetSign() : nullptr;
    const QPoint point = BTSigDlg->mapToGlobal(BTSigDlg->rect().center());
    if (IsBrushFill(existing)) {
        // sign is not tested here because IsBrushFill is false without a definition; in the other
        // branch it can be null and is checked for each value.
        qint16 style = qint16(sign->Sign1());
        quint32 signColor = sign->SignColor();
        quint32 backColor = sign->BackColor();
        if (!BrushFillDialog(style, signColor, backColor, point, this))
            return;
        TKClass_DictionaryCodeSign* target = ShownCodeDef(code)->GetSign();
        target->SetSign1(quint16(style));
        target->SetSignColor(signColor);
        target->SetBackColor(backColor);
    } else {
        TEdSign fill;
        fill.SignTab = KolvexTranslationTypes().GetSignTable(language);
        KolvexSignRegistry().LoadSignLib(fill.SignTab, true);
        fill.SignNr1 = sign ? sign->Sign1() : 0;
        fill.SignNr2 = sign ? sign->Sign2() : 0;
        // Without a definition the dialog starts with a white background and a black sign.
        fill.BackC = sign ? sign->BackColor() : 0xFFFFFF;
        fill.SignC = sign ? sign->SignColor() : 0;
        fill.Transparent = sign && sign->Transparent();
        if (!DictionarySignDialog(fill, point, impl::kFillCaption, false, false, true, this))
            return;
        TKClass_DictionaryCodeSign* target = ShownCodeDef(code)->GetSign();
        target->SetSign1(fill.SignNr1);
        target->SetSign2(fill.SignNr2);
        target->SetBackColor(fill.BackC);
        target->SetSignColor(fill.SignC);
        target->SetTransparent(fill.Transparent);
    }
    FDicChanged = true;
    MonBox->update();
}

// Reads the dictionary without changing it, since painting can happen at any time. The white
// ground is drawn first and is what remains when no code is selected or the code has no definition
// in the shown language.
void TEditDict::MonBoxPaint(QPainter& painter, const QRect& box) const
{
    painter.fillRect(box, Qt::white);
    const TKClass_DictionaryCode* code = FCurrentDic ? SelectedCode() : nullptr;
    if (!code || !ValidLanguage(FOneTrcNumb))
        return;
    const TKClass_DictionaryCodeDef* def = code->GetCodeDefs()->FindCodeDef(quint16(FOneTrcNumb));
    if (!def)
        return;
    const TKClass_DictionaryCodeSign* sign = def->GetSign();
    if (IsBrushFill(def)) {
        PaintDictionaryStyleBrush(painter, box, sign->Sign1(), sign->SignColor(), sign->BackColor());
        return;
    }
    TEdSign fill;
    fill.SignTab = KolvexTranslationTypes().GetSignTable(quint16(FOneTrcNumb));
    fill.SignNr1 = sign->Sign1();
    fill.SignNr2 = sign->Sign2();
    fill.SignC = sign->SignColor();
    fill.BackC = sign->BackColor();
    fill.Transparent = sign->Transparent();
    PaintDictionaryEdSign(painter, box, fill);
}

void TEditDict::BTShowTreeClick()
{
    if (!FCurrentDic || !FDicRegItem || !BTShowTree->isEnabled())
        return;
    bool changed = false;
    // The dialog works on the dictionary itself and reports through changed whether it altered the
    // tree. FDicChanged is only ever raised here, so a visit without changes does not hide earlier
    // edits.
    DictionaryTreeDialog(FCurrentDic,
                         TKClass_ObjectTypeDefinitions::IsDictionaryOfLayerObjectTypes(FDicRegItem->Descriptor()),
                         changed, mapToGlobal(QPoint(0, 0)), this);
    if (changed)
        FDicChanged = true;
    // The tree may have been created or emptied, and the state of BTShowTree depends on it.
    SetControlStatus();
}

void TEditDict::LanguageChanged()
{
    TKolvexMethodForm::LanguageChanged();
    // The signal covers the three columns from the first row to the last, so the views read the
    // cells again.
    if (Model->MyDic())
        Q_EMIT Model->dataChanged(Model->index(0, 0), Model->index(Model->rowCount() - 1, 2));
}
