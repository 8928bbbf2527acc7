/*
 * Lets the user choose whether a picture takes its image from a stored file or by name from the
 * layout list, and loads, removes or exports the stored one. The picture type in the model is the
 * central state: SetupEdits derives the radio buttons from it, and SourceSwitched writes it back.
 * Handlers change the model first and post the change code last. SetButtonStates reads both the
 * model and the radio buttons, so it has to run again after either changes. Code that sets
 * controls itself holds a TKFrameSetup, and the change handlers return early while FInSetup is
 * set.
 */
#include "graphics/window/frames/FRM_PictureDataSource.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/primitives/Ext_bmp.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QSaveFile>
#include <QtWidgets/QPushButton>

namespace FRM_PictureDataSource_impl {
namespace {

constexpr quint16 kMsgFile = 2523;
constexpr quint16 kMsgLayoutList = 1601;
constexpr quint16 kMsgLoad = 1206;
constexpr quint16 kMsgRemove = 1563;
constexpr quint16 kMsgSave = 1566;
constexpr quint16 kMsgHint = 2714;
constexpr quint16 kMsgImageDeleted = 5828;
constexpr quint16 kMsgProceed = 5839;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgNotCreated = 1709;
constexpr quint16 kMsgError = 2787;
constexpr quint16 kCodeImage = 202;
// Equal to kCodeImage by value only: this one goes to GetParentClass as a class ID, the other to
// PropertyChange, so they must stay separate constants.
constexpr quint16 kLayoutListClassID = 202;

// Loading and saving pass the same key to their file dialogs.
const QString kRecentKey = QStringLiteral("Images");

QPushButton* MakeButton(QWidget* parent, const char* name, quint16 caption, int left, int top)
{
    auto* button = new QPushButton(MessageText(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, top, 140, 25);
    return button;
}

} // namespace
} // namespace FRM_PictureDataSource_impl

TKFRM_PictureDataSource::TKFRM_PictureDataSource(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_PictureDataSource_impl;
    SetDesignSize(320, 190);
    QWidget* panel = FramePanel();
    RBFile = MakeFrameRadioButton(panel, "RBFile", MessageText(kMsgFile), 8, 8, 140);
    RBLayoutList = MakeFrameRadioButton(panel, "RBLayoutList", MessageText(kMsgLayoutList), 160, 8, 150);
    MakeFrameButtonGroup(this, {RBFile, RBLayoutList});
    BtLoad = MakeButton(panel, "BtLoad", kMsgLoad, 8, 34);
    BtDelete = MakeButton(panel, "BtDelete", kMsgRemove, 8, 62);
    BTSave = MakeButton(panel, "BTSave", kMsgSave, 8, 90);
    LBHint = MakeFrameLabel(panel, "LBHint", MessageText(kMsgHint), 8, 120);
    LBHint->setWordWrap(true);
    LBHint->setGeometry(8, 120, 304, 34);
    CBLLImages = new TKolvexCBDropDown(panel);
    CBLLImages->setObjectName(QStringLiteral("CBLLImages"));
    CBLLImages->setGeometry(8, 160, 304, 21);
    SetPropertyTag(CBLLImages, TKClass_PictureDataSource::PropDataSourceName);
    connect(BtLoad, &QPushButton::clicked, this, &TKFRM_PictureDataSource::LoadImage);
    connect(BtDelete, &QPushButton::clicked, this, &TKFRM_PictureDataSource::RemoveImage);
    connect(BTSave, &QPushButton::clicked, this, &TKFRM_PictureDataSource::SaveImage);
    // A switch toggles both radio buttons, one off and one on. Reacting only to the one going on
    // makes SourceSwitched run once, so the user is asked once and one change is posted.
    connect(RBFile, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            SourceSwitched();
    });
    connect(RBLayoutList, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            SourceSwitched();
    });
    // Clearing and filling the list in SetupEdits also emits this signal. Without the FInSetup
    // test, opening the frame would overwrite the stored image name.
    connect(CBLLImages, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        TKClass_PictureDataSource* source = Source();
        if (FInSetup || !source)
            return;
        source->SetDataSourceName(text);
        PropertyChange(kCodeImage);
    });
}

TKClass_PictureDataSource* TKFRM_PictureDataSource::Source() const
{
    return PropertyObjectAs<TKClass_PictureDataSource>();
}

TKClass_LayoutList* TKFRM_PictureDataSource::LayoutList() const
{
    using namespace FRM_PictureDataSource_impl;
    const TKClass_PictureDataSource* source = Source();
    // The list is looked up among the parents of the source; the result is null without a source
    // or without such a parent.
    return source ? ObjectAs<TKClass_LayoutList>(source->GetParentClass(kLayoutListClassID)) : nullptr;
}

bool TKFRM_PictureDataSource::HasStoredImage() const
{
    const TKClass_PictureDataSource* source = Source();
    if (!source)
        return false;
    const TGraphPictureType type = source->PictureType();
    // Only the type is examined, not the data, which is why SetButtonStates tests the data and its
    // size separately before it enables saving.
    return type != gpt_empty && type != gpt_Layoutlist && type != gpt_adc;
}

void TKFRM_PictureDataSource::SetupEdits()
{
    const TKFrameSetup setup(this);
    const TKClass_PictureDataSource* source = Source();
    CBLLImages->clear();
    if (const TKClass_LayoutList* list = LayoutList()) {
        TStringList names;
        list->GetImageNames(names);
        for (qsizetype i = 0; i < names.Count(); ++i)
            CBLLImages->addItem(names.Strings(i));
    }
    const bool fromList = source && source->PictureType() == gpt_Layoutlist;
    // The names have to be in the list by now, since a QComboBox that is not editable can select
    // only a text it contains.
    CBLLImages->setCurrentText(fromList ? source->DataSourceName() : QString());
    RBLayoutList->setChecked(fromList);
    // The file button is the fallback: it is also checked for an empty picture and when no source
    // is bound.
    RBFile->setChecked(!fromList);
    SetButtonStates();
}

void TKFRM_PictureDataSource::SetButtonStates()
{
    const TKClass_PictureDataSource* source = Source();
    const bool stored = HasStoredImage();
    BtLoad->setEnabled(RBFile->isChecked());
    BtDelete->setEnabled(stored);
    // The test of stored must come first: it is false for a null source, so source is not
    // dereferenced in that case.
    BTSave->setEnabled(stored && source->PictureData() && source->PictureData()->Size() > 0);
    CBLLImages->setEnabled(RBLayoutList->isChecked());
}

void TKFRM_PictureDataSource::SourceSwitched()
{
    using namespace FRM_PictureDataSource_impl;
    TKClass_PictureDataSource* source = Source();
    if (FInSetup || !source)
        return;
    const bool toList = RBLayoutList->isChecked();
    // Only the way from a stored image to the list asks, because it discards the image. Switching
    // to the file side goes straight on and sets the type to gpt_empty.
    if (toList && HasStoredImage()) {
        if (MsgBoxAsk(MessageText(kMsgImageDeleted) + u' ' + MessageText(kMsgProceed), MessageText(kMsgConfirmation),
                      {mbYes, mbNo}, mbNo, mtConfirmation)
            != mrYes) {
            // Checking RBFile again fires its toggled signal. Without this guard SourceSwitched
            // would run a second time and set the type to gpt_empty, although the user has just
            // chosen to keep the image.
            const TKFrameSetup setup(this);
            RBFile->setChecked(true);
            // Needed here because the guarded toggle returns before it reaches its own call.
            SetButtonStates();
            return;
        }
        source->ClearPicture();
    }
    // The type is set after ClearPicture so that the value chosen here is the one that stands.
    source->SetPictureType(toList ? gpt_Layoutlist : gpt_empty);
    SetButtonStates();
    PropertyChange(kCodeImage);
}

void TKFRM_PictureDataSource::LoadImage()
{
    using namespace FRM_PictureDataSource_impl;
    TKClass_PictureDataSource* source = Source();
    QString fileName;
    // Without a source the dialog does not open, and cancelling it leaves the picture unchanged
    // and posts nothing.
    if (!source || !EFO_OpenFileDialog(GetPictureFileFilter(true), fileName, kRecentKey))
        return;
    source->NewPictureFromFile(fileName);
    SetButtonStates();
    PropertyChange(kCodeImage);
}

void TKFRM_PictureDataSource::RemoveImage()
{
    using namespace FRM_PictureDataSource_impl;
    TKClass_PictureDataSource* source = Source();
    if (!source)
        return;
    source->ClearPicture();
    SetButtonStates();
    PropertyChange(kCodeImage);
}

void TKFRM_PictureDataSource::SaveImage()
{
    TKClass_PictureDataSource* source = Source();
    // The method is public, so it checks for a stored image itself and does not rely on the button
    // being disabled.
    if (!source || !HasStoredImage() || !source->PictureData())
        return;
    if (source->PictureType() == gpt_mcm) {
        // The raster format decides the filter; an image that does not decode keeps the
        // general one.
        try {
            source->PreparePictureClass();
        } catch (const std::exception&) {
        }
    }
    QString fileName;
    if (!EFO_SaveFileDialog(source->GetSaveFileFilter(), fileName, FRM_PictureDataSource_impl::kRecentKey, false))
        return;
    // Through a temporary file: a failed write keeps a file that was there.
    QSaveFile file(fileName);
    // The stored bytes are written as they are, with no decoding or conversion to another format.
    const QByteArray& bytes = source->PictureData()->Bytes();
    // The order matters: a short write counts as a failure and skips commit, and only commit puts
    // the new content in place of the target file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        MsgBoxFmtResOK(FRM_PictureDataSource_impl::kMsgNotCreated, {fileName}, FRM_PictureDataSource_impl::kMsgError,
                       mtError);
}

void TKFRM_PictureDataSource::SetHelpCtrlClassMode(quint8)
{
    const TKFrameSetup setup(this);
    // The guard keeps this toggle from reaching the model, as SourceSwitched returns during setup.
    RBFile->setChecked(true);
}
