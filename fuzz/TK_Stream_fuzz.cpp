// Feeds arbitrary bytes to the typed readers, to TSReader::Get with a few registered stream
// classes, and to the header checks. Every failure must be one of the system's errors; nothing
// may crash, hang or leak.
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_Stream.h"

#include <QtCore/QBuffer>

#include <cstdint>
#include <cstdlib>

namespace TK_Stream_fuzz {
namespace {

// An object with one field of every text and number form.
class TFuzzRecord : public TSObject {
    TK_DECLARE_CLASS(TFuzzRecord, TSObject)
public:
    // The fields are read in one fixed order with no tags between them, so moving a line changes
    // what every later field gets from the same bytes. The last read goes through Get again, so
    // the input can nest one registered object, even another TFuzzRecord, inside this one.
    void Load(TSReader& reader) override
    {
        Name = reader.ReadString();
        Value = reader.ReadReal();
        Code = reader.ReadDescriptor();
        Short = reader.ReadString6();
        Memo = reader.ReadMemo();
        Box = reader.Rect16Read();
        Lines = reader.ReadStrColl();
        Child = reader.Get();
    }
    QString Name;
    double Value = 0;
    QString Code;
    QString Short;
    QString Memo;
    TKRect Box;
    std::unique_ptr<TStringList> Lines;
    // Stays null until Load has finished the nested Get, so a record whose reading broke off
    // earlier has nothing to free here.
    TSObject* Child = nullptr;  // owned

protected:
    void BeforeDestruction() override
    {
        // The child is a plain pointer, so it has to be released by hand; without this each nested
        // object would be reported as a leak.
        FreeAndNil(Child);
        TSObject::BeforeDestruction();
    }
};

// Works on whatever object the input produced. Results are ignored, as the calls only have to
// survive odd contents. A sorted integer collection takes the first branch and so never reaches
// Pack and FreeI.
void exerciseLoaded(TSObject* object)
{
    if (auto* ints = ObjectAs<TSortedInt16Coll>(object)) {
        ints->GetAsString(u',');
        ints->GetFirstFreeInt();
        ints->GetNextFreeInt();
        ints->HasValue(3);
        for (qsizetype i = 0; i < ints->Count(); ++i)
            ints->IndexOf(ints->At(i));
        ints->Insert(new TInt16Obj(5));
    } else if (auto* coll = ObjectAs<TColl>(object)) {
        coll->Pack();
        // The count is read again after Pack, which may have shortened the collection, and an
        // empty one must not be asked for index -1.
        if (coll->Count() > 0)
            coll->FreeI(coll->At(coll->Count() - 1));
    }
}

void runReaders(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    // The cast comes before the modulo because char may be signed: byte 0xFE gives 254 % 4 = 2,
    // but as -2 it would give a negative mode.
    SetStreamTextMode(static_cast<quint8>(bytes.at(0)) % 4);
    QByteArray content = bytes.mid(1);
    // QBuffer works on the array it is given without copying it, so content must outlive buffer,
    // and buffer must outlive the reader.
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    TSReader reader(&buffer, 64);  // a small buffer crosses its boundary often
    try {
        // Each pass consumes at least the selector byte, so the loop ends on input of any length.
        while (reader.Remaining() > 0) {
            // Selectors 0 to 12 have a case each, and 13 to 15 fall to Get. Byte 0x1D is 29, and
            // 29 % 16 = 13, so it loads an object.
            switch (reader.ReadByte() % 16) {
            case 0: reader.ReadString(); break;
            case 1: reader.ReadMemo(); break;
            case 2: reader.ReadAnsiString(); break;
            case 3: reader.ReadAnsiMemo(); break;
            case 4: reader.ReadReal(); break;
            case 5: reader.ReadString6(); reader.ReadString16(); break;
            case 6: reader.ReadString20(); reader.ReadString40(); break;
            case 7: reader.ReadDescriptor(); reader.ReadShortDescriptor(); break;
            case 8: reader.Point16Read(); reader.Rect16Read(); reader.Rect32Read(); break;
            case 9: {
                TStringList list;
                reader.ReadStringList(list);
                break;
            }
            case 10: reader.ReadStrColl(); break;
            case 11: reader.ReadUSStrColl(); break;
            case 12: reader.IntB16To32Read(); reader.ReadDouble(); break;
            default: {
                // The owner frees the object even when exerciseLoaded throws.
                TKOwned<TSObject> object(reader.Get());
                exerciseLoaded(object.get());
                break;
            }
            }
        }
    } catch (const EKolvexError&) {
    } catch (const EStreamError&) {
    }
    // The mode outlives this call and a reader may have left the loop by an exception, so it is
    // set back after the handlers. runGetAndHeader then starts in mode 3 whatever the first byte
    // was.
    SetStreamTextMode(3);
}

void runGetAndHeader(const QByteArray& bytes)
{
    TKolvexStream stream(bytes);
    try {
        TKOwned<TSObject> object(stream.Get());
        exerciseLoaded(object.get());
    } catch (const EKolvexError&) {
    } catch (const EStreamError&) {
    }
    const TSTMIdf idf{QByteArray("Kolvex-Fuzz"), 2, 2, 1, 1};
    stream.HasCorrectHeader(idf);
    try {
        stream.CheckStream(idf);
    } catch (const EKolvexError&) {
    }
    // The identifier has 11 characters, so the position is tested from a stream size of 17 bytes
    // upwards; shorter streams may end elsewhere.
    if (stream.Position() != 0 && stream.Size() >= idf.STM_ID.size() + 6)
        std::abort();  // the header check must rewind
}

} // namespace
} // namespace TK_Stream_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterFallbackMessageText(1631, QStringLiteral("The file has an internal error (bad block)."));
    RegisterFallbackMessageText(1633, QStringLiteral("The object type is not %s."));
    RegisterFallbackMessageText(1627, QStringLiteral("The file version number is higher than %d.%d."));
    RegisterFallbackMessageText(3208, QStringLiteral("Class %s not found."));
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    // Get picks the class by the number in the stream, so changing 500, 501 or 600 makes collected
    // inputs miss these classes.
    RegisterStreamClass<TSortedInt16Coll>(500);
    RegisterStreamClass<TSortedRealColl>(501);
    RegisterStreamClass<TK_Stream_fuzz::TFuzzRecord>(600);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TK_Stream_fuzz::runReaders(bytes);
    TK_Stream_fuzz::runGetAndHeader(bytes);
    return 0;
}
