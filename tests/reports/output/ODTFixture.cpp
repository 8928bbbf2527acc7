/*
 * Builds OpenDocument packages for the tests and reads them back, leaving the zip work to Python
 * child processes. ODTContent and ODTStyles make the two XML parts, WriteODT puts them into an
 * entry list, and WriteZip sends that list as JSON to the writer script's standard input. ReadODT
 * runs the reader script on a path and returns the JSON object it prints. A failing script is
 * reported through EXPECT, which marks the running test as failed but lets it go on, so callers
 * should check what they get back.
 */
#include "tests/reports/output/ODTFixture.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Reads the whole JSON spec and writes the entries in the given order. For a link, create_system 3
// marks the entry as made on Unix, so that the upper 16 bits of external_attr count as its file
// mode; the data is the link's target. The compression is set per entry because a ZipInfo is
// stored uncompressed by default, whatever the archive was opened with. The mimetype entry is
// recognised by its name, not its place.
const char* const kWriter = R"PY(
import json, sys, zipfile, stat
spec = json.load(sys.stdin)
with zipfile.ZipFile(spec["path"], "w", zipfile.ZIP_DEFLATED) as z:
    for e in spec["entries"]:
        data = bytes.fromhex(e["hex"])
        if e.get("link"):
            info = zipfile.ZipInfo(e["name"])
            info.create_system = 3
            info.external_attr = (stat.S_IFLNK | 0o777) << 16
            z.writestr(info, data)
        else:
            info = zipfile.ZipInfo(e["name"])
            info.compress_type = zipfile.ZIP_STORED if e["name"] == "mimetype" else zipfile.ZIP_DEFLATED
            z.writestr(info, data)
)PY";

// A package without content.xml or styles.xml ends the script with an error, while a missing
// mimetype gives an empty text. If either XML part does not parse, "wellFormed" is false, "error"
// holds the message, and "text" and "spans" may be absent. The extra length of each entry comes
// from the central directory, so that of the first local header is read separately from bytes 28
// and 29 of the file.
const char* const kReader = R"PY(
import json, sys, zipfile
import xml.etree.ElementTree as ET
T = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"
out = {}
with zipfile.ZipFile(sys.argv[1]) as z:
    out["entries"] = [{"name": i.filename, "stored": i.compress_type == zipfile.ZIP_STORED,
                       "extra": len(i.extra)} for i in z.infolist()]
    with z.open(z.infolist()[0]) as f:
        out["firstLocalExtra"] = 0
    content = z.read("content.xml").decode("utf-8-sig")
    styles = z.read("styles.xml").decode("utf-8-sig")
    mt = z.read("mimetype").decode("ascii") if "mimetype" in z.namelist() else ""
out["mimetype"] = mt
out["content"] = content
out["styles"] = styles
try:
    root = ET.fromstring(content.encode("utf-8"))
    ET.fromstring(styles.encode("utf-8"))
    out["wellFormed"] = True
    body = root.find("{urn:oasis:names:tc:opendocument:xmlns:office:1.0}body")
    out["text"] = "".join(body.itertext()) if body is not None else ""
    out["spans"] = [{"style": s.get(T + "style-name"), "text": "".join(s.itertext())} for s in root.iter(T + "span")]
except ET.ParseError as e:
    out["wellFormed"] = False
    out["error"] = str(e)
# The local header of the first entry: its extra-field length.
with open(sys.argv[1], "rb") as f:
    head = f.read(30)
    out["firstLocalExtra"] = int.from_bytes(head[28:30], "little")
print(json.dumps(out))
)PY";

// JSON text cannot carry arbitrary bytes, so contents travel as two hex digits per byte, which
// bytes.fromhex in the writer script turns back.
QString Hex(const QByteArray& Bytes)
{
    return QString::fromLatin1(Bytes.toHex());
}

} // namespace

QByteArray ODTContent(const QStringList& Paragraphs, bool WithStyle)
{
    // The prefixes draw, xlink and fo are declared so that paragraphs may hold frames, links or
    // formatting; an undeclared prefix would make the strict parse in ReadODT fail.
    QString text = uR"(<?xml version="1.0" encoding="UTF-8"?>)"_s
        + uR"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"_s
        + uR"(xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" )"_s
        + uR"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"_s
        + uR"(xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" )"_s
        + uR"(xmlns:xlink="http://www.w3.org/1999/xlink" )"_s
        + uR"(xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" office:version="1.2">)"_s
        + u"<office:automatic-styles>"_s;
    if (WithStyle)
        text += uR"(<style:style style:name="P1" style:family="paragraph"><style:text-properties fo:color="#000000"/></style:style>)"_s;
    text += u"</office:automatic-styles><office:body><office:text>"_s;
    // Paragraphs go in unescaped, so markup such as a text:span works, and a literal ampersand has
    // to arrive as an entity already.
    for (const QString& paragraph : Paragraphs)
        text += u"<text:p>"_s + paragraph + u"</text:p>"_s;
    text += u"</office:text></office:body></office:document-content>"_s;
    return text.toUtf8();
}

// Inner is placed unescaped inside office:styles. Here just office, style and text are declared,
// so an Inner that uses fo has to declare it itself.
QByteArray ODTStyles(const QString& Inner)
{
    return (uR"(<?xml version="1.0" encoding="UTF-8"?>)"_s
            + uR"(<office:document-styles xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"_s
            + uR"(xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" )"_s
            + uR"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2">)"_s
            + u"<office:styles>"_s + Inner + u"</office:styles></office:document-styles>"_s)
        .toUtf8();
}

bool WriteZip(const QString& Path, const QList<TODTEntry>& Entries)
{
    QJsonArray entries;
    for (const TODTEntry& entry : Entries)
        entries.append(QJsonObject{{u"name"_s, entry.Name}, {u"hex"_s, Hex(entry.Content)}, {u"link"_s, entry.Link}});
    const QByteArray spec = QJsonDocument(QJsonObject{{u"path"_s, Path}, {u"entries"_s, entries}}).toJson();
    QProcess python;
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, QString::fromUtf8(kWriter)});
    python.write(spec);
    // The script reads its input to the end before it starts. Without closing the channel it would
    // wait for more until the timeout.
    python.closeWriteChannel();
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
    return python.exitCode() == 0;
}

bool WriteODT(const QString& Path, const QByteArray& Content, const QByteArray& Styles, const QList<TODTEntry>& Extra)
{
    // Lists the package itself and the two XML parts. Entries passed as Extra are not added here.
    const QByteArray manifest =
        R"(<?xml version="1.0" encoding="UTF-8"?><manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2"><manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text"/><manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/><manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/></manifest:manifest>)";
    // OpenDocument wants mimetype as the first entry and uncompressed, so it must stay at the head
    // of this list.
    QList<TODTEntry> entries = {{u"mimetype"_s, "application/vnd.oasis.opendocument.text"},
                                {u"content.xml"_s, Content},
                                {u"styles.xml"_s, Styles},
                                {u"META-INF/manifest.xml"_s, manifest}};
    // Extra is appended, not merged: an entry named content.xml would become a second one beside
    // the first.
    entries += Extra;
    return WriteZip(Path, entries);
}

QJsonObject ReadODT(const QString& Path)
{
    QProcess python;
    // The path is an argument of its own and passes through no shell, so blanks in it need no
    // quoting. It arrives as sys.argv[1].
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, QString::fromUtf8(kReader), Path});
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
    // If the script fails before printing, there is nothing to parse and the result is an empty
    // object.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}
