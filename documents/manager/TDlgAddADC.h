#pragma once

#include "documents/TADCObjectTypeDefs.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;
class TADCObject;
class TADCObjects;
class TPJO_Database;
class TStringList;
class TTitelNote;

enum TADCAddType : quint8 { ad_file, ad_grafik, ad_layout, ad_url, ad_adcl, ad_null, ad_new };

// The two-step wizard that adds files, a web address, a link to another archive document or an
// entry without document to one link target's documents, or replaces a document's data.
class TDlgAddADC : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgAddADC(QWidget* owner = nullptr);
    ~TDlgAddADC() override;

    TPJO_Database* DB = nullptr;          // not owned
    TADCObjects* ADCObjects = nullptr;    // not owned
    bool DoExchange = false;
    TADCObject* OldADCObj = nullptr;      // not owned
    TADCAddType ActType = ad_file;
    std::unique_ptr<TADCObject> ADCObj;
    TADCAddObjectInfo AddInfo;
    QString FileTypeName;
    QStringList AddedFiles;
    QString AddedFileName;
    QStringList AddedDocs;
    qint32 NewADCID = -1;
    QString ActDesc;
    TTitelNote* EditNote = nullptr;
    bool ForwardingKey = false;
    int LBNameTop = 0;
    int EdNameTop = 0;

    QWidget* PNStep1 = nullptr;
    QGroupBox* GBStep1 = nullptr;
    QRadioButton* RBFile = nullptr;
    QRadioButton* RBURL = nullptr;
    QRadioButton* RBNull = nullptr;
    QRadioButton* RBGrafik = nullptr;
    QRadioButton* RBLayout = nullptr;
    QRadioButton* RBADCL = nullptr;
    QRadioButton* RBNew = nullptr;
    QPushButton* BTFile = nullptr;
    QLabel* LBSelection = nullptr;
    QLabel* LBName = nullptr;
    QLineEdit* EdName = nullptr;
    QLabel* LBTypeCaption = nullptr;
    QLabel* LBType = nullptr;
    QLabel* LBLink = nullptr;
    QLineEdit* EdLink = nullptr;
    QLabel* LBStorage = nullptr;
    QRadioButton* RBStoreDB = nullptr;
    QRadioButton* RBStoreLink = nullptr;
    QCheckBox* CBZip = nullptr;
    QLabel* LBHint = nullptr;
    QLabel* LBSavedLinkCaption = nullptr;
    QLabel* LBSavedLink = nullptr;
    QPushButton* BTAlias = nullptr;
    QWidget* PNStep2 = nullptr;
    QGroupBox* GBStep2 = nullptr;
    QListWidget* LVDesc = nullptr;
    QPushButton* BTMoreDesc = nullptr;
    QGroupBox* GBStep3 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void CallHelp() override;
    void keyPressEvent(QKeyEvent* event) override;

    // Enables the special kinds by the type rules; in replace mode the caption and old values.
    void PrepareChoices();
    void KindClick();
    // The file button: the open dialog, then AddChosenFiles.
    void FileClick();
    // Appends the chosen files (each once, by canonical path); the last one is prepared.
    void AddChosenFiles(const QStringList& Files);
    // The type of the file is allowed (message 2855 or 2908/2909 otherwise); fills AddInfo.
    bool CheckAddedDocumentType(const QString& FileName);
    void SetADCFileParams(TADCObject& Document, const QString& FileName) const;
    void PrepareNewADCObj();
    void StorageClick();
    void AliasClick();
    void ShowSelection();
    void NameChanged();
    void OKClick();
    bool Step1Done();
    void FillDescriptions();
    void DescriptionClick();
    void MoreDescriptionsClick();
    bool Finish();
    bool OnStep2() const;

private:
    bool LoadFileData(TADCObject& Document, const QString& FileName, bool Compress, bool AskRatio);
    bool FileWithinLimit(const TADCObject& Document, const TADCAddObjectInfo& Info, bool Show);
    void FreeEditor();
    void PlaceNameFields();
};

// Opens the wizard centred over its parent form; -1 when cancelled, else the main document's
// id, and List (when given) receives the stored ids in storing order.
qint32 ShowAddDocumentDialog(TPJO_Database* DB, TADCObjects* ADCObjects, bool DoExchange, TADCObject* OldADCObj,
                             TStringList* List);
