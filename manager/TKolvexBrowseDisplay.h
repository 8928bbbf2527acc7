#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtWidgets/QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QTextBrowser;
class QToolButton;

enum TCurrentNavigationType { tcnt_blank, tcnt_URL, tcnt_Stream, tcnt_File };

// The page panel of the web windows. The program's own pages (information pages, texts loaded
// as documents) are shown here; remote links and pages that need a full browser (map pages)
// are handed to the user's web browser, and the panel shows a short information page instead.
// A link of a shown page whose URL holds "RunKolvexMethod" runs a program command
// (OnCallKolvexMethod) instead of navigating.
class TKolvexBrowseDisplay : public QWidget {
    Q_OBJECT
public:
    explicit TKolvexBrowseDisplay(QWidget* parent = nullptr);

    // Hands a URL to the user's web browser; QDesktopServices by default. Returns the previous
    // opener (tests record instead).
    using TUrlOpener = std::function<bool(const QUrl& Url)>;
    static TUrlOpener InstallUrlOpener(TUrlOpener Opener);

    QWidget* BottomPanel = nullptr;
    QWidget* ToolPanel = nullptr;
    QToolButton* BTRefresh = nullptr;
    QWidget* ProgressPanel = nullptr;
    QProgressBar* BrowseProgress = nullptr;
    QToolButton* BtStop = nullptr;
    QLabel* LinkLabel = nullptr;
    QTextBrowser* WebBrowse = nullptr;

    TCurrentNavigationType CurrentNavigationType = tcnt_blank;
    QString CurrentLoadedDocument;
    QString LastNavigatedURL = QStringLiteral("about:blank");
    QStringList FTempFileList;
    bool DeleteFileAfterNavigate = false;
    std::function<void(TKolvexBrowseDisplay& Sender, const QString& URLParams)> OnCallKolvexMethod;

    void NavigateToBlank();
    void NavigateToURL(const QString& URL);
    void NavigateToFile(const QString& FileName, const QStringList& ATempFileList, bool DeleteAfterNavigate);
    void LoadDocumentFromString(const QString& HTML);

    // The browser events.
    void BeforeNavigate(const QUrl& Url);
    void DocumentComplete();
    void MouseOver(const QUrl& Url);
    void BTRefreshClick();

    // The parameters a "RunKolvexMethod" link hands over: the text after the first "?" at or
    // behind that word, else after the first "&" of the URL. False for any other link, and
    // for such a link without either separator (Params stays empty).
    static bool KolvexMethodParams(const QString& URL, bool& IsMethodLink, QString& Params);

private:
    void OpenOutside(const QUrl& Url);
};
