// Layout-list pages: the surface shows one layout of a layout list at a time.
#include "graphics/window/frames/Grform.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/window/TK_QVLayouts.h"
#include "graphics/window/frames/Dlg_Grf_SelectLayoutFromLayoutList.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/frames/TKolvexClassEditPanel.h"

namespace Grform_LayoutList_impl {
namespace {

constexpr quint16 kMsgNoLayouts = 1590;
constexpr qsizetype kMaxLayoutNameLength = 1024;

const QString& registryKey()
{
    static const QString key = QStringLiteral("ChildWindows\\GRFMAIN");
    return key;
}

const QString& registrySection()
{
    static const QString section = QStringLiteral("LayoutList");
    return section;
}

QString storedReport()
{
    return ReadSystemRegistryString(registryKey(), registrySection(), QStringLiteral("Report"), QString());
}

void storeReport(const QString& name)
{
    WriteSystemRegistryString(registryKey(), registrySection(), QStringLiteral("Report"), name);
}

// The rest of the name after the prefix, compared in upper case; false without the prefix.
bool afterPrefix(const QString& name, const QString& prefix, QString& rest)
{
    if (!name.toUpper().startsWith(prefix))
        return false;
    rest = name.mid(prefix.size(), kMaxLayoutNameLength);
    return true;
}

} // namespace
} // namespace Grform_LayoutList_impl

TKClass_LayoutList* TKGPaintForm::LayoutList() const
{
    return ObjectAs<TKClass_LayoutList>(GRFLayLst);
}

void TKGPaintForm::InitLayoutListPage(const QString& FileName, QIODevice* S, qint32 LayoutNr,
                                      IKolvexGraphicNotificationSink* AMsgWinHandle)
{
    using namespace Grform_LayoutList_impl;
    TKClass_LayoutList* previous = LayoutList();
    TKClass_LayoutList* list = previous;
    if (!list || list->ClassFileName().compare(FileName, Qt::CaseInsensitive) != 0) {
        TKOwned<TKClass_LayoutList> loaded = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
        try {
            if (S)
                loaded->LoadKolvexClassFromStream(S);
            else
                loaded->LoadKolvexClassFromFile(FileName, true);
        } catch (...) {
            // The page is left without a list.
            CheckCloseLayoutListPage();
            throw;
        }
        loaded->SetClassFileName(FileName);
        // The layout of the list shown before goes with its list.
        CheckCloseLayoutListPage();
        list = loaded.release();
        GRFLayLst = list;
    }
    if (list->LayoutCount() == 0) {
        CheckCloseLayoutListPage();
        throw EKolvexError::CreateResFmt(kMsgNoLayouts, {FileName});
    }
    TKClass_Graphic* layout = list->GetLayoutByLListID(LayoutNr, true);
    if (layout != GGraphic())
        SetLayoutListGraphic(layout);
    SetMsgWinHandle(AMsgWinHandle);
    layout->K4_ResetAllSelection();
    layout->LoadUsedSgnTabs();
    ZoomToPage();
    list->ActLayoutNumb = layout->LListID();
    CheckIsReport(layout->LListID());
}

void TKGPaintForm::OpenLayoutListFile(const QString& FileName, IKolvexGraphicNotificationSink* AMsgWinHandle)
{
    using namespace Grform_LayoutList_impl;
    const qint32 layoutNr = IsDefaultLayoutList(FileName)
                                ? ReadSystemRegistryInteger(registryKey(), registrySection(), QStringLiteral("Index"), 0)
                                : 0;
    InitLayoutListPage(FileName, nullptr, layoutNr, AMsgWinHandle);
}

void TKGPaintForm::ChangeLayout(qint32 NewLayoutNumb, IKolvexGraphicNotificationSink* AMsgWinHandle)
{
    using namespace Grform_LayoutList_impl;
    TKClass_LayoutList* list = LayoutList();
    if (!list)
        return;
    TKClass_Graphic* layout = list->GetLayoutByLListID(NewLayoutNumb, true);
    if (!layout)
        return;
    if (Graphic_BadGraph())
        list->BadLayoutList = true;
    // The layout shown gives up its object.
    if (GGraphic())
        SetObjectToFirstFrame(nullptr);
    if (layout != GGraphic())
        SetLayoutListGraphic(layout);
    layout->K4_ResetAllSelection();
    layout->LoadUsedSgnTabs();
    SetMsgWinHandle(AMsgWinHandle);
    list->ActLayoutNumb = layout->LListID();
    if (IsDefaultList())
        WriteSystemRegistryInteger(registryKey(), registrySection(), QStringLiteral("Index"), NewLayoutNumb);
}

void TKGPaintForm::CheckIsReport(qint32 LayoutLLID)
{
    using namespace Grform_LayoutList_impl;
    const TKClass_LayoutList* list = LayoutList();
    if (!list) {
        ActReport = -1;
        return;
    }
    const qsizetype index = list->Reports()->GetReportIdxByName(storedReport());
    if (index < 0)
        return;
    if (list->Reports()->Report(index)->LayoutIDs()->HasID(quint32(LayoutLLID))) {
        ActReport = qint32(index);
    } else {
        ActReport = -1;
        storeReport(QString());
    }
}

qint32 TKGPaintForm::TrySetLayoutByName(const QString& AName)
{
    using namespace Grform_LayoutList_impl;
    const TKClass_LayoutList* list = LayoutList();
    if (!list)
        return -1;
    QString rest;
    if (afterPrefix(AName, QStringLiteral("LAYOUT:"), rest))
        return list->GetLListIDByName(rest);
    if (afterPrefix(AName, QStringLiteral("REPORT:"), rest)) {
        ActReport = qint32(list->Reports()->GetReportIdxByName(rest));
        if (ActReport < 0)
            return -1;
        storeReport(rest);
        return list->GetFirstLayoutIdxOfReport(qsizetype(ActReport));
    }
    return -1;
}

bool TKGPaintForm::LayoutHasSFrames() const
{
    const TKClass_GraphicObjects* objects = GGraphic() ? GGraphic()->GetGraphicObjects() : nullptr;
    return objects && objects->CountChildClasses(ClassOf<TKClass_SObjectFrame>()) > 0;
}

bool TKGPaintForm::LayoutHasMFrames() const
{
    const TKClass_GraphicObjects* objects = GGraphic() ? GGraphic()->GetGraphicObjects() : nullptr;
    return objects && objects->CountChildClasses(ClassOf<TKClass_MObjectFrame>()) > 0;
}

bool TKGPaintForm::IsLayoutListPageWithSingleFrames() const
{
    return IsLayoutListPage() && LayoutHasSFrames();
}

void TKGPaintForm::SetNewLayout(qint32 NewLayoutNumb, IKolvexGraphicDataNode* KOMClass)
{
    ChangeLayout(NewLayoutNumb, MsgWinHandle());
    SetObjectToFirstFrame(KOMClass);
    SetGraphic_BadGraph(false);
    ZoomToPage();
}

void TKGPaintForm::SetLayListLayoutByDesc(const QString& LocTypeDesc)
{
    const TKClass_LayoutList* list = LayoutList();
    const TKClass_KolvexConfig* config = ProgramConfig();
    if (!list || !config)
        return;
    const qint32 id = list->GetLListIDByName(config->LayoutTypesList.Values(LocTypeDesc));
    if (id < 0)
        return;
    if (!GGraphic() || qint32(GGraphic()->LListID()) != id)
        ChangeLayout(id, MsgWinHandle());
    CheckIsReport(id);
}

void TKGPaintForm::ConfigureLayoutList()
{
    TKClass_LayoutList* list = LayoutList();
    if (!list)
        return;
    const qint32 shown = GGraphic() ? qint32(GGraphic()->LListID()) : -1;
    if (GGraphic())
        SetObjectToFirstFrame(nullptr);
    IKolvexGraphicNotificationSink* sink = MsgWinHandle();
    if (GGraphic())
        GGraphic()->SetMsgWinHandle(nullptr);
    DocumentReplaced();
    GraphToNull();
    FullScreenRedraw();
    struct TShowAgain {
        TKGPaintForm* Surface;
        TKClass_LayoutList* List;
        qint32 Id;
        IKolvexGraphicNotificationSink* Sink;
        ~TShowAgain()
        {
            if (TKClass_Graphic* layout = List->GetLayoutByLListID(Id, true)) {
                Surface->SetLayoutListGraphic(layout);
                Surface->SetMsgWinHandle(Sink);
                List->ActLayoutNumb = layout->LListID();
            }
        }
    } showAgain{this, list, shown, sink};
    if (EditPropertiesDialog(list, QString(), nullptr, GetDialogCenterPoint(), ewpt_Center, {}, -1, -1, -1))
        list->BadLayoutList = true;
}

TKClass_LayoutReport* TKGPaintForm::FillPrintLL(TK_Kolvex& LL, qint32& FrameCount, bool& EqualReportPageSizes) const
{
    EqualReportPageSizes = true;
    FrameCount = 0;
    const TKClass_LayoutList* list = LayoutList();
    TKClass_LayoutReport* report = GetActReport();
    if (list && report && report->LayoutIDs()->Count() > 0) {
        const TKClass_IDList* ids = report->LayoutIDs();
        for (qsizetype i = 0; i < ids->Count(); ++i) {
            if (TKClass_Graphic* layout = list->GetLayoutByLListID(qint32(ids->GetID(i)), false))
                LL.Insert(layout->GetCopy(true, false).release());
        }
        FrameCount = 1;
        EqualReportPageSizes = list->EqualReportPageSizes(report);
        return report;
    }
    if (GGraphic()) {
        LL.Insert(GGraphic()->GetCopy(true, false).release());
        const TKClass_GraphicObjects* objects = GGraphic()->GetGraphicObjects();
        FrameCount = objects ? qint32(objects->CountChildClasses(ClassOf<TKClass_SObjectFrame>())) : 0;
    }
    return nullptr;
}

qint32 TKGPaintForm::CallLayoutListManager(const QPoint& LeftTopPos)
{
    TKClass_LayoutList* list = LayoutList();
    if (!list)
        return -1;
    qint32 id = GGraphic() ? qint32(GGraphic()->LListID()) : -1;
    qint32 report = ActReport;
    if (!ShowLayoutSelectionDialog(list, id, report, LeftTopPos))
        return -1;
    ActReport = report;
    return id;
}

qint32 TKGPaintForm::AddToLayoutList(TKGPaintForm* FromWin, const QString& ReserveName)
{
    TKClass_LayoutList* list = LayoutList();
    TKClass_Graphic* source = FromWin ? FromWin->GGraphic() : nullptr;
    if (!list || !source)
        return -1;
    TKOwned<TKClass_Graphic> copy = source->GetCopy(true, source->IsInLayoutList());
    if (copy->Description().isEmpty())
        copy->SetDescription(ReserveName);
    const qint32 id = list->AddLayout(std::move(copy));
    CheckIsReport(id);
    return id;
}

void TKGPaintForm::DeleteLayoutInLayoutList(qint32 ANumb)
{
    if (TKClass_LayoutList* list = LayoutList()) {
        if (TKClass_Graphic* layout = list->GetLayoutByLListID(ANumb, false); layout && layout == GGraphic())
            GraphToNull();
        list->DeleteLayout(quint16(ANumb));
    }
}

qint32 TKGPaintForm::GetAnyOtherLayoutID() const
{
    const TKClass_LayoutList* list = LayoutList();
    return list && GGraphic() ? list->GetAnyOtherLayoutID(GGraphic()->LListID()) : -1;
}

qint32 TKGPaintForm::ActLayoutNumbofLayoutList() const
{
    const TKClass_LayoutList* list = LayoutList();
    return list ? list->ActLayoutNumb : 0;
}

qint32 TKGPaintForm::LayoutListLayoutCount() const
{
    const TKClass_LayoutList* list = LayoutList();
    return list ? qint32(list->LayoutCount()) : 0;
}

void TKGPaintForm::SetLayoutListFileName(const QString& AName)
{
    if (TKClass_LayoutList* list = LayoutList())
        list->SetClassFileName(AName);
}

void TKGPaintForm::SetLayoutListADCName(const QString& AName)
{
    if (TKClass_LayoutList* list = LayoutList())
        list->ADCName = AName;
}

void TKGPaintForm::SetBadLayoutList(bool Value)
{
    if (TKClass_LayoutList* list = LayoutList())
        list->BadLayoutList = Value;
}

bool TKGPaintForm::IsSystemKLL() const
{
    const TKClass_LayoutList* list = LayoutList();
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return list && system && system->FileIsSystemLayoutList(list->ClassFileName());
}

bool TKGPaintForm::IsDefaultList() const
{
    const TKClass_LayoutList* list = LayoutList();
    return list && IsDefaultLayoutList(list->ClassFileName());
}

bool TKGPaintForm::CanClosePage() const
{
    if (const TKClass_LayoutList* list = LayoutList())
        return IsSystemKLL() || (!Graphic_BadGraph() && !list->BadLayoutList);
    return !Graphic_BadGraph();
}

void TKGPaintForm::CheckCloseLayoutListPage()
{
    TKClass_LayoutList* list = LayoutList();
    if (!list) {
        GRFLayLst = nullptr;
        return;
    }
    if (GraphicOwnership() == TKGraphicOwnership::LayoutList) {
        if (GGraphic()) {
            GGraphic()->SetMsgWinHandle(nullptr);
            // The layout kept by the list gives up its object, without progress; the list is
            // freed whatever happens.
            try {
                SetObjectToFirstFrame(nullptr, false);
            } catch (...) {
            }
        }
        DocumentReplaced();
        GraphToNull();
    }
    GRFLayLst = nullptr;
    list->Free();
}

void TKGPaintForm::StoreLayoutList(const QString& FileName)
{
    using namespace Grform_LayoutList_impl;
    TKClass_LayoutList* list = LayoutList();
    if (!list)
        return;
    list->SaveToFileExt(FileName);
    SetGraphic_BadGraph(false);
    if (IsDefaultList())
        WriteSystemRegistryString(registryKey(), registrySection(), QStringLiteral("Default"), list->ClassFileName());
    // An overview that shows this list is saved and freed, so that it is rebuilt with it.
    QVLayoutListStored(list->ClassFileName());
}

void TKGPaintForm::StoreLayoutListToStream(QIODevice* S)
{
    if (TKClass_LayoutList* list = LayoutList())
        list->SaveKolvexClassToStream(S);
}

TKClass_LayoutReport* TKGPaintForm::GetActReport() const
{
    const TKClass_LayoutList* list = LayoutList();
    if (!list || ActReport < 0 || ActReport >= list->Reports()->Count())
        return nullptr;
    return list->Reports()->Report(ActReport);
}

void TKGPaintForm::CheckEmptyReport()
{
    const TKClass_LayoutReport* report = GetActReport();
    if (!report || report->LayoutIDs()->Count() == 0)
        ActReport = -1;
}

bool TKGPaintForm::CanPrintReport() const
{
    const TKClass_LayoutReport* report = GetActReport();
    return report && report->LayoutIDs()->Count() > 0;
}

qint32 TKGPaintForm::GetReportLayoutIdx(bool Wie) const
{
    const TKClass_LayoutReport* report = GetActReport();
    if (!report || !GGraphic())
        return -1;
    const TKClass_IDList* ids = report->LayoutIDs();
    const qsizetype at = ids->IndexOfID(GGraphic()->LListID());
    const qsizetype next = at < 0 ? (Wie ? 0 : -1) : (Wie ? at + 1 : at - 1);
    return next >= 0 && next < ids->Count() ? qint32(next) : -1;
}

qint32 TKGPaintForm::ChangeReportLayout(bool Wie)
{
    const qint32 index = GetReportLayoutIdx(Wie);
    return index >= 0 ? qint32(GetActReport()->LayoutIDs()->GetID(index)) : -1;
}
