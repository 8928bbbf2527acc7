#pragma once

#include <QtCore/QString>

#include <memory>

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

// Where the clipboard functions find and put their data. The default is the application's
// QClipboard (no clipboard without a QGuiApplication); tests and fuzz targets install an
// in-memory one so that they neither depend on nor disturb the desktop's clipboard.
class TKClipboardBackend {
public:
    virtual ~TKClipboardBackend() = default;
    // The current content, or none. Not owned by the caller.
    virtual const QMimeData* MimeData() const = 0;
    // Replaces the whole content; the backend owns the data from then on.
    virtual void SetMimeData(QMimeData* data) = 0;
};

// A clipboard held in memory.
class TKMemoryClipboard final : public TKClipboardBackend {
public:
    TKMemoryClipboard();
    ~TKMemoryClipboard() override;
    const QMimeData* MimeData() const override { return FData.get(); }
    void SetMimeData(QMimeData* data) override;
    // How often the content was replaced.
    int Replacements() const { return FReplacements; }

private:
    std::unique_ptr<QMimeData> FData;
    int FReplacements = 0;
};

// The backend in use: the installed one, else the QClipboard backend.
TKClipboardBackend* ClipboardBackend();
// Installs a backend (not owned; none goes back to QClipboard) and returns the one installed
// before (none for the default).
TKClipboardBackend* SetClipboardBackend(TKClipboardBackend* backend);

// Installs a backend for its own lifetime and restores the previous one on every exit.
class TKClipboardBackendScope {
public:
    explicit TKClipboardBackendScope(TKClipboardBackend* backend)
        : FPrevious(SetClipboardBackend(backend))
    {
    }
    ~TKClipboardBackendScope() { SetClipboardBackend(FPrevious); }
    TKClipboardBackendScope(const TKClipboardBackendScope&) = delete;
    TKClipboardBackendScope& operator=(const TKClipboardBackendScope&) = delete;

private:
    TKClipboardBackend* FPrevious;   // not owned
};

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
