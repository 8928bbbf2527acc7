/*
 * Edits where a variable picture comes from. SetupEdits copies the source object into the controls
 * under a setup guard, and the signal handlers write single changes back and post a code, doing
 * nothing while FInSetup is set or no source is shown. SetEnabling derives the usable controls
 * from the radio buttons, so it has to run after they change. The macro is changed through two
 * dialogs, both of which end in RebuildPictureTree; that rebuild is delayed because it destroys
 * this very frame.
 */
#include "graphics/window/frames/FRM_VarPicture.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/document/frames/TDlgVarPictADC.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QPushButton>

namespace FRM_VarPicture_impl {
namespace {

constexpr quint16 kMsgDataSource = 3141;
constexpr quint16 kMsgQueries = 2991;
constexpr quint16 kMsgFile = 2523;
constexpr quint16 kMsgLayoutList = 1601;
constexpr quint16 kMsgDocuments = 2857;
constexpr quint16 kMsgObjectGraphic = 4597;
constexpr quint16 kMsgMacro = 3165;
constexpr quint16 kMsgTranslation = 1128;
constexpr quint16 kMsgSearchDocument = 3166;
constexpr quint16 kMsgPrintIcon = 2957;
constexpr quint16 kMsgRepeat = 2383;
constexpr quint16 kMsgAutomatic = 1038;
constexpr quint16 kCodeSource = 203;
constexpr quint16 kCodePrintIcon = 293;
constexpr quint16 kCodeRepeat = 201;
constexpr qint32 kQueryImage = 90;
constexpr qint32 kHelpImage = 34;

TKolvexBtnEdit* MakeButtonEdit(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* edit = new TKolvexBtnEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetBtnType(bt_3Dots);
    edit->setGeometry(left, top, width, 21);
    return edit;
}

} // namespace
} // namespace FRM_VarPicture_impl

TKFRM_VarPicture::TKFRM_VarPicture(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_VarPicture_impl;
    SetDesignSize(320, 250);
    QWidget* panel = FramePanel();
    LBQuery = MakeFrameLabel(panel, "LBQuery", MessageText(kMsgDataSource) + u':', 8, 8);
    Leg1 = new TKolvexImage(panel);
    Leg1->setObjectName(QStringLiteral("Leg1"));
    Leg1->setGeometry(8, 26, 16, 16);
    EDQuery = MakeButtonEdit(panel, "EDQuery", 28, 24, 284);
    RBFile = MakeFrameRadioButton(panel, "RBFile", MessageText(kMsgFile), 8, 52, 140);
    RBLayoutList = MakeFrameRadioButton(panel, "RBLayoutList", MessageText(kMsgLayoutList), 160, 52, 150);
    RBADC = MakeFrameRadioButton(panel, "RBADC", MessageText(kMsgDocuments), 8, 74, 140);
    RBClass = MakeFrameRadioButton(panel, "RBClass", MessageText(kMsgObjectGraphic), 160, 74, 150);
    // The group makes the four buttons exclusive, so checking one unchecks the previous one.
    MakeFrameButtonGroup(this, {RBFile, RBLayoutList, RBADC, RBClass});
    LBMacro = MakeFrameLabel(panel, "LBMacro", MessageText(kMsgMacro) + u':', 8, 100);
    EDMacro = MakeButtonEdit(panel, "EDMacro", 8, 116, 304);
    LBTRC = MakeFrameLabel(panel, "LBTRC", MessageText(kMsgTranslation) + u':', 8, 144);
    CBL_TRC = new TKolvexCBDropDownList(panel);
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    CBL_TRC->setGeometry(8, 160, 304, 21);
    BTADC = new QPushButton(MessageText(kMsgSearchDocument) + QStringLiteral("..."), panel);
    BTADC->setObjectName(QStringLiteral("BTADC"));
    BTADC->setGeometry(8, 188, 160, 25);
    CBPrintIcon = MakeFrameCheckBox(panel, "CBPrintIcon", MessageText(kMsgPrintIcon), 8, 218, 150);
    CBRepeat = MakeFrameCheckBox(panel, "CBRepeat", MessageText(kMsgRepeat), 160, 218, 150);
    SetPropertyTag(EDQuery, TKClass_PictureDataSource::PropMacroDataSource);
    SetPropertyTag(EDMacro, TKClass_PictureDataSource::PropPictureSourceMacro);
    SetPropertyTag(CBL_TRC, TKClass_PictureDataSource::PropMacroTRC);
    SetPropertyTag(CBPrintIcon, TKClass_PictureDataSource::PropPrintIcon);
    SetPropertyTag(CBRepeat, TKClass_PictureDataSource::PropShowSingleDocOnEveryPage);

    EDQuery->OnBtnClick = [this](QObject*) { EditQuery(); };
    EDMacro->OnBtnClick = [this](QObject*) { EditMacro(); };
    connect(BTADC, &QPushButton::clicked, this, &TKFRM_VarPicture::SearchDocument);
    // The macro can be changed only through the dialogs, which store it themselves; that is why
    // this field has no textChanged handler.
    EDMacro->setReadOnly(true);
    connect(EDQuery, &QLineEdit::textChanged, this, [this](const QString& text) {
        TKClass_PictureDataSource* source = Source();
        if (FInSetup || !source)
            return;
        // Only the part between the brackets is stored: for an entry such as "Orders [abc]" that
        // is "abc", and the rest is display text.
        source->SetMacroDataSource(ExtractBracketed(text, u'[', u']'));
        PropertyChange(kCodeSource);
    });
    const struct {
        TKolvexRadioButton* Button;
        quint8 Source;
    } sources[] = {{RBFile, gvps_file}, {RBLayoutList, gvps_layoutlist}, {RBADC, gvps_adc}, {RBClass, gvps_classdata}};
    for (const auto& row : sources) {
        // The value is captured by copy because the table is local to the constructor and gone
        // when the signal fires.
        connect(row.Button, &QAbstractButton::toggled, this, [this, value = row.Source](bool on) {
            // One click toggles two buttons, the old one off and the new one on; reacting to "on"
            // alone stores and posts the choice once.
            if (on)
                SourceChosen(value);
        });
    }
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, [this] {
        TKClass_PictureDataSource* source = Source();
        if (FInSetup || !source)
            return;
        const int number = BracketedInt(CBL_TRC->currentText(), u'[', u']');
        // The model holds a single byte. A number outside 1 to 255 becomes 0, where a plain cast
        // would turn 300 into 44.
        source->SetMacroTRC(number > 0 && number <= 0xFF ? quint8(number) : quint8(0));
        PropertyChange(kCodeSource);
    });
    connect(CBPrintIcon, &QAbstractButton::toggled, this, [this](bool checked) {
        if (TKClass_PictureDataSource* source = Source(); source && !FInSetup) {
            source->SetPrintIcon(checked);
            PropertyChange(kCodePrintIcon);
        }
    });
    connect(CBRepeat, &QAbstractButton::toggled, this, [this](bool checked) {
        if (TKClass_PictureDataSource* source = Source(); source && !FInSetup) {
            source->SetShowSingleDocOnEveryPage(checked);
            PropertyChange(kCodeRepeat);
        }
    });
}

// Null when no object of this type is shown, which each caller has to test.
TKClass_PictureDataSource* TKFRM_VarPicture::Source() const
{
    return PropertyObjectAs<TKClass_PictureDataSource>();
}

void TKFRM_VarPicture::SetupEdits()
{
    using namespace FRM_VarPicture_impl;
    // Filling the controls fires the same signals as the user does; the guard keeps the handlers
    // from writing the half-filled state back.
    const TKFrameSetup setup(this);
    const TKClass_PictureDataSource* source = Source();
    if (!source)
        return;
    switch (source->VarPictureSource()) {
    case gvps_layoutlist: RBLayoutList->setChecked(true); break;
    case gvps_adc: RBADC->setChecked(true); break;
    case gvps_classdata: RBClass->setChecked(true); break;
    // A source value without a case of its own is shown as "file"; the model itself is not changed
    // by that.
    default: RBFile->setChecked(true); break;
    }
    SetupTableListEntry(source->MacroDataSource(), kQueryImage, EDQuery, Leg1,
                        TKClass_PictureDataSource::PropMacroDataSource, {});
    EDMacro->setText(source->PictureSourceMacro());
    QStringList names;
    if (const TKClass_TranslationTypes* types = TranslationTypes())
        types->GetTypeNamesAuto(names);
    CBL_TRC->clear();
    CBL_TRC->addItems(names);
    int index = names.isEmpty() ? -1 : 0;
    // The list position is found by the number in brackets, not by the stored value: with "[1] a"
    // and "[5] b" a stored 5 selects index 1. A stored 0 skips the search, and both 0 and a number
    // missing from the list leave the first entry selected. An empty list gives -1.
    for (int i = 0; source->MacroTRC() != 0 && i < names.size(); ++i) {
        if (BracketedInt(names.at(i), u'[', u']') == source->MacroTRC()) {
            index = i;
            break;
        }
    }
    CBL_TRC->setCurrentIndex(index);
    CBPrintIcon->setChecked(source->PrintIcon());
    CBRepeat->setChecked(source->ShowSingleDocOnEveryPage());
    SetEnabling();
}

// Reads the radio buttons, not the model, so it also works in help mode without a source. The
// document symbol and the search need the archive source; macro, translation and repeat are off
// for object graphics only.
void TKFRM_VarPicture::SetEnabling()
{
    const bool documents = RBADC->isChecked();
    const bool notObjectGraphic = !RBClass->isChecked();
    CBPrintIcon->setEnabled(documents);
    BTADC->setEnabled(documents);
    for (QWidget* control : std::initializer_list<QWidget*>{LBMacro, EDMacro, LBTRC, CBL_TRC, CBRepeat})
        control->setEnabled(notObjectGraphic);
}

void TKFRM_VarPicture::SourceChosen(quint8 Value)
{
    using namespace FRM_VarPicture_impl;
    TKClass_PictureDataSource* source = Source();
    if (FInSetup || !source)
        return;
    source->SetVarPictureSource(TGraphVarPictureSource(Value));
    SetEnabling();
    // The nodes below the picture's draw options are refreshed for the new source. This is skipped
    // when the parent is not a picture, but the change is still posted.
    if (auto* picture = ObjectAs<TKClass_Picture>(source->ParentKolvex)) {
        if (TKClass_PictureDrawOptions* options = picture->PictureDrawOptions())
            options->TreeViewUI_RefreshChildNodes(false);
    }
    PropertyChange(kCodeSource);
}

void TKFRM_VarPicture::EditQuery()
{
    using namespace FRM_VarPicture_impl;
    if (FInSetup || !Source())
        return;
    QString entry = EDQuery->text();
    // The dialog works on a local copy, so cancelling changes nothing.
    if (SelectTableDialog(FPropKolvex, TKClass_PictureDataSource::PropMacroDataSource, kQueryImage, {},
                          MessageText(kMsgDataSource), GetResMessageColon(kMsgQueries), entry, GetCenterPos()))
        SetTableListEntry(entry, EDQuery, Leg1);
}

void TKFRM_VarPicture::EditMacro()
{
    using namespace FRM_VarPicture_impl;
    TKClass_PictureDataSource* source = Source();
    if (FInSetup || !source)
        return;
    // The dialog edits this copy; the model gets it only after OK.
    QString macro = source->PictureSourceMacro();
    if (EditMakroDialogEx(source, TKClass_PictureDataSource::PropPictureSourceMacro, MessageText(kMsgMacro),
                          GetCenterPos(), macro, {}, tedmt_makro)) {
        {
            // The inner block ends the guard before the change is stored and posted.
            const TKFrameSetup setup(this);
            EDMacro->setText(macro);
        }
        source->SetPictureSourceMacro(macro);
        PropertyChange(kCodeSource);
        RebuildPictureTree();
    }
    // Runs after OK and after cancel alike, so the keyboard focus does not stay on the dialog's
    // button.
    SetFocusToTreeView();
}

void TKFRM_VarPicture::SearchDocument()
{
    using namespace FRM_VarPicture_impl;
    TKClass_PictureDataSource* source = Source();
    if (FInSetup || !source)
        return;
    // This dialog is handed the source object itself, so after OK the macro is read back from it
    // instead of being set here.
    if (ShowVarPictureADCDialog(source, true)) {
        {
            const TKFrameSetup setup(this);
            EDMacro->setText(source->PictureSourceMacro());
        }
        PropertyChange(kCodeSource);
        RebuildPictureTree();
    }
    SetFocusToTreeView();
}

void TKFRM_VarPicture::RebuildPictureTree()
{
    // The rebuild frees this frame: it runs once the current event has been handled.
    TK_Kolvex* source = GetPropertyClassObject();
    TKolvexFrameHandler* handler = ParentFrameHandler();
    // Without an enclosing picture or a frame handler there is no tree to rebuild, and the call
    // does nothing.
    TK_Kolvex* picture = source ? source->GetParentClassSelf(ClassOf<TKClass_Picture>()) : nullptr;
    if (!picture || !handler)
        return;
    // The timer belongs to this object: if the tree view is destroyed before the timer fires, the
    // call is dropped. The application object stands in when there is no tree view.
    QObject* context = handler->PropertyTreeView();
    if (!context)
        context = QCoreApplication::instance();
    QTimer::singleShot(0, context, [frame = QPointer<TKFRM_VarPicture>(this), handler, source, picture] {
        // By the time this runs the frame may have been deleted, which turns the QPointer null, or
        // may show another object; in both cases the rebuild is dropped.
        if (!frame || frame->GetPropertyClassObject() != source)
            return;
        // The refresh comes first because the selection has to find the newly made node. From here
        // on only captured values are used, as the frame may no longer exist.
        picture->TreeViewUI_RefreshChildNodes(true);
        handler->DoTVSelectNodeByObject(source);
    });
}

// Fills the controls with sample values for the help display without reading a source; the mode
// argument is not used.
void TKFRM_VarPicture::SetHelpCtrlClassMode(quint8)
{
    using namespace FRM_VarPicture_impl;
    const TKFrameSetup setup(this);
    // The archive source is chosen because SetEnabling then leaves all controls enabled.
    RBADC->setChecked(true);
    // The entry joins text and image number with a tab, here the automatic text followed by 34.
    SetTableListEntry(MessageText(kMsgAutomatic) + u'\t' + QString::number(kHelpImage), EDQuery, Leg1);
    EDMacro->setText(QStringLiteral("$LONGNAME$"));
    CBL_TRC->clear();
    CBL_TRC->SetKolvexHelpText(MessageText(kMsgAutomatic));
    SetEnabling();
}
