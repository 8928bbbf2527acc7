#include "graphics/document/DocumentDisplay.h"

#include "documents/ADCDocumentOpener.h"
#include "documents/TADCObject.h"

#include <exception>
#include <utility>

namespace DocumentDisplay_impl {
namespace {

TADCBrowseProc& BrowseProc()
{
    static TADCBrowseProc proc;
    return proc;
}

TADCMediaPlayProc& MediaPlayProc()
{
    static TADCMediaPlayProc proc;
    return proc;
}

} // namespace
} // namespace DocumentDisplay_impl

bool ShowADCDocument(const TADCObject* Document, const QString& FileName)
{
    using namespace DocumentDisplay_impl;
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
    if (const TADCMediaPlayProc& play = MediaPlayProc(); play && !FileName.isEmpty() && play(FileName))
        return false;
    bool handedOver = false;
    try {
        handedOver = !FileName.isEmpty() && ADC_OpenDocumentTarget(FileName);
    } catch (const std::exception&) {
        handedOver = false;
    }
    if (!handedOver)
        if (const TADCBrowseProc& browse = BrowseProc())
            browse(*Document, FileName);
    return false;
}

TADCBrowseProc SetADCBrowseProc(TADCBrowseProc Proc)
{
    return std::exchange(DocumentDisplay_impl::BrowseProc(), std::move(Proc));
}

TADCMediaPlayProc SetADCMediaPlayProc(TADCMediaPlayProc Proc)
{
    return std::exchange(DocumentDisplay_impl::MediaPlayProc(), std::move(Proc));
}
