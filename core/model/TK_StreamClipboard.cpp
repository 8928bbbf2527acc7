/*
 * Maps registered format names to numbers and MIME types, and moves the bytes of a TKolvexStream
 * to and from the clipboard under those types. Reads and writes both go through
 * ClipboardBackend(), so an installed backend takes the place of the desktop's clipboard. A copy
 * either replaces the content at once or joins the collection of the innermost TKClipboardOpen,
 * which hands it over on closing. The name list, the installed backend and the open clipboard are
 * process-wide statics.
 */
#include "core/model/TK_StreamClipboard.h"

#include "core/model/TK_KolvexStream.h"

#include <QtCore/QList>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <utility>

namespace TK_StreamClipboard_impl {
namespace {

constexpr quint16 kFirstFormat = 0xC000;

// Registered format names, in the order of their numbers.
QStringList& formatNames()
{
    // A name's position is its number minus kFirstFormat, so names are only appended; removing or
    // reordering them would change numbers already handed out.
    static QStringList names;
    return names;
}

TKClipboardOpen*& currentOpen()
{
    // Head of a chain linked through FPrevious, so a nested open can give way to the outer one
    // again.
    static TKClipboardOpen* open = nullptr;
    return open;
}

// The application's clipboard; none without a QGuiApplication.
class SystemClipboard final : public TKClipboardBackend {
public:
    const QMimeData* MimeData() const override
    {
        QClipboard* board = clipboard();
        return board ? board->mimeData() : nullptr;
    }
    void SetMimeData(QMimeData* data) override
    {
        if (QClipboard* board = clipboard())
            board->setMimeData(data);  // the clipboard takes ownership
        else
            delete data;
    }

private:
    static QClipboard* clipboard()
    {
        // QGuiApplication::clipboard() needs a GUI application; under a plain QCoreApplication, or
        // none, the cast gives null and so does this function.
        return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
    }
};

SystemClipboard& systemClipboard()
{
    static SystemClipboard backend;
    return backend;
}

TKClipboardBackend*& installedBackend()
{
    static TKClipboardBackend* backend = nullptr;
    return backend;
}

} // namespace
} // namespace TK_StreamClipboard_impl

quint16 RegisterClipboardFormat(const QString& name)
{
    QStringList& names = TK_StreamClipboard_impl::formatNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The third name registered gets 0xC002, and asking for it again in other letter case
        // finds it here at i = 2.
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<quint16>(TK_StreamClipboard_impl::kFirstFormat + i);
    }
    names.append(name);
    return static_cast<quint16>(TK_StreamClipboard_impl::kFirstFormat + names.size() - 1);
}

QString ClipboardFormatName(quint16 format)
{
    const QStringList& names = TK_StreamClipboard_impl::formatNames();
    // Signed arithmetic turns a number below 0xC000 into a negative index, which the next line
    // rejects.
    const int index = int(format) - TK_StreamClipboard_impl::kFirstFormat;
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

QString ClipboardMimeTypeForName(const QString& name)
{
    static const QString prefix = QStringLiteral("CFKolvex");
    // The prefix is cut in any letter case; a name without it is used whole, so "Foo" gives
    // application/x-kolvex-foo.
    const QString rest = name.startsWith(prefix, Qt::CaseInsensitive) ? name.mid(prefix.size()) : name;
    return QStringLiteral("application/x-kolvex-") + rest.toLower();
}

QString ClipboardFormatMimeType(quint16 format)
{
    const QString name = ClipboardFormatName(format);
    return name.isEmpty() ? QString() : ClipboardMimeTypeForName(name);
}

bool ClipboardHasFormat(quint16 format)
{
    const QString mime = ClipboardFormatMimeType(format);
    if (mime.isEmpty())
        return false;
    const QMimeData* data = ClipboardBackend()->MimeData();
    return data && data->hasFormat(mime);
}

// ---------------------------------------------------------------------------------------------

TKMemoryClipboard::TKMemoryClipboard() = default;
// Defined here, where QMimeData is a complete type, because the unique_ptr has to delete it.
TKMemoryClipboard::~TKMemoryClipboard() = default;

void TKMemoryClipboard::SetMimeData(QMimeData* data)
{
    // Deletes the former content, so a pointer obtained earlier from MimeData() is no longer
    // valid.
    FData.reset(data);
    ++FReplacements;
}

TKClipboardBackend* ClipboardBackend()
{
    TKClipboardBackend* backend = TK_StreamClipboard_impl::installedBackend();
    return backend ? backend : &TK_StreamClipboard_impl::systemClipboard();
}

TKClipboardBackend* SetClipboardBackend(TKClipboardBackend* backend)
{
    return std::exchange(TK_StreamClipboard_impl::installedBackend(), backend);
}

// ---------------------------------------------------------------------------------------------

TKClipboardOpen::TKClipboardOpen()
    : FData(new QMimeData)
    , FPrevious(TK_StreamClipboard_impl::currentOpen())
{
    TK_StreamClipboard_impl::currentOpen() = this;
}

TKClipboardOpen::~TKClipboardOpen()
{
    Close();
}

void TKClipboardOpen::Close()
{
    // A null FData marks the clipboard as closed, so the destructor does nothing after an explicit
    // Close().
    if (!FData)
        return;
    if (TK_StreamClipboard_impl::currentOpen() == this)
        TK_StreamClipboard_impl::currentOpen() = FPrevious;
    QMimeData* data = FData;
    FData = nullptr;
    // An empty collection is dropped, which leaves the existing clipboard content in place.
    if (!data->formats().isEmpty())
        ClipboardBackend()->SetMimeData(data);
    else
        delete data;
}

TKClipboardOpen* TKClipboardOpen::Current()
{
    return TK_StreamClipboard_impl::currentOpen();
}

// ---------------------------------------------------------------------------------------------

void TKolvexStream::CopyToClipboardFormat(quint16 format, bool singleCopy) const
{
    const QString mime = ClipboardFormatMimeType(format);
    if (mime.isEmpty() || size() == 0)
        return;
    if (singleCopy) {
        // One QMimeData set once: the content is replaced in a single step.
        auto* data = new QMimeData;
        data->setData(mime, this->data());
        ClipboardBackend()->SetMimeData(data);
        return;
    }
    if (TKClipboardOpen* open = TKClipboardOpen::Current(); open && open->Data())
        open->Data()->setData(mime, this->data());
}

void TKolvexStream::PasteFromClipboardFormat(quint16 format)
{
    const QString mime = ClipboardFormatMimeType(format);
    const QMimeData* data = mime.isEmpty() ? nullptr : ClipboardBackend()->MimeData();
    if (!data || !data->hasFormat(mime))
        return;
    // Fetched before the stream is cleared. When the format is absent the method has already
    // returned, and the stream keeps its old content.
    const QByteArray content = data->data(mime);
    Clear();
    buffer() = content;
    // Reading starts at the first pasted byte.
    seek(0);
}
