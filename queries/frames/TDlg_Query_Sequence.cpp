#include "queries/frames/TDlg_Query_Sequence.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TDlg_Query_Sequence_impl {
namespace {

constexpr quint16 kMsgCaption = 2512;
constexpr quint16 kMsgHelpText = 2131;
constexpr quint16 kMsgUsed = 2107;
constexpr quint16 kMsgAvailable = 2106;
constexpr quint16 kMsgAdd = 1436;
constexpr quint16 kMsgTemplateDescription = 3491;
constexpr quint16 kMsgDelete = 1086;
constexpr quint16 kMsgUp = 3227;
constexpr quint16 kMsgDown = 3228;
constexpr quint16 kMsgParameter = 5911;
constexpr quint16 kMsgChangeParams = 2514;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgHelp = 2684;
constexpr quint16 kMsgDeleteAsk = 1717;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgEmptySequence = 2121;
constexpr int kMethodImage = 43;
constexpr int kQueryImage = 90;

TKolvexSpeedButton* makeButton(QWidget* Parent, const char* Name, int Glyph, quint16 Hint)
{
    auto* button = new TKolvexSpeedButton(Parent);
    button->setObjectName(QString::fromLatin1(Name));
    button->resize(24, 24);
    button->SetGlyphs(Glyph);
    button->setToolTip(MessageText(Hint));
    button->setEnabled(false);
    return button;
}

TKolvexListView* makeList(QWidget* Parent, const char* Name)
{
    auto* list = new TKolvexListView(Parent);
    list->setObjectName(QString::fromLatin1(Name));
    list->setHeaderHidden(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setRootIsDecorated(false);
    list->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    return list;
}

TKClass_KQSingleQuery* singleAt(const TKClass_KQSingleQueries* List, int Index)
{
    return List ? dynamic_cast<TKClass_KQSingleQuery*>(List->SingleQuery(Index)) : nullptr;
}

} // namespace
} // namespace TDlg_Query_Sequence_impl

TDlg_Query_Sequence::TDlg_Query_Sequence(QWidget* owner)
    : TKolvexDlgForm(owner)
    , FWork(TK_Kolvex::CreateRoot<TKClass_KQSingleQueries>())
{
    using namespace TDlg_Query_Sequence_impl;
    setObjectName(QStringLiteral("Dlg_Query_Sequence"));
    setWindowTitle(MessageText(kMsgCaption));
    resize(640, 520);
    MethodIcon = new QLabel(this);
    MethodIcon->setObjectName(QStringLiteral("MethodIcon"));
    MethodIcon->setGeometry(10, 10, 32, 32);
    if (const TKolvexImageList* images = GlobalImageList(kil_MethodImages))
        MethodIcon->setPixmap(images->Pixmap(kMethodImage, this));
    const auto label = [this](const char* Name, const QString& Caption, int Left, int Top) {
        auto* l = new TKolvexLabel(this);
        l->setObjectName(QString::fromLatin1(Name));
        l->SetCaption(Caption);
        l->move(Left, Top);
        return l;
    };
    LBHelp = label("LBHelp", MessageText(kMsgHelpText).replace(u"%s"_s, MessageText(kMsgUsed)), 50, 10);
    LBHelp->SetAutoSize(false);
    LBHelp->setWordWrap(true);
    LBHelp->setGeometry(50, 10, 580, 48);
    LBV = label("LBV", MessageText(kMsgAvailable) + u':', 10, 64);
    LVAVQueries = makeList(this, "LVAVQueries");
    LVAVQueries->setGeometry(10, 82, 280, 200);
    SB_Add = makeButton(this, "SB_Add", GlyphI_Plus, kMsgAdd);
    SB_Add->move(300, 82);
    LBI = label("LBI", MessageText(kMsgTemplateDescription) + u':', 10, 290);
    AVInfo = new TKolvexMemo(this);
    AVInfo->setObjectName(QStringLiteral("AVInfo"));
    AVInfo->setReadOnly(true);
    AVInfo->setGeometry(10, 308, 280, 150);
    LBU = label("LBU", MessageText(kMsgUsed) + u':', 340, 64);
    LVUsedQueries = makeList(this, "LVUsedQueries");
    LVUsedQueries->SetMultiSelect(true);
    LVUsedQueries->setGeometry(340, 82, 256, 200);
    SB_Delete = makeButton(this, "SB_Delete", GlyphI_Delete, kMsgDelete);
    SB_Delete->move(604, 82);
    SB_UP = makeButton(this, "SB_UP", GlyphI_MoveUp, kMsgUp);
    SB_UP->move(604, 110);
    SB_Down = makeButton(this, "SB_Down", GlyphI_MoveDown, kMsgDown);
    SB_Down->move(604, 138);
    LBP = label("LBP", MessageText(kMsgParameter) + u':', 340, 290);
    ParamInfo = new TKolvexMemo(this);
    ParamInfo->setObjectName(QStringLiteral("ParamInfo"));
    ParamInfo->setReadOnly(true);
    ParamInfo->setGeometry(340, 308, 256, 150);
    SB_Work = makeButton(this, "SB_Work", GlyphI_EditAsDialog, kMsgChangeParams);
    SB_Work->move(604, 308);
    const auto button = [this](const char* Name, quint16 Caption, int Left) {
        auto* b = new TKolvexButton(this);
        b->setObjectName(QString::fromLatin1(Name));
        b->setText(MessageText(Caption));
        b->setGeometry(Left, 476, 90, 28);
        return b;
    };
    ButtonOK = button("ButtonOK", kMsgOK, 340);
    ButtonOK->setDefault(true);
    ButtonCancel = button("ButtonCancel", kMsgCancel, 440);
    // The dialog has no help topic of its own.
    ButtonHelp = button("ButtonHelp", kMsgHelp, 540);

    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        if (ApplySequence())
            SetModalResult(mrOk);
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(SB_Add, &QToolButton::clicked, this, &TDlg_Query_Sequence::AddSelected);
    connect(SB_Delete, &QToolButton::clicked, this, &TDlg_Query_Sequence::DeleteSelected);
    connect(SB_UP, &QToolButton::clicked, this, [this] { MoveSelected(-1); });
    connect(SB_Down, &QToolButton::clicked, this, [this] { MoveSelected(1); });
    connect(SB_Work, &QToolButton::clicked, this, &TDlg_Query_Sequence::ChangeParams);
    connect(LVAVQueries, &QTreeWidget::itemSelectionChanged, this, &TDlg_Query_Sequence::SetState);
    connect(LVUsedQueries, &QTreeWidget::itemSelectionChanged, this, &TDlg_Query_Sequence::SetState);
    connect(LVAVQueries, &QTreeWidget::itemDoubleClicked, this, &TDlg_Query_Sequence::AddSelected);
    connect(LVUsedQueries, &QTreeWidget::itemDoubleClicked, this, &TDlg_Query_Sequence::ChangeParams);
}

TDlg_Query_Sequence::~TDlg_Query_Sequence() = default;

TKClass_KQSingleQueries* TDlg_Query_Sequence::WorkSequenceQueries() const
{
    return FWork.get();
}

void TDlg_Query_Sequence::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    if (!FBuilt)
        BuildLists();
}

void TDlg_Query_Sequence::BuildLists()
{
    using namespace TDlg_Query_Sequence_impl;
    FBuilt = true;
    if (!Query)
        return;
    LVAVQueries->Clear();
    const TKClass_KQSingleQueries* singles = Query->GetQueries()->GetSingleQueries();
    for (qsizetype i = 0; i < singles->Count(); ++i) {
        if (const TK_Kolvex* single = singles->SingleQuery(i))
            LVAVQueries->AddItem(single->UserClassName())->SetImageIndex(kQueryImage);
    }
    FWork->AssignClass(Query->GetQueries()->GetSequenceQueries());
    BuildUsedList({});
}

void TDlg_Query_Sequence::BuildUsedList(const QList<int>& Selected)
{
    using namespace TDlg_Query_Sequence_impl;
    const QSignalBlocker blocker(LVUsedQueries);
    LVUsedQueries->Clear();
    for (qsizetype i = 0; i < FWork->Count(); ++i) {
        TKolvexListItem* item = LVUsedQueries->AddItem(FWork->SingleQuery(i)->UserClassName());
        item->SetImageIndex(kQueryImage);
        item->setSelected(Selected.contains(int(i)));
    }
    SetState();
}

QList<int> TDlg_Query_Sequence::SelectedUsed() const
{
    QList<int> selected;
    for (int i = 0; i < LVUsedQueries->Count(); ++i) {
        if (LVUsedQueries->Item(i)->isSelected())
            selected.append(i);
    }
    return selected;
}

TKClass_KQSingleQuery* TDlg_Query_Sequence::UsedQuery(int Index) const
{
    TKClass_KQSingleQuery* single = TDlg_Query_Sequence_impl::singleAt(FWork.get(), Index);
    // The copy reaches its object query and database context through the sequence list.
    if (single && Query)
        single->ParentKolvex = Query->GetQueries()->GetSequenceQueries();
    return single;
}

void TDlg_Query_Sequence::SetState()
{
    const int available = LVAVQueries->GetFirstSelectedIndex();
    const TKClass_KQSingleQuery* chosen =
        Query && available >= 0 ? TDlg_Query_Sequence_impl::singleAt(Query->GetQueries()->GetSingleQueries(), available)
                                : nullptr;
    SB_Add->setEnabled(chosen != nullptr);
    AVInfo->setPlainText(chosen ? chosen->QueryDescription() : QString());
    const QList<int> selected = SelectedUsed();
    SB_Delete->setEnabled(!selected.isEmpty());
    SB_UP->setEnabled(!selected.isEmpty() && FWork->Count() > 1);
    SB_Down->setEnabled(!selected.isEmpty() && FWork->Count() > 1);
    SB_Work->setEnabled(selected.size() == 1);
    RefreshParamInfo();
}

void TDlg_Query_Sequence::RefreshParamInfo()
{
    const QList<int> selected = SelectedUsed();
    TKClass_KQSingleQuery* single = selected.size() == 1 && DB ? UsedQuery(selected.first()) : nullptr;
    if (!single) {
        ParamInfo->setPlainText(QString());
        return;
    }
    ParamInfo->setPlainText(single->GetConditionDescription(*DB));
    if (!single->GetWhere()->HasParams())
        SB_Work->setEnabled(false);
}

void TDlg_Query_Sequence::AddSelected()
{
    const int available = LVAVQueries->GetFirstSelectedIndex();
    const TKClass_KQSingleQuery* source =
        Query && available >= 0 ? TDlg_Query_Sequence_impl::singleAt(Query->GetQueries()->GetSingleQueries(), available)
                                : nullptr;
    if (!source || !DB)
        return;
    auto* copy = dynamic_cast<TKClass_KQSingleQuery*>(FWork->AddClassCopyToCollection(source));
    if (!copy)
        return;
    const int index = int(FWork->Count() - 1);
    copy = UsedQuery(index);
    if (copy->GetWhere()->HasParams() && !copy->GetQueryParamsFromDlg(*DB)) {
        FWork->FreeCollectionItem(copy);
        BuildUsedList(SelectedUsed());
        return;
    }
    BuildUsedList({index});
}

void TDlg_Query_Sequence::DeleteSelected()
{
    using namespace TDlg_Query_Sequence_impl;
    const QList<int> selected = SelectedUsed();
    if (selected.isEmpty())
        return;
    if (MsgBoxAsk(MessageText(kMsgDeleteAsk) + u'?', MessageText(kMsgConfirmation), TMsgDlgButtons{mbYes, mbNo}, mbNo,
                  mtConfirmation)
        != mrYes)
        return;
    for (qsizetype i = selected.size() - 1; i >= 0; --i)
        FWork->FreeCollectionItem(FWork->SingleQuery(selected.at(i)));
    BuildUsedList({});
    ParamInfo->setPlainText(QString());
}

void TDlg_Query_Sequence::MoveSelected(int Direction)
{
    QList<int> selected = SelectedUsed();
    const int count = int(FWork->Count());
    if (selected.isEmpty() || count < 2)
        return;
    if ((Direction < 0 && selected.first() == 0) || (Direction > 0 && selected.last() == count - 1))
        return;
    if (Direction > 0)
        std::reverse(selected.begin(), selected.end());
    for (int& index : selected) {
        FWork->Exchange(index, index + Direction);
        index += Direction;
    }
    FWork->SetSortIDsByOrder();
    BuildUsedList(selected);
}

void TDlg_Query_Sequence::ChangeParams()
{
    const QList<int> selected = SelectedUsed();
    if (selected.size() != 1 || !DB)
        return;
    if (TKClass_KQSingleQuery* single = UsedQuery(selected.first()))
        single->GetQueryParamsFromDlg(*DB);
    RefreshParamInfo();
}

bool TDlg_Query_Sequence::ApplySequence()
{
    using namespace TDlg_Query_Sequence_impl;
    if (FWork->Count() == 0) {
        MsgBoxOK(MessageText(kMsgEmptySequence), MessageText(kMsgCaption), mtInformation);
        return false;
    }
    if (Query)
        Query->GetQueries()->GetSequenceQueries()->AssignClass(FWork.get());
    return true;
}

void RegisterQuerySequenceDialog()
{
    RegisterKolvexDialog(kdlg_QuerySequence, [](TKDialogArguments& Arguments) -> TModalResult {
        auto* arguments = dynamic_cast<TKQuerySequenceDialogArguments*>(&Arguments);
        if (!arguments || !arguments->Query || !arguments->Database)
            return mrNone;
        auto* dialog = TKolvexSubForm::Create<TDlg_Query_Sequence>(QApplication::activeWindow());
        dialog->Query = arguments->Query;
        dialog->DB = arguments->Database;
        dialog->MoveToParentCenter();
        const TModalResult result = dialog->ShowModal();
        dialog->Free();
        return result;
    });
}
