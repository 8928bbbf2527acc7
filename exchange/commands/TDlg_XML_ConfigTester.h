#pragma once

#include "exchange/commands/TMethXMLExport.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMessageChannel.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TKClass_KQResultObject;
class TKClass_XML_Document;
class TKolvexClassEditPanel;
class TPJO_Database;
class IKolvexObjectQuery;

// The template tester: one template of the collection edited in place beside a preview of the
// XML it makes for a chosen object (the pretty-printed text, refreshed half a second after the
// last edit).
class TDlg_XML_ConfigTester : public TKolvexToolDlg, public IKolvexMessageReceiver {
    Q_OBJECT
public:
    explicit TDlg_XML_ConfigTester(QWidget* owner = nullptr);
    ~TDlg_XML_ConfigTester() override;

    QLabel* LBHeader = nullptr;
    QLabel* LBHint = nullptr;
    QLabel* LBObjects = nullptr;
    QComboBox* Cbx_ObjectNames = nullptr;
    QWidget* ConfigHeader = nullptr;
    QLabel* LBConfig = nullptr;
    TKolvexClassEditPanel* FClassEditPanel = nullptr;
    QWidget* PreviewHeader = nullptr;
    QLabel* LBPreview = nullptr;
    QPlainTextEdit* Preview = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QTimer* RefreshTimer = nullptr;

    TKClass_XML_Document* FTemplate = nullptr;   // the caller's
    TPJO_Database* FDatabase = nullptr;
    TXMLExportMode FExportMode = em_Query;
    TKClass_KQResultObject* FConnectedObjPointer = nullptr;
    IKolvexObjectQuery* FQuery = nullptr;
    // The previews made so far.
    qint32 PreviewCount = 0;

    void SetControlResources() override;
    // One object: its hit previewed, the object list and the pane headers hidden.
    void SetupEdits(TKClass_XML_Document* Template, TKClass_KQResultObject* Hit, IKolvexObjectQuery* Query,
                    TPJO_Database* Database);
    // A query: the list holds its hits' visible names, the first previewed.
    void SetupEdits(TKClass_XML_Document* Template, IKolvexObjectQuery& Query, TPJO_Database* Database);
    void SetupEditsInternal(TKClass_XML_Document* Template, TPJO_Database* Database);
    void Cbx_ObjectNamesChange();
    // The preview of the list's (or the connected) hit; the pane disabled meanwhile.
    void RefreshTimerTimer();
    // OK when the panel's frames are valid; otherwise their message.
    void ButtonOKClick();
    void CallHelp() override;
    // Code 308 with first parameter 100 restarts the refresh timer.
    void HandleKolvexMessage(quint16 ident, qintptr first, qintptr second) override;
    void PreviewHit(TKClass_KQResultObject* Hit);
};

// The tester behind the "..." of the XML export: the template of the list edited with the query's
// hits (8297 for a query without hits); the collection is written when the template changed,
// whichever button closed the tester.
void InstallXMLConfigTester();
void RemoveXMLConfigTester();
