#pragma once

#include "tables/KolvexTableServices.h"
#include "tables/TK_Table.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexDictionaryQuery.h"
#include "ui/grid/KolvexCxGridServices.h"
#include "ui/grid/TKolvexCxDataSource.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <memory>
#include <vector>

// A dictionary with codes and long texts (G Gravel, S Sand) that records its queries.
class TGridTestDictionary final : public IKolvexDictionary,
                                  public IKolvexDictionaryRegistration,
                                  public IKolvexDictionaryEditQuery,
                                  public IKolvexGridDictionaries {
public:
    QString TRANSLATE_Content(const QString& codeText, qint32, qint32, bool, TTranslateOptions,
                              TTranslateTextKind) override
    {
        return codeText;
    }
    qint32 PARAMS_GetBreakProzent() override { return 0; }
    bool UseRecode() override { return false; }
    bool GetDefaultLongText(const QString& code, QString& longText) override;
    QStringList GetDefaultLongs() override { return {QStringLiteral("Gravel"), QStringLiteral("Sand")}; }
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override;
    bool EDIT_QueryDict(const QString& descriptor, TKolvexDictEditQuery& query) override;
    bool IsSEP3(const QString& dictionary) override { return dictionary.compare(QStringLiteral("SOIL"), Qt::CaseInsensitive) == 0; }
    QStringList GetDefaultLongs(const QString& dictionary, const QString& className) override;

    QStringList Queries;        // "descriptor:edit text:class"
    QString QueryAnswer;        // the text the query returns; empty: the user took nothing
    QStringList Restrictions;   // class names asked for the default long texts
};

// A grid mask with help texts per field name.
class TGridTestMask final : public IKolvexGridMask {
public:
    bool FindItem_Edit(const QString& fieldName, QString& shortHelp, QString& longHelp) const override;
    QHash<QString, QPair<QString, QString>> Items;
};

class TGridTestMaskRegistration final : public IKolvexGridMaskRegistration {
public:
    std::shared_ptr<IKolvexGridMask> TryLoadGridMask(const QString& tableDescriptor) override;
    QStringList Requests;
    std::shared_ptr<TGridTestMask> Mask = std::make_shared<TGridTestMask>();
};

class TGridTestSep3Dialogs final : public IKolvexSep3Dialogs {
public:
    void ShowSep3InputTreeDialog(const TTK_ValidInfo& validInfo, const QString& fieldLongName) override;
    void ShowSep3TextTreeDialog(const QString& dictionary, const QString& codedText) override;
    QStringList Calls;
};

// The UI fixture with the real message texts, the table classes registered and the grid's
// services installed as recording fakes.
//
// The standard table (MakeStandardTable) has a field of each validation type:
//   0 NAME text, 1 COUNT small, 2 TOTAL long, 3 DEPTH double (2 decimals, unit m), 4 WHEN date,
//   5 STAMP timestamp, 6 SMPTIME time text, 7 NOTE memo, 8 KIND combo (lookup), 9 SOIL dictionary,
//   10 INVIDT link, 11 X user button (glyph BTNCALC), 12 INVID, 13 LNKINVID, 14 LNKINVIDT.
// Registers the message and table model classes that grid tests stream.
void RegisterGridTestModelClasses();

// Makes a grid over the table (root level), 800 x 400, shows and activates it, in data edit
// mode when asked; the grid goes into the holder.
TKolvexCxGrid* ShowTestGrid(std::unique_ptr<TKolvexCxGrid>& grid, TKClass_Table* table, bool editMode);

class TKolvexGridTest : public TKolvexUiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Tables are owned by the fixture and outlive the grid. Field specs are
    // "NAME:TYPE:LEN:DEC:LONG:UNIT:DICTIONARY".
    TKClass_Table* MakeTable(const QStringList& fieldSpecs, quint16 tableType = 2);
    static TKClass_Record* AddRow(TKClass_Table& table, const QStringList& values);
    TKClass_Table* MakeStandardTable();
    // A shown grid over the table (root level), 800 x 400.
    TKolvexCxGrid* ShowGrid(TKClass_Table* table, bool editMode = true);
    // The band view that shows the field, and the cell's centre in its viewport.
    static QPoint CellCenter(TKolvexCxTableView* view, int viewRow, qint32 fieldIndex);
    static void ClickCell(TKolvexCxTableView* view, int viewRow, qint32 fieldIndex);
    static QImage Grab(QWidget* widget);
    // Types into the focused cell as a user would: the first key opens the editor, the rest
    // goes to it.
    static void TypeIntoCell(TKolvexCxTableView* view, qint32 fieldIndex, const QString& text);
    // The open in-place editor of the view, none without one.
    static QWidget* Editor(TKolvexCxTableView* view) { return view->ActiveEditor(); }

    TGridTestDictionary Dictionary;
    TGridTestMaskRegistration Masks;
    TGridTestSep3Dialogs Sep3;
    std::vector<TKOwned<TKClass_Table>> Tables;
    std::unique_ptr<TKolvexCxGrid> Grid;

private:
    IKolvexDictionaryRegistration* FPreviousRegistration = nullptr;
};
