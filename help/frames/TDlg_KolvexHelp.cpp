/*
 * Shows the program's help as a topic tree with two searches on the left and the chapter, with an
 * optional control picture, on the right. Tree clicks, link clicks, search hits and history steps
 * all end in HelpTVChange, which loads the picture and the chapter and records the visit.
 * AddToHistory and ShowFullTextResults are flags that callers set just before a selection and that
 * HelpTVChange and ShowRTF read during it. RebuildTree must have filled the tree before ShowHelp
 * or TryGoToHelpID can find a node for a topic. Closing only hides the window, so its state lasts
 * until the next request.
 */
#include "help/frames/TDlg_KolvexHelp.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "documents/ADCDocumentOpener.h"
#include "help/TK_KolvexHelper.h"
#include "help/frames/TK_KolvexHelpViews.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/UiContext.h"

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPageLayout>
#include <QtGui/QScreen>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextBrowser>

#include <utility>

namespace TDlg_KolvexHelp_impl {
namespace {

// Captions and hints: "Kolvex Help", "Last viewed theme", "Print", "Online update", "Hide
// help", "Theme search", "Search", "Full text search", "Start", "Stop", no results, "Help".
constexpr quint16 kMsgCaption = 3297;
constexpr quint16 kMsgThemeHist = 3339;
constexpr quint16 kMsgPrint = 1704;
constexpr quint16 kMsgOnlineUpdate = 2387;
constexpr quint16 kMsgHideHelp = 3340;
constexpr quint16 kMsgThemeSearch = 3337;
constexpr quint16 kMsgSearch = 3338;
constexpr quint16 kMsgFullTextSearch = 2611;
constexpr quint16 kMsgStart = 2367;
constexpr quint16 kMsgStop = 3341;
constexpr quint16 kMsgNoResults = 3342;
constexpr quint16 kMsgHelp = 3005;
// The configuration is password protected; how to enter the password; what the update does.
constexpr quint16 kMsgProtected = 2423;
constexpr quint16 kMsgEnterPassword = 2443;
constexpr quint16 kMsgUpdateQuestion = 2420;

// The glyphs of the bar in the 36 x 18 glyph list.
constexpr int kGlyphPrev = 21;
constexpr int kGlyphNext = 22;
constexpr int kGlyphPrint = 23;
constexpr int kGlyphUpdate = 105;
constexpr int kGlyphClose = 4;

// The reader and the writer of the web address both use these three names, so a change here moves
// the entry for both and leaves an address stored earlier unread.
const QString kRegistrySubKey = QStringLiteral("UserSettings\\");
const QString kRegistrySection = QStringLiteral("Help");
const QString kRegistryWebAddress = QStringLiteral("MakerWebAddress");
// Stands in whenever the stored address is missing or consists of blanks only.
const QString kDefaultWebAddress = QStringLiteral("https://www.kolvex-system.com/");

// The colour of the printed caption lines.
const QColor kCaptionColor(101, 132, 224);

// The width has a lower bound of 26 but no upper one, so a button with text can grow with its
// caption, whose length depends on the language. The height stays at 26 to fit the bar, which is
// 30 high with margins of 2 above and below.
TKolvexSpeedButton* BarButton(QWidget* parent, int glyph, bool withText)
{
    auto* button = new TKolvexSpeedButton(parent);
    button->setAutoRaise(true);
    button->SetGlyphs(glyph);
    button->setToolButtonStyle(withText ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    button->setFixedHeight(26);
    button->setMinimumWidth(26);
    button->setMaximumWidth(QWIDGETSIZE_MAX);
    return button;
}

QFrame* Bevel(QWidget* parent)
{
    auto* bevel = new QFrame(parent);
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Sunken);
    return bevel;
}

// Gives both result lists the same look: one column without a header, and no editing in place.
// Without a UiContext the lists work but have no icons.
void SetupList(TKolvexListView* list)
{
    list->setHeaderHidden(true);
    list->setColumnCount(1);
    list->setRootIsDecorated(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (UiContext::Exists())
        list->SetImages(UiContext::Get().ImageList(kil_PropertyImages));
}

// Web addresses of the chapter text become links (http and https only).
void LinkWebAddresses(QTextDocument* document)
{
    static const QRegularExpression address(QStringLiteral("https?://[^\\s<>\"]+[^\\s<>\".,;:!?)]"));
    QTextCursor cursor(document);
    for (;;) {
        // The find starts behind the selection of the previous match, so each round moves forward
        // and the loop ends with a null cursor after the last address.
        cursor = document->find(address, cursor);
        if (cursor.isNull())
            break;
        // Text that already is an anchor keeps its own target; merging a new one would overwrite
        // it.
        if (cursor.charFormat().isAnchor())
            continue;
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorHref(cursor.selectedText());
        format.setForeground(QColor(0, 0, 238));
        format.setFontUnderline(true);
        cursor.mergeCharFormat(format);
    }
}

// Help links show as links.
void ShowHelpLinks(QTextDocument* document, const TKolvexHelpHyperTextStorage& links)
{
    // Start and Length are character positions in this document. Merging a format changes no text,
    // so the positions of the links still to come stay valid; inserting or removing text in this
    // loop would shift them.
    for (const TKolvexHelpLink& link : links.Items()) {
        QTextCursor cursor(document);
        cursor.setPosition(link.Start);
        cursor.setPosition(link.Start + link.Length, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(QColor(0, 0, 238));
        format.setFontUnderline(true);
        cursor.mergeCharFormat(format);
    }
}

} // namespace
} // namespace TDlg_KolvexHelp_impl

// Reads the registry on each call, so an address set meanwhile takes effect at once. The result is
// never empty, because blanks are trimmed first and the default replaces an empty rest. The
// printed page ends with this address.
QString KolvexHelpMakerWebAddress()
{
    using namespace TDlg_KolvexHelp_impl;
    const QString address =
        ReadSystemRegistryString(kRegistrySubKey, kRegistrySection, kRegistryWebAddress, QString()).trimmed();
    return address.isEmpty() ? kDefaultWebAddress : address;
}

// Storing an empty or blank address amounts to going back to the default, since the reader treats
// an empty entry as none.
void SetKolvexHelpMakerWebAddress(const QString& Address)
{
    using namespace TDlg_KolvexHelp_impl;
    WriteSystemRegistryString(kRegistrySubKey, kRegistrySection, kRegistryWebAddress, Address.trimmed());
}

// A handler of the window runs: a request meanwhile rebuilds nothing that the handler uses.
class TDlg_KolvexHelp::TBusy {
public:
    // A count and not a flag, because handlers nest: a click on a full-text hit goes through
    // TryGoToHelpID into HelpTVChange, and each of these two adds one. The form counts as idle
    // only when the outermost one has ended.
    explicit TBusy(TDlg_KolvexHelp& form) : FForm(form) { ++FForm.FBusy; }
    ~TBusy() { --FForm.FBusy; }

private:
    TDlg_KolvexHelp& FForm;
};

// The controls must exist before SetControlResources writes their captions and button states, so
// BuildControls comes first.
TDlg_KolvexHelp::TDlg_KolvexHelp(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("Dlg_KolvexHelp"));
    // A window of its own with a taskbar entry, only the system menu and the close box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setMinimumSize(300, 300);
    BuildControls();
    SetControlResources();
    // Inside the available screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Room for the window frame around it.
        const QSize size(qMin(900, area.width() * 9 / 10), qMin(650, area.height() * 9 / 10));
        setGeometry(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size).intersected(area));
    } else {
        resize(900, 650);
    }
}

TDlg_KolvexHelp::~TDlg_KolvexHelp() = default;

// Creates the controls without captions, which SetControlResources fills in. Most widgets belong
// to their Qt parents; LMDHTS is owned by the form itself. The signals are connected last, so
// nothing set during the building reaches a handler while some of the members are still missing.
void TDlg_KolvexHelp::BuildControls()
{
    using namespace TDlg_KolvexHelp_impl;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    TopPanel = new QWidget(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopPanel->setFixedHeight(30);
    TopPanel->setAutoFillBackground(true);
    TopPanel->setBackgroundRole(QPalette::Midlight);
    auto* bar = new QHBoxLayout(TopPanel);
    bar->setContentsMargins(2, 2, 2, 2);
    bar->setSpacing(2);
    TB_Prev = BarButton(TopPanel, kGlyphPrev, false);
    TB_Prev->setObjectName(QStringLiteral("TB_Prev"));
    TB_Next = BarButton(TopPanel, kGlyphNext, false);
    TB_Next->setObjectName(QStringLiteral("TB_Next"));
    BTThemeHist = BarButton(TopPanel, kGlyphNext, true);
    BTThemeHist->setObjectName(QStringLiteral("BTThemeHist"));
    // Swaps icon and text, so that the arrow glyph stands to the right of the caption.
    BTThemeHist->setLayoutDirection(Qt::RightToLeft);
    TB_Print = BarButton(TopPanel, kGlyphPrint, true);
    TB_Print->setObjectName(QStringLiteral("TB_Print"));
    TB_Update = BarButton(TopPanel, kGlyphUpdate, true);
    TB_Update->setObjectName(QStringLiteral("TB_Update"));
    TB_Close = BarButton(TopPanel, kGlyphClose, true);
    TB_Close->setObjectName(QStringLiteral("TB_Close"));
    bar->addWidget(TB_Prev);
    bar->addWidget(TB_Next);
    bar->addWidget(Bevel(TopPanel));
    bar->addWidget(BTThemeHist);
    bar->addWidget(Bevel(TopPanel));
    bar->addWidget(TB_Print);
    bar->addWidget(TB_Update);
    bar->addStretch(1);
    bar->addWidget(Bevel(TopPanel));
    bar->addWidget(TB_Close);
    layout->addWidget(TopPanel);

    HorSplitter = new QSplitter(Qt::Horizontal, this);
    HorSplitter->setObjectName(QStringLiteral("HorSplitter"));
    HorSplitter->setChildrenCollapsible(false);
    layout->addWidget(HorSplitter, 1);

    // A splitter takes in each widget created with it as parent, in the order of creation. This
    // one therefore becomes the left side and the widget "right" further down the right side; the
    // tree and the search pages stack the same way.
    SerachSplitter = new QSplitter(Qt::Vertical, HorSplitter);
    SerachSplitter->setObjectName(QStringLiteral("LeftPanel"));
    SerachSplitter->setChildrenCollapsible(false);
    HelpTV = new TKolvexTreeView(SerachSplitter);
    HelpTV->setObjectName(QStringLiteral("HelpTV"));
    HelpTV->setHeaderHidden(true);
    HelpTV->setIndentation(19);
    HelpTV->setFrameShape(QFrame::NoFrame);
    HelpTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HelpTV->setMinimumHeight(150);
    if (UiContext::Exists())
        HelpTV->SetImages(UiContext::Get().ImageList(kil_PropertyImages));

    PageControl = new QTabWidget(SerachSplitter);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setMinimumHeight(150);
    PageSearchTheme = new QWidget(PageControl);
    PageSearchTheme->setObjectName(QStringLiteral("PageSearchTheme"));
    auto* theme = new QVBoxLayout(PageSearchTheme);
    auto* themeRow = new QHBoxLayout;
    LBSearch1 = new QLabel(PageSearchTheme);
    EDSearchIndex = new QLineEdit(PageSearchTheme);
    EDSearchIndex->setObjectName(QStringLiteral("EDSearchIndex"));
    LBSearch1->setBuddy(EDSearchIndex);
    themeRow->addWidget(LBSearch1);
    themeRow->addWidget(EDSearchIndex, 1);
    theme->addLayout(themeRow);
    LVIndex = new TKolvexListView(PageSearchTheme);
    LVIndex->setObjectName(QStringLiteral("LVIndex"));
    SetupList(LVIndex);
    theme->addWidget(LVIndex, 1);
    PageControl->addTab(PageSearchTheme, QString());

    PageSearchRTF = new QWidget(PageControl);
    PageSearchRTF->setObjectName(QStringLiteral("PageSearchRTF"));
    auto* full = new QVBoxLayout(PageSearchRTF);
    auto* fullRow = new QHBoxLayout;
    LBSearch2 = new QLabel(PageSearchRTF);
    EdSearchRTF = new QLineEdit(PageSearchRTF);
    EdSearchRTF->setObjectName(QStringLiteral("EdSearchRTF"));
    LBSearch2->setBuddy(EdSearchRTF);
    BTSearchRTFStart = new QPushButton(PageSearchRTF);
    BTSearchRTFStart->setObjectName(QStringLiteral("BTSearchRTFStart"));
    fullRow->addWidget(LBSearch2);
    fullRow->addWidget(EdSearchRTF, 1);
    fullRow->addWidget(BTSearchRTFStart);
    full->addLayout(fullRow);
    FullTextProg = new QProgressBar(PageSearchRTF);
    FullTextProg->setObjectName(QStringLiteral("FullTextProg"));
    FullTextProg->setTextVisible(false);
    FullTextProg->setMaximumHeight(8);
    full->addWidget(FullTextProg);
    LVRTF = new TKolvexListView(PageSearchRTF);
    LVRTF->setObjectName(QStringLiteral("LVRTF"));
    SetupList(LVRTF);
    full->addWidget(LVRTF, 1);
    PageControl->addTab(PageSearchRTF, QString());

    auto* right = new QWidget(HorSplitter);
    // Kept as a member because ShowPicture turns its direction, to put the picture above the
    // chapter or to the left of it.
    FRightLayout = new QBoxLayout(QBoxLayout::TopToBottom, right);
    FRightLayout->setContentsMargins(0, 0, 0, 0);
    FRightLayout->setSpacing(0);
    CtlClassPanel = new QWidget(right);
    CtlClassPanel->setObjectName(QStringLiteral("CtlClassPanel"));
    CtlClassPanel->setAutoFillBackground(true);
    CtlClassPanel->setBackgroundRole(QPalette::Midlight);
    CtlClassImage = new QLabel(CtlClassPanel);
    CtlClassImage->setObjectName(QStringLiteral("CtlClassImage"));
    CtlClassImage->move(4, 4);
    CtlClassPanel->hide();
    REPanel = new QWidget(right);
    REPanel->setObjectName(QStringLiteral("REPanel"));
    auto* re = new QVBoxLayout(REPanel);
    re->setContentsMargins(0, 0, 0, 0);
    LMDRE = new QTextBrowser(REPanel);
    LMDRE->setObjectName(QStringLiteral("LMDRE"));
    LMDRE->setReadOnly(true);
    // The browser must not follow links itself: a help link is just a topic number, which it would
    // try to load as a document in place of the chapter. Clicks arrive through anchorClicked
    // instead.
    LMDRE->setOpenLinks(false);
    LMDRE->setOpenExternalLinks(false);
    LMDRE->setFrameShape(QFrame::NoFrame);
    LMDRE->setAcceptDrops(false);
    LMDRE->setContextMenuPolicy(Qt::NoContextMenu);
    LMDRE->setFont(QFont(QStringLiteral("Tahoma"), 8));
    LMDRE->document()->setDocumentMargin(15);
    re->addWidget(LMDRE);
    FRightLayout->addWidget(CtlClassPanel);
    FRightLayout->addWidget(REPanel, 1);
    // Bound to the browser's own document. ShowRTF loads chapters into that same document and
    // never replaces it; a new document set on the browser would leave this storage pointing at
    // the old one.
    LMDHTS = std::make_unique<TKolvexHelpHyperTextStorage>(LMDRE->document());

    HorSplitter->setStretchFactor(0, 1);
    HorSplitter->setStretchFactor(1, 2);
    HorSplitter->setSizes({300, 600});
    SerachSplitter->setSizes({300, 300});

    MenuThemeHist = new QMenu(this);
    MenuThemeHist->setObjectName(QStringLiteral("MenuThemeHist"));

    connect(TB_Prev, &QToolButton::clicked, this, [this] { TB_PrevClick(); });
    connect(TB_Next, &QToolButton::clicked, this, [this] { TB_NextClick(); });
    connect(BTThemeHist, &QToolButton::clicked, this, [this] { BTThemeHistClick(); });
    connect(TB_Print, &QToolButton::clicked, this, [this] { TB_PrintClick(); });
    connect(TB_Update, &QToolButton::clicked, this, [this] { TB_UpdateClick(); });
    connect(TB_Close, &QToolButton::clicked, this, [this] { TB_CloseClick(); });
    // The cast gives null when there is no current item or the item is of another type.
    connect(HelpTV, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
        HelpTVChange(dynamic_cast<TKolvexTreeNode*>(current));
    });
    connect(EDSearchIndex, &QLineEdit::textChanged, this, [this] { EDSearchIndexChange(); });
    connect(LVIndex, &QTreeWidget::itemClicked, this, [this] { LVIndexClick(); });
    // itemActivated adds the keyboard to the mouse click, so Enter on an entry opens its topic
    // too.
    connect(LVIndex, &QTreeWidget::itemActivated, this, [this] { LVIndexClick(); });
    connect(EdSearchRTF, &QLineEdit::textChanged, this, [this] { EdSearchRTFChange(); });
    connect(EdSearchRTF, &QLineEdit::returnPressed, this, [this] {
        if (BTSearchRTFStart->isEnabled())
            BTSearchRTFStartClick();
    });
    connect(BTSearchRTFStart, &QPushButton::clicked, this, [this] { BTSearchRTFStartClick(); });
    connect(LVRTF, &QTreeWidget::itemClicked, this, [this] { LVRTFClick(); });
    connect(LVRTF, &QTreeWidget::itemActivated, this, [this] { LVRTFClick(); });
    connect(LMDRE, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { AnchorClicked(url); });
    connect(MenuThemeHist, &QMenu::aboutToShow, this, [this] { MenuThemeHistPopup(); });
}

// Can run again at any time to change the language: it touches only texts, hints and button
// states. The tab numbers 0 and 1 rely on the order in which BuildControls added the pages.
void TDlg_KolvexHelp::SetControlResources()
{
    using namespace TDlg_KolvexHelp_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    BTThemeHist->setText(GetResMessage(kMsgThemeHist));
    BTThemeHist->setToolTip(GetResMessage(kMsgThemeHist));
    TB_Print->setText(GetResMessage(kMsgPrint));
    TB_Print->setToolTip(GetResMessage(kMsgPrint));
    TB_Update->setText(GetResMessage(kMsgOnlineUpdate));
    TB_Update->setToolTip(GetResMessage(kMsgOnlineUpdate));
    TB_Close->setText(GetResMessage(kMsgHideHelp));
    TB_Close->setToolTip(GetResMessage(kMsgHideHelp));
    PageControl->setTabText(0, GetResMessage(kMsgThemeSearch));
    PageControl->setTabText(1, GetResMessage(kMsgFullTextSearch));
    LBSearch1->setText(GetResMessageColon(kMsgSearch));
    LBSearch2->setText(GetResMessageColon(kMsgSearch));
    // The button has two roles, so a language change during a running search must keep "Stop".
    BTSearchRTFStart->setText(GetResMessage(InFullTextSearch ? kMsgStop : kMsgStart));
    SetControlStatus();
}

// Builds the tree anew from the helper's topics and then brings everything that hangs on them into
// line: the full-text hits are dropped, the title list is filled again with the search text still
// in its field. It selects no topic; that is left to ShowHelp.
void TDlg_KolvexHelp::RebuildTree()
{
    TBusy busy(*this);
    TK_KolvexHelper* helper = KolvexHelper();
    {
        // Clearing and filling the tree would otherwise report changes of the current item, and
        // HelpTVChange would load chapters and record visits for a half-built tree.
        const QSignalBlocker blocker(HelpTV);
        HelpTV->clear();
        if (helper) {
            // The topics refer to their tree items through HelpNode, and the items are gone after
            // the clear above, so this has to come before CreateTree sets up the new ones.
            helper->HelpRoot()->ClearHelpNodes();
            CreateTree(*helper->HelpRoot(), HelpTV, nullptr, -1, -1);
        }
    }
    LVRTF->Clear();
    EDSearchIndexChange();
    SetControlStatus();
}

TK_KolvexHelp* TDlg_KolvexHelp::SelectedTopic() const
{
    return HelpOfNode(HelpTV->Selected());
}

// The tree reports only a change of the current item. When the wanted node is already current, the
// handler is called directly; otherwise a repeated request, after ShowHelp has emptied the text,
// would leave the chapter blank.
void TDlg_KolvexHelp::SelectNode(TKolvexTreeNode* Node)
{
    if (HelpTV->currentItem() == Node)
        HelpTVChange(Node);
    else
        HelpTV->SetSelected(Node);
}

// Starts from an empty chapter and a collapsed tree. An unknown ID falls back to the first top
// node, while a known topic without a tree node selects nothing and leaves the chapter empty.
// Without a helper only the clearing happens.
void TDlg_KolvexHelp::ShowHelp(qint32 HelpClassID)
{
    TBusy busy(*this);
    LMDRE->clear();
    HelpTV->collapseAll();
    TK_KolvexHelper* helper = KolvexHelper();
    if (!helper)
        return;
    TK_KolvexHelp* topic = helper->HelpRoot()->FindHelpClassByID(HelpClassID);
    TKolvexTreeNode* node = topic ? (topic->HelpNode ? TKolvexTreeNode::FromHandle(topic->HelpNode) : nullptr)
                                  : HelpTV->TopNode(0);
    if (node) {
        node->setExpanded(true);
        // Set here because an earlier selection that met no topic may have left the flag at false.
        AddToHistory = true;
        SelectNode(node);
    }
    HelpTV->setFocus();
}

// The common way to a topic by its ID, for links, lists and history. When the topic is unknown or
// has no node it returns silently, and AddToHistory then keeps the value it had. AddHistory is
// false for moves within the history, which must not add entries of their own.
void TDlg_KolvexHelp::TryGoToHelpID(qint32 NewHelpID, bool AddHistory)
{
    TBusy busy(*this);
    TK_KolvexHelper* helper = KolvexHelper();
    TK_KolvexHelp* topic = helper ? helper->HelpRoot()->FindHelpClassByID(NewHelpID) : nullptr;
    if (!topic || !topic->HelpNode)
        return;
    AddToHistory = AddHistory;
    SelectNode(TKolvexTreeNode::FromHandle(topic->HelpNode));
}

// The one place where a topic becomes visible. A node without a topic leaves picture, chapter,
// history and flag as they are.
void TDlg_KolvexHelp::HelpTVChange(TKolvexTreeNode* Node)
{
    TBusy busy(*this);
    TK_KolvexHelp* topic = HelpOfNode(Node);
    if (!topic)
        return;
    ShowPicture(topic);
    ShowRTF(topic);
    if (AddToHistory) {
        if (TK_KolvexHelper* helper = KolvexHelper())
            helper->HelpHistory()->AddEntry(topic->HelpClassID, topic->HelpClassName());
    }
    // The flag holds for one selection only; from here on a plain click in the tree is recorded
    // again.
    AddToHistory = true;
    SetControlStatus();
}

// Draws the picture with a border of 4 pixels in the highlight colour and places it by its shape:
// upright pictures to the left of the chapter, wide and square ones above it. A topic without a
// picture hides the panel and also drops the framed image, so that printing finds none.
void TDlg_KolvexHelp::ShowPicture(TK_KolvexHelp* Topic)
{
    const QImage picture = GetControlClassImage(*Topic);
    if (picture.isNull()) {
        CtlClassPanel->hide();
        HasFormImage = false;
        FFramedImage = QImage();
        CtlClassImage->clear();
        return;
    }
    // Twice the border of 4: a picture of 100 x 200 gives a framed image of 108 x 208.
    QImage framed(picture.width() + 8, picture.height() + 8, QImage::Format_ARGB32_Premultiplied);
    framed.fill(palette().color(QPalette::Highlight));
    {
        // The inner block ends the painting before the image is shared with FFramedImage and
        // turned into a pixmap.
        QPainter painter(&framed);
        painter.drawImage(4, 4, picture);
    }
    // Kept beyond the display because FormatToPrint puts the same framed image into the printed
    // chapter.
    FFramedImage = framed;
    CtlClassImage->setPixmap(QPixmap::fromImage(framed));
    CtlClassImage->resize(framed.size());
    CtlClassImage->move(4, 4);
    if (picture.width() < picture.height()) {
        FRightLayout->setDirection(QBoxLayout::LeftToRight);
        // Lifts the fixed height that a wide picture may have left behind; without this the panel
        // would keep that height beside the text.
        CtlClassPanel->setFixedSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        CtlClassPanel->setMinimumSize(0, 0);
        // The border of 8 plus a gap of 4 on each side of the label, which sits at (4, 4): a
        // picture 100 wide gives a panel 116 wide.
        CtlClassPanel->setFixedWidth(picture.width() + 16);
    } else {
        FRightLayout->setDirection(QBoxLayout::TopToBottom);
        CtlClassPanel->setMinimumSize(0, 0);
        CtlClassPanel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        CtlClassPanel->setFixedHeight(picture.height() + 16);
    }
    CtlClassPanel->show();
    HasFormImage = true;
}

// The order matters: the chapter is loaded, its help links are worked in, and only then are links
// coloured and search hits marked, since those steps work on the finished text. At the end the
// view goes back to the top of the chapter.
void TDlg_KolvexHelp::ShowRTF(TK_KolvexHelp* AHelpClass)
{
    if (!AHelpClass)
        return;
    QTextDocument* document = LMDRE->document();
    AHelpClass->RTFGetDocument(document);
    try {
        AHelpClass->RTFReplaceKolvexHelpLinks(document, *LMDHTS, false);
    } catch (const std::exception&) {
        // The chapter stays as it was loaded.
    }
    TDlg_KolvexHelp_impl::ShowHelpLinks(document, *LMDHTS);
    TDlg_KolvexHelp_impl::LinkWebAddresses(document);
    // True only while LVRTFClick opens a hit, so the marks appear for topics reached from the
    // full-text list and not for those picked in the tree.
    if (ShowFullTextResults)
        TK_KolvexHelp::RTFShowFullTextResults(document, EdSearchRTF->text().trimmed(), stSearchDown);
    LMDRE->moveCursor(QTextCursor::Start);
}

// Derives each button state from the current data, so it may be called after any change. Without a
// helper the history buttons are off and show fixed hints.
void TDlg_KolvexHelp::SetControlStatus()
{
    TK_KolvexHelper* helper = KolvexHelper();
    TK_KolvexHelpHistory* history = helper ? helper->HelpHistory() : nullptr;
    QString hint;
    TB_Prev->setEnabled(history && history->CanGoPrev(hint));
    if (!history)
        hint = GetResMessage(3335);
    TB_Prev->setToolTip(hint);
    TB_Next->setEnabled(history && history->CanGoNext(hint));
    if (!history)
        hint = GetResMessage(3336);
    TB_Next->setToolTip(hint);
    // During a search the button means "Stop" and must stay enabled, even if the search text has
    // been emptied meanwhile.
    BTSearchRTFStart->setEnabled(InFullTextSearch || !EdSearchRTF->text().trimmed().isEmpty());
    // One entry is not enough, because the menu leaves out the last one.
    BTThemeHist->setEnabled(history && history->Count() > 1);
}

// ---- Links

void TDlg_KolvexHelp::AnchorClicked(const QUrl& Url)
{
    // The document must not change under the browser's own click handling: help links reach
    // the window through a queued call.
    const QString helpTarget = Url.toString();
    QPointer<TDlg_KolvexHelp> self(this);
    QMetaObject::invokeMethod(
        this, [self, helpTarget] {
            if (self)
                self->LinkClick(helpTarget);
        },
        Qt::QueuedConnection);
}

// Text that is a whole number, such as "56", is a topic ID. Web addresses go to the document
// opener, and its exceptions turn into a message here instead of leaving the handler. Every other
// target is only reported and never opened.
void TDlg_KolvexHelp::LinkClick(const QString& URLText)
{
    bool number = false;
    const qint32 id = URLText.toInt(&number);
    if (number) {
        TryGoToHelpID(id, true);
        return;
    }
    if (URLText.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || URLText.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        try {
            ADC_OpenDocumentTarget(URLText);
        } catch (const std::exception& error) {
            KolvexInteraction().Inform(QString::fromUtf8(error.what()), QString(), mtError);
        }
        return;
    }
    KolvexInteraction().Inform(QStringLiteral("Bad link: ") + URLText, QString(), mtCustom);
}

// ---- History

void TDlg_KolvexHelp::TB_PrevClick()
{
    TK_KolvexHelper* helper = KolvexHelper();
    if (!helper)
        return;
    // The answer -1 means that there is nothing to step back to, and the shown topic stays.
    const qint32 id = helper->HelpHistory()->GoPrev();
    if (id != -1)
        TryGoToHelpID(id, false);
    SetControlStatus();
}

void TDlg_KolvexHelp::TB_NextClick()
{
    TK_KolvexHelper* helper = KolvexHelper();
    if (!helper)
        return;
    AddToHistory = false;
    const qint32 id = helper->HelpHistory()->GoNext();
    if (id != -1)
        TryGoToHelpID(id, false);
    // TryGoToHelpID returns before touching the flag when the topic no longer exists, and nothing
    // would set it again; the next click in the tree would then go unrecorded.
    AddToHistory = true;
    SetControlStatus();
}

void TDlg_KolvexHelp::BTThemeHistClick()
{
    MenuThemeHist->popup(BTThemeHist->mapToGlobal(QPoint(0, BTThemeHist->height())));
}

// Runs each time the menu is about to show, so the entries are made afresh from the history and
// need no upkeep in between.
void TDlg_KolvexHelp::MenuThemeHistPopup()
{
    MenuThemeHist->clear();
    TK_KolvexHelper* helper = KolvexHelper();
    if (!helper)
        return;
    const TK_KolvexHelpHistory& history = *helper->HelpHistory();
    int number = 0;
    // Leaves out the last entry and walks from the back: with 4 entries the menu shows those at 2,
    // 1 and 0, named Hist0 to Hist2. With one entry or none the loop does not run.
    for (int i = history.LinearCount() - 2; i >= 0; --i) {
        const TK_KolvexHelpHistoryEntry& entry = history.LinearAt(i);
        QAction* item = MenuThemeHist->addAction(entry.HelpName);
        item->setObjectName(QStringLiteral("Hist%1").arg(number++));
        item->setData(entry.HelpID);
        const qint32 tag = entry.HelpID;
        connect(item, &QAction::triggered, this, [this, tag] { HistoryThemesPopupClick(tag); });
    }
}

// A jump from the menu is a move within the history and adds no new entry.
void TDlg_KolvexHelp::HistoryThemesPopupClick(qint32 Tag)
{
    TryGoToHelpID(Tag, false);
}

// ---- Searches

void TDlg_KolvexHelp::EDSearchIndexChange()
{
    if (TK_KolvexHelper* helper = KolvexHelper())
        ListViewFill(*helper->HelpRoot(), LVIndex, EDSearchIndex->text().trimmed());
}

void TDlg_KolvexHelp::LVIndexClick()
{
    if (TK_KolvexHelp* topic = HelpOfItem(LVIndex->GetFirstSelected()))
        TryGoToHelpID(topic->HelpClassID, true);
}

// Starts the search, or stops it when one is running. The second click arrives while
// ListViewSearchRTF is still at work further up the call stack, so it only sets FCancelled, which
// the search was handed, and leaves the tidying up to the first call.
void TDlg_KolvexHelp::BTSearchRTFStartClick()
{
    using namespace TDlg_KolvexHelp_impl;
    if (InFullTextSearch) {
        FCancelled = true;
        return;
    }
    const QString text = EdSearchRTF->text().trimmed();
    TK_KolvexHelper* helper = KolvexHelper();
    if (text.isEmpty() || !helper)
        return;
    TBusy busy(*this);
    QPointer<TDlg_KolvexHelp> self(this);
    // A cancel left over from an earlier search would otherwise still be set when the new one
    // begins.
    FCancelled = false;
    BTSearchRTFStart->setText(GetResMessage(kMsgStop));
    InFullTextSearch = true;
    SetControlStatus();
    CtlClassPanel->hide();
    LMDRE->hide();
    // The chapters are read into a scratch document of their own, so that a topic shown
    // meanwhile keeps its chapter.
    QTextDocument scratch;
    // Undoes the search state on both ways out, normal and by exception; otherwise the chapter
    // would stay hidden and the button would stay at "Stop".
    const auto finish = [&] {
        LMDRE->clear();
        LMDRE->show();
        BTSearchRTFStart->setText(GetResMessage(kMsgStart));
        InFullTextSearch = false;
        SetControlStatus();
        // Taking the callback out empties the member, so it runs once per search. The call is
        // queued and therefore runs from the event loop and not in the middle of this handler.
        if (std::function<void()> ended = std::exchange(SearchEnded, {})) {
            QPointer<TDlg_KolvexHelp> window(this);
            QMetaObject::invokeMethod(
                this, [window, ended] {
                    if (window)
                        ended();
                },
                Qt::QueuedConnection);
        }
    };
    try {
        ListViewSearchRTF(*helper->HelpRoot(), &scratch, LVRTF, FullTextProg, stSearchDown, text, FCancelled);
    } catch (...) {
        if (self)
            finish();
        throw;
    }
    if (!self)
        return;
    finish();
    // A cancelled search goes the same way: the hits found so far stay usable, and without any the
    // no-results text appears.
    if (LVRTF->Count() == 0) {
        LMDRE->setPlainText(QStringLiteral("\n") + GetResMessageFmt(kMsgNoResults, {text}));
        return;
    }
    LVRTF->SelectItem(LVRTF->Item(0), true);
    // The window can be hidden while the search runs, and a hidden window should not ask for the
    // focus.
    if (isVisible())
        LVRTF->setFocus();
    // Selecting the item in code is no click, so the first hit has to be opened by hand.
    LVRTFClick();
}

// The flag is set only around the call. That is enough because the selection runs through to
// ShowRTF before TryGoToHelpID returns.
void TDlg_KolvexHelp::LVRTFClick()
{
    TK_KolvexHelp* topic = HelpOfItem(LVRTF->GetFirstSelected());
    if (!topic)
        return;
    ShowFullTextResults = true;
    TryGoToHelpID(topic->HelpClassID, true);
    ShowFullTextResults = false;
}

// Hits of an older text are dropped as soon as the text changes. While a search runs the list is
// left alone, since it is just being filled.
void TDlg_KolvexHelp::EdSearchRTFChange()
{
    if (!InFullTextSearch)
        LVRTF->Clear();
    SetControlStatus();
    BTSearchRTFStart->setDefault(BTSearchRTFStart->isEnabled());
}

// ---- Printing

void TDlg_KolvexHelp::FormatToPrint(bool AddChapterCaption, bool AddKolvexURL)
{
    using namespace TDlg_KolvexHelp_impl;
    QTextDocument* document = LMDRE->document();
    // Very short chapters of three blocks or fewer are printed without their picture.
    if (HasFormImage && !FFramedImage.isNull() && document->blockCount() > 3) {
        QTextCursor cursor(document->findBlockByNumber(2));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertBlock();
        cursor.insertBlock();
        // The two new blocks are 3 and 4 and the cursor stands in 4. Going back one puts the
        // picture into block 3 and leaves block 4 as an empty line below it.
        cursor.movePosition(QTextCursor::PreviousBlock);
        const QString name = QStringLiteral("kolvex-help-picture");
        document->addResource(QTextDocument::ImageResource, QUrl(name), FFramedImage);
        QTextImageFormat image;
        image.setName(name);
        image.setWidth(FFramedImage.width());
        image.setHeight(FFramedImage.height());
        cursor.insertImage(image);
    }
    if (AddChapterCaption) {
        const TK_KolvexHelp* topic = SelectedTopic();
        QTextCharFormat format;
        format.setFontFamilies({QStringLiteral("Verdana")});
        format.setFontPointSize(9);
        format.setForeground(kCaptionColor);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        QTextCursor cursor(document);
        cursor.movePosition(QTextCursor::Start);
        cursor.insertBlock(centred, format);
        cursor.movePosition(QTextCursor::Start);
        cursor.setBlockFormat(centred);
        cursor.insertText(QStringLiteral("Kolvex - ") + GetResMessage(kMsgHelp), format);
        cursor.insertBlock(centred, format);
        cursor.insertText(topic ? topic->ExtendedHelpClassName() : QString(), format);
        cursor.insertBlock(centred, format);
        cursor.insertBlock(centred, format);
    }
    // Four new blocks put the address on the fourth line after the chapter, with three empty lines
    // between.
    if (AddKolvexURL) {
        QTextCursor cursor(document);
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        cursor.insertBlock();
        cursor.insertBlock();
        cursor.insertBlock();
        cursor.insertText(KolvexHelpMakerWebAddress());
    }
}

// Prints the selected topic and returns false when there is none. The chapter view is hidden while
// its document carries the print additions, and restore loads the topic again to remove them, also
// when printing throws.
bool TDlg_KolvexHelp::PrintTopic(QPrinter& Printer)
{
    TBusy busy(*this);
    TK_KolvexHelp* topic = SelectedTopic();
    if (!topic)
        return false;
    LMDRE->hide();
    const auto restore = [&] {
        // Loading the same topic again is not a visit and must not show up in the history.
        AddToHistory = false;
        HelpTVChange(HelpTV->Selected());
        LMDRE->show();
    };
    try {
        // Left and top 25 mm, right and bottom 20 mm, in the order that QMarginsF takes them.
        Printer.setPageMargins(QMarginsF(25, 25, 20, 20), QPageLayout::Millimeter);
        Printer.setDocName(topic->HelpClassName());
        FormatToPrint(true, true);
        LMDRE->document()->print(&Printer);
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return true;
}

void TDlg_KolvexHelp::TB_PrintClick()
{
    // Asked before the dialog, so the user does not choose a printer for nothing. PrintTopic
    // determines the topic again, since the dialog runs its own event loop in between.
    if (!SelectedTopic())
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintTopic(printer);
}

// ---- Update

void TDlg_KolvexHelp::TB_UpdateClick()
{
    using namespace TDlg_KolvexHelp_impl;
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    // The update needs system edit rights in the configuration; a missing configuration counts as
    // having none. The user is told how to get them and nothing is changed.
    if (!system || !system->SystemEdit()) {
        KolvexInteraction().Inform(GetResMessage(kMsgProtected) + QStringLiteral("\r\n\r\n") +
                                       GetResMessage(kMsgEnterPassword),
                                   GetResMessage(kMsgOnlineUpdate), mtInformation);
        return;
    }
    // Every answer other than Yes, including a closed question, leaves the help as it is.
    if (KolvexInteraction().Ask(GetResMessage(kMsgUpdateQuestion), GetResMessage(kMsgOnlineUpdate),
                                TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return;
    TK_KolvexHelper* helper = KolvexHelper();
    if (!helper)
        return;
    TBusy busy(*this);
    QPointer<TDlg_KolvexHelp> self(this);
    try {
        helper->UpdateHelp();
    } catch (...) {
        if (self) {
            AddToHistory = false;
            HelpTVChange(HelpTV->Selected());
        }
        throw;
    }
    if (self) {
        // The update may have changed the chapter on display, so it is loaded again, without a
        // history entry. The failure path above does the same before it passes the exception on.
        AddToHistory = false;
        HelpTVChange(HelpTV->Selected());
    }
}

// ---- Window

void TDlg_KolvexHelp::TB_CloseClick()
{
    hide();
}

void TDlg_KolvexHelp::reject()
{
    // Escape and the close box hide the window; it stays for the next request.
    TB_CloseClick();
}

// The event is refused so that Qt does not close the window itself; hiding it is all that happens.
void TDlg_KolvexHelp::closeEvent(QCloseEvent* event)
{
    event->ignore();
    TB_CloseClick();
}

// Handles Escape without modifiers before the focused control sees it and reports it as used. All
// other keys, including Shift+Escape, go to the base form.
bool TDlg_KolvexHelp::PreviewKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        TB_CloseClick();
        return true;
    }
    return TKolvexDlgForm::PreviewKeyDown(event);
}

// While the help window is active the sub forms of the active method form are hidden, and they
// come back when it loses the activation.
void TDlg_KolvexHelp::changeEvent(QEvent* event)
{
    TKolvexDlgForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        HandleActiveMethodSubForms(isActiveWindow() ? 0 : 1);
}

// Mind the sense of the parameter: 0 hides the sub forms and any other value shows them. Without
// an active method form nothing happens.
void TDlg_KolvexHelp::HandleActiveMethodSubForms(int AShow)
{
    TKolvexMethodForm* form = GetActiveMethodForm();
    if (!form)
        return;
    if (AShow == 0)
        form->SubFormsHide();
    else
        form->SubFormsShow();
}
