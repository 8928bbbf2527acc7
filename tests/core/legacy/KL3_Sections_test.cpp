/*
 * Exercises the reading of old sections and site plans, both inside a whole graphic document and
 * as scene files of their own. Input bytes come from fixture files or from generators, and the
 * first test compares the two so the others can rely on the files. Which fields a reader expects
 * depends on state outside the stream: the version bytes of the graphic record, the scene-file
 * flag and the text mode. Tests that depend on a version therefore set the graphic record before
 * they read, and the scene-file tests check that this state is back after a load, even a failed
 * one.
 */
#include "core/legacy/KL3_Sections.h"

#include "core/legacy/KL3_GraphicDocuments.h"
#include "core/model/TK_KolvexStream.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"

namespace KL3_Sections_test {
namespace {

class SectionTest : public OldStreamFixture {
protected:
    // Changes the shared record that OldStreamRecord hands out, so the value holds for later reads
    // until something sets it again. The cast keeps the low 8 bits, so lo has to lie within 0 to
    // 255.
    static void SetGraphVersion(int lo)
    {
        OldStreamRecord(osf_Graphic).STM_LVHi = 0;
        OldStreamRecord(osf_Graphic).STM_LVLo = static_cast<quint8>(lo);
    }
    // Loads a scene file as its owner does (SceneFileLoading set, text mode 0) and hands the
    // root to check.
    static void LoadSceneFile(const QByteArray& bytes, TOldStreamFamily family, TKClass root,
                              const std::function<void(TSObject&)>& check)
    {
        TKolvexStream stream(bytes);
        // The root is checked inside the callback, while the load is still running. An ASSERT that
        // fails in check leaves just that lambda, so the code after LoadSceneFile in the calling
        // test still runs.
        LoadOldOrClassStream(
            stream, family, root, 0,
            [&](TSObject& object) {
                EXPECT_TRUE(SceneFileLoading());
                check(object);
            },
            [] { ADD_FAILURE() << "not a class stream"; });
    }
};

TEST_F(SectionTest, FixturesMatchTheirGenerators)
{
    // Versions 4 and 5 lie on both sides of the symbol column default. 8 and 15 lie below and
    // above the limits of the column fields tested further down, and the plan's 12 falls between
    // them.
    for (const int lo : {4, 5, 8, 15})
        ExpectLegacyFixture(QStringLiteral("ksz_0_%1.ksz").arg(lo), OldSectionSceneFile(lo));
    for (const int lo : {8, 12, 15})
        ExpectLegacyFixture(QStringLiteral("kpz_0_%1.kpz").arg(lo), OldSitePlanSceneFile(lo));
}

TEST_F(SectionTest, SectionAndPlanOfTheDocument)
{
    auto document = ReadOldAs<TKL_Coll>(LegacyFixture(QStringLiteral("kgf_0_15.kgf")));
    ASSERT_TRUE(document);
    // A reference into the document, valid as long as document lives; the same goes for plan
    // below.
    const TKLO_Schnitt& section = *document->SchnittParams;
    ASSERT_TRUE(section.BrgList);
    ASSERT_EQ(section.BrgList->Count(), 2);
    const TKLO_PSBrg* first = section.BrgList->Item(0);
    EXPECT_EQ(first->PrjID, QStringLiteral("P0001"));
    EXPECT_EQ(first->LocID, 7);
    EXPECT_EQ(first->XCoord, 20.0);
    EXPECT_EQ(first->YCoord, 100.0);
    // The corrected coordinate differs from XCoord by 0.5, so a reader that mixed up the two
    // fields would be noticed.
    EXPECT_EQ(first->XCoordKorr, 20.5);
    EXPECT_EQ(first->VIYCoord, 4.5);
    EXPECT_EQ(first->Abschnitt, 2);
    EXPECT_EQ(first->LongName, QStringLiteral("Bohrung 7"));
    EXPECT_EQ(first->ZEnd, 12.5);
    EXPECT_EQ(first->PosArt, 1);
    // Scenes 1 and 50 (the first and the last byte of ScUse).
    EXPECT_EQ(first->SceneIds(), (QList<int>{1, 50}));
    EXPECT_TRUE(first->UsesScene(50));
    EXPECT_FALSE(first->UsesScene(2));
    // 51 is one past the last scene number that has a byte in ScUse; the query must answer false
    // for it.
    EXPECT_FALSE(first->UsesScene(51));
    EXPECT_EQ(section.BrgList->Item(1)->SceneIds(), QList<int>{2});
    // Counts are asserted, not just expected, because the next line indexes into the list and
    // could not go on with an empty one.
    ASSERT_EQ(section.PrjList->Count(), 1);
    EXPECT_EQ(static_cast<TPJO_BasicPrjParam*>(section.PrjList->At(0))->PrjName, QStringLiteral("Deponie Nord"));
    ASSERT_EQ(section.SchnittL->Count(), 2);
    const auto* point = static_cast<TKLO_SLinePoint*>(section.SchnittL->At(1));
    EXPECT_EQ(point->RX, 1001.0);
    EXPECT_EQ(point->RY, 1999.0);
    EXPECT_EQ(point->LocID, 2);
    ASSERT_TRUE(section.Scenen);
    EXPECT_EQ(section.Scenen->SceneCount(), 1);
    EXPECT_EQ(section.Meridian, 9.0);
    EXPECT_EQ(section.ScaleP.BSVerScale, 1000);
    EXPECT_EQ(section.PosX, -100);
    // The two flags hold opposite values, so swapping them would fail the test.
    EXPECT_TRUE(section.KonfLay);
    EXPECT_FALSE(section.KonfPrj);

    const TKLO_Plan& plan = *document->PlanParams;
    ASSERT_EQ(plan.BrgList->Count(), 2);
    EXPECT_EQ(plan.BrgList->Item(0)->XCoord, 30.0);
    EXPECT_EQ(plan.BrgList->Item(1)->YCoordKorr, 201.0);
    EXPECT_EQ(plan.BrgList->Item(1)->ShortName, QStringLiteral("B3"));
    // The plan's project list holds TPJO_PrjID objects, unlike the section's list above, whose
    // entry is read as TPJO_BasicPrjParam with a name.
    EXPECT_TRUE(ObjectAs<TPJO_PrjID>(plan.PrjList->At(0)));
    EXPECT_EQ(plan.Meridian, 12.0);
    EXPECT_TRUE(plan.RoundEcken);
    EXPECT_EQ(plan.StepWide, 50.0);
    EXPECT_EQ(plan.PosY, 400);
    EXPECT_EQ(plan.DPBZAnWide, 12);
    // The three flags alternate true, false, true, which shows up a reader that is off by one
    // flag.
    EXPECT_TRUE(plan.DPBZIgnLimit);
    EXPECT_FALSE(plan.DPBZOver);
    EXPECT_TRUE(plan.DPBZCenter);
    ASSERT_EQ(plan.Scenen->SceneCount(), 1);
    const TKLO_PScene* scene = plan.Scenen->Scene(0);
    EXPECT_EQ(scene->ScName, QStringLiteral("Plan 1"));
    EXPECT_EQ(scene->ScType, KLOT_SObjectFrame);
    EXPECT_EQ(scene->OffY, 4);
    // The frame flags as stored (the conversion reorders the borders).
    EXPECT_TRUE(scene->LPRahmP.RahmDraw[0]);
    EXPECT_FALSE(scene->LPRahmP.RahmDraw[1]);
    EXPECT_TRUE(scene->LPRahmP.RahmDraw[2]);
    EXPECT_EQ(scene->LPRahmP.GittLineP.PenInd, 6);
    EXPECT_TRUE(scene->LPRahmP.GittDraw[0]);
    EXPECT_EQ(scene->LPRahmP.GittStep, 100.0);
    EXPECT_EQ(scene->LPRahmP.TextFontP.lfFaceName, QStringLiteral("Courier"));
    EXPECT_FALSE(scene->LPRahmP.TextDraw[0]);
    EXPECT_TRUE(scene->LPRahmP.TextDraw[1]);
    EXPECT_EQ(scene->LPRahmP.TextKomma, 2);
    EXPECT_EQ(scene->LPSymP.SymbolP.SymbNr, 12);
    EXPECT_EQ(scene->LPSymP.ColFld, QStringLiteral("COLF"));
    EXPECT_EQ(scene->LPSymP.SWide, 25);
    EXPECT_EQ(scene->AnstrichP.PenInd, 7);
    EXPECT_EQ(scene->VTextP.TheText, QStringLiteral("Plan"));
    EXPECT_EQ(scene->MSkalaP.MSFact, 1.0);
}

TEST_F(SectionTest, SectionAndPlanVersionBranches)
{
    // The pairs 8/9 and 10/11 enclose the two limits: the cut fields are stored from version 9 on,
    // the elevation variable from 11 on. Version 10 therefore has the cut fields but still an
    // empty CalcNNVar.
    const struct {
        int lo;
        bool cut;           // CutNN, CutNNValue and Sueden stored
        bool elevationVar;  // CalcNNVar stored
    } cases[] = {{2, false, false}, {8, false, false}, {9, true, false}, {10, true, false}, {11, true, true}, {15, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lo);
        // The version is needed twice: the writer gets it as an argument, the reader takes it from
        // the graphic record. If they differed, the reader would look for fields that were not
        // written, or miss some that were.
        SetGraphVersion(c.lo);
        TOldBytes section;
        TOldGraphicWriter(section, c.lo).Schnitt();
        auto read = ReadOldAs<TKLO_Schnitt>(section);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->CutNN, c.cut);
        // A field that is not stored must come out as its empty value: 0.0 here, false for the
        // flags and an empty string for CalcNNVar.
        EXPECT_EQ(read->CutNNValue, c.cut ? 123.5 : 0.0);
        EXPECT_EQ(read->Sueden, c.cut);
        EXPECT_EQ(read->CalcNNVar, c.elevationVar ? QStringLiteral("NN_VAR") : QString());
        // PosY is written in each version, so it must read the same whether or not the optional
        // fields are there.
        EXPECT_EQ(read->PosY, 200);
        TOldBytes plan;
        TOldGraphicWriter(plan, c.lo).Plan();
        auto readPlan = ReadOldAs<TKLO_Plan>(plan);
        ASSERT_TRUE(readPlan);
        EXPECT_EQ(readPlan->Sueden, c.cut);
        EXPECT_EQ(readPlan->PosX, -300);
        EXPECT_TRUE(readPlan->DPBZCenter);
    }
}

TEST_F(SectionTest, ObjectListsSortByDescendingX)
{
    TKOwned<TKLO_SchnittBrg> objects(new TKLO_SchnittBrg());
    // Traced: 10 gives [10], 20 goes in front for [20, 10], 15 goes between for [20, 15, 10], and
    // the second 20 meets an equal key.
    for (const double x : {10.0, 20.0, 15.0, 20.0}) {
        auto* object = new TKLO_PSBrg();
        object->XCoord = x;
        objects->Insert(object);
    }
    ASSERT_EQ(objects->Count(), 3);  // no duplicates: the second 20 is refused
    EXPECT_EQ(objects->Item(0)->XCoord, 20.0);
    EXPECT_EQ(objects->Item(1)->XCoord, 15.0);
    EXPECT_EQ(objects->Item(2)->XCoord, 10.0);
    TKOwned<TKLO_LPBrgL> planObjects(new TKLO_LPBrgL());
    for (const double x : {10.0, 20.0}) {
        auto* object = new TKLO_LPBrg();
        object->XCoord = x;
        planObjects->Insert(object);
    }
    EXPECT_EQ(planObjects->Item(0)->XCoord, 20.0);
    EXPECT_EQ(planObjects->Item(1)->XCoord, 10.0);
    const double a = 10.0, b = 20.0;
    // Compare takes pointers to the keys, here plain doubles. A positive result for 10 against 20
    // places 10 after 20, which is the descending order.
    EXPECT_GT(planObjects->Compare(&a, &b), 0);
    EXPECT_EQ(planObjects->Compare(&a, &a), 0);
    // Loaded lists keep the stored order.
    TOldBytes stored;
    TOldGraphicWriter writer(stored, 15);
    // Written in ascending order, 10 then 20, against the list's own sorting. If loading went
    // through the sorted Insert, the first item would be 20 and the last check would fail.
    stored.SortedColl(3107, 2, [&](int i) { writer.LPBrg(i == 0 ? 10.0 : 20.0); });
    auto loaded = ReadOldAs<TKLO_LPBrgL>(stored);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Item(0)->XCoord, 10.0);
}

TEST_F(SectionTest, SceneListsBeforeVersion5GetTheSymbolColumnDefault)
{
    for (const int lo : {4, 5}) {
        SCOPED_TRACE(lo);
        LoadSceneFile(LegacyFixture(QStringLiteral("ksz_0_%1.ksz").arg(lo)), osf_SectionScenes, ClassOf<TKLO_SScenen>(),
                      [&](TSObject& root) {
                          auto& scenes = static_cast<TKLO_SScenen&>(root);
                          EXPECT_EQ(scenes.SaveScaleP.BSVerScale, 250);
                          ASSERT_EQ(scenes.SceneCount(), 2);
                          for (qsizetype i = 0; i < scenes.SceneCount(); ++i) {
                              const TKLO_SScene* scene = scenes.Scene(i);
                              // Names count from 1, so the scene at index 0 is "Szene 1".
                              EXPECT_EQ(scene->ScName, QStringLiteral("Szene %1").arg(i + 1));
                              EXPECT_EQ(scene->ScType, KLOT_EDinCol);
                              EXPECT_EQ(scene->UsrWide, 40);
                              EXPECT_EQ(scene->AusbauP.ASBHorScale, 200);
                              EXPECT_EQ(scene->ProbenP.TrcDrvPBWide, 20);
                              EXPECT_EQ(scene->GrundwP.GWTrc, 22);
                              EXPECT_EQ(scene->VTextP.TheText, QStringLiteral("Szene"));
                              // A version 4 file must yield the default symbol column (code 16,
                              // Arial with weight 200, automatic table), while version 5 yields
                              // the stored code 7 and its table name. The columns checked above
                              // must be the same in both.
                              if (lo == 4) {
                                  EXPECT_EQ(scene->SonderP.SpezCode, 16);
                                  EXPECT_EQ(scene->SonderP.TXFont.lfWeight, 200);
                                  EXPECT_EQ(scene->SonderP.TXFont.lfFaceName, QStringLiteral("Arial"));
                                  EXPECT_TRUE(scene->SonderP.ActTabAuto);
                              } else {
                                  EXPECT_EQ(scene->SonderP.SpezCode, 7);
                                  EXPECT_EQ(scene->SonderP.ActTabDesc, QStringLiteral("SONDER"));
                              }
                          }
                      });
    }
}

// A scene file is read with its own version in the column readers, whatever graphic was read
// before; the graphic record's LV bytes are back afterwards, also after a failure.
TEST_F(SectionTest, SceneFilesSubstituteTheirVersion)
{
    const struct {
        const char* file;
        TOldStreamFamily family;
        int lo;
    } cases[] = {
        {"ksz_0_8.ksz", osf_SectionScenes, 8},
        {"ksz_0_15.ksz", osf_SectionScenes, 15},
        {"kpz_0_8.kpz", osf_SitePlanScenes, 8},
        {"kpz_0_12.kpz", osf_SitePlanScenes, 12},
    };
    // The earlier graphic version has to differ from the file's to show a mix-up. For example,
    // ksz_0_8 after 0.15 must give TrcDrvBSArt 0; a reader using the graphic's 15 would expect the
    // stored 3.
    for (const int before : {9, 15}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 after a graphic of 0.%2").arg(QString::fromLatin1(c.file)).arg(before).toStdString());
            SetGraphVersion(before);
            const auto checkColumns = [&](const TKLPG_EDinColDP& layer, const TKLPG_ESondiDP& sequence,
                                          const TKLPG_EAusbauDP& well) {
                // This runs inside the load callback, where the scene-file flag is still set but
                // the version is already restored: the substitution ends with the scene list,
                // earlier than the flag.
                EXPECT_EQ(OldStreamLVLo(osf_Graphic), before);  // back once the scene list is read
                // Expected per file version: 8 gives 0, false and an empty name; 12 gives 3, false
                // and "CPT2"; 15 gives 3, true and "CPT2".
                EXPECT_EQ(layer.TrcDrvBSArt, c.lo < 9 ? 0 : 3);
                EXPECT_EQ(layer.SignSVQuery, c.lo > 14);
                EXPECT_EQ(sequence.SecSondiName, c.lo > 10 ? QStringLiteral("CPT2") : QString());
                EXPECT_EQ(well.ASBAutoDist, false);
            };
            TKLPG_EDinColDP layer;
            TKLPG_ESondiDP sequence;
            TKLPG_EAusbauDP well;
            LoadSceneFile(LegacyFixture(QString::fromLatin1(c.file)), c.family,
                          c.family == osf_SectionScenes ? ClassOf<TKLO_SScenen>() : ClassOf<TKLO_PScenen>(),
                          [&](TSObject& root) {
                              // One callback serves both families, so the root's class decides
                              // which scene list is checked. The second scene is used, which also
                              // shows that the substituted version outlasts the first scene.
                              if (auto* sections = ObjectAs<TKLO_SScenen>(&root)) {
                                  ASSERT_EQ(sections->SceneCount(), 2);
                                  checkColumns(sections->Scene(1)->DinColP, sections->Scene(1)->SondiP,
                                               sections->Scene(1)->AusbauP);
                              } else if (auto* plans = ObjectAs<TKLO_PScenen>(&root)) {
                                  ASSERT_EQ(plans->SceneCount(), 2);
                                  checkColumns(plans->Scene(1)->DinColP, plans->Scene(1)->SondiP, plans->Scene(1)->AusbauP);
                              } else {
                                  ADD_FAILURE() << "no scene list";
                              }
                          });
            EXPECT_EQ(OldStreamLVLo(osf_Graphic), before);
            // The file's own family record keeps the version found in its header; just the graphic
            // record is put back.
            EXPECT_EQ(OldStreamLVLo(c.family), c.lo);
            EXPECT_FALSE(SceneFileLoading());
            EXPECT_EQ(StreamTextMode(), 3);
            // Truncated: fails, and the same state holds afterwards.
            const QByteArray good = LegacyFixture(QString::fromLatin1(c.file));
            // Cutting 20 bytes off the end leaves the header whole, so the load fails after the
            // version has been taken from the file and the restoring has something to undo.
            EXPECT_TRUE(ErrorLinesOf([&] { LoadSceneFile(good.left(good.size() - 20), c.family, TKClass(), [](TSObject&) {}); })
                            .contains(QStringLiteral("The file has an internal error (bad block).")));
            EXPECT_EQ(OldStreamLVLo(osf_Graphic), before);
            EXPECT_FALSE(SceneFileLoading());
            EXPECT_EQ(StreamTextMode(), 3);
        }
    }
    // Without the scene-file flag an embedded scene list reads with the graphic's version.
    SetGraphVersion(15);
    auto scenes = ReadOldAs<TKLO_SScenen>(LegacyFixture(QStringLiteral("ksz_0_15.ksz")));
    ASSERT_TRUE(scenes);
    EXPECT_EQ(scenes->Scene(0)->DinColP.SVQueryID, 77);
    EXPECT_EQ(OldStreamLVLo(osf_Graphic), 15);
}

TEST_F(SectionTest, DamagedScenesAndSections)
{
    const QString badBlock = QStringLiteral("The file has an internal error (bad block).");
    // Bad header and newer version of both scene families.
    for (const auto family : {osf_SectionScenes, osf_SitePlanScenes}) {
        SCOPED_TRACE(int(family));
        // A well-formed file of the other scene family: its header is intact but does not belong
        // to the family being loaded, which must give message 1633. Version 18 of the right family
        // gives 1627.
        const QByteArray other = family == osf_SectionScenes ? OldSitePlanSceneFile(12) : OldSectionSceneFile(12);
        for (const auto& c : {std::pair{other, quint16(1633)},
                              std::pair{family == osf_SectionScenes ? OldSectionSceneFile(18) : OldSitePlanSceneFile(18),
                                        quint16(1627)}}) {
            const QByteArray& bytes = c.first;
            const quint16 message = c.second;
            SetGraphVersion(9);
            EXPECT_EQ(CaughtErrorId([&] { LoadSceneFile(bytes, family, TKClass(), [](TSObject&) {}); }), message);
            EXPECT_EQ(OldStreamLVLo(osf_Graphic), 9);
            EXPECT_FALSE(SceneFileLoading());
        }
    }
    // Huge scene count, unknown id in the object list, a line point of another class.
    TOldBytes huge;
    // The count claims 2147483647 scenes with no data behind it; the reader has to report a bad
    // block.
    huge.Obj(3101).Header("Kolvex20-SSCENE", 0, 8).Zeros(19).Obj(50).I32(0x7FFFFFFF);
    SetGraphVersion(15);
    {
        // ReadError does not go through LoadSceneFile, so the guard sets the scene-file flag by
        // hand. Its scope ends before the graphic version is checked.
        TSceneFileLoadingGuard loading;
        EXPECT_TRUE(ErrorLines(ReadError(huge)).contains(badBlock));
    }
    EXPECT_EQ(OldStreamLVLo(osf_Graphic), 15);
    TOldBytes unknown;
    // The list announces one object, whose class id 3998 is not registered, so the error names the
    // id instead of reporting a bad block.
    unknown.Obj(3105).Obj(3103).I32(1).Obj(3998);
    EXPECT_TRUE(ErrorLines(ReadError(unknown)).contains(QStringLiteral("Class 3998 not found.")));
    TOldBytes wrong;
    // The first two lists are absent, so the single object lands in the list of line points, where
    // class 3106 does not belong.
    wrong.Obj(3105).None().None().Coll(1, [&](int) { wrong.Obj(3106).Str6(QString()).I16(0).Zeros(40).Text(QString()).Text(QString()); });
    EXPECT_TRUE(ErrorLines(ReadError(wrong)).contains(badBlock));
}

} // namespace
} // namespace KL3_Sections_test
