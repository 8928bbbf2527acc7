#pragma once

#include "help/TK_KolvexHelp.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtGui/QImage>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTextBrowser;
class QTextDocument;
class QBoxLayout;
class QUrl;
class TKolvexListView;
class TKolvexSpeedButton;
class TKolvexTreeNode;
class TKolvexTreeView;

// The help window: the topic tree with the title search and the full-text search on the left;
// on the right the picture of the documented frame or form above (or beside) the chapter, in
// which help links lead to other topics. The bar holds Back and Forward, the recently viewed
// topics, printing, the online update of the help files and hiding the window. One window
// exists at a time (KolvexHelpRequests.h); it is hidden, never freed, by Escape and the hide
// button, and rebuilt in place by a new request.
class TDlg_KolvexHelp : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_KolvexHelp(QWidget* owner = nullptr);
    ~TDlg_KolvexHelp() override;

    // The topic tree of the help manager's root, built anew (the nodes of the topics are this
    // window's from then on); the title search filters again with its text.
    void RebuildTree();
    // Goes to the topic (the root for an id that names none) and records it.
    void ShowHelp(qint32 HelpClassID);
    // Goes to a shown topic; nothing for an id without a node.
    void TryGoToHelpID(qint32 NewHelpID, bool AddHistory);
    // The chapter of the topic with its help links, and its full-text hits when asked.
    void ShowRTF(TK_KolvexHelp* AHelpClass);
    void SetControlStatus();
    // Prepares the shown chapter for printing: the picture after the first three lines, the
    // caption lines at the top, the maker's web address at the end.
    void FormatToPrint(bool AddChapterCaption, bool AddKolvexURL);
    // Hides (0) or shows (1) the sub-windows of the active command window.
    void HandleActiveMethodSubForms(int AShow);
    // Prints the selected topic on the printer (after the print dialog): margins 25, 25, 20
    // and 20 mm, the formatted chapter, then the chapter shown again unrecorded. False
    // without a selected topic.
    bool PrintTopic(QPrinter& Printer);

    // The event handlers, as the controls call them.
    void HelpTVChange(TKolvexTreeNode* Node);
    void LinkClick(const QString& URLText);
    void TB_PrevClick();
    void TB_NextClick();
    void BTThemeHistClick();
    void MenuThemeHistPopup();
    void HistoryThemesPopupClick(qint32 Tag);
    void EDSearchIndexChange();
    void LVIndexClick();
    void BTSearchRTFStartClick();
    void LVRTFClick();
    void EdSearchRTFChange();
    void TB_PrintClick();
    void TB_UpdateClick();
    void TB_CloseClick();

    // The controls.
    QWidget* TopPanel = nullptr;
    TKolvexSpeedButton* TB_Prev = nullptr;
    TKolvexSpeedButton* TB_Next = nullptr;
    TKolvexSpeedButton* BTThemeHist = nullptr;
    TKolvexSpeedButton* TB_Print = nullptr;
    TKolvexSpeedButton* TB_Update = nullptr;
    TKolvexSpeedButton* TB_Close = nullptr;
    QSplitter* HorSplitter = nullptr;
    QSplitter* SerachSplitter = nullptr;
    TKolvexTreeView* HelpTV = nullptr;
    QTabWidget* PageControl = nullptr;
    QWidget* PageSearchTheme = nullptr;
    QWidget* PageSearchRTF = nullptr;
    QLabel* LBSearch1 = nullptr;
    QLabel* LBSearch2 = nullptr;
    QLineEdit* EDSearchIndex = nullptr;
    TKolvexListView* LVIndex = nullptr;
    QLineEdit* EdSearchRTF = nullptr;
    QPushButton* BTSearchRTFStart = nullptr;
    QProgressBar* FullTextProg = nullptr;
    TKolvexListView* LVRTF = nullptr;
    QWidget* CtlClassPanel = nullptr;
    QLabel* CtlClassImage = nullptr;
    QWidget* REPanel = nullptr;
    QTextBrowser* LMDRE = nullptr;
    std::unique_ptr<TKolvexHelpHyperTextStorage> LMDHTS;
    QMenu* MenuThemeHist = nullptr;

    // State.
    bool AddToHistory = true;
    bool ShowFullTextResults = false;
    bool InFullTextSearch = false;
    bool HasFormImage = false;
    // The picture with its frame as shown (null without one).
    QImage FramedImage() const { return FFramedImage; }
    // The Stop of the full-text search: the search's own flag, no other operation's.
    bool FullTextCancelled() const { return FCancelled; }
    // Run (queued) once a full-text search has ended, then cleared.
    std::function<void()> SearchEnded;
    // A handler of the window is running (a request then only rebuilds in place).
    bool Busy() const { return FBusy > 0 || InFullTextSearch; }

    void SetControlResources() override;
    bool PreviewKeyDown(QKeyEvent* event) override;
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class TBusy;
    void BuildControls();
    void ShowPicture(TK_KolvexHelp* Topic);
    void SelectNode(TKolvexTreeNode* Node);
    TK_KolvexHelp* SelectedTopic() const;
    void AnchorClicked(const QUrl& Url);

    QBoxLayout* FRightLayout = nullptr;
    QImage FFramedImage;
    bool FCancelled = false;
    int FBusy = 0;
};

// The picture of the documented frame or form of a topic: an editor frame found by its class
// name, a command form bound on the main window's method handler, or a dialog of the dialog
// name index (none without one, for a class not registered in this run, or for a frame's
// missing named panel).
QImage GetControlClassImage(const TK_KolvexHelp& Topic);

// The maker's web address that printing appends (setting "UserSettings\Help", value
// "MakerWebAddress"; default the project's address).
QString KolvexHelpMakerWebAddress();
void SetKolvexHelpMakerWebAddress(const QString& Address);
