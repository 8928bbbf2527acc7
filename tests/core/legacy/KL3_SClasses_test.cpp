/*
 * Tests the framework that reads old streams: version records, the choice of loader by family and
 * version, text modes, class ids, header checks and the 80-bit number conversion. A small root
 * class stands in for a graphic document, so that headers and routing can be tested without real
 * drawing data. The version records and the text mode are state shared by all loads. Many tests
 * therefore also check what is left in them after a success or a failure, and the fixture sets
 * them anew for each test.
 */
#include "core/legacy/KL3_SClasses.h"

#include "core/legacy/KL3_DrawRecords.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/util/CodePages.h"
#include "tests/core/legacy/KL3_Old_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace KL3_SClasses_test {
namespace {

// A root of the graphic family for the loader tests: header, then one text.
class TOldTestRoot : public TSObject {
    // The registry and the loader find the class through what this macro declares;
    // RegisterStreamClass and ClassOf below depend on it.
    TK_DECLARE_CLASS(TOldTestRoot, TSObject)
public:
    // The header has to be read first: it checks the identifier and puts the file's version into
    // the graphic record. The text follows it directly in the stream.
    void Load(TSReader& reader) override
    {
        ReadOldStreamHeader(reader, osf_Graphic);
        ModeWhileLoading = StreamTextMode();
        Title = reader.ReadString();
    }
    QString Title;
    // 99 is not a mode used here, so a value of 0 after the load proves that Load ran and in which
    // mode.
    quint8 ModeWhileLoading = 99;
};

// Must differ from every id the fixture registers; those in the table below end at 3627.
constexpr int kTestRootId = 9001;

// Without the title the header is still valid, so the load fails only at the text that should
// follow. The umlaut in the title makes a wrong code page visible.
QByteArray GraphicFile(int hi, int lo, bool complete = true)
{
    TOldBytes b;
    b.Obj(kTestRootId).Header("Kolvex20-CADGRF", hi, lo);
    if (complete)
        b.Text(QStringLiteral("Plan ä"));
    return b;
}

class OldStreamFrameworkTest : public OldStreamFixture {
protected:
    void SetUp() override
    {
        // The base has to run first because it creates the registry; its TearDown removes the
        // added class together with the others.
        OldStreamFixture::SetUp();
        RegisterStreamClass<TOldTestRoot>(kTestRootId);
    }
};

// Each family must start from its own catalogue entry, and later changes to a record must stay in
// that record.
TEST_F(OldStreamFrameworkTest, VersionRecordsStartAsCatalogueCopies)
{
    const struct {
        TOldStreamFamily family;
        const TSTMIdf* identifier;
    } cases[] = {
        {osf_Graphic, &STMIdf_GraphicDocument}, {osf_Layout, &STMIdf_GraphicLayout},
        {osf_LayoutList, &STMIdf_LayoutList}, {osf_SectionScenes, &STMIdf_SectionScenes},
        {osf_SitePlanScenes, &STMIdf_SitePlanScenes}, {osf_Chart, &STMIdf_PreviousChart},
        {osf_TimeLine, &STMIdf_PreviousTimeLine}, {osf_SymbolLib, &STMIdf_SymbolLibrary},
        {osf_SignLib, &STMIdf_SignLibrary}, {osf_UserPalette, &STMIdf_UserPalette},
        {osf_Dictionary, &STMIdf_Dictionary}, {osf_DictionaryRegistration, &STMIdf_DictionaryRegistration},
        {osf_LayerQuery, &STMIdf_LayerQuery}, {osf_ObjectQuery, &STMIdf_ObjectQuery},
        {osf_SEPFilters, &STMIdf_PreviousLayerDataImportFilters}, {osf_SoundingFilters, &STMIdf_DataSequenceImportFilters},
        {osf_ObjectTypes, &STMIdf_ObjectTypeDefinitions}, {osf_MaskRegistration, &STMIdf_InputMaskRegistration},
        {osf_Mask, &STMIdf_InputMask}, {osf_ObjectData, &STMIdf_ProjectObject},
        {osf_MeasurementDescription, &STMIdf_MeasurementDescription}, {osf_DataTypeOptions, &STMIdf_PreviousDataTypeOptions},
        {osf_Methods, &STMIdf_PreviousMeasurementMethods}, {osf_CompLists, &STMIdf_ComponentLists},
        {osf_Selection, &STMIdf_PreviousSelection},
    };
    // A family added without a row here fails at this point instead of going untested.
    ASSERT_EQ(std::size(cases), size_t(OldStreamFamilyCount));
    for (const auto& c : cases) {
        EXPECT_EQ(OldStreamRecord(c.family), *c.identifier) << c.identifier->STM_ID.constData();
        // Before any load, the version last read equals the version this system writes.
        EXPECT_EQ(OldStreamRecord(c.family).STM_LVHi, OldStreamRecord(c.family).STM_SVHi);
    }
    // The records are copies: writing one leaves the catalogue as it was.
    OldStreamRecord(osf_Graphic).STM_LVLo = 3;
    // The record was set to 3 just above, so 17 here shows that the catalogue entry was not
    // touched.
    EXPECT_EQ(STMIdf_GraphicDocument.STM_LVLo, 17);
    EXPECT_EQ(OldStreamRecord(osf_Dictionary).STM_ID, QByteArray("Kolvex20-DICSTM"));
}

// Covers the three ways the graphic versions are put back: the explicit reset, the scene guard and
// the version substitution.
TEST_F(OldStreamFrameworkTest, ResetAndGuardsRestoreTheVersionBytes)
{
    // Sets the five graphic families and, as a counter-check, the mask family to a version that
    // differs from the default.
    for (const TOldStreamFamily family : {osf_Graphic, osf_Layout, osf_LayoutList, osf_SectionScenes, osf_SitePlanScenes, osf_Mask}) {
        OldStreamRecord(family).STM_LVHi = 0;
        OldStreamRecord(family).STM_LVLo = 4;
    }
    ResetLegacyStreamDefaults();
    for (const TOldStreamFamily family : {osf_Graphic, osf_Layout, osf_LayoutList, osf_SectionScenes, osf_SitePlanScenes})
        EXPECT_EQ(OldStreamLVLo(family), 17);
    EXPECT_EQ(OldStreamLVLo(osf_Mask), 4);  // not a graphic record

    OldStreamRecord(osf_Graphic).STM_LVLo = 15;
    OldStreamRecord(osf_SitePlanScenes).STM_LVLo = 12;
    try {
        // The order matters: the substitution acts only while a scene file is being loaded, so
        // this guard has to exist first.
        TSceneFileLoadingGuard scene;
        TSceneVersionSubstitution substitution(osf_SitePlanScenes);
        // The graphic record now shows the scene file's 12 in place of its own 15.
        EXPECT_EQ(OldStreamLVLo(osf_Graphic), 12);
        // Leaves the block by an exception, so the two destructors must do the restoring.
        throw std::runtime_error("failed while reading scenes");
    } catch (const std::runtime_error&) {
    }
    // Back to 15, the value before the substitution, and not to the default 17.
    EXPECT_EQ(OldStreamLVLo(osf_Graphic), 15);
    EXPECT_FALSE(SceneFileLoading());
    {
        // Without a scene file the graphic's own version holds.
        TSceneVersionSubstitution substitution(osf_SitePlanScenes);
        EXPECT_EQ(OldStreamLVLo(osf_Graphic), 15);
    }
}

// The rows lie on both sides of the version limits. Graphics change with the low byte at 0.16 and
// 0.17, palettes and queries with the high byte. Masks go straight from the old stream to the
// class stream, with no eight-bit stage expected between 4.9 and 5.0.
TEST_F(OldStreamFrameworkTest, LoadKindsByFamilyAndVersion)
{
    const struct {
        TOldStreamFamily family;
        quint8 hi, lo;
        TOldStreamLoadKind kind;
    } cases[] = {
        {osf_Graphic, 0, 15, oslk_OldStream},     {osf_Graphic, 0, 16, oslk_EightBitClassStream},
        {osf_Graphic, 0, 17, oslk_ClassStream},   {osf_LayoutList, 0, 0, oslk_OldStream},
        {osf_SitePlanScenes, 0, 16, oslk_EightBitClassStream},
        {osf_UserPalette, 1, 9, oslk_OldStream},  {osf_UserPalette, 2, 0, oslk_EightBitClassStream},
        {osf_UserPalette, 3, 0, oslk_ClassStream}, {osf_LayerQuery, 7, 0, oslk_OldStream},
        {osf_LayerQuery, 8, 0, oslk_EightBitClassStream}, {osf_LayerQuery, 9, 0, oslk_ClassStream},
        {osf_ObjectQuery, 2, 5, oslk_OldStream},  {osf_ObjectQuery, 3, 0, oslk_EightBitClassStream},
        {osf_Mask, 4, 9, oslk_OldStream},         {osf_Mask, 5, 0, oslk_ClassStream},
        {osf_SoundingFilters, 0, 9, oslk_OldStream}, {osf_SoundingFilters, 1, 0, oslk_ClassStream},
        {osf_ObjectData, 0, 1, oslk_OldStream},   {osf_ObjectData, 1, 1, oslk_ClassStream},
        {osf_Dictionary, 1, 2, oslk_OldStream},   {osf_Dictionary, 2, 0, oslk_ClassStream},
        {osf_MeasurementDescription, 1, 3, oslk_OldStream}, {osf_CompLists, 2, 2, oslk_ClassStream},
        {osf_DataTypeOptions, 1, 3, oslk_OldStream}, {osf_SEPFilters, 0, 1, oslk_OldStream},
    };
    // The numbers are cast to int in the message because quint8 would be printed as a character.
    for (const auto& c : cases)
        EXPECT_EQ(OldStreamLoadKind(c.family, {c.hi, c.lo}), c.kind) << int(c.family) << " " << int(c.hi) << "." << int(c.lo);
}

// Follows one header version at a time through the loader and records which callback ran, or which
// error was raised.
TEST_F(OldStreamFrameworkTest, GraphicHeaderVersionsRouteTheLoad)
{
    const struct {
        int lo;
        const char* route;  // "old", "class0" (class stream, text mode 0), "class3", or "1627"
    } cases[] = {{15, "old"}, {16, "class0"}, {17, "class3"}, {18, "1627"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lo);
        TKolvexStream stream(GraphicFile(0, c.lo));
        // Stays empty if neither callback runs, which then matches no expected route.
        QString route;
        QString title;
        try {
            // The first callback receives the finished old object; the second is called for class
            // streams, where the loader has read no object for it.
            LoadOldOrClassStream(
                stream, osf_Graphic, ClassOf<TOldTestRoot>(), 0,
                [&](TSObject& root) {
                    route = QStringLiteral("old");
                    auto& typed = static_cast<TOldTestRoot&>(root);
                    title = typed.Title;
                    // The mode passed to the loader must hold during Load, whatever mode was set
                    // before.
                    EXPECT_EQ(typed.ModeWhileLoading, 0);
                    // The record still has the file's version while the callback runs, so
                    // conversion code can depend on it.
                    EXPECT_EQ(OldStreamLVLo(osf_Graphic), c.lo);
                },
                [&] { route = QStringLiteral("class%1").arg(StreamTextMode()); });
        } catch (const EKolvexError& e) {
            // Version 18 is above the 17 this system writes and must be refused before either
            // callback.
            route = QString::number(e.KDError());
            // These 40 characters reach just to the high version number, so the rest of the
            // message may vary.
            EXPECT_EQ(e.Message().left(40), QStringLiteral("The file version number is higher than 0"));
        }
        EXPECT_EQ(route, QString::fromLatin1(c.route));
        // Only the old route fills the title; for the others it stays empty.
        if (c.lo == 15)
            EXPECT_EQ(title, QStringLiteral("Plan ä"));
        // After each pass, successful or not, the mode and all five graphic records must be back
        // at their defaults.
        EXPECT_EQ(StreamTextMode(), 3);
        for (const TOldStreamFamily family : {osf_Graphic, osf_Layout, osf_LayoutList, osf_SectionScenes, osf_SitePlanScenes})
            EXPECT_EQ(OldStreamLVLo(family), OldStreamRecord(family).STM_SVLo);
    }
}

// A load can fail after the header has changed the record or already at the header; in both cases
// the state must be as before and nothing converted.
TEST_F(OldStreamFrameworkTest, FailedOldLoadRestoresModeAndGraphicVersions)
{
    const struct {
        QByteArray bytes;
        quint16 message;
    } cases[] = {
        {GraphicFile(0, 12, false), 1631},                         // truncated after the header
        {TOldBytes().Obj(kTestRootId).Header("Kolvex20-CADSHB", 0, 12).Data(), 1633},  // another identifier
    };
    for (const auto& c : cases) {
        TKolvexStream stream(c.bytes);
        bool converted = false;
        try {
            LoadOldOrClassStream(stream, osf_Graphic, ClassOf<TOldTestRoot>(), 0, [&](TSObject&) { converted = true; },
                                 [] {});
            ADD_FAILURE() << "no error";
        } catch (const EKolvexError& e) {
            // The comparison uses the first 20 characters because the template may contain a
            // placeholder, as in "The object type is not %s.", that is filled in the raised text.
            EXPECT_TRUE(e.Errors().join(u'|').contains(MessageText(c.message).left(20))) << e.Errors().join(u'|').toStdString();
        }
        EXPECT_FALSE(converted);
        EXPECT_EQ(StreamTextMode(), 3);
        // The first row had already read version 12 from its header, so 17 shows a real restore.
        EXPECT_EQ(OldStreamLVLo(osf_Graphic), 17);
    }
    // A root of another class is a damaged file.
    TKolvexStream other(TOldBytes().Obj(2040).Text(QStringLiteral("Kolvex20-CADGRF")).U8(0).U8(0).I32(0).I16(0).Data());
    // The id is registered and its first text is the graphic identifier, yet the object is not a
    // TOldTestRoot.
    EXPECT_EQ(CaughtErrorId([&] { LoadOldOrClassStream(other, osf_Graphic, ClassOf<TOldTestRoot>(), 0, [](TSObject&) {}, [] {}); }), 1631);
}

TEST_F(OldStreamFrameworkTest, ObjWithIdZeroConsumesTwoBytes)
{
    // The last byte is a marker: it can only be read correctly if each empty object took exactly
    // its two id bytes.
    QByteArray bytes = TOldBytes().None().None().U8(0x7A).Data();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TStreamTextModeGuard mode(0);
    TSReader reader(&buffer);
    EXPECT_EQ(reader.Get(), nullptr);
    EXPECT_EQ(reader.Position(), 2);
    // The checked reader must treat an empty object like Get does: null, with no error about the
    // class.
    EXPECT_EQ(GetOldObject(reader, ClassOf<TSObject>()), nullptr);
    EXPECT_EQ(reader.Position(), 4);
    EXPECT_EQ(reader.ReadByte(), 0x7A);
}

TEST_F(OldStreamFrameworkTest, TextCodePagesOfTheOldModes)
{
    // "(RDC)" marks a Cyrillic text in mode 2 even when most of its bytes are below 192.
    const QByteArray rdc = QByteArray("(RDC) Sand ") + EncodeCodePage(QStringLiteral("Ж"), 1251);
    // All six letters lie at 192 or above in this code page, so mode 2 takes the text for Cyrillic
    // without a marker.
    const QByteArray cyr = EncodeCodePage(QStringLiteral("Гравий"), 1251);
    // Only two of the six bytes are high here, so mode 2 must keep the text as Western.
    const QByteArray western = EncodeCodePage(QStringLiteral("Géröll"), 1252);
    // Code page 1252 assigns no characters to these five bytes; they must come through as the
    // control characters with the same numbers and not be lost.
    const QByteArray undefined("\x81\x8D\x8F\x90\x9D", 5);
    const struct {
        quint8 mode;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {2, rdc, QStringLiteral("(RDC) Sand Ж")},
        {2, cyr, QStringLiteral("Гравий")},
        {2, western, QStringLiteral("Géröll")},
        {1, western, DecodeCodePage(western, 1251)},
        {0, cyr, DecodeCodePage(cyr, 1252)},
        {0, undefined, QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D")},
    };
    for (const auto& c : cases) {
        QByteArray bytes = TOldBytes().Ansi(c.bytes).Data();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // Has to be set before ReadString, which decodes by the mode in force at that moment.
        TStreamTextModeGuard mode(c.mode);
        TSReader reader(&buffer);
        EXPECT_EQ(reader.ReadString(), c.text) << int(c.mode);
    }
    // Language 22 selects the Cyrillic page and 5 the Western one, with no look at the bytes.
    EXPECT_EQ(DecodeLanguageText(cyr, 22), QStringLiteral("Гравий"));
    EXPECT_EQ(DecodeLanguageText(western, 5), QStringLiteral("Géröll"));
    EXPECT_EQ(CyrillicTextMode(22), 1);
    // The neighbouring number 21 gives 0, so the mode does not come from a simple lower limit at
    // or below it.
    EXPECT_EQ(CyrillicTextMode(21), 0);
}

// Every id of the previous version's classes read here and their class names. The graphic
// documents, elements and charts (3000 to 3556) register beside these in
// RegisterOldGraphicClasses.
const struct {
    int id;
    const char* name;
} kOldIds[] = {
    {1554, "TVAL_PictureValid"}, {1555, "TVAL_RealValid"}, {1556, "TVAL_RangeValid"}, {1557, "TVAL_LookUpValid"},
    {1558, "TVAL_DictValid"}, {1559, "TSBitmap"}, {1560, "TSOldMetafileBytes"}, {1561, "TSOldJPGImageBytes"},
    {1600, "TSymBase"}, {1601, "TSymCiRect"}, {1602, "TSymArc"}, {1603, "TSymPoly"}, {1604, "TSymDraw"},
    {1605, "TAllSym"}, {1606, "TSgnDraw"}, {1607, "TAllSgn"}, {1608, "TPALO_UsrFillEntry"},
    {1609, "TPALO_UsrFillPal"}, {1610, "TPALO_UsrLineEntry"}, {1611, "TPALO_UsrLinePal"},
    {1612, "TPALO_UsrFontEntry"}, {1613, "TPALO_UsrFontPal"}, {1614, "TPALO_UsrSymbEntry"},
    {1615, "TPALO_UsrSymbPal"}, {1616, "TPALO_UserPals"}, {2000, "TSVO_LOCOBJ"}, {2001, "TSVO_ListEntry"},
    {2002, "TSVO_Liste"}, {2003, "TSVO_ListData"}, {2004, "TSVO_SEPEntry"}, {2005, "TSVO_SEPFltr"},
    {2006, "TSVO_SEPFltrs"}, {2007, "TSVO_SONFltr"}, {2008, "TSVO_SONFltrs"}, {2020, "TMEntry"},
    {2021, "TMaske"}, {2022, "TMasken"}, {2040, "TWBO_CItem"}, {2041, "TWBO_LItem"}, {2042, "TWBO_CodeC"},
    {2043, "TWBO_LongC"}, {2044, "TWBO_LongIdx"}, {2045, "TWBO_DicPar"}, {2046, "TWBO_SignDef"},
    {2047, "TWBO_CodeDIN"}, {2048, "TWBO_DINTAB"}, {2049, "TWBO_DIC"}, {2050, "TWBO_DicType"},
    {2051, "TWBO_DicReg"}, {2052, "TWBO_DSTransOpt"}, {2053, "TWBO_TreeClassEntry"},
    {2054, "TWBO_TreeClassEntries"}, {2055, "TWBO_TreeEntry"}, {2056, "TWBO_SortedTreeEntries"},
    {2057, "TWBO_TreeEntries"}, {2070, "TLTO_TblFldEntry"}, {2071, "TLTO_StrEntrys"}, {2073, "TLTO_GenericDes"},
    {2076, "TLTO_LocType"}, {2080, "TLTO_LocStrs"}, {2081, "TLTO_LTP"}, {2082, "TLTO_MaskList"},
    {2083, "TLTO_MaskReg"}, {2084, "TLTO_LocTypeVar"}, {2085, "TPJO_BasicPrjParam"}, {2086, "TPJO_PrjID"},
    {2100, "TIVO_GenericDes"}, {2101, "TIVO_STFGRP"}, {2102, "TIVO_DATTYP"}, {2103, "TIVO_INVTYP"},
    {2104, "TIVO_INV"}, {2105, "TBWO_CompListEntry"}, {2106, "TBWO_CompList"}, {2107, "TBWO_CompListGroup"},
    {2108, "TBWO_DatTypListen"}, {2109, "TBWO_CompListObj"}, {2118, "TIVO_ExtField"}, {2120, "TDTO_Filter"},
    {2121, "TDTO_ColorSheme"}, {2122, "TDTO_CalcFormula"}, {2123, "TDTO_DatType"}, {2124, "TDTO_SetOfOptions"},
    {2125, "TDTO_DTOptions"}, {2126, "TDTO_FieldList"}, {2127, "TIVO_Methode"}, {2128, "TIVO_DatTypMethoden"},
    {2129, "TIVO_Methoden"}, {2130, "TIVO_Selector"}, {2131, "TIVO_DatSelection"}, {2132, "TIVO_Selections"},
    {2133, "TSVO_InvID"}, {2134, "TDTO_Plausibility"}, {2150, "TBAO_ShortCut"}, {3600, "TKQ_Location"},
    {3601, "TKQ_InvID"}, {3602, "TKQ_AndClausel"}, {3603, "TKQ_OrClausel"}, {3604, "TKQ_VisualField"},
    {3605, "TKQ_Abfrage"}, {3606, "TKQ_ObjQuery"}, {3607, "TSVQ_SearchDef"}, {3608, "TSVQ_Clausel"},
    {3609, "TSVQ_Clausels"}, {3610, "TSVQ_Layer"}, {3611, "TSVQ_Layers"}, {3612, "TSVQ_Klass"},
    {3613, "TSVQ_Classification"}, {3614, "TKQ_Object"}, {3615, "TSVQ_Paket"}, {3616, "TSVQ_Pakete"},
    {3617, "TSVQ_General"}, {3618, "TSVQ_Folge"}, {3619, "TSVQ_Folgen"}, {3620, "TSVQ_Klassen"},
    {3621, "TSVQ_Generals"}, {3622, "TSVQ_Abfolgen"}, {3623, "TSVQ_Abfolge"}, {3626, "TSVQ_Calculation"},
    {3627, "TSVQ_Calculations"},
};

// Checks the table in both directions, from id to class name and from name to id, because reading
// needs the one and lookup by name the other.
TEST_F(OldStreamFrameworkTest, EveryOldIdIsRegisteredOnce)
{
    // Guards the table itself: a row lost in editing would otherwise pass unnoticed.
    EXPECT_EQ(std::size(kOldIds), size_t(119));
    for (const auto& entry : kOldIds) {
        const TSObjectClass cls = FindStreamClass(static_cast<qint16>(entry.id));
        // Stops the test here, as the next line uses the class.
        ASSERT_TRUE(cls) << entry.id;
        EXPECT_EQ(cls->ClassName(), QString::fromLatin1(entry.name)) << entry.id;
        EXPECT_EQ(GetStreamTypeID(QString::fromLatin1(entry.name)), entry.id);
    }
    // The abstract bases and run-time classes have no id.
    for (const char* name : {"TSVO_IDNameObj", "TSVQ_IDSammlung", "TSVQ_ObjColl", "TKQ_BasicObj", "TNumbIdx",
                             "TNumbIdxC", "TWBO_SortIDTreeEntries"}) {
        // A name without an id must raise an error rather than return a number that could be taken
        // for an id.
        EXPECT_EQ(CaughtErrorId([&] { GetStreamTypeID(QString::fromLatin1(name)); }), 3208) << name;
    }
    // A second registration fails at once with 3209.
    const std::function<void()> routines[] = {
        RegisterOldValidationClasses, RegisterOldLocTypeClasses, RegisterOldFilterClasses,
        RegisterOldMaskClasses, RegisterOldListClasses, RegisterOldQueryClasses,
        RegisterOldDictionaryClasses, RegisterOldInputViewClasses, RegisterOldCompListClasses,
        RegisterOldDataTypeClasses, RegisterOldSignClasses, RegisterOldGraphicClasses,
        RegisterOldLayerQueryClasses, RegisterPictureStreamClasses,
    };
    for (const auto& routine : routines)
        EXPECT_EQ(CaughtErrorId(routine), 3209);
}

// Takes the direct way through a file, without the routing of LoadOldOrClassStream, so the caller
// has to set the text mode itself.
TEST_F(OldStreamFrameworkTest, LoadStreamObjectFromFileWithTheFamilyRecord)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("old.grf"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GraphicFile(0, 9));
    }
    TStreamTextModeGuard mode(0);
    TKOwned<TSObject> root = LoadStreamObjectFromFile(OldStreamRecord(osf_Graphic), path, 1630);
    ASSERT_TRUE(ObjectAs<TOldTestRoot>(root.get()));
    // Here the record keeps the version of the file after loading; LoadOldOrClassStream is the one
    // that puts it back.
    EXPECT_EQ(OldStreamLVLo(osf_Graphic), 9);
    // Missing file, newer version.
    EXPECT_EQ(ErrorLinesOf([&] { LoadStreamObjectFromFile(OldStreamRecord(osf_Graphic), dir.filePath(QStringLiteral("none")), 1630); }).first(),
              QStringLiteral("The file does not exist."));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GraphicFile(0, 18));
    }
    const QStringList lines = ErrorLinesOf([&] { LoadStreamObjectFromFile(OldStreamRecord(osf_Graphic), path, 1630); });
    // The version in the message is the highest one accepted, 0.17, and not the 0.18 found in the
    // file.
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("The file version number is higher than 0.17")));
}

// Runs the same two bad headers through every family, so a family with a wrong record or check
// stands out by its identifier in the trace.
TEST_F(OldStreamFrameworkTest, BadHeadersAndNewerVersionsOfEveryFamily)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("old.sys"));
    // Opening for writing empties the file, so each call replaces the previous content. The
    // assertion leaves only the lambda when it fails.
    const auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // The families are numbered from 0 without gaps, so the index can be cast.
    for (int i = 0; i < OldStreamFamilyCount; ++i) {
        const auto family = static_cast<TOldStreamFamily>(i);
        const TSTMIdf& record = OldStreamRecord(family);
        SCOPED_TRACE(record.STM_ID.constData());
        TStreamTextModeGuard mode(1);
        // Newer than the version this system writes.
        const int lo = record.STM_SVLo + 1;
        // The same root id serves all families, since the header must be judged against the record
        // passed in and not by the root's class. The zeros keep the stream from ending right after
        // the header.
        write(TOldBytes().Obj(2049).Header(record.STM_ID, record.STM_SVHi, lo).Zeros(8));
        QStringList lines = ErrorLinesOf([&] { LoadStreamObjectFromFile(record, path, 1630); });
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.first().startsWith(QStringLiteral("The file version number is higher than %1.%2")
                                                 .arg(record.STM_SVHi).arg(record.STM_SVLo)));
        // The error also has to name the file, as a further line after the actual cause.
        EXPECT_TRUE(lines.contains(QStringLiteral("Upon checking the file %1 an error was found.").arg(path)));
        // Another identifier.
        write(TOldBytes().Obj(2049).Header("Kolvex-Other", 0, 1).Zeros(8));
        lines = ErrorLinesOf([&] { LoadStreamObjectFromFile(record, path, 1630); });
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), QStringLiteral("The object type is not %1.").arg(QString::fromLatin1(record.STM_ID)));
        // The mode of the enclosing guard must survive the failed loads.
        EXPECT_EQ(StreamTextMode(), 1);
        EXPECT_EQ(OldStreamLVLo(family), record.STM_SVLo);  // a rejected header leaves the record
    }
}

// The 80-bit extended bytes of a double (exact for every finite double).
QByteArray ExtendedOf(double value)
{
    // Sign, exponent and fraction are taken apart and put together with wider fields. For -2.5 the
    // exponent is 1 and the mantissa A000000000000000; the stored exponent 4000 becomes C000 with
    // the sign.
    unsigned char bytes[10] = {};
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = bits >> 63;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    int e = 0;
    std::uint64_t mantissa = 0;
    // Zero skips this block and keeps all bytes at 0, apart from the sign set at the end.
    if (exponent != 0 || fraction != 0) {
        if (exponent == 0) {  // subnormal double: normalise
            // A subnormal has no implied leading bit, so it is shifted until bit 52 is set. For
            // the smallest one, fraction 1, that takes 52 steps and e ends at -1074.
            e = -1022;
            while (!(fraction & (std::uint64_t(1) << 52))) {
                fraction <<= 1;
                --e;
            }
            mantissa = fraction << 11;
        } else {
            e = exponent - 1023;
            // The extended form stores the leading one explicitly. Adding bit 52 and shifting by
            // 11 puts it into bit 63, the top of the mantissa.
            mantissa = (fraction | (std::uint64_t(1) << 52)) << 11;
        }
        // The exponent offset is 16383 here, against 1023 in a double.
        const int stored = e + 16383;
        bytes[8] = static_cast<unsigned char>(stored & 0xFF);
        bytes[9] = static_cast<unsigned char>(stored >> 8);
    }
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(mantissa >> (8 * i));
    // The sign shares the last byte with the exponent, whose upper part is at most 43 hex for a
    // double, so the top bit is free.
    if (negative)
        bytes[9] |= 0x80;
    return QByteArray(reinterpret_cast<const char*>(bytes), 10);
}

// Takes the two stored parts as they are, so that forms ExtendedOf cannot produce, such as
// unnormal numbers, can be written too.
QByteArray Ext(std::uint64_t mantissa, int exponentAndSign)
{
    QByteArray bytes;
    for (int i = 0; i < 8; ++i)
        bytes.append(static_cast<char>(mantissa >> (8 * i)));
    bytes.append(static_cast<char>(exponentAndSign & 0xFF));
    bytes.append(static_cast<char>(exponentAndSign >> 8));
    return bytes;
}

// Needs no fixture because neither the conversion nor the plain number reading uses registered
// classes.
TEST(Extended80Test, ExactCases)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        QByteArray bytes;
        double value;
    } cases[] = {
        {"one", Ext(0x8000000000000000ull, 0x3FFF), 1.0},
        {"minus 2.5", Ext(0xA000000000000000ull, 0xC000), -2.5},
        {"zero", Ext(0, 0), 0.0},
        {"third rounds down", Ext(0xAAAAAAAAAAAAAAABull, 0x3FFD), 1.0 / 3.0},
        {"half ulp to even stays", Ext(0x8000000000000400ull, 0x3FFF), 1.0},
        {"half ulp to even rounds up", Ext(0x8000000000000C00ull, 0x3FFF), 1.0 + std::ldexp(1.0, -51)},
        {"above half rounds up", Ext(0x8000000000000401ull, 0x3FFF), 1.0 + std::ldexp(1.0, -52)},
        {"unnormal", Ext(0x4000000000000000ull, 0x4000), 1.0},
        {"map coordinate", Ext(0xD2FDC64000000000ull, 0x4014), 3456881.5625},
        {"infinity", Ext(0x8000000000000000ull, 0x7FFF), inf},
        {"minus infinity", Ext(0x8000000000000000ull, 0xFFFF), -inf},
        {"overflow", Ext(0x8000000000000000ull, 0x3FFF + 1024), inf},
        {"smallest subnormal", Ext(0x8000000000000000ull, 0x3FFF - 1074), std::numeric_limits<double>::denorm_min()},
        {"below the subnormals", Ext(0x8000000000000000ull, 0x3FFF - 1080), 0.0},
        {"denormal extended", Ext(0x0000000000000001ull, 0), 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Extended80ToDouble(reinterpret_cast<const unsigned char*>(c.bytes.constData())), c.value) << c.name;
    }
    const QByteArray negativeZero = Ext(0, 0x8000);
    const double nz = Extended80ToDouble(reinterpret_cast<const unsigned char*>(negativeZero.constData()));
    // Negative zero equals 0.0, so the comparison alone would not notice a lost sign.
    EXPECT_EQ(nz, 0.0);
    EXPECT_TRUE(std::signbit(nz));
    const QByteArray nan = Ext(0xC000000000000000ull, 0x7FFF);
    // NaN is unequal even to itself and therefore cannot be a row of the table.
    EXPECT_TRUE(std::isnan(Extended80ToDouble(reinterpret_cast<const unsigned char*>(nan.constData()))));
    // Every double survives the trip through its extended form.
    for (const double value : {3456789.125, -5432109.876, 1e-300, 4.9e-320, 1.7976931348623157e308, 0.1}) {
        // The values include a subnormal, 4.9e-320, for the shifting branch, and the largest
        // double for the upper end of the exponent.
        const QByteArray bytes = ExtendedOf(value);
        EXPECT_EQ(Extended80ToDouble(reinterpret_cast<const unsigned char*>(bytes.constData())), value) << value;
    }
    // Through the reader.
    QByteArray stream = ExtendedOf(-2.5) + ExtendedOf(7.25);
    QBuffer buffer(&stream);
    buffer.open(QIODevice::ReadOnly);
    TSReader reader(&buffer);
    EXPECT_EQ(reader.ReadExtended(), -2.5);
    EXPECT_EQ(reader.ReadExtended(), 7.25);
    // The two numbers used up all 20 bytes, so a third read has to throw and not return a value.
    EXPECT_THROW(reader.ReadExtended(), EStreamReadError);
}

} // namespace
} // namespace KL3_SClasses_test
