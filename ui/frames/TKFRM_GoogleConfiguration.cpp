#include "ui/frames/TKFRM_GoogleConfiguration.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStream.h"
#include "tables/KolvexTableServices.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>
#include <QtGui/QSyntaxHighlighter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>

namespace TKFRM_GoogleConfiguration_impl {
namespace {

constexpr quint16 kMsgLoadImage = 1206;
constexpr quint16 kMsgSaveGraphic = 1566;
constexpr quint16 kMsgPointSymbol = 1455;
constexpr quint16 kMsgHTMLTemplate = 4914;
constexpr quint16 kMsgMaxObjects = 4917;
constexpr quint16 kMsgPreview = 7976;
constexpr quint16 kMsgImageAlignment = 8258;
constexpr quint16 kMsgDefaultView = 8254;
constexpr quint16 kMsgDefaultZoom = 8255;
constexpr quint16 kMsgViewCoordinates = 8259;
constexpr quint16 kMsgPNGFilter = 4908;
constexpr quint16 kMsgUnableToOpen = 1632;
constexpr quint16 kMsgTemplateEditNotEnabled = 4918;
constexpr quint16 kMsgWarning = 6291;

// The lines of the sample page the help shows.
const char* const kSampleTemplate =
    "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
    "<head>\n"
    "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"/>\n"
    "<title>Google Maps Locator</title>\n";

// Colours of the HTML template: tags, attribute names, attribute values, entities, comments.
class THTMLHighlighter : public QSyntaxHighlighter {
public:
    explicit THTMLHighlighter(QTextDocument* document)
        : QSyntaxHighlighter(document)
    {
        FTag.setForeground(QColor(0, 0, 128));
        FTag.setFontWeight(QFont::Bold);
        FAttribute.setForeground(QColor(128, 0, 0));
        FValue.setForeground(QColor(0, 0, 255));
        FEntity.setForeground(QColor(128, 0, 128));
        FComment.setForeground(QColor(0, 128, 0));
        FComment.setFontItalic(true);
    }

protected:
    void highlightBlock(const QString& text) override
    {
        static const QRegularExpression tag(QStringLiteral("</?[A-Za-z!][^\\s>/]*|/?>"));
        static const QRegularExpression attribute(QStringLiteral("\\b[A-Za-z_:][-A-Za-z0-9_:.]*(?=\\s*=)"));
        static const QRegularExpression value(QStringLiteral("\"[^\"]*\"|'[^']*'"));
        static const QRegularExpression entity(QStringLiteral("&[A-Za-z0-9#]+;"));
        const auto apply = [this, &text](const QRegularExpression& expression, const QTextCharFormat& format) {
            for (auto it = expression.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                setFormat(int(match.capturedStart()), int(match.capturedLength()), format);
            }
        };
        apply(tag, FTag);
        apply(attribute, FAttribute);
        apply(value, FValue);
        apply(entity, FEntity);
        // Comments, also across lines: block state 1 is "inside a comment".
        int start = previousBlockState() == 1 ? 0 : int(text.indexOf(QStringLiteral("<!--")));
        setCurrentBlockState(0);
        while (start >= 0) {
            const int end = int(text.indexOf(QStringLiteral("-->"), start));
            if (end < 0) {
                setFormat(start, int(text.size()) - start, FComment);
                setCurrentBlockState(1);
                break;
            }
            setFormat(start, end + 3 - start, FComment);
            start = int(text.indexOf(QStringLiteral("<!--"), end + 3));
        }
    }

private:
    QTextCharFormat FTag;
    QTextCharFormat FAttribute;
    QTextCharFormat FValue;
    QTextCharFormat FEntity;
    QTextCharFormat FComment;
};

TKolvexLabel* MakeLabel(QWidget* parent, const char* name, quint16 caption, int left, int top)
{
    auto* label = new TKolvexLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->SetCaption(MessageText(caption) + u':');
    label->move(left, top);
    return label;
}

const TGoogleScriptVariable* AnchorByCaption(const QString& caption)
{
    for (const TGoogleScriptVariable& anchor : GoogleMarkerAnchorPositions()) {
        if (QString::compare(MessageText(anchor.Caption), caption, Qt::CaseInsensitive) == 0)
            return &anchor;
    }
    return nullptr;
}

} // namespace
} // namespace TKFRM_GoogleConfiguration_impl

TKFRM_GoogleConfiguration::TKFRM_GoogleConfiguration(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_GoogleConfiguration_impl;
    SetDesignSize(560, 430);

    Panel_Settings = new TKolvexPanel(FramePanel());
    Panel_Settings->setObjectName(QStringLiteral("Panel_Settings"));
    Panel_Settings->setGeometry(0, 0, 560, 190);
    LB1 = MakeLabel(Panel_Settings, "LB1", kMsgPointSymbol, 8, 8);
    Panel_Preview = new TKolvexPanel(Panel_Settings);
    Panel_Preview->setObjectName(QStringLiteral("Panel_Preview"));
    Panel_Preview->SetPanelStyle(kps_Single);
    Panel_Preview->setGeometry(8, 44, 80, 80);
    LB4 = MakeLabel(Panel_Settings, "LB4", kMsgPreview, 8, 26);
    PreviewImage = new TKolvexImage(Panel_Preview);
    PreviewImage->setObjectName(QStringLiteral("PreviewImage"));
    PreviewImage->setAlignment(Qt::AlignCenter);
    PreviewImage->setGeometry(1, 1, 78, 78);
    BtLoad = new TKolvexButton(Panel_Settings);
    BtLoad->setObjectName(QStringLiteral("BtLoad"));
    BtLoad->setText(MessageText(kMsgLoadImage));
    BtLoad->setGeometry(8, 130, 130, 24);
    BTSave = new TKolvexButton(Panel_Settings);
    BTSave->setObjectName(QStringLiteral("BTSave"));
    BTSave->setText(MessageText(kMsgSaveGraphic));
    BTSave->setGeometry(8, 158, 130, 24);

    LB_AnchorPos = MakeLabel(Panel_Settings, "LB_AnchorPos", kMsgImageAlignment, 150, 8);
    ListView1 = new TKolvexListView(Panel_Settings);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setHeaderHidden(true);
    ListView1->SetImages(GlobalImageList(kil_PropertyImages));
    ListView1->setGeometry(150, 26, 160, 156);
    SetPropertyTag(ListView1, PropAnchor);

    LB3 = MakeLabel(Panel_Settings, "LB3", kMsgMaxObjects, 320, 8);
    Spin_MaxObjectCount = new TKolvexSpinEdit(Panel_Settings);
    Spin_MaxObjectCount->setObjectName(QStringLiteral("Spin_MaxObjectCount"));
    Spin_MaxObjectCount->SetMinValue(1);
    Spin_MaxObjectCount->SetMaxValue(255);
    Spin_MaxObjectCount->setGeometry(320, 26, 80, 21);
    SetPropertyTag(Spin_MaxObjectCount, PropMaxObjects);
    LB_DefaultView = MakeLabel(Panel_Settings, "LB_DefaultView", kMsgDefaultView, 320, 56);
    Cbx_DefaultMapType = new TKolvexCBDropDownList(Panel_Settings);
    Cbx_DefaultMapType->setObjectName(QStringLiteral("Cbx_DefaultMapType"));
    Cbx_DefaultMapType->setGeometry(320, 74, 150, 21);
    SetPropertyTag(Cbx_DefaultMapType, PropMapType);
    LB_ZoomLevel = MakeLabel(Panel_Settings, "LB_ZoomLevel", kMsgDefaultZoom, 320, 104);
    Spin_ZoomLevel = new TKolvexSpinEdit(Panel_Settings);
    Spin_ZoomLevel->setObjectName(QStringLiteral("Spin_ZoomLevel"));
    Spin_ZoomLevel->SetMinValue(0);
    Spin_ZoomLevel->SetMaxValue(21);
    Spin_ZoomLevel->setGeometry(320, 122, 80, 21);
    SetPropertyTag(Spin_ZoomLevel, PropZoom);
    Check_ViewMouseCoords = new TKolvexCheckBox(Panel_Settings);
    Check_ViewMouseCoords->setObjectName(QStringLiteral("Check_ViewMouseCoords"));
    Check_ViewMouseCoords->SetCaption(MessageText(kMsgViewCoordinates));
    Check_ViewMouseCoords->setGeometry(320, 156, 230, 21);
    SetPropertyTag(Check_ViewMouseCoords, PropMouseCoordinates);

    Panel_Template = new TKolvexPanel(FramePanel());
    Panel_Template->setObjectName(QStringLiteral("Panel_Template"));
    Panel_Template->setGeometry(0, 190, 560, 240);
    LB_HTMLTemplate = MakeLabel(Panel_Template, "LB_HTMLTemplate", kMsgHTMLTemplate, 8, 4);
    FMemo_Template = new QPlainTextEdit(Panel_Template);
    FMemo_Template->setObjectName(QStringLiteral("FMemo_Template"));
    FMemo_Template->setGeometry(8, 22, 544, 212);
    FMemo_Template->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(13);
    FMemo_Template->setFont(font);
    QPalette palette = FMemo_Template->palette();
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    FMemo_Template->setPalette(palette);
    FMemo_Template->installEventFilter(this);
    SetPropertyTag(FMemo_Template, PropTemplate);
    FHTMLHighlighter = new THTMLHighlighter(FMemo_Template->document());

    connect(FMemo_Template, &QPlainTextEdit::textChanged, this, &TKFRM_GoogleConfiguration::TemplateChanged);
    connect(Spin_MaxObjectCount, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup && FPropKolvex)
            FPropKolvex->SetPVByte(PropMaxObjects, quint8(Spin_MaxObjectCount->CheckedIntValue()));
    });
    connect(Spin_ZoomLevel, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup && FPropKolvex)
            FPropKolvex->SetPVByte(PropZoom, quint8(Spin_ZoomLevel->CheckedIntValue()));
    });
    connect(Check_ViewMouseCoords, &QCheckBox::toggled, this, [this](bool checked) {
        if (!FInSetup && FPropKolvex)
            FPropKolvex->SetPVBoolean(PropMouseCoordinates, checked);
    });
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, &TKFRM_GoogleConfiguration::AnchorSelected);
    connect(Cbx_DefaultMapType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (FInSetup || !FPropKolvex || index < 0 || index >= int(std::size(GoogleMapTypes())))
            return;
        FPropKolvex->SetPVByte(PropMapType, GoogleMapTypes()[index].Value);
    });
    connect(BtLoad, &QPushButton::clicked, this, &TKFRM_GoogleConfiguration::BtLoadClick);
    connect(BTSave, &QPushButton::clicked, this, &TKFRM_GoogleConfiguration::BTSaveClick);
}

TKFRM_GoogleConfiguration::~TKFRM_GoogleConfiguration() = default;

void TKFRM_GoogleConfiguration::SetupEdits()
{
    using namespace TKFRM_GoogleConfiguration_impl;
    TKFrameSetup setup(this);
    if (!FPropKolvex)
        return;
    FMemo_Template->setPlainText(FPropKolvex->GetPVString(PropTemplate));
    Spin_MaxObjectCount->SetIntValue(FPropKolvex->GetPVByte(PropMaxObjects));
    Spin_ZoomLevel->SetIntValue(FPropKolvex->GetPVByte(PropZoom));
    Check_ViewMouseCoords->setChecked(FPropKolvex->GetPVBoolean(PropMouseCoordinates));
    AssignPGNToImage(FPropKolvex, PreviewImage);
    FMemo_Template->setEnabled(SpecialFunctionGoogleScriptEdit());

    const quint8 anchor = FPropKolvex->GetPVByte(PropAnchor);
    ListView1->clear();
    for (const TGoogleScriptVariable& entry : GoogleMarkerAnchorPositions()) {
        TKolvexListItem* item = ListView1->AddItem(MessageText(entry.Caption));
        item->SetImageIndex(entry.Image);
        if (entry.Value == anchor)
            ListView1->SelectItem(item, true);
    }
    const quint8 mapType = FPropKolvex->GetPVByte(PropMapType);
    Cbx_DefaultMapType->clear();
    for (const TGoogleScriptVariable& entry : GoogleMapTypes()) {
        Cbx_DefaultMapType->addItem(MessageText(entry.Caption));
        if (entry.Value == mapType)
            Cbx_DefaultMapType->setCurrentIndex(Cbx_DefaultMapType->count() - 1);
    }
}

void TKFRM_GoogleConfiguration::SetFrameEditMode(bool EditMode)
{
    TK3PropertyFrame::SetFrameEditMode(EditMode);
    FMemo_Template->setEnabled(EditMode && SpecialFunctionGoogleScriptEdit());
}

void TKFRM_GoogleConfiguration::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    using namespace TKFRM_GoogleConfiguration_impl;
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    Spin_MaxObjectCount->SetIntValue(50);
    FMemo_Template->setPlainText(u'\n' + QString::fromLatin1(kSampleTemplate));
}

bool TKFRM_GoogleConfiguration::CheckTemplateEditAllowed() const
{
    using namespace TKFRM_GoogleConfiguration_impl;
    if (SpecialFunctionGoogleScriptEdit())
        return true;
    MsgBoxOK(MessageText(kMsgTemplateEditNotEnabled), MessageText(kMsgWarning), mtWarning);
    return false;
}

void TKFRM_GoogleConfiguration::TemplateChanged()
{
    if (FInSetup || !FPropKolvex)
        return;
    if (!CheckTemplateEditAllowed()) {
        // The template stays as stored; the editor shows it again.
        TKFrameSetup setup(this);
        FMemo_Template->setPlainText(FPropKolvex->GetPVString(PropTemplate));
        FMemo_Template->setEnabled(false);
        return;
    }
    FPropKolvex->SetPVString(PropTemplate, FMemo_Template->toPlainText());
}

bool TKFRM_GoogleConfiguration::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FMemo_Template && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste) && !FInSetup && !SpecialFunctionGoogleScriptEdit()) {
            CheckTemplateEditAllowed();
            return true;
        }
    }
    return TK3PropertyFrame::eventFilter(watched, event);
}

void TKFRM_GoogleConfiguration::AnchorSelected()
{
    using namespace TKFRM_GoogleConfiguration_impl;
    if (FInSetup || !FPropKolvex)
        return;
    const TKolvexListItem* item = ListView1->GetFirstSelected();
    if (!item)
        return;
    if (const TGoogleScriptVariable* anchor = AnchorByCaption(item->Caption()))
        FPropKolvex->SetPVByte(PropAnchor, anchor->Value);
}

bool TKFRM_GoogleConfiguration::NewMarkerFromFile(TK_Kolvex* Configuration, const QString& AFileName)
{
    if (!Configuration || QFileInfo(AFileName).suffix().compare(QStringLiteral("PNG"), Qt::CaseInsensitive) != 0)
        return false;
    TKBusyCursor busy;
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    QImage picture;
    if (!picture.loadFromData(bytes, "PNG"))
        return false;
    Configuration->PrepareStreamProperty(PropMarker);
    if (TKolvexStream* marker = Configuration->GetStreamProperty(PropMarker)) {
        marker->write(bytes);
        marker->SetPosition(0);
    }
    return true;
}

void TKFRM_GoogleConfiguration::AssignPGNToImage(const TK_Kolvex* Configuration, TKolvexImage* AImage)
{
    if (!Configuration || !AImage)
        return;
    const TKolvexStream* marker = Configuration->GetStreamProperty(PropMarker);
    if (!marker || marker->Size() == 0)
        return;
    QImage picture;
    if (picture.loadFromData(marker->Bytes(), "PNG"))
        AImage->setPixmap(QPixmap::fromImage(picture));
}

void TKFRM_GoogleConfiguration::BtLoadClick()
{
    using namespace TKFRM_GoogleConfiguration_impl;
    if (FInSetup || !FPropKolvex)
        return;
    QString fileName;
    if (!EFO_OpenFileDialog(MessageText(kMsgPNGFilter), fileName, QString()))
        return;
    if (!NewMarkerFromFile(FPropKolvex, fileName)) {
        MsgBoxOK(FormatMessagePattern(MessageText(kMsgUnableToOpen), {fileName}), MessageText(kMsgWarning), mtWarning);
        return;
    }
    AssignPGNToImage(FPropKolvex, PreviewImage);
}

void TKFRM_GoogleConfiguration::BTSaveClick()
{
    using namespace TKFRM_GoogleConfiguration_impl;
    if (FInSetup || !FPropKolvex)
        return;
    const TKolvexStream* marker = FPropKolvex->GetStreamProperty(PropMarker);
    QString fileName;
    if (!EFO_SaveFileDialog(MessageText(kMsgPNGFilter), fileName, QString(), false))
        return;
    TKolvexStream copy(marker ? marker->Bytes() : QByteArray());
    copy.SaveToFile(fileName);
}
