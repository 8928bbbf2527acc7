/*
 * Lets the user pick another hit of the same measurement query and moves the data of the current
 * measuring point onto it. LoadObjToMethod resolves the node, query and database and fills the
 * target list. ButtonOKClick then compares the two points, asks for confirmation and hands both to
 * MoveMesPointData as TMoveMPPoint values made by BuildPoint. The points must share their register
 * type and the table structures belonging to it. On success the query is marked as not executed
 * and its node is refreshed later from the event loop.
 */
#include "lab/frames/Meth_DBMoveMeasurementpoint.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/SystemConfigEditors.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOMNodeTrail.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementInvType.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QTimer>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace Meth_DBMoveMeasurementpoint_impl {
namespace {

constexpr quint16 kMsgCaption = 7633;
constexpr quint16 kMsgHeading = 7634;
constexpr quint16 kMsgHelp = 7635;
constexpr quint16 kMsgCurrent = 6356;
constexpr quint16 kMsgTarget = 7647;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgFilterTables = 7636;
constexpr quint16 kMsgCasingTables = 7637;
constexpr quint16 kMsgObjects = 7638;
constexpr quint16 kMsgDifferentTypes = 7639;
constexpr quint16 kMsgSampleTables = 7640;
constexpr quint16 kMsgMoved = 7641;
constexpr quint16 kMsgProceed = 7642;
constexpr quint16 kMsgStepDeleteData = 7643;
constexpr quint16 kMsgStepDeletePoint = 7644;
constexpr quint16 kMsgStepOverwrite = 7645;
constexpr quint16 kMsgStepMeasurements = 7646;
constexpr qint32 kMethodImage = 96;
// Table types passed to TableStructureDescByType. BuildPoint uses them to collect the tables to
// move and ButtonOKClick to compare both points, so a type added in one place is needed in the
// other too.
constexpr quint16 kFilterTableType = 8;
constexpr quint16 kCasingTableType = 6;
constexpr quint16 kSampleTableType = 9;

} // namespace
} // namespace Meth_DBMoveMeasurementpoint_impl

TFrmMoveMP::TFrmMoveMP(QWidget* Owner)
    : TKolvexMethodForm(Owner)
{
    setObjectName(u"FrmMoveMP"_s);
    MethodIcon = NewMethodIcon(*this);
    LblHeading = NewBoldLabel(*this, "LblHeading");
    LblHelp = new QLabel(this);
    LblHelp->setWordWrap(true);
    LblCurrent = new QLabel(this);
    EdtCurrent = new QLineEdit(this);
    EdtCurrent->setObjectName(u"EdtCurrent"_s);
    EdtCurrent->setReadOnly(true);
    LblTarget = new QLabel(this);
    LBxTargets = new QListWidget(this);
    LBxTargets->setObjectName(u"LBxTargets"_s);
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    LayOutCommandForm(*this, MethodIcon, {LblHeading, LblHelp}, {LblCurrent, EdtCurrent, LblTarget, LBxTargets},
                      {ButtonOK, ButtonCancel}, nullptr, 3);
    resize(440, 420);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TFrmMoveMP::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, Meth_DBMoveMeasurementpoint_impl::kMethodImage);
}

void TFrmMoveMP::SetControlResources()
{
    using namespace Meth_DBMoveMeasurementpoint_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LblHeading->setText(GetResMessage(kMsgHeading));
    LblHelp->setText(GetResMessage(kMsgHelp));
    LblCurrent->setText(GetResMessage(kMsgCurrent) + u':');
    LblTarget->setText(GetResMessage(kMsgTarget) + u':');
    ButtonOK->setText(GetResMessage(kMsgOK));
    ButtonCancel->setText(GetResMessage(kMsgCancel));
}

// Each lookup falls back to null when the one before it failed, so the single test below covers
// the whole chain. Returning true therefore guarantees a non-null FQueryNode, which ButtonOKClick
// dereferences without a test of its own.
bool TFrmMoveMP::LoadObjToMethod()
{
    using namespace Meth_DBMoveMeasurementpoint_impl;
    FNode = ObjectAs<TKOMDB_MesPoint>(KOMClass());
    FQueryNode = FNode ? ObjectAs<TKOMDB_MesQuery>(FNode->GetKnotenOfKind(komnk_MesQuery)) : nullptr;
    FDatabase = FNode ? FNode->GetDatabase() : nullptr;
    IKolvexObjectQuery* query = FQueryNode ? FQueryNode->GetObjectQuery() : nullptr;
    const TKClass_KQResult* result = query ? query->GetQueryResult() : nullptr;
    if (!FDatabase || !result || !result->GetObjects())
        return false;
    if (RefuseWhileMethodsOpen(kMsgCaption))
        return false;
    FSourceINVID = FNode->INV_ID();
    FTargets.clear();
    LBxTargets->clear();
    const TKClass_KQResultObjects* objects = result->GetObjects();
    // FTargets and LBxTargets grow together, so a list row is also the index into FTargets. Null
    // hits and the source are skipped for both, and the list must stay unsorted for this to hold.
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_KQResultObject* object = objects->Object(i);
        if (!object)
            continue;
        // The source's own hit only supplies the name shown as the current point; leaving it out
        // of the list keeps a point from being moved onto itself.
        if (object->GetINVID() == FSourceINVID) {
            FSourceName = object->VisName();
            continue;
        }
        FTargets.append(object);
        LBxTargets->addItem(object->VisName());
    }
    EdtCurrent->setText(FSourceName);
    if (LBxTargets->count() > 0)
        LBxTargets->setCurrentRow(0);
    // A query without other hits still opens the window, with an empty list and the OK button
    // disabled.
    ButtonOK->setEnabled(LBxTargets->count() > 0);
    return true;
}

// Reads the type by the project and object number contained in the INVID. The table name is joined
// into the text because SQL placeholders can stand for values but not for identifiers.
QString TFrmMoveMP::ObjectTypeOf(const QString& INVID) const
{
    QSqlQuery query(FDatabase->ADOConnection()->Database());
    query.setForwardOnly(true);
    if (!query.prepare(u"SELECT LOCTYPE FROM "_s + FDatabase->KDO_GetPrjTabName(u"LOC_LOCREG"_s).trimmed() +
                       u" WHERE PRJ_ID = ? AND LOCID = ?"_s))
        throw EKolvexError::CreateStr(query.lastError().text());
    // The first six characters are the project and the next four the object number: an INVID
    // starting with PRJ0010042 gives PRJ_ID "PRJ001" and LOCID 42. The binding order must follow
    // the placeholders.
    query.addBindValue(INVID.left(6));
    query.addBindValue(INVID.mid(6, 4).toInt());
    if (!query.exec())
        throw EKolvexError::CreateStr(query.lastError().text());
    return query.next() ? query.value(0).toString() : QString();
}

// Collects the object type and table names of one point. False means that no object type was found
// or that the definitions have another class; Point is then only partly filled. Database errors
// leave as exceptions from ObjectTypeOf.
bool TFrmMoveMP::BuildPoint(const QString& INVID, qint32 RegType, TMoveMPPoint& Point) const
{
    using namespace Meth_DBMoveMeasurementpoint_impl;
    Point = {};
    Point.INVID = INVID;
    Point.ObjectType = ObjectTypeOf(INVID);
    const auto* definitions = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&FDatabase->DatabaseOTD());
    if (Point.ObjectType.isEmpty() || !definitions)
        return false;
    const auto table = [&](quint16 type) {
        return definitions->TableStructureDescByType(type, false, -1, Point.ObjectType);
    };
    if (RegType == mmrt_Filter) {
        Point.Tables = {table(kFilterTableType), table(kCasingTableType), u"FILREG"_s};
        // Taken before empty names are removed below. If the filter table had no description, the
        // removal would shift the list and index 1 would be FILREG instead of the casing table.
        Point.CasingTable = Point.Tables.at(1);
    } else {
        Point.Tables = {table(kSampleTableType), u"PRBREG"_s};
    }
    Point.Tables.removeAll(QString());
    return true;
}

// Runs the checks from cheap to costly: selection, register types, table structures, then the
// question. Each failed check returns with the window still open and nothing moved.
void TFrmMoveMP::ButtonOKClick()
{
    using namespace Meth_DBMoveMeasurementpoint_impl;
    const int row = LBxTargets->currentRow();
    if (row < 0 || row >= FTargets.size() || !FDatabase)
        return;
    // The target's project and INVID come from the chosen hit itself.
    const QString targetINVID = FTargets.at(row)->GetINVID();
    const QString targetName = FTargets.at(row)->VisName();
    const TKClass_MeasurementInvTypes* invTypes = FDatabase->DatabaseINV().GetInvTypes();
    // Characters 10 to 12 of an INVID, counted from 0, hold the code from which the register type
    // is looked up. An unknown type on either side ends the command without a message.
    const qint32 sourceType = invTypes ? invTypes->GetRegType(FSourceINVID.mid(10, 3)) : 0;
    const qint32 targetType = invTypes ? invTypes->GetRegType(targetINVID.mid(10, 3)) : 0;
    if (sourceType <= mmrt_Unknown || targetType <= mmrt_Unknown)
        return;
    // Tested before the types are compared, because two object entries would have equal types and
    // pass that comparison.
    if (sourceType == mmrt_Object || targetType == mmrt_Object) {
        MsgBoxResOK(kMsgObjects, kMsgCaption, mtError);
        return;
    }
    if (sourceType != targetType) {
        MsgBoxResOK(kMsgDifferentTypes, kMsgCaption, mtError);
        return;
    }
    TMoveMPPoint source;
    TMoveMPPoint target;
    try {
        if (!BuildPoint(FSourceINVID, sourceType, source) || !BuildPoint(targetINVID, targetType, target))
            return;
    } catch (...) {
        HandleCurrentException(this);
        return;
    }
    // The cast needs no null test here: BuildPoint has returned true for this same database, which
    // it does only when the cast succeeds.
    const auto* definitions = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&FDatabase->DatabaseOTD());
    // Compares one table type's structure for both object types, ignoring case, and names the two
    // structures in the message when they differ. The calls below stop at the first difference, so
    // one message appears at most.
    const auto consistent = [&](quint16 tableType, quint16 message) {
        const QString a = definitions->TableStructureDescByType(tableType, false, -1, source.ObjectType);
        const QString b = definitions->TableStructureDescByType(tableType, false, -1, target.ObjectType);
        if (a.compare(b, Qt::CaseInsensitive) == 0)
            return true;
        MsgBoxFmtResOK(message, {a, b}, kMsgCaption, mtError);
        return false;
    };
    if (sourceType == mmrt_Filter) {
        if (!consistent(kFilterTableType, kMsgFilterTables) || !consistent(kCasingTableType, kMsgCasingTables))
            return;
    } else if (!consistent(kSampleTableType, kMsgSampleTables)) {
        return;
    }
    if (MsgBoxResAsk(kMsgProceed, kMsgCaption, TMsgDlgButtons{mbOK, mbCancel}, mbCancel, mtConfirmation) != mrOk)
        return;
    try {
        {
            // The inner braces end this scope object before the query is reset and the closing
            // message is shown.
            TKActionScope action(kMsgCaption, 5);
            // Steps count from 1, so step 1 shows the first text and step 4 the last; a further
            // step needs an entry here. Being static, the array can be used by the lambda without
            // a capture.
            static constexpr quint16 kStepTexts[] = {kMsgStepDeleteData, kMsgStepDeletePoint, kMsgStepOverwrite,
                                                     kMsgStepMeasurements};
            MoveMesPointData(*FDatabase, source, target,
                             [](qint32 step) { KolvexInteraction().SetActionResInc(kStepTexts[step - 1]); });
        }
        // The query runs again once the window is closed.
        if (IKolvexObjectQuery* query = FQueryNode->GetObjectQuery())
            query->SetExecuted(false);
        // The lambda holds the trail instead of the node or this window, so it depends on neither
        // still existing. The shared pointer keeps the trail alive until then, and if Find returns
        // null nothing is refreshed.
        auto trail = std::make_shared<TKOMNodeTrail>(*FQueryNode);
        QTimer::singleShot(0, qApp, [trail] {
            if (auto* node = trail->Find<TKOM_Elementar>())
                node->Refresh(true, false);
        });
        MsgBoxFmtResOK(kMsgMoved, {FSourceName, targetName}, kMsgCaption, mtInformation);
    } catch (...) {
        HandleCurrentException(this);
        return;
    }
    SetModalResult(mrOk);
}
