// The document manager's editing of a document in the desktop's program and its graphic
// documents in the graphics window. The desktop's program runs apart: the opener returns as
// soon as it has handed the file over, so the edit ends when the user says so, and the
// changes are found by the file's time, size and, for data held in the database, content.
#include "documents/manager/Meth_ADCManager.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexStream.h"
#include "db/project/PJ_TC.h"
#include "documents/ADCDocumentOpener.h"
#include "documents/TADCObject.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtWidgets/QWidget>

using namespace Qt::StringLiterals;

namespace Meth_ADCManager_Open_impl {
namespace {

constexpr quint16 kMsgBeingEdited = 2881;
constexpr quint16 kMsgCloseTheDocument = 2895;
constexpr quint16 kMsgUseCancel = 2896;
constexpr quint16 kMsgCaptionClose = 2884;
constexpr quint16 kMsgDataChanged = 2883;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgFinishedEditing = 15501;
constexpr quint16 kMsgStillEditing = 15502;

bool isGraphicType(const TADCObject& Document)
{
    return Document.IsFileType(u"KLO"_s) || Document.IsFileType(u"KGF"_s) || Document.IsFileType(u"KLL"_s);
}

// The file is read through the hash instead of being loaded whole. An empty result means it could
// not be opened: at the start of an edit this switches the content check off, at the end it
// differs from the stored hash and counts as a change.
QByteArray fileHash(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

} // namespace
} // namespace Meth_ADCManager_Open_impl

// Starts an edit and records what CheckOLEEditing later compares against. Graphic documents take
// the other path and leave this record untouched.
void TADCMan::BTOLEClick()
{
    using namespace Meth_ADCManager_Open_impl;
    if (!CanLeaveDocument())
        return;
    TADCObject* document = SelectedDocument();
    if (!document || !TheDatabase)
        return;
    if (isGraphicType(*document)) {
        OpenInGraphicsWindow(*document);
        return;
    }
    // Preparing comes before any OLE field is set, so an exception here leaves the earlier record
    // as it was.
    const QString file = TheDatabase->DOCUMENTS_ADCPrepareOLE(*document, false);
    const QFileInfo info(file);
    OLEADCObject = document;
    OLEFileName = file;
    // Time, size and hash must be taken before the program starts; taken later, they could already
    // include the user's first save and hide it.
    OLEFileAge = info.lastModified();
    OLEFileSize = info.size();
    // The hash is kept only for data held in the database. Linked files are judged by time and
    // size alone.
    OLEFileHash = document->StoredInDB() ? fileHash(file) : QByteArray();
    try {
        ADC_OpenDocumentTarget(file);
    } catch (...) {
        // Nothing was opened, so the record is withdrawn; otherwise CheckOLEEditing would ask
        // about an edit that never began.
        OLEADCObject = nullptr;
        OLEFileName.clear();
        throw;
    }
}

// Returns true when no edit is running or the edit has been settled, and false when it must go on:
// the user is still editing, cancels, or the data could not be taken back. The question comes
// before the comparison, because the file is final only once the user has finished.
bool TADCMan::CheckOLEEditing()
{
    using namespace Meth_ADCManager_Open_impl;
    TADCObject* document = OLEADCObject;
    if (!document || OLEFileName.isEmpty() || !TheDatabase)
        return true;
    // 1. The program may still have the file open: the user says whether the edit is over.
    const QString text = GetResMessageFmt(kMsgBeingEdited, {document->ADC_NAME}) + u'\n' +
                         GetResMessage(kMsgCloseTheDocument) + u"\n\n"_s + GetResMessage(kMsgUseCancel);
    // Any answer other than mrOk counts as still editing.
    if (MsgBoxAskCaptions(text, GetResMessage(kMsgCaptionClose), {mbOK, mbCancel}, mbOK, mtInformation,
                          {{mbOK, GetResMessage(kMsgFinishedEditing)}, {mbCancel, GetResMessage(kMsgStillEditing)}}) !=
        mrOk)
        return false;
    // 2.
    const QFileInfo info(OLEFileName);
    // The tests run from cheap to costly: the file is hashed again only when time and size both
    // match. That catches an edit that kept the length and the time stamp.
    const bool changed = info.lastModified() != OLEFileAge || info.size() != OLEFileSize ||
                         (!OLEFileHash.isEmpty() && fileHash(OLEFileName) != OLEFileHash);
    // The prepared data is dropped first so that the document is prepared afresh from its new
    // state. A failure is reported, and the preview and labels are refreshed all the same.
    const auto renew = [this, document] {
        document->UnPrepareData();
        try {
            TheDatabase->DOCUMENTS_ADCPrepare(*document, 0);
        } catch (...) {
            HandleCurrentException(this);
        }
        PreviewMonitor->update();
        ShowDocumentInfo(true);
    };
    // 4. A linked file: its new state shown.
    if (!document->StoredInDB()) {
        if (changed)
            renew();
        return true;
    }
    // 3. Data held in the database: taken back on request; the temporary copy goes.
    if (changed) {
        const TModalResult answer = MsgBoxAskCaptions(GetResMessageFmt(kMsgDataChanged, {document->ADC_NAME}),
                                                      GetResMessage(kMsgConfirmation), {mbYes, mbNo, mbCancel}, mbYes,
                                                      mtConfirmation, {});
        // Cancel keeps the copy and the edit. No falls through to the end, where the copy is
        // deleted and the changes with it.
        if (answer == mrCancel)
            return false;
        if (answer == mrYes) {
            try {
                QFile file(OLEFileName);
                if (!file.open(QIODevice::ReadOnly))
                    throw EKolvexError::CreateResFmt(1632, {OLEFileName});
                const QByteArray data = file.readAll();
                file.close();
                // A refused update or an exception returns before the copy is removed, so the
                // user's changes are still on disk.
                if (!TheDatabase->DOCUMENTS_UpdateDocumentData(*document, data, info.lastModified()))
                    return false;
            } catch (...) {
                HandleCurrentException(this);
                return false;
            }
            // The copy goes only after the database has taken the data. The node, this page and a
            // running graphics window are told afterwards, so they meet the new data.
            QFile::remove(OLEFileName);
            if (TheDataBaseNode)
                TheDataBaseNode->ADCObjectOLEChange(*document);
            renew();
            if (auto* graphics = RunningMethodWindow<IKolvexGraphicsWindow>(CWT_GrfMain))
                graphics->ADCDataChanged(TheDatabase);
            return true;
        }
    }
    QFile::remove(OLEFileName);
    return true;
}

// The document is loaded into the graphics window before the start of that window is queued with
// the handler. Without a main window, handler or graphics window it returns early, with nothing
// queued and the modal result unset.
void TADCMan::OpenInGraphicsWindow(TADCObject& Document)
{
    IKolvexMainWindow* main = KolvexMainWindow();
    TKolvexMethodHandler* handler = main ? main->GetMethodHandler() : nullptr;
    if (!handler)
        return;
    IKolvexGraphicsWindow* graphics = handler->GraphicMethodNeeded();
    if (!graphics)
        return;
    graphics->ADCLoadDocument(Document);
    handler->StartupMethods.append(TK3_StartupMethod{kmc_StartMethod, CWT_GrfMain});
    SetModalResult(mrOk);
}
