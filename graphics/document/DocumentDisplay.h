#pragma once

// Showing archive documents that a graphic cannot draw as a picture: web links and PDF files go
// to the desktop through the program's one document opener (ADC_OpenDocumentTarget), any other
// media document to the player window of the graphic document frames (Qt Multimedia), what it
// cannot play to the same opener; what the opener does not take is shown by the document browser
// of the graphic document frames (HTML, plain text and pictures only).

#include <QtCore/QString>

#include <functional>

class IKolvexGraphicNotificationSink;
class TADCObject;

// The media player window (TGraphMPlay of the graphic document frames) as the document model
// calls it.
class IKolvexMediaPlayer {
public:
    // The notification code the player posts to its window when it closed (argument 0).
    static constexpr quint16 ClosedNotification = 18;

    virtual ~IKolvexMediaPlayer() = default;
    // Opens the file; whether a media backend can play it. The window to notify is kept; with
    // DeleteAfterwards the file is deleted when the player closes.
    virtual bool PlayDocument(const QString& FileName, bool DeleteAfterwards,
                              IKolvexGraphicNotificationSink* NotifyWindow) = 0;
    // Starts playing, as the play button does, and shows the player.
    virtual void CallPlay() = 0;
};

// Plays the file in a player window shown modally and then freed; false when no media backend
// plays it (the window is not shown then). The frames library installs it at its start.
using TADCMediaPlayProc = std::function<bool(const QString& FileName)>;
// Returns the previous one.
TADCMediaPlayProc SetADCMediaPlayProc(TADCMediaPlayProc Proc);

// Shows the document with the file name of its content (a temporary or linked file, or the
// address of a web link): nothing for none, a NULL entry or a link to another document; a web
// link and a PDF file go to the document opener; anything else to the media player, what no
// media backend plays to the document opener, and what the opener does not take to the
// document browser. True only when a PDF file was handed over. A refused PDF target raises the
// opener's error.
bool ShowADCDocument(const TADCObject* Document, const QString& FileName);

// The document browser the frames library installs at its start (none: nothing is shown).
using TADCBrowseProc = std::function<void(const TADCObject& Document, const QString& FileName)>;
// Returns the previous one.
TADCBrowseProc SetADCBrowseProc(TADCBrowseProc Proc);
