#pragma once

// Showing archive documents that a graphic cannot draw as a picture: web links and PDF files go
// to the desktop through the program's one document opener (ADC_OpenDocumentTarget), any other
// document to the player, which hands it to the same opener; what the opener does not take is
// shown by the document browser of the graphic document frames (HTML, plain text and pictures
// only).

#include <QtCore/QString>

#include <functional>

class IKolvexGraphicNotificationSink;
class TADCObject;

// The player of media documents. There is no player window on this platform: a document is
// handed to the desktop's program for its type, and the player counts as closed at once.
class TGraphMPlay {
public:
    // The notification code the player posts to its window when it closed (argument 0).
    static constexpr quint16 ClosedNotification = 18;

    QString AFileName;
    bool MustDeleteFile = false;
    bool IsInPlay = false;
    bool IsInPause = false;
    bool AfterResume = false;
    bool InSetTrack = false;
    // The window told when the player closed; not owned.
    IKolvexGraphicNotificationSink* MsgWinHandle = nullptr;

    // Hands the file to the document opener; whether it was handed over (a refused or declined
    // file, or any failure, gives false). Handed over, the player closes. A temporary copy is
    // never deleted here: the session's temporary folder keeps it until the program ends.
    bool PlayDocument(const QString& FileName, bool DeleteAfterwards, IKolvexGraphicNotificationSink* NotifyWindow);
    // Playing starts in the desktop's program; nothing is left to do here.
    void CallPlay() {}
    // The state flags cleared, the file forgotten, and command 18 (argument 0) posted to the
    // window to notify.
    void Close();
};

// Shows the document with the file name of its content (a temporary or linked file, or the
// address of a web link): nothing for none, a NULL entry or a link to another document; a web
// link and a PDF file go to the document opener; anything else to the player and, when the
// player does not take it, to the document browser. True only when a PDF file was handed over.
// A refused target raises the opener's error.
bool ShowADCDocument(const TADCObject* Document, const QString& FileName);

// The document browser the frames library installs at its start (none: nothing is shown).
using TADCBrowseProc = std::function<void(const TADCObject& Document, const QString& FileName)>;
// Returns the previous one.
TADCBrowseProc SetADCBrowseProc(TADCBrowseProc Proc);
