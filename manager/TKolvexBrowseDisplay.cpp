/*
 * Shows HTML pages in a text browser with a bar below it, and decides itself what a clicked link
 * does. HTML given as a string is shown in place, while URLs and files go to an outside opener
 * shared by all displays and leave a notice in the widget. The navigation methods record the kind
 * of page and its source, which lets a refresh repeat it, and finish in DocumentComplete. A click
 * passes through BeforeNavigate first, which picks out method links and jumps within the page
 * before anything is opened.
 */
#include "manager/TKolvexBrowseDisplay.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/TextConversions.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtGui/QDesktopServices>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace TKolvexBrowseDisplay_impl {
namespace {

constexpr quint16 kMsgOpenedOutside = 7692;

// One opener for the whole program, created empty on first use. While it is empty, OpenOutside
// falls back to the desktop's own handler.
TKolvexBrowseDisplay::TUrlOpener& urlOpener()
{
    static TKolvexBrowseDisplay::TUrlOpener opener;
    return opener;
}

// The button belongs to its parent widget, which deletes it. Without the image list it still
// works, with its hint but no icon.
QToolButton* speedButton(QWidget* parent, const char* name, qint32 image, quint16 hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setFixedSize(24, 24);
    if (const TKolvexImageList* images = GlobalImageList(kil_GlyphImagesEnabled))
        button->setIcon(images->Pixmap(image));
    button->setToolTip(GetResMessage(hint));
    return button;
}

} // namespace
} // namespace TKolvexBrowseDisplay_impl

namespace bdimpl = TKolvexBrowseDisplay_impl;

// Hands back the opener that was in place, so a caller can install its own for a while and then
// put the old one back. Installing an empty opener returns to the desktop's handler.
TKolvexBrowseDisplay::TUrlOpener TKolvexBrowseDisplay::InstallUrlOpener(TUrlOpener Opener)
{
    TUrlOpener previous = std::move(bdimpl::urlOpener());
    bdimpl::urlOpener() = std::move(Opener);
    return previous;
}

TKolvexBrowseDisplay::TKolvexBrowseDisplay(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KolvexBrowseDisplay"));
    WebBrowse = new QTextBrowser(this);
    WebBrowse->setObjectName(QStringLiteral("WebBrowser"));
    // Links are the program's to follow: its own pages stay here, others go to the browser.
    WebBrowse->setOpenLinks(false);
    // With both settings off the browser still emits anchorClicked, and that signal is what brings
    // a click to BeforeNavigate.
    WebBrowse->setOpenExternalLinks(false);

    BottomPanel = new QWidget(this);
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    // The bar holds the 2-pixel line and a row of 29 pixels below it; a button of 24 placed at 3
    // ends at 27 and fits.
    BottomPanel->setFixedHeight(31);
    auto* bevel = new QFrame(BottomPanel);
    bevel->setObjectName(QStringLiteral("BottomPBevel"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFixedHeight(2);
    ToolPanel = new QWidget(BottomPanel);
    ToolPanel->setObjectName(QStringLiteral("ToolPanel"));
    ToolPanel->setFixedWidth(35);
    BTRefresh = bdimpl::speedButton(ToolPanel, "BTRefresh", 19, 1269);
    BTRefresh->move(7, 3);
    // Nothing can be refreshed yet; DocumentComplete enables the button after the first page.
    BTRefresh->setEnabled(false);
    // Pages load at once here: the progress panel has nothing to show and stays hidden.
    ProgressPanel = new QWidget(BottomPanel);
    ProgressPanel->setObjectName(QStringLiteral("ProgressPanel"));
    ProgressPanel->setFixedWidth(220);
    BrowseProgress = new QProgressBar(ProgressPanel);
    BrowseProgress->setGeometry(6, 6, 170, 18);
    BtStop = bdimpl::speedButton(ProgressPanel, "BtStop", 1, 1560);
    BtStop->move(185, 3);
    ProgressPanel->setVisible(false);
    LinkLabel = new QLabel(BottomPanel);
    LinkLabel->setObjectName(QStringLiteral("LinkLabel"));
    // A link address is shown as it stands; with automatic format detection, text that looks like
    // markup could be rendered instead.
    LinkLabel->setTextFormat(Qt::PlainText);

    auto* bar = new QVBoxLayout(BottomPanel);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    bar->addWidget(bevel);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ToolPanel);
    row->addSpacing(5);
    row->addWidget(ProgressPanel);
    row->addSpacing(10);
    row->addWidget(LinkLabel, 1);
    bar->addLayout(row);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(WebBrowse, 1);
    layout->addWidget(BottomPanel);

    connect(WebBrowse, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { BeforeNavigate(url); });
    connect(WebBrowse, &QTextBrowser::highlighted, this, [this](const QUrl& url) { MouseOver(url); });
    connect(BTRefresh, &QToolButton::clicked, this, [this] { BTRefreshClick(); });
}

// Gives two answers: IsMethodLink says whether the method name occurs in any letter case, and the
// result says whether parameters follow it. For "x/RunKolvexMethod?Id=5&B=2" the name is found at
// 2 and the question mark at 17, so Params becomes "Id=5&B=2". "RunKolvexMethod" alone sets
// IsMethodLink but returns false with empty Params. The parameters are not decoded, so percent
// escapes remain in them.
bool TKolvexBrowseDisplay::KolvexMethodParams(const QString& URL, bool& IsMethodLink, QString& Params)
{
    Params.clear();
    const qsizetype at = URL.indexOf(QStringLiteral("RunKolvexMethod"), 0, Qt::CaseInsensitive);
    IsMethodLink = at >= 0;
    if (!IsMethodLink)
        return false;
    qsizetype separator = URL.indexOf(u'?', at);
    if (separator < 0)
        separator = URL.indexOf(u'&');
    if (separator < 0)
        return false;
    Params = URL.mid(separator + 1);
    return true;
}

void TKolvexBrowseDisplay::NavigateToBlank()
{
    CurrentNavigationType = tcnt_blank;
    CurrentLoadedDocument.clear();
    // Recorded like a visited address, so a following NavigateToURL to "about:blank" returns at
    // once.
    LastNavigatedURL = QStringLiteral("about:blank");
    WebBrowse->clear();
    DocumentComplete();
}

// The page opens outside the widget, so the widget shows notice 7692 in place of its former
// content.
void TKolvexBrowseDisplay::OpenOutside(const QUrl& Url)
{
    if (bdimpl::urlOpener())
        bdimpl::urlOpener()(Url);
    else
        QDesktopServices::openUrl(Url);
    WebBrowse->setHtml(WrapInfoHTML(GetResMessage(bdimpl::kMsgOpenedOutside)));
}

void TKolvexBrowseDisplay::NavigateToURL(const QString& URL)
{
    // An address equal to the last one is not opened again; BTRefreshClick has to clear the record
    // first to get past this.
    if (URL == LastNavigatedURL)
        return;
    CurrentNavigationType = tcnt_URL;
    CurrentLoadedDocument.clear();
    LastNavigatedURL = URL;
    if (URL == QStringLiteral("about:blank"))
        WebBrowse->clear();
    else
        OpenOutside(QUrl(URL));
    DocumentComplete();
}

// Unlike NavigateToURL this has no test for a repeated address, so the same file can be opened
// again. The temporary files are only noted here; DocumentComplete deals with them.
void TKolvexBrowseDisplay::NavigateToFile(const QString& FileName, const QStringList& ATempFileList,
                                          bool DeleteAfterNavigate)
{
    CurrentNavigationType = tcnt_File;
    CurrentLoadedDocument = FileName;
    FTempFileList = ATempFileList;
    DeleteFileAfterNavigate = DeleteAfterNavigate;
    const QUrl url = QUrl::fromLocalFile(FileName);
    LastNavigatedURL = url.toString();
    // Such pages need scripts: the user's browser shows them.
    OpenOutside(url);
    DocumentComplete();
}

// Keeps the HTML text itself as the current document, since there is no address from which a
// refresh could fetch it.
void TKolvexBrowseDisplay::LoadDocumentFromString(const QString& HTML)
{
    CurrentNavigationType = tcnt_Stream;
    CurrentLoadedDocument = HTML;
    WebBrowse->setHtml(HTML);
    DocumentComplete();
}

void TKolvexBrowseDisplay::BeforeNavigate(const QUrl& Url)
{
    LinkLabel->clear();
    const QString url = QString::fromUtf8(Url.toEncoded());
    bool methodLink = false;
    QString params;
    // Method links are tested first so that they never reach the outside browser. Without a
    // handler the click has no effect.
    if (KolvexMethodParams(url, methodLink, params)) {
        if (OnCallKolvexMethod)
            OnCallKolvexMethod(*this, params);
        return;
    }
    // A method link without parameters cannot be run, and is dropped here instead of being opened
    // as an address.
    if (methodLink)
        return;
    // A bare "#part2" has no path and scrolls within the page; "other.html#part2" has one and goes
    // on to NavigateToURL.
    if (Url.isRelative() && Url.path().isEmpty() && Url.hasFragment()) {
        WebBrowse->scrollToAnchor(Url.fragment());
        return;
    }
    BTRefresh->setEnabled(false);
    NavigateToURL(url);
}

// The common end of every navigation. The refresh button is shown only for pages of type tcnt_URL.
void TKolvexBrowseDisplay::DocumentComplete()
{
    ProgressPanel->setVisible(false);
    BTRefresh->setEnabled(true);
    BTRefresh->setVisible(CurrentNavigationType == tcnt_URL);
    if (CurrentNavigationType == tcnt_File && DeleteFileAfterNavigate) {
        // The user's browser reads the files later: they go when the program ends.
        for (const QString& file : std::as_const(FTempFileList))
            AddTempFile(file);
        // Cleared once the files are handed over, so a later call does not register the same list
        // again.
        DeleteFileAfterNavigate = false;
    }
}

void TKolvexBrowseDisplay::MouseOver(const QUrl& Url)
{
    // The browser sends an empty address when the pointer leaves a link, and this clears the
    // label.
    LinkLabel->setText(Url.isEmpty() ? QString() : Url.toString());
}

void TKolvexBrowseDisplay::BTRefreshClick()
{
    switch (CurrentNavigationType) {
    case tcnt_URL: {
        // A copy is needed because the member is cleared on the next line, which lets
        // NavigateToURL accept the same address again.
        const QString url = LastNavigatedURL;
        LastNavigatedURL.clear();
        NavigateToURL(url);
        break;
    }
    case tcnt_Stream:
        LoadDocumentFromString(CurrentLoadedDocument);
        break;
    case tcnt_File:
        // Passes false because the first navigation has already dealt with the temporary files.
        NavigateToFile(CurrentLoadedDocument, FTempFileList, false);
        break;
    case tcnt_blank:
        NavigateToBlank();
        break;
    }
}
