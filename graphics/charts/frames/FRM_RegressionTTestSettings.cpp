/*
 * Edits the significance level and the sidedness of a t test and explains both in words and beside
 * a picture. The constructor renders the picture first and places the tail labels and the frame's
 * lower edge by its size. UpdateExplanation reads the controls, not the settings object, so the
 * texts can follow input before or without a write. SidednessClick and the spin handler write to
 * the object through Edit with the recalculation code.
 */
#include "graphics/charts/frames/FRM_RegressionTTestSettings.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/regression/TK_RegressionTextResults.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtSvg/QSvgRenderer>
#include <QtWidgets/QAbstractButton>

#include <optional>

// Q_INIT_RESOURCE declares an external function, so it cannot be used inside a namespace; hence
// this global function outside the one below.
static void InitGraphicsChartsFramesResources()
{
    Q_INIT_RESOURCE(graphics_charts_frames);
}

namespace FRM_RegressionTTestSettings_impl {
namespace {

constexpr quint16 kChangeRecalc = 203;
constexpr quint16 kMsgExplanation = 10017;
constexpr int kPictureLeft = 100;
constexpr int kPictureTop = 94;

const QString& pictureResource()
{
    static const QString name = QStringLiteral(":/kolvex/graphics/charts/frames/TDistributionTails.svg");
    return name;
}

} // namespace
} // namespace FRM_RegressionTTestSettings_impl

TKFRM_RegressionTTestSettings::TKFRM_RegressionTTestSettings(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_RegressionTTestSettings_impl;
    using T = TKClass_RegressionTTestSettings;
    MakeFrameLabel(FramePanel(), "LBSignificance", GetResMessageColon(10016), 8, 11);
    EDSignificance = MakeChartFrameSpin(FramePanel(), "EDSignificance", 150, 8, 70, 0.01, 1.0, 0.01, 2);
    RBOneSided = MakeFrameRadioButton(FramePanel(), "RBOneSided", MessageText(10018), 8, 38, 140);
    RBTwoSided = MakeFrameRadioButton(FramePanel(), "RBTwoSided", MessageText(10019), 150, 38, 140);
    MakeFrameButtonGroup(this, {RBOneSided, RBTwoSided});
    LBExplanation = MakeFrameLabel(FramePanel(), "LBExplanation", QString(), kPictureLeft, 70);
    IMDistribution = new TKolvexImage(FramePanel());
    IMDistribution->setObjectName(QStringLiteral("IMDistribution"));
    const QPixmap picture = DistributionPicture();
    IMDistribution->setPixmap(picture);
    IMDistribution->setGeometry(kPictureLeft, kPictureTop, picture.width(), picture.height());
    // The label row hangs 2 pixels below the picture: a height of 100 gives 94 + 100 + 2 = 196 and
    // a frame height of 218. With an empty picture the row moves up to 96.
    const int tailTop = kPictureTop + picture.height() + 2;
    LBLeftTail = MakeFrameLabel(FramePanel(), "LBLeftTail", QString(), kPictureLeft, tailTop);
    // Starts 60 pixels before the picture's right edge, so a width of 200 gives 100 + 200 - 60 =
    // 240.
    LBRightTail = MakeFrameLabel(FramePanel(), "LBRightTail", QString(), kPictureLeft + picture.width() - 60, tailTop);

    SetPropertyTag(EDSignificance, T::PropSignifikanz);
    SetPropertyTag(RBOneSided, T::PropCuttingType);
    SetPropertyTag(RBTwoSided, T::PropCuttingType);
    OnSpinValue(this, EDSignificance, [this](double value) {
        Edit<T>(kChangeRecalc, [&](T& settings) { settings.SetSignifikanz(value); });
    });
    // The explanation follows what the controls show, also while they are filled.
    connect(EDSignificance, &QLineEdit::textChanged, this, &TKFRM_RegressionTTestSettings::UpdateExplanation);
    connect(RBOneSided, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            SidednessClick(false);
    });
    connect(RBTwoSided, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            SidednessClick(true);
    });
    SetDesignSize(320, tailTop + 22);
}

QPixmap TKFRM_RegressionTTestSettings::DistributionPicture()
{
    using namespace FRM_RegressionTTestSettings_impl;
    // The resources have to be registered before the renderer opens the path, otherwise it may not
    // be found when they are linked in from a static library.
    InitGraphicsChartsFramesResources();
    QSvgRenderer renderer(pictureResource());
    // A picture that cannot be loaded gives a null pixmap of size 0 by 0, which the constructor's
    // layout accepts.
    if (!renderer.isValid())
        return {};
    QPixmap picture(renderer.defaultSize());
    // A new QPixmap has undefined content, so it needs a background before the drawing is rendered
    // over it.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

void TKFRM_RegressionTTestSettings::FillEdits()
{
    const auto* settings = PropertyObjectAs<TKClass_RegressionTTestSettings>();
    if (!settings)
        return;
    EDSignificance->SetValue(settings->Signifikanz());
    (settings->CuttingType() == Calc_TwoSided ? RBTwoSided : RBOneSided)->setChecked(true);
    // Setting a control to the value it already shows fires no signal, so the texts are refreshed
    // explicitly.
    UpdateExplanation();
}

void TKFRM_RegressionTTestSettings::FillHelpValues()
{
    EDSignificance->SetValue(0.05);
    RBTwoSided->setChecked(true);
    UpdateExplanation();
}

void TKFRM_RegressionTTestSettings::SidednessClick(bool TwoSided)
{
    using namespace FRM_RegressionTTestSettings_impl;
    using T = TKClass_RegressionTTestSettings;
    // Comes before Edit and does not depend on its result, so the tail labels match the buttons
    // even when nothing is written.
    UpdateExplanation();
    Edit<T>(kChangeRecalc, [&](T& settings) { settings.SetCuttingType(TwoSided ? Calc_TwoSided : Calc_OneSided); });
}

void TKFRM_RegressionTTestSettings::UpdateExplanation()
{
    using namespace FRM_RegressionTTestSettings_impl;
    const std::optional<double> typed = TypedValue(EDSignificance);
    // While the text is not a number, for instance when it is empty, the minimum of 0.01 stands in
    // and the labels stay filled.
    const double alpha = typed ? *typed : EDSignificance->MinValue();
    // Rounding also hides binary noise: 0.29 * 100 is slightly below 29 in a double and still
    // shows as 29%.
    const QString percent = QString::number(RoundHalfEven(alpha * 100)) + u'%';
    LBExplanation->SetCaption(GetResMessageFmt(kMsgExplanation, {EDSignificance->text(), percent}));
    // A two-sided test splits the level between the tails, so 0.05 gives 0.025 at each side.
    // One-sided, both labels show the whole 0.05.
    const double tail = RBTwoSided->isChecked() ? alpha / 2 : alpha;
    const QString tailText = QStringLiteral("a = ") + FloatToStrFixedDot(tail, 3);
    LBLeftTail->SetCaption(tailText);
    LBRightTail->SetCaption(tailText);
}
