/*
 * Checks TADCObject, a document record that its type and file name make stored in the database,
 * linked to a file, or neither. The tests fill its public fields directly and then ask its
 * methods, so no database is needed. The fixture supplies a real file, the path of a missing one
 * and a fixed date format, because a linked document takes size and date from disk and a stored
 * one from its fields. Packing tests follow the data, ADC_SIZE and the zipped option together
 * through ZipData and UnZip. Link keys, lists, drawing and the PDF preview are tested alongside.
 */
#include "documents/TADCObject.h"

#include "core/collections/TExtIniFile.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/util/FormatSettings.h"
#include "documents/ADCPdfPreview.h"
#include "documents/TADCObjectTypeDefs.h"
#include "documents/TADCObjects.h"
#include "tests/support/MessagesFixture.h"
#include "ui/forms/files/KolvexProcessUtils.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TADCObject_test {
namespace {

// GoogleTest builds a new fixture for each test, so each one has its own temporary directory,
// which QTemporaryDir removes at the end.
class ADCObjectTest : public MessagesFixture {
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        ASSERT_TRUE(Dir.isValid());
        Existing = Dir.filePath(u"plan.doc"_s);
        QFile file(Existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 3000 bytes give the size text "3": 3000 div 1024 is 2, plus 1.
        file.write(QByteArray(3000, 'x'));
        file.close();
        // setFileTime needs an open file. The date is set in a second pass, after the content has
        // been written and closed, because a later write would move the modification time again.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2021, 6, 5), QTime(14, 7, 30)),
                                     QFileDevice::FileModificationTime));
        file.close();
        // Only the path is built; the file is never created.
        Missing = Dir.filePath(u"gone.doc"_s);
        TFormatSettings settings;
        // The slashes stand for the date separator, which is a dot here, so 5 June 2021 appears as
        // 05.06.2021.
        settings.ShortDateFormat = u"dd/mm/yyyy"_s;
        settings.DateSeparator = u'.';
        InstallFormatSettings(settings);
    }
    void TearDown() override
    {
        // The installed format settings are shared by the whole process and would otherwise carry
        // over into later tests.
        ResetFormatSettings();
        MessagesFixture::TearDown();
    }
    static std::unique_ptr<TADCObject> Document(const QString& Type, const QString& File)
    {
        auto d = std::make_unique<TADCObject>();
        d->ADC_TYPE = Type;
        d->ADC_FILE = File;
        // Size and date differ on purpose from those of the file on disk (3000 bytes, 2021). A
        // linked document that wrongly used these fields would show 2 and 02.01.2020.
        d->ADC_SIZE = 1024;
        d->ADC_DATETIME = QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5));
        return d;
    }
    QTemporaryDir Dir;
    QString Existing;
    QString Missing;
};

// Kinds, shown names, sizes and dates of the document kinds; RealFileName is what the caller
// resolved for the stored file name.
TEST_F(ADCObjectTest, KindsNamesSizesAndDates)
{
    struct Row {
        const char* Name;
        QString Type;
        QString File;
        QString Real;
        bool InDB;
        bool Link;
        bool UAN;
        QString FileName;
        qint64 Size;
        QString SizeText;
        QString DateText;
    };
    // Exactly one of InDB, Link and UAN is true in each row. An empty file name makes a PDF stored
    // and a given one makes a DOC linked, while URL, ADCL and NULL are decided by the type alone,
    // in any letter case.
    const Row rows[] = {
        {"stored", u"PDF"_s, QString(), QString(), true, false, false, u"Database"_s, 1024, u"2"_s,
         u"02.01.2020 03:04"_s},
        {"linked", u"DOC"_s, u"$DOCS$\\plan.doc"_s, Existing, false, true, false, Existing, 3000, u"3"_s,
         u"05.06.2021 14:07"_s},
        {"linked, file missing", u"DOC"_s, u"$DOCS$\\gone.doc"_s, Missing, false, true, false, Missing, -1, u"-"_s,
         u"unknown"_s},
        {"URL without address", u"URL"_s, QString(), QString(), false, false, true, QString(), -1, u"-"_s, u"-"_s},
        {"URL", u"url"_s, u"https://example.org"_s, u"https://example.org"_s, false, false, true,
         u"https://example.org"_s, -1, u"-"_s, u"-"_s},
        {"ADCL", u"ADCL"_s, u"Report.pdf | 2"_s, QString(), false, false, true, u"Report.pdf | 2"_s, -1, u"-"_s,
         u"-"_s},
        {"NULL", u"NULL"_s, u"x.doc"_s, Existing, false, false, true, u"-"_s, -1, u"-"_s, u"-"_s},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const auto d = Document(r.Type, r.File);
        EXPECT_EQ(d->StoredInDB(), r.InDB);
        EXPECT_EQ(d->IsLinkToFile(), r.Link);
        EXPECT_EQ(d->IsUAN(), r.UAN);
        // NULL shows "-" even though its row passes an existing file, so the type outranks the
        // resolved name.
        EXPECT_EQ(d->GetFileNameString(r.Real), r.FileName);
        // -1 means that there is no size, both for a missing file and for kinds that have none;
        // the text is "-" in both cases.
        EXPECT_EQ(d->GetSize(r.Real), r.Size);
        EXPECT_EQ(d->GetSizeString(r.Real), r.SizeText);
        EXPECT_EQ(d->GetLastDateString(r.Real), r.DateText);
        // The two texts for an invalid date differ: "unknown" is for a document that should have a
        // date but yields none, "-" for a kind that has no date at all.
        EXPECT_EQ(d->GetLastDate(r.Real).isValid(), r.DateText != u"-"_s && r.DateText != u"unknown"_s);
    }
    // KB texts: (size div 1024) + 1.
    const std::pair<qint64, const char*> sizes[] = {{0, "1"}, {1023, "1"}, {1024, "2"}, {2047, "2"}, {2048, "3"}};
    for (const auto& [bytes, text] : sizes) {
        auto d = Document(u"PDF"_s, QString());
        d->ADC_SIZE = bytes;
        EXPECT_EQ(d->GetSizeString(QString()), QString::fromLatin1(text)) << bytes;
    }
    // A stored document without a valid date.
    auto undated = Document(u"PDF"_s, QString());
    undated->ADC_DATETIME = QDateTime();
    EXPECT_EQ(undated->GetLastDateString(QString()), u"unknown"_s);
}

TEST_F(ADCObjectTest, TypeTestsAndFreeFunctions)
{
    struct Row {
        const char* Type;
        bool Internal;
        bool Explorer;
        bool UANType;
        bool MapLayer;
    };
    // The groups overlap: URL is both an Explorer type and a UAN type, and each map layer type is
    // also an Explorer type. NULL and ADCL are UAN types only.
    const Row rows[] = {
        {"wmf", true, false, false, false},  {"EMF", true, false, false, false}, {"jpeg", true, false, false, false},
        {"PCX", true, false, false, false},  {"tif", true, false, false, false}, {"KLO", true, false, false, false},
        {"KGF", true, false, false, false},  {"kll", true, false, false, false}, {"PDF", false, true, false, false},
        {"NULL", false, false, true, false}, {"adcl", false, false, true, false}, {"URL", false, true, true, false},
        {"SHP", false, true, false, true},   {"kml", false, true, false, true},   {"CSV", false, true, false, true},
        {"GIF", false, true, false, false},
    };
    for (const Row& r : rows) {
        TADCObject d;
        d.ADC_TYPE = QString::fromLatin1(r.Type);
        EXPECT_EQ(d.IsKolvexInternal(), r.Internal) << r.Type;
        EXPECT_EQ(d.DoShowWithExplorer(), r.Explorer) << r.Type;
        EXPECT_EQ(IsUANDocumentType(d.ADC_TYPE), r.UANType) << r.Type;
        EXPECT_EQ(IsMapLayerType(d.ADC_TYPE), r.MapLayer) << r.Type;
    }
    TADCObject d;
    d.ADC_TYPE = u"rtf"_s;
    EXPECT_TRUE(d.IsRTF());
    // NoOLEEdit depends on its option bit, not on the type, so an RTF document without the bit
    // answers false.
    EXPECT_FALSE(d.NoOLEEdit());
    d.ADC_OPT = kADCOptNoOLEEdit;
    EXPECT_TRUE(d.NoOLEEdit());
    EXPECT_FALSE(d.IsReadOnly());
    d.SetReadOnlyFlag(true);
    // Setting the read-only flag must add its bit and leave the other option bits alone.
    EXPECT_EQ(d.ADC_OPT, kADCOptNoOLEEdit | kADCOptReadOnly);
}

TEST_F(ADCObjectTest, TreeImagesByKindAndType)
{
    struct Row {
        const char* Type;
        qint32 Stored;
        qint32 Other;
    };
    // Stored is the image for a document without a file name, Other the one with a file name. NULL
    // and KGM use one image for both.
    const Row rows[] = {
        {"NULL", 228, 228}, {"KLO", 227, 331}, {"kgf", 227, 331}, {"KLL", 332, 333}, {"KGM", 190, 190},
        {"DOC", 49, 53},    {"XLS", 72, 73},   {"PDF", 74, 75},   {"RTF", 356, 357}, {"PNG", 29, 89},
        {"WMF", 29, 89},    {"SHP", 118, 246}, {"TXT", 358, 359},
    };
    for (const Row& r : rows) {
        const QString type = QString::fromLatin1(r.Type);
        EXPECT_EQ(Document(type, QString())->GetTreeViewImageIndex(), r.Stored) << r.Type;
        // The path serves only as a non-empty file name, which is enough to select the second
        // column.
        EXPECT_EQ(Document(type, u"C:\\x.file"_s)->GetTreeViewImageIndex(), r.Other) << r.Type;
    }
    // URL and ADCL are never in the database: the second column.
    EXPECT_EQ(Document(u"URL"_s, QString())->GetTreeViewImageIndex(), 359);
    EXPECT_EQ(Document(u"ADCL"_s, u"Report.pdf"_s)->GetTreeViewImageIndex(), 359);
}

TEST_F(ADCObjectTest, TypeNamesAndSaveFilter)
{
    struct Row {
        const char* Type;
        QString Name;
    };
    const Row rows[] = {
        {"NULL", u"Without document"_s},
        {"adcl", u"Document link"_s},
        {"KGM", u"Map"_s},
        {"QZXQ", QString()},  // not registered on the system
    };
    for (const Row& r : rows) {
        TADCObject d;
        d.ADC_TYPE = QString::fromLatin1(r.Type);
        EXPECT_EQ(d.GetDocumentTypeName(), r.Name) << r.Type;
    }
    // A registered type is described in the user's language.
    const QLocale previous;
    // The default locale and the user language index are process-wide and are put back at the end.
    // The checks in between are EXPECT ones, which do not leave the test, so the restoring lines
    // are reached.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetUserLanguageIndex(0);
    TADCObject pdf;
    pdf.ADC_TYPE = u"PDF"_s;
    // The text depends on the system the test runs on, so the expected value is fetched at run
    // time instead of being written here.
    const QString description = GetFileTypeDescription(u".PDF"_s);
    EXPECT_FALSE(description.isEmpty());
    EXPECT_EQ(pdf.GetDocumentTypeName(), description);
    EXPECT_EQ(pdf.GetFileSaveFilter(), description + u" (*.PDF)|*.PDF"_s);
    TADCObject none;
    none.ADC_TYPE = u"NULL"_s;
    EXPECT_FALSE(none.GetDocumentTypeName().isEmpty());
    QLocale::setDefault(previous);
    SetUserLanguageIndex(1);
}

TEST_F(ADCObjectTest, ZipRoundTripAndSavings)
{
    TADCObject d;
    d.ADC_TYPE = u"PDF"_s;
    // Without a document name the archive entry is called DATA; the extension comes from the type
    // in both cases.
    EXPECT_EQ(d.GetZipName(), u"DATA.PDF"_s);
    d.ADC_NAME = u"Report"_s;
    EXPECT_EQ(d.GetZipName(), u"Report.PDF"_s);
    // 13 characters repeated 400 times make 5200 bytes, regular enough to be sure that packing
    // shrinks them.
    const QByteArray text = QByteArray("borehole log ").repeated(400);
    d.ADC_DATA = std::make_unique<TKolvexStream>(text);
    d.ADC_SIZE = text.size();
    // ZipData returns the size before packing, while ADC_SIZE then holds the packed size.
    EXPECT_EQ(d.ZipData(), text.size());
    EXPECT_TRUE(d.DataZipped());
    // The packed size is saved because UnZip(true) overwrites ADC_SIZE further down.
    const qint64 packed = d.ADC_SIZE;
    EXPECT_EQ(packed, d.ADC_DATA->Size());
    EXPECT_LT(packed, text.size());
    // Without the object parameters only the data change.
    {
        TADCObject copy;
        copy.ADC_TYPE = d.ADC_TYPE;
        // The copy must get data of its own: it is unpacked here, and d still has to hold the
        // packed bytes for its own UnZip below.
        copy.CopyADC_DATA(d);
        copy.ADC_OPT = d.ADC_OPT;
        copy.ADC_SIZE = packed;
        copy.UnZip(false);
        EXPECT_EQ(copy.ADC_DATA->Bytes(), text);
        EXPECT_EQ(copy.ADC_SIZE, packed);
        // After UnZip(false) the bytes are plain, yet the size and the zipped option still
        // describe the packed form. A caller must not judge the data by that option here.
        EXPECT_TRUE(copy.DataZipped());
    }
    d.UnZip(true);
    EXPECT_EQ(d.ADC_DATA->Bytes(), text);
    EXPECT_EQ(d.ADC_SIZE, text.size());
    EXPECT_FALSE(d.DataZipped());

    struct Saving {
        qint64 Ori;
        qint64 Zip;
        double Percent;
    };
    // The value is the share saved, in percent with one decimal: 1000 to 250 saves 75, and growth
    // to 1100 gives -10. An original size of 0 gives 0, which avoids a division by zero. Exact
    // halves go to the even digit: 93.75 becomes 93.8, but 81.25 becomes 81.2.
    const Saving savings[] = {{1000, 250, 75.0}, {1000, 1100, -10.0}, {0, 0, 0.0},   {0, 10, 0.0},
                              {3, 1, 66.7},      {3, 2, 33.3},        {16, 1, 93.8},     {1000, 1000, 0.0},
                              {16, 3, 81.2},     {8, 7, 12.5}};
    for (const Saving& s : savings)
        EXPECT_DOUBLE_EQ(TADCObject::ZipProzent(s.Ori, s.Zip), s.Percent) << s.Ori << " " << s.Zip;
}

TEST_F(ADCObjectTest, UnZipFailuresLeaveTheDataAsTheyWere)
{
    // Runs UnZip on data that must fail and checks that bytes, size and zipped option are
    // unchanged. UnZip may therefore replace the data only once unpacking has succeeded.
    const auto expect2916 = [](TADCObject& d, const TADCObjectTypeDefs* defs) {
        const QByteArray before = d.ADC_DATA->Bytes();
        const qint64 size = d.ADC_SIZE;
        try {
            d.UnZip(true, defs);
            // Reached only if UnZip does not throw. An exception of another type passes the
            // handler and fails the test through GoogleTest.
            ADD_FAILURE() << "no error";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), 2916);
            EXPECT_EQ(e.Message(), u"The compressed data do not contain any files. The archive may be corrupted."_s);
        }
        EXPECT_EQ(d.ADC_DATA->Bytes(), before);
        EXPECT_EQ(d.ADC_SIZE, size);
        EXPECT_TRUE(d.DataZipped());
    };
    // An archive without entries: the end record alone.
    TADCObject empty;
    empty.ADC_TYPE = u"PDF"_s;
    QByteArray endRecord("PK\x05\x06", 4);
    // The 4 signature bytes and 18 zero bytes make up the 22-byte end record, whose entry count is
    // then zero.
    endRecord.append(QByteArray(18, '\0'));
    empty.ADC_DATA = std::make_unique<TKolvexStream>(endRecord);
    // No ZipData has run on these bytes, so the option is set by hand; the helper expects it to be
    // still set afterwards.
    empty.ADC_OPT = kADCOptZipped;
    expect2916(empty, nullptr);

    // A truncated archive, and bytes that are no archive.
    TADCObject packed;
    packed.ADC_TYPE = u"PDF"_s;
    const QByteArray content(5000, 'k');
    packed.ADC_DATA = std::make_unique<TKolvexStream>(content);
    packed.ZipData();
    const QByteArray archive = packed.ADC_DATA->Bytes();
    TADCObject truncated;
    truncated.ADC_TYPE = u"PDF"_s;
    // A zip archive keeps its directory and end record at the end, so the first half has lost the
    // end record although it still begins like an archive.
    truncated.ADC_DATA = std::make_unique<TKolvexStream>(archive.left(archive.size() / 2));
    truncated.ADC_OPT = kADCOptZipped;
    expect2916(truncated, nullptr);
    TADCObject plain;
    plain.ADC_TYPE = u"PDF"_s;
    plain.ADC_DATA = std::make_unique<TKolvexStream>(QByteArray("%PDF-1.4 not packed"));
    plain.ADC_OPT = kADCOptZipped;
    expect2916(plain, nullptr);

    // The first entry above the cap: the type's size, at least the set's.
    TADCObjectTypeDefs defs;
    TExtMemIniFile ini;
    // Sizes are in KB and the larger of the type's and the set's value applies. TXT gets max(1, 2)
    // = 2 KB, or 2048 bytes, and PDF gets max(4, 2) = 4 KB, or 4096 bytes.
    ini.SetStringsFromString(u"[Documents]\nMaxDBDocSize=2\n[DocumentTypes]\n1=PDF\n2=TXT\n[PDF]\nMaxDBDocSize=4\n"
                             u"[TXT]\nMaxDBDocSize=1\n"_s);
    defs.ReadFromConfigFile(ini);
    TADCObject big;
    big.ADC_TYPE = u"TXT"_s;
    // A run of one letter packs to far less than 2 KB, so the failure shows that the cap is
    // applied to the unpacked size.
    big.ADC_DATA = std::make_unique<TKolvexStream>(QByteArray(2049, 'a'));
    big.ZipData();
    expect2916(big, &defs);  // 2049 bytes above 2 KB (the set's, larger than the type's 1 KB)
    TADCObject fits;
    fits.ADC_TYPE = u"TXT"_s;
    // Exactly 2048 bytes still pass, so the limit itself is allowed.
    fits.ADC_DATA = std::make_unique<TKolvexStream>(QByteArray(2048, 'a'));
    fits.ZipData();
    fits.UnZip(true, &defs);
    EXPECT_EQ(fits.ADC_SIZE, 2048);
    TADCObject pdf;
    pdf.ADC_TYPE = u"PDF"_s;
    // 4000 bytes exceed the set's 2048 and pass only because of the type's own 4096.
    pdf.ADC_DATA = std::make_unique<TKolvexStream>(QByteArray(4000, 'a'));
    pdf.ZipData();
    pdf.UnZip(true, &defs);  // the PDF type allows 4 KB
    EXPECT_EQ(pdf.ADC_DATA->Size(), 4000);
}

TEST_F(ADCObjectTest, LinkKeys)
{
    struct Row {
        const char* Key;
        const char* NewPrj;
        qint32 NewLoc;
        const char* Expected;
    };
    // A key is a 6-character project id, a location number of at least 4 digits, and a rest that
    // is kept. 12 is padded to 0012, -1 keeps the old 0007, and 12345 is not cut, so that key
    // grows from 16 to 17 characters. PROJECT and DATABASE are whole keys and stay as they are.
    const Row rows[] = {
        {"OLDPRJ0007BH1003", "ABCDEF", 12, "ABCDEF0012BH1003"},
        {"OLDPRJ0007BH1003", "ABCDEF", -1, "ABCDEF0007BH1003"},
        {"OLDPRJ0007BH1003", "ABCDEF", 12345, "ABCDEF12345BH1003"},
        {"PROJECT", "ABCDEF", 12, "PROJECT"},
        {"DATABASE", "ABCDEF", -1, "DATABASE"},
    };
    for (const Row& r : rows) {
        TADCObject d;
        d.ADC_PRJID = u"OLDPRJ"_s;
        d.ADC_INVID = QString::fromLatin1(r.Key);
        d.ChangeADCLink(QString::fromLatin1(r.NewPrj), r.NewLoc);
        EXPECT_EQ(d.ADC_INVID, QString::fromLatin1(r.Expected)) << r.Key << " " << r.NewLoc;
        // The project id changes in every row, even where the key itself is left alone.
        EXPECT_EQ(d.ADC_PRJID, QString::fromLatin1(r.NewPrj));
    }
    struct Owner {
        const char* Prj;
        const char* Key;
        const char* ProjectID;
        const char* InvOrPrj;
    };
    // A DATABASE document belongs to no project, so its project id is empty. The combined getter
    // returns the key only when it names an object, and ADC_PRJID for the two fixed keys.
    const Owner owners[] = {
        {"DBDEF", "DATABASE", "", "DBDEF"},
        {"ABCDEF", "PROJECT", "ABCDEF", "ABCDEF"},
        {"ABCDEF", "ABCDEF0012BH1003", "ABCDEF", "ABCDEF0012BH1003"},
    };
    for (const Owner& o : owners) {
        TADCObject d;
        d.ADC_PRJID = QString::fromLatin1(o.Prj);
        d.ADC_INVID = QString::fromLatin1(o.Key);
        EXPECT_EQ(d.GetKolvexProjectID(), QString::fromLatin1(o.ProjectID)) << o.Key;
        EXPECT_EQ(d.GetINVID_PRJID(), QString::fromLatin1(o.InvOrPrj)) << o.Key;
    }
    TADCLinkInfo info;
    info.LI_INVID = u"ABCDEF0012BH1003"_s;
    // Characters 7 to 10, "0012", are the location, and the three after them, "BH1", are the type.
    EXPECT_EQ(info.LOCID(), 12);
    EXPECT_EQ(info.GetINVType(), u"BH1"_s);
    info.LI_INVID = u"ABCDEFxx12BH1003"_s;
    // A location part that is not a number gives 0 and no error. PROJECT, which is too short to
    // hold one, does the same.
    EXPECT_EQ(info.LOCID(), 0);
    info.LI_INVID = u"PROJECT"_s;
    EXPECT_EQ(info.LOCID(), 0);
    EXPECT_TRUE(info.GetINVType().isEmpty());

    TADCLinkColl links;
    links.Items.push_back({7, u"ABCDEF"_s, u"PROJECT"_s});
    links.Items.push_back({9, u"ABCDEF"_s, u"ABCDEF0012BH1003"_s});
    // The id 7 occurs twice; GetLink returns the first match in list order.
    links.Items.push_back({7, u"OTHER1"_s, u"PROJECT"_s});
    ASSERT_NE(links.GetLink(7), nullptr);
    EXPECT_EQ(links.GetLink(7)->LI_PRJID, u"ABCDEF"_s);
    EXPECT_EQ(links.GetLink(9)->LI_INVID, u"ABCDEF0012BH1003"_s);
    EXPECT_EQ(links.GetLink(8), nullptr);
}

TEST_F(ADCObjectTest, LifeCycleCopiesAndLists)
{
    TADCObject d;
    d.ADC_ID = 4;
    d.ADC_TYPE = u"PNG"_s;
    d.ADC_NAME = u"Core"_s;
    d.ADC_PRINTICON = true;
    d.ADC_CreateFromURL = true;
    d.ADC_DATA = std::make_unique<TKolvexStream>(QByteArray("png bytes"));
    // Moves the read position off the start, so the copy is right only if it takes all bytes and
    // not just those from the position on.
    d.ADC_DATA->SetPosition(3);
    auto image = std::make_unique<TADCImageData>();
    image->Image = QImage(30, 20, QImage::Format_RGB32);
    d.ADC_PRDATA = std::move(image);
    qint32 w = 0;
    qint32 h = 0;
    EXPECT_TRUE(d.GetImageSize(w, h));
    EXPECT_EQ(QSize(w, h), QSize(30, 20));

    // The copy takes the fields and its own data, but neither ADC_CreateFromURL nor the prepared
    // image, which has to be prepared again.
    const std::unique_ptr<TADCObject> copy = d.GetCopy();
    EXPECT_EQ(copy->ADC_ID, 4);
    EXPECT_TRUE(copy->ADC_PRINTICON);
    EXPECT_FALSE(copy->ADC_CreateFromURL);
    EXPECT_FALSE(copy->ADC_PRDATA);
    ASSERT_TRUE(copy->ADC_DATA);
    EXPECT_EQ(copy->ADC_DATA->Bytes(), QByteArray("png bytes"));
    EXPECT_FALSE(copy->GetImageSize(w, h));
    // On failure both outputs are set to -1, so the 30 by 20 from the earlier call does not
    // linger.
    EXPECT_EQ(QSize(w, h), QSize(-1, -1));

    // Foreign prepared content is forgotten, not freed.
    auto info = std::make_unique<TADCInfo>();
    TADCInfo* foreign = info.get();
    // From here until UnPrepareData two smart pointers hold the same object. ADC_ForeignPRDATA
    // makes UnPrepareData let go of it without deleting; without that flag it would be deleted
    // here and again by info.
    copy->ADC_PRDATA.reset(foreign);
    copy->ADC_ForeignPRDATA = true;
    copy->UnPrepareData();
    EXPECT_FALSE(copy->ADC_PRDATA);
    EXPECT_FALSE(copy->ADC_ForeignPRDATA);
    info->ADC_Info = u"still owned here"_s;  // the owner's object is alive
    EXPECT_EQ(foreign->ADC_Info, u"still owned here"_s);
    // A metafile preview is no raster picture.
    auto metafile = std::make_unique<TADCImageData>();
    // A TypeIndex of -1 marks the metafile. GetImageSize then fails although the 5 by 5 image is
    // valid.
    metafile->TypeIndex = -1;
    metafile->Image = QImage(5, 5, QImage::Format_RGB32);
    copy->ADC_PRDATA = std::move(metafile);
    EXPECT_FALSE(copy->GetImageSize(w, h));
    EXPECT_FALSE(copy->IsPreparedKolvexGraphic());
    EXPECT_FALSE(copy->IsPreparedEGISMap());
    copy->ClearData();
    EXPECT_FALSE(copy->ADC_DATA);
    EXPECT_FALSE(copy->ADC_PRDATA);

    TADCObjectList list;
    // An index outside the list gives an empty name and no error: 0 on an empty list, Count()
    // itself, and -1.
    EXPECT_TRUE(list.ADCName(0).isEmpty());
    list.AddADCName(u"Photo 1"_s);
    list.AddADCName(u"Photo 2"_s);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.ADCName(1), u"Photo 2"_s);
    EXPECT_TRUE(list.ADCName(2).isEmpty());
    EXPECT_TRUE(list.ADCName(-1).isEmpty());
    // AddADCName creates an entry that has only a name; its id stays at the default 0.
    EXPECT_EQ(list.Items(0)->ADC_ID, 0);
}

TEST_F(ADCObjectTest, DrawingWithoutTheInstalledHookDrawsNothing)
{
    // StrBlt draws through a replaceable hook. With an empty one it has to return false and leave
    // the target alone.
    SetADCStrBltHook({});
    TADCObject d;
    d.ADC_TYPE = u"PNG"_s;
    auto image = std::make_unique<TADCImageData>();
    image->Image = QImage(4, 4, QImage::Format_RGB32);
    // Red occurs nowhere else in this test, so drawing the picture would show against the blue
    // target.
    image->Image.fill(Qt::red);
    d.ADC_PRDATA = std::move(image);
    QImage target(10, 10, QImage::Format_RGB32);
    target.fill(Qt::blue);
    {
        // The inner scope ends the painter before the target's pixels are read.
        QPainter painter(&target);
        TKRect rect{0, 0, 10, 10};
        EXPECT_FALSE(d.StrBlt(painter, rect, rect, true, false, 96));
    }
    EXPECT_EQ(target.pixel(5, 5), QColor(Qt::blue).rgb());
    // The preview still clears the box.
    {
        QPainter painter(&target);
        // The box turns white rather than red: clearing does not need the hook, but drawing the
        // picture does.
        d.DrawPreview(painter);
    }
    EXPECT_EQ(target.pixel(5, 5), QColor(Qt::white).rgb());
}

// A PDF of the given pages, the first one filled dark over its left half.
QByteArray PdfOfPages(int Pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one drawing unit equals one PDF point.
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int i = 0; i < Pages; ++i) {
        // The writer starts with its first page already open, so a new page is requested only from
        // the second one on.
        if (i > 0)
            writer.newPage();
        const QRect page = painter.viewport();
        painter.fillRect(QRect(0, 0, page.width() / 2, page.height()), QColor(20, 20, 120));
    }
    // end() writes the closing parts of the PDF. Without it they would be written only when the
    // painter is destroyed, after the return value has been formed.
    painter.end();
    return bytes;
}

TEST_F(ADCObjectTest, PdfFirstPagePreview)
{
    const QByteArray pdf = PdfOfPages(2);
    // The second argument limits the longer side in pixels. The page is scaled up to it, and the
    // range of 1990 to 2000 checked below leaves room for rounding.
    const QImage image = ADCPdfFirstPageImage(pdf, 2000);
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(std::max(image.width(), image.height()), 2000);
    EXPECT_GE(std::max(image.width(), image.height()), 1990);
    EXPECT_LT(image.width(), image.height());  // A4 upright
    EXPECT_NEAR(double(image.height()) / image.width(), 297.0 / 210.0, 0.01);
    // The samples lie at one and three quarters of the width, well away from the edge in the
    // middle. The fill colour has a grey value of (20*11 + 20*16 + 120*5) / 32 = 35, clearly below
    // 80.
    EXPECT_LT(qGray(image.pixel(image.width() / 4, image.height() / 2)), 80) << "the dark half";
    EXPECT_GT(qGray(image.pixel(image.width() * 3 / 4, image.height() / 2)), 240) << "white paper";
    const QImage small = ADCPdfFirstPageImage(pdf, 300);
    EXPECT_LE(std::max(small.width(), small.height()), 300);

    // A PDF keeps its cross-reference data at the end, so the first third has lost it. Damaged,
    // bare and empty input all give a null image and no exception.
    EXPECT_TRUE(ADCPdfFirstPageImage(pdf.left(pdf.size() / 3), 2000).isNull());
    EXPECT_TRUE(ADCPdfFirstPageImage(QByteArray("%PDF-1.4\n"), 2000).isNull());
    EXPECT_TRUE(ADCPdfFirstPageImage(QByteArray(), 2000).isNull());
}

} // namespace
} // namespace TADCObject_test
