#pragma once

#include <QtCore/QString>

class QMimeData;

// Registered clipboard formats. A format is a 16-bit number registered under a name (the same
// name, in any letter case, always gives the same number). Its data travels under the MIME type
// "application/x-kolvex-" followed by the lowercased name without its "CFKolvex" prefix:
// "CFKolvexClass" is application/x-kolvex-class.

// The number of the named format, registering it on first use (numbers from 0xC000 upward).
quint16 RegisterClipboardFormat(const QString& name);
// The name of a registered format, or the empty text.
QString ClipboardFormatName(quint16 format);
// The MIME type of a registered format, or the empty text.
QString ClipboardFormatMimeType(quint16 format);
QString ClipboardMimeTypeForName(const QString& name);
// True when the clipboard holds data of the registered format.
bool ClipboardHasFormat(quint16 format);

// Holds the clipboard open so that several formats go onto it together: while it lives,
// TKolvexStream::CopyToClipboardFormat(format, false) adds its data here, and Close() (or the
// destructor) replaces the clipboard content by everything collected. Without an open clipboard,
// copying without the single-copy flag puts nothing on the clipboard.
class TKClipboardOpen {
public:
    TKClipboardOpen();
    ~TKClipboardOpen();
    TKClipboardOpen(const TKClipboardOpen&) = delete;
    TKClipboardOpen& operator=(const TKClipboardOpen&) = delete;

    // The data collected so far; callers may add other formats (pictures, text) to it.
    QMimeData* Data() const { return FData; }
    void Close();

    // The clipboard currently held open, or null.
    static TKClipboardOpen* Current();

private:
    QMimeData* FData;  // owned until handed to the clipboard
    TKClipboardOpen* FPrevious;
};
