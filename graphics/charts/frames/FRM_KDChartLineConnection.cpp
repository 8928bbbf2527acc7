/*
 * Edits the line that joins the points of a chart series. The legend box is available only while
 * the line is drawn, a rule kept both in the handler of CBDraw and in FillEdits. The sort field
 * can be typed or picked in the macro dialog, and either way the textChanged handler of EDSort
 * stores it after passing the text through ChartFieldEntryName.
 */
#include "graphics/charts/frames/FRM_KDChartLineConnection.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_KDChartLineConnection.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_KDChartLineConnection_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangePicture = 203;

} // namespace
} // namespace FRM_KDChartLineConnection_impl

TKFRM_KDChartLineConnection::TKFRM_KDChartLineConnection(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDChartLineConnection_impl;
    using Connection = TKClass_KDChartLineConnection;
    CBDraw = MakeFrameCheckBox(FramePanel(), "CBDraw", MessageText(1179), 8, 8, 150);
    CBLegend = MakeFrameCheckBox(FramePanel(), "CBLegend", MessageText(1811), 170, 8, 150);
    LBSort = MakeFrameLabel(FramePanel(), "LBSort", GetResMessageColon(2042), 8, 36);
    EDSort = new TKolvexBtnEdit(FramePanel());
    EDSort->setObjectName(QStringLiteral("EDSort"));
    EDSort->SetBtnType(bt_3Dots);
    EDSort->setGeometry(8, 54, 312, 21);
    EDSort->OnBtnClick = [this](QObject*) { EDSortBtnClick(); };
    SetDesignSize(330, 82);
    SetPropertyTag(CBDraw, Connection::PropDrawConnection);
    SetPropertyTag(EDSort, Connection::PropSortField);
    connect(CBDraw, &QAbstractButton::toggled, this, [this](bool checked) {
        Edit<Connection>(kChangeRedraw, [&](Connection& connection) {
            connection.SetDrawConnection(checked);
            // Only the enabling changes; the check mark stays, so drawing the line again brings
            // back the earlier legend choice.
            CBLegend->setEnabled(checked);
        });
    });
    BindBoolean(CBLegend, Connection::PropShowInLegend, kChangePicture);
    connect(EDSort, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<Connection>(kChangePicture,
                         [&](Connection& connection) { connection.SetSortField(ChartFieldEntryName(text)); });
    });
}

void TKFRM_KDChartLineConnection::FillEdits()
{
    const auto* connection = PropertyObjectAs<TKClass_KDChartLineConnection>();
    if (!connection)
        return;
    CBDraw->setChecked(connection->DrawConnection());
    CBLegend->setChecked(connection->ShowInLegend());
    CBLegend->setEnabled(connection->DrawConnection());
    auto* element = dynamic_cast<TKClass_GraphicElementar*>(connection->GetParentGraphicElementar());
    // The display name comes from the graphic element; without one the stored sort field is shown
    // as it is.
    EDSort->SetText(element ? element->GetParameterTVName(connection->SortField()) : connection->SortField());
}

// Starts the dialog with the text now in EDSort and does nothing during setup or without a
// connection. The result goes only into the edit, leaving the storing to its handler; when the
// dialog returns false, the text stays.
void TKFRM_KDChartLineConnection::EDSortBtnClick()
{
    if (FInSetup || !PropertyObjectAs<TKClass_KDChartLineConnection>())
        return;
    QString entry = EDSort->Text();
    if (EditChartMacro(this, FPropKolvex, TKClass_KDChartLineConnection::PropSortField, MessageText(3050),
                       tedmt_sndparam, entry))
        EDSort->SetText(entry);
}
