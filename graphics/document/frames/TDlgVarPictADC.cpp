/*
 * Lets the user pick an archive document or folder as the source of a variable picture.
 * ShowVarPictureADCDialog sets PictureSource and runs the dialog; FirstActivation takes the
 * database, project and object from the picture's graphic element and checks the radio button of
 * the stored link. BuildTree loads the documents of that level into the tree, and again whenever
 * another button is checked. SelectedMacro turns the selected node into text, which also decides
 * whether OK is enabled. OK writes the link itself, while the macro is written by
 * ShowVarPictureADCDialog after the dialog has closed.
 */
#include "graphics/document/frames/TDlgVarPictADC.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCDocumentTree.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "documents/frames/TADCObjectsTreeView.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_Picture.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtCore/QHash>

#include <exception>

namespace TDlgVarPictADC_impl {
namespace {

constexpr quint16 kMsgCaption = 3166;
constexpr quint16 kMsgLink = 2911;
constexpr quint16 kMsgMeasurementPoint = 6681;
constexpr quint16 kMsgObject = 2385;
constexpr quint16 kMsgProject = 2084;
constexpr quint16 kMsgDatabase = 2324;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgHelp = 2684;
constexpr quint16 kMsgLoadDocuments = 2860;
constexpr qint32 kHelpTopic = 1293;

constexpr quint32 kRootEntry = 1;
constexpr qint32 kDatabaseImage = 25;
constexpr qint32 kObjectImage = 97;
constexpr qint32 kMeasurementPointImage = 98;
constexpr qint32 kProjectImage = 99;

// The tree node's archive entry; none for the root node.
TADCTreeEntry* entryOf(const TKolvexTreeNode* node)
{
    return node ? static_cast<TADCTreeEntry*>(node->Data()) : nullptr;
}

// Maps a choice level to the archive's link type, which BuildTree uses both for the document query
// and for the default folder tree.
TADC_TreeEntryType linkTypeOf(qint32 level)
{
    switch (level) {
    case TDlgVarPictADC::lvObject:
        return AdcTet_Location;
    case TDlgVarPictADC::lvProject:
        return AdcTet_Project;
    case TDlgVarPictADC::lvDatabase:
        return AdcTet_Database;
    case TDlgVarPictADC::lvMeasurementPoint:
        return AdcTet_InvId;
    default:
        return AdcTet_Unknown;
    }
}

} // namespace
} // namespace TDlgVarPictADC_impl

TDlgVarPictADC::TDlgVarPictADC(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DlgVarPictADC"));
    GBADC = new TKolvexGroupBox(this);
    GBADC->setObjectName(QStringLiteral("GBADC"));
    PNSel = new TKolvexPanel(GBADC);
    PNSel->setObjectName(QStringLiteral("PNSel"));
    // The buttons are 120 wide and placed 124 apart. They share the parent PNSel, which makes
    // radio buttons exclude one another.
    const auto makeChoice = [this](const char* name, int left) {
        auto* button = new TKolvexRadioButton(PNSel);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(left, 4, 120, 19);
        return button;
    };
    RBADCDB = makeChoice("RBADCDB", 8);
    RBADCPrj = makeChoice("RBADCPrj", 132);
    RBADCLoc = makeChoice("RBADCLoc", 256);
    RBADCInv = makeChoice("RBADCInv", 380);
    ADCTreeView = new TKolvexTreeView(GBADC);
    ADCTreeView->setObjectName(QStringLiteral("ADCTreeView"));
    ADCTreeView->setHeaderHidden(true);
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonHelp = new TKolvexButton(this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
}

TDlgVarPictADC::~TDlgVarPictADC() = default;

void TDlgVarPictADC::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
    ADCTreeView->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    ButtonOK->setDefault(true);
    // With autoDefault off, focus on Cancel or Help does not make that button the default, so
    // Enter stays with OK.
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    ButtonHelp->setAutoDefault(false);
    connect(ButtonOK, &QPushButton::clicked, this, &TDlgVarPictADC::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, &TDlgVarPictADC::CallHelp);
    const std::pair<TKolvexRadioButton*, qint32> choices[] = {
        {RBADCLoc, lvObject}, {RBADCPrj, lvProject}, {RBADCDB, lvDatabase}, {RBADCInv, lvMeasurementPoint}};
    for (const auto& choice : choices) {
        const qint32 level = choice.second;
        // A change of choice fires toggled twice, for the button switched off and the one switched
        // on. Reacting only to the latter loads the documents once.
        connect(choice.first, &QAbstractButton::toggled, this, [this, level](bool on) {
            if (on)
                ChoiceClick(level);
        });
    }
    connect(ADCTreeView, &QTreeWidget::currentItemChanged, this, [this] { UpdateOKState(); });
    connect(ADCTreeView, &QTreeWidget::itemClicked, this, [this] { UpdateOKState(); });
    // ButtonOKClick checks the selection itself, so a double click on the root node does not close
    // the dialog.
    connect(ADCTreeView, &QTreeWidget::itemDoubleClicked, this, [this] { ButtonOKClick(); });
    ButtonOK->setEnabled(false);
    resize(520, 420);
}

void TDlgVarPictADC::SetControlResources()
{
    using namespace TDlgVarPictADC_impl;
    setWindowTitle(MessageText(kMsgCaption));
    GBADC->setTitle(MessageText(kMsgLink));
    RBADCInv->setText(MessageText(kMsgMeasurementPoint));
    RBADCLoc->setText(MessageText(kMsgObject));
    RBADCPrj->setText(MessageText(kMsgProject));
    RBADCDB->setText(MessageText(kMsgDatabase));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
    ButtonHelp->setText(MessageText(kMsgHelp));
}

void TDlgVarPictADC::CallHelp()
{
    ShowHelpTopic(TDlgVarPictADC_impl::kHelpTopic);
}

void TDlgVarPictADC::resizeEvent(QResizeEvent* event)
{
    TKolvexDlgForm::resizeEvent(event);
    // Positions are computed from the dialog size. At 520 x 420 the buttons start at 387 and the
    // group box is 504 x 375; Help spans 422 to 512, leaving 8 at the right edge.
    const int buttonsTop = height() - 33;
    GBADC->setGeometry(8, 4, width() - 16, buttonsTop - 12);
    // isHidden reports an explicit hide even while the dialog itself is not yet visible, which
    // isVisible could not tell apart. With the group box 375 high, the tree gets 347 without the
    // link choice and 319 with it.
    const int top = PNSel->isHidden() ? 20 : 48;
    PNSel->setGeometry(4, 18, GBADC->width() - 8, 28);
    ADCTreeView->setGeometry(8, top, GBADC->width() - 16, GBADC->height() - top - 8);
    ButtonOK->setGeometry(width() - 290, buttonsTop, 90, 25);
    ButtonCancel->setGeometry(width() - 194, buttonsTop, 90, 25);
    ButtonHelp->setGeometry(width() - 98, buttonsTop, 90, 25);
}

void TDlgVarPictADC::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    // The data is loaded on the first showing only, so PictureSource has to be set before the
    // dialog is shown.
    if (FFirstActivation) {
        FFirstActivation = false;
        FirstActivation();
    }
}

// Works out which links are possible for the picture, checks the button of the stored one and
// builds the first tree.
void TDlgVarPictADC::FirstActivation()
{
    // While the flag is set, ChoiceClick ignores the toggled signal that setChecked causes below;
    // the tree is built once, by the explicit call at the end. The local destructor clears the
    // flag on every way out, exceptions included.
    FInActivation = true;
    struct TEnd {
        bool& Flag;
        ~TEnd() { Flag = false; }
    } end{FInActivation};
    auto* element = PictureSource ? dynamic_cast<TKClass_GraphicElementar*>(PictureSource->GetFrameInfoHandler())
                                  : nullptr;
    if (element) {
        FDatabase = element->INFO_GetDatabase();
        FProject = element->INFO_GetProject();
        FCurrent = element->GetLoadedFrameObject();
        // A frame object with nothing loaded counts as no object, because the root names in
        // BuildTree are read from the loaded one.
        if (FCurrent && !FCurrent->LoadedObject())
            FCurrent = nullptr;
        FINVID = element->GetINVIDFromGroup();
    }
    // Without an object, the object and measurement point choices are disabled and the link falls
    // back to the project, or to the database when there is no project either. With neither, a
    // stored gpadcl_location shows as database: OK then writes gpadcl_database, Cancel leaves
    // gpadcl_location in place.
    TGraphPictureADCLink link = PictureSource ? PictureSource->PictureADCLink() : gpadcl_location;
    // The link is only shown here; OK writes the one that is checked then.
    if (!FCurrent) {
        RBADCInv->setEnabled(false);
        RBADCLoc->setEnabled(false);
        if (!FProject) {
            RBADCPrj->setEnabled(false);
            link = gpadcl_database;
        } else if (link > gpadcl_project) {
            // The test goes by the order of the enum: a value above gpadcl_project is lowered to
            // it, any other stays as it is.
            link = gpadcl_project;
        }
    }
    // The object link is the starting value and also serves any link the switch does not name.
    TKolvexRadioButton* checked = RBADCLoc;
    qint32 level = lvObject;
    switch (link) {
    case gpadcl_database:
        checked = RBADCDB;
        level = lvDatabase;
        break;
    case gpadcl_project:
        checked = RBADCPrj;
        level = lvProject;
        break;
    case gpadcl_invid:
        checked = RBADCInv;
        level = lvMeasurementPoint;
        break;
    default:
        break;
    }
    // Checked even when PNSel is hidden, since ButtonOKClick reads the link from the radio buttons
    // in both cases.
    checked->setChecked(true);
    BuildTree(level);
}

void TDlgVarPictADC::ChoiceClick(qint32 Level)
{
    if (FInActivation)
        return;
    BuildTree(Level);
}

// Loads the documents of one level and shows them under a root node named after the object,
// project, database or measurement point. The old documents and nodes are dropped first, so each
// early return leaves an empty tree.
void TDlgVarPictADC::BuildTree(qint32 Level)
{
    using namespace TDlgVarPictADC_impl;
    FDocuments.reset();
    ADCTreeView->clear();
    // The destructor refreshes the OK button on every return, so OK is not left enabled for a
    // selection that is gone.
    struct TUpdate {
        TDlgVarPictADC& Dialog;
        ~TUpdate() { Dialog.UpdateOKState(); }
    } update{*this};
    if (!FDatabase || !FDatabase->HasADCTabs)
        return;
    const TADC_TreeEntryType linkType = linkTypeOf(Level);
    // The object's identifier takes precedence over the project's, whichever level is chosen. With
    // neither, the key stays empty.
    QString key;
    if (FCurrent)
        key = FCurrent->ObjectINVID();
    else if (FProject)
        key = FProject->ProjectID();
    auto documents = std::make_unique<TADCObjects>();
    // Called before the query, because DOCUMENTS_GetADCObjects works on the same object that
    // receives PRJID and INVID here.
    TPJO_Database::DOCUMENTS_GetADCLinkInfo(Level, key, FINVID, documents->PRJID, documents->INVID);
    documents->LinkType = linkType;
    {
        // Closed on every path; a failure goes to the error handler.
        TKActionScope action(kMsgLoadDocuments, 0);
        try {
            FDatabase->DOCUMENTS_GetADCObjects(*documents);
        } catch (const std::exception& e) {
            // The action is stopped first, so it is no longer running while the error is handled.
            // The dialog stays open with an empty tree, and another choice can be tried.
            action.Stop();
            HandleApplicationException(this, e);
            return;
        }
    }
    QString rootName;
    qint32 rootImage = -1;
    // Only the object and measurement point levels need this pointer, and they return without a
    // tree when it is null. The documents are still held by the local pointer then and are
    // released with it.
    const TKClass_KolvexObject* object = FCurrent ? FCurrent->LoadedObject() : nullptr;
    switch (Level) {
    case lvObject:
        if (!object)
            return;
        rootName = object->GENDATA_GetLongName();
        rootImage = kObjectImage;
        break;
    case lvProject:
        if (!FProject)
            return;
        rootName = FProject->ProjectName();
        rootImage = kProjectImage;
        break;
    case lvDatabase:
        rootName = FDatabase->DatabaseName();
        rootImage = kDatabaseImage;
        break;
    case lvMeasurementPoint:
        if (!object)
            return;
        rootName = object->INVID_GetLongName(FINVID);
        rootImage = kMeasurementPointImage;
        break;
    default:
        return;
    }
    // The archive's default folders of the level, the tree checked against the documents.
    documents->PrepareDefTree(FDatabase->DOCUMENTS_GetConfigTree(linkType));
    const TADCObjectTypeDefs* settings = FDatabase->DOCUMENTS_GetObjectTypeDefs();
    // Handed to the member before the nodes are made, since SelectedMacro resolves the nodes'
    // entries through FDocuments and the documents must live as long as the tree shows them.
    FDocuments = std::move(documents);
    TKolvexTreeNode* root = ADCTreeView->AddChild(nullptr, rootName);
    root->SetImageIndex(rootImage);
    // Without type settings the automatic folder structure counts as switched on.
    GenCheckedTree(*FDocuments, kRootEntry, *ADCTreeView, root, settings ? settings->AutoFolderStructure : true,
                   &FDatabase->ADCAliasNames());
    ADCTreeView->expandAll();
    // The root carries no entry, so OK stays disabled until a document or folder is selected.
    ADCTreeView->SetSelected(root);
}

// Gives the text that becomes the picture's macro: the node's own text for a document, the full
// folder name for a folder, and an empty string for the root, no selection or any other entry.
QString TDlgVarPictADC::SelectedMacro() const
{
    const TKolvexTreeNode* node = ADCTreeView->Selected();
    const TADCTreeEntry* entry = TDlgVarPictADC_impl::entryOf(node);
    // BuildTree resets FDocuments before it clears the tree, and clearing can signal a change of
    // the current item. The test on FDocuments then returns before an entry of the released
    // documents is read.
    if (!entry || !FDocuments || !FDocuments->DocumentTree)
        return QString();
    if (entry->IsDocument())
        return node->Text();
    if (entry->IsFolder())
        return FDocuments->DocumentTree->GetFullFolderName(entry);
    return QString();
}

void TDlgVarPictADC::UpdateOKState()
{
    ButtonOK->setEnabled(!SelectedMacro().isEmpty());
}

void TDlgVarPictADC::ButtonOKClick()
{
    const QString macro = SelectedMacro();
    if (macro.isEmpty())
        return;
    // Kept in a member because the caller asks for it through Macro() after the dialog has closed.
    FMacro = macro;
    if (PictureSource) {
        // The object link applies when none of the other three buttons is checked.
        TGraphPictureADCLink link = gpadcl_location;
        if (RBADCDB->isChecked())
            link = gpadcl_database;
        else if (RBADCPrj->isChecked())
            link = gpadcl_project;
        else if (RBADCInv->isChecked())
            link = gpadcl_invid;
        // The link is stored before the caller sets the macro, so both change on OK and neither on
        // Cancel.
        PictureSource->SetPictureADCLink(link);
    }
    SetModalResult(mrOk);
}

// Returns true only after OK, when link and macro have been written to PictureSource. A null
// source or a cancelled dialog gives false and changes nothing.
bool ShowVarPictureADCDialog(TKClass_PictureDataSource* PictureSource, bool ShowLinkChoice)
{
    if (!PictureSource)
        return false;
    TDlgVarPictADC* dialog = TKolvexSubForm::Create<TDlgVarPictADC>(nullptr);
    // Frees the dialog on every return, and only after Macro() has been read from it.
    struct TFree {
        TDlgVarPictADC* Dialog;
        ~TFree() { Dialog->Free(); }
    } freeDialog{dialog};
    dialog->PictureSource = PictureSource;
    // Set before the dialog is shown, because resizeEvent places the tree according to whether
    // PNSel is hidden.
    dialog->PNSel->setVisible(ShowLinkChoice);
    dialog->MoveToParentCenter();
    if (dialog->ShowModal() != mrOk)
        return false;
    PictureSource->SetPictureSourceMacro(dialog->Macro());
    return true;
}
