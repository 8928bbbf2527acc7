/*
 * Loads old streams into the object tree and checks the values, the corrections made while reading
 * and the errors for damaged input. Most tests read stored fixture files, which the first test
 * ties to their generators; the project records and some damaged streams are built in place. The
 * expected values repeat the constants written by the generators. Counts and pointers are checked
 * with ASSERT where later lines index or dereference them. The registered mask languages are
 * shared state, so the test that installs its own must take them out again.
 */
#include "core/legacy/KL3_LocObj.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/legacy/KL3_Masks.h"

#include "core/collections/TStringList.h"
#include "tests/core/legacy/KL3_LocTypes_fixture.h"

namespace KL3_LocTypes_test {
namespace {

class LocTypesTest : public OldStreamFixture {};

// The tests below read the stored files and not the generators, so a generator changed without
// renewing its file has to show up here.
TEST_F(LocTypesTest, FixturesMatchTheirGenerators)
{
    ExpectLegacyFixture(QStringLiteral("ltpdef_1_0.sys"), LTPFile());
    ExpectLegacyFixture(QStringLiteral("locobj_0_1.kdo"), LocObjFile(true));
    ExpectLegacyFixture(QStringLiteral("locobj_0_1_without_types.kdo"), LocObjFile(false));
    ExpectLegacyFixture(QStringLiteral("mskreg_1_0.sys"), MaskRegFile());
    for (const int hi : {1, 2, 3, 4})
        ExpectLegacyFixture(QStringLiteral("mask_%1_0.msk").arg(hi), MaskFile(hi));
}

TEST_F(LocTypesTest, ObjectTypeDefinitionsLoadIntoTheOldTree)
{
    auto ltp = ReadOldAs<TLTO_LTP>(LegacyFixture(QStringLiteral("ltpdef_1_0.sys")));
    ASSERT_TRUE(ltp);
    // The main version from the header is kept per kind of stream and can still be queried after
    // the load.
    EXPECT_EQ(OldStreamLVHi(osf_ObjectTypes), 1);
    ASSERT_EQ(ltp->LocTypeCount(), 1);
    const TLTO_LocType* type = ltp->LocType(0);
    EXPECT_EQ(type->Descriptor, QStringLiteral("BOHRUNG"));
    EXPECT_EQ(type->DisplayName, QStringLiteral("Скважина"));  // detected per text (mode 2)
    EXPECT_EQ(type->LTypeOptions, 3);
    EXPECT_EQ(type->LocTables->Count(), 2);
    ASSERT_EQ(type->VarCount(), 1);
    EXPECT_EQ(type->Var(0)->DisplayName, QStringLiteral("Тиф"));
    EXPECT_EQ(type->Var(0)->VarValue, QStringLiteral("5"));
    ASSERT_EQ(ltp->LocStrsCount(), 3);
    // Index 1 is K1MAIN, the one structure with language 22, so it shows whether names and fields
    // are decoded as 1251.
    const TLTO_LocStrs* main = ltp->LocStrs(1);
    EXPECT_EQ(main->Descriptor, QStringLiteral("K1MAIN"));
    EXPECT_EQ(main->DisplayName, QStringLiteral("Основные"));  // language 22
    EXPECT_TRUE(main->IsMainTab());
    EXPECT_EQ(main->LocStrInv, QStringLiteral("RUS"));
    ASSERT_TRUE(main->LocStrDes);
    ASSERT_EQ(main->LocStrDes->Count(), 2);
    const TLTO_TblFldEntry* depth = main->LocStrDes->Item(0);
    EXPECT_EQ(depth->FldName, QStringLiteral("TIEFE"));
    EXPECT_EQ(depth->FldType, QChar(u'N'));
    EXPECT_EQ(depth->FldUnits1, 7);
    EXPECT_EQ(depth->FldUnits2, 2);
    EXPECT_EQ(depth->FldCnt, 1);
    EXPECT_EQ(depth->FldOpt, 0x10);
    EXPECT_EQ(depth->FldLong, QStringLiteral("Глубина"));  // the fields of a language-22 table in 1251
    EXPECT_EQ(depth->FldDict, QStringLiteral("BODEN"));
    EXPECT_EQ(depth->FldGroup, QStringLiteral("G1"));
    EXPECT_EQ(depth->FldUnit, QStringLiteral("m"));
    EXPECT_EQ(depth->FldFormat, QStringLiteral("7.2"));
    EXPECT_EQ(depth->FldDefault, QStringLiteral("0"));
    EXPECT_EQ(ltp->LocStrs(0)->DisplayName, QStringLiteral("Stammdaten"));
    // The text mode belongs to no object and outlives the load. It is left at 3, although the type
    // name above was read in mode 2.
    EXPECT_EQ(StreamTextMode(), 3);
}

// Changes the options of the loaded structures between the lookups, so each call sees another mix
// of main and ordinary tables. Only the tree in memory is touched, not the fixture.
TEST_F(LocTypesTest, TableStructureByType)
{
    auto ltp = ReadOldAs<TLTO_LTP>(LegacyFixture(QStringLiteral("ltpdef_1_0.sys")));
    ASSERT_TRUE(ltp);
    // Kind 1: the first is not a main table, so the last main table of the kind.
    EXPECT_EQ(ltp->LTPTableStructureByType(1)->Descriptor, QStringLiteral("K1MAIN"));
    EXPECT_EQ(ltp->LTPTableStructureByType(2)->Descriptor, QStringLiteral("K2SCHI"));
    // No structure has kind 3; the result is null, so callers have to check it.
    EXPECT_EQ(ltp->LTPTableStructureByType(3), nullptr);
    // Without a main table, the first of the kind; a first main table wins at once.
    ltp->LocStrs(1)->LocStrOptions = 0;
    // Now neither table of kind 1 is a main table and the search falls back to the first one.
    EXPECT_EQ(ltp->LTPTableStructureByType(1)->Descriptor, QStringLiteral("K1STAMM"));
    ltp->LocStrs(0)->LocStrOptions = 1;
    ltp->LocStrs(1)->LocStrOptions = 1;
    // With two main tables of kind 1 the earlier one is returned; the later one does not replace
    // it.
    EXPECT_EQ(ltp->LTPTableStructureByType(1)->Descriptor, QStringLiteral("K1STAMM"));
}

TEST_F(LocTypesTest, FieldEntryAssign)
{
    auto ltp = ReadOldAs<TLTO_LTP>(LegacyFixture(QStringLiteral("ltpdef_1_0.sys")));
    ASSERT_TRUE(ltp);
    TKOwned<TLTO_TblFldEntry> copy(new TLTO_TblFldEntry());
    const TLTO_TblFldEntry* source = ltp->LocStrs(1)->LocStrDes->Item(0);
    copy->Assign(source);
    EXPECT_EQ(copy->FldLong, source->FldLong);
    EXPECT_EQ(copy->FldType, source->FldType);
    EXPECT_EQ(copy->FldDefault, source->FldDefault);
    // A source of another class is refused with an exception, and so is null, so a caller cannot
    // take a failed copy for a good one.
    EXPECT_THROW(copy->Assign(ltp->LocStrs(1)), EKolvexError);
    EXPECT_THROW(copy->Assign(nullptr), EKolvexError);
}

// Reads the same object with and without embedded definitions. What differs is the source of the
// display name, the code page of the table texts and the suffix in the inventory id.
TEST_F(LocTypesTest, ObjectDataTakesNameLanguageAndSuffixFromItsDefinitions)
{
    auto obj = ReadOldAs<TSVO_LOCOBJ>(LegacyFixture(QStringLiteral("locobj_0_1.kdo")));
    ASSERT_TRUE(obj);
    EXPECT_EQ(obj->PrjIDCreate, QStringLiteral("PRJ01"));
    EXPECT_EQ(obj->LOCID, 42);
    EXPECT_TRUE(obj->ImperialUnits);
    ASSERT_TRUE(obj->GenLTP);
    EXPECT_EQ(obj->GenLTP->DisplayName, QStringLiteral("Скважина"));
    // Put together from the project PRJ01, the object number 42 padded to 0042, the suffix RUS of
    // the main table and 000.
    EXPECT_EQ(obj->LoadedINVID, QStringLiteral("PRJ010042RUS000"));
    ASSERT_EQ(obj->TableCount(), 1);
    const TSVO_ListData* table = obj->Table(0);
    EXPECT_EQ(table->Descriptor, QStringLiteral("K1MAIN"));
    EXPECT_EQ(table->DisplayName, QStringLiteral("Глины"));  // language 22 of the main table
    EXPECT_EQ(table->LocStrTrc, 22);
    ASSERT_EQ(table->RowCount(), 1);
    ASSERT_EQ(table->Row(0)->EntryCount(), 2);
    EXPECT_EQ(table->Row(0)->Entry(0)->HDat, QStringLiteral("Глина"));
    EXPECT_EQ(table->Row(0)->Entry(1)->Idx, 1);
    EXPECT_EQ(table->Row(0)->Entry(1)->HDat, QStringLiteral("12.5"));

    auto plain = ReadOldAs<TSVO_LOCOBJ>(LegacyFixture(QStringLiteral("locobj_0_1_without_types.kdo")));
    ASSERT_TRUE(plain);
    // SVLTP is null without stored definitions, while GenLTP exists in both cases and here keeps
    // the name from the object data.
    EXPECT_EQ(plain->SVLTP, nullptr);
    EXPECT_EQ(plain->GenLTP->DisplayName, QStringLiteral("old name"));
    EXPECT_TRUE(plain->LoadedINVID.endsWith(QStringLiteral("???000")));
    // The table record itself carries the suffix RUS, but the id does not take it from there:
    // without definitions the three places are filled with question marks.
    EXPECT_EQ(plain->LoadedINVID, QStringLiteral("PRJ010042???000"));
    EXPECT_EQ(plain->Table(0)->DisplayName, QStringLiteral("Tone"));
    EXPECT_EQ(plain->Table(0)->Row(0)->Entry(0)->HDat, QStringLiteral("Lehm"));
}

TEST_F(LocTypesTest, MaskRegistration)
{
    auto reg = ReadOldAs<TLTO_MaskReg>(LegacyFixture(QStringLiteral("mskreg_1_0.sys")));
    ASSERT_TRUE(reg);
    ASSERT_EQ(reg->LTP_MaskTypes->Count(), 2);
    // The casts are unchecked and rely on the order and classes MaskRegFile writes: generic
    // descriptors in the first collection, mask lists in the second.
    auto* first = static_cast<TLTO_GenericDes*>(reg->LTP_MaskTypes->At(0));
    auto* second = static_cast<TLTO_GenericDes*>(reg->LTP_MaskTypes->At(1));
    // Both names come from one stream but need different code pages, so the choice has to be made
    // for each text.
    EXPECT_EQ(first->DisplayName, QStringLiteral("Маска"));
    EXPECT_EQ(second->DisplayName, QStringLiteral("Maske"));
    EXPECT_EQ(second->LT_Options, 5);
    auto* list = static_cast<TLTO_MaskList*>(reg->LTP_MaskList->At(0));
    EXPECT_EQ(list->Gen_Desc, QStringLiteral("MT1"));
    EXPECT_EQ(list->Masken->Strings(1), QStringLiteral("MASK2"));
}

// Checks which of the stored texts becomes DBIdent. The alias is normally kept, even next to a
// path. The path replaces it when the alias is empty, or when it contains LocDataBase or _PDB_ and
// the path has a backslash: LocDataBase1 with C:\Daten\prj gives the path, while LocDataBase with
// nobackslash stays.
TEST_F(LocTypesTest, ProjectRecords)
{
    const struct {
        const char* a;
        const char* c;
        const char* dbIdent;
    } cases[] = {
        {"Alias", "", "Alias"},
        {"", "C:\\Daten\\prj", "C:\\Daten\\prj"},
        {"Alias", "C:\\Daten\\prj", "Alias"},
        {"LocDataBase1", "C:\\Daten\\prj", "C:\\Daten\\prj"},
        {"X_PDB_Y", "D:\\p", "D:\\p"},
        {"locdatabase", "C:\\Daten\\prj", "locdatabase"},  // case-sensitive
        {"LocDataBase", "nobackslash", "LocDataBase"},
    };
    for (const auto& c : cases) {
        TOldBytes b;
        // The text between alias and path is filled with a marker word that must not turn up in
        // DBIdent.
        b.Obj(2086).U8(0).Text(QString::fromLatin1(c.a)).Text(QStringLiteral("ignored")).Text(QString::fromLatin1(c.c));
        b.U8(0).U8(0).Str6(QStringLiteral("P0001")).Str40(QStringLiteral("Deponie Nord")).Str40(QStringLiteral("DEPN"));
        // The date 45000.5 has an exact binary form, so it can be compared with EXPECT_EQ and
        // needs no tolerance.
        b.U8('A').I32(17).Str20(QStringLiteral("Meier")).F64(45000.5);
        auto prj = ReadOldAs<TPJO_PrjID>(b);
        ASSERT_TRUE(prj);
        EXPECT_EQ(prj->DBIdent, QString::fromLatin1(c.dbIdent)) << c.a << " / " << c.c;
        EXPECT_EQ(prj->PrjId, QStringLiteral("P0001"));
        EXPECT_EQ(prj->PrjName, QStringLiteral("Deponie Nord"));
        EXPECT_EQ(prj->PrjAlias, QStringLiteral("DEPN"));
        EXPECT_EQ(prj->PrjType, QChar(u'A'));
        EXPECT_EQ(prj->PrjOpt, 17);
        EXPECT_EQ(prj->PrjAutor, QStringLiteral("Meier"));
        EXPECT_EQ(prj->PrjDate, 45000.5);
        // The list exists even though the record holds nothing for it, so it can be used without a
        // null check.
        EXPECT_EQ(prj->ExtPrjInfo->Count(), 0);
        auto filled = TPJO_PrjID::Create();
        // A second record filled from the loaded one must take over the DBIdent already decided,
        // not the raw alias.
        filled->FillFromV2PrjParams(*prj);
        EXPECT_EQ(filled->DBIdent, prj->DBIdent);
        EXPECT_EQ(filled->PrjDate, 45000.5);
        EXPECT_EQ(filled->PrjAutor, QStringLiteral("Meier"));
    }
}

// Expected state of the mask after loading for one file version. Values a version does not store
// appear here as the defaults the reader puts in.
struct MaskCase {
    int hi;
    qint32 width, height;
    bool scaled;            // entries scaled by 0.8 while loading
    TMaskEType firstKind;   // the plain text entry of the page
    quint8 charCase;
    bool asMemo;
    quint8 align, border;   // of the edit entry
};

TEST_F(LocTypesTest, MaskVersionBranches)
{
    // Versions 1 and 2 store no size and get 506 by 281; from version 3 the stored 600 by 400
    // counts. Character case, alignment, border and colour are stored from version 2, the two memo
    // flags from version 4.
    const MaskCase cases[] = {
        {1, 506, 281, true, MEStatic, 0, false, 1, 0},
        {2, 506, 281, true, METext, 2, false, 3, 2},
        {3, 600, 400, false, METext, 2, false, 3, 2},
        {4, 600, 400, false, METext, 2, true, 3, 2},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.hi);
        auto mask = ReadOldAs<TMasken>(LegacyFixture(QStringLiteral("mask_%1_0.msk").arg(c.hi)));
        ASSERT_TRUE(mask);
        EXPECT_EQ(mask->Descriptor, QStringLiteral("MASK1"));
        EXPECT_EQ(mask->Caption, QStringLiteral("Caption"));
        EXPECT_EQ(mask->MaskOptions, 9);
        EXPECT_EQ(mask->Width, c.width);
        EXPECT_EQ(mask->Height, c.height);
        // From version 3 the flag is stored as true. In versions 1 and 2 it is set by loading,
        // which has just scaled the entries, so the numbers must not be reduced a second time.
        EXPECT_TRUE(mask->IsScaled);
        ASSERT_EQ(mask->PageCount(), 1);
        const TMaske* page = mask->Page(0);
        EXPECT_EQ(page->Name, QStringLiteral("Seite 1"));
        ASSERT_EQ(page->ItemCount(), 5);
        const TMEntry* text = page->Item(0);
        const TMEntry* edit = page->Item(1);
        const TMEntry* frame = page->Item(2);
        const TMEntry* button = page->Item(3);
        // The file holds the same kind, field and validation for this entry in all four versions.
        // Only in version 1 is it turned into a static text.
        EXPECT_EQ(text->Params.EType, c.firstKind);
        EXPECT_EQ(text->Params.EText, QStringLiteral("Label"));
        if (c.firstKind == MEStatic) {
            // The replacement keeps text and position, nothing else.
            EXPECT_EQ(text->Params.DataFld, QString());
            EXPECT_EQ(text->Params.VObj, nullptr);
            EXPECT_EQ(text->Align, 1);
            EXPECT_EQ(text->Border, 0);
        } else {
            EXPECT_TRUE(ObjectAs<TVAL_PictureValid>(text->Params.VObj.get()));
        }
        // Positions and widths are multiplied by 0.8: the edit entry goes from 100, 50 and 205 to
        // 80, 40 and 164. Its height stays at 21, while the height of the frame shrinks from 200
        // to 160.
        if (c.scaled) {
            EXPECT_EQ(edit->Left, 80);
            EXPECT_EQ(edit->Top, 40);
            EXPECT_EQ(edit->Width, 164);
            EXPECT_EQ(edit->Height, 21);
            EXPECT_EQ(frame->Left, 4);
            EXPECT_EQ(frame->Width, 240);
            EXPECT_EQ(frame->Height, 160);
            EXPECT_EQ(text->Left, 8);
            EXPECT_EQ(text->Top, 16);
            EXPECT_EQ(text->Width, 80);
        } else {
            EXPECT_EQ(edit->Left, 100);
            EXPECT_EQ(edit->Width, 205);
            EXPECT_EQ(frame->Height, 200);
        }
        EXPECT_EQ(button->Left, 7);  // buttons are never scaled
        EXPECT_EQ(button->Width, 50);
        EXPECT_EQ(edit->Params.DataFld, QStringLiteral("TIEFE"));
        EXPECT_EQ(edit->Params.CharCase, c.charCase);
        EXPECT_EQ(edit->Params.AsMemo, c.asMemo);
        // The file sets both flags from version 4 on, so one expected value serves for both.
        EXPECT_EQ(edit->Params.JoinFields, c.asMemo);
        EXPECT_EQ(edit->Align, c.align);
        EXPECT_EQ(edit->Border, c.border);
        // Version 1 has no colour in the file and the entry ends up with 0.
        EXPECT_EQ(edit->Color, c.hi > 1 ? 0xABCDEFu : 0u);
        EXPECT_TRUE(edit->Params.Pflicht);
        EXPECT_EQ(edit->Params.ShortHlp, QStringLiteral("short"));
        if (c.hi == 1)
            EXPECT_EQ(frame->Border, 1);  // frames and statics have a border by default
        // A dictionary combo gets option bit 1.
        const auto* dict = ObjectAs<TVAL_DictValid>(edit->Params.VObj.get());
        // The file stores options 0, so the 2 is added while loading. GetDictionaryInputType turns
        // 2 into 7.
        ASSERT_TRUE(dict);
        EXPECT_EQ(dict->Options, 2);
        const auto* lookup = ObjectAs<TVAL_LookUpValid>(frame->Params.VObj.get());
        ASSERT_TRUE(lookup);
        EXPECT_EQ(lookup->LookUpStr->Count(), 2);
        const auto* real = ObjectAs<TVAL_RealValid>(button->Params.VObj.get());
        ASSERT_TRUE(real);
        EXPECT_EQ(real->VorMax, 5);
        EXPECT_TRUE(real->Signed);
        // The file has no bytes for a validation here, so a reader that expected one would lose
        // its place in the stream.
        EXPECT_EQ(page->Item(4)->Params.VObj, nullptr);  // memo: no validation stored
    }
}

// The options are bits, and the order in which they are tested decides. -1 has all bits set and
// must be caught first. 7 gives 6 just as 6 does, so bits 1 and 2 together win over bits 0 and 1,
// which alone (3) give 8. Bit 4 counts only along with bit 3: 24 gives 4 and 8 gives 3, but 16
// gives the same as 0.
TEST_F(LocTypesTest, DictionaryInputTypes)
{
    const struct {
        qint32 options;
        int type;
    } cases[] = {{-1, 0}, {6, 6}, {3, 8}, {2, 7}, {24, 4}, {9, 5}, {8, 3}, {1, 2}, {0, 1}, {16, 1}, {7, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(TVAL_DictValid::GetDictionaryInputType(c.options), c.type) << c.options;
}

// Knows one mask with language 22 and answers 0 for others, so both outcomes can be tested with
// one object.
class FakeMaskLanguages final : public IKolvexMaskLanguages {
public:
    int FindMaskLanguage(const QString& descriptor) const override { return descriptor == QLatin1String("RUSMASK") ? 22 : 0; }
};

TEST_F(LocTypesTest, MaskTextModeFollowsTheRegisteredLanguage)
{
    // With nothing installed the default answers -1, which leads to text mode 0 just like language
    // 0.
    EXPECT_EQ(KolvexMaskLanguages().FindMaskLanguage(QStringLiteral("RUSMASK")), -1);
    EXPECT_EQ(OldMaskTextMode(QStringLiteral("RUSMASK")), 0);
    FakeMaskLanguages languages;
    // Installed by pointer to a local object, so it has to be removed before the test ends. The
    // checks in between use EXPECT, which carries on after a failure and so still reaches the
    // removal.
    InstallKolvexMaskLanguages(&languages);
    EXPECT_EQ(OldMaskTextMode(QStringLiteral("RUSMASK")), 1);
    EXPECT_EQ(OldMaskTextMode(QStringLiteral("MASK1")), 0);
    // Null brings back the default, and the same descriptor falls from mode 1 to mode 0.
    InstallKolvexMaskLanguages(nullptr);
    EXPECT_EQ(OldMaskTextMode(QStringLiteral("RUSMASK")), 0);
}

// Each kind of damage must end in an EKolvexError with a fitting message, not in a partly loaded
// object.
TEST_F(LocTypesTest, DamagedFiles)
{
    const QByteArray good = LegacyFixture(QStringLiteral("locobj_0_1.kdo"));
    // An empty fixture would make the last cut below -1 and the loop meaningless.
    ASSERT_FALSE(good.isEmpty());
    // Cuts near the start, in the middle and one byte before the end; even the single missing byte
    // has to be noticed.
    for (const qsizetype cut : {qsizetype(5), good.size() / 2, good.size() - 1}) {
        const EKolvexError error = ReadError(good.left(cut));
        EXPECT_TRUE(ErrorLines(error).contains(QStringLiteral("The file has an internal error (bad block).")));
    }
    // A huge count in the field list.
    TOldBytes huge;
    // Announces 1073741824 fields and supplies none, so the count must not be trusted before the
    // data is there.
    huge.Obj(2071).I32(0x40000000);
    EXPECT_TRUE(ErrorLines(ReadError(huge)).contains(QStringLiteral("The file has an internal error (bad block).")));
    // A string list whose marker is wrong.
    TOldBytes marker;
    // The number 70 stands where a string list has its marker and is reported as an unknown class,
    // so the message differs from the bad block one.
    marker.Obj(2082).Desc9(QStringLiteral("MT1")).U16(70).I32(0);
    EXPECT_TRUE(ErrorLines(ReadError(marker)).contains(QStringLiteral("Class 70 not found.")));
    // A mask page whose items are not mask entries.
    TOldBytes wrong;
    // 1558 is a known class, the dictionary validation, but it is no mask entry. The reader must
    // check the type of each item and not just whether it can be created.
    wrong.Obj(2021).Text(QStringLiteral("p")).I16(0).Coll(1, [&](int) { wrong.Obj(1558).I32(0); });
    EXPECT_TRUE(ErrorLines(ReadError(wrong)).contains(QStringLiteral("The file has an internal error (bad block).")));
}

} // namespace
} // namespace KL3_LocTypes_test
