/*
 * Runs the modal dialog that pairs an import filter with a data file and hands both to the caller
 * through the program's filter set. A click in the list turns the bracketed descriptor of the
 * entry into DlgFltDesc and DlgImpFilter, and ShowParams then copies that filter's settings into
 * the controls. The filter objects belong to the set and are changed in place, so what OK stores
 * in them outlives the dialog. Adding, editing or deleting a filter goes through StoreImpFlt,
 * which rebuilds the list, so a selection has to follow it.
 */
#include "layers/editor/DLG_BaseEdit_ImportSond.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/TextFiles.h"
#include "layers/editor/Dlg_BaseEdit_ImportFilter.h"
#include "measurements/TK_DataSeqImportFilter.h"
#include "ui/controls/KVEdit.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace DLG_BaseEdit_ImportSond_impl {
namespace {

constexpr qint32 kHelpTopic = 2142;
// Pixel offset of the descriptor column, measured from the left edge of the text area.
constexpr int kTabStop = 290;
constexpr int kShownLines = 100;
const QString kRecentFolderKey = u"ImportDataSequences"_s;

// Draws an entry "name<tab>[descriptor]" with the descriptor at the list's tab stop.
class TTabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The style paints the entry without its text, which gives background, selection and focus,
    // and the two text parts are then drawn over it by hand.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QString text = plain.text;
        // The text has to be taken out before drawControl, or the style would draw the whole
        // entry, tab included, underneath the two columns.
        plain.text.clear();
        QStyle* style = plain.widget ? plain.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
        const qsizetype tab = text.indexOf(u'\t');
        const QRect area = option.rect.adjusted(3, 0, -3, 0);
        painter->save();
        painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                    : QPalette::Text));
        // The subtraction leaves a width of kTabStop - 6 = 284 pixels whatever the list width is,
        // so a long name is cut off 6 pixels before the descriptor begins. An entry without a tab
        // is held to the same width.
        painter->drawText(area.adjusted(0, 0, -(area.width() - kTabStop + 6), 0), Qt::AlignVCenter | Qt::AlignLeft,
                          tab < 0 ? text : text.left(tab));
        if (tab >= 0)
            painter->drawText(area.adjusted(kTabStop, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text.mid(tab + 1));
        painter->restore();
    }
};

// The text between "[" and "]" of a list entry.
QString bracketText(const QString& entry)
{
    // Searching from the end lets the name hold brackets of its own: "Depth [m]", a tab and
    // "[ABC]" give "ABC". A missing or reversed pair gives an empty string.
    const qsizetype open = entry.lastIndexOf(u'[');
    const qsizetype close = entry.lastIndexOf(u']');
    return open >= 0 && close > open ? entry.mid(open + 1, close - open - 1) : QString();
}

// A missing configuration or system part counts as no permission, so the buttons that change the
// filter set stay disabled.
bool userMayEditSystem()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->GetConfigSystem() : nullptr;
    return system && system->SystemEdit();
}

TRangeEdit* rangeEdit(QWidget* parent, const QString& name, qint32 min, qint32 max, const QRect& geometry)
{
    auto* edit = new TRangeEdit(parent);
    edit->setObjectName(name);
    edit->SetMin(min);
    edit->SetMax(max);
    edit->SetRequired(true);
    // Automatic checking stays off while the user types; ButtonOKClick switches it on for the
    // moment of its own check.
    edit->SetAutoCheckValid(false);
    edit->setGeometry(geometry);
    return edit;
}

QLabel* label(QWidget* parent, const QRect& geometry)
{
    auto* result = new QLabel(parent);
    result->setGeometry(geometry);
    return result;
}

QToolButton* speedButton(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setGeometry(geometry);
    return button;
}

} // namespace
} // namespace DLG_BaseEdit_ImportSond_impl

// StoreImpFlt turns the empty result into error 1709, so a missing folder shows up when the set is
// saved.
QString DataSeqImportFiltersFilePath()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->GetConfigSystem() : nullptr;
    const QString folder = system ? system->SyslibFolder() : QString();
    if (folder.isEmpty())
        return {};
    return EFO_FindPathNoCase(QDir(folder).filePath(DataSeqImportFiltersFileName.toString()));
}

// Builds the controls at fixed positions, without captions; SetControlResources fills those in
// from FormCreate. Each control gets a parent here and is deleted with it.
TDlgImpSon::TDlgImpSon(QWidget* owner) : TKolvexDlgForm(owner)
{
    using namespace DLG_BaseEdit_ImportSond_impl;
    setObjectName(u"DlgImpSon"_s);
    LBIF = label(this, {8, 8, 300, 21});
    LBDesc = new QListWidget(this);
    LBDesc->setObjectName(u"LBDesc"_s);
    LBDesc->setItemDelegate(new TTabStopDelegate(LBDesc));
    LBDesc->setGeometry(8, 30, 440, 110);
    TBWork = speedButton(this, u"TBWork"_s, {456, 30, 25, 25});
    TBDelete = speedButton(this, u"TBDelete"_s, {456, 58, 25, 25});
    TBNew = speedButton(this, u"TBNew"_s, {456, 86, 25, 25});
    BTFile = new QPushButton(this);
    BTFile->setObjectName(u"BTFile"_s);
    BTFile->setGeometry(8, 148, 120, 25);
    LBImpFName = label(this, {136, 150, 345, 21});
    LBImpFName->setObjectName(u"LBImpFName"_s);
    MemoFile = new QPlainTextEdit(this);
    MemoFile->setObjectName(u"MemoFile"_s);
    MemoFile->setReadOnly(true);
    MemoFile->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoFile->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoFile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoFile->setGeometry(8, 178, 473, 130);
    LBTiefe = label(this, {8, 318, 170, 21});
    RETiefe = rangeEdit(this, u"RETiefe"_s, 1, 128, {180, 316, 50, 24});
    LBBegData = label(this, {8, 346, 170, 21});
    REBegData = rangeEdit(this, u"REBegData"_s, 1, 128, {180, 344, 50, 24});
    LBColNums = label(this, {8, 374, 170, 21});
    REColNums = rangeEdit(this, u"REColNums"_s, 1, 128, {180, 372, 50, 24});
    LBChar = label(this, {246, 318, 170, 21});
    EdChar = new TRequEdit(this);
    EdChar->setObjectName(u"EdChar"_s);
    EdChar->SetRequired(true);
    EdChar->SetAutoCheckValid(false);
    EdChar->SetMaxLength(1);
    EdChar->setGeometry(420, 316, 30, 24);
    LBReduk = label(this, {246, 346, 170, 21});
    REReduk = rangeEdit(this, u"REReduk"_s, 1, 500, {420, 344, 50, 24});
    LBDecV = label(this, {246, 374, 170, 21});
    REDecV = rangeEdit(this, u"REDecV"_s, 0, 5, {420, 372, 50, 24});
    RG1 = new QGroupBox(this);
    RG1->setObjectName(u"RG1"_s);
    RG1->setGeometry(8, 404, 473, 64);
    auto* rgLayout = new QVBoxLayout(RG1);
    FRG1Buttons = new QButtonGroup(RG1);
    FRGNew = new QRadioButton(RG1);
    FRGOne = new QRadioButton(RG1);
    rgLayout->addWidget(FRGNew);
    rgLayout->addWidget(FRGOne);
    // The ids are the values RG1ItemIndex returns: 0 for new data sequences, 1 for the current
    // one. Other methods compare with 1 directly, so the numbers must not change.
    FRG1Buttons->addButton(FRGNew, 0);
    FRG1Buttons->addButton(FRGOne, 1);
    // Stays hidden until SetCurrentDataSequence receives a name, as there is no sequence to import
    // into before that.
    FRGOne->hide();
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setDefault(true);
    ButtonOK->setGeometry(240, 478, 75, 25);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonCancel->setGeometry(323, 478, 75, 25);
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(u"ButtonHelp"_s);
    ButtonHelp->setGeometry(406, 478, 75, 25);
    resize(490, 512);

    // itemClicked comes from the mouse and not from setCurrentRow, which is why SelectFilterEntry
    // calls LBDescClick itself.
    connect(LBDesc, &QListWidget::itemClicked, this, [this] { LBDescClick(); });
    // idClicked reports user clicks only. SetRG1ItemIndex can therefore check a button without
    // running RG1Click, which would reset the filter's series count.
    connect(FRG1Buttons, &QButtonGroup::idClicked, this, [this] { RG1Click(); });
    connect(TBWork, &QToolButton::clicked, this, [this] { TBWorkClick(); });
    connect(TBDelete, &QToolButton::clicked, this, [this] { TBDeleteClick(); });
    connect(TBNew, &QToolButton::clicked, this, [this] { TBNewClick(); });
    connect(BTFile, &QPushButton::clicked, this, [this] { BTFileClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TDlgImpSon::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    FormCreate();
}

void TDlgImpSon::FormCreate()
{
    SetControlResources();
    LBImpFName->clear();
}

void TDlgImpSon::SetControlResources()
{
    setWindowTitle(MessageText(2238));
    LBIF->setText(MessageText(2581));
    TBWork->setText(MessageText(2427));
    TBWork->setToolTip(MessageText(2427));
    TBDelete->setText(MessageText(1717));
    TBDelete->setToolTip(MessageText(1717));
    TBNew->setText(MessageText(1084));
    TBNew->setToolTip(MessageText(1084));
    BTFile->setText(MessageText(1705));
    LBTiefe->setText(MessageText(2240) + u':');
    LBBegData->setText(MessageText(2241));
    LBColNums->setText(MessageText(2242));
    LBChar->setText(MessageText(2244));
    LBReduk->setText(MessageText(2245));
    LBDecV->setText(MessageText(2243));
    FRGNew->setText(MessageText(2732));
    FRGOne->setText(MessageText(2731).replace(u"%s"_s, FCurrentDataSequence));
    ButtonOK->setText(MessageText(1651));
    ButtonCancel->setText(MessageText(1652));
    ButtonHelp->setText(MessageText(2684));
}

// May be called before or after the captions are set. It loads the message again because the
// placeholder is gone from the button's text once a name has replaced it.
void TDlgImpSon::SetCurrentDataSequence(const QString& Name)
{
    FCurrentDataSequence = Name;
    FRGOne->setText(MessageText(2731).replace(u"%s"_s, Name));
    FRGOne->setVisible(!Name.isEmpty());
}

int TDlgImpSon::RG1ItemIndex() const
{
    return FRG1Buttons->checkedId();
}

// An unknown index, or 1 while no current sequence is named, falls back to the entry for new
// sequences, so the hidden button never becomes the checked one here.
void TDlgImpSon::SetRG1ItemIndex(int Index)
{
    QAbstractButton* button = FRG1Buttons->button(Index);
    if (!button || (Index == 1 && FCurrentDataSequence.isEmpty()))
        button = FRGNew;
    button->setChecked(true);
}

// Creates the default set on first use and then asks for the pointer again. Callers fetch it
// through here each time instead of keeping it in a member.
TKClass_DataSeqImportFiltersDefs* TDlgImpSon::Filters() const
{
    if (!DataSeqImportFiltersDefs())
        DefaultDataSeqImportFiltersDefs();
    return DataSeqImportFiltersDefs();
}

void TDlgImpSon::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    // Qt can send several show events to one window, for instance after it was hidden. The flag
    // keeps a later one from reloading the list and moving the selection back to the first entry.
    if (!std::exchange(FShown, true))
        FormShow();
}

// Clearing the list also drops its current entry, so callers select one afterwards.
void TDlgImpSon::FillFilterList()
{
    LBDesc->clear();
    LBDesc->addItems(Filters()->GetFilterNames(true, true));
}

void TDlgImpSon::FormShow()
{
    // The lookup comes before the first selection because LBDescClick passes the import file name
    // of the filter held until then on to the newly selected one.
    DlgImpFilter = Filters()->GetFilterByDescriptor(DlgFltDesc);
    FillFilterList();
    SelectFilterEntry(0);
    SetRG1ItemIndex(DlgImpFilter && DlgImpFilter->ImportOneMR ? 1 : 0);
}

// An index outside the list, such as -1 or 0 in an empty list, leaves the chosen filter as it is
// and only refreshes the controls.
void TDlgImpSon::SelectFilterEntry(int Index)
{
    if (Index < 0 || Index >= LBDesc->count()) {
        ShowParams();
        return;
    }
    LBDesc->setCurrentRow(Index);
    LBDescClick();
}

void TDlgImpSon::LBDescClick()
{
    // Read before DlgImpFilter is replaced: the chosen file follows the user from filter to filter
    // and need not be picked again.
    const QString fileName = DlgImpFilter ? DlgImpFilter->ImportFileName : QString();
    const QListWidgetItem* item = LBDesc->currentItem();
    if (!item)
        return;
    DlgFltDesc = DLG_BaseEdit_ImportSond_impl::bracketText(item->text());
    DlgImpFilter = Filters()->GetFilterByDescriptor(DlgFltDesc);
    if (DlgImpFilter)
        DlgImpFilter->ImportFileName = fileName;
    ShowParams();
}

// The fields only a free filter opens for input. REReduk is left out because ShowParams enables it
// by a rule of its own.
QList<QWidget*> TDlgImpSon::ParameterControls() const
{
    return {RETiefe, REColNums, EdChar, REBegData, REDecV};
}

// All inputs that OK checks. The order decides which one gets the focus when several are invalid.
QList<TRequEdit*> TDlgImpSon::ParameterInputs() const
{
    return {RETiefe, REBegData, REColNums, EdChar, REReduk, REDecV};
}

// Copies the filter into the controls and derives what may be used. A free filter opens the layout
// fields and the radio group; other filters are changed through their own editor, except Uniplot
// and the one named by DataSeqRostFilterDescriptor.
void TDlgImpSon::ShowParams()
{
    const bool mayEdit = DLG_BaseEdit_ImportSond_impl::userMayEditSystem();
    // Without a filter there is nothing to set or delete, so only creating a new one remains,
    // given the permission.
    if (!DlgImpFilter) {
        for (QWidget* control : ParameterControls())
            control->setEnabled(false);
        REReduk->setEnabled(false);
        TBWork->setEnabled(false);
        TBDelete->setEnabled(false);
        RG1->setEnabled(false);
        TBNew->setEnabled(mayEdit);
        return;
    }
    RETiefe->SetValue(DlgImpFilter->DepthField());
    REColNums->SetValue(qint32(DlgImpFilter->GetSeriesCount()));
    EdChar->SetText(DlgImpFilter->DecimalDelimiter().left(1));
    REBegData->SetValue(DlgImpFilter->FirstSeriesField());
    // The first series stands for all of them, matching SetAllSeriesDecimals on OK; a filter
    // without series shows 2.
    REDecV->SetValue(DlgImpFilter->GetSeriesCount() > 0 ? DlgImpFilter->GetSeriesDecimals(0) : 2);
    // A reduction stored in the filter wins. Without one the field starts at 1 as long as no file
    // is chosen; after that it is left alone, so a 10 typed by the user survives a change to
    // another filter without a reduction.
    if (DlgImpFilter->Reduction() > 0)
        REReduk->SetValue(DlgImpFilter->Reduction());
    else if (DlgImpFilter->ImportFileName.isEmpty())
        REReduk->SetValue(1);

    const bool rost = DlgImpFilter->Name().compare(DataSeqRostFilterDescriptor, Qt::CaseInsensitive) == 0;
    bool parameters = false;
    bool work = false;
    bool group = false;
    if (DlgImpFilter->IsFreeFilter()) {
        parameters = true;
        group = true;
    } else if (!DlgImpFilter->IsUniplot() && !rost) {
        work = mayEdit;
    }
    for (QWidget* control : ParameterControls())
        control->setEnabled(parameters);
    TBWork->setEnabled(work);
    TBDelete->setEnabled(work);
    RG1->setEnabled(group);
    REReduk->setEnabled(!rost);
    // Must come after the loop above, which would enable the field again. Importing into one
    // existing sequence allows just one series.
    if (DlgImpFilter->ImportOneMR)
        REColNums->setEnabled(false);
    TBNew->setEnabled(mayEdit);
}

// Both choices set the series count to 1, and ShowParams then loads the fields from the filter
// again, so REColNums shows 1 after either click.
void TDlgImpSon::RG1Click()
{
    if (!DlgImpFilter)
        return;
    DlgImpFilter->ImportOneMR = RG1ItemIndex() == 1;
    DlgImpFilter->SetSeriesCount(1);
    ShowParams();
}

void TDlgImpSon::BTFileClick()
{
    if (!DlgImpFilter)
        return;
    const bool rost = DlgImpFilter->Name().compare(DataSeqRostFilterDescriptor, Qt::CaseInsensitive) == 0;
    // Goes into the file dialog as the current name and comes back as the chosen one; a cancelled
    // dialog leaves the filter untouched.
    QString fileName = DlgImpFilter->ImportFileName;
    if (!EFO_OpenFileDialog(MessageText(rost ? 9091 : 2206), fileName, DLG_BaseEdit_ImportSond_impl::kRecentFolderKey))
        return;
    ChooseImportFile(fileName);
}

void TDlgImpSon::ChooseImportFile(const QString& FileName)
{
    if (!DlgImpFilter)
        return;
    DlgImpFilter->ImportFileName = FileName;
    LBImpFName->setText(FileName);
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // The name was already stored and shown above, so all three places are emptied before the
        // error leaves. ButtonOKClick then finds no file and does nothing.
        DlgImpFilter->ImportFileName.clear();
        LBImpFName->clear();
        MemoFile->clear();
        throw EKolvexError::CreateResFmt(1686, {FileName});
    }
    // Only the first lines are decoded; a sounding file can be large.
    QByteArray head;
    for (int line = 0; line < DLG_BaseEdit_ImportSond_impl::kShownLines && !file.atEnd(); ++line)
        head += file.readLine();
    // The bytes are joined first and decoded in one go. Text ending in a line break splits into
    // one empty part too many, so "a\nb\n" gives "a", "b" and "", and the last is dropped.
    QStringList lines = DecodeTextFileBytes(head).split(u'\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    // Splitting at the line feed leaves the carriage return of Windows line ends on each line.
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    MemoFile->setPlainText(lines.join(u'\n'));
}

// The new filter is edited outside the set and copied into it only when the editor is confirmed,
// so cancelling leaves no trace.
void TDlgImpSon::TBNewClick()
{
    TKClass_DataSeqImportFiltersDefs* set = Filters();
    TKOwned<TKClass_DataSeqImportFilter> filter = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFilter>();
    filter->SetName(set->GetNewDescriptor());
    filter->SetDescription(MessageText(2584));
    filter->SetSeriesCount(1);
    if (!EditImportFilter(filter.get()))
        return;
    const QString descriptor = filter->Name();
    // The set keeps a copy and the local object ends with this method, so the new entry is found
    // again by its descriptor in the refilled list.
    set->GetFilters()->AddClassCopyToCollection(filter.get());
    StoreImpFlt();
    for (int i = 0; i < LBDesc->count(); ++i)
        if (DLG_BaseEdit_ImportSond_impl::bracketText(LBDesc->item(i)->text()).compare(descriptor, Qt::CaseInsensitive) == 0) {
            SelectFilterEntry(i);
            break;
        }
}

void TDlgImpSon::TBWorkClick()
{
    if (!DlgImpFilter)
        return;
    // Kept because StoreImpFlt empties the list and with it the current row.
    const int row = LBDesc->currentRow();
    // Editing works on a copy, so a cancelled editor leaves the filter in the set unchanged.
    // Assigning the result back keeps the object itself, and DlgImpFilter stays valid.
    TKOwned<TK_Kolvex> copy = DlgImpFilter->CreateCopy();
    auto* edited = ObjectAs<TKClass_DataSeqImportFilter>(copy.get());
    if (!edited || !EditImportFilter(edited))
        return;
    // The import file belongs to the running dialog and not to the edited definition, so it is put
    // back after the assignment.
    const QString fileName = DlgImpFilter->ImportFileName;
    DlgImpFilter->AssignClass(edited);
    DlgImpFilter->ImportFileName = fileName;
    StoreImpFlt();
    SelectFilterEntry(row);
}

void TDlgImpSon::TBDeleteClick()
{
    if (!DlgImpFilter)
        return;
    if (MsgBoxResAsk(2580, 2238, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    // DlgImpFilter is emptied before the object goes, because SelectFilterEntry leads to
    // LBDescClick, which would otherwise read the file name from a deleted filter.
    TKClass_DataSeqImportFilter* filter = std::exchange(DlgImpFilter, nullptr);
    const QString fileName = filter->ImportFileName;
    Filters()->GetFilters()->FreeCollectionItem(filter);
    StoreImpFlt();
    SelectFilterEntry(0);
    // LBDescClick had no previous filter to take the name from and stored an empty one, so the
    // kept name is set here.
    if (DlgImpFilter)
        DlgImpFilter->ImportFileName = fileName;
}

// Callers have already changed the set in memory. The list is refilled on both paths so that it
// shows this state even when the file could not be written.
void TDlgImpSon::StoreImpFlt()
{
    const QString fileName = DataSeqImportFiltersFilePath();
    try {
        if (fileName.isEmpty())
            throw EKolvexError::CreateResFmt(1709, {DataSeqImportFiltersFileName.toString()});
        Filters()->SaveImportFilterDefs(fileName);
    } catch (...) {
        FillFilterList();
        throw;
    }
    FillFilterList();
}

void TDlgImpSon::ButtonOKClick()
{
    if (!DlgImpFilter || DlgImpFilter->ImportFileName.isEmpty())
        return;
    // The first invalid input gets the focus. The loop still runs to the end, and each input
    // leaves it with automatic checking off again.
    bool valid = true;
    for (TRequEdit* input : ParameterInputs()) {
        input->SetAutoCheckValid(true);
        if (valid && !input->IsValid()) {
            valid = false;
            input->setFocus();
        }
        input->SetAutoCheckValid(false);
    }
    if (!valid)
        return;
    const bool oneSequence = RG1ItemIndex() == 1;
    const bool rost = DlgImpFilter->Name().compare(DataSeqRostFilterDescriptor, Qt::CaseInsensitive) == 0;
    // One existing sequence can take only one series: a filter with 3 series and the second radio
    // entry brings message 2733, and the dialog stays open.
    if (oneSequence && (DlgImpFilter->IsUniplot() || rost || DlgImpFilter->GetSeriesCount() > 1)) {
        MsgBoxResOK(2733, 2238, mtError);
        return;
    }
    DlgImpFilter->ImportOneMR = oneSequence;
    DlgImpFilter->UsedReduction = REReduk->Value();
    // Other filters show these fields disabled, so their layout is not written back. The ranges of
    // the inputs, up to 128 and up to 5, fit the narrower types.
    if (DlgImpFilter->IsFreeFilter()) {
        DlgImpFilter->SetDepthField(qint16(RETiefe->Value()));
        DlgImpFilter->SetFirstSeriesField(qint16(REBegData->Value()));
        DlgImpFilter->SetSeriesCount(REColNums->Value());
        DlgImpFilter->SetAllSeriesDecimals(quint8(REDecV->Value()));
        DlgImpFilter->SetDecimalDelimiter(EdChar->Text().left(1));
    }
    SetModalResult(mrOk);
}

void TDlgImpSon::CallHelp()
{
    ShowHelpTopic(DLG_BaseEdit_ImportSond_impl::kHelpTopic);
}

// Descriptor and sequence name must be set before ShowModal, as FormShow reads them. The result is
// fetched before Free, and a cancelled dialog leaves FilterDesc as it was.
bool ShowImportSoundingDialog(QString& FilterDesc, const QString& CurrentDataSequence)
{
    auto* dialog = TKolvexSubForm::Create<TDlgImpSon>(QApplication::activeWindow());
    dialog->DlgFltDesc = FilterDesc;
    dialog->SetCurrentDataSequence(CurrentDataSequence);
    dialog->MoveToParentCenter();
    const bool ok = dialog->ShowModal() == mrOk;
    if (ok)
        FilterDesc = dialog->DlgFltDesc;
    dialog->Free();
    return ok;
}
