/*
 * Deletes the objects listed under a query or group node in two passes: the first records which
 * objects hold measurements or documents, the second deletes those that may go. ButtonYesClick
 * runs all of it while the form is still open, so a declined question or an early cancel returns
 * the user to the form. Progress steps and message boxes can let events run and nodes disappear,
 * so DeleteAll looks the query up through its trail again and again instead of keeping pointers.
 * Whether a single object may go is decided by LocationCanBeDeleted, shared with the single delete
 * command.
 */
#include "exchange/commands/TMethLocationDeleteAll.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TKE_CustomTreeViewHandler.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "exchange/commands/TMethLocationDelete.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace TMethLocationDeleteAll_impl {
namespace {

// The numbers 2334, 1729 and 1730 are also used by the single delete form, so a changed text for
// one of them shows up in both.
constexpr quint16 kDeleteAllMsgCaption = 2448;
constexpr quint16 kDeleteAllMsgHelp = 2449;
constexpr quint16 kDeleteAllMsgUndo = 2334;
constexpr quint16 kDeleteAllMsgQueryStays = 2674;
constexpr quint16 kDeleteAllMsgContains = 2906;
constexpr quint16 kDeleteAllMsgDocumentData = 2983;
constexpr quint16 kDeleteAllMsgProceed = 2907;
constexpr quint16 kDeleteAllMsgKept = 2619;
constexpr quint16 kDeleteAllMsgYes = 1729;
constexpr quint16 kDeleteAllMsgNo = 1730;
constexpr qint32 kDeleteAllHelpTopic = 188;
constexpr qint32 kDeleteAllMethodImage = 9;

} // namespace
} // namespace TMethLocationDeleteAll_impl

TMethLocationDeleteAll::TMethLocationDeleteAll(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"MethLocationDeleteAll"_s);
    MethodIcon = NewMethodIcon(*this);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    LBName = NewBoldLabel(*this, "LBName");
    LBUndo = new QLabel(this);
    LBQueryStays = new QLabel(this);
    LBQueryStays->setWordWrap(true);
    ButtonYes = NewFormButton(*this, "ButtonYes");
    ButtonNo = NewFormButton(*this, "ButtonNo", true);
    LayOutCommandForm(*this, MethodIcon, {LBHelp, LBName, LBUndo, LBQueryStays}, {}, {ButtonYes, ButtonNo});
    setMinimumWidth(420);

    // Yes does not close the form directly, unlike in the single delete form: ButtonYesClick sets
    // the modal result only after the work has ended.
    connect(ButtonYes, &QPushButton::clicked, this, [this] { ButtonYesClick(); });
    connect(ButtonNo, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TMethLocationDeleteAll::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, TMethLocationDeleteAll_impl::kDeleteAllMethodImage);
}

void TMethLocationDeleteAll::SetControlResources()
{
    using namespace TMethLocationDeleteAll_impl;
    setWindowTitle(GetResMessage(kDeleteAllMsgCaption));
    LBHelp->setText(GetResMessage(kDeleteAllMsgHelp));
    LBUndo->setText(GetResMessage(kDeleteAllMsgUndo));
    LBQueryStays->setText(GetResMessage(kDeleteAllMsgQueryStays));
    ButtonYes->setText(GetResMessage(kDeleteAllMsgYes));
    ButtonNo->setText(GetResMessage(kDeleteAllMsgNo));
}

void TMethLocationDeleteAll::CallHelp()
{
    ShowHelpTopic(TMethLocationDeleteAll_impl::kDeleteAllHelpTopic);
}

bool TMethLocationDeleteAll::LoadObjToMethod()
{
    // Cleared before the class check, so that a node of another kind leaves no earlier query
    // behind for DeleteAll.
    FQueryTrail.reset();
    auto* query = ObjectAs<TKOMDB_ObjectQuery>(KOMClass());
    if (!query)
        return false;
    FQueryTrail.emplace(*query);
    LBName->setText(query->UserClassName());
    return true;
}

void TMethLocationDeleteAll::ButtonYesClick()
{
    bool done = false;
    try {
        done = DeleteAll();
    } catch (...) {
        // An error is reported here and closes the form as cancelled. Objects deleted before the
        // error are not restored by this code.
        HandleCurrentException(this);
        SetModalResult(mrCancel);
        return;
    }
    if (done)
        SetModalResult(mrOk);
}

// Runs the numbered steps below. False means that nothing was deleted and the form stays open;
// true means that the deletion loop was reached, even if it was cancelled midway or kept objects.
bool TMethLocationDeleteAll::DeleteAll()
{
    using namespace TMethLocationDeleteAll_impl;
    KeptCount = 0;
    // Gives null once the query node has gone. Call it again after anything that may let events
    // run, and use the result only until the next such point.
    auto findQuery = [this] { return FQueryTrail ? FQueryTrail->Find<TKOMDB_ObjectQuery>() : nullptr; };
    TKOMDB_ObjectQuery* query = findQuery();
    if (!query)
        return false;
    // 1. Asked again.
    const QString question = GetResMessage(kDeleteAllMsgHelp) + u"\n\n"_s + query->UserClassName() + u"\n\n"_s +
                             GetResMessage(kDeleteAllMsgUndo) + u'\n' + GetResMessage(kDeleteAllMsgQueryStays);
    if (MsgBoxAsk(question, GetResMessage(kDeleteAllMsgCaption), {mbYes, mbNo}, mbNo, mtWarning) != mrYes)
        return false;
    // 2. The query runs.
    TKActionScope action(kDeleteAllMsgCaption, 0, kdaOpt_AllowCancel);
    IKolvexInteraction& progress = KolvexInteraction();
    query = findQuery();
    if (!query)
        return false;
    // Expanding the node makes the query run and creates the child nodes that both passes walk
    // through. The pointer is renewed afterwards because this may change the tree.
    KOMExpandNode(*query);
    query = findQuery();
    if (!query)
        return false;
    const IKolvexObjectQuery* objectQuery = query->GetObjectQuery();
    if (!objectQuery || !objectQuery->IsExecuted() || progress.ActionCancelled())
        return false;
    // Each object is counted once per pass, plus one step: 3 objects give a maximum of 7.
    progress.SetMax(2 * qint32(query->Count()) + 1);
    // 3. What the objects hold, stored on their hits.
    qint32 withMeasurements = 0;
    qint32 withDocuments = 0;
    // The index has no fixed upper bound; the count is compared anew each round, because the list
    // may shrink while the loop runs.
    for (qsizetype i = 0;; ++i) {
        query = findQuery();
        if (!query || i >= query->Count())
            break;
        auto* object = ObjectAs<TKOMDB_Object>(query->ChildNode(i));
        if (!object)
            continue;
        progress.SetActionTxtInc(object->UserClassName());
        if (progress.ActionCancelled())
            return false;
        // The step may have let events run.
        query = findQuery();
        // Fetched again by position, with a new range check, since the list may now be shorter. If
        // position i no longer holds an object, the round is skipped.
        object = query && i < query->Count() ? ObjectAs<TKOMDB_Object>(query->ChildNode(i)) : nullptr;
        if (!object)
            continue;
        try {
            auto* project = ObjectAs<TKClass_DatabaseProject>(object->ProjektNeeded());
            TPJO_Database* database = project ? project->Database() : nullptr;
            TKClass_KQResultObject* hit = object->PKQ_TKObject;
            if (!database || !hit)
                continue;
            // The flags are kept on the hit as well as counted. An object without a hit or a
            // database is left out of the counts, but the second pass can still delete it.
            hit->HasINV = project->HasDatTypes() && database->INFO_LocationHasINV(object->PRJ_ID(), object->LOC_ID());
            hit->HasADC = database->INFO_LocationHasADC(object->PRJ_ID(), object->LOC_ID());
            withMeasurements += hit->HasINV ? 1 : 0;
            withDocuments += hit->HasADC ? 1 : 0;
        } catch (const std::exception&) {
            // An object that cannot be read is passed over.
        }
    }
    if (progress.ActionCancelled())
        return false;
    // 4. Objects with measured values or documents are named.
    if (withMeasurements > 0 || withDocuments > 0) {
        // Both lines appear as soon as one count is above zero: 2 objects with measurements and
        // none with documents still give a second line with 0.
        const QString text =
            GetResMessageFmt(kDeleteAllMsgContains, {withMeasurements, GetResMessage(kObjectMsgMeasurements)}) + u'\n' +
            GetResMessageFmt(kDeleteAllMsgContains, {withDocuments, GetResMessage(kDeleteAllMsgDocumentData)}) +
            u"\n\n"_s + GetResMessage(kDeleteAllMsgProceed);
        if (MsgBoxAsk(text, GetResMessage(kDeleteAllMsgCaption), {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
            return false;
    }
    // 5. The deletion, with the tree's updates suspended; the next object moves up to the
    // position of a deleted one.
    {
        query = findQuery();
        if (!query)
            return false;
        TKOM_Elementar* database = query->GetDataBaseKnoten();
        // The update scope uses the database node's handler, or the query's own if there is no
        // database node. It and the busy cursor end with this block, before the closing message
        // appears.
        TKTreeViewHandlerUpdate update(database ? database->TreeViewUI_Handler() : query->TreeViewUI_Handler());
        const TKBusyCursorScope busy;
        qsizetype i = 0;
        // A cancel takes effect between two objects. Those already deleted stay deleted, and the
        // function still goes on to report the kept ones.
        while (!progress.ActionCancelled()) {
            query = findQuery();
            if (!query || i >= query->Count())
                break;
            auto* object = ObjectAs<TKOMDB_Object>(query->ChildNode(i));
            auto* project = object ? ObjectAs<TKClass_DatabaseProject>(object->ProjektNeeded()) : nullptr;
            if (!project) {
                // A child that is no object, or has no project, must be stepped over, or the loop
                // would stay at this position.
                ++i;
                continue;
            }
            progress.SetActionTxtInc(object->UserClassName());
            query = findQuery();
            object = query && i < query->Count() ? ObjectAs<TKOMDB_Object>(query->ChildNode(i)) : nullptr;
            // The index can stay unchanged here: the next round ends the loop if the list became
            // too short, and steps over a child that is no object.
            if (!object)
                continue;
            // The count shows whether the node left the list. With 3 children and i = 0, a
            // deletion leaves 2 and i stays 0 for the one that moved up; if 3 remain, i becomes 1.
            const qsizetype before = query->Count();
            if (LocationCanBeDeleted(*project, qint16(object->LOC_ID()))) {
                query->DeleteLocation(object);
                query = findQuery();
                // A node that stayed is stepped over, so that the loop always ends.
                if (query && query->Count() >= before)
                    ++i;
            } else {
                ++i;
                ++KeptCount;
            }
        }
    }
    // The progress action is ended before the message, which would otherwise appear while it is
    // still running.
    action.Stop();
    if (KeptCount > 0)
        MsgBoxFmtResOK(kDeleteAllMsgKept, {KeptCount}, kDeleteAllMsgCaption, mtInformation);
    return true;
}
