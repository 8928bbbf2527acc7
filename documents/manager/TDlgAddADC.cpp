/*
 * Adds a document to a project database, or exchanges one, in two steps within one dialog. Step 1
 * settles the kind of document, its source and its storage and ends with a filled ADCObj; step 2
 * picks a description type, builds an input editor for its fields and then writes everything
 * through Finish. ActType, ADCObj, AddInfo and AddedFiles carry the state between the handlers.
 * The OK button serves both steps, with its enabled state set by whichever handler knows that the
 * input is complete. DB and the exchange fields must be set before PrepareChoices.
 */
#include "documents/manager/TDlgAddADC.h"

#include "config/TK_Mask.h"
#include "config/TK_ObjectType.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "documents/manager/TDLG_ADC_EditAliasNames.h"
#include "documents/manager/TDlgAddADCReg.h"
#include "layers/editor/TITNOTE.h"
#include "projects/TK_InputMaskRegistration.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/forms/files/KolvexProcessUtils.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TDlgAddADC_impl {
namespace {

constexpr qint32 kHelpTopic = 2016;
constexpr quint16 kCaption = 2856;
// Method pictures document-open, applications-internet, document-new; property picture insert-link.
constexpr int kImageFile = 2;
constexpr int kImageAddress = 54;
constexpr int kImageEmpty = 1;
constexpr int kImageLink = 106;
// 5 * 1024 * 1024 is 5242880 bytes. PrepareNewADCObj compares with "greater than", so a file of
// exactly that size does not trigger the suggestion to link.
constexpr qint64 kLinkFavouredSize = 5 * 1024 * 1024;

template <class T>
T* named(QWidget* Parent, const char* Name)
{
    auto* widget = new T(Parent);
    widget->setObjectName(QString::fromLatin1(Name));
    return widget;
}

QString step(quint16 Number, quint16 Title)
{
    return GetResMessage(2845) + u' ' + QString::number(Number) + u": "_s + GetResMessage(Title);
}

QString quoted(quint16 Id)
{
    return u'"' + GetResMessage(Id) + u'"';
}

// The saving in percent without sign, "." as decimal separator, no trailing ".0".
QString percentText(double Saving)
{
    return QString::number(std::abs(Saving), 'g', 15);
}

} // namespace
} // namespace TDlgAddADC_impl

TDlgAddADC::TDlgAddADC(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace TDlgAddADC_impl;
    setObjectName(u"DlgAddADC"_s);
    resize(600, 460);
    auto* layout = new QVBoxLayout(this);

    PNStep1 = named<QWidget>(this, "PNStep1");
    auto* step1Layout = new QVBoxLayout(PNStep1);
    step1Layout->setContentsMargins(0, 0, 0, 0);
    GBStep1 = named<QGroupBox>(PNStep1, "GBStep1");
    step1Layout->addWidget(GBStep1);
    auto* grid = new QGridLayout(GBStep1);
    RBFile = named<QRadioButton>(GBStep1, "RBFile");
    RBURL = named<QRadioButton>(GBStep1, "RBURL");
    RBNull = named<QRadioButton>(GBStep1, "RBNull");
    RBGrafik = named<QRadioButton>(GBStep1, "RBGrafik");
    RBLayout = named<QRadioButton>(GBStep1, "RBLayout");
    RBADCL = named<QRadioButton>(GBStep1, "RBADCL");
    RBNew = named<QRadioButton>(GBStep1, "RBNew");
    RBNew->hide();
    RBGrafik->setEnabled(false);
    RBLayout->setEnabled(false);
    RBFile->setChecked(true);
    if (TKolvexImageList* images = GlobalImageList(kil_MethodImages)) {
        RBFile->setIcon(images->Icon(kImageFile));
        RBURL->setIcon(images->Icon(kImageAddress));
        RBNull->setIcon(images->Icon(kImageEmpty));
    }
    if (TKolvexImageList* images = GlobalImageList(kil_PropertyImages))
        RBADCL->setIcon(images->Icon(kImageLink));
    auto* kinds = new QHBoxLayout;
    for (QRadioButton* button : {RBFile, RBURL, RBNull, RBGrafik, RBLayout, RBADCL}) {
        kinds->addWidget(button);
        // toggled fires for the button going off as well as for the one going on; acting only on
        // "on" runs KindClick once per change.
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                KindClick();
        });
    }
    grid->addLayout(kinds, 0, 0, 1, 3);
    BTFile = named<QPushButton>(GBStep1, "BTFile");
    if (TKolvexImageList* images = GlobalImageList(kil_MethodImages))
        BTFile->setIcon(images->Icon(kImageFile));
    LBSelection = named<QLabel>(GBStep1, "LBSelection");
    grid->addWidget(BTFile, 1, 0);
    grid->addWidget(LBSelection, 1, 1, 1, 2);
    LBName = named<QLabel>(GBStep1, "LBName");
    EdName = named<QLineEdit>(GBStep1, "EdName");
    EdName->setMaxLength(254);
    grid->addWidget(LBName, 2, 0);
    grid->addWidget(EdName, 2, 1, 1, 2);
    LBLink = named<QLabel>(GBStep1, "LBLink");
    EdLink = named<QLineEdit>(GBStep1, "EdLink");
    EdLink->setMaxLength(254);
    grid->addWidget(LBLink, 3, 0);
    grid->addWidget(EdLink, 3, 1, 1, 2);
    LBTypeCaption = named<QLabel>(GBStep1, "LBTypeCaption");
    LBType = named<QLabel>(GBStep1, "LBType");
    grid->addWidget(LBTypeCaption, 4, 0);
    grid->addWidget(LBType, 4, 1, 1, 2);
    LBStorage = named<QLabel>(GBStep1, "LBStorage");
    grid->addWidget(LBStorage, 5, 0, 1, 3);
    RBStoreDB = named<QRadioButton>(GBStep1, "RBStoreDB");
    RBStoreLink = named<QRadioButton>(GBStep1, "RBStoreLink");
    grid->addWidget(RBStoreDB, 6, 0, 1, 3);
    grid->addWidget(RBStoreLink, 7, 0, 1, 3);
    CBZip = named<QCheckBox>(GBStep1, "CBZip");
    grid->addWidget(CBZip, 8, 0, 1, 3);
    LBHint = named<QLabel>(GBStep1, "LBHint");
    LBHint->setWordWrap(true);
    grid->addWidget(LBHint, 9, 0, 1, 3);
    LBSavedLinkCaption = named<QLabel>(GBStep1, "LBSavedLinkCaption");
    LBSavedLink = named<QLabel>(GBStep1, "LBSavedLink");
    BTAlias = named<QPushButton>(GBStep1, "BTAlias");
    grid->addWidget(LBSavedLinkCaption, 10, 0);
    grid->addWidget(LBSavedLink, 10, 1);
    grid->addWidget(BTAlias, 10, 2);
    grid->setRowStretch(11, 1);
    layout->addWidget(PNStep1, 1);

    PNStep2 = named<QWidget>(this, "PNStep2");
    auto* step2Layout = new QVBoxLayout(PNStep2);
    step2Layout->setContentsMargins(0, 0, 0, 0);
    GBStep2 = named<QGroupBox>(PNStep2, "GBStep2");
    auto* descLayout = new QVBoxLayout(GBStep2);
    LVDesc = named<QListWidget>(GBStep2, "LVDesc");
    LVDesc->setSortingEnabled(true);
    LVDesc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BTMoreDesc = named<QPushButton>(GBStep2, "BTMoreDesc");
    descLayout->addWidget(LVDesc);
    descLayout->addWidget(BTMoreDesc, 0, Qt::AlignLeft);
    GBStep3 = named<QGroupBox>(PNStep2, "GBStep3");
    new QVBoxLayout(GBStep3);
    step2Layout->addWidget(GBStep2);
    step2Layout->addWidget(GBStep3, 1);
    PNStep2->hide();
    layout->addWidget(PNStep2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonOK = named<QPushButton>(this, "ButtonOK");
    ButtonOK->setDefault(true);
    ButtonOK->setEnabled(false);
    ButtonCancel = named<QPushButton>(this, "ButtonCancel");
    ButtonHelp = named<QPushButton>(this, "ButtonHelp");
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    connect(BTFile, &QPushButton::clicked, this, [this] { FileClick(); });
    connect(RBStoreDB, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            StorageClick();
    });
    connect(RBStoreLink, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            StorageClick();
    });
    connect(BTAlias, &QPushButton::clicked, this, [this] { AliasClick(); });
    connect(EdName, &QLineEdit::textChanged, this, [this] { NameChanged(); });
    connect(EdLink, &QLineEdit::textChanged, this, [this] { NameChanged(); });
    connect(LVDesc, &QListWidget::currentItemChanged, this, [this] { DescriptionClick(); });
    connect(BTMoreDesc, &QPushButton::clicked, this, [this] { MoreDescriptionsClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

TDlgAddADC::~TDlgAddADC() = default;

void TDlgAddADC::SetControlResources()
{
    using namespace TDlgAddADC_impl;
    setWindowTitle(GetResMessage(DoExchange ? 2924 : kCaption));
    GBStep1->setTitle(step(1, 2846));
    RBFile->setText(GetResMessage(2523));
    RBURL->setText(GetResMessage(2919));
    RBNull->setText(GetResMessage(2920));
    RBGrafik->setText(GetResMessage(2959));
    RBLayout->setText(GetResMessage(5939));
    RBADCL->setText(GetResMessage(2198));
    RBNew->setText(GetResMessage(1661));
    BTFile->setText(u"..."_s);
    BTFile->setToolTip(GetResMessage(2523));
    LBName->setText(GetResMessage(1087) + u':');
    LBTypeCaption->setText(GetResMessage(2854) + u':');
    LBLink->setText(GetResMessage(2891) + u':');
    LBStorage->setText(GetResMessage(2863) + u':');
    RBStoreDB->setText(GetResMessage(2864));
    RBStoreLink->setText(GetResMessage(2865));
    CBZip->setText(GetResMessage(2912));
    LBSavedLinkCaption->setText(GetResMessage(2870) + u':');
    BTAlias->setText(GetResMessage(2871));
    GBStep2->setTitle(step(2, 2847));
    BTMoreDesc->setText(GetResMessage(4611) + u"..."_s);
    GBStep3->setTitle(step(3, 2848));
    ButtonOK->setText(GetResMessage(OnStep2() ? 1700 : 1699));
    ButtonCancel->setText(GetResMessage(1652));
    ButtonHelp->setText(GetResMessage(2684));
}

void TDlgAddADC::CallHelp()
{
    ShowHelpTopic(TDlgAddADC_impl::kHelpTopic);
}

bool TDlgAddADC::OnStep2() const
{
    // isHidden tells whether the panel itself was hidden, whatever the state of the dialog.
    // isVisible would be false for a panel inside a dialog not yet shown, so it could not tell the
    // steps apart at that time.
    return !PNStep2->isHidden();
}

void TDlgAddADC::keyPressEvent(QKeyEvent* event)
{
    // The base class handles the key first. It is then passed to the editor only when the focus is
    // outside it, for example on the description list; with the focus inside, the editor has
    // already had the key.
    TKolvexDlgForm::keyPressEvent(event);
    // A key the editor leaves comes back here through its parents: it is passed on once only.
    if (ForwardingKey || !OnStep2() || !EditNote || EditNote->isAncestorOf(QApplication::focusWidget()))
        return;
    ForwardingKey = true;
    QApplication::sendEvent(EditNote, event);
    ForwardingKey = false;
}

// Runs after DB and the exchange fields are set and before the dialog is shown. Kinds whose type
// the database does not allow are disabled, and an exchange starts from the kind, name and link of
// the old document.
void TDlgAddADC::PrepareChoices()
{
    TADCAddObjectInfo info;
    const auto allowed = [&](const QString& Type) {
        // Cleared before each query, so a CanAdd left from the previous type cannot count for the
        // next.
        info = {};
        DB->DOCUMENTS_GetTypeInfo(Type, info);
        return info.CanAdd;
    };
    RBURL->setEnabled(allowed(u"URL"_s));
    RBADCL->setEnabled(allowed(u"ADCL"_s));
    RBNull->setEnabled(allowed(u"NULL"_s));
    RBGrafik->setEnabled(false);
    RBLayout->setEnabled(false);
    LBNameTop = LBName->y();
    EdNameTop = EdName->y();
    SetControlResources();
    if (DoExchange && OldADCObj) {
        QRadioButton* kind = RBFile;
        if (OldADCObj->IsFileType(u"URL"_s))
            kind = RBURL;
        else if (OldADCObj->IsFileType(u"NULL"_s))
            kind = RBNull;
        else if (OldADCObj->IsFileType(u"ADCL"_s))
            kind = RBADCL;
        kind->setChecked(true);
        // Called directly because setChecked sends no toggled signal when the button is already
        // on, as RBFile is from the constructor. The texts are set after it, since for a file
        // KindClick clears the name through ShowSelection.
        KindClick();
        EdName->setText(OldADCObj->ADC_NAME);
        EdLink->setText(OldADCObj->ADC_FILE);
    } else {
        KindClick();
    }
}

void TDlgAddADC::PlaceNameFields()
{
    const bool link = ActType == ad_adcl;
    BTFile->setVisible(!link);
    LBSelection->setVisible(!link);
    LBLink->setVisible(link);
    EdLink->setVisible(link);
}

void TDlgAddADC::KindClick()
{
    using namespace TDlgAddADC_impl;
    TADCAddType kind = ad_file;
    if (RBURL->isChecked())
        kind = ad_url;
    else if (RBNull->isChecked())
        kind = ad_null;
    else if (RBADCL->isChecked())
        kind = ad_adcl;
    // A change of kind drops the document prepared so far. The empty selection text covers the
    // first call, when ActType may already equal the kind but the labels have not been filled.
    if (kind != ActType || !LBSelection->text().size()) {
        ActType = kind;
        ADCObj.reset();
        ShowSelection();
        // The ad_null kind needs no name or address from the user, so OK is free at once;
        // Step1Done puts in a default name if the field is blank.
        if (ActType == ad_null)
            ButtonOK->setEnabled(true);
    }
    PlaceNameFields();
    BTFile->setEnabled(ActType == ad_file);
    LBSelection->setEnabled(ActType == ad_file);
    LBName->setEnabled(true);
    EdName->setEnabled(ActType != ad_file || (ADCObj && AddedFiles.size() < 2));
    RBStoreDB->setEnabled(false);
    RBStoreLink->setEnabled(false);
    CBZip->setEnabled(false);
    switch (ActType) {
    case ad_url: LBType->setText(quoted(2919)); break;
    case ad_adcl: LBType->setText(quoted(2198)); break;
    case ad_null: LBType->setText(quoted(2920)); break;
    default: LBType->clear(); break;
    }
    if (ActType != ad_file)
        NameChanged();
}

void TDlgAddADC::FileClick()
{
    QString filter;
    DB->DOCUMENTS_GetTypeIncludeFilter(filter);
    TStringList files;
    QString fileName;
    if (!EFO_OpenFilesDialog(filter, files, fileName, u"AddDocuments"_s, !DoExchange))
        return;
    QStringList chosen;
    for (qsizetype i = 0; i < files.Count(); ++i)
        chosen.append(files.Strings(i));
    if (chosen.isEmpty() && !fileName.isEmpty())
        chosen.append(fileName);
    AddChosenFiles(chosen);
}

// Adds to the files of earlier picks instead of replacing them, and makes the last one the main
// document that the dialog describes. Having A and B and choosing A again gives B, A, so A becomes
// the main file. An exchange keeps just the last one. ShowSelection runs at the end, also after a
// failed preparation, when ADCObj is null and the dialog goes back to "nothing chosen".
void TDlgAddADC::AddChosenFiles(const QStringList& Files)
{
    ADCObj.reset();
    for (const QString& file : Files) {
        const QFileInfo info(file);
        const QString canonical = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
        // Collected by the exact path: the same file chosen again is not added twice.
        AddedFiles.removeAll(canonical);
        AddedFiles.append(canonical);
    }
    if (DoExchange && AddedFiles.size() > 1)
        AddedFiles = QStringList{AddedFiles.last()};
    AddedFileName = AddedFiles.isEmpty() ? QString() : AddedFiles.last();
    try {
        if (!AddedFileName.isEmpty())
            PrepareNewADCObj();
    } catch (...) {
        ADCObj.reset();
        HandleCurrentException(this);
    }
    ShowSelection();
}

// Takes the text after the last dot as the type: "site.plan.dwg" gives "DWG". No dot, a dot at the
// end or more than 8 characters after it are refused with a message, as is a type the database
// does not let in. On the way it overwrites the members AddInfo and, on success, FileTypeName, so
// a caller that still needs the old values must save them, as Finish does.
bool TDlgAddADC::CheckAddedDocumentType(const QString& FileName)
{
    const QString fileName = QFileInfo(FileName).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString type = dot < 0 ? QString() : fileName.mid(dot + 1).toUpper();
    if (type.isEmpty() || type.size() > 8) {
        MsgBoxOK(GetResMessage(2855), fileName, mtError);
        return false;
    }
    AddInfo = {};
    DB->DOCUMENTS_GetTypeInfo(type, AddInfo);
    if (!AddInfo.CanAdd) {
        MsgBoxOK(FormatMessagePattern(GetResMessage(2908), {type}) + u'\n' + GetResMessage(2909), fileName, mtError);
        return false;
    }
    FileTypeName = GetFileTypeDescription(type.toLower());
    return true;
}

// Fills the document from the file's name and directory entry only; the content is not read.
// "site.plan.dwg" becomes type "DWG" and name "site.plan". The size is that on disk until
// LoadFileData replaces it.
void TDlgAddADC::SetADCFileParams(TADCObject& Document, const QString& FileName) const
{
    const QFileInfo info(FileName);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    Document.ADC_TYPE = dot < 0 ? QString() : name.mid(dot + 1).toUpper();
    Document.ADC_NAME = dot < 0 ? name : name.left(dot);
    Document.ADC_FILE = info.absoluteFilePath();
    Document.ADC_DATETIME = info.lastModified();
    Document.ADC_SIZE = info.size();
    Document.ADC_DB = DB;
    if (ADCObjects) {
        Document.ADC_PRJID = ADCObjects->PRJID;
        Document.ADC_INVID = ADCObjects->INVID;
    }
}

void TDlgAddADC::PrepareNewADCObj()
{
    using namespace TDlgAddADC_impl;
    ADCObj.reset();
    if (!CheckAddedDocumentType(AddedFileName))
        return;
    ADCObj = std::make_unique<TADCObject>();
    SetADCFileParams(*ADCObj, AddedFileName);
    // Set anew for each file, so the choice below depends on this file alone. A same-name hit
    // comes first and skips the size test, so the user sees one of these messages at most. The
    // flag only matters when both ways of storing are allowed.
    AddInfo.FavouredLink = false;
    if (EFO_CountSameNameFiles(AddedFileName)) {
        MsgBoxOK(GetResMessage(2205) + u"\n\n"_s + GetResMessage(2207), GetResMessage(kCaption), mtInformation);
        AddInfo.FavouredLink = true;
    } else if (ADCObj->ADC_SIZE > kLinkFavouredSize) {
        MsgBoxOK(FormatMessagePattern(GetResMessage(2208), {5}), GetResMessage(kCaption), mtInformation);
        AddInfo.FavouredLink = true;
    }
    // Keeps setChecked from calling StorageClick while the compression box still shows the
    // previous file. The call at the end then runs once, also when the checked button did not
    // change and no signal would have come.
    const QSignalBlocker blockDB(RBStoreDB);
    const QSignalBlocker blockLink(RBStoreLink);
    if (AddInfo.CanStoreInDB && AddInfo.CanStoreLink) {
        RBStoreDB->setEnabled(true);
        RBStoreLink->setEnabled(true);
        (AddInfo.FavouredLink ? RBStoreLink : RBStoreDB)->setChecked(true);
    } else {
        (AddInfo.CanStoreInDB ? RBStoreDB : RBStoreLink)->setChecked(true);
        RBStoreDB->setEnabled(false);
        RBStoreLink->setEnabled(false);
    }
    // 0 leaves compression to the user, 1 forces it, and other values rule it out. For a link,
    // StorageClick locks the box afterwards whatever is set here.
    switch (AddInfo.ZipOption) {
    case 0:
        CBZip->setEnabled(true);
        CBZip->setChecked(AddInfo.CanStoreInDB);
        break;
    case 1:
        CBZip->setChecked(true);
        CBZip->setEnabled(false);
        break;
    default:
        CBZip->setChecked(false);
        CBZip->setEnabled(false);
        break;
    }
    StorageClick();
}

// Brings the hint, the stored path and the compression box into line with the chosen storage. The
// path shown for a link is computed with the current aliases but not written to ADC_FILE; Finish
// does that.
void TDlgAddADC::StorageClick()
{
    const bool toDB = RBStoreDB->isChecked();
    LBHint->setVisible(true);
    LBHint->setText(GetResMessage(toDB ? 2868 : 2869));
    LBSavedLinkCaption->setVisible(!toDB);
    LBSavedLink->setVisible(!toDB);
    BTAlias->setVisible(!toDB);
    if (toDB) {
        CBZip->setEnabled(AddInfo.ZipOption == 0);
        return;
    }
    LBSavedLink->setText(ADCObj ? DB->DOCUMENTS_GetADCAliasFileName(ADCObj->ADC_FILE) : QString());
    const TADCObjectTypeDefs* defs = DB->DOCUMENTS_GetObjectTypeDefs();
    BTAlias->setEnabled(defs && defs->EditAliasNames);
    CBZip->setEnabled(false);
}

void TDlgAddADC::AliasClick()
{
    ShowAliasNamesDialog(DB);
    StorageClick();
}

// Shows one of three states for files: none, one or several. Other kinds return at once, because
// the name field then holds text of the user's own.
void TDlgAddADC::ShowSelection()
{
    if (ActType != ad_file)
        return;
    if (!ADCObj) {
        LBSelection->setText(u'<' + GetResMessage(2454) + u'>');
        EdName->clear();
        EdName->setEnabled(false);
        LBType->clear();
        LBStorage->setEnabled(false);
        LBHint->hide();
        LBSavedLinkCaption->hide();
        LBSavedLink->hide();
        BTAlias->hide();
        ButtonOK->setEnabled(false);
        return;
    }
    if (AddedFiles.size() < 2) {
        LBSelection->setText(AddedFileName);
        // In an exchange the name taken over from the old document stays; the file's name goes in
        // only if the field is empty.
        if (!DoExchange || EdName->text().isEmpty())
            EdName->setText(ADCObj->ADC_NAME);
        EdName->setEnabled(true);
    } else {
        const QString chosen = GetResMessage(2189) + u": "_s + QString::number(AddedFiles.size());
        LBSelection->setText(chosen);
        EdName->setText(chosen);
        EdName->setEnabled(false);
    }
    LBType->setText(ADCObj->ADC_TYPE + u" ("_s + FileTypeName + u')');
    LBStorage->setEnabled(true);
    ButtonOK->setEnabled(true);
}

void TDlgAddADC::NameChanged()
{
    // In step 2 the OK button depends on the description, so a text change must not touch it. In
    // step 1, files are handled by ShowSelection and ad_null by KindClick, which leaves two kinds
    // to check here.
    if (OnStep2())
        return;
    if (ActType == ad_url)
        ButtonOK->setEnabled(!EdName->text().isEmpty());
    else if (ActType == ad_adcl)
        ButtonOK->setEnabled(!EdName->text().isEmpty() && !EdLink->text().isEmpty());
}

// Reads the whole file into the document and compresses it on request. A file that cannot be
// opened raises an error; each normal return is true. With AskRatio the user may turn down a poor
// result; without it the compressed data stay, however little they save.
bool TDlgAddADC::LoadFileData(TADCObject& Document, const QString& FileName, bool Compress, bool AskRatio)
{
    using namespace TDlgAddADC_impl;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EKolvexError::CreateResFmt(1549, {FileName});
    const QByteArray data = file.readAll();
    Document.ADC_DATA = std::make_unique<TKolvexStream>(data);
    Document.ADC_SIZE = data.size();
    Document.ADC_OPT &= ~kADCOptZipped;
    if (!Compress)
        return true;
    KolvexInteraction().SetActionTxt(GetResMessage(2913) + u": "_s + Document.ADC_NAME);
    const qint64 original = Document.ZipData();
    if (!AskRatio)
        return true;
    const double saving = TADCObject::ZipProzent(original, Document.ADC_SIZE);
    const TADCObjectTypeDefs* defs = DB->DOCUMENTS_GetObjectTypeDefs();
    const qint32 small = defs ? defs->SmallCompression : 5;
    // The threshold falls back to 5 percent without type definitions. With it, a saving of 3 asks
    // with message 2984; a saving of -2 uses 2987 and prints "2" without the sign. A saving of 5
    // or more is kept without asking.
    if (saving < small) {
        const QString text = FormatMessagePattern(GetResMessage(saving >= 0 ? 2984 : 2987), {percentText(saving)}) +
                             u'\n' + GetResMessage(2986);
        if (KolvexInteraction().Ask(text, GetResMessage(2913), {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes) {
            // The untouched bytes are still in data, so the refusal restores stream, size and flag
            // together without reading the file again.
            Document.ADC_DATA = std::make_unique<TKolvexStream>(data);
            Document.ADC_SIZE = data.size();
            Document.ADC_OPT &= ~kADCOptZipped;
        }
    }
    return true;
}

bool TDlgAddADC::FileWithinLimit(const TADCObject& Document, const TADCAddObjectInfo& Info, bool Show)
{
    using namespace TDlgAddADC_impl;
    const qint64 maximum = DB->DOCUMENTS_MaxDocumentSize(Document.ADC_TYPE);
    // The limit counts units of 1024 bytes and is inclusive: 100 allows 102400 bytes, and 102401
    // is too much. With Show false the method only tests, so a caller can free the data before the
    // message opens.
    if (maximum * 1024 >= Document.ADC_SIZE)
        return true;
    if (Show)
        MsgBoxOK(FormatMessagePattern(GetResMessage(2914), {maximum}) + u"\n\n"_s +
                     GetResMessage(Info.CanStoreLink ? 2866 : 2915) + u"\n\n"_s + GetResMessage(2867),
                 GetResMessage(kCaption), mtInformation);
    return false;
}

// Turns the input into a complete ADCObj and says whether step 2 may open; on false the dialog
// stays on step 1. A file document already exists and is only completed, with its data loaded now
// if it goes into the database. The other kinds are built afresh here.
bool TDlgAddADC::Step1Done()
{
    using namespace TDlgAddADC_impl;
    if (ActType == ad_file) {
        if (!ADCObj)
            return false;
        QString name = EdName->text();
        while (!name.isEmpty() && name.back().isSpace())
            name.chop(1);
        if (name.isEmpty()) {
            MsgBoxResOK(1643, kCaption, mtError);
            return false;
        }
        if (AddedFiles.size() < 2)
            ADCObj->ADC_NAME = EdName->text();
        if (RBStoreDB->isChecked()) {
            {
                TKActionScope action(kCaption, 2);
                KolvexInteraction().SetActionTxtInc(ADCObj->ADC_NAME);
                LoadFileData(*ADCObj, AddedFileName, CBZip->isChecked(), true);
            }
            // Tested after loading, so that the size is the one left by compression.
            if (!FileWithinLimit(*ADCObj, AddInfo, false)) {
                ADCObj->UnLoadData();
                FileWithinLimit(*ADCObj, AddInfo, true);
                // The document stays in use for another try, for example as a link, so its size
                // goes back to that of the file.
                ADCObj->ADC_SIZE = QFileInfo(AddedFileName).size();
                return false;
            }
        } else if (!DB->DOCUMENTS_WarningLinkFolder(ADCObj->ADC_FILE)) {
            return false;
        }
        return true;
    }
    auto document = std::make_unique<TADCObject>();
    document->ADC_DB = DB;
    switch (ActType) {
    case ad_url:
        document->ADC_TYPE = u"URL"_s;
        document->ADC_NAME = EdName->text();
        document->ADC_FILE = EdName->text();
        break;
    case ad_adcl:
        document->ADC_TYPE = u"ADCL"_s;
        document->ADC_NAME = EdName->text();
        document->ADC_FILE = EdLink->text();
        break;
    default: {
        document->ADC_TYPE = u"NULL"_s;
        QString name = EdName->text();
        while (!name.isEmpty() && name.back().isSpace())
            name.chop(1);
        document->ADC_NAME = name.isEmpty() ? GetResMessage(2920) : EdName->text();
        break;
    }
    }
    // Any information left from a file is replaced, because FillDescriptions takes the description
    // types from AddInfo.
    AddInfo = {};
    DB->DOCUMENTS_GetTypeInfo(document->ADC_TYPE, AddInfo);
    if (ADCObjects) {
        document->ADC_PRJID = ADCObjects->PRJID;
        document->ADC_INVID = ADCObjects->INVID;
    }
    ADCObj = std::move(document);
    return true;
}

void TDlgAddADC::FillDescriptions()
{
    // Filling the list may move the current item, which would otherwise start DescriptionClick in
    // the middle of it.
    const QSignalBlocker block(LVDesc);
    FillDocumentDescriptionTypes(*LVDesc, &DB->DatabaseOTD(), AddInfo.Descriptors);
}

void TDlgAddADC::FreeEditor()
{
    delete EditNote;
    EditNote = nullptr;
}

// Gives the document a new one-record table of the chosen description type and, if a mask exists,
// an editor on that record. Choosing the current type again returns early, which keeps what has
// been typed.
void TDlgAddADC::DescriptionClick()
{
    const QListWidgetItem* item = LVDesc->currentItem();
    const QString descriptor = item ? item->data(Qt::UserRole).toString() : QString();
    if (!ADCObj || descriptor.isEmpty() || descriptor == ActDesc)
        return;
    // The old editor was created with pointers into the previous table, so it goes before that
    // table is replaced.
    FreeEditor();
    ActDesc = descriptor;
    ADCObj->ADC_DESC = descriptor;
    try {
        DB->DatabaseOTD().LoadObjectTypeDictionaries(DB, descriptor, false);
        const TKClass_TableStructure* structure = DB->DOCUMENTS_GetDescriptionStructure(descriptor);
        if (!structure)
            return;
        ADCObj->ADC_DESCTable = TK_Kolvex::CreateRoot<TKClass_Table>();
        ADCObj->ADC_DESCTable->GetTableStructure()->AssignClass(structure);
        TKClass_Record* record = ADCObj->ADC_DESCTable->AppendRecord();
        if (DoExchange && OldADCObj && OldADCObj->ADC_DESC.compare(descriptor, Qt::CaseInsensitive) == 0) {
            if (!OldADCObj->ADC_DESCTable)
                DB->DOCUMENTS_LoadDocumentDescription(*OldADCObj);
            if (TKClass_Record* old = OldADCObj->ADC_DESCRecord()) {
                // Values are copied by position, and index 0 is left out. The smaller count bounds
                // the loop: 6 old and 8 new fields copy indexes 1 to 5, and the last two new
                // fields stay as they were created.
                const qint32 fields = qint32(std::min(OldADCObj->ADC_DESCTable->GetFieldDefs()->Count(),
                                                      ADCObj->ADC_DESCTable->GetFieldDefs()->Count()));
                for (qint32 i = 1; i < fields; ++i)
                    record->SetValue(i, old->GetValue(i));
            }
        }
        const QString table = structure->Description()->Tab_Desc();
        TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
        TKolvexSharedMask mask = registration ? registration->LoadKolvexMask(table) : TKolvexSharedMask();
        // No mask means no editor; OK is still enabled, and Finish skips the syntax check.
        if (mask) {
            EditNote = TTitelNote::CreateKolvexPanelDS(GBStep3, ADCObj->ADC_DESCTable->GetTableStructure(), record,
                                                       table, mask, true, false);
            GBStep3->layout()->addWidget(EditNote);
        }
        ButtonOK->setEnabled(true);
    } catch (...) {
        HandleCurrentException(this);
    }
}

void TDlgAddADC::MoreDescriptionsClick()
{
    ShowDocumentRegistrationDialog(DB, {});
    FillDescriptions();
}

// First press: finish step 1 and switch panels. Second press: write the document and close. An
// exception from either is reported and the dialog stays open.
void TDlgAddADC::OKClick()
{
    try {
        if (!OnStep2()) {
            if (!Step1Done())
                return;
            FillDescriptions();
            if (LVDesc->count() == 0)
                MsgBoxOK(FormatMessagePattern(GetResMessage(2918), {AddInfo.Descriptors}), GetResMessage(2877),
                         mtInformation);
            PNStep1->hide();
            PNStep2->show();
            ButtonOK->setText(GetResMessage(1700));
            // Disabled before an item is selected further down, because that selection runs
            // DescriptionClick, which enables the button again.
            ButtonOK->setEnabled(false);
            QListWidgetItem* select = nullptr;
            for (int i = 0; i < LVDesc->count(); ++i)
                if (DoExchange && OldADCObj &&
                    LVDesc->item(i)->data(Qt::UserRole).toString().compare(OldADCObj->ADC_DESC, Qt::CaseInsensitive) == 0)
                    select = LVDesc->item(i);
            if (!select && LVDesc->count() == 1)
                select = LVDesc->item(0);
            if (select)
                LVDesc->setCurrentItem(select);
            return;
        }
        if (Finish())
            SetModalResult(mrOk);
    } catch (...) {
        HandleCurrentException(this);
    }
}

// Writes the main document first, then the further files, then removes the old one of an exchange.
// False is returned only for a failed syntax check, before anything is written. Errors from the
// database leave through exceptions, which OKClick reports.
bool TDlgAddADC::Finish()
{
    using namespace TDlgAddADC_impl;
    if (EditNote) {
        if (!EditNote->CheckSyntax(false))
            return false;
        EditNote->PostDataEdit();
    }
    const bool isFile = ActType == ad_file;
    const bool toDB = isFile && RBStoreDB->isChecked();
    if (isFile && !toDB)
        ADCObj->ADC_FILE = DB->DOCUMENTS_GetADCAliasFileName(ADCObj->ADC_FILE);
    DB->DOCUMENTS_AddDocument(*ADCObj, toDB);
    if (toDB)
        ADCObj->ADC_FILE.clear();
    if (isFile && AddedFiles.size() > 1) {
        TKActionScope action(kCaption, qint32(AddedFiles.size()), kdaOpt_AllowCancel);
        for (const QString& file : AddedFiles) {
            // Cancelling stops only the further files; those already added stay, and the main
            // document is still reported below.
            if (KolvexInteraction().ActionCancelled())
                break;
            // The main file is compared exactly: a name differing in case is another file.
            if (file == AddedFileName)
                continue;
            const QString base = QFileInfo(file).completeBaseName();
            KolvexInteraction().SetActionTxtInc(base);
            // Every further file passes the same type, storage and size rules as the main one.
            const TADCAddObjectInfo mainInfo = AddInfo;
            // CheckAddedDocumentType overwrites both members; the main document's values come back
            // straight after it, before a continue can skip that.
            const QString mainTypeName = FileTypeName;
            const bool allowed = CheckAddedDocumentType(file);
            const TADCAddObjectInfo info = AddInfo;
            AddInfo = mainInfo;
            FileTypeName = mainTypeName;
            if (!allowed)
                continue;
            if (toDB ? !info.CanStoreInDB : !info.CanStoreLink) {
                MsgBoxOK(FormatMessagePattern(GetResMessage(2908), {QFileInfo(file).suffix().toUpper()}) + u'\n' +
                             GetResMessage(2909),
                         QFileInfo(file).fileName(), mtError);
                continue;
            }
            auto document = std::make_unique<TADCObject>();
            SetADCFileParams(*document, file);
            if (toDB) {
                // Option 1 forces compression, 0 follows the box, and other values go in plain.
                // The ratio is not asked, so a long list runs without a question about the saving
                // for each file.
                LoadFileData(*document, file, info.ZipOption == 1 || (info.ZipOption == 0 && CBZip->isChecked()), false);
                if (!FileWithinLimit(*document, info, false)) {
                    document->UnLoadData();
                    MsgBoxOK(FormatMessagePattern(GetResMessage(2914), {DB->DOCUMENTS_MaxDocumentSize(document->ADC_TYPE)}),
                             QFileInfo(file).fileName(), mtInformation);
                    continue;
                }
            } else {
                document->ADC_FILE = DB->DOCUMENTS_GetADCAliasFileName(document->ADC_FILE);
            }
            document->ADC_DESC = ADCObj->ADC_DESC;
            // Each further document gets its own table with the contents assigned from the main
            // one, so none of them shares ownership of it.
            if (ADCObj->ADC_DESCTable) {
                document->ADC_DESCTable = TK_Kolvex::CreateRoot<TKClass_Table>();
                document->ADC_DESCTable->AssignClass(ADCObj->ADC_DESCTable.get());
            }
            DB->DOCUMENTS_AddDocument(*document, toDB);
            if (toDB)
                document->ADC_FILE.clear();
            document->UnLoadData();
            AddedDocs.append(QString::number(document->ADC_ID));
            if (ADCObjects)
                ADCObjects->Add(std::move(document));
        }
    }
    // Last, so that an error while adding raises before the old document is deleted.
    if (DoExchange && OldADCObj)
        DB->DOCUMENTS_DeleteDocument(*OldADCObj);
    NewADCID = ADCObj->ADC_ID;
    // The main id goes last. With files A, B, C the main file C is written first, yet the list
    // reads A, B, C.
    AddedDocs.append(QString::number(NewADCID));
    ADCObj->UnLoadData();
    if (ADCObjects)
        ADCObjects->Add(std::move(ADCObj));
    else
        ADCObj.reset();
    return true;
}

// Returns the id of the main document, or -1 if the dialog is cancelled. List may be null and
// stays untouched in an exchange; otherwise it gets the ids of all documents added. The fields are
// set before PrepareChoices, which reads them, and the dialog is freed on the failing path too
// before the exception goes on.
qint32 ShowAddDocumentDialog(TPJO_Database* DB, TADCObjects* ADCObjects, bool DoExchange, TADCObject* OldADCObj,
                             TStringList* List)
{
    auto* dialog = TKolvexSubForm::Create<TDlgAddADC>(GetDialogParentForm());
    dialog->DB = DB;
    dialog->ADCObjects = ADCObjects;
    dialog->DoExchange = DoExchange;
    dialog->OldADCObj = OldADCObj;
    qint32 result = -1;
    try {
        dialog->PrepareChoices();
        dialog->MoveToParentCenter();
        if (dialog->ShowModal() == mrOk) {
            result = dialog->NewADCID;
            if (List && !DoExchange)
                for (const QString& id : dialog->AddedDocs)
                    List->Add(id);
        }
    } catch (...) {
        dialog->Free();
        throw;
    }
    dialog->Free();
    return result;
}
