/*
 * Shows web content belonging to a database node in an embedded browser: a portal page reached by
 * link, or a map page generated by the node. Both windows keep the name of the database instead of
 * its node and look the node up when it is needed. A command link in a page reaches
 * OnCallKolvexMethod, which finds the node and passes the parameters to the installed caller or,
 * without one, to the node itself. The portal may get its link while hidden and then navigates
 * when shown; the map is written to a temporary file first. A third form rebuilds the map window
 * that is already running.
 */
#include "manager/TMethWebPortalDisplay.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_Property.h"
#include "core/util/TextConversions.h"
#include "manager/MainForm.h"
#include "manager/TKolvexBrowseDisplay.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace TMethWebPortalDisplay_impl {
namespace {

// A function-local static is constructed on first use, so a caller can be installed even during
// static initialisation of another source file. It starts empty, which selects the default in
// callDatabaseMethod.
TKOMDBURLMethodCaller& urlMethodCaller()
{
    static TKOMDBURLMethodCaller caller;
    return caller;
}

// An installed caller replaces the node's own method completely. Without a node, for example
// because the database has left the tree since the page was loaded, the command is dropped
// silently.
void callDatabaseMethod(TKOMDB_Database* Node, const QString& Params)
{
    if (!Node)
        return;
    if (urlMethodCaller())
        urlMethodCaller()(*Node, Params);
    else
        Node->CallKolvexMethodFromURLParams(Params);
}

// Looking the node up each time avoids a dangling pointer once it is removed. An empty name, the
// state after a failed load, gives null without a search.
TKOMDB_Database* findDatabaseNode(const TKolvexMethodForm& Form, const QString& Name)
{
    return Form.KOMDB_Databases && !Name.isEmpty() ? Form.KOMDB_Databases->FindDatabaseByName(Name) : nullptr;
}

QLabel* captionPanel(QWidget* parent)
{
    auto* panel = new QLabel(parent);
    panel->setObjectName(QStringLiteral("CaptionPanel"));
    panel->setFixedHeight(24);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    // The portal caption contains a node name and a link; as plain text, any markup characters in
    // them appear literally instead of being formatted by QLabel.
    panel->setTextFormat(Qt::PlainText);
    return panel;
}

QToolButton* captionButton(QWidget* parent, const char* name, int left, qint32 image)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    // Placed by hand because the caption label has no layout. A height of 22 from y = 1 fits the
    // fixed 24 pixels, and the lefts 1 and 26 leave a gap of 3 pixels between the two buttons.
    button->setGeometry(left, 1, 22, 22);
    if (const TKolvexImageList* images = GlobalImageList(kil_GlyphImagesEnabled))
        button->setIcon(images->Pixmap(image));
    return button;
}

// Lets a freshly loaded page be painted during a long operation. User input stays queued until
// later, so a click cannot start a second map build in the middle of the first.
void letPendingEventsRun()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The page as UTF-8 with a charset declaration.
QByteArray pageBytes(const QString& Html)
{
    static const QRegularExpression charset(QStringLiteral("<meta[^>]*charset"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression head(QStringLiteral("<head[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    QString page = Html;
    // The search also finds a charset inside a content attribute. A page that declares its own
    // charset is left as it is, so that charset has to be UTF-8 to match the bytes returned.
    if (!charset.match(page).hasMatch()) {
        const QString meta = QStringLiteral("<meta charset=\"utf-8\">");
        const QRegularExpressionMatch match = head.match(page);
        // The declaration goes directly behind the opening head tag. Example: if the page starts
        // with plain html and head tags of six characters each, capturedEnd is 12 and the text is
        // inserted there. A page without a head gets it at the very start.
        if (match.hasMatch())
            page.insert(match.capturedEnd(), meta);
        else
            page.prepend(meta);
    }
    return page.toUtf8();
}

} // namespace
} // namespace TMethWebPortalDisplay_impl

namespace wpimpl = TMethWebPortalDisplay_impl;

// The returned caller lets a temporary replacement be undone by installing it again; installing an
// empty function brings back the default.
TKOMDBURLMethodCaller InstallKOMDBURLMethodCaller(TKOMDBURLMethodCaller Caller)
{
    TKOMDBURLMethodCaller previous = std::move(wpimpl::urlMethodCaller());
    wpimpl::urlMethodCaller() = std::move(Caller);
    return previous;
}

// Cuts at whichever separator comes first, as either may precede the other. Example: in
// "a/b?x=1#top" the end drops from 11 to 3, the # at 7 changes nothing, and "a/b" remains. A link
// with neither is returned whole.
QString KolvexLinkForDisplay(const QString& URL)
{
    qsizetype end = URL.size();
    for (const QChar separator : {u'?', u'#'}) {
        const qsizetype at = URL.indexOf(separator);
        if (at >= 0 && at < end)
            end = at;
    }
    return URL.left(end);
}

// ---------------------------------------------------------------------------------------------
// Web portal

TMethWebPortalDisplay::TMethWebPortalDisplay(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("MethWebPortalDisplay"));
    resize(620, 531);
    CaptionPanel = wpimpl::captionPanel(this);
    BrowsePanel = new QWidget(this);
    BrowsePanel->setObjectName(QStringLiteral("BrowsePanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CaptionPanel);
    layout->addWidget(BrowsePanel, 1);
}

// Creates the browser, so BrowseDisplay is null before this has run. It also clears FinalURL,
// which means AssignStartParams has to come later or its link would be lost.
void TMethWebPortalDisplay::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    FDatabaseName.clear();
    FinalURL.clear();
    CurrentNodeName.clear();
    WaitNavigate = false;
    BrowseDisplay = new TKolvexBrowseDisplay(BrowsePanel);
    auto* layout = new QVBoxLayout(BrowsePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BrowseDisplay);
    BrowseDisplay->OnCallKolvexMethod = [this](TKolvexBrowseDisplay&, const QString& Params) {
        wpimpl::callDatabaseMethod(DatabaseNode(), Params);
    };
}

TKOMDB_Database* TMethWebPortalDisplay::DatabaseNode() const
{
    return wpimpl::findDatabaseNode(*this, FDatabaseName);
}

void TMethWebPortalDisplay::SetControlResources()
{
    setWindowTitle(GetResMessage(3035));
    CaptionPanel->setText(QStringLiteral("  ") + GetResMessage(3035));
}

void TMethWebPortalDisplay::SetControlText()
{
    const QString title = QStringLiteral("  ") + GetResMessageColon(3035);
    const QString link = KolvexLinkForDisplay(FinalURL);
    if (FinalURL.isEmpty())
        CaptionPanel->setText(title + QStringLiteral("---"));
    else
        CaptionPanel->setText(title + QStringLiteral("  ") + CurrentNodeName + QStringLiteral("    ( ") + link +
                              QStringLiteral(" )"));
    CaptionPanel->setToolTip(link);
}

// Parameters other than a string property are ignored and leave the current link in place. In a
// hidden window the link is just kept for LoadObjToMethod to use.
void TMethWebPortalDisplay::AssignStartParams(TKBaseObject* Params)
{
    const auto* link = dynamic_cast<TK_PropertyString*>(Params);
    if (!link)
        return;
    FinalURL = link->Value;
    if (!FinalURL.isEmpty() && isVisible()) {
        SetControlText();
        BrowseDisplay->NavigateToURL(FinalURL);
    }
}

// Needs the link from AssignStartParams beforehand. The name is cleared first so that, after a
// failure, page commands do not reach the database of the previous node.
bool TMethWebPortalDisplay::LoadObjToMethod()
{
    FDatabaseName.clear();
    auto* node = dynamic_cast<TKOM_Elementar*>(KOMClass());
    auto* database = node ? ObjectAs<TKOMDB_Database>(node->GetDataBaseKnoten()) : nullptr;
    if (FinalURL.isEmpty() || !database)
        return false;
    FDatabaseName = database->DatabaseName();
    CurrentNodeName = node->UserClassName();
    SetControlText();
    if (isVisible())
        BrowseDisplay->NavigateToURL(FinalURL);
    else
        WaitNavigate = true;
    return true;
}

void TMethWebPortalDisplay::FormShow()
{
    if (DatabaseNode() && WaitNavigate) {
        // Qt also sends show events when a minimised window is restored; resetting the flag keeps
        // those from reloading the page.
        WaitNavigate = false;
        BrowseDisplay->NavigateToURL(FinalURL);
    }
}

void TMethWebPortalDisplay::showEvent(QShowEvent* event)
{
    TKolvexMethodForm::showEvent(event);
    FormShow();
}

// ---------------------------------------------------------------------------------------------
// Web map

TMethGoogleMapDisplay::TMethGoogleMapDisplay(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("MethGoogleMapDisplay"));
    resize(620, 531);
    CaptionPanel = wpimpl::captionPanel(this);
    BTLoad = wpimpl::captionButton(CaptionPanel, "BTLoad", 1, 50);
    BT_ChooseCS = wpimpl::captionButton(CaptionPanel, "BT_ChooseCS", 26, 154);
    BrowsePanel = new QWidget(this);
    BrowsePanel->setObjectName(QStringLiteral("BrowsePanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CaptionPanel);
    layout->addWidget(BrowsePanel, 1);
    connect(BTLoad, &QToolButton::clicked, this, [this] { BTLoadClick(); });
    connect(BT_ChooseCS, &QToolButton::clicked, this, [this] { BT_ChooseCSClick(); });
}

void TMethGoogleMapDisplay::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    FDatabaseName.clear();
    BrowseDisplay = new TKolvexBrowseDisplay(BrowsePanel);
    auto* layout = new QVBoxLayout(BrowsePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BrowseDisplay);
    BrowseDisplay->OnCallKolvexMethod = [this](TKolvexBrowseDisplay&, const QString& Params) {
        wpimpl::callDatabaseMethod(DatabaseNode(), Params);
    };
}

TKOMDB_Database* TMethGoogleMapDisplay::DatabaseNode() const
{
    return wpimpl::findDatabaseNode(*this, FDatabaseName);
}

void TMethGoogleMapDisplay::SetControlResources()
{
    setWindowTitle(GetResMessage(4905));
    // The leading spaces keep the caption clear of the two buttons, which lie on top of the label
    // and end at x = 48.
    CaptionPanel->setText(QString(16, u' ') + GetResMessage(4905));
    BTLoad->setToolTip(GetResMessage(1936));
}

// Returns true once a map page has been handed to the browser. On every false result FDatabaseName
// stays empty, and the browser keeps an information page instead of the old map.
bool TMethGoogleMapDisplay::ConnectNode(TKOM_Elementar* Node)
{
    FDatabaseName.clear();
    // The information page is loaded and given a chance to paint before GetGoogleMapsHtml, which
    // blocks this thread until the page text is ready.
    BrowseDisplay->LoadDocumentFromString(WrapInfoHTML(GetResMessage(1932)));
    wpimpl::letPendingEventsRun();
    if (!Node)
        return false;
    TStringList tempFiles;
    bool showMessageOnly = false;
    const QString page = Node->GetGoogleMapsHtml(showMessageOnly, &tempFiles);
    // In this case the returned text is a message for the user, not a map, so it is wrapped and
    // shown without a temporary file.
    if (showMessageOnly) {
        BrowseDisplay->LoadDocumentFromString(WrapInfoHTML(page));
        return false;
    }
    auto* database = ObjectAs<TKOMDB_Database>(Node->GetDataBaseKnoten());
    if (!database)
        return false;
    FDatabaseName = database->DatabaseName();
    const QString fileName = EFO_GetTempFileName(QStringLiteral(".htm"));
    QFile file(fileName);
    // QFile buffers its output, so a full disk may show up at the flush rather than the write;
    // testing both keeps an incomplete page from being opened.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(wpimpl::pageBytes(page)) < 0 ||
        !file.flush())
        throw EKolvexError::CreateResFmt(1709, {fileName});
    file.close();
    QStringList files;
    for (qsizetype i = 0; i < tempFiles.Count(); ++i)
        files.append(tempFiles.Strings(i));
    // The page joins the temporary files it was generated with. Example: two files from
    // GetGoogleMapsHtml give a list of three, the page last.
    files.append(fileName);
    BrowseDisplay->NavigateToFile(fileName, files, true);
    return true;
}

bool TMethGoogleMapDisplay::LoadObjToMethod()
{
    return ConnectNode(dynamic_cast<TKOM_Elementar*>(KOMClass()));
}

// Uses the node selected now, which may differ from the one the window was opened with. Without a
// suitable main window or selection, ConnectNode gets null and leaves its information page; its
// result is ignored, so the window stays open.
void TMethGoogleMapDisplay::BuildMap()
{
    auto* window = dynamic_cast<TKolvexOM*>(KolvexMainWindow());
    ConnectNode(window ? dynamic_cast<TKOM_Elementar*>(window->KOM_GetSelectedNode(true)) : nullptr);
}

void TMethGoogleMapDisplay::BTLoadClick()
{
    BuildMap();
}

void TMethGoogleMapDisplay::BT_ChooseCSClick()
{
    // Stored before the rebuild so that the request is already in place when the page is
    // generated.
    WriteSystemRegistryInteger(QStringLiteral("ChildWindows"), QStringLiteral("GoogleMaps"),
                               QStringLiteral("ShowCSDialog"), 1);
    BuildMap();
}

void TMethGoogleMapDisplay::CallHelp()
{
    ShowHelpTopic(6007);
}

// ---------------------------------------------------------------------------------------------

TFunc_RebuildGoogleMapDisplay::TFunc_RebuildGoogleMapDisplay(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Func_RebuildGoogleMapDisplay"));
}

// Does nothing but set the focus flag when no map window is running. The rebuild goes through
// IKolvexWebMapWindow, so this form does not depend on the concrete window class.
void TFunc_RebuildGoogleMapDisplay::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (TKolvexMethodForm* form = RunningMethodForm(CWT_GoogleMapDisplay)) {
        if (auto* map = dynamic_cast<IKolvexWebMapWindow*>(form))
            map->RebuildMap();
        form->BringMeToFront();
        form->raise();
    }
}
