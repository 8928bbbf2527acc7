// The graphics window's pages of archive documents.

#include "graphics/window/frames/GRFMain.h"

#include "core/messages/EKolvexError.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjectTypeDefs.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/window/frames/Grform.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QTabWidget>

// The tests run in order of precedence: no page, a running section, a layout list, a layout, then
// a plain graphic. Archive only picks the archive variant of the last three, so a page with Layout
// and Archive set gives grfad_dblayout, and LayoutList wins if Layout is set as well.
TGRFADCAddType GRFPageKind(bool HasPage, bool SectionRunning, bool LayoutList, bool Layout, bool Archive)
{
    if (!HasPage)
        return grfad_unknown;
    if (SectionRunning)
        return grfad_AssistentRunning;
    if (LayoutList)
        return Archive ? grfad_dblayoutlist : grfad_layoutlist;
    if (Layout)
        return Archive ? grfad_dblayout : grfad_layout;
    return Archive ? grfad_dbgrafik : grfad_grafik;
}

TGRFADCAddType TGRF_MAIN::GetGRFADCAddType() const
{
    TGRF_Page* page = ActivePage();
    if (!page)
        return grfad_unknown;
    // No cross section is constructed before sections exist.
    return GRFPageKind(true, false, page->GRFWin->GRFLayLst != nullptr, page->GRFWin->Graphic_IsLayout(), page->IsADCPage());
}

bool TGRF_MAIN::ADCCanAddGrafik(TPJO_Database* DataBase, TADCAddGraphic& GrafikData)
{
    // Cleared first because the result is read from this pointer at the end; data left over from
    // the caller would otherwise count as success.
    GrafikData.GraphicData.reset();
    GrafikData.AddType = GetGRFADCAddType();
    TGRF_Page* page = ActivePage();
    if (!page || !DataBase || GrafikData.AddType == grfad_unknown || GrafikData.AddType == grfad_AssistentRunning)
        return false;
    TADCAddObjectInfo info;
    DataBase->DOCUMENTS_GetTypeInfo(GrafikData.AddsLayout() ? QStringLiteral("KLO") : QStringLiteral("KGF"), info);
    // The graphic is fetched only if the database accepts documents of this type; otherwise the
    // pointer stays empty and the result is false.
    if (info.CanAdd)
        page->GRFWin->GetAddADCGrafData(GrafikData, page->ADCObject.get());
    return GrafikData.GraphicData != nullptr;
}

// A document is identified by database and id together, since the same id can occur in two
// databases. Returns the first matching page, or -1.
qsizetype TGRF_MAIN::FindDocumentPage(const TPJO_Database* DataBase, qint32 ADC_ID) const
{
    for (qsizetype i = 0; i < GRFPages.Count(); ++i) {
        const TADCObject* object = GRFPages.Page(i)->ADCObject.get();
        if (object && object->ADC_DB == DataBase && object->ADC_ID == ADC_ID)
            return i;
    }
    return -1;
}

TKGPaintForm* TGRF_MAIN::ADCLoadDocument(const TADCObject& ADCObject)
{
    return ADCLoadDocument(ADCObject, {});
}

// Opens the document on a page and returns its surface. Null means it was already open and its
// page has been brought to the front, in which case Instance goes unused. A failure while loading
// is thrown on to the caller.
TKGPaintForm* TGRF_MAIN::ADCLoadDocument(const TADCObject& ADCObject, TKOwned<TKClass_Graphic> Instance)
{
    if (const qsizetype shown = FindDocumentPage(ADCObject.ADC_DB, ADCObject.ADC_ID); shown >= 0) {
        PageCt->setCurrentIndex(int(shown));
        return nullptr;
    }
    TPropConnectionGuard stop(this);
    TGRF_Page* page = ActivePage();
    // The active page is reused only when it is blank: no layout list, no bad graph, no objects
    // and no archive document. Otherwise a new page is made, so open work is not overwritten.
    if (!page || page->GRFWin->GRFLayLst || page->GRFWin->Graphic_BadGraph() ||
        (page->GRFWin->GGraphic() && page->GRFWin->GGraphic()->GetGraphicObjects()->Count() > 0) || page->IsADCPage())
        page = DoFileNew(false);
    TKGPaintForm* surface = page->GRFWin;
    try {
        // The page keeps its own copy, so unloading data below does not touch the caller's object.
        page->ADCObject = ADCObject.GetCopy();
        page->ADCObject->UnPrepareData();
        const QString realName = ADCObject.ADC_DB ? ADCObject.ADC_DB->DOCUMENTS_GetADCRealFileName(ADCObject.GetStoredFileName())
                                                  : ADCObject.GetStoredFileName();
        // Tested before Instance, so a layout list is read from its stream even if an instance was
        // passed.
        if (ADCObject.IsFileType(QStringLiteral("KLL"))) {
            // A layout list of the archive: a layout-list page under the archive's name.
            if (!page->ADCObject->ADC_DATA)
                throw EKolvexError::CreateRes(2886);
            page->ADCObject->ADC_DATA->seek(0);
            surface->InitLayoutListPage(realName, page->ADCObject->ADC_DATA.get(), 0, this);
            surface->SetLayoutListADCName(ADCObject.ADC_NAME);
            page->ADCObject->UnLoadData();
        } else if (Instance) {
            surface->AssignGraphicInstance(std::move(Instance), realName);
        } else {
            if (!page->ADCObject->ADC_DATA)
                throw EKolvexError::CreateRes(2886);
            // The stream may have been read before, so it is rewound before loading.
            page->ADCObject->ADC_DATA->seek(0);
            surface->LoadGraphFromStream(page->ADCObject->ADC_DATA.get(), true, realName,
                                         ADCObject.ADC_DB ? ADCObject.ADC_DB->DatabaseName() : QString());
            page->ADCObject->UnLoadData();
        }
    } catch (...) {
        // A page whose loading failed would be left half filled, so it is removed, even if it was
        // the reused blank one.
        RemoveGraphicPage(GRFPages.IndexOf(page));
        throw;
    }
    PostMainWindowCommand(kmc_RefreshMethodList, 0);
    SetControlText();
    surface->EXCEPTION_Show();
    return surface;
}

bool TGRF_MAIN::ADCUsedInMethod(TPJO_Database* DataBase, qint32 ADC_ID) const
{
    return FindDocumentPage(DataBase, ADC_ID) >= 0;
}

// Closes the pages of this database one by one and stops at the first that refuses. Pages closed
// before that stay closed: with matching pages 1 and 3, a refusal by 1 returns false after 3 has
// gone.
bool TGRF_MAIN::ADCCanDatabaseClose(TPJO_Database* DataBase)
{
    TPropConnectionGuard stop(this);
    bool result = true;
    // Runs backwards because removing a page shifts the indices of those behind it.
    for (qsizetype i = GRFPages.Count() - 1; i >= 0; --i) {
        TGRF_Page* page = GRFPages.Page(i);
        if (!page->IsADCPage() || page->ADCObject->ADC_DB != DataBase)
            continue;
        // CanCloseActivePage asks the current page, so the page has to be made current first.
        PageCt->setCurrentIndex(int(i));
        if (!CanCloseActivePage()) {
            result = false;
            break;
        }
        RemoveGraphicPage(i);
    }
    // Also runs after a refusal, since some pages may already have been removed.
    SetControlStatus();
    SetControlText();
    PostMainWindowCommand(kmc_RefreshMethodList, 0);
    return result;
}

// Removes the pages of the project's documents without asking CanCloseActivePage, unlike closing a
// database.
void TGRF_MAIN::ADCProjectDelete(TPJO_Database* DataBase, const QString& PRJID)
{
    TPropConnectionGuard stop(this);
    for (qsizetype i = GRFPages.Count() - 1; i >= 0; --i) {
        const TADCObject* object = GRFPages.Page(i)->ADCObject.get();
        if (object && object->ADC_DB == DataBase && object->ADC_PRJID == PRJID)
            RemoveGraphicPage(i);
    }
}

bool TGRF_MAIN::ADCUsedInMethod(TKOMDB_Database* DataBase, qint32 ADC_ID)
{
    return DataBase && ADCUsedInMethod(DataBase->GetPPJO_Database(), ADC_ID);
}

bool TGRF_MAIN::ADCCanDatabaseClose(TKOMDB_Database* DataBase)
{
    // A null database has no pages that could object, so closing is allowed.
    return !DataBase || ADCCanDatabaseClose(DataBase->GetPPJO_Database());
}

void TGRF_MAIN::ADCProjectDelete(TKOMDB_Database* DataBase, const QString& PRJID)
{
    if (DataBase)
        ADCProjectDelete(DataBase->GetPPJO_Database(), PRJID);
}
