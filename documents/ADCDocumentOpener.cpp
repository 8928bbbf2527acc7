/*
 * Decides what may happen to a target stored in a document and then carries the decision out.
 * ADC_OpenDecision sorts the target into open, confirm or refuse without opening anything;
 * ADC_OpenDocumentTarget asks it first and then raises, asks the user or hands over. Links are
 * judged by their scheme alone, files by a chain of refusals in fileDecision that ends with the
 * viewable types. The hand-over goes through one replaceable function shared by the whole process,
 * with defaultOpen standing in while none is set.
 */
#include "documents/ADCDocumentOpener.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "ui/forms/files/KolvexProcessUtils.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

using namespace Qt::StringLiterals;

namespace ADCDocumentOpener_impl {
namespace {

constexpr quint16 kMsgFileNotOpened = 1044;
constexpr quint16 kMsgConfirmation = 1732;

// Types that run code when opened, whatever else they inherit (scripts inherit text/plain).
constexpr const char* kRunnableTypes[] = {
    "application/x-executable",      "application/x-sharedlib",        "application/x-pie-executable",
    "application/x-shellscript",     "application/x-desktop",          "application/x-ms-dos-executable",
    "application/x-msdownload",      "application/x-msi",              "application/x-ms-shortcut",
    "application/x-executable-script", "application/x-java-archive",   "application/x-java",
    "application/javascript",        "text/javascript",                "application/x-perl",
    "text/x-python",                 "text/x-python3",                 "application/x-ruby",
    "application/x-php",             "application/x-csh",              "application/x-powershell",
    "application/x-bat",             "application/x-appimage",         "application/vnd.appimage",
    "application/x-flatpak",         "application/vnd.flatpak.ref",    "application/x-deb",
    "application/x-rpm",             "application/vnd.microsoft.portable-executable",
};

// Viewable types: exact names and name prefixes.
constexpr const char* kViewableTypes[] = {
    "application/pdf", "text/plain", "text/csv", "text/html", "application/xhtml+xml", "application/xml",
    "text/xml", "application/rtf", "text/rtf", "application/msword", "application/vnd.ms-excel",
    "application/vnd.ms-powerpoint", "application/zip", "application/json", "application/postscript",
    "application/vnd.visio", "message/rfc822", "application/vnd.ms-outlook",
};
// The slash or dot at the end keeps a match to whole name parts, so image/ covers image/png but no
// other top-level type that merely begins with the same letters.
constexpr const char* kViewablePrefixes[] = {
    "image/", "audio/", "video/", "model/", "application/vnd.oasis.opendocument.",
    "application/vnd.openxmlformats-officedocument.",
};

// QMimeType::inherits is also true for the type's own name, so the lists need no separate test for
// equality.
bool inheritsAny(const QMimeType& type, const char* const* names, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (type.inherits(QString::fromLatin1(names[i])))
            return true;
    }
    return false;
}

// The exact names are tested through inheritance, which knows no prefixes; for those the names of
// the type and its ancestors are compared as text. A type image/png is on no exact list and passes
// by image/.
bool isViewable(const QMimeType& type)
{
    if (inheritsAny(type, kViewableTypes, std::size(kViewableTypes)))
        return true;
    QStringList names = type.allAncestors();
    names.prepend(type.name());
    for (const QString& name : std::as_const(names)) {
        for (const char* prefix : kViewablePrefixes) {
            if (name.startsWith(QString::fromLatin1(prefix)))
                return true;
        }
    }
    return false;
}

// The first check that fails sets the reason and ends the chain, so a missing file is reported as
// missing and never reaches the type tests. The reason pointer may be null.
TADCOpenDecision fileDecision(const QString& fileName, QString* reason)
{
    const auto refuse = [&](const QString& why) {
        if (reason)
            *reason = why;
        return adcod_Refuse;
    };
    const QFileInfo info(fileName);
    if (!info.isFile())
        return refuse(u"The file does not exist."_s);
    if (info.suffix().compare(u"desktop"_s, Qt::CaseInsensitive) == 0)
        return refuse(u"Desktop entries are not opened from documents."_s);
    // One exec bit is enough, whether of the owner, the group or others: a PDF with mode 755 is
    // refused here, one with mode 644 goes on.
    if (info.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther))
        return refuse(u"Executable files are not opened from documents."_s);
    const QMimeDatabase mimes;
    // Both the name and the content must pass: a script named ".pdf" is still a script.
    for (const QMimeType& type : {mimes.mimeTypeForFile(info, QMimeDatabase::MatchExtension),
                                  mimes.mimeTypeForFile(info, QMimeDatabase::MatchContent)}) {
        if (inheritsAny(type, kRunnableTypes, std::size(kRunnableTypes)))
            return refuse(u"Programs and scripts are not opened from documents (%1)."_s.arg(type.name()));
    }
    // Viewability comes after the runnable types on purpose: a shell script inherits text/plain,
    // which is on the viewable list, and would pass if this test stood first.
    const QMimeType byName = mimes.mimeTypeForFile(info, QMimeDatabase::MatchDefault);
    if (!isViewable(byName))
        return refuse(u"The file type %1 is not opened from documents."_s.arg(byName.name()));
    return adcod_Open;
}

// A static inside the function is built on first use, so a call made while other statics are still
// being set up finds a valid, empty function.
TADCOpenProc& installedProc()
{
    static TADCOpenProc proc;
    return proc;
}

// The two ways report failure differently: a link the desktop does not take becomes error 1044
// here, while a file leaves that to OpenWithAssociatedProgram.
void defaultOpen(const QString& target, bool isLink)
{
    if (!isLink) {
        OpenWithAssociatedProgram(target);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode)))
        throw EKolvexError::CreateResFmt(kMsgFileNotOpened, {target});
}

// A link with a scheme of its own: not a plain path and not a drive letter ("C:\...").
bool isLink(const QString& target, QUrl& url)
{
    url = QUrl(target, QUrl::StrictMode);
    return url.isValid() && url.scheme().size() > 1 && !url.isLocalFile();
}

} // namespace
} // namespace ADCDocumentOpener_impl

TADCOpenDecision ADC_OpenDecision(const QString& Target, QString* Reason)
{
    using namespace ADCDocumentOpener_impl;
    if (Reason)
        Reason->clear();
    const QString target = Target.trimmed();
    QUrl url(target, QUrl::StrictMode);
    // File URLs must be caught before isLink, which answers false for them; otherwise the whole
    // URL text would be taken for a path at the end.
    if (url.isValid() && url.isLocalFile())
        return fileDecision(url.toLocalFile(), Reason);
    if (isLink(target, url)) {
        const QString scheme = url.scheme().toLower();
        // A mailto: target gets adcod_Confirm, while docs/a.pdf has no scheme and is judged as a
        // file below.
        return scheme == u"http"_s || scheme == u"https"_s ? adcod_Open : adcod_Confirm;
    }
    return fileDecision(target, Reason);
}

bool ADC_OpenDocumentTarget(const QString& Target)
{
    using namespace ADCDocumentOpener_impl;
    QString reason;
    const TADCOpenDecision decision = ADC_OpenDecision(Target, &reason);
    if (decision == adcod_Refuse) {
        EKolvexError error = EKolvexError::CreateResFmt(kMsgFileNotOpened, {Target});
        error.AddErrorLine(reason);
        throw error;
    }
    // Trimmed in the same way as in ADC_OpenDecision, so that the text handed over is the text
    // that was judged.
    const QString target = Target.trimmed();
    QUrl url;
    const bool link = isLink(target, url);
    // Any answer other than Yes leaves with false before the target is handed over.
    if (decision == adcod_Confirm &&
        KolvexInteraction().Ask(u"The document links to\n\n%1\n\nwhich is opened by another program. Open it?"_s.arg(target),
                                GetResMessage(kMsgConfirmation), {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return false;
    QUrl local(target, QUrl::StrictMode);
    const QString handOver = !link && local.isValid() && local.isLocalFile() ? local.toLocalFile() : target;
    if (const TADCOpenProc& proc = installedProc())
        proc(handOver, link);
    else
        defaultOpen(handOver, link);
    return true;
}

TADCOpenProc SetADCOpenProc(TADCOpenProc Proc)
{
    // The old function is moved out before the new one takes its place, so a caller can keep it
    // and put it back later.
    TADCOpenProc previous = std::move(ADCDocumentOpener_impl::installedProc());
    ADCDocumentOpener_impl::installedProc() = std::move(Proc);
    return previous;
}
