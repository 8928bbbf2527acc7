/*
 * Runs a chosen layer query with a chosen classification on one layer and shows the matches as
 * text and the main layer's fill as a picture. The choice lives in the shared run state, not in
 * the dialog, so the next preview starts with it again; the calculation reads it from there and
 * not from the combo boxes. A new choice or a step to another layer ends in UpdateAll, which first
 * recalculates and then requests a repaint. The painting itself only uses the result kept from the
 * last calculation.
 */
#include "layers/editor/DLG_Baseedit_PreviewKLQ.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/World.h"
#include "layers/editor/DLG_BaseEdit_DIN4022.h"
#include "layers/editor/Meth_BaseEdit_RunState.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

using namespace Qt::StringLiterals;

namespace DLG_Baseedit_PreviewKLQ_impl {
namespace {

constexpr quint16 kKlqMsgPreview = 2280;
constexpr quint16 kKlqMsgLayerQuery = 2789;
constexpr quint16 kKlqMsgLayerQueries = 4084;
constexpr quint16 kKlqMsgClassifications = 4392;
constexpr quint16 kKlqMsgFill = 1561;
constexpr quint16 kKlqMsgResult = 1749;
constexpr quint16 kKlqMsgPrevious = 2285;
constexpr quint16 kKlqMsgNext = 2286;
constexpr quint16 kKlqMsgToLayer = 2288;
constexpr quint16 kKlqMsgClose = 1659;
constexpr quint16 kKlqMsgMainLayer = 2659;
constexpr quint16 kKlqMsgSubLayer = 2660;
constexpr quint16 kKlqMsgLayerClassification = 4089;
constexpr quint16 kKlqMsgCalculationValue = 4430;
constexpr quint16 kKlqMsgSingleConditions = 4085;
constexpr int kKlqRuleLength = 120;

// The number between "[" and "]" of an entry; -1 without one.
qint32 bracketNumberKlq(const QString& entry)
{
    // The last brackets count, so brackets inside the name do no harm: "Sand [fine] [12]" gives
    // 12.
    const qsizetype open = entry.lastIndexOf(u'[');
    const qsizetype close = entry.lastIndexOf(u']');
    // Covers a missing bracket, a "]" before the "[" and the empty pair "[]". For "Sand [12]" open
    // is 5 and close is 8, so the two characters from position 6 are converted.
    if (open < 0 || close <= open + 1)
        return -1;
    bool ok = false;
    const qint32 number = entry.mid(open + 1, close - open - 1).toInt(&ok);
    return ok ? number : -1;
}

// Pads without cutting: 42 becomes "0042", 12345 stays as it is.
QString fourDigitsKlq(qint32 id) { return QString::number(id).rightJustified(4, u'0'); }

// Sorts a copy, so the given list keeps its order. The entries are appended, so a box that is
// filled again must be cleared first.
void fillSortedKlq(QComboBox* box, const TStringList& list)
{
    QStringList entries;
    for (qsizetype i = 0; i < list.Count(); ++i)
        entries.append(list[i]);
    entries.sort(Qt::CaseInsensitive);
    box->addItems(entries);
}

} // namespace
} // namespace DLG_Baseedit_PreviewKLQ_impl

using namespace DLG_Baseedit_PreviewKLQ_impl;

QStringList LayerQueryResultBlock(const QString& Heading, const IKolvexSystemQueries::TLayerClassRecord& Record)
{
    const QString heading = Heading + u" ("_s + FloatToStrFixedLocal(Record.Top, 2) + u" - "_s +
                            FloatToStrFixedLocal(Record.Bottom, 2) + u')';
    const QString rule(kKlqRuleLength, u'-');
    QStringList lines;
    lines << heading + u' ' + MessageText(kKlqMsgLayerClassification) + u':' << QString();
    for (const IKolvexSystemQueries::TLayerClassItem& item : Record.Layers)
        lines << fourDigitsKlq(item.ID) + u": "_s + item.Name;
    // A failed calculation shows a dash in place of the number, so it cannot be mistaken for a
    // value of 0.
    lines << MessageText(kKlqMsgCalculationValue) +
                 (Record.CalculationFailed ? u": -"_s : u": "_s + FloatToStrFixedLocal(Record.CalculationValue, 2));
    lines << rule << QString();
    lines << heading + u' ' + MessageText(kKlqMsgSingleConditions) + u':' << QString();
    for (const IKolvexSystemQueries::TLayerClassItem& item : Record.Conditions)
        lines << fourDigitsKlq(item.ID) + u": "_s + item.Name;
    lines << rule << QString();
    return lines;
}

TDLGSVQ::TDLGSVQ(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(u"DLGSVQ"_s);
    setFixedSize(720, 470);
    GBSel = new QGroupBox(this);
    GBSel->setObjectName(u"GBSel"_s);
    GBSel->setGeometry(8, 4, 704, 58);
    LB_KLQ1 = new QLabel(GBSel);
    LB_KLQ1->setGeometry(8, 22, 100, 20);
    COB_KLQ1 = new QComboBox(GBSel);
    COB_KLQ1->setObjectName(u"COB_KLQ1"_s);
    COB_KLQ1->setGeometry(110, 20, 230, 24);
    LB_KLQ2 = new QLabel(GBSel);
    LB_KLQ2->setGeometry(356, 22, 100, 20);
    COB_KLQ2 = new QComboBox(GBSel);
    COB_KLQ2->setObjectName(u"COB_KLQ2"_s);
    COB_KLQ2->setGeometry(460, 20, 236, 24);
    GBPrev = new QGroupBox(this);
    GBPrev->setObjectName(u"GBPrev"_s);
    GBPrev->setGeometry(8, 66, 704, 356);
    LB_Sig = new QLabel(GBPrev);
    LB_Sig->setGeometry(8, 16, 150, 20);
    PrevBox1 = new TDin4022PaintBox(GBPrev);
    PrevBox1->setObjectName(u"PrevBox1"_s);
    PrevBox1->setGeometry(8, 38, 150, 310);
    // The paint box calls back into the dialog, which holds the result to be drawn.
    PrevBox1->OnPaint = [this](TKolvexDC& DC, const QRect& ClientRect) { PrevBox1Paint(DC, ClientRect); };
    LB_Erg = new QLabel(GBPrev);
    LB_Erg->setGeometry(166, 16, 530, 20);
    ListBox1 = new QListWidget(GBPrev);
    ListBox1->setObjectName(u"ListBox1"_s);
    ListBox1->setGeometry(166, 38, 530, 310);
    const auto button = [this](const char* name, int x) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 432, 104, 27);
        // Keeps Enter from triggering a stepping button that has the focus; ButtonCancel is made
        // the default button below.
        b->setAutoDefault(false);
        return b;
    };
    ButtonPrev = button("ButtonPrev", 8);
    ButtonNext = button("ButtonNext", 116);
    ButtonSchicht = button("ButtonSchicht", 500);
    ButtonCancel = button("ButtonCancel", 608);
    ButtonCancel->setDefault(true);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // filling the lists and restoring the remembered entries does not start a calculation.
    connect(COB_KLQ1, &QComboBox::activated, this, &TDLGSVQ::COB_KLQ1Change);
    connect(COB_KLQ2, &QComboBox::activated, this, &TDLGSVQ::COB_KLQ2Change);
    connect(ButtonPrev, &QPushButton::clicked, this, &TDLGSVQ::ButtonPrevClick);
    connect(ButtonNext, &QPushButton::clicked, this, &TDLGSVQ::ButtonNextClick);
    connect(ButtonSchicht, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // Comes last because it fills the controls created above. The object, table and record are not
    // set yet at this point, so the first calculation waits for the first show.
    FormCreate();
}

void TDLGSVQ::FormCreate()
{
    setWindowTitle(MessageText(kKlqMsgPreview) + u' ' + MessageText(kKlqMsgLayerQuery));
    LB_KLQ1->setText(MessageText(kKlqMsgLayerQueries) + u':');
    LB_KLQ2->setText(MessageText(kKlqMsgClassifications) + u':');
    LB_Sig->setText(MessageText(kKlqMsgFill) + u':');
    LB_Erg->setText(MessageText(kKlqMsgResult) + u':');
    ButtonPrev->setText(MessageText(kKlqMsgPrevious));
    ButtonNext->setText(MessageText(kKlqMsgNext));
    ButtonSchicht->setText(MessageText(kKlqMsgToLayer));
    ButtonCancel->setText(MessageText(kKlqMsgClose));
    ButtonPrev->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    ButtonNext->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));

    IKolvexSystemQueries& queries = KolvexSystemQueries();
    const TBaseEditRunState& state = BaseEditRunState();
    try {
        TStringList files;
        queries.GetLayerQueriesList(files);
        fillSortedKlq(COB_KLQ1, files);
        // Filling an empty combo box selects its first entry. Clearing the selection keeps the box
        // from showing a query that the run state does not name.
        COB_KLQ1->setCurrentIndex(-1);
        if (!state.PreviewKLQFileName.isEmpty())
            for (int i = 0; i < COB_KLQ1->count(); ++i)
                if (queries.GetIndexFileName(COB_KLQ1->itemText(i)) == state.PreviewKLQFileName) {
                    COB_KLQ1->setCurrentIndex(i);
                    break;
                }
        ListClassifications();
    } catch (...) {
        // The lists stay as far as they were filled.
    }
}

void TDLGSVQ::ListClassifications()
{
    COB_KLQ2->clear();
    if (COB_KLQ1->currentIndex() < 0)
        return;
    TStringList operations;
    KolvexSystemQueries().GetOperations(COB_KLQ1->currentText(), klqo_class, operations, qlcb_all);
    fillSortedKlq(COB_KLQ2, operations);
    COB_KLQ2->setCurrentIndex(-1);
    const quint16 remembered = BaseEditRunState().PreviewKLQClassificationID;
    // An entry without a number gives -1, which never equals the unsigned remembered id.
    for (int i = 0; i < COB_KLQ2->count(); ++i)
        if (bracketNumberKlq(COB_KLQ2->itemText(i)) == remembered) {
            COB_KLQ2->setCurrentIndex(i);
            break;
        }
}

void TDLGSVQ::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    if (!FActivated) {
        // Set before the call, so that a further show event does not calculate again.
        FActivated = true;
        FormActivate();
    }
}

void TDLGSVQ::FormActivate() { UpdateAll(); }

// Stores the new query, lists its classifications and then lets COB_KLQ2Change take over whatever
// is selected. If the new query also has the remembered classification number, that entry stays
// chosen; otherwise the stored number becomes 0. The calculation therefore runs once, after both
// parts of the choice are up to date.
void TDLGSVQ::COB_KLQ1Change()
{
    TBaseEditRunState& state = BaseEditRunState();
    const QString file =
        COB_KLQ1->currentIndex() < 0 ? QString() : KolvexSystemQueries().GetIndexFileName(COB_KLQ1->currentText());
    state.PreviewKLQFileName = file;
    try {
        ListClassifications();
    } catch (...) {
        COB_KLQ2->clear();
    }
    COB_KLQ2Change();
}

void TDLGSVQ::COB_KLQ2Change()
{
    const qint32 id = COB_KLQ2->currentIndex() < 0 ? -1 : bracketNumberKlq(COB_KLQ2->currentText());
    // No selection and an entry without a number both give -1, which is stored as 0.
    BaseEditRunState().PreviewKLQClassificationID = quint16(qMax(0, id));
    UpdateAll();
}

// Does not check the range itself: SetDSButtons disables the button at the first record, and
// ShowOneSchicht tests the number again.
void TDLGSVQ::ButtonPrevClick()
{
    --DLGActDS;
    UpdateAll();
}

void TDLGSVQ::ButtonNextClick()
{
    ++DLGActDS;
    UpdateAll();
}

void TDLGSVQ::UpdateAll()
{
    // The calculation has to come first, because the repaint draws from SchichtCalc, SgnTabDesc
    // and DLGDIN_Sign.
    ShowOneSchicht();
    PrevBox1->update();
}

TKClass_Table* TDLGSVQ::LayerTable() const
{
    return KolvexObject && !DLGDesc.isEmpty() ? KolvexObject->TABLES_FindTable(DLGDesc) : nullptr;
}

void TDLGSVQ::SetDSButtons()
{
    const TKClass_Table* table = LayerTable();
    const qsizetype count = table ? table->GetRecordCount() : 0;
    // Records count from 1. With three records, record 1 allows only the next button, record 2
    // both and record 3 only the previous one.
    ButtonPrev->setEnabled(DLGActDS > 1);
    ButtonNext->setEnabled(DLGActDS < count);
}

void TDLGSVQ::ShowOneSchicht()
{
    // The old result is dropped before the checks, so each early return leaves an empty list and a
    // blank picture instead of the previous layer's result.
    ListBox1->clear();
    SchichtCalc = false;
    SetDSButtons();
    TKClass_Table* table = LayerTable();
    const TBaseEditRunState& state = BaseEditRunState();
    // A table is found only through a set KolvexObject, so passing this test also makes the
    // dereference of KolvexObject below valid.
    if (!table || DLGActDS < 1 || DLGActDS > table->GetRecordCount() || state.PreviewKLQFileName.isEmpty())
        return;
    IKolvexSystemQueries& queries = KolvexSystemQueries();
    TKOwned<TK_Kolvex> layerQuery;
    try {
        layerQuery = queries.LoadLayerQuery(state.PreviewKLQFileName);
    } catch (...) {
        // A layer query that cannot be loaded leaves the preview empty.
        return;
    }
    if (!layerQuery)
        return;
    IKolvexSystemQueries::TLayerClassification result;
    if (!queries.ClassifyLayerWithSubLayers(*layerQuery, state.PreviewKLQClassificationID, *KolvexObject, DLGDesc,
                                            DLGActDS, DLGActLayerID, result))
        return;
    // Copied into the dialog because the result is local and the painting happens later.
    SgnTabDesc = result.SignTableDesc;
    DLGDIN_Sign = result.MainSign;
    SchichtCalc = true;
    // Record 0 is the main layer; the index of each later record is its sub-layer number, so the
    // third record appears as sub-layer 2.
    for (qsizetype i = 0; i < result.Records.size(); ++i) {
        const QString heading =
            i == 0 ? MessageText(kKlqMsgMainLayer) : MessageText(kKlqMsgSubLayer) + u' ' + QString::number(i);
        ListBox1->addItems(LayerQueryResultBlock(heading, result.Records[i]));
    }
}

void TDLGSVQ::PrevBox1Paint(TKolvexDC& DC, const QRect& ClientRect)
{
    QPixmap picture(ClientRect.size());
    // Without a result DrawPrev returns at once and this white area is what the box shows.
    picture.fill(Qt::white);
    {
        // The inner block ends the drawing context before the picture is copied to the box.
        TKolvexDC pictureDC(&picture);
        DrawPrev(pictureDC, QRect(QPoint(0, 0), ClientRect.size()));
    }
    DC.Painter().drawPixmap(ClientRect.topLeft(), picture);
}

void TDLGSVQ::DrawPrev(TKolvexDC& DC, const QRect& ClientRect)
{
    if (!SchichtCalc)
        return;
    // The 200 by 300 world matches the rectangle filled below. A margin of 5 pixels stays on each
    // side: a box of 150 by 310 leaves 140 by 300 for the fill.
    const TWO_System world(0, 300, 200, 0, ClientRect.left() + 5, ClientRect.top() + ClientRect.height() - 5,
                           ClientRect.left() + ClientRect.width() - 5, ClientRect.top() + 5, true, FitType::Center);
    TSGN_SgnReg* registry = SignRegistry();
    if (!registry)
        return;
    // A temporary line supplies the border for the fill. It is owned here and has to live until
    // DINFillRect returns, since border only points into it.
    const TKOwned<TK_Kolvex> line = TK_Kolvex::CreateRoot(TK_KolvexClass::Of<TKClass_Line>());
    const auto* border = static_cast<const TKClass_Line*>(line.get());
    registry->DINFillRect(&DC, nullptr, world, 1, QString(), false, TKRect{0, 0, 200, 300}, SgnTabDesc, DLGDIN_Sign,
                          0, border, border, true, false, true, 3, 50);
}

bool ShowLayerQueryPreview(TKClass_KolvexObject* Object, const QString& TabDesc, qint32& Record, qint32 LayerID)
{
    TDLGSVQ* dialog = TKolvexSubForm::Create<TDLGSVQ>(QApplication::activeWindow());
    dialog->MoveToParentCenter();
    dialog->KolvexObject = Object;
    dialog->DLGDesc = TabDesc;
    dialog->DLGActDS = Record;
    dialog->DLGActLayerID = LayerID;
    // ShowModal triggers the first calculation through the show event, so the fields above must be
    // set by now. Record changes only on OK, and it is read before Free.
    const bool ok = dialog->ShowModal() == mrOk;
    if (ok)
        Record = dialog->DLGActDS;
    dialog->Free();
    return ok;
}
