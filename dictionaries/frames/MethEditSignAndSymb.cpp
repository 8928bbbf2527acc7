/*
 * Edits the text script of a pattern or symbol node and compiles it into a library.
 * LoadObjToMethod puts the node into TheSig or TheSym, and from then on Node() and Kind() steer
 * everything else. BuildLibrary is the common compile step: Preview registers its result under the
 * preview name, while BtASCClick registers it under the node's descriptor and stores it as a file.
 * The document's modified flag ties saving, leaving the node and creating the library together, so
 * each step that loads, saves or clears the text resets it.
 */
#include "dictionaries/frames/MethEditSignAndSymb.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/TextFiles.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "dictionaries/frames/KolvexScriptEdit.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace {
constexpr quint16 kMsgFillPatterns = 2556;
constexpr quint16 kMsgSymbols = 2557;
constexpr quint16 kMsgScript = 2292;
constexpr quint16 kMsgPreview = 2280;
constexpr quint16 kMsgCreate = 1722;
constexpr quint16 kMsgSave = 1374;
constexpr quint16 kMsgHelpButton = 3005;
constexpr quint16 kMsgSaveChanges = 1685;
constexpr quint16 kMsgFileChanged = 1929;
constexpr quint16 kMsgFillFileCreated = 1622;
constexpr quint16 kMsgSymbolFileCreated = 1623;
constexpr quint16 kMsgFileSaved = 1736;
constexpr quint16 kMsgSaveCaption = 2428;
constexpr quint16 kMsgBadLibraryName = 10250;
constexpr qint32 kHelpTopicPatterns = 2172;
constexpr qint32 kHelpTopicSymbols = 2378;
// The part of an entry line read as its number.
constexpr qsizetype kMaxEntryNumberLength = 20;

// The number of an entry line ("[" at the start, a "#" in it); false for any other line or a
// number that is no integer.
bool EntryLineNumber(const QString& line, qint32& number)
{
    if (!line.startsWith(u'['))
        return false;
    const qsizetype hash = line.indexOf(u'#');
    if (hash < 0)
        return false;
    // In [Name#12][TYPNULL] the text after the first hash sign starts with 12][TYP and is cut at
    // the first bracket, which leaves 12. Without a closing bracket, up to 20 characters go to the
    // conversion.
    QString text = line.mid(hash + 1, kMaxEntryNumberLength);
    const qsizetype close = text.indexOf(u']');
    if (close >= 0)
        text.truncate(close);
    bool ok = false;
    // A failed conversion sets number to 0, so callers must go by the result and not by the
    // number.
    number = text.trimmed().toInt(&ok);
    return ok;
}
}   // namespace

TMethEditSignAndSymb::TMethEditSignAndSymb(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("MethEditSignAndSymb"));
    CaptionPanel = new QLabel(this);
    CaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    LbAnweisung = new QLabel(this);
    EditPanel = new QWidget(this);
    EditMemo = new TKolvexScriptEdit(EditPanel);
    EditMemo->setObjectName(QStringLiteral("EditMemo"));
    auto* editLayout = new QVBoxLayout(EditPanel);
    editLayout->setContentsMargins(0, 0, 0, 0);
    editLayout->addWidget(EditMemo);
    // The picker is reached through an interface; its actual widget for layout and enabling comes
    // from Widget().
    SignBox = KolvexSignScriptServices().CreateSignBox(this);
    BtShow = new QPushButton(this);
    BtASC = new QPushButton(this);
    BTSave = new QPushButton(this);
    ButtonHelp = new QPushButton(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CaptionPanel);
    layout->addWidget(LbAnweisung);
    auto* body = new QHBoxLayout;
    body->addWidget(EditPanel, 3);
    body->addWidget(SignBox->Widget(), 1);
    layout->addLayout(body, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtShow);
    buttons->addWidget(BtASC);
    buttons->addWidget(BTSave);
    buttons->addStretch();
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);
    setMinimumSize(600, 420);

    SignBox->SetDoubleClickHandler([this] { SignBoxSgnDblClick(); });
    connect(BtShow, &QPushButton::clicked, this, [this] { BtShowClick(); });
    connect(BtASC, &QPushButton::clicked, this, [this] { BtASCClick(); });
    connect(BTSave, &QPushButton::clicked, this, [this] { BTSaveClick(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMethEditSignAndSymb::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    // No node is known yet, so the kind passed here is just a start value for the empty picker.
    SignBox->ShowLibrary(TSignScriptKind::Pattern, kSignBoxEmptyLibrary);
    SetControlStatus();
}

void TMethEditSignAndSymb::SetControlResources()
{
    setWindowTitle(GetResMessage(kMsgFillPatterns) + u'/' + GetResMessage(kMsgSymbols));
    LbAnweisung->setText(GetResMessage(kMsgScript));
    BtShow->setText(GetResMessage(kMsgPreview) + QStringLiteral("<F4>"));
    BtASC->setText(GetResMessage(kMsgCreate));
    BTSave->setText(GetResMessage(kMsgSave));
    ButtonHelp->setText(GetResMessage(kMsgHelpButton));
    // Falls back to the window title, so that title must be set first. The text depends on the
    // node, hence the calls from LoadObjToMethod and ClearMethod.
    CaptionPanel->setText(QStringLiteral("  ") + (Node() ? Node()->SignScriptFileName() : windowTitle()));
}

void TMethEditSignAndSymb::SetControlStatus()
{
    const bool active = Node() != nullptr;
    // Changing, saving and creating need system-edit mode. Outside it the script can still be read
    // and previewed.
    const bool editable = active && DictionarySystemEditMode();
    EditMemo->setReadOnly(!editable);
    EditMemo->setEnabled(active);
    BtASC->setEnabled(editable);
    BTSave->setEnabled(editable);
    BtShow->setEnabled(active);
    SignBox->Widget()->setEnabled(active);
}

bool TMethEditSignAndSymb::Modified() const
{
    return EditMemo->document()->isModified();
}

bool TMethEditSignAndSymb::LoadObjToMethod()
{
    auto* node = dynamic_cast<IKolvexSignScriptNode*>(KOMClass());
    // At most one of the two pointers is set. Kind() answers Symbol whenever TheSig is null, even
    // without a node, so methods that rely on it check Node() first.
    TheSig = node && node->SignScriptKind() == TSignScriptKind::Pattern ? node : nullptr;
    TheSym = node && node->SignScriptKind() == TSignScriptKind::Symbol ? node : nullptr;
    if (!Node()) {
        SetControlStatus();
        return false;
    }
    try {
        // Replaces the text without a question; unsaved changes have to be settled through
        // CanChangeNode beforehand.
        EditMemo->setPlainText(LoadTextFile(Node()->SignScriptFileName()));
    } catch (...) {
        TheSig = nullptr;
        TheSym = nullptr;
        SetControlStatus();
        throw;
    }
    // The loaded text is the saved state, so Modified() reports later edits only.
    EditMemo->document()->setModified(false);
    EditMemo->GotoLine(1);
    EditMemo->setFocus();
    // Empties the picker first, so that a script that fails to build does not leave the previous
    // node's entries on view.
    SignBox->ShowLibrary(Kind(), kSignBoxEmptyLibrary);
    SetControlResources();
    SetControlStatus();
    // Silent on purpose of the false: a script with errors must still open, or it could not be
    // corrected here.
    Preview(false);
    return true;
}

std::unique_ptr<IKolvexSignLibrary> TMethEditSignAndSymb::BuildLibrary(const QString& name)
{
    // Passed to the build to receive the faulty line. If it is still 0 on an error, GotoLine
    // clamps it to the first line.
    qint32 line = 0;
    try {
        return KolvexSignScriptServices().CreateFromASCII(Kind(), EditMemo->Lines(), name, line);
    } catch (...) {
        EditMemo->GotoLine(line);
        SignBox->ShowLibrary(Kind(), kSignBoxEmptyLibrary);
        throw;
    }
}

void TMethEditSignAndSymb::Preview(bool report)
{
    if (!Node())
        return;
    // Read before the build, because showing another library can change the selection; it is put
    // back once the preview is shown.
    const qsizetype index = SignBox->ItemIndex();
    try {
        std::unique_ptr<IKolvexSignLibrary> library = BuildLibrary(kSignPreviewLibrary);
        IKolvexSignScriptServices& services = KolvexSignScriptServices();
        // The move gives the library away and leaves the local pointer null, so the entries are
        // counted on the library found again by name.
        services.RefreshLibrary(Kind(), kSignPreviewLibrary, std::move(library));
        const IKolvexSignLibrary* shown = services.FindLibrary(Kind(), kSignPreviewLibrary);
        if (!shown || shown->EntryCount() == 0) {
            SignBox->ShowLibrary(Kind(), kSignBoxEmptyLibrary);
        } else {
            SignBox->ShowLibrary(Kind(), kSignPreviewLibrary);
            SignBox->SetItemIndex(index);
        }
    } catch (...) {
        if (report)
            throw;
        // BuildLibrary has already moved the cursor to the faulty line. With the error kept quiet,
        // it goes back to the start.
        EditMemo->GotoLine(1);
    }
}

void TMethEditSignAndSymb::BtShowClick()
{
    Preview(true);
}

void TMethEditSignAndSymb::BtASCClick()
{
    if (!Node())
        return;
    // A library is built only from a saved script. Yes saves and clears the flag; after No or
    // Cancel the flag is still set and the method ends.
    if (Modified()) {
        if (MsgBoxResAsk(kMsgSaveChanges, kMsgFileChanged, TMsgDlgButtons{mbYes, mbNo, mbCancel}, mbYes,
                         mtConfirmation)
            == mrYes)
            DoFileSave();
        if (Modified())
            return;
    }
    const bool pattern = TheSig != nullptr;
    const QString descriptor = Node()->SignScriptDescriptor();
    // Checked before the descriptor becomes part of a file name.
    if (!IsPlainDictionaryDescriptor(descriptor))
        throw EKolvexError::CreateResFmt(kMsgBadLibraryName, {descriptor});
    // A descriptor ABC gives ABC.SGN for patterns and ABC.SYM for symbols, placed directly behind
    // the folder text.
    const QString file = DictionarySystemFolder() + descriptor + (pattern ? QStringLiteral(".SGN") : QStringLiteral(".SYM"));
    // Comes before registering and storing: a script error is raised here, so the registered
    // library and its file stay as they were.
    std::unique_ptr<IKolvexSignLibrary> library = BuildLibrary(descriptor);
    IKolvexSignScriptServices& services = KolvexSignScriptServices();
    // StoreLibrary gets only the name, so the new library has to be registered under it first.
    services.RefreshLibrary(Kind(), descriptor, std::move(library));
    services.StoreLibrary(Kind(), descriptor, file);
    SignBox->ShowLibrary(Kind(), descriptor);
    services.ReadLibraryList(Kind());
    MsgBoxFmtResOK(pattern ? kMsgFillFileCreated : kMsgSymbolFileCreated, {file}, kMsgCreate, mtInformation);
}

void TMethEditSignAndSymb::DoFileSave()
{
    if (!Node())
        return;
    const QString file = Node()->SignScriptFileName();
    SaveTextFileUTF16(file, EditMemo->Lines().join(QStringLiteral("\r\n")));
    // Reached only if saving raised no error; otherwise the script still counts as modified.
    EditMemo->document()->setModified(false);
    MsgBoxFmtResOK(kMsgFileSaved, {file}, kMsgSaveCaption, mtInformation);
}

bool TMethEditSignAndSymb::AskSave()
{
    switch (MsgBoxResAsk(kMsgSaveChanges, kMsgFileChanged, TMsgDlgButtons{mbYes, mbNo, mbCancel}, mbYes,
                         mtConfirmation)) {
    case mrYes:
        DoFileSave();
        // Leaving is allowed once the flag is really cleared, not merely because Yes was pressed.
        return !Modified();
    case mrNo:
        return true;
    default:
        return false;
    }
}

bool TMethEditSignAndSymb::CanChangeNode(bool ShowMessage)
{
    if (!Node() || !Modified())
        return true;
    // Without permission to ask, unsaved changes simply block the change of node.
    if (!ShowMessage)
        return false;
    raise();
    activateWindow();
    return AskSave();
}

void TMethEditSignAndSymb::ClearMethod()
{
    TKolvexMethodForm::ClearMethod();
    TheSig = nullptr;
    TheSym = nullptr;
    EditMemo->clear();
    // With no node and no modified text, a later CanChangeNode passes without a question.
    EditMemo->document()->setModified(false);
    SignBox->ShowLibrary(TSignScriptKind::Pattern, kSignBoxEmptyLibrary);
    SetControlResources();
    SetControlStatus();
}

void TMethEditSignAndSymb::CallHelp()
{
    // Without a node the symbol topic is shown.
    ShowHelpTopic(TheSig ? kHelpTopicPatterns : kHelpTopicSymbols);
}

void TMethEditSignAndSymb::SignBoxSgnDblClick()
{
    if (!Node())
        return;
    // The picker may show the preview or the created library, so the number is looked up in the
    // one on display.
    const IKolvexSignLibrary* library = KolvexSignScriptServices().FindLibrary(Kind(), SignBox->ShownLibrary());
    if (!library)
        return;
    const qint32 wanted = library->NumberByIndex(SignBox->ItemIndex());
    const QStringList lines = EditMemo->Lines();
    int found = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        qint32 number = 0;
        if (EntryLineNumber(lines[i], number) && number == wanted)
            found = int(i) + 1;
    }
    if (found > 0)
        EditMemo->GotoLine(found);
}

void TMethEditSignAndSymb::keyPressEvent(QKeyEvent* event)
{
    // F4 with Ctrl is left to the base class; other F4 combinations start the preview.
    if (event->key() == Qt::Key_F4 && !(event->modifiers() & Qt::ControlModifier)) {
        BtShowClick();
        event->accept();
        return;
    }
    TKolvexMethodForm::keyPressEvent(event);
}

void TMethEditSignAndSymb::resizeEvent(QResizeEvent* event)
{
    TKolvexMethodForm::resizeEvent(event);
    const QWidget* box = SignBox->Widget();
    // The row count is the height in box widths, rounded: 150 wide and 400 high gives 2.67, so 3
    // rows. The test keeps a box without width from dividing by zero.
    if (box->width() > 0)
        SignBox->SetRowCount(int(std::lround(double(box->height()) / double(box->width()))));
}
