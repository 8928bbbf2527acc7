/*
 * Shows the program's start window and, with the same form, its info dialog. The constructor only
 * builds and arranges the widgets; AfterConstruction then runs FormCreate, which fills in the
 * texts, adds the data of the solution and centres the window. A later IsInfo(true) turns the
 * start view into the info dialog by revealing the OK button, the build line and the web address.
 * Clicks on either web address end in one shared helper.
 */
#include "manager/Dlg_KolvexInfo7.h"

#include "core/messages/MessageText.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexBuildInfo.h"
#include "documents/ADCDocumentOpener.h"
#include "projects/KolvexObjectCalcServices.h"
#include "ui/forms/KolvexApplication.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace Dlg_KolvexInfo7_impl {
namespace {

// Used both for the fixed window size and for centring, so the two stay in step.
constexpr int kWidth = 800;
constexpr int kHeight = 480;
const QString kVersion = QStringLiteral("8.0");

// A label that reports a left click (the web-address labels).
class TClickLabel : public QLabel {
public:
    TClickLabel(QWidget* parent, std::function<void()> onClick)
        : QLabel(parent)
        , FOnClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        // An empty std::function throws when called, hence the test. Other mouse buttons get only
        // the normal label handling.
        if (event->button() == Qt::LeftButton && FOnClick)
            FOnClick();
    }

private:
    std::function<void()> FOnClick;
};

// The parent owns the label and deletes it. The object name equals the field name, so the widget
// can be found by it at run time.
QLabel* newLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The pictures of the solution are stream properties holding the bytes of an image file.
QImage imageOf(const TKClass_SolutionData* data)
{
    // Missing data, an empty stream and bytes that are no readable image all end in a null image,
    // so the caller needs just one isNull test.
    const TKolvexStream* stream = data ? data->Data() : nullptr;
    if (!stream || stream->Size() == 0)
        return {};
    return QImage::fromData(stream->Bytes());
}

// Opens a web address of a label: links only through the document opener, which opens http and
// https directly and asks before anything else.
void openAddress(const QString& address)
{
    // A solution may have no web site, or one of blanks only; a click then does nothing.
    const QString target = address.trimmed();
    if (target.isEmpty())
        return;
    try {
        ADC_OpenDocumentTarget(target);
    } catch (...) {
        // The call comes from a mouse event, and Qt does not support exceptions that leave an
        // event handler, so errors are reported here.
        HandleCurrentException(nullptr);
    }
}

} // namespace
} // namespace Dlg_KolvexInfo7_impl

TSplashForm::TSplashForm(QWidget* owner)
    : TKolvexSubForm(owner)
{
    using namespace Dlg_KolvexInfo7_impl;
    setObjectName(QStringLiteral("SplashForm"));
    // A frameless window has no title bar to close it with, which is why the info view needs BtOK.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(kWidth, kHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    SplPict = newLabel(this, "SplPict");
    SplPict->setAlignment(Qt::AlignCenter);
    lbl_Kolvex = newLabel(this, "lbl_Kolvex");
    QFont title = lbl_Kolvex->font();
    title.setPointSize(title.pointSize() * 2);
    title.setBold(true);
    lbl_Kolvex->setFont(title);
    lbl_DataManagement = newLabel(this, "lbl_DataManagement");
    lbl_DataManagement->setText(QStringLiteral("Smart data management"));
    LBKolvexAdd = newLabel(this, "LBKolvexAdd");
    LBKolvexAdd->setWordWrap(true);
    LBLoading = newLabel(this, "LBLoading");
    LBBuild = newLabel(this, "LBBuild");
    // This label, the version label below and BtOK start hidden and belong to the info view;
    // IsInfo shows them.
    LBBuild->hide();
    lbl_PendraVersion = newLabel(this, "lbl_PendraVersion");
    lbl_PendraVersion->hide();
    // The click handler runs only on a click, so the address can be set later in FormCreate. The
    // label is a child of the form, so the captured pointer does not outlive its target.
    JumpI = new TClickLabel(this, [this] { JumpIClick(); });
    JumpI->setObjectName(QStringLiteral("JumpI"));

    auto* credits = new QHBoxLayout();
    auto* team = new QVBoxLayout();
    lbl_Authors = newLabel(this, "lbl_Authors");
    lbl_AuthorsList = newLabel(this, "lbl_AuthorsList");
    team->addWidget(lbl_Authors);
    team->addWidget(lbl_AuthorsList);
    team->addStretch();
    auto* thanks = new QVBoxLayout();
    lbl_Authors2 = newLabel(this, "lbl_Authors2");
    lbl_Authors2List = newLabel(this, "lbl_Authors2List");
    thanks->addWidget(lbl_Authors2);
    thanks->addWidget(lbl_Authors2List);
    thanks->addStretch();
    credits->addLayout(team);
    credits->addLayout(thanks);

    PNSolutionCP = new QWidget(this);
    PNSolutionCP->setObjectName(QStringLiteral("PNSolutionCP"));
    auto* solution = new QVBoxLayout(PNSolutionCP);
    solution->setContentsMargins(0, 0, 0, 0);
    PNSol = newLabel(PNSolutionCP, "PNSol");
    PNSol->setText(QStringLiteral("Kolvex-Solution"));
    LBSolutionAdd = newLabel(PNSolutionCP, "LBSolutionAdd");
    LBSolutionEd = newLabel(PNSolutionCP, "LBSolutionEd");
    LBSolutionAut = newLabel(PNSolutionCP, "LBSolutionAut");
    LBSolutionWebSite = new TClickLabel(PNSolutionCP, [this] { LBSolutionWebSiteClick(); });
    LBSolutionWebSite->setObjectName(QStringLiteral("LBSolutionWebSite"));
    LBSolutionWebSite->setAlignment(Qt::AlignHCenter);
    // The order of this list is the order from top to bottom in the panel.
    for (QLabel* label : {PNSol, LBSolutionAdd, LBSolutionEd, LBSolutionAut, LBSolutionWebSite})
        solution->addWidget(label);

    BtOK = new QPushButton(this);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtOK->setDefault(true);
    BtOK->hide();
    // OK reports mrCancel, so a caller cannot tell it from a cancelled dialog by the result.
    connect(BtOK, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    layout->addWidget(SplPict);
    layout->addWidget(lbl_Kolvex);
    layout->addWidget(lbl_DataManagement);
    layout->addWidget(LBKolvexAdd);
    layout->addLayout(credits);
    layout->addWidget(PNSolutionCP);
    layout->addStretch();
    layout->addWidget(lbl_PendraVersion);
    layout->addWidget(LBBuild);
    layout->addWidget(JumpI);
    layout->addWidget(LBLoading);
    layout->addWidget(BtOK, 0, Qt::AlignRight);

    SplTimer = new QTimer(this);
    SplTimer->setObjectName(QStringLiteral("SplTimer"));
    // Sets the pace of two ticks a second while the timer runs; it does not start it.
    SplTimer->setInterval(500);
    connect(SplTimer, &QTimer::timeout, this, [this] { SplTimerTimer(); });
}

QString TSplashForm::MakerWebAddress()
{
    return QStringLiteral("https://www.kolvex.example");
}

void TSplashForm::AfterConstruction()
{
    // The base class finishes its part first; FormCreate then relies on the widgets from the
    // constructor.
    TKolvexSubForm::AfterConstruction();
    FormCreate();
}

void TSplashForm::FormCreate()
{
    using namespace Dlg_KolvexInfo7_impl;
    FTimeCnt = 0;
    FAsInfo = false;
    const QString programLine = QStringLiteral("Kolvex ") + kVersion;
    LBLoading->setText(MessageText(2291));
    lbl_Kolvex->setText(programLine);
    BtOK->setText(MessageText(1651));
    LBKolvexAdd->setText(programLine);
    lbl_Authors->setText(MessageText(5683) + u':');
    lbl_Authors2->setText(MessageText(8682) + u':');
    JumpI->setText(MakerWebAddress());
    // The address is filled in although the label is hidden, so IsInfo only has to show it.
    JumpI->hide();
    ShowSolution();
    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The centre minus half the size gives the top left corner. On an available area of 1920 x
        // 1040 at the origin, QRect puts the centre at (959, 519), and less (400, 240) the window
        // starts at (559, 279). Using the available area leaves out space reserved for taskbars.
        move(area.center() - QPoint(kWidth / 2, kHeight / 2));
    }
}

void TSplashForm::ShowSolution()
{
    using namespace Dlg_KolvexInfo7_impl;
    try {
        const TKClass_SolutionDesign* design = SolutionDesign();
        // No design leads to no resources, so the one test below covers both cases, and design can
        // be used without a further check after it.
        const TKClass_SolutionResources* resources = design ? design->Resources() : nullptr;
        if (!resources) {
            PNSolutionCP->setFixedHeight(0);
            PNSolutionCP->hide();
            return;
        }
        LBSolutionAdd->setText(resources->RightsNotice());
        LBSolutionEd->setText(resources->Edition());
        LBSolutionAut->setText(resources->SolutionMakers());
        LBSolutionWebSite->setText(resources->WebSite());
        const QImage picture = imageOf(design->InfoImage());
        if (!picture.isNull())
            SplPict->setPixmap(QPixmap::fromImage(picture));
        PNSolutionCP->show();
    } catch (...) {
        // A damaged solution only loses its panel.
    }
}

void TSplashForm::IsInfo(bool Value)
{
    // The value false only stores the flag; the widgets are left as they are.
    FAsInfo = Value;
    if (!Value)
        return;
    BtOK->show();
    LBLoading->hide();
    JumpI->show();
    LBBuild->setText(KolvexBuildLine());
    LBBuild->show();
    const IKolvexFoundationAnalysis* analysis = KolvexFoundationAnalysis();
    // Without an analysis service the version is empty, and the label stays hidden instead of
    // showing a title with nothing after it.
    const QString version = analysis ? analysis->ConfigVersion() : QString();
    if (!version.isEmpty()) {
        lbl_PendraVersion->setText(MessageText(8685) + QStringLiteral(": ") + version);
        lbl_PendraVersion->show();
    }
}

void TSplashForm::JumpIClick()
{
    // The text is read at the moment of the click, so the address opened is the one displayed.
    Dlg_KolvexInfo7_impl::openAddress(JumpI->text());
}

void TSplashForm::LBSolutionWebSiteClick()
{
    Dlg_KolvexInfo7_impl::openAddress(LBSolutionWebSite->text());
}

QString KolvexBuildLine()
{
    // The build time is written "dd.mm.yyyy hh:nn" when the project is configured.
    const QDateTime built = QDateTime::fromString(KolvexBuildTime(), QStringLiteral("dd.MM.yyyy HH:mm"));
    // The configured text is the fallback: if it cannot be parsed or encoded, it appears unchanged
    // in the build line.
    QString when = KolvexBuildTime();
    double date = 0;
    double time = 0;
    // The validity test comes first, so date parts are taken only from a parsed value. The text
    // has no seconds, so 14:07 is encoded as hour 14, minute 7, second 0.
    if (built.isValid() && TryEncodeDate(built.date().year(), built.date().month(), built.date().day(), date) &&
        TryEncodeTime(built.time().hour(), built.time().minute(), built.time().second(), 0, time)) {
        const TFormatSettings& settings = FormatSettings();
        // Date and time are joined into one value and written in the user's format settings, so
        // the display can differ from the configured notation.
        when = FormatDateTimeText(settings.ShortDateFormat + u' ' + settings.LongTimeFormat,
                                  CombineDateAndTime(date, time), settings);
    }
    return FormatMessagePattern(MessageText(5632), {KolvexBuildId(), when});
}
