/*
 * Edits where a log gets its layers from and keeps the log's tree in step with that choice. The
 * text of the table edit decides which of two panels is shown: data or query for a layer table,
 * the document macro for a document source. The dialogs do not write the object themselves; they
 * set the text of an edit, and its textChanged handler stores the value and posts the change. A
 * switch between the two kinds of source also rebuilds the log's tree nodes, which is put off
 * until the running event is over.
 */
#include "graphics/logs/frames/TKFRM_LogDataSource.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/document/frames/TDlgVarPictADC.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace TKFRM_LogDataSource_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr qint32 kBoreholeImage = 97;

// Only the start of the key counts, and case matters: >DOC1 is a document source, >doc1 is not.
bool IsDocumentSource(const QString& Source)
{
    return Source.startsWith(QStringLiteral(">DOC"));
}

} // namespace
} // namespace TKFRM_LogDataSource_impl

TKFRM_LogDataSource::TKFRM_LogDataSource(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_LogDataSource_impl;
    LB1 = MakeFrameLabel(FramePanel(), "LB1", GetResMessageColon(3141), 8, 6);
    Leg1 = new TKolvexImage(FramePanel());
    Leg1->setObjectName(QStringLiteral("Leg1"));
    Leg1->setGeometry(8, 26, 16, 16);
    EDTable = new TKolvexBtnEdit(FramePanel());
    EDTable->setObjectName(QStringLiteral("EDTable"));
    EDTable->SetBtnType(bt_3Dots);
    EDTable->setGeometry(28, 24, 280, 21);
    SetPropertyTag(EDTable, TKClass_LogDataSource::PropDataSource);
    EDTable->OnBtnClick = [this](QObject*) { EDTableBtnClick(); };
    // Both typing and a choice in the table dialog arrive here, so TableChange is the one place
    // where the data source is written.
    connect(EDTable, &QLineEdit::textChanged, this, [this](const QString& text) { TableChange(text); });

    Index.Make(FramePanel(), 8, 52);
    SetPropertyTag(Index.Spin, TKClass_LogDataSource::PropMFrameObjIndex);
    // Text that yields no number leaves the stored index alone. The hint is built from the index
    // read back from the object after the write, so it describes what was stored.
    connect(Index.Spin, &QLineEdit::textChanged, this, [this] {
        if (!TypedValue(Index.Spin))
            return;
        Edit<TKClass_LogDataSource>(kChangePicture, [&](TKClass_LogDataSource& source) {
            source.SetMFrameObjIndex(Index.Value());
            Index.UpdateHint(GraphicElement(), source.MFrameObjIndex());
        });
    });

    // This panel and PNDocument occupy the same rectangle; ShowPanels keeps one of them visible at
    // a time.
    PNDefault = new TKolvexPanel(FramePanel());
    PNDefault->setObjectName(QStringLiteral("PNDefault"));
    PNDefault->setGeometry(0, 110, 316, 110);
    RBData = MakeFrameRadioButton(PNDefault, "RBData", MessageText(3148), 8, 4, 290);
    LBData = MakeFrameLabel(PNDefault, "LBData", MessageText(3143), 26, 24);
    RBQuery = MakeFrameRadioButton(PNDefault, "RBQuery", MessageText(2789), 8, 50, 290);
    LBQuery = MakeFrameLabel(PNDefault, "LBQuery", MessageText(3144), 26, 70);
    MakeFrameButtonGroup(this, {RBData, RBQuery});
    SetPropertyTag(RBData, TKClass_LogDataSource::PropSignSourceType);
    SetPropertyTag(RBQuery, TKClass_LogDataSource::PropSignSourceType);
    // Each button reacts only to going on; the other one going off in the same click is ignored,
    // so a choice is written once.
    connect(RBData, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            SourceTypeClick(false);
    });
    connect(RBQuery, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            SourceTypeClick(true);
    });

    PNDocument = new TKolvexPanel(FramePanel());
    PNDocument->setObjectName(QStringLiteral("PNDocument"));
    PNDocument->setGeometry(0, 110, 316, 110);
    LBMacro = MakeFrameLabel(PNDocument, "LBMacro", GetResMessageColon(3165), 8, 4);
    EDMacro = new TKolvexBtnEdit(PNDocument);
    EDMacro->setObjectName(QStringLiteral("EDMacro"));
    EDMacro->SetBtnType(bt_3Dots);
    EDMacro->setGeometry(8, 22, 300, 21);
    // The macro cannot be typed, but a text set by one of the dialogs still fires textChanged, and
    // the handler below does the writing.
    EDMacro->setReadOnly(true);
    SetPropertyTag(EDMacro, TKClass_LogDataSource::PropDocumentSource);
    EDMacro->OnBtnClick = [this](QObject*) { EditMacro(); };
    // Entering the edit opens the same dialog as its button, which is why EditMacro hands the
    // focus on when it is done.
    EDMacro->OnEnter = [this](QObject*) { EditMacro(); };
    connect(EDMacro, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<TKClass_LogDataSource>(kChangePicture,
                                    [&](TKClass_LogDataSource& source) { source.SetDocumentSource(text); });
    });
    BTADC = new TKolvexButton(PNDocument);
    BTADC->setObjectName(QStringLiteral("BTADC"));
    BTADC->setText(MessageText(3166) + QStringLiteral("..."));
    BTADC->setGeometry(8, 50, 160, 23);
    connect(BTADC, &QAbstractButton::clicked, this, &TKFRM_LogDataSource::BTADCClick);
    PNDocument->hide();
    SetDesignSize(316, 224);
}

void TKFRM_LogDataSource::FillEdits()
{
    using namespace TKFRM_LogDataSource_impl;
    const auto* source = PropertyObjectAs<TKClass_LogDataSource>();
    if (!source)
        return;
    SetupTableListEntry(source->DataSource(), kBoreholeImage, EDTable, Leg1, TKClass_LogDataSource::PropDataSource,
                        {});
    // Any source type other than the query is shown as original data.
    Index.Fill(GraphicElement(), source->MFrameObjIndex());
    (source->SignSourceType() == dlogsst_query ? RBQuery : RBData)->setChecked(true);
    EDMacro->SetText(source->DocumentSource());
    ShowPanels(IsDocumentSource(source->DataSource()));
}

// Shows sample contents with the panel for layer tables. The index controls are disabled, as there
// is no index to choose.
void TKFRM_LogDataSource::FillHelpValues()
{
    EDTable->SetText(MessageText(1038));
    RBData->setChecked(true);
    Index.Group->setEnabled(false);
    Index.Label->setEnabled(false);
    Index.Spin->setEnabled(false);
    ShowPanels(false);
}

void TKFRM_LogDataSource::ShowPanels(bool Documents)
{
    PNDocument->setVisible(Documents);
    PNDefault->setVisible(!Documents);
}

void TKFRM_LogDataSource::TableChange(const QString& Text)
{
    using namespace TKFRM_LogDataSource_impl;
    bool switched = false;
    const bool written = Edit<TKClass_LogDataSource>(0, [&](TKClass_LogDataSource& source) {
        // The edit shows an entry with its key in brackets; the key alone is stored. An entry
        // ending in [LAYERS] stores LAYERS.
        const QString key = ExtractBracketed(Text, u'[', u']');
        // Has to be worked out before SetDataSource, since it compares the stored source with the
        // new one. From LAYERS to >DOC1 is a switch, as only the new key is a document source;
        // from LAYERS to SOIL is not, and the tree stays as it is.
        switched = IsDocumentSource(source.DataSource()) != IsDocumentSource(key);
        source.SetDataSource(key);
        ShowPanels(IsDocumentSource(key));
    });
    if (!written)
        return;
    PropertyChange(kChangePicture);
    // Comes last, after the change has been posted for the new source.
    if (switched)
        RebuildLogTree();
}

void TKFRM_LogDataSource::RebuildLogTree()
{
    // The rebuild frees this frame and its edit, whose change is running now: it runs once the
    // event has been handled, while the frame still shows the data source.
    TK_Kolvex* source = GetPropertyClassObject();
    TKolvexFrameHandler* handler = ParentFrameHandler();
    TK_Kolvex* log = source ? source->GetParentClassSelf(ClassOf<TKClass_Log>()) : nullptr;
    if (!log || !handler)
        return;
    // The context object limits the life of the delayed call: if the tree view is destroyed first,
    // the call is dropped. Without a tree view the application object stands in.
    QObject* context = handler->PropertyTreeView();
    if (!context)
        context = QCoreApplication::instance();
    // The frame is held by a QPointer, which turns null when the frame is deleted. The raw
    // pointers are used only after the frame is found alive and still showing the same source;
    // until then source is merely compared, not dereferenced.
    QTimer::singleShot(0, context, [frame = QPointer<TKFRM_LogDataSource>(this), handler, source, log] {
        if (!frame || frame->GetPropertyClassObject() != source)
            return;
        // From here on the frame may be gone, so the next call uses only the captured handler and
        // source.
        log->TreeViewUI_RefreshChildNodes(true);
        handler->DoTVSelectNodeByObject(source);
    });
}

void TKFRM_LogDataSource::EDTableBtnClick()
{
    using namespace TKFRM_LogDataSource_impl;
    if (FInSetup || !PropertyObjectAs<TKClass_LogDataSource>())
        return;
    // The dialog works on a copy. On cancel the edit is not touched; on OK SetTableListEntry sets
    // text and image, and the text change leads to TableChange.
    QString entry = EDTable->Text();
    if (SelectTableDialog(FPropKolvex, TKClass_LogDataSource::PropDataSource, kBoreholeImage, {}, MessageText(3141),
                          GetResMessageColon(1137), entry, GetCenterPos()))
        SetTableListEntry(entry, EDTable, Leg1);
}

void TKFRM_LogDataSource::SourceTypeClick(bool Query)
{
    using namespace TKFRM_LogDataSource_impl;
    // Uses EditTree instead of Edit because the choice also adds or removes the query node in the
    // tree.
    EditTree<TKClass_LogDataSource>(kChangePicture, [&](TKClass_LogDataSource& source) {
        source.SetSignSourceType(Query ? dlogsst_query : dlogsst_data);
    });
}

void TKFRM_LogDataSource::EditMacro()
{
    if (FInSetup || !PropertyObjectAs<TKClass_LogDataSource>())
        return;
    QString macro = EDMacro->Text();
    if (EditMakroDialogEx(FPropKolvex, TKClass_LogDataSource::PropDocumentSource, MessageText(3165), GetCenterPos(),
                          macro, {}, tedmt_makro))
        EDMacro->SetText(macro);
    // Done after OK and cancel alike, so that the focus does not remain in the edit whose OnEnter
    // opens this dialog.
    SetFocusToTreeView();
}

void TKFRM_LogDataSource::BTADCClick()
{
    const auto* source = PropertyObjectAs<TKClass_LogDataSource>();
    if (FInSetup || !source)
        return;
    // A temporary picture source, owned by this function and freed when it returns. It is created
    // under the log's element so that the dialog works in that element's context, and starts with
    // the current macro.
    TKOwned<TKClass_PictureDataSource> picture = TK_Kolvex::CreateChild<TKClass_PictureDataSource>(GraphicElement());
    picture->SetPictureSourceMacro(source->DocumentSource());
    picture->SetPictureADCLink(gpadcl_location);
    // The edit's change writes the macro and posts the code.
    if (ShowVarPictureADCDialog(picture.get(), false))
        EDMacro->SetText(picture->PictureSourceMacro());
}
