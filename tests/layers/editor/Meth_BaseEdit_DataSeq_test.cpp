// The data-sequence page of the object data editor: list types and button captions, the list
// commands and the CSV export.

#include "layers/editor/Meth_BaseEdit.h"

#include "config/KolvexDataseqCalculations.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "layers/editor/BaseEdit_DialogCalls.h"
#include "layers/editor/DLG_BaseEdit_DSCalc.h"
#include "layers/editor/LayerTextDisplay.h"
#include "measurements/TK_DataSeqImportFilter.h"
#include "measurements/TK_DataseqCalculation.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/layers/editor/BaseEdit_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/TempTabs_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/support/MessagesFixture.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QDialog>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Meth_BaseEdit_DataSeq_test {
namespace {

// The object type TESTSND: general data SGD (1) with the long name, the register SNDREG (10) and the values
// SNDVAL (11) with a remark after the system fields (depth 3, value 4).
TKOwned<TKClass_KolvexObject> NewSoundingObject()
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TKClass_ObjectTypeDefinitions& definitions = *object->GetObjectTypeDefinitions();
    TKClass_FieldDefs* general = AddFixtureTable(definitions, u"SGD"_s, 1, u"CPT"_s)->FieldDefs();
    // Count() + 1 is the next free field position, so the field lands behind those AddFixtureTable
    // has already put into the table. REMARK is appended to SNDVAL in the same way.
    general->AddField(u"LONGNAME"_s, u"C"_s, 40, 0, quint16(general->Count() + 1), 0, u"Long name"_s);
    AddFixtureTable(definitions, u"SNDREG"_s, 10);
    TKClass_TableStructure* values = AddFixtureTable(definitions, u"SNDVAL"_s, 11);
    TKClass_FieldDefs* fields = values->FieldDefs();
    fields->AddField(u"REMARK"_s, u"C"_s, 40, 0, quint16(fields->Count() + 1), 0, u"Remark"_s);
    // The object type names its tables by descriptor, so the three tables are set up first and the
    // structure check comes last, once tables and type are both there.
    definitions.AppendObjectType({u"TESTSND"_s, u"Test sounding"_s, 0, {u"SGD"_s, u"SNDREG"_s, u"SNDVAL"_s}});
    definitions.CheckObjectTypeStructures();
    object->GetParams()->SetProjectID(u"AB1234"_s);
    object->GetParams()->SetLOCID(7);
    return object;
}

// Each test gets a shown editor on a fresh TESTSND object. Questions, notices and progress texts
// go to a recording interaction instead of the screen, and the program's dialogs are replaced per
// test through BaseEditDialogCalls(). A test therefore queues its answer before the command that
// asks, and reads the records afterwards.
class BaseEditDataSeqTest : public BaseEditFixture {
protected:
    void SetUp() override
    {
        BaseEditFixture::SetUp();
        // The earlier interaction is kept so that TearDown can put it back. The recorder is a
        // member of this fixture and would otherwise stay installed after its destruction.
        Previous = InstallKolvexInteraction(&Interaction);
        Editor = NewShownEditor<TBAS_EDITOR>(900, 600);
        // release() gives up the ownership held here, and from then on the object is reached
        // through the editor. TearDown frees the editor and has no separate step for the object.
        Editor->KolvexObject = NewSoundingObject().release();
        Editor->ValidKOMClass = validgc_SingleObject;
        Editor->GBActEditor = SNDEditor;
    }
    void TearDown() override
    {
        // The dialog replacements set by the tests capture local variables by reference. They are
        // dropped first, because those locals are gone by the time TearDown runs.
        BaseEditDialogCalls() = TBaseEditDialogCalls();
        Editor->Free();
        // Pending events are handled while the recorder is still installed, so anything they
        // report does not reach the previous interaction.
        ProcessEvents();
        InstallKolvexInteraction(Previous);
        // The export test installs its own separators. Resetting them here also covers a test that
        // leaves early through a failed ASSERT.
        ResetFormatSettings();
        BaseEditFixture::TearDown();
    }

    TKClass_KolvexObject& Object() { return *Editor->KolvexObject; }
    // A sequence under the descriptor with records of depth, value and remark.
    TKClass_Table* AddSequence(const QString& descriptor, const QString& name,
                               const QList<std::array<QString, 3>>& records = {})
    {
        TKClass_Table* table = Object().DATASEQ_CreateDataTable(descriptor, name);
        const TKClass_FieldDefs* fields = table->GetTableStructure()->FieldDefs();
        for (const auto& [depth, qc, remark] : records) {
            TKClass_Record* record = table->GetTableData()->AppendRecord();
            // Depth and value have fixed positions in the values table, while REMARK was appended
            // behind the fixture's fields and is looked up by name. All values are passed as text
            // with a decimal point.
            record->SetValue(3, depth);
            record->SetValue(4, qc);
            record->SetValue(fields->FindFieldIndex(u"REMARK"_s), remark);
        }
        return table;
    }
    // The page shown for the current list, the rows selected.
    void ShowPage(std::initializer_list<int> rows = {0})
    {
        // The panel is arranged for the list type before the list is filled, and rows can be
        // selected only once they exist. A row beyond the list would make item() return null, so
        // callers pass rows they have created; an empty row list leaves nothing selected.
        Editor->ArrangeSndPanel();
        Editor->RefreshSndEditor(true);
        Editor->LB_SndNames->clearSelection();
        for (const int row : rows) {
            // The first row becomes the current one and clears the rest, the others are only added
            // to the selection. With {0, 1} row 0 is current and both are selected.
            if (row == *rows.begin())
                Editor->LB_SndNames->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            else
                Editor->LB_SndNames->item(row)->setSelected(true);
        }
    }
    QStringList Entries() const
    {
        // An entry reads as name, tab and descriptor in brackets, for instance
        // "First\t[SOND0001]", so comparing the texts checks the names, the descriptors and the
        // order together.
        QStringList texts;
        for (int row = 0; row < Editor->LB_SndNames->count(); ++row)
            texts.append(Editor->LB_SndNames->item(row)->text());
        return texts;
    }
    // The bytes of the file as a string, so that a difference shows as text.
    static std::string FileBytes(const QString& fileName)
    {
        QFile file(fileName);
        // A file that cannot be opened gives a marker instead of an empty string, so a missing
        // export is told apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
    }

    TKRecordingInteraction Interaction;
    IKolvexInteraction* Previous = nullptr;
    TBAS_EDITOR* Editor = nullptr;
};

// ---------------------------------------------------------------------------------------------
// List types and captions

TEST_F(BaseEditDataSeqTest, ListTypeAndButtonCaptionsFollowTheEditorAndTheChosenList)
{
    struct Row {
        const char* label;
        TSNDEditorType editorType;
        // A pointer to member lets the table name the radio button without touching the editor; it
        // is bound to the instance in the loop.
        QRadioButton* TBAS_EDITOR::*radio;
        TSVO_SndListType type;
        QString snd1, snd2, snd3, snd4;
    };
    // The captions belong to the tool buttons 129 to 132 in this order. In the piezocone list the
    // first two import and update data instead of creating and renaming, and button 132 changes
    // between "Import" and "Remove all".
    const Row rows[] = {
        {"basic editor", sndet_basic, &TBAS_EDITOR::SNDRB_PCPT, sdnlt_all, u"New"_s, u"Rename"_s, u"Remove"_s, u"Import"_s},
        {"piezocone tests", sndet_tile, &TBAS_EDITOR::SNDRB_PCPT, sndlt_pcpt, u"Import PCPT ASCII Data"_s,
         u"Update PCPT ASCII Data"_s, u"Remove"_s, u"Remove all"_s},
        {"design profiles", sndet_tile, &TBAS_EDITOR::SNDRB_DP, sndlt_dp, u"New"_s, u"Rename"_s, u"Remove"_s,
         u"Remove all"_s},
        {"general sequences", sndet_tile, &TBAS_EDITOR::SNDRB_USER, sndlt_kds, u"New"_s, u"Rename"_s, u"Remove"_s,
         u"Import"_s},
    };
    // The rows share one editor, so each row also proves that the captions of the row before were
    // replaced.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Editor->SNDEditorType = row.editorType;
        (Editor->*row.radio)->setChecked(true);
        Editor->SNDTypeChooseClick();
        // For the basic editor the panel is arranged explicitly after the click handler; the rows
        // of the tile editor rely on the handler alone.
        if (row.editorType == sndet_basic)
            Editor->ArrangeSndPanel();
        EXPECT_EQ(Editor->GetSndListType(), row.type);
        EXPECT_EQ(Editor->SndLastListType, row.type);
        EXPECT_EQ(Editor->ToolButton(129)->text(), row.snd1);
        EXPECT_EQ(Editor->ToolButton(130)->text(), row.snd2);
        EXPECT_EQ(Editor->ToolButton(131)->text(), row.snd3);
        EXPECT_EQ(Editor->ToolButton(132)->text(), row.snd4);
    }
}

// The phrase counts in any case and at any place, but it has to stand within a single line.
// Everything else, an empty file included, falls back to KOLVEX02.
TEST_F(BaseEditDataSeqTest, PcptFilesWithATableDescriptionLineUseTheUniplotFilter)
{
    struct Row {
        const char* label;
        QStringList lines;
        QString filter;
    };
    const Row rows[] = {
        {"upper case", {u"HEADER"_s, u"TABLE DESCRIPTION"_s, u"1.0 2.0"_s}, u"DUNIPLOT"_s},
        {"lower case inside a line", {u"# the table description follows"_s}, u"DUNIPLOT"_s},
        {"split over two lines", {u"TABLE"_s, u"DESCRIPTION"_s}, u"KOLVEX02"_s},
        {"plain values", {u"0.10;1.5"_s, u"0.20;1.7"_s}, u"KOLVEX02"_s},
        {"empty file", {}, u"KOLVEX02"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(PcptImportFilterDescriptor(row.lines), row.filter);
    }
}

// ---------------------------------------------------------------------------------------------
// CSV export

TEST_F(BaseEditDataSeqTest, ExportWritesOneFilePerSelectedSequenceWithTheLocalesSeparators)
{
    struct Row {
        const char* label;
        QChar decimal;
        QChar list;
        std::string first;
        std::string second;
    };
    // The depth follows the decimal separator of the locale, while the value is written as stored:
    // 0.1 becomes "0,1" in the German file but 1.25 stays "1.25". A field is quoted when it
    // contains the list separator, so "sand, wet" has quotes in the English file only. Quotes
    // inside a field are doubled and the field is quoted in both files.
    const Row rows[] = {
        {"English", u'.', u',',
         "LONGNAME,B 12.5\r\nSNDNAME,CPT 1\r\nSNDID,SOND0001\r\nDEPTH,Value,Remark\r\n"
         "0.1,1.25,dense\r\n12.1234567890123,2.5,\"sand, wet\"\r\n",
         "LONGNAME,B 12.5\r\nSNDNAME,CPT/2\r\nSNDID,SOND0002\r\nDEPTH,Value,Remark\r\n"
         "2,3.75,\"say \"\"stop\"\"\"\r\n"},
        {"German", u',', u';',
         "LONGNAME;B 12.5\r\nSNDNAME;CPT 1\r\nSNDID;SOND0001\r\nDEPTH;Value;Remark\r\n"
         "0,1;1.25;dense\r\n12,1234567890123;2.5;sand, wet\r\n",
         "LONGNAME;B 12.5\r\nSNDNAME;CPT/2\r\nSNDID;SOND0002\r\nDEPTH;Value;Remark\r\n"
         "2;3.75;\"say \"\"stop\"\"\"\r\n"},
    };
    Object().GENDATA_SetLongName(u"B 12.5"_s);
    // The second depth has 17 significant digits and arrives in the file with 15, as
    // 12.1234567890123. The remarks are chosen to hit the quoting rules: a comma here, quotation
    // marks in the next sequence.
    AddSequence(u"SOND0001"_s, u"CPT 1"_s, {{{u"0.1"_s, u"1.25"_s, u"dense"_s}}, {{u"12.123456789012345"_s, u"2.5"_s, u"sand, wet"_s}}});
    AddSequence(u"SOND0002"_s, u"CPT/2"_s, {{{u"2"_s, u"3.75"_s, u"say \"stop\""_s}}});
    ShowPage({0, 1});
    ASSERT_EQ(Editor->LB_SndNames->count(), 2);
    // The export runs through both sequences. The one shown before is remembered to check that the
    // page still stands on it afterwards.
    const QString shown = Editor->SndActDesc;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        TFormatSettings settings;
        settings.DecimalSeparator = row.decimal;
        // The thousands separator is kept different from the decimal separator: a point for the
        // German row, a comma for the English one.
        settings.ThousandSeparator = row.decimal == u',' ? u'.' : u',';
        settings.ListSeparator = row.list;
        InstallFormatSettings(settings);
        // Each round gets a new folder, so the directory listing below holds nothing from the
        // round before and would reveal an additional file.
        QTemporaryDir folder;
        Interaction.Notices.clear();
        // The folder is passed with its closing slash, the same form DataSequenceExportFileName is
        // given in the next test.
        Editor->ExportDataSequencesCSVTo(folder.path() + u'/');
        EXPECT_EQ(FileBytes(QDir(folder.path()).filePath(u"B 12_5_CPT 1_SOND0001.CSV"_s)), row.first);
        EXPECT_EQ(FileBytes(QDir(folder.path()).filePath(u"B 12_5_CPT_2_SOND0002.CSV"_s)), row.second);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
                  (QStringList{u"B 12_5_CPT 1_SOND0001.CSV"_s, u"B 12_5_CPT_2_SOND0002.CSV"_s}));
        ASSERT_EQ(Interaction.Notices.size(), 1);
        EXPECT_EQ(Interaction.Notices.first().Msg, u"Export sucessfully completed!"_s);
        EXPECT_EQ(Editor->SndActDesc, shown);
    }
    // The texts are not cleared between the rounds, so the last two come from the second round:
    // one per sequence, with the name as entered and not in its file name form.
    EXPECT_EQ(Interaction.Texts.mid(Interaction.Texts.size() - 2), (QStringList{u"CPT 1"_s, u"CPT/2"_s}));
}

// Long name, sequence name and descriptor are joined by underscores. Replacement works on the
// names alone: the slashes of the folder and the point before CSV stay, and so do blanks.
TEST_F(BaseEditDataSeqTest, ExportFileNamesReplaceTheCharactersFileNamesCannotHold)
{
    EXPECT_EQ(DataSequenceExportFileName(u"/out/"_s, u"B 12.5"_s, u"CPT 1"_s, u"SOND1"_s),
              u"/out/B 12_5_CPT 1_SOND1.CSV"_s);
    // Twelve characters are tried here, each between two letters, so that a dropped or doubled
    // replacement would show. The last one is a backslash followed by the letter n, not a line
    // break.
    EXPECT_EQ(DataSequenceExportFileName(u"/out/"_s, u"a\"b'c*d,e"_s, u"f/g:h;i<j>k?l|m\\n"_s, u"SOND3"_s),
              u"/out/a_b_c_d_e_f_g_h_i_j_k_l_m_n_SOND3.CSV"_s);
}

TEST_F(BaseEditDataSeqTest, AnExistingExportFileIsOverwritten)
{
    Object().GENDATA_SetLongName(u"B1"_s);
    AddSequence(u"SOND0001"_s, u"S"_s, {{{u"1"_s, u"2"_s, u"x"_s}}});
    ShowPage();
    QTemporaryDir folder;
    // The path repeats the name the export will build from long name, name and descriptor;
    // otherwise the old file would simply remain beside the new one.
    const QString fileName = QDir(folder.path()).filePath(u"B1_S_SOND0001.CSV"_s);
    {
        // The inner block closes the old file, and with that writes it out, before the export
        // opens the same path.
        QFile old(fileName);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The old text is longer than the first line of the new content, and comparing the whole
        // file would show any rest of it that survived.
        old.write("an older export that is much longer than the new one\r\n");
    }
    Editor->ExportDataSequencesCSVTo(folder.path() + u'/');
    EXPECT_EQ(FileBytes(fileName), std::string("LONGNAME,B1\r\nSNDNAME,S\r\nSNDID,SOND0001\r\nDEPTH,Value,Remark\r\n"
                                              "1,2,x\r\n"));
}

// ---------------------------------------------------------------------------------------------
// List commands

TEST_F(BaseEditDataSeqTest, RemovingOneSequenceAsksWithItsNameAndDeletesOnlyOnYes)
{
    AddSequence(u"SOND0001"_s, u"First"_s);
    AddSequence(u"SOND0002"_s, u"Second"_s);
    ShowPage({1});
    // Selecting a row in code is followed by the click handler, which the next line relies on to
    // have made the second sequence the current one.
    Editor->LB_SndNamesClick();
    ASSERT_EQ(Editor->SndActDesc, u"SOND0002"_s);
    Interaction.QueueAnswer(mrNo);
    Editor->DeleteDataSequence();
    ASSERT_EQ(Interaction.Questions.size(), 1);
    EXPECT_EQ(Interaction.Questions[0].Msg, u"Do you really want to remove the data sequence 'Second' ?"_s);
    EXPECT_EQ(Interaction.Questions[0].Caption, u"Remove data sequence"_s);
    // After the refusal both the register and the list are checked, since the command has to leave
    // the two in step.
    EXPECT_NE(Object().DATASEQ_ReturnSndRegRecord(u"SOND0002"_s), nullptr);
    EXPECT_EQ(Entries().size(), 2);

    Interaction.QueueAnswer(mrYes);
    Editor->DeleteDataSequence();
    // Removal takes the register record along with the list entry. With the current sequence gone
    // the page moves to the one that is left, so SndActDesc does not keep the deleted descriptor.
    EXPECT_EQ(Object().DATASEQ_ReturnSndRegRecord(u"SOND0002"_s), nullptr);
    EXPECT_NE(Object().DATASEQ_ReturnSndRegRecord(u"SOND0001"_s), nullptr);
    EXPECT_EQ(Entries(), QStringList{u"First\t[SOND0001]"_s});
    EXPECT_EQ(Editor->SndActDesc, u"SOND0001"_s) << "the remaining sequence is shown";
}

// The three steps build on each other and the recorded questions add up: the refusal is question
// 0, the removal of two sequences question 1.
TEST_F(BaseEditDataSeqTest, RemovingSeveralOrAllAsksOnceAndADeclineSelectsTheFirstAlone)
{
    AddSequence(u"SOND0001"_s, u"A"_s);
    AddSequence(u"SOND0002"_s, u"B"_s);
    AddSequence(u"SOND0003"_s, u"C"_s);
    // The third row is selected on purpose. Only then does the check for the first row after the
    // refusal prove that the selection was moved.
    ShowPage({2});
    Interaction.QueueAnswer(mrNo);
    EXPECT_FALSE(Editor->RemoveAllDataSequences());
    ASSERT_EQ(Interaction.Questions.size(), 1);
    EXPECT_EQ(Interaction.Questions[0].Msg, u"Do you really want to delete all data sequences?"_s);
    EXPECT_EQ(Entries().size(), 3);
    ASSERT_EQ(Editor->LB_SndNames->selectedItems().size(), 1);
    EXPECT_EQ(Editor->LB_SndNames->selectedItems().first()->text(), u"A\t[SOND0001]"_s);

    // Two selected: the remove button deletes both after one question.
    Editor->LB_SndNames->item(1)->setSelected(true);
    Interaction.QueueAnswer(mrYes);
    Editor->DeleteDataSequence();
    // With several rows selected the remove command asks the question of the full removal, once
    // and not per row. SOND0003 was not selected and stays.
    EXPECT_EQ(Interaction.Questions.size(), 2);
    EXPECT_EQ(Interaction.Questions[1].Msg, u"Do you really want to delete all data sequences?"_s);
    EXPECT_EQ(Object().DATASEQ_ReturnSndRegRecord(u"SOND0001"_s), nullptr);
    EXPECT_EQ(Object().DATASEQ_ReturnSndRegRecord(u"SOND0002"_s), nullptr);
    EXPECT_NE(Object().DATASEQ_ReturnSndRegRecord(u"SOND0003"_s), nullptr);

    Interaction.QueueAnswer(mrYes);
    EXPECT_TRUE(Editor->RemoveAllDataSequences());
    EXPECT_EQ(Object().DATASEQ_ReturnSndRegRecord(u"SOND0003"_s), nullptr);
    // The list does not stay empty, and numbering starts again at SOND0001 because no descriptor
    // is taken any more.
    EXPECT_EQ(Entries(), QStringList{u"New data sequence\t[SOND0001]"_s}) << "the basic list offers a new sequence";
}

// General sequences carry "_KDS:" before their name in field 3 of the register. The list, the
// dialog and the names already in use show the bare name, and the prefix is put back on saving:
// "_KDS:Old" is asked as "Old", answered with "A" and stored as "_KDS:A".
TEST_F(BaseEditDataSeqTest, NewAndRenamedGeneralSequencesKeepTheirPrefixInTheRegisterOnly)
{
    Editor->SNDEditorType = sndet_tile;
    Editor->SNDRB_USER->setChecked(true);
    AddSequence(u"SOND0001"_s, u"_KDS:Old"_s);
    ShowPage();
    Editor->SNDTypeChooseClick();
    ASSERT_EQ(Entries(), QStringList{u"Old\t[SOND0001]"_s});
    QString askedWith;
    quint16 caption = 0;
    BaseEditDialogCalls().ShowSoundingProfileNameDialog = [&](const TStringList* used, quint16 id, const QString&,
                                                                 QString& name) {
        // The name parameter works both ways. It brings the current name in and takes the answer
        // out, so it is copied before being overwritten.
        askedWith = name;
        caption = id;
        EXPECT_TRUE(used && used->IndexOf(u"Old"_s) >= 0) << "the used names are listed without prefix";
        name = u"A"_s;
        return true;
    };
    Editor->RenameDataSequence();
    EXPECT_EQ(askedWith, u"Old"_s);
    // The dialog is shared by two commands and told apart by its caption number: 2203 for
    // renaming, 2202 for a new sequence.
    EXPECT_EQ(caption, 2203);
    EXPECT_EQ(Object().DATASEQ_ReturnSndRegRecord(u"SOND0001"_s)->GetValue(3), u"_KDS:A"_s);
    EXPECT_EQ(Entries(), QStringList{u"A\t[SOND0001]"_s});

    BaseEditDialogCalls().ShowSoundingProfileNameDialog = [&](const TStringList*, quint16 id, const QString&,
                                                                 QString& name) {
        caption = id;
        name = u"B"_s;
        return true;
    };
    Editor->NewDataSequence();
    EXPECT_EQ(caption, 2202);
    // The new sequence gets the next descriptor, becomes the current one and is the single
    // selected row, so a following command works on it and not on "A".
    EXPECT_EQ(Editor->SndActDesc, u"SOND0002"_s);
    EXPECT_EQ(Object().DATASEQ_ReturnSndRegRecord(u"SOND0002"_s)->GetValue(3), u"_KDS:B"_s);
    EXPECT_EQ(Entries(), (QStringList{u"A\t[SOND0001]"_s, u"B\t[SOND0002]"_s}));
    ASSERT_EQ(Editor->LB_SndNames->selectedItems().size(), 1);
    EXPECT_EQ(Editor->LB_SndNames->selectedItems().first()->text(), u"B\t[SOND0002]"_s);

    // A cancelled dialog changes nothing.
    BaseEditDialogCalls().ShowSoundingProfileNameDialog = [](const TStringList*, quint16, const QString&, QString&) {
        return false;
    };
    Editor->NewDataSequence();
    Editor->RenameDataSequence();
    EXPECT_EQ(Entries(), (QStringList{u"A\t[SOND0001]"_s, u"B\t[SOND0002]"_s}));
}

// In the piezocone list the button that renames elsewhere updates the PCPT data. A double click
// there must neither open the name dialog nor start that update, so both the counter and the
// questions are checked.
TEST_F(BaseEditDataSeqTest, DoubleClickRenamesExceptInThePcptList)
{
    Editor->SNDEditorType = sndet_tile;
    Editor->SNDRB_PCPT->setChecked(true);
    AddSequence(u"SOND0001"_s, u"CPT"_s);
    ShowPage();
    Editor->SetControlStatus();
    int asked = 0;
    BaseEditDialogCalls().ShowSoundingProfileNameDialog = [&](const TStringList*, quint16, const QString&, QString&) {
        ++asked;
        return false;
    };
    Editor->LB_SndNamesDblClick();
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(Interaction.Questions.isEmpty()) << "no update of the PCPT data is started";
}

// SetActSnd has to move the current descriptor and the list selection together. The sequences have
// one and two records, and the grid must exist before the switch.
TEST_F(BaseEditDataSeqTest, SelectingByDescriptorShowsThatSequenceAlone)
{
    AddSequence(u"SOND0001"_s, u"A"_s, {{{u"1"_s, u"1"_s, u""_s}}});
    AddSequence(u"SOND0002"_s, u"B"_s, {{{u"1"_s, u"1"_s, u""_s}}, {{u"2"_s, u"2"_s, u""_s}}});
    ShowPage();
    Editor->RefreshSndEditor(false);
    ASSERT_NE(Editor->EditGrid, nullptr);
    Editor->SetActSnd(u"SOND0002"_s);
    EXPECT_EQ(Editor->SndActDesc, u"SOND0002"_s);
    ASSERT_EQ(Editor->LB_SndNames->selectedItems().size(), 1);
    EXPECT_EQ(Editor->LB_SndNames->selectedItems().first()->text(), u"B\t[SOND0002]"_s);
    Editor->SetActSnd(u"SOND0009"_s);
    EXPECT_EQ(Editor->SndActDesc, u"SOND0002"_s) << "an unknown descriptor changes nothing";
}


// ---------------------------------------------------------------------------------------------
// Panel buttons and the program's dialogs

TEST_F(BaseEditDataSeqTest, PanelButtonsReachTheirCommands)
{
    Editor->SNDEditorType = sndet_tile;
    Editor->SNDRB_USER->setChecked(true);
    AddSequence(u"SOND0001"_s, u"_KDS:A"_s, {{{u"1"_s, u"1"_s, u""_s}}});
    ShowPage();
    Editor->SNDTypeChooseClick();
    // The replaced dialogs write down their call and then decline, so every command is reached
    // while the data stays as it is for the next row.
    QStringList calls;
    BaseEditDialogCalls().ShowSoundingProfileNameDialog = [&](const TStringList*, quint16 id, const QString&,
                                                                 QString&) {
        calls.append(u"name %1"_s.arg(id));
        return false;
    };
    BaseEditDialogCalls().ShowImportSoundingDialog = [&](QString&, const QString& current) {
        calls.append(u"import "_s + current);
        return false;
    };
    BaseEditDialogCalls().ShowDataSequenceCalcDialog = [&](QString&, bool, double&) {
        calls.append(u"calculation"_s);
        return quint8(dsco_None);
    };
    // Button 131 opens no dialog of its own but asks through the interaction; its row holds the
    // word "question" as a marker.
    struct Row {
        int tag;
        QString call;
    };
    const Row rows[] = {
        {129, u"name 2202"_s}, {130, u"name 2203"_s}, {131, u"question"_s},
        {132, u"import A"_s},  {134, u"calculation"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        calls.clear();
        // Questions pile up over the rows, so the count before the click is needed to see whether
        // this click asked one. Comparing the whole list afterwards also shows a button that runs
        // more than one command.
        const qsizetype questions = Interaction.Questions.size();
        // An answer is queued just for the row that asks, so that none is left over for a later
        // question.
        if (row.call == u"question"_s)
            Interaction.QueueAnswer(mrNo);
        QAbstractButton* button = Editor->ToolButton(row.tag);
        ASSERT_NE(button, nullptr);
        Editor->ExecuteToolButtonClick(button);
        if (Interaction.Questions.size() > questions)
            calls.append(u"question"_s);
        EXPECT_EQ(calls, QStringList{row.call});
    }
    EXPECT_EQ(Entries(), QStringList{u"A\t[SOND0001]"_s}) << "cancelled commands change nothing";

    // The export asks for its folder.
    TModalDialogDriver driver;
    QString title;
    // The handler must close the dialog, because the click returns only when the modal dialog has
    // ended. Rejecting it also keeps the export from running.
    driver.Expect([&title](QWidget* dialog, const TModalDialogRecord& record) {
        title = record.Title;
        if (auto* modal = qobject_cast<QDialog*>(dialog))
            modal->reject();
    });
    Editor->ExecuteToolButtonClick(Editor->ToolButton(244));
    EXPECT_TRUE(title.contains(MessageText(3515))) << title.toStdString();
}

TEST_F(BaseEditDataSeqTest, TheProgramsDialogCallsOpenTheDialogsAndFindTheFilters)
{
    // This is the program's own set of calls, not the replaceable one from BaseEditDialogCalls().
    // Four of its dialogs are merely checked for being set; the calculation dialog and the filter
    // lookup are really called.
    const TBaseEditDialogCalls program = ProgramBaseEditDialogCalls();
    EXPECT_TRUE(program.ShowSoundingProfileNameDialog && program.ShowDesignProfileDialog &&
                program.ShowImportSoundingDialog && program.EditRostBaseLine);
    ASSERT_TRUE(program.ShowDataSequenceCalcDialog);
    ASSERT_TRUE(program.GetImportFilterByDescriptor);

    DefaultDataSeqImportFiltersDefs();
    TKClass_DataSeqImportFilter* rost = DataSeqImportFiltersDefs()->GetFilterByDescriptor(u"ROSTSOND"_s);
    ASSERT_NE(rost, nullptr);
    // The lookup returns the registered filter itself, not a copy. The pointer must therefore not
    // be used after the filter set is freed below; an unknown descriptor and an unloaded set both
    // give null.
    EXPECT_EQ(program.GetImportFilterByDescriptor(u"ROSTSOND"_s), rost);
    EXPECT_EQ(program.GetImportFilterByDescriptor(u"NOFILTER"_s), nullptr);
    FreeDataSeqImportFiltersDefs();
    EXPECT_EQ(program.GetImportFilterByDescriptor(u"ROSTSOND"_s), nullptr) << "no filter set loaded";

    TModalDialogDriver driver;
    QString dialogClass;
    driver.Expect([&dialogClass](QWidget* dialog, const TModalDialogRecord& record) {
        dialogClass = record.ClassName;
        if (auto* modal = qobject_cast<QDialog*>(dialog))
            modal->reject();
    });
    QString value;
    double baseLine = 0.5;
    // The dialog is closed by the driver, and a rejected dialog has to come back as dsco_None, the
    // value on which the editor does nothing.
    EXPECT_EQ(program.ShowDataSequenceCalcDialog(value, false, baseLine), dsco_None);
    EXPECT_EQ(dialogClass, u"TDlgDSCalc"_s);
}


// The same button takes two paths. Without a registered mask for SNDREG it shows a notice and
// opens nothing; once the mask is registered it opens the mask dialog on the register record of
// the current sequence.
TEST_F(BaseEditDataSeqTest, HeadDataIsEditedInTheRegistersMaskOrTheMissingMaskIsExplained)
{
    AddSequence(u"SOND0001"_s, u"A"_s);
    ShowPage();
    struct TCall {
        QString caption, mask;
        TKClass_TableStructure* structure;
        TKClass_Record* record;
        bool canEdit;
    };
    QList<TCall> calls;
    BaseEditDialogCalls().EditRecordMaskDialog = [&](const QString& caption, const QString& mask,
                                                     TKClass_TableStructure* structure, TKClass_Record* record,
                                                     bool canEdit) {
        calls.append({caption, mask, structure, record, canEdit});
        return true;
    };
    QAbstractButton* button = Editor->ToolButton(133);
    ASSERT_NE(button, nullptr);
    Editor->ExecuteToolButtonClick(button);
    EXPECT_TRUE(calls.isEmpty());
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices.first().Msg, MessageText(2679));
    EXPECT_EQ(Interaction.Notices.first().Caption, MessageText(2279));

    // The registration is made only after the first click, since that click needs the mask to be
    // absent.
    SystemInputMaskRegistration()->AddToMaskLists(u"SNDREG"_s, u"SNDREG"_s);
    ASSERT_NE(SystemInputMaskRegistration()->FindMaskList(u"SNDREG"_s), nullptr);
    TKClass_TableStructure* reg = Object().TABLES_FindStructure(quint16(10));
    TKClass_TableDescription* values = Object().TABLES_FindStructure(quint16(11))->Description();
    struct Row {
        const char* label;
        bool editMode;
        bool valuesReadOnly, regReadOnly;
        bool canEdit;
    };
    // Editing is allowed in one case out of four: the editor is in edit mode and neither the
    // values table nor the register is read-only.
    const Row rows[] = {
        {"view mode", false, false, false, false},
        {"edit mode", true, false, false, true},
        {"read-only values", true, true, false, false},
        {"read-only register", true, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        calls.clear();
        Editor->InEditMode = row.editMode;
        // OptReadOnly is a bit number and has to be shifted into a mask. Both tables are set in
        // every row, so a read-only flag does not carry over from the row before.
        values->SetTab_Opt(row.valuesReadOnly ? 1u << TKClass_TableDescription::OptReadOnly : 0u);
        reg->Description()->SetTab_Opt(row.regReadOnly ? 1u << TKClass_TableDescription::OptReadOnly : 0u);
        Editor->ExecuteToolButtonClick(button);
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].mask, u"SNDREG"_s);
        EXPECT_EQ(calls[0].caption, reg->Description()->Tab_Name());
        EXPECT_EQ(calls[0].structure, reg);
        // The pointers are compared, not the contents: the dialog works directly on the record in
        // the register.
        EXPECT_EQ(calls[0].record, Object().DATASEQ_ReturnSndRegRecord(u"SOND0001"_s));
        EXPECT_EQ(calls[0].canEdit, row.canEdit);
    }
    // The editor is taken out of edit mode again before TearDown frees it.
    Editor->InEditMode = false;
    EXPECT_EQ(Interaction.Notices.size(), 1) << "no further notice with a mask";
}

// ---------------------------------------------------------------------------------------------
// Calculations

class BaseEditDataSeqCalculationTest : public BaseEditDataSeqTest {
protected:
    void SetUp() override
    {
        BaseEditDataSeqTest::SetUp();
        ASSERT_TRUE(FTemp.isValid());
        CreateProgramConfig(FTemp.path());
        // The calculation list hangs on the program configuration, so that has to be created
        // first, and it in turn needs the temporary folder.
        ProgramConfig()->DataseqCalculations = CreateDataseqCalculationsConfig();
        TStringList values;
        values.Add(u"/lay/Cone.kla"_s);
        values.Add(u"$Double$ = $>DS:A$ * 2"_s);
        ProgramConfig()->DataseqCalculations->LoadConfig(values);
        // Entry 1 is the second line, the formula, as entries count from zero. Entry 0 is the
        // layout path, which the failure test picks.
        ProgramConfig()->DataseqCalculations->CalculationAt(1)->SetCalculationType(tdsct_formula);
        AddSequence(u"SOND0001"_s, u"A"_s, {{{u"1"_s, u"1.5"_s, u""_s}}, {{u"2"_s, u"3"_s, u""_s}}});
        ShowPage();
    }
    void TearDown() override
    {
        FreeProgramConfig();
        BaseEditDataSeqTest::TearDown();
    }
    // The calculation dialog answers with the operation, the value and the baseline.
    void Answer(quint8 operation, const QString& value, double baseLine = 0.5)
    {
        // The values are captured by copy because the replacement is called long after Answer has
        // returned. RostAllowed is written to the fixture so that a test can read what the editor
        // offered.
        BaseEditDialogCalls().ShowDataSequenceCalcDialog = [=, this](QString& Template, bool rostAllowed, double& line) {
            RostAllowed = rostAllowed;
            EXPECT_DOUBLE_EQ(line, 0.5) << "the baseline is preset";
            Template = value;
            line = baseLine;
            return operation;
        };
    }
    void Calculate() { Editor->ExecuteToolButtonClick(Editor->ToolButton(134)); }
    TStringList Names() const
    {
        TStringList names;
        // The names come from the object, not from the list box, so they show what was really
        // stored even if the page was not refilled.
        Editor->KolvexObject->DATASEQ_AddNames(names, false, true, false, false, sdnlt_all);
        return names;
    }

    bool RostAllowed = false;

private:
    QTemporaryDir FTemp;
};

// The formula doubles the value of sequence A at each depth: 1.5 and 3 give 3 and 6. Record 1 is
// the second one, so its value reads "6.00", with two decimals.
TEST_F(BaseEditDataSeqCalculationTest, AFormulaCalculatesANewSequenceAndListsIt)
{
    Answer(dsco_Template, u"$Double$ = $>DS:A$ * 2"_s);
    Calculate();
    EXPECT_FALSE(RostAllowed) << "no ROST sequences";
    const TKClass_Table* result = Object().DATASEQ_FindTableByName(u"Double"_s);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->GetRecordCount(), 2);
    EXPECT_EQ(result->GetRecord(1)->GetValue(4), u"6.00"_s);
    EXPECT_TRUE(Entries().contains(u"Double\t[SOND0002]"_s)) << Entries().join(u'|').toStdString();
    EXPECT_EQ(Interaction.Captions, QStringList{MessageText(3525)});
    EXPECT_FALSE(Interaction.Texts.contains(MessageText(1078)));
    // The action is ended exactly once on success; text 1078 belongs to the failure path and must
    // not appear.
    EXPECT_EQ(Interaction.Stops, 1);
}

// The error has to reach the caller and still leave the interaction in order: the failure text is
// shown, the action is stopped once, and no half-made sequence stays in the object.
TEST_F(BaseEditDataSeqCalculationTest, ALayoutWithoutAGraphicDocumentFailsNamingTheFileAndStopsTheAction)
{
    Answer(dsco_Template, u"/lay/Cone.kla"_s);
    try {
        Calculate();
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Message(), GetResMessageFmt(10417, {u"/lay/Cone.kla"_s}));
    }
    EXPECT_TRUE(Interaction.Texts.contains(MessageText(1078)));
    EXPECT_EQ(Interaction.Stops, 1);
    EXPECT_FALSE(Interaction.Flags().ActionRunning);
    EXPECT_EQ(Names().ToQStringList(), QStringList{u"A"_s});
}

// The first pair cancels although its formula is valid, the second confirms a template that is not
// in the configuration. In both cases no progress caption appears, so the calculation was never
// started.
TEST_F(BaseEditDataSeqCalculationTest, CancelAndUnknownTemplatesChangeNothing)
{
    for (const auto& [operation, value] : {std::pair<quint8, QString>{dsco_None, u"$Double$ = $>DS:A$ * 2"_s},
                                           {dsco_Template, u"/lay/Missing.kla"_s}}) {
        Answer(operation, value);
        Calculate();
        EXPECT_EQ(Names().ToQStringList(), QStringList{u"A"_s}) << value.toStdString();
    }
    EXPECT_TRUE(Interaction.Captions.isEmpty());
}

TEST_F(BaseEditDataSeqCalculationTest, TheRostBaselineIsOfferedWithRostSequencesAndRecalculatesThem)
{
    // The four channels and the total of a ROST import, one depth each.
    qint32 id = 2;
    // The sequences are recognised by their names, which are therefore taken from the message
    // texts instead of being written out here.
    for (const quint16 name : {9092, 9093, 9094, 9095, 9097})
        AddSequence(u"SOND%1"_s.arg(id++, 4, 10, QChar(u'0')), GetResMessage(name), {{{u"1"_s, u"10"_s, u""_s}}});
    ShowPage();
    const qsizetype before = Names().Count();
    // The dialog raises the preset baseline of 0.5 to 2.5. No template is given, as this operation
    // works on the ROST sequences already in the object.
    Answer(dsco_RostBaseline, QString(), 2.5);
    Calculate();
    EXPECT_TRUE(RostAllowed);
    // The check is relative to the count before the calculation: two sequences are added, and the
    // list box has to show the same number as the object.
    EXPECT_EQ(Names().Count(), before + 2) << Names().ToQStringList().join(u'|').toStdString();
    EXPECT_EQ(Editor->LB_SndNames->count(), before + 2) << "the page is refilled";
}

} // namespace
} // namespace Meth_BaseEdit_DataSeq_test
