/*
 * Drives the sign dialog TDlgWbSigParam and the brush dialog TDlgRaster through their controls and
 * checks the values they hold or hand back. The fixture puts messages, palettes and a stub sign
 * registry in place and loads the sign pickers with the numbers and colours the stub reports.
 * Dialogs opened directly are edited step by step and their fields read; the entry functions run
 * modally, so a driver must be armed beforehand to press a button. Picks are made by cell, so the
 * order of the loaded signs is what links a cell to a sign number.
 */
#include "dictionaries/frames/DLG_ALLG_DictionarySign.h"
#include "dictionaries/frames/DLG_GRF_BMPBackground.h"
#include "dictionaries/frames/DictionarySignControls.h"

#include "core/legacy/KL3_Signs.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "tests/dictionaries/Dictionaries_fixture.h"
#include "tests/dictionaries/frames/SignPickers_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

namespace DictionaryFillDialogs_test {
namespace {

// "ZOZAVAD": patterns 1 (own colour red), 2 (green), the additive 10 (blue) and 40000 (grey);
// "BS5930": pattern 3; "BROKEN" cannot be loaded. The sign pickers show the same tables of the
// sign registry.
class TPatterns final : public IKolvexSignRegistry {
public:
    // The throw comes before the append, so a failed load leaves no trace in Loaded. With
    // ignoreFailure set, "BROKEN" is recorded like any other table.
    void LoadSignLib(const QString& descriptor, bool ignoreFailure) override
    {
        if (descriptor == QStringLiteral("BROKEN") && !ignoreFailure)
            throw EKolvexError(1614, QStringLiteral("Sign library BROKEN cannot be read"));
        Loaded.append(descriptor);
    }
    // Unknown tables and "BROKEN" give an empty list, and GetSignTypeByNumber relies on that to
    // answer SgnInvalid for them.
    QList<qint32> GetSignNumbers(const QString& descriptor) const override
    {
        if (descriptor == QStringLiteral("ZOZAVAD"))
            return {1, 2, 10, 40000};
        return descriptor == QStringLiteral("BS5930") ? QList<qint32>{3} : QList<qint32>{};
    }
    TSgnDrawType GetSignTypeByNumber(const QString& descriptor, qint32 number) const override
    {
        // The number must belong to the table: 10 is additive in "ZOZAVAD" but invalid in
        // "BS5930", which holds just 3.
        if (!GetSignNumbers(descriptor).contains(number))
            return SgnInvalid;
        return number == 10 ? SgnAddA : Sgn1A;
    }
    // Colours are packed with red in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue. The
    // table name is ignored; pattern 3 of "BS5930" takes the white of the default branch, the
    // colour SetUp also loads for it.
    quint32 GetSignColorByNumber(const QString&, qint32 number) const override
    {
        switch (number) {
        case 1: return 0x0000FF;
        case 2: return 0x00FF00;
        case 10: return 0xFF0000;
        case 40000: return 0x808080;
        default: return 0xFFFFFF;
        }
    }
    QStringList GetSignTables() const override
    {
        // "BROKEN" is offered although it has no signs, so that a test can choose it in the dialog
        // and meet the load error.
        return {QStringLiteral("ZOZAVAD"), QStringLiteral("BS5930"), QStringLiteral("BROKEN")};
    }
    QStringList Loaded;
};

class FillDialogsTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        StartTestMessages([] { RegisterDictionaryTestClasses(); });
        InitStandardBrushStyles();   // the styles of brush fills
        InitStandardColors();        // the general colour table
        TKolvexUiTest::SetUp();
        // The registry is installed by address, so Patterns has to stay alive until TearDown
        // installs null in its place.
        InstallKolvexSignRegistry(&Patterns);
        // These rows match TPatterns and stand in the order of Numbers. Pick and Shown translate
        // wrongly if one of the three lists is changed alone.
        LoadPickerSignTable(QStringLiteral("ZOZAVAD"),
                            {{1, 0x0000FF}, {2, 0x00FF00}, {10, 0xFF0000}, {40000, 0x808080}});
        LoadPickerSignTable(QStringLiteral("BS5930"), {{3, 0xFFFFFF}});
    }
    void TearDown() override
    {
        // Takes things down in the reverse order of SetUp: signs and registry, then the base
        // fixture, then the palettes, and the messages last.
        FreeSignRegistry();
        InstallKolvexSignRegistry(nullptr);
        TKolvexUiTest::TearDown();
        FreeStandardColors();
        FreeStandardBrushStyles();
        StopTestMessages();
    }

    static TEdSign Fill(quint16 sign1, quint16 sign2, quint32 signColor, quint32 backColor, bool transparent = false)
    {
        // The sign numbers are unsigned 16-bit values, so 40000 fits; read as signed it would turn
        // into -25536.
        TEdSign fill;
        fill.SignTab = QStringLiteral("ZOZAVAD");
        fill.SignNr1 = sign1;
        fill.SignNr2 = sign2;
        fill.SignC = signColor;
        fill.BackC = backColor;
        fill.Transparent = transparent;
        return fill;
    }
    // The sign dialog opened on the fill, not yet confirmed.
    TDlgWbSigParam* Open(const TEdSign& fill, bool showTabs = false, bool allowSelect = false)
    {
        // The fields are set before Activate because opening derives the colour mode and the
        // usable second sign from them. The caller ends the dialog with Free().
        auto* dialog = TKolvexSubForm::Create<TDlgWbSigParam>(nullptr);
        dialog->WorkDP = fill;
        dialog->ShowTabs = showTabs;
        dialog->AllowSelect = allowSelect;
        dialog->Activate();
        dialog->show();
        return dialog;
    }
    // The signs of "ZOZAVAD" in table order.
    static inline const QList<qint32> Numbers{1, 2, 10, 40000};
    static void Pick(TSignBox* box, qint32 number)
    {
        // A number that is not listed ends this helper but not the calling test. Sign 40000 has
        // index 3, so cell 3 is clicked.
        ASSERT_TRUE(Numbers.contains(number));
        ClickPickerCell(*box, qint32(Numbers.indexOf(number)));
    }
    static qint32 Shown(const TSignBox* box)
    {
        // Reads the selection from the widget and from SgnIndex() and expects both to agree, then
        // translates the cell, for instance 2 into sign 10. A negative cell or one past the list
        // gives -1.
        const qint32 cell = SelectedPickerCell(*box);
        EXPECT_EQ(cell, box->SgnIndex());
        return cell >= 0 && cell < Numbers.size() ? Numbers[cell] : -1;
    }

    TPatterns Patterns;
};

// Opening decides the colour mode from the fill; an additive first sign takes no second one.
TEST_F(FillDialogsTest, SignDialogOpensInTheModeTheFillAsksFor)
{
    // Sign 1 has the own colour 0x0000FF. With that background and sign colour 0 the dialog opens
    // on RBFCDef; the background 0x123456 or the sign colour 0x00FF00 is each enough to open it on
    // RBFCBack.
    struct TCase {
        const char* Name;
        TEdSign Fill;
        const char* Checked;     // the colour radio button checked
        bool ColorsEnabled;      // colour picker and "more..."
        bool Second;             // "2." enabled
        quint16 Sign2;           // second sign afterwards
        quint32 BackC;
    } cases[] = {
        {"own colour, no sign colour", Fill(1, 2, 0, 0x0000FF), "RBFCDef", false, true, 2, 0x0000FF},
        {"other background", Fill(1, 2, 0, 0x123456), "RBFCBack", true, true, 2, 0x123456},
        {"sign colour set", Fill(1, 0, 0x00FF00, 0x0000FF), "RBFCBack", true, true, 0, 0x0000FF},
        {"additive first sign", Fill(10, 2, 0, 0xFF0000), "RBFCDef", false, false, 0, 0xFF0000},
        {"sign above 32767", Fill(40000, 0, 0, 0x808080), "RBFCDef", false, true, 0, 0x808080},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TDlgWbSigParam* dialog = Open(c.Fill);
        EXPECT_TRUE(dialog->findChild<QRadioButton*>(QLatin1String(c.Checked))->isChecked());
        EXPECT_EQ(dialog->SColorBox->isEnabled(), c.ColorsEnabled);
        EXPECT_EQ(dialog->SBtnMore->isEnabled(), c.ColorsEnabled);
        EXPECT_EQ(dialog->RBSign2->isEnabled(), c.Second);
        // The additive row brings second sign 2 and expects 0 here, so opening alone already
        // changes the working copy.
        EXPECT_EQ(dialog->WorkDP.SignNr2, c.Sign2);
        EXPECT_EQ(dialog->WorkDP.BackC, c.BackC);
        // The picker shows the background in both modes, even while it is disabled.
        EXPECT_EQ(PickerColor(*dialog->SColorBox), c.BackC);
        EXPECT_EQ(dialog->SColorBox->ColTab(), QStringLiteral("ZOZAVAD"));
        EXPECT_EQ(dialog->SignBox->SgnStyle(), sbsVector);
        // Compared as 32-bit values, so 40000 fails here if it was sign-extended on the way.
        EXPECT_EQ(Shown(dialog->SignBox), qint32(c.Fill.SignNr1));
        EXPECT_TRUE(dialog->PNSignCombi->isVisibleTo(dialog));
        EXPECT_FALSE(dialog->PNSignDesc->isVisibleTo(dialog));
        dialog->Free();
    }
}

// Walks one dialog through a chain of edits. Each step starts from the state the previous one
// left, so moving a step changes what the later lines must expect.
TEST_F(FillDialogsTest, SignDialogPicksSignsAndColours)
{
    TDlgWbSigParam* dialog = Open(Fill(1, 0, 0, 0x0000FF));
    // Standard pattern: the background follows the picked first sign.
    Pick(dialog->SignBox, 2);
    EXPECT_EQ(dialog->WorkDP.SignNr1, 2);
    EXPECT_EQ(dialog->WorkDP.BackC, 0x00FF00u);
    EXPECT_EQ(PickerColor(*dialog->SColorBox), 0x00FF00u);
    // The second sign.
    dialog->RBSign2->click();
    // Both signs share one sign box: RBSign1 and RBSign2 decide which number a pick writes and
    // which cell is highlighted.
    Pick(dialog->SignBox, 1);
    EXPECT_EQ(dialog->WorkDP.SignNr2, 1);
    EXPECT_EQ(dialog->WorkDP.SignNr1, 2);
    dialog->RBSign1->click();
    EXPECT_EQ(Shown(dialog->SignBox), 2);
    dialog->RBSign2->click();
    EXPECT_EQ(Shown(dialog->SignBox), 1);
    dialog->RBSign1->click();
    // A first sign above 32767 keeps its number.
    Pick(dialog->SignBox, 40000);
    EXPECT_EQ(dialog->WorkDP.SignNr1, 40000);
    // An additive first sign clears and disables the second.
    Pick(dialog->SignBox, 10);
    // The second sign was 1 until this pick.
    EXPECT_EQ(dialog->WorkDP.SignNr2, 0);
    EXPECT_FALSE(dialog->RBSign2->isEnabled());

    // Foreground colour, then background colour, then back to the standard pattern.
    dialog->RBFCSign->click();
    EXPECT_TRUE(dialog->SColorBox->isEnabled());
    EXPECT_EQ(dialog->SColorBox->ColTab(), QString());
    ChoosePickerFreeColor(*dialog->SColorBox, 0x112233);
    EXPECT_EQ(dialog->WorkDP.SignC, 0x112233u);
    // An entry of the general colour table (after the free colour, item 0).
    ChoosePickerItem(*dialog->SColorBox, 3);
    // Item n of the picker is palette entry n - 1, hence item 3 against GetColor(2).
    EXPECT_EQ(dialog->WorkDP.SignC, quint32(StandardColors()->GetColor(2)));
    // Puts a known foreground colour back, so that the later check of SignC can tell that the
    // background edits left it alone.
    ChoosePickerFreeColor(*dialog->SColorBox, 0x112233);
    dialog->RBFCBack->click();
    EXPECT_EQ(dialog->SColorBox->ColTab(), QStringLiteral("ZOZAVAD"));
    EXPECT_EQ(PickerColor(*dialog->SColorBox), dialog->WorkDP.BackC);
    // The background from the table's own colours: the second sign's green.
    ChoosePickerItem(*dialog->SColorBox, 2);
    EXPECT_EQ(dialog->WorkDP.BackC, 0x00FF00u);
    ChoosePickerFreeColor(*dialog->SColorBox, 0x445566);
    EXPECT_EQ(dialog->WorkDP.BackC, 0x445566u);
    EXPECT_EQ(dialog->WorkDP.SignC, 0x112233u);
    dialog->RBFCDef->click();
    // The first sign is 10 by now, so the standard background is its blue 0xFF0000 and not the red
    // the dialog opened with.
    EXPECT_EQ(dialog->WorkDP.BackC, 0xFF0000u);
    EXPECT_EQ(dialog->WorkDP.SignC, 0u);
    EXPECT_FALSE(dialog->SColorBox->isEnabled());

    dialog->cbx_Transparent->click();
    EXPECT_TRUE(dialog->WorkDP.Transparent);
    dialog->ButtonHelp->click();
    // The whole list is compared, so one click must give exactly one topic.
    EXPECT_EQ(Help.Topics, QList<qint32>{3061});

    // "more..." edits the foreground colour in the colour dialog.
    dialog->RBFCSign->click();
    TModalDialogDriver driver;
    // The action is queued first because SBtnMoreClick does not return until the colour dialog has
    // closed.
    driver.Expect([](QWidget* box, const TModalDialogRecord&) {
        auto* colors = qobject_cast<QColorDialog*>(box);
        ASSERT_NE(colors, nullptr);
        colors->setCurrentColor(QColor(0x10, 0x20, 0x30));
        colors->accept();
    });
    dialog->SBtnMoreClick();
    // Nothing pending means the colour dialog really opened and the action ran.
    EXPECT_EQ(driver.PendingActions(), 0);
    // QColor takes red, green, blue, while the stored value has red lowest: 0x10, 0x20, 0x30
    // becomes 0x302010.
    EXPECT_EQ(dialog->WorkDP.SignC, 0x302010u);
    EXPECT_EQ(PickerColor(*dialog->SColorBox), 0x302010u);
    dialog->Free();
}

// The entry function: OK returns the edited copy (no first sign: no second sign either), Cancel
// leaves the fill as it was.
TEST_F(FillDialogsTest, SignDialogEntryCopiesBackOnlyOnOK)
{
    // The second and third rows start from the same signs, 0 and 2, and differ in the button: OK
    // drops the second sign, Cancel keeps it.
    struct TCase {
        const char* Button;
        quint16 Sign1;
        bool Accepted;
        quint16 Sign1After;
        quint16 Sign2After;
    } cases[] = {
        {"ButtonOK", 40000, true, 40000, 2},
        {"ButtonOK", 0, true, 0, 0},
        {"ButtonCancel", 0, false, 0, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Button << " " << c.Sign1);
        // Sign colour and transparency are given values other than 0 and false, so that the checks
        // after the call notice if either is lost.
        TEdSign fill = Fill(c.Sign1, 2, 0x00FF00, 0x0000FF, true);
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            EXPECT_EQ(record.Title, GetResMessage(1561));
            auto* form = qobject_cast<TDlgWbSigParam*>(dialog);
            ASSERT_NE(form, nullptr);
            EXPECT_FALSE(form->ButtonHelp->isVisibleTo(form));
            // The button is found by its object name, so the Button texts in the rows must match
            // the names used in the dialog.
            form->findChild<QPushButton*>(QLatin1String(c.Button))->click();
        });
        EXPECT_EQ(DictionarySignDialog(fill, QPoint(300, 300), 1561, false, false, false), c.Accepted);
        EXPECT_EQ(driver.PendingActions(), 0);
        EXPECT_EQ(fill.SignNr1, c.Sign1After);
        EXPECT_EQ(fill.SignNr2, c.Sign2After);
        EXPECT_EQ(fill.SignC, 0x00FF00u);
        EXPECT_TRUE(fill.Transparent);
    }
}

// With the table list: a new table starts on its first sign in the standard pattern; a table
// that cannot be loaded leaves the previous one and reports the error.
TEST_F(FillDialogsTest, SignDialogTableChoice)
{
    // Signs and sign colour all differ from what a new table should give, so a field that was not
    // reset shows up below.
    TDlgWbSigParam* dialog = Open(Fill(2, 1, 0x00FF00, 0x123456), true, true);
    EXPECT_FALSE(dialog->PNSignCombi->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->PNSignDesc->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->CBSignTabs->isEnabled());
    EXPECT_EQ(dialog->CBSignTabs->currentText(), QStringLiteral("ZOZAVAD"));

    const auto choose = [&](const char* table) {
        dialog->CBSignTabs->setCurrentIndex(dialog->CBSignTabs->findText(QLatin1String(table)));
        // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the
        // signal is sent by hand.
        Q_EMIT dialog->CBSignTabs->activated(dialog->CBSignTabs->currentIndex());
    };
    choose("BS5930");
    EXPECT_EQ(dialog->WorkDP.SignTab, QStringLiteral("BS5930"));
    EXPECT_EQ(dialog->WorkDP.SignNr1, 3);
    EXPECT_EQ(dialog->WorkDP.SignNr2, 0);
    EXPECT_EQ(dialog->WorkDP.SignC, 0u);
    EXPECT_TRUE(dialog->RBFCDef->isChecked());
    EXPECT_EQ(dialog->SignBox->GetSignTable(), QStringLiteral("BS5930"));
    // Shown() would not do here: it reads cell 0 as sign 1 of "ZOZAVAD", while cell 0 of this
    // table is sign 3.
    EXPECT_EQ(dialog->SignBox->SgnIndex(), 0);
    EXPECT_EQ(SelectedPickerCell(*dialog->SignBox), 0);
    EXPECT_TRUE(Patterns.Loaded.contains(QStringLiteral("BS5930")));

    // The list already stands on "BROKEN" when the load fails, so the dialog must set the list
    // back as well as keep its table and sign.
    choose("BROKEN");
    EXPECT_EQ(dialog->WorkDP.SignTab, QStringLiteral("BS5930"));
    EXPECT_EQ(dialog->CBSignTabs->currentText(), QStringLiteral("BS5930"));
    EXPECT_EQ(dialog->WorkDP.SignNr1, 3);
    // Stops the test if nothing was reported, as first() needs a non-empty list.
    ASSERT_EQ(Exceptions.size(), 1);
    EXPECT_TRUE(Exceptions.first().contains(QStringLiteral("BROKEN")));
    Exceptions.clear();
    dialog->Free();

    // Showing the tables without AllowSelect leaves the list visible but locked.
    dialog = Open(Fill(2, 1, 0, 0x00FF00), true, false);
    EXPECT_FALSE(dialog->CBSignTabs->isEnabled());
    dialog->Free();
}

TEST_F(FillDialogsTest, BrushDialogEditsStyleAndColours)
{
    auto* dialog = TKolvexSubForm::Create<TDlgRaster>(nullptr);
    dialog->SignIndex = 3;
    dialog->SignColor = 0x0000FF;
    dialog->BackColor = 0x00FF00;
    dialog->Activate();
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), GetResMessage(1561));
    EXPECT_TRUE(dialog->RBFCSign->isChecked());
    EXPECT_EQ(dialog->SignBox->SgnStyle(), sbsBitMap);
    // There is one cell per palette style, so the cell index is the style index itself and needs
    // no translation through Numbers.
    EXPECT_EQ(dialog->SignBox->EntryCount(), StandardBrushStyles()->Count());
    EXPECT_EQ(dialog->SignBox->SgnIndex(), 3);
    EXPECT_EQ(SelectedPickerCell(*dialog->SignBox), 3);
    EXPECT_EQ(PickerColor(*dialog->SColorBox), 0x0000FFu);

    ClickPickerCell(*dialog->SignBox, 5);
    EXPECT_EQ(dialog->SignIndex, 5);
    ChoosePickerFreeColor(*dialog->SColorBox, 0x111111);
    EXPECT_EQ(dialog->SignColor, 0x111111u);
    // Switching to the background only shows its colour.
    dialog->RBFCBack->click();
    EXPECT_EQ(PickerColor(*dialog->SColorBox), 0x00FF00u);
    EXPECT_EQ(dialog->SignColor, 0x111111u);
    ChoosePickerFreeColor(*dialog->SColorBox, 0x222222);
    EXPECT_EQ(dialog->BackColor, 0x222222u);
    TModalDialogDriver driver;
    driver.Expect([](QWidget* box, const TModalDialogRecord&) {
        auto* colors = qobject_cast<QColorDialog*>(box);
        ASSERT_NE(colors, nullptr);
        // RBFCBack is selected, so the colour dialog must start from the background just chosen,
        // not from the sign colour 0x111111.
        EXPECT_EQ(colors->currentColor(), QColor(0x22, 0x22, 0x22));
        colors->setCurrentColor(QColor(0x01, 0x02, 0x03));
        colors->accept();
    });
    dialog->SBtnMoreClick();
    EXPECT_EQ(dialog->BackColor, 0x030201u);
    EXPECT_EQ(dialog->SignColor, 0x111111u);
    dialog->ButtonHelp->click();
    EXPECT_EQ(Help.Topics, QList<qint32>{3061});

    // The preview: white border, the rectangle 8 pixels inside with a black edge, filled with
    // the brush style of the palette position (1: full, in the sign colour; 0: none).
    QImage image(60, 40, QImage::Format_RGB32);
    // Blue is none of the colours expected below, so a checked pixel that was left unpainted is
    // noticed.
    image.fill(Qt::blue);
    {
        // The block ends the painter before the pixels are read and before the next one begins; Qt
        // allows one active painter per image.
        QPainter painter(&image);
        PaintDictionaryStyleBrush(painter, image.rect(), 1, 0x0000FF, 0xFFFFFF);
    }
    EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(8, 8), QColor(Qt::black));
    // The rectangle covers x 8 to 51 and y 8 to 31 (60 - 1 - 8 and 40 - 1 - 8), so this is its
    // lower right corner.
    EXPECT_EQ(image.pixelColor(51, 31), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(30, 20), QColor(0xFF, 0, 0));
    {
        QPainter painter(&image);
        PaintDictionaryStyleBrush(painter, image.rect(), 0, 0x0000FF, 0x00FF00);
    }
    // The centre was red from the first painting. White shows that the ground is painted anew and
    // that style 0 does not use the green background.
    EXPECT_EQ(image.pixelColor(30, 20), QColor(Qt::white));
    {
        QPainter painter(&image);
        PaintDictionaryStyleBrush(painter, image.rect(), 6, 0x0000FF, 0x00FF00);   // horizontal hatch
    }
    QSet<QRgb> inside;
    // Rows 9 to 30 lie between the black edges at 8 and 31, so an edge pixel cannot get into the
    // set.
    for (int y = 9; y < 31; ++y)
        inside.insert(image.pixel(30, y));
    EXPECT_EQ(inside, QSet<QRgb>({QColor(0xFF, 0, 0).rgb(), QColor(0, 0xFF, 0).rgb()}))
        << "lines in the sign colour, gaps in the background colour";
    dialog->Free();

    // The entry function returns the values only on OK.
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        // Set anew in each pass, since the OK pass overwrites them through the references.
        qint16 style = 2;
        quint32 signColor = 0x0000FF;
        quint32 backColor = 0xFFFFFF;
        TModalDialogDriver entry;
        entry.Expect([ok](QWidget* box, const TModalDialogRecord&) {
            auto* form = qobject_cast<TDlgRaster*>(box);
            ASSERT_NE(form, nullptr);
            ClickPickerCell(*form->SignBox, 4);
            // The general colour table's entry of green (after the free colour, item 0).
            const qint32 green = StandardColors()->GetColorIndexByColor(0x00FF00);
            // A negative index plus one could land on item 0, the free colour, and test something
            // else.
            ASSERT_GE(green, 0);
            ChoosePickerItem(*form->SColorBox, green + 1);
            form->findChild<QPushButton*>(ok ? QStringLiteral("ButtonOK") : QStringLiteral("ButtonCancel"))->click();
        });
        EXPECT_EQ(BrushFillDialog(style, signColor, backColor, QPoint(200, 200)), ok);
        EXPECT_EQ(style, ok ? 4 : 2);
        EXPECT_EQ(signColor, ok ? 0x00FF00u : 0x0000FFu);
        // The background is not edited in the dialog, so it stays the same with either button.
        EXPECT_EQ(backColor, 0xFFFFFFu);
    }
}

}   // namespace
}   // namespace DictionaryFillDialogs_test
