/*
 * Shows one document file inside the program in a modal dialog built around a QTextBrowser.
 * ShowADCDocumentBrowser creates the dialog, hands it the document and file name, and runs it; the
 * first showEvent then sets the caption and calls ShowFile. ShowFile picks HTML, picture or plain
 * text by the file's MIME type. FirstActivate separates the first showing from later ones, so the
 * file is loaded once.
 */
#include "graphics/document/frames/TDlgBrowseADC.h"

#include "core/messages/MessageText.h"
#include "documents/TADCObject.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QFile>
#include <QtCore/QMimeDatabase>
#include <QtCore/QUrl>
#include <QtGui/QImageReader>
#include <QtGui/QTextDocument>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

namespace TDlgBrowseADC_impl {
namespace {

constexpr quint16 kMsgShowDocument = 2890;
constexpr quint16 kMsgClose = 2884;
// Larger files are not read into the browser.
constexpr qint64 kMaxShownBytes = 64 * 1024 * 1024;
// The name under which ShowFile stores the decoded picture and by which its img tag finds it; both
// must use this same URL.
const QUrl kPictureResource(QStringLiteral("kolvex-document-picture"));

} // namespace
} // namespace TDlgBrowseADC_impl

TDlgBrowseADC::TDlgBrowseADC(QWidget* owner)
    : TKolvexSubForm(owner)
{
    setObjectName(QStringLiteral("TDlgBrowseADC"));
    BrowsePanel = new TKolvexPanel(this);
    BrowsePanel->setObjectName(QStringLiteral("BrowsePanel"));
    WebBrowse = new QTextBrowser(BrowsePanel);
    WebBrowse->setObjectName(QStringLiteral("WebBrowse"));
    // Nothing the document names is fetched or opened.
    WebBrowse->setOpenLinks(false);
    WebBrowse->setOpenExternalLinks(false);
    TopPanel = new TKolvexPanel(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    BTClose = new TKolvexButton(TopPanel);
    BTClose->setObjectName(QStringLiteral("BTClose"));
}

void TDlgBrowseADC::AfterConstruction()
{
    TKolvexSubForm::AfterConstruction();
    auto* browseLayout = new QVBoxLayout(BrowsePanel);
    browseLayout->setContentsMargins(0, 0, 0, 0);
    browseLayout->addWidget(WebBrowse);
    auto* topLayout = new QHBoxLayout(TopPanel);
    topLayout->addStretch();
    topLayout->addWidget(BTClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TopPanel);
    layout->addWidget(BrowsePanel, 1);
    // Stays hidden until showEvent has loaded the file.
    TopPanel->hide();
    resize(640, 480);
    connect(BTClose, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetControlResources();
}

void TDlgBrowseADC::SetControlResources()
{
    using namespace TDlgBrowseADC_impl;
    // After the first showing the caption carries the document's name, so a later call must not
    // replace it with the bare text.
    if (FirstActivate)
        setWindowTitle(MessageText(kMsgShowDocument));
    BTClose->setText(MessageText(kMsgClose));
}

void TDlgBrowseADC::showEvent(QShowEvent* event)
{
    using namespace TDlgBrowseADC_impl;
    TKolvexSubForm::showEvent(event);
    if (!FirstActivate)
        return;
    FirstActivate = false;
    setWindowTitle(MessageText(kMsgShowDocument) + QStringLiteral(" : ") + (ADCObject ? ADCObject->ADC_NAME : QString()));
    ShowFile();
    TopPanel->show();
}

void TDlgBrowseADC::ShowFile()
{
    using namespace TDlgBrowseADC_impl;
    // Clearing first means that each early return below leaves an empty browser.
    WebBrowse->clear();
    QFile file(AFileName);
    // The size is tested before anything is read. A missing file has size 0 and passes that test,
    // but then fails to open.
    if (AFileName.isEmpty() || file.size() > kMaxShownBytes || !file.open(QIODevice::ReadOnly))
        return;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(AFileName);
    // HTML is tested before plain text, because text types also inherit text/plain in the MIME
    // database and a page would otherwise appear as its source.
    if (type.inherits(QStringLiteral("text/html"))) {
        // Local pictures the page names are shown; nothing is fetched from elsewhere.
        WebBrowse->setSearchPaths({});
        // Relative picture names in the page are resolved against the file's own location.
        WebBrowse->document()->setBaseUrl(QUrl::fromLocalFile(AFileName));
        WebBrowse->setHtml(QString::fromUtf8(file.readAll()));
    } else if (type.name().startsWith(QLatin1String("image/"))) {
        QImageReader reader(&file);
        const QImage image = reader.read();
        // A picture that cannot be decoded leaves the browser empty.
        if (image.isNull())
            return;
        WebBrowse->document()->addResource(QTextDocument::ImageResource, kPictureResource, image);
        WebBrowse->setHtml(QStringLiteral("<img src=\"%1\">").arg(kPictureResource.toString()));
    } else if (type.inherits(QStringLiteral("text/plain"))) {
        WebBrowse->setPlainText(QString::fromUtf8(file.readAll()));
    }
}

void ShowADCDocumentBrowser(const TADCObject& Document, const QString& FileName)
{
    auto* dialog = TKolvexSubForm::Create<TDlgBrowseADC>();
    // Both members must be set before ShowModal, since showEvent reads them. The dialog keeps only
    // a pointer to Document, which stays valid because the call returns after the dialog has
    // closed.
    dialog->ADCObject = &Document;
    dialog->AFileName = FileName;
    dialog->MoveToParentCenter();
    dialog->ShowModal();
    dialog->Free();
}
