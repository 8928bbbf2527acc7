#include "graphics/document/DocumentDisplay.h"

#include "documents/ADCDocumentOpener.h"
#include "documents/TADCObject.h"
#include "graphics/document/KolvexGraphicNotificationSink.h"

#include <exception>
#include <utility>

namespace DocumentDisplay_impl {
namespace {

TADCBrowseProc& BrowseProc()
{
    static TADCBrowseProc proc;
    return proc;
}

} // namespace
} // namespace DocumentDisplay_impl

bool TGraphMPlay::PlayDocument(const QString& FileName, bool DeleteAfterwards,
                               IKolvexGraphicNotificationSink* NotifyWindow)
{
    MsgWinHandle = NotifyWindow;
    AFileName = FileName;
    MustDeleteFile = DeleteAfterwards;
    bool handedOver = false;
    try {
        handedOver = !FileName.isEmpty() && ADC_OpenDocumentTarget(FileName);
    } catch (const std::exception&) {
        handedOver = false;
    }
    if (handedOver)
        Close();
    return handedOver;
}

void TGraphMPlay::Close()
{
    IsInPlay = false;
    IsInPause = false;
    AfterResume = false;
    InSetTrack = false;
    AFileName.clear();
    MustDeleteFile = false;
    if (MsgWinHandle)
        MsgWinHandle->PostGraphicNotification(ClosedNotification, 0);
}

bool ShowADCDocument(const TADCObject* Document, const QString& FileName)
{
    if (!Document || Document->IsNULL() || Document->IsADCL())
        return false;
    if (Document->IsURL()) {
        ADC_OpenDocumentTarget(FileName);
        return false;
    }
    // The page instruction after "|" of a PDF document's name has no portable form: the file
    // goes to the opener as it is.
    if (Document->IsPDF())
        return ADC_OpenDocumentTarget(FileName);
    TGraphMPlay player;
    if (player.PlayDocument(FileName, false, nullptr))
        return false;
    if (const TADCBrowseProc& browse = DocumentDisplay_impl::BrowseProc())
        browse(*Document, FileName);
    return false;
}

TADCBrowseProc SetADCBrowseProc(TADCBrowseProc Proc)
{
    return std::exchange(DocumentDisplay_impl::BrowseProc(), std::move(Proc));
}
