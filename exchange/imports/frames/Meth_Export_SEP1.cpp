/*
 * Lets the user write the objects of an object query as SEP text, either one file per object into
 * a folder or all of them into a catalogue with a list of names. AssignNode takes in the query
 * node, ButtonOKClick asks for the target that fits the chosen radio button, and Export then runs
 * the query, loads the hits one by one and turns them into lines. Both modes take their names from
 * SingleFileName, so an entry in the name list equals the file name a single export would have
 * used. The constructor builds the widgets without captions, and SetControlResources fills these
 * in from the message texts.
 */
#include "exchange/imports/frames/Meth_Export_SEP1.h"

#include "exchange/imports/frames/ImportFormParts.h"

#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ImportFilters.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextFiles.h"
#include "db/project/TK_KQResult.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQQuery.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Meth_Export_SEP1_impl {
namespace {

constexpr quint16 kMsgCaption = 2374;
constexpr quint16 kMsgHeading = 2375;
constexpr quint16 kMsgHint = 2376;
constexpr quint16 kMsgSingle = 2247;
constexpr quint16 kMsgCatalogue = 2212;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgHelp = 2684;
constexpr quint16 kMsgFolder = 1658;
constexpr quint16 kMsgCatalogueFilter = 2219;
constexpr quint16 kMsgMakeQuery = 2370;
constexpr qint32 kHelpTopic = 2901;
const QString kRegKey = u"ExportSEP"_s;

// Ends each line with CR LF, the last one too: "A" and "B" become "A\r\nB\r\n". An empty list
// gives an empty string, not a lone line break.
QString textOf(const QStringList& lines)
{
    return lines.isEmpty() ? QString() : lines.join(u"\r\n"_s) + u"\r\n"_s;
}

} // namespace
} // namespace Meth_Export_SEP1_impl

TMethExport_SEP1::TMethExport_SEP1(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"Meth_Export_SEP1"_s);
    resize(460, 300);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(this);
    heading->setObjectName(u"LBHeading"_s);
    auto* hint = new QLabel(this);
    hint->setObjectName(u"LBHint"_s);
    hint->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(hint);
    RGTwo = new QGroupBox(this);
    RGTwo->setObjectName(u"RGTwo"_s);
    auto* two = new QGridLayout(RGTwo);
    RBSingle = new QRadioButton(RGTwo);
    RBSingle->setObjectName(u"RBSingle"_s);
    RBCatalogue = new QRadioButton(RGTwo);
    RBCatalogue->setObjectName(u"RBCatalogue"_s);
    two->addWidget(RBSingle, 0, 0);
    two->addWidget(RBCatalogue, 0, 1);
    RBSingle->setChecked(true);
    layout->addWidget(RGTwo);
    layout->addStretch();
    // ImportButtonRow sets the three button members, which are null until then, so the connects
    // below have to come after it.
    layout->addLayout(ImportButtonRow(this, ButtonOK, ButtonCancel, ButtonHelp));
    connect(ButtonOK, &QPushButton::clicked, this, [this] { CallGuarded(this, [this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMethExport_SEP1::SetControlResources()
{
    using namespace Meth_Export_SEP1_impl;
    setWindowTitle(MessageText(kMsgCaption));
    // Heading and hint have no members and are found by object name, so the names here must match
    // those set in the constructor.
    if (auto* heading = findChild<QLabel*>(u"LBHeading"_s))
        heading->setText(MessageText(kMsgHeading));
    if (auto* hint = findChild<QLabel*>(u"LBHint"_s))
        hint->setText(MessageText(kMsgHint));
    RBSingle->setText(MessageText(kMsgSingle));
    RBCatalogue->setText(MessageText(kMsgCatalogue));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
    ButtonHelp->setText(MessageText(kMsgHelp));
    for (QPushButton* b : {ButtonOK, ButtonCancel, ButtonHelp})
        b->setToolTip(b->text().remove(u'&'));
}

bool TMethExport_SEP1::LoadObjToMethod()
{
    return AssignNode(dynamic_cast<TKOM_Elementar*>(KOMClass()));
}

bool TMethExport_SEP1::AssignNode(TKOM_Elementar* Node)
{
    // A null node or one of another kind also clears a node set earlier; after the call QueryNode
    // is an object query or null.
    QueryNode = Node && Node->IsKOMNodeKind(komnk_ObjectQuery) ? Node : nullptr;
    return QueryNode != nullptr;
}

QString TMethExport_SEP1::SingleFileName(qint32 Number)
{
    // Pads but does not cut: 42 gives 00042.HY, while 123456 keeps its six digits.
    return QString::number(Number).rightJustified(5, u'0') + u".HY"_s;
}

void TMethExport_SEP1::ButtonOKClick()
{
    using namespace Meth_Export_SEP1_impl;
    QString target;
    const bool catalogue = RBCatalogue->isChecked();
    if (catalogue) {
        // A false result from either dialog returns before the modal result is set, so the form
        // stays open.
        if (!EFO_SaveFileDialog(MessageText(kMsgCatalogueFilter), target, kRegKey, true))
            return;
    } else if (!EFO_SelectFolder(MessageText(kMsgFolder) + u':', target, kRegKey)) {
        return;
    }
    Export(target, catalogue);
    SetModalResult(mrOk);
}

void TMethExport_SEP1::Export(const QString& Target, bool Catalogue)
{
    using namespace Meth_Export_SEP1_impl;
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(kMsgCaption, 0, kdaOpt_AllowCancel);
    interaction.SetActionTxt(MessageText(kMsgMakeQuery));
    IKolvexObjectQuery* query = QueryNode ? QueryNode->ExecutedObjectQueryNeeded() : nullptr;
    // The query serves in two roles: the interface delivers the hits, the concrete class loads the
    // full objects. A cast of null gives null, so a missing node or result ends at the check
    // below, before a file is written.
    auto* loader = dynamic_cast<TKClass_KQQuery*>(query);
    TKClass_KQResult* result = query ? query->GetQueryResult() : nullptr;
    TKClass_KQResultObjects* hits = result ? result->GetObjects() : nullptr;
    if (!loader || !hits)
        return;
    interaction.SetPosition(0);
    // With 10 hits the maximum is 11; an empty result still gives 1, not 0.
    interaction.SetMax(qint32(hits->Count()) + 1);
    const TSVO_SEPFltrs* filters = SEPImportExportFilters();
    QStringList catalogue;
    QStringList names;
    // Every visited object counts, skipped ones too, so the numbers have gaps.
    for (qsizetype i = 0; i < hits->Count(); ++i) {
        if (interaction.ActionCancelled())
            break;
        const qint32 number = qint32(i + 1);
        const TKClass_KQResultObject* hit = hits->Object(i);
        if (!hit)
            continue;
        interaction.SetActionTxtInc(hit->VisName());
        // A fresh object for each hit, so nothing loaded for one carries over into the next.
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        if (!loader->QLoadKolvexObject(*hit, *object, TLTO_TabSet(), TLTO_TabSet()))
            continue;
        const QString type = object->GetObjectDescriptor();
        // The descriptor comes from the loaded object, so this test has to follow the load.
        // Without a filter table no type passes, and a catalogue export then ends with two empty
        // texts.
        if (type.compare(u"ABDBSEP3"_s, Qt::CaseInsensitive) == 0 || !filters || !filters->GetFltr(type))
            continue;
        TStringList lines;
        object->EXPORT_WriteSEPToStrings(lines);
        if (Catalogue) {
            // The lines of the objects follow one another with no separator added here; names gets
            // one entry per object in the same order.
            catalogue.append(lines.ToQStringList());
            names.append(SingleFileName(number));
        } else {
            SaveTextFile(QDir(Target).filePath(SingleFileName(number)), textOf(lines.ToQStringList()));
        }
    }
    if (Catalogue) {
        const QFileInfo chosen(Target);
        // Only the last extension is dropped: "wells.2.txt" leads to "wells.2.KHY" and
        // "wells.2.NHY" in the same folder.
        const QString base = chosen.dir().filePath(chosen.completeBaseName());
        SaveTextFile(base + u".KHY"_s, textOf(catalogue));
        SaveTextFile(base + u".NHY"_s, textOf(names));
    }
}

void TMethExport_SEP1::CallHelp()
{
    ShowHelpTopic(Meth_Export_SEP1_impl::kHelpTopic);
}
