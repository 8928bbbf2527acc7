/*
 * Lets the user tune an XML export template while watching the text it produces for real objects.
 * The callback given to the export form picks the template and its object or query, runs the
 * dialog modally and afterwards compares the template with a copy taken beforehand to decide on
 * saving. Inside the dialog both SetupEdits overloads store template, database and query, which
 * PreviewHit needs, and then make the first preview. Later edits arrive as messages that restart a
 * single-shot timer, and its timeout, like a new choice in the object list, goes through
 * PreviewHit again. The panel edits the caller's template itself, while the preview is generated
 * from a throwaway copy.
 */
#include "exchange/commands/TDlg_XML_ConfigTester.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexXml.h"
#include "db/project/TK_KQResult.h"
#include "exchange/xml/TK_XML_Document.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQQuery.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexServices.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <libxml/tree.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QSyntaxHighlighter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

#include <QtCore/QRegularExpression>

using namespace Qt::StringLiterals;

namespace TDlg_XML_ConfigTester_impl {
namespace {

constexpr quint16 kMsgHeader = 8295;
constexpr quint16 kMsgHint = 8296;
constexpr quint16 kMsgObjects = 2353;
constexpr quint16 kMsgConfig = 3981;
constexpr quint16 kMsgPreview = 7976;
constexpr quint16 kMsgNoHits = 8297;
constexpr qintptr kChangeFirst = 100;
constexpr qintptr kChangeCode = 308;
// The wait starts anew with each accepted change: edits at 0, 300 and 600 ms lead to one preview
// at about 1100 ms instead of three.
constexpr int kRefreshMs = 500;

// Tags, attribute names and values in colours of their own.
class TXmlHighlighter : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    // Colours each block by itself, with no state carried over from the block before. The value
    // pass must come second, because setFormat replaces the format of the characters it covers: a
    // ">" inside quotes is first coloured as a tag and then recoloured as part of the value.
    void highlightBlock(const QString& Text) override
    {
        // Static, so the patterns are built once and shared by all blocks. In <ns:item id="7"/>
        // the tag pattern takes "<ns:item" and "/>", the value pattern takes "7" with its quotes,
        // and the text between keeps the default colour.
        static const QRegularExpression tag(u"</?[A-Za-z_][\\w:.-]*|/?>"_s);
        static const QRegularExpression value(u"\"[^\"]*\""_s);
        QTextCharFormat tagFormat;
        tagFormat.setForeground(QColor(0x80, 0x00, 0x00));
        QTextCharFormat valueFormat;
        valueFormat.setForeground(QColor(0x00, 0x00, 0xC0));
        for (auto match = tag.globalMatch(Text); match.hasNext();) {
            const auto m = match.next();
            setFormat(int(m.capturedStart()), int(m.capturedLength()), tagFormat);
        }
        for (auto match = value.globalMatch(Text); match.hasNext();) {
            const auto m = match.next();
            setFormat(int(m.capturedStart()), int(m.capturedLength()), valueFormat);
        }
    }
};

// The document re-indented after it was read by the hardened reader.
QString PrettyXml(const QString& Text)
{
    const TKXmlDocument document = ParseXmlTextSafely(Text);
    // libxml2 allocates the buffer and leaves it to the caller, hence the xmlFree once the text is
    // copied into the QString. The size counts bytes, not characters, which is what fromUtf8
    // expects. If the dump yields nothing, the buffer stays null and the result is an empty
    // string. The final 1 asks for indentation, but libxml2 writes an element that has text among
    // its children without added breaks.
    xmlChar* buffer = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(document.get(), &buffer, &size, "UTF-8", 1);
    const QString pretty = buffer ? QString::fromUtf8(reinterpret_cast<const char*>(buffer), size) : QString();
    xmlFree(buffer);
    return pretty;
}

// Disables the widget for the lifetime of the guard.
class TDisabledGuard {
public:
    // The widget must not be null and must outlive the guard, since both ends dereference it. The
    // destructor enables it whatever its state was before, also when an exception leaves the
    // scope.
    explicit TDisabledGuard(QWidget* Widget) : FWidget(Widget) { FWidget->setEnabled(false); }
    ~TDisabledGuard() { FWidget->setEnabled(true); }
    // A copy would enable the widget as soon as the first of the two guards ended.
    TDisabledGuard(const TDisabledGuard&) = delete;
    TDisabledGuard& operator=(const TDisabledGuard&) = delete;

private:
    QWidget* FWidget;
};

QString Colon(quint16 Message)
{
    return GetResMessage(Message) + u':';
}

} // namespace
} // namespace TDlg_XML_ConfigTester_impl

// Builds the widgets and connections only. The captions come from SetControlResources, and there
// is nothing to edit or preview until one of the SetupEdits overloads has run. The widgets and the
// timer have Qt parents, so the members are plain pointers that need no delete.
TDlg_XML_ConfigTester::TDlg_XML_ConfigTester(QWidget* owner)
    : TKolvexToolDlg(owner)
{
    using namespace TDlg_XML_ConfigTester_impl;
    setObjectName(u"Dlg_XML_ConfigTester"_s);
    auto* layout = new QVBoxLayout(this);
    LBHeader = new QLabel(this);
    QFont bold = LBHeader->font();
    bold.setBold(true);
    LBHeader->setFont(bold);
    LBHint = new QLabel(this);
    LBHint->setWordWrap(true);
    layout->addWidget(LBHeader);
    layout->addWidget(LBHint);
    auto* objects = new QHBoxLayout;
    LBObjects = new QLabel(this);
    Cbx_ObjectNames = new QComboBox(this);
    Cbx_ObjectNames->setObjectName(u"Cbx_ObjectNames"_s);
    objects->addWidget(LBObjects);
    objects->addWidget(Cbx_ObjectNames, 1);
    layout->addLayout(objects);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    auto* configPane = new QWidget(splitter);
    auto* configLayout = new QVBoxLayout(configPane);
    configLayout->setContentsMargins(0, 0, 0, 0);
    // The caption sits in a widget of its own so that the single-object mode can fold it away by
    // setting the height to 0.
    ConfigHeader = new QWidget(configPane);
    LBConfig = new QLabel(ConfigHeader);
    (new QHBoxLayout(ConfigHeader))->addWidget(LBConfig);
    FClassEditPanel = new TKolvexClassEditPanel(configPane);
    FClassEditPanel->setObjectName(u"FClassEditPanel"_s);
    configLayout->addWidget(ConfigHeader);
    configLayout->addWidget(FClassEditPanel, 1);
    auto* previewPane = new QWidget(splitter);
    auto* previewLayout = new QVBoxLayout(previewPane);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    PreviewHeader = new QWidget(previewPane);
    LBPreview = new QLabel(PreviewHeader);
    (new QHBoxLayout(PreviewHeader))->addWidget(LBPreview);
    Preview = new QPlainTextEdit(previewPane);
    Preview->setObjectName(u"Preview"_s);
    Preview->setReadOnly(true);
    Preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The text document is the parent of the highlighter and deletes it, so no pointer is kept.
    new TXmlHighlighter(Preview->document());
    previewLayout->addWidget(PreviewHeader);
    previewLayout->addWidget(Preview, 1);
    layout->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout;
    ButtonHelp = new QPushButton(this);
    ButtonOK = new QPushButton(this);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    buttons->addWidget(ButtonHelp);
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    resize(900, 600);

    RefreshTimer = new QTimer(this);
    RefreshTimer->setSingleShot(true);
    RefreshTimer->setInterval(kRefreshMs);
    // Qt does not support exceptions that travel out of a slot into its event loop, so a failing
    // preview is caught and reported here. The object list below does the same.
    connect(RefreshTimer, &QTimer::timeout, this, [this] {
        try {
            RefreshTimerTimer();
        } catch (...) {
            HandleCurrentException(this);
        }
    });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(Cbx_ObjectNames, &QComboBox::currentIndexChanged, this, [this] {
        try {
            Cbx_ObjectNamesChange();
        } catch (...) {
            HandleCurrentException(this);
        }
    });
}

TDlg_XML_ConfigTester::~TDlg_XML_ConfigTester()
{
    // The panel is a child widget and is deleted only later, by the QWidget destructor, so it
    // still exists here and can let go of the template, which belongs to the caller.
    if (FClassEditPanel)
        FClassEditPanel->ClearClassConnection();
}

void TDlg_XML_ConfigTester::SetControlResources()
{
    using namespace TDlg_XML_ConfigTester_impl;
    LBHeader->setText(GetResMessage(kMsgHeader));
    LBHint->setText(GetResMessage(kMsgHint));
    LBObjects->setText(GetResMessage(kMsgObjects));
    LBConfig->setText(Colon(kMsgConfig));
    LBPreview->setText(Colon(kMsgPreview));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
    ButtonHelp->setText(GetResMessage(2684));
}

// The common part of both overloads. FExportMode must be set before the call, because it decides
// whether the object list and the hint are visible. A null template gives an empty title and no
// help button.
void TDlg_XML_ConfigTester::SetupEditsInternal(TKClass_XML_Document* Template, TPJO_Database* Database)
{
    FClassEditPanel->PrepareEditOptions({});
    FDatabase = Database;
    FTemplate = Template;
    setWindowTitle(Template ? Template->UserClassName() : QString());
    ButtonHelp->setVisible(Template && Template->HelpClassID() != -1);
    // HandleKolvexMessage compares incoming messages with this same number, so both places must
    // change together.
    FClassEditPanel->InitLink(this, KolvexGClassPropertyChangeMessage(), true);
    FClassEditPanel->InitClassConnection(Template);
    const bool query = FExportMode == em_Query;
    for (QWidget* widget : std::initializer_list<QWidget*>{Cbx_ObjectNames, LBObjects, LBHint})
        widget->setVisible(query);
    // Puts the middle of the dialog on the middle of its parent. With a parent of 1000 x 800 at
    // (100, 50) and a dialog of 900 x 600 the centres are (599, 449) and (449, 299), so the dialog
    // moves to (150, 150).
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
}

void TDlg_XML_ConfigTester::SetupEdits(TKClass_XML_Document* Template, TKClass_KQResultObject* Hit,
                                       IKolvexObjectQuery* Query, TPJO_Database* Database)
{
    FExportMode = em_singleObject;
    FQuery = Query;
    SetupEditsInternal(Template, Database);
    // Kept because every timer refresh in this mode previews the same hit again. The pointer is
    // not owned, so the hit has to live as long as the dialog is in use.
    FConnectedObjPointer = Hit;
    ConfigHeader->setFixedHeight(0);
    PreviewHeader->setFixedHeight(0);
    PreviewHit(Hit);
}

void TDlg_XML_ConfigTester::SetupEdits(TKClass_XML_Document* Template, IKolvexObjectQuery& Query,
                                       TPJO_Database* Database)
{
    FExportMode = em_Query;
    FQuery = &Query;
    SetupEditsInternal(Template, Database);
    // Without the blocker, clearing the list and adding its first item would change the current
    // index and start previews while the list is still being filled. It lasts to the end of the
    // function, so the first hit is previewed exactly once, by the explicit call below.
    const QSignalBlocker blocker(Cbx_ObjectNames);
    Cbx_ObjectNames->clear();
    for (qint32 i = 0; i < Query.ObjectCount(); ++i) {
        // Null entries are skipped, so a row need not equal the query's index: with objects 0 and
        // 2 present and 1 null, object 2 lands in row 1. For that reason the item carries the
        // pointer itself, stored and read back as the same type.
        if (TKClass_KQResultObject* hit = Query.ObjectAt(i))
            Cbx_ObjectNames->addItem(hit->VisName(), QVariant::fromValue(static_cast<void*>(hit)));
    }
    if (Cbx_ObjectNames->count() > 0) {
        Cbx_ObjectNames->setCurrentIndex(0);
        PreviewHit(static_cast<TKClass_KQResultObject*>(Cbx_ObjectNames->itemData(0).value<void*>()));
    }
}

void TDlg_XML_ConfigTester::Cbx_ObjectNamesChange()
{
    const int index = Cbx_ObjectNames->currentIndex();
    // An empty list has index -1 and leaves the preview text as it is.
    if (index >= 0)
        PreviewHit(static_cast<TKClass_KQResultObject*>(Cbx_ObjectNames->itemData(index).value<void*>()));
}

// Loads the hit into a copy of the template, transforms that copy and shows the result. Object
// data and transformation output thus stay out of the template that is being edited and later
// compared.
void TDlg_XML_ConfigTester::PreviewHit(TKClass_KQResultObject* Hit)
{
    auto* query = dynamic_cast<TKClass_KQQuery*>(FQuery);
    // The cast also gives null for a null FQuery. In each of these cases the previous text stays
    // in place and no preview is counted.
    if (!Hit || !FDatabase || !FTemplate || !query)
        return;
    FTemplate->PrepareDocument(true, FDatabase);
    TKOwned<TK_Kolvex> copied = FTemplate->CreateCopy();
    // Only a typed view of the copy; the object lives as long as the owner in the line above.
    auto* copy = ObjectAs<TKClass_XML_Document>(copied.get());
    if (!copy || !copy->LocObj())
        return;
    query->QLoadKolvexObject(*Hit, *copy->LocObj(), copy->TabsetToLoad, TLTO_TabSet());
    // The transformation writes numbers with "." through its own format settings.
    copy->RunTransformation();
    Preview->setPlainText(TDlg_XML_ConfigTester_impl::PrettyXml(copy->SaveToXMLString()));
    ++PreviewCount;
}

void TDlg_XML_ConfigTester::RefreshTimerTimer()
{
    using namespace TDlg_XML_ConfigTester_impl;
    struct TStop {
        QTimer* Timer;
        // Runs on every way out, including an exception. Being declared before the guard, it is
        // destroyed after it, so the pane is enabled first and the timer stopped last.
        ~TStop() { Timer->stop(); }
    } stop{RefreshTimer};
    const TDisabledGuard disabled(Preview);
    if (FExportMode == em_Query) {
        Cbx_ObjectNamesChange();
    } else {
        PreviewHit(FConnectedObjPointer);
    }
}

void TDlg_XML_ConfigTester::ButtonOKClick()
{
    TKolvexFrameHandler* frames = FClassEditPanel->FrameHandler();
    // An invalid frame keeps the dialog open. A panel without a frame handler has nothing to check
    // and passes.
    if (frames && !frames->CheckFramesValid(true))
        return;
    FClassEditPanel->GetStateIndexes();
    SetModalResult(mrOk);
}

void TDlg_XML_ConfigTester::CallHelp()
{
    if (TKolvexFrameHandler* frames = FClassEditPanel->FrameHandler())
        frames->CallHelp();
}

void TDlg_XML_ConfigTester::HandleKolvexMessage(quint16 ident, qintptr first, qintptr second)
{
    using namespace TDlg_XML_ConfigTester_impl;
    if (ident != KolvexGClassPropertyChangeMessage() || first != kChangeFirst || second != kChangeCode)
        return;
    // Only schedules the work: the preview runs from the event loop after this handler has
    // returned, so the sender of the message does not wait for it.
    RefreshTimer->stop();
    RefreshTimer->start();
}

// ---------------------------------------------------------------------------------------------
// The tester of the export form

void InstallXMLConfigTester()
{
    TMethXMLExport::InstallConfigTester([](TMethXMLExport& Form) {
        using namespace TDlg_XML_ConfigTester_impl;
        TKClass_XML_Document* document = Form.SelectedTemplate();
        if (!document)
            return;
        // Taken before the dialog opens, because the edits go straight into the document and this
        // copy is then the only record of its earlier state.
        const TKOwned<TK_Kolvex> kept = document->CreateCopy();
        auto* node = ObjectAs<TKOM_Elementar>(Form.KOMClass());
        TPJO_Database* database = node ? node->GetDatabase() : nullptr;
        // Starts empty, since each branch creates the dialog only once its input is known to be
        // usable. The deleter calls Free instead of delete and also runs when ShowModal or the
        // setup throws.
        std::unique_ptr<TDlg_XML_ConfigTester, void (*)(TKolvexSubForm*)> tester(
            nullptr, [](TKolvexSubForm* form) { form->Free(); });
        if (Form.Mode() == em_Query) {
            // A query can only come from an existing node, so past the null check the node can be
            // used for the message without another test.
            IKolvexObjectQuery* query = node ? node->ExecutedObjectQueryNeeded() : nullptr;
            if (!query)
                return;
            if (query->ObjectCount() == 0)
                throw EKolvexError::CreateResFmt(kMsgNoHits, {node->GetQueryName()});
            tester.reset(TKolvexSubForm::Create<TDlg_XML_ConfigTester>(&Form));
            tester->SetupEdits(document, *query, database);
        } else {
            auto* object = ObjectAs<TKOMDB_Object>(Form.KOMClass());
            if (!object)
                return;
            tester.reset(TKolvexSubForm::Create<TDlg_XML_ConfigTester>(&Form));
            tester->SetupEdits(document, object->PKQ_TKObject, object->PKQ_TKQuery, database);
        }
        tester->ShowModal();
        // Kept as the export does it: whichever button closed the tester, a changed template
        // writes the whole collection.
        if (!document->Compare_ClassIdenticalWith(kept.get()) && Form.Templates()) {
            const TKClass_KolvexConfig* config = ProgramConfig();
            const QString file = config && config->ConfigSystem() ? config->ConfigSystem()->XMLTemplateFile() : QString();
            // Without a configuration or a file name nothing is written, and the change stays in
            // the collection in memory.
            if (!file.isEmpty()) {
                // Creates missing parent folders as well, and does no harm when the folder already
                // exists.
                QDir().mkpath(QFileInfo(file).absolutePath());
                Form.Templates()->SaveKolvexClassToFile(file);
            }
        }
    });
}

void RemoveXMLConfigTester()
{
    TMethXMLExport::InstallConfigTester({});
}
